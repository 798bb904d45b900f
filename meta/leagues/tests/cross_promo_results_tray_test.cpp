// The results-screen promotion tray as the results screens meet it: made only on a long
// enough phone, opened only when ready and attached, one impression per button and showing
// for the first ten buttons, the bounce of the first five buttons one after another, the
// scroll, a layout change that puts everything back, and the name of the way it opens.
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"
#include "meta/leagues/crosspromo/controller_zvm_cross_promo_tray.h"
#include "meta/leagues/crosspromo/template_zvm_cross_promo_tray.h"
#include "meta/leagues/crosspromo/tray_zvm_cross_promo_result_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/crosspromo/data_zvm_cross_promo.h"
#include "meta/leagues/leagues/port_zvm_leagues_shell.h"
#include "testing/frame_driver.h"

namespace cross_promo_results_tray_test {

using ZVM::CrossPromo::Element_ZVM_Cross_Promo_Tray_Scrolling_Results;
using ZVM::CrossPromo::Manager_ZVM_Cross_Promo;
using ZVM::CrossPromo::ResultsTrayOpenAnimType;
using ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen;
using ZVM::CrossPromo::UI::Button_ZVM_Cross_Promo;

// Row, content and view widths are multiples of this, so a test can work out positions from its
// button count: three buttons give a row 240 wide, twelve give 960.
constexpr float kButtonWidth = 80.0f;

// Drives real trays against one real manager, with time moved by hand. Tests usually call Assign,
// then MakeTray, then AttachCrossPromoTray and OpenCrossPromoTray, and read the result from the
// variant in crossPromoTray. The scene objects are held by plain pointers and the fixture deletes
// none of them itself.
class CrossPromoResultsTrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen size is static state that one test changes, so it is set again before each test.
    // It must stand before MakeTray, because the tray decides from the screen's shape during its
    // setup whether to make a variant.
    eng::Screen::SetSize(1080, 1920);  // 16:9
    timers_ = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    tweens_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    promo_ = eng::SceneObject::Create("CrossPromo")->AddComponent<Manager_ZVM_Cross_Promo>();
  }

  // A promotion for the results tag of the button.
  void Assign(int button) {
    // The key has to equal the button's tag after setup, which carries the "results-" prefix:
    // Assign(1) serves the button whose template tag is "tray1". The promotion and its picture go
    // into two separate maps under that same key.
    const std::string tag = "results-tray" + std::to_string(button);
    auto spot = std::make_shared<ZVM::CrossPromo::Data_ZVM_Cross_Promo_Spot>(nullptr, nullptr);
    spot->titleText = tag;
    promo_->vqxAssignedPromos[tag] = spot;
    promo_->crossPromoImages[tag] = std::make_shared<eng::Texture2D>(2, 2);
  }

  // A variant template with the given buttons (tags "tray0" ...), each 80 wide with its image
  // at (0, 0), in a content row as wide as its view, over a 140-high background.
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* MakeTemplate(int buttons) {
    eng::SceneObject* object = eng::SceneObject::Create("ResultsLayout");
    object->AddComponent<eng::LayoutRect>();
    auto* element = object->AddComponent<Element_ZVM_Cross_Promo_Tray_Scrolling_Results>();
    eng::SceneObject* background = eng::SceneObject::Create("Background", object);
    background->AddComponent<eng::LayoutRect>()->SetSizeDelta(eng::Vector2(1080.0f, 140.0f));
    element->trayBackground = background;
    element->trayBackgroundImg = background->AddComponent<eng::Image>();
    eng::SceneObject* blocker = eng::SceneObject::Create("Blocker", object);
    blocker->AddComponent<eng::LayoutRect>();
    element->inputBlocker = blocker->AddComponent<KVX::KVXNonDrawableGraphic>();
    eng::SceneObject* content = eng::SceneObject::Create("Content", object);
    auto* contentRect = content->AddComponent<eng::LayoutRect>();
    // At least one button's width is used, so a template asked for with no buttons still gets a
    // content rectangle 80 wide instead of an empty one.
    const float width = kButtonWidth * static_cast<float>(std::max(buttons, 1));
    contentRect->SetSizeDelta(eng::Vector2(width, 140.0f));
    element->trayContentContainer = content;
    element->trayContentRect = contentRect;
    element->trayRootContainer = contentRect;
    // The view is exactly as wide as the row, so no button lies outside it. The impression test
    // depends on this: with twelve buttons, a missing report can't be put down to a button being
    // out of sight.
    eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", object);
    scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta(eng::Vector2(width, 140.0f));
    auto* view = scroll->AddComponent<eng::ScrollView>();
    eng::SceneObject* row = eng::SceneObject::Create("Row", content);
    auto* rowRect = row->AddComponent<eng::LayoutRect>();
    rowRect->SetSizeDelta(eng::Vector2(width, 140.0f));
    view->SetContent(rowRect);
    element->scrollView = view;
    element->scrollingContent = rowRect;
    for (int i = 0; i < buttons; ++i) {
      eng::SceneObject* buttonObject = eng::SceneObject::Create("tray" + std::to_string(i), row);
      buttonObject->AddComponent<eng::LayoutRect>()->SetSizeDelta(
          eng::Vector2(kButtonWidth, kButtonWidth));
      auto* button = buttonObject->AddComponent<Button_ZVM_Cross_Promo>();
      button->crossPromoTag =
          i == 0 ? "results-tray0" : "tray" + std::to_string(i);  // one already a results tag
      button->button = buttonObject->AddComponent<KVX::KVXTMPButton>();
      button->button->label =
          eng::SceneObject::Create("Label", buttonObject)->AddComponent<eng::Label>();
      eng::SceneObject* picture = eng::SceneObject::Create("Image", buttonObject);
      picture->AddComponent<eng::LayoutRect>();
      button->image = picture->AddComponent<eng::RawImage>();
      // The order of this list is the order that counts: the bounce runs along it, and the limits
      // of five bounces and ten impressions are taken by position in it.
      element->crossPromoButtons.emplace_back(button);
    }
    // Switched off once complete. A variant is expected to be hidden after setup and to become
    // active when the tray opens.
    object->SetActive(false);
    return element;
  }

  // Builds a tray around a fresh template and sets it up. The bounce times are chosen for the
  // checks: button n starts n x 0.5 s after opening and first rises for 0.2 s, so that rise is
  // over before the next button starts.
  Tray_ZVM_Cross_Promo_Result_Screen* MakeTray(int buttons) {
    auto* tray =
        eng::SceneObject::Create("ResultsTray")->AddComponent<Tray_ZVM_Cross_Promo_Result_Screen>();
    tray->scrollingTrayPhonePortraitPrefab = MakeTemplate(buttons);
    tray->bounce.startAnimDelay = 0.0f;
    tray->bounce.buttonAnimInBetweenDelay = 0.5f;
    tray->bounce.buttonAnimHeight1 = 30.0f;
    tray->bounce.buttonAnimHeight2 = 10.0f;
    tray->bounce.buttonDropHeight = 5.0f;
    tray->bounce.buttonAnimUp1Duration = 0.2f;
    tray->bounce.buttonAnimUp2Duration = 0.2f;
    tray->bounce.buttonAnimDropDuration = 0.1f;
    // Setup comes last, since it works from the template assigned above. On a squat screen it
    // leaves crossPromoTray empty, so callers check that pointer before using the variant.
    tray->SetupCrossPromoResultsTray();
    return tray;
  }

  // Advances time in slices of 0.05 s, so timers and tweens meet many small frames and not one
  // large jump. The small margin keeps rounding in the running sum from adding a slice:
  // Step(0.15f) makes three, at t = 0, 0.05 and 0.10.
  void Step(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
      // Timers go before tweens, so a tween started by a timer that falls due in this slice
      // already exists when the tweens are updated.
      timers_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    }
  }

  // Height of the picture inside the button, not of the button itself: the bounce moves the
  // picture and leaves the button in its row. Rest is 0, so a value above 0 means the picture is
  // lifted.
  static float ImageY(Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant, int button) {
    return variant->crossPromoButtons[static_cast<size_t>(button)]
        ->buttonImageTransform->AnchoredPosition()
        .y;
  }
  // Reads the manager's running index, which is not set back between showings. Tests therefore
  // compare with a total: 10 after the first showing, 20 after the second.
  int Impressions() const {
    return promo_->currentResultPromoIndex;
  }  // each results impression moves it on

  // Constructed with the fixture, so it exists before SetUp creates the first scene object, and it
  // is destroyed after the test body has finished.
  testing_support::FrameDriver driver_;
  KVX::KVXTimerManager* timers_ = nullptr;
  KVX::KVXTweenManager* tweens_ = nullptr;
  Manager_ZVM_Cross_Promo* promo_ = nullptr;
};

TEST_F(CrossPromoResultsTrayTest, ASquatPhoneGetsNoTrayAndEveryCallOnItIsHarmless) {
  // 2048 / 1536 is about 1.33, against about 1.78 for the 1920 / 1080 set in SetUp. The promotion
  // is assigned all the same, so the screen's shape is the one reason left for having no tray.
  eng::Screen::SetSize(1536, 2048);  // 4:3
  Assign(0);
  Tray_ZVM_Cross_Promo_Result_Screen* tray = MakeTray(1);
  EXPECT_FALSE(tray->crossPromoTray);
  EXPECT_FALSE(tray->IsResultScreenTrayReady());
  tray->AttachCrossPromoTray();
  EXPECT_FALSE(tray->trayIsAttached);
  tray->OpenCrossPromoTray();
  tray->UpdateTrayOpenedPosition(true);
  tray->UpdateCrossPromoTrayVisibility(true);
  tray->HandleTrayLayoutChanged();
  tray->DetachCrossPromoTray();
  EXPECT_EQ(tray->GetResultsTrayHeight(true), 0.0f);
  EXPECT_EQ(tray->GetTrayOpenImpressionAnimationType(), "None");

  eng::Screen::SetSize(1080, 1920);
  Tray_ZVM_Cross_Promo_Result_Screen* tall = MakeTray(1);
  ASSERT_TRUE(tall->crossPromoTray);
  EXPECT_FALSE(tall->crossPromoTray->GetSceneObject()->ActiveSelf()) << "made hidden";
  // The height is that of the template's background, 140, and can be read while the variant is
  // still hidden.
  EXPECT_EQ(tall->GetResultsTrayHeight(false), 140.0f);
}

TEST_F(CrossPromoResultsTrayTest, ATrayOpensOnlyWhenReadyAndAttachedAndItsButtonsCarryResultsTags) {
  Tray_ZVM_Cross_Promo_Result_Screen* tray = MakeTray(2);
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant = tray->crossPromoTray.Get();
  ASSERT_NE(variant, nullptr);
  EXPECT_EQ(variant->crossPromoButtons[0]->crossPromoTag, "results-tray0")
      << "never prefixed twice";
  EXPECT_EQ(variant->crossPromoButtons[1]->crossPromoTag, "results-tray1");
  // Counts opening reports from before the first attempt. The value of 1 checked further down
  // therefore also shows that the two refused openings reported nothing.
  int opened = 0;
  promo_->resultsTrayImpressions += rt::Delegate<void(Manager_ZVM_Cross_Promo::TagMap)>(
      [&opened](Manager_ZVM_Cross_Promo::TagMap) { ++opened; });
  tray->AttachCrossPromoTray();
  tray->OpenCrossPromoTray();
  EXPECT_FALSE(variant->IsTrayOpen()) << "no button has a promotion";

  Assign(1);
  // This promotion arrives after the tray was set up, so the event with its full tag tells the
  // tray's button that it is ready. In the other tests the promotions are assigned before the tray
  // is made, and no event is needed.
  promo_->CrossPromoAdReady.Trigger("results-tray1");
  ASSERT_TRUE(tray->IsResultScreenTrayReady()) << "one ready button is enough";
  // Readiness and attachment are tested apart: the tray stays ready here, but opening it while
  // detached must do nothing. Attaching it again is enough to let the next call open it.
  tray->DetachCrossPromoTray();
  tray->OpenCrossPromoTray();
  EXPECT_FALSE(variant->IsTrayOpen()) << "not attached";
  tray->AttachCrossPromoTray();
  tray->OpenCrossPromoTray();
  EXPECT_TRUE(variant->IsTrayInteractable()) << "opened at once";
  EXPECT_TRUE(variant->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(variant->crossPromoButtons[0]->GetSceneObject()->ActiveSelf())
      << "no promotion: hidden";
  EXPECT_EQ(variant->activeCrossPromoButtons.size(), 1u);
  // Detaching an open tray also closes and hides it, so no separate close call is needed.
  tray->DetachCrossPromoTray();
  EXPECT_FALSE(variant->IsTrayOpen());
  EXPECT_FALSE(variant->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(tray->trayIsAttached);
}

TEST_F(CrossPromoResultsTrayTest, OfTwelveButtonsOnlyTheFirstTenReportOncePerShowing) {
  for (int i = 0; i < 12; ++i) Assign(i);
  Tray_ZVM_Cross_Promo_Result_Screen* tray = MakeTray(12);
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant = tray->crossPromoTray.Get();
  ASSERT_NE(variant, nullptr);
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    tray->AttachCrossPromoTray();
    tray->OpenCrossPromoTray();
    EXPECT_EQ(Impressions(), 10 * showing)
        << "every button is in view; the eleventh and twelfth never report";
    // The scroll handler is called directly, with the same buttons still in view. A second report
    // from any of the first ten would push the total past 10 x showing.
    variant->OnScroll(eng::Vector2(0.5f, 0.0f));
    EXPECT_EQ(Impressions(), 10 * showing) << "once per showing";
    // Detaching ends the showing. The next attach and open let the same ten buttons report again,
    // which takes the index from 10 to 20.
    tray->DetachCrossPromoTray();
  }
  // Positions count from 0, so 10 is the eleventh button and the first one past the limit. A
  // negative position is refused too, instead of being used as an index.
  EXPECT_FALSE(tray->AttemptTriggerPromoImpression(10));
  EXPECT_FALSE(tray->AttemptTriggerPromoImpression(-1));
}

TEST_F(CrossPromoResultsTrayTest, TheBounceLiftsTheFirstFiveButtonsOneAfterAnother) {
  struct Case {
    int buttons;
    int bounced;
  };
  // One case below the limit and one above it: with three buttons all of them bounce, with eight
  // the pictures at positions 5, 6 and 7 must stay still.
  for (const Case& c : std::vector<Case>{{3, 3}, {8, 5}}) {
    SCOPED_TRACE(c.buttons);
    // The manager is shared by both cases, so the promotions of the previous one are dropped
    // before new ones are assigned.
    promo_->vqxAssignedPromos.clear();
    for (int i = 0; i < c.buttons; ++i) Assign(i);
    Tray_ZVM_Cross_Promo_Result_Screen* tray = MakeTray(c.buttons);
    // The selector decides how the tray opens, whatever the manager's pulse flag says, and has to
    // be set before OpenCrossPromoTray. It is handed the variant, which this one ignores.
    tray->SetTrayOpenAnimTypeSelector([](Element_ZVM_Cross_Promo_Tray_Scrolling_Results*) {
      return ResultsTrayOpenAnimType::Bounce;
    });
    Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant = tray->crossPromoTray.Get();
    tray->AttachCrossPromoTray();
    tray->OpenCrossPromoTray();
    EXPECT_EQ(tray->GetTrayOpenImpressionAnimationType(), "Bounce");
    EXPECT_TRUE(variant->inputBlocker->Enabled()) << "touches are caught while it bounces";
    Step(0.15f);
    EXPECT_GT(ImageY(variant, 0), 0.0f) << "the first goes up at once";
    EXPECT_EQ(ImageY(variant, 1), 0.0f) << "the second waits half a second";
    // Now 0.65 s after opening. The second button was due at 0.5 s, so it is 0.15 s into its first
    // rise of 0.2 s.
    Step(0.5f);
    EXPECT_GT(ImageY(variant, 1), 0.0f);
    float highest = 0.0f;
    // Sampled after each slice, because a picture that rose and fell again would look untouched at
    // the end. These 3 s bring the time to 3.65 s, while the fifth button starts at 4 x 0.5 = 2.0
    // s and so has 1.65 s to come back to rest.
    for (int t = 0; t < 60; ++t) {
      Step(0.05f);
      for (int b = c.bounced; b < c.buttons; ++b) highest = std::max(highest, ImageY(variant, b));
    }
    EXPECT_EQ(highest, 0.0f) << "buttons past the fifth never move";
    for (int b = 0; b < c.buttons; ++b)
      EXPECT_EQ(ImageY(variant, b), 0.0f) << "back where they started";
    EXPECT_FALSE(variant->IsOpenAnimationPlaying());
    EXPECT_FALSE(variant->inputBlocker->Enabled());
    eng::DestroyImmediate(tray->GetSceneObject());
  }
}

// The shipped results tray: its variants carry results-tagged buttons; opened with a bounce, a
// touch on the strip while the buttons bounce reaches the blocker, which reports it to the
// manager, and the blocker lets touches through again once the bounce is over.
TEST_F(CrossPromoResultsTrayTest, TheShippedTrayReportsATouchDuringItsBounce) {
  namespace Shipped = ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray;
  for (int i = 0; i < Shipped::kResultsButtons; ++i) Assign(i);
  auto* tray = Shipped::BuildResultsTray()->GetComponent<Tray_ZVM_Cross_Promo_Result_Screen>();
  ASSERT_NE(tray, nullptr);
  // The shipped tray needs the same setup call as the one from MakeTray before it has a variant to
  // look at.
  tray->SetupCrossPromoResultsTray();
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant = tray->crossPromoTray.Get();
  ASSERT_NE(variant, nullptr);
  ASSERT_EQ(variant->crossPromoButtons.size(), static_cast<size_t>(Shipped::kResultsButtons));
  EXPECT_EQ(variant->crossPromoButtons[0]->crossPromoTag, "results-tray0");
  int touched = 0;
  promo_->trayClickedDuringAnimation += rt::Delegate<void()>([&touched] { ++touched; });
  tray->SetTrayOpenAnimTypeSelector([](Element_ZVM_Cross_Promo_Tray_Scrolling_Results*) {
    return ResultsTrayOpenAnimType::Bounce;
  });
  tray->AttachCrossPromoTray();
  tray->OpenCrossPromoTray();
  // The tray already counts as interactable while it bounces. It is the enabled blocker that
  // catches touches during that time.
  ASSERT_TRUE(variant->IsTrayInteractable());
  ASSERT_TRUE(variant->inputBlocker->Enabled());
  auto* press = variant->inputBlocker->GetSceneObject()->GetComponent<eng::Button>();
  ASSERT_NE(press, nullptr);
  press->Press();
  EXPECT_EQ(touched, 1);
  // The shipped tray brings its own bounce times, so the loop waits for the end of the animation
  // instead of a fixed time. It gives up after 100 x 0.05 = 5 s, and the next check then fails
  // instead of the test hanging.
  for (int t = 0; t < 100 && variant->IsOpenAnimationPlaying(); ++t) Step(0.05f);
  EXPECT_FALSE(variant->IsOpenAnimationPlaying());
  EXPECT_FALSE(variant->inputBlocker->Enabled());
  EXPECT_EQ(touched, 1);
  eng::DestroyImmediate(tray->GetSceneObject());
}

// The shipped more-games tray holds its promotion buttons in its row, each hidden while the
// manager has no promotion for its tag.
TEST_F(CrossPromoResultsTrayTest, TheShippedMoreGamesTrayHoldsItsPromotionButtons) {
  namespace Shipped = ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray;
  eng::SceneObject* root = Shipped::Build();
  auto* controller = root->GetComponent<ZVM::CrossPromo::Controller_ZVM_Cross_Promo_Tray>();
  ASSERT_NE(controller, nullptr);
  // Fatal checks guard the indexing that follows: the single layout is read at position 0, and the
  // button count must match before the loop runs.
  ASSERT_EQ(controller->layoutPrefabs.size(), 1u);
  const auto& buttons = controller->layoutPrefabs[0]->crossPromoButtons;
  ASSERT_EQ(buttons.size(), static_cast<size_t>(Shipped::kTrayButtons));
  for (int i = 0; i < Shipped::kTrayButtons; ++i) {
    ASSERT_TRUE(buttons[i]);
    // These tags have no "results-" prefix, so the same number names different promotions here and
    // in the results tray.
    EXPECT_EQ(buttons[i]->crossPromoTag, "tray" + std::to_string(i));
    EXPECT_TRUE(buttons[i]->button);
    EXPECT_TRUE(buttons[i]->image);
    EXPECT_EQ(buttons[i]->GetSceneObject()->Parent(),
              controller->layoutPrefabs[0]->trayButtonsLayoutGroup->GetSceneObject());
  }
  eng::DestroyImmediate(root);
}

TEST_F(CrossPromoResultsTrayTest, ALayoutChangeMidBounceCancelsItAndPutsEveryImageBack) {
  for (int i = 0; i < 4; ++i) Assign(i);
  Tray_ZVM_Cross_Promo_Result_Screen* tray = MakeTray(4);
  tray->SetTrayOpenAnimTypeSelector([](Element_ZVM_Cross_Promo_Tray_Scrolling_Results*) {
    return ResultsTrayOpenAnimType::Bounce;
  });
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant = tray->crossPromoTray.Get();
  tray->AttachCrossPromoTray();
  tray->OpenCrossPromoTray();
  // 0.7 s in, the second button has been moving for 0.2 s, while the third and fourth, due at 1.0
  // s and 1.5 s, are still waiting. The layout change thus has to deal with both running moves and
  // pending starts.
  Step(0.7f);
  ASSERT_GT(ImageY(variant, 1), 0.0f);
  tray->HandleTrayLayoutChanged();
  EXPECT_FALSE(variant->IsOpenAnimationPlaying());
  for (int b = 0; b < 4; ++b) EXPECT_EQ(ImageY(variant, b), 0.0f);
  EXPECT_FALSE(variant->inputBlocker->Enabled());
  // Runs on to 2.7 s, past the times at which the third and fourth buttons would have started.
  Step(2.0f);
  for (int b = 0; b < 4; ++b) EXPECT_EQ(ImageY(variant, b), 0.0f) << "nothing left running";
}

TEST_F(CrossPromoResultsTrayTest, TheOpeningMatchesTheNameItReportsAndScrollsTheContentIn) {
  for (int i = 0; i < 3; ++i) Assign(i);
  Tray_ZVM_Cross_Promo_Result_Screen* tray = MakeTray(3);
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant = tray->crossPromoTray.Get();
  EXPECT_EQ(tray->GetTrayOpenImpressionAnimationType(), "None") << "the default: neither asked for";
  // No selector is set in this test, so the name comes from the manager's pulse flag and the
  // tray's own scroll setting. With both on, scrolling wins.
  promo_->pulseAnimationOnResultsScreenPromo = true;
  EXPECT_EQ(tray->GetTrayOpenImpressionAnimationType(), "Bounce");
  tray->SetAutoScrolling(true);
  EXPECT_EQ(tray->GetTrayOpenImpressionAnimationType(), "Scroll");
  tray->AttachCrossPromoTray();
  tray->OpenCrossPromoTray();
  eng::LayoutRect* content = variant->scrollingContent.Get();
  // A quarter of the row's width to the left: for three buttons, -0.25 x 240 = -60. The content
  // starts there as soon as the tray opens and slides to 0, so halfway checks expect a value
  // between the two.
  const float start = -0.25f * content->SizeDelta().x;
  EXPECT_EQ(content->AnchoredPosition().x, start);
  Step(0.5f);
  EXPECT_GT(content->AnchoredPosition().x, start);
  EXPECT_LT(content->AnchoredPosition().x, 0.0f);
  Step(1.0f);
  EXPECT_EQ(content->AnchoredPosition().x, 0.0f);
  EXPECT_FALSE(variant->IsOpenAnimationPlaying());
}

// The shell's toolbar: its top 200, its offset 35 for the current orientation.
class ToolbarShell final : public ZVM::Leagues::Port_ZVM_Leagues_Shell {
 public:
  void SetToolbarFarLeftButtonInteractable(bool) override {}
  void ShowLeaguesHelpPopup(const eng::Component*, const KVX::KVXStringBackedTextureAsset&,
                            const KVX::KVXStringBackedTextureAsset&,
                            const KVX::Localization::LocString&) override {}
  float GetToolbarTop() override { return 200.0f; }
  std::optional<float> GetToolbarOffsetY() override { return 35.0f; }
};

TEST_F(CrossPromoResultsTrayTest, TheTrayStandsAboveTheToolbarOrAtItsOffset) {
  Assign(0);
  Tray_ZVM_Cross_Promo_Result_Screen* tray = MakeTray(1);
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant = tray->crossPromoTray.Get();
  ToolbarShell shell;
  // The shell lives on this test's stack, so it has to be uninstalled before the test returns, or
  // the port would keep a pointer to a dead object.
  ZVM::Leagues::Port_ZVM_Leagues_Shell::Install(&shell);
  tray->UpdateTrayOpenedPosition(true);
  EXPECT_EQ(variant->GetOpenedPosition(), eng::Vector2(0.0f, 0.0f))
      << "not attached: nothing moves";
  tray->AttachCrossPromoTray();
  tray->UpdateTrayOpenedPosition(true);
  EXPECT_EQ(variant->GetOpenedPosition(), eng::Vector2(0.0f, 220.0f))
      << "the top plus the 20 buffer";
  // The offset is used as it is, without the buffer of 20 that is added to the toolbar's top.
  tray->UpdateTrayOpenedPosition(false);
  EXPECT_EQ(variant->GetOpenedPosition(), eng::Vector2(0.0f, 35.0f));
  tray->OpenCrossPromoTray();
  // The position was set while the tray was closed; opening is what places the variant there.
  EXPECT_EQ(variant->GetTransform()->LocalPosition().y, 35.0f);
  tray->UpdateTrayOpenedPosition(eng::Vector2(4.0f, 50.0f));
  EXPECT_EQ(variant->GetTransform()->LocalPosition(), eng::Vector3(4.0f, 50.0f, 0.0f))
      << "an open tray jumps there";
  EXPECT_EQ(tray->GetResultsTrayHeight(false), 140.0f);
  // 140 for the background plus the shell's offset of 35. The tray now stands at y = 50, so the
  // sum follows the toolbar's offset and not the tray's current position.
  EXPECT_EQ(tray->GetResultsTrayHeight(true), 175.0f);
  tray->UpdateTrayBackgroundColor(eng::Color::Red());
  EXPECT_EQ(variant->trayBackgroundImg->GetColor(), eng::Color::Red());
  ZVM::Leagues::Port_ZVM_Leagues_Shell::Uninstall(&shell);
}

// A tray destroyed while its variant bounces, or from inside the opening report, stops there.
TEST_F(CrossPromoResultsTrayTest, ATrayDestroyedMidOpeningLeavesNothingRunning) {
  // The two moments differ in what is on the call stack: in the first pass the tray is destroyed
  // between frames, in the second from inside its own OpenCrossPromoTray call, which must not
  // touch the tray once the report returns.
  for (const bool fromReport : {false, true}) {
    SCOPED_TRACE(fromReport);
    promo_->vqxAssignedPromos.clear();
    for (int i = 0; i < 3; ++i) Assign(i);
    Tray_ZVM_Cross_Promo_Result_Screen* tray = MakeTray(3);
    // This pointer tests false once its object is destroyed. The plain pointer gives no such sign
    // and must not be used after that.
    const eng::ObjPtr<Tray_ZVM_Cross_Promo_Result_Screen> alive(tray);
    tray->SetTrayOpenAnimTypeSelector([](Element_ZVM_Cross_Promo_Tray_Scrolling_Results*) {
      return ResultsTrayOpenAnimType::Bounce;
    });
    rt::Delegate<void(Manager_ZVM_Cross_Promo::TagMap)> destroy(
        [tray](Manager_ZVM_Cross_Promo::TagMap) { eng::DestroyImmediate(tray->GetSceneObject()); });
    if (fromReport) promo_->resultsTrayImpressions += destroy;
    tray->AttachCrossPromoTray();
    tray->OpenCrossPromoTray();
    if (!fromReport) {
      // Half of the first button's 0.2 s rise, so a move is under way and two more buttons are
      // still waiting to start.
      Step(0.1f);
      eng::DestroyImmediate(tray->GetSceneObject());
    }
    // The delegate holds the plain pointer to the destroyed tray, so it must not stay on the
    // manager, where a later report would call it again.
    promo_->resultsTrayImpressions -= destroy;
    // With three buttons the last would have started at 1.0 s, so 3 s gives a leftover timer or
    // tween time to run into the destroyed tray.
    Step(3.0f);
    EXPECT_FALSE(alive);
  }
}

}  // namespace cross_promo_results_tray_test
