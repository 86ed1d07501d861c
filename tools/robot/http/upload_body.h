#pragma once

// The body of an upload as received: the log's bytes as such (text/plain or
// application/octet-stream), or a form (multipart/form-data) with the file in `log`, the text
// pasted in `text` and the station's key in `key`. Reading never keeps more than the limit of a
// log: what comes beyond it is read and dropped, so that the answer reaches the client.

#include <httplib.h>

#include <cstddef>
#include <string>

struct UploadBody {
  enum Status {
    kRead,
    kTooLarge,         // the log (or the text) is longer than the limit
    kUnsupportedType,  // neither a log as such nor a form
    kNoLog,            // a form without a non-empty `log` (nor `text`, when allowed)
    kBroken,           // the body could not be read whole
  };
  Status status = kBroken;
  std::string log;
  std::string key;  // from the form's `key`, else the query's
};

// Reads the request's body. `textField`: a form may give the log pasted in `text` instead.
UploadBody ReadUploadBody(const httplib::Request& request, const httplib::ContentReader& reader,
                          size_t maxLogBytes, bool textField);
