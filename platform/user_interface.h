#pragma once

#include <string>

namespace platform {

enum class MessageKind { plain, information };

// Modal message boxes shown on the calling thread. Tests install their own answers so
// that no test waits on a window. Implementations never throw.
class UserInterface {
 public:
  virtual ~UserInterface() = default;
  // Shows a modal message box with one OK button and waits until it is closed. An empty
  // caption leaves the platform's default title. With `ownedByActiveWindow` the box is owned
  // by the calling thread's active window, else it has no owner.
  // Call it without holding the module lock.
  void ShowMessage(const std::string& text, const std::string& caption, MessageKind kind,
                   bool ownedByActiveWindow);

  static UserInterface& Current();
  // nullptr restores the platform's. Atomic: a double installed before the window thread
  // starts is what that thread sees.
  static void InstallForTesting(UserInterface* ui);

 protected:
  virtual void DoShowMessage(const std::string& text, const std::string& caption, MessageKind kind,
                             bool ownedByActiveWindow) = 0;
};

UserInterface& PlatformUserInterface();

}  // namespace platform
