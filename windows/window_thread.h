#pragma once

// The window thread that runs the operator windows. The Windows build runs the real thread;
// a build without windows never has a Setup window, so it shows and posts nothing. Tests
// install their own.
class WindowThread {
 public:
  virtual ~WindowThread() = default;

  // Starts the window thread, closing running windows first, and waits, bounded and with the
  // caller's messages flowing, until the Setup window stands. Blocks: the module lock must not be
  // held.
  void ShowInfo();
  // Closes the module's windows and waits, bounded, until the window thread has ended; does
  // nothing when no Setup window exists. Blocks: the module lock must not be held.
  void HideInfo();
  // The module's exit. At an unload the windows are closed and their end is waited for, bounded,
  // without waiting for the thread itself (the loader lock is held); at process exit the system
  // has ended the thread already, so nothing is done.
  void HideInfoAtExit(bool processEnding);
  // True while the Setup window exists. Any thread.
  virtual bool SetupWindowExists() = 0;
  // Posts the refresh request WM_UPDATE_VIEWS to the Setup window; nothing when there is none.
  // Never waits.
  virtual void PostViewRefresh() = 0;

  // The installed window thread, or the build's own.
  static WindowThread& Current();
  // nullptr restores the build's own. Atomic, but install before anything may use it.
  static void InstallForTesting(WindowThread* thread);

 protected:
  virtual void StartThread() = 0;
  virtual void StopThread() = 0;
  virtual void StopAtExit(bool processEnding) = 0;
};

// The build's own window thread (defined by the one implementation file that is built).
WindowThread& BuildWindowThread();

// The module's start and stop of the window thread, as the exports and the application call
// them.
void ShowInfo();
void HideInfo();

// "SHOWINFO" runs ShowInfo, "HIDEINFO" runs HideInfo (exact, case-sensitive); anything else
// does nothing. Returns the module's empty result text.
const char* RunCommand(const char* command);
