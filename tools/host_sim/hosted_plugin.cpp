/*
 * Adapts the host-side call library to std::string arguments for the simulator. Load asks for no
 * exports up front and then checks for reset, command and check itself, so a missing export yields
 * one general reason. Each call fills only some fields of the argument structures and leaves the
 * rest at their defaults.
 */
#include "tools/host_sim/hosted_plugin.h"

namespace host_sim {

using host_calls::Export;

std::unique_ptr<HostedPlugin> HostedPlugin::Load(const std::string& path, std::string* error) {
  std::unique_ptr<host_calls::PluginCalls> calls = host_calls::PluginCalls::Load(path, {}, error);
  if (!calls) return nullptr;
  for (Export which : {Export::kReset, Export::kCommand, Export::kCheck}) {
    if (!calls->Has(which)) {
      *error = path + " lacks one of the exports the host calls";
      return nullptr;
    }
  }
  return std::unique_ptr<HostedPlugin>(new HostedPlugin(std::move(calls)));
}

int HostedPlugin::Reset(const std::string& ownCall, const std::string& ownPrefix) {
  host_calls::ResetArgs args;
  args.ownCall = ownCall.c_str();
  // The contest times are fixed; the other reset fields keep their defaults, including export flag
  // 0.
  args.start = MakeDateTime(2017, 1, 14, 15, 0);
  args.contestDate = MakeDateTime(2017, 1, 14);
  args.ownPrefix = ownPrefix.c_str();
  return m_calls->Reset(args);
}

std::string HostedPlugin::RunCommand(const std::string& command) {
  // A null text from the plug-in becomes an empty string.
  const char* result = m_calls->RunCommand(command.c_str());
  return result ? result : "";
}

int HostedPlugin::CheckCall(const std::string& call, const std::string& mode,
                            const std::string& band, std::string* exchange) {
  host_calls::CheckArgs args;
  args.call = call.c_str();
  args.mode = mode.c_str();
  args.band = band.c_str();
  // 16 zeroed bytes are more than the 10 the call needs, and the zeros end any text the plug-in
  // writes that is shorter than the buffer.
  char buffer[16] = {};
  const int answer = m_calls->CheckCall(args, buffer);
  *exchange = buffer;
  return answer;
}

}  // namespace host_sim
