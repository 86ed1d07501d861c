/*
 * Plays parsed script lines against a plug-in. Play runs each line through Run and stops at the
 * first exception, reporting that line's number. Run dispatches on the command, converts the text
 * fields into the host's argument structs and appends each answer to host.txt in the current
 * session's folder. StartSession moves to a new working folder and drops the plug-in, and Plugin
 * loads it again at the first export called, so every session starts from a fresh load.
 */
#include "tests/differential/session_player.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/date_time.h"
#include "tools/console/utf8_files.h"
#include "tools/replay/replay.h"
#include "tools/replay/replay_options.h"

namespace fs = std::filesystem;
using host_calls::Export;

namespace {

// A line that cannot be played.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// count includes the command itself, so the message gives one less: a check line with two fields
// reports that check takes 3 fields, not 2.
void NeedFields(const std::vector<std::string>& fields, size_t count) {
  if (fields.size() != count) {
    throw ScriptError(fields[0] + " takes " + std::to_string(count - 1) + " fields, not " +
                      std::to_string(fields.size() - 1));
  }
}

// "YYYY-MM-DD" and "HH:MM" as the host's date-time value.
COleDateTime DateTimeOf(const std::string& date, const std::string& time) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  char tail = 0;
  // The %c catches anything after the last number: 15:00x makes sscanf return 3 and fails, and a
  // missing part returns fewer.
  if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3 ||
      std::sscanf(time.c_str(), "%2d:%2d%c", &hour, &minute, &tail) != 2) {
    throw ScriptError("not a date and time: " + date + " " + time);
  }
  return MakeDateTime(year, month, day, hour, minute);
}

unsigned int NumberOf(const std::string& text) {
  size_t used = 0;
  // stoul throws on text with no leading digits, an empty field included; used catches trailing
  // text such as 12a. Both reach Play as std::exception.
  const unsigned long value = std::stoul(text, &used);
  if (used != text.size()) throw ScriptError("not a number: " + text);
  return static_cast<unsigned int>(value);
}

// The fields of add and remove; the texts stay in fields.
host_calls::QsoArgs QsoOf(const std::vector<std::string>& fields, COleDateTime* time) {
  NeedFields(fields, 12);
  *time = DateTimeOf(fields[3], fields[4]);
  host_calls::QsoArgs args;
  // These pointers point into fields, so args is valid only while the caller keeps fields alive
  // and unchanged.
  args.ownCall = fields[1].c_str();
  args.call = fields[2].c_str();
  args.time = *time;
  args.freqHz = NumberOf(fields[5]);
  args.mode = fields[6].c_str();
  args.rstSent = fields[7].c_str();
  args.rstRcvd = fields[8].c_str();
  args.nrSent = fields[9].c_str();
  args.nrRcvd = fields[10].c_str();
  args.band = fields[11].c_str();
  return args;
}

std::string Text(const char* text) {
  return text ? text : "(null)";
}

}  // namespace

SessionPlayer::SessionPlayer(const std::string& pluginPath, const std::string& outFolder)
    : m_pluginPath(pluginPath), m_outFolder(fs::absolute(PathFromUtf8(outFolder))) {
  fs::create_directories(m_outFolder);
}

SessionPlayer::~SessionPlayer() = default;

bool SessionPlayer::Play(const std::vector<ScriptLine>& lines, std::string* error) {
  for (const ScriptLine& line : lines) {
    try {
      Run(line.fields);
    } catch (const std::exception& failure) {
      *error = "line " + std::to_string(line.number) + ": " + failure.what();
      return false;
    }
  }
  // The plug-in object is released once every line has played; after a failure it is kept until
  // the player is destroyed.
  m_plugin.reset();
  return true;
}

void SessionPlayer::Run(const std::vector<std::string>& fields) {
  const std::string& command = fields[0];
  if (command == "session") {
    NeedFields(fields, 2);
    StartSession(fields[1]);
    return;
  }
  // Every command except session needs a session folder to write into.
  if (m_session.empty()) throw ScriptError(command + " before the first session");
  if (command == "ini") {
    NeedFields(fields, 2);
    // Opened in binary, so the CR LF is written as given on every platform. The text itself is not
    // converted, so markers such as <CR><LF> reach the file as typed.
    std::ofstream ini(m_session / "Plugins" / "KELM.ini", std::ios::binary | std::ios::app);
    ini << fields[1] << "\r\n";
  } else if (command == "reset") {
    NeedFields(fields, 6);
    host_calls::ResetArgs args;
    args.exportFlag = static_cast<int>(NumberOf(fields[1]));
    args.ownCall = fields[2].c_str();
    args.start = DateTimeOf(fields[3], fields[4]);
    args.contestDate = DateTimeOf(fields[5], "00:00");
    // Plugin() loads the plug-in here at a session's first export, after any ini lines already
    // written to the folder.
    Note("reset " + fields[2] + " -> " + std::to_string(Plugin().Reset(args)));
  } else if (command == "add" || command == "remove") {
    COleDateTime time;
    const host_calls::QsoArgs args = QsoOf(fields, &time);
    const int answer = command == "add" ? Plugin().Add(args) : Plugin().Remove(args);
    Note(command + " " + fields[2] + " -> " + std::to_string(answer));
  } else if (command == "check") {
    NeedFields(fields, 4);
    host_calls::CheckArgs args;
    args.call = fields[1].c_str();
    args.mode = fields[2].c_str();
    args.band = fields[3].c_str();
    // The buffer is prefilled so an untouched one shows as unchanged. The last byte is forced to
    // NUL so a buffer filled without a terminator still prints within its 16 bytes.
    char exchange[16] = "unchanged";
    const int answer = Plugin().CheckCall(args, exchange);
    exchange[sizeof exchange - 1] = '\0';
    Note("check " + fields[1] + " -> " + std::to_string(answer) + " [" + exchange + "]");
  } else if (command == "result") {
    NeedFields(fields, 1);
    // The value -1 shows in host.txt when the plug-in does not write the count.
    int out = -1;
    const std::string text = Text(Plugin().Result(&out));
    Note("result -> " + std::to_string(out) + "\r\n" + text);
  } else if (command == "replay") {
    // The replay loads the plug-in itself; one copy of its state at a time.
    m_plugin.reset();
    // The replay's own command line: the player's plug-in first, then the line's fields as given.
    std::vector<const char*> argv = {"--plugin", m_pluginPath.c_str()};
    for (size_t i = 1; i < fields.size(); ++i) argv.push_back(fields[i].c_str());
    ReplayOptions options;
    std::string error;
    if (!ParseReplayOptions(static_cast<int>(argv.size()), argv.data(), &options, &error)) {
      throw ScriptError(error);
    }
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunReplay(options, "kelm_replay", out, err);
    // Makes the session's folder current again, whatever folder the replay left current.
    fs::current_path(m_session);
    Note("replay -> " + std::to_string(code) + "\n" + out.str() + err.str());
  } else {
    throw ScriptError("unknown command " + command);
  }
}

void SessionPlayer::StartSession(const std::string& name) {
  m_plugin.reset();
  // Rejects separators, drive colons and dots, so a name cannot reach outside the output folder.
  // The plug-in has already been released when this throws.
  if (name.empty() || name.find_first_of("/\\:.") != std::string::npos) {
    throw ScriptError("not a session name: " + name);
  }
  m_session = m_outFolder / PathFromUtf8(name);
  fs::create_directories(m_session / "Plugins");
  // Later loads and replays run with this folder current.
  fs::current_path(m_session);
}

const host_calls::PluginCalls& SessionPlayer::Plugin() {
  if (!m_plugin) {
    std::string error;
    m_plugin = host_calls::PluginCalls::Load(
        m_pluginPath,
        {Export::kReset, Export::kAdd, Export::kRemove, Export::kCheck, Export::kResult}, &error);
    if (!m_plugin) throw ScriptError(error);
    // The positions the plug-in does not read get values of their own, so that an argument
    // read from a wrong position shows in the answers.
    host_calls::Unread unread;
    unread.text = "unread";
    unread.count = 7;
    unread.number = -3;
    unread.real = 12.5;
    unread.time = COleDateTime{45000.25, COleDateTime::valid};
    m_plugin->SetUnread(unread);
  }
  return *m_plugin;
}

// The file is opened and closed for every answer, so host.txt keeps every line written before a
// later failure.
void SessionPlayer::Note(const std::string& text) {
  std::ofstream host(m_session / "host.txt", std::ios::binary | std::ios::app);
  host << text << "\r\n";
}
