#pragma once

// A log's QSO lines found without walking the log: by the call worked on a band and mode, and
// by band, mode and time. Only readable lines are held (rejected and duplicate ones too: they
// still show that a QSO was made). Positions are indexes into the log's QSOs.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tools/check/bulk_memory.h"
#include "tools/check/contest_log.h"

// A band and a mode as one number.
inline uint32_t BandModeOf(const LogQso& qso) {
  return static_cast<uint32_t>(qso.band) << 24 | (qso.mode & 0xffffffu);
}

class QsoIndex {
 public:
  // A run of positions.
  struct Run {
    const uint32_t* first = nullptr;
    const uint32_t* last = nullptr;
    const uint32_t* begin() const { return first; }
    const uint32_t* end() const { return last; }
  };

  // Makes the index of the log, with its table in `memory` (which must outlive it).
  void Build(const ContestLog& log, BulkMemory* memory);

  // The QSOs with the call (upper case) on the band and mode, in log order. Valid as long as
  // the index.
  Run WithCall(uint32_t call, uint32_t bandMode) const;

  // Starts bringing the place of the call, band and mode into the cache, for a look-up soon.
  void Prefetch(uint32_t call, uint32_t bandMode) const;

  // Calls `visit` with each QSO on the band and mode whose time as logged lies in [from, to].
  template <class Visit>
  void ForEachNear(const ContestLog& log, uint32_t bandMode, int64_t from, int64_t to,
                   Visit visit) const {
    const QsoArray& qsos = log.qsos;
    if (m_inTimeOrder) {
      // The log itself, in time order, is the index.
      const LogQso* first =
          std::lower_bound(qsos.begin(), qsos.end(), from,
                           [](const LogQso& qso, int64_t time) { return qso.Time() < time; });
      for (const LogQso* qso = first; qso != qsos.end() && qso->Time() <= to; ++qso) {
        if (BandModeOf(*qso) == bandMode) visit(static_cast<uint32_t>(qso - qsos.begin()));
      }
      return;
    }
    const auto before = [&](uint32_t qso, int64_t time) {
      const uint32_t key = BandModeOf(qsos[qso]);
      return key < bandMode || (key == bandMode && qsos[qso].Time() < time);
    };
    auto at = std::lower_bound(m_timeQsos.begin(), m_timeQsos.end(), from, before);
    for (; at != m_timeQsos.end() && BandModeOf(qsos[*at]) == bandMode && qsos[*at].Time() <= to;
         ++at) {
      visit(*at);
    }
  }

 private:
  // The QSOs of one call, band and mode: a lone QSO itself in `first`, several as a run of
  // m_callQsos from `first`. Empty while `count` is 0.
  struct Slot {
    uint64_t key;
    uint32_t first;
    uint32_t count;
  };
  // The place where a key's probe begins, and the empty place where a new key goes.
  size_t HomeOf(uint64_t key) const;
  size_t FreePlace(uint64_t key) const;

  // By hash of the key, linear probing, in bulk memory; never full.
  Slot* m_slots = nullptr;
  size_t m_places = 0;
  std::vector<uint32_t> m_callQsos;
  // Whether every line of the log is readable and in time order; if not, m_timeQsos holds the
  // readable QSOs by band and mode, then time.
  bool m_inTimeOrder = false;
  std::vector<uint32_t> m_timeQsos;
};
