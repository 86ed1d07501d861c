/*
 * The constructor stores CoInitializeEx's result and whether it succeeded. A move hands that
 * ownership over, and Uninitialise undoes it at most once.
 */
#include <objbase.h>

#include <utility>

#include "platform/win32/scoped_com_init.h"

namespace platform {

ScopedComInit::ScopedComInit(DWORD model)
    : m_result(CoInitializeEx(nullptr, model)), m_owns(SUCCEEDED(m_result)) {}

ScopedComInit::~ScopedComInit() {
  Uninitialise();
}

ScopedComInit::ScopedComInit(ScopedComInit&& other) noexcept
    : m_result(other.m_result), m_owns(std::exchange(other.m_owns, false)) {}

ScopedComInit& ScopedComInit::operator=(ScopedComInit&& other) noexcept {
  if (this != &other) {
    // The initialisation this object already holds is undone first, so the pairing of
    // CoUninitialize with its own call is kept.
    Uninitialise();
    m_result = other.m_result;
    m_owns = std::exchange(other.m_owns, false);
  }
  return *this;
}

void ScopedComInit::Uninitialise() {
  if (m_owns) CoUninitialize();
  m_owns = false;
}

}  // namespace platform
