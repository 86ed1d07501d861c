#pragma once

// Plays session scripts (session_script.h) through a built plug-in, as a host would call it,
// and writes what every call answered into host.txt of each session's folder, beside the files
// the plug-in writes there. Two
// builds of the plug-in that play one script must leave the same bytes in every file.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/differential/session_script.h"
#include "tools/host_calls/plugin_calls.h"

class SessionPlayer {
 public:
  // pluginPath and outFolder in UTF-8; the folder is made when missing.
  SessionPlayer(const std::string& pluginPath, const std::string& outFolder);
  ~SessionPlayer();
  SessionPlayer(const SessionPlayer&) = delete;
  SessionPlayer& operator=(const SessionPlayer&) = delete;

  // Plays the lines in order. False, with the line's number and the reason in error, at the
  // first line that cannot be played (unknown command, wrong fields, the plug-in not loaded).
  bool Play(const std::vector<ScriptLine>& lines, std::string* error);

 private:
  void Run(const std::vector<std::string>& fields);
  void StartSession(const std::string& name);
  const host_calls::PluginCalls& Plugin();
  void Note(const std::string& text);

  std::string m_pluginPath;
  std::filesystem::path m_outFolder;
  std::filesystem::path m_session;  // empty before the first session
  std::unique_ptr<host_calls::PluginCalls> m_plugin;
};
