// The shared set-up of the Rozed session tests: real files in a temporary data folder, the
// window stack with its root assets, the board, result popup and replay bar as templates of
// a bundle on disk under their asset paths, the loopback game server with the network ports,
// the context's Rozed implementation, and the Rozed session installed on the scene instance.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "games/session/rozed/rozed_templates.h"
#include "net/protocol/game_room_records.h"
#include "netclient/calls/tests/calls_fixture.h"
#include "testing/packed_assets.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"

namespace eng {
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Game {
class Context_Game;
class RozedInstance;
}  // namespace Corvel::Game

namespace Corvel::Game::Rozed {
class GameBase;
class MatchGame;
}  // namespace Corvel::Game::Rozed

namespace Corvel::Game::Rozed::UI {
class UI_Rozed_Gameboard;
}  // namespace Corvel::Game::Rozed::UI

namespace Corvel::GameLogic::Rozed {}

namespace rozed_fixture {

namespace fs = std::filesystem;
namespace G = Corvel::Game;
namespace RZ = Corvel::Game::Rozed;
namespace RUI = Corvel::Game::Rozed::UI;
namespace R = Corvel::GameLogic::Rozed;
namespace S = Corvel::Shared;
using Bytes = std::vector<uint8_t>;

inline constexpr const char* kRoom = "room42";
inline constexpr const char* kResultPath =
    "Assets/Bundles/Rozed/Ingame_Bundle/Prefab/UI_Rozed_Result_PopUp";
inline constexpr const char* kReplayBarPath =
    "Assets/Bundles/Common/Prefab_Bundle/Bar_UI_Replay_Control";

using Corvel::Game::Rozed::Templates::LabelUnder;
using Corvel::Game::Rozed::Templates::Stretch;
// The GUIDs the tests' bundle gives the Rozed screens: "g-" and the screen's key.
Corvel::Game::Rozed::Templates::PieceGuids TestPieces();
eng::SceneObject* BuildReplayBar();

class RozedTest : public calls_testing::CallsFixture {
 protected:
  RozedTest();
  ~RozedTest() override;
  void SetUp() override;

  // Settings assets and templates a test adds before the asset maps are written.
  virtual void BeforeBundle() {}

  // A built-in template under "Assets/Resources/UI/Prefabs/<name>".
  void Template(const std::string& guid, const std::string& name,
                std::function<eng::SceneObject*()> builder);

  template <class T>
  void Settings(const std::string& json) {
    packed_assets::AddSettingsOverride<T>(map_, PackageFolder(), json);
  }

  // The constant table, loaded from its file in the content folder.
  void Constants(const std::string& json);

  fs::path DataFolder() const;
  fs::path PackageFolder() const;

  // The board, the result popup and the replay bar in one bundle, cached on disk.
  void WriteBundle();

  // A file of the save store.
  fs::path SaveFile(const char* name) const;
  bool Exists(const char* name) const;

  // The requests the server received on one path.
  std::vector<testing_support::RpcRequest> Received(const std::string& path) const;

  static G::Context_Game& Context();

  // A game-start record: the room, an expiry ten minutes on, a fixed seed list and missions.
  static std::shared_ptr<S::GameStart> StartRecord(std::vector<int32_t> seeds,
                                                   std::vector<S::QUEST_GAME_ATTAIN> missions);

  // 1000 fixed seeds.
 public:
  static std::vector<int32_t> Seeds();

 protected:
  // The scene's instance as RozedScene makes it (no gate).
  G::RozedInstance* StartScene();

  static RUI::UI_Rozed_Gameboard* Board();
  static std::string Shown(const eng::ObjPtr<eng::Label>& label);

  testing_support::TempDataFolder folder_;
  testing_support::LoopbackHttpServer http_;
  AssetGUIDToPathMP map_;
  int entered = 0;
  int exits = 0;
  int reloads = 0;
  std::function<void()> onExit;
};

// A live Rozed match on the scene instance, with the steps the match tests share.
class MatchGameTest : public RozedTest {
 protected:
  // A match of the fixed seeds and two missions, started on the scene instance; its driver.
  std::shared_ptr<RZ::MatchGame> StartMatch();
  // Frames of the current step until the driver's clock runs.
  void TickUntilReady(const std::shared_ptr<RZ::GameBase>& game);
  int32_t GameTime(const std::shared_ptr<RZ::GameBase>& game) const;

  G::RozedInstance* instance = nullptr;
};

}  // namespace rozed_fixture
