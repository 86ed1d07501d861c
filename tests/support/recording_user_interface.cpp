/*
 * Records each message box request into messages, in call order, while the object is installed as
 * the user interface.
 */
#include "tests/support/recording_user_interface.h"

namespace stats_test {

RecordingUserInterface::RecordingUserInterface() {
  platform::UserInterface::InstallForTesting(this);
}

RecordingUserInterface::~RecordingUserInterface() {
  platform::UserInterface::InstallForTesting(nullptr);
}

void RecordingUserInterface::DoShowMessage(const std::string& text, const std::string& caption,
                                           platform::MessageKind kind, bool ownedByActiveWindow) {
  // Nothing is shown and nothing waits for an answer.
  messages.push_back({text, caption, kind, ownedByActiveWindow});
}

}  // namespace stats_test
