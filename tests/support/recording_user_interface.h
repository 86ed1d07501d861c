#pragma once

#include <string>
#include <vector>

#include "platform/user_interface.h"

namespace stats_test {

// Records the message boxes instead of showing them. Installed for the life of the object.
class RecordingUserInterface : public platform::UserInterface {
 public:
  struct Message {
    std::string text;
    std::string caption;
    platform::MessageKind kind;
    bool ownedByActiveWindow;
  };

  RecordingUserInterface();
  ~RecordingUserInterface() override;
  RecordingUserInterface(const RecordingUserInterface&) = delete;
  RecordingUserInterface& operator=(const RecordingUserInterface&) = delete;

  std::vector<Message> messages;

 protected:
  void DoShowMessage(const std::string& text, const std::string& caption,
                     platform::MessageKind kind, bool ownedByActiveWindow) override;
};

}  // namespace stats_test
