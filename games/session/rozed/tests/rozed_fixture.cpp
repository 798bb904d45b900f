// The bodies of the Rozed session tests' shared set-up, compiled once for the test executable.
#include "games/session/rozed/tests/rozed_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/scenes/settings_assets.h"
#include "data/tables/manager_table_data.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/bundle_format.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/screen.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/core/md5_util.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "foundation/tests/window_root_templates.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/session/common/context_game.h"
#include "games/session/common/game_instances.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/rozed/game_base.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/rozed_session.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/widgets/game_widgets.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/sound_limits.h"

namespace rozed_fixture {

namespace {

// "<key>" for every key, and the texts with arguments the board fills.
struct Strings final : Corvel::Util::ILocalizedStrings {
  // The key comes back inside angle brackets, so a test can tell from a label which text was asked
  // for without loading a text table. The one exception keeps its {0}, so the argument the board
  // fills in stays visible: 5 reads "x2 5s".
  std::string GetString(std::string_view key) override {
    if (key == "ingame_skill_03_use_text") return "x2 {0}s";
    return "<" + std::string(key) + ">";
  }
  // A fixed culture keeps formatted numbers and dates the same whatever the machine's locale is.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

}  // namespace

RozedTest::RozedTest() = default;
RozedTest::~RozedTest() = default;

// The order matters. Templates and settings collect in map_ first, WriteBundle then packs the map
// and starts the asset managers, and the Rozed session is installed last, on a context that
// already has its game implementation and hooks.
void RozedTest::SetUp() {
  Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
  bundle_pipeline_fixture::ConfigureApplication(folder_.Path());
  AssetBundleManager::SetBaseURL(http_.BaseUrl());
  eng::Screen::SetSize(1080, 1920);
  // The time scale is shared by the whole process, so it is put back to normal speed in case an
  // earlier test changed it.
  eng::Time::SetTimeScale(1.0f);
  Corvel::App::RegisterSettingsAssets();
  // The lambda forwards to this fixture's Template, so the window roots land in the same map_ as
  // the templates below.
  window_root_templates::AddWindowRootTemplates(
      [this](const char* guid, const char* name, auto builder) {
        Template(guid, name, std::move(builder));
      });
  Template("g-blocker", "TransparentInputBG", [] {
    eng::SceneObject* blocker = eng::SceneObject::Create("TransparentInputBG");
    Stretch(blocker);
    blocker->AddComponent<eng::Image>();
    blocker->AddComponent<TransparentInputBG>();
    return blocker;
  });
  // The GUID must match the one WriteBundle gives the replay bar; the bar comes from the bundle,
  // while the two popups named next are templates registered just below.
  Settings<Corvel::App::Path_System_Resource>(R"({"UIReplayController":"g-replaybar"})");
  Settings<Corvel::App::Path_Outgame_Prefab>(
      R"({"Popup_UI_Settings":"g-settings","Popup_UI_Game_Guide":"g-guide"})");
  Template("g-settings", "Popup_UI_Settings", [] {
    eng::SceneObject* popup = eng::SceneObject::Create("Popup_UI_Settings");
    Stretch(popup);
    // The component's object fields are filled by hand with empty children, which is enough for a
    // test to look at them or switch them.
    auto* settings = popup->AddComponent<Corvel::UI::Popup_UI_Settings>();
    settings->goGameEnd = eng::SceneObject::Create("GameEnd", popup);
    settings->goHOWTOPLAY = eng::SceneObject::Create("HowToPlay", popup);
    return popup;
  });
  Template("g-guide", "Popup_UI_Game_Guide", [] {
    eng::SceneObject* popup = eng::SceneObject::Create("Popup_UI_Game_Guide");
    Stretch(popup);
    popup->AddComponent<Corvel::UI::Popup_UI_Game_Guide>();
    return popup;
  });
  // The last moment at which a test can still add to map_ before it is written to disk.
  BeforeBundle();
  WriteBundle();
  G::Context_Game::Instance().SetGameImpl(std::make_shared<Corvel::App::RozedGameImpl>());
  // Entering, leaving and reloading a game only move counters here, so no scene is changed. The
  // hooks are static and hold this fixture, and each SetUp puts its own in their place.
  G::Context_Game::SetEnterGameHook([this] { ++entered; });
  G::Context_Game::SetLobbyTabHook([](bool) {});
  G::RozedInstance::SetExitGameInput([this] {
    // Counted before the callback runs, so onExit already sees the new number.
    ++exits;
    if (onExit) onExit();
  });
  G::RozedInstance::SetReloadGameInput([this] { ++reloads; });
  RZ::InstallRozedSession();
  for (const char* code :
       {"M_ROZED_MAIN", "M_ROZED_MAINALT", "S_ROZED_TIME30", "S_ROZED_TIMELIMIT", "S_ROZED_WIN",
        "S_ROZED_SCORE", "S_ROZED_RESUME", "S_ROZED_BINGOACTIVATE", "V_ROZED_COUNT_3",
        "V_ROZED_COUNT_2", "V_ROZED_COUNT_1", "V_ROZED_GO"}) {
    Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
  }
  sound_limits::Allow();
}

// The entry goes into map_, which reaches the disk only in WriteBundle. A test therefore calls
// this from BeforeBundle, not from its body.
void RozedTest::Template(const std::string& guid, const std::string& name,
                         std::function<eng::SceneObject*()> builder) {
  packed_assets::AddPrefabTemplate(map_, guid, name, std::move(builder));
}

void RozedTest::Constants(const std::string& json) {
  const fs::path file = PackageFolder() / "Assets/TableData/Data_Bundle/Data_Constant.json";
  fs::create_directories(file.parent_path());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Load reads it.
  std::ofstream(file) << json;
  auto& tables = Corvel::Data::Manager_Table_Data::Instance();
  tables.Init();
  tables.Load();
}

// The save store itself is asked for the file name, so its naming rule is not repeated in the
// tests.
fs::path RozedTest::SaveFile(const char* name) const {
  return DataFolder() / "Message_LocalData" /
         Save_Message_Pack_Local::Instance().FileName(name, false);
}

std::vector<testing_support::RpcRequest> RozedTest::Received(const std::string& path) const {
  std::vector<testing_support::RpcRequest> found;
  for (auto& request : server.Requests()) {
    // Callers pass the path without its leading slash: "a/b" finds requests for "/a/b". The whole
    // path must match, and the order of arrival is kept.
    if (request.method == "/" + path) found.push_back(request);
  }
  return found;
}

std::shared_ptr<S::GameStart> RozedTest::StartRecord(std::vector<int32_t> seeds,
                                                     std::vector<S::QUEST_GAME_ATTAIN> missions) {
  auto start = std::make_shared<S::GameStart>();
  start->roomId = kRoom;
  // The expiry is counted from now, so the record is still valid whenever the test runs.
  start->expireDate = rt::DateTime::UtcNow().AddMinutes(10);
  start->gameOption = std::make_shared<S::GameOption>();
  start->gameOption->gameValues = rt::NList<int32_t>(std::move(seeds));
  start->gameQuestCheck = rt::NList<S::QUEST_GAME_ATTAIN>(std::move(missions));
  return start;
}

// A 32-bit xorshift generator from a fixed nonzero start, so each run gets the same list. Zero
// would be a dead end, as it only yields zero again.
std::vector<int32_t> RozedTest::Seeds() {
  std::vector<int32_t> seeds;
  uint32_t x = 2463534242u;
  for (int i = 0; i < 1000; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // The remainder lies between 0 and 2147483645, so the cast can't turn negative: 4294967295
    // becomes 3.
    seeds.push_back(static_cast<int32_t>(x % 2147483646u));
  }
  return seeds;
}

G::RozedInstance* RozedTest::StartScene() {
  return G::RozedInstance::Create(nullptr);
}

RUI::UI_Rozed_Gameboard* RozedTest::Board() {
  return UIManager::Instance()->GetUIBase<RUI::UI_Rozed_Gameboard>(eUILayer::BASE);
}

std::string RozedTest::Shown(const eng::ObjPtr<eng::Label>& label) {
  return label ? label->Text() : "<none>";
}

G::Context_Game& RozedTest::Context() {
  return G::Context_Game::Instance();
}

bool RozedTest::Exists(const char* name) const {
  return fs::exists(SaveFile(name));
}

fs::path RozedTest::DataFolder() const {
  return folder_.Path() / "data";
}

fs::path RozedTest::PackageFolder() const {
  return folder_.Path() / "package";
}

// The context gets the match record before the scene instance is created. The cast gives null if
// the instance runs another kind of driver.
std::shared_ptr<RZ::MatchGame> MatchGameTest::StartMatch() {
  Connected();
  Context().StartMatch(
      S::LEAGUE_CATEGORY::BASIC, nullptr,
      StartRecord(Seeds(), {S::QUEST_GAME_ATTAIN(103), S::QUEST_GAME_ATTAIN(105)}));
  instance = StartScene();
  return std::dynamic_pointer_cast<RZ::MatchGame>(instance->Driver());
}

// Gives up after 200 ticks. A failed ASSERT leaves only this helper, so the calling test goes on
// unless it checks for the failure itself.
void MatchGameTest::TickUntilReady(const std::shared_ptr<RZ::GameBase>& game) {
  ASSERT_TRUE(driver.TickUntil([&] { return game->IsUpdateReady(); }, 200));
}

int32_t MatchGameTest::GameTime(const std::shared_ptr<RZ::GameBase>& game) const {
  return game->RozedGame()->GameTimeMs;
}

}  // namespace rozed_fixture
