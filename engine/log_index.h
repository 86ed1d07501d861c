#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/dupe_key_numbers.h"
#include "engine/qso_record.h"

// The records of a QSO log by call, so that the records of one call are found without walking
// the log. It holds positions, not copies: per call its last record, per record the one of the
// same call before it and the number of its band, mode and tour (DupeKeyNumbers), so that the
// duplicates of a QSO are counted without reading any record. A new record links back to the
// record its call had last, so adding one writes nothing but its own entry and its call's
// slot. A call of up to seven bytes is kept in the table whole; a longer one is read from the
// log.
//
// Every change of the log goes through its index, which makes the change on the log and keeps
// both in step; only a record's other fields (flags, numbers, times) may be changed in place.
// After a change behind its back, every use of the index throws std::logic_error until SetSize
// makes it anew. The index lives as long as its log and is guarded like it.
class LogIndex {
  // Per record: the record of its call before it, or -1, and the number of its duplicate key.
  struct Entry {
    int32_t previous;
    uint32_t key;
  };

 public:
  // The positions in the log of one call's records, in log order, as they were when asked for.
  class Records {
   public:
    using const_iterator = std::vector<int>::const_iterator;
    const_iterator begin() const { return m_positions.begin(); }
    const_iterator end() const { return m_positions.end(); }
    bool empty() const { return m_positions.empty(); }

   private:
    friend class LogIndex;
    std::vector<int> m_positions;
  };

  using DupeKey = ::DupeKey;

  // The index of a log that is empty now.
  explicit LogIndex(CInfoArray& log) : m_log(log) {}
  LogIndex(const LogIndex&) = delete;
  LogIndex& operator=(const LogIndex&) = delete;

  // Appends the record to the log. Returns how many of the call's records before it have its
  // duplicate key, as DuplicatesOf would have said just before.
  int Append(const CInfo& record);
  int Append(CInfo&& record);
  // Removes the record at the position; the later records move down by one. A position
  // outside the log throws std::invalid_argument and changes nothing.
  void RemoveAt(int position);
  // Shrinks the log to `size` records, or grows it with new, empty ones; 0 empties it and
  // frees the log's storage. The index keeps its room, as much as the largest log since its
  // making took, for the records that come next. A negative size throws std::invalid_argument.
  // The index is made anew from the log, so this also brings an index that is out of step
  // back in step; when making it fails, it stays out of step until the next SetSize.
  void SetSize(int size);

  // The records whose call equals `call` byte for byte.
  Records RecordsOf(std::string_view call) const;
  // How many records of the call have the key; when `last` is given, it gets the position of
  // the call's last record, or -1 when the log has none.
  int DuplicatesOf(std::string_view call, const DupeKey& key, int* last = nullptr) const;
  // The number of the duplicate key of the record at the position, and the key of a number:
  // for walks that group the log's records by band, mode and tour without reading those texts.
  // Numbers are below DupeKeyCount(); a position outside the log throws std::invalid_argument.
  uint32_t DupeKeyAt(int position) const;
  size_t DupeKeyCount() const { return m_dupeKeys.Count(); }
  DupeKey DupeKeyOfNumber(uint32_t number) const { return m_dupeKeys.Key(number); }
  // Starts bringing the call's place in the table into the cache, for a look-up soon after.
  void Prefetch(std::string_view call) const;

 private:
  // A call's chain of records, from its last one back; an empty slot has no last record.
  // `key` is the call's text key (text_keys::KeyOf); growing the table reads no call. `dupeKeys`
  // has the bit of every record's duplicate-key number (KeyBit), so that most QSOs of a call
  // that has no duplicate of them need no walk of its records.
  struct Slot {
    uint64_t key = 0;
    int32_t last = -1;
    uint32_t dupeKeys = 0;
  };

  template <class Record>
  int AppendRecord(Record&& record);

  void CheckInStep() const;
  // The slot of the call, or the empty slot where it would go.
  size_t FindSlot(std::string_view call, uint64_t key) const;
  // The call's slot, or null when the log has none of its records.
  const Slot* SlotOf(std::string_view call) const;
  size_t HomeOf(uint64_t key) const;
  // Makes room for one more call: the table stays at most three quarters full, small enough
  // to stay in the cache, with probe runs still short.
  void ReserveCall();
  // Makes the record at the position, already in the log, its call's last; `dupeKey` is the
  // number of its duplicate key. Returns how many of the call's records before it have that key.
  int Link(int32_t position, uint32_t dupeKey);
  // The record of the same call before the one at the position, or -1.
  int32_t PreviousOf(int32_t position) const {
    return m_entries[static_cast<size_t>(position)].previous;
  }
  // How many records of the slot's call have the duplicate key.
  int CountInChain(const Slot& slot, uint32_t dupeKey) const;
  // Empties the slot, moving later slots of the same probe run back into it.
  void EraseSlot(size_t index);

  CInfoArray& m_log;
  DupeKeyNumbers m_dupeKeys;     // of the records in the log, and maybe of records gone
  std::vector<Entry> m_entries;  // per record
  std::vector<Slot> m_slots;     // open addressing, linear probing; a power of two, or none
  size_t m_calls = 0;            // slots in use
};
