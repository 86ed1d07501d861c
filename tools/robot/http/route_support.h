#pragma once

// What the API's and the pages' handlers share: the service and the limits, the checks of
// the path's parts, and an upload taken from a request to its HTTP status.

#include <httplib.h>

#include <optional>
#include <string>

#include "tools/robot/http/robot_server.h"
#include "tools/robot/service/upload_rate_limit.h"

struct RouteContext {
  RobotService* service;
  ServerOptions options;
  UploadRateLimit rateLimit;

  RouteContext(RobotService* s, const ServerOptions& o)
      : service(s), options(o), rateLimit(o.maxUploadsPerMinute) {}
};

// The call of a path's part: letters (made upper case), digits and '/', 1 to 20 of them; none
// for anything else.
std::optional<std::string> CallOfPath(const std::string& text);

// An upload as the handlers answer it: the HTTP status, and the service's result (for 200, 201,
// 403 and 422) or a text for the other statuses.
struct UploadAnswer {
  int status = 500;
  UploadResult result;
  std::string textEn;
  std::string textRu;
};

// Reads the body (the form's `text` too when `textField`) and uploads it.
UploadAnswer TakeUpload(RouteContext& context, const httplib::Request& request,
                        const httplib::ContentReader& reader, const Edition& edition,
                        bool textField);

// The texts of a storage failure (503), for answers other than uploads.
void DescribeStoreError(const StoreError& error, std::string* textEn, std::string* textRu);
