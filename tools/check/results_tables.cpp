/*
 * Renders the results in three forms from the same ranked categories. ResultsCsv, ResultsText and
 * ResultsHtml each call RankedCategories and fill their rows through Figures, whose cell order
 * must match the heads of each form. The text and HTML forms then add the sections built by
 * SetAsideLines, ClaimedLines and UniqueLines, skipping any section that is empty. Logged text
 * goes through CsvField or HtmlEscaped before it enters the CSV or the HTML.
 */
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/check/result_files.h"
#include "tools/check/result_rows.h"
#include "tools/check/result_text.h"

namespace {

// The order here is the same as the verdict columns in kFigureHeads, in the CSV head and in the
// HTML heads.
const Verdict kCountedVerdicts[] = {
    Verdict::kOk,     Verdict::kNil,   Verdict::kBustedCall, Verdict::kBustedExchange,
    Verdict::kUnique, Verdict::kNoLog, Verdict::kDupe,       Verdict::kRejected};

// The figures of a row after its call and category: QSO lines, the verdicts' counts, clock
// offset, claimed and checked score.
std::vector<std::string> Figures(const ResultRow& row, bool markClaimed) {
  // Makes twelve cells: the lines, eight verdict counts, the clock, the claimed score and the
  // checked score. kFigureHeads has one head for each. The line count takes every QSO line of the
  // log, readable or not.
  std::vector<std::string> cells = {std::to_string(row.log->qsos.size())};
  for (const Verdict verdict : kCountedVerdicts)
    cells.push_back(std::to_string(row.counts[verdict]));
  cells.push_back(SignedMinutes(row.log->offset));
  // The '*' turns the claimed cell into text, which is why the CSV passes false here.
  cells.push_back(std::to_string(row.log->claimed.Score()) +
                  (markClaimed && row.claimedDiffers ? "*" : ""));
  cells.push_back(std::to_string(row.log->checked.Score()));
  return cells;
}

// Calls and categories wider than this are cut in the text table, so that a garbled one does
// not widen every row.
constexpr size_t kWidestCell = 40;

const char* const kFigureHeads[] = {"lines",  "ok",   "nil", "b-call", "b-exch",  "unique",
                                    "no-log", "dupe", "rej", "clock",  "claimed", "checked"};

std::string Title(const Contest& contest) {
  return "KELM contest " + contest.date + ": results of the log check";
}

std::string Terms(const Contest& contest) {
  // Tour 2 starts two hours after the start and wraps past midnight, so a start at 23 gives 1 UTC.
  return "Start " + std::to_string(contest.startHour) + " UTC (tour 2 from " +
         std::to_string((contest.startHour + 2) % 24) + " UTC), window " +
         Counted(contest.window, "minute", "minutes") + ", penalty " +
         std::to_string(contest.penalty) + ".";
}

std::string Totals(const Contest& contest) {
  size_t logs = 0;
  size_t lines = 0;
  for (const ContestLog& log : contest.logs) {
    if (log.superseded) continue;
    ++logs;
    // Every line of each checked log counts here, whatever its verdict.
    lines += log.qsos.size();
  }
  return Counted(static_cast<long long>(logs), "log", "logs") + " checked, " +
         Counted(static_cast<long long>(lines), "QSO line", "QSO lines") + ".";
}

// Everything set aside, as lines of text.
std::vector<std::string> SetAsideLines(const Contest& contest,
                                       const std::vector<SetAsideFile>& setAside) {
  std::vector<std::string> lines;
  // Files set aside come first, then superseded logs, then the problems of the checked logs.
  for (const SetAsideFile& file : setAside) lines.push_back(file.path + ": " + file.reason);
  for (const ContestLog& log : contest.logs) {
    if (!log.superseded) continue;
    // logOfCall leads from a superseded log's call to the log that is checked in its place.
    const ContestLog& checked = contest.logs[contest.logOfCall[log.callId]];
    lines.push_back(log.path + ": superseded: the later log of " + Shortened(log.call) +
                    " is checked (" + checked.path + ")");
  }
  // Problems are listed only for checked logs, in call order.
  for (const ContestLog* log : LogsByCall(contest)) {
    for (const std::string& problem : log->problems) {
      lines.push_back(log->path + " (" + Shortened(log->call) + "), " + Shortened(problem));
    }
  }
  return lines;
}

// The unique calls, each with the log that holds it and the lines: "CALL, in the log of LOG,
// lines 3, 9".
std::vector<std::string> UniqueLines(const Contest& contest) {
  std::vector<std::string> lines;
  for (const ContestLog* log : LogsByCall(contest)) {
    // A new map for each log, so its unique calls come out sorted and each call's line numbers
    // stay in log order.
    std::map<std::string_view, std::vector<uint32_t>> uniques;
    for (const LogQso& qso : log->qsos) {
      if (qso.verdict == Verdict::kUnique)
        uniques[contest.calls.Text(qso.call)].push_back(qso.line);
    }
    for (const auto& [call, numbers] : uniques) {
      std::string line = Shortened(call) + ", in the log of " + Shortened(log->call) +
                         (numbers.size() == 1 ? ", line " : ", lines ");
      for (size_t i = 0; i < numbers.size(); ++i) {
        line += (i > 0 ? ", " : "") + std::to_string(numbers[i]);
      }
      lines.push_back(line);
    }
  }
  return lines;
}

std::vector<std::string> ClaimedLines(const Contest& contest) {
  std::vector<std::string> lines;
  for (const ContestLog* log : LogsByCall(contest)) {
    // Logs whose claimed line agrees with the rules are left out.
    if (!ClaimedLineDiffers(*log)) continue;
    lines.push_back(Shortened(log->call) + ": CLAIMED-SCORE: " + Shortened(log->claimedLine) +
                    ", by the rules " + std::to_string(log->claimed.Score()));
  }
  return lines;
}

}  // namespace

std::string ResultsCsv(const Contest& contest) {
  std::string text =
      "call,category,qso_lines,ok,nil,busted_call,busted_exchange,unique,no_log,dupes,rejected,"
      "clock_offset,claimed_score,checked_score,claimed_score_line\n";
  for (const ResultCategory& category : RankedCategories(contest)) {
    for (const ResultRow& row : category.rows) {
      text += CsvField(row.log->call) + "," + CsvField(row.log->category);
      // Figures is called without the mark, so claimed_score stays a number. The category is the
      // log's own text, which stays empty where the log gave none rather than becoming "(none)".
      for (const std::string& cell : Figures(row, false)) text += "," + cell;
      // The claimed line is the fifteenth column, matching the fifteen heads written above.
      text += "," + CsvField(row.log->claimedLine) + "\n";
    }
  }
  return text;
}

std::string ResultsText(const Contest& contest, const std::vector<SetAsideFile>& setAside) {
  std::string text = Title(contest) + "\n" + Terms(contest) + "\n" + Totals(contest) + "\n";
  bool anyMark = false;
  for (const ResultCategory& category : RankedCategories(contest)) {
    // Rank and the twelve figures align right, while call and category align left, for fifteen
    // columns in all.
    std::vector<TextGrid::Align> aligns = {TextGrid::kRight, TextGrid::kLeft, TextGrid::kLeft};
    aligns.resize(3 + std::size(kFigureHeads), TextGrid::kRight);
    // A new grid for each category, so each table's columns are measured on its own rows only.
    TextGrid grid(aligns);
    std::vector<std::string> heads = {"rank", "call", "category"};
    heads.insert(heads.end(), std::begin(kFigureHeads), std::end(kFigureHeads));
    // The heads row is measured too, so no column is narrower than its head.
    grid.AddRow(heads);
    for (const ResultRow& row : category.rows) {
      std::vector<std::string> cells = {std::to_string(row.rank), row.log->call, row.log->category};
      for (std::string& cell : Figures(row, true)) cells.push_back(std::move(cell));
      grid.AddRow(cells);
      // Remembers whether any row has the mark, so the legend for '*' is written only when some
      // row uses it.
      anyMark = anyMark || row.claimedDiffers;
    }
    text += "\n" + Shortened(category.name, kWidestCell) + ": " +
            Counted(static_cast<long long>(category.rows.size()), "log", "logs") + "\n" +
            grid.Text();
  }
  text +=
      "\nlines: QSO lines; b-call, b-exch: busted call, busted exchange; no-log: the other "
      "station\nsent no log; rej: rejected by the plug-in's rules; clock: the clock's offset "
      "taken out,\nin minutes; claimed: the score by the plug-in's rules; checked: the score "
      "after the check.\n";
  if (anyMark) text += "*: the log's CLAIMED-SCORE: line says otherwise.\n";
  const std::pair<const char*, std::vector<std::string>> sections[] = {
      {"Set aside", SetAsideLines(contest, setAside)},
      {"CLAIMED-SCORE: lines that differ from the rules", ClaimedLines(contest)},
      {"Unique calls (counted)", UniqueLines(contest)},
  };
  // An empty section is skipped, heading and all.
  for (const auto& [heading, lines] : sections) {
    if (lines.empty()) continue;
    text += "\n" + std::string(heading) + ":\n";
    for (const std::string& line : lines) text += "  " + line + "\n";
  }
  return text;
}

std::string ResultsHtml(const Contest& contest, const std::vector<SetAsideFile>& setAside) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
      HtmlEscaped(Title(contest)) +
      "</title>\n<style>\n"
      "body{font-family:sans-serif;margin:1em;color:#222}\n"
      ".scroll{overflow-x:auto}\nli{overflow-wrap:anywhere}\n"
      "table{border-collapse:collapse;margin-bottom:1.5em}\n"
      "th,td{border:1px solid #bbb;padding:.25em .6em}\n"
      "th{background:#eef}\ntd.n{text-align:right}\ntr:nth-child(even) td{background:#f7f7f7}\n"
      "</style>\n</head>\n<body>\n<h1>" +
      HtmlEscaped(Title(contest)) + "</h1>\n<p>" + HtmlEscaped(Terms(contest)) + " " +
      HtmlEscaped(Totals(contest)) + "</p>\n";
  // What a station looks for first leads each row: its rank, its call and its checked score;
  // the category heads its table once.
  static const char* const kHeads[] = {
      "Rank",  "Call",        "Checked score",   "QSO lines",    "ok",
      "nil",   "busted call", "busted exchange", "unique",       "no log",
      "dupes", "rejected",    "clock offset",    "claimed score"};
  for (const ResultCategory& category : RankedCategories(contest)) {
    // The category name is cut at Shortened's default length before it is escaped.
    html += "<h2>" + HtmlEscaped(Shortened(category.name)) +
            "</h2>\n<div class=\"scroll\"><table>\n<tr>";
    // The heads are fixed text and go into the page without escaping.
    for (const char* head : kHeads) html += std::string("<th>") + head + "</th>";
    html += "</tr>\n";
    for (const ResultRow& row : category.rows) {
      std::vector<std::string> figures = Figures(row, true);  // the checked score last
      // The report name is a relative link, so it resolves beside the page.
      html += "<tr><td class=\"n\">" + std::to_string(row.rank) + "</td><td><a href=\"" +
              HtmlEscaped(row.log->reportName) + "\">" + HtmlEscaped(Shortened(row.log->call)) +
              "</a></td><td class=\"n\"><b>" + HtmlEscaped(figures.back()) + "</b></td>";
      // The checked score is shown third, so it is taken off the end here. The eleven cells left
      // then follow the order of kHeads from "QSO lines" on.
      figures.pop_back();
      for (const std::string& cell : figures) {
        html += "<td class=\"n\">" + HtmlEscaped(cell) + "</td>";
      }
      html += "</tr>\n";
    }
    html += "</table></div>\n";
  }
  const std::pair<const char*, std::vector<std::string>> sections[] = {
      {"Set aside", SetAsideLines(contest, setAside)},
      {"CLAIMED-SCORE: lines that differ from the rules (marked *)", ClaimedLines(contest)},
      {"Unique calls (counted)", UniqueLines(contest)},
  };
  for (const auto& [heading, lines] : sections) {
    if (lines.empty()) continue;
    html += "<h2>" + HtmlEscaped(heading) + "</h2>\n<ul>\n";
    for (const std::string& line : lines) html += "<li>" + HtmlEscaped(line) + "</li>\n";
    html += "</ul>\n";
  }
  return html + "</body>\n</html>\n";
}
