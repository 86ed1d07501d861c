#pragma once

// The deadline rush: clients upload the logs at once, as stations do in the last minutes
// before a deadline, each client one log after another; and the floor it is held to, the same
// uploads made in-process.

#include <string>
#include <vector>

#include "tools/robot/service/robot_service.h"

// What an upload was answered.
struct UploadOutcome {
  double seconds = 0;   // from the request's start to the whole answer
  int status = 0;       // the HTTP status (in-process: the one the server would give); 0 for none
  std::string failure;  // why it is not a receipt: the answer's text, or why none came
  // From the receipt:
  std::string sha256;
  long long computedScore = -1;
};

struct RushRun {
  double seconds = 0;                  // from the first request to the last answer
  std::vector<UploadOutcome> uploads;  // one per log, in the logs' order
};

// Posts every log to POST /api/v1/editions/EDITION/logs of the robot on 127.0.0.1:PORT from
// `clients` threads, each with its own client.
RushRun RushServer(int port, const std::string& edition, const std::vector<std::string>& logs,
                   int clients);

// Uploads every log through `service` from `clients` threads, without HTTP.
RushRun RushInProcess(RobotService* service, const Edition& edition,
                      const std::vector<std::string>& logs, int clients);

// The q-th quantile (0 < q <= 1) of the answer times, by nearest rank; 0 when there are none.
double AnswerQuantile(const RushRun& run, double q);
