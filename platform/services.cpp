// Selection of the installed or the platform's implementation of each service.
#include <atomic>
#include <ctime>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/module_lock.h"
#include "platform/settings_store.h"
#include "platform/user_interface.h"

namespace platform {

// Installed doubles are read atomically, so a thread of the module never sees a torn pointer.
namespace {
// A null pointer means the platform's own service is used; tests store their doubles here.
std::atomic<SettingsStore*> g_settingsOverride{nullptr};
std::atomic<UserInterface*> g_uiOverride{nullptr};
std::atomic<Clock*> g_clockOverride{nullptr};
std::atomic<FileSystem*> g_filesOverride{nullptr};

// The real clock: the current time read from std::time, turned into its UTC hour.
class SystemClock : public Clock {
 public:
  int CurrentUtcHour() override { return UtcHourOf(static_cast<long long>(std::time(nullptr))); }
};

template <class Service>
Service& InstalledOr(const std::atomic<Service*>& installed, Service& platformOwn) {
  // The pointer is loaded once, so the null check and the returned reference see the same store.
  Service* service = installed.load();
  return service ? *service : platformOwn;
}
}  // namespace

SettingsStore& SettingsStore::Current() {
  return InstalledOr(g_settingsOverride, PlatformSettingsStore());
}
void SettingsStore::InstallForTesting(SettingsStore* store) {
  // Storing nullptr makes Current return the platform's store again.
  g_settingsOverride = store;
}

void UserInterface::ShowMessage(const std::string& text, const std::string& caption,
                                MessageKind kind, bool ownedByActiveWindow) {
  // Runs before DoShowMessage, so every UserInterface implementation passes through this check.
  CheckModuleLockNotHeld("showing a message box");
  DoShowMessage(text, caption, kind, ownedByActiveWindow);
}

UserInterface& UserInterface::Current() {
  return InstalledOr(g_uiOverride, PlatformUserInterface());
}
void UserInterface::InstallForTesting(UserInterface* ui) {
  g_uiOverride = ui;
}

namespace {
// Made at load and never replaced, so the reference Clock::Current returns stays valid.
SystemClock g_systemClock;
}  // namespace

Clock& Clock::Current() {
  return InstalledOr(g_clockOverride, static_cast<Clock&>(g_systemClock));
}
void Clock::InstallForTesting(Clock* clock) {
  g_clockOverride = clock;
}

FileSystem& FileSystem::Current() {
  return InstalledOr(g_filesOverride, PlatformFileSystem());
}
void FileSystem::InstallForTesting(FileSystem* files) {
  g_filesOverride = files;
}

}  // namespace platform
