/*
 * Writes a set of output files into one folder through temporary files and puts them in place only
 * at Commit. Prepare makes the folder. Begin, Write and End then write one file at a time to its
 * name plus kTemporarySuffix, recording each name. Commit renames the recorded temporaries over
 * their names. Whatever temporaries remain, including one still open, are removed by
 * RemoveTemporaries, which the destructor calls.
 */
#include "tools/check/output_files.h"

#include <filesystem>

#include "tools/console/utf8_files.h"

namespace fs = std::filesystem;

namespace {

const char kTemporarySuffix[] = ".kelm_check.tmp";

}  // namespace

OutputFiles::~OutputFiles() {
  RemoveTemporaries();
}

bool OutputFiles::Prepare(std::string* reason) {
  const fs::path folder = PathFromUtf8(m_folder);
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) {
      *reason = m_folder + ": the folder cannot be made";
      return false;
    }
  }
  return true;
}

std::string OutputFiles::PathOf(const std::string& name) const {
  return Utf8FromPath(PathFromUtf8(m_folder) / PathFromUtf8(name));
}

bool OutputFiles::Begin(const std::string& name, std::string* reason) {
  m_current = name;
  m_out.open(PathFromUtf8(PathOf(name) + kTemporarySuffix), std::ios::binary | std::ios::trunc);
  if (!m_out) {
    *reason = PathOf(name) + ": cannot be written";
    return false;
  }
  return true;
}

void OutputFiles::Write(std::string_view bytes) {
  m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool OutputFiles::End(std::string* reason) {
  m_out.flush();
  const bool written = m_out.good();
  m_out.close();
  // Recorded even when writing failed, so that its temporary is removed.
  m_names.push_back(m_current);  // removed with the others if it failed
  if (!written || m_out.fail()) {
    *reason = PathOf(m_current) + ": cannot be written";
    return false;
  }
  return true;
}

bool OutputFiles::Commit(std::string* reason) {
  // A name taken by a folder could not be replaced: found before any file is.
  for (const std::string& name : m_names) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(PathFromUtf8(PathOf(name)), error);
    // symlink_status does not follow links, so a link at the name also stops the commit.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
      *reason = PathOf(name) + ": is there and is no file";
      return false;
    }
  }
  for (size_t i = 0; i < m_names.size(); ++i) {
    std::error_code error;
    fs::rename(PathFromUtf8(PathOf(m_names[i]) + kTemporarySuffix),
               PathFromUtf8(PathOf(m_names[i])), error);
    if (error) {
      *reason = PathOf(m_names[i]) + ": cannot be replaced (" + error.message() + ")";
      // Names already renamed are dropped, so that failing at i = 2 leaves names 2 onward for
      // RemoveTemporaries.
      m_names.erase(m_names.begin(), m_names.begin() + static_cast<std::ptrdiff_t>(i));
      return false;
    }
  }
  m_names.clear();
  return true;
}

void OutputFiles::RemoveTemporaries() {
  if (m_out.is_open()) {
    m_out.close();
    // A stream still open means a Begin without its End; its temporary is removed too.
    m_names.push_back(m_current);
  }
  for (const std::string& name : m_names) {
    std::error_code error;
    fs::remove(PathFromUtf8(PathOf(name) + kTemporarySuffix), error);
  }
  m_names.clear();
}
