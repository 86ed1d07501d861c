/*
 * Implements an IDispatch object that answers three DISPIDs and records what callers did to it.
 * Invoke filters by interface, member and call kind, refuses missing or named arguments, then
 * counts the call through CountCall, which may turn it into DISP_E_EXCEPTION; only then does it
 * hand off to the handler for the member. All recorded and configured state sits under m_lock, so
 * the test-facing setters and readers can run on any thread while COM calls arrive on the
 * apartment's thread. Stored answers live in ScopedVariant slots and reach callers through
 * VariantCopy in Answer, so each caller gets its own copy.
 */
#include "tools/host_sim/fake_host_object.h"

namespace host_sim {
namespace {

const wchar_t kSource[] = L"Qarn host simulator";
const wchar_t kRejected[] = L"The host rejected the call.";

// kind is a bit set, so a call flagged both DISPATCH_METHOD and DISPATCH_PROPERTYGET matches
// either expected kind.
bool Is(DISPID member, WORD kind, DISPID expected, WORD expectedKind) {
  return member == expected && (kind & expectedKind) != 0;
}

// Replaces the variant's value with a copy of `value`.
HRESULT Store(platform::ScopedVariant* slot, const VARIANT& value) {
  // The old value, such as a BSTR, is released before the copy is written into the slot.
  slot->Clear();
  return VariantCopy(slot->get(), const_cast<VARIANT*>(&value));
}

}  // namespace

// A read before any SetFrequency thus answers VT_R8 0.0.
FakeHostObject::FakeHostObject() {
  m_frequency.get()->vt = VT_R8;
  m_frequency.get()->dblVal = 0.0;
}

FakeHostObject::~FakeHostObject() = default;

// IUnknown and IDispatch both get the same IDispatch pointer; each successful answer adds a
// reference that the caller must release.
HRESULT FakeHostObject::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IDispatch) {
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG FakeHostObject::AddRef() {
  return ++m_references;
}

// The count is atomic, so the object deletes itself on whichever thread drops the last reference;
// the private destructor leaves this as the only way it is destroyed.
ULONG FakeHostObject::Release() {
  const ULONG left = --m_references;
  if (left == 0) delete this;
  return left;
}

HRESULT FakeHostObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

// Whatever the index, no type information is given, and info is cleared when the caller passed it.
HRESULT FakeHostObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return DISP_E_BADINDEX;
}

// Names are never resolved: every requested id is set to DISPID_UNKNOWN, so callers must use the
// DISPID constants.
HRESULT FakeHostObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
  for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

// The checks run in a fixed order: interface, then member and kind, then arguments present, then
// no named arguments. Only a call that passes all of them is counted, so Calls() leaves out
// unknown members and named-argument calls but includes calls the handlers later refuse for a
// wrong count or type.
HRESULT FakeHostObject::Invoke(DISPID member, REFIID iid, LCID, WORD kind, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  const bool known = Is(member, kind, kSendMacro, DISPATCH_METHOD) ||
                     Is(member, kind, kReadEntryField, DISPATCH_METHOD) ||
                     Is(member, kind, kReadFrequency, DISPATCH_PROPERTYGET);
  if (!known) return DISP_E_MEMBERNOTFOUND;
  if (!params) return E_INVALIDARG;
  if (params->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
  // A rejected call fills EXCEPINFO, when the caller passed one, with E_FAIL and two newly
  // allocated BSTRs that the caller then owns.
  if (CountCall(member)) {
    if (exception) {
      *exception = EXCEPINFO{};
      exception->scode = E_FAIL;
      exception->bstrSource = SysAllocString(kSource);
      exception->bstrDescription = SysAllocString(kRejected);
    }
    return DISP_E_EXCEPTION;
  }
  switch (member) {
    case kSendMacro:
      return SendMacro(*params, argumentError);
    case kReadEntryField:
      return ReadEntryField(*params, result, argumentError);
    // Only kReadFrequency can reach this branch, since known admits just three members.
    default:
      return ReadFrequency(*params, result);
  }
}

// Example: after Reject(member, 2) the map holds 2. The first call finds 2 and leaves 1, the
// second leaves 0, and the third and later find 0 and are rejected. Every call is counted and its
// thread recorded, whether it is rejected or not.
bool FakeHostObject::CountCall(DISPID member) {
  std::lock_guard<std::mutex> hold(m_lock);
  ++m_calls[member];
  m_lastCallThread = GetCurrentThreadId();
  auto rejecting = m_rejectAfter.find(member);
  if (rejecting == m_rejectAfter.end()) return false;
  if (rejecting->second == 0) return true;
  --rejecting->second;
  return false;
}

// The single argument sits at rgvarg[0]. vt must be exactly VT_BSTR, so a VT_BYREF or VT_VARIANT
// wrapper is refused too, with argument 0 named.
HRESULT FakeHostObject::SendMacro(const DISPPARAMS& params, UINT* argumentError) {
  if (params.cArgs != 1) return DISP_E_BADPARAMCOUNT;
  const VARIANT& macro = params.rgvarg[0];
  if (macro.vt != VT_BSTR) {
    if (argumentError) *argumentError = 0;
    return DISP_E_TYPEMISMATCH;
  }
  std::lock_guard<std::mutex> hold(m_lock);
  // The length comes from SysStringLen, so any embedded nulls are kept in the recorded text.
  m_macros.emplace_back(macro.bstrVal, SysStringLen(macro.bstrVal));
  return S_OK;
}

HRESULT FakeHostObject::ReadEntryField(const DISPPARAMS& params, VARIANT* result,
                                       UINT* argumentError) {
  if (params.cArgs != 1) return DISP_E_BADPARAMCOUNT;
  const VARIANT& field = params.rgvarg[0];
  // The field number must be exactly VT_I4; other integer types are refused, not converted.
  if (field.vt != VT_I4) {
    if (argumentError) *argumentError = 0;
    return DISP_E_TYPEMISMATCH;
  }
  std::lock_guard<std::mutex> hold(m_lock);
  auto answer = m_fields.find(field.lVal);
  if (answer != m_fields.end()) return Answer(answer->second->value(), result);
  // A field never set answers a VT_BSTR holding a null pointer, which BSTR rules treat as the
  // empty string.
  VARIANT empty;
  empty.vt = VT_BSTR;
  empty.bstrVal = nullptr;
  return Answer(empty, result);
}

HRESULT FakeHostObject::ReadFrequency(const DISPPARAMS& params, VARIANT* result) {
  if (params.cArgs != 0) return DISP_E_BADPARAMCOUNT;
  // Unlike the two methods, a property get without a result pointer is refused.
  if (!result) return E_INVALIDARG;
  std::lock_guard<std::mutex> hold(m_lock);
  return Answer(m_frequency.value(), result);
}

HRESULT FakeHostObject::Answer(const VARIANT& answer, VARIANT* result) {
  // When no result is wanted the call still succeeds. Otherwise result is initialised first, so
  // VariantCopy does not free whatever the caller left in it.
  if (!result) return S_OK;
  VariantInit(result);
  return VariantCopy(result, const_cast<VARIANT*>(&answer));
}

std::vector<std::wstring> FakeHostObject::Macros() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_macros;
}

int FakeHostObject::Calls(DISPID member) const {
  std::lock_guard<std::mutex> hold(m_lock);
  auto found = m_calls.find(member);
  return found == m_calls.end() ? 0 : found->second;
}

DWORD FakeHostObject::LastCallThread() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_lastCallThread;
}

// Reject settings, stored answers and the last caller thread are kept.
void FakeHostObject::ClearRecord() {
  std::lock_guard<std::mutex> hold(m_lock);
  m_macros.clear();
  m_calls.clear();
}

// The text goes into a temporary BSTR, is stored by copy under the lock, and the temporary is then
// freed.
void FakeHostObject::SetEntryField(int field, const std::wstring& text) {
  VARIANT value;
  value.vt = VT_BSTR;
  value.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  SetEntryFieldValue(field, value);
  VariantClear(&value);
}

// The first value for a field creates its slot; later values replace the value in that same slot.
void FakeHostObject::SetEntryFieldValue(int field, const VARIANT& value) {
  std::lock_guard<std::mutex> hold(m_lock);
  auto& slot = m_fields[field];
  if (!slot) slot = std::make_unique<platform::ScopedVariant>();
  Store(slot.get(), value);
}

void FakeHostObject::SetFrequency(double hz) {
  VARIANT value;
  value.vt = VT_R8;
  value.dblVal = hz;
  SetFrequencyValue(value);
}

void FakeHostObject::SetFrequencyValue(const VARIANT& value) {
  std::lock_guard<std::mutex> hold(m_lock);
  Store(&m_frequency, value);
}

// A second Reject for the same member replaces the remaining count instead of adding to it.
void FakeHostObject::Reject(DISPID member, int succeedFirst) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_rejectAfter[member] = succeedFirst;
}

void FakeHostObject::Accept(DISPID member) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_rejectAfter.erase(member);
}

}  // namespace host_sim
