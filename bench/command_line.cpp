/*
 * Collects named options, each with a function that writes its value into the caller's variable
 * and a description of what a value must be. Parse then matches each word of argv exactly against
 * those names. The builders return *this so calls can be chained. The variables they point to must
 * outlive Parse, which writes only through those pointers.
 */
#include "bench/command_line.h"

#include <cstdlib>
#include <sstream>

namespace {

// The limit of 18 characters keeps strtoll below the range of long long. Empty text or any
// trailing character fails, so "12a" is rejected. Leading spaces and a sign are accepted by
// strtoll and then checked against the range.
bool ReadNumber(const std::string& text, long long low, long long high, long long* value) {
  if (text.empty() || text.size() > 18) return false;
  char* end = nullptr;
  const long long number = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0' || number < low || number > high) return false;
  *value = number;
  return true;
}

// The list is split on commas. An empty item, as in ",1" or "1,,2", fails. A single trailing
// comma, as in "1,2,", produces no extra item. An empty text fails because no value is read.
bool ReadNumbers(const std::string& text, long long low, long long high,
                 std::vector<long long>* values) {
  values->clear();
  std::istringstream list(text);
  for (std::string item; std::getline(list, item, ',');) {
    long long value = 0;
    if (!ReadNumber(item, low, high, &value)) return false;
    values->push_back(value);
  }
  return !values->empty();
}

std::string Range(long long low, long long high) {
  return std::to_string(low) + " to " + std::to_string(high);
}

}  // namespace

// A flag takes no value, and giving it twice is the same as giving it once.
CommandLine& CommandLine::Flag(const std::string& name, bool* value) {
  m_options.push_back({name, false,
                       [value](const std::string&) {
                         *value = true;
                         return true;
                       },
                       ""});
  return *this;
}

// The number is narrowed to int, so the limits given must fit in an int.
CommandLine& CommandLine::Count(const std::string& name, long long low, long long high,
                                int* value) {
  m_options.push_back({name, true,
                       [=](const std::string& text) {
                         long long number = 0;
                         if (!ReadNumber(text, low, high, &number)) return false;
                         *value = static_cast<int>(number);
                         return true;
                       },
                       Range(low, high)});
  return *this;
}

CommandLine& CommandLine::Counts(const std::string& name, long long low, long long high,
                                 std::vector<long long>* values) {
  m_options.push_back(
      {name, true, [=](const std::string& text) { return ReadNumbers(text, low, high, values); },
       "N,N,... each " + Range(low, high)});
  return *this;
}

// The numbers are read into a temporary vector, so the target changes only when the whole list is
// valid.
CommandLine& CommandLine::Counts(const std::string& name, long long low, long long high,
                                 std::vector<int>* values) {
  m_options.push_back({name, true,
                       [=](const std::string& text) {
                         std::vector<long long> numbers;
                         if (!ReadNumbers(text, low, high, &numbers)) return false;
                         values->assign(numbers.begin(), numbers.end());
                         return true;
                       },
                       "N,N,... each " + Range(low, high)});
  return *this;
}

CommandLine& CommandLine::Text(const std::string& name, std::string* value) {
  m_options.push_back({name, true,
                       [value](const std::string& text) {
                         *value = text;
                         // An empty text is stored but reported as wrong, which makes Parse fail.
                         return !text.empty();
                       },
                       "a text"});
  return *this;
}

// -h and --help set the same flag.
CommandLine& CommandLine::Usual(bool* help, bool* version, bool* keep, std::string* dir) {
  return Flag("--help", help)
      .Flag("-h", help)
      .Flag("--version", version)
      .Flag("--keep", keep)
      .Text("--dir", dir);
}

// The loop does not stop at the first match, so the last option registered under a name wins. A
// value is always the next word, even one starting with "--": "--dir --keep" sets the folder to
// "--keep". An option given again overrides its earlier value.
bool CommandLine::Parse(int argc, char** argv, int first, std::string* error) const {
  for (int i = first; i < argc; ++i) {
    const std::string name = argv[i];
    const Option* option = nullptr;
    for (const Option& known : m_options) {
      if (known.name == name) option = &known;
    }
    if (!option) {
      *error = "unknown argument " + name;
      return false;
    }
    if (option->takesValue && i + 1 >= argc) {
      *error = name + " needs a value";
      return false;
    }
    // Incrementing i consumes the value, so it is not read again as an option name.
    const std::string value = option->takesValue ? argv[++i] : "";
    if (!option->take(value)) {
      *error = name + " wants " + option->wants + ", not \"" + value + "\"";
      return false;
    }
  }
  return true;
}
