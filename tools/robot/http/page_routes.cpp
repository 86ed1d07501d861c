/*
 * Registers the robot's HTML pages on an httplib server, all sharing the service held by the
 * RouteContext. Each handler first builds a PageContext from the request, then resolves the
 * edition from the path's first capture and, on station paths, the call from the second. A failed
 * lookup has already written its 404 or 503 answer, so the handler only returns. Work that reads
 * storage runs inside Guarded, which turns a StoreError into a 503 page. The station's GET and
 * POST both end in StationAnswer, which chooses between the keyed page, the public report and a
 * 403.
 */
#include "tools/robot/http/page_routes.h"

#include <cstdlib>

#include "tools/robot/http/pages.h"
#include "tools/robot/http/results_texts.h"
#include "tools/robot/service/edition.h"

namespace {

constexpr char kHtml[] = "text/html; charset=utf-8";

// Splits the Cookie header on ';', trims the leading spaces of each pair, and gives the value of
// the first pair whose name matches exactly; "a=1; lang=ru" with "lang" gives "ru". Because "=" is
// part of the compared prefix, "language=x" does not match "lang". Without such a pair the result
// is empty.
std::string CookieValue(const httplib::Request& request, const std::string& name) {
  const std::string cookies = request.get_header_value("Cookie");
  size_t at = 0;
  while (at < cookies.size()) {
    size_t end = cookies.find(';', at);
    if (end == std::string::npos) end = cookies.size();
    std::string pair = cookies.substr(at, end - at);
    // A pair made only of spaces becomes empty here, because erasing up to npos clears the whole
    // string.
    pair.erase(0, pair.find_first_not_of(' '));
    if (pair.compare(0, name.size() + 1, name + "=") == 0) return pair.substr(name.size() + 1);
    // Steps past the ';'. After the last pair, `at` passes the size and the loop ends.
    at = end + 1;
  }
  return "";
}

// Percent-encodes every byte except letters, digits and - _ . ~, using uppercase hex, so "a b"
// becomes "a%20b".
std::string PercentEncoded(const std::string& text) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      encoded.push_back(static_cast<char>(c));
    } else {
      // The high nibble comes first, then the low one; byte 0xD0 becomes "%D0".
      encoded += {'%', kDigits[c >> 4], kDigits[c & 15]};
    }
  }
  return encoded;
}

// The page's language and path; a lang= in the query is kept in a cookie.
PageContext ContextOf(const httplib::Request& request, httplib::Response& response) {
  PageContext context;
  // This is empty when the query has no lang=.
  const std::string queryLang = request.get_param_value("lang");
  // PickLanguage weighs the query, the cookie and the browser's Accept-Language header together.
  context.lang = PickLanguage(queryLang, CookieValue(request, "lang"),
                              request.get_header_value("Accept-Language"));
  // Only the two known values are stored, so an unknown lang= leaves any earlier cookie as it was.
  // 31536000 seconds is 365 days.
  if (queryLang == "en" || queryLang == "ru") {
    response.set_header("Set-Cookie",
                        "lang=" + queryLang + "; Path=/; Max-Age=31536000; SameSite=Lax");
  }
  context.path = request.path;
  // Rebuilds the rest of the query without lang, re-encoding each name and value, so that the
  // language switch can add its own lang= without repeating one already there.
  for (const auto& [name, value] : request.params) {
    if (name == "lang") continue;
    if (!context.query.empty()) context.query += "&";
    context.query += PercentEncoded(name) + "=" + PercentEncoded(value);
  }
  return context;
}

// Sets the status and the HTML content type together, so no page goes out with the default type.
void Page(httplib::Response& response, int status, const std::string& html) {
  response.status = status;
  response.set_content(html, kHtml);
}

// Both texts are given; ErrorPage shows the one for the context's language.
void ErrorAnswer(const PageContext& context, httplib::Response& response, int status,
                 const std::string& en, const std::string& ru) {
  Page(response, status, ErrorPage(context, status, en, ru));
}

// The edition of the path's first part; answers 404 (or 503) and gives none when there is none.
std::optional<Edition> EditionOf(RouteContext* routes, const PageContext& context,
                                 const httplib::Request& request, httplib::Response& response) {
  // The first capture of the route's pattern, which is the path's first part.
  const std::string id = request.matches[1];
  std::optional<Edition> edition;
  // Only an ID of the right form reaches storage; any other gets the 404 below without a lookup.
  if (IsEditionId(id)) {
    try {
      edition = routes->service->FindEdition(id);
    } catch (const StoreError& error) {
      std::string en, ru;
      DescribeStoreError(error, &en, &ru);
      ErrorAnswer(context, response, 503, en, ru);
      return std::nullopt;
    }
  }
  // Both a malformed ID and an unknown one end here.
  if (!edition) {
    ErrorAnswer(context, response, 404, "There is no such contest edition.",
                "Такого соревнования нет.");
  }
  return edition;
}

// The edition and the call of a station's path (/ID/station/CALL); answers 404 (or 503) and
// gives false when either is none.
bool StationOf(RouteContext* routes, const PageContext& context, const httplib::Request& request,
               httplib::Response& response, std::optional<Edition>* edition,
               std::optional<std::string>* call) {
  *edition = EditionOf(routes, context, request, response);
  // EditionOf has already written the 404 or 503.
  if (!*edition) return false;
  *call = CallOfPath(request.matches[2]);
  // The second capture is the rest of the path after /station/. CallOfPath gives nothing when that
  // is not a call.
  if (!*call) {
    ErrorAnswer(context, response, 404, "That is not a call sign.", "Это не позывной.");
  }
  // True only when both the edition and the call were found. When it is false, the response
  // already holds the error page.
  return call->has_value();
}

// Runs a page's work, answering a storage failure with 503.
template <typename Work>
void Guarded(const PageContext& context, httplib::Response& response, Work work) {
  // Only StoreError is caught; any other exception goes on to the server.
  try {
    work();
  } catch (const StoreError& error) {
    std::string en, ru;
    DescribeStoreError(error, &en, &ru);
    ErrorAnswer(context, response, 503, en, ru);
  }
}

// The station's page: with its key, its versions and its report (preliminary or final); without
// it, once the results are published, the final report alone; else 403.
void StationAnswer(RouteContext* routes, const PageContext& context, const Edition& edition,
                   const std::string& call, const std::string& key, const std::string& notice,
                   int status, httplib::Response& response) {
  // A history coming back means the key opened the station's versions. Only then is the key passed
  // on for the report; otherwise the report is asked for with an empty key.
  const auto history = routes->service->StationHistory(edition.id, call, key);
  const auto report = routes->service->StationReport(edition, call, history ? key : "");
  if (history) {
    Page(response, status, StationPage(context, edition, call, *history, report, key, notice));
  } else if (report) {
    // Without a history, a GET's 200 stays 200. Any other status, such as a remark's 201 or 409,
    // is answered as 403 with the public report.
    Page(response, status == 200 ? 200 : 403, PublicReportPage(context, edition, call, *report));
  } else {
    // This branch is reached when there is neither a keyed history nor a report.
    ErrorAnswer(context, response, 403,
                "This page needs the key given with the first receipt of " + call + ".",
                "Для этой страницы нужен ключ из первой квитанции " + call + ".");
  }
}

}  // namespace

void AddPageRoutes(httplib::Server* server, RouteContext* routes) {
  // The edition list is read under Guarded, so a storage failure becomes a 503 page.
  server->Get("/", [routes](const httplib::Request& request, httplib::Response& response) {
    const PageContext context = ContextOf(request, response);
    Guarded(context, response,
            [&] { Page(response, 200, EditionsPage(context, routes->service->Editions())); });
  });

  // A bare first part without the trailing slash. An ID of the right form is redirected to its
  // slash form, where it is looked up; anything else gets a plain 404 with no page and no language
  // cookie.
  server->Get(R"(/([^/]+))", [](const httplib::Request& request, httplib::Response& response) {
    if (!IsEditionId(request.matches[1].str())) {
      response.status = 404;
      return;
    }
    response.set_redirect("/" + std::string(request.matches[1]) + "/");
  });

  server->Get(
      R"(/([^/]+)/)", [routes](const httplib::Request& request, httplib::Response& response) {
        const PageContext context = ContextOf(request, response);
        if (const std::optional<Edition> edition = EditionOf(routes, context, request, response)) {
          Page(response, 200, UploadFormPage(context, *edition));
        }
      });

  // This POST handler takes a ContentReader, so the body is read inside TakeUpload rather than
  // given already read.
  server->Post(
      R"(/([^/]+)/)", [routes](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        const PageContext context = ContextOf(request, response);
        const std::optional<Edition> edition = EditionOf(routes, context, request, response);
        if (!edition) return;
        const UploadAnswer answer = TakeUpload(*routes, request, reader, *edition, true);
        // These four statuses have their own answer page showing the receipt, the errors or the
        // need for a key. Any other status from TakeUpload gets the error page with the upload's
        // own texts.
        if (answer.status == 200 || answer.status == 201 || answer.status == 403 ||
            answer.status == 422) {
          Page(response, answer.status, UploadAnswerPage(context, *edition, answer.result));
        } else {
          // 429 tells the client to wait 60 seconds before trying again.
          if (answer.status == 429) response.set_header("Retry-After", "60");
          ErrorAnswer(context, response, answer.status, answer.textEn, answer.textRu);
        }
      });

  server->Get(R"(/([^/]+)/received)", [routes](const httplib::Request& request,
                                               httplib::Response& response) {
    const PageContext context = ContextOf(request, response);
    const std::optional<Edition> edition = EditionOf(routes, context, request, response);
    if (!edition) return;
    // The received list is read under Guarded, because it comes from storage.
    Guarded(context, response, [&] {
      Page(response, 200, ReceivedPage(context, *edition, routes->service->Received(edition->id)));
    });
  });

  server->Get(R"(/([^/]+)/results)", [routes](const httplib::Request& request,
                                              httplib::Response& response) {
    const PageContext context = ContextOf(request, response);
    const std::optional<Edition> edition = EditionOf(routes, context, request, response);
    if (!edition) return;
    Guarded(context, response, [&] {
      // There are no results before publication, so this route answers 404 until then.
      if (const auto results = routes->service->PublishedResults(*edition)) {
        Page(response, 200, ResultsPage(context, *edition, *results));
      } else {
        ErrorAnswer(context, response, 404, "The results are not published yet.",
                    "Результаты ещё не опубликованы.");
      }
    });
  });

  // The published run's files: the results table, and the bundle to check them again.
  server->Get(R"(/([^/]+)/(results\.csv|bundle\.zip))", [routes](const httplib::Request& request,
                                                                 httplib::Response& response) {
    const PageContext context = ContextOf(request, response);
    const std::optional<Edition> edition = EditionOf(routes, context, request, response);
    if (!edition) return;
    // By the pattern, the second capture is either "results.csv" or "bundle.zip".
    const bool bundle = request.matches[2] == "bundle.zip";
    Guarded(context, response, [&] {
      const std::optional<std::string> bytes =
          bundle ? routes->service->PublishedBundle(*edition)
                 : routes->service->PublishedFile(*edition, "results/results.csv");
      if (!bytes) {
        ErrorAnswer(context, response, 404, "The results are not published yet.",
                    "Результаты ещё не опубликованы.");
        return;
      }
      // For an edition E, the file is offered as "kelm-E-results.zip" or "kelm-E-results.csv".
      const std::string name = "kelm-" + edition->id + (bundle ? "-results.zip" : "-results.csv");
      response.set_header("Content-Disposition", "attachment; filename=\"" + name + "\"");
      response.set_content(*bytes, bundle ? "application/zip" : "text/csv; charset=utf-8");
    });
  });

  // (.+) takes the whole rest of the path, slashes included; CallOfPath decides whether it is a
  // call.
  server->Get(R"(/([^/]+)/station/(.+))",
              [routes](const httplib::Request& request, httplib::Response& response) {
                const PageContext context = ContextOf(request, response);
                std::optional<Edition> edition;
                std::optional<std::string> call;
                if (!StationOf(routes, context, request, response, &edition, &call)) return;
                Guarded(context, response, [&] {
                  // An absent key gives an empty string, so StationAnswer can only show the public
                  // report or a 403.
                  const std::string key = request.get_param_value("key");
                  StationAnswer(routes, context, *edition, *call, key, "", 200, response);
                });
              });

  // A remark on the station's preliminary results, from the form on its page.
  server->Post(R"(/([^/]+)/station/(.+))", [routes](const httplib::Request& request,
                                                    httplib::Response& response) {
    const PageContext context = ContextOf(request, response);
    std::optional<Edition> edition;
    std::optional<std::string> call;
    if (!StationOf(routes, context, request, response, &edition, &call)) return;
    Guarded(context, response, [&] {
      const std::string key = request.get_param_value("key");
      const std::string lineText = request.get_param_value("line");
      // Texts longer than 8 characters give 0, which keeps atoi within int range (99999999 is the
      // largest that passes). A non-numeric text also gives 0.
      const int line = lineText.size() <= 8 ? std::atoi(lineText.c_str()) : 0;
      const RemarkResult result =
          routes->service->AddRemark(*edition, *call, key, line, request.get_param_value("text"));
      // The notices are taken in the page's language.
      const ResultsTexts& texts = ResultsTextsOf(context.lang);
      // Each outcome re-renders the station page with its own status: 201 added, 403 forbidden,
      // 409 closed, 422 for a bad line or text. StationAnswer's fallback still applies when the
      // key opens no history.
      switch (result.kind) {
        case RemarkResult::kAdded:
          StationAnswer(routes, context, *edition, *call, key, texts.remarkAdded, 201, response);
          break;
        case RemarkResult::kForbidden:
          // No notice is shown here: StationAnswer itself turns the missing history into the
          // public report or a 403 page.
          StationAnswer(routes, context, *edition, *call, key, "", 403, response);
          break;
        case RemarkResult::kClosed:
          StationAnswer(routes, context, *edition, *call, key, texts.remarkClosedAnswer, 409,
                        response);
          break;
        case RemarkResult::kNoSuchLine:
          StationAnswer(routes, context, *edition, *call, key, texts.remarkNoSuchLine, 422,
                        response);
          break;
        case RemarkResult::kBadText:
          StationAnswer(routes, context, *edition, *call, key, texts.remarkBadText, 422, response);
          break;
      }
    });
  });
}
