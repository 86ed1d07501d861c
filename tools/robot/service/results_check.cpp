/*
 * Builds a results run in memory. The counting versions go into the checker's contest in the order
 * of their bundle file names and are checked with the edition's date and start. Everything the
 * checker writes is then gathered with a standings table and the public copy of each log. Each
 * report is tied to the call of the log that has its name. The manifest records the settings, a
 * command line that repeats the check, and both the received and the public digest of each log.
 * The files are sorted by name, so the same logs and settings give the same list.
 */
#include "tools/robot/service/results_check.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "stats_version.h"
#include "tools/check/check_run.h"
#include "tools/check/result_files.h"
#include "tools/check/result_rows.h"
#include "tools/check/result_text.h"
#include "tools/robot/service/public_log.h"
#include "tools/robot/service/station_key.h"

namespace {

// Keeps the last two decimal digits: 7 gives "07" and 123 gives "23".
std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
         static_cast<char>('0' + value % 10);
}

std::string StartText(const Edition& edition) {
  return TwoDigits(edition.startHour) + ":" + TwoDigits(edition.startMinute);
}

// The date is read only when it has exactly ten characters, with the year at 0–3, the month at 5–6
// and the day at 8–9. Otherwise options.date keeps its default. atoi gives 0 for a field that is
// not digits.
CheckOptions OptionsOf(const Edition& edition, const CheckSettings& settings) {
  CheckOptions options;
  options.start = ClockTime{edition.startHour, edition.startMinute, 0};
  CalendarDate date;
  if (edition.date.size() == 10) {
    date.year = std::atoi(edition.date.substr(0, 4).c_str());
    date.month = std::atoi(edition.date.substr(5, 2).c_str());
    date.day = std::atoi(edition.date.substr(8, 2).c_str());
    options.date = date;
  }
  options.window = settings.window;
  options.penalty = settings.penalty;
  return options;
}

// category,rank,call,qso_lines,claimed_score,checked_score,report
std::string StandingsCsv(const Contest& contest) {
  // One row per station, category by category, in the order RankedCategories gives. The category
  // and the call go through CsvField; the report name does not.
  std::string text = "category,rank,call,qso_lines,claimed_score,checked_score,report\n";
  for (const ResultCategory& category : RankedCategories(contest)) {
    for (const ResultRow& row : category.rows) {
      const ContestLog& log = *row.log;
      text += CsvField(category.name) + "," + std::to_string(row.rank) + "," + CsvField(log.call) +
              "," + std::to_string(log.qsos.size()) + "," + std::to_string(log.claimed.Score()) +
              "," + std::to_string(log.checked.Score()) + "," + log.reportName + "\n";
    }
  }
  return text;
}

// publicSha must be parallel to choice.counting: entry i is the digest of the public copy of
// version i.
std::string Manifest(const Edition& edition, const CheckSettings& settings,
                     const CountingChoice& choice, const std::vector<std::string>& publicSha) {
  std::string text = "KELM results of " + edition.id + " (" + edition.name + ")\n";
  text += "checker: kelm_check " STATS_VERSION_TEXT "\n";
  text += "contest: " + edition.date + ", start " + StartText(edition) + " UTC, " +
          std::to_string(edition.hours) + " hours; deadline " + edition.deadline + "\n";
  text +=
      "late logs: " + std::string(settings.includeLate ? "included (--include-late)" : "left out") +
      "\n";
  text += "check again: " + CheckCommandLine(edition, settings) + "\n";
  text += "logs read: " + std::to_string(choice.counting.size()) + "\n";
  text += "call,version,received_utc,late,sha256_as_received,sha256_as_published,file\n";
  for (size_t i = 0; i < choice.counting.size(); ++i) {
    const StoredVersion& v = choice.counting[i];
    text += v.call + "," + std::to_string(v.version) + "," + v.receivedUtc + "," +
            (v.late ? "late" : "in time") + "," + v.sha256 + "," + publicSha[i] + "," +
            BundleLogName(v.call) + "\n";
  }
  // The left-out section appears only when some call has nothing but late versions.
  if (!choice.leftOut.empty()) {
    text += "left out, received only after the deadline: " + std::to_string(choice.leftOut.size()) +
            "\n";
    text += "call,version,received_utc,sha256_as_received\n";
    for (const StoredVersion& v : choice.leftOut) {
      text +=
          v.call + "," + std::to_string(v.version) + "," + v.receivedUtc + "," + v.sha256 + "\n";
    }
  }
  return text;
}

}  // namespace

// The same date, start, window and penalty that OptionsOf gives the checker. Late logs need no
// option here, since the bundle holds only the logs that were chosen.
std::string CheckCommandLine(const Edition& edition, const CheckSettings& settings) {
  return "kelm_check --date " + edition.date + " --start " + StartText(edition) + " --window " +
         std::to_string(settings.window) + " --penalty " + std::to_string(settings.penalty) +
         " --out results logs";
}

CheckedRun CheckCountingLogs(const Edition& edition, const CountingChoice& choice,
                             const CheckSettings& settings) {
  // In the order kelm_check reads a folder: by file name.
  std::vector<const StoredVersion*> order;
  // Pointers are sorted, so the bytes are not copied. `choice` outlives `order` within this call.
  for (const StoredVersion& version : choice.counting) order.push_back(&version);
  // Sorting by bundle file name matches the folder order kelm_check reads. A rerun on the bundle
  // then sees the logs in the same order.
  std::sort(order.begin(), order.end(), [](const StoredVersion* a, const StoredVersion* b) {
    return BundleLogName(a->call) < BundleLogName(b->call);
  });

  Contest contest;
  std::vector<SetAsideFile> setAside;
  for (const StoredVersion* version : order) {
    // The log's text is allocated in the contest's memory. The copy is skipped for an empty log.
    LogText text(version->bytes.size(), &contest.memory);
    if (!version->bytes.empty()) {
      std::memcpy(text.data(), version->bytes.data(), version->bytes.size());
    }
    std::string reason;
    const std::string path = BundleLogName(version->call);
    // A log the checker refuses is recorded under its bundle path with the reason, and
    // WriteResults receives that list.
    if (!AddContestLog(path, std::move(text), &contest, &reason)) {
      setAside.push_back({path, reason});
    }
  }
  SettleCalls(&contest);
  // The options are built only after every log has been added and the calls settled, and the start
  // is fixed before the check runs.
  const CheckOptions options = OptionsOf(edition, settings);
  FixContestStart(options, &contest);
  Progress quiet(std::cerr, false, "kelm_robot");
  CheckContest(&contest, &quiet);

  CheckedRun checked;
  ResultTexts texts;
  std::string reason;
  // `reason` is not read afterwards.
  WriteResults(contest, setAside, &texts, &reason);  // in memory: cannot fail
  for (auto& [name, bytes] : texts.Take()) {
    ResultsFile file{kResultsFolder + name, "", std::move(bytes)};
    // Files with no matching log, such as the summaries, keep an empty call. When several logs
    // match, the last one that is not superseded wins.
    for (const ContestLog& log : contest.logs) {
      if (!log.superseded && log.reportName == name) file.call = log.call;
    }
    checked.files.push_back(std::move(file));
  }
  // standings.csv sits at the top of the bundle, not under kResultsFolder.
  checked.files.push_back({"standings.csv", "", StandingsCsv(contest)});

  std::vector<std::string> publicSha;
  // This goes through choice.counting in its original order, not the sorted one, so publicSha
  // lines up with the manifest's rows.
  for (const StoredVersion& version : choice.counting) {
    ResultsFile log{BundleLogName(version.call), "", PublicLogText(version.bytes)};
    publicSha.push_back(Sha256Hex(log.bytes));
    checked.files.push_back(std::move(log));
  }
  // The final name order makes the file list the same for the same input.
  std::sort(checked.files.begin(), checked.files.end(),
            [](const ResultsFile& a, const ResultsFile& b) { return a.name < b.name; });

  // The run's number and creation time are not set here.
  checked.run.edition = edition.id;
  checked.run.includeLate = settings.includeLate;
  checked.run.window = settings.window;
  checked.run.penalty = settings.penalty;
  checked.run.manifest = Manifest(edition, settings, choice, publicSha);
  return checked;
}
