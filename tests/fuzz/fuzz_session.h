#pragma once

// One session of the fuzzer: the plug-in's exports called in this process over files in
// memory, each call also put to the plain-walk model, and every answer, the report on disk and
// the summary held to the model's. A mismatch prints both sides and stops the process, so that
// libFuzzer keeps the input.

#include <string>
#include <vector>

#include "platform/clock.h"
#include "plugin/stats_api.h"
#include "tests/fuzz/host_values.h"
#include "tests/integration/plain_walk_model.h"
#include "tests/support/memory_files.h"
#include "tests/support/recording_user_interface.h"

namespace stats_fuzz {

// The UTC hour that the call check sees.
class FixedClock : public platform::Clock {
 public:
  int CurrentUtcHour() override { return hour; }
  int hour = 0;
};

class FuzzSession {
 public:
  using QsoExport = decltype(&AddData0);

  // Installs the files (a "Plugins" folder with the districts file and settings whose "Start"
  // key keeps the first reset from opening windows), the clock and the message boxes.
  explicit FuzzSession(FuzzedDataProvider& input);
  ~FuzzSession();
  FuzzSession(const FuzzSession&) = delete;
  FuzzSession& operator=(const FuzzSession&) = delete;

  // Decodes the next call from the input and makes it.
  void Reset();
  void Add();
  void Remove();
  void CheckCall();
  void Result();
  void ConstantAnswers();
  void SetupSet();
  void RunCommand();

 private:
  struct Qso {
    HostText ownCall, call, mode, rstSent, rstRcvd, nrSent, nrRcvd, prefix, aux, band;
    HostTime time;
    unsigned int freqHz = 0;
  };
  Qso NewQso();
  stats_test::HostQso Seen(const Qso& qso) const;
  int Call(QsoExport exported, const Qso& qso);
  // The report on disk against the model's, and every file free of control characters.
  void CheckFiles();

  HostValues m_values;
  stats_test::MemoryFiles m_files;
  FixedClock m_clock;
  stats_test::RecordingUserInterface m_messages;
  stats_test::PlainWalkModel m_model;
  // False while the session holds a value whose showing the model does not know; the
  // next reset that it knows brings it back.
  bool m_modelled = false;
  std::string m_reportPath;
  std::vector<Qso> m_given;
};

}  // namespace stats_fuzz
