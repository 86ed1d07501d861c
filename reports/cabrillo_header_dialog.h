#pragma once

struct CabrilloDialogFields;

// The Cabrillo header dialog that the reset's export mode shows: on Windows the window of
// template 101, elsewhere a headless one that confirms at once. Tests install their own answer
// so that no test waits on a window.
class CabrilloHeaderDialog {
 public:
  virtual ~CabrilloHeaderDialog() = default;

  // Runs the dialog modally on the calling thread over the fields and returns true when it was
  // closed with OK; only then do the fields hold what the operator confirmed, otherwise they are
  // left as they were. Call it without holding the module lock. Implementations never throw.
  bool Run(CabrilloDialogFields& fields);

  // The installed dialog, else the one of this platform.
  static CabrilloHeaderDialog& Current();
  // Installs `dialog` in place of the platform's; nullptr restores the platform's. Safe from any
  // thread; the caller keeps `dialog` alive until it is replaced and no Run on it is under way.
  static void InstallForTesting(CabrilloHeaderDialog* dialog);

 protected:
  virtual bool DoRun(CabrilloDialogFields& fields) = 0;
};

// The dialog of this platform; defined once per platform file.
CabrilloHeaderDialog& PlatformCabrilloHeaderDialog();
