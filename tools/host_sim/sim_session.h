#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "tools/host_sim/host_simulator.h"
#include "tools/host_sim/hosted_plugin.h"

namespace host_sim {

// The commands of qarn_host_sim, run one line at a time on the host's main thread; `help`
// lists them. Output goes to `out`, and the texts of windows and macros are written in UTF-8.
class SimSession {
 public:
  // `pluginPath`: the library `load` takes when given none.
  SimSession(HostSimulator& simulator, std::string pluginPath, std::ostream& out);

  // Runs one command line; false when it asks to quit. An unknown or failing command writes
  // why and goes on.
  bool Run(const std::string& line);

 private:
  void Help();
  void Load(const std::string& path);
  void ListWindows();
  void PrintMacros();
  void Click(int id, const std::string& captionPrefix);
  bool NeedPlugin();

  HostSimulator& m_simulator;
  std::string m_pluginPath;
  std::ostream& m_out;
  std::unique_ptr<HostedPlugin> m_plugin;
};

}  // namespace host_sim
