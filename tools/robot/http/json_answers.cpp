/*
 * Builds the JSON API's answer bodies from the service's records using nlohmann's ordered_json, so
 * keys come out in the order they are set. ReceiptObject supplies the receipt fields both for an
 * upload receipt and for each entry of a station's version list. Notes become arrays of line and
 * text. Receipts, refusals, errors, received lists and station lists are written through Dump,
 * while results, reports and remarks are dumped directly.
 */
#include "tools/robot/http/json_answers.h"

#include <nlohmann/json.hpp>

#include "tools/robot/service/log_display.h"

namespace {

using Json = nlohmann::ordered_json;

Json NotesJson(const std::vector<LogNote>& notes) {
  Json list = Json::array();
  // Only the line number and English text are sent; a note's Russian text and the line as sent are
  // left out.
  for (const LogNote& note : notes) list.push_back({{"line", note.line}, {"text", note.text}});
  return list;
}

Json ReceiptObject(const StoredVersion& v, const std::vector<LogNote>& warnings,
                   const std::string& key) {
  Json receipt;
  receipt["receipt"] = v.receipt;
  receipt["edition"] = v.edition;
  receipt["call"] = v.call;
  receipt["version"] = v.version;
  receipt["received_utc"] = v.receivedUtc;
  receipt["sha256"] = v.sha256;
  receipt["category"] = DisplayText(v.category);
  receipt["qso_lines"] = v.qsoLines;
  receipt["valid_lines"] = v.validLines;
  receipt["computed_score"] = v.computedScore;
  // An absent claimed score becomes JSON null rather than being left out, so the key is present in
  // every receipt.
  receipt["claimed_score"] = v.claimedScore ? Json(*v.claimedScore) : Json(nullptr);
  receipt["late"] = v.late;
  // An empty key means none was issued, and it becomes null.
  receipt["key"] = key.empty() ? Json(nullptr) : Json(key);
  receipt["warnings"] = NotesJson(warnings);
  return receipt;
}

std::string Dump(const Json& json) {
  // Writes compact output and ends the body with a newline. Invalid UTF-8 in any string is
  // replaced rather than making dump throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string ReceiptJson(const StoredVersion& version, const std::vector<LogNote>& warnings,
                        const std::string& key) {
  return Dump(ReceiptObject(version, warnings, key));
}

std::string RefusalJson(const UploadVerdict& verdict) {
  return Dump(
      Json{{"errors", NotesJson(verdict.errors)}, {"warnings", NotesJson(verdict.warnings)}});
}

std::string ErrorJson(const std::string& text) {
  return Dump(Json{{"error", text}});
}

std::string ReceivedJson(const std::string& edition, const std::vector<ReceivedEntry>& entries) {
  Json logs = Json::array();
  for (const ReceivedEntry& e : entries) {
    logs.push_back({{"call", e.call},
                    {"category", DisplayText(e.category)},
                    {"qso_lines", e.qsoLines},
                    {"received_utc", e.receivedUtc},
                    {"sha256", e.sha256},
                    {"versions", e.versions},
                    {"late", e.late}});
  }
  return Dump(Json{{"edition", edition}, {"logs", logs}});
}

std::string StationJson(const Edition& edition, const std::string& call,
                        const std::vector<StationVersion>& versions) {
  Json list = Json::array();
  for (const StationVersion& entry : versions) {
    // Each version's warnings come from running JudgeUpload again on its stored bytes against the
    // edition.
    Json version = ReceiptObject(entry.version, JudgeUpload(entry.version.bytes, edition).warnings,
                                 std::string());
    // These entries are built with an empty key, so the null "key" field that ReceiptObject adds
    // is removed.
    version.erase("key");
    version["changes"] = {{"removed", entry.fromPrevious.removed},
                          {"added", entry.fromPrevious.added}};
    list.push_back(std::move(version));
  }
  return Dump(Json{{"edition", edition.id}, {"call", call}, {"versions", list}});
}

namespace {

Json RemarkObject(const Remark& remark) {
  return {{"number", remark.number},
          {"run", remark.run},
          {"line", remark.line},
          {"text", DisplayText(remark.text)},
          {"received_utc", remark.createdUtc}};
}

}  // namespace

std::string ResultsJson(const Edition& edition, const ResultsView& view) {
  Json results;
  results["edition"] = edition.id;
  results["run"] = view.run.run;
  results["published_utc"] = view.run.publishedUtc;
  Json categories = Json::array();
  for (const Standing& row : view.standings) {
    // A new category entry starts only when a row's category differs from the previous entry's, so
    // a category forms one entry only if its rows are adjacent. Categories A, A, B, A give three
    // entries.
    if (categories.empty() || categories.back()["category"] != DisplayText(row.category)) {
      categories.push_back({{"category", DisplayText(row.category)}, {"rows", Json::array()}});
    }
    categories.back()["rows"].push_back({{"rank", row.rank},
                                         {"call", row.call},
                                         {"checked_score", row.checkedScore},
                                         {"claimed_score", row.claimedScore},
                                         {"qso_lines", row.qsoLines}});
  }
  results["categories"] = std::move(categories);
  // This and the two dumps below use the library's default dump, with no trailing newline, unlike
  // Dump.
  return results.dump();
}

std::string ReportJson(const Edition& edition, const std::string& call,
                       const StationReportView& view) {
  Json report;
  report["edition"] = edition.id;
  report["call"] = call;
  report["run"] = view.run.run;
  report["final"] = view.final;
  report["report"] = DisplayLines(view.report);
  report["remarks_open"] = view.remarksOpen;
  // An edition without a disputes date gives null.
  report["disputes_until"] =
      edition.disputesUntil.empty() ? Json(nullptr) : Json(edition.disputesUntil);
  Json remarks = Json::array();
  for (const Remark& remark : view.remarks) remarks.push_back(RemarkObject(remark));
  report["remarks"] = std::move(remarks);
  return report.dump();
}

std::string RemarkJson(const Remark& remark) {
  return RemarkObject(remark).dump();
}
