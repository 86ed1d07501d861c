#include "plugin/export_gate.h"

#include "platform/module_lock.h"

namespace {

std::recursive_mutex& ExportMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

std::recursive_mutex& CheckedExportMutex() {
  platform::CheckModuleLockNotHeld("entering an export");
  return ExportMutex();
}

}  // namespace

ExportLock::ExportLock() : m_hold(CheckedExportMutex()) {}

ExportLock::~ExportLock() = default;
