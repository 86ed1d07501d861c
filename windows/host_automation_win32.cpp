// The Windows build's host automation: the running host's dispatch interface, found in the
// running-object table and called by DISPID. COM is initialised by the thread that calls.
#include "platform/win32/win32.h"
// After windows.h.
#include <objbase.h>
#include <oleauto.h>

#include <mutex>

#include "platform/win32/code_page_text.h"
#include "platform/win32/com_ref.h"
#include "platform/win32/scoped_variant.h"
#include "windows/host_automation.h"

namespace {

using platform::ComRef;
using platform::ScopedVariant;

const wchar_t kHostProgId[] = L"Qarn2.Application";

// Members of the host's dispatch interface.
constexpr DISPID kSendMacro = 16;
constexpr DISPID kReadEntryField = 8;
constexpr DISPID kReadFrequency = 2;

// Invokes `member` with `count` positional arguments (at most one here) and frees what the
// host put into the exception record.
HRESULT Invoke(IDispatch* dispatch, DISPID member, WORD kind, VARIANT* argument, UINT count,
               VARIANT* result) {
  DISPPARAMS params{argument, nullptr, count, 0};
  EXCEPINFO exception{};
  UINT argumentError = 0;
  const HRESULT hr = dispatch->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &params, result,
                                      &exception, &argumentError);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return hr;
}

class HostAutomationWin32 : public HostAutomation {
 public:
  // Runs at unload, on no window thread: an attachment left over is given up, not released.
  ~HostAutomationWin32() override { m_dispatch.Abandon(); }

  bool IsAttached() const override {
    try {
      return OwnPointer() != nullptr;
    } catch (...) {
      return false;
    }
  }

 protected:
  bool DoAttach() override {
    try {
      // An unknown ProgID leaves CLSID_NULL, under which nothing runs.
      CLSID clsid = CLSID_NULL;
      CLSIDFromProgID(kHostProgId, &clsid);
      ComRef<IUnknown> running;
      ComRef<IDispatch> dispatch;
      if (SUCCEEDED(GetActiveObject(clsid, nullptr, running.Put())) && running) {
        running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.Put()));
      }
      running.Reset();
      ComRef<IDispatch> replaced;  // released after the lock: it is this thread's own
      std::lock_guard<std::mutex> hold(m_lock);
      ForgetOtherThreadsAttachment();
      if (dispatch) {
        replaced = std::move(m_dispatch);
        m_dispatch = std::move(dispatch);
        m_owner = GetCurrentThreadId();
      }
      return static_cast<bool>(m_dispatch);
    } catch (...) {
      return false;
    }
  }

  void DoDetach() override {
    try {
      ComRef<IDispatch> released;
      {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_owner == GetCurrentThreadId()) released = std::move(m_dispatch);
      }
    } catch (...) {
    }
  }

  bool DoSendMacro(const std::string& macro) override {
    try {
      const ComRef<IDispatch> dispatch = OwnDispatch();
      if (!dispatch) return true;
      const std::wstring wide = platform::WideFromCodePage(CP_THREAD_ACP, macro);
      ScopedVariant argument;
      argument.get()->bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
      if (!argument.get()->bstrVal) return false;
      argument.get()->vt = VT_BSTR;
      ScopedVariant result;
      return SUCCEEDED(
          Invoke(dispatch.get(), kSendMacro, DISPATCH_METHOD, argument.get(), 1, result.get()));
    } catch (...) {
      return false;
    }
  }

  // A result that is not text is coerced to text; one that cannot be (null, an object) reads
  // as the empty text.
  bool DoReadEntryField(int field, std::string* text) override {
    try {
      text->clear();
      const ComRef<IDispatch> dispatch = OwnDispatch();
      if (!dispatch) return true;
      ScopedVariant argument;
      argument.get()->vt = VT_I4;
      argument.get()->lVal = field;
      ScopedVariant result;
      if (FAILED(Invoke(dispatch.get(), kReadEntryField, DISPATCH_METHOD, argument.get(), 1,
                        result.get()))) {
        return false;
      }
      if (result.value().vt != VT_BSTR &&
          FAILED(VariantChangeType(result.get(), result.get(), 0, VT_BSTR))) {
        return true;
      }
      const BSTR value = result.value().bstrVal;
      *text =
          platform::CodePageFromWide(CP_THREAD_ACP, std::wstring_view(value, SysStringLen(value)));
      return true;
    } catch (...) {
      return false;
    }
  }

  // A result that is not a double is coerced; one that is no number fails the call.
  bool DoReadFrequency(double* hz) override {
    try {
      *hz = 0.0;
      const ComRef<IDispatch> dispatch = OwnDispatch();
      if (!dispatch) return true;
      ScopedVariant result;
      if (FAILED(Invoke(dispatch.get(), kReadFrequency, DISPATCH_PROPERTYGET, nullptr, 0,
                        result.get()))) {
        return false;
      }
      if (result.value().vt != VT_R8 &&
          FAILED(VariantChangeType(result.get(), result.get(), 0, VT_R8))) {
        return false;
      }
      *hz = result.value().dblVal;
      return true;
    } catch (...) {
      return false;
    }
  }

 private:
  // The attachment when the calling thread made it, else nullptr.
  IDispatch* OwnPointer() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_owner == GetCurrentThreadId() ? m_dispatch.get() : nullptr;
  }

  // A reference for one call: a handler run while the call waits may attach anew and release
  // the old attachment. Only the owning thread releases it, so it is valid until the AddRef.
  ComRef<IDispatch> OwnDispatch() const { return ComRef<IDispatch>::Share(OwnPointer()); }

  // An attachment of another thread belongs to that thread's apartment, which may be gone:
  // it is given up, never called or released here. Called with m_lock held.
  void ForgetOtherThreadsAttachment() {
    if (m_owner != GetCurrentThreadId()) m_dispatch.Abandon();
  }

  mutable std::mutex m_lock;
  ComRef<IDispatch> m_dispatch;  // guarded by m_lock; released only on m_owner
  DWORD m_owner = 0;             // guarded by m_lock
};

HostAutomationWin32 g_automation;

}  // namespace

HostAutomation& BuildHostAutomation() {
  return g_automation;
}
