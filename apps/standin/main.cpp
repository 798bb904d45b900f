// The servers a run without a phone talks to, on 127.0.0.1 with ephemeral ports: a game server
// answering every call with the default records (standin_answers.h), a named scenario's records
// over them (--scenario NAME: the n-th call of a method gets the scenario's n-th answer), or a
// scripted status, and
// one HTTP server for the start-up gateway ("/gateway"), the init and event logs
// ("/log/init", "/log/event") and the bundles ("/bundles/<file>": by default content/'s bundles
// and their manifest "assetbundledata-mp.data", packed at build time; --bundles DIR serves the
// files of DIR in their place).
// It prints one line with both addresses and a "standin: ready" line, then a line for each call
// it answers, until
// SIGINT or SIGTERM. With --settings DIR it first writes the settings overrides that point a
// client's content folder at these servers ("Settings/Defines.json" for the environment,
// "Settings/Settings_Network.json" for the log endpoints): a live build reads its servers only
// from its settings.
//
// With --rooms FILE it keeps the rooms in progress in FILE across runs (standin_rooms.h). The
// balances of the run's one account follow what its calls granted (standin_account.h): a wallet
// asked for again after a claim, purchase, exchange or prize answers the balances after it.
//
//   server_standin [--bundles DIR] [--settings DIR] [--gateway-port N] [--gateway-status N]
//                  [--scenario NAME] [--status /Svc/Method=CODE|ERROR_NAME]... [--rooms FILE]
//                  [--call-body /Svc/Method]... [--delay MS] [--clock YYYY-MM-DDTHH:MM:SSZ]
//
// --call-body /Svc/Method prints each call's request bytes too (hex), except for a method whose
// arguments carry a password or a card, whose bytes are never printed.
// --delay MS holds every answer (gateway, logs, bundles, game-server calls) for MS
// milliseconds before it leaves, as a distant server's would; the others are served meanwhile.
// --clock starts the server's UTC clock at that instant (advancing in real time), so that runs
// fall on the server day a test names.
//
// NAME is league-game, league-game-level-5, league-game-short, league-game-short-gems,
// solitaire-game, bubble-game,
// bubble-game-timeup, dice-game, lobby-tour, account, cash-out, cash-out-processing,
// cash-missions, vip, minigames,
// phone-sign-in, guest-on-device, welcome-back-guest,
// cashback, cashback-offer, cashback-installments, cashback-round, ceremony, shop, shop-rank-up,
// event-roulette, event-roulette-vip-unlock, friend-rooms, practice-league, winners-tip,
// dice-tutorial, solitaire-tutorial,
// rozed-tutorial,
// level-up, level-up-ads, cash-mine-banner, web-pay, daily-reward, side-menu, terms, verify-email,
// vip-unlock, prizes-ranking, prizes-ranking-no-prize, prizes-ranking-running,
// level-up-event, repeat-event, multi-event,
// vip-keep, special-offer, league-game-short-offer, bundle-offer, piggy-bank, league-tutorial,
// rozed-league-tutorial, broadcast or seasonal-quest
// (standin_scenarios.h). A
// --status with a number answers the method with that gRPC status; with an error code's name
// (NOT_ENOUGH_REAL_CASH, EXCHANGE_EXHAUSTED...) it answers the record the call would have had (the
// scenario's, or a default record of the method's answer type) refusing with that code.
//
// Exit status: 0 after a signal, 1 for wrong arguments, 2 when a server cannot start.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "apps/standin/standin_account.h"
#include "apps/standin/standin_answers.h"
#include "apps/standin/standin_cross_promo.h"
#include "apps/standin/standin_rooms.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/json.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/servers/loopback_rpc_server.h"

namespace standin {

volatile std::sig_atomic_t stop_signal = 0;

void OnSignal(int) {
  stop_signal = 1;
}

struct Options {
  std::string bundles;
  std::string settings;
  std::optional<int> gateway_port;
  int gateway_status = 200;
  std::string scenario;
  std::map<std::string, int> statuses;
  // Methods whose answers refuse with an error code.
  std::map<std::string, int32_t> refusals;
  std::string rooms;
  // Methods whose calls' request bytes are printed too (hex), for a test to decode.
  std::vector<std::string> body_methods;
  // How long every answer waits before it leaves, as a distant server's would.
  int delay_ms = 0;
  // The UTC instant the server's clock starts at (advancing in real time); none: the system's.
  std::optional<rt::DateTime> clock_start;
};

// Every answer's wait (--delay), set once before the servers take calls.
int answer_delay_ms = 0;

int Usage(const std::string& problem) {
  std::fprintf(
      stderr,
      "server_standin: %s\n"
      "usage: server_standin [--bundles DIR] [--settings DIR] [--gateway-port N]\n"
      "                      [--gateway-status N] [--scenario NAME]\n"
      "                      [--status /Service/Method=CODE|ERROR_NAME]... [--rooms FILE]\n"
      "                      [--call-body /Service/Method]... [--delay MS]\n"
      "                      [--clock YYYY-MM-DDTHH:MM:SSZ]\n",
      problem.c_str());
  return 1;
}

std::optional<int> Integer(const std::string& text, int low, int high) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || value < low || value > high) return std::nullopt;
  return static_cast<int>(value);
}

std::mutex print_mutex;

void Print(const std::string& line) {
  std::lock_guard lock(print_mutex);
  std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
}

// A JSON member as text ("" when absent or the body is no JSON object).
std::string Member(const std::string& body, std::string_view name) {
  try {
    const rt::Json json = rt::Json::Parse(body);
    const rt::Json* value = json.Find(name);
    if (!value) return {};
    return value->IsString() ? value->AsString() : value->ToString();
  } catch (const std::exception&) {
    return {};
  }
}

testing_support::HttpServerReply Json(int status, std::string body) {
  testing_support::HttpServerReply reply;
  reply.status = status;
  reply.content_type = "application/json";
  reply.body = std::move(body);
  reply.delay_ms = answer_delay_ms;
  return reply;
}

// Every regular file directly in the folder, served under "/bundles/<name>"; false when the
// folder cannot be read.
bool ServeBundles(testing_support::LoopbackHttpServer& http, const std::string& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return false;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::string name = entry.path().filename().string();
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    http.Handle("GET", "/bundles/" + name,
                [name, bytes](const testing_support::HttpServerRequest&) {
                  Print("standin: bundle " + name);
                  testing_support::HttpServerReply reply;
                  reply.body = bytes;
                  reply.delay_ms = answer_delay_ms;
                  return reply;
                });
  }
  return !error;
}

// The overrides of a content folder's environment and network settings naming these servers.
bool WriteSettings(const std::string& folder, const std::string& base, int gamePort) {
  std::error_code error;
  const std::filesystem::path settings = std::filesystem::path(folder) / "Settings";
  std::filesystem::create_directories(settings, error);
  std::ofstream defines(settings / "Defines.json");
  defines << R"({"ProductionEnv":{"GatewayDataUrl":")" << base
          << R"(/gateway","GameServerAddr":"127.0.0.1",)"
          << R"("GameServerPort":)" << gamePort
          << R"(,"UseSSL":false},"LegalPagesHost":"127.0.0.1"})"
          << "\n";
  std::ofstream network(settings / "Settings_Network.json");
  network << R"({"_initLogDataUrl":")" << base << R"(/log/init","_eventLogDataUrl":")" << base
          << R"(/log/event"})"
          << "\n";
  defines.close();
  network.close();
  return defines && network;
}

int Run(const Options& options) {
  answer_delay_ms = options.delay_ms;
  if (options.clock_start) {
    // Set before any server thread reads it.
    const int64_t start = options.clock_start->Ticks();
    const auto origin = std::chrono::steady_clock::now();
    rt::DateTime::SetClock([start, origin] {
      const auto passed = std::chrono::steady_clock::now() - origin;
      return start + std::chrono::duration_cast<std::chrono::microseconds>(passed).count() * 10;
    });
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // An unknown scenario ends the run before any server starts.
  const std::optional<AnswerSequences> answers = ScenarioAnswers(options.scenario);
  if (!answers) {
    std::fprintf(stderr, "server_standin: unknown scenario %s\n", options.scenario.c_str());
    return 1;
  }
  std::optional<testing_support::LoopbackRpcServer> rpc;
  std::optional<testing_support::LoopbackHttpServer> http;
  try {
    rpc.emplace();
    http.emplace();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "server_standin: %s\n", failure.what());
    return 2;
  }
  const std::vector<uint8_t> success = DefaultSuccess();
  const std::map<std::string, int> statuses = options.statuses;
  const std::map<std::string, int32_t> refusals = options.refusals;
  // Calls answered so far, per method (the handler runs on the server's threads).
  auto answered = std::make_shared<std::pair<std::mutex, std::map<std::string, std::size_t>>>();
  // The methods called so far (under answered's lock).
  auto called = std::make_shared<std::set<std::string>>();
  const std::vector<std::string> bodyMethods = options.body_methods;
  auto rooms = std::make_shared<RoomLedger>(options.rooms);
  auto account = std::make_shared<AccountLedger>();
  rpc->SetDefaultHandler([answers = *answers, success, statuses, refusals, answered, called, rooms,
                          account, bodyMethods](const testing_support::RpcRequest& request) {
    std::string line = "standin: call " + request.method;
    for (const char* header : {"clientversion", "game_type", "app_bundle_id"}) {
      line += std::string(" ") + header + "=\"" + request.Header(header) + "\"";
    }
    // The session key is not printed: only whether it is the one this server issued.
    const std::string session = request.Header("sessionkey");
    line += std::string(" sessionkey=") + (session.empty()                ? "none"
                                           : session == kIssuedSessionKey ? "issued"
                                                                          : "other");
    line += " args=" + DescribeArguments(request.method, request.body);
    // A body carrying a password or a card is never printed, whoever asks for it.
    if (std::find(bodyMethods.begin(), bodyMethods.end(), request.method) != bodyMethods.end() &&
        !HasSecretArguments(request.method)) {
      static const char* digits = "0123456789abcdef";
      std::string hex;
      for (uint8_t byte : request.body) hex += {digits[byte >> 4], digits[byte & 15]};
      line += " body=" + hex;
    }
    // This call's answer: a room in progress's or the scenario's (the n-th of its method, of its
    // answers to these arguments, or of the answers that hold once another call has come, when
    // it has); none when the defaults answer it. A call it answers counts as called when noted;
    // a call beyond the answers scripted for it gets the last of them, repeated.
    bool repeated = false;
    const auto usual = [&](bool note) -> std::optional<std::vector<uint8_t>> {
      if (std::optional<std::vector<uint8_t>> inProgress = rooms->Answer(request.method))
        return std::move(*inProgress);
      std::lock_guard lock(answered->first);
      std::string key = request.method;
      const std::string after = request.method + AnsweredAfter;
      for (auto entry = answers.lower_bound(after);
           entry != answers.end() && entry->first.rfind(after, 0) == 0; ++entry) {
        if (called->count(entry->first.substr(after.size())) != 0) key = entry->first;
      }
      if (const std::string with =
              request.method + AnsweredWith + DescribeMessagePack(request.body);
          answers.count(with) != 0)
        key = with;
      if (note) called->insert(request.method);
      auto found = answers.find(key);
      if (found == answers.end() || found->second.empty()) return std::nullopt;
      const std::size_t nth = answered->second[key]++;
      repeated = nth >= found->second.size();
      return found->second[std::min(nth, found->second.size() - 1)];
    };
    testing_support::RpcReply reply;
    if (auto status = statuses.find(request.method); status != statuses.end()) {
      reply.status_code = status->second;
      reply.message = "scripted status";
      line += " -> status " + std::to_string(status->second);
    } else if (auto refusal = refusals.find(request.method); refusal != refusals.end()) {
      // The scenario's record refusing, or else a default record of the method's answer type.
      const std::optional<std::vector<uint8_t>> answer = usual(false);
      std::optional<std::vector<uint8_t>> fallback;
      if (!answer) fallback = DefaultRefused(request.method, refusal->second);
      reply.body = answer     ? Refused(*answer, refusal->second)
                   : fallback ? std::move(*fallback)
                              : Refused(success, refusal->second);
      line += " -> refused " + DescribeMessagePack(reply.body);
    } else if (std::optional<std::vector<uint8_t>> answer = usual(true)) {
      // The account's balances as this answer leaves them, or as they stand for a wallet repeated.
      reply.body = account->Answer(request.method, std::move(*answer), repeated);
    } else {
      // A record of defaults of the method's own answer type, which the client decodes as it
      // would the server's; the bare base response for methods answering no record.
      reply.body = DefaultRefused(request.method, 0).value_or(success);
    }
    rooms->Note(request.method, request.body, reply.status_code, reply.body);
    Print(line);
    reply.delay_ms = answer_delay_ms;
    return reply;
  });

  const std::string base = http->BaseUrl();
  const int gatewayPort = options.gateway_port.value_or(rpc->Port());
  const int gatewayStatus = options.gateway_status;
  http->Handle(
      "POST", "/gateway",
      [base, gatewayPort, gatewayStatus](const testing_support::HttpServerRequest& request) {
        Print("standin: gateway " + request.body);
        return Json(gatewayStatus, R"({"Addr":"127.0.0.1","Port":)" + std::to_string(gatewayPort) +
                                       R"(,"patch_url":")" + base + R"(/bundles/"})");
      });
  // The payment provider's page a web-payment build opens; what the player does on it the
  // client's run scripts.
  http->Handle("GET", "/pay/start", [](const testing_support::HttpServerRequest&) {
    Print("standin: payment page");
    testing_support::HttpServerReply reply;
    reply.content_type = "text/html; charset=utf-8";
    reply.body = "<!DOCTYPE html><html><head><title>Payment</title></head><body></body></html>";
    return reply;
  });
  ServeCrossPromo(*http, base);
  http->Handle("POST", "/log/init", [](const testing_support::HttpServerRequest& request) {
    Print("standin: init log " + Member(request.body, "status") + " log_key=\"" +
          Member(request.body, "log_key") + "\" platform=\"" + Member(request.body, "platform") +
          "\" game_type=\"" + Member(request.body, "game_type") + "\"");
    return Json(200, R"({"log_key":"L1"})");
  });
  http->Handle("POST", "/log/event", [](const testing_support::HttpServerRequest& request) {
    Print("standin: event log " + Member(request.body, "event_key"));
    return Json(200, "{}");
  });
  const std::string bundles =
      options.bundles.empty() ? std::string(STANDIN_BUNDLES_DIR) : options.bundles;
  if (!ServeBundles(*http, bundles)) {
    std::fprintf(stderr, "server_standin: cannot read the bundles in %s\n", bundles.c_str());
    return 2;
  }
  if (!options.settings.empty() && (!WriteSettings(options.settings, base, rpc->Port()) ||
                                    !PointCrossPromoAt(options.settings, base))) {
    std::fprintf(stderr, "server_standin: cannot write the settings under %s\n",
                 options.settings.c_str());
    return 2;
  }

  Print("standin: http " + base + " game 127.0.0.1:" + std::to_string(rpc->Port()));
  // Readers wait for this line: the one before it is then whole.
  Print("standin: ready");
  while (!stop_signal) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Print("standin: stopped after " + std::to_string(rpc->RequestCount()) + " game-server calls");
  return 0;
}

}  // namespace standin

int main(int argc, char** argv) {
  standin::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return standin::Usage("missing value after " + flag);
    const std::string value = argv[++i];
    if (flag == "--bundles") {
      options.bundles = value;
    } else if (flag == "--settings") {
      options.settings = value;
    } else if (flag == "--gateway-port") {
      options.gateway_port = standin::Integer(value, 0, 65535);
      if (!options.gateway_port) return standin::Usage("bad port " + value);
    } else if (flag == "--gateway-status") {
      auto status = standin::Integer(value, 100, 599);
      if (!status) return standin::Usage("bad status " + value);
      options.gateway_status = *status;
    } else if (flag == "--scenario") {
      options.scenario = value;
    } else if (flag == "--call-body") {
      options.body_methods.push_back(value);
    } else if (flag == "--rooms") {
      options.rooms = value;
    } else if (flag == "--clock") {
      rt::DateTime start;
      if (!rt::DateTime::TryParseExact(value, "yyyy-MM-dd'T'HH:mm:ss'Z'", rt::Culture::Invariant(),
                                       rt::DateTimeStyles::None, start))
        return standin::Usage("bad clock " + value);
      options.clock_start = start;
    } else if (flag == "--delay") {
      auto delay = standin::Integer(value, 0, 60000);
      if (!delay) return standin::Usage("bad delay " + value);
      options.delay_ms = *delay;
    } else if (flag == "--status") {
      const std::size_t at = value.rfind('=');
      if (at == std::string::npos || at == 0 || value[0] != '/')
        return standin::Usage("bad status " + value);
      const std::string answer = value.substr(at + 1);
      if (auto code = standin::Integer(answer, 0, 255)) {
        options.statuses[value.substr(0, at)] = *code;
      } else if (auto refusal = standin::ErrorCodeNamed(answer)) {
        options.refusals[value.substr(0, at)] = *refusal;
      } else {
        return standin::Usage("bad status " + value);
      }
    } else {
      return standin::Usage("unknown flag " + flag);
    }
  }
  return standin::Run(options);
}
