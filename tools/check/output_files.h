#pragma once

// The result files of one run, each written whole or not at all: every file is written to a
// temporary file beside its name, and only when all of them are written are they moved over
// their names. A run that fails removes its temporary files and changes no result file.

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/check/result_sink.h"

class OutputFiles : public ResultSink {
 public:
  // The folder is made when missing (with its parents).
  explicit OutputFiles(std::string folder) : m_folder(std::move(folder)) {}
  ~OutputFiles();
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;

  // Makes the folder. False with the reason.
  bool Prepare(std::string* reason);

  // A file written in pieces: Begin, any number of Write, End. False with the reason when it
  // cannot be written (the run then fails).
  bool Begin(const std::string& name, std::string* reason) override;
  void Write(std::string_view bytes) override;
  bool End(std::string* reason) override;

  // Moves every written file over its name. False with the reason when one cannot be moved:
  // when a name is taken by something that is no file, none is moved; when the system refuses
  // a move, those moved before it stay and the rest keep their old content.
  bool Commit(std::string* reason);

 private:
  std::string PathOf(const std::string& name) const;
  void RemoveTemporaries();

  std::string m_folder;
  std::vector<std::string> m_names;  // written, not yet moved
  std::string m_current;             // being written
  std::ofstream m_out;
};
