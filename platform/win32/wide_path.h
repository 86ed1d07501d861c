#pragma once

#include <string>

namespace platform {

// The form of one of the module's paths (bytes in the ANSI code page, relative to the working
// folder or full) for the wide file API: the full path, with the "\\?\" prefix once it is
// MAX_PATH long or longer. So a working folder whose name the ANSI code page cannot spell, or
// one near MAX_PATH, still holds the module's files. Empty for an empty path and for one that
// names a device ("CON", "\\.\...") instead of a file on a disk.
std::wstring WidePath(const std::string& path);

}  // namespace platform
