#pragma once

// The plug-in as the benchmark calls it, through the host-side call library: the benchmark's
// own call, start hour and contest date, and its QSOs and call checks.

#include <memory>
#include <string>

#include "bench/random_log.h"
#include "tools/host_calls/plugin_calls.h"

class BenchPlugin {
 public:
  // Loads the library and finds the exports the benchmark calls. nullptr, with the reason in
  // error, when it cannot be loaded or lacks one of them.
  static std::unique_ptr<BenchPlugin> Load(const std::string& path, std::string* error);
  BenchPlugin(const BenchPlugin&) = delete;
  BenchPlugin& operator=(const BenchPlugin&) = delete;

  // A reset for the benchmark's own call, start hour and contest date, not in export mode.
  int Reset();
  int Add(const BenchQso& qso);
  int Remove(const BenchQso& qso);
  int Check(const BenchCheck& check);
  std::string Result();

 private:
  explicit BenchPlugin(std::unique_ptr<host_calls::PluginCalls> calls)
      : m_calls(std::move(calls)) {}

  std::unique_ptr<host_calls::PluginCalls> m_calls;
};
