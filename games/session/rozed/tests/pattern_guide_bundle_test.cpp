// The pattern guide as a tutorial's wait-for-close step opens it: from the game's prefab bundle by
// its asset path, as a tutorial screen that reports its close.
#include <gtest/gtest.h>

#include <string>

#include "appcore/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/rozed/rozed_guide_templates.h"
#include "games/session/rozed/tests/rozed_fixture.h"
#include "games/session/rozed/ui_rozed_guide_pattern_01_popup.h"
#include "games/session/tutorial/base_ui_tutorial.h"

namespace {

using Corvel::Game::Rozed::UI::UI_Rozed_Guide_Pattern_01_Popup;
using rozed_fixture::RozedTest;

// The test resolves this path to a GUID first, because the GUID is what it hands to
// UIManager::Add.
constexpr const char* kPatternGuidePath =
    "Assets/Bundles/Rozed/Ingame_Bundle/Prefab/UI_Rozed_Guide_Pattern_01_Popup";

class PatternGuideBundleTest : public RozedTest {};

TEST_F(PatternGuideBundleTest, TheGuidesAssetPathOpensItFromTheBundleAndItsOkReportsTheClose) {
  const std::string guid = ResourcesLoader::Instance()->GetPathToGUID(kPatternGuidePath);
  ASSERT_EQ(guid, "g-pattern");
  // The screen is requested as the tutorial base type, so the opening code needs no knowledge of
  // the guide. The cast below then shows which component the prefab really carries.
  auto* screen = UIManager::Instance()->Add<Corvel::Data::Base_UI_Tutorial>(guid, eUILayer::BASE);
  ASSERT_NE(screen, nullptr);
  auto* guide = dynamic_cast<UI_Rozed_Guide_Pattern_01_Popup*>(screen);
  ASSERT_NE(guide, nullptr) << "the bundle's template is the pattern guide itself";
  EXPECT_TRUE(guide->IsPopup());
  EXPECT_TRUE(guide->IsScrolling());
  EXPECT_EQ(guide->Title->Text(),
            Corvel::Manager_Localize::Instance().GetString("rozed_guide_pattern_title_1"));
  int closed = 0;
  // The callback holds a reference to a local, so the close has to happen before this test body
  // returns.
  screen->OnExitCallback = [&closed] { ++closed; };
  eng::SceneObject* ok =
      guide->GetSceneObject()->FindChild(Corvel::Game::Rozed::Templates::PatternGuideOkName);
  ASSERT_NE(ok, nullptr);
  ok->GetComponent<eng::Button>()->Press();
  // The press gets two frames to take effect. A count of exactly 1 rules out both a missed and a
  // doubled report.
  driver.Tick(2);
  EXPECT_EQ(closed, 1);
  // A null lookup shows that the guide has left its layer, and has not merely reported a close.
  EXPECT_EQ(UIManager::Instance()->GetUIBase<UI_Rozed_Guide_Pattern_01_Popup>(eUILayer::BASE),
            nullptr);
}

}  // namespace
