#pragma once

#include <string>

namespace platform {

// Folder of the running program's file, with its closing separator, in UTF-8; "" when it
// cannot be found.
std::string ProgramFolder();

}  // namespace platform
