#pragma once

// Reader of ADIF 3 logs in the XML form (.adx): <ADX> holding a <HEADER> and <RECORDS>, each
// <RECORD> holding one element per field (<CALL>RA3BBB</CALL>). Gives the records the .adi
// reader gives: field names in upper case, application fields (<APP PROGRAMID="X"
// FIELDNAME="Y">) as APP_X_Y, user-defined fields (<USERDEF FIELDNAME="Y">) by their name,
// each field with the line of its element, and the same errors where the forms share them.

#include <optional>
#include <string_view>

#include "tools/log_readers/adif_reader.h"

// Reads a whole .adx text (in any encoding its XML declaration names). On a malformed text,
// error says where; records then holds the complete records before the fault. Gives nothing
// in a build without an XML library (the Windows builds).
std::optional<AdifLog> ReadAdx(std::string_view text);
