// The options that open screens: the VIP benefit and main lounge popups and the mini-game
// popup, opened on the window stack's base layer from the out-game asset catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/scenes/path_outgame_prefab.h"
#include "app/scenes/scriptable_settings.h"
#include "app/scenes/settings_assets.h"
#include "app/services/debug/sr_options.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/platform/stored_settings.h"
#include "engine/sdk/debug_console.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"

namespace Corvel::App {
namespace {

using namespace bundle_pipeline_fixture;
using Build = ::Util::Runtime::Util::eBuildType;

// A screen that notes its opening.
class NotedPopup : public UIBase {
 public:
  bool IsPopup() const override { return true; }
  void OnEnter() override { ++entered; }
  void OnExit() override {}
  int entered = 0;
};

eng::SceneObject* Stretched(const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return object;
}

class PopupOptionsTest : public BundlePipelineTest {
 protected:
  void SetUp() override {
    BundlePipelineTest::SetUp();
    eng::Screen::SetSize(1080, 1920);
    RegisterSettingsAssets();
    Template("g-uiroot", "UIRoot", [] {
      eng::SceneObject* root = eng::SceneObject::Create("UIRoot");
      eng::SceneObject::Create("UICamera", root)->AddComponent<eng::Camera>();
      eng::SceneObject::Create("EventSystem", root)->AddComponent<eng::EventSystem>();
      for (int layer : {0, 1, 2, 100}) {
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas_" + std::to_string(layer), root);
        canvas->AddComponent<eng::LayoutRect>();
        canvas->AddComponent<eng::Canvas>()->SetSortingOrder(layer);
      }
      return root;
    });
    Template("g-canvas", "Canvas", [] {
      eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
      canvas->AddComponent<eng::LayoutRect>();
      canvas->AddComponent<eng::Canvas>();
      return canvas;
    });
    Template("g-blocker", "TransparentInputBG", [] {
      eng::SceneObject* blocker = Stretched("TransparentInputBG");
      blocker->AddComponent<eng::Image>()->SetRaycastTarget(false);
      blocker->AddComponent<TransparentInputBG>();
      return blocker;
    });
    for (const char* name : {"UIVIPBenefitPopup", "UIVIPMainLounge", "Popup_UI_MiniGamePopup"}) {
      Template(std::string("g-") + name, name, [name] {
        eng::SceneObject* popup = Stretched(name);
        popup->AddComponent<NotedPopup>();
        return popup;
      });
    }
    const std::string packed = PackedResourcePath<Path_Outgame_Prefab>();
    map_.AddModify("g-" + Path_Outgame_Prefab::AssetName(), AssetDataMP{"assets/resources/" + packed, "", "", false});
    fs::create_directories((PackageFolder() / packed).parent_path());
    std::ofstream(PackageFolder() / (packed + ".json"))
        << R"({"m_VIP": {"UIVIPBenefitPopup": "g-UIVIPBenefitPopup", "UIVIPMainLounge": "g-UIVIPMainLounge"},)"
        << R"( "Popup_UI_MiniGamePopup": "g-Popup_UI_MiniGamePopup"})";
    AssetBundleMPManifest manifest;
    auto& store = Save_Message_Pack_LocalManager::Instance();
    store.Save("assetbundledata-mp.data", manifest, true, false);
    store.Save("AssetCacheData_MP.bytes", manifest, true, false);
    WriteFile(PackageFolder() / "asset-guid-to-path-resources-mp.data",
              eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default()));
    eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
    AssetBundleManager::Instance()->Initialized();
    ResourcesLoader::Instance()->Initialized();
    SROptions::OnStartup(Build::Development);
  }

  void Template(const std::string& guid, const std::string& name, std::function<eng::SceneObject*()> builder) {
    std::string lower = name;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    eng::AssetRegistry::RegisterTemplate("ui/prefabs/" + lower, std::move(builder));
    map_.AddModify(guid, AssetDataMP{"assets/resources/ui/prefabs/" + lower, "", "", false});
  }

  AssetGUIDToPathMP map_;
  testing_support::FrameDriver driver_;
  eng::sdk::DebugConsoleDriver console_;
};

TEST_F(PopupOptionsTest, EachOptionOpensItsScreenOnTheBaseLayer) {
  struct Case {
    const char* option;
    const char* screen;
  };
  ASSERT_NE(UIManager::Instance(), nullptr);
  int expectedCount = 0;
  for (const Case c : {Case{"OnBenefit", "UIVIPBenefitPopup"}, Case{"OnMain", "UIVIPMainLounge"},
                       Case{"OpenMiniGamePopup", "Popup_UI_MiniGamePopup"}}) {
    SCOPED_TRACE(c.option);
    ASSERT_TRUE(console_.Press(c.option));
    driver_.Tick();
    ++expectedCount;
    EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), expectedCount);
    auto* top = UIManager::Instance()->GetLast(eUILayer::BASE);
    ASSERT_NE(top, nullptr);
    EXPECT_NE(top->GetSceneObject()->Name().find(c.screen), std::string::npos);
    EXPECT_EQ(dynamic_cast<NotedPopup*>(top)->entered, 1);
  }
}

}  // namespace
}  // namespace Corvel::App
