#include "engine/log_index.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr int32_t kNone = -1;
constexpr size_t kFirstTableSize = 16;
constexpr size_t kShortCallBytes = sizeof(uint64_t) - 1;

constexpr uint32_t kHashStart = 2166136261u;

// FNV-1a over the bytes of the text, going on from `hash`.
uint32_t HashOn(uint32_t hash, std::string_view text) {
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

uint32_t HashOf(std::string_view text) {
  return HashOn(kHashStart, text);
}

// The texts of a key, each closed by 0xff; a key that hashes alike is told apart by the record.
uint32_t PrintOf(std::string_view band, std::string_view mode, std::string_view tour) {
  constexpr std::string_view kEnd("\xff", 1);
  uint32_t hash = kHashStart;
  for (const std::string_view part : {band, mode, tour}) hash = HashOn(HashOn(hash, part), kEnd);
  return hash;
}

uint32_t PrintBit(uint32_t print) {
  return 1u << (print >> 27);
}

uint32_t PrintOf(const CInfo& record) {
  return PrintOf(record.m_strBand, record.m_strMode, record.m_strTour);
}

constexpr uint64_t kLowByte = 0xff;

// The call whole when it is short enough, else its hash above a zero lowest byte.
uint64_t KeyOf(std::string_view call) {
  if (call.size() > kShortCallBytes) return static_cast<uint64_t>(HashOf(call)) << 8;
  uint64_t key = call.size() + 1;
  for (size_t i = 0; i < call.size(); ++i) {
    key |= static_cast<uint64_t>(static_cast<unsigned char>(call[i])) << (8 * (i + 1));
  }
  return key;
}

}  // namespace

void LogIndex::Append(const CInfo& record) {
  AppendRecord(record);
}

void LogIndex::Append(CInfo&& record) {
  AppendRecord(std::move(record));
}

template <class Record>
void LogIndex::AppendRecord(Record&& record) {
  CheckInStep();
  ReserveCall();
  const int32_t position = m_log.GetSize();
  m_entries.push_back(Entry{kNone, 0});
  try {
    m_log.Add(std::forward<Record>(record));
  } catch (...) {
    m_entries.pop_back();
    throw;
  }
  Link(position);
}

void LogIndex::RemoveAt(int position) {
  CheckInStep();
  const ShortString& call = m_log.GetAt(position).m_strCall;
  const size_t index = FindSlot(call, KeyOf(call));
  Slot& slot = m_slots[index];
  const int32_t next = m_entries[static_cast<size_t>(position)].next;
  if (slot.first == position) {
    slot.first = next;
  } else {
    int32_t before = slot.first;
    while (m_entries[static_cast<size_t>(before)].next != position) {
      before = m_entries[static_cast<size_t>(before)].next;
    }
    m_entries[static_cast<size_t>(before)].next = next;
    if (slot.last == position) slot.last = before;
  }
  if (slot.first == kNone) {
    EraseSlot(index);
  } else {
    slot.prints = 0;
    for (int32_t at = slot.first; at != kNone; at = m_entries[static_cast<size_t>(at)].next) {
      slot.prints |= PrintBit(m_entries[static_cast<size_t>(at)].print);
    }
  }

  m_log.RemoveAt(position);
  m_entries.erase(m_entries.begin() + position);
  for (Entry& later : m_entries) {
    if (later.next > position) --later.next;
  }
  for (Slot& s : m_slots) {
    if (s.first > position) --s.first;
    if (s.last > position) --s.last;
  }
}

void LogIndex::SetSize(int size) {
  m_log.SetSize(size);
  std::vector<Slot>().swap(m_slots);
  std::vector<Entry>().swap(m_entries);
  m_calls = 0;
  if (size == 0) return;
  try {
    m_entries.assign(static_cast<size_t>(size), Entry{kNone, 0});
    for (int32_t position = 0; position < size; ++position) {
      ReserveCall();
      Link(position);
    }
  } catch (...) {
    std::vector<Entry>().swap(m_entries);
    throw;
  }
}

LogIndex::Records LogIndex::RecordsOf(std::string_view call) const {
  const Slot* slot = SlotOf(call);
  return Records(&m_entries, slot ? slot->first : kNone);
}

int LogIndex::DuplicatesOf(std::string_view call, const DupeKey& key, int* last) const {
  const Slot* slot = SlotOf(call);
  if (last) *last = slot ? slot->last : kNone;
  if (!slot) return 0;
  if (last) __builtin_prefetch(&m_log.GetAt(slot->last));  // read by the caller next
  const uint32_t print = PrintOf(key.band, key.mode, key.tour);
  if ((slot->prints & PrintBit(print)) == 0) return 0;
  int count = 0;
  for (int32_t at = slot->first; at != kNone; at = m_entries[static_cast<size_t>(at)].next) {
    if (m_entries[static_cast<size_t>(at)].print != print) continue;
    const CInfo& record = m_log.GetAt(at);
    if (record.m_strBand == key.band && record.m_strMode == key.mode &&
        record.m_strTour == key.tour) {
      ++count;
    }
  }
  return count;
}

void LogIndex::Prefetch(std::string_view call) const {
  if (!m_slots.empty()) __builtin_prefetch(&m_slots[HomeOf(KeyOf(call))]);
}

void LogIndex::CheckInStep() const {
  if (m_entries.size() != static_cast<size_t>(m_log.GetSize())) {
    throw std::logic_error("the QSO log was changed behind its index");
  }
}

size_t LogIndex::FindSlot(std::string_view call, uint64_t key) const {
  const size_t mask = m_slots.size() - 1;
  for (size_t index = HomeOf(key);; index = (index + 1) & mask) {
    const Slot& slot = m_slots[index];
    if (slot.first == kNone) return index;
    if (slot.key != key) continue;
    if ((key & kLowByte) != 0 || m_log.GetAt(slot.first).m_strCall == call) return index;
  }
}

const LogIndex::Slot* LogIndex::SlotOf(std::string_view call) const {
  CheckInStep();
  if (m_slots.empty()) return nullptr;
  const Slot& slot = m_slots[FindSlot(call, KeyOf(call))];
  return slot.first == kNone ? nullptr : &slot;
}

// Every bit of the key mixed into the low bits (a 64-bit finalizer), so that keys that differ
// in any byte spread over the table.
size_t LogIndex::HomeOf(uint64_t key) const {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdu;
  key ^= key >> 33;
  key *= 0xc4ceb9fe1a85ec53u;
  key ^= key >> 33;
  return static_cast<size_t>(key) & (m_slots.size() - 1);
}

void LogIndex::ReserveCall() {
  if (!m_slots.empty() && (m_calls + 1) * 2 <= m_slots.size()) return;
  std::vector<Slot> grown(m_slots.empty() ? kFirstTableSize : m_slots.size() * 2);
  m_slots.swap(grown);
  const size_t mask = m_slots.size() - 1;
  for (const Slot& slot : grown) {
    if (slot.first == kNone) continue;
    size_t index = HomeOf(slot.key);
    while (m_slots[index].first != kNone) index = (index + 1) & mask;
    m_slots[index] = slot;
  }
}

void LogIndex::Link(int32_t position) {
  const CInfo& record = m_log.GetAt(position);
  const ShortString& call = record.m_strCall;
  const uint64_t key = KeyOf(call);
  const uint32_t print = PrintOf(record);
  m_entries[static_cast<size_t>(position)].print = print;
  Slot& slot = m_slots[FindSlot(call, key)];
  if (slot.first == kNone) {
    slot = Slot{position, position, key, PrintBit(print)};
    ++m_calls;
  } else {
    m_entries[static_cast<size_t>(slot.last)].next = position;
    slot.last = position;
    slot.prints |= PrintBit(print);
  }
}

// A slot further on may move into the hole unless its home lies cyclically after the hole
// and up to the slot itself: then the hole would hide it from its lookup.
void LogIndex::EraseSlot(size_t index) {
  const size_t mask = m_slots.size() - 1;
  size_t hole = index;
  m_slots[hole] = Slot();
  for (size_t at = (hole + 1) & mask; m_slots[at].first != kNone; at = (at + 1) & mask) {
    const size_t home = HomeOf(m_slots[at].key);
    const bool reachable = hole <= at ? hole < home && home <= at : hole < home || home <= at;
    if (reachable) continue;
    m_slots[hole] = m_slots[at];
    m_slots[at] = Slot();
    hole = at;
  }
  --m_calls;
}
