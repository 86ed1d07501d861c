#pragma once

#include <cstdint>

#include "common/date_time.h"
#include "common/segmented_array.h"
#include "common/short_string.h"

// One logged QSO. A new record has empty texts, zero numbers and a zero, valid time. The texts
// are short strings, so that a record of short texts takes no heap memory.
class CInfo {
 public:
  ShortString m_strCall;
  ShortString m_strPrefix;  // "IT9" and "IG9" are stored as "I"
  ShortString m_strAux;
  ShortString m_strBand;
  ShortString m_strMode;
  ShortString m_strRstRcvd;
  ShortString m_strRstSent;
  ShortString m_strNrRcvd;
  ShortString m_strExchSent;  // the age text followed by the number sent
  ShortString m_strMult;      // never filled
  ShortString m_strTour;      // "One" or "Two"
  int32_t m_nFreqKHz = 0;
  int32_t m_bNotCounted = 0;
  int32_t m_bBad = 0;
  int32_t m_bDupe = 0;
  COleDateTime m_time;

  // True when the record's time equals the given one (see SameTime).
  bool HasTime(const COleDateTime& time) const { return SameTime(m_time, time); }
};

// The QSO log, in the order of intake: an array in segments of 256 records, so that a growing
// log neither moves its records nor holds them twice.
class CInfoArray : public SegmentedArray<CInfo, 256> {};
