// kelm_robot_bench: a deadline rush against the running log robot, against its floor measured
// in the same run (the same uploads made in-process, without HTTP). A benchmark: it judges no
// time, only that every upload is receipted.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench/command_line.h"
#include "bench/process_peak_memory.h"
#include "bench/robot_rush.h"
#include "stats_version.h"
#include "tools/check/contest_generator.h"
#include "tools/robot/service/robot_service.h"
#include "tools/robot/service/station_key.h"
#include "tools/robot/tests/support/pg_admin.h"
#include "tools/robot/tests/support/robot_process.h"

namespace fs = std::filesystem;

namespace {

// Exit codes as the help text lists them: 0 every upload receipted, 1 a failure or an exception, 2
// a bad command line.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The goals the figures are printed against.
constexpr double kRushOverFloorGoal = 2;
// Print marks a ratio "met" when it is at most its goal, so 2.0 against 2 is met; a missed goal
// never changes the exit code.
constexpr double kP99OverMedianGoal = 10;

// The defaults hold unless ParseOptions overrides them. An empty postgresql string means only
// SQLite is measured.
struct Options {
  int clients = 32;
  int logs = 2000;
  int qsos = 1000;  // QSO lines per log, about
  std::string dir = "kelm-robot-bench";
  std::string postgresql;  // an admin URI: PostgreSQL is measured too
  bool keep = false;
  bool help = false;
  bool version = false;
};

const char kHelp[] = R"(Usage: kelm_robot_bench [options]

A deadline rush: generates a contest's logs (Cabrillo, as the plug-in writes them, with the
checker's planted faults), starts kelm_robot serve on a free loopback port with a fresh SQLite
database, and lets the clients upload every log at once, each client one log after another
over HTTP. Then the floor in the same run: the same logs read, checked and stored in-process
from as many threads, without HTTP, onto a fresh database of the same kind. With
--postgresql, the same again on two fresh databases of that PostgreSQL server (made with
CREATE DATABASE, so the URI's user needs CREATEDB; dropped at the end unless --keep).

Prints the uploads per second, the 50th and 99th percentile of the answer time, the server's
peak resident memory (VmHWM) and the ratios against their goals (the rush within 2x the
floor, the 99th percentile within 10x the median). No time is judged; every upload must be
answered 201 with a receipt of the bytes sent, else the exit code is 1.

Options:
  --clients N    clients uploading at once (threads, each with its own HTTP client); default: 32
  --logs N       logs to upload, one per station; default: 2000
  --qsos N       QSO lines per log, about; default: 1000
  --dir FOLDER   working folder for the SQLite databases, emptied first; default: kelm-robot-bench
  --postgresql URI  measure PostgreSQL too, on databases made through this URI
                 (postgresql://USER@HOST/postgres); without it only SQLite is measured
  --keep         leave the databases (in FOLDER, and on the PostgreSQL server)
  -h, --help     this text
  --version      the version

Exit codes: 0 every upload receipted; 1 an upload not receipted, or the server failed;
2 wrong command line.
)";

// The ranges enforced here are clients 1..1000, logs 2..1000000 and qsos 10..100000. The lower
// bound of two logs lets GenerateLogs always plant its two clock-off logs and two wrong claims.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
  return CommandLine()
      .Usual(&options->help, &options->version, &options->keep, &options->dir)
      .Text("--postgresql", &options->postgresql)
      .Count("--clients", 1, 1000, &options->clients)
      .Count("--logs", 2, 1000000, &options->logs)
      .Count("--qsos", 10, 100000, &options->qsos)
      .Parse(argc, argv, 1, error);
}

// The logs of a generated contest of `logs` stations with a log (and one in twenty without).
std::vector<std::string> GenerateLogs(const Options& options, Edition* edition,
                                      long long* qsoLines) {
  // One station in twenty has no log. For example, 2000 logs give 100 stations without a log, so
  // the plan has 2100 stations and still yields 2000 log texts.
  ContestPlan plan;
  plan.withoutLog = options.logs / 20;
  plan.stations = options.logs + plan.withoutLog;
  plan.qsosPerStation = options.qsos;
  // These take the smaller of two and the log count, so the fault counts never exceed the logs
  // that exist.
  plan.clockOffLogs = std::min(2, options.logs);
  plan.wrongClaims = std::min(2, options.logs);
  GeneratedContest contest = GenerateContest(plan);
  edition->id = "rush";
  edition->name = "Deadline rush";
  edition->date = contest.date;
  edition->startHour = plan.startHour;
  edition->startMinute = 0;
  // The edition spans four hours from the plan's start hour. Its deadline lies far ahead, so no
  // upload in either run falls after it.
  edition->hours = 4;
  edition->deadline = "2099-12-31T23:59Z";
  *qsoLines = contest.qsoLines;
  std::vector<std::string> logs;
  // The texts are moved out of the generated contest, which is discarded when this returns.
  for (GeneratedLog& log : contest.logs) logs.push_back(std::move(log.text));
  return logs;
}

// A fresh database at `path` holding the edition.
std::unique_ptr<RobotStore> FreshStore(const std::string& path, const Edition& edition) {
  // The store comes back with the edition already added. Both the in-process floor and the server
  // therefore begin from the same edition on an otherwise fresh database.
  std::unique_ptr<RobotStore> store = OpenRobotStore(path);
  store->AddEdition(edition);
  return store;
}

struct ServerFigures {
  RushRun run;
  long long peakAtStart = -1;  // bytes
  long long peak = -1;
  int exitStatus = -1;  // as waitpid gives it
};

ServerFigures RushTheServer(const std::string& db, const Edition& edition,
                            const std::vector<std::string>& logs, const Options& options) {
  // The returned store is dropped at once. This writes the edition into the file (or PostgreSQL
  // database) that the server process opens next, without holding it open during the rush.
  FreshStore(db, edition);
  size_t largest = 0;
  for (const std::string& log : logs) largest = std::max(largest, log.size());
  // The thread count is four more than the clients, capped at 1024; for example, 32 clients give
  // 36 threads. The log size limit is at least 5 MiB (5242880 bytes) or twice the largest
  // generated log, so no generated log exceeds it.
  const std::vector<std::string> serveOptions = {
      "--max-uploads-per-minute",
      "0",
      "--threads",
      std::to_string(std::min(options.clients + 4, 1024)),
      "--max-log-bytes",
      std::to_string(std::max<size_t>(5 << 20, 2 * largest))};
  robot_test::RobotServerProcess server(db, serveOptions);
  ServerFigures figures;
  // The peak is taken once right after start and once after the rush. The two figures are printed
  // side by side to show what the rush itself added.
  figures.peakAtStart = PeakResidentBytesOf(server.pid());
  figures.run = RushServer(server.port(), edition.id, logs, options.clients);
  figures.peak = PeakResidentBytesOf(server.pid());
  // Stop returns the raw waitpid status, which Measure decodes with WIFEXITED and WEXITSTATUS.
  figures.exitStatus = server.Stop();
  return figures;
}

// Every upload that was not receipted, or whose receipt does not hold the bytes sent or the
// floor's score, named on standard error; their count.
size_t CountFailures(const std::vector<std::string>& logs, const RushRun& floor,
                     const RushRun& rush) {
  // A log can add two failures, one for the floor and one for the rush. Only the first ten are
  // printed, followed by a count of the rest.
  size_t failures = 0;
  auto report = [&failures](const char* where, size_t log, const std::string& what) {
    if (++failures <= 10)
      std::cerr << "kelm_robot_bench: " << where << ", log " << log + 1 << ": " << what << "\n";
  };
  for (size_t i = 0; i < logs.size(); ++i) {
    const UploadOutcome& f = floor.uploads[i];
    const UploadOutcome& r = rush.uploads[i];
    // The rush checks run in order, and each later check applies only if the earlier ones passed.
    // The hash is checked only on a 201 without a failure text. The score is compared only when
    // the floor also stored the log, since otherwise the floor has no score to compare against.
    if (f.status != 201) report("floor", i, std::to_string(f.status) + " " + f.failure);
    if (r.status != 201 || !r.failure.empty()) {
      report("rush", i, std::to_string(r.status) + " " + r.failure);
    } else if (r.sha256 != Sha256Hex(logs[i])) {
      report("rush", i, "the receipt's sha256 is not that of the bytes sent");
    } else if (f.status == 201 && r.computedScore != f.computedScore) {
      report("rush", i,
             "the receipt's score " + std::to_string(r.computedScore) + " is not the floor's " +
                 std::to_string(f.computedScore));
    }
  }
  if (failures > 10) std::cerr << "kelm_robot_bench: ... " << failures - 10 << " more\n";
  return failures;
}

// A negative byte count, which means the memory could not be read, prints as "-". For example,
// 5242880 bytes prints as "5.0 MiB".
std::string Mebibytes(long long bytes) {
  if (bytes < 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

// Uploads per second is the upload count over the run's wall-clock seconds; for example, 2000
// uploads in 40 s give 50.0. The last column is p99 over p50. Both fall back to 0 when the divisor
// is 0.
std::string Row(const char* name, const RushRun& run) {
  const double p50 = AnswerQuantile(run, 0.5);
  const double p99 = AnswerQuantile(run, 0.99);
  char row[256];
  std::snprintf(row, sizeof row, "%-22s %9.2f s %11.1f %11.1f ms %11.1f ms %9.1fx\n", name,
                run.seconds,
                run.seconds > 0 ? static_cast<double>(run.uploads.size()) / run.seconds : 0.0,
                p50 * 1000, p99 * 1000, p50 > 0 ? p99 / p50 : 0.0);
  return row;
}

// Formats one ratio line with the goal and whether the value reached it.
std::string Ratio(const char* name, double value, double goal) {
  char row[256];
  std::snprintf(row, sizeof row, "%-28s %6.2fx   goal: within %gx (%s)\n", name, value, goal,
                value <= goal ? "met" : "missed");
  return row;
}

// One backend's floor and rush, on two fresh databases.
struct BackendFigures {
  RushRun floor;
  ServerFigures server;
  size_t failures = 0;
  bool serverExited = false;
};

BackendFigures Measure(const char* backend, const std::string& floorDb, const std::string& rushDb,
                       const Edition& edition, const std::vector<std::string>& logs,
                       const Options& options) {
  // Runs the in-process floor first, then the HTTP rush on a second fresh database. After both, it
  // records the failures and whether the server exited with status 0.
  BackendFigures figures;
  std::cerr << "kelm_robot_bench: " << backend << ": the floor (in-process, " << options.clients
            << " threads)\n";
  {
    // The block destroys the service and store before the rush starts. This keeps the floor's
    // database out of the server's run.
    std::unique_ptr<RobotStore> store = FreshStore(floorDb, edition);
    RobotService service(store.get());
    figures.floor = RushInProcess(&service, edition, logs, options.clients);
  }
  std::cerr << "kelm_robot_bench: " << backend << ": the rush (kelm_robot serve, "
            << options.clients << " clients)\n";
  figures.server = RushTheServer(rushDb, edition, logs, options);
  figures.failures = CountFailures(logs, figures.floor, figures.server.run);
  const int status = figures.server.exitStatus;
  // The server counts as cleanly exited only when it ended normally with exit code 0. A signal or
  // a nonzero code fails the whole run.
  figures.serverExited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!figures.serverExited) {
    std::cerr << "kelm_robot_bench: " << backend << ": the server did not end cleanly (status "
              << status << ")\n";
  }
  return figures;
}

void Print(const char* backend, const BackendFigures& figures, size_t logs) {
  const RushRun& rush = figures.server.run;
  size_t receipted = 0;
  for (const UploadOutcome& upload : rush.uploads) receipted += upload.status == 201;
  const double p50 = AnswerQuantile(rush, 0.5);
  const double p99 = AnswerQuantile(rush, 0.99);
  std::cout << backend << "\n"
            << "                          total     uploads/s   answer p50   answer p99   "
               "p99/p50\n"
            << Row("floor (in-process)", figures.floor) << Row("rush (HTTP)", rush) << "\n"
            << Ratio("rush / floor",
                     figures.floor.seconds > 0 ? rush.seconds / figures.floor.seconds : 0,
                     kRushOverFloorGoal)
            << Ratio("rush p99 / p50", p50 > 0 ? p99 / p50 : 0, kP99OverMedianGoal)
            << "server peak memory (VmHWM):  " << Mebibytes(figures.server.peak) << " ("
            << Mebibytes(figures.server.peakAtStart) << " after start)\n"
            << "uploads receipted (201):     " << receipted << " of " << logs << "\n\n";
}

int Run(const Options& options) {
  std::error_code failed;
  // The error_code overload keeps a missing folder from throwing. create_directories, by contrast,
  // throws if the folder cannot be made, and main reports that as exit 1.
  fs::remove_all(options.dir, failed);
  fs::create_directories(options.dir);
  std::cerr << "kelm_robot_bench: generating " << options.logs << " logs\n";
  Edition edition;
  long long qsoLines = 0;
  const std::vector<std::string> logs = GenerateLogs(options, &edition, &qsoLines);
  long long bytes = 0;
  for (const std::string& log : logs) bytes += static_cast<long long>(log.size());

  const BackendFigures sqlite = Measure("SQLite", options.dir + "/floor.sqlite",
                                        options.dir + "/rush.sqlite", edition, logs, options);
  BackendFigures postgres;
  std::vector<std::string> made;
  if (!options.postgresql.empty()) {
    // The process id in the name keeps two benchmark runs on the same server from using the same
    // databases.
    const std::string stem = "kelm_robot_bench_" + std::to_string(getpid());
    for (const char* part : {"_floor", "_rush"}) {
      // Each database is recorded in made right after it is created. If creating the second one
      // throws, the first is already in made but is not dropped, because the catch below covers
      // only Measure.
      robot_test::PgExecute(options.postgresql, "CREATE DATABASE " + stem + part);
      made.push_back(stem + part);
    }
    try {
      postgres =
          Measure("PostgreSQL", robot_test::PgUriOfDatabase(options.postgresql, made[0]),
                  robot_test::PgUriOfDatabase(options.postgresql, made[1]), edition, logs, options);
    } catch (...) {
      for (const std::string& name : made) {
        robot_test::PgExecute(options.postgresql, "DROP DATABASE " + name + " WITH (FORCE)");
      }
      throw;
    }
  }

  std::cout << "kelm_robot_bench: " << logs.size() << " logs, " << qsoLines << " QSO lines, "
            << Mebibytes(bytes) << "; " << options.clients
            << " clients at once; wall-clock time\n\n";
  Print("SQLite (one file, write-ahead log, full sync)", sqlite, logs.size());
  if (options.postgresql.empty()) {
    std::cout << "PostgreSQL: not measured (--postgresql URI measures it)\n";
  } else {
    Print("PostgreSQL (as the server is set up)", postgres, logs.size());
  }
  // Without --keep, the SQLite folder and both PostgreSQL databases are dropped only after all
  // figures are printed.
  if (!options.keep) {
    fs::remove_all(options.dir, failed);
    for (const std::string& name : made) {
      robot_test::PgExecute(options.postgresql, "DROP DATABASE " + name + " WITH (FORCE)");
    }
  }
  // PostgreSQL affects the verdict only when it was measured. Each measured backend needs zero
  // failures and a clean server exit.
  const bool good =
      sqlite.failures == 0 && sqlite.serverExited &&
      (options.postgresql.empty() || (postgres.failures == 0 && postgres.serverExited));
  return good ? kExitOk : kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options;
    std::string error;
    // A parse error wins over --help and --version, so a bad command line always exits 2.
    if (!ParseOptions(argc, argv, &options, &error)) {
      std::cerr << "kelm_robot_bench: " << error << "\nTry kelm_robot_bench --help.\n";
      return kExitUsage;
    }
    if (options.help) {
      std::cout << kHelp;
      return kExitOk;
    }
    if (options.version) {
      std::cout << "kelm_robot_bench " STATS_VERSION_TEXT "\n";
      return kExitOk;
    }
    return Run(options);
  } catch (const std::exception& failure) {
    std::cerr << "kelm_robot_bench: " << failure.what() << "\n";
  }
  return kExitFailure;
}
