#pragma once

#include <string>
#include <string_view>

#include "platform/win32/win32.h"

namespace platform {

// Conversions between UTF-16 and the multi-byte texts of a code page (CP_THREAD_ACP for the
// calling thread's ANSI code page, CP_ACP, CP_UTF8 ...). Characters the code page lacks become
// its default character; embedded zeros are kept. An unknown code page gives the empty text.
std::wstring WideFromCodePage(UINT codePage, std::string_view text);
std::string CodePageFromWide(UINT codePage, std::wstring_view text);
// Whether every byte sequence of the text is valid in the code page (the empty text is).
bool IsCodePageText(UINT codePage, std::string_view text);

}  // namespace platform
