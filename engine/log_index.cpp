/*
 * Maintains a hash table of call slots over the log, plus one entry per record. A slot holds its
 * call's text key, the position of the call's last record and a bitmask of duplicate-key numbers.
 * An entry chains its record back to the previous record of the same call. Appending numbers the
 * record's duplicate key and makes room in the table, then links the record as its call's last and
 * counts earlier matches along the chain. RemoveAt unlinks the record, rebuilds or erases its
 * slot, and shifts every later position down; SetSize rebuilds everything from the log.
 */
#include "engine/log_index.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/text_keys.h"

namespace {

using text_keys::KeyOf;

constexpr int32_t kNone = -1;
constexpr size_t kFirstTableSize = 16;

// A number's bit in a mask of 32; numbers past 31 share bits, which only costs a walk.
uint32_t KeyBit(uint32_t number) {
  // For example, numbers 3 and 35 both set bit 3 (value 8). A clear bit proves a key is absent; a
  // set bit only says it may be present.
  return 1u << (number & 31);
}

DupeKey DupeKeyOf(const CInfo& record) {
  return {record.m_strBand, record.m_strMode, record.m_strTour};
}

}  // namespace

int LogIndex::Append(const CInfo& record) {
  return AppendRecord(record);
}

int LogIndex::Append(CInfo&& record) {
  return AppendRecord(std::move(record));
}

template <class Record>
int LogIndex::AppendRecord(Record&& record) {
  // Checked before anything changes, so an out-of-step index throws with the log untouched.
  CheckInStep();
  // Both the key's number and the table's room are made before the log changes. If either throws,
  // the log and entries stay as they were, though a new key number may remain.
  const uint32_t dupeKey = m_dupeKeys.Number(DupeKeyOf(record));
  ReserveCall();
  const int32_t position = m_log.GetSize();
  // The entry goes in first so that Link can write at the record's position. It is taken out again
  // if the log's Add throws, keeping the two sizes equal.
  m_entries.push_back(Entry{kNone, 0});
  try {
    m_log.Add(std::forward<Record>(record));
  } catch (...) {
    m_entries.pop_back();
    throw;
  }
  // Room for the call was reserved above, so linking does not grow the table.
  return Link(position, dupeKey);
}

void LogIndex::RemoveAt(int position) {
  CheckInStep();
  const ShortString& call = m_log.GetAt(position).m_strCall;
  const size_t index = FindSlot(call, KeyOf(call));
  Slot& slot = m_slots[index];
  const int32_t previous = PreviousOf(position);
  // The chain is singly linked. A record that is not the last is bypassed by finding the later
  // record that points at it: in chain 9 to 5 to 2, removing 5 sets entry 9's previous to 2.
  if (slot.last == position) {
    slot.last = previous;
  } else {
    int32_t after = slot.last;
    while (PreviousOf(after) != position) after = PreviousOf(after);
    m_entries[static_cast<size_t>(after)].previous = previous;
  }
  if (slot.last == kNone) {
    EraseSlot(index);
  } else {
    // A bit cannot be cleared without knowing whether another record shares it, so the mask is
    // rebuilt from the remaining chain.
    slot.dupeKeys = 0;
    for (int32_t at = slot.last; at != kNone; at = PreviousOf(at)) {
      slot.dupeKeys |= KeyBit(m_entries[static_cast<size_t>(at)].key);
    }
  }

  // Every later position moves down by one in the log, the entries, the links and the slots. For
  // example, after removing 5, a previous of 9 becomes 8 and a previous of 2 stays.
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
  // The table and the entries keep their room: an emptied log is mostly filled again.
  std::fill(m_slots.begin(), m_slots.end(), Slot());
  m_entries.clear();
  // Key numbers restart from 0, so every entry's number is given anew below.
  m_dupeKeys.Clear();
  m_calls = 0;
  // With size 0, the empty entries already match the empty log.
  if (size == 0) return;
  try {
    // Records are linked in log order, so every chain comes out as the appends would have built
    // it.
    m_entries.assign(static_cast<size_t>(size), Entry{kNone, 0});
    for (int32_t position = 0; position < size; ++position) {
      const uint32_t dupeKey = m_dupeKeys.Number(DupeKeyOf(m_log.GetAt(position)));
      ReserveCall();
      Link(position, dupeKey);
    }
  } catch (...) {
    // Unless the log is empty, the size mismatch now makes every later use throw until the next
    // SetSize.
    m_entries.clear();
    throw;
  }
}

LogIndex::Records LogIndex::RecordsOf(std::string_view call) const {
  Records records;
  const Slot* slot = SlotOf(call);
  if (!slot) return records;
  // The chain runs from newest to oldest, so reversing gives log order: chain 9 to 5 to 2 yields
  // 2, 5, 9.
  for (int32_t at = slot->last; at != kNone; at = PreviousOf(at)) {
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
  const uint32_t dupeKey = m_dupeKeys.Find(key);
  // A key that was never numbered is on no record, so no walk is needed.
  return dupeKey == DupeKeyNumbers::kNone ? 0 : CountInChain(*slot, dupeKey);
}

int LogIndex::CountInChain(const Slot& slot, uint32_t dupeKey) const {
  // A clear bit ends the search at once. A set bit may come from another number 32 apart, so the
  // walk still counts exactly.
  if ((slot.dupeKeys & KeyBit(dupeKey)) == 0) return 0;
  int count = 0;
  for (int32_t at = slot.last; at != kNone; at = PreviousOf(at)) {
    count += m_entries[static_cast<size_t>(at)].key == dupeKey;
  }
  return count;
}

uint32_t LogIndex::DupeKeyAt(int position) const {
  CheckInStep();
  if (position < 0 || static_cast<size_t>(position) >= m_entries.size()) {
    throw std::invalid_argument("log position out of range");
  }
  return m_entries[static_cast<size_t>(position)].key;
}

void LogIndex::Prefetch(std::string_view call) const {
  // An empty table has no place to prefetch, and HomeOf would mask with a wrapped size.
  if (!m_slots.empty()) __builtin_prefetch(&m_slots[HomeOf(KeyOf(call))]);
}

void LogIndex::CheckInStep() const {
  if (m_entries.size() != static_cast<size_t>(m_log.GetSize())) {
    throw std::logic_error("the QSO log was changed behind its index");
  }
}

size_t LogIndex::FindSlot(std::string_view call, uint64_t key) const {
  const size_t mask = m_slots.size() - 1;
  // The probe always meets an empty slot, because ReserveCall keeps at least a quarter of the
  // slots empty.
  for (size_t index = HomeOf(key);; index = (index + 1) & mask) {
    const Slot& slot = m_slots[index];
    if (slot.last == kNone) return index;
    if (slot.key != key) continue;
    // When the size byte shows that the key holds the call whole, equal keys are equal calls. A
    // longer call is compared with the call of the slot's last record.
    if ((key & text_keys::kSizeByte) != 0 || m_log.GetAt(slot.last).m_strCall == call) {
      return index;
    }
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
  return static_cast<size_t>(text_keys::Mix(key)) & (m_slots.size() - 1);
}

void LogIndex::ReserveCall() {
  // 16 slots take up to 12 calls, since (11 + 1) * 4 = 48 <= 48; the 13th call doubles the table
  // to 32.
  if (!m_slots.empty() && (m_calls + 1) * 4 <= m_slots.size() * 3) return;
  std::vector<Slot> grown(m_slots.empty() ? kFirstTableSize : m_slots.size() * 2);
  m_slots.swap(grown);
  const size_t mask = m_slots.size() - 1;
  for (const Slot& slot : grown) {
    if (slot.last == kNone) continue;
    // The old calls are all distinct, so each is placed at the first empty slot from its home,
    // with no comparison.
    size_t index = HomeOf(slot.key);
    while (m_slots[index].last != kNone) index = (index + 1) & mask;
    m_slots[index] = slot;
  }
}

int LogIndex::Link(int32_t position, uint32_t dupeKey) {
  const ShortString& call = m_log.GetAt(position).m_strCall;
  const uint64_t key = KeyOf(call);
  Slot& slot = m_slots[FindSlot(call, key)];
  int earlier = 0;
  if (slot.last == kNone) {
    // A new call starts with an empty chain and mask; the record becomes its only link below.
    slot = Slot{key, kNone, 0};
    ++m_calls;
  } else {
    // The count is taken before this record is linked, so the record never counts itself.
    earlier = CountInChain(slot, dupeKey);
  }
  m_entries[static_cast<size_t>(position)] = Entry{slot.last, dupeKey};
  slot.last = position;
  slot.dupeKeys |= KeyBit(dupeKey);
  return earlier;
}

// A slot further on may move into the hole unless its home lies cyclically after the hole
// and up to the slot itself: then the hole would hide it from its lookup.
void LogIndex::EraseSlot(size_t index) {
  const size_t mask = m_slots.size() - 1;
  size_t hole = index;
  m_slots[hole] = Slot();
  for (size_t at = (hole + 1) & mask; m_slots[at].last != kNone; at = (at + 1) & mask) {
    const size_t home = HomeOf(m_slots[at].key);
    // In a 16-slot table with hole 14 and `at` 1, a home of 15 lies in the cyclic range after the
    // hole, so that slot stays. A home of 13 does not, so that slot moves into the hole.
    const bool reachable = hole <= at ? hole < home && home <= at : hole < home || home <= at;
    if (reachable) continue;
    m_slots[hole] = m_slots[at];
    m_slots[at] = Slot();
    hole = at;
  }
  --m_calls;
}
