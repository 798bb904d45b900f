// The Solitaire game end over the loopback game server (real gRPC, the client's wire codec):
// a match that the player exits sends one "GameEnd" with the score, the game data of the
// client's game type and version 3 (the initial data, the logs and the dealt start board),
// the moves and undos, and the asked missions; success deletes both Solitaire files; the
// bytes replay move for move. A room that expires sends score 0 and leaves for the lobby.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenes/game_impl/game_impl.h"
#include "data/client/manager_client_info.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "foundation/save/message_pack_save.h"
#include "games/rules/solitaire/solitaire_game.h"
#include "games/rules/solitaire/solitaire_game_data.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/solitaire/solitaire_instance.h"
#include "games/session/solitaire/solitaire_save_game_data.h"
#include "net/calls/tests/calls_fixture.h"
#include "testing/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;
namespace G = Corvel::Game;
namespace So = Corvel::GameLogic::Solitaire;
namespace S = Corvel::Shared;

constexpr const char* kRoom = "room-7";

// The "GameEnd" arguments as the server receives them.
struct GameEndArgs {
  rt::NStr roomId;
  int32_t score = 0;
  rt::Ref<S::GameData> gameData;
  int32_t continueCount = -1;
  std::optional<rt::Dictionary<int32_t, int32_t>> atts;
  std::optional<rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>> missionAtts;

  template <class V>
  static void Describe(V& v) {
    using R = GameEndArgs;
    v.Type(rt::RecordType("GameEndArgs"));
    v.Member(rt::Field("roomId", &R::roomId).Key(0));
    v.Member(rt::Field("score", &R::score).Key(1));
    v.Member(rt::Field("gameData", &R::gameData).Key(2));
    v.Member(rt::Field("continueCount", &R::continueCount).Key(3));
    v.Member(rt::Field("atts", &R::atts).Key(4));
    v.Member(rt::Field("missionAtts", &R::missionAtts).Key(5));
  }
};

template <class R>
std::vector<uint8_t> Body(S::ErrorCode code, std::function<void(R&)> fill = nullptr) {
  R record;
  record.errorCode = code;
  if (fill) fill(record);
  return eng::MessagePackSerializer::Serialize(record);
}

class SolitaireGameEndTest : public calls_testing::CallsFixture {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    impl_ = std::make_shared<Corvel::App::SolitaireGameImpl>();
    Context().SetGameImpl(impl_);
    G::Context_Game::SetEnterGameHook([this] { ++entered_; });
    G::Context_Game::SetLobbyTabHook([](bool) {});
    G::Object_Continue_Game::Instance()->showPausePopup = [](const rt::DateTime&, G::Popup_Continue_Game::IListener*) {};
    G::SolitaireInstance::SetExitGameInput([this] { ++exits_; });
    Corvel::Data::Manager_Client_Info::Instance().GameInfo().GameType = S::GameType::SOLITAIRE;
    Connected();
    auto start = std::make_shared<S::GameStart>();
    start->roomId = kRoom;
    start->leagueId = 4242;  // no league entry
    start->expireDate = rt::DateTime(2027, 1, 1);
    start->gameQuestCheck = rt::NList<S::QUEST_GAME_ATTAIN>(
        std::vector<S::QUEST_GAME_ATTAIN>{static_cast<S::QUEST_GAME_ATTAIN>(200), static_cast<S::QUEST_GAME_ATTAIN>(203)});
    Context().StartMatch(S::LEAGUE_CATEGORY::BASIC, nullptr, start);
    ASSERT_EQ(entered_, 1);
  }
  void TearDown() override {
    if (instance_) eng::DestroyImmediate(instance_->GetSceneObject());
  }
  static G::Context_Game& Context() { return G::Context_Game::Instance(); }
  bool Exists(const char* name) const {
    return fs::exists(folder_.Path() / "Message_LocalData" / Save_Message_Pack_Local::Instance().FileName(name, false));
  }
  std::vector<testing_support::RpcRequest> Received(const std::string& path) const {
    std::vector<testing_support::RpcRequest> found;
    for (auto& request : server.Requests()) {
      if (request.method == "/" + path) found.push_back(request);
    }
    return found;
  }
  void Settle() { driver.TickUntilWithin([&] { return !Context().IsSendingGameEnd(); }, 20.0); }

  testing_support::TempDataFolder folder_;
  std::shared_ptr<Corvel::App::SolitaireGameImpl> impl_;
  eng::ObjPtr<G::SolitaireInstance> instance_;
  int entered_ = 0;
  int exits_ = 0;
};

TEST_F(SolitaireGameEndTest, AnExitedMatchSendsItsGameDataWithTheDealtBoardAndTheBytesReplayIt) {
  Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::SUCCESS, [](S::GameEnd& end) {
           end.roomId = kRoom;
         }));
  instance_ = G::SolitaireInstance::Create({"", "", "", "", "", ""});
  G::SolitaireInstance* instance = instance_.Get();
  ASSERT_NE(instance, nullptr);
  const std::vector<uint8_t> dealt = So::EncodeBoard(instance->SolitaireGame()->SolitaireBoard);
  ASSERT_TRUE(Exists(G::SolitaireSave_Game_Data::StatrtPauseFileName));
  driver.Tick(3);
  instance->AddLog(std::make_shared<So::Stock_Touched>());
  driver.Tick(2);
  instance->AddLog(std::make_shared<So::ExitGame>());
  driver.Tick(2);
  ASSERT_TRUE(instance->SolitaireGame()->IsGameOver);
  const int32_t moves = instance->GameCache()->Moves;
  instance->OnEndGame(false);
  instance->OnEndGame(false);  // the end goes out once
  Settle();
  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  const auto args = eng::MessagePackSerializer::Deserialize<GameEndArgs>(got[0].body);
  EXPECT_EQ(args.roomId.Value(), kRoom);
  EXPECT_EQ(args.score, instance->GameCache()->Score + instance->GameCache()->TimeBonus);
  EXPECT_EQ(args.continueCount, 0);
  ASSERT_TRUE(args.atts.has_value());
  EXPECT_EQ(args.atts->Get(1), moves);
  EXPECT_EQ(args.atts->Get(2), 0);
  ASSERT_TRUE(args.missionAtts.has_value());
  std::vector<int32_t> keys;
  for (const auto& [key, value] : *args.missionAtts) keys.push_back(static_cast<int32_t>(key));
  EXPECT_EQ(keys, (std::vector<int32_t>{200, 203}));
  ASSERT_NE(args.gameData, nullptr);
  EXPECT_EQ(args.gameData->gameType, S::GameType::SOLITAIRE);
  EXPECT_EQ(args.gameData->version, 3);
  const So::GameData data = So::DecodeGameData(args.gameData->gameData.Items());
  ASSERT_NE(data.GameCacheGameBoard, nullptr);
  EXPECT_EQ(So::EncodeBoard(*data.GameCacheGameBoard), dealt);
  ASSERT_EQ(data.GameLogList.size(), 2u);
  EXPECT_NE(dynamic_cast<const So::Stock_Touched*>(data.GameLogList[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<const So::ExitGame*>(data.GameLogList[1].get()), nullptr);
  EXPECT_FALSE(Exists(G::SolitaireSave_Game_Data::PauseFileName));
  EXPECT_FALSE(Exists(G::SolitaireSave_Game_Data::StatrtPauseFileName));

  // The received bytes replay the game move for move.
  eng::DestroyImmediate(instance->GetSceneObject());
  ASSERT_TRUE(Context().StartReplay(*args.gameData, kRoom));
  instance_ = G::SolitaireInstance::Create({"", "", "", "", "", ""});
  G::SolitaireInstance* replay = instance_.Get();
  ASSERT_NE(replay, nullptr);
  EXPECT_EQ(So::EncodeBoard(replay->SolitaireGame()->SolitaireBoard), dealt);
  for (int i = 0; i < 40 && !replay->SolitaireGame()->IsGameOver; ++i) driver.Tick();
  EXPECT_TRUE(replay->SolitaireGame()->IsGameOver);
  EXPECT_EQ(replay->GameCache()->Moves, moves);
  EXPECT_EQ(So::EncodeBoard(*replay->GameCache()->GameBoard), So::EncodeBoard(*data.GameCache->GameBoard));
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u) << "a replay sends no end";
}

TEST_F(SolitaireGameEndTest, AnExpiredRoomSendsScoreZeroAndLeavesForTheLobby) {
  Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::SUCCESS));
  instance_ = G::SolitaireInstance::Create({"", "", "", "", "", ""});
  G::SolitaireInstance* instance = instance_.Get();
  ASSERT_NE(instance, nullptr);
  driver.Tick(3);
  instance->SolitaireGame()->SetScore(340);
  driver.Tick(1);
  ASSERT_GT(instance->GameCache()->Score, 0);
  instance->TimeOut();
  EXPECT_EQ(exits_, 1);
  EXPECT_TRUE(G::SolitaireInstance::IsBackToLobby());
  Settle();
  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  const auto args = eng::MessagePackSerializer::Deserialize<GameEndArgs>(got[0].body);
  EXPECT_EQ(args.score, 0);
  EXPECT_EQ(args.gameData, nullptr);
  EXPECT_FALSE(args.atts.has_value());
  EXPECT_FALSE(Exists(G::SolitaireSave_Game_Data::PauseFileName));
}

}  // namespace
