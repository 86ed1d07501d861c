#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The module's files go through this seam: the bad-QSO report, the settings file of the store
// that writes it itself, the Cabrillo log and the text files the reset reads. Conventions:
//  1. Paths may use backslashes; an empty path names no file.
//  2. Only regular files are opened. What is at a path is looked at first, and the opening
//     itself never waits: a folder, a pipe or a device is refused, never blocked on.
//  3. Failures are results (false, null, kFailed), never exceptions.
//  4. Every file object owns what it opened and closes it on destruction.

enum class FileKind { kMissing, kRegular, kOther };

// A file opened for reading, read from its start to its end.
class ReadableFile {
 public:
  virtual ~ReadableFile() = default;
  // Reads up to `capacity` bytes into `buffer`; *count is 0 at the end of the file. False on a
  // read error.
  virtual bool Read(char* buffer, size_t capacity, size_t* count) = 0;
};

// A file opened for writing.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  // Writes all bytes; false when not all of them could be written.
  virtual bool Write(const std::string& bytes) = 0;
  // Flushes and closes; false when that failed. Call once.
  virtual bool Close() = 0;
};

enum class WriteMode { kTruncate, kAppend };

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual FileKind KindOf(const std::string& path) = 0;
  // Null when the path holds no regular file or it cannot be opened.
  virtual std::unique_ptr<ReadableFile> OpenForReading(const std::string& path) = 0;
  // Creates a missing file (never a missing folder); keeps an existing one whole to append to
  // it, or cuts it to nothing. Null when the path holds something that is not a regular file
  // or the file cannot be opened; nothing is then changed.
  virtual std::unique_ptr<WritableFile> OpenForWriting(const std::string& path, WriteMode mode) = 0;
  // Moves the file `from` to `to`, replacing a file there, in one step where the platform
  // allows it. False when nothing was moved; `to` is then untouched.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual bool Remove(const std::string& path) = 0;

  // The installed file system, or the platform's own.
  static FileSystem& Current();
  // Installs a file system for tests; nullptr restores the platform's. Atomic: one installed
  // before the window thread starts is what that thread sees.
  static void InstallForTesting(FileSystem* files);
};

// The platform's own file system (defined by the platform file that is built).
FileSystem& PlatformFileSystem();

}  // namespace platform
