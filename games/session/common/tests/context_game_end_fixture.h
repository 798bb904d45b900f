// The shared set-up of the game context's tests over the loopback game server and real files:
// a recording game implementation, the server's answers, and the context with the network
// fakes on a fresh data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "events/queue/event_end_game.h"
#include "events/queue/manager_event.h"
#include "foundation/save/message_pack_save.h"
#include "games/session/common/context_game.h"
#include "netclient/calls/tests/calls_fixture.h"
#include "services/analytics_defines.h"
#include "services/manager_advertisement.h"
#include "testing/temp_data_folder.h"

namespace context_game_end_fixture {

namespace fs = std::filesystem;
namespace G = Corvel::Game;
using calls_testing::Render;
namespace S = Corvel::Shared;
using S::LEAGUE_CATEGORY;

inline constexpr const char* kRoom = "R1";

// A game implementation that keeps what the context hands it; its local save is a flag and
// its decoder refuses bytes starting with 0xC1.
struct RecordingImpl final : G::IGameImpl {
  std::vector<std::string> saved;
  std::vector<std::string> continued;
  int resets = 0;
  bool hasLocal = false;
  bool badLocal = false;
  std::optional<S::GameData> replay;
  std::shared_ptr<Corvel::GameLogic::Common::ICorvelModule> GetModule() override;
  void Reset() override;
  void SetReplayData(const S::GameData& shared) override;
  void SetData_Continue(const std::string& roomId) override;
  bool IsExistLocalData(const std::string&) override;
  void Save(const std::string& roomId) override;
  void SetGameData(const S::GameData&, bool) override;
  std::shared_ptr<S::GameData> SharedGameData() const override;
};

template <class R>
inline std::vector<uint8_t> Body(S::ErrorCode code, std::function<void(R&)> fill = nullptr) {
  R record;
  record.errorCode = code;
  if (fill) fill(record);
  return eng::MessagePackSerializer::Serialize(record);
}

std::shared_ptr<S::GameStart> StartRecord(const char* room = kRoom);

S::Game_In_Progress InProgress(LEAGUE_CATEGORY category = LEAGUE_CATEGORY::BASIC);

rt::Ref<S::GameData> SomeGameData();

class ContextGameEndTest : public calls_testing::CallsFixture {
 protected:
  void SetUp() override;

  static G::Context_Game& Context();

  fs::path File(const char* name) const;
  bool Exists(const char* name) const;

  // The requests the server received on one path.
  std::vector<testing_support::RpcRequest> Received(const std::string& path) const;

  void StartMatchIn(LEAGUE_CATEGORY category);

  struct Outcome {
    int completed = 0, failed = 0, records = 0;
    std::optional<G::Info_World_Record> world;
    std::optional<G::Info_Personal_Record> personal;
  };
  // Requests the end of the current game with callbacks that count into `outcome`.
  void RequestEnd(Outcome& outcome, int32_t score = 120, bool skip = false);
  void Settle();

  testing_support::TempDataFolder folder_;
  std::shared_ptr<RecordingImpl> impl;
  int entered = 0;
  std::vector<bool> lobbyTabs;
};

}  // namespace context_game_end_fixture
