#pragma once

#include <string>

namespace platform {

// Moves the file `from` to the path `to`, replacing a file already there, in one step where
// the platform allows it. Returns false when nothing was moved; `to` is then untouched. Paths
// may use backslashes.
bool MoveFileOver(const std::string& from, const std::string& to);

// Replaces the file's whole content: writes it to "<path>.tmp" beside the file, flushes and
// closes that, and moves it over the file. False when any step failed; the file then keeps its
// last content and the temporary file is removed (one that could not even be opened is left
// alone, since it may not be ours). Creates the file, but never a missing folder.
bool ReplaceFileContent(const std::string& path, const std::string& content);

}  // namespace platform
