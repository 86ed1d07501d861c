// kelm_robot: takes the stations' logs over the web (see robot_options.h).

#include <signal.h>

#include <iostream>
#include <thread>

#include "stats_version.h"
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

int Run(const RobotCommand& command) {
  std::unique_ptr<RobotStore> store = OpenRobotStore(command.db);
  RobotService service(store.get());
  switch (command.kind) {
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
