// The Solitaire game end over the loopback game server (real gRPC, the client's wire codec):
// a match that the player exits sends one "GameEnd" with the score, the game data of the
// client's game type and version 3 (the initial data, the logs and the dealt start board),
// the moves and undos, and the asked missions; success deletes both Solitaire files; the
// bytes replay move for move. The same match played through the Solitaire scene: the stock
// tapped, a waste card dragged onto a tableau, the move undone and the exit box confirmed,
// then the result popup's OK and the queued end event. A whole game played with taps and drags
// until its clock runs out, to its result popup and its one "GameEnd". A room that expires
// sends score 0 and leaves for the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/scenes/game_impl/game_impl.h"
#include "app/scenes/scriptable_settings.h"
#include "app/scenes/settings_assets.h"
#include "app/scenes/settings_outgame.h"
#include "app/scenes/shells/base_p_2_e_scene.h"
#include "app/scenes/shells/game_scenes.h"
#include "app/scenes/shells/object_scene_scriptable.h"
#include "app/scenes/shells/scene_registration.h"
#include "app/scenes/tests/packed_assets.h"
#include "app/scenes/widgets/game_widgets.h"
#include "data/client/manager_client_info.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/scene/scene_loader.h"
#include "events/queue/event_end_game.h"
#include "events/queue/manager_event.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/tests/window_root_templates.h"
#include "games/rules/solitaire/solitaire_game.h"
#include "games/rules/solitaire/solitaire_game_data.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/solitaire/solitaire_instance.h"
#include "games/session/solitaire/solitaire_save_game_data.h"
#include "games/session/solitaire/tests/solitaire_board_fixture.h"
#include "net/calls/tests/calls_fixture.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_ui_popup.h"

namespace {

namespace fs = std::filesystem;
namespace G = Corvel::Game;
namespace So = Corvel::GameLogic::Solitaire;
namespace S = Corvel::Shared;

constexpr const char* kRoom = "room-7";
// The game start's values the deal draws from (the first stock turn shows a card that a
// tableau takes).
const std::vector<int32_t> kGameValues{6, 27, 5531, 78, 4061, 330, 1297, 64, 7, 2718, 8801, 452};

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

// A match of the client's game type started in the game context (a game start of the test's
// own: room, expiry, a league without a league table entry, the deal's values and two
// missions), with the window stack, the Solitaire views and the Solitaire scene ready.
class SolitaireGameEndTest : public calls_testing::CallsFixture {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = DataFolder().string();
    config.content_folder = PackageFolder().string();
    fs::create_directories(DataFolder() / "LOCAL_DATA");
    fs::create_directories(PackageFolder());
    eng::Application::Configure(config);
    eng::Application::SetVersion("1.0.0");
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    eng::Screen::SetSize(1080, 1920);
    driver.SetStep(0.05);
    Corvel::App::RegisterSettingsAssets();
    window_root_templates::AddWindowRootTemplates(
        [this](const char* guid, const char* name, auto builder) { Template(guid, name, std::move(builder)); });
    ASSERT_NE(solitaire_fixture::AddSolitaireViews(
                  [this](const std::string& guid, const std::string& name, std::function<eng::SceneObject*()> builder) {
                    Template(guid, name, std::move(builder));
                  },
                  map_),
              nullptr);
    Template("g-board", "SolitaireBoard", [] { return solitaire_fixture::BuildBoard(); });
    Template("g-result", "SolitaireResult", [] { return solitaire_fixture::BuildResult(); });
    // The game scene: its shell starts the Solitaire game with the board and result popup.
    map_.AddModify("s-game", AssetDataMP{"Assets/Scenes/GameScene", "", "", false});
    Settings<Corvel::App::Object_Scene_Scriptable>(R"({"GameScene":"s-game"})");
    // The league tables: another league's entry only, and 24 stock cards for a deal that
    // fills no foundation.
    Settings<Corvel::App::Settings_Outgame>(
        R"({"LeagueCreate":{"LeagueConfig":[{"LeagueIdValue":77,"UseRandom":true}],)"
        R"("randomConfig":[{"RandomValue":0,"StockValue":24}]}})");
    eng::SceneLoader::RegisterScene("GameScene", [] {
      auto* shell = eng::SceneObject::Create("GameScene")->AddComponent<Corvel::App::SolitaireScene>();
      shell->gameBoardObject = "g-board";
      shell->resultObject = "g-result";
    });
    WriteFile(PackageFolder() / "asset-guid-to-path-resources-mp.data",
              eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default()));
    ResourcesLoader::Instance()->Initialized();

    // The shells' start-up registrations; the hooks they set are the test's own below.
    Corvel::App::RegisterSceneShells();
    impl_ = std::make_shared<Corvel::App::SolitaireGameImpl>();
    G::Context_Game::SetGameImplMaker([impl = impl_] { return impl; });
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
    start->gameOption = rt::New<S::GameOption>();
    start->gameOption->gameValues = rt::NList<int32_t>(kGameValues);
    start->gameQuestCheck = rt::NList<S::QUEST_GAME_ATTAIN>(
        std::vector<S::QUEST_GAME_ATTAIN>{static_cast<S::QUEST_GAME_ATTAIN>(200), static_cast<S::QUEST_GAME_ATTAIN>(203)});
    Context().StartMatch(S::LEAGUE_CATEGORY::BASIC, nullptr, start);
    ASSERT_EQ(entered_, 1);
  }
  void TearDown() override {
    if (instance_) eng::DestroyImmediate(instance_->GetSceneObject());
  }
  static G::Context_Game& Context() { return G::Context_Game::Instance(); }
  fs::path DataFolder() const { return folder_.Path() / "data"; }
  fs::path PackageFolder() const { return folder_.Path() / "package"; }
  bool Exists(const char* name) const {
    return fs::exists(DataFolder() / "Message_LocalData" / Save_Message_Pack_Local::Instance().FileName(name, false));
  }
  std::vector<testing_support::RpcRequest> Received(const std::string& path) const {
    std::vector<testing_support::RpcRequest> found;
    for (auto& request : server.Requests()) {
      if (request.method == "/" + path) found.push_back(request);
    }
    return found;
  }
  void Settle() { driver.TickUntilWithin([&] { return !Context().IsSendingGameEnd(); }, 20.0); }

  // A built-in template under "Assets/Resources/UI/Prefabs/<name>" with its GUID.
  void Template(const std::string& guid, const std::string& name, std::function<eng::SceneObject*()> builder) {
    packed_assets::AddPrefabTemplate(map_, guid, name, std::move(builder));
  }
  // Lists a settings asset in the packed map with its JSON override.
  template <class T>
  void Settings(const std::string& json) {
    packed_assets::AddSettingsOverride<T>(map_, PackageFolder(), json);
  }
  static void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Loads the game scene the way the state machine's shells do; true once its shell has
  // started a Solitaire game whose board screen is open (the game of a scene loaded before
  // has gone with it).
  bool LoadGameScene() {
    const eng::ObjPtr<G::SolitaireInstance> previous(G::SolitaireInstance::Current());
    Corvel::App::Base_P_2_E_Scene::LoadNextScene(Corvel::App::SceneGuid(Corvel::App::eSceneEntry::Game));
    const bool loaded = driver.TickUntil(
        [&] {
          G::SolitaireInstance* current = G::SolitaireInstance::Current();
          return !previous && current && current->Render();
        },
        60);
    instance_ = G::SolitaireInstance::Current();
    return loaded;
  }
  // The server accepts the room's game end.
  void AnswerGameEnd() {
    Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::SUCCESS, [](S::GameEnd& end) {
             end.roomId = kRoom;
           }));
  }
  // The game scene loaded for the match; the dealt board kept for the room before any move.
  void LoadMatchScene(std::vector<uint8_t>& dealt) {
    ASSERT_TRUE(LoadGameScene());
    const auto stored = G::SolitaireSave_Game_Data::GetSolitaireGameGameLocalData(kRoom);
    ASSERT_TRUE(stored.has_value() && stored->SolitaireBoardData);
    dealt = So::EncodeBoard(*stored->SolitaireBoardData);
  }
  // Frames until the board has dealt its cards, then four more.
  static void AwaitDeal(G::SolitaireRender& board, const std::function<void()>& frame) {
    for (int i = 0; i < 100 && (board.IsDealing() || !board.IsCreateBoard()); ++i) frame();
    for (int i = 0; i < 4; ++i) frame();
    ASSERT_TRUE(board.IsCreateBoard());
    ASSERT_FALSE(board.IsDealing());
  }
  // The one "GameEnd" the server received: the room, the score, no continue, the moves and
  // undos, the asked missions and the game data of the client's game type and version.
  void ExpectOneGameEnd(int32_t score, int32_t moves, int32_t undos, const std::string& undoNote,
                        GameEndArgs& args, So::GameData& data) {
    const auto got = Received("ILobbyService/GameEnd");
    ASSERT_EQ(got.size(), 1u);
    args = eng::MessagePackSerializer::Deserialize<GameEndArgs>(got[0].body);
    EXPECT_EQ(args.roomId.Value(), kRoom);
    EXPECT_EQ(args.score, score);
    EXPECT_EQ(args.continueCount, 0);
    ASSERT_TRUE(args.atts.has_value());
    EXPECT_EQ(args.atts->Get(1), moves);
    EXPECT_EQ(args.atts->Get(2), undos) << undoNote;
    ASSERT_TRUE(args.missionAtts.has_value());
    std::vector<int32_t> keys;
    for (const auto& [key, value] : *args.missionAtts) keys.push_back(static_cast<int32_t>(key));
    EXPECT_EQ(keys, (std::vector<int32_t>{200, 203}));
    ASSERT_NE(args.gameData, nullptr);
    EXPECT_EQ(args.gameData->gameType, S::GameType::SOLITAIRE);
    EXPECT_EQ(args.gameData->version, 3);
    data = So::DecodeGameData(args.gameData->gameData.Items());
  }
  // The sent game data starts from the dealt board, and both Solitaire files are gone.
  void ExpectDealtBoardSentAndFilesDeleted(const So::GameData& data, const std::vector<uint8_t>& dealt) {
    ASSERT_NE(data.GameCacheGameBoard, nullptr);
    EXPECT_EQ(So::EncodeBoard(*data.GameCacheGameBoard), dealt);
    EXPECT_FALSE(Exists(G::SolitaireSave_Game_Data::PauseFileName));
    EXPECT_FALSE(Exists(G::SolitaireSave_Game_Data::StatrtPauseFileName));
  }
  // The result popup's OK leaves the game, and the lobby raises one end event.
  void ExpectOkLeavesWithOneEndEvent(testing_support::UiDriver& ui) {
    ASSERT_TRUE(ui.Tap("OK"));
    EXPECT_EQ(exits_, 1);
    auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
    events->Init();
    events->SetCanRaiseEvent(true);
    Context().FlushEventQueue();
    const auto raised = events->Stored();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Corvel::Outgame::Event::Event_End_Game>(raised[0]));
  }
  // The received game replayed through the game scene, starting from the dealt board.
  void LoadReplayScene(const S::GameData& sent, const std::vector<uint8_t>& dealt, G::SolitaireInstance*& replay) {
    ASSERT_TRUE(Context().StartReplay(sent, kRoom));
    instance_ = nullptr;
    ASSERT_TRUE(LoadGameScene());
    replay = instance_.Get();
    EXPECT_EQ(So::EncodeBoard(replay->SolitaireGame()->SolitaireBoard), dealt);
  }

  testing_support::TempDataFolder folder_;
  AssetGUIDToPathMP map_;
  std::shared_ptr<Corvel::App::SolitaireGameImpl> impl_;
  eng::ObjPtr<G::SolitaireInstance> instance_;
  int entered_ = 0;
  int exits_ = 0;
};

// The boards a game went through, one entry per change of its shown board.
class BoardTrail {
 public:
  void Record(const G::SolitaireInstance* instance) {
    if (!instance || !instance->GameCache() || !instance->GameCache()->GameBoard) return;
    std::vector<uint8_t> board = So::EncodeBoard(*instance->GameCache()->GameBoard);
    if (boards_.empty() || boards_.back() != board) boards_.push_back(std::move(board));
  }
  const std::vector<std::vector<uint8_t>>& Boards() const { return boards_; }

 private:
  std::vector<std::vector<uint8_t>> boards_;
};

// The names of a pile view's cards, bottom first.
std::vector<std::string> Names(const G::SolitaireDeck& deck) {
  std::vector<std::string> names;
  for (G::SolitaireCard* card : deck.GetChildren()) names.push_back(card->Card_Playing().ToString());
  return names;
}

// The kinds of the game's logs, in order.
std::vector<std::string> LogKinds(const So::GameData& data) {
  std::vector<std::string> logs;
  for (const auto& log : data.GameLogList) {
    if (dynamic_cast<const So::Stock_Touched*>(log.get())) logs.push_back("stock");
    else if (dynamic_cast<const So::Card_Touched*>(log.get())) logs.push_back("touch");
    else if (dynamic_cast<const So::DropCard*>(log.get())) logs.push_back("drop");
    else if (dynamic_cast<const So::Undo_Touched*>(log.get())) logs.push_back("undo");
    else if (dynamic_cast<const So::ExitGame*>(log.get())) logs.push_back("exit");
    else logs.push_back("other");
  }
  return logs;
}

TEST_F(SolitaireGameEndTest, AnExitedMatchSendsItsGameDataWithTheDealtBoardAndTheBytesReplayIt) {
  AnswerGameEnd();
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
  GameEndArgs args;
  So::GameData data;
  ASSERT_NO_FATAL_FAILURE(ExpectOneGameEnd(instance->GameCache()->Score + instance->GameCache()->TimeBonus, moves,
                                           0, "", args, data));
  ASSERT_EQ(data.GameLogList.size(), 2u);
  EXPECT_NE(dynamic_cast<const So::Stock_Touched*>(data.GameLogList[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<const So::ExitGame*>(data.GameLogList[1].get()), nullptr);
  ASSERT_NO_FATAL_FAILURE(ExpectDealtBoardSentAndFilesDeleted(data, dealt));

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

// Through the Solitaire scene with the user's touches: the stock tapped, the turned card
// dragged onto a tableau that takes it, the move undone, the exit box confirmed.
TEST_F(SolitaireGameEndTest, AMatchPlayedThroughTheSceneReachesTheServerOnceAndItsBytesReplayMoveForMove) {
  AnswerGameEnd();
  std::vector<uint8_t> dealt;
  ASSERT_NO_FATAL_FAILURE(LoadMatchScene(dealt));
  G::SolitaireInstance* instance = instance_.Get();
  G::SolitaireRender* board = instance->Render();
  EXPECT_EQ(So::EncodeBoard(instance->SolitaireGame()->SolitaireBoard), dealt);
  BoardTrail trail;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      driver.Tick();
      trail.Record(instance);
    }
  };
  ASSERT_NO_FATAL_FAILURE(AwaitDeal(*board, [&] { frames(1); }));

  testing_support::UiDriver ui(driver);
  ASSERT_TRUE(ui.Tap("StockTap"));
  for (int i = 0; i < 40 && board->IsTurnStockWait(); ++i) frames(1);
  frames(4);
  ASSERT_FALSE(board->waste->GetChildren().empty());
  G::SolitaireCard* turned = board->waste->GetChildren().back();
  const So::Card_Playing card = turned->Card_Playing();
  ASSERT_TRUE(card.IsPlayableProperty) << card.ToString();
  // The first tableau that takes the turned card, by the rules.
  int target = -1;
  for (int i = 0; i < 7 && target < 0; ++i) {
    So::SolitaireBoard copy;
    copy.Set(instance->SolitaireGame()->SolitaireBoard);
    if (instance->SolitaireGame()->MoveCard(copy, copy.Waste, copy.Tableaus[static_cast<std::size_t>(i)], card, true)) {
      target = i;
    }
  }
  ASSERT_GE(target, 0) << "the deal's values turn a card that a tableau takes: " << card.ToString();
  G::SolitaireDeck* tableau = board->tableaus[static_cast<std::size_t>(target)].Get();
  const std::vector<std::string> before = Names(*tableau);
  ASSERT_FALSE(before.empty());
  const eng::Vector2 from = ui.ScreenCenter(*turned->GetSceneObject());
  const eng::Vector2 to = ui.ScreenCenter(*tableau->GetChildren().back()->GetSceneObject());
  ui.Drag(from, to + eng::Vector2(0, -20), 6);
  frames(10);
  std::vector<std::string> after = before;
  after.push_back(card.ToString());
  ASSERT_EQ(Names(*tableau), after) << "the dragged card lies on the tableau";
  EXPECT_TRUE(board->waste->GetChildren().empty() || board->waste->GetChildren().back() != turned);

  ASSERT_TRUE(ui.Tap("ButtonUnDo"));
  frames(10);
  EXPECT_EQ(Names(*tableau), before) << "the undo takes the card back";
  ASSERT_FALSE(board->waste->GetChildren().empty());
  EXPECT_EQ(board->waste->GetChildren().back()->Card_Playing().ToString(), card.ToString());

  ui.TapAt(ui.ScreenCenter(*board->buttonExit->GetSceneObject()));
  ASSERT_NE(board->ExitPopup(), nullptr);
  board->ExitPopup()->PressOk();
  for (int i = 0; i < 20 && !instance->IsResultOpen(); ++i) frames(1);
  ASSERT_TRUE(instance->IsResultOpen());
  const int32_t moves = instance->GameCache()->Moves;
  const int32_t score = instance->GameCache()->Score + instance->GameCache()->TimeBonus;
  const int32_t playedMs = instance->SolitaireGame()->GameTimeMs;
  Settle();
  frames(2);

  GameEndArgs args;
  So::GameData data;
  ASSERT_NO_FATAL_FAILURE(ExpectOneGameEnd(score, moves, 1, "one undo used", args, data));
  EXPECT_EQ(args.atts->Count(), 2);
  // The initialization data of the game start.
  ASSERT_NE(data.Data_Initialize, nullptr);
  ASSERT_NE(data.Data_Initialize->GameOption, nullptr);
  EXPECT_EQ(data.Data_Initialize->GameOption->gameValues.Items(), kGameValues);
  std::vector<int32_t> missions;
  for (auto mission : data.Data_Initialize->MissionList) missions.push_back(static_cast<int32_t>(mission));
  EXPECT_EQ(missions, (std::vector<int32_t>{200, 203}));
  EXPECT_EQ(data.Data_Initialize->Version, 3);
  EXPECT_EQ(data.Data_Initialize->ReplayTimeMs, playedMs) << "the replay lasts as long as the game";
  const auto settings = G::SolitaireGameSetting::InstanceOrDefaults();
  EXPECT_EQ(data.Data_Initialize->LimitUnDoCount, settings->LIMITRED_UNDO_COUNT);
  EXPECT_EQ(data.Data_Initialize->LimitContinueUnDoCount, settings->CONTINUED_UNDO_COUNT);
  EXPECT_EQ(data.Data_Initialize->LimitFreeUseReload, settings->LIMITED_FREE_USE_RELOAD);
  // The touches' logs in order, and the dealt board.
  EXPECT_EQ(LogKinds(data), (std::vector<std::string>{"stock", "drop", "undo", "exit"}));
  ASSERT_NO_FATAL_FAILURE(ExpectDealtBoardSentAndFilesDeleted(data, dealt));

  // OK leaves the game, and the lobby raises one end event.
  ASSERT_NO_FATAL_FAILURE(ExpectOkLeavesWithOneEndEvent(ui));
  EXPECT_TRUE(G::SolitaireInstance::IsBackToLobby());

  // The received bytes replay the game through the scene, board for board.
  const std::vector<std::vector<uint8_t>> played = trail.Boards();
  ASSERT_GE(played.size(), 3u) << "the turn and the drop changed the board";
  G::SolitaireInstance* replay = nullptr;
  ASSERT_NO_FATAL_FAILURE(LoadReplayScene(*args.gameData, dealt, replay));
  BoardTrail replayed;
  ASSERT_TRUE(driver.TickUntil(
      [&] {
        replayed.Record(replay);
        return replay->SolitaireGame()->IsGameOver;
      },
      2000));
  driver.Tick();
  replayed.Record(replay);
  EXPECT_EQ(replayed.Boards(), played);
  EXPECT_EQ(replay->GameCache()->Moves, moves);
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u) << "a replay sends no end";
}

// A whole game through the Solitaire scene with the user's touches until its clock runs out:
// the player taps every waste card and tableau top that a foundation takes (a touched card goes
// to a foundation), drags every waste card that a tableau takes onto that tableau and every
// tableau run whose move turns the card under it, and taps the stock otherwise; then the game
// runs to its time limit. The time-over result popup, the one "GameEnd" with the score and the
// touches' logs in order and no exit, OK leaving with one end event queued, and the bytes
// replaying to the same board and moves.
TEST_F(SolitaireGameEndTest, AGamePlayedThroughTheSceneUntilItsTimeRunsOutEndsAtItsResultAndOneGameEnd) {
  AnswerGameEnd();
  std::vector<uint8_t> dealt;
  ASSERT_NO_FATAL_FAILURE(LoadMatchScene(dealt));
  G::SolitaireInstance* instance = instance_.Get();
  G::SolitaireRender* board = instance->Render();
  ASSERT_NO_FATAL_FAILURE(AwaitDeal(*board, [&] { driver.Tick(); }));

  testing_support::UiDriver ui(driver);
  Corvel::GameLogic::SolitaireGame& game = *instance->SolitaireGame();
  // Whether the rules take the card from the pile view onto the other pile view.
  const auto takes = [&](G::SolitaireDeck& from, G::SolitaireDeck& to, const So::Card_Playing& card) {
    if (!from.CardDeck() || !to.CardDeck()) return false;
    So::SolitaireBoard copy;
    copy.Set(game.SolitaireBoard);
    const So::CardDeck* source = copy.GetDeck(from.CardDeck()->Position);
    const So::CardDeck* target = copy.GetDeck(to.CardDeck()->Position);
    return source && target && game.MoveCard(copy, *source, *target, card, true);
  };
  const auto foundationCards = [&] {
    std::size_t count = 0;
    for (const auto& foundation : board->foundations) count += foundation->GetChildren().size();
    return count;
  };
  std::vector<std::string> touches;
  int32_t toFoundations = 0;
  int32_t drags = 0;
  for (int action = 0; action < 80 && !game.IsGameOver && !game.IsGameWon; ++action) {
    // The first move the player sees: onto a foundation from the waste or a tableau (a tap),
    // else from the waste onto a tableau, else a tableau run that turns a card (a drag).
    G::SolitaireDeck* from = nullptr;
    G::SolitaireDeck* to = nullptr;
    G::SolitaireCard* tapped = nullptr;
    std::vector<G::SolitaireDeck*> sources{board->waste.Get()};
    for (const auto& tableau : board->tableaus) sources.push_back(tableau.Get());
    for (G::SolitaireDeck* source : sources) {
      if (tapped || source->GetChildren().empty()) continue;
      G::SolitaireCard* top = source->GetChildren().back();
      if (!top->Card_Playing().IsPlayableProperty) continue;
      for (const auto& foundation : board->foundations) {
        if (!tapped && takes(*source, *foundation, top->Card_Playing())) tapped = top;
      }
    }
    if (tapped) {
      const std::string name = tapped->Card_Playing().ToString();
      const std::size_t before = foundationCards();
      ui.TapAt(ui.ScreenCenter(*tapped->GetSceneObject()));
      driver.Tick(10);
      ASSERT_EQ(foundationCards(), before + 1) << "the tapped " << name << " went to a foundation (action " << action << ")";
      bool onTop = false;
      for (const auto& foundation : board->foundations) {
        const auto& cards = foundation->GetChildren();
        onTop = onTop || (!cards.empty() && cards.back()->Card_Playing().ToString() == name);
      }
      EXPECT_TRUE(onTop) << name << " tops a foundation";
      touches.push_back("touch");
      ++toFoundations;
      continue;
    }
    G::SolitaireCard* moved = nullptr;
    for (const auto& tableau : board->tableaus) {
      G::SolitaireDeck* waste = board->waste.Get();
      if (to || waste->GetChildren().empty()) continue;
      if (takes(*waste, *tableau, waste->GetChildren().back()->Card_Playing())) from = waste, to = tableau.Get();
    }
    // A tableau's face-up run onto another tableau, when that turns the card under it.
    for (const auto& source : board->tableaus) {
      const auto& cards = source->GetChildren();
      const auto first = std::find_if(cards.begin(), cards.end(), [](G::SolitaireCard* c) { return !c->Card_Playing().IsFaceDown(); });
      if (to || first == cards.begin() || first == cards.end()) continue;
      for (const auto& target : board->tableaus) {
        if (!to && target != source && takes(*source, *target, (*first)->Card_Playing())) {
          from = source.Get(), to = target.Get(), moved = *first;
        }
      }
    }
    if (!to) {
      ASSERT_TRUE(ui.Tap("StockTap")) << "action " << action;
      for (int i = 0; i < 40 && board->IsTurnStockWait(); ++i) driver.Tick();
      driver.Tick(4);
      touches.push_back("stock");
      continue;
    }
    G::SolitaireCard* card = moved ? moved : from->GetChildren().back();
    const std::string name = card->Card_Playing().ToString();
    std::vector<std::string> expected = Names(*to);
    const std::vector<std::string> carried = Names(*from);
    expected.insert(expected.end(), std::find(carried.begin(), carried.end(), name), carried.end());
    // A card under others is pressed on its strip that shows above the next one (cards are 200
    // high and fan downwards).
    eng::Vector2 at = ui.ScreenCenter(*card->GetSceneObject());
    const auto& pile = from->GetChildren();
    const auto next = std::find(pile.begin(), pile.end(), card) + 1;
    if (next != pile.end()) at = at + eng::Vector2(0, 100) - (at - ui.ScreenCenter(*(*next)->GetSceneObject())) * 0.5f;
    const eng::Vector2 onto =
        to->GetChildren().empty() ? ui.ScreenCenter(*to->GetSceneObject()) : ui.ScreenCenter(*to->GetChildren().back()->GetSceneObject());
    ui.Drag(at, onto + eng::Vector2(0, -20), 6);
    driver.Tick(10);
    ASSERT_EQ(Names(*to), expected) << "the dragged " << name << " lies on its new pile (action " << action << ")";
    touches.push_back("drop");
    ++drags;
  }
  ASSERT_GT(toFoundations, 0) << "the deal lets the player build a foundation";
  ASSERT_GT(drags, 0) << "the deal lets the player move cards between piles";
  ASSERT_FALSE(game.IsGameOver) << "the touches leave the game running";
  const int32_t moves = instance->GameCache()->Moves;
  const int32_t score = instance->GameCache()->Score;
  EXPECT_GT(score, 0);

  // The clock runs out with the board as the player left it.
  driver.SetStep(0.5);
  ASSERT_TRUE(driver.TickUntil([&] { return instance->IsResultOpen(); }, 2000));
  EXPECT_TRUE(game.IsGameOver);
  EXPECT_FALSE(game.IsGameWon);
  EXPECT_GE(game.GameTimeMs, game.LimitTimeMs);
  EXPECT_EQ(instance->GameCache()->Moves, moves);
  EXPECT_EQ(instance->GameCache()->TimeBonus, 0) << "no time is left for a bonus";
  Settle();
  driver.Tick(2);
  // The result popup shows the score, no bonus and, once counted up, the score as the total.
  Corvel::App::UISolitaireResult* result = instance->ResultPopup();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(driver.TickUntilWithin([&] { return result->textTotalScore->Text() == std::to_string(score); }, 10.0))
      << result->textTotalScore->Text();
  EXPECT_EQ(result->textYourScore->Text(), std::to_string(score));
  EXPECT_EQ(result->textTimeBonus->Text(), "0");

  GameEndArgs args;
  So::GameData data;
  ASSERT_NO_FATAL_FAILURE(ExpectOneGameEnd(score, moves, 0, "no undo used", args, data));
  EXPECT_EQ(LogKinds(data), touches) << "each touch's log, in order, and no exit";
  ASSERT_NE(data.GameCache, nullptr);
  ASSERT_NE(data.GameCache->GameBoard, nullptr);
  const std::vector<uint8_t> ended = So::EncodeBoard(*data.GameCache->GameBoard);
  EXPECT_EQ(ended, So::EncodeBoard(game.SolitaireBoard)) << "the sent board is the one the player left";
  ASSERT_NO_FATAL_FAILURE(ExpectDealtBoardSentAndFilesDeleted(data, dealt));

  // OK leaves the game, and the lobby raises one end event.
  ASSERT_NO_FATAL_FAILURE(ExpectOkLeavesWithOneEndEvent(ui));

  // The received bytes replay the whole game to the same board and moves.
  driver.SetStep(0.05);
  G::SolitaireInstance* replay = nullptr;
  ASSERT_NO_FATAL_FAILURE(LoadReplayScene(*args.gameData, dealt, replay));
  driver.SetStep(0.5);
  ASSERT_TRUE(driver.TickUntil([&] { return replay->SolitaireGame()->IsGameOver; }, 2000));
  driver.Tick();
  EXPECT_EQ(replay->GameCache()->Moves, moves);
  EXPECT_EQ(replay->GameCache()->Score, score);
  EXPECT_EQ(So::EncodeBoard(*replay->GameCache()->GameBoard), ended);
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
