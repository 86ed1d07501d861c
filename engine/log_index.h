#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/qso_record.h"

// The records of a QSO log by call, so that the records of one call are found without walking
// the log. It holds positions, not copies: per call the first and the last of its records, per
// record the next one of the same call; the calls themselves are read from the log.
//
// Every change of the log goes through its index, which makes the change on the log and keeps
// both in step; after a change behind its back, every use of the index throws std::logic_error
// until SetSize makes it anew. The index lives as long as its log and is guarded like it.
class LogIndex {
 public:
  // The positions in the log of one call's records, in log order. Valid until the log changes.
  class Records {
   public:
    class iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = int;
      using difference_type = std::ptrdiff_t;
      using pointer = const int*;
      using reference = int;

      int operator*() const { return m_position; }
      iterator& operator++() {
        m_position = (*m_next)[static_cast<size_t>(m_position)];
        return *this;
      }
      iterator operator++(int) {
        iterator before = *this;
        ++*this;
        return before;
      }
      bool operator==(const iterator& other) const { return m_position == other.m_position; }
      bool operator!=(const iterator& other) const { return m_position != other.m_position; }

     private:
      friend class Records;
      iterator(const std::vector<int32_t>* next, int32_t position)
          : m_next(next), m_position(position) {}
      const std::vector<int32_t>* m_next;
      int32_t m_position;
    };

    iterator begin() const { return iterator(m_next, m_first); }
    iterator end() const { return iterator(m_next, -1); }
    bool empty() const { return m_first < 0; }

   private:
    friend class LogIndex;
    Records(const std::vector<int32_t>* next, int32_t first) : m_next(next), m_first(first) {}
    const std::vector<int32_t>* m_next;
    int32_t m_first;
  };

  // The index of a log that is empty now.
  explicit LogIndex(CInfoArray& log) : m_log(log) {}
  LogIndex(const LogIndex&) = delete;
  LogIndex& operator=(const LogIndex&) = delete;

  // Appends a copy of the record to the log.
  void Append(const CInfo& record);
  // Removes the record at the position; the later records move down by one. A position
  // outside the log throws std::invalid_argument and changes nothing.
  void RemoveAt(int position);
  // Shrinks the log to `size` records, or grows it with new, empty ones; 0 empties it and
  // frees the storage of the log and the index. A negative size throws std::invalid_argument.
  // The index is made anew from the log, so this also brings an index that is out of step
  // back in step; when making it fails, it stays out of step until the next SetSize.
  void SetSize(int size);

  // The records whose call equals `call` byte for byte.
  Records RecordsOf(std::string_view call) const;

 private:
  // A call's chain of records; an empty slot has no first record. The hash is kept so that
  // growing the table reads no call.
  struct Slot {
    int32_t first = -1;
    int32_t last = -1;
    uint32_t hash = 0;
  };

  void CheckInStep() const;
  // The slot of the call, or the empty slot where it would go.
  size_t FindSlot(std::string_view call, uint32_t hash) const;
  // Makes room for one more call: the table stays at most half full.
  void ReserveCall();
  // Puts the record at the position, already in the log, at the end of its call's chain.
  void Link(int32_t position);
  // Empties the slot, moving later slots of the same probe run back into it.
  void EraseSlot(size_t index);

  CInfoArray& m_log;
  std::vector<int32_t> m_next;  // per record: the next record of its call, or -1
  std::vector<Slot> m_slots;    // open addressing, linear probing; a power of two, or none
  size_t m_calls = 0;           // slots in use
};
