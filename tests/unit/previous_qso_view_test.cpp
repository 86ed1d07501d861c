// The previous-QSO view's refresh and the worked grid's paint plan, without windows: a scripted
// host and a record of what the refresh asks of the windows.
#include "windows/previous_qso_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/contest_state.h"
#include "engine/intake.h"
#include "engine/log_index.h"
#include "plugin/export_steps.h"
#include "tests/support/fake_window_thread.h"
#include "tests/support/module_state_guard.h"
#include "tests/support/work_dir.h"
#include "windows/grid_paint_plan.h"
#include "windows/host_automation.h"
#include "windows/window_state.h"
#include "windows/window_titles.h"

namespace {

using Row = std::array<std::string, 5>;

// The host as the refresh reaches it; a member can be made to fail.
class ScriptedHost : public HostAutomation {
 public:
  // Reports whatever the test set in attached; DoAttach gives the same answer.
  bool IsAttached() const override { return attached; }

  bool attached = true;
  std::string field5;
  double hz = 7010000.0;
  std::vector<std::string> macros;
  // Read counts let tests prove that the host was or was not read.
  int fieldReads = 0;
  int frequencyReads = 0;
  bool failField = false;
  bool failFrequency = false;
  bool failMacro = false;

 protected:
  bool DoAttach() override { return attached; }
  void DoDetach() override {}
  bool DoSendMacro(const std::string& macro) override {
    if (failMacro) return false;
    macros.push_back(macro);
    return true;
  }
  // Only field 5 has text. Each read is counted and its text written even when the read is made to
  // fail.
  bool DoReadEntryField(int field, std::string* text) override {
    ++fieldReads;
    *text = field == 5 ? field5 : "";
    return !failField;
  }
  bool DoReadFrequency(double* value) override {
    ++frequencyReads;
    *value = hz;
    return !failFrequency;
  }
};

// Stands in for the windows. Tests set the wanted and open flags, each Open call marks its window
// open and is counted, and every call passed to ShowGridFor is kept in order.
class RecordedViews : public ViewWindows {
 public:
  bool PreviousWanted() const override { return previousWanted; }
  bool KdaWanted() const override { return kdaWanted; }
  bool DxccOpen() const override { return dxccOpen; }
  bool KdaOpen() const override { return kdaOpen; }
  void OpenDxcc() override {
    dxccOpen = true;
    ++dxccOpened;
  }
  void OpenKda() override {
    kdaOpen = true;
    ++kdaOpened;
  }
  void ShowGridFor(const std::string& call) override { shown.push_back(call); }

  bool previousWanted = true;
  bool kdaWanted = false;
  bool dxccOpen = false;
  bool kdaOpen = false;
  int dxccOpened = 0;
  int kdaOpened = 0;
  std::vector<std::string> shown;
};

// Serves as both contest start and contest date; Add logs its QSOs on the same day.
const COleDateTime kStart = MakeDateTime(2017, 1, 14, 9, 0);

class PreviousQsoViewTest : public testing::Test {
 protected:
  ModuleStateGuard m_state;  // first: saves before the fixture changes anything

  // Creates a Plugins folder in the current directory and sets the previous-QSO bands to 160m, 80m
  // and 40m, which become grid rows 0 to 2.
  PreviousQsoViewTest() {
    std::filesystem::create_directory("Plugins");
    g_previousQsoBands.RemoveAll();
    for (const char* band : {"160m", "80m", "40m"}) g_previousQsoBands.Add(band);
  }

  // Starts the contest as UA1AAA with prefix DL and start and date kStart, and requires ResetStats
  // to report 1.
  void Reset() {
    ResetArgs reset;
    reset.ownCall = "UA1AAA";
    reset.start = &kStart;
    reset.contestDate = &kStart;
    reset.ownPrefix = "DL";
    ASSERT_EQ(ResetStats(reset), 1);
  }

  // Logs a QSO on the contest day at the given time. The frequency is always 3.55 MHz and the sent
  // number 001; the band is stored as given, so its letter case matters.
  void Add(const std::string& call, int hour, int minute, const std::string& mode,
           const std::string& band, const std::string& nrRcvd) {
    const COleDateTime time = MakeDateTime(2017, 1, 14, hour, minute);
    QsoArgs qso;
    qso.call = call;
    qso.time = &time;
    qso.freqHz = 3550000;
    qso.mode = mode;
    qso.nrSent = "001";
    qso.nrRcvd = nrRcvd;
    qso.band = band;
    AddQso(qso);
  }

  // Copies the five cells of one grid row: the band, the CW, SSB and RTTY times and the last
  // number.
  static Row GridRow(int index) {
    Row row;
    for (int cell = 0; cell < 5; ++cell) row[static_cast<size_t>(cell)] = g_gridRows[index][cell];
    return row;
  }

  bool Refresh() { return RefreshPreviousQsoView(m_views, m_host); }

  stats_test::ScopedWorkDir m_dir;
  stats_test::FakeWindowThread m_thread;
  ScriptedHost m_host;
  RecordedViews m_views;
};

// Rows follow the whole megahertz: 1 gives 0, 3 gives 1, 7 gives 2, 14 gives 3, 21 gives 4 and 28
// gives 5. Every other megahertz, negative, huge, NaN or infinite frequency gives -1.
TEST(BandIndexOfFrequencyTest, WholeMegahertzPickTheRow) {
  const struct {
    double hz;
    int index;
  } cases[] = {{1830000, 0},   {3999999, 1},       {7000000, 2},
               {10100000, -1}, {14200000, 3},      {21000000, 4},
               {28999999, 5},  {999999, -1},       {0, -1},
               {-1500000, -1}, {2000000, -1},      {1e300, -1},
               {-1e300, -1},   {std::nan(""), -1}, {std::numeric_limits<double>::infinity(), -1}};
  for (const auto& c : cases) EXPECT_EQ(BandIndexOfFrequency(c.hz), c.index) << c.hz;
}

// A call is added with " with " or " с " and a trailing space; the third argument picks the
// Russian title.
TEST(PreviousQsoTitleTest, BothLanguagesWithAndWithoutACall) {
  EXPECT_EQ(PreviousQsoTitle("2017", "", false), "KELM 2017 Previous QSO");
  EXPECT_EQ(PreviousQsoTitle("2017", "RA3BBB", false), "KELM 2017 Previous QSO with RA3BBB ");
  EXPECT_EQ(PreviousQsoTitle("2017", "", true), "KELM 2017 Предыдущие QSO");
  EXPECT_EQ(PreviousQsoTitle("2017", "RA3BBB", true), "KELM 2017 Предыдущие QSO с RA3BBB ");
}

TEST_F(PreviousQsoViewTest, LookUpShowsTheLastTimePerModeAndTheLastNumberPerBand) {
  Reset();
  Add("RA3BBB", 10, 5, "CW", "80m", "45001");
  Add("RA3BBB", 11, 20, "SSB", "80m", "45002");
  Add("RA3CCC", 11, 30, "RTTY", "80m", "50001");  // another call
  Add("", 11, 40, "CW", "80m", "50002");          // logged without a call
  Add("RA3BBB", 12, 0, "CW", "80m", "45003");
  Add("RA3BBB", 12, 10, "RTTY", "40m", "45004");
  Add("RA3BBB", 12, 20, "CW", "80M", "45005");   // another letter case: no row
  Add("RA3BBB", 12, 30, "cw", "160m", "45006");  // a mode of no column: the number only
  m_host.field5 = "RA3BBB";
  m_host.hz = 3550000.0;

  EXPECT_TRUE(Refresh());
  // In row 80m the CW time 10:05 is replaced by the later 12:00, SSB keeps 11:20 and the number is
  // 45003, the last on 80m. The RA3CCC and no-call QSOs stay out. 45006 reaches the 160m number
  // only.
  EXPECT_EQ(GridRow(0), (Row{"160m", "   -", "   -", "   -", "45006"}));
  EXPECT_EQ(GridRow(1), (Row{"80m", "12:00", "11:20", "   -", "45003"}));
  EXPECT_EQ(GridRow(2), (Row{"40m", "   -", "   -", "12:10", "45004"}));
  EXPECT_EQ(g_currentCall, "RA3BBB");
  // 3.55 MHz puts the tuned band on row 1.
  EXPECT_EQ(g_currentBandIndex, 1);
  EXPECT_EQ(m_views.shown, (std::vector<std::string>{"RA3BBB"}));
  EXPECT_EQ(g_gridRefreshReady.load(), 1);

  // Another call clears what the last one filled in.
  m_host.field5 = "RA3CCC";
  EXPECT_TRUE(Refresh());
  // RA3CCC's only QSO fills the RTTY time 11:30 and number 50001, and the 40m row left by RA3BBB
  // is cleared.
  EXPECT_EQ(GridRow(1), (Row{"80m", "   -", "   -", "11:30", "50001"}));
  EXPECT_EQ(GridRow(2), (Row{"40m", "   -", "   -", "   -", "   -"}));

  // An empty call field looks nothing up: the QSOs logged without a call stay out of the grid.
  m_host.field5 = "";
  EXPECT_TRUE(Refresh());
  EXPECT_EQ(GridRow(1), (Row{"80m", "   -", "   -", "   -", "   -"}));
}

// <SP1> is sent only when the frequency is more than 300 Hz from the last one sent. 7010300 and
// 7009700 are exactly 300 away and send nothing. 7010301 sends and becomes the new reference, so
// 7010601 is again 300 away and only 7010602 sends.
TEST_F(PreviousQsoViewTest, Sp1FollowsTheFrequencyByMoreThan300Hz) {
  Reset();
  m_host.field5 = "";
  const struct {
    double hz;
    bool sent;
  } steps[] = {{7010000, true}, {7010300, false}, {7009700, false},
               {7010301, true}, {7010601, false}, {7010602, true}};
  for (const auto& step : steps) {
    m_host.macros.clear();
    m_host.hz = step.hz;
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(m_host.macros,
              step.sent ? std::vector<std::string>{"<SP1>"} : std::vector<std::string>{})
        << step.hz;
  }
  EXPECT_EQ(g_lastSp1Frequency, 7010602.0);
  // An empty call still reads the frequency and marks the band, and gives the no-call title.
  EXPECT_EQ(g_currentBandIndex, 2);
  EXPECT_EQ(m_views.shown.back(), "");
}

TEST_F(PreviousQsoViewTest, OneOrTwoCharactersChangeNothingButTheCall) {
  Reset();
  Add("RA3BBB", 10, 5, "CW", "80m", "45001");
  m_host.field5 = "RA3BBB";
  m_host.hz = 3550000.0;
  ASSERT_TRUE(Refresh());
  const Row before = GridRow(1);
  const size_t shown = m_views.shown.size();

  // With one or two characters the refresh records the call and sets the ready flag, but reads no
  // frequency and leaves the grid, band row and shown calls alone. frequencyReads stays at the
  // first refresh's one read, and the band stays 1 although the host is at 14.2 MHz.
  for (const char* typed : {"R", "RA"}) {
    m_host.field5 = typed;
    m_host.hz = 14200000.0;
    g_gridRefreshReady = 0;
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(g_currentCall, typed);
    EXPECT_EQ(GridRow(1), before);
    EXPECT_EQ(g_currentBandIndex, 1);
    EXPECT_EQ(m_views.shown.size(), shown);
    EXPECT_EQ(m_host.frequencyReads, 1);
    EXPECT_EQ(g_gridRefreshReady.load(), 1);
  }
  m_host.field5 = "RA3";
  EXPECT_TRUE(Refresh());
  // At three characters the look-up runs again and finds no RA3 QSO; the frequency is read and the
  // band moves to row 3.
  EXPECT_EQ(GridRow(1), (Row{"80m", "   -", "   -", "   -", "   -"}));
  EXPECT_EQ(g_currentBandIndex, 3);
}

TEST_F(PreviousQsoViewTest, WindowsAreOpenedAsWantedAndTheHostIsReadOnlyForOpenOnes) {
  Reset();
  m_host.field5 = "RA3BBB";

  // Nothing wanted, nothing open: the host is not read, no "<SP1>".
  m_views.previousWanted = false;
  // With nothing wanted or open, the refresh still clears the current call, without reading the
  // host.
  g_currentCall = "OLD";
  EXPECT_TRUE(Refresh());
  EXPECT_EQ(m_host.fieldReads + m_host.frequencyReads, 0);
  EXPECT_TRUE(m_host.macros.empty());
  EXPECT_EQ(g_currentCall, "");

  // Only the districts window: the look-up runs, but there is no grid to show it in.
  m_views.kdaWanted = true;
  Add("RA3BBB", 10, 5, "SSB", "80m", "45001");
  EXPECT_TRUE(Refresh());
  EXPECT_EQ(m_views.kdaOpened, 1);
  EXPECT_EQ(m_views.dxccOpened, 0);
  // The look-up fills the rows although no grid window is wanted: 80m's SSB column gets 10:05.
  EXPECT_EQ(GridRow(1)[2], "10:05");
  EXPECT_TRUE(m_views.shown.empty());

  // Both wanted: the grid window opens once and shows the call.
  m_views.previousWanted = true;
  EXPECT_TRUE(Refresh());
  EXPECT_TRUE(Refresh());
  // A window is opened only while it is not open, so the second refresh opens nothing more; the
  // grid window comes from OpenDxcc here. Each refresh shows the call again.
  EXPECT_EQ(m_views.kdaOpened, 1);
  EXPECT_EQ(m_views.dxccOpened, 1);
  EXPECT_EQ(m_views.shown, (std::vector<std::string>{"RA3BBB", "RA3BBB"}));
}

TEST_F(PreviousQsoViewTest, WithoutAHostOnlyTheWindowsOpen) {
  Reset();
  m_host.attached = false;
  g_currentCall = "RA3BBB";
  g_gridRefreshReady = 0;
  EXPECT_TRUE(Refresh());
  EXPECT_EQ(m_views.dxccOpened, 1);
  EXPECT_EQ(m_host.fieldReads, 0);
  EXPECT_EQ(g_currentCall, "RA3BBB");
  // Without a host the rows keep the reset's bare "-" cells, not the "   -" a look-up writes, and
  // the old current call stays.
  EXPECT_EQ(GridRow(1), (Row{"80m", "-", "-", "-", "-"}));
  EXPECT_TRUE(m_views.shown.empty());
  EXPECT_EQ(g_gridRefreshReady.load(), 1);
}

TEST_F(PreviousQsoViewTest, AFailingHostCallEndsTheRefreshThere) {
  Reset();
  Add("RA3BBB", 10, 5, "CW", "80m", "45001");
  m_host.field5 = "RA3BBB";
  m_host.hz = 3550000.0;
  struct Fault {
    bool ScriptedHost::*member;
    double lastSp1;
  };
  for (const Fault fault :
       {Fault{&ScriptedHost::failField, 0.0}, Fault{&ScriptedHost::failFrequency, 0.0},
        Fault{&ScriptedHost::failMacro, 0.0}}) {
    g_gridRefreshReady = 0;
    // A pointer to a bool member picks which failure to switch on, and it is switched off again
    // before the checks.
    m_host.*fault.member = true;
    EXPECT_FALSE(Refresh());
    m_host.*fault.member = false;
    // Any failing host call makes Refresh return false before the ready flag is set, the <SP1>
    // frequency stays at 0 and the rows keep the reset's cells. Once the fault is cleared, a
    // refresh fills 80m's CW time.
    EXPECT_EQ(g_gridRefreshReady.load(), 0);
    EXPECT_EQ(g_lastSp1Frequency, fault.lastSp1);
    EXPECT_EQ(GridRow(1), (Row{"80m", "-", "-", "-", "-"}));
    EXPECT_TRUE(m_views.shown.empty());
  }
  EXPECT_TRUE(Refresh());
  EXPECT_EQ(GridRow(1)[1], "10:05");
}

// Before the first reset the rows have no cells: the refresh goes on without them.
TEST_F(PreviousQsoViewTest, BeforeTheFirstResetTheRefreshRunsWithoutRows) {
  m_host.field5 = "RA3BBB";
  g_gridRefreshReady = 0;
  EXPECT_TRUE(Refresh());
  EXPECT_EQ(g_gridRows[1].GetSize(), 0);
  EXPECT_EQ(m_views.shown, (std::vector<std::string>{"RA3BBB"}));
  EXPECT_EQ(g_gridRefreshReady.load(), 1);
  // The snapshot carries the call that was read and, with no reset yet, no rows.
  const GridSnapshot data = TakeGridSnapshot();
  EXPECT_EQ(data.call, "RA3BBB");
  EXPECT_TRUE(data.rows.empty());
}

// A snapshot with fixed rows, only 80m filled, so the paint tests vary just the call and the tuned
// band.
GridSnapshot Data(const std::string& call, int bandIndex) {
  GridSnapshot data;
  data.call = call;
  data.bandIndex = bandIndex;
  data.rows = {Row{"160m", "   -", "   -", "   -", "   -"},
               Row{"80m", "12:00", "11:20", "   -", "45003"},
               Row{"40m", "   -", "   -", "   -", "   -"}};
  return data;
}

// An empty call gives one fill over the whole area in the empty colour and no text.
TEST(GridPaintPlanTest, EmptyCallIsAPlainBackground) {
  const GridPaintPlan plan = PlanGridPaint(300, 140, Data("", 2));
  EXPECT_EQ(plan.fills, (std::vector<PaintFill>{{0, 0, 300, 140, kGridEmptyColour}}));
  EXPECT_TRUE(plan.texts.empty());
}

TEST(GridPaintPlanTest, CallGivesHeaderRowsAndTheStripeOfTheTunedBand) {
  // These numbers read as h = 147 / 7 = 21, with row i's texts at 10 + 21(i + 1), giving 31, 52
  // and 73, and columns every 400 / 5 = 80 from x 20. Band 2's stripe runs from 73 down to 84, h -
  // 10 below its top.
  const GridPaintPlan plan = PlanGridPaint(400, 147, Data("RA3BBB", 2));  // h = 21
  EXPECT_EQ(plan.fills, (std::vector<PaintFill>{{0, 0, 400, 147, kGridColour},
                                                {0, 73, 400, 84, kGridStripeColour}}));
  const std::vector<PaintText> expected = {
      {"RA3BBB", 180, 0}, {"CW", 100, 18},   {"SSB", 180, 18},   {"RTTY", 260, 18},
      {"NR", 340, 18},    {"160m", 20, 31},  {"   -", 100, 31},  {"   -", 180, 31},
      {"   -", 260, 31},  {"   -", 340, 31}, {"80m", 20, 52},    {"12:00", 100, 52},
      {"11:20", 180, 52}, {"   -", 260, 52}, {"45003", 340, 52}, {"40m", 20, 73},
      {"   -", 100, 73},  {"   -", 180, 73}, {"   -", 260, 73},  {"   -", 340, 73}};
  EXPECT_EQ(plan.texts, expected);
}

// By the same reading, height 77 gives h = 11, so band 1's stripe runs from 32 to 33. An h of 10
// or less gives no stripe, and neither does band -1. Band 5 is striped although it lies past the
// three rows.
TEST(GridPaintPlanTest, StripeOnlyForABandAndAHighEnoughButton) {
  const struct {
    int height;
    int band;
    std::vector<PaintFill> stripes;
  } cases[] = {
      {140, -1, {}},
      {140, 0, {{0, 30, 200, 40, kGridStripeColour}}},
      {140, 5, {{0, 130, 200, 140, kGridStripeColour}}},  // below the rows
      {70, 1, {}},                                        // h = 10: empty stripe
      {69, 1, {}},
      {77, 1, {{0, 32, 200, 33, kGridStripeColour}}},
      {0, 2, {}},
  };
  for (const auto& c : cases) {
    std::vector<PaintFill> fills = PlanGridPaint(200, c.height, Data("RA3BBB", c.band)).fills;
    ASSERT_FALSE(fills.empty());
    // The first fill is the background, so only the stripes are compared.
    fills.erase(fills.begin());
    EXPECT_EQ(fills, c.stripes) << c.height << " " << c.band;
  }
}

TEST(GridPaintPlanTest, WithoutRowsOnlyTheHeaderIsDrawn) {
  GridSnapshot data = Data("RA3BBB", 1);
  data.rows.clear();
  // The five texts are the call and the four column headings CW, SSB, RTTY and NR.
  EXPECT_EQ(PlanGridPaint(300, 140, data).texts.size(), 5u);
}

}  // namespace
