#pragma once

// A station's log as the public results bundle gives it: the texts of the lines that hold a
// station's private data (ADDRESS..., E-MAIL:, EMAIL: and X-... headers) taken out. Each such
// line stays, empty, with its line end, so that the line numbers of the reports still hold and
// the checker reads the same QSOs from it.

#include <string>
#include <string_view>

std::string PublicLogText(std::string_view bytes);
