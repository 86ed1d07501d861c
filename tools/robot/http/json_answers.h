#pragma once

// The JSON API's answers, built from the service's results. Every text is UTF-8.

#include <string>
#include <vector>

#include "tools/robot/service/robot_service.h"

// The receipt of a stored version; `key` is given only with a call's first version.
std::string ReceiptJson(const StoredVersion& version, const std::vector<LogNote>& warnings,
                        const std::string& key);
// A refused log: {"errors": [...], "warnings": [...]}.
std::string RefusalJson(const UploadVerdict& verdict);
// {"error": "..."}.
std::string ErrorJson(const std::string& text);
// The received list.
std::string ReceivedJson(const std::string& edition, const std::vector<ReceivedEntry>& entries);
// A station's versions: each receipt (with the warnings of its log) and what changed.
std::string StationJson(const Edition& edition, const std::string& call,
                        const std::vector<StationVersion>& versions);
// The published results: the run and, by category, each call's rank and scores.
std::string ResultsJson(const Edition& edition, const ResultsView& view);
// A station's check report with its remarks.
std::string ReportJson(const Edition& edition, const std::string& call,
                       const StationReportView& view);
// A remark left.
std::string RemarkJson(const Remark& remark);
