/*
 * Makes the simulator findable as the host through the registry and the running-object table.
 * RegisterHostProgId writes the fixed class id as the default value of the ProgID's CLSID subkey
 * under HKEY_LOCAL_MACHINE, and UnregisterHostProgId deletes the whole ProgID tree.
 * RunningHostEntry ties one RegisterActiveObject cookie to its own lifetime and revokes it on
 * destruction. Failures come back as text naming the step and the code in hex.
 */
#include "tools/host_sim/host_registration.h"

#include <objbase.h>
#include <oleauto.h>

#include <cstdio>

namespace host_sim {
namespace {

const wchar_t kProgIdKey[] = L"Software\\Classes\\Qarn2.Application";

// Example: step "removing the ProgID key" with code 5 gives "removing the ProgID key failed
// (0x00000005)". The ten characters and the null fit in 16 bytes.
std::string Failure(const char* step, long code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(code));
  return std::string(step) + " failed (" + text + ")";
}

}  // namespace

const wchar_t kHostProgId[] = L"Qarn2.Application";
// {6AC2D6DB-04F7-4555-9C84-26625C9D77C8}
const CLSID kFakeHostClsid = {
    0x6ac2d6db, 0x04f7, 0x4555, {0x9c, 0x84, 0x26, 0x62, 0x5c, 0x9d, 0x77, 0xc8}};

bool RegisterHostProgId(std::string* error) {
  wchar_t clsid[64] = {};
  // 64 wide characters are more than the 39 that a braced GUID string and its null need.
  StringFromGUID2(kFakeHostClsid, clsid, 64);
  HKEY key = nullptr;
  LONG status = RegCreateKeyExW(HKEY_LOCAL_MACHINE, (std::wstring(kProgIdKey) + L"\\CLSID").c_str(),
                                0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
  if (status != ERROR_SUCCESS) {
    *error = Failure("creating the ProgID key", status);
    return false;
  }
  // The size of REG_SZ data is in bytes and includes the terminating null.
  const DWORD bytes = static_cast<DWORD>((wcslen(clsid) + 1) * sizeof(wchar_t));
  status = RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(clsid), bytes);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) {
    *error = Failure("writing the ProgID's class id", status);
    return false;
  }
  return true;
}

bool UnregisterHostProgId(std::string* error) {
  const LONG status = RegDeleteTreeW(HKEY_LOCAL_MACHINE, kProgIdKey);
  // A key that is already missing counts as unregistered, so removing it twice succeeds.
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
    *error = Failure("removing the ProgID key", status);
    return false;
  }
  return true;
}

std::unique_ptr<RunningHostEntry> RunningHostEntry::Register(IUnknown* object, std::string* error) {
  DWORD cookie = 0;
  // With ACTIVEOBJECT_STRONG the table holds a reference to the object until the entry is revoked.
  const HRESULT hr = RegisterActiveObject(object, kFakeHostClsid, ACTIVEOBJECT_STRONG, &cookie);
  if (FAILED(hr)) {
    *error = Failure("registering the running host", hr);
    return nullptr;
  }
  return std::unique_ptr<RunningHostEntry>(new RunningHostEntry(cookie));
}

RunningHostEntry::~RunningHostEntry() {
  RevokeActiveObject(m_cookie, nullptr);
}

}  // namespace host_sim
