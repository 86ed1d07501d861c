#pragma once

// Errors or warnings of a log as a list: each with its line number (or "the whole log"), its
// text in the page's language and the line as sent.

#include <string>
#include <vector>

#include "tools/robot/http/page_context.h"
#include "tools/robot/service/upload_verdict.h"

// "" when there is no note; else a heading and the list.
std::string NoteListHtml(Lang lang, const char* heading, const std::vector<LogNote>& notes);
