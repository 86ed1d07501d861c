/*
 * Builds the site's relative addresses. Edition IDs, calls and keys are each encoded as a whole
 * component, so a '/', '?' or '&' inside one stays data and does not split the address. For the
 * language switch, the path and query already exist, so EncodeUnsafe encodes them while keeping
 * their delimiters and any '%' escapes.
 */
#include "tools/robot/http/page_urls.h"

namespace {

const char kHex[] = "0123456789ABCDEF";

// Writes a byte as '%' and two uppercase hex digits: 0x20 becomes "%20".
void AppendEncoded(std::string* out, unsigned char c) {
  *out += '%';
  *out += kHex[c >> 4];
  *out += kHex[c & 0xF];
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Keeps what may stand in a path or query as it is (with '%' of an encoding already made);
// encodes the rest (spaces, controls, quotes, angle brackets, bytes beyond ASCII, '#').
std::string EncodeUnsafe(std::string_view text) {
  // '%' is kept, so "a=%20" passes unchanged. '#' is not in the list, so it is encoded and cannot
  // start a fragment.
  static const std::string_view kKept = "!$&'()*+,/:;=?@%";
  std::string out;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c) || kKept.find(ch) != std::string_view::npos) {
      out += ch;
    } else {
      AppendEncoded(&out, c);
    }
  }
  return out;
}

}  // namespace

std::string EncodeUrlComponent(std::string_view text) {
  std::string out;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      AppendEncoded(&out, c);
    }
  }
  return out;
}

std::string LanguageSwitchUrl(std::string_view path, std::string_view query,
                              std::string_view lang) {
  // "/E/received" is kept as its own path; "", "//x" and "/\x" give "/".
  const bool ownPath =
      !path.empty() && path[0] == '/' && (path.size() == 1 || (path[1] != '/' && path[1] != '\\'));
  std::string url = ownPath ? EncodeUnsafe(path) : "/";
  url += '?';
  // With path "/E/", query "a=1" and lang "ru", the result is "/E/?a=1&lang=ru". An empty query
  // gives "/E/?lang=ru".
  if (!query.empty()) {
    url += EncodeUnsafe(query);
    url += '&';
  }
  url += "lang=";
  url += EncodeUrlComponent(lang);
  return url;
}

std::string UploadFormUrl(std::string_view edition) {
  return "/" + EncodeUrlComponent(edition) + "/";
}

std::string ReceivedUrl(std::string_view edition) {
  return "/" + EncodeUrlComponent(edition) + "/received";
}

std::string StationUrl(std::string_view edition, std::string_view call, std::string_view key) {
  // The key is always added, so an empty key gives a trailing "?key=".
  return "/" + EncodeUrlComponent(edition) + "/station/" + EncodeUrlComponent(call) +
         "?key=" + EncodeUrlComponent(key);
}

std::string ResultsUrl(std::string_view edition) {
  return "/" + EncodeUrlComponent(edition) + "/results";
}

std::string ResultsCsvUrl(std::string_view edition) {
  return "/" + EncodeUrlComponent(edition) + "/results.csv";
}

std::string BundleUrl(std::string_view edition) {
  return "/" + EncodeUrlComponent(edition) + "/bundle.zip";
}

std::string PublicStationUrl(std::string_view edition, std::string_view call) {
  return "/" + EncodeUrlComponent(edition) + "/station/" + EncodeUrlComponent(call);
}
