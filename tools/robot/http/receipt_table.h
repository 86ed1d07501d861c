#pragma once

// A receipt's figures as a table of two columns, for the answer to an upload and the station's
// versions.

#include <string>

#include "tools/robot/http/page_texts.h"
#include "tools/robot/storage/robot_records.h"

std::string ReceiptTableHtml(const PageTexts& texts, const StoredVersion& version);
