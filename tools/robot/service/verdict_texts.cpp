#include "tools/robot/service/verdict_texts.h"

#include <cstdio>

#include "tools/check/contest_log.h"
#include "tools/robot/service/log_display.h"

namespace {

// Characters of a text from the log quoted within a note.
constexpr size_t kQuotedLength = 40;

LogNote Note(int line, std::string text, std::string textRu, std::string_view sent) {
  return LogNote{line, std::move(text), std::move(textRu),
                 ShortenedText(DisplayText(sent), kShownLineLength)};
}

LogNote WholeLogNote(std::string text, std::string textRu) {
  return LogNote{0, std::move(text), std::move(textRu), ""};
}

// A text from the log, shown as UTF-8 and shortened.
std::string Quoted(std::string_view bytes) {
  return ShortenedText(DisplayText(bytes), kQuotedLength);
}

std::string English(long long count, const char* one, const char* many) {
  // Only exactly 1 takes the singular; 0 and 21 take the plural.
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The Russian noun after a number: 1 строка, 2 строки, 5 строк, 21 строка, 11 строк.
std::string Russian(long long count, const char* one, const char* few, const char* many) {
  // The absolute value is used so that negative numbers pick the same noun: -21 gives last2 21 and
  // last 1, which is the one form.
  const long long last2 = (count < 0 ? -count : count) % 100;
  const long long last = last2 % 10;
  const char* noun = many;
  // Endings 11 to 14 always take the many form: 112 has last2 12 and keeps many, while 23 has last
  // 3 and takes few.
  if (last2 < 11 || last2 > 14) {
    if (last == 1) noun = one;
    if (last >= 2 && last <= 4) noun = few;
  }
  return std::to_string(count) + " " + noun;
}

std::string PeriodText(const ContestPeriod& period, const char* from, const char* to) {
  return std::string(from) + FormatMinutes(period.begin) + " " + to + " " +
         FormatMinutes(period.end) + " UTC";
}

// The bytes of the reader's fault quoted between its first and last '"', if any.
bool QuotedInFault(const std::string& message, std::string_view* quoted, std::string* rest) {
  const size_t open = message.find('"');
  const size_t close = message.rfind('"');
  // Needs two different quotes. In bad "x" here, the quoted bytes are x and rest is " here"; a
  // single quote gives false.
  if (open == std::string::npos || close == open) return false;
  *quoted = std::string_view(message).substr(open + 1, close - open - 1);
  *rest = message.substr(close + 1);
  return true;
}

// The reader's fault in Russian, by its column.
std::string RussianFault(const CabrilloFault& fault, const std::string& shown) {
  if (fault.field == "freq") return "частота: «" + shown + "» — не частота в кГц";
  if (fault.field == "date") return "дата: «" + shown + "» — не календарная дата ГГГГ-ММ-ДД";
  if (fault.field == "time") return "время: «" + shown + "» — не время ЧЧММ";
  if (fault.field == "call") return "нет позывного корреспондента после своего позывного";
  // For a fault with no field whose message speaks of columns, the count is the first run of
  // digits up to the next space, so "3 columns" gives "3". A message with no digit gives "?".
  if (fault.field.empty() && fault.message.find("columns") != std::string::npos) {
    const size_t digits = fault.message.find_first_of("0123456789");
    const std::string count =
        digits == std::string::npos
            ? "?"
            : fault.message.substr(digits, fault.message.find(' ', digits) - digits);
    return "в строке столбцов: " + count +
           ", а нужны частота, вид излучения, дата, время, свой позывной и позывной "
           "корреспондента";
  }
  // Any other fault keeps the reader's own message, shown as UTF-8.
  return DisplayText(fault.message);
}

const char* RejectionText(QsoRejection rejection) {
  switch (rejection) {
    case QsoRejection::kWrongBand:
      return "wrong band";
    case QsoRejection::kWrongMode:
      return "wrong mode";
    case QsoRejection::kNoNumber:
      return "no number sent or received";
    case QsoRejection::kNone:
      break;
  }
  // kNone gives an empty text.
  return "";
}

const char* RejectionTextRu(QsoRejection rejection) {
  switch (rejection) {
    case QsoRejection::kWrongBand:
      return "неверный диапазон";
    case QsoRejection::kWrongMode:
      return "неверный вид излучения";
    case QsoRejection::kNoNumber:
      return "нет переданного или принятого номера";
    case QsoRejection::kNone:
      break;
  }
  return "";
}

}  // namespace

LogNote EmptyLogNote() {
  return WholeLogNote("The log is empty", "Отчёт пуст");
}

LogNote NotTextNote(int line, char control, std::string_view sent) {
  char code[8];
  // The byte is written as two upper-case hex digits, such as 0x1B; the buffer holds these 4
  // characters and the terminator.
  std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(control));
  return Note(line, std::string("Not a text: the line holds the control character ") + code,
              std::string("Это не текст: в строке управляющий символ ") + code, sent);
}

LogNote MoreNotTextNote(size_t count) {
  const long long n = static_cast<long long>(count);
  return WholeLogNote(
      "and " + English(n, "more line", "more lines") + " with control characters",
      "и ещё " + Russian(n, "строка", "строки", "строк") + " с управляющими символами");
}

LogNote OverlongLineNote(int line, size_t bytes, std::string_view sent) {
  const long long n = static_cast<long long>(bytes);
  const std::string most = std::to_string(kLongestLine);
  return Note(
      line, "The line is " + English(n, "byte", "bytes") + " long: a line may hold at most " + most,
      "Строка слишком длинная (" + Russian(n, "байт", "байта", "байт") + "): допустимо не более " +
          most,
      sent);
}

LogNote MoreOverlongNote(size_t count) {
  const long long n = static_cast<long long>(count);
  return WholeLogNote("and " + English(n, "more overlong line", "more overlong lines"),
                      "и ещё " + Russian(n, "слишком длинная строка", "слишком длинные строки",
                                         "слишком длинных строк"));
}

LogNote NoStartNote() {
  return WholeLogNote("The log does not begin with START-OF-LOG: it is no Cabrillo log",
                      "Отчёт не начинается со строки START-OF-LOG: — это не файл Cabrillo");
}

LogNote NoCallNote() {
  return WholeLogNote("The log has no CALLSIGN: line", "В отчёте нет строки CALLSIGN:");
}

LogNote NotACallNote(int line, std::string_view call, std::string_view sent) {
  // The call is quoted with the 40-character limit. The limits named in the text are those of
  // kShortestCall and kLongestCall.
  const std::string shown = Quoted(call);
  return Note(
      line, "CALLSIGN: \"" + shown + "\" is not a call: 3 to 20 letters A-Z, digits and '/'",
      "CALLSIGN: «" + shown + "» — не позывной: нужно от 3 до 20 латинских букв, цифр и «/»", sent);
}

LogNote NoQsoNote() {
  return WholeLogNote("The log has no QSO: line", "В отчёте нет ни одной строки QSO:");
}

LogNote UnreadableQsoNote(int line, const CabrilloFault& fault, std::string_view sent) {
  std::string_view quoted;
  std::string rest;
  std::string english;
  std::string shown;
  // When the fault quotes bytes, only those are shortened; the rest of the message follows them
  // unshortened. shown stays empty when nothing is quoted.
  if (QuotedInFault(fault.message, &quoted, &rest)) {
    shown = Quoted(quoted);
    english = "\"" + shown + "\"" + DisplayText(rest);
  } else {
    english = DisplayText(fault.message);
  }
  // The column name, if any, leads the English text, while the Russian text words it inside
  // RussianFault.
  const std::string field = fault.field.empty() ? "" : fault.field + ": ";
  return Note(line, "QSO line cannot be read: " + field + english,
              "Строка QSO не читается: " + RussianFault(fault, shown), sent);
}

LogNote MoreUnreadableNote(size_t count) {
  const long long n = static_cast<long long>(count);
  return WholeLogNote(
      "and " + English(n, "more QSO line", "more QSO lines") + " that cannot be read",
      "и ещё " + Russian(n, "нечитаемая строка", "нечитаемые строки", "нечитаемых строк") + " QSO");
}

LogNote OutsideNote(int line, const ContestPeriod& period, std::string_view sent) {
  return Note(line, "The QSO is outside the contest's period, " + PeriodText(period, "", "to"),
              "Связь вне времени соревнования: " + PeriodText(period, "с ", "до"), sent);
}

LogNote MoreOutsideNote(size_t count) {
  const long long n = static_cast<long long>(count);
  return WholeLogNote(
      "and " + English(n, "more QSO", "more QSOs") + " outside the contest's period",
      "и ещё " + Russian(n, "связь", "связи", "связей") + " вне времени соревнования");
}

LogNote OwnCallNote(int line, std::string_view ownCall, std::string_view call,
                    std::string_view sent) {
  const std::string own = Quoted(ownCall);
  const std::string log = Quoted(call);
  return Note(line, "The own call " + own + " is not the log's CALLSIGN: " + log,
              "Свой позывной " + own + " не совпадает с CALLSIGN: " + log, sent);
}

LogNote MoreOwnCallNote(size_t count) {
  const long long n = static_cast<long long>(count);
  return WholeLogNote(
      "and " + English(n, "more QSO line", "more QSO lines") + " with another own call",
      "и ещё " + Russian(n, "строка", "строки", "строк") + " QSO с другим своим позывным");
}

LogNote UnknownBandCategoryNote(int line, std::string_view category, std::string_view sent) {
  const std::string shown = Quoted(category);
  return Note(line, "CATEGORY-BAND: " + shown + " is none of ALL, 160M, 80M and 40M",
              "CATEGORY-BAND: " + shown + " — ни одно из значений ALL, 160M, 80M, 40M", sent);
}

LogNote BandCategoryNote(std::string_view category, std::string_view band, int count, int line,
                         std::string_view sent) {
  const std::string shown = Quoted(category);
  // The band is shown as the table holds it, neither quoted nor cut, whereas the mode below is
  // quoted.
  const std::string used(band);
  return Note(line,
              "CATEGORY-BAND: " + shown + " does not allow " + used + ", and the log has " +
                  English(count, "QSO", "QSOs") + " on it, the first on this line",
              "CATEGORY-BAND: " + shown + " не допускает диапазон " + used +
                  ", а в отчёте на нём " + Russian(count, "связь", "связи", "связей") +
                  ", первая — в этой строке",
              sent);
}

LogNote ModeCategoryNote(std::string_view category, std::string_view mode, int count, int line,
                         std::string_view sent) {
  const std::string shown = Quoted(category);
  const std::string used = Quoted(mode);
  return Note(line,
              "CATEGORY-MODE: " + shown + " does not allow " + used + ", and the log has " +
                  English(count, "QSO", "QSOs") + " in it, the first on this line",
              "CATEGORY-MODE: " + shown + " не допускает вид излучения " + used + ", а в отчёте " +
                  Russian(count, "связь", "связи", "связей") +
                  " этим видом, первая — в этой строке",
              sent);
}

LogNote NoClaimNote(long long computed) {
  return WholeLogNote(
      "No CLAIMED-SCORE: line; the score by the rules is " + std::to_string(computed),
      "Нет строки CLAIMED-SCORE: (заявленный результат); по правилам — " +
          Russian(computed, "очко", "очка", "очков"));
}

LogNote ClaimDiffersNote(int line, std::string_view claimedText, std::optional<long long> claimed,
                         long long computed, std::string_view sent) {
  const std::string score = std::to_string(computed);
  const std::string scoreRu = Russian(computed, "очко", "очка", "очков");
  // No number means CLAIMED-SCORE: held text that WholeNumber could not read, so that text is
  // quoted as sent.
  if (!claimed) {
    const std::string shown = Quoted(claimedText);
    return Note(
        line,
        "CLAIMED-SCORE: \"" + shown + "\" is not a number; the score by the rules is " + score,
        "CLAIMED-SCORE: «" + shown + "» — не число; по правилам — " + scoreRu, sent);
  }
  // given is the number as read, so "+0250" is shown as 250.
  const std::string given = std::to_string(*claimed);
  return Note(line, "CLAIMED-SCORE: " + given + ", but the score by the rules is " + score,
              "Заявлено CLAIMED-SCORE: " + given + ", а по правилам — " + scoreRu, sent);
}

LogNote NoEndNote() {
  return WholeLogNote("The log ends without END-OF-LOG: it may have been cut short",
                      "Отчёт кончается без строки END-OF-LOG: — возможно, он обрезан");
}

LogNote UncountedNote(int rejected, int dupes) {
  const std::string all = std::to_string(rejected + dupes);
  return WholeLogNote("QSO lines that score nothing: " + all + " (rejected by the rules: " +
                          std::to_string(rejected) + ", dupes: " + std::to_string(dupes) + ")",
                      "Строк QSO без очков: " + all + " (отклонено правилами: " +
                          std::to_string(rejected) + ", повторов: " + std::to_string(dupes) + ")");
}

LogNote RejectedNote(int line, QsoRejection rejection, std::string_view sent) {
  // RejectionText gives "" for kNone, so the text would then end after the colon.
  return Note(line, std::string("Rejected by the rules: ") + RejectionText(rejection),
              std::string("Не засчитывается по правилам: ") + RejectionTextRu(rejection), sent);
}

LogNote MoreRejectedNote(size_t count) {
  const long long n = static_cast<long long>(count);
  return WholeLogNote(
      "and " + English(n, "more rejected QSO line", "more rejected QSO lines"),
      "и ещё " + Russian(n, "отклонённая строка", "отклонённые строки", "отклонённых строк") +
          " QSO");
}

LogNote DupeNote(int line, int firstLine, std::string_view sent) {
  // firstLine is the line of the QSO that this one repeats.
  const std::string first = std::to_string(firstLine);
  return Note(
      line, "Dupe of line " + first + ": the same call, band, mode and tour",
      "Повтор связи из строки " + first + ": тот же позывной, диапазон, вид излучения и тур", sent);
}

LogNote MoreDupeNote(size_t count) {
  const long long n = static_cast<long long>(count);
  return WholeLogNote("and " + English(n, "more dupe", "more dupes"),
                      "и ещё " + Russian(n, "повтор", "повтора", "повторов"));
}
