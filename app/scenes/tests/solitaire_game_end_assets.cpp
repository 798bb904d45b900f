// The Solitaire game-end tests' run folders, the views' and game scene's templates and settings
// assets and the packed asset map, compiled once for the test executable.
#include <filesystem>
#include <functional>
#include <string>

#include "app/scenes/shells/game_scenes.h"
#include "app/scenes/shells/object_scene_scriptable.h"
#include "app/scenes/tests/solitaire_game_end_fixture.h"
#include "appcore/scenes/settings_assets.h"
#include "appcore/scenes/settings_outgame.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_loader.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/tests/window_root_templates.h"
#include "games/session/solitaire/tests/solitaire_board_fixture.h"
#include "net/wire/message_pack_initializer.h"

namespace solitaire_game_end_fixture {

void SolitaireGameEndTest::AddSceneAssets() {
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
      [this](const char* guid, const char* name, auto builder) {
        Template(guid, name, std::move(builder));
      });
  ASSERT_NE(solitaire_fixture::AddSolitaireViews(
                [this](const std::string& guid, const std::string& name,
                       std::function<eng::SceneObject*()> builder) {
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
    auto* shell =
        eng::SceneObject::Create("GameScene")->AddComponent<Corvel::App::SolitaireScene>();
    shell->gameBoardObject = "g-board";
    shell->resultObject = "g-result";
  });
  WriteFile(
      PackageFolder() / "asset-guid-to-path-resources-mp.data",
      eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default()));
  ResourcesLoader::Instance()->Initialized();
}

}  // namespace solitaire_game_end_fixture
