#include "tools/robot/http/robot_server.h"

#include <httplib.h>

#include "tools/robot/http/api_routes.h"
#include "tools/robot/http/connection_deadline.h"
#include "tools/robot/http/json_answers.h"
#include "tools/robot/http/listen_queue.h"
#include "tools/robot/http/page_routes.h"
#include "tools/robot/http/pages.h"

namespace {

// Room for a form's fields and boundaries around a log of the largest size; a body beyond it
// is refused by the library before it is read.
constexpr size_t kFormOverhead = 64 * 1024;

// Connections waiting to be accepted: a rush of stations before a deadline.
constexpr int kListenQueue = 1024;

bool IsApi(const httplib::Request& request) {
  return request.path.rfind("/api/", 0) == 0;
}

// The answer to a request that no handler answered with a body (a path that matches nothing,
// a body over the library's own limit, a failure while reading).
void FillEmptyAnswer(const httplib::Request& request, httplib::Response& response) {
  std::string en = "The request cannot be answered.";
  std::string ru = "На этот запрос нет ответа.";
  if (response.status == 404) {
    en = "There is no such page.";
    ru = "Такой страницы нет.";
  } else if (response.status == 413) {
    en = "The upload is too large. Nothing was stored.";
    ru = "Загрузка слишком велика. Ничего не сохранено.";
  } else if (response.status >= 500) {
    en = "The server failed. Nothing was stored; please try again later.";
    ru = "Сбой сервера. Ничего не сохранено; попробуйте позже.";
  }
  if (IsApi(request)) {
    response.set_content(ErrorJson(en), "application/json; charset=utf-8");
  } else {
    PageContext context;
    context.lang = PickLanguage(request.get_param_value("lang"), "",
                                request.get_header_value("Accept-Language"));
    context.path = request.path;
    response.set_content(ErrorPage(context, response.status, en, ru), "text/html; charset=utf-8");
  }
}

}  // namespace

struct RobotServer::Impl {
  Impl(RobotService* service, const ServerOptions& o) : options(o), routes(service, o) {}

  ServerOptions options;
  RouteContext routes;
  httplib::Server server;
  int port = 0;
  std::unique_ptr<ConnectionDeadline> deadline;
};

RobotServer::RobotServer(RobotService* service, const ServerOptions& options)
    : m_impl(std::make_unique<Impl>(service, options)) {
  httplib::Server& server = m_impl->server;
  const int threads = options.threads > 0 ? options.threads : 1;
  server.new_task_queue = [threads] {
    return new httplib::ThreadPool(static_cast<size_t>(threads));
  };
  server.set_payload_max_length(options.maxLogBytes * 2 + kFormOverhead);
  server.set_read_timeout(options.requestSeconds, 0);
  server.set_write_timeout(options.requestSeconds, 0);
  // One request per connection, so that a connection's age is its request's.
  server.set_keep_alive_max_count(1);
  server.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("X-Frame-Options", "DENY");
    // The station's page carries its key in the address.
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                        "frame-ancestors 'none'; base-uri 'none'");
    response.set_header("Cache-Control", "no-store");
  });
  server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
    if (response.body.empty()) FillEmptyAnswer(request, response);
  });
  server.set_exception_handler(
      [](const httplib::Request& request, httplib::Response& response, std::exception_ptr) {
        response.status = 500;
        response.body.clear();
        FillEmptyAnswer(request, response);
      });
  AddApiRoutes(&server, &m_impl->routes);
  AddPageRoutes(&server, &m_impl->routes);
}

RobotServer::~RobotServer() = default;

bool RobotServer::Bind(std::string* error) {
  Impl& impl = *m_impl;
  if (impl.options.port == 0) {
    impl.port = impl.server.bind_to_any_port(impl.options.host);
  } else if (impl.server.bind_to_port(impl.options.host, impl.options.port)) {
    impl.port = impl.options.port;
  } else {
    impl.port = -1;
  }
  if (impl.port <= 0) {
    *error = "cannot listen on " + impl.options.host + ":" + std::to_string(impl.options.port);
    return false;
  }
  if (!WidenListenQueue(impl.port, kListenQueue)) {
    *error = "cannot set the listen queue of port " + std::to_string(impl.port);
    return false;
  }
  impl.deadline = std::make_unique<ConnectionDeadline>(impl.port, impl.options.requestSeconds);
  return true;
}

int RobotServer::port() const {
  return m_impl->port;
}

bool RobotServer::Serve() {
  return m_impl->server.listen_after_bind();
}

void RobotServer::Stop() {
  m_impl->server.stop();
}
