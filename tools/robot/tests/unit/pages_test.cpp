// The robot's pages: the language picked for a request, escaping of hostile values on every
// page in both languages, the language switch, and what each page must say.
#include "tools/robot/http/pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/page_urls.h"

namespace robot_test {
namespace {

bool Has(const std::string& page, const std::string& part) {
  return page.find(part) != std::string::npos;
}

// PickLanguage takes the first known language in this order: a known query value, then a known
// cookie, then the Accept-Language header. An unknown value at one level falls through to the
// next. For example, query "<script>" is ignored, so header "ru" gives kRu. Within the header the
// highest quality among en and ru wins, ties go to the earlier tag, q=0 or a malformed or
// out-of-range q drops a tag, and English is the fallback.
TEST(PickLanguage, QueryThenCookieThenAcceptLanguage) {
  // The three inputs are plain C strings, and an empty string stands for an absent query, cookie
  // or header.
  struct Case {
    const char* query;
    const char* cookie;
    const char* accept;
    Lang expected;
  };
  // clang-format off
  const Case cases[] = {
      {"", "", "", Lang::kEn},
      {"", "", "ru", Lang::kRu},
      {"", "", "ru-RU", Lang::kRu},
      {"", "", "RU-ru,ru;q=0.9", Lang::kRu},
      {"", "", "en-US,en;q=0.9,ru;q=0.8", Lang::kEn},
      {"", "", "ru-RU,ru;q=0.9,en-US;q=0.8,en;q=0.7", Lang::kRu},
      {"", "", "de-DE,de;q=0.9,ru;q=0.5,en;q=0.4", Lang::kRu},  // the first of en/ru by quality
      {"", "", "en;q=0.3, ru;q=0.7", Lang::kRu},                // order does not beat quality
      {"", "", "ru;q=0.5,en;q=0.5", Lang::kRu},                 // equal: the first
      {"", "", "ru;q=0,en;q=0.1", Lang::kEn},                   // q=0: not wanted
      {"", "", "ru;q=0", Lang::kEn},
      {"", "", "de,fr", Lang::kEn},                             // neither: English
      {"", "", "*", Lang::kEn},
      {"", "", "ru;q=abc,en;q=0.2", Lang::kEn},                 // a malformed quality: skipped
      {"", "", "ru;q=1.5", Lang::kEn},
      {"", "", "rus,ru-", Lang::kRu},                           // "rus" is no "ru"; "ru-" is
      {"", "", ",,;;q=,", Lang::kEn},
      {"", "ru", "en", Lang::kRu},                              // the cookie over the header
      {"", "en", "ru", Lang::kEn},
      {"", "xx", "ru", Lang::kRu},                              // an unknown cookie: ignored
      {"ru", "en", "en", Lang::kRu},                            // the query over all
      {"en", "ru", "ru", Lang::kEn},
      {"RU", "", "", Lang::kRu},
      {"<script>", "", "ru", Lang::kRu},                        // an unknown query: ignored
  };
  // clang-format on
  for (const Case& c : cases) {
    // The inputs are streamed so that a failing row can be told apart from the others in the
    // table.
    EXPECT_EQ(PickLanguage(c.query, c.cookie, c.accept), c.expected)
        << "query '" << c.query << "' cookie '" << c.cookie << "' accept '" << c.accept << "'";
  }
  // A hundred thousand empty list items before "ru" must still be skipped one by one and reach the
  // real tag.
  EXPECT_EQ(PickLanguage("", "", std::string(100000, ',') + "ru"), Lang::kRu);
}

// EscapeHtml turns the five characters that are special in HTML into entities. The apostrophe
// becomes &#39; and the quote becomes &quot;.
TEST(PageEscaping, TextAndAddresses) {
  EXPECT_EQ(EscapeHtml("<a href=\"x\">R&D's</a>"),
            "&lt;a href=&quot;x&quot;&gt;R&amp;D&#39;s&lt;/a&gt;");
  // The length of 9 is passed so that the embedded NUL does not end the literal at "a". NUL and
  // DEL each become the same three-byte marker, while tab, CR and LF pass through.
  EXPECT_EQ(EscapeHtml(std::string("a\0b\tc\r\nd\x7f", 9)),
            "a\xEF\xBF\xBD"
            "b\tc\r\nd\xEF\xBF\xBD");
  // UTF-8 text outside ASCII passes through unescaped.
  EXPECT_EQ(EscapeHtml("Привет"), "Привет");

  // The slash is percent-encoded, so a call such as R1AB/P stays a single path segment.
  EXPECT_EQ(EncodeUrlComponent("R1AB/P"), "R1AB%2FP");
  // Space, ampersand, equals sign, quote and angle brackets are encoded, while the unreserved ~ .
  // _ - are kept as they are.
  EXPECT_EQ(EncodeUrlComponent("a b&c=\"<>\"~._-"), "a%20b%26c%3D%22%3C%3E%22~._-");
  // Each UTF-8 byte is encoded on its own, so the two-byte letter becomes two escapes.
  EXPECT_EQ(EncodeUrlComponent("Я"), "%D0%AF");
  // StationUrl puts the edition and the encoded call in the path and the key in the query. The '+'
  // is encoded as %2B, so form decoding cannot read it back as a space.
  EXPECT_EQ(StationUrl("2025", "UA9/R1AB", "k+1"), "/2025/station/UA9%2FR1AB?key=k%2B1");
  // The form URL ends in a slash, and the received list is a sibling path under the same edition.
  EXPECT_EQ(UploadFormUrl("2025"), "/2025/");
  EXPECT_EQ(ReceivedUrl("2025"), "/2025/received");

  // LanguageSwitchUrl keeps the request's path only when it starts with exactly one slash. A
  // protocol-relative "//", a backslash, an empty path or an absolute URL falls back to "/". The
  // query is kept and "lang=" is appended with "&". Space, quote, angle brackets and '#' are
  // encoded in the path, but in the query the apostrophe survives.
  struct Case {
    const char* path;
    const char* query;
    const char* lang;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      {"/", "", "ru", "/?lang=ru"},
      {"/2025/", "", "en", "/2025/?lang=en"},
      {"/2025/station/R1AB", "key=ab%2Bc", "ru", "/2025/station/R1AB?key=ab%2Bc&lang=ru"},
      {"//evil.example/x", "", "ru", "/?lang=ru"},      // would lead to another host
      {"/\\evil.example", "", "ru", "/?lang=ru"},
      {"", "", "en", "/?lang=en"},
      {"http://evil.example/", "", "en", "/?lang=en"},
      {"/a b\"<x>#", "k=\"'><script>", "ru", "/a%20b%22%3Cx%3E%23?k=%22'%3E%3Cscript%3E&lang=ru"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageSwitchUrl(c.path, c.query, c.lang), c.expected) << c.path;
  }
}

// Values as hostile as a log or an address may carry.
const std::string kHostile = "<script>alert('x')</script>\"><img src=x onerror=alert(1)>&amp;";

// Every text field carries the hostile string, so any field printed without escaping shows up as a
// raw tag. Only the start time is numeric.
Edition HostileEdition() {
  Edition edition;
  edition.id = "2025";
  edition.name = kHostile;
  edition.date = kHostile;
  edition.startHour = 6;
  edition.startMinute = 0;
  edition.deadline = kHostile;
  return edition;
}

// The number is the one field that differs between the versions, so a page listing several
// versions still gets hostile text everywhere else.
StoredVersion HostileVersion(int number) {
  StoredVersion version;
  version.edition = "2025";
  version.call = kHostile;
  version.version = number;
  version.receipt = kHostile;
  version.receivedUtc = kHostile;
  version.sha256 = kHostile;
  version.category = kHostile;
  return version;
}

// The fields are the line number, the English text, the Russian text and the log line itself, in
// the order used by the other tests in this file.
LogNote HostileNote(int line) {
  return LogNote{line, kHostile, kHostile, kHostile};
}

UploadResult HostileResult(UploadResult::Kind kind) {
  UploadResult result;
  result.kind = kind;
  result.verdict.call = kHostile;
  result.verdict.errors = {HostileNote(3), HostileNote(0)};
  result.verdict.warnings = {HostileNote(7)};
  result.version = HostileVersion(1);
  result.key = kHostile;
  return result;
}

// Every page, with hostile values wherever a value goes, in the language asked for.
std::vector<std::string> EveryPage(Lang lang) {
  // The path and query hold a quote and "<script" themselves, so the language-switch links built
  // from them are checked for encoding as well.
  PageContext context{lang, "/2025/station/X\"<script>", "key=\"><script>"};
  const Edition edition = HostileEdition();
  // The fields are call, category, QSO count, received time, hash, version and late flag. The late
  // flag is true, so the late marker is rendered too.
  ReceivedEntry entry{kHostile, kHostile, 5, kHostile, kHostile, 2, true};
  // The first version has no changes and the second has one removed line and two added lines, so
  // both branches of the diff listing get hostile text.
  StationVersion first{HostileVersion(1), {}};
  StationVersion second{HostileVersion(2), {{kHostile}, {kHostile, kHostile}}};
  // All four UploadResult kinds are rendered, so each branch of the answer page passes through the
  // same checks.
  return {EditionsPage(context, {edition, edition}),
          UploadFormPage(context, edition),
          UploadAnswerPage(context, edition, HostileResult(UploadResult::kStored)),
          UploadAnswerPage(context, edition, HostileResult(UploadResult::kRepeated)),
          UploadAnswerPage(context, edition, HostileResult(UploadResult::kRefused)),
          UploadAnswerPage(context, edition, HostileResult(UploadResult::kForbidden)),
          ReceivedPage(context, edition, {entry, entry}),
          StationPage(context, edition, kHostile, {first, second}),
          ErrorPage(context, 404, kHostile, kHostile)};
}

TEST(Pages, EveryValueEscapedInBothLanguages) {
  for (Lang lang : {Lang::kEn, Lang::kRu}) {
    const std::string code = lang == Lang::kRu ? "ru" : "en";
    for (const std::string& page : EveryPage(lang)) {
      // The trace shows the page from its <main> element on, which keeps the repeated head out of
      // failure messages.
      SCOPED_TRACE(page.substr(page.find("<main>")));
      // No script of any kind, and no tag or attribute from a value.
      EXPECT_FALSE(Has(page, "<script")) << code;
      // No tag may come from a value: the hostile img and its onerror handler must appear only in
      // escaped form.
      EXPECT_FALSE(Has(page, "<img")) << code;
      EXPECT_FALSE(Has(page, "onerror=alert(1)>")) << code;
      // This is the start of kHostile as it must look once escaped, including the apostrophes
      // written as &#39;.
      EXPECT_TRUE(Has(page, "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&quot;&gt;")) << code;
      // The "&amp;" inside the value is escaped again to "&amp;amp;", which shows that entities in
      // values are not passed through as they are.
      EXPECT_TRUE(Has(page, "&amp;amp;")) << code;

      // rfind at position 0 works as a starts-with check. The html lang attribute must match the
      // language picked for the page.
      EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"" + code + "\">\n", 0), 0u);
      EXPECT_TRUE(Has(page, "<meta charset=\"utf-8\">"));
      EXPECT_TRUE(Has(page,
                      "<meta name=\"viewport\" content=\"width=device-width, "
                      "initial-scale=1\">"));
      // The last 8 characters must be exactly "</html>\n", so nothing is written after the
      // document.
      EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
      // The switch keeps the path and query, encoded, and points to both languages.
      for (const char* to : {"en", "ru"}) {
        // Inside the href, the "&" before lang must be written as &amp;. The path and query must
        // be encoded as in the LanguageSwitchUrl table above, and both target languages must be
        // linked.
        EXPECT_TRUE(Has(page, std::string("<a href=\"/2025/station/X%22%3Cscript%3E?key=%22%3E%3C"
                                          "script%3E&amp;lang=") +
                                  to + "\""))
            << to;
      }
    }
  }
}

// The query defaults to empty, which gives switch links without a "key=" part.
PageContext Context(Lang lang, const std::string& path, const std::string& query = "") {
  return PageContext{lang, path, query};
}

// A start minute of 5 shows the zero padding ("06:05"), and 4 hours shows as "4 h" or "4 ч". The
// deadline "2025-03-22T23:59Z" is displayed as "2025-03-22 23:59 UTC".
Edition SampleEdition() {
  Edition edition;
  edition.id = "2025";
  edition.name = "Cup 2025";
  edition.date = "2025-03-15";
  edition.startHour = 6;
  edition.startMinute = 5;
  edition.hours = 4;
  edition.deadline = "2025-03-22T23:59Z";
  return edition;
}

// The hash is 64 'a' characters, so its cell can be matched exactly. The claimed score is set here
// and cleared later to show its empty form.
StoredVersion SampleVersion(int number) {
  StoredVersion version;
  version.edition = "2025";
  version.call = "R1AB/P";
  version.version = number;
  version.receipt = "2025-000123";
  version.receivedUtc = "2025-03-15T12:34:56Z";
  version.sha256 = std::string(64, 'a');
  version.category = "SINGLE-OP";
  version.qsoLines = 120;
  version.validLines = 118;
  version.computedScore = 4321;
  version.claimedScore = 4400;
  return version;
}

// Only the link to the language being shown carries aria-current="true", and each link names its
// language in that language. An empty edition list gives the "no contest" text.
TEST(Pages, SwitchMarksTheLanguageShown) {
  const std::string en = EditionsPage(Context(Lang::kEn, "/"), {});
  EXPECT_TRUE(Has(en,
                  "<a href=\"/?lang=en\" hreflang=\"en\" lang=\"en\" aria-current=\"true\">"
                  "English</a>"));
  EXPECT_TRUE(Has(en, "<a href=\"/?lang=ru\" hreflang=\"ru\" lang=\"ru\">Русский</a>"));
  const std::string ru = EditionsPage(Context(Lang::kRu, "/"), {});
  EXPECT_TRUE(Has(ru, "<a href=\"/?lang=en\" hreflang=\"en\" lang=\"en\">English</a>"));
  EXPECT_TRUE(Has(ru, "lang=\"ru\" aria-current=\"true\">Русский</a>"));
  EXPECT_TRUE(Has(en, "No contest takes logs yet."));
  EXPECT_TRUE(Has(ru, "Пока нет соревнований"));
}

// The table shows the date, the start time with the duration, and the deadline. The links to the
// form and the received list use the same shapes as UploadFormUrl and ReceivedUrl.
TEST(Pages, EditionsLinkToFormAndList) {
  const std::string page = EditionsPage(Context(Lang::kEn, "/"), {SampleEdition()});
  EXPECT_TRUE(Has(page, "<h2>Cup 2025</h2>"));
  EXPECT_TRUE(Has(page, "<td>2025-03-15</td>"));
  EXPECT_TRUE(Has(page, "<td>06:05 UTC, 4 h</td>"));
  EXPECT_TRUE(Has(page, "<td>2025-03-22 23:59 UTC</td>"));
  EXPECT_TRUE(Has(page, "<a href=\"/2025/\">Send a log</a>"));
  EXPECT_TRUE(Has(page, "<a href=\"/2025/received\">Logs received</a>"));
  const std::string ru = EditionsPage(Context(Lang::kRu, "/"), {SampleEdition()});
  EXPECT_TRUE(Has(ru, "<td>06:05 UTC, 4 ч</td>"));
  EXPECT_TRUE(Has(ru, "<a href=\"/2025/\">Отправить отчёт</a>"));
}

// In both languages the form posts multipart data to the edition's form URL and offers a file
// field, a text area and a key field. The deadline is shown in its display form.
TEST(Pages, UploadFormPostsFileTextAndKey) {
  for (Lang lang : {Lang::kEn, Lang::kRu}) {
    const std::string page = UploadFormPage(Context(lang, "/2025/"), SampleEdition());
    EXPECT_TRUE(Has(page,
                    "<form method=\"post\" action=\"/2025/\" "
                    "enctype=\"multipart/form-data\">"));
    EXPECT_TRUE(Has(page, "<input type=\"file\" id=\"log\" name=\"log\""));
    EXPECT_TRUE(Has(page, "<textarea id=\"text\" name=\"text\""));
    EXPECT_TRUE(Has(page, "<input type=\"text\" id=\"key\" name=\"key\""));
    EXPECT_TRUE(Has(page, "<button type=\"submit\">"));
    EXPECT_TRUE(Has(page, "2025-03-22 23:59 UTC"));
  }
  EXPECT_TRUE(Has(UploadFormPage(Context(Lang::kEn, "/2025/"), SampleEdition()),
                  "A log received later is kept too, but marked late."));
  EXPECT_TRUE(Has(UploadFormPage(Context(Lang::kRu, "/2025/"), SampleEdition()),
                  "Отчёты принимаются до 2025-03-22 23:59 UTC."));
}

// A stored first receipt with a key shows the key in its own paragraph and a station link that
// carries the key. The received time is shown without "T" and "Z". A late version is described as
// kept and marked late, and each warning shows its line number, its text and the log line in a pre
// block.
TEST(Pages, FirstReceiptShowsTheKeyAndTheStationLink) {
  UploadResult result;
  result.kind = UploadResult::kStored;
  result.version = SampleVersion(1);
  result.version.late = true;
  result.key = "k3y";
  result.verdict.warnings = {{4, "No END-OF-LOG:", "Нет END-OF-LOG:", "QSO: 7000 CW ..."}};
  const std::string page = UploadAnswerPage(Context(Lang::kEn, "/2025/"), SampleEdition(), result);
  EXPECT_TRUE(Has(page, "<h1>Log received</h1>"));
  EXPECT_TRUE(Has(page, "id=\"station-key\">k3y</p>"));
  EXPECT_TRUE(Has(page, "Keep this key"));
  EXPECT_TRUE(Has(page, "<a href=\"/2025/station/R1AB%2FP?key=k3y\">"));
  EXPECT_TRUE(Has(page, "<td class=\"mono\">2025-000123</td>"));
  EXPECT_TRUE(Has(page, "<td>2025-03-15 12:34:56</td>"));
  EXPECT_TRUE(Has(page, "<td class=\"mono hash\">" + std::string(64, 'a') + "</td>"));
  EXPECT_TRUE(Has(page, "<td>118</td>"));
  EXPECT_TRUE(Has(page, "<td>4321</td>"));
  EXPECT_TRUE(Has(page, "<td>4400</td>"));
  EXPECT_TRUE(Has(page, "yes: kept and marked late"));
  EXPECT_TRUE(Has(page, "<li><b>Line 4:</b> No END-OF-LOG:\n<pre>QSO: 7000 CW ...</pre></li>"));

  // Once the key is cleared, the key paragraph disappears. Once the claimed score is reset, the
  // Russian page shows "не указаны" in its place.
  result.key.clear();
  result.version.claimedScore.reset();
  const std::string later = UploadAnswerPage(Context(Lang::kRu, "/2025/"), SampleEdition(), result);
  EXPECT_FALSE(Has(later, "station-key"));
  EXPECT_TRUE(Has(later, "<h1>Отчёт принят</h1>"));
  EXPECT_TRUE(Has(later, "<td>не указаны</td>"));
  EXPECT_TRUE(Has(later, "<li><b>Строка 4:</b> Нет END-OF-LOG:"));
}

// A repeated upload shows the earlier receipt but never the key, even though the result carries
// one.
TEST(Pages, RepeatedForbiddenAndRefusedAnswers) {
  UploadResult repeated;
  repeated.kind = UploadResult::kRepeated;
  repeated.version = SampleVersion(2);
  repeated.key = "not shown";
  const std::string same =
      UploadAnswerPage(Context(Lang::kEn, "/2025/"), SampleEdition(), repeated);
  EXPECT_TRUE(Has(same, "This exact file was received before: this is the same receipt."));
  EXPECT_TRUE(Has(same, "2025-000123"));
  EXPECT_FALSE(Has(same, "not shown"));

  // A forbidden upload names the call taken from the verdict and asks for the key.
  UploadResult forbidden;
  forbidden.kind = UploadResult::kForbidden;
  forbidden.verdict.call = "R1AB";
  const std::string no = UploadAnswerPage(Context(Lang::kRu, "/2025/"), SampleEdition(), forbidden);
  EXPECT_TRUE(Has(no, "<h1>Нужен ключ</h1>"));
  EXPECT_TRUE(Has(no, "Отчёт от R1AB уже был получен. Для новой версии нужен ключ"));

  UploadResult refused;
  refused.kind = UploadResult::kRefused;
  refused.verdict.errors = {{0, "No START-OF-LOG:", "Нет START-OF-LOG:", ""},
                            {12, "Unreadable QSO line", "Строка QSO не читается", "QSO: x"},
                            {15, "Unreadable QSO line", "", "QSO: y"}};
  refused.verdict.warnings = {{2, "Own call differs", "Свой позывной другой", "QSO: z"}};
  const std::string en = UploadAnswerPage(Context(Lang::kEn, "/2025/"), SampleEdition(), refused);
  EXPECT_TRUE(Has(en, "<h1>Log not accepted</h1>"));
  EXPECT_TRUE(Has(en, "Nothing was stored."));
  EXPECT_TRUE(Has(en, "<li><b>The whole log:</b> No START-OF-LOG:</li>"));
  EXPECT_TRUE(Has(en, "<li><b>Line 12:</b> Unreadable QSO line\n<pre>QSO: x</pre></li>"));
  EXPECT_TRUE(Has(en, "<li><b>Line 15:</b> Unreadable QSO line\n<pre>QSO: y</pre></li>"));
  EXPECT_TRUE(Has(en, "<h2>Warnings</h2>"));
  EXPECT_TRUE(Has(en, "<li><b>Line 2:</b> Own call differs"));
  EXPECT_LT(en.find("Line 12:"), en.find("Line 15:"));
  const std::string ru = UploadAnswerPage(Context(Lang::kRu, "/2025/"), SampleEdition(), refused);
  EXPECT_TRUE(Has(ru, "Ничего не сохранено."));
  EXPECT_TRUE(Has(ru, "<li><b>Весь отчёт:</b> Нет START-OF-LOG:</li>"));
  EXPECT_TRUE(Has(ru, "<li><b>Строка 12:</b> Строка QSO не читается"));
  // A note without its Russian text shows the English one.
  EXPECT_TRUE(Has(ru, "<li><b>Строка 15:</b> Unreadable QSO line"));
}

// The received list shows the count, then one row per entry. The late cell is empty for an entry
// in time and holds a span for a late one.
TEST(Pages, ReceivedListAndStationVersions) {
  const std::vector<ReceivedEntry> entries = {
      {"R1AB", "SINGLE-OP", 120, "2025-03-15T12:34:56Z", std::string(64, 'b'), 2, false},
      {"UA9XYZ", "MULTI-OP", 80, "2025-03-23T01:00:00Z", std::string(64, 'c'), 1, true}};
  const std::string list =
      ReceivedPage(Context(Lang::kEn, "/2025/received"), SampleEdition(), entries);
  EXPECT_TRUE(Has(list, "<p>Logs: 2</p>"));
  EXPECT_TRUE(Has(list,
                  "<tr><td>R1AB</td><td>SINGLE-OP</td><td class=\"num\">120</td>"
                  "<td>2025-03-15 12:34:56</td><td class=\"num\">2</td><td></td>"
                  "<td class=\"mono hash\">" +
                      std::string(64, 'b') + "</td></tr>"));
  EXPECT_TRUE(Has(list, "<td><span class=\"late\">late</span></td>"));
  EXPECT_TRUE(Has(ReceivedPage(Context(Lang::kRu, "/2025/received"), SampleEdition(), entries),
                  "<span class=\"late\">после срока</span>"));
  EXPECT_TRUE(Has(ReceivedPage(Context(Lang::kEn, "/2025/received"), SampleEdition(), {}),
                  "No log received yet."));

  // Three versions are given. The first gets no "Changes since" section, and each later one is
  // compared with the version before it. Removed QSO lines are prefixed "- " and added ones "+ ".
  StationVersion first{SampleVersion(1), {}};
  StationVersion second{SampleVersion(2), {{"QSO: old"}, {"QSO: new 1", "QSO: new 2"}}};
  StationVersion third{SampleVersion(3), {}};
  const std::string station = StationPage(Context(Lang::kEn, "/2025/station/R1AB", "key=k"),
                                          SampleEdition(), "R1AB", {first, second, third});
  EXPECT_TRUE(Has(station, "<h1>R1AB: versions of the log</h1>"));
  EXPECT_TRUE(Has(station,
                  "<h3>Changes since version 1</h3>\n<p>QSO lines removed: 1</p>\n"
                  "<pre>- QSO: old\n</pre>\n<p>QSO lines added: 2</p>\n"
                  "<pre>+ QSO: new 1\n+ QSO: new 2\n</pre>"));
  EXPECT_TRUE(Has(station, "<h3>Changes since version 2</h3>\n<p>No QSO line changed.</p>"));
  EXPECT_FALSE(Has(station, "Changes since version 0"));
  // The latest first.
  EXPECT_LT(station.find("<h2>Version 3</h2>"), station.find("<h2>Version 2</h2>"));
  EXPECT_LT(station.find("<h2>Version 2</h2>"), station.find("<h2>Version 1</h2>"));
  // The language switch on the station page keeps the key query, with "&" escaped inside the
  // attribute.
  EXPECT_TRUE(Has(station, "href=\"/2025/station/R1AB?key=k&amp;lang=ru\""));
}

// The title carries the status code and an em dash. Only the message in the page's language is
// shown, in a paragraph of class "bad".
TEST(Pages, ErrorPageInTheLanguageShown) {
  const std::string en =
      ErrorPage(Context(Lang::kEn, "/x"), 404, "No such contest.", "Нет такого.");
  EXPECT_TRUE(Has(en, "<title>Error 404 — Log robot</title>"));
  EXPECT_TRUE(Has(en, "<p class=\"bad\">No such contest.</p>"));
  const std::string ru =
      ErrorPage(Context(Lang::kRu, "/x"), 503, "Storage down.", "Хранилище недоступно.");
  EXPECT_TRUE(Has(ru, "<h1>Ошибка 503</h1>"));
  EXPECT_TRUE(Has(ru, "<p class=\"bad\">Хранилище недоступно.</p>"));
}

}  // namespace
}  // namespace robot_test
