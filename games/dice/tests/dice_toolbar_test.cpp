// The dice toolbar's place beside the board for each device, orientation and handedness, its
// mirroring in landscape on phones, and its two extra buttons, some templates lacking them.
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/screens/board/controller_roll_mere_header.h"
#include "games/dice/screens/board/template_roll_mere_overlays.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace dice_toolbar_test {

using KVX::KVXHandedness;
using KVX::KVXLayout;
using Rollmere::Controller_Roll_Mere_Toolbar;
using Rollmere::Elements_Roll_Mere_Toolbar;

// Used both as the template's layout type and as the layout asked for, so the two match.
const KVXLayout kPhoneLandscape(KVXLayout::LayoutDevices::Phone,
                                KVXLayout::LayoutOrientations::Landscape,
                                KVXLayout::LayoutAspectRatios::Any);

// Gives each test a UI manager and a toolbar with known offsets. The insets, handedness and
// current layout are global, so they are saved before a test changes them and put back afterwards,
// or one test's values would leak into the next.
class DiceToolbarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui_ = eng::SceneObject::Create("DiceUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
    toolbar_ = eng::SceneObject::Create("Toolbar")->AddComponent<Controller_Roll_Mere_Toolbar>();
    // The four offsets differ from one another, so a wrong result shows which field was picked by
    // mistake. The buffer of 20 is added to an inset, not to an offset.
    toolbar_->portraitOffset = 100.0f;
    toolbar_->tabletPortraitOffset = 120.0f;
    toolbar_->landscapeOffset = 90.0f;
    toolbar_->tabletLandscapeOffset = 110.0f;
    toolbar_->androidSafeAreaBufferOffset = 20.0f;
    // The order left, right, bottom matters, because TearDown restores these by index.
    saved_ = {KVX::KVXUIManager::safeAreaLeftOffset, KVX::KVXUIManager::safeAreaRightOffset,
              KVX::KVXUIManager::safeAreaBottomOffset};
    savedHandedness_ = Rollmere::Settings_Roll_Mere_User::instance().handednessPreference;
    savedLayout_ = KVX::KVXUIManager::currentLayout;
  }
  void TearDown() override {
    KVX::KVXUIManager::safeAreaLeftOffset = saved_[0];
    KVX::KVXUIManager::safeAreaRightOffset = saved_[1];
    KVX::KVXUIManager::safeAreaBottomOffset = saved_[2];
    Rollmere::Settings_Roll_Mere_User::instance().handednessPreference = savedHandedness_;
    KVX::KVXUIManager::currentLayout = savedLayout_;
  }

  eng::ObjPtr<Rollmere::Manager_Roll_Mere_UI> ui_;
  eng::ObjPtr<Controller_Roll_Mere_Toolbar> toolbar_;
  std::vector<float> saved_;
  KVXHandedness savedHandedness_{};
  KVXLayout savedLayout_;
};

TEST_F(DiceToolbarTest, TheBarKeepsClearOfEachEdgesInsetPlusTheBuffer) {
  using O = KVXLayout::LayoutOrientations;
  // The insets left, right and bottom are inputs, and x and y are the expected offset. Bars at the
  // bottom move up by a positive y, bars on the left have a positive x and bars on the right a
  // negative one.
  struct Case {
    const char* name;
    O orientation;
    bool tablet;
    KVXHandedness hand;
    float left, right, bottom;
    float x, y;
  };
  // The expected distance is the larger of the configured offset and the inset plus 20. On a
  // portrait phone an inset of 30 gives 50, which loses to 100, while 90 gives 110 and wins. On a
  // portrait tablet 110 gives 130 against 120. The landscape tablet bar is on the right even for a
  // right-handed player: 100 plus 20 beats 110, so x is -120.
  const Case cases[] = {
      {"portrait phone, offset wins", O::Portrait, false, KVXHandedness::Right, 0, 0, 30, 0, 100},
      {"portrait phone, inset wins", O::Portrait, false, KVXHandedness::Right, 0, 0, 90, 0, 110},
      {"portrait tablet", O::Portrait, true, KVXHandedness::Right, 0, 0, 110, 0, 130},
      {"landscape tablet", O::Landscape, true, KVXHandedness::Right, 0, 100, 0, -120, 0},
      {"landscape phone, right-handed", O::Landscape, false, KVXHandedness::Right, 80, 0, 0, 100,
       0},
      {"landscape phone, right-handed, offset wins", O::Landscape, false, KVXHandedness::Right, 10,
       0, 0, 90, 0},
      // The buffer adds to the cut-out's inset on the right as on every other side.
      {"landscape phone, left-handed", O::Landscape, false, KVXHandedness::Left, 0, 80, 0, -100, 0},
  };
  // Each pass sets every input again, so no case depends on the one before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui_->isTabletOverride = c.tablet;
    Rollmere::Settings_Roll_Mere_User::instance().handednessPreference = c.hand;
    KVX::KVXUIManager::safeAreaLeftOffset = c.left;
    KVX::KVXUIManager::safeAreaRightOffset = c.right;
    KVX::KVXUIManager::safeAreaBottomOffset = c.bottom;
    const eng::Vector2 offset = toolbar_->GetOffsetForOrientation(c.orientation);
    EXPECT_FLOAT_EQ(offset.x, c.x);
    EXPECT_FLOAT_EQ(offset.y, c.y);
  }
}

// A toolbar layout on the left half with three buttons under its button parent.
Elements_Roll_Mere_Toolbar* MakeLayout(bool vertical, bool withButtons) {
  auto* object = eng::SceneObject::Create("ToolbarLayout");
  auto* rect = object->AddComponent<eng::LayoutRect>();
  // The bar spans 0 to 0.2 of the width. Mirroring turns each edge into one minus the opposite
  // edge, so the expected result is 0.8 to 1.
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({0.2f, 1.0f});
  auto* layout = object->AddComponent<Elements_Roll_Mere_Toolbar>();
  layout->buttonsAreVertical = vertical;
  layout->_layoutType = kPhoneLandscape;
  auto* parent = eng::SceneObject::Create("Buttons", object);
  layout->buttonParent = parent->AddComponent<eng::LayoutRect>();
  // The buttons sit at -100, 0 and 100, so a swap shows as a change of sign on A while B would
  // stay in place.
  for (const char* name : {"A", "B", "C"}) {
    auto* button = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
    button->SetAnchoredPosition({name[0] == 'A' ? -100.0f : name[0] == 'B' ? 0.0f : 100.0f, 0.0f});
  }
  if (withButtons) {
    // Each extra button gets a holder of its own, because hiding the preview button is checked on
    // its parent. With a shared holder, hiding one would hide the other.
    auto* settingsHolder = eng::SceneObject::Create("SettingsHolder", object);
    layout->settingsButton =
        eng::SceneObject::Create("Settings", settingsHolder)->AddComponent<eng::Button>();
    auto* previewHolder = eng::SceneObject::Create("PreviewHolder", object);
    layout->previewDiceFacesButton =
        eng::SceneObject::Create("Preview", previewHolder)->AddComponent<eng::Button>();
  }
  return layout;
}

// Runs the same change to left-handed on a column and on a row. The bar's anchors mirror in both,
// but only the row's buttons trade places, since a column has no left-to-right order to keep.
TEST_F(DiceToolbarTest, AColumnOfButtonsIsOnlyMirroredAndARowSwapsItsButtonsToo) {
  KVX::KVXUIManager::currentLayout = kPhoneLandscape;
  for (bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "column" : "row");
    Elements_Roll_Mere_Toolbar* layout = MakeLayout(vertical, true);
    // Button A is fetched before the change, so the later check follows the same button even if
    // the children were reordered.
    auto* first = eng::LayoutRect::Of(layout->buttonParent->GetSceneObject()->GetChild(0));
    layout->HandleHandednessChanged(KVXHandedness::Left);
    auto* rect = layout->GetComponent<eng::LayoutRect>();
    // Left-handed: the bar moves to the right half.
    EXPECT_FLOAT_EQ(rect->AnchorMin().x, 0.8f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 1.0f);
    // In the row A goes from -100 to 100, and in the column it stays at -100.
    EXPECT_EQ(first->AnchoredPosition().x, vertical ? -100.0f : 100.0f);
  }
}

TEST_F(DiceToolbarTest, MissingButtonsAreSkippedAndPresentOnesAreWired) {
  for (bool withButtons : {true, false}) {
    SCOPED_TRACE(withButtons ? "with buttons" : "without");
    Elements_Roll_Mere_Toolbar* layout = MakeLayout(false, withButtons);
    // The template is switched off before it goes into the prefab list, so it is not an active bar
    // in the scene itself.
    layout->GetSceneObject()->SetActive(false);
    auto* toolbar =
        eng::SceneObject::Create("DiceToolbar")->AddComponent<Controller_Roll_Mere_Toolbar>();
    // The template must be in the list before Init, which picks the layout to show for
    // kPhoneLandscape.
    toolbar->layoutPrefabs.emplace_back(layout);
    toolbar->Init(kPhoneLandscape, KVXLayout());
    // These four calls run for both templates. Without the buttons, the test is that they return
    // normally and a layout is still shown. The badge call also covers a null badge.
    toolbar->SetAuxiliaryButtonsInteractable(false);
    toolbar->SetPreviewDiceFacesButtonActive(false);
    toolbar->AttachSettingsButtonBadge(nullptr);
    toolbar->RemoveSettingsButtonBadge();
    // The checks read the element on display rather than the template handed in, as that is the
    // one the toolbar's calls act on.
    auto* shown = dynamic_cast<Elements_Roll_Mere_Toolbar*>(toolbar->currentlyDisplayedElement());
    ASSERT_NE(shown, nullptr);
    if (withButtons) {
      EXPECT_FALSE(shown->settingsButton->IsInteractable());
      // The preview button is hidden through its holder, so the holder's own active flag is the
      // one to read.
      EXPECT_FALSE(shown->previewDiceFacesButton->GetSceneObject()->Parent()->ActiveSelf());
      std::vector<std::string> calls;
      ui_->SetRecorder([&](const std::string& line) { calls.push_back(line); });
      // The calls above hid the preview button and disabled both, so they are turned back on
      // before the presses.
      toolbar->SetPreviewDiceFacesButtonActive(true);
      toolbar->SetAuxiliaryButtonsInteractable(true);
      shown->previewDiceFacesButton->Press();
      // The settings menu through its gate, which keeps it shut during the end of a game.
      shown->settingsButton->Press();
      // Two presses give three lines: one for the preview, then two for the settings button, whose
      // gate is recorded before the menu it opens.
      EXPECT_EQ(calls, (std::vector<std::string>{"TryShowDiceFacePreviewPopup",
                                                 "TryShowSettingsMenu", "ShowSettingsMenu"}));
      // The recorder holds a reference to calls, which ends with this block while the UI manager
      // lives on, so it has to be cleared here.
      ui_->SetRecorder(nullptr);
    }
  }
}

// The toolbar the dice world shows, copied as the UI manager copies it: every slot's button
// can flash its own picture, and the hint answers a press and a release.
TEST(DiceToolbarTemplateTest, EverySlotOfTheShownToolbarCanFlashAndTheHintIsHeldDown) {
  eng::SceneObject* built = Rollmere::Template_Roll_Mere_Overlays::BuildToolbar();
  // Copying is the point of the test: references inside the template must end up pointing at the
  // copy's own objects, which a check on the built toolbar alone could not show.
  eng::SceneObject* shown = eng::Instantiate(built);
  auto* toolbar = shown->GetComponent<Controller_Roll_Mere_Toolbar>();
  ASSERT_NE(toolbar, nullptr);
  ASSERT_FALSE(toolbar->layoutPrefabs.empty());
  using Slot = ZVM::Shell::ZVMToolbarButtonSlot;
  for (const auto& layout : toolbar->layoutPrefabs) {
    auto* bar = dynamic_cast<Elements_Roll_Mere_Toolbar*>(layout.Get());
    ASSERT_NE(bar, nullptr);
    // The slots are named one by one, so a layout that leaves any of these four without a button
    // fails here with the slot's number.
    for (Slot slot : {Slot::FarLeft, Slot::Center, Slot::MidRight, Slot::FarRight}) {
      KVX::KVXTMPButton* button = bar->GetButton(slot);
      ASSERT_NE(button, nullptr) << static_cast<int>(slot);
      auto* flasher = button->GetSceneObject()->GetComponent<KVX::KVXImageFlasher>();
      ASSERT_NE(flasher, nullptr) << button->GetSceneObject()->Name();
      // If the flasher still pointed at the template's picture, the button on screen would not
      // flash, although the flasher itself would be present.
      EXPECT_EQ(flasher->graphic.Get(), button->TargetGraphic()) << "the copy's own picture";
      EXPECT_TRUE(flasher->SetFlashingMaterial()) << button->GetSceneObject()->Name();
    }
    // The hint sits in the MidRight slot and must be the press-and-release kind, because a plain
    // button type would fail this cast.
    EXPECT_NE(dynamic_cast<KVX::KVXPressReleaseTMPButton*>(bar->GetButton(Slot::MidRight)),
              nullptr);
  }
  // There is no fixture to clean up here, so the copy and the template, two separate object trees,
  // are both destroyed by hand.
  eng::DestroyImmediate(shown);
  eng::DestroyImmediate(built);
}

}  // namespace dice_toolbar_test
