#pragma once

#include "platform/win32/module_instance.h"
#include "platform/win32/win32.h"

namespace platform {

// A dialog box from a template in a module's resources. Its static procedure keeps `this` in the
// window's DWLP_USER (set at WM_INITDIALOG from the creation parameter) and routes the messages
// to the virtual handlers below. A handler may throw: the procedure catches every exception,
// then ends a modal dialog with IDCANCEL and destroys a modeless one.
//
// The window is made with the wide API, so texts set with the wide functions show whatever the
// ANSI code page; texts set or read with the ANSI functions pass through that code page.
//
// Use the object on one thread: the handlers run on the thread that created the window. The
// object must outlive its window and has one window at a time: DoModal and Create fail while it
// exists. Destroying the object destroys a modeless window that is still open.
class Dialog {
 public:
  // `templateId`: the dialog template in `instance`, by default the plug-in's own module.
  explicit Dialog(int templateId, HINSTANCE instance = ModuleInstance());
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Runs the dialog modally, owned by `owner` (may be null), and returns the code it was ended
  // with, or -1 when it cannot be created. While it runs, the keyboard of the thread's modeless
  // dialogs is handled as in their own loop. Never throws.
  INT_PTR DoModal(HWND owner);
  // Creates the dialog modeless, owned by `owner` (may be null), and returns its window, or null
  // when it cannot be created. The caller's message loop serves it. Never throws.
  HWND Create(HWND owner);

  // The window while it exists, else null.
  HWND GetHwnd() const { return m_window; }
  HINSTANCE instance() const { return m_instance; }

  // Ends a modal dialog, DoModal then returning `result`; destroys a modeless one.
  void End(INT_PTR result);

 protected:
  enum class Exchange { toControls, fromControls };

  // WM_INITDIALOG, after the combo boxes got the lists that come with the template (its
  // RT_DIALOG_INIT resource, added in resource order). The base sets the controls (DoDataExchange
  // toControls) and returns true, so that the dialog manager puts the focus on the first tab stop;
  // return false after setting the focus yourself.
  virtual bool OnInitDialog();
  // The OK button or Enter. The base reads the controls (DoDataExchange fromControls) and ends
  // the dialog with IDOK.
  virtual void OnOK();
  // The Cancel button, Escape or the close box. The base ends the dialog with IDCANCEL.
  virtual void OnCancel();
  // WM_COMMAND of any other control or menu item; true when handled. The base handles nothing.
  virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
  // Moves the values between the object and the controls. The base moves nothing.
  virtual void DoDataExchange(Exchange direction);
  // Every other message. Returns what the dialog procedure returns: FALSE (the base) leaves the
  // message to the dialog manager; a handled message whose result matters sets DWLP_MSGRESULT.
  virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void FillComboLists();
  static INT_PTR CALLBACK StaticDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

  const int m_templateId;
  const HINSTANCE m_instance;
  HWND m_window = nullptr;
  bool m_modal = false;
  bool m_initialised = false;
};

}  // namespace platform
