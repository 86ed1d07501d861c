/*
 * Backs ExportLock with one module-wide recursive mutex and checks that the module lock is not
 * held on each entry.
 */
#include "plugin/export_gate.h"

#include "platform/module_lock.h"

namespace {

std::recursive_mutex g_exportMutex;

std::recursive_mutex& CheckedExportMutex() {
  platform::CheckModuleLockNotHeld("entering an export");
  return g_exportMutex;
}

}  // namespace

ExportLock::ExportLock() : m_hold(CheckedExportMutex()) {}

ExportLock::~ExportLock() = default;
