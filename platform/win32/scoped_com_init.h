#pragma once

#include "platform/win32/win32.h"

namespace platform {

// COM initialised on the calling thread for the life of the object: CoInitializeEx on
// construction, and CoUninitialize on destruction only if that call succeeded (S_OK or S_FALSE),
// so the calls stay paired. Construct and destroy it on the same thread. Copy deleted, move
// allowed; a moved-from object uninitialises nothing.
class ScopedComInit {
 public:
  // `model`: COINIT_APARTMENTTHREADED or COINIT_MULTITHREADED, with any other COINIT_ flags.
  explicit ScopedComInit(DWORD model);
  ~ScopedComInit();
  ScopedComInit(const ScopedComInit&) = delete;
  ScopedComInit& operator=(const ScopedComInit&) = delete;
  ScopedComInit(ScopedComInit&& other) noexcept;
  ScopedComInit& operator=(ScopedComInit&& other) noexcept;

  // What CoInitializeEx returned; RPC_E_CHANGED_MODE when the thread already has another model.
  HRESULT result() const { return m_result; }
  // True while this object holds one initialisation that it will undo.
  bool initialised() const { return m_owns; }

 private:
  void Uninitialise();

  HRESULT m_result;
  bool m_owns;
};

}  // namespace platform
