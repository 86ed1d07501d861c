/*
 * Pumps the thread's message queue in short waits until a condition holds or the time runs out.
 * Each turn runs all waiting messages, tests the condition, then sleeps for at most 10 ms or until
 * input arrives.
 */
#include "tools/host_sim/message_pump.h"

#include "platform/win32/win32.h"

namespace host_sim {
namespace {

// Longest sleep between two checks of the condition.
constexpr DWORD kSliceMs = 10;

void RunWaitingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  // A zero or negative timeout sets end to now, so the messages run and the condition is tested
  // once.
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs > 0 ? timeoutMs : 0);
  for (;;) {
    RunWaitingMessages();
    if (done()) return true;
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return false;
    const DWORD wait = static_cast<DWORD>(end - now < kSliceMs ? end - now : kSliceMs);
    // MWMO_INPUTAVAILABLE also wakes for messages already in the queue, not only for new ones.
    MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

void PumpFor(int ms) {
  // The condition never holds, so the pump runs until the time is up.
  PumpUntil([] { return false; }, ms);
}

}  // namespace host_sim
