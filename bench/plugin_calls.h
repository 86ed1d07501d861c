#pragma once

// The plug-in loaded at run time and called the way the host calls it: through the decorated
// export names, with the full argument lists.

#include <memory>
#include <string>

#include "bench/random_log.h"
#include "platform/dynamic_library.h"
#include "tools/host_exports.h"

class PluginCalls {
 public:
  // Loads the library and resolves the exports the benchmark calls. nullptr, with the reason
  // in error, when it cannot be loaded or lacks one of them.
  static std::unique_ptr<PluginCalls> Load(const std::string& path, std::string* error);
  PluginCalls(const PluginCalls&) = delete;
  PluginCalls& operator=(const PluginCalls&) = delete;

  // A reset for the benchmark's own call, start hour and contest date, not in export mode.
  int Reset();
  int Add(const BenchQso& qso);
  int Remove(const BenchQso& qso);
  int Check(const BenchCheck& check);
  std::string Result();

 private:
  explicit PluginCalls(std::unique_ptr<platform::DynamicLibrary> library)
      : m_library(std::move(library)) {}
  int CallQso(host_exports::QsoFn fn, const BenchQso& qso);

  std::unique_ptr<platform::DynamicLibrary> m_library;
  host_exports::ResetFn m_reset = nullptr;
  host_exports::QsoFn m_add = nullptr;
  host_exports::QsoFn m_remove = nullptr;
  host_exports::CheckFn m_check = nullptr;
  host_exports::ResultFn m_result = nullptr;
};
