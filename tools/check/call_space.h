#pragma once

// The calls of a made-up contest: handed out so that no two stations are one character apart,
// so that a call busted from one station's lies one character from that station only.

#include <string>
#include <unordered_map>
#include <vector>

class CallSpace {
 public:
  // The stations (by the order of Add) whose call equals the text or lies one character from
  // it, in that order.
  std::vector<int> Near(const std::string& text) const;
  // Gives the call to the next station.
  void Add(const std::string& call);

 private:
  std::vector<std::string> m_calls;
  std::unordered_map<std::string, std::vector<int>> m_forms;  // stations by dropped form
};
