/*
 * Answers each standard dialog box that becomes active on the creating thread while a
 * DialogAnswerer lives. A CBT hook records the box's title and message text into a shared buffer
 * and posts OK to close it. TakeAnswered hands that record over and empties it. The hook handle
 * and the record are globals shared by every answerer.
 */
#include "platform/win32/win32.h"
#include "tests/differential/dialog_answerer.h"

namespace {

// The message text of a message box is its static control 0xFFFF.
constexpr int kMessageTextId = 0xFFFF;

HHOOK g_hook = nullptr;
std::string g_answered;

std::string TextOf(HWND window) {
  char text[1024] = "";
  if (window) GetWindowTextA(window, text, sizeof text);
  return text;
}

LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    // #32770 is the window class of standard dialog boxes, message boxes among them.
    if (std::string(className) == "#32770") {
      g_answered +=
          "dialog " + TextOf(window) + ": " + TextOf(GetDlgItem(window, kMessageTextId)) + "\r\n";
      PostMessageA(window, WM_COMMAND, IDOK, 0);
    }
  }
  return CallNextHookEx(g_hook, code, wParam, lParam);
}

}  // namespace

DialogAnswerer::DialogAnswerer() {
  g_hook = SetWindowsHookExA(WH_CBT, OnWindowEvent, nullptr, GetCurrentThreadId());
}

DialogAnswerer::~DialogAnswerer() {
  if (g_hook) UnhookWindowsHookEx(g_hook);
  g_hook = nullptr;
}

std::string DialogAnswerer::TakeAnswered() {
  std::string answered;
  answered.swap(g_answered);
  return answered;
}
