// The dice screens' simple two-button popup, the info popup's page texts and the modular hint
// banner, over the view test scene with its tween manager stepped frame by frame.
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/ui/views/tests/view_test_scene.h"

namespace flow_simple_popups_test {

using KVX::KVXLayout;
using Rollmere::Banner_Roll_Mere_Modular_Hint;
using Rollmere::Controller_Roll_Mere_Info_Popup;
using Rollmere::Controller_Roll_Mere_Simple_Popup;
using Rollmere::Elements_Roll_Mere_Simple_Popup;

// Serves both as the layout type of the phone prefabs and as the layout given to Init, so the
// popup is set up for a type it holds.
const KVXLayout kPhonePortrait(KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any);
// Init is not given this type, so in the info popup test it stands for the layout that is present
// but not the one asked for.
const KVXLayout kTabletPortrait(KVXLayout::LayoutDevices::Tablet,
                                KVXLayout::LayoutOrientations::Portrait,
                                KVXLayout::LayoutAspectRatios::Any);

// Builds the popup by hand under parent: a root, a holder for layouts and one phone layout with
// its buttons. Without withLeft the layout's leftButton stays unset, which is the one-button form
// of the popup.
Controller_Roll_Mere_Simple_Popup* MakeSimplePopup(eng::SceneObject* parent, bool withLeft) {
  auto* root = eng::SceneObject::Create("SimplePopup", parent);
  root->AddComponent<eng::LayoutRect>();
  auto* popup = root->AddComponent<Controller_Roll_Mere_Simple_Popup>();
  auto* layouts = eng::SceneObject::Create("Layouts", root);
  // The holder is switched off so that the template layout under it does not act as a live part of
  // the scene.
  layouts->SetActive(false);
  auto* object = eng::SceneObject::Create("Phone", layouts);
  object->AddComponent<eng::LayoutRect>();
  auto* layout = object->AddComponent<Elements_Roll_Mere_Simple_Popup>();
  layout->_layoutType = kPhonePortrait;
  if (withLeft)
    layout->leftButton = eng::SceneObject::Create("Left", object)->AddComponent<eng::Button>();
  layout->rightButton = eng::SceneObject::Create("Right", object)->AddComponent<eng::Button>();
  popup->layoutPrefabs.emplace_back(layout);
  // Init comes last because it works from layoutPrefabs; the layout type and buttons have to be in
  // place by then.
  popup->Init(kPhonePortrait, KVXLayout());
  return popup;
}

// All callbacks write into one list, so comparing that list checks which action ran, how often,
// and that it came before the dismissal.
TEST(SimplePopupTest, EachButtonRunsItsSidesActionThenClosesThePopup) {
  struct Case {
    const char* name;
    bool withLeft;
    bool pressLeft;
    bool withAction;
    bool destroyInAction;
    // Holds the button actions alone; "dismissed" is added further down for the rows where the
    // popup lives on.
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"left with its action", true, true, true, false, {"left"}},
      {"right with its action", true, false, true, false, {"right"}},
      {"no left button: the right one closes", false, false, true, false, {"right"}},
      {"a side without an action only closes", true, true, false, false, {}},
      {"the action destroys the popup", true, false, true, true, {"right"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view_test::Scene scene;
    // The handle turns false once its object is destroyed, which lets the last row be checked
    // after the popup is gone.
    eng::ObjPtr<Controller_Roll_Mere_Simple_Popup> popup(MakeSimplePopup(scene.canvas, c.withLeft));
    std::vector<std::string> calls;
    if (c.withAction) {
      popup->SetOnLeftButtonClicked([&] { calls.push_back("left"); });
      // In the last row the popup is destroyed inside its own click callback, so the code that
      // called the action must not touch the popup on return.
      popup->SetOnRightButtonClicked([&] {
        calls.push_back("right");
        if (c.destroyInAction && popup) eng::DestroyImmediate(popup->GetSceneObject());
      });
    }
    popup->SetOnViewWasDismissed([&] { calls.push_back("dismissed"); });
    scene.ui->ShowView(popup.Get());
    scene.Settle();
    // The displayed element is read next, so the test has to stop here if the popup did not come
    // up.
    ASSERT_TRUE(scene.ui->IsViewDisplayed(popup.Get()));
    Elements_Roll_Mere_Simple_Popup* shown = popup->currentlyDisplayedElement();
    (c.pressLeft ? shown->leftButton : shown->rightButton)->Press();
    scene.Settle();
    // Extra frames after the settling give any leftover tween or callback a chance to run against
    // a popup that may be destroyed.
    scene.Frames(3);
    std::vector<std::string> expected = c.expected;
    // A destroyed popup is expected to report no dismissal. The first row therefore expects left,
    // dismissed; the row without actions just dismissed; the last row just right.
    if (!c.destroyInAction) expected.push_back("dismissed");
    EXPECT_EQ(calls, expected);
    // The handle is tested first so that a destroyed popup is not passed to the UI manager.
    EXPECT_FALSE(popup && scene.ui->IsViewDisplayed(popup.Get()));
  }
}

// Both sides have an action here, so the absence of "right" from the list proves that the back key
// took the left side and did not run both.
TEST(SimplePopupTest, TheBackKeyAnswersAsTheLeftButtonAndClosesThePopup) {
  view_test::Scene scene;
  eng::ObjPtr<Controller_Roll_Mere_Simple_Popup> popup(MakeSimplePopup(scene.canvas, true));
  std::vector<std::string> calls;
  popup->SetOnLeftButtonClicked([&] { calls.push_back("left"); });
  popup->SetOnRightButtonClicked([&] { calls.push_back("right"); });
  popup->SetOnViewWasDismissed([&] { calls.push_back("dismissed"); });
  scene.ui->ShowView(popup.Get());
  scene.Settle();
  EXPECT_TRUE(scene.ui->OnAndroidBackButtonPressed()) << "consumed: the app stays in front";
  scene.Settle();
  scene.Frames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"left", "dismissed"}));
  EXPECT_FALSE(scene.ui->IsViewDisplayed(popup.Get()));
}

// The popup is set up for the phone, yet the text must also reach the tablet layout, so that a
// later change of layout shows the same page text.
TEST(InfoPopupTest, APagesTextIsWrittenInEveryLayout) {
  view_test::Scene scene;
  auto* root = eng::SceneObject::Create("InfoPopup", scene.canvas);
  root->AddComponent<eng::LayoutRect>();
  auto* popup = root->AddComponent<Controller_Roll_Mere_Info_Popup>();
  auto* layouts = eng::SceneObject::Create("Layouts", root);
  layouts->SetActive(false);
  for (const KVXLayout& type : {kPhonePortrait, kTabletPortrait}) {
    auto* object = eng::SceneObject::Create("Layout", layouts);
    object->AddComponent<eng::LayoutRect>();
    auto* layout = object->AddComponent<ZVM::Shell::Elements_ZVM_Paginated_Popup>();
    layout->_layoutType = type;
    for (int i = 0; i < 2; ++i) {
      auto* pageObject = eng::SceneObject::Create("Page", object);
      auto* page = pageObject->AddComponent<ZVM::Shell::Page_ZVM_Paginated_Popup>();
      page->_pageText = eng::SceneObject::Create("Text", pageObject)->AddComponent<eng::Label>();
      layout->pages.emplace_back(page);
    }
    popup->layoutPrefabs.emplace_back(layout);
  }
  popup->Init(kPhonePortrait, KVXLayout());
  // The loop at the end would pass on an empty list, so the count of two is made certain first.
  ASSERT_EQ(popup->GetInstancedLayouts().size(), 2u);
  popup->SetTextOnPage("Second page", 1);
  // Index 5 lies past the two pages and must be ignored. Clamping it to the last page would
  // overwrite index 1 and fail the check below.
  popup->SetTextOnPage("Out of range", 5);
  for (const auto& layout : popup->GetInstancedLayouts()) {
    EXPECT_EQ(layout->GetPages()[1]->pageText(), "Second page");
    EXPECT_NE(layout->GetPages()[0]->pageText(), "Second page");
  }
}

class HintBannerTest : public ::testing::Test {
 protected:
  // The banner starts switched off, so Up() being true after a show proves that the show call
  // itself switched the object on.
  void SetUp() override {
    auto* object = eng::SceneObject::Create("Banner", scene_.canvas);
    object->AddComponent<eng::LayoutRect>();
    banner_ = object->AddComponent<Banner_Roll_Mere_Modular_Hint>();
    banner_->hintTextTMP = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
    banner_->hintFadeTarget = object->AddComponent<eng::CanvasGroup>();
    object->SetActive(false);
  }
  float Alpha() const { return banner_->hintFadeTarget->Alpha(); }
  // False both for a hidden banner and for a destroyed one; the handle is tested before the object
  // behind it is used.
  bool Up() const { return banner_ && banner_->GetSceneObject()->ActiveSelf(); }

  view_test::Scene scene_;
  eng::ObjPtr<Banner_Roll_Mere_Modular_Hint> banner_;
};

// Frames are 0.05 s long. The first show fades in until 0.5 s, stays until 1.5 s and fades out
// until 2.0 s. The checks fall at 0.6 s (fully visible), 1.8 s (partly faded) and 2.8 s (gone,
// callback run once).
TEST_F(HintBannerTest, ItFadesInStaysAndFadesOutOrStaysUntilHidden) {
  int done = 0;
  banner_->ShowBannerWithText("Hint", 0.5f, 1.0f, 0.5f, [&] { ++done; });
  EXPECT_TRUE(Up());
  EXPECT_EQ(banner_->hintTextTMP->Text(), "Hint");
  scene_.Frames(12);  // 0.6 s
  EXPECT_NEAR(Alpha(), 1.0f, 1e-3f);
  scene_.Frames(24);  // 1.8 s
  EXPECT_LT(Alpha(), 1.0f);
  scene_.Frames(20);
  EXPECT_NEAR(Alpha(), 0.0f, 1e-3f);
  EXPECT_EQ(done, 1);

  // A negative fade-out keeps it up until HideBanner.
  done = 0;
  // One hundred frames are 5 s, far beyond the 0.7 s of fade-in and stay, so a fade-out that
  // started by itself would be over by the check.
  banner_->ShowBanner(0.2f, 0.5f, -1.0f, [&] { ++done; });
  scene_.Frames(100);
  EXPECT_TRUE(Up());
  EXPECT_NEAR(Alpha(), 1.0f, 1e-3f);
  banner_->HideBanner(0.2f, 0.0f, [&] { ++done; });
  scene_.Frames(10);
  EXPECT_NEAR(Alpha(), 0.0f, 1e-3f);
  // Both calls count into the same variable, so a total of one means that the show and the hide
  // together ran a single callback.
  EXPECT_EQ(done, 1);
}

// Five frames are 0.25 s of a 1.0 s fade-in, which leaves the alpha strictly between its ends when
// the cancel comes.
TEST_F(HintBannerTest, ACancelDuringTheFadeInHidesItAtOnceWithoutItsCallback) {
  int done = 0;
  banner_->ShowBannerWithText("Hint", 1.0f, 1.0f, 0.5f, [&] { ++done; });
  scene_.Frames(5);
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_LT(Alpha(), 1.0f);
  banner_->CancelHintUI();
  EXPECT_FALSE(Up());
  // Four seconds outlast the whole 2.5 s sequence, so a tween that survived the cancel would have
  // reached its callback by now.
  scene_.Frames(80);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(banner_->fadeInTweener);
  EXPECT_FALSE(banner_->fadeOutTweener);
}

// The banner is destroyed from within its own tween's callback, so neither the banner nor the
// tween step may use it afterwards. The sequence lasts 0.3 s and the first run of frames 1 s.
TEST_F(HintBannerTest, TheFadeOutsCallbackMayDestroyTheBanner) {
  banner_->ShowBanner(0.1f, 0.1f, 0.1f, [this] {
    if (banner_) eng::DestroyImmediate(banner_->GetSceneObject());
  });
  scene_.Frames(20);
  EXPECT_FALSE(banner_);
  // There is nothing to compare here; the frames simply have to pass with the banner gone.
  scene_.Frames(5);
}

}  // namespace flow_simple_popups_test
