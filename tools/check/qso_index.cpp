#include "tools/check/qso_index.h"

namespace {

uint64_t CallKey(uint32_t call, uint32_t bandMode) {
  return static_cast<uint64_t>(call) << 32 | bandMode;
}

}  // namespace

void QsoIndex::Build(const ContestLog& log) {
  const QsoArray& qsos = log.qsos;
  struct Entry {
    uint64_t key;
    uint32_t qso;
    bool operator<(const Entry& other) const {
      return key != other.key ? key < other.key : qso < other.qso;
    }
  };
  std::vector<Entry> entries;
  entries.reserve(qsos.size());
  m_inTimeOrder = true;
  for (uint32_t i = 0; i < qsos.size(); ++i) {
    const LogQso& qso = qsos[i];
    if (!qso.Readable() || (i > 0 && qso.time < qsos[i - 1].time)) m_inTimeOrder = false;
    if (qso.Readable()) entries.push_back({CallKey(qso.call, BandModeOf(qso)), i});
  }
  std::sort(entries.begin(), entries.end());
  m_callKeys.resize(entries.size());
  m_callQsos.resize(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    m_callKeys[i] = entries[i].key;
    m_callQsos[i] = entries[i].qso;
  }

  m_timeQsos.clear();
  if (m_inTimeOrder) return;
  m_timeQsos = m_callQsos;
  std::sort(m_timeQsos.begin(), m_timeQsos.end(), [&](uint32_t a, uint32_t b) {
    const uint32_t keyA = BandModeOf(qsos[a]);
    const uint32_t keyB = BandModeOf(qsos[b]);
    if (keyA != keyB) return keyA < keyB;
    if (qsos[a].time != qsos[b].time) return qsos[a].time < qsos[b].time;
    return a < b;
  });
}

QsoIndex::Run QsoIndex::WithCall(uint32_t call, uint32_t bandMode) const {
  const uint64_t key = CallKey(call, bandMode);
  const auto range = std::equal_range(m_callKeys.begin(), m_callKeys.end(), key);
  Run run;
  run.first = m_callQsos.data() + (range.first - m_callKeys.begin());
  run.last = m_callQsos.data() + (range.second - m_callKeys.begin());
  return run;
}
