// The replay list scene as a tester meets it: a list entry shows its score and opens its game
// through the scene as a new match or as a replay, the scene's game type stays chosen across
// visits, its game code choice makes the client's game type follow, starting it loads the
// localisation tables, and its room and user key joins the trimmed fields. An entry whose scene has
// gone, or a load that tears the scene down, is safe.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/tables/localize_ports.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "foundation/util/foundation_ports.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "games/session/common/context_game.h"
#include "games/session/replay/replay_scene.h"
#include "net/protocol/game_room_records.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Corvel::Game::ItemComponent;
using Corvel::Game::ReplayScene;

// Records the tables the localisation asks for; every key reads as itself in brackets.
class RecordingTables final : public Corvel::ILocalizeTables {
 public:
  // One "language/table" entry per Load call, in call order; Load reports success each time.
  std::vector<std::string> loaded;
  bool Load(std::string_view language, std::string_view table, bool) override {
    loaded.push_back(std::string(language) + "/" + std::string(table));
    return true;
  }
  bool SetLanguageContainer(std::string_view) override { return true; }
  bool Get(std::string_view key, std::optional<std::string>& text) override {
    text = "[" + std::string(key) + "]";
    return true;
  }
  void Clear() override {}
};

// Supports English alone; SetUp makes English the system language too, which is why the loaded
// tables are expected under "English/".
class EnglishOnly final : public Corvel::ILocalizeSettings {
 public:
  bool IsSupported(eng::SystemLanguage language) override {
    return language == eng::SystemLanguage::English;
  }
  std::optional<std::string> CultureInfoName(eng::SystemLanguage) override { return "en-US"; }
};

// Its code never changes, so a test switches the game code by installing a new object.
class FixedGameCode final : public Corvel::Util::IGameSettings {
 public:
  explicit FixedGameCode(std::string code) : code_(std::move(code)) {}
  std::string Code() override { return code_; }

 private:
  std::string code_;
};

class ReplaySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    // The engine's data goes into this fixture's own temporary folder; Configure comes before the
    // other engine calls of SetUp.
    config.data_folder = (folder_.Path() / "data").string();
    eng::Application::Configure(config);
    eng::Application::SetSystemLanguage(eng::SystemLanguage::English);
    Corvel::LocalizePorts::SetSettings(std::make_shared<EnglishOnly>());
    Corvel::LocalizePorts::SetTables(tables_);
    // Takes the place of loading the game scene: the load is counted and then runs onLoad_, which
    // a test may fill to act from inside the load.
    ReplayScene::SetLoadGameSceneHook([this] {
      ++loads_;
      if (onLoad_) onLoad_();
    });
  }
  void TearDown() override {
    // The hooks are static and outlive the test, but one captures this fixture and the other a
    // test's local list, so both must be cleared here.
    ReplayScene::SetLoadGameSceneHook(nullptr);
    ReplayScene::SetGameCodeHook(nullptr);
  }

  // Builds the record a list entry holds: a GameData with just its type and version set, packed
  // with MessagePack and written as Base64 text.
  static std::string Record(int32_t version) {
    Corvel::Shared::GameData data;
    data.gameType = Corvel::Shared::GameType::ROZED;
    data.version = version;
    const std::vector<uint8_t> bytes = eng::MessagePackSerializer::Serialize(data);
    return KVX::KVXUtil::ToBase64(bytes);
  }
  ItemComponent* Entry(ReplayScene* scene, int32_t score, const std::string& record) {
    eng::SceneObject* object = eng::SceneObject::Create("Item");
    auto* item = object->AddComponent<ItemComponent>();
    // The label is a child of the item and goes with it; it is set before Init, after which the
    // score is read from it.
    item->Text = eng::SceneObject::Create("Score", object)->AddComponent<eng::Label>();
    item->Init(scene, score, record);
    return item;
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver frames_;
  std::shared_ptr<RecordingTables> tables_ = std::make_shared<RecordingTables>();
  int loads_ = 0;
  std::function<void()> onLoad_;
};

// Both clicks load the game scene and differ in the mode they leave in Context_Game: Match, with
// the BASIC league, or Replay.
TEST_F(ReplaySceneTest, AnEntryShowsItsScoreAndOpensItsGameAsAMatchOrAReplay) {
  auto* scene = eng::SceneObject::Create("ReplayScene")->AddComponent<ReplayScene>();
  ItemComponent* item = Entry(scene, 4200, Record(7));
  EXPECT_EQ(item->Text->Text(), "4200");

  item->OnClickPlay();
  EXPECT_EQ(loads_, 1);
  auto match = Corvel::Game::Context_Game::Instance().GetMode<Corvel::Game::Match>();
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->LeagueCategory, Corvel::Shared::LEAGUE_CATEGORY::BASIC);

  // Capturing starts after the first click, so the warning with the score must come from the
  // replay click.
  eng::LogCapture log;
  item->OnClickReplay();
  EXPECT_EQ(loads_, 2);
  EXPECT_NE(Corvel::Game::Context_Game::Instance().GetMode<Corvel::Game::Replay>(), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "GameScore : 4200"));
}

// The entry outlives its scene here; both clicks must notice that the scene is gone and return
// before the load, so the count stays 0.
TEST_F(ReplaySceneTest, AnEntryWhoseSceneIsGoneOpensNothing) {
  auto* scene = eng::SceneObject::Create("ReplayScene")->AddComponent<ReplayScene>();
  ItemComponent* item = Entry(scene, 1, Record(1));
  eng::DestroyImmediate(scene->GetSceneObject());
  item->OnClickPlay();
  item->OnClickReplay();
  EXPECT_EQ(loads_, 0);
}

// Loading the game scene replaces the list: the entry and its scene go inside the call.
TEST_F(ReplaySceneTest, TheGameSceneLoadMayDestroyTheListFromInsideTheClick) {
  auto* scene = eng::SceneObject::Create("ReplayScene")->AddComponent<ReplayScene>();
  ItemComponent* item = Entry(scene, 9, Record(2));
  // These pointers turn empty when their object is destroyed, which lets the test ask afterwards;
  // the raw pointers would dangle.
  eng::ObjPtr<ItemComponent> itemAlive(item);
  eng::ObjPtr<ReplayScene> sceneAlive(scene);
  onLoad_ = [item, scene] {
    eng::DestroyImmediate(item->GetSceneObject());
    eng::DestroyImmediate(scene->GetSceneObject());
  };
  // The hook destroys the entry and the scene before this call returns, so neither may touch its
  // members after the load.
  item->OnClickReplay();
  EXPECT_EQ(loads_, 1);
  EXPECT_FALSE(itemAlive);
  EXPECT_FALSE(sceneAlive);
}

// Without a stored value the type is Rozed; SetGameType writes the name to the stored settings
// under "ReplayScene", where the second scene finds it.
TEST_F(ReplaySceneTest, TheChosenGameTypeIsStoredAndReadByTheNextVisit) {
  auto* first = eng::SceneObject::Create("ReplayScene")->AddComponent<ReplayScene>();
  EXPECT_EQ(first->GameType(), "Rozed");
  first->SetGameType("Bubble");
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("ReplayScene", ""), "Bubble");
  auto* next = eng::SceneObject::Create("ReplayScene")->AddComponent<ReplayScene>();
  EXPECT_EQ(next->GameType(), "Bubble");
}

// The scene's clear-cache button leaves the device's preferences as a fresh install has them: the
// chosen game type is back to its default at the next visit, and nothing else stored is left.
TEST_F(ReplaySceneTest, ClearingTheCacheWipesEveryStoredPreference) {
  auto* scene = eng::SceneObject::Create("ReplayScene")->AddComponent<ReplayScene>();
  scene->SetGameType("Bubble");
  // A key the scene does not use, to show that the whole store is wiped and not just the scene's
  // own entry.
  eng::StoredSettings::Shared().SetString("Some_Key", "kept until cleared");
  eng::LogCapture log;
  scene->OnClickClearCache();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "OnClickClearCache"));
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey("Some_Key"));
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey("ReplayScene"));
  auto* next = eng::SceneObject::Create("ReplayScene")->AddComponent<ReplayScene>();
  EXPECT_EQ(next->GameType(), "Rozed");
}

TEST_F(ReplaySceneTest, TheGameCodeChoiceMakesTheClientsGameTypeFollow) {
  // The settings are installed before Reset, so that the client info starts from the Rozed code.
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<FixedGameCode>("Rozed"));
  Corvel::Data::Manager_Client_Info::Instance().Reset();
  ASSERT_EQ(Corvel::Data::Manager_Client_Info::Instance().GameType(),
            Corvel::Shared::GameType::ROZED);
  auto* scene = eng::SceneObject::Create("ReplayScene")->AddComponent<ReplayScene>();

  eng::LogCapture log;
  // No hook is set yet, so the code cannot change: the scene logs an error and the client's type
  // stays ROZED.
  scene->SetGameCode("Bubble");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the game code cannot be set to Bubble"));
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().GameType(),
            Corvel::Shared::GameType::ROZED);

  std::vector<std::string> asked;
  // The hook makes the change itself, by installing settings with the asked code, and returns
  // true; the client's type then becomes BUBBLE without a Reset by the test.
  ReplayScene::SetGameCodeHook([&asked](const std::string& code) {
    asked.push_back(code);
    Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<FixedGameCode>(code));
    return true;
  });
  scene->SetGameCode("Bubble");
  EXPECT_EQ(asked, std::vector<std::string>{"Bubble"});
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().GameType(),
            Corvel::Shared::GameType::BUBBLE);
}

TEST_F(ReplaySceneTest, StartingTheSceneLoadsTheLocalisationTables) {
  auto* scene = eng::SceneObject::Create("ReplayScene")->AddComponent<ReplayScene>();
  scene->Start();
  ASSERT_FALSE(tables_->loaded.empty());
  EXPECT_EQ(tables_->loaded.front().rfind("English/", 0), 0u);
  EXPECT_GT(tables_->loaded.size(), 1u) << "the basic table and the bundle tables";
}

// The key needs both fields: it is empty with no fields and with the room alone, and " 12 " with
// "ab" gives "12_ab".
TEST_F(ReplaySceneTest, TheSceneKeyJoinsTheTrimmedRoomAndUser) {
  auto* scene = eng::SceneObject::Create("ReplayScene")->AddComponent<ReplayScene>();
  EXPECT_EQ(scene->GetInputValues(), "");
  scene->InputRoom = eng::SceneObject::Create("InputRoom")->AddComponent<eng::InputField>();
  scene->InputUlid = eng::SceneObject::Create("InputUlid")->AddComponent<eng::InputField>();
  scene->InputRoom->SetText(" 12 ");
  EXPECT_EQ(scene->GetInputValues(), "");
  scene->InputUlid->SetText("ab");
  EXPECT_EQ(scene->GetInputValues(), "12_ab");
  // The values are kept for the scene's next visit.
  auto* next = eng::SceneObject::Create("ReplayScene")->AddComponent<ReplayScene>();
  next->InputRoom = eng::SceneObject::Create("InputRoom")->AddComponent<eng::InputField>();
  next->InputUlid = eng::SceneObject::Create("InputUlid")->AddComponent<eng::InputField>();
  // Start fills the new scene's fields; the room comes back as 12, so the trimmed text was kept
  // and not the typed one.
  next->Start();
  EXPECT_EQ(next->InputRoom->text(), "12");
  EXPECT_EQ(next->InputUlid->text(), "ab");
}

}  // namespace
