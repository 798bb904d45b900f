// The developer test scene on real scenes: a game started without the lobby from its buttons,
// with a shared game record pasted as Base64.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes/shells/game_scenes.h"
#include "app/scenes/shells/scene_test_game.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/text/label.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "games/rules/dice/yacht_game_log.h"
#include "games/rules/dice/yacht_records.h"
#include "games/session/common/context_game.h"
#include "games/session/game_impl/game_impl.h"
#include "scene_fixture.h"

namespace {

using namespace scene_fixture;
namespace App = Corvel::App;
namespace Game = Corvel::Game;
namespace Shared = Corvel::Shared;
namespace Ya = Corvel::GameLogic::Yacht;

// Presses the buttons of the developer test scene and checks whether a game loads, in which mode
// and with which record. DiceRecordText makes the text for the record cases in layers: dice data
// is encoded to bytes, wrapped in a shared record, serialized with MessagePack and turned into
// Base64. Each case puts that text, some other text or nothing into the input field before the
// click. The outcome is then read from the active scene and from the game context.
std::string DiceRecordText() {
  Ya::GameData data;
  data.Data_Initialize = std::make_shared<Ya::Data_Initialize>();
  // This single entry is the 1 that ReplayWithRecord expects as its log count.
  data.GameLogList.push_back(std::make_shared<Ya::DiceRoll>());
  data.GameCache = std::make_shared<Ya::GameCache>();
  const Shared::GameData shared =
      Shared::GameData::Create(static_cast<Shared::GameType>(App::Factory_Game_Impl::YachtGameType),
                               1, rt::NList<uint8_t>(Ya::EncodeGameData(data)));
  return KVX::KVXUtil::ToBase64(eng::MessagePackSerializer::Serialize(shared));
}

enum class Button { Start, Replay, Tutorial, TutorialLeague };

struct TestGameCase {
  const char* name;
  // Owns its text, because DiceRecordText returns a temporary that a plain pointer like name would
  // outlive.
  std::string input;  // "" for an empty field
  Button button;
  bool loads;
  Game::eGameModeType mode;
  // Keeps a record without logs (0) apart from no record at all (-1).
  int logs;  // of the held record; -1 for none
};

class TestGameSceneTest : public SceneTest, public ::testing::WithParamInterface<TestGameCase> {};

TEST_P(TestGameSceneTest, TheButtonsStartTheGameOnlyWithAReadableRecord) {
  const TestGameCase& c = GetParam();
  SetShell("LogoScene", [](eng::SceneObject& root) {
    // The test scene and the label are siblings under the root, and the test finds both by object
    // name, so the names here must match the lookups below.
    eng::SceneObject::Create("Yacht", &root)->AddComponent<App::Scene_Test_Game>();
    eng::SceneObject::Create("InputField", &root)->AddComponent<eng::Label>();
  });
  SetShell("GameScene", [](eng::SceneObject& root) { root.AddComponent<App::YachtScene>(); });
  Start("LogoScene");
  driver_.Tick(2);
  auto* scene = eng::SceneObject::FindInWorld("Yacht")->GetComponent<App::Scene_Test_Game>();
  // Nothing in this test assigns Game, so the value checked is the one the scene holds by itself
  // after the two frames.
  ASSERT_EQ(scene->Game, App::Scene_Test_Game::GameType::Yacht);
  eng::SceneObject::FindInWorld("InputField")->GetComponent<eng::Label>()->SetText(c.input);
  bool loaded = false;
  switch (c.button) {
    case Button::Start:
      loaded = scene->OnClickStart();
      break;
    case Button::Replay:
      loaded = scene->OnClickReplay();
      break;
    case Button::Tutorial:
      loaded = scene->OnClickTutorial();
      break;
    case Button::TutorialLeague:
      loaded = scene->OnClickTutorialLeague();
      break;
  }
  EXPECT_EQ(loaded, c.loads);
  driver_.Tick(10);
  EXPECT_EQ(ActiveScene(), c.loads ? "GameScene" : "LogoScene");
  // A refused click ends the case here, so the mode and logs values in rows with loads set to
  // false are not compared.
  if (!c.loads) return;
  Game::Context_Game& context = Game::Context_Game::Instance();
  ASSERT_TRUE(context.Mode());
  EXPECT_EQ(context.Mode()->Type(), c.mode);
  auto* impl = dynamic_cast<App::YachtGameImpl*>(context.GetGameImpl().get());
  ASSERT_NE(impl, nullptr);  // "Yacht" is game type 4, the five-dice game
  // The same text gives different counts: StartWithRecord expects a held record with 0 logs,
  // ReplayWithRecord expects 1.
  EXPECT_EQ(impl->YachtGameData ? static_cast<int>(impl->YachtGameData->GameLogList.size()) : -1,
            c.logs);
  // The tutorial league runs as a Match, like the Start button, so the mode type cannot tell them
  // apart and the league category is checked as well.
  if (c.button == Button::TutorialLeague) {
    EXPECT_EQ(context.GetMode<Game::Match>()->LeagueCategory,
              Shared::LEAGUE_CATEGORY::LEAGUE_TUTORIAL);
  }
}

// An empty field is fine for Start but refused by Replay. Unreadable text is refused by Start too,
// so it must not be treated like an empty field.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TestGameSceneTest,
    ::testing::Values(
        TestGameCase{"StartEmpty", "", Button::Start, true, Game::eGameModeType::Match, -1},
        TestGameCase{"StartWithRecord", DiceRecordText(), Button::Start, true,
                     Game::eGameModeType::Match, 0},
        TestGameCase{"ReplayWithRecord", DiceRecordText(), Button::Replay, true,
                     Game::eGameModeType::Replay, 1},
        TestGameCase{"ReplayEmpty", "", Button::Replay, false, Game::eGameModeType::Replay, -1},
        TestGameCase{"NotBase64", "not base64 !!", Button::Start, false, Game::eGameModeType::Match,
                     -1},
        TestGameCase{"NotARecord", "AAECAwQ=", Button::Start, false, Game::eGameModeType::Match,
                     -1},
        TestGameCase{"Tutorial", "", Button::Tutorial, true, Game::eGameModeType::Tutorial, -1},
        TestGameCase{"TutorialLeague", "", Button::TutorialLeague, true, Game::eGameModeType::Match,
                     -1}),
    [](const ::testing::TestParamInfo<TestGameCase>& info) {
      // Becomes part of the test's name, so GoogleTest needs each row's name to be unique and free
      // of spaces and punctuation.
      return std::string(info.param.name);
    });

}  // namespace
