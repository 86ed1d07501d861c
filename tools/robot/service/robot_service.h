#pragma once

// What the robot does, for the HTTP handlers and the command line alike: the handlers only
// translate requests to these calls and their results to answers. Storage failures come out
// as StoreError.

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/robot/service/results_check.h"
#include "tools/robot/service/standings.h"
#include "tools/robot/service/upload_verdict.h"
#include "tools/robot/service/version_diff.h"
#include "tools/robot/storage/robot_store.h"

// The outcome of an upload.
struct UploadResult {
  enum Kind {
    kStored,     // a new version (201)
    kRepeated,   // these bytes were stored before for the call: the same receipt (200)
    kRefused,    // the log has errors; nothing stored (422)
    kForbidden,  // a later version without the call's key, or with a wrong one (403)
  };
  Kind kind = kRefused;
  UploadVerdict verdict;  // errors, warnings and figures of the log as uploaded
  StoredVersion version;  // kStored and kRepeated: the version, without its bytes
  std::string key;        // kStored of the call's first version: its key, given this once
};

// One line of the received list: a call and its counting version (the latest before the
// deadline, else the latest of all).
struct ReceivedEntry {
  std::string call;
  std::string category;
  int qsoLines = 0;
  std::string receivedUtc;
  std::string sha256;
  int versions = 0;
  bool late = false;  // the counting version came after the deadline
};

// The received list of an edition's versions (by call and version), by call.
std::vector<ReceivedEntry> ReceivedList(const std::vector<StoredVersion>& versions);

// A version of a station's log and what changed from the one before (nothing for the first).
struct StationVersion {
  StoredVersion version;  // with its bytes
  VersionDiff fromPrevious;
};

// A results run as the results page shows it.
struct ResultsView {
  ResultsRun run;
  std::vector<Standing> standings;
};

// A station's report of a results run, as the station's page shows it.
struct StationReportView {
  ResultsRun run;
  bool final = false;           // the run is the published one
  std::string report;           // the checker's report, as it wrote it
  std::vector<Remark> remarks;  // the station's, on any run
  bool remarksOpen = false;     // a remark is taken now
};

struct RemarkResult {
  enum Kind {
    kAdded,
    kForbidden,   // no key, or a wrong one
    kClosed,      // no preliminary results, published already, or past the disputes' end
    kNoSuchLine,  // the line is no QSO line of the station's checked log
    kBadText,     // empty, too long, or not plain UTF-8 text
  };
  Kind kind = kForbidden;
  Remark remark;
};

class RobotService {
 public:
  using Clock = std::function<std::time_t()>;
  explicit RobotService(
      RobotStore* store, Clock clock = [] { return std::time(nullptr); })
      : m_store(store), m_clock(std::move(clock)) {}

  std::vector<Edition> Editions();
  std::optional<Edition> FindEdition(const std::string& id);

  // Judges the log and, when it is accepted, stores it as the call's next version in one
  // transaction, committed before this returns. `key` is the station's key as given ("" for
  // none).
  UploadResult Upload(const Edition& edition, std::string_view bytes, const std::string& key);

  // The received list, by call.
  std::vector<ReceivedEntry> Received(const std::string& edition);

  // Every version of the call with the differences, when `key` is the call's key; none when
  // the call has no version or the key is wrong.
  std::optional<std::vector<StationVersion>> StationHistory(const std::string& edition,
                                                            const std::string& call,
                                                            const std::string& key);

  // Gives the call a new key and returns it; the old one stops working. None when the call has
  // no version.
  std::optional<std::string> RenewKey(const std::string& edition, const std::string& call);

  // The results (robot_results.cpp).

  // Checks the edition's counting logs and stores the results run; its number is 0 when there
  // is no log to check (nothing is stored then).
  struct CheckOutcome {
    int run = 0;
    size_t logs = 0;     // read
    size_t leftOut = 0;  // calls with only late versions, left out
  };
  CheckOutcome Check(const Edition& edition, const CheckSettings& settings);
  // Makes run `run` (0: the latest) final and public; gives its number, or none when the
  // edition has no such run.
  std::optional<int> Publish(const Edition& edition, int run);
  // The published run with its standings; none before the publication.
  std::optional<ResultsView> PublishedResults(const Edition& edition);
  // A file of the published run (by its name in the bundle); none before the publication.
  std::optional<std::string> PublishedFile(const Edition& edition, const std::string& name);
  // The published run's bundle: manifest.txt, results/ and logs/, as a zip archive.
  std::optional<std::string> PublishedBundle(const Edition& edition);
  // The call's report: with its key, of the published run or else of the latest
  // (preliminary) one; without it, of the published run only. None when there is none to show.
  std::optional<StationReportView> StationReport(const Edition& edition, const std::string& call,
                                                 const std::string& key);
  // Leaves a remark on a line of the call's log in the latest (preliminary) run.
  RemarkResult AddRemark(const Edition& edition, const std::string& call, const std::string& key,
                         int line, const std::string& text);
  std::vector<Remark> Remarks(const std::string& edition);
  // True when `key` is the call's key.
  bool KeyFits(const std::string& edition, const std::string& call, const std::string& key);

 private:
  RobotStore* m_store;
  Clock m_clock;
};
