#pragma once

#include <string>

namespace platform {

// Whole-file reads and appends through the installed file system (platform/file_system.h).

enum class ReadResult { kRead, kMissing, kFailed };

// Reads the whole file into *content (emptied first). kMissing when nothing is at the path,
// kFailed when something is there that cannot be read whole as a regular file.
ReadResult ReadWholeFile(const std::string& path, std::string* content);

// Appends the bytes to the file, created when missing. False when the file could not be
// opened or not every byte reached it.
bool AppendToFile(const std::string& path, const std::string& bytes);

// Creates the file, empty, when nothing is at the path, as opening it for appending would;
// whatever is there stays untouched. An empty path does nothing; failures are silent.
void CreateFileIfMissing(const std::string& path);

}  // namespace platform
