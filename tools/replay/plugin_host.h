#pragma once

// The plug-in as the replay calls it, through the host-side call library: texts are given and
// returned in UTF-8 and reach the plug-in in the host's code page (platform/ansi_text.h).

#include <memory>
#include <string>

#include "common/date_time.h"
#include "tools/host_calls/plugin_calls.h"
#include "tools/log_readers/replay_qso.h"

class PluginHost {
 public:
  // Loads the library (path in UTF-8) and finds the exports the replay calls. nullptr, with
  // the reason in error, when it cannot be loaded or lacks one of them.
  static std::unique_ptr<PluginHost> Load(const std::string& path, std::string* error);
  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;

  int Reset(int exportFlag, const std::string& ownCall, COleDateTime start,
            COleDateTime contestDate);
  // The own call is the record's, or the reset's when the record has none.
  int Add(const ReplayQso& qso, const std::string& ownCall);
  std::string Result();

 private:
  explicit PluginHost(std::unique_ptr<host_calls::PluginCalls> calls) : m_calls(std::move(calls)) {}

  std::unique_ptr<host_calls::PluginCalls> m_calls;
};
