#pragma once

// The addresses the pages link to, built from values (edition IDs, calls, keys) that are
// percent-encoded here; the results still need EscapeHtml to go into an attribute.

#include <string>
#include <string_view>

// Percent-encodes every byte but the unreserved ones (letters, digits, - . _ ~): for a path
// segment or a query value.
std::string EncodeUrlComponent(std::string_view text);

// The address of the same page in the other language: `path?query&lang=LANG`. A path that
// does not start with one '/' (so could lead to another host) becomes "/"; bytes not allowed in
// an address are percent-encoded, those already encoded are kept.
std::string LanguageSwitchUrl(std::string_view path, std::string_view query, std::string_view lang);

std::string UploadFormUrl(std::string_view edition);
std::string ReceivedUrl(std::string_view edition);
std::string StationUrl(std::string_view edition, std::string_view call, std::string_view key);
std::string ResultsUrl(std::string_view edition);
std::string ResultsCsvUrl(std::string_view edition);
std::string BundleUrl(std::string_view edition);
// The station's published report, without a key.
std::string PublicStationUrl(std::string_view edition, std::string_view call);
