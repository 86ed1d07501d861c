/*
 * Shows messages in a Win32 message box with an OK button and exposes one module-level instance.
 */
#include "platform/user_interface.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

class Win32UserInterface : public UserInterface {
 protected:
  void DoShowMessage(const std::string& text, const std::string& caption, MessageKind kind,
                     bool ownedByActiveWindow) override {
    const HWND owner = ownedByActiveWindow ? GetActiveWindow() : nullptr;
    // Only information messages get an icon; every other kind shows none.
    const UINT style = MB_OK | (kind == MessageKind::information ? MB_ICONINFORMATION : 0);
    // An empty caption passes null, so the system's default caption is shown.
    MessageBoxA(owner, text.c_str(), caption.empty() ? nullptr : caption.c_str(), style);
  }
};

Win32UserInterface g_ui;

}  // namespace

UserInterface& PlatformUserInterface() {
  return g_ui;
}

}  // namespace platform
