#pragma once

// Paths and files named in UTF-8, as the tool keeps every text: Windows opens them through its
// wide API, so any name works there that works elsewhere.

#include <filesystem>
#include <string>

std::filesystem::path PathFromUtf8(const std::string& path);
std::string Utf8FromPath(const std::filesystem::path& path);

// The whole content of a file. False with the reason ("no such file", "it is a folder", "it
// cannot be read") when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string* text, std::string* reason);
