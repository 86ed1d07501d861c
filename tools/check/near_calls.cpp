#include "tools/check/near_calls.h"

#include <algorithm>

namespace {

// Texts longer than this are no calls: they are filed and looked up whole only, so that a
// garbled column costs no more than a call.
constexpr size_t kLongestCall = 32;

// The text, then the text without each of its characters.
std::vector<std::string> DroppedForms(std::string_view text) {
  if (text.size() > kLongestCall) return {std::string(text)};
  std::vector<std::string> forms;
  forms.reserve(text.size() + 1);
  forms.emplace_back(text);
  for (size_t i = 0; i < text.size(); ++i) {
    std::string form(text.substr(0, i));
    form += text.substr(i + 1);
    forms.push_back(std::move(form));
  }
  return forms;
}

}  // namespace

bool OneEditApart(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  size_t head = 0;
  while (head < a.size() && a[head] == b[head]) ++head;
  if (a.size() < b.size()) return a.substr(head) == b.substr(head + 1);  // one added
  if (head == a.size()) return false;                                    // equal
  if (a.substr(head + 1) == b.substr(head + 1)) return true;             // one changed
  return head + 1 < a.size() && a[head] == b[head + 1] && a[head + 1] == b[head] &&
         a.substr(head + 2) == b.substr(head + 2);  // two neighbours swapped
}

NearCalls::NearCalls(const Contest& contest) : m_contest(contest) {
  for (uint32_t i = 0; i < contest.logs.size(); ++i) {
    const ContestLog& log = contest.logs[i];
    if (log.superseded) continue;
    std::vector<std::string> forms = DroppedForms(log.call);
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    for (std::string& form : forms) m_logsByForm[std::move(form)].push_back(i);
  }
}

const std::vector<uint32_t>& NearCalls::LogsNear(uint32_t call) {
  const auto known = m_found.find(call);
  if (known != m_found.end()) return known->second;
  const std::string_view text = m_contest.calls.Text(call);
  std::vector<uint32_t> logs;
  for (const std::string& form : DroppedForms(text)) {
    const auto filed = m_logsByForm.find(form);
    if (filed == m_logsByForm.end()) continue;
    for (const uint32_t log : filed->second) {
      if (OneEditApart(m_contest.logs[log].call, text)) logs.push_back(log);
    }
  }
  std::sort(logs.begin(), logs.end());
  logs.erase(std::unique(logs.begin(), logs.end()), logs.end());
  return m_found.emplace(call, std::move(logs)).first->second;
}
