#include "platform/dialog_combo_lists.h"
#include "platform/win32/dialog.h"
#include "resources/dialog_init.h"

namespace platform {

namespace {

// Marks the framework's modeless dialogs, for the keyboard routing below.
const wchar_t kModelessProperty[] = L"platform.Dialog.modeless";

// A modal dialog's loop hands only its own dialog's keys to the dialog manager. While it runs,
// this filter hands the keys of the thread's modeless dialogs to theirs, so that Tab, Enter and
// Escape work there too.
LRESULT CALLBACK ModelessKeysFilter(int code, WPARAM wParam, LPARAM lParam) {
  auto* message = reinterpret_cast<MSG*>(lParam);
  if (code >= 0 && message && message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST) {
    const HWND root = GetAncestor(message->hwnd, GA_ROOT);
    if (root && GetPropW(root, kModelessProperty) && IsDialogMessageW(root, message)) return TRUE;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void Dialog::FillComboLists() {
  const HRSRC found =
      FindResourceW(m_instance, MAKEINTRESOURCEW(m_templateId), MAKEINTRESOURCEW(RT_DIALOG_INIT));
  const HGLOBAL loaded = found ? LoadResource(m_instance, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return;
  for (const ComboListEntry& entry : ParseComboLists(data, SizeofResource(m_instance, found))) {
    SendDlgItemMessageA(m_window, entry.controlId, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(entry.text.c_str()));
  }
}

Dialog::Dialog(int templateId, HINSTANCE instance)
    : m_templateId(templateId), m_instance(instance) {}

Dialog::~Dialog() {
  if (!m_window) return;
  // The derived part is gone: the last messages go to the dialog manager alone.
  SetWindowLongPtrW(m_window, DWLP_USER, 0);
  DestroyWindow(m_window);
}

INT_PTR Dialog::DoModal(HWND owner) {
  if (m_window) return -1;
  m_modal = true;
  m_initialised = false;
  const HHOOK filter =
      SetWindowsHookExW(WH_MSGFILTER, ModelessKeysFilter, nullptr, GetCurrentThreadId());
  const INT_PTR result = DialogBoxParamW(m_instance, MAKEINTRESOURCEW(m_templateId), owner,
                                         StaticDialogProc, reinterpret_cast<LPARAM>(this));
  if (filter) UnhookWindowsHookEx(filter);
  m_window = nullptr;
  return m_initialised ? result : -1;
}

HWND Dialog::Create(HWND owner) {
  if (m_window) return nullptr;
  m_modal = false;
  m_initialised = false;
  const HWND window = CreateDialogParamW(m_instance, MAKEINTRESOURCEW(m_templateId), owner,
                                         StaticDialogProc, reinterpret_cast<LPARAM>(this));
  if (!window || window != m_window) return nullptr;
  SetPropW(window, kModelessProperty, reinterpret_cast<HANDLE>(1));
  return window;
}

void Dialog::End(INT_PTR result) {
  if (!m_window) return;
  if (m_modal) {
    EndDialog(m_window, result);
  } else {
    DestroyWindow(m_window);
  }
}

bool Dialog::OnInitDialog() {
  DoDataExchange(Exchange::toControls);
  return true;
}

void Dialog::OnOK() {
  DoDataExchange(Exchange::fromControls);
  End(IDOK);
}

void Dialog::OnCancel() {
  End(IDCANCEL);
}

bool Dialog::OnCommand(WPARAM, LPARAM) {
  return false;
}

void Dialog::DoDataExchange(Exchange) {}

INT_PTR Dialog::OnMessage(UINT, WPARAM, LPARAM) {
  return FALSE;
}

INT_PTR Dialog::DialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      FillComboLists();
      return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        OnOK();
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        OnCancel();
        return TRUE;
      }
      return OnCommand(wParam, lParam) ? TRUE : FALSE;
    default:
      return OnMessage(message, wParam, lParam);
  }
}

INT_PTR CALLBACK Dialog::StaticDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<Dialog*>(lParam);
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    dialog->m_window = window;
    dialog->m_initialised = true;
  }
  // Null for the few messages before WM_INITDIALOG and after the object let the window go.
  auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
  if (!dialog) return FALSE;
  if (message == WM_NCDESTROY) {
    RemovePropW(window, kModelessProperty);
    // The last message: the object is free of the window before its handler runs.
    SetWindowLongPtrW(window, DWLP_USER, 0);
    dialog->m_window = nullptr;
  }
  try {
    return dialog->DialogProc(message, wParam, lParam);
  } catch (...) {
    if (dialog->m_modal) {
      EndDialog(window, IDCANCEL);
    } else if (message != WM_DESTROY && message != WM_NCDESTROY) {
      DestroyWindow(window);
    }
    return TRUE;
  }
}

}  // namespace platform
