// The link to the host's automation object, driven from a thread of its own that stands in for
// the window thread, against the simulated host served by the test's thread.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32.h"
#include "tests/support/sta_thread.h"
#include "tools/host_sim/host_simulator.h"
#include "tools/host_sim/message_pump.h"
#include "windows/host_automation.h"

namespace stats_test {
namespace {

using host_sim::kReadEntryField;
using host_sim::kReadFrequency;
using host_sim::kSendMacro;
using Macros = std::vector<std::wstring>;

// Builds a VARIANT holding a 32-bit integer, used as a host answer that is a number but neither
// text nor a double; only vt and lVal are set, the two fields a VT_I4 variant is read by.
VARIANT Number(LONG value) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

// VariantInit clears the variant before the type is set, so a VT_NULL or VT_EMPTY answer carries
// no leftover value.
VARIANT OfType(VARTYPE type) {
  VARIANT v;
  VariantInit(&v);
  v.vt = type;
  return v;
}

// A zero-second wait only polls the future, so the test's thread never blocks here on the window
// thread's task; blocking would stop the pumping that serves the host's calls.
bool Ready(const std::future<void>& done) {
  return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The simulator is started on the test's thread, which serves the host, while m_window stands in
// for the window thread on which every link call is made.
class HostLinkWin32 : public testing::Test {
 protected:
  HostLinkWin32() {
    std::string error;
    m_simulator = host_sim::HostSimulator::Start(&error);
    // A failed start is reported here, and each test's ASSERT_TRUE(m_simulator) then stops it
    // before the simulator is used.
    if (!m_simulator) ADD_FAILURE() << error;
  }
  ~HostLinkWin32() override {
    m_window.Run([] { Link().Detach(); });
  }

  // The tests treat the object returned here as one link, attached on one thread and used from
  // others.
  static HostAutomation& Link() { return BuildHostAutomation(); }
  host_sim::FakeHostObject& Host() { return m_simulator->automation(); }

  // Runs `task` on the stand-in window thread while the test's thread serves the host.
  void OnWindowThread(std::function<void()> task) {
    // ASSERT inside this void helper returns only from the helper, so a test calling it goes on
    // after a task that did not end.
    ASSERT_TRUE(m_window.Run(std::move(task))) << "the window thread's task did not end";
  }
  bool AttachOnWindowThread() {
    bool attached = false;
    OnWindowThread([&attached] { attached = Link().Attach(); });
    return attached;
  }

  std::unique_ptr<host_sim::HostSimulator> m_simulator;
  StaThread m_window;
};

TEST_F(HostLinkWin32, MacrosArriveInOrderAndAreServedOnTheHostsThread) {
  ASSERT_TRUE(m_simulator);
  std::vector<bool> sent;
  ASSERT_TRUE(AttachOnWindowThread());
  OnWindowThread([&sent] {
    EXPECT_TRUE(Link().IsAttached());
    for (const char* macro : {"<MODE:RTTY>", "<BAUDRATE:45.45>", "<MODE:CW>", "<SP1>"}) {
      sent.push_back(Link().SendMacro(macro));
    }
  });
  // Four true results and the host's list in the same order show no macro was dropped or
  // reordered; the thread id shows the host served them on the test's thread, not the window
  // thread.
  EXPECT_EQ(sent, std::vector<bool>(4, true));
  EXPECT_EQ(Host().Macros(), (Macros{L"<MODE:RTTY>", L"<BAUDRATE:45.45>", L"<MODE:CW>", L"<SP1>"}));
  EXPECT_EQ(Host().LastCallThread(), GetCurrentThreadId());
}

TEST_F(HostLinkWin32, EntryFieldIsReadInTheWindowThreadsAnsiCodePage) {
  ASSERT_TRUE(m_simulator);
  // The expected bytes of the cases are spellings in code page 1252, so the test stops on any
  // other ANSI code page.
  ASSERT_EQ(GetACP(), 1252u) << "the cases assume the Western code page";
  struct Case {
    const char* name;
    LCID threadLocale;  // 0: the thread's own
    std::wstring call;
    std::string expected;
  };
  // clang-format off
  const Case cases[] = {
      {"Latin call",                             0,                              L"DL1ABC/P",        "DL1ABC/P"},
      {"Latin-1 letter",                         0,                              L"OH2\u00C5\u00C4", "OH2\xC5\xC4"},
      {"Cyrillic letter, Western page",          0,                              L"UA1\u0416",       "UA1?"},
      {"Cyrillic letter, Russian thread locale", MAKELCID(0x0419, SORT_DEFAULT), L"UA1\u0416",       "UA1\xC6"},
      {"empty",                                  0,                              L"",                ""},
  };
  // clang-format on
  ASSERT_TRUE(AttachOnWindowThread());
  for (const Case& c : cases) {
    Host().SetEntryField(5, c.call);
    bool read = false;
    // The seed "untouched" lets the empty case prove that the read wrote an empty string rather
    // than leaving text alone.
    std::string text = "untouched";
    OnWindowThread([&] {
      const LCID own = GetThreadLocale();
      // The locale is switched only around the read and restored after it, so one case's locale
      // never reaches the next; the Cyrillic call reads as "UA1?" under the thread's own locale
      // but differently under the Russian one.
      if (c.threadLocale) SetThreadLocale(c.threadLocale);
      read = Link().ReadEntryField(5, &text);
      SetThreadLocale(own);
    });
    EXPECT_TRUE(read) << c.name;
    EXPECT_EQ(text, c.expected) << c.name;
  }
}

TEST_F(HostLinkWin32, EntryFieldThatIsNoTextIsCoercedOrReadAsEmpty) {
  ASSERT_TRUE(m_simulator);
  struct Case {
    const char* name;
    VARIANT answer;
    std::string expected;
  };
  // A number is coerced to its decimal text, 4512 to "4512", while VT_NULL and VT_EMPTY read as ""
  // and still count as successful reads.
  const Case cases[] = {
      {"number", Number(4512), "4512"},
      {"null", OfType(VT_NULL), ""},
      {"nothing", OfType(VT_EMPTY), ""},
  };
  ASSERT_TRUE(AttachOnWindowThread());
  for (const Case& c : cases) {
    Host().SetEntryFieldValue(5, c.answer);
    bool read = false;
    std::string text = "untouched";
    OnWindowThread([&] { read = Link().ReadEntryField(5, &text); });
    EXPECT_TRUE(read) << c.name;
    EXPECT_EQ(text, c.expected) << c.name;
  }
}

TEST_F(HostLinkWin32, FrequencyIsReadAsADoubleAndCoercedWhenItIsAnotherNumber) {
  ASSERT_TRUE(m_simulator);
  ASSERT_TRUE(AttachOnWindowThread());
  double hz = -1;
  bool read = false;
  Host().SetFrequency(3550123.5);
  OnWindowThread([&] { read = Link().ReadFrequency(&hz); });
  EXPECT_TRUE(read);
  // 3550123.5 has a fraction, so an exact match shows the double passes unrounded; the VT_I4
  // answer 7012000 below is widened to 7012000.0.
  EXPECT_EQ(hz, 3550123.5);

  Host().SetFrequencyValue(Number(7012000));
  OnWindowThread([&] { read = Link().ReadFrequency(&hz); });
  EXPECT_TRUE(read);
  EXPECT_EQ(hz, 7012000.0);

  // An answer that is no number is a failed read.
  Host().SetFrequencyValue(OfType(VT_NULL));
  OnWindowThread([&] { read = Link().ReadFrequency(&hz); });
  EXPECT_FALSE(read);
  // Three calls reached the host, the failed VT_NULL read included, so the failure comes from the
  // answer, not from a skipped call.
  EXPECT_EQ(Host().Calls(kReadFrequency), 3);
}

TEST_F(HostLinkWin32, WithoutARunningHostNothingIsAttachedAndCallsDoNothingAndSucceed) {
  ASSERT_TRUE(m_simulator);
  struct Case {
    const char* name;
    bool installed;
  };
  // Each case withdraws the simulator; the second also unregisters the host's ProgID, so the link
  // meets a host that is installed but not running, then one never installed.
  for (const Case c : {Case{"installed, not running", true}, Case{"never installed", false}}) {
    std::string error;
    m_simulator->Withdraw();
    if (!c.installed) {
      ASSERT_TRUE(host_sim::UnregisterHostProgId(&error)) << error;
    }
    bool attached = true;
    bool sent = false;
    bool readField = false;
    bool readFrequency = false;
    std::string text = "untouched";
    double hz = -1;
    OnWindowThread([&] {
      // Attach and IsAttached are ORed so that either one reporting an attachment fails the case.
      attached = Link().Attach() || Link().IsAttached();
      sent = Link().SendMacro("<MODE:CW>");
      readField = Link().ReadEntryField(5, &text);
      readFrequency = Link().ReadFrequency(&hz);
    });
    EXPECT_FALSE(attached) << c.name;
    // Without a host the three calls succeed as no-ops, and the reads overwrite the seeds
    // "untouched" and -1 with "" and 0.0.
    EXPECT_TRUE(sent && readField && readFrequency) << c.name;
    EXPECT_EQ(text, "") << c.name;
    EXPECT_EQ(hz, 0.0) << c.name;
    // Registration and the offer are restored at the end of each case, so the next case and the
    // fixture's teardown start from a running host.
    ASSERT_TRUE(host_sim::RegisterHostProgId(&error)) << error;
    ASSERT_TRUE(m_simulator->Offer(&error)) << error;
  }
  for (DISPID member : {kSendMacro, kReadEntryField, kReadFrequency}) {
    EXPECT_EQ(Host().Calls(member), 0) << member;
  }
}

TEST_F(HostLinkWin32, AnAttachWithoutARunningHostKeepsThePreviousAttachment) {
  ASSERT_TRUE(m_simulator);
  ASSERT_TRUE(AttachOnWindowThread());
  m_simulator->Withdraw();
  // An attach with the host withdrawn still returns true and keeps the earlier attachment, which
  // the next macro then reaches.
  EXPECT_TRUE(AttachOnWindowThread());
  bool sent = false;
  OnWindowThread([&sent] { sent = Link().SendMacro("<MODE:SSB>"); });
  EXPECT_TRUE(sent);
  EXPECT_EQ(Host().Macros(), Macros{L"<MODE:SSB>"});
}

TEST_F(HostLinkWin32, ARejectedCallReturnsFalseAndTheOthersGoOn) {
  ASSERT_TRUE(m_simulator);
  ASSERT_TRUE(AttachOnWindowThread());
  // Each member in turn is rejected, then accepted again; only the rejected call returns false,
  // and the other two still succeed within the same task.
  for (DISPID rejected : {kSendMacro, kReadEntryField, kReadFrequency}) {
    Host().Reject(rejected);
    bool sent = false;
    bool readField = false;
    bool readFrequency = false;
    OnWindowThread([&] {
      std::string text;
      double hz = 0;
      sent = Link().SendMacro("<SP1>");
      readField = Link().ReadEntryField(5, &text);
      readFrequency = Link().ReadFrequency(&hz);
    });
    Host().Accept(rejected);
    EXPECT_EQ(sent, rejected != kSendMacro) << rejected;
    EXPECT_EQ(readField, rejected != kReadEntryField) << rejected;
    EXPECT_EQ(readFrequency, rejected != kReadFrequency) << rejected;
  }

  // The second macro of a button rejected: the first one arrived.
  Host().ClearRecord();
  // The test expects this rejection to let the first macro through and fail the second, leaving
  // only the first in the host's record.
  Host().Reject(kSendMacro, 1);
  std::vector<bool> sent;
  OnWindowThread([&sent] {
    sent = {Link().SendMacro("<MODE:CW>"), Link().SendMacro("<BAUDRATE:27>")};
  });
  EXPECT_EQ(sent, (std::vector<bool>{true, false}));
  EXPECT_EQ(Host().Macros(), Macros{L"<MODE:CW>"});
}

TEST_F(HostLinkWin32, TheAttachmentBelongsToTheThreadThatMadeIt) {
  ASSERT_TRUE(m_simulator);
  ASSERT_TRUE(AttachOnWindowThread());
  StaThread other;
  bool otherAttached = true;
  bool otherSent = false;
  ASSERT_TRUE(other.Run([&] {
    otherAttached = Link().IsAttached();
    otherSent = Link().SendMacro("<MODE:SSB>");
  }));
  EXPECT_FALSE(otherAttached);
  // The other thread sees no attachment, and its macro succeeds without reaching the host.
  EXPECT_TRUE(otherSent);  // as without a host
  EXPECT_TRUE(Host().Macros().empty());

  // A detach on a thread that does not own the attachment leaves it alone.
  Link().Detach();
  bool sent = false;
  // The Detach just above ran on the test's thread, which made no attachment, so the window thread
  // can still send.
  OnWindowThread([&sent] { sent = Link().IsAttached() && Link().SendMacro("<MODE:CW>"); });
  EXPECT_TRUE(sent);
  EXPECT_EQ(Host().Macros(), Macros{L"<MODE:CW>"});

  // An attach on another thread gives the old attachment up: its apartment may be gone.
  ASSERT_TRUE(other.Run([&otherAttached] { otherAttached = Link().Attach(); }));
  EXPECT_TRUE(otherAttached);
  bool stillAttached = true;
  OnWindowThread([&stillAttached] { stillAttached = Link().IsAttached(); });
  // The attach on the other thread took the attachment over, so the window thread no longer sees
  // one; the other thread then detaches so the attachment does not outlive the test.
  EXPECT_FALSE(stillAttached);
  ASSERT_TRUE(other.Run([] { Link().Detach(); }));
}

TEST_F(HostLinkWin32, DetachOnTheOwningThreadReleasesTheHost) {
  ASSERT_TRUE(m_simulator);
  ASSERT_TRUE(AttachOnWindowThread());
  // Without the running-object table's reference only the link's keeps COM's on the object.
  m_simulator->Withdraw();
  // More than one reference after Withdraw means the link still holds the host; after the Detach
  // below the count must fall back to one.
  ASSERT_TRUE(host_sim::PumpUntil([this] { return Host().References() > 1; }, 0));
  bool attached = true;
  bool sent = false;
  OnWindowThread([&] {
    Link().Detach();
    attached = Link().IsAttached();
    sent = Link().SendMacro("<MODE:CW>");
  });
  EXPECT_FALSE(attached);
  EXPECT_TRUE(sent);
  EXPECT_TRUE(host_sim::PumpUntil([this] { return Host().References() == 1; }, 5000))
      << Host().References() << " references left";
  EXPECT_TRUE(Host().Macros().empty());
}

// The host serves the window thread's calls on its main thread: while that thread does not
// pump, a call waits, and it is served as soon as the thread pumps again. A host thread that
// waits for the window thread must therefore pump.
TEST_F(HostLinkWin32, ACallWaitsUntilTheHostsThreadPumps) {
  ASSERT_TRUE(m_simulator);
  ASSERT_TRUE(AttachOnWindowThread());
  bool sent = false;
  // Post returns a future instead of waiting, so the test's thread can hold off pumping; during
  // the Sleep the call waits and no macro arrives.
  std::future<void> done = m_window.Post([&sent] { sent = Link().SendMacro("<SP1>"); });
  Sleep(500);  // busy, not pumping
  EXPECT_FALSE(Ready(done));
  EXPECT_TRUE(Host().Macros().empty());

  // Pumping until the task ends serves the waiting call; sent and the recorded macro show it then
  // went through.
  ASSERT_TRUE(host_sim::PumpUntil([&done] { return Ready(done); }, 5000));
  EXPECT_TRUE(sent);
  EXPECT_EQ(Host().Macros(), Macros{L"<SP1>"});
}

}  // namespace
}  // namespace stats_test
