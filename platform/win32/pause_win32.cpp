/*
 * Pauses the calling thread for the given milliseconds with Sleep.
 */
#include "platform/pause.h"
#include "platform/win32/win32.h"

namespace platform {

void Pause(unsigned milliseconds) {
  Sleep(milliseconds);
}

}  // namespace platform
