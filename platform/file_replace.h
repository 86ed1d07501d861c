#pragma once

#include <string>

namespace platform {

// Replaces the file's whole content through the installed file system: writes it to
// "<path>.tmp" beside the file, flushes and closes that, and moves it over the file. False when
// any step failed; the file then keeps its last content and the temporary file is removed (one
// that could not even be opened is left alone, since it may not be ours). Creates the file, but
// never a missing folder; an empty path names no file, and a path that holds a folder, a pipe
// or a device is left as it is.
bool ReplaceFileContent(const std::string& path, const std::string& content);

}  // namespace platform
