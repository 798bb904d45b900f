// A five-dice session for tests: the running dice match world (the framework's app manager
// saving to the temporary data folder, the league, the bot, the board with a recorder, the
// match driver), the five-dice implementation in the game context, the real play and replay
// clocks, a server clock the test moves, and the network wrapper over the loopback game
// server. Entering the game creates the instance with a host that records leaving and
// reloading.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_impl/game_impl.h"
#include "app/scenes/game_impl/game_timers.h"
#include "engine/core/object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/util/foundation_ports.h"
#include "games/dice/tests/match_test_support.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/dice/yacht_instance.h"
#include "net/calls/tests/calls_fixture.h"
#include "net/protocol/lobby_service.h"
#include "net/wire/argument_tuple.h"

namespace yacht_session_test {

namespace G = Corvel::Game;
namespace S = Corvel::Shared;
namespace Ya = Corvel::GameLogic::Yacht;
using G::Yacht::YachtInstance;

// The server's time, moved by the test.
class TestServerClock final : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now; }
  rt::DateTime now = rt::DateTime(2026, 12, 31, 12, 0, 0);
};

class YachtSessionRun;

class TestHost final : public G::Yacht::IYachtInstanceHost {
 public:
  explicit TestHost(std::shared_ptr<Corvel::App::YachtGameImpl> impl) : _impl(std::move(impl)) {}
  std::shared_ptr<Ya::GameData> HeldGameData() override { return _impl->YachtGameData; }
  std::shared_ptr<Ya::Data_Initialize> CreateData_Initialize() override {
    return Corvel::App::YachtGameImpl::CreateData_Initialize();
  }
  std::unique_ptr<G::ITimer> MakeTimer(bool isReplay) override {
    if (isReplay) return std::make_unique<Corvel::App::Timer_Replay>();
    return std::make_unique<Corvel::App::GameTimer>();
  }
  void ExitGame() override {
    ++exits;
    if (onExit) onExit();
  }
  void ReloadGame() override { ++reloads; }

  int exits = 0;
  int reloads = 0;
  std::function<void()> onExit;

 private:
  std::shared_ptr<Corvel::App::YachtGameImpl> _impl;
};

// The arguments of a game-end request as the server read them.
using GameEndArguments = Corvel::Wire::ArgumentTuple<rt::NStr, int32_t, rt::Ref<S::GameData>, int32_t,
                                                     S::ILobbyService::AttributeCounts, S::ILobbyService::AttainmentCounts>;

class YachtSessionRun : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    MatchRun::SetUp();
    data = std::make_shared<calls_testing::CallsClientData>();
    app = std::make_shared<calls_testing::CallsAppState>();
    kit = std::make_shared<calls_testing::CallsUiKit>();
    plugins = std::make_shared<calls_testing::CallsPlugins>();
    environment = std::make_shared<wrapper_testing::LoopbackEnvironment>();
    environment->port = server.Port();
    namespace N = Corvel::Client::Network;
    N::NetworkPorts::SetClientData(data);
    N::NetworkPorts::SetAppState(app);
    N::NetworkPorts::SetUiKit(kit);
    N::NetworkPorts::SetPlugins(plugins);
    N::Settings_Network::SetEnvironment(environment);
    Corvel::Util::FoundationPorts::SetServerClock(clock);
    eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    GeneratedClientInitializer::Register();
    server.SetDefaultHandler([](const testing_support::RpcRequest&) {
      testing_support::RpcReply reply;
      reply.body = {0xC0};
      return reply;
    });
    impl = std::make_shared<Corvel::App::YachtGameImpl>();
    host = std::make_shared<TestHost>(impl);
    Context().SetGameImpl(impl);
    G::Context_Game::SetEnterGameHook([this] {
      ++entered;
      instance = eng::ObjPtr<YachtInstance>(YachtInstance::Create({}, host));
    });
    G::Context_Game::SetLobbyTabHook([this](bool keep) { lobbyTabs.push_back(keep); });
  }

  static G::Context_Game& Context() { return G::Context_Game::Instance(); }

  void Connect() {
    auto* wrapper = Corvel::Client::Network::Wrapper_Magic_Onion_Service::Instance();
    wrapper->Connect();
    ASSERT_TRUE(wrapper->IsValid());
  }

  // The room "R1" expiring in half an hour, with the bot seed option and three missions.
  std::shared_ptr<S::GameStart> StartRecord(rt::DateTime expireDate = rt::DateTime::MinValue()) {
    auto start = std::make_shared<S::GameStart>();
    start->roomId = "R1";
    start->expireDate = expireDate == rt::DateTime::MinValue() ? clock->now.AddMinutes(30) : expireDate;
    start->gameOption = std::make_shared<S::GameOption>();
    start->gameOption->option = rt::Dictionary<rt::NStr, rt::NStr>();
    start->gameOption->option->Add(rt::NStr("yacht_bot_seed"), rt::NStr("2"));
    start->gameQuestCheck = rt::NList<S::QUEST_GAME_ATTAIN>(
        {S::QUEST_GAME_ATTAIN::PENTROLL_BONUS, S::QUEST_GAME_ATTAIN::PENTROLL_FULLHOUSE,
         S::QUEST_GAME_ATTAIN::PENTROLL_THREEOFAKIND});
    return start;
  }

  void StartMatch(S::LEAGUE_CATEGORY category = S::LEAGUE_CATEGORY::BASIC,
                  rt::DateTime expireDate = rt::DateTime::MinValue()) {
    Context().StartMatch(category, nullptr, StartRecord(expireDate));
  }

  std::filesystem::path File(const char* name) const {
    return std::filesystem::path(eng::Application::persistentDataPath()) / "Message_LocalData" /
           Save_Message_Pack_Local::Instance().FileName(name, false);
  }
  bool Exists(const char* name) const { return std::filesystem::exists(File(name)); }

  std::vector<testing_support::RpcRequest> Received(const std::string& method) const {
    std::vector<testing_support::RpcRequest> found;
    for (auto& request : server.Requests()) {
      if (request.method == method) found.push_back(request);
    }
    return found;
  }

  template <class R>
  static std::vector<uint8_t> Body(S::ErrorCode code, std::function<void(R&)> fill = nullptr) {
    R record;
    record.errorCode = code;
    if (fill) fill(record);
    return eng::MessagePackSerializer::Serialize(record);
  }
  void Answer(const std::string& method, std::vector<uint8_t> body) {
    server.Handle(method, [body](const testing_support::RpcRequest&) {
      testing_support::RpcReply reply;
      reply.body = body;
      return reply;
    });
  }

  // Frames until the game-end send has finished.
  void SettleSend() {
    frames->TickUntilWithin([] { return !G::Context_Game::Instance().IsSendingGameEnd(); }, 20.0);
  }

  YachtInstance* Instance() const { return instance.Get(); }
  std::shared_ptr<Rollmere::Popup_Roll_Mere_Display_Score> ScorePopup() const { return ui->displayScorePopup(); }

  testing_support::LoopbackRpcServer server;
  std::shared_ptr<calls_testing::CallsClientData> data;
  std::shared_ptr<calls_testing::CallsAppState> app;
  std::shared_ptr<calls_testing::CallsUiKit> kit;
  std::shared_ptr<calls_testing::CallsPlugins> plugins;
  std::shared_ptr<wrapper_testing::LoopbackEnvironment> environment;
  std::shared_ptr<TestServerClock> clock = std::make_shared<TestServerClock>();
  std::shared_ptr<Corvel::App::YachtGameImpl> impl;
  std::shared_ptr<TestHost> host;
  eng::ObjPtr<YachtInstance> instance;
  int entered = 0;
  std::vector<bool> lobbyTabs;
};

}  // namespace yacht_session_test
