// The dialog base on a template of the test program's own resources: routing to the handlers,
// data exchange, modal and modeless creation, and exceptions thrown by handlers.
#include "platform/win32/dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/win32.h"
#include "resources/cabrillo_dialog_ids.h"
#include "tests/support/plugin_library.h"
#include "tests/win32/test_dialog_ids.h"

namespace stats_test {
namespace {

const UINT kScriptMessage = WM_APP + 1;

std::wstring ControlText(HWND dialog, int id) {
  wchar_t text[256] = {};
  GetDlgItemTextW(dialog, id, text, 256);
  return text;
}

// Where a handler of ScriptedDialog throws.
enum class Throw { nowhere, inInitDialog, inCommand, inExchangeFromControls, inOtherMessage };

// The test template with handlers that record what reached them, run the test's script once the
// controls are set, and throw where the test says.
class ScriptedDialog : public platform::Dialog {
 public:
  struct Command {
    const ScriptedDialog* self;
    HWND window;
    int id;
  };

  explicit ScriptedDialog(int templateId = IDD_TEST_DIALOG)
      : Dialog(templateId, GetModuleHandleW(nullptr)) {}

  std::wstring text = L"Привет, KELM";  // exchanged with the edit control
  std::wstring shown;                   // the edit's text once the controls were set
  std::function<void(ScriptedDialog&)> script;
  Throw throwAt = Throw::nowhere;
  std::vector<Command> commands;

 protected:
  bool OnInitDialog() override {
    if (throwAt == Throw::inInitDialog) throw std::runtime_error("init");
    const bool focusToFirstTabStop = Dialog::OnInitDialog();
    shown = ControlText(GetHwnd(), IDC_TEST_EDIT);
    if (script) script(*this);
    return focusToFirstTabStop;
  }

  bool OnCommand(WPARAM wParam, LPARAM) override {
    if (LOWORD(wParam) == IDC_TEST_EDIT) return false;  // the edit's change and focus notices
    commands.push_back({this, GetHwnd(), LOWORD(wParam)});
    if (throwAt == Throw::inCommand) throw std::runtime_error("command");
    return true;
  }

  void DoDataExchange(Exchange direction) override {
    if (direction == Exchange::toControls) {
      SetDlgItemTextW(GetHwnd(), IDC_TEST_EDIT, text.c_str());
      return;
    }
    if (throwAt == Throw::inExchangeFromControls) throw std::runtime_error("exchange");
    text = ControlText(GetHwnd(), IDC_TEST_EDIT);
  }

  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kScriptMessage && throwAt == Throw::inOtherMessage) {
      throw std::runtime_error("message");
    }
    return Dialog::OnMessage(message, wParam, lParam);
  }
};

void Post(HWND dialog, UINT message, int id = 0) {
  PostMessageW(dialog, message, MAKEWPARAM(id, BN_CLICKED), 0);
}

TEST(DialogWin32, ModalRunsTheHandlersAndReturnsTheEndCode) {
  struct Case {
    const char* name;
    std::function<void(ScriptedDialog&)> script;
    INT_PTR result;
    std::wstring text;  // the object's text afterwards
  };
  const Case cases[] = {
      {"OK reads the controls back",
       [](ScriptedDialog& d) {
         SetDlgItemTextW(d.GetHwnd(), IDC_TEST_EDIT, L"typed");
         Post(d.GetHwnd(), WM_COMMAND, IDOK);
       },
       IDOK, L"typed"},
      {"Cancel leaves the object alone",
       [](ScriptedDialog& d) {
         SetDlgItemTextW(d.GetHwnd(), IDC_TEST_EDIT, L"typed");
         Post(d.GetHwnd(), WM_COMMAND, IDCANCEL);
       },
       IDCANCEL, L"Привет, KELM"},
      {"the close box is Cancel", [](ScriptedDialog& d) { Post(d.GetHwnd(), WM_CLOSE); }, IDCANCEL,
       L"Привет, KELM"},
      {"End from a handler gives its code", [](ScriptedDialog& d) { d.End(42); }, 42,
       L"Привет, KELM"},
  };
  for (const Case& c : cases) {
    ScriptedDialog dialog;
    dialog.script = c.script;
    EXPECT_EQ(dialog.DoModal(nullptr), c.result) << c.name;
    EXPECT_EQ(dialog.shown, L"Привет, KELM") << c.name;
    EXPECT_EQ(dialog.text, c.text) << c.name;
    EXPECT_EQ(dialog.GetHwnd(), nullptr) << c.name;
  }
}

TEST(DialogWin32, CreatedFromTheGivenModulesTemplateOrNotAtAll) {
  ScriptedDialog missing(IDD_TEST_MISSING);
  EXPECT_EQ(missing.DoModal(nullptr), -1);
  EXPECT_EQ(missing.Create(nullptr), nullptr);

  // For an owner that is no window the system answers 0, which is no end code.
  ScriptedDialog gone;
  const HWND goneWindow = gone.Create(nullptr);
  gone.End(IDOK);
  ASSERT_FALSE(IsWindow(goneWindow));
  ScriptedDialog badOwner;
  EXPECT_EQ(badOwner.DoModal(goneWindow), -1);

  // The plug-in's header dialog is in the plug-in's resources, not in the program's.
  PluginLibrary library;
  const HMODULE plugin = GetModuleHandleA(STATS_LIBRARY_NAME);
  ASSERT_NE(plugin, nullptr);
  platform::Dialog fromPlugin(IDD_CABRILLO, plugin);
  EXPECT_NE(fromPlugin.Create(nullptr), nullptr);
  platform::Dialog fromProgram(IDD_CABRILLO, GetModuleHandleW(nullptr));
  EXPECT_EQ(fromProgram.Create(nullptr), nullptr);
  EXPECT_EQ(fromProgram.DoModal(nullptr), -1);
}

TEST(DialogWin32, ModalHandlerThatThrowsEndsTheDialogWithCancel) {
  struct Case {
    Throw where;
    std::function<void(ScriptedDialog&)> script;
  };
  // clang-format off
  const Case cases[] = {
      {Throw::inInitDialog,           nullptr},
      {Throw::inCommand,              [](ScriptedDialog& d) { Post(d.GetHwnd(), WM_COMMAND, IDC_TEST_ACTION); }},
      {Throw::inExchangeFromControls, [](ScriptedDialog& d) { Post(d.GetHwnd(), WM_COMMAND, IDOK); }},
      {Throw::inOtherMessage,         [](ScriptedDialog& d) { Post(d.GetHwnd(), kScriptMessage); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    const int where = static_cast<int>(c.where);
    ScriptedDialog dialog;
    dialog.throwAt = c.where;
    dialog.script = c.script;
    EXPECT_EQ(dialog.DoModal(nullptr), IDCANCEL) << where;
    EXPECT_EQ(dialog.GetHwnd(), nullptr) << where;

    // The caller goes on, and the same object runs again.
    dialog.throwAt = Throw::nowhere;
    dialog.script = [](ScriptedDialog& d) { Post(d.GetHwnd(), WM_COMMAND, IDOK); };
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK) << where;
  }
}

// Serves posted messages until none is left.
void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

TEST(DialogWin32, ModelessRoutesCommandsToItsOwnObject) {
  ScriptedDialog first;
  ScriptedDialog second;
  const HWND firstWindow = first.Create(nullptr);
  const HWND secondWindow = second.Create(nullptr);
  ASSERT_NE(firstWindow, nullptr);
  ASSERT_NE(secondWindow, nullptr);
  EXPECT_EQ(first.GetHwnd(), firstWindow);
  EXPECT_EQ(ControlText(secondWindow, IDC_TEST_EDIT), L"Привет, KELM");

  // A click on the button reaches the dialog as WM_COMMAND from the control.
  SendMessageW(GetDlgItem(secondWindow, IDC_TEST_ACTION), BM_CLICK, 0, 0);
  Post(firstWindow, WM_COMMAND, 7);
  Pump();
  ASSERT_EQ(second.commands.size(), 1u);
  EXPECT_EQ(second.commands[0].self, &second);
  EXPECT_EQ(second.commands[0].window, secondWindow);
  EXPECT_EQ(second.commands[0].id, IDC_TEST_ACTION);
  ASSERT_EQ(first.commands.size(), 1u);
  EXPECT_EQ(first.commands[0].self, &first);
  EXPECT_EQ(first.commands[0].id, 7);

  // OK on a modeless dialog reads the controls and destroys it.
  SetDlgItemTextW(secondWindow, IDC_TEST_EDIT, L"typed");
  SendMessageW(secondWindow, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(second.text, L"typed");
  EXPECT_FALSE(IsWindow(secondWindow));
  EXPECT_EQ(second.GetHwnd(), nullptr);
  EXPECT_TRUE(IsWindow(firstWindow));
}

TEST(DialogWin32, ModelessHandlerThatThrowsDestroysTheDialog) {
  ScriptedDialog failsAtInit;
  failsAtInit.throwAt = Throw::inInitDialog;
  EXPECT_EQ(failsAtInit.Create(nullptr), nullptr);
  EXPECT_EQ(failsAtInit.GetHwnd(), nullptr);

  for (Throw where : {Throw::inCommand, Throw::inOtherMessage}) {
    ScriptedDialog dialog;
    const HWND window = dialog.Create(nullptr);
    ASSERT_NE(window, nullptr);
    dialog.throwAt = where;
    Post(window, where == Throw::inCommand ? WM_COMMAND : kScriptMessage, IDC_TEST_ACTION);
    Pump();
    EXPECT_FALSE(IsWindow(window)) << static_cast<int>(where);
    EXPECT_EQ(dialog.GetHwnd(), nullptr) << static_cast<int>(where);
  }
}

TEST(DialogWin32, DestroyingTheObjectDestroysItsOpenModelessWindow) {
  HWND window = nullptr;
  {
    ScriptedDialog dialog;
    window = dialog.Create(nullptr);
    ASSERT_TRUE(IsWindow(window));
  }
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace stats_test
