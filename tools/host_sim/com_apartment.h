#pragma once

#include "platform/win32/win32.h"
// After windows.h.
#include <objbase.h>

namespace host_sim {

// A single-threaded COM apartment on the calling thread for the life of the object: COM is
// uninitialised on destruction only when the initialisation succeeded, so the two stay
// paired. Construct and destroy it on the same thread.
class ComApartment {
 public:
  ComApartment() : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~ComApartment() {
    if (SUCCEEDED(m_result)) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // RPC_E_CHANGED_MODE when the thread already is in the multithreaded apartment.
  HRESULT result() const { return m_result; }

 private:
  HRESULT m_result;
};

}  // namespace host_sim
