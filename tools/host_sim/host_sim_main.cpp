// qarn_host_sim: a stand-in for the host, to try the plug-in by hand under wine. It offers the
// host's automation object, loads the plug-in and runs the commands given as arguments (one
// command per argument), or read line by line from standard input when there are none, while
// serving the host's main thread between them.
#include <deque>
#include <exception>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/program_folder.h"
#include "tools/host_sim/host_simulator.h"
#include "tools/host_sim/message_pump.h"
#include "tools/host_sim/sim_session.h"

namespace {

// In UTF-8, as the library is loaded by a path in UTF-8.
std::string PluginBesideProgram() {
  return platform::ProgramFolder() + STATS_PLUGIN_NAME;
}

// Lines of standard input, read on a thread of their own so that the main thread keeps
// serving the host while the operator types. The thread may stay blocked in the read until
// the process ends, so what it fills is shared with it.
class LineReader {
 public:
  LineReader() : m_lines(std::make_shared<Lines>()) {
    std::thread([lines = m_lines] {
      std::string line;
      while (std::getline(std::cin, line)) lines->Push(line);
      lines->End();
    }).detach();
  }

  // Pumps until a line is there; false at the end of the input.
  bool Next(std::string* line) {
    host_sim::PumpUntil([this] { return m_lines->Ready(); }, kForever);
    return m_lines->Pop(line);
  }

 private:
  static constexpr int kForever = 0x7fffffff;

  class Lines {
   public:
    void Push(const std::string& line) {
      std::lock_guard<std::mutex> hold(m_lock);
      m_lines.push_back(line);
    }
    void End() {
      std::lock_guard<std::mutex> hold(m_lock);
      m_ended = true;
    }
    bool Ready() {
      std::lock_guard<std::mutex> hold(m_lock);
      return m_ended || !m_lines.empty();
    }
    bool Pop(std::string* line) {
      std::lock_guard<std::mutex> hold(m_lock);
      if (m_lines.empty()) return false;
      *line = m_lines.front();
      m_lines.pop_front();
      return true;
    }

   private:
    std::mutex m_lock;
    std::deque<std::string> m_lines;
    bool m_ended = false;
  };

  std::shared_ptr<Lines> m_lines;
};

int Run(int argc, char** argv) {
  std::string error;
  std::unique_ptr<host_sim::HostSimulator> simulator = host_sim::HostSimulator::Start(&error);
  if (!simulator) {
    std::cerr << "qarn_host_sim: " << error << "\n";
    return 1;
  }
  host_sim::SimSession session(*simulator, PluginBesideProgram(), std::cout);
  if (argc > 1) {
    for (int i = 1; i < argc && session.Run(argv[i]); ++i) std::cout.flush();
    return 0;
  }
  std::cout << "qarn_host_sim: commands one per line (help, quit)\n";
  LineReader reader;
  std::string line;
  while (reader.Next(&line) && session.Run(line)) std::cout.flush();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "qarn_host_sim: " << failure.what() << "\n";
  } catch (...) {
    std::cerr << "qarn_host_sim: unexpected failure\n";
  }
  return 1;
}
