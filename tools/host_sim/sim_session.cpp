/*
 * Interprets the simulator's command lines: each line is split into a command word and its
 * arguments by stream extraction, then dispatched to the loaded plug-in, the simulator's
 * automation object, or the window helpers. The session owns at most one loaded plug-in. Commands
 * that call the plug-in go through NeedPlugin, which reports and skips the call when none is
 * loaded. Commands that change the host's state (entry field, frequency, rejections) reach the
 * automation object whether or not a plug-in is loaded. Wide texts of windows and macros are
 * converted to UTF-8 before they are written.
 */
#include "tools/host_sim/sim_session.h"

#include <sstream>
#include <vector>

#include "platform/win32/code_page_text.h"
#include "tools/host_sim/message_pump.h"
#include "tools/host_sim/operator_input.h"
#include "tools/host_sim/window_search.h"
#include "tools/host_sim/window_state.h"

namespace host_sim {
namespace {

// Printed as it stands by `help`; the defaults it names are the ones Run fills in when arguments
// are left out.
const char kHelp[] =
    "load [PATH]              load the plug-in (default: the Stats library beside this program)\n"
    "unload                   unload it\n"
    "reset [CALL [PREFIX]]    ResetStats0 (default DL1AAA DL; a home prefix such as UA gives\n"
    "                         the Russian texts)\n"
    "showinfo | hideinfo      RunCommand0 SHOWINFO / HIDEINFO\n"
    "command TEXT             RunCommand0 with any text\n"
    "checkcall CALL [MODE [BAND]]  CheckCall0 (default CW 80m): its answer and exchange\n"
    "field5 TEXT              the call being typed in the host\n"
    "freq HZ                  the host's frequency\n"
    "reject DISPID [N]        the host rejects the calls of DISPID 16, 8 or 2 after N more\n"
    "accept DISPID            and accepts them again\n"
    "macros                   the macros received so far, in order\n"
    "windows                  the plug-in's visible windows\n"
    "click ID [CAPTION]       click a control of the first dialog (whose caption starts so)\n"
    "wait MS                  serve the host's main thread for MS milliseconds\n"
    "exitprocess              end the process at once, the plug-in still loaded (a host that\n"
    "                         exits without unloading it)\n"
    "quit\n";

std::string Utf8(const std::wstring& text) {
  return platform::CodePageFromWide(CP_UTF8, text);
}

// Skips leading blanks, then takes everything to the end of the line, so arguments holding spaces
// (a command text, a path, a caption prefix) stay whole; it is empty when nothing is left.
std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

}  // namespace

SimSession::SimSession(HostSimulator& simulator, std::string pluginPath, std::ostream& out)
    : m_simulator(simulator), m_pluginPath(std::move(pluginPath)), m_out(out) {}

bool SimSession::Run(const std::string& line) {
  std::istringstream in(line);
  std::string command;
  // A blank or whitespace-only line does nothing and keeps the session running.
  if (!(in >> command)) return true;
  FakeHostObject& host = m_simulator.automation();
  if (command == "quit" || command == "exit") return false;
  // The output is flushed first so everything written so far reaches the output before ExitProcess
  // ends the process; m_plugin is never reset, so the plug-in is still loaded at exit.
  if (command == "exitprocess") {
    m_out.flush();
    ExitProcess(0);
  }
  if (command == "help") {
    Help();
  } else if (command == "load") {
    Load(Rest(in));
  } else if (command == "unload") {
    m_plugin.reset();
  } else if (command == "reset") {
    std::string call = "DL1AAA";
    std::string prefix = "DL";
    in >> call >> prefix;
    if (NeedPlugin()) m_out << "ResetStats0: " << m_plugin->Reset(call, prefix) << "\n";
  } else if (command == "showinfo" || command == "hideinfo" || command == "command") {
    // Only `command` takes its text from the line; showinfo and hideinfo send their fixed texts
    // and ignore anything after the word.
    const std::string text = command == "command"    ? Rest(in)
                             : command == "showinfo" ? "SHOWINFO"
                                                     : "HIDEINFO";
    if (NeedPlugin()) m_out << "RunCommand0: \"" << m_plugin->RunCommand(text) << "\"\n";
  } else if (command == "checkcall") {
    std::string call;
    std::string mode = "CW";
    std::string band = "80m";
    in >> call >> mode >> band;
    std::string exchange;
    if (NeedPlugin()) {
      const int answer = m_plugin->CheckCall(call, mode, band, &exchange);
      m_out << "CheckCall0: " << answer << ", exchange \"" << exchange << "\"\n";
    }
  } else if (command == "field5") {
    // The typed text arrives as UTF-8 and is widened before it is stored as entry field 5 of the
    // host.
    host.SetEntryField(5, platform::WideFromCodePage(CP_UTF8, Rest(in)));
  } else if (command == "freq") {
    // With no readable number the frequency set is 0.
    double hz = 0;
    in >> hz;
    host.SetFrequency(hz);
  } else if (command == "reject" || command == "accept") {
    DISPID member = 0;
    // When N is left out it is 0.
    int succeedFirst = 0;
    in >> member >> succeedFirst;
    if (command == "reject") {
      host.Reject(member, succeedFirst);
    } else {
      host.Accept(member);
    }
  } else if (command == "macros") {
    PrintMacros();
  } else if (command == "windows") {
    ListWindows();
  } else if (command == "click") {
    int id = 0;
    in >> id;
    Click(id, Rest(in));
  } else if (command == "wait") {
    int ms = 0;
    in >> ms;
    // Serves the main thread's messages for the given time, so the plug-in's windows and its calls
    // to the host are handled; a missing number gives 0.
    PumpFor(ms);
  } else {
    m_out << "unknown command: " << command << " (try help)\n";
  }
  return true;
}

void SimSession::Help() {
  m_out << kHelp;
}

void SimSession::Load(const std::string& path) {
  std::string error;
  // The old plug-in is released before the new one loads, so two copies are never loaded together
  // and a failed load leaves none loaded.
  m_plugin.reset();
  // An empty argument falls back to the path given at construction.
  m_plugin = HostedPlugin::Load(path.empty() ? m_pluginPath : path, &error);
  m_out << (m_plugin ? "loaded" : error) << "\n";
}

bool SimSession::NeedPlugin() {
  if (!m_plugin) m_out << "no plug-in loaded (load)\n";
  return m_plugin != nullptr;
}

void SimSession::PrintMacros() {
  const std::vector<std::wstring> macros = m_simulator.automation().Macros();
  m_out << macros.size() << " macro(s)\n";
  for (const std::wstring& macro : macros) m_out << "  " << Utf8(macro) << "\n";
}

void SimSession::ListWindows() {
  WindowQuery query;
  // Clearing the class name widens the search from the dialog class to every visible top-level
  // window of this process.
  query.className.clear();
  for (HWND window : FindTopWindows(query)) {
    const RECT r = ScreenRect(window);
    // Width and height are derived from the screen rectangle: left 100 and right 420 give a width
    // of 320.
    m_out << "thread " << WindowThread(window) << "  " << Utf8(ClassName(window)) << "  \""
          << Utf8(WindowText(window)) << "\"  at " << r.left << "," << r.top << " size "
          << r.right - r.left << "x" << r.bottom - r.top << (IsTopmost(window) ? "  topmost" : "")
          << "\n";
  }
}

void SimSession::Click(int id, const std::string& captionPrefix) {
  WindowQuery query;
  query.captionPrefix = platform::WideFromCodePage(CP_UTF8, captionPrefix);
  // An empty prefix matches any caption, so the first dialog found is used.
  const HWND dialog = FindTopWindow(query);
  if (!dialog) {
    m_out << "no such dialog\n";
  } else if (!host_sim::Click(dialog, id)) {
    m_out << "control " << id << " cannot be clicked (missing, hidden or disabled)\n";
  }
}

}  // namespace host_sim
