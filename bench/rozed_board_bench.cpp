// One frame of the Rozed board in play: the 25-cell card, the 75 history entries, six called
// balls gliding along the row as a new one drops every tenth frame, the notices and score
// popups of each daub, the energy gauge easing, the ball gauge and the clock, on the engine's
// frame loop with the board's own per-frame update.
//
// The board and its pieces are the shipped ones (games/session/rozed/rozed_templates.*), known
// to the resources loader through built-in templates and taken through the object pool; their
// motions come from the shipped presentation settings, as in the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "appcore/scenes/scriptable_settings.h"
#include "appcore/settings/settings_game.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/rozed_game_setting2.h"
#include "games/session/rozed/rozed_templates.h"
#include "games/session/rozed/ui_notice.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/widgets/game_widgets.h"
#include "net/wire/message_pack_initializer.h"
#include "ui/kit/manager_sound.h"

namespace rozed_board_bench {

namespace fs = std::filesystem;
namespace R = Corvel::GameLogic::Rozed;
namespace RZ = Corvel::Game::Rozed;
namespace RUI = Corvel::Game::Rozed::UI;
namespace GD = ::Game::Rozed::GameData;

// The shipped board's pieces, by the keys the bench's built-in map gives them.
const RZ::Templates::PieceGuids& Pieces() {
  static const RZ::Templates::PieceGuids pieces{"g-result",  "g-cell",  "g-ball",
                                                "g-history", "g-score", "g-choice",
                                                "g-notice",  "g-item",  "g-time"};
  return pieces;
}

// The shipped board, under a canvas.
RUI::UI_Rozed_Gameboard* BuildBoard() {
  eng::ScreenSize::Set(1080, 1920);
  eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
  canvas->AddComponent<eng::LayoutRect>();
  canvas->AddComponent<eng::Canvas>();
  eng::SceneObject* root = RZ::Templates::Board(Pieces());
  root->SetParent(canvas, false);
  return root->GetComponent<RUI::UI_Rozed_Gameboard>();
}

// A package folder of its own with the built-in templates, the ball sprites and the shipped
// settings, known to the resources loader through its built-in map. Written once per process
// (the wire resolvers may be registered only once); the loader reads it again after each
// reset of the world.
class Package {
 public:
  static Package& Once() {
    static Package package;
    return package;
  }
  // The built-in store is emptied with the world: its entries are made again for each run.
  void Load() const {
    GD::RegisterRozedSettingsAssets();
    for (const auto& [path, builder] : templates_)
      eng::AssetRegistry::RegisterTemplate(path, builder);
    for (int range = 1; range <= 5; ++range) {
      eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(
          BallPath(range),
          eng::Sprite::Create(std::make_shared<eng::Texture2D>(8, 8), eng::Rect(0, 0, 8, 8)));
    }
    ResourcesLoader::Instance()->Initialized();
    if (auto settings = GD::RozedGameSetting::Instance())
      settings->ImageRoot = "Assets/Resources/Rozed/Texture";
  }
  ~Package() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

 private:
  Package()
      : folder_(fs::temp_directory_path() /
                ("rozed_board_bench_" + std::to_string(std::random_device{}()))) {
    fs::create_directories(folder_ / "data" / "LOCAL_DATA");
    fs::create_directories(folder_ / "package");
    eng::RunConfig config;
    config.data_folder = (folder_ / "data").string();
    config.content_folder = (folder_ / "package").string();
    eng::Application::Configure(config);
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
    GD::RegisterRozedSettingsAssets();
    Ship<GD::RozedGameSetting>("rozedgamesetting");
    Ship<GD::RozedGameSetting2>("rozedgamesetting2");
    // The board's pieces as the game ships them.
    const RZ::Templates::PieceGuids& pieces = Pieces();
    Template(pieces.result, "rozed_result", &RZ::Templates::Result);
    Template(pieces.cell, "rozed_cell", &RZ::Templates::Cell);
    Template(pieces.ball, "rozed_ball", &RZ::Templates::Ball);
    Template(pieces.history, "rozed_history", &RZ::Templates::History);
    Template(pieces.score, "rozed_score", &RZ::Templates::Score);
    Template(pieces.choice, "rozed_choice",
             [] { return RZ::Templates::ChoiceBall(Pieces().ball); });
    Template(pieces.notice, "rozed_notice", &RZ::Templates::Notice);
    Template(pieces.item, "rozed_item", &RZ::Templates::Item);
    Template(pieces.time, "rozed_time", &RZ::Templates::Time);
    for (int range = 1; range <= 5; ++range) {
      map_.AddModify("g-ball-bg-" + std::to_string(range),
                     AssetDataMP{"assets/resources/" + BallPath(range), "", "", false});
    }
    const std::vector<uint8_t> packed =
        eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default());
    std::ofstream(folder_ / "package" / std::string(ResourcesLoader::RESOURCES_GUID_TO_ASSET),
                  std::ios::binary)
        .write(reinterpret_cast<const char*>(packed.data()),
               static_cast<std::streamsize>(packed.size()));
  }
  static std::string BallPath(int range) {
    return "rozed/texture/rozed_ingame_ball_bg_" + std::to_string(range);
  }
  void Template(const std::string& guid, const std::string& name,
                std::function<eng::SceneObject*()> builder) {
    templates_.emplace_back("ui/prefabs/" + name, std::move(builder));
    map_.AddModify(guid, AssetDataMP{"assets/resources/ui/prefabs/" + name, "", "", false});
  }
  template <class T>
  void Ship(const std::string& asset) {
    const std::string packed = Corvel::App::PackedResourcePath<T>();
    map_.AddModify("g-" + T::AssetName(), AssetDataMP{"assets/resources/" + packed, "", "", false});
    const fs::path to = folder_ / "package" / (packed + ".json");
    fs::create_directories(to.parent_path());
    fs::copy_file(fs::path(CORVEL_CONTENT_DIR) / "games/rozed/scriptableobject" / (asset + ".json"),
                  to, fs::copy_options::overwrite_existing);
  }

  fs::path folder_;
  AssetGUIDToPathMP map_;
  std::vector<std::pair<std::string, std::function<eng::SceneObject*()>>> templates_;
};

void BM_RozedBoardFrame(benchmark::State& state) {
  eng::Engine::ResetWorld();
  {
    Package::Once().Load();
    // The board's sounds, each a silent clip of its own.
    auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
    for (const char* code :
         {"S_ROZED_BALLDROP", "S_ROZED_TOUCH", "S_ROZED_HIT_TIER_2", "M_ROZED_MAIN"})
      sounds.AddSound(code);
    for (int32_t number = 1; number <= 75; ++number)
      sounds.AddSound("V_ROZED_BALL_" + std::to_string(number));
    RUI::UI_Rozed_Gameboard* board = BuildBoard();
    board->Params.emplace();
    board->Params->Set(RUI::UI_Rozed_Gameboard::Version, 5);
    board->OnEnter();
    auto router = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
    board->SetEventRouter(router);
    auto cache = std::make_shared<R::GameCache>();
    cache->LimitTimeMs = 120000;
    board->SetGameCache(cache);
    R::Board_On_Init init;
    for (int32_t i = 0; i < 25; ++i) init.TileList.emplace_back((i / 5) * 15 + 1 + i % 5, i == 12);
    router->Dispatch(init);

    const double dt = 1.0 / 60.0;
    int64_t frame = 0;
    int32_t called = 0;
    int32_t score = 0;
    int64_t endedPopups = 0, endedNotices = 0;
    std::vector<std::pair<int32_t, int64_t>> drops;  // number, frame of its drop
    // Every tenth frame a ball drops (the row keeps six, the others glide on), it is daubed
    // when the card holds it (daub effect, notice and score popups), the energy moves and
    // the oldest popups end as their animation would.
    auto step = [&] {
      cache->TimeMs = static_cast<int32_t>(frame * 1000 / 60) % 100000;
      if (frame % 10 == 0) {
        const int32_t number = called % 75 + 1;
        ++called;
        R::OnGenRozedBall ball;
        ball.Num = number;
        router->Dispatch(ball);
        drops.emplace_back(number, frame);
        if (drops.size() > 6) drops.erase(drops.begin());
        if (RZ::UI_Rozed_Board* cell = board->CellOf(number)) {
          R::OnMarking daub;
          daub.Num = number;
          router->Dispatch(daub);
          R::Score_On_Change change;
          change.ChangeType = R::Score_On_Change::Type::Daub;
          change.Value = number;
          change.Pre = score;
          score += 150;
          change.Curr = score;
          router->Dispatch(change);
          R::OnNotice notice;
          notice.Notice = R::OnNotice::Type::Great;
          router->Dispatch(notice);
          R::Energy_On_Change energy;
          energy.Curr = called % 10;
          energy.Max = 10;
          router->Dispatch(energy);
          // A daubed cell is free again for the next round of numbers.
          cell->SetState(RZ::UI_Rozed_Board::State::Normal, true);
        }
      }
      if (frame % 30 == 0) {
        for (auto* popup :
             board->ScoreRoot->GetComponentsInChildren<Corvel::App::UI_Rozed_Score>(false)) {
          popup->OnEndAnimation();
          ++endedPopups;
        }
        for (auto* notice : board->NoticeRoot->GetComponentsInChildren<RUI::UI_Notice>(false)) {
          notice->OnEndAnimation();
          ++endedNotices;
        }
      }
      // Each shown ball's time runs out over a second.
      for (const auto& [number, dropped] : drops) {
        cache->DrawBallProgressContainer.Set(
            number, std::min(1.0f, static_cast<float>(frame - dropped) / 60.0f));
      }
      eng::Engine::Tick(dt);
      board->OnUpdate(static_cast<float>(dt));
      ++frame;
    };
    // Warm up until the row holds six balls and the pools hold their views.
    while (frame < 120) step();
    for (auto _ : state) {
      step();
      benchmark::DoNotOptimize(board->ScoreText->Text());
    }
    auto shown = [](eng::SceneObject* root) {
      int count = 0;
      for (int i = 0; i < root->ChildCount(); ++i) count += root->GetChild(i)->ActiveSelf() ? 1 : 0;
      return static_cast<double>(count);
    };
    state.counters["balls"] = static_cast<double>(board->Balls().size());
    state.counters["shown_scores"] = shown(board->ScoreRoot.Get());
    // How many notices and top score popups had opened and were ended, per 100 frames.
    state.counters["notices_per_100_frames"] =
        100.0 * static_cast<double>(endedNotices) / static_cast<double>(frame);
    state.counters["top_popups_per_100_frames"] =
        100.0 * static_cast<double>(endedPopups) / static_cast<double>(frame);
    state.counters["cells"] = 25;
    state.counters["history"] = 75;
  }
  eng::Engine::ResetWorld();
}
BENCHMARK(BM_RozedBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace rozed_board_bench
