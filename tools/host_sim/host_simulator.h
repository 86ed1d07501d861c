#pragma once

#include <memory>
#include <string>

#include "platform/win32/com_ref.h"
#include "tools/host_sim/com_apartment.h"
#include "tools/host_sim/fake_host_object.h"
#include "tools/host_sim/host_registration.h"

namespace host_sim {

// The simulated host on the thread that starts it, which stands for the host's main thread:
// a single-threaded COM apartment, and the fake automation object offered as the running host
// "Qarn2.Application". The calls the plug-in makes from its window thread are served only
// while this thread pumps messages (PumpUntil, PumpFor), as in the host. Use and destroy it
// on the thread that started it.
class HostSimulator {
 public:
  // Initialises COM, registers the ProgID and offers the object. nullptr, with the reason in
  // `error`, when a step fails.
  static std::unique_ptr<HostSimulator> Start(std::string* error);
  // Withdraws the object, releases it and uninitialises COM.
  ~HostSimulator();
  HostSimulator(const HostSimulator&) = delete;
  HostSimulator& operator=(const HostSimulator&) = delete;

  FakeHostObject& automation() const { return *m_object.get(); }
  // The thread that serves the object's calls.
  DWORD threadId() const { return m_threadId; }

  // Offers the object in the running-object table, as a host that runs; true when offered.
  bool Offer(std::string* error);
  // Takes it out, as a host that has quit. Interfaces already handed out stay usable.
  void Withdraw() { m_entry.reset(); }
  bool offered() const { return m_entry != nullptr; }

 private:
  HostSimulator();

  ComApartment m_apartment;
  platform::ComRef<FakeHostObject> m_object;
  std::unique_ptr<RunningHostEntry> m_entry;
  DWORD m_threadId;
};

}  // namespace host_sim
