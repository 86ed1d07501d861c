#pragma once

// The command line of a benchmark: each option named, with what it takes (nothing, a whole
// number in a range, a comma-separated list of them, or a text that is not empty) and where
// the value goes. An option not named, a value missing or out of range is an error.

#include <functional>
#include <string>
#include <vector>

class CommandLine {
 public:
  CommandLine& Flag(const std::string& name, bool* value);
  CommandLine& Count(const std::string& name, long long low, long long high, int* value);
  CommandLine& Counts(const std::string& name, long long low, long long high,
                      std::vector<long long>* values);
  CommandLine& Counts(const std::string& name, long long low, long long high,
                      std::vector<int>* values);
  CommandLine& Text(const std::string& name, std::string* value);
  // What every benchmark takes: --help (-h), --version, --keep and --dir FOLDER.
  CommandLine& Usual(bool* help, bool* version, bool* keep, std::string* dir);

  // Reads argv[first] on. False with the reason when the command line is wrong.
  bool Parse(int argc, char** argv, int first, std::string* error) const;

 private:
  struct Option {
    std::string name;
    bool takesValue;
    // Takes the value; false when it is not one.
    std::function<bool(const std::string&)> take;
    std::string wants;  // what a value must be, for the error
  };
  std::vector<Option> m_options;
};
