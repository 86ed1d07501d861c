/*
 * Builds two look-ups over a log's readable QSOs. The first is a hash table from call and
 * band-mode to the positions that hold it. The second, made only when the log is not wholly
 * readable and in time order, is a list of positions sorted by band-mode and then time, for
 * ForEachNear. Build must run before WithCall. The table lives in the given bulk memory, while
 * runs of several positions live in m_callQsos.
 */
#include "tools/check/qso_index.h"

#include "engine/text_keys.h"

namespace {

uint64_t CallKey(uint32_t call, uint32_t bandMode) {
  return static_cast<uint64_t>(call) << 32 | bandMode;
}

}  // namespace

void QsoIndex::Build(const ContestLog& log, BulkMemory* memory) {
  const QsoArray& qsos = log.qsos;
  struct Entry {
    uint64_t key;
    uint32_t qso;
    bool operator<(const Entry& other) const {
      // Ties on the key are broken by position, so each key's run comes out in log order.
      return key != other.key ? key < other.key : qso < other.qso;
    }
  };
  std::vector<Entry> entries;
  entries.reserve(qsos.size());
  m_inTimeOrder = true;
  for (uint32_t i = 0; i < qsos.size(); ++i) {
    const LogQso& qso = qsos[i];
    // Any unreadable line, or any step back in time, stops the log itself from serving as the time
    // index.
    if (!qso.Readable() || (i > 0 && qso.Time() < qsos[i - 1].Time())) m_inTimeOrder = false;
    if (qso.Readable()) entries.push_back({CallKey(qso.call, BandModeOf(qso)), i});
  }
  std::sort(entries.begin(), entries.end());
  // Most keys have one QSO; the table is at most three quarters full.
  const size_t places = entries.size() * 4 / 3 + 1;
  m_slots = memory->AllocateArray<Slot>(places);
  m_places = places;
  for (size_t i = 0; i < places; ++i) m_slots[i] = Slot{0, 0, 0};
  m_callQsos.clear();
  for (size_t i = 0; i < entries.size();) {
    size_t end = i + 1;
    while (end < entries.size() && entries[end].key == entries[i].key) ++end;
    // Sorting put equal keys side by side, so the loop above found the whole run of this key.
    Slot& slot = m_slots[FreePlace(entries[i].key)];
    slot.key = entries[i].key;
    slot.count = static_cast<uint32_t>(end - i);
    if (slot.count == 1) {
      // A lone QSO sits in the slot itself and takes no room in m_callQsos.
      slot.first = entries[i].qso;
    } else {
      slot.first = static_cast<uint32_t>(m_callQsos.size());
      for (size_t j = i; j < end; ++j) m_callQsos.push_back(entries[j].qso);
    }
    i = end;
  }

  m_timeQsos.clear();
  if (m_inTimeOrder) return;
  for (const Entry& entry : entries) m_timeQsos.push_back(entry.qso);
  // This is the same order as the before predicate in ForEachNear, which its lower_bound search
  // relies on.
  std::sort(m_timeQsos.begin(), m_timeQsos.end(), [&](uint32_t a, uint32_t b) {
    const uint32_t keyA = BandModeOf(qsos[a]);
    const uint32_t keyB = BandModeOf(qsos[b]);
    if (keyA != keyB) return keyA < keyB;
    if (qsos[a].Time() != qsos[b].Time()) return qsos[a].Time() < qsos[b].Time();
    return a < b;
  });
}

// Multiplying the high half of the hash by the table size and keeping the top bits maps it into
// [0, m_places). Example: 2^31 with 9 places gives 2^31 * 9 >> 32 = 4.
size_t QsoIndex::HomeOf(uint64_t key) const {
  // The hash's high bits scaled to the table, which need not be a power of two.
  return static_cast<size_t>((text_keys::Mix(key) >> 32) * m_places >> 32);
}

size_t QsoIndex::FreePlace(uint64_t key) const {
  // Relies on Build leaving an empty place, and wraps from the last place back to 0.
  size_t place = HomeOf(key);
  while (m_slots[place].count != 0) place = place + 1 == m_places ? 0 : place + 1;
  return place;
}

void QsoIndex::Prefetch(uint32_t call, uint32_t bandMode) const {
  // m_places is 0 before Build, when there is no table to touch.
  if (m_places > 0) __builtin_prefetch(&m_slots[HomeOf(CallKey(call, bandMode))]);
}

QsoIndex::Run QsoIndex::WithCall(uint32_t call, uint32_t bandMode) const {
  const uint64_t key = CallKey(call, bandMode);
  for (size_t place = HomeOf(key);; place = place + 1 == m_places ? 0 : place + 1) {
    const Slot& slot = m_slots[place];
    // Reaching an empty place ends the probe, because the key was never stored.
    if (slot.count == 0) return Run();
    if (slot.key != key) continue;
    // The run points into the slot itself, so it stays valid as long as the table does.
    if (slot.count == 1) return Run{&slot.first, &slot.first + 1};
    return Run{m_callQsos.data() + slot.first, m_callQsos.data() + slot.first + slot.count};
  }
}
