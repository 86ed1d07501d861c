#pragma once

#include <string>

// The host's automation object, as the operator windows use it. Every call is made on the
// window thread and is a COM call: the module lock must not be held. The Windows build talks
// to the running host; a build without windows has no host to reach. Tests install their own.
class HostAutomation {
 public:
  virtual ~HostAutomation() = default;

  // Attaches to the running host instance; without one the previous attachment stays. True
  // when attached afterwards. An attachment belongs to the thread that made it (its COM
  // apartment): on any other thread no host is attached.
  bool Attach();
  // Releases the attachment. Call it on the thread that attached, before that thread
  // uninitialises COM; on any other thread it does nothing.
  void Detach();
  // True while a host is attached to the calling thread.
  virtual bool IsAttached() const = 0;

  // Each call does nothing and succeeds while no host is attached. False when the host
  // rejected the call: the handler that made it ends there.
  bool SendMacro(const std::string& macro);
  // Entry field `field` of the host (5: the call being typed), in the thread's ANSI code page.
  bool ReadEntryField(int field, std::string* text);
  // The host's frequency in Hz.
  bool ReadFrequency(double* hz);

  // The installed automation, or the build's own.
  static HostAutomation& Current();
  // nullptr restores the build's own. Atomic, but install before the window thread starts.
  static void InstallForTesting(HostAutomation* automation);

 protected:
  virtual bool DoAttach() = 0;
  virtual void DoDetach() = 0;
  virtual bool DoSendMacro(const std::string& macro) = 0;
  virtual bool DoReadEntryField(int field, std::string* text) = 0;
  virtual bool DoReadFrequency(double* hz) = 0;
};

// The build's own automation: the module's host link, g_hostLink.
HostAutomation& BuildHostAutomation();
