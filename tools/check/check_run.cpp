/*
 * Runs the checker end to end: gathers the files, reads them into one Contest, settles its start
 * hour and date, checks it and writes the results, turning each outcome into a CheckExit code.
 * CheckContest needs the logs, window and penalty that ReadContestLogs and FixContestStart put
 * into the Contest. Progress keeps one line on standard error, rewritten in place.
 */
#include "tools/check/check_run.h"

#include <algorithm>
#include <map>
#include <ostream>

#include "tools/check/checked_score.h"
#include "tools/check/clock_offsets.h"
#include "tools/check/cross_check.h"
#include "tools/check/output_files.h"
#include "tools/check/plugin_rules.h"
#include "tools/check/qso_index.h"
#include "tools/check/result_files.h"
#include "tools/check/result_rows.h"
#include "tools/check/result_text.h"

namespace {

std::string DateText(int64_t minutes) {
  // Keeps the first ten characters of FormatMinutes' text as the date.
  return FormatMinutes(minutes).substr(0, 10);
}

// The key that occurs most often, the lowest on a tie; `fallback` when there is none.
template <class Key>
Key MostCommon(const std::map<Key, int>& counts, Key fallback) {
  int most = 0;
  for (const auto& [key, count] : counts) {
    // Strictly greater, so among keys with equal counts the first in the map's ascending order
    // stays: hours {12: 3, 15: 3} give 12; an empty map gives the fallback.
    if (count > most) {
      most = count;
      fallback = key;
    }
  }
  return fallback;
}

}  // namespace

void Progress::Show(const char* step, size_t done, size_t total) {
  // Also guards the division below against a total of zero.
  if (!m_shown || total == 0) return;
  const int percent = static_cast<int>(done * 100 / total);
  // Steps are compared by pointer; a line is written only when the percent or step changes, e.g. 3
  // of 7 shows 42%.
  if (percent == m_lastPercent && step == m_lastStep) return;
  m_lastPercent = percent;
  m_lastStep = step;
  m_err << "\r" << m_program << ": " << step << " " << percent << "%   " << std::flush;
}

void Progress::Done() {
  if (!m_shown || m_lastStep == nullptr) return;
  // Overwrites the line with blanks wide enough for the program name and a step; clearing
  // m_lastStep makes the next Show write even at the same percent.
  m_err << "\r" << std::string(m_program.size() + 40, ' ') << "\r" << std::flush;
  m_lastStep = nullptr;
}

void ReadContestLogs(const std::vector<std::string>& files, Contest* contest,
                     std::vector<SetAsideFile>* setAside, Progress* progress) {
  for (size_t i = 0; i < files.size(); ++i) {
    progress->Show("reading the logs", i, files.size());
    LogText text;
    std::string reason;
    // A file fails either in reading or in joining the contest; the reason comes from whichever
    // step failed.
    if (!ReadLogFile(files[i], &contest->memory, &text, &reason) ||
        !AddContestLog(files[i], std::move(text), contest, &reason)) {
      setAside->push_back({files[i], reason});
    }
  }
  SettleCalls(contest);
}

void FixContestStart(const CheckOptions& options, Contest* contest) {
  std::map<int, int> hours;
  std::map<std::string, int> dates;
  for (const ContestLog& log : contest->logs) {
    if (log.superseded) continue;
    // Each log votes with its earliest readable QSO time; superseded logs and logs with none do
    // not vote.
    int64_t first = INT64_MAX;
    for (const LogQso& qso : log.qsos) {
      if (qso.Readable()) first = std::min(first, qso.Time());
    }
    if (first == INT64_MAX) continue;
    ++hours[HourOf(first)];
    ++dates[DateText(first)];
  }
  // Only the hour of --start is used.
  contest->startHour = options.start ? options.start->hour : MostCommon(hours, 0);
  if (options.date) {
    contest->date =
        DateText(MinutesOf(options.date->year, options.date->month, options.date->day, 0, 0));
  } else {
    contest->date = MostCommon(dates, std::string("(no date)"));
  }
  contest->window = options.window;
  contest->penalty = options.penalty;
}

void CheckContest(Contest* contest, Progress* progress) {
  const uint32_t count = static_cast<uint32_t>(contest->logs.size());
  PluginRules rules(*contest);
  std::vector<QsoIndex> indexes(count);
  for (uint32_t i = 0; i < count; ++i) {
    progress->Show("judging by the rules", i, count);
    // Superseded logs get no claimed score and keep an unbuilt index.
    if (contest->logs[i].superseded) continue;
    contest->logs[i].claimed = rules.Apply(contest, i, 0);
    indexes[i].Build(contest->logs[i], &contest->memory);
  }
  // Each log judged as its clock kept time; its time differences against the others show
  // whether it did.
  CrossChecker checker(contest, indexes);
  std::vector<int64_t> differences;
  std::vector<uint32_t> offLogs;
  for (uint32_t i = 0; i < count; ++i) {
    progress->Show("cross-checking", i, count);
    ContestLog& log = contest->logs[i];
    if (log.superseded) continue;
    // Needs every log's index built, hence the separate first loop.
    checker.JudgeLog(i, &differences);
    log.offset = OffsetOf(differences, contest->window, &log.offsetMatches);
    if (log.offset != 0) offLogs.push_back(i);
  }
  // The logs whose clocks were off judged again with their offsets taken out, and the QSOs
  // that meet them.
  RefineOffsets(contest, indexes, offLogs);
  for (const uint32_t i : offLogs) {
    // The return value is not kept here: claimed stays as the first pass, at offset 0, gave it.
    rules.Apply(contest, i, contest->logs[i].offset);
  }
  checker.JudgeAgainAround(offLogs);
  for (ContestLog& log : contest->logs) {
    if (!log.superseded) log.checked = CheckedScore(*contest, rules, log);
  }
  NameReports(contest);
}

int RunCheck(const CheckOptions& options, const std::string& program, std::ostream& out,
             std::ostream& err, bool showProgress) {
  std::vector<std::string> files;
  std::string error;
  if (!GatherLogFiles(options.inputs, &files, &error)) {
    err << program << ": " << error << "\n";
    return kCheckUnreadable;
  }
  Progress progress(err, showProgress, program);
  Contest contest;
  std::vector<SetAsideFile> setAside;
  ReadContestLogs(files, &contest, &setAside, &progress);
  progress.Done();
  for (const SetAsideFile& file : setAside) {
    err << program << ": " << file.path << ": set aside: " << file.reason << "\n";
  }
  // Set-aside files are reported before this, so an input that is all set aside still names its
  // files.
  if (contest.logs.empty()) {
    err << program << ": no log to check" << (files.empty() ? " (no file found)" : "") << "\n";
    return kCheckNoLogs;
  }
  FixContestStart(options, &contest);
  CheckContest(&contest, &progress);
  progress.Done();

  // Superseded logs and logs with problems also turn the exit code to 6, once results are written.
  bool anySetAside = !setAside.empty();
  for (const ContestLog& log : contest.logs) {
    if (log.superseded) {
      err << program << ": " << log.path << ": superseded by the later log of " << log.call << "\n";
      anySetAside = true;
      continue;
    }
    for (const std::string& problem : log.problems) {
      err << program << ": " << log.path << ", " << problem << "\n";
      anySetAside = true;
    }
  }

  OutputFiles outputs(options.out);
  // Prepare, write and commit in that order; any failure stops the rest and gives exit 5.
  if (!outputs.Prepare(&error) || !WriteResults(contest, setAside, &outputs, &error) ||
      !outputs.Commit(&error)) {
    err << program << ": " << error << "; the results were not written\n";
    return kCheckUnwritable;
  }
  size_t logs = 0;
  size_t lines = 0;
  for (const ContestLog& log : contest.logs) {
    if (log.superseded) continue;
    ++logs;
    lines += log.qsos.size();
  }
  out << Counted(static_cast<long long>(logs), "log", "logs") << " checked ("
      << Counted(static_cast<long long>(lines), "QSO line", "QSO lines") << "); results in "
      << options.out << "\n";
  return anySetAside ? kCheckSetAside : kCheckOk;
}
