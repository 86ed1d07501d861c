// The results side of the robot's service: the check over the counting logs, the publication,
// the stations' reports and remarks.

#include <algorithm>

#include "tools/robot/service/remark_rules.h"
#include "tools/robot/service/robot_service.h"
#include "tools/robot/service/station_key.h"
#include "tools/robot/service/utc_time.h"
#include "tools/robot/service/zip_archive.h"

namespace {

// The store's last run counts as the latest. 0 means the edition has no run.
int LatestRun(RobotStore* store, const std::string& edition) {
  const std::vector<ResultsRun> runs = store->ResultsRuns(edition);
  return runs.empty() ? 0 : runs.back().run;
}

// The vector is a temporary, so the matching run is moved out of it.
std::optional<ResultsRun> RunOf(RobotStore* store, const std::string& edition, int number) {
  for (ResultsRun& run : store->ResultsRuns(edition)) {
    if (run.run == number) return std::move(run);
  }
  return std::nullopt;
}

// An empty key is refused before the store is asked. A call with no stored key hash never fits.
bool KeyOfStationFits(RobotStore* store, const std::string& edition, const std::string& call,
                      const std::string& key) {
  if (key.empty()) return false;
  const std::optional<std::string> hash = store->StationKeyHash(edition, call);
  return hash && StationKeyMatches(key, *hash);
}

}  // namespace

RobotService::CheckOutcome RobotService::Check(const Edition& edition,
                                               const CheckSettings& settings) {
  // The counts are filled before the empty test, so with nothing to check the outcome still
  // reports the left-out calls, with run 0.
  CountingChoice choice =
      ChooseCountingVersions(m_store->EditionVersions(edition.id), settings.includeLate);
  CheckOutcome outcome;
  outcome.logs = choice.counting.size();
  outcome.leftOut = choice.leftOut.size();
  if (choice.counting.empty()) return outcome;
  for (StoredVersion& version : choice.counting) {
    std::optional<std::string> bytes =
        m_store->VersionBytes(edition.id, version.call, version.version);
    // A counting version whose bytes the store no longer has stops the whole check with StoreError
    // rather than checking fewer logs.
    if (!bytes) {
      throw StoreError(StoreError::kFailed, "version " + std::to_string(version.version) + " of " +
                                                version.call + " is gone");
    }
    version.bytes = std::move(*bytes);
  }
  CheckedRun checked = CheckCountingLogs(edition, choice, settings);
  // The creation time is taken after the check. The store gives the run its number.
  checked.run.createdUtc = FormatUtc(m_clock());
  outcome.run = m_store->AddResultsRun(checked.run, checked.files);
  return outcome;
}

std::optional<int> RobotService::Publish(const Edition& edition, int run) {
  // Run 0 means the latest. When the edition has no run at all, 0 stays and nothing is published.
  const int number = run == 0 ? LatestRun(m_store, edition.id) : run;
  if (number == 0 || !m_store->PublishRun(edition.id, number, FormatUtc(m_clock()))) {
    return std::nullopt;
  }
  return number;
}

std::optional<ResultsView> RobotService::PublishedResults(const Edition& edition) {
  // publishedRun is read from the store afresh, not from the caller's copy of the edition.
  const std::optional<Edition> current = m_store->FindEdition(edition.id);
  if (!current || current->publishedRun == 0) return std::nullopt;
  std::optional<ResultsRun> run = RunOf(m_store, edition.id, current->publishedRun);
  const std::optional<ResultsFile> standings =
      m_store->FindResultsFile(edition.id, current->publishedRun, "standings.csv", false);
  // Both the run's record and its standings.csv must exist to give a view.
  if (!run || !standings) return std::nullopt;
  return ResultsView{std::move(*run), ParseStandings(standings->bytes)};
}

std::optional<std::string> RobotService::PublishedFile(const Edition& edition,
                                                       const std::string& name) {
  const std::optional<Edition> current = m_store->FindEdition(edition.id);
  if (!current || current->publishedRun == 0) return std::nullopt;
  std::optional<ResultsFile> file =
      m_store->FindResultsFile(edition.id, current->publishedRun, name, false);
  if (!file) return std::nullopt;
  return std::move(file->bytes);
}

std::optional<std::string> RobotService::PublishedBundle(const Edition& edition) {
  const std::optional<Edition> current = m_store->FindEdition(edition.id);
  if (!current || current->publishedRun == 0) return std::nullopt;
  const std::optional<ResultsRun> run = RunOf(m_store, edition.id, current->publishedRun);
  if (!run) return std::nullopt;
  // manifest.txt goes in first, then the run's files in the store's order, under their bundle
  // names, which already hold their folders.
  ZipArchive zip(edition.date);
  zip.Add("manifest.txt", run->manifest);
  for (const ResultsFile& file : m_store->ResultsFiles(edition.id, run->run)) {
    zip.Add(file.name, file.bytes);
  }
  return zip.Finish();
}

std::optional<StationReportView> RobotService::StationReport(const Edition& edition,
                                                             const std::string& call,
                                                             const std::string& key) {
  const std::optional<Edition> current = m_store->FindEdition(edition.id);
  if (!current) return std::nullopt;
  const bool keyed = KeyOfStationFits(m_store, edition.id, call, key);
  // The runs read once: the latest, and the one shown.
  std::vector<ResultsRun> runs = m_store->ResultsRuns(edition.id);
  const int latest = runs.empty() ? 0 : runs.back().run;
  const int number = current->publishedRun != 0 ? current->publishedRun : keyed ? latest : 0;
  if (number == 0) return std::nullopt;
  auto run = std::find_if(runs.begin(), runs.end(),
                          [number](const ResultsRun& r) { return r.run == number; });
  // The report is looked up by the call (flag true), while files by bundle name use false.
  std::optional<ResultsFile> report = m_store->FindResultsFile(edition.id, number, call, true);
  if (run == runs.end() || !report) return std::nullopt;
  StationReportView view;
  view.run = std::move(*run);
  // final is true only when the shown run is the published one.
  view.final = current->publishedRun == number;
  view.report = std::move(report->bytes);
  // The remarks, from every run, and whether remarks are open are given only to the key's holder.
  if (keyed) {
    for (Remark& remark : m_store->Remarks(edition.id)) {
      if (remark.call == call) view.remarks.push_back(std::move(remark));
    }
    view.remarksOpen = RemarksOpen(*current, latest, m_clock());
  }
  return view;
}

RemarkResult RobotService::AddRemark(const Edition& edition, const std::string& call,
                                     const std::string& key, int line, const std::string& text) {
  RemarkResult result;
  // A wrong key returns the default result, whose kind is kForbidden.
  if (!KeyOfStationFits(m_store, edition.id, call, key)) return result;
  const std::optional<Edition> current = m_store->FindEdition(edition.id);
  const int latest = LatestRun(m_store, edition.id);
  // The clock is read once, so the open check and the remark's time agree.
  const std::time_t now = m_clock();
  if (!current || !RemarksOpen(*current, latest, now)) {
    result.kind = RemarkResult::kClosed;
    return result;
  }
  // The line is checked against the public copy of the log in the latest run. That copy keeps
  // every line number, because private lines are emptied, not removed.
  const std::optional<ResultsFile> log =
      m_store->FindResultsFile(edition.id, latest, BundleLogName(call), false);
  if (!log || !IsQsoLine(log->bytes, line)) {
    result.kind = RemarkResult::kNoSuchLine;
    return result;
  }
  if (!IsRemarkText(text)) {
    result.kind = RemarkResult::kBadText;
    return result;
  }
  Remark& remark = result.remark;
  remark.edition = edition.id;
  remark.call = call;
  // A remark is tied to the latest run, the only one remarks are taken on.
  remark.run = latest;
  remark.line = line;
  remark.text = text;
  remark.createdUtc = FormatUtc(now);
  // The store gives the remark its number.
  remark.number = m_store->AddRemark(remark);
  result.kind = RemarkResult::kAdded;
  return result;
}

std::vector<Remark> RobotService::Remarks(const std::string& edition) {
  return m_store->Remarks(edition);
}

bool RobotService::KeyFits(const std::string& edition, const std::string& call,
                           const std::string& key) {
  return KeyOfStationFits(m_store, edition, call, key);
}
