/*
 * Keeps one text copy per calling thread in a list ordered by last call. A returning thread's node
 * is spliced to the back, and a new thread evicts the front when the list is full.
 */
#include "plugin/caller_texts.h"

#include <algorithm>

#include "platform/thread_id.h"

const char* CallerTexts::Keep(const std::string& text) {
  const unsigned long long caller = platform::CurrentThreadId();
  auto own = std::find_if(m_copies.begin(), m_copies.end(),
                          [caller](const Copy& copy) { return copy.owner == caller; });
  if (own != m_copies.end()) {
    m_copies.splice(m_copies.end(), m_copies, own);
  } else {
    // The empty check means a maxThreads of 0 still keeps one copy.
    if (!m_copies.empty() && m_copies.size() >= m_maxThreads) m_copies.pop_front();
    m_copies.push_back(Copy{caller, std::string()});
  }
  m_copies.back().text = text;
  return m_copies.back().text.c_str();
}
