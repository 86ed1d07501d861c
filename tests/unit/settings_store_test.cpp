// The platform's settings store: our own file code on every platform, held to the rules of the
// Windows private-profile functions (tests/win32/profile_rules_test.cpp holds it to the real
// functions under wine).
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/whole_file.h"
#include "settings/settings.h"
#include "tests/support/faulty_files.h"
#include "tests/support/memory_files.h"
#include "tests/support/work_dir.h"

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace stats_test {
namespace {

using platform::SettingsStore;

class SettingsStoreTest : public ::testing::Test {
 protected:
  SettingsStoreTest() { std::filesystem::create_directory("Plugins"); }

  std::string Read(const std::string& key, const std::string& defaultValue = "default") {
    return m_store.Read(kFile, "Settings", key, defaultValue);
  }
  bool Write(const std::string& key, const std::string& value) {
    return m_store.Write(kFile, "Settings", key, value);
  }

  static constexpr const char* kFile = "Plugins\\KELM.ini";  // backslashes on every platform
  static constexpr const char* kBytesPath = "Plugins/KELM.ini";
  ScopedWorkDir m_dir;
  SettingsStore& m_store = platform::PlatformSettingsStore();
};

TEST_F(SettingsStoreTest, WritesTheFileAsThePlatformDoes) {
  EXPECT_TRUE(Write("Master", "1"));
  EXPECT_TRUE(Write("Start", "0"));
  EXPECT_EQ(ReadFileBytes(kBytesPath), "[Settings]\r\nMaster=1\r\nStart=0\r\n");

  // Names match ignoring case; the line keeps its place and its key's spelling.
  EXPECT_TRUE(m_store.Write(kFile, "settings", "MASTER", "12"));
  EXPECT_EQ(ReadFileBytes(kBytesPath), "[Settings]\r\nMaster=12\r\nStart=0\r\n");

  EXPECT_TRUE(m_store.Write(kFile, "Other", "Key", "v"));
  EXPECT_TRUE(Write("Age", "30"));
  EXPECT_EQ(ReadFileBytes(kBytesPath),
            "[Settings]\r\nMaster=12\r\nStart=0\r\nAge=30\r\n[Other]\r\nKey=v\r\n");

  // Leading blanks of a value are dropped, trailing ones kept; reads trim both.
  EXPECT_TRUE(Write("Name", "  Ann Lee  "));
  EXPECT_EQ(ReadFileBytes(kBytesPath),
            "[Settings]\r\nMaster=12\r\nStart=0\r\nAge=30\r\nName=Ann Lee  \r\n[Other]\r\n"
            "Key=v\r\n");
  EXPECT_EQ(Read("name"), "Ann Lee");
  EXPECT_EQ(m_store.Read(".\\Plugins\\KELM.ini", "OTHER", "key", ""), "v");
  // Tabs and line breaks count as blanks: the value keeps to its line.
  EXPECT_TRUE(Write("Name", "\r\n\tBob Lee"));
  EXPECT_EQ(ReadFileBytes(kBytesPath),
            "[Settings]\r\nMaster=12\r\nStart=0\r\nAge=30\r\nName=Bob Lee\r\n[Other]\r\n"
            "Key=v\r\n");
  EXPECT_EQ(Read("Name"), "Bob Lee");
}

TEST_F(SettingsStoreTest, ReadsAHandWrittenFile) {
  WriteFileBytes(kBytesPath,
                 "[Other]\r\nMaster=other\r\n"
                 "  [ settings ]  \r\n"
                 "  Master  =  1  \r\n"
                 "Quoted=\"  a b  \"\r\n"
                 "Single='x'\r\n"
                 "Half=\"x\r\n"
                 "Mixed=\"x'\r\n"
                 "Empty=\r\n"
                 "Blank=   \r\n"
                 "NoValue\r\n"
                 ";Note=not a comment\r\n"
                 "Equation=a=b\r\n"
                 "[Settings]\r\nSecond=2\r\n"
                 "[Next]\r\nLast=1");
  const std::pair<const char*, const char*> cases[] = {
      {"Master", "1"},
      {"MASTER", "1"},
      {"Quoted", "  a b  "},
      {"Single", "x"},
      {"Half", "\"x"},
      {"Mixed", "\"x'"},
      {"Empty", ""},
      {"Blank", ""},
      {"NoValue", "default"},
      {";Note", "not a comment"},
      {"Equation", "a=b"},
      {"Second", "default"},  // only the first section of a name is searched
      {"Last", "default"},
      {"Missing", "default"},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(Read(key), expected) << key;
  EXPECT_EQ(m_store.Read(kFile, "NEXT", "last", ""), "1");
  EXPECT_EQ(m_store.Read(kFile, "Nowhere", "Master", "d"), "d");
  // The default loses its trailing blanks only.
  EXPECT_EQ(Read("Missing", "  spaced  "), "  spaced");
  EXPECT_EQ(m_store.Read("Plugins\\None.ini", "Settings", "Master", "none"), "none");
  EXPECT_EQ(m_store.Read("NoFolder\\KELM.ini", "Settings", "Master", ""), "");
}

TEST_F(SettingsStoreTest, GivesAtMost99Characters) {
  std::string value;
  for (int i = 0; i < 120; ++i) value += static_cast<char>('a' + i % 26);
  const std::string first99 = value.substr(0, 99);
  EXPECT_TRUE(Write("Long", value));
  EXPECT_EQ(Read("Long"), first99);
  EXPECT_TRUE(Write("Quoted", "\"" + value + "\""));
  EXPECT_EQ(Read("Quoted"), first99);
  EXPECT_TRUE(Write("Exact", value.substr(0, 99)));
  EXPECT_EQ(Read("Exact"), first99);
  EXPECT_EQ(Read("Missing", value), first99);
  EXPECT_TRUE(Write("After", "1"));  // the long lines do not disturb the next ones
  EXPECT_EQ(Read("After"), "1");
}

// A file already in the form the platform writes is edited the same way everywhere.
TEST_F(SettingsStoreTest, EditsAFileKeepingEveryOtherLine) {
  WriteFileBytes(kBytesPath,
                 "[First]\r\nAge=1\r\n[Settings]\r\nAge=30\r\nName=Ann\r\n[Last]\r\nZ=9\r\n");
  EXPECT_TRUE(Write("age", "31"));
  EXPECT_TRUE(Write("Call", "UA1AAA"));
  EXPECT_TRUE(m_store.Write(kFile, "New", "K", "v"));
  EXPECT_EQ(ReadFileBytes(kBytesPath),
            "[First]\r\nAge=1\r\n[Settings]\r\nAge=31\r\nName=Ann\r\nCall=UA1AAA\r\n"
            "[Last]\r\nZ=9\r\n[New]\r\nK=v\r\n");
}

// An untidy file keeps its form: every value stays readable and every other line stays as it
// was. (Wine's own profile functions rewrite such a file in a normal form of theirs.)
TEST_F(SettingsStoreTest, EditsAnUntidyFileWithoutLosingValues) {
  const std::string untidy =
      "; written by hand\n\n[Settings]\nAge = 30\n\n\n[Other]\r\n  X =  y \r\nLast=1";
  WriteFileBytes(kBytesPath, untidy);
  EXPECT_TRUE(Write("Call", "UA1AAA"));
  EXPECT_TRUE(Write("Age", "31"));
  EXPECT_TRUE(m_store.Write(kFile, "Other", "New", "n"));
  EXPECT_EQ(Read("Age"), "31");
  EXPECT_EQ(Read("Call"), "UA1AAA");
  EXPECT_EQ(m_store.Read(kFile, "Other", "X", ""), "y");
  EXPECT_EQ(m_store.Read(kFile, "Other", "Last", ""), "1");
  EXPECT_EQ(m_store.Read(kFile, "Other", "New", ""), "n");
  EXPECT_EQ(ReadFileBytes(kBytesPath),
            "; written by hand\n\n[Settings]\nAge=31\nCall=UA1AAA\r\n\n\n[Other]\r\n"
            "  X =  y \r\nLast=1\r\nNew=n\r\n");
}

TEST_F(SettingsStoreTest, FailsWithoutMakingAFolder) {
  EXPECT_FALSE(m_store.Write("NoFolder\\KELM.ini", "Settings", "Master", "1"));
  EXPECT_FALSE(m_store.Write(".\\Plugins", "Settings", "Master", "1"));  // a folder
  EXPECT_EQ(ListFolder("."), "Plugins\n");
  EXPECT_EQ(ListFolder("Plugins"), "");
}

TEST_F(SettingsStoreTest, EachWriteIsCompleteWhenItReturns) {
  const std::unique_ptr<SettingsStore> other = platform::NewPlatformSettingsStore();
  for (int i = 0; i < 20; ++i) {
    const std::string value = std::to_string(i);
    ASSERT_TRUE(Write("Count", value));
    ASSERT_EQ(ReadFileBytes(kBytesPath), "[Settings]\r\nCount=" + value + "\r\n");
    ASSERT_EQ(other->Read(kFile, "Settings", "Count", ""), value);
    ASSERT_TRUE(other->Write(kFile, "Settings", "Count", value + "0"));
    ASSERT_EQ(Read("Count"), value + "0");
  }
}

TEST_F(SettingsStoreTest, WritersOnTwoThreadsLoseNothing) {
  const int kWrites = 40;
  auto writer = [this](const std::string& prefix) {
    const std::unique_ptr<SettingsStore> store = platform::NewPlatformSettingsStore();
    for (int i = 0; i < kWrites; ++i) {
      store->Write(kFile, "Settings", prefix + std::to_string(i), std::to_string(i));
    }
  };
  std::thread first(writer, "a");
  std::thread second(writer, "b");
  first.join();
  second.join();
  int found = 0;
  for (int i = 0; i < kWrites; ++i) {
    found += Read("a" + std::to_string(i)) == std::to_string(i);
    found += Read("b" + std::to_string(i)) == std::to_string(i);
  }
  EXPECT_EQ(found, 2 * kWrites);
}

#if !defined(_WIN32)
// Two processes (two instances of the plug-in) writing the file at once lose no key of either:
// each read-modify-write holds the file's lock. (On Windows: tests/win32/settings_writers_test.)
TEST_F(SettingsStoreTest, WritersInTwoProcessesLoseNothing) {
  const int kWrites = 100;
  ASSERT_TRUE(Write("Age", "45"));
  pid_t children[2] = {};
  for (int child = 0; child < 2; ++child) {
    children[child] = fork();
    ASSERT_GE(children[child], 0);
    if (children[child] == 0) {
      const std::unique_ptr<SettingsStore> store = platform::NewPlatformSettingsStore();
      int failed = 0;
      for (int i = 0; i < kWrites; ++i) {
        const std::string key = std::string(child == 0 ? "a" : "b") + std::to_string(i);
        failed += store->Write(kFile, "Settings", key, std::to_string(i)) ? 0 : 1;
      }
      _exit(failed);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  int found = 0;
  for (int i = 0; i < kWrites; ++i) {
    found += Read("a" + std::to_string(i)) == std::to_string(i);
    found += Read("b" + std::to_string(i)) == std::to_string(i);
  }
  EXPECT_EQ(found, 2 * kWrites);
  EXPECT_EQ(Read("Age"), "45");
  EXPECT_EQ(ListFolder("Plugins"), "KELM.ini\n");
}
#endif

// The edges of the read rules: a value of exactly 100 characters gives its first 99, and a pair
// of quotes around nothing gives the empty text, not the default.
TEST_F(SettingsStoreTest, ReadRulesAtTheirEdges) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += static_cast<char>('0' + i % 10);
  WriteFileBytes(kBytesPath,
                 "[Settings]\r\nHundred=" + hundred + "\r\nQuotes=\"\"\r\nSingle=''\r\nOne=\"\r\n");
  EXPECT_EQ(Read("Hundred"), hundred.substr(0, 99));
  EXPECT_EQ(Read("Quotes"), "");
  EXPECT_EQ(Read("Single"), "");
  EXPECT_EQ(Read("One"), "\"");
}

// Tabs and line breaks are blanks as spaces are: a read cuts them off a value and off the end of
// the default, so the host's call given as Operators' default never takes them into the
// Cabrillo OPERATORS: line.
TEST_F(SettingsStoreTest, TabsAndLineBreaksAreCutLikeSpaces) {
  WriteFileBytes(kBytesPath,
                 "[Settings]\r\nTab=Ann\t\r\nBlanks=\t Ann Lee \t\r\nEnd=Ann\t\v\f\r\n"
                 "Bare=Ann\t\nLast=Ann\t\r");
  for (const char* key : {"Tab", "End", "Bare", "Last"}) EXPECT_EQ(Read(key), "Ann") << key;
  EXPECT_EQ(Read("Blanks"), "Ann Lee");
  for (const char* call : {"UA1AAA\t", "UA1AAA\r\n", "UA1AAA\n", "UA1AAA \t\r\n"}) {
    EXPECT_EQ(Read("Operators", call), "UA1AAA") << call;
    EXPECT_EQ(ReadSetting("Operators", call), "UA1AAA") << call;
  }
  EXPECT_EQ(Read("Operators", "\tUA1AAA"), "\tUA1AAA");  // only the end of a default is cut
}

// A new key goes under its own section when that section has no entry, whether another
// section follows at once or the file ends.
TEST_F(SettingsStoreTest, NewKeyInAnEmptySectionLandsUnderIt) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"[Settings]\r\n[Other]\r\nAge=1\r\n", "[Settings]\r\nAge=30\r\n[Other]\r\nAge=1\r\n"},
      {"[Other]\r\nAge=1\r\n[Settings]\r\n", "[Other]\r\nAge=1\r\n[Settings]\r\nAge=30\r\n"},
  };
  for (const auto& c : cases) {
    WriteFileBytes(kBytesPath, c.before);
    EXPECT_TRUE(Write("Age", "30"));
    EXPECT_EQ(ReadFileBytes(kBytesPath), c.after) << c.before;
    EXPECT_EQ(Read("Age"), "30") << c.before;
    EXPECT_EQ(m_store.Read(kFile, "Other", "Age", ""), "1") << c.before;
  }
}

// Another program's change is seen by the next read, also when it keeps the file's size.
TEST_F(SettingsStoreTest, ReadsSeeEveryChangeOfTheFile) {
  for (const char* value : {"1", "2", "3"}) {
    WriteFileBytes(kBytesPath, std::string("[Settings]\r\nAge=") + value + "\r\n");
    EXPECT_EQ(Read("Age"), value);
  }
  EXPECT_TRUE(Write("Name", "Ann"));
  WriteFileBytes(kBytesPath, "[Settings]\r\nAge=4\r\nName=Bob\r\n");
  EXPECT_EQ(Read("Name"), "Bob");
  EXPECT_TRUE(Write("Age", "5"));
  EXPECT_EQ(ReadFileBytes(kBytesPath), "[Settings]\r\nAge=5\r\nName=Bob\r\n");
}

// A write that cannot complete leaves the file as it was, every other key included; once the
// fault has passed the same write goes through.
TEST(SettingsStoreFaults, AFailedWriteLeavesTheFileWhole) {
  const std::string before = "[Settings]\r\nAge=35\r\nStart=1\r\nName=Ann Lee\r\n";
  const struct {
    const char* name;
    void (*fault)(FaultyFiles&);
  } cases[] = {
      {"disk full", [](FaultyFiles& f) { f.DiskFullAfter(0); }},
      {"disk full in the middle", [](FaultyFiles& f) { f.DiskFullAfter(20); }},
      {"short write", [](FaultyFiles& f) { f.ShortWrite(); }},
      {"rename fails", [](FaultyFiles& f) { f.FailRename("KELM.ini"); }},
      {"read-only folder", [](FaultyFiles& f) { f.ReadOnlyFolder(); }},
      {"unreadable", [](FaultyFiles& f) { f.FailRead("KELM.ini"); }},
  };
  for (const auto& c : cases) {
    MemoryFiles memory;
    memory.AddFolder("Plugins");
    memory.SetContent("Plugins/KELM.ini", before);
    FaultyFiles faulty(memory);
    const std::unique_ptr<SettingsStore> store = platform::NewPlatformSettingsStore();
    c.fault(faulty);
    EXPECT_FALSE(store->Write("Plugins\\KELM.ini", "Settings", "Claimed", "120")) << c.name;
    EXPECT_EQ(memory.Content("Plugins/KELM.ini"), before) << c.name;
    EXPECT_EQ(memory.Listing(), "Plugins/\nPlugins/KELM.ini\n") << c.name;
    faulty.Heal();
    EXPECT_EQ(store->Read("Plugins\\KELM.ini", "Settings", "Age", ""), "35") << c.name;
    EXPECT_TRUE(store->Write("Plugins\\KELM.ini", "Settings", "Claimed", "120")) << c.name;
    EXPECT_EQ(memory.Content("Plugins/KELM.ini"), before + "Claimed=120\r\n") << c.name;
  }
}

// A settings file of megabytes is parsed once per change: a read of a key costs about what
// reading the file costs, where a parse of the whole file for every key (as a plain reading
// of the rules would do) costs many times more.
TEST(SettingsStoreLargeFile, AReadIsNoParseOfTheWholeFile) {
  using Clock = std::chrono::steady_clock;
  ScopedWorkDir dir;
  std::filesystem::create_directory("Plugins");
  std::string content = "[Other]\r\n";
  for (int i = 0; content.size() < 8 * 1024 * 1024; ++i) {
    content += "Key" + std::to_string(i) + "=some value of the key\r\n";
  }
  content += "[Settings]\r\nAge=35\r\n";
  WriteFileBytes("Plugins/KELM.ini", content);
  const std::unique_ptr<SettingsStore> store = platform::NewPlatformSettingsStore();
  ASSERT_EQ(store->Read("Plugins\\KELM.ini", "Settings", "Age", ""), "35");  // the one parse

  const int kReads = 50;
  Clock::time_point start = Clock::now();
  std::string bytes;
  for (int i = 0; i < kReads; ++i) platform::ReadWholeFile("Plugins/KELM.ini", &bytes);
  const std::chrono::duration<double> reading = Clock::now() - start;
  start = Clock::now();
  for (int i = 0; i < kReads; ++i) {
    ASSERT_EQ(store->Read("Plugins\\KELM.ini", "Settings", "Age", ""), "35");
  }
  const std::chrono::duration<double> reads = Clock::now() - start;
  EXPECT_LT(reads.count(), 10 * reading.count() + 1.0) << "reading the file " << reading.count();

  ASSERT_TRUE(store->Write("Plugins\\KELM.ini", "Settings", "Claimed", "5"));
  EXPECT_EQ(store->Read("Plugins\\KELM.ini", "Settings", "Claimed", ""), "5");
  EXPECT_EQ(ReadFileBytes("Plugins/KELM.ini"), content + "Claimed=5\r\n");
}

// Writes that cannot reach the file (held by another program, a full disk) are not lost: reads
// see them, and the next write that can puts all of them in the file, the last value of each
// key; every key of the file stays.
TEST(SettingsStoreFaults, WritesThatCannotReachTheFileAreKept) {
  const std::string before = "[Settings]\r\nAge=35\r\nStart=1\r\n";
  const struct {
    const char* name;
    void (*fault)(FaultyFiles&);
  } cases[] = {
      {"held", [](FaultyFiles& f) { f.FailOpen("KELM.ini"); }},
      {"cannot be replaced", [](FaultyFiles& f) { f.FailRename("KELM.ini"); }},
      {"disk full", [](FaultyFiles& f) { f.DiskFullAfter(0); }},
  };
  for (const auto& c : cases) {
    MemoryFiles memory;
    memory.AddFolder("Plugins");
    memory.SetContent("Plugins/KELM.ini", before);
    FaultyFiles faulty(memory);
    const std::unique_ptr<SettingsStore> store = platform::NewPlatformSettingsStore();
    const char* file = "Plugins\\KELM.ini";
    c.fault(faulty);
    EXPECT_FALSE(store->Write(file, "Settings", "Claimed", "120")) << c.name;
    EXPECT_FALSE(store->Write(file, "Settings", "Start", "0")) << c.name;
    EXPECT_FALSE(store->Write(file, "Settings", "Claimed", "130")) << c.name;
    EXPECT_FALSE(store->Write(file, "Window", "Left", "10")) << c.name;
    EXPECT_EQ(memory.Content("Plugins/KELM.ini"), before) << c.name;
    EXPECT_EQ(store->Read(file, "Settings", "claimed", ""), "130") << c.name;
    EXPECT_EQ(store->Read(file, "Settings", "Start", ""), "0") << c.name;
    faulty.Heal();
    EXPECT_EQ(store->Read(file, "Settings", "Age", ""), "35") << c.name;
    EXPECT_EQ(store->Read(file, "Window", "Left", ""), "10") << c.name;
    EXPECT_TRUE(store->Write(file, "Settings", "Name", "Ann")) << c.name;
    EXPECT_EQ(memory.Content("Plugins/KELM.ini"),
              "[Settings]\r\nAge=35\r\nStart=0\r\nClaimed=130\r\nName=Ann\r\n[Window]\r\n"
              "Left=10\r\n")
        << c.name;
    // Once in the file, nothing is kept: another program's change is what reads see.
    memory.SetContent("Plugins/KELM.ini", "[Settings]\r\nClaimed=7\r\n");
    EXPECT_EQ(store->Read(file, "Settings", "Claimed", ""), "7") << c.name;
    EXPECT_EQ(store->Read(file, "Window", "Left", ""), "") << c.name;
  }
}

}  // namespace
}  // namespace stats_test
