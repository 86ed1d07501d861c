#pragma once

// A log's QSO lines found without walking the log: by the call worked on a band and mode, and
// by band, mode and time. Only readable lines are held (rejected and duplicate ones too: they
// still show that a QSO was made). Positions are indexes into the log's QSOs.

#include <cstdint>
#include <vector>

#include "tools/check/contest_log.h"

// A band and a mode as one number.
inline uint32_t BandModeOf(const LogQso& qso) {
  return static_cast<uint32_t>(qso.band) << 24 | (qso.mode & 0xffffffu);
}

class QsoIndex {
 public:
  // A run of positions, in time order.
  struct Run {
    const uint32_t* first = nullptr;
    const uint32_t* last = nullptr;
    const uint32_t* begin() const { return first; }
    const uint32_t* end() const { return last; }
  };

  void Build(const ContestLog& log);

  // The QSOs with the call (upper case) on the band and mode.
  Run WithCall(uint32_t call, uint32_t bandMode) const;
  // The QSOs on the band and mode whose time as logged lies in [from, to].
  Run Near(const ContestLog& log, uint32_t bandMode, int64_t from, int64_t to) const;

 private:
  std::vector<uint64_t> m_callKeys;  // call << 32 | band and mode, sorted
  std::vector<uint32_t> m_callQsos;  // the QSO of each key; a key's QSOs in time order
  std::vector<uint32_t> m_timeQsos;  // by band and mode, then time
};
