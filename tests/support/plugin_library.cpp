/*
 * Opens the plug-in library on construction and closes it on destruction or Unload, looking
 * exported symbols up by name in between.
 */
#include "tests/support/plugin_library.h"

#include <gtest/gtest.h>

#include "platform/program_folder.h"

namespace stats_test {

std::string PluginLibrary::Path() {
#if defined(_WIN32)
  return platform::ProgramFolder() + STATS_LIBRARY_NAME;
#else
  // Outside Windows the path is fixed at build time, joining the two macros with a slash.
  return STATS_LIBRARY_DIR "/" STATS_LIBRARY_NAME;
#endif
}

PluginLibrary::PluginLibrary() {
  std::string error;
  m_library = platform::OpenDynamicLibrary(Path(), &error);
  // A failed open only records a test failure; the object stays usable, and Find then returns
  // nullptr.
  if (!m_library) ADD_FAILURE() << error;
}

PluginLibrary::~PluginLibrary() {
  Unload();
}

void* PluginLibrary::Find(const std::string& name) const {
  return m_library ? m_library->Find(name.c_str()) : nullptr;
}

void PluginLibrary::Unload() {
  m_library.reset();
}

}  // namespace stats_test
