#pragma once

#include <cstddef>
#include <list>
#include <string>

// Copies of the text an export returns, one per calling thread, so that a text handed to one
// thread stays whole while another thread calls the same export. A host that keeps to one call
// at a time sees the usual contract: the text is valid until its thread's next call.
// Not synchronised: use it under the export gate.
class CallerTexts {
 public:
  explicit CallerTexts(std::size_t maxThreads) : m_maxThreads(maxThreads) {}

  // Replaces the calling thread's copy with `text` and returns it; valid until the same thread
  // keeps another text here. Only the last maxThreads threads to call keep their copies: when
  // more come, the one that has waited longest since its call gives its copy up.
  const char* Keep(const std::string& text);

 private:
  struct Copy {
    unsigned long long owner;  // platform::CurrentThreadId
    std::string text;
  };

  std::size_t m_maxThreads;
  std::list<Copy> m_copies;  // the most recent caller last; a copy never moves
};
