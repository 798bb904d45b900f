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

#include "engine/core/object.h"
#include "engine/net/message_pack_serializer.h"
#include "foundation/util/foundation_ports.h"
#include "games/dice/tests/match_test_support.h"
#include "games/session/dice/yacht_instance.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_service.h"
#include "net/wire/argument_tuple.h"
#include "testing/servers/loopback_rpc_server.h"

namespace Corvel::App {
class YachtGameImpl;
}  // namespace Corvel::App

namespace Corvel::Game {
class Context_Game;
}  // namespace Corvel::Game

namespace calls_testing {
struct CallsAppState;
struct CallsClientData;
struct CallsPlugins;
struct CallsUiKit;
}  // namespace calls_testing

namespace wrapper_testing {
struct LoopbackEnvironment;
}  // namespace wrapper_testing

namespace yacht_session_test {

namespace G = Corvel::Game;
namespace S = Corvel::Shared;
namespace Ya = Corvel::GameLogic::Yacht;
using G::Yacht::YachtInstance;

// The server's time, moved by the test.
class TestServerClock final : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override;
  rt::DateTime GetCurrentTimePST() override;
  rt::DateTime now = rt::DateTime(2026, 12, 31, 12, 0, 0);
};

class YachtSessionRun;

class TestHost final : public G::Yacht::IYachtInstanceHost {
 public:
  explicit TestHost(std::shared_ptr<Corvel::App::YachtGameImpl> impl) : _impl(std::move(impl)) {}
  std::shared_ptr<Ya::GameData> HeldGameData() override;
  std::shared_ptr<Ya::Data_Initialize> CreateData_Initialize() override;
  std::unique_ptr<G::ITimer> MakeTimer(bool isReplay) override;
  void ExitGame() override;
  void ReloadGame() override;

  int exits = 0;
  int reloads = 0;
  std::function<void()> onExit;

 private:
  std::shared_ptr<Corvel::App::YachtGameImpl> _impl;
};

// The arguments of a game-end request as the server read them.
using GameEndArguments = Corvel::Wire::ArgumentTuple<rt::NStr, int32_t, rt::Ref<S::GameData>,
                                                     int32_t, S::ILobbyService::AttributeCounts,
                                                     S::ILobbyService::AttainmentCounts>;

class YachtSessionRun : public match_test_support::MatchRun {
 protected:
  YachtSessionRun();
  ~YachtSessionRun() override;
  void SetUp() override;

  static G::Context_Game& Context();

  void Connect();

  // The room "R1" expiring in half an hour, with the bot seed option and three missions.
  std::shared_ptr<S::GameStart> StartRecord(rt::DateTime expireDate = rt::DateTime::MinValue());

  void StartMatch(S::LEAGUE_CATEGORY category = S::LEAGUE_CATEGORY::BASIC,
                  rt::DateTime expireDate = rt::DateTime::MinValue());

  std::filesystem::path File(const char* name) const;
  bool Exists(const char* name) const;

  std::vector<testing_support::RpcRequest> Received(const std::string& method) const;

  template <class R>
  static std::vector<uint8_t> Body(S::ErrorCode code, std::function<void(R&)> fill = nullptr) {
    R record;
    record.errorCode = code;
    if (fill) fill(record);
    return eng::MessagePackSerializer::Serialize(record);
  }
  void Answer(const std::string& method, std::vector<uint8_t> body);

  // Frames until the game-end send has finished.
  void SettleSend();

  YachtInstance* Instance() const;
  std::shared_ptr<Rollmere::Popup_Roll_Mere_Display_Score> ScorePopup() const;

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

// A match of the five-dice instance, with the steps the instance tests share.
class YachtInstanceTest : public YachtSessionRun {
 protected:
  // A match started and dealt.
  void StartDealtMatch(S::LEAGUE_CATEGORY category = S::LEAGUE_CATEGORY::BASIC);
  int32_t TimeMs() const;
  // Ends the current instance as leaving the scene would.
  void DropInstance();
  // The rules' score snapshot set to a result, then the score popup of the match's end.
  void EndWith(int32_t score, int32_t coach, bool isExit = false, bool isTimeOut = false);
};

}  // namespace yacht_session_test
