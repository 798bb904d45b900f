// A bubble board scene on the real engine for the view tests: the zone with its board view,
// side walls tagged "Wall", a top wall tagged "TopWall", the shooter below, and the bubble,
// aim guide and effect templates served by the real resources loader and object pool. Zone
// units are world units (1 : 1, zone centred on the origin, 11 bubbles of radius 47 wide).
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "appcore/scenes/scriptable_settings.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/physics2d/collider2d.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "games/rules/bubble/bubble_map.h"
#include "games/session/bubble/screen/bubble.h"
#include "games/session/bubble/screen/bubble_map.h"
#include "games/session/bubble/screen/bubble_shooter.h"
#include "games/session/bubble/screen/ui_bubble_main_game.h"
#include "games/session/bubble/screen/ui_bubble_popups.h"
#include "games/session/common/game_settings.h"
#include "meta/shell/popups/popup_continue_game.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/custom_ui_line_renderer.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace bubble_scene {

namespace fs = std::filesystem;
namespace Data = Corvel::GameLogic::Bubble::Data;
using Game::Bubble::Bubble;
using Game::Bubble::BubbleMap;
using Game::Bubble::BubbleShooter;

constexpr float kRadius = 47.0f;
constexpr float kHalfWidth = 517.0f;
constexpr float kTop = 800.0f;
constexpr float kShooterY = -700.0f;

class BubbleScene {
 public:
  explicit BubbleScene(const std::string& extraSettings = "");
  ~BubbleScene();

  fs::path Package() const;

  static eng::BoxCollider2D* Wall(const std::string& name, eng::Vector2 centre, eng::Vector2 size,
                                  const char* tag);

  // An empty model of the zone, or one whose bottom row has red bubbles across.
  std::shared_ptr<Data::BubbleMap> Model(int rows);

  static std::shared_ptr<Data::BubbleData> Ball(std::vector<Data::eBubbleType> colors);

  testing_support::FrameDriver driver;
  BubbleMap* map = nullptr;
  BubbleShooter* shooter = nullptr;
  eng::BoxCollider2D* left = nullptr;
  eng::BoxCollider2D* right = nullptr;
  eng::BoxCollider2D* top = nullptr;
  eng::Image* marker = nullptr;
  std::shared_ptr<eng::Texture2D> redLine, blueLine;
  std::shared_ptr<eng::Sprite> redFinish;
  std::vector<std::shared_ptr<eng::Sprite>> sprites;

 private:
  std::shared_ptr<eng::Texture2D> Texture(const std::string& name);
  std::shared_ptr<eng::Sprite> Sprite(const std::string& guid, const std::string& path);
  void Template(const std::string& guid, const std::string& path,
                std::function<eng::SceneObject*()> builder);
  void RegisterTemplates();
  void StartLoader();
  void BuildScene();

  testing_support::TempDataFolder folder_;
  AssetGUIDToPathMP map_;
};

// Runs the window's frame update as the window stack does.
class FrameFeed : public eng::Behaviour {
 public:
  eng::ObjPtr<::Game::Bubble::UIBubbleMainGame> window;

 protected:
  void Update() override;
};

}  // namespace bubble_scene
