// kelm_robot: takes the stations' logs over the web (see robot_options.h).

#include <signal.h>

#include <iostream>
#include <thread>

#include "stats_version.h"
#include "tools/check/result_text.h"
#include "tools/robot/http/robot_server.h"
#include "tools/robot/robot_options.h"
#include "tools/robot/service/robot_service.h"
#include "tools/robot/storage/database_name.h"

namespace {

int Serve(RobotService* service, const RobotCommand& command) {
  // SIGINT and SIGTERM stop the server from a thread of its own; the workers never see them.
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGINT);
  sigaddset(&stopping, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
  signal(SIGPIPE, SIG_IGN);

  RobotServer server(service, command.server);
  std::string error;
  if (!server.Bind(&error)) {
    std::cerr << "kelm_robot: " << error << "\n";
    return 1;
  }
  std::cout << "kelm_robot: serving http://" << command.server.host << ":" << server.port()
            << "/ (database " << DatabaseForDisplay(command.db) << ")" << std::endl;
  std::thread stopper([&server, stopping] {
    int signal = 0;
    sigwait(&stopping, &signal);
    server.Stop();
  });
  const bool served = server.Serve();
  // Wakes the stopper when the server ended by itself.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  std::cout << "kelm_robot: stopped" << std::endl;
  return served ? 0 : 1;
}

int Check(RobotService* service, const Edition& edition, const CheckSettings& settings) {
  const RobotService::CheckOutcome outcome = service->Check(edition, settings);
  if (outcome.run == 0) {
    std::cerr << "kelm_robot: edition " << edition.id << " has no log to check"
              << (outcome.leftOut ? " (only late ones: see --include-late)" : "") << "\n";
    return 1;
  }
  std::cout << "results run " << outcome.run << " of edition " << edition.id << ": " << outcome.logs
            << (outcome.logs == 1 ? " log" : " logs") << " checked";
  if (outcome.leftOut) std::cout << ", " << outcome.leftOut << " late left out";
  std::cout << "; preliminary until published (kelm_robot publish " << edition.id << " --run "
            << outcome.run << ")\n";
  return 0;
}

int Publish(RobotService* service, const Edition& edition, int run) {
  const std::optional<int> published = service->Publish(edition, run);
  if (!published) {
    std::cerr << "kelm_robot: edition " << edition.id << " has no results run"
              << (run ? " " + std::to_string(run) : std::string()) << "\n";
    return 1;
  }
  std::cout << "results run " << *published << " of edition " << edition.id << " published: /"
            << edition.id << "/results\n";
  return 0;
}

void ListRemarks(RobotService* service, const Edition& edition) {
  std::cout << "call,number,run,line,received_utc,text\n";
  for (const Remark& remark : service->Remarks(edition.id)) {
    std::cout << remark.call << "," << remark.number << "," << remark.run << "," << remark.line
              << "," << remark.createdUtc << "," << CsvField(remark.text) << "\n";
  }
}

int Run(const RobotCommand& command) {
  std::unique_ptr<RobotStore> store = OpenRobotStore(command.db);
  RobotService service(store.get());
  std::optional<Edition> edition;
  if (command.kind == RobotCommand::kCheck || command.kind == RobotCommand::kPublish ||
      command.kind == RobotCommand::kRemarks) {
    edition = store->FindEdition(command.edition.id);
    if (!edition) {
      std::cerr << "kelm_robot: there is no edition " << command.edition.id << "\n";
      return 1;
    }
  }
  switch (command.kind) {
    case RobotCommand::kCheck:
      return Check(&service, *edition, command.check);
    case RobotCommand::kPublish:
      return Publish(&service, *edition, command.run);
    case RobotCommand::kRemarks:
      ListRemarks(&service, *edition);
      return 0;
    case RobotCommand::kAddEdition:
      try {
        store->AddEdition(command.edition);
      } catch (const StoreError& e) {
        if (e.kind() != StoreError::kConflict) throw;
        std::cerr << "kelm_robot: edition " << command.edition.id << " exists already\n";
        return 1;
      }
      std::cout << "edition " << command.edition.id << " added\n";
      return 0;
    case RobotCommand::kNewKey: {
      const std::optional<std::string> key = service.RenewKey(command.edition.id, command.call);
      if (!key) {
        std::cerr << "kelm_robot: " << command.call << " has no log in edition "
                  << command.edition.id << "\n";
        return 1;
      }
      std::cout << *key << "\n";
      return 0;
    }
    case RobotCommand::kServe:
      return Serve(&service, command);
    default:
      return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  RobotCommand command;
  std::string error;
  if (!ParseRobotCommand(args, &command, &error)) {
    std::cerr << "kelm_robot: " << error << "\n" << kRobotUsage;
    return 2;
  }
  if (command.kind == RobotCommand::kHelp) {
    std::cout << kRobotUsage;
    return 0;
  }
  if (command.kind == RobotCommand::kVersion) {
    std::cout << "kelm_robot " << STATS_VERSION_TEXT << "\n";
    return 0;
  }
  try {
    return Run(command);
  } catch (const StoreError& e) {
    std::cerr << "kelm_robot: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "kelm_robot: " << e.what() << "\n";
    return 1;
  }
}
