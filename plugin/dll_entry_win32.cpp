// The library's entry point on Windows: starts and ends the application object. The
// module-level objects are constructed before the attach and destroyed after the detach.
#include "platform/win32/module_instance.h"
#include "platform/win32/win32.h"
#include "plugin/app.h"

#if defined(__GLIBCXX__)
// The C++ runtime's release of what it keeps until process exit (its emergency pool for
// exceptions). The runtime is linked in, so every load has its own, which an unload leaves
// behind unless it is released here.
namespace __gnu_cxx {
void __freeres() noexcept;
}
#endif

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    platform::SetModuleInstance(instance);
    theApp.InitInstance();
  } else if (reason == DLL_PROCESS_DETACH) {
    const bool processEnding = reserved != nullptr;
    theApp.ExitInstance(processEnding);
#if defined(__GLIBCXX__)
    if (!processEnding) __gnu_cxx::__freeres();
#endif
  }
  return TRUE;
}
