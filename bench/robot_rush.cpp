/*
 * Measures a burst of uploads in two ways: over HTTP to a running server, and directly through
 * RobotService. Both go through Rush, which hands out log indexes from an atomic counter to a
 * fixed set of threads and times each upload. Each outcome records a status, a failure text or the
 * receipt's hash and score. AnswerQuantile reduces the per-upload times to nearest-rank
 * percentiles.
 */
#include "bench/robot_rush.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs `upload(client, log)` for every log from `clients` threads, each taking the next log
// not yet taken.
RushRun Rush(size_t logs, int clients, const std::function<UploadOutcome(int, size_t)>& upload) {
  RushRun run;
  // The vector is sized before the threads start. Each index is taken by exactly one thread, so
  // every thread writes only its own slots and needs no lock.
  run.uploads.resize(logs);
  std::atomic<size_t> next{0};
  const Clock::time_point start = Clock::now();
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&, c] {
      // The atomic post-increment hands out each index once. A thread stops at its first index
      // past the end.
      for (size_t i = next++; i < logs; i = next++) {
        const Clock::time_point sent = Clock::now();
        UploadOutcome outcome = upload(c, i);
        // Timing wraps only the upload call, so the answer time excludes waiting for a free
        // thread.
        outcome.seconds = SecondsSince(sent);
        run.uploads[i] = std::move(outcome);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // The total includes thread start-up and ends when the slowest thread has joined.
  run.seconds = SecondsSince(start);
  return run;
}

}  // namespace

RushRun RushServer(int port, const std::string& edition, const std::vector<std::string>& logs,
                   int clients) {
  const std::string path = "/api/v1/editions/" + edition + "/logs";
  // A client per thread; the server closes the connection after each answer, and the client
  // opens a new one for its next upload, as the next station would.
  std::vector<std::unique_ptr<httplib::Client>> connections;
  for (int c = 0; c < clients; ++c) {
    connections.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
    connections.back()->set_connection_timeout(30, 0);
    connections.back()->set_read_timeout(300, 0);
    connections.back()->set_write_timeout(300, 0);
  }
  return Rush(logs.size(), clients, [&](int c, size_t i) {
    UploadOutcome outcome;
    const httplib::Result answer = connections[c]->Post(path.c_str(), logs[i], "text/plain");
    if (!answer) {
      outcome.failure = "no answer: " + httplib::to_string(answer.error());
      return outcome;
    }
    outcome.status = answer->status;
    if (answer->status != 201) {
      outcome.failure = answer->body.substr(0, 400);
      return outcome;
    }
    // Parsing with exceptions off turns a malformed body into a non-object value. That value fails
    // the checks below and is reported as not a receipt.
    const nlohmann::json receipt = nlohmann::json::parse(answer->body, nullptr, false);
    if (receipt.is_object() && receipt.value("sha256", nlohmann::json()).is_string() &&
        receipt.value("computed_score", nlohmann::json()).is_number_integer()) {
      outcome.sha256 = receipt["sha256"].get<std::string>();
      outcome.computedScore = receipt["computed_score"].get<long long>();
    } else {
      outcome.failure = "not a receipt: " + answer->body.substr(0, 400);
    }
    return outcome;
  });
}

RushRun RushInProcess(RobotService* service, const Edition& edition,
                      const std::vector<std::string>& logs, int clients) {
  return Rush(logs.size(), clients, [&](int, size_t i) {
    UploadOutcome outcome;
    try {
      const UploadResult result = service->Upload(edition, logs[i], "");
      // Each result kind is mapped to the status the server would answer, so CountFailures can
      // judge both runs by the same rules.
      switch (result.kind) {
        case UploadResult::kStored:
          outcome.status = 201;
          outcome.sha256 = result.version.sha256;
          outcome.computedScore = result.version.computedScore;
          break;
        case UploadResult::kRepeated:
          outcome.status = 200;
          outcome.failure = "a repeated upload";
          break;
        case UploadResult::kRefused:
          outcome.status = 422;
          outcome.failure = "refused";
          if (!result.verdict.errors.empty()) {
            outcome.failure += ": line " + std::to_string(result.verdict.errors[0].line) + ": " +
                               result.verdict.errors[0].text;
          }
          break;
        case UploadResult::kForbidden:
          outcome.status = 403;
          outcome.failure = "forbidden";
          break;
      }
    } catch (const StoreError& error) {
      outcome.status = 503;
      outcome.failure = error.what();
    }
    return outcome;
  });
}

double AnswerQuantile(const RushRun& run, double q) {
  if (run.uploads.empty()) return 0;
  std::vector<double> seconds;
  for (const UploadOutcome& upload : run.uploads) seconds.push_back(upload.seconds);
  std::sort(seconds.begin(), seconds.end());
  // Uses a nearest rank of ceil(q times n), clamped to between 1 and n. For example, with 10
  // times, q = 0.5 gives rank 5 (index 4), and q = 0.99 gives 9.9, rounded up to 10 (index 9, the
  // slowest).
  const size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(seconds.size())));
  return seconds[std::clamp<size_t>(rank, 1, seconds.size()) - 1];
}
