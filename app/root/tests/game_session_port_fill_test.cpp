// The game session as the start-up fills its port: the lobby's and the out-game flows' questions
// are answered by the game context's mode and game, and a replay started through the port is
// the context's replay of the room, entered only when its record decodes.
#include "app/root/game_session_port_fill.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "games/rules/common/corvel_module.h"
#include "games/session/common/context_game.h"
#include "net/protocol/game_room_records.h"
#include "ui/kit/game_session_port.h"

namespace game_session_port_fill_test {

namespace G = Corvel::Game;
namespace S = Corvel::Shared;
using Corvel::UIKit::GameSessionPort;

// Puts a mode or a game into the shared game context, asks the static port, and compares the
// answer with what was put in. The fixture fills the port and installs a hook that counts entries
// into a game, then clears the context and the port after each test. Module reports a fixed
// version, and Game hands it out and keeps the version of each record it replays, so the tests can
// see what passed through the port.
struct Module final : Corvel::GameLogic::Common::ICorvelModule {
  int32_t GetVersion() const override { return 5; }
};

// A game whose module is of version 5 and whose replay records decode unless told otherwise.
struct Game final : G::IGameImpl {
  std::shared_ptr<Corvel::GameLogic::Common::ICorvelModule> GetModule() override {
    return std::make_shared<Module>();
  }
  void Reset() override {}
  // Plays the decoding step: an unreadable record throws before anything is kept, so the list
  // holds only the versions of records that were accepted.
  void SetReplayData(const S::GameData& shared) override {
    if (!readable) throw std::runtime_error("bad record");
    replayed.push_back(shared.version);
  }
  void SetData_Continue(const std::string&) override {}
  bool IsExistLocalData(const std::string&) override { return false; }
  void Save(const std::string&) override {}
  void SetGameData(const S::GameData&, bool) override {}
  std::shared_ptr<S::GameData> SharedGameData() const override { return nullptr; }
  bool readable = true;
  std::vector<int32_t> replayed;
};

class GameSessionPortFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::App::RegisterGameSessionPort();
    G::Context_Game::SetEnterGameHook([this] { ++entered; });
  }
  // The hook captures this fixture, so it must go before the fixture does, or a later test
  // entering a game would call into a dead object. Clearing the game also matters to the module
  // version test, which expects to start without one.
  void TearDown() override {
    G::Context_Game::SetEnterGameHook(nullptr);
    G::Context_Game::Instance().SetGameImpl(nullptr);
    G::Context_Game::Instance().SetMode(nullptr);
    GameSessionPort::Set(nullptr);
  }
  static G::Context_Game& Context() { return G::Context_Game::Instance(); }
  int entered = 0;
};

TEST_F(GameSessionPortFillTest, TheTutorialQuestionsFollowTheContextsMode) {
  struct Case {
    const char* name;
    std::shared_ptr<G::IMode> mode;
    bool tutorial, tutorialLeague;
  };
  // No row expects both answers to be true: a tutorial game is not a tutorial league match, nor
  // the other way round.
  const Case cases[] = {
      {"no game", nullptr, false, false},
      {"a tutorial game", G::Tutorial::CreateTutorial(false), true, false},
      {"a match of the tutorial league",
       std::make_shared<G::Match>(S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL, nullptr), false, true},
      {"a match of another league", std::make_shared<G::Match>(S::LEAGUE_CATEGORY::BASIC, nullptr),
       false, false},
      {"a replay", std::make_shared<G::Replay>("room-1"), false, false},
  };
  // Captures across all the rows, so the row with a null mode must also be answered without
  // logging an error.
  eng::LogCapture logs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Context().SetMode(c.mode);
    EXPECT_EQ(GameSessionPort::IsTutorial(), c.tutorial);
    EXPECT_EQ(GameSessionPort::IsTutorialLeague(), c.tutorialLeague);
  }
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 0u);
}

TEST_F(GameSessionPortFillTest, TheModuleVersionIsTheCurrentGamesAndNoneWithoutAGame) {
  // Without a game the answer is an empty optional, which a caller can tell apart from a version
  // of 0.
  EXPECT_EQ(GameSessionPort::ModuleVersion(), std::nullopt);
  Context().SetGameImpl(std::make_shared<Game>());
  EXPECT_EQ(GameSessionPort::ModuleVersion(), std::optional<int32_t>(5));
}

TEST_F(GameSessionPortFillTest,
       AReplayIsTheContextsReplayOfTheRoomEnteredOnlyWhenItsRecordDecodes) {
  auto game = std::make_shared<Game>();
  Context().SetGameImpl(game);
  auto detail = std::make_shared<S::Detail_Game_Room_Result>();
  // Differs from the "room-7" passed below, so the check on ReplayRoomId shows that the id comes
  // from the argument and not from the detail.
  detail->roomId = rt::NStr(std::string("room-9"));
  // Version 4 differs from the module's 5, so finding 4 in the replayed list shows that it came
  // from the record.
  const S::GameData record =
      S::GameData::Create(S::GameType::SOLITAIRE, 4, rt::NList<uint8_t>({1}));

  EXPECT_TRUE(GameSessionPort::StartReplay(record, "room-7", detail));
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(game->replayed, std::vector<int32_t>{4});
  const auto mode = Context().GetMode<G::Replay>();
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->ReplayRoomId, "room-7");
  EXPECT_EQ(mode->ReplayResultDetail, detail);

  // The same game now throws on the record. StartReplay has to turn that into false and a logged
  // error, and the entry count stays at 1 from the first replay.
  game->readable = false;
  eng::LogCapture logs;
  EXPECT_FALSE(GameSessionPort::StartReplay(record, "room-8", detail));
  EXPECT_EQ(entered, 1) << "an undecodable record enters no game";
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "StartReplay::Deserialize Fail"));
}

}  // namespace game_session_port_fill_test
