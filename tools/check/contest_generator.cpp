/*
 * Builds a made-up contest from a ContestPlan in fixed stages. It makes stations with
 * well-separated calls, true QSO events between pairs of them, and faults planted on some events.
 * It then gives serial numbers by true time, makes one draft line per logging side and adds lines
 * that belong to one log only. Last it sorts the lines into file order and writes Cabrillo text
 * with each line's expected verdict. Every stage shares the Generator's station and event vectors
 * and its seeded random source, so one seed always gives one contest.
 */
#include "tools/check/contest_generator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "tools/check/call_space.h"
#include "tools/check/contest_log.h"
#include "tools/check/seeded_random.h"

namespace {

constexpr int kTourMinutes = 120;
constexpr int kBandCount = 3;
constexpr int kModeCount = 3;
const char* const kModeCodes[kModeCount] = {"CW", "PH", "RY"};
// Points per QSO by mode index, read only by ClaimedScore; it is indexed by draft.mode, so lines
// with mode -1 must be skipped before it is read (they are always rejected).
const int kModePoints[kModeCount] = {5, 3, 4};  // CW, SSB, RTTY
const int kBandKilohertz[kBandCount] = {1800, 3500, 7000};
const char* const kPrefixes[] = {"RA", "RW", "UA", "RZ", "RN", "UB", "UC", "RV",
                                 "RK", "RU", "RX", "UD", "R",  "UE", "RT", "RG"};
const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char kDigits[] = "0123456789";
constexpr int kHeaderLines = 16;  // the plug-in's header, before the first QSO line

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return text;
}

enum class Fault { kNone, kBustedExchange, kBustedCall, kMissing, kNoNumber, kDupe, kLowerCase };

// One true QSO between two different stations; each side's log gets at most one line from it, and
// later stages fill in its fault, serials and lines.
struct Event {
  int station[2];
  int band;
  int mode;
  int tour;      // 1 or 2
  int64_t time;  // true minutes since 1900
  Fault fault = Fault::kNone;
  int side = 0;     // the station whose line shows the fault (for kMissing, whose partner lost it)
  int twinOf = -1;  // a dupe: the event it repeats
  int serial[2] = {0, 0};
  int line[2] = {0, 0};  // each side's line, 0 where its log holds none
};

// One QSO line in the making.
struct Draft {
  int64_t time = 0;  // as logged
  int band = 0;      // -1: 20m
  int mode = 0;      // -1: FM
  std::string call;  // as logged
  std::string sent;
  std::string received;
  int event = -1;  // -1: a line of its own (unique or wrong band)
  bool rejected = false;
  bool busted = false;  // call copied wrong
  bool unique = false;
  int line = 0;
};

struct Station {
  std::string call;
  int age = 0;
  bool sendsLog = true;
  int clockOffset = 0;
  std::vector<int> events;  // in true time order
  std::vector<Draft> drafts;
};

class Generator {
 public:
  // m_plan is held by reference, so the plan must outlive the Generator.
  explicit Generator(const ContestPlan& plan) : m_plan(plan), m_random(plan.seed) {
    m_dayStart = MinutesOf(2024, 1, 20, 0, 0);
  }

  // The order matters: dupe twins from PlantFaults must exist before NumberQsos gives serials,
  // drafts need those serials, and Truth needs the lines that SortAndNumber records.
  GeneratedContest Run() {
    MakeStations();
    MakeEvents();
    PlantFaults();
    NumberQsos();
    MakeDrafts();
    AddOwnLines();
    SortAndNumber();
    return Write();
  }

 private:
  // Draws until the call is near no station call in m_space and was never handed out before; calls
  // made for unique lines go into m_used but not into m_space.
  std::string RandomCall() {
    for (;;) {
      std::string call = kPrefixes[m_random.Below(static_cast<int>(std::size(kPrefixes)))];
      call += kDigits[m_random.Below(10)];
      const int letters = m_random.Between(2, 3);
      for (int i = 0; i < letters; ++i) call += kLetters[m_random.Below(26)];
      if (m_random.PerThousand(50)) call += "/P";
      if (m_space.Near(call).empty() && m_used.insert(call).second) return call;
    }
  }

  void MakeStations() {
    m_stations.resize(static_cast<size_t>(m_plan.stations));
    int clockOff = m_plan.clockOffLogs;
    for (int i = 0; i < m_plan.stations; ++i) {
      Station& station = m_stations[i];
      station.call = RandomCall();
      m_space.Add(station.call);
      station.age = m_random.Between(10, 89);
      // Stations without a log are the last withoutLog indices; the first clockOffLogs logging
      // stations after station 0 get a clock 60 minutes fast.
      station.sendsLog = i < m_plan.stations - m_plan.withoutLog;
      if (station.sendsLog && i > 0 && clockOff > 0) {
        station.clockOffset = 60;
        --clockOff;
      }
    }
  }

  // A true time in the tour, clear of its edges by more than the window and the jitter.
  int64_t TimeIn(int tour) {
    // With window 3 and jitter 1 the margin is 6, so true times fall 6 to 113 minutes into the
    // tour and neither jitter nor the window reaches past the tour's edges.
    const int margin = m_plan.window + 2 * m_plan.jitter + 1;
    const int64_t tourStart = m_dayStart + m_plan.startHour * 60 + (tour - 1) * kTourMinutes;
    return tourStart + m_random.Between(margin, kTourMinutes - 1 - margin);
  }

  // Packs the unordered pair, band, mode and tour as ((low*65536+high)*4+band)*16 + mode*4 + tour;
  // mode is below 3 and tour is 1 or 2, so the last field stays under 16, and station indices must
  // stay below 65536 for keys to stay distinct.
  uint64_t SlotOf(int a, int b, int band, int mode, int tour) const {
    const uint64_t low = static_cast<uint64_t>(std::min(a, b));
    const uint64_t high = static_cast<uint64_t>(std::max(a, b));
    return ((low * 65536 + high) * 4 + static_cast<uint64_t>(band)) * 4 * 4 +
           static_cast<uint64_t>(mode) * 4 + static_cast<uint64_t>(tour);
  }

  void MakeEvents() {
    // Each event is a QSO for two stations, so 20 stations at 60 QSOs want 600 events; tries stop
    // at ten times that, so a plan with too few free slots ends short instead of looping.
    const long long wanted = static_cast<long long>(m_plan.stations) * m_plan.qsosPerStation / 2;
    for (long long tries = 0;
         static_cast<long long>(m_events.size()) < wanted && tries < wanted * 10; ++tries) {
      Event event;
      event.station[0] = m_random.Below(m_plan.stations);
      event.station[1] = m_random.Below(m_plan.stations);
      if (event.station[0] == event.station[1]) continue;
      event.band = m_random.Below(kBandCount);
      event.mode = m_random.Below(kModeCount);
      event.tour = m_random.Between(1, 2);
      // A pair meets at most once per band, mode and tour here; the only repeats are the twins
      // that AddTwin adds for planted dupes.
      if (!m_slots
               .insert(
                   SlotOf(event.station[0], event.station[1], event.band, event.mode, event.tour))
               .second) {
        continue;
      }
      event.time = TimeIn(event.tour);
      m_events.push_back(event);
    }
  }

  bool BothSendLogs(const Event& event) const {
    return m_stations[event.station[0]].sendsLog && m_stations[event.station[1]].sendsLog;
  }

  void PlantFaults() {
    const Fault forced[] = {Fault::kBustedExchange, Fault::kBustedCall, Fault::kMissing,
                            Fault::kNoNumber,       Fault::kDupe,       Fault::kLowerCase};
    size_t nextForced = 0;
    // count is taken before the loop, so twins appended by AddTwin never get faults of their own.
    const size_t count = m_events.size();
    for (size_t i = 0; i < count; ++i) {
      Event& event = m_events[i];
      const bool both = BothSendLogs(event);
      Fault fault = Fault::kNone;
      // The first six events between two logging stations get one fault of each kind, in order, so
      // every kind is present whatever the shares.
      if (both && nextForced < std::size(forced)) {
        fault = forced[nextForced++];
      } else {
        const std::pair<Fault, int> shares[] = {{Fault::kBustedExchange, m_plan.bustedExchanges},
                                                {Fault::kBustedCall, m_plan.bustedCalls},
                                                {Fault::kMissing, m_plan.missing},
                                                {Fault::kNoNumber, m_plan.noNumber},
                                                {Fault::kDupe, m_plan.dupes},
                                                {Fault::kLowerCase, m_plan.lowerCase}};
        // The draw walks the per-thousand shares in turn: with the default shares, a draw of 45
        // passes busted exchange (45-20=25) and busted call (25-20=5) and lands on missing; a draw
        // past the sum of all shares keeps no fault.
        int draw = m_random.Below(1000);
        for (const auto& [kind, share] : shares) {
          if (draw < share) {
            fault = kind;
            break;
          }
          draw -= share;
        }
        // These faults are judged against the partner's line, so they need both logs; dupe,
        // no-number and lower-case faults show in one log alone.
        const bool needsBoth = fault == Fault::kBustedExchange || fault == Fault::kBustedCall ||
                               fault == Fault::kMissing;
        if (needsBoth && !both) fault = Fault::kNone;
      }
      // The faulty side sends a log.
      int side = m_random.Below(2);
      // The faulty side moves to the station that logs; when neither station logs, the event keeps
      // no fault.
      if (!m_stations[event.station[side]].sendsLog) side = 1 - side;
      if (!m_stations[event.station[side]].sendsLog) fault = Fault::kNone;
      event.fault = fault;
      event.side = side;
      // AddTwin pushes onto m_events, which can move its elements, so `event` is not touched after
      // this call.
      if (fault == Fault::kDupe) AddTwin(i);
    }
  }

  // The same stations, band, mode and tour again, far enough from the first that the two do
  // not meet within the window.
  void AddTwin(size_t first) {
    Event twin = m_events[first];
    // With window 3 and jitter 1, apart is 11; after 20 draws that all land too close, the first
    // event loses its dupe fault and no twin is added.
    const int apart = 2 * (m_plan.window + 2 * m_plan.jitter) + 1;
    for (int tries = 0; tries < 20; ++tries) {
      const int64_t time = TimeIn(twin.tour);
      if (std::llabs(time - twin.time) <= apart) continue;
      twin.time = time;
      // The copy carries kDupe from the first event; the twin itself is a plain QSO, and Truth
      // makes whichever of the two lines comes second in the log the dupe.
      twin.fault = Fault::kNone;
      twin.twinOf = static_cast<int>(first);
      m_events.push_back(twin);
      return;
    }
    m_events[first].fault = Fault::kNone;
  }

  void NumberQsos() {
    for (size_t i = 0; i < m_events.size(); ++i) {
      for (const int station : m_events[i].station)
        m_stations[station].events.push_back(static_cast<int>(i));
    }
    for (Station& station : m_stations) {
      // Serials follow true time, with ties broken by event index, so both sides number a QSO from
      // the same order; the side is found by comparing addresses with the event's first station.
      std::sort(station.events.begin(), station.events.end(), [&](int a, int b) {
        return m_events[a].time != m_events[b].time ? m_events[a].time < m_events[b].time : a < b;
      });
      for (size_t n = 0; n < station.events.size(); ++n) {
        Event& event = m_events[station.events[n]];
        const int side = &station == &m_stations[event.station[0]] ? 0 : 1;
        event.serial[side] = static_cast<int>(n) + 1;
      }
    }
  }

  // The age followed by the serial padded to three digits: age 42 and serial 7 give "42007";
  // serials over 999 simply get longer.
  std::string Exchange(int station, int serial) const {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", serial);
    return std::to_string(m_stations[station].age) + number;
  }

  // A call one character from the station's and from no other's, and no station's call.
  std::string Busted(const std::string& call) {
    for (;;) {
      std::string busted = call;
      const size_t at = static_cast<size_t>(m_random.Below(static_cast<int>(call.size())));
      switch (m_random.Below(4)) {
        case 0:
          busted[at] = kLetters[m_random.Below(26)];
          break;
        case 1:
          busted.insert(at, 1, kLetters[m_random.Below(26)]);
          break;
        case 2:
          busted.erase(at, 1);
          break;
        default:
          if (at + 1 < busted.size()) std::swap(busted[at], busted[at + 1]);
      }
      const std::vector<int> near = m_space.Near(busted);
      // Accepted only when the edit changed the call, exactly one station's call is near it and
      // that call is the owner's, and it was never used before; a swap at the last character
      // leaves the call as it was, so the loop draws again.
      if (busted != call && near.size() == 1 && m_stations[near[0]].call == call &&
          m_used.insert(busted).second) {
        return busted;
      }
    }
  }

  void MakeDrafts() {
    for (size_t i = 0; i < m_events.size(); ++i) {
      const Event& event = m_events[i];
      for (int side = 0; side < 2; ++side) {
        Station& station = m_stations[event.station[side]];
        if (!station.sendsLog) continue;
        const int other = event.station[1 - side];
        // A missing QSO keeps only the faulty side's line, so the partner's log holds none and the
        // faulty side's line becomes a nil.
        if (event.fault == Fault::kMissing && side != event.side) continue;  // lost
        Draft draft;
        // The logged time is the true time plus this side's own jitter plus its clock offset.
        draft.time =
            event.time + m_random.Between(-m_plan.jitter, m_plan.jitter) + station.clockOffset;
        draft.band = event.band;
        draft.mode = event.mode;
        draft.call = m_stations[other].call;
        draft.sent = Exchange(event.station[side], event.serial[side]);
        // The received exchange carries the partner's serial for this QSO, so both logs agree
        // unless a fault is planted.
        draft.received = Exchange(other, event.serial[1 - side]);
        draft.event = static_cast<int>(i);
        if (side == event.side) {
          switch (event.fault) {
            case Fault::kBustedExchange:
              // Adds one to the last digit, wrapping 9 to 0: "42009" becomes "42000".
              draft.received.back() =
                  static_cast<char>('0' + (draft.received.back() - '0' + 1) % 10);
              break;
            case Fault::kBustedCall:
              draft.call = Busted(draft.call);
              draft.busted = true;
              break;
            case Fault::kNoNumber:
              draft.received.clear();
              draft.rejected = true;
              break;
            case Fault::kLowerCase:
              for (char& c : draft.call) {
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
              }
              break;
            default:
              break;
          }
        }
        station.drafts.push_back(draft);
      }
    }
  }

  // Lines that belong to one log only: calls no other log holds, and QSOs on a band or in a
  // mode outside the contest.
  void AddOwnLines() {
    bool first = true;
    for (Station& station : m_stations) {
      if (!station.sendsLog) continue;
      const int own = static_cast<int>(station.events.size());
      // Counts are per thousand of the station's own QSOs, so 60 QSOs at 10 per thousand give
      // none; the first logging station gets at least one unique and two wrong lines, so both
      // kinds are present.
      int uniques = own * m_plan.uniques / 1000;
      int wrong = own * m_plan.wrongBands / 1000;
      if (first) {
        uniques = std::max(uniques, 1);
        wrong = std::max(wrong, 2);
        first = false;
      }
      for (int i = 0; i < uniques + wrong; ++i) {
        Draft draft;
        draft.time = TimeIn(m_random.Between(1, 2)) + station.clockOffset;
        draft.band = m_random.Below(kBandCount);
        draft.mode = m_random.Below(kModeCount);
        // These lines belong to no event (event stays -1), so they carry serial 000 sent and a
        // random partner exchange.
        draft.sent = std::to_string(station.age) + "000";
        draft.received = std::to_string(m_random.Between(10, 89)) + "001";
        if (i < uniques) {
          draft.call = RandomCall();
          draft.unique = true;
        } else {
          draft.call = m_stations[m_random.Below(m_plan.stations)].call;
          (i % 2 == 0 ? draft.band : draft.mode) = -1;
          draft.rejected = true;
        }
        station.drafts.push_back(draft);
      }
    }
  }

  void SortAndNumber() {
    for (Station& station : m_stations) {
      // The stable sort by logged time keeps equal times in drafting order; line numbers then
      // start at kHeaderLines + 1, and each event records its side's line for Truth.
      std::stable_sort(station.drafts.begin(), station.drafts.end(),
                       [](const Draft& a, const Draft& b) { return a.time < b.time; });
      for (size_t i = 0; i < station.drafts.size(); ++i) {
        Draft& draft = station.drafts[i];
        draft.line = kHeaderLines + static_cast<int>(i) + 1;
        if (draft.event < 0) continue;
        Event& event = m_events[draft.event];
        event.line[&station == &m_stations[event.station[0]] ? 0 : 1] = draft.line;
      }
    }
  }

  std::vector<PlantedVerdict> Truth(int index,
                                    const std::unordered_map<std::string, int>& holders) {
    const Station& station = m_stations[index];
    std::vector<PlantedVerdict> truth;
    std::map<std::string, int> firstOfKey;  // call as logged, band, mode, tour -> line
    for (const Draft& draft : station.drafts) {
      PlantedVerdict planted;
      planted.line = draft.line;
      // The key uses the call as logged and the tour of the clock-corrected time, so a lower-case
      // call does not dupe its upper-case form and a fast clock does not move a line to another
      // tour.
      const std::string key = draft.call + "|" + std::to_string(draft.band) + "|" +
                              std::to_string(draft.mode) + "|" +
                              std::to_string(TourAt(draft.time - station.clockOffset));
      // Verdicts are chosen in this order; rejected lines never enter firstOfKey, and a repeated
      // key is a dupe that points at the log's own earlier line.
      if (draft.rejected) {
        planted.verdict = Verdict::kRejected;
      } else if (firstOfKey.count(key) != 0) {
        planted.verdict = Verdict::kDupe;
        planted.counterpartCall = station.call;
        planted.counterpartLine = firstOfKey[key];
      } else if (draft.unique) {
        firstOfKey[key] = draft.line;
        planted.verdict = Verdict::kUnique;
      } else {
        firstOfKey[key] = draft.line;
        const Event& event = m_events[draft.event];
        const int side = event.station[0] == index ? 0 : 1;
        const int other = event.station[1 - side];
        // A partner without a log gives no-log when another log also holds the call (holders
        // counts this log too), else unique.
        if (!m_stations[other].sendsLog) {
          planted.verdict = holders.at(Upper(draft.call)) > 1 ? Verdict::kNoLog : Verdict::kUnique;
        } else if (event.line[1 - side] == 0) {
          planted.verdict = Verdict::kNil;
        } else {
          planted.counterpartCall = m_stations[other].call;
          planted.counterpartLine = event.line[1 - side];
          // Otherwise the verdict stays the default kOk unless this side carries the busted call
          // or busted exchange.
          if (draft.busted) {
            planted.verdict = Verdict::kBustedCall;
          } else if (event.fault == Fault::kBustedExchange && event.side == side) {
            planted.verdict = Verdict::kBustedExchange;
          }
        }
      }
      truth.push_back(planted);
    }
    return truth;
  }

  // The contest's tour of a time: 2 from two clock hours after the start hour on, else 1 (so
  // the hours after midnight of a contest that starts late in the day are in tour 1).
  int TourAt(int64_t time) const { return HourOf(time) - m_plan.startHour >= 2 ? 2 : 1; }

  // The score the plug-in shows for the log, by its rules over the times as logged.
  long long ClaimedScore(const Station& station) const {
    std::set<std::string> seen;
    long long score = 0;
    for (const Draft& draft : station.drafts) {
      if (draft.rejected) continue;
      // Unlike Truth, tours come from the times as logged, so a fast clock can move lines into
      // tour 2 and change the claim; each distinct key scores its mode's points once.
      const std::string key = draft.call + "|" + std::to_string(draft.band) + "|" +
                              std::to_string(draft.mode) + "|" + std::to_string(TourAt(draft.time));
      if (seen.insert(key).second) score += kModePoints[draft.mode];
    }
    return score;
  }

  std::string QsoLine(const Station& station, const Draft& draft) const {
    // Frequencies sit 25 kHz into the band, so 3500 gives 3525; band -1 is written at 14025.
    const int kilohertz = draft.band < 0 ? 14025 : kBandKilohertz[draft.band] + 25;
    const char* code = draft.mode < 0 ? "FM" : kModeCodes[draft.mode];
    // Phone and FM get the two-digit report, CW and RTTY the three-digit one.
    const char* report = draft.mode == 1 || draft.mode < 0 ? "59" : "599";
    char line[512];
    std::snprintf(line, sizeof line, "QSO: %5i %2s %s %-13s %-3s %-6s %-13s %-3s %s", kilohertz,
                  code, FormatMinutes(draft.time).c_str(), station.call.c_str(), report,
                  draft.sent.c_str(), draft.call.c_str(), report, draft.received.c_str());
    return line;
  }

  GeneratedContest Write() {
    // holders is filled from every log before any call to Truth, since no-log verdicts depend on
    // the lines of other logs.
    std::unordered_map<std::string, int> holders;  // upper-case call -> logs holding it
    for (const Station& station : m_stations) {
      if (!station.sendsLog) continue;
      std::set<std::string> held;
      for (const Draft& draft : station.drafts) held.insert(Upper(draft.call));
      for (const std::string& call : held) ++holders[call];
    }
    GeneratedContest contest;
    static const char* const kLineEnds[] = {"\r\n", "\n", "\r"};
    int wrongClaims = m_plan.wrongClaims;
    for (int i = 0; i < m_plan.stations; ++i) {
      const Station& station = m_stations[i];
      if (!station.sendsLog) {
        contest.withoutLog.push_back(station.call);
        continue;
      }
      GeneratedLog log;
      log.call = station.call;
      log.fileName = station.call;
      std::replace(log.fileName.begin(), log.fileName.end(), '/', '_');
      log.fileName += ".cbr";
      log.clockOffset = station.clockOffset;
      log.truth = Truth(i, holders);
      long long claimed = ClaimedScore(station);
      // Station 0 never gets a wrong claim, just as it never gets a clock offset; a wrong claim is
      // 5 points above the score by the rules.
      if (wrongClaims > 0 && i > 0) {
        claimed += 5;
        log.claimWrong = true;
        --wrongClaims;
      }
      // Line ends rotate by log: the first gets CRLF, the second LF, the third CR, then the cycle
      // repeats.
      const std::string end = kLineEnds[contest.logs.size() % std::size(kLineEnds)];
      // Exactly kHeaderLines lines, since SortAndNumber numbers the QSO lines from kHeaderLines +
      // 1.
      const std::string header[kHeaderLines] = {
          "START-OF-LOG: 3.0",
          "CONTEST: KELM-CONTEST ",
          "CALLSIGN: " + station.call,
          std::string("CATEGORY-OPERATOR: ") + (i % 4 == 3 ? "MO-YN-AB-MIX-LP" : "SO-YN-AB-MIX-LP"),
          "CATEGORY-BAND: ALL",
          "CATEGORY-MODE: MIX",
          "CATEGORY-POWER: LOW",
          "CATEGORY-STATION: FIXED",
          "CATEGORY-TRANSMITTER: ONE",
          "CLAIMED-SCORE: " + std::to_string(claimed),
          "LOCATION: ",
          "CREATED-BY: Qarn 2.20",
          "E-MAIL: ",
          "NAME: ",
          "ADDRESS: ",
          "SOAPBOX: "};
      for (const std::string& line : header) log.text += line + end;
      for (const Draft& draft : station.drafts) log.text += QsoLine(station, draft) + end;
      log.text += "END-OF-LOG:" + end;
      contest.qsoLines += static_cast<long long>(station.drafts.size());
      contest.logs.push_back(std::move(log));
    }
    return contest;
  }

  const ContestPlan& m_plan;
  Random m_random;
  int64_t m_dayStart = 0;
  CallSpace m_space;
  std::unordered_set<std::string> m_used;  // every call handed out or busted
  std::vector<Station> m_stations;
  std::vector<Event> m_events;
  std::unordered_set<uint64_t> m_slots;
};

}  // namespace

// The plan outlives the temporary Generator, which holds it by reference until Run returns.
GeneratedContest GenerateContest(const ContestPlan& plan) {
  return Generator(plan).Run();
}
