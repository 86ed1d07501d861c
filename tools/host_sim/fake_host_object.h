#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/win32/scoped_variant.h"
#include "platform/win32/win32.h"

namespace host_sim {

// Members of the host's dispatch interface that the plug-in calls.
constexpr DISPID kSendMacro = 16;      // method (BSTR macro)
constexpr DISPID kReadEntryField = 8;  // method (VT_I4 field) -> the field's text
constexpr DISPID kReadFrequency = 2;   // property get -> VT_R8, Hz

// The host's automation object as the simulator offers it. It answers the three members by
// DISPID and nothing else, and holds callers to their stated forms: a member called in another
// way (wrong kind, argument count or type, named arguments) is refused as the host's
// dispatcher would refuse it. It records every accepted macro in order, answers entry fields
// and the frequency with values set by the test, and rejects the calls of a member when told.
// Its COM methods run in the apartment that offers it; the other methods may be called from
// any thread.
class FakeHostObject final : public IDispatch {
 public:
  // Created with one reference, which the caller owns.
  FakeHostObject();
  FakeHostObject(const FakeHostObject&) = delete;
  FakeHostObject& operator=(const FakeHostObject&) = delete;

  // IUnknown.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDispatch, without type information or names: callers use the DISPIDs.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD kind,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override;

  // The accepted macros, in the order they arrived.
  std::vector<std::wstring> Macros() const;
  // Calls of `member` that reached the object, accepted or rejected.
  int Calls(DISPID member) const;
  // The thread that ran the last call; 0 before any.
  DWORD LastCallThread() const;
  // Forgets the macros and the counts.
  void ClearRecord();

  // The answer for entry field `field`: a text, or any value (a number, VT_NULL ...). Fields
  // without an answer read as the empty text.
  void SetEntryField(int field, const std::wstring& text);
  void SetEntryFieldValue(int field, const VARIANT& value);
  // The answer for the frequency: Hz as a double, or any value. 0.0 at first.
  void SetFrequency(double hz);
  void SetFrequencyValue(const VARIANT& value);

  // The calls of `member` after the next `succeedFirst` ones fail with DISP_E_EXCEPTION, as
  // a host that raises an error, until Accept(member).
  void Reject(DISPID member, int succeedFirst = 0);
  void Accept(DISPID member);

  // The current reference count: the owner's one plus those of COM and its callers.
  ULONG References() const { return m_references.load(); }

 private:
  ~FakeHostObject();  // by the last Release

  // Counts the call; true when it is to be rejected.
  bool CountCall(DISPID member);
  HRESULT SendMacro(const DISPPARAMS& params, UINT* argumentError);
  HRESULT ReadEntryField(const DISPPARAMS& params, VARIANT* result, UINT* argumentError);
  HRESULT ReadFrequency(const DISPPARAMS& params, VARIANT* result);
  // Copies the stored answer into `result` (when the caller wants one).
  HRESULT Answer(const VARIANT& answer, VARIANT* result);

  std::atomic<ULONG> m_references{1};
  mutable std::mutex m_lock;  // guards everything below
  std::vector<std::wstring> m_macros;
  std::map<DISPID, int> m_calls;
  std::map<DISPID, int> m_rejectAfter;  // member -> accepted calls left before rejecting
  std::map<int, std::unique_ptr<platform::ScopedVariant>> m_fields;
  platform::ScopedVariant m_frequency;
  DWORD m_lastCallThread = 0;
};

}  // namespace host_sim
