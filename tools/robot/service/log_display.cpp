#include "tools/robot/service/log_display.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code page 1251 from 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr char16_t kHighHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

bool IsControl(char32_t c) {
  return (c < 0x20 && c != '\t') || c == 0x7F;
}

void AppendUtf8(char32_t c, std::string* out) {
  if (IsControl(c)) c = kReplacement;
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (c >> 18)));
    out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The length of the well-formed UTF-8 sequence at `pos` (no overlong forms, no surrogates,
// nothing beyond U+10FFFF); 0 when there is none.
size_t SequenceAt(std::string_view text, size_t pos) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(pos);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - pos < length) return 0;
  if (byte(pos + 1) < low || byte(pos + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF) return 0;
  }
  return length;
}

bool IsUtf8(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = SequenceAt(text, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

bool HasControl(std::string_view text) {
  for (const char c : text) {
    if (IsControl(static_cast<uint8_t>(c))) return true;
  }
  return false;
}

char32_t CodePage1251(uint8_t byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHighHalf[byte - 0x80];
}

}  // namespace

std::string DisplayText(std::string_view bytes) {
  const bool utf8 = IsUtf8(bytes);
  if (utf8 && !HasControl(bytes)) return std::string(bytes);
  std::string shown;
  shown.reserve(bytes.size() * (utf8 ? 1 : 2));
  for (const char c : bytes) {
    const uint8_t byte = static_cast<uint8_t>(c);
    if (utf8 && byte >= 0x80) {
      shown.push_back(c);  // a part of a sequence: controls are all below 0x80
    } else {
      AppendUtf8(utf8 ? byte : CodePage1251(byte), &shown);
    }
  }
  return shown;
}

std::string ShortenedText(const std::string& utf8, size_t most) {
  size_t points = 0;
  for (size_t pos = 0; pos < utf8.size(); ++pos) {
    if ((static_cast<uint8_t>(utf8[pos]) & 0xC0) == 0x80) continue;
    if (points++ == most) return utf8.substr(0, pos) + "\xE2\x80\xA6";
  }
  return utf8;
}

std::string DisplayLines(std::string_view bytes) {
  std::string text;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    const bool ended = end != std::string_view::npos;
    if (!ended) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    text += DisplayText(line);
    if (ended) text += '\n';
    at = end + 1;
  }
  return text;
}
