/*
 * Registers the robot's JSON API on an httplib server. Each handler first resolves the edition
 * from the first path capture, and station routes also resolve the call from the second. When
 * either is missing, the helpers answer 404 or 503 themselves and the handler returns. The handler
 * then asks context->service for the data and writes JSON with a status. A StoreError from the
 * service becomes 503 with the English description, either through Guarded or through an inline
 * try.
 */
#include "tools/robot/http/api_routes.h"

#include <nlohmann/json.hpp>

#include "tools/robot/http/json_answers.h"
#include "tools/robot/service/edition.h"

namespace {

constexpr char kJson[] = "application/json; charset=utf-8";

// Every answer passes through here, so every body is sent as JSON in UTF-8.
void Answer(httplib::Response& response, int status, const std::string& json) {
  response.status = status;
  response.set_content(json, kJson);
}

// The edition of the path's first part; answers 404 (or 503) and gives none when there is none.
std::optional<Edition> EditionOf(RouteContext* context, const httplib::Request& request,
                                 httplib::Response& response) {
  const std::string id = request.matches[1];
  std::optional<Edition> edition;
  // An id that IsEditionId rejects never reaches the store and ends as 404, just like an unknown
  // edition.
  if (IsEditionId(id)) {
    try {
      edition = context->service->FindEdition(id);
    } catch (const StoreError& error) {
      std::string en, ru;
      // DescribeStoreError fills both en and ru, but only en reaches the answer.
      DescribeStoreError(error, &en, &ru);
      Answer(response, 503, ErrorJson(en));
      return std::nullopt;
    }
  }
  if (!edition) Answer(response, 404, ErrorJson("There is no contest edition \"" + id + "\"."));
  return edition;
}

// The edition and the call of a station's path (/editions/ID/stations/CALL...); answers 404 (or
// 503) and gives false when either is none.
bool StationOf(RouteContext* context, const httplib::Request& request, httplib::Response& response,
               std::optional<Edition>* edition, std::optional<std::string>* call) {
  *edition = EditionOf(context, request, response);
  if (!*edition) return false;
  *call = CallOfPath(request.matches[2]);
  if (!*call) Answer(response, 404, ErrorJson("That is not a call sign."));
  return call->has_value();
}

// Runs an answer's work, answering a storage failure with 503.
template <typename Work>
void Guarded(httplib::Response& response, Work work) {
  // Only StoreError is caught. A 503 here overwrites any answer that work set before the throw.
  try {
    work();
  } catch (const StoreError& error) {
    std::string en, ru;
    DescribeStoreError(error, &en, &ru);
    Answer(response, 503, ErrorJson(en));
  }
}

// The remark a request's JSON body asks for: {"line": N, "text": "..."}; false when the body
// is not such an object.
bool RemarkOfBody(const std::string& body, int* line, std::string* text) {
  // Parsing with exceptions turned off yields a discarded value on bad JSON, which is_object
  // rejects, so malformed bodies give false instead of throwing.
  const nlohmann::json request = nlohmann::json::parse(body, nullptr, false);
  if (!request.is_object() || !request.contains("line") || !request.contains("text") ||
      !request["line"].is_number_integer() || !request["text"].is_string()) {
    return false;
  }
  const long long number = request["line"].get<long long>();
  // Lines outside 1..10000000 are refused, which keeps the cast to int in range: 0 or -3 give
  // false, 42 passes.
  if (number < 1 || number > 10000000) return false;
  *line = static_cast<int>(number);
  *text = request["text"].get<std::string>();
  return true;
}

void AddResultsApiRoutes(httplib::Server* server, RouteContext* context) {
  server->Get(R"(/api/v1/editions/([^/]+)/results)",
              [context](const httplib::Request& request, httplib::Response& response) {
                const std::optional<Edition> edition = EditionOf(context, request, response);
                if (!edition) return;
                Guarded(response, [&] {
                  // An edition without published results answers 404, not an empty list.
                  if (const auto results = context->service->PublishedResults(*edition)) {
                    Answer(response, 200, ResultsJson(*edition, *results));
                  } else {
                    Answer(response, 404,
                           ErrorJson("The results of " + edition->id + " are not published yet."));
                  }
                });
              });

  server->Get(R"(/api/v1/editions/([^/]+)/stations/(.+)/report)",
              [context](const httplib::Request& request, httplib::Response& response) {
                std::optional<Edition> edition;
                std::optional<std::string> call;
                if (!StationOf(context, request, response, &edition, &call)) return;
                const std::string key = request.get_param_value("key");
                Guarded(response, [&] {
                  // A view means the report is shown. Otherwise 403 is chosen only while no run is
                  // published and the key does not fit the call. Every other case, such as a
                  // fitting key with no report, gives 404.
                  if (const auto view = context->service->StationReport(*edition, *call, key)) {
                    Answer(response, 200, ReportJson(*edition, *call, *view));
                  } else if (edition->publishedRun == 0 &&
                             !context->service->KeyFits(edition->id, *call, key)) {
                    Answer(response, 403,
                           ErrorJson("Give the key of " + *call + "'s first receipt as ?key=."));
                  } else {
                    Answer(response, 404, ErrorJson("There is no check report of " + *call + "."));
                  }
                });
              });

  server->Post(
      R"(/api/v1/editions/([^/]+)/stations/(.+)/remarks)",
      [context](const httplib::Request& request, httplib::Response& response) {
        std::optional<Edition> edition;
        std::optional<std::string> call;
        if (!StationOf(context, request, response, &edition, &call)) return;
        int line = 0;
        std::string text;
        // The body is checked before the store is touched, so a bad body answers 400 even when the
        // key is wrong.
        if (!RemarkOfBody(request.body, &line, &text)) {
          Answer(response, 400, ErrorJson("Send {\"line\": N, \"text\": \"...\"} as JSON."));
          return;
        }
        Guarded(response, [&] {
          const RemarkResult result = context->service->AddRemark(
              *edition, *call, request.get_param_value("key"), line, text);
          // Each RemarkResult kind maps to one status: 201 added, 403 key refused, 409 closed, and
          // 422 for an unknown line or a bad text.
          switch (result.kind) {
            case RemarkResult::kAdded:
              Answer(response, 201, RemarkJson(result.remark));
              break;
            case RemarkResult::kForbidden:
              Answer(response, 403,
                     ErrorJson("Give the key of " + *call + "'s first receipt as ?key=."));
              break;
            case RemarkResult::kClosed:
              Answer(response, 409, ErrorJson("Remarks are not taken now."));
              break;
            case RemarkResult::kNoSuchLine:
              Answer(response, 422,
                     ErrorJson("Line " + std::to_string(line) +
                               " is no QSO line of the checked log."));
              break;
            case RemarkResult::kBadText:
              Answer(response, 422, ErrorJson("A remark is 1 to 1000 bytes of UTF-8 text."));
              break;
          }
        });
      });
}

}  // namespace

void AddApiRoutes(httplib::Server* server, RouteContext* context) {
  // Before the station's route, whose call part would take "CALL/report".
  AddResultsApiRoutes(server, context);

  server->Post(R"(/api/v1/editions/([^/]+)/logs)",
               [context](const httplib::Request& request, httplib::Response& response,
                         const httplib::ContentReader& reader) {
                 const std::optional<Edition> edition = EditionOf(context, request, response);
                 if (!edition) return;
                 // TakeUpload picks the status. 200 and 201 both carry a receipt, and 422 carries
                 // the refusal verdict. Any other status carries the English text, and 429 also
                 // asks the client to retry after 60 seconds.
                 const UploadAnswer answer = TakeUpload(*context, request, reader, *edition, false);
                 const UploadResult& result = answer.result;
                 switch (answer.status) {
                   case 200:
                   case 201:
                     Answer(response, answer.status,
                            ReceiptJson(result.version, result.verdict.warnings, result.key));
                     break;
                   case 422:
                     Answer(response, 422, RefusalJson(result.verdict));
                     break;
                   default:
                     if (answer.status == 429) response.set_header("Retry-After", "60");
                     Answer(response, answer.status, ErrorJson(answer.textEn));
                 }
               });

  server->Get(R"(/api/v1/editions/([^/]+)/logs)", [context](const httplib::Request& request,
                                                            httplib::Response& response) {
    const std::optional<Edition> edition = EditionOf(context, request, response);
    if (!edition) return;
    // Store failures are caught inline here with the same 503 answer that Guarded gives.
    try {
      Answer(response, 200, ReceivedJson(edition->id, context->service->Received(edition->id)));
    } catch (const StoreError& error) {
      std::string en, ru;
      DescribeStoreError(error, &en, &ru);
      Answer(response, 503, ErrorJson(en));
    }
  });

  server->Get(R"(/api/v1/editions/([^/]+)/stations/(.+))",
              [context](const httplib::Request& request, httplib::Response& response) {
                std::optional<Edition> edition;
                std::optional<std::string> call;
                if (!StationOf(context, request, response, &edition, &call)) return;
                try {
                  const auto history = context->service->StationHistory(
                      edition->id, *call, request.get_param_value("key"));
                  // Without a history the answer is 403 asking for the key, not 404.
                  if (!history) {
                    Answer(response, 403,
                           ErrorJson("Give the key of " + *call + "'s first receipt as ?key=."));
                  } else {
                    Answer(response, 200, StationJson(*edition, *call, *history));
                  }
                } catch (const StoreError& error) {
                  std::string en, ru;
                  DescribeStoreError(error, &en, &ru);
                  Answer(response, 503, ErrorJson(en));
                }
              });
}
