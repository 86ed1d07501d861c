#pragma once

// The result files of a checked contest.

#include <string>
#include <vector>

#include "tools/check/contest_log.h"
#include "tools/check/log_reading.h"
#include "tools/check/result_sink.h"

// verdicts.csv: one row per QSO line of every checked log (logs by call, lines in file order):
// log, line, call (as logged), band, mode, time (as logged), verdict, and the counterpart's log
// and line (empty where none). Written in pieces, so that its text is never held whole.
bool WriteVerdicts(const Contest& contest, ResultSink* files, std::string* reason);

// results.csv: one row per checked log, by category and rank.
std::string ResultsCsv(const Contest& contest);

// results.txt: the title, one table per category, then what was set aside (files, superseded
// logs, lines), the flagged CLAIMED-SCORE: lines and the unique calls.
std::string ResultsText(const Contest& contest, const std::vector<SetAsideFile>& setAside);

// results.html: the same tables as one static page, each call linking to its report.
std::string ResultsHtml(const Contest& contest, const std::vector<SetAsideFile>& setAside);

// The report that the log's station receives: every QSO that lost points or is flagged, with
// the line as logged, the verdict and what the other log holds, then the log's figures.
std::string StationReport(const Contest& contest, const ContestLog& log);

// Writes every result file into `files`. False with the reason when one cannot be written.
bool WriteResults(const Contest& contest, const std::vector<SetAsideFile>& setAside,
                  ResultSink* files, std::string* reason);
