#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>

#include "platform/file_path.h"
#include "platform/settings_file_lock.h"

namespace platform {
namespace {

constexpr unsigned kPauseMs = 10;

// After a wait that timed out (a writer that hangs with the lock), the lock is only tried
// until it is had again, so that a run of writes does not wait two seconds each.
std::atomic<bool> g_lastWaitTimedOut{false};

std::string FolderOf(const std::string& file) {
  const std::string path = NativePath(file);
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

struct SettingsFileLock::Held {
  int folder;
};

SettingsFileLock::SettingsFileLock(const std::string& file) {
  const int folder = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  const unsigned limit = g_lastWaitTimedOut ? 0 : kWaitMs;
  for (unsigned waited = 0;; waited += kPauseMs) {
    if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
      g_lastWaitTimedOut = false;
      m_held.reset(new Held{folder});
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    if (waited >= limit) {
      g_lastWaitTimedOut = true;
      break;
    }
    const timespec pause{0, static_cast<long>(kPauseMs) * 1000000L};
    nanosleep(&pause, nullptr);
  }
  ::close(folder);
}

SettingsFileLock::~SettingsFileLock() {
  if (!m_held) return;
  ::flock(m_held->folder, LOCK_UN);
  ::close(m_held->folder);
}

}  // namespace platform
