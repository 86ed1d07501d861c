/*
 * Checks the replay tool's command-line parser. Each option is read into ReplayOptions, with its
 * defaults and accepted short forms. Wrong command lines must give exact error texts. The help
 * text must name exactly the options the parser takes. Every test goes through Parse, which hands
 * a vector to ParseReplayOptions as argc and argv.
 */
#include "tools/replay/replay_options.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Unlike a real argv, element 0 is already an argument and not the program name: the cases put the
// log path or an option first and expect it to be read.
bool Parse(std::vector<const char*> args, ReplayOptions* options, std::string* error) {
  return ParseReplayOptions(static_cast<int>(args.size()), args.data(), options, error);
}

// The case mixes the "--name value" and "--name=value" forms, and the two switches turn off the
// default reports and frequencies that are otherwise on.
TEST(ReplayOptions, ReadsEveryOption) {
  ReplayOptions options;
  std::string error;
  ASSERT_TRUE(Parse(
      {"--call", "UA1AAA", "--start=15:40", "--date", "2017-01-14", "--dir", "out", "--export",
       "--plugin=lib/libStats.so", "--no-default-rst", "--no-default-freq", "log.adi"},
      &options, &error))
      << error;
  EXPECT_EQ(options.logPath, "log.adi");
  EXPECT_EQ(options.call, "UA1AAA");
  ASSERT_TRUE(options.start);
  EXPECT_EQ(options.start->hour, 15);
  EXPECT_EQ(options.start->minute, 40);
  ASSERT_TRUE(options.date);
  EXPECT_EQ(options.date->year, 2017);
  EXPECT_EQ(options.date->month, 1);
  EXPECT_EQ(options.date->day, 14);
  EXPECT_EQ(options.dir, "out");
  EXPECT_EQ(options.plugin, "lib/libStats.so");
  EXPECT_TRUE(options.exportLog);
  EXPECT_FALSE(options.defaultReports);
  EXPECT_FALSE(options.defaultFrequencies);
  EXPECT_FALSE(options.help);
}

// One options object is reused across calls. Date and help going back to unset after a later call
// show that each parse starts from fresh values. "07" reads as 07:00 and "2359" as 23:59, and
// "20170114" is the compact date form.
TEST(ReplayOptions, DefaultsAndForms) {
  ReplayOptions options;
  std::string error;
  ASSERT_TRUE(Parse({"log.adi", "--start", "07", "--date", "20170114"}, &options, &error));
  EXPECT_EQ(options.start->hour, 7);
  EXPECT_EQ(options.start->minute, 0);
  EXPECT_EQ(options.date->day, 14);
  EXPECT_FALSE(options.exportLog);
  EXPECT_TRUE(options.defaultReports);
  EXPECT_TRUE(options.defaultFrequencies);
  EXPECT_EQ(options.dir, "");
  ASSERT_TRUE(Parse({"--start", "2359", "log.adi"}, &options, &error));
  EXPECT_EQ(options.start->minute, 59);
  EXPECT_FALSE(options.date);
  ASSERT_TRUE(Parse({"--help"}, &options, &error));
  EXPECT_TRUE(options.help);
  // Only an option splits at '='.
  ASSERT_TRUE(Parse({"logs/a=b.adi"}, &options, &error)) << error;
  EXPECT_EQ(options.logPath, "logs/a=b.adi");
  ASSERT_TRUE(Parse({"--version"}, &options, &error));
  EXPECT_TRUE(options.version);
  EXPECT_FALSE(options.help);
}

// Each case must fail with exactly this text. "24" is past the last hour, and "15:4" lacks a
// second minute digit. 2017-02-29 is rejected because 2017 is not a leap year. An empty call is
// refused in both the separate and the '=' form.
TEST(ReplayOptions, WrongCommandLines) {
  // clang-format off
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{},                                  "no log file given"},
      {{"a.adi", "b.adi"},                  "more than one log file given"},
      {{"--call"},                          "--call needs a value"},
      {{"log.adi", "--dir"},                "--dir needs a value"},
      {{"--colour", "log.adi"},             "unknown option --colour"},
      {{"--colour=red", "log.adi"},         "unknown option --colour"},
      {{"--export=yes", "log.adi"},         "--export takes no value"},
      {{"--no-default-rst=1", "log.adi"},   "--no-default-rst takes no value"},
      {{"--version=2"},                     "--version takes no value"},
      {{"--call", "", "log.adi"},           "--call wants a call sign, not an empty text"},
      {{"--call=", "log.adi"},              "--call wants a call sign, not an empty text"},
      {{"--start", "24", "log.adi"},        "--start wants HH, HHMM or HH:MM, not \"24\""},
      {{"--start", "15:4", "log.adi"},      "--start wants HH, HHMM or HH:MM, not \"15:4\""},
      {{"--date", "2017-02-29", "log.adi"}, "--date wants YYYY-MM-DD or YYYYMMDD, not \"2017-02-29\""},
      {{"--date", "14.01.2017", "log.adi"}, "--date wants YYYY-MM-DD or YYYYMMDD, not \"14.01.2017\""},
  };
  // clang-format on
  for (const auto& [args, expected] : cases) {
    ReplayOptions options;
    std::string error;
    EXPECT_FALSE(Parse(args, &options, &error)) << expected;
    EXPECT_EQ(error, expected);
  }
}

// Every option name is collected from the help text and compared with the expected set. Each name
// is then fed back to the parser with a sample value and a log path, so the help can list no
// option that the parser rejects.
TEST(ReplayOptions, HelpShowsOnlyOptionsTheToolTakes) {
  // A value in the form the help names, for the options that take one.
  const std::map<std::string, const char*> values = {
      {"--call", "UA1AAA"}, {"--start", "15:00"}, {"--date", "2017-01-14"},
      {"--dir", "out"},     {"--plugin", "p"},
  };
  const std::string help = ReplayHelp("kelm_replay");
  std::set<std::string> shown;
  // For "--dir DIR", at points at the first '-' and end at the space, which gives "--dir". Setting
  // at to end - 1 makes the next search resume just after the name. If the name ends the text, end
  // is npos and the search stops.
  for (size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 1)) {
    const size_t end = help.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
    shown.insert(help.substr(at, end - at));
    at = end - 1;
  }
  EXPECT_EQ(shown, (std::set<std::string>{"--call", "--start", "--date", "--dir", "--export",
                                          "--plugin", "--no-default-rst", "--no-default-freq",
                                          "--help", "--version"}));
  for (const std::string& name : shown) {
    std::vector<const char*> args = {name.c_str()};
    // Only options that take a value get one from the map; switches, --help and --version are
    // followed by the log path alone.
    if (values.count(name)) args.push_back(values.at(name));
    args.push_back("log.adi");
    ReplayOptions options;
    std::string error;
    EXPECT_TRUE(Parse(args, &options, &error)) << name << ": " << error;
  }
}

}  // namespace
