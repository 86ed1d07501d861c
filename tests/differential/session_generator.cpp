/*
 * Builds the text of a session script. Fixed sessions come first: the contest rules, the export
 * header, device names as calls and replays of sample logs. A number of random sessions follow.
 * Script joins fields with tabs into lines, and Qso turns a minute count into the date and time
 * fields of an add or remove line. Only the random sessions draw from Draw, which is seeded once,
 * so the fixed part is the same for every seed and the whole text depends on the exact order of
 * the draws.
 */
#include "tests/differential/session_generator.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

// A small generator of its own, so the script does not depend on a library's sequence.
class Draw {
 public:
  explicit Draw(uint32_t seed) : m_state(seed) {}
  // 0 .. n-1
  int Below(int n) {
    // One linear congruential step; uint32_t arithmetic wraps modulo 2^32, so the state never
    // overflows.
    m_state = m_state * 1664525u + 1013904223u;
    // The low 8 bits are dropped because the low bits of a generator with a power-of-two modulus
    // repeat with short periods. n must be above zero or the modulo divides by zero.
    return static_cast<int>((m_state >> 8) % static_cast<uint32_t>(n));
  }
  // True for percent of the 100 outcomes: Chance(20) is true for draws 0..19, Chance(0) never and
  // Chance(100) always.
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T, size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[static_cast<size_t>(Below(static_cast<int>(N)))];
  }

 private:
  // Starts at the seed and advances once per Below call.
  uint32_t m_state;
};

// cwHz is the frequency used for CW and RTTY on the named band, and phoneHz the one used for SSB.
struct Band {
  const char* name;
  unsigned int cwHz;
  unsigned int phoneHz;
};
const std::array<Band, 3> kBands = {
    {{"160m", 1830000, 1880000}, {"80m", 3520000, 3700000}, {"40m", 7015000, 7150000}}};
const std::array<const char*, 3> kModes = {"CW", "SSB", "RTTY"};

std::string Two(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// At least three digits, zero-padded: 5 gives 005, 1000 gives 1000.
std::string Number(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", value);
  return text;
}

class Script {
 public:
  // Fields are joined by single tabs and the line ends with LF, so a field holding a tab would
  // split into two when parsed.
  void Line(std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
      if (!first) m_text += '\t';
      m_text += field;
      first = false;
    }
    m_text += '\n';
  }
  // A QSO line of add or remove; minutes counted from the contest day's midnight.
  void Qso(const std::string& command, const std::string& own, const std::string& call, int minutes,
           unsigned int hz, const std::string& mode, const std::string& nrSent,
           const std::string& nrRcvd, const std::string& band) {
    // Minutes past a day roll the date on: 1500 minutes is day 21, 60 minutes into it, so 01:00.
    const int day = 20 + minutes / (24 * 60);
    const int inDay = minutes % (24 * 60);
    // SSB reports take two digits, CW and RTTY three, and the same report goes into both sent and
    // received.
    const std::string rst = mode == "SSB" ? "59" : "599";
    // Twelve fields, in the order in which the player's add and remove read them.
    Line({command, own, call, "2024-01-" + Two(day), Two(inDay / 60) + ":" + Two(inDay % 60),
          std::to_string(hz), mode, rst, rst, nrSent, nrRcvd, band});
  }
  const std::string& text() const { return m_text; }

 private:
  std::string m_text;
};

// Every band and mode in both tours, dupes and what is not a dupe, every rejection, the call
// check, and removals of a QSO logged and of one never logged.
void RulesSession(Script& s) {
  s.Line({"session", "rules"});
  s.Line({"ini", "[Settings]"});
  s.Line({"ini", "Age=45"});
  s.Line({"reset", "0", "UA1AAA", "2024-01-20", "15:00", "2024-01-20"});
  int n = 0;
  // 4 hours by 3 bands by 3 modes gives 36 QSOs. n cycles the calls RA1ABC to RA9ABC and sets the
  // minute to n % 60, so n = 0 is RA1ABC on 160m CW at 15:00.
  for (int hour : {15, 16, 17, 18}) {
    for (const Band& band : kBands) {
      for (const char* mode : kModes) {
        const unsigned int hz = std::string(mode) == "SSB" ? band.phoneHz : band.cwHz;
        s.Qso("add", "UA1AAA", "RA" + std::to_string(n % 9 + 1) + "ABC", hour * 60 + n % 60, hz,
              mode, Number(n + 1), Number(100 + n), band.name);
        ++n;
      }
    }
  }
  // Dupes in the same tour, and the same call where band, mode or tour differ.
  s.Qso("add", "UA1AAA", "RA1ABC", 15 * 60 + 50, 1830000, "CW", "101", "201", "160m");
  // The lowercase form of that call.
  s.Qso("add", "UA1AAA", "ra1abc", 15 * 60 + 51, 1830000, "CW", "102", "202", "160m");
  s.Qso("add", "UA1AAA", "RA1ABC", 16 * 60 + 59, 1830000, "CW", "103", "203", "160m");
  s.Qso("add", "UA1AAA", "RA1ABC", 17 * 60 + 0, 1830000, "CW", "104", "204", "160m");
  s.Line({"result"});
  // Rejected: a band or mode outside the contest, a number missing, a mode in other case.
  s.Qso("add", "UA1AAA", "RW3XX", 17 * 60 + 5, 14020000, "CW", "105", "205", "20m");
  s.Qso("add", "UA1AAA", "RW3XY", 17 * 60 + 6, 3600000, "FM", "106", "206", "80m");
  s.Qso("add", "UA1AAA", "RW3XZ", 17 * 60 + 7, 3600000, "CW", "", "207", "80m");
  s.Qso("add", "UA1AAA", "RW3YA", 17 * 60 + 8, 3600000, "CW", "108", "", "80m");
  s.Qso("add", "UA1AAA", "RW3YB", 17 * 60 + 9, 7010000, "cw", "109", "209", "40M");
  // A frequency of 0 and an empty band together.
  s.Qso("add", "UA1AAA", "RW3YC", 17 * 60 + 10, 0, "RTTY", "110", "210", "");
  // An empty call.
  s.Qso("add", "UA1AAA", "", 17 * 60 + 11, 7040000, "RTTY", "111", "211", "40m");
  s.Line({"check", "RA1ABC", "CW", "160m"});
  // Only the first three characters of a logged call.
  s.Line({"check", "RA1", "CW", "160m"});
  s.Line({"check", "RW9ZZZ", "SSB", "40m"});
  s.Line({"check", "RA2ABC", "RTTY", "20m"});
  s.Line({"result"});
  // Removes the 15:50 QSO added above, then one never added, then one whose add was rejected.
  s.Qso("remove", "UA1AAA", "RA1ABC", 15 * 60 + 50, 1830000, "CW", "101", "201", "160m");
  s.Qso("remove", "UA1AAA", "RZ9ZZ", 15 * 60 + 52, 1830000, "CW", "1", "2", "160m");
  s.Qso("remove", "UA1AAA", "RW3XX", 17 * 60 + 5, 14020000, "CW", "105", "205", "20m");
  s.Line({"result"});
}

// The export with every header key set, lines of the address and the soapbox among them;
// a second summary after a removal writes the log again.
void ExportSession(Script& s) {
  s.Line({"session", "export_header"});
  s.Line({"ini", "[Settings]"});
  s.Line({"ini", "Age=45"});
  s.Line({"ini", "Name=Ivan Petrov"});
  s.Line({"ini", "Address=ul. Lenina 1<CR><LF>Ekaterinburg"});
  s.Line({"ini", "Address-City=Ekaterinburg"});
  s.Line({"ini", "Address-PostalCode=620000"});
  s.Line({"ini", "Address-Country=Russia"});
  s.Line({"ini", "Operators=UA9XKL RA9XYZ"});
  s.Line({"ini", "Category=SO-YN-AB-MIX-LP"});
  s.Line({"ini", "Email=ua9xkl@example.org"});
  s.Line({"ini", "Club=Ural DX Club"});
  s.Line({"ini", "SoapBox=First line<CR><LF>Second line"});
  s.Line({"ini", "Loc=MO06"});
  s.Line({"ini", "Claimed=150"});
  s.Line({"reset", "1", "UA9XKL", "2024-01-20", "15:00", "2024-01-20"});
  int n = 0;
  // One QSO every 7 minutes from 15:00 to 18:58 makes 35 QSOs. The band changes each QSO and the
  // mode every three, so the nine band and mode pairs repeat every nine QSOs.
  for (int minute = 15 * 60; minute < 19 * 60; minute += 7) {
    const Band& band = kBands[static_cast<size_t>(n % 3)];
    const std::string mode = kModes[static_cast<size_t>(n / 3 % 3)];
    s.Qso("add", "UA9XKL", "RK" + std::to_string(n % 7) + "AA", minute,
          mode == "SSB" ? band.phoneHz : band.cwHz, mode, "45" + Number(n + 1), Number(n + 5),
          band.name);
    ++n;
  }
  s.Line({"result"});
  // Exactly the fields of the loop's first QSO (n = 0).
  s.Qso("remove", "UA9XKL", "RK0AA", 15 * 60, 1830000, "CW", "45001", "005", "160m");
  s.Line({"result"});
}

// Calls that name devices on Windows, as own call (the Cabrillo file's name) and as worked.
void DeviceSession(Script& s) {
  s.Line({"session", "device_calls"});
  // Each own call gets its own reset, while n keeps counting across them, so all 24 QSOs have
  // distinct times and numbers.
  const std::array<const char*, 4> owns = {"CON", "nul.x", "COM1", "LPT9"};
  int n = 0;
  for (const char* own : owns) {
    s.Line({"reset", "1", own, "2024-01-20", "15:00", "2024-01-20"});
    for (const char* call : {"NUL", "PRN", "aux", "COM9", "CLOCK$", "UA1:X"}) {
      s.Qso("add", own, call, 15 * 60 + n, 3520000, "CW", Number(n + 1), Number(n + 2), "80m");
      ++n;
    }
    s.Line({"result"});
  }
}

// The sample log paths are joined to logs as given, and the replays run with --dir . in the
// session's folder; sample_ra3xqz and sample_cbr write no ini lines of their own.
void ReplaySessions(Script& s, const std::string& logs) {
  s.Line({"session", "sample_adi"});
  s.Line({"ini", "[Settings]"});
  s.Line({"ini", "Age=45"});
  s.Line({"replay", "--dir", ".", "--start", "15:00", "--export", logs + "/kelm_sample.adi"});
  s.Line({"session", "sample_ra3xqz"});
  s.Line(
      {"replay", "--dir", ".", "--start", "15:00", "--export", logs + "/kelm_sample_ra3xqz.adi"});
  s.Line({"session", "sample_cbr"});
  s.Line({"replay", "--dir", ".", "--export", logs + "/kelm_sample.cbr"});
}

void RandomSession(Script& s, Draw& draw, int index) {
  const std::array<const char*, 6> owns = {"UA1AAA", "RA3XQZ", "UA9XKL", "R100A/P", "AUX", "ua3"};
  const std::array<int, 5> startHours = {0, 14, 15, 22, 23};
  std::vector<std::string> calls;
  // Makes 25 distinct calls, the fourth character running A..Y: i = 0 gives UA0AZ and i = 1 gives
  // RB1BY.
  for (int i = 0; i < 25; ++i) {
    calls.push_back(std::string(i % 2 ? "R" : "U") + char('A' + i % 7) + std::to_string(i % 10) +
                    char('A' + i) + char('Z' - i % 5));
  }
  // The draws below run in a fixed order. Inserting, removing or reordering any of them changes
  // this session and every later one for the same seed.
  const std::string own = draw.Pick(owns);
  const int startHour = draw.Pick(startHours);
  const int startMinute = draw.Chance(20) ? 30 : 0;
  s.Line({"session", "random_" + std::to_string(index)});
  if (draw.Chance(50)) {
    s.Line({"ini", "[Settings]"});
    s.Line({"ini", "Age=" + std::to_string(30 + draw.Below(50))});
  }
  s.Line({"reset", draw.Chance(50) ? "1" : "0", own, "2024-01-20",
          Two(startHour) + ":" + Two(startMinute), "2024-01-20"});
  struct Logged {
    std::string call;
    int minutes;
    unsigned int hz;
    std::string mode, nrSent, nrRcvd, band;
  };
  std::vector<Logged> logged;
  // Start hours 22 and 23 let the minutes pass midnight, which Qso turns into the next day.
  int minutes = startHour * 60 + startMinute;
  // Makes 20 to 119 QSOs, each 0 to 4 minutes after the one before, so equal times occur.
  const int count = 20 + draw.Below(100);
  for (int i = 0; i < count; ++i) {
    minutes += draw.Below(5);
    const Band& band = draw.Pick(kBands);
    Logged q;
    q.call = calls[static_cast<size_t>(draw.Below(static_cast<int>(calls.size())))];
    q.minutes = minutes;
    q.mode = draw.Pick(kModes);
    // Up to 8 kHz above the band's base frequency for the mode.
    q.hz =
        (q.mode == "SSB" ? band.phoneHz : band.cwHz) + static_cast<unsigned>(draw.Below(9)) * 1000;
    q.band = band.name;
    q.nrSent = Number(i + 1);
    q.nrRcvd = Number(draw.Below(1000));
    // Faults are laid over a valid QSO. The empty band is applied last, so it replaces a 20m set
    // just before.
    if (draw.Chance(3)) q.band = "20m";
    if (draw.Chance(3)) q.mode = "FM";
    if (draw.Chance(3)) q.nrRcvd = "";
    if (draw.Chance(2)) q.band = "";
    s.Qso("add", own, q.call, q.minutes, q.hz, q.mode, q.nrSent, q.nrRcvd, q.band);
    logged.push_back(q);
    // logged keeps removed QSOs too, so the same QSO can be removed more than once, and the one
    // just added can be removed at once.
    if (draw.Chance(8)) {
      const Logged& r = logged[static_cast<size_t>(draw.Below(static_cast<int>(logged.size())))];
      s.Qso("remove", own, r.call, r.minutes, r.hz, r.mode, r.nrSent, r.nrRcvd, r.band);
    }
    if (draw.Chance(5)) {
      // Checks the first 2 to 4 characters of any of the calls, with the mode and band of the QSO
      // just added.
      s.Line({"check", calls[static_cast<size_t>(draw.Below(25))].substr(0, 2 + draw.Below(3)),
              q.mode, q.band});
    }
    if (draw.Chance(4)) s.Line({"result"});
  }
  // A final result ends every random session.
  s.Line({"result"});
}

}  // namespace

std::string GenerateSessionScript(uint32_t seed, int randomSessions, const std::string& logFolder) {
  Script script;
  RulesSession(script);
  ExportSession(script);
  DeviceSession(script);
  ReplaySessions(script, logFolder);
  Draw draw(seed);
  // Random sessions are numbered from 1 in their names.
  for (int i = 0; i < randomSessions; ++i) RandomSession(script, draw, i + 1);
  return script.text();
}
