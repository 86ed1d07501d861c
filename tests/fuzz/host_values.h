#pragma once

// The values of the host's argument lists, decoded from the fuzzer's input: mostly from small
// tables, so that calls meet (the same call, band and minute) and every rule is reached, and
// otherwise any bytes or doubles. Every value says how the module sees it, for the model.

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "common/date_time.h"

namespace stats_fuzz {

// A text as the host passes it: bytes that may hold zeros and control characters, or none.
struct HostText {
  bool null = false;
  std::string bytes;

  const char* Pointer() const { return null ? nullptr : bytes.c_str(); }
  // The text up to its first zero, with every control character a blank; "" for none.
  std::string Seen() const;
};

// A date-time as the host passes it. `modelled` when the model knows how the module shows it:
// a valid time of whole minutes in January 2017, or one that shows no date at all.
struct HostTime {
  bool null = false;  // no pointer at all
  COleDateTime value;
  bool modelled = true;

  const COleDateTime* Pointer() const { return null ? nullptr : &value; }
  // The value the module works with: a missing one is a null value.
  COleDateTime Seen() const;
};

// The contest start of a reset, with the hour the module takes from it.
struct HostStart {
  HostTime time;
  int hour = 0;
};

// The contest date of a reset, as the summary shows it and as the report's name holds it.
struct HostContestDate {
  HostTime time;
  std::string shown;
  std::string inFileName;
};

class HostValues {
 public:
  explicit HostValues(FuzzedDataProvider& input) : m_input(input) {}

  HostText Call();
  HostText Band();
  HostText Mode();
  HostText Number();
  HostText Rst();
  HostText OwnCall();
  HostText Prefix();
  // Any bytes, or none.
  HostText AnyText();
  HostTime QsoTime();
  HostStart Start();
  HostContestDate ContestDate();
  unsigned int Frequency();
  int AnyInt();
  int HourOfDay();
  bool OneIn(int n);
  // 0 up to count - 1; count is at least 1.
  size_t Index(size_t count);

 private:
  template <size_t n>
  HostText FromTable(const char* const (&table)[n]);
  HostTime ExtremeTime();

  FuzzedDataProvider& m_input;
};

}  // namespace stats_fuzz
