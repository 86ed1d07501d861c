#include "tools/robot/http/api_routes.h"

#include "tools/robot/http/json_answers.h"
#include "tools/robot/service/edition.h"

namespace {

constexpr char kJson[] = "application/json; charset=utf-8";

void Answer(httplib::Response& response, int status, const std::string& json) {
  response.status = status;
  response.set_content(json, kJson);
}

// The edition of the path's first part; answers 404 (or 503) and gives none when there is none.
std::optional<Edition> EditionOf(RouteContext* context, const httplib::Request& request,
                                 httplib::Response& response) {
  const std::string id = request.matches[1];
  std::optional<Edition> edition;
  if (IsEditionId(id)) {
    try {
      edition = context->service->FindEdition(id);
    } catch (const StoreError& error) {
      std::string en, ru;
      DescribeStoreError(error, &en, &ru);
      Answer(response, 503, ErrorJson(en));
      return std::nullopt;
    }
  }
  if (!edition) Answer(response, 404, ErrorJson("There is no contest edition \"" + id + "\"."));
  return edition;
}

}  // namespace

void AddApiRoutes(httplib::Server* server, RouteContext* context) {
  server->Post(R"(/api/v1/editions/([^/]+)/logs)",
               [context](const httplib::Request& request, httplib::Response& response,
                         const httplib::ContentReader& reader) {
                 const std::optional<Edition> edition = EditionOf(context, request, response);
                 if (!edition) return;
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
                const std::optional<Edition> edition = EditionOf(context, request, response);
                if (!edition) return;
                const std::optional<std::string> call = CallOfPath(request.matches[2]);
                if (!call) {
                  Answer(response, 404, ErrorJson("That is not a call sign."));
                  return;
                }
                try {
                  const auto history = context->service->StationHistory(
                      edition->id, *call, request.get_param_value("key"));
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
