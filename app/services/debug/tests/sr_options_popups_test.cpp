// The options that open screens: the VIP benefit and main lounge popups, the mini-game popup
// and the withdrawal window, opened on the window stack's base layer from the out-game asset
// catalogue.
#include <gtest/gtest.h>

#include <string>

#include "app/services/debug/sr_options.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/core/scene_object.h"
#include "engine/platform/stored_settings.h"
#include "engine/sdk/debug_console.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/transparent_input_bg.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace Corvel::App {
namespace {

using namespace window_stack_fixture;
using Build = ::Util::Runtime::Util::eBuildType;

// A screen that notes its opening.
class NotedPopup : public UIBase {
 public:
  bool IsPopup() const override { return true; }
  // Counts the calls instead of setting a flag, so a screen entered twice would show.
  void OnEnter() override { ++entered; }
  void OnExit() override {}
  int entered = 0;
};

// The anchors run from (0, 0) to (1, 1) with no offset, so the object fills its parent whatever
// the parent's size is.
eng::SceneObject* Stretched(const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return object;
}

// Each screen is a stand-alone template with a NotedPopup on it, so the tests check which screen
// an option opens without needing the real screens' data.
class PopupOptionsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // Here the blocker is stretched over its canvas and its image takes no clicks.
    Template("g-blocker", "TransparentInputBG", [] {
      eng::SceneObject* blocker = Stretched("TransparentInputBG");
      blocker->AddComponent<eng::Image>()->SetRaycastTarget(false);
      blocker->AddComponent<TransparentInputBG>();
      return blocker;
    });
    // Every template gets the id "g-" plus its screen's name, which is the id the catalogue below
    // points to. The lambda copies only the pointer; that is enough because the names are string
    // literals and outlive the loop.
    for (const char* name :
         {"UIVIPBenefitPopup", "UIVIPMainLounge", "Popup_UI_MiniGamePopup", "Withdraw_UI_Common"}) {
      Template(std::string("g-") + name, name, [name] {
        eng::SceneObject* popup = Stretched(name);
        popup->AddComponent<NotedPopup>();
        return popup;
      });
    }
    // The two VIP screens sit one level down under m_VIP, the other two at the top level. An id
    // misspelt here would leave its option without a screen to open.
    Settings<Path_Outgame_Prefab>(
        R"({"m_VIP": {"UIVIPBenefitPopup": "g-UIVIPBenefitPopup", "UIVIPMainLounge": "g-UIVIPMainLounge"},)"
        R"( "Popup_UI_MiniGamePopup": "g-Popup_UI_MiniGamePopup", "Withdraw_UI_Common": "g-Withdraw_UI_Common"})");
    // The manifest and the packed map are on disk before the two managers are initialised, and the
    // options start last, once assets can be loaded.
    AssetBundleMPManifest manifest;
    SaveInstalledManifest(manifest);
    WritePackedMap(PackageFolder(), map_);
    AssetBundleManager::Instance()->Initialized();
    ResourcesLoader::Instance()->Initialized();
    SROptions::OnStartup(Build::Development);
  }

  testing_support::FrameDriver driver_;
  eng::sdk::DebugConsoleDriver console_;
};

// No screen is closed between the presses, so the stack grows from 1 to 4 and each new screen has
// to be on top.
TEST_F(PopupOptionsTest, EachOptionOpensItsScreenOnTheBaseLayer) {
  struct Case {
    const char* option;
    const char* screen;
  };
  ASSERT_NE(UIManager::Instance(), nullptr);
  int expectedCount = 0;
  for (const Case c : {Case{"OnBenefit", "UIVIPBenefitPopup"}, Case{"OnMain", "UIVIPMainLounge"},
                       Case{"OpenMiniGamePopup", "Popup_UI_MiniGamePopup"},
                       Case{"Withdraw_UI_Common", "Withdraw_UI_Common"}}) {
    SCOPED_TRACE(c.option);
    ASSERT_TRUE(console_.Press(c.option));
    // A single frame is enough for the opening; the checks below would fail if a screen needed
    // longer.
    driver_.Tick();
    ++expectedCount;
    EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), expectedCount);
    auto* top = UIManager::Instance()->GetLast(eUILayer::BASE);
    ASSERT_NE(top, nullptr);
    // Only part of the name has to match, so an instance may carry more text than its template's
    // name.
    EXPECT_NE(top->GetSceneObject()->Name().find(c.screen), std::string::npos);
    // One OnEnter on the top screen: it was opened once, and opening it did not re-enter it.
    EXPECT_EQ(dynamic_cast<NotedPopup*>(top)->entered, 1);
  }
}

}  // namespace
}  // namespace Corvel::App
