// The real Cabrillo header dialog from the library's resources, driven from a helper thread
// while an export-mode reset waits for it on the test's thread.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/win32.h"
#include "tests/support/cabrillo_header_text.h"
#include "tests/support/host_api.h"
#include "tests/support/screenshot_hold.h"
#include "tests/support/window_closer.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

// What the helper saw in the dialog before it changed anything.
struct DialogView {
  // Stays false when the helper never found the dialog within its wait, so tests assert it before
  // reading the other fields.
  bool found = false;
  std::string caption;
  LONG style = 0;
  std::map<int, std::string> texts;
  std::map<int, std::vector<std::string>> lists;
  std::map<int, int> selections;
  std::map<int, LONG> styles;
  std::map<int, RECT> rects;   // in pixels of the client area
  // MapDialogRect turns this 4 × 8 dialog-unit rectangle into pixels, so right and bottom end up
  // as the pixel sizes of those units.
  RECT baseUnits{0, 0, 4, 8};  // pixels per 4 horizontal and 8 vertical dialog units
  // Control ID of the window that has keyboard focus in the dialog's thread, or 0 when none is
  // found.
  int focusId = 0;
};

// Every control whose text, style and position Look records.
const int kBoundIds[] = {1010, 1008, 1005, 1013, 1009, 1004, 1007, 1006, 1001,
                         1002, 1118, 1121, 1122, 1003, 1011, 1012, 1123};
// The combo boxes among them, whose list entries and selection are read as well.
const int kComboIds[] = {1013, 1118, 1122, 1123};

std::string WindowText(HWND window) {
  // The extra char holds the terminator, so data() ends where the window's text ends.
  std::vector<char> text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1);
  GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  return text.data();
}

// EnumThreadWindows callback. It matches a visible window of the standard dialog class with the
// header dialog's caption, stores its handle through param, and returns FALSE to stop the
// enumeration.
BOOL CALLBACK FindHeaderDialog(HWND window, LPARAM param) {
  // A class name longer than the buffer is cut off and simply fails to match.
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  if (std::string(className) == "#32770" && IsWindowVisible(window) &&
      WindowText(window) == "KELM") {
    *reinterpret_cast<HWND*>(param) = window;
    return FALSE;
  }
  return TRUE;
}

// The control's rectangle in pixels of the dialog's client area.
RECT ClientRect(HWND dialog, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  // A RECT's two corners lie next to each other as two POINTs, so both are mapped from screen to
  // client coordinates at once.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

DialogView Look(HWND dialog, DWORD threadId) {
  DialogView view;
  view.found = true;
  view.caption = WindowText(dialog);
  view.style = GetWindowLongA(dialog, GWL_STYLE);
  for (int id : kBoundIds) {
    const HWND control = GetDlgItem(dialog, id);
    view.texts[id] = WindowText(control);
    view.styles[id] = GetWindowLongA(control, GWL_STYLE);
    view.rects[id] = ClientRect(dialog, control);
  }
  // OK and Cancel are recorded only for the position check.
  for (int id : {IDOK, IDCANCEL}) view.rects[id] = ClientRect(dialog, GetDlgItem(dialog, id));
  MapDialogRect(dialog, &view.baseUnits);
  for (int id : kComboIds) {
    const HWND combo = GetDlgItem(dialog, id);
    const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      char entry[64] = {};
      SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
      view.lists[id].push_back(entry);
    }
    // CB_GETCURSEL gives -1 when no entry is selected.
    view.selections[id] = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
  }
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Focus is asked of the dialog's thread, since the helper thread owns no window that could hold
  // it.
  if (GetGUIThreadInfo(threadId, &info) && info.hwndFocus) {
    view.focusId = GetDlgCtrlID(info.hwndFocus);
  }
  return view;
}

// For screenshots.sh: keeps the dialog open for the picture.
void HoldForScreenshot(HWND dialog) {
  // Sleeps for as many milliseconds as AnnounceForScreenshot returns.
  Sleep(static_cast<DWORD>(AnnounceForScreenshot(dialog)));
}

// On a helper thread: waits for the header dialog of the given thread, records what it shows,
// then lets `drive` change it and close it.
class DialogDriver {
 public:
  // The thread starts here, so the driver must exist before the call that opens the modal dialog,
  // which blocks the test's thread until the dialog ends.
  DialogDriver(DWORD threadId, std::function<void(HWND)> drive)
      : m_thread([this, threadId, drive] {
          // Up to 400 tries 50 ms apart; if no dialog appears, the thread ends without calling
          // drive and view().found stays false.
          for (int waited = 0; waited < 20000; waited += 50) {
            HWND dialog = nullptr;
            EnumThreadWindows(threadId, FindHeaderDialog, reinterpret_cast<LPARAM>(&dialog));
            if (dialog) {
              Sleep(200);  // let it paint
              // The view is taken before drive changes anything, so tests see the values as they
              // were loaded.
              m_view = Look(dialog, threadId);
              drive(dialog);
              return;
            }
            Sleep(50);
          }
        }) {}
  // A std::thread destroyed while still joinable calls std::terminate, and joining also keeps the
  // thread from outliving m_view.
  ~DialogDriver() { Join(); }
  void Join() {
    if (m_thread.joinable()) m_thread.join();
  }
  // Read it only after Join, because the helper thread writes it.
  const DialogView& view() const { return m_view; }

 private:
  // Declared before m_thread so it is built before the thread that writes it starts.
  DialogView m_view;
  std::thread m_thread;
};

void Press(HWND dialog, int id) {
  // Posted, not sent, so the click is handled in the dialog's own loop on the test's thread and
  // the helper does not wait on it.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Settings read at reset. Address lines are stored joined by literal <CR><LF> markers, which the
// dialog shows as real line breaks.
const char kSettings[] =
    "[Settings]\r\n"
    "Name=Ivan Petrov\r\n"
    "Address=Ul. Lenina 1<CR><LF>Moscow<CR><LF>Russia\r\n"
    "Claimed=120\r\n"
    "Power=QRP\r\n"
    "Loc=MO\r\n";

class CabrilloDialogWin32 : public testing::Test {
 protected:
  // Each test starts from this file under Plugins in its own work folder, with an export-mode
  // reset, which opens the header dialog.
  CabrilloDialogWin32() {
    std::filesystem::create_directory("Plugins");
    WriteFileBytes("Plugins\\KELM.ini", kSettings);
    m_reset.exportFlag = 1;
    m_reset.ownCall = "UA1AAA/P";
  }

  // The summary that writes the log; its message box is closed with OK.
  std::string Summary() {
    // The closer watches this thread before Result runs, because Result shows a message box and
    // blocks until it is closed.
    DialogCloser closer(GetCurrentThreadId());
    int out = 0;
    m_host.Result(&out);
    closer.Join();
    EXPECT_TRUE(closer.found());
    EXPECT_EQ(closer.caption(), "Output");
    EXPECT_EQ(out, -1);
    return closer.text();
  }

  // As the first member it is made before m_host and m_reset and destroyed after them.
  ScopedWorkDir m_dir;
  Host m_host;
  HostReset m_reset;
};

TEST_F(CabrilloDialogWin32, OpensAsTheTemplateDescribesWithTheLoadedValues) {
  DialogDriver driver(GetCurrentThreadId(), [](HWND dialog) {
    HoldForScreenshot(dialog);
    Press(dialog, IDOK);
  });
  // Reset stays inside the modal dialog until the helper presses OK.
  EXPECT_EQ(m_host.Reset(m_reset), 1);
  driver.Join();
  const DialogView& view = driver.view();
  ASSERT_TRUE(view.found);

  EXPECT_EQ(view.caption, "KELM");
  // Only these frame bits are required; other style bits may differ.
  const LONG frame = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME;
  EXPECT_EQ(view.style & frame, frame);
  // Both call fields come from m_reset.ownCall, and the address's <CR><LF> markers have become CR
  // LF.
  const std::map<int, std::string> texts = {
      {1010, "UA1AAA/P"},
      {1008, "120"},
      {1005, ""},
      {1013, "SO-YN-AB-MIX-LP"},
      {1009, "KELM 2017"},
      {1004, ""},
      {1007, "Ivan Petrov"},
      {1006, "UA1AAA/P"},
      {1001, ""},
      {1002, "Ul. Lenina 1\r\nMoscow\r\nRussia"},
      {1118, "ALL"},
      {1121, "MO"},
      {1122, "ONE"},
      {1003, ""},
      {1011, ""},
      {1012, ""},
      {1123, "LOW"},
  };
  EXPECT_EQ(view.texts, texts);
  const std::map<int, std::vector<std::string>> lists = {
      {1013, {"SO-YN-AB-MIX-LP", "MO-YN-AB-MIX-LP", "SO-AB-MIX-LP", "MO-AB-MIX-LP", "CHECKLOG"}},
      {1118, {"ALL"}},
      {1122, {"ONE", "TWO", "UNLIMITED"}},
      {1123, {"HIGH", "LOW", "QRP"}},
  };
  EXPECT_EQ(view.lists, lists);
  EXPECT_EQ(view.selections, (std::map<int, int>{{1013, 0}, {1118, 0}, {1122, 0}, {1123, 1}}));
  EXPECT_EQ(view.focusId, 1001);

  // Template positions (x, y, width, height) as the dialog manager turns them into pixels;
  // combo boxes without their height, which is that of the dropped list.
  const std::map<int, std::vector<int>> places = {
      {1001, {55, 200, 191, 31}}, {1002, {55, 111, 191, 54}}, {IDCANCEL, {145, 255, 46, 21}},
      {IDOK, {80, 255, 51, 21}},  {1004, {55, 232, 191, 12}}, {1005, {55, 185, 191, 12}},
      {1006, {55, 170, 191, 12}}, {1007, {55, 97, 191, 12}},  {1008, {184, 23, 61, 12}},
      {1009, {55, 9, 190, 12}},   {1010, {55, 23, 88, 12}},   {1121, {209, 55, 36, 13}},
      {1013, {96, 38, 150}},      {1118, {95, 53, 70}},       {1122, {105, 82, 59}},
      {1123, {105, 67, 59}},
  };
  // Pixels per 4 horizontal and per 8 vertical dialog units.
  const int cx = view.baseUnits.right;
  const int cy = view.baseUnits.bottom;
  for (const auto& [id, place] : places) {
    const RECT& r = view.rects.at(id);
    std::vector<int> seen = {static_cast<int>(r.left), static_cast<int>(r.top),
                             static_cast<int>(r.right - r.left),
                             static_cast<int>(r.bottom - r.top)};
    // MulDiv rounds to the nearest integer; for example, x = 55 with cx = 6 gives 55 × 6 / 4 =
    // 82.5, which becomes 83.
    std::vector<int> expected = {MulDiv(place[0], cx, 4), MulDiv(place[1], cy, 8),
                                 MulDiv(place[2], cx, 4)};
    if (place.size() == 4) expected.push_back(MulDiv(place[3], cy, 8));
    // A combo's measured height is dropped, because its expected place has only three numbers.
    seen.resize(expected.size());
    EXPECT_EQ(seen, expected) << id;
  }

  const LONG multiLine = ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL;
  EXPECT_EQ(view.styles.at(1001) & (multiLine | WS_TABSTOP), multiLine | WS_TABSTOP);
  // Both edits are multi-line with a scroll bar, but only 1001 is a tab stop.
  EXPECT_EQ(view.styles.at(1002) & (multiLine | WS_TABSTOP), multiLine);
  for (int id : kComboIds) {
    EXPECT_EQ(view.styles.at(id) & (CBS_DROPDOWN | CBS_DROPDOWNLIST | WS_TABSTOP),
              CBS_DROPDOWN | WS_TABSTOP)
        << id;
    // Only 1122 and 1123 sort their entries.
    EXPECT_EQ((view.styles.at(id) & CBS_SORT) != 0, id == 1122 || id == 1123) << id;
  }
  for (int id : {1003, 1011, 1012}) {
    // These three controls exist but are hidden and disabled.
    EXPECT_EQ(view.styles.at(id) & (WS_VISIBLE | WS_DISABLED), WS_DISABLED) << id;
  }
}

TEST_F(CabrilloDialogWin32, OkSavesTheEditsAndTheLogCarriesThem) {
  DialogDriver driver(GetCurrentThreadId(), [](HWND dialog) {
    // All edits land before OK: texts go into the edits, 1118 gets text that is not in its list,
    // and two combos change their selection.
    SetDlgItemTextA(dialog, 1010, "UA1AAA/M");
    SetDlgItemTextA(dialog, 1008, "99999");
    SetDlgItemTextA(dialog, 1002, "Line 1\r\nLine 2\r\nLine 3");
    SetDlgItemTextA(dialog, 1001, "Hi\r\n73");
    SetDlgItemTextA(dialog, 1004, "ua1aaa@example.org");
    SetDlgItemTextA(dialog, 1118, "80M");  // typed into the field, not in the list
    SendDlgItemMessageA(dialog, 1123, CB_SETCURSEL, 2, 0);
    SendDlgItemMessageA(dialog, 1013, CB_SETCURSEL, 4, 0);
    Press(dialog, IDOK);
  });
  EXPECT_EQ(m_host.Reset(m_reset), 1);
  driver.Join();
  ASSERT_TRUE(driver.view().found);

  // The keys not in the loaded file follow the loaded ones in this order, and multi-line texts are
  // stored with <CR><LF> markers.
  EXPECT_EQ(ReadFileBytes("Plugins\\KELM.ini"),
            "[Settings]\r\n"
            "Name=Ivan Petrov\r\n"
            "Address=Line 1<CR><LF>Line 2<CR><LF>Line 3\r\n"
            "Claimed=120\r\n"
            "Power=QRP\r\n"
            "Loc=MO\r\n"
            "Master=0\r\n"
            "Band=80M\r\n"
            "Operators=UA1AAA/P\r\n"
            "Category=CHECKLOG\r\n"
            "Contest=KELM 2017\r\n"
            "Email=ua1aaa@example.org\r\n"
            "Club=\r\n"
            "SoapBox=Hi<CR><LF>73\r\n"
            "Start=0\r\n");

  // The file is named from m_reset.ownCall, with UA1AAA/P giving UA1AAA_P, while the header
  // carries the edited call UA1AAA/M.
  EXPECT_EQ(Summary(), "File produced: UA1AAA_P.cbr");
  CabrilloHeaderValues header;
  header.callsign = "UA1AAA/M";
  header.category = "CHECKLOG";
  header.band = "80M";
  header.power = "QRP";
  header.location = "MO";
  header.email = "ua1aaa@example.org";
  header.name = "Ivan Petrov";
  header.address = {"Line 1", "Line 2", "Line 3"};
  header.soapbox = {"Hi", "73"};
  // The log is the header built from the edited values, followed by the end line.
  EXPECT_EQ(ReadFileBytes("UA1AAA_P.cbr"), CabrilloHeaderText(header) + "END-OF-LOG:\r\n");
}

TEST_F(CabrilloDialogWin32, CancelSavesNothingAndTheLogKeepsTheLoadedValues) {
  DialogDriver driver(GetCurrentThreadId(), [](HWND dialog) {
    // Edits that Cancel must throw away.
    SetDlgItemTextA(dialog, 1007, "typed, then cancelled");
    SendDlgItemMessageA(dialog, 1123, CB_SETCURSEL, 0, 0);
    Press(dialog, IDCANCEL);
  });
  EXPECT_EQ(m_host.Reset(m_reset), 1);
  driver.Join();
  ASSERT_TRUE(driver.view().found);
  // Only the Master and Start keys are added to the loaded file, and the typed name is not saved.
  EXPECT_EQ(ReadFileBytes("Plugins\\KELM.ini"), std::string(kSettings) + "Master=0\r\nStart=0\r\n");

  EXPECT_EQ(Summary(), "File produced: UA1AAA_P.cbr");
  const std::string log = ReadFileBytes("UA1AAA_P.cbr");
  EXPECT_NE(log.find("NAME: Ivan Petrov\r\nADDRESS: Ul. Lenina 1\r\nADDRESS: Moscow\r\n"
                     "ADDRESS: Russia\r\nSOAPBOX: \r\n"),
            std::string::npos)
      << log;
  // The power stays at the loaded selection, not the entry chosen before Cancel.
  EXPECT_NE(log.find("CATEGORY-POWER: LOW\r\n"), std::string::npos) << log;
}

TEST_F(CabrilloDialogWin32, TextsInTheAnsiCodePageComeBackByteForByte) {
  // Bytes above 127, written straight into the settings file.
  const std::string loaded = "Ren\xE9 \xC0\xDF\xFF \x80\x99\xA9";
  const std::string typed = "\xC9\xE9\xFC\xB0";
  WriteFileBytes("Plugins\\KELM.ini", "[Settings]\r\nName=" + loaded + "\r\n");
  // `typed` is captured by reference; it outlives the helper thread, which is joined below.
  DialogDriver driver(GetCurrentThreadId(), [&typed](HWND dialog) {
    SetDlgItemTextA(dialog, 1004, typed.c_str());
    Press(dialog, IDOK);
  });
  EXPECT_EQ(m_host.Reset(m_reset), 1);
  driver.Join();
  ASSERT_TRUE(driver.view().found);
  // The dialog shows the loaded bytes unchanged, so nothing on the way in altered them.
  EXPECT_EQ(driver.view().texts.at(1007), loaded);
  const std::string settings = ReadFileBytes("Plugins\\KELM.ini");
  EXPECT_NE(settings.find("Name=" + loaded + "\r\n"), std::string::npos) << settings;
  // The bytes typed into the dialog are saved unchanged on OK.
  EXPECT_NE(settings.find("Email=" + typed + "\r\n"), std::string::npos) << settings;
}

}  // namespace
}  // namespace stats_test
