#include "engine/log_index.h"

#include <stdexcept>

namespace {

constexpr int32_t kNone = -1;
constexpr size_t kFirstTableSize = 16;

// FNV-1a over the bytes of the text.
uint32_t HashOf(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

void LogIndex::Append(const CInfo& record) {
  CheckInStep();
  ReserveCall();
  const int32_t position = m_log.GetSize();
  m_next.push_back(kNone);
  try {
    m_log.Add(record);
  } catch (...) {
    m_next.pop_back();
    throw;
  }
  Link(position);
}

void LogIndex::RemoveAt(int position) {
  CheckInStep();
  const ShortString& call = m_log.GetAt(position).m_strCall;
  const size_t index = FindSlot(call, HashOf(call));
  Slot& slot = m_slots[index];
  const int32_t next = m_next[static_cast<size_t>(position)];
  if (slot.first == position) {
    slot.first = next;
  } else {
    int32_t before = slot.first;
    while (m_next[static_cast<size_t>(before)] != position) {
      before = m_next[static_cast<size_t>(before)];
    }
    m_next[static_cast<size_t>(before)] = next;
    if (slot.last == position) slot.last = before;
  }
  if (slot.first == kNone) EraseSlot(index);

  m_log.RemoveAt(position);
  m_next.erase(m_next.begin() + position);
  for (int32_t& later : m_next) {
    if (later > position) --later;
  }
  for (Slot& s : m_slots) {
    if (s.first > position) --s.first;
    if (s.last > position) --s.last;
  }
}

void LogIndex::SetSize(int size) {
  m_log.SetSize(size);
  std::vector<Slot>().swap(m_slots);
  std::vector<int32_t>().swap(m_next);
  m_calls = 0;
  if (size == 0) return;
  try {
    m_next.assign(static_cast<size_t>(size), kNone);
    for (int32_t position = 0; position < size; ++position) {
      ReserveCall();
      Link(position);
    }
  } catch (...) {
    std::vector<int32_t>().swap(m_next);
    throw;
  }
}

LogIndex::Records LogIndex::RecordsOf(std::string_view call) const {
  CheckInStep();
  if (m_slots.empty()) return Records(&m_next, kNone);
  return Records(&m_next, m_slots[FindSlot(call, HashOf(call))].first);
}

void LogIndex::CheckInStep() const {
  if (m_next.size() != static_cast<size_t>(m_log.GetSize())) {
    throw std::logic_error("the QSO log was changed behind its index");
  }
}

size_t LogIndex::FindSlot(std::string_view call, uint32_t hash) const {
  const size_t mask = m_slots.size() - 1;
  for (size_t index = hash & mask;; index = (index + 1) & mask) {
    const Slot& slot = m_slots[index];
    if (slot.first == kNone) return index;
    if (slot.hash == hash && m_log.GetAt(slot.first).m_strCall == call) return index;
  }
}

void LogIndex::ReserveCall() {
  if (!m_slots.empty() && (m_calls + 1) * 2 <= m_slots.size()) return;
  std::vector<Slot> grown(m_slots.empty() ? kFirstTableSize : m_slots.size() * 2);
  const size_t mask = grown.size() - 1;
  for (const Slot& slot : m_slots) {
    if (slot.first == kNone) continue;
    size_t index = slot.hash & mask;
    while (grown[index].first != kNone) index = (index + 1) & mask;
    grown[index] = slot;
  }
  m_slots.swap(grown);
}

void LogIndex::Link(int32_t position) {
  const ShortString& call = m_log.GetAt(position).m_strCall;
  const uint32_t hash = HashOf(call);
  Slot& slot = m_slots[FindSlot(call, hash)];
  if (slot.first == kNone) {
    slot = Slot{position, position, hash};
    ++m_calls;
  } else {
    m_next[static_cast<size_t>(slot.last)] = position;
    slot.last = position;
  }
}

// A slot further on may move into the hole unless its home lies cyclically after the hole
// and up to the slot itself: then the hole would hide it from its lookup.
void LogIndex::EraseSlot(size_t index) {
  const size_t mask = m_slots.size() - 1;
  size_t hole = index;
  m_slots[hole] = Slot();
  for (size_t at = (hole + 1) & mask; m_slots[at].first != kNone; at = (at + 1) & mask) {
    const size_t home = m_slots[at].hash & mask;
    const bool reachable = hole <= at ? hole < home && home <= at : hole < home || home <= at;
    if (reachable) continue;
    m_slots[hole] = m_slots[at];
    m_slots[at] = Slot();
    hole = at;
  }
  --m_calls;
}
