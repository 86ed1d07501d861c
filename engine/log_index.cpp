#include "engine/log_index.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

constexpr int32_t kNone = -1;
constexpr size_t kFirstTableSize = 16;
constexpr size_t kShortCallBytes = sizeof(uint64_t) - 1;

constexpr uint64_t kLowByte = 0xff;

// FNV-1a over the bytes of the text.
uint32_t HashOf(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Every bit of the value mixed into every other (a 64-bit finalizer).
uint64_t Mix(uint64_t value) {
  value ^= value >> 33;
  value *= 0xff51afd7ed558ccdu;
  value ^= value >> 33;
  value *= 0xc4ceb9fe1a85ec53u;
  value ^= value >> 33;
  return value;
}

// A text of up to seven bytes whole in one number: its size plus one in the lowest byte, its
// bytes above. Read in at most three loads; the bytes that two loads share are the same.
uint64_t Packed(std::string_view text) {
  const size_t size = text.size();
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
  uint64_t packed = 0;
  if (size >= 4) {
    uint32_t low = 0;
    uint32_t high = 0;
    std::memcpy(&low, bytes, sizeof low);
    std::memcpy(&high, bytes + size - 4, sizeof high);
    packed = low | static_cast<uint64_t>(high) << (8 * (size - 4));
  } else if (size > 0) {
    packed = bytes[0] | static_cast<uint64_t>(bytes[size / 2]) << (8 * (size / 2)) |
             static_cast<uint64_t>(bytes[size - 1]) << (8 * (size - 1));
  }
  return packed << 8 | (size + 1);
}

// The text whole when it is short enough, else its hash above a zero lowest byte.
uint64_t KeyOf(std::string_view text) {
  if (text.size() > kShortCallBytes) return static_cast<uint64_t>(HashOf(text)) << 8;
  return Packed(text);
}

// The three texts of a duplicate key hashed together; a key that hashes alike is told apart by
// the record.
uint32_t PrintOf(std::string_view band, std::string_view mode, std::string_view tour) {
  const uint64_t combined = KeyOf(band) * 0x9e3779b97f4a7c15u ^ KeyOf(mode) * 0xc2b2ae3d27d4eb4fu ^
                            KeyOf(tour) * 0x165667b19e3779f9u;
  return static_cast<uint32_t>(Mix(combined) >> 32);
}

uint32_t PrintBit(uint32_t print) {
  return 1u << (print >> 27);
}

uint32_t PrintOf(const CInfo& record) {
  return PrintOf(record.m_strBand, record.m_strMode, record.m_strTour);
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
  const int32_t previous = m_entries[static_cast<size_t>(position)].previous;
  if (slot.last == position) {
    slot.last = previous;
  } else {
    int32_t after = slot.last;
    while (m_entries[static_cast<size_t>(after)].previous != position) {
      after = m_entries[static_cast<size_t>(after)].previous;
    }
    m_entries[static_cast<size_t>(after)].previous = previous;
  }
  if (slot.last == kNone) {
    EraseSlot(index);
  } else {
    slot.prints = 0;
    for (int32_t at = slot.last; at != kNone; at = m_entries[static_cast<size_t>(at)].previous) {
      slot.prints |= PrintBit(m_entries[static_cast<size_t>(at)].print);
    }
  }

  m_log.RemoveAt(position);
  m_entries.erase(m_entries.begin() + position);
  for (Entry& later : m_entries) {
    if (later.previous > position) --later.previous;
  }
  for (Slot& s : m_slots) {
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
  Records records;
  const Slot* slot = SlotOf(call);
  if (!slot) return records;
  for (int32_t at = slot->last; at != kNone; at = m_entries[static_cast<size_t>(at)].previous) {
    records.m_positions.push_back(at);
  }
  std::reverse(records.m_positions.begin(), records.m_positions.end());
  return records;
}

int LogIndex::DuplicatesOf(std::string_view call, const DupeKey& key, int* last) const {
  const Slot* slot = SlotOf(call);
  if (last) *last = slot ? slot->last : kNone;
  if (!slot) return 0;
  if (last) __builtin_prefetch(&m_log.GetAt(slot->last));  // read by the caller next
  const uint32_t print = PrintOf(key.band, key.mode, key.tour);
  if ((slot->prints & PrintBit(print)) == 0) return 0;
  int count = 0;
  for (int32_t at = slot->last; at != kNone; at = m_entries[static_cast<size_t>(at)].previous) {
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
    if (slot.last == kNone) return index;
    if (slot.key != key) continue;
    if ((key & kLowByte) != 0 || m_log.GetAt(slot.last).m_strCall == call) return index;
  }
}

const LogIndex::Slot* LogIndex::SlotOf(std::string_view call) const {
  CheckInStep();
  if (m_slots.empty()) return nullptr;
  const Slot& slot = m_slots[FindSlot(call, KeyOf(call))];
  return slot.last == kNone ? nullptr : &slot;
}

// Keys that differ in any byte spread over the table.
size_t LogIndex::HomeOf(uint64_t key) const {
  return static_cast<size_t>(Mix(key)) & (m_slots.size() - 1);
}

void LogIndex::ReserveCall() {
  if (!m_slots.empty() && (m_calls + 1) * 2 <= m_slots.size()) return;
  std::vector<Slot> grown(m_slots.empty() ? kFirstTableSize : m_slots.size() * 2);
  m_slots.swap(grown);
  const size_t mask = m_slots.size() - 1;
  for (const Slot& slot : grown) {
    if (slot.last == kNone) continue;
    size_t index = HomeOf(slot.key);
    while (m_slots[index].last != kNone) index = (index + 1) & mask;
    m_slots[index] = slot;
  }
}

void LogIndex::Link(int32_t position) {
  const CInfo& record = m_log.GetAt(position);
  const ShortString& call = record.m_strCall;
  const uint64_t key = KeyOf(call);
  const uint32_t print = PrintOf(record);
  Slot& slot = m_slots[FindSlot(call, key)];
  if (slot.last == kNone) {
    slot = Slot{key, kNone, 0};
    ++m_calls;
  }
  m_entries[static_cast<size_t>(position)] = Entry{slot.last, print};
  slot.last = position;
  slot.prints |= PrintBit(print);
}

// A slot further on may move into the hole unless its home lies cyclically after the hole
// and up to the slot itself: then the hole would hide it from its lookup.
void LogIndex::EraseSlot(size_t index) {
  const size_t mask = m_slots.size() - 1;
  size_t hole = index;
  m_slots[hole] = Slot();
  for (size_t at = (hole + 1) & mask; m_slots[at].last != kNone; at = (at + 1) & mask) {
    const size_t home = HomeOf(m_slots[at].key);
    const bool reachable = hole <= at ? hole < home && home <= at : hole < home || home <= at;
    if (reachable) continue;
    m_slots[hole] = m_slots[at];
    m_slots[at] = Slot();
    hole = at;
  }
  --m_calls;
}
