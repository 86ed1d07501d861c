#include "tools/check/qso_index.h"

#include <algorithm>

namespace {

uint64_t CallKey(uint32_t call, uint32_t bandMode) {
  return static_cast<uint64_t>(call) << 32 | bandMode;
}

}  // namespace

void QsoIndex::Build(const ContestLog& log) {
  const QsoArray& qsos = log.qsos;
  std::vector<uint32_t> readable;
  readable.reserve(qsos.size());
  for (uint32_t i = 0; i < qsos.size(); ++i) {
    if (qsos[i].Readable()) readable.push_back(i);
  }

  struct Entry {
    uint64_t key;
    int64_t time;
    uint32_t qso;
  };
  std::vector<Entry> entries;
  entries.reserve(readable.size());
  for (const uint32_t i : readable) {
    entries.push_back({CallKey(qsos[i].call, BandModeOf(qsos[i])), qsos[i].time, i});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.time != b.time) return a.time < b.time;
    return a.qso < b.qso;
  });
  m_callKeys.resize(entries.size());
  m_callQsos.resize(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    m_callKeys[i] = entries[i].key;
    m_callQsos[i] = entries[i].qso;
  }

  for (Entry& entry : entries) entry.key = BandModeOf(qsos[entry.qso]);
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.time != b.time) return a.time < b.time;
    return a.qso < b.qso;
  });
  m_timeQsos.resize(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) m_timeQsos[i] = entries[i].qso;
}

QsoIndex::Run QsoIndex::WithCall(uint32_t call, uint32_t bandMode) const {
  const uint64_t key = CallKey(call, bandMode);
  const auto range = std::equal_range(m_callKeys.begin(), m_callKeys.end(), key);
  Run run;
  run.first = m_callQsos.data() + (range.first - m_callKeys.begin());
  run.last = m_callQsos.data() + (range.second - m_callKeys.begin());
  return run;
}

QsoIndex::Run QsoIndex::Near(const ContestLog& log, uint32_t bandMode, int64_t from,
                             int64_t to) const {
  const QsoArray& qsos = log.qsos;
  const auto before = [&](uint32_t qso, int64_t time) {
    const uint32_t key = BandModeOf(qsos[qso]);
    return key < bandMode || (key == bandMode && qsos[qso].time < time);
  };
  const auto first = std::lower_bound(m_timeQsos.begin(), m_timeQsos.end(), from, before);
  const auto last = std::lower_bound(first, m_timeQsos.end(), to + 1, before);
  Run run;
  run.first = m_timeQsos.data() + (first - m_timeQsos.begin());
  run.last = m_timeQsos.data() + (last - m_timeQsos.begin());
  return run;
}
