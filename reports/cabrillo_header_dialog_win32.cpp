// The Cabrillo header dialog on Windows: template 101 on the dialog framework. The window only
// moves texts between the fields and the controls; what the texts are is decided in
// cabrillo_dialog.cpp.
#include <string>
#include <vector>

#include "platform/win32/control_text.h"
#include "platform/win32/dialog.h"
#include "platform/win32/win32.h"
#include "reports/cabrillo_dialog.h"
#include "reports/cabrillo_header_dialog.h"
#include "resources/cabrillo_dialog_ids.h"

namespace {

std::vector<std::string> ComboEntries(HWND combo) {
  std::vector<std::string> entries;
  const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) entries.push_back(platform::ComboItemAnsi(combo, i));
  return entries;
}

void SetControls(HWND dialog, const CabrilloDialogFields& fields) {
  for (const CabrilloControl& control : CabrilloDialogExchange()) {
    const HWND window = GetDlgItem(dialog, control.id);
    const std::string& text = fields.*control.field;
    if (control.kind == CabrilloControlKind::comboBox) {
      const int index = ComboBoxSelection(ComboEntries(window), text);
      if (index >= 0) {
        SendMessageA(window, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        continue;
      }
    }
    SetWindowTextA(window, text.c_str());
  }
}

// A combo box is read from its edit field, so it gives whatever the field shows.
void ReadControls(HWND dialog, CabrilloDialogFields* fields) {
  for (const CabrilloControl& control : CabrilloDialogExchange()) {
    (*fields).*control.field = platform::WindowTextAnsi(GetDlgItem(dialog, control.id));
  }
}

// Template 101 over the given fields: sets the controls from them and, on OK, reads the
// controls back into them.
class CabrilloDialogWindow : public platform::Dialog {
 public:
  explicit CabrilloDialogWindow(CabrilloDialogFields* fields)
      : Dialog(IDD_CABRILLO), m_fields(fields) {}

 protected:
  void DoDataExchange(Exchange direction) override {
    if (direction == Exchange::toControls) {
      SetControls(GetHwnd(), *m_fields);
    } else {
      ReadControls(GetHwnd(), m_fields);
    }
  }

 private:
  CabrilloDialogFields* m_fields;
};

// Owned by the calling thread's active window.
class Win32CabrilloHeaderDialog : public CabrilloHeaderDialog {
 protected:
  bool DoRun(CabrilloDialogFields& fields) override {
    // The dialog holds its own copy, so a cancelled or failed run leaves the fields alone.
    CabrilloDialogFields edited = fields;
    CabrilloDialogWindow window(&edited);
    if (window.DoModal(GetActiveWindow()) != IDOK) return false;
    fields = edited;
    return true;
  }
};

Win32CabrilloHeaderDialog g_dialog;

}  // namespace

CabrilloHeaderDialog& PlatformCabrilloHeaderDialog() {
  return g_dialog;
}
