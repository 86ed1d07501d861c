#pragma once

// Where a run's result files go: files in a folder (OutputFiles) or texts in memory
// (ResultTexts). A file is given whole (Add) or in pieces (Begin, any number of Write, End).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ResultSink {
 public:
  virtual ~ResultSink() = default;
  // False with the reason when the file cannot be written (the run then fails).
  virtual bool Begin(const std::string& name, std::string* reason) = 0;
  virtual void Write(std::string_view bytes) = 0;
  virtual bool End(std::string* reason) = 0;
  bool Add(const std::string& name, std::string_view content, std::string* reason) {
    if (!Begin(name, reason)) return false;
    Write(content);
    return End(reason);
  }
};

// The result files as texts, in the order written.
class ResultTexts : public ResultSink {
 public:
  bool Begin(const std::string& name, std::string*) override {
    m_files.emplace_back(name, std::string());
    return true;
  }
  void Write(std::string_view bytes) override { m_files.back().second.append(bytes); }
  bool End(std::string*) override { return true; }

  const std::vector<std::pair<std::string, std::string>>& files() const { return m_files; }
  std::vector<std::pair<std::string, std::string>> Take() { return std::move(m_files); }

 private:
  std::vector<std::pair<std::string, std::string>> m_files;
};
