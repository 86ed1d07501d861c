// The simulator's window driver against a small modal dialog run on a thread of its own, as
// the plug-in runs its windows: what it reads back and how its actions arrive.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/win32.h"
#include "tests/support/sta_thread.h"
#include "tools/host_sim/message_pump.h"
#include "tools/host_sim/operator_input.h"
#include "tools/host_sim/window_search.h"
#include "tools/host_sim/window_state.h"

namespace stats_test {
namespace {

// Control ids used in the template below and in the driver's lookups.
constexpr int kButton = 1003;
constexpr int kDisabledButton = 1004;
constexpr int kCheckBox = 1117;
constexpr int kCombo = 1122;
constexpr int kStatic = 1123;

// The query matches only the ASCII prefix; the non-ASCII rest checks that wide text is read back
// whole.
const wchar_t kCaption[] = L"Driver probe \u041A\u0415\u041B\u041C";

// A dialog template in memory: the header, then DWORD-aligned items.
class DialogTemplate {
 public:
  // Header with no items yet, then no menu, the default dialog class and an empty title. The point
  // size and face name follow because the fixture's style has DS_SETFONT; without that flag these
  // two fields must be left out.
  DialogTemplate(DWORD style, short cx, short cy) {
    Add(DLGTEMPLATE{style, 0, 0, 0, 0, cx, cy});
    Words({0, 0});  // no menu, the dialog class
    Text(L"");
    Words({8});
    Text(L"MS Shell Dlg");
  }
  void Item(DWORD style, short id, short x, short y, short cx, short cy, WORD atom,
            const wchar_t* text) {
    // Each item must start on a DWORD boundary: a size of 46 is rounded up to 48.
    m_bytes.resize((m_bytes.size() + 3) & ~size_t{3});
    Add(DLGITEMTEMPLATE{style | WS_CHILD | WS_VISIBLE, 0, x, y, cx, cy, static_cast<WORD>(id)});
    // 0xFFFF followed by an atom names a predefined class by ordinal: 0x0080 button, 0x0082
    // static, 0x0085 combo box.
    Words({0xFFFF, atom});
    Text(text);
    Words({0});  // no creation data
    // The header pointer is taken again after the inserts, since growing the vector may move the
    // bytes; cdit must match the number of items written.
    ++reinterpret_cast<DLGTEMPLATE*>(m_bytes.data())->cdit;
  }
  // Valid only until the next Item call, which may reallocate the bytes.
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_bytes.data()); }

 private:
  template <class T>
  void Add(const T& value) {
    const auto* bytes = reinterpret_cast<const char*>(&value);
    m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof value);
  }
  void Words(std::initializer_list<WORD> words) {
    for (WORD w : words) Add(w);
  }
  // Copies the terminating null too, so an empty text writes a single zero WORD.
  void Text(const wchar_t* text) {
    do {
      Add(*text);
    } while (*text++);
  }

  std::vector<char> m_bytes;
};

// What the dialog received, written on its thread and read on the test's.
struct Received {
  // Guards both fields, since the dialog's thread writes them while the test's thread reads them.
  std::mutex lock;
  std::vector<std::pair<int, int>> commands;  // id, notification
  int pointerMoves = 0;

  // Returns a copy, so the caller holds no lock while checking.
  std::vector<std::pair<int, int>> Commands() {
    std::lock_guard<std::mutex> hold(lock);
    return commands;
  }
  int PointerMoves() {
    std::lock_guard<std::mutex> hold(lock);
    return pointerMoves;
  }
};

INT_PTR CALLBACK ProbeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The Received pointer arrives as lParam of WM_INITDIALOG and is kept in DWLP_USER for the
  // messages after it.
  auto* received = reinterpret_cast<Received*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetWindowTextW(dialog, kCaption);
      for (const wchar_t* age : {L"07", L"08", L"17"}) {
        SendDlgItemMessageW(dialog, kCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(age));
      }
      EnableWindow(GetDlgItem(dialog, kDisabledButton), FALSE);
      EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
      // Puts the dialog topmost at 10,400 without taking the focus, which the tests read back.
      SetWindowPos(dialog, HWND_TOPMOST, 10, 400, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
      return TRUE;
    case WM_COMMAND: {
      std::lock_guard<std::mutex> hold(received->lock);
      received->commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
      // Only IDCANCEL ends the dialog; Escape reaches here as IDCANCEL through the dialog manager.
      if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
      return TRUE;
    }
    case WM_SETCURSOR: {
      std::lock_guard<std::mutex> hold(received->lock);
      ++received->pointerMoves;
      // Each WM_SETCURSOR counts as one pointer move; FALSE leaves the cursor to default handling.
      return FALSE;
    }
  }
  return FALSE;
}

class WindowDriverWin32 : public testing::Test {
 protected:
  // The modal loop runs on the StaThread, as the plug-in's windows do; the constructor waits up to
  // 10 s for it by caption prefix, and m_dialog stays null if it never appears.
  WindowDriverWin32() : m_template(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 159, 56) {
    m_template.Item(BS_PUSHBUTTON, kButton, 8, 12, 30, 17, 0x0080, L"CW");
    m_template.Item(BS_PUSHBUTTON, kDisabledButton, 41, 12, 28, 17, 0x0080, L"SSB");
    m_template.Item(BS_AUTOCHECKBOX, kCheckBox, 77, 24, 65, 10, 0x0080, L"Window on top");
    m_template.Item(CBS_DROPDOWN | CBS_SORT | WS_VSCROLL, kCombo, 77, 38, 21, 147, 0x0085, L"");
    m_template.Item(SS_LEFT, kStatic, 33, 1, 37, 11, 0x0082, L"\u0412\u0438\u0434");
    m_thread.Post([this] {
      DialogBoxIndirectParamW(GetModuleHandleW(nullptr), m_template.get(), nullptr, ProbeProc,
                              reinterpret_cast<LPARAM>(&m_received));
    });
    host_sim::WindowQuery query;
    query.captionPrefix = L"Driver probe";
    m_dialog = host_sim::WaitForTopWindow(query, 10000);
  }
  ~WindowDriverWin32() override {
    // Ends the modal loop through ProbeProc's IDCANCEL branch, so the posted dialog call can
    // return.
    if (IsWindow(m_dialog)) host_sim::PostCommand(m_dialog, IDCANCEL);
  }

  // Pumps until the dialog has received `count` commands.
  bool CommandsArrive(size_t count) {
    // At least `count`: typing in the combo adds edit notifications beyond the clicks.
    return host_sim::PumpUntil([&] { return m_received.Commands().size() >= count; }, 5000);
  }

  DialogTemplate m_template;
  Received m_received;
  StaThread m_thread;
  HWND m_dialog = nullptr;
};

TEST_F(WindowDriverWin32, FindsTheDialogAndReadsItBack) {
  ASSERT_TRUE(m_dialog);
  // The window belongs to the StaThread, not to the test's thread.
  EXPECT_EQ(host_sim::WindowThread(m_dialog), m_thread.id());
  host_sim::WindowQuery byThread;
  byThread.threadId = m_thread.id();
  EXPECT_EQ(host_sim::FindTopWindows(byThread), std::vector<HWND>{m_dialog});
  host_sim::WindowQuery otherClass;
  otherClass.threadId = m_thread.id();
  otherClass.className = L"Button";
  // The thread's only top window is the dialog of class #32770, so a Button query finds none.
  EXPECT_EQ(host_sim::FindTopWindow(otherClass), nullptr);

  EXPECT_EQ(host_sim::WindowText(m_dialog), kCaption);
  EXPECT_EQ(host_sim::ItemText(m_dialog, kStatic), L"\u0412\u0438\u0434");
  EXPECT_EQ(host_sim::ItemText(m_dialog, kButton), L"CW");
  EXPECT_EQ(host_sim::ClassName(m_dialog), L"#32770");
  EXPECT_TRUE(host_sim::IsItemEnabled(m_dialog, kButton));
  EXPECT_FALSE(host_sim::IsItemEnabled(m_dialog, kDisabledButton));
  EXPECT_TRUE(host_sim::IsItemVisible(m_dialog, kCheckBox));
  EXPECT_EQ(host_sim::CheckState(m_dialog, kCheckBox), BST_UNCHECKED);
  EXPECT_EQ(host_sim::ListItems(m_dialog, kCombo),
            (std::vector<std::wstring>{L"07", L"08", L"17"}));
  // Nothing has been chosen yet.
  EXPECT_EQ(host_sim::SelectedIndex(m_dialog, kCombo), CB_ERR);
  EXPECT_TRUE(host_sim::IsTopmost(m_dialog));
  EXPECT_FALSE(host_sim::IsCloseItemEnabled(m_dialog));
  const RECT r = host_sim::ScreenRect(m_dialog);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 400);
  // The template's place of the button (x, y, width, height) in pixels.
  RECT place{8, 12, 30, 17};
  MapDialogRect(m_dialog, &place);
  const RECT button = host_sim::ItemRect(m_dialog, kButton);
  EXPECT_EQ(std::vector<LONG>(
                {button.left, button.top, button.right - button.left, button.bottom - button.top}),
            std::vector<LONG>({place.left, place.top, place.right, place.bottom}));
}

TEST_F(WindowDriverWin32, ActsAsTheOperatorWould) {
  ASSERT_TRUE(m_dialog);
  using Commands = std::vector<std::pair<int, int>>;
  // A disabled button cannot be clicked and sends nothing, which leaves two commands to wait for.
  EXPECT_FALSE(host_sim::Click(m_dialog, kDisabledButton));
  EXPECT_TRUE(host_sim::Click(m_dialog, kButton));
  EXPECT_TRUE(host_sim::Click(m_dialog, kCheckBox));
  ASSERT_TRUE(CommandsArrive(2));
  EXPECT_EQ(host_sim::CheckState(m_dialog, kCheckBox), BST_CHECKED);

  // A text not in the list is refused without a command; "17" is the third item, hence index 2
  // below.
  EXPECT_FALSE(host_sim::ChooseListItem(m_dialog, kCombo, L"99"));
  EXPECT_TRUE(host_sim::ChooseListItem(m_dialog, kCombo, L"17"));
  ASSERT_TRUE(CommandsArrive(3));
  EXPECT_EQ(host_sim::SelectedIndex(m_dialog, kCombo), 2);
  EXPECT_TRUE(host_sim::TypeText(m_dialog, kCombo, L"33"));
  EXPECT_EQ(host_sim::ItemText(m_dialog, kCombo), L"33");

  // Sent as BN_CLICKED whatever the button's state, unlike Click.
  host_sim::PostCommand(m_dialog, kDisabledButton);  // whatever its state
  ASSERT_TRUE(CommandsArrive(4));
  const Commands expected = {{kButton, BN_CLICKED},
                             {kCheckBox, BN_CLICKED},
                             {kCombo, CBN_SELENDOK},
                             {kDisabledButton, BN_CLICKED}};
  Commands seen = m_received.Commands();
  // The edit field reports typing (CBN_EDITCHANGE and the like); only the clicks count here.
  seen.erase(
      std::remove_if(seen.begin(), seen.end(),
                     [](const auto& c) { return c.first == kCombo && c.second != CBN_SELENDOK; }),
      seen.end());
  EXPECT_EQ(seen, expected);

  host_sim::MoveTo(m_dialog, 30, 40);
  EXPECT_TRUE(host_sim::PumpUntil(
      [this] {
        const RECT r = host_sim::ScreenRect(m_dialog);
        return r.left == 30 && r.top == 40;
      },
      5000));
  // Taken just before, so exactly one WM_SETCURSOR is expected from PointerOver.
  const int pointerMoves = m_received.PointerMoves();
  EXPECT_TRUE(host_sim::PointerOver(m_dialog));
  EXPECT_EQ(m_received.PointerMoves(), pointerMoves + 1);

  host_sim::PressEscape(m_dialog);
  EXPECT_TRUE(host_sim::WaitUntilGone(m_dialog, 5000));
  // Escape arrives as IDCANCEL with notification 0, the last command before the dialog ends.
  EXPECT_EQ(m_received.Commands().back(), std::make_pair(IDCANCEL, 0));
}

}  // namespace
}  // namespace stats_test
