/*
 * Runs the two window commands; a null or unknown command only returns the text of
 * g_commandResult.
 */
#include <cstring>

#include "windows/window_state.h"
#include "windows/window_thread.h"

const char* RunCommand(const char* command) {
  if (command && std::strcmp(command, "SHOWINFO") == 0) {
    ShowInfo();
  } else if (command && std::strcmp(command, "HIDEINFO") == 0) {
    HideInfo();
  }
  return g_commandResult.c_str();
}
