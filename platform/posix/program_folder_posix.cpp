/*
 * Finds the folder of the running program by reading the /proc/self/exe link, keeping the closing
 * slash.
 */
#include <filesystem>

#include "platform/program_folder.h"

namespace platform {

std::string ProgramFolder() {
  std::error_code error;
  const std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return std::string();
  const size_t slash = path.rfind('/');
  // "/usr/bin/tool" gives "/usr/bin/"; a link target without any slash gives "".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace platform
