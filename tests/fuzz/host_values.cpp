/*
 * Decodes host argument values from the fuzzer's bytes. Each text comes from FromTable, which
 * spends one ranged integer to pick a table entry, a fresh random string or no pointer at all, so
 * table entries recur and calls meet. Times, starts and contest dates are chosen the same way
 * between fixed valid times, ExtremeTime's values and raw doubles. Raw doubles clear `modelled`,
 * so the session stops holding the module to the model. Every draw consumes input in call order,
 * so the order of calls decides which bytes each value takes.
 */
#include "tests/fuzz/host_values.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace stats_fuzz {
namespace {

// Besides plain calls, the entries cover lower case, empty, over-long, tab, trailing newline and
// an embedded CR LF followed by a settings-style key, which Seen must turn into one line of
// blanks.
const char* const kCalls[] = {"RA3BBB",      "ra3bbb",           "DL1AA",    "UA9CCC/P", "",
                              "OK1ABCDEFGH", "RA3BBB\r\nAge=99", "RA3\tBBB", "RA3BBB\n", "2017"};
const char* const kBands[] = {"160m", "80m", "40m", "80M", "20m", "", "80m\r"};
const char* const kModes[] = {"CW", "SSB", "RTTY", "cw", "FM", "", "CW\x7f"};
const char* const kNumbers[] = {"45012", "45013", "7",     "123456789", "1234567890", "",
                                "90909", "19999", "01530", "1530",      "001",        "\r\n001"};
const char* const kRsts[] = {"599", "59", "", "5\0019"};
const char* const kOwnCalls[] = {"UA1AAA", "", "UA1AAA\r\nAge=99", "RA3BBB"};
const char* const kPrefixes[] = {"UA", "IT9", "IG9", "UA9", "EU", ""};

// NaN and both infinities give doubles that carry no calendar date.
const double kInfinity = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Building from c_str stops at the first zero byte, so anything after an embedded zero is dropped.
// Control bytes and 0x7f then become blanks: "CW\x7f" is seen as "CW " and "80m\r" as "80m ".
std::string HostText::Seen() const {
  // A missing pointer is seen as "", exactly like an empty text.
  if (null) return std::string();
  std::string seen(bytes.c_str());
  for (char& c : seen) {
    // The cast keeps bytes above 0x7f from comparing as negative, so they pass through unchanged.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = ' ';
  }
  return seen;
}

// A present value is returned with whatever status it has; only a missing pointer becomes a
// default value with null status.
COleDateTime HostTime::Seen() const {
  if (!null) return value;
  COleDateTime none;
  none.m_status = COleDateTime::null;
  return none;
}

// The range has n + 2 outcomes: 0 to n - 1 pick an entry, n takes up to 40 random bytes, and n + 1
// passes no pointer. For kRsts, with four entries, choice 4 gives random bytes and choice 5 gives
// null.
template <size_t n>
HostText HostValues::FromTable(const char* const (&table)[n]) {
  HostText text;
  const int choice = m_input.ConsumeIntegralInRange<int>(0, static_cast<int>(n) + 1);
  if (choice < static_cast<int>(n)) {
    text.bytes = table[choice];
  } else if (choice == static_cast<int>(n)) {
    text.bytes = m_input.ConsumeRandomLengthString(40);
  } else {
    text.null = true;
  }
  return text;
}

HostText HostValues::Call() {
  return FromTable(kCalls);
}
HostText HostValues::Band() {
  return FromTable(kBands);
}
HostText HostValues::Mode() {
  return FromTable(kModes);
}
HostText HostValues::Number() {
  return FromTable(kNumbers);
}
HostText HostValues::Rst() {
  return FromTable(kRsts);
}
HostText HostValues::OwnCall() {
  return FromTable(kOwnCalls);
}
HostText HostValues::Prefix() {
  return FromTable(kPrefixes);
}

HostText HostValues::AnyText() {
  HostText text;
  text.null = OneIn(8);
  if (!text.null) text.bytes = m_input.ConsumeRandomLengthString(64);
  return text;
}

// Values that show no date: beyond the calendar, not a number, or of another status.
HostTime HostValues::ExtremeTime() {
  static const double kValues[] = {kNan,   kInfinity, -kInfinity, 1e300,
                                   -1e300, 2958467.0, -657436.0,  std::nextafter(2958466.0, 3e6)};
  HostTime time;
  // Choices 0 to 7 index kValues. Choices 8 to 10 keep a valid date but give it the invalid
  // status, the null status, or a status cast from a bare number. Choice 11 passes no pointer.
  const int choice = m_input.ConsumeIntegralInRange<int>(0, 11);
  if (choice < 8) {
    time.value.m_dt = kValues[choice];
  } else if (choice == 8) {
    time.value = MakeDateTime(2017, 1, 14, 15, 30);
    time.value.m_status = COleDateTime::invalid;
  } else if (choice == 9) {
    time.value.m_status = COleDateTime::null;
  } else if (choice == 10) {
    time.value = MakeDateTime(2017, 1, 14, 15, 30);
    time.value.m_status = static_cast<COleDateTime::DateTimeStatus>(7);
  } else {
    time.null = true;
  }
  return time;
}

HostTime HostValues::QsoTime() {
  // Kinds 0 to 9 fix the day and 10 to 11 draw any day from 1 to 31; both use a drawn hour and one
  // of four minutes. Kinds 12 to 14 give an extreme time.
  const int kind = m_input.ConsumeIntegralInRange<int>(0, 15);
  if (kind < 12) {
    // Few minutes, so that removals and report lines meet.
    static const int kMinutes[] = {0, 15, 30, 59};
    HostTime time;
    const int day = kind < 10 ? 14 : m_input.ConsumeIntegralInRange<int>(1, 31);
    time.value = MakeDateTime(2017, 1, day, m_input.ConsumeIntegralInRange<int>(0, 23),
                              kMinutes[m_input.ConsumeIntegralInRange<int>(0, 3)]);
    return time;
  }
  if (kind < 15) return ExtremeTime();
  HostTime time;
  // Any double with any status; the model cannot predict how this is shown, hence `modelled` is
  // false.
  time.value.m_dt = m_input.ConsumeFloatingPoint<double>();
  time.value.m_status =
      static_cast<COleDateTime::DateTimeStatus>(m_input.ConsumeIntegral<int32_t>());
  time.modelled = false;
  return time;
}

HostStart HostValues::Start() {
  HostStart start;
  // Only kinds 0 to 5 set hour; kinds 6 and 7 leave it at 0, whatever the time holds.
  const int kind = m_input.ConsumeIntegralInRange<int>(0, 7);
  if (kind < 6) {
    start.hour = m_input.ConsumeIntegralInRange<int>(0, 23);
    start.time.value = MakeDateTime(2017, 1, 14, start.hour, 0);
  } else if (kind == 6) {
    start.time = ExtremeTime();
  } else {
    start.time.value.m_dt = m_input.ConsumeFloatingPoint<double>();
    start.time.modelled = false;
  }
  return start;
}

HostContestDate HostValues::ContestDate() {
  HostContestDate date;
  // `shown` and `inFileName` are what the summary and the report's name must hold. Cases 4 and 5
  // leave both empty, and the NaN of case 3 shows as "Invalid DateTime" in both.
  switch (m_input.ConsumeIntegralInRange<int>(0, 6)) {
    case 0:
    case 1:
      date.time.value = MakeDateTime(2017, 1, 14);
      date.shown = "14.01.2017";
      date.inFileName = "14_01_2017";
      break;
    case 2:
      date.time.value = MakeDateTime(2017, 1, 15, 23, 59);
      date.shown = "15.01.2017";
      date.inFileName = "15_01_2017";
      break;
    case 3:
      date.time.value.m_dt = kNan;
      date.shown = date.inFileName = "Invalid DateTime";
      break;
    case 4:
      date.time.value.m_status = COleDateTime::null;
      break;
    case 5:
      date.time.null = true;
      break;
    default:
      date.time.value.m_dt = m_input.ConsumeFloatingPoint<double>();
      date.time.modelled = false;
      break;
  }
  return date;
}

unsigned int HostValues::Frequency() {
  static const unsigned int kFrequencies[] = {3550000, 7012345, 1830000, 0, 999, 4294967295u};
  const int choice = m_input.ConsumeIntegralInRange<int>(0, 6);
  return choice < 6 ? kFrequencies[choice] : m_input.ConsumeIntegral<unsigned int>();
}

int HostValues::AnyInt() {
  return m_input.ConsumeIntegral<int>();
}

int HostValues::HourOfDay() {
  return m_input.ConsumeIntegralInRange<int>(0, 23);
}

// Once the input is used up, the provider yields the lower bound 1, so this returns true from then
// on.
bool HostValues::OneIn(int n) {
  return m_input.ConsumeIntegralInRange<int>(1, n) == 1;
}

size_t HostValues::Index(size_t count) {
  // count - 1 needs count of at least 1; with the input used up this returns 0.
  return m_input.ConsumeIntegralInRange<size_t>(0, count - 1);
}

}  // namespace stats_fuzz
