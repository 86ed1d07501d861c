#pragma once

// The pages' fixed texts in English and Russian (UTF-8, plain text: escaped when put in a
// page). "{}" stands where Fill puts a value.

#include <initializer_list>
#include <string>
#include <string_view>

#include "tools/robot/http/page_context.h"

struct PageTexts {
  const char* htmlLang;  // for <html lang=...>
  // Every page.
  const char* siteName;
  const char* languageLabel;
  const char* footer;
  // The editions.
  const char* editionsTitle;
  const char* editionsIntro;
  const char* noEditions;
  const char* date;
  const char* start;
  const char* startValue;  // start time, hours
  const char* deadline;
  const char* sendLog;
  const char* logsReceived;
  // The upload form.
  const char* formTitle;
  const char* formWhat;
  const char* formDeadline;  // deadline
  const char* formVersions;
  const char* fileLabel;
  const char* textLabel;
  const char* keyLabel;
  const char* submit;
  // The answer to an upload.
  const char* storedTitle;
  const char* storedText;
  const char* repeatedTitle;
  const char* repeatedText;
  const char* refusedTitle;
  const char* refusedText;
  const char* forbiddenTitle;
  const char* forbiddenText;  // call
  const char* forbiddenLostKey;
  const char* keyTitle;
  const char* keyWarning;
  const char* keyLink;
  const char* errorsTitle;
  const char* warningsTitle;
  const char* warningsText;
  const char* lineNumber;  // line
  const char* wholeLog;
  // A receipt.
  const char* receipt;
  const char* call;
  const char* version;
  const char* receivedUtc;
  const char* sha256;
  const char* category;
  const char* qsoLines;
  const char* validLines;
  const char* computedScore;
  const char* claimedScore;
  const char* notClaimed;
  const char* receivedLate;
  const char* lateYes;
  const char* no;
  // The received list.
  const char* receivedTitle;
  const char* receivedNote;
  const char* receivedCount;  // count
  const char* receivedNone;
  const char* versions;
  const char* late;
  const char* lateMark;
  // A station's versions.
  const char* stationTitle;  // call
  const char* versionTitle;  // version
  const char* changesTitle;  // previous version
  const char* linesRemoved;  // count
  const char* linesAdded;    // count
  const char* noChange;
  const char* noVersions;
  // An error.
  const char* errorTitle;  // status
  const char* toEditions;
};

const PageTexts& TextsOf(Lang lang);

// The pattern with each "{}" replaced by the next value: plain text, to be escaped. Values
// beyond the placeholders are dropped; placeholders beyond the values are left out.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);
