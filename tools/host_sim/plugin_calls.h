#pragma once

#include <memory>
#include <string>

#include "platform/dynamic_library.h"
#include "tools/host_exports.h"

namespace host_sim {

// The plug-in as the simulated host calls it: loaded at run time and called through its
// decorated export names, on the thread that holds this object (the host's main thread).
class PluginCalls {
 public:
  // nullptr, with the reason in `error`, when the library cannot be loaded or lacks an export.
  static std::unique_ptr<PluginCalls> Load(const std::string& path, std::string* error);
  PluginCalls(const PluginCalls&) = delete;
  PluginCalls& operator=(const PluginCalls&) = delete;
  // Unloads the library.
  ~PluginCalls() = default;

  // ResetStats0 with the own call and prefix (the prefix decides the home region), a contest
  // starting on 14 January 2017 at 15:00, not in export mode.
  int Reset(const std::string& ownCall, const std::string& ownPrefix);
  // RunCommand0; the returned text.
  std::string RunCommand(const std::string& command);
  // CheckCall0 for a call being typed; the exchange the plug-in filled in is returned through
  // `exchange`.
  int CheckCall(const std::string& call, const std::string& mode, const std::string& band,
                std::string* exchange);

 private:
  explicit PluginCalls(std::unique_ptr<platform::DynamicLibrary> library)
      : m_library(std::move(library)) {}

  std::unique_ptr<platform::DynamicLibrary> m_library;
  host_exports::ResetFn m_reset = nullptr;
  host_exports::CommandFn m_command = nullptr;
  host_exports::CheckFn m_check = nullptr;
};

}  // namespace host_sim
