/*
 * Reads an upload's body either as a multipart form or as a raw text/plain or
 * application/octet-stream body, collects the log, an optional pasted text and a key, and reports
 * one status for it all. The log and the text are capped at maxLogBytes while reading: the rest of
 * an oversized body is still read but dropped, and the result then holds no log.
 */
#include "tools/robot/http/upload_body.h"

namespace {

// The longest key kept; a longer one is no key.
constexpr size_t kMaxKeyBytes = 128;

bool IsLogType(const std::string& contentType) {
  // The media type is whatever comes before the first ';', so "text/plain; charset=utf-8" counts;
  // the comparison is case-sensitive.
  const std::string type = contentType.substr(0, contentType.find(';'));
  return type == "text/plain" || type == "application/octet-stream";
}

// Appends what still fits under the limit; false once anything was dropped.
bool AppendCapped(std::string* to, const char* data, size_t size, size_t limit) {
  // For example, with 90 bytes held, a limit of 100 and 30 arriving, room is 10, 10 bytes are
  // appended and false is returned. Once the limit is reached room is 0, so only empty chunks
  // still return true.
  const size_t room = to->size() < limit ? limit - to->size() : 0;
  to->append(data, std::min(room, size));
  return size <= room;
}

}  // namespace

UploadBody ReadUploadBody(const httplib::Request& request, const httplib::ContentReader& reader,
                          size_t maxLogBytes, bool textField) {
  UploadBody body;
  bool tooLarge = false;
  bool read = false;
  if (request.is_multipart_form_data()) {
    std::string field;
    std::string text;
    std::string key;
    read = reader(
        [&](const httplib::MultipartFormData& part) {
          // Every chunk until the next part's header belongs to this part, so `field` routes the
          // data.
          field = part.name;
          return true;
        },
        [&](const char* data, size_t size) {
          if (field == "log") {
            if (!AppendCapped(&body.log, data, size, maxLogBytes)) tooLarge = true;
          } else if (field == "text" && textField) {
            if (!AppendCapped(&text, data, size, maxLogBytes)) tooLarge = true;
          } else if (field == "key") {
            // The key is read up to one byte past the longest kept, so a key that is too long can
            // be told apart and dropped below.
            AppendCapped(&key, data, size, kMaxKeyBytes + 1);
          }
          return true;
        });
    // The pasted text is used only when no file content arrived, so a file wins over text.
    if (body.log.empty() && textField) body.log = std::move(text);
    body.key = key.size() <= kMaxKeyBytes ? key : std::string();
    // kNoLog is given only for a read that completed, was not oversized and found no log; a broken
    // or oversized read falls through to the statuses below.
    if (read && !tooLarge && body.log.empty()) {
      body.status = UploadBody::kNoLog;
      return body;
    }
  } else if (IsLogType(request.get_header_value("Content-Type"))) {
    read = reader([&](const char* data, size_t size) {
      if (!AppendCapped(&body.log, data, size, maxLogBytes)) tooLarge = true;
      return true;
    });
  } else {
    body.status = UploadBody::kUnsupportedType;
    return body;
  }
  // A key from the query string is used when the form brought none, and this holds for raw bodies
  // too.
  if (body.key.empty() && request.has_param("key")) body.key = request.get_param_value("key");
  if (tooLarge) {
    body.status = UploadBody::kTooLarge;
    // An oversized log is cleared, so no part of it goes further.
    body.log.clear();
  } else {
    // A reader that returns false means the body did not arrive whole.
    body.status = read ? UploadBody::kRead : UploadBody::kBroken;
  }
  return body;
}
