/*
 * Takes the stations' uploads and keys. An upload is judged first, and an accepted one is handled
 * in one transaction with the station locked. There a repeated digest returns the earlier version,
 * a later version needs the stored key, the first version gets a new key, and the log is inserted
 * as the next version. The history, the key renewal and the received list read the store.
 * ReceivedList picks each call's counting version: the latest sent in time, else the latest of
 * all.
 */
#include "tools/robot/service/robot_service.h"

#include <map>

#include "tools/robot/service/station_key.h"
#include "tools/robot/service/utc_time.h"

namespace {

// "2025-UA9XKL-3-1F0C2A9B": the edition, the call ('/' as '-'), the version and the start of
// the digest.
std::string ReceiptNumber(const std::string& edition, const std::string& call, int version,
                          const std::string& sha256) {
  std::string number = edition + "-";
  for (char c : call) number.push_back(c == '/' ? '-' : c);
  number += "-" + std::to_string(version) + "-";
  // Only a to f are upper-cased. For edition "E", call "R1/P", version 3 and a digest starting
  // "1f0c2a9b", the result is "E-R1-P-3-1F0C2A9B".
  for (char c : sha256.substr(0, 8)) number.push_back(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  return number;
}

}  // namespace

std::vector<Edition> RobotService::Editions() {
  return m_store->Editions();
}

std::optional<Edition> RobotService::FindEdition(const std::string& id) {
  return m_store->FindEdition(id);
}

UploadResult RobotService::Upload(const Edition& edition, std::string_view bytes,
                                  const std::string& key) {
  UploadResult result;
  result.verdict = JudgeUpload(bytes, edition);
  // A refused log leaves kind at its default, kRefused, and nothing is stored.
  if (!result.verdict.Accepted()) return result;

  const std::string sha256 = Sha256Hex(bytes);
  const std::string& call = result.verdict.call;
  const std::time_t now = m_clock();
  std::unique_ptr<StoreTransaction> transaction = m_store->Begin();
  // The lock is taken before any read, so the duplicate test, the key test and the version number
  // are all read under it.
  transaction->LockStation(edition.id, call);
  // A repeat returns before the key test, so the same bytes give back the same receipt without a
  // key. Nothing is committed then.
  if (std::optional<StoredVersion> stored = transaction->VersionBySha(edition.id, call, sha256)) {
    result.kind = UploadResult::kRepeated;
    result.version = std::move(*stored);
    return result;
  }
  if (std::optional<std::string> hash = transaction->StationKeyHash(edition.id, call)) {
    if (!StationKeyMatches(key, *hash)) {
      result.kind = UploadResult::kForbidden;
      return result;
    }
  } else {
    // Only the hash is stored; the key itself leaves only in the result, this once.
    result.key = NewStationKey();
    transaction->PutStationKeyHash(edition.id, call, HashStationKey(result.key));
  }
  StoredVersion& version = result.version;
  version.edition = edition.id;
  version.call = call;
  version.version = transaction->LastVersion(edition.id, call) + 1;
  version.receipt = ReceiptNumber(edition.id, call, version.version, sha256);
  version.receivedUtc = FormatUtc(now);
  version.sha256 = sha256;
  version.category = result.verdict.category;
  version.qsoLines = result.verdict.qsoLines;
  version.validLines = result.verdict.validLines;
  version.computedScore = result.verdict.computedScore;
  version.claimedScore = result.verdict.claimedScore;
  // Lateness is judged by the service's clock at receipt.
  version.late = IsAfterDeadline(edition, now);
  version.bytes.assign(bytes.data(), bytes.size());
  transaction->InsertVersion(version);
  transaction->Commit();
  // The bytes are dropped after the commit, so the result carries the version without them.
  version.bytes.clear();
  result.kind = UploadResult::kStored;
  return result;
}

std::vector<ReceivedEntry> RobotService::Received(const std::string& edition) {
  return ReceivedList(m_store->EditionVersions(edition));
}

std::optional<std::vector<StationVersion>> RobotService::StationHistory(const std::string& edition,
                                                                        const std::string& call,
                                                                        const std::string& key) {
  const std::optional<std::string> hash = m_store->StationKeyHash(edition, call);
  // A call with no key hash, which means no version, and a wrong key are both answered with none.
  if (!hash || !StationKeyMatches(key, *hash)) return std::nullopt;
  std::vector<StationVersion> history;
  for (StoredVersion& version : m_store->StationVersions(edition, call)) {
    StationVersion entry;
    if (!history.empty()) {
      // Each version is compared with the one before it in the store's order. The previous bytes
      // are still there because that version was moved into its entry whole.
      entry.fromPrevious = DiffQsoLines(history.back().version.bytes, version.bytes);
    }
    entry.version = std::move(version);
    history.push_back(std::move(entry));
  }
  return history;
}

std::optional<std::string> RobotService::RenewKey(const std::string& edition,
                                                  const std::string& call) {
  std::unique_ptr<StoreTransaction> transaction = m_store->Begin();
  transaction->LockStation(edition, call);
  // Returning here leaves the transaction uncommitted, so nothing changes for a call that has no
  // key.
  if (!transaction->StationKeyHash(edition, call)) return std::nullopt;
  std::string key = NewStationKey();
  transaction->PutStationKeyHash(edition, call, HashStationKey(key));
  transaction->Commit();
  return key;
}

std::vector<ReceivedEntry> ReceivedList(const std::vector<StoredVersion>& versions) {
  // By call (the versions come by call and version): the latest in time, else the latest.
  std::map<std::string, std::pair<const StoredVersion*, int>> counting;
  for (const StoredVersion& version : versions) {
    // operator[] creates an empty entry on a call's first version. The map keeps the list ordered
    // by call.
    auto& [chosen, count] = counting[version.call];
    ++count;
    // A version replaces the choice unless it is late and the chosen one is not. For example,
    // versions 1 and 2 in time and 3 late choose 2. When every version is late, the last one is
    // chosen.
    if (!chosen || !version.late || chosen->late) chosen = &version;
  }
  std::vector<ReceivedEntry> list;
  for (const auto& [call, choice] : counting) {
    const StoredVersion& version = *choice.first;
    // The count covers every version of the call, late ones included.
    list.push_back({call, version.category, version.qsoLines, version.receivedUtc, version.sha256,
                    choice.second, version.late});
  }
  return list;
}
