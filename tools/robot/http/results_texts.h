#pragma once

// The fixed texts of the results pages and of a station's report, in English and Russian
// (UTF-8, plain text: escaped when put in a page). "{}" stands where Fill puts a value.

#include "tools/robot/http/page_context.h"

struct ResultsTexts {
  const char* resultsTitle;
  const char* finalNote;  // published time
  const char* notPublished;
  const char* findCall;
  const char* rank;
  const char* call;
  const char* checkedScore;
  const char* claimedScore;
  const char* qsoLines;
  const char* downloads;
  const char* csvLink;
  const char* bundleLink;
  const char* bundleNote;
  const char* resultsLink;
  // A station's report.
  const char* reportTitle;        // call
  const char* preliminaryReport;  // run
  const char* finalReport;        // run
  const char* noReport;
  const char* remarksTitle;
  const char* remarksOpen;  // until
  const char* remarksOpenNoEnd;
  const char* remarksClosed;
  const char* noRemarks;
  const char* remarkOn;  // line, time
  const char* remarkLine;
  const char* remarkText;
  const char* remarkSubmit;
  const char* remarkAdded;
  const char* remarkClosedAnswer;
  const char* remarkNoSuchLine;
  const char* remarkBadText;
};

const ResultsTexts& ResultsTextsOf(Lang lang);
