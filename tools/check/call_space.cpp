/*
 * Files each call under itself and under every form with one character dropped, so a lookup only
 * visits stations that share a form with the text and then checks each directly.
 */
#include "tools/check/call_space.h"

#include <algorithm>

#include "tools/check/near_calls.h"

namespace {

// The text, then the text without each of its characters: two texts one character apart share
// one of these.
std::vector<std::string> Forms(const std::string& text) {
  std::vector<std::string> forms = {text};
  for (size_t i = 0; i < text.size(); ++i) forms.push_back(text.substr(0, i) + text.substr(i + 1));
  std::sort(forms.begin(), forms.end());
  forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
  return forms;
}

}  // namespace

std::vector<int> CallSpace::Near(const std::string& text) const {
  std::vector<int> near;
  for (const std::string& form : Forms(text)) {
    const auto filed = m_forms.find(form);
    if (filed == m_forms.end()) continue;
    for (const int station : filed->second) {
      // A shared form does not prove nearness (AB and BA both give A), so each candidate is tested
      // again.
      if (m_calls[station] == text || OneEditApart(m_calls[station], text)) {
        near.push_back(station);
      }
    }
  }
  // A station found through several forms is kept once, in Add order.
  std::sort(near.begin(), near.end());
  near.erase(std::unique(near.begin(), near.end()), near.end());
  return near;
}

void CallSpace::Add(const std::string& call) {
  const int station = static_cast<int>(m_calls.size());
  m_calls.push_back(call);
  for (const std::string& form : Forms(call)) m_forms[form].push_back(station);
}
