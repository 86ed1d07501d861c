#pragma once

#include <memory>
#include <string>

#include "tools/host_calls/plugin_calls.h"

namespace host_sim {

// The plug-in as the simulated host calls it, through the host-side call library, on the
// thread that holds this object (the host's main thread).
class HostedPlugin {
 public:
  // nullptr, with the reason in `error`, when the library cannot be loaded or lacks an export.
  static std::unique_ptr<HostedPlugin> Load(const std::string& path, std::string* error);
  HostedPlugin(const HostedPlugin&) = delete;
  HostedPlugin& operator=(const HostedPlugin&) = delete;
  // Unloads the library.
  ~HostedPlugin() = default;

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
  explicit HostedPlugin(std::unique_ptr<host_calls::PluginCalls> calls)
      : m_calls(std::move(calls)) {}

  std::unique_ptr<host_calls::PluginCalls> m_calls;
};

}  // namespace host_sim
