#pragma once

// The robot's pages, rendered on the server from escaped values: usable without JavaScript,
// with a viewport line for phones, in English and Russian with a switch on every page. Each
// returns a whole HTML document (UTF-8).

#include <optional>
#include <string>
#include <vector>

#include "tools/robot/http/page_context.h"
#include "tools/robot/service/robot_service.h"

// "/": the editions, each linking to its upload form.
std::string EditionsPage(const PageContext& context, const std::vector<Edition>& editions);
// "/ID/": the upload form (a file, or the text pasted; the key for a later version).
std::string UploadFormPage(const PageContext& context, const Edition& edition);
// The answer to the form: the receipt (with the key, the first time), or the errors and
// warnings with their line numbers and the lines as sent.
std::string UploadAnswerPage(const PageContext& context, const Edition& edition,
                             const UploadResult& result);
// "/ID/received": the received list.
std::string ReceivedPage(const PageContext& context, const Edition& edition,
                         const std::vector<ReceivedEntry>& entries);
// "/ID/station/CALL?key=KEY": the station's check report when there is one (preliminary or
// final, with its remarks and the form for one; `notice` is the answer to a remark just left,
// plain text), then its versions with their receipts and differences.
std::string StationPage(const PageContext& context, const Edition& edition, const std::string& call,
                        const std::vector<StationVersion>& versions,
                        const std::optional<StationReportView>& report = std::nullopt,
                        const std::string& key = "", const std::string& notice = "");
// "/ID/results": the published results.
std::string ResultsPage(const PageContext& context, const Edition& edition,
                        const ResultsView& view);
// "/ID/station/CALL" without a key, once the results are published: the station's final report.
std::string PublicReportPage(const PageContext& context, const Edition& edition,
                             const std::string& call, const StationReportView& report);
// An error page: not found, forbidden, too large, too many uploads, storage unavailable.
std::string ErrorPage(const PageContext& context, int status, const std::string& textEn,
                      const std::string& textRu);
