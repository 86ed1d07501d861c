/*
 * Cleans texts handed over by the host. Scan measures a text and notes any control byte in one
 * pass. A copy is made and its control bytes blanked only when one was found. FromHost returns
 * that copy by value, while HostTexts keeps it in its list for the returned view to point into.
 */
#include "common/host_texts.h"

namespace {

bool IsControlByte(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

// The text up to its terminator; `control` tells whether it holds a control byte.
std::string_view Scan(const char* text, bool* control) {
  *control = false;
  if (!text) return std::string_view();
  size_t size = 0;
  bool found = false;
  // Keeps scanning after the first control byte, since the full length is needed anyway.
  for (; text[size] != '\0'; ++size) found |= IsControlByte(text[size]);
  *control = found;
  return std::string_view(text, size);
}

void BlankControlBytes(std::string* text) {
  for (char& c : *text) {
    if (IsControlByte(c)) c = ' ';
  }
}

}  // namespace

std::string FromHost(const char* text) {
  bool control = false;
  std::string clean(Scan(text, &control));
  if (control) BlankControlBytes(&clean);
  return clean;
}

std::string_view HostTexts::View(const char* text) {
  bool control = false;
  const std::string_view raw = Scan(text, &control);
  if (!control) return raw;
  m_cleaned.emplace_front(raw);
  BlankControlBytes(&m_cleaned.front());
  return m_cleaned.front();
}
