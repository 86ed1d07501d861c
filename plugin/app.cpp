/*
 * Starts and ends the application object. Ending hides the window thread's info windows, then
 * pauses 20 ms.
 */
#include "plugin/app.h"

#include "platform/pause.h"
#include "windows/window_thread.h"

CTestApp theApp;

bool CTestApp::InitInstance() {
  return true;
}

int CTestApp::ExitInstance(bool processEnding) {
  WindowThread::Current().HideInfoAtExit(processEnding);
  platform::Pause(20);
  return 0;
}
