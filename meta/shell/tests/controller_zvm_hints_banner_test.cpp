// The hint banner with its view over real tween and timer managers: the fade times, a banner
// that stays up, cancelling without the callback, the layout setters, and a callback that
// destroys the banner's owner.
#include "meta/shell/ui/controller_zvm_hints_banner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "testing/frame_driver.h"

namespace hints_banner_test {

using ZVM::Shell::Controller_ZVM_Hints_Banner;
using ZVM::Shell::Elements_ZVM_Hints_Banner;

// Fixture with one banner built in full. The managers are held by handles that can go null, and
// the banner by an owning pointer, so that a test can destroy or replace the banner while its
// timers still run.
class HintsBannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    Build(*banner);
  }
  // Gives a banner two layouts, Phone and Tablet, each with a 600 by 120 strip and a label.
  // displayedLayout is left unset, so a test that needs one has to pick it.
  void Build(Controller_ZVM_Hints_Banner& view) {
    eng::SceneObject* object = eng::SceneObject::Create("HintBanner");
    object->AddComponent<eng::LayoutRect>();
    view.bannerObject = object;
    view.hintFadeTarget = object->AddComponent<eng::CanvasGroup>();
    for (const char* name : {"Phone", "Tablet"}) {
      eng::SceneObject* layout = eng::SceneObject::Create(name, object);
      layout->AddComponent<eng::LayoutRect>();
      auto* e = layout->AddComponent<Elements_ZVM_Hints_Banner>();
      eng::SceneObject* strip = eng::SceneObject::Create("Strip", layout);
      strip->AddComponent<eng::LayoutRect>()->SetSizeDelta({600, 120});
      e->hintBanner = strip->AddComponent<eng::Image>();
      e->hintLabel = eng::SceneObject::Create("Label", layout)->AddComponent<eng::Label>();
      view.layouts.emplace_back(e);
    }
    // The object starts inactive, so a test that finds it active knows that ShowBannerWithText
    // switched it on.
    object->SetActive(false);
  }
  // Advances time in steps of 0.25 s and updates both managers by hand after each tick. Wait(1.0f)
  // takes four steps, at t = 0, 0.25, 0.5 and 0.75; the small tolerance keeps rounding from adding
  // a fifth.
  void Wait(float seconds) {
    for (float t = 0; t + 1e-4f < seconds; t += 0.25f) {
      driver.Tick(1);
      if (timers) timers->DoUpdate({0.25f, 0.25f});
      if (tweens) tweens->DoUpdate({0.25f, 0.25f});
    }
  }
  // Works only for a banner that went through Build, which is where hintFadeTarget is set.
  float Alpha() const { return banner->hintFadeTarget->Alpha(); }

  testing_support::FrameDriver driver{0.25};
  eng::ObjPtr<KVX::KVXTweenManager> tweens;
  eng::ObjPtr<KVX::KVXTimerManager> timers;
  std::unique_ptr<Controller_ZVM_Hints_Banner> banner =
      std::make_unique<Controller_ZVM_Hints_Banner>();
  int calls = 0;
};

TEST_F(HintsBannerTest, ABannerFadesOutAfterItsFadeInAndShowTimeThenCallsBack) {
  banner->ShowBannerWithText("Tap a die to keep it", 0.25f, 99.0f, 0.25f, [this] { ++calls; });
  EXPECT_TRUE(banner->bannerObject->ActiveSelf());
  for (const auto& layout : banner->layouts)
    EXPECT_EQ(layout->hintLabel->Text(), "Tap a die to keep it");
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  // Four steps cover the 0.25 s fade-in with room to spare, so the alpha has settled at 1.
  Wait(1.0f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // This makes 99.5 s of frames. With one frame taken by the manager 99.25 s count, which is
  // fade-in plus show time (0.25 + 99), so the fade-out is only about to start.
  Wait(98.5f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "still shown at 99.5 s of frames (one taken by the manager)";
  EXPECT_EQ(calls, 0);
  Wait(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(banner->isShowing());
  EXPECT_TRUE(banner->bannerObject->ActiveSelf()) << "it stays active at alpha 0";
}

TEST_F(HintsBannerTest, ANegativeFadeOutStaysUpAndCancellingHidesWithoutCallingBack) {
  banner->ShowBannerWithText("stay", 0.25f, 1.0f, -1.0f, [this] { ++calls; });
  Wait(300.0f);
  EXPECT_TRUE(banner->isShowing());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(calls, 0);

  banner->ShowBannerWithText("cancelled", 0.25f, 1.0f, 0.25f, [this] { ++calls; });
  Wait(0.5f);
  // Half a second into a run of 1.5 s, so the callback is still pending. Cancelling also
  // deactivates the object, unlike a finished fade-out, which leaves it active at alpha 0.
  banner->CancelHintUI();
  EXPECT_FALSE(banner->bannerObject->ActiveSelf());
  // Far longer than the second that remained, so a timer left behind by the cancel would show up
  // in calls.
  Wait(5.0f);
  EXPECT_EQ(calls, 0);
}

TEST_F(HintsBannerTest, WithoutAViewTheSameTimesRunAndNegativeFadeOutStillStays) {
  Controller_ZVM_Hints_Banner plain;
  plain.ShowBannerWithText("a", 0.25f, 0.5f, -1.0f, [this] { ++calls; });
  Wait(10.0f);
  EXPECT_TRUE(plain.isShowing());
  EXPECT_EQ(calls, 0);
  plain.ShowBannerWithText("b", 0.25f, 0.5f, 0.25f, [this] { ++calls; });
  // Without a view the whole run is 0.25 + 0.5 + 0.25 = 1 s. Three steps leave it one short, and
  // the fourth brings the callback.
  Wait(0.75f);
  EXPECT_EQ(calls, 0);
  Wait(0.25f);
  EXPECT_EQ(calls, 1);
}

TEST_F(HintsBannerTest, TheSettersReachTheLayoutsAndTheCallbackMayDestroyTheBanner) {
  banner->SetCanvasPosition({10, -40});
  for (const auto& layout : banner->layouts) {
    EXPECT_EQ(layout->GetSceneObject()->GetComponent<eng::LayoutRect>()->AnchoredPosition(),
              (eng::Vector2{10, -40}));
  }
  // SetWidth changes the displayed layout alone: the second strip becomes 800 wide while the first
  // keeps its 600. SetCanvasPosition above moved both.
  banner->displayedLayout = banner->layouts[1];
  banner->SetWidth(800);
  EXPECT_FLOAT_EQ(banner->layouts[1]
                      ->hintBanner->GetSceneObject()
                      ->GetComponent<eng::LayoutRect>()
                      ->SizeDelta()
                      .x,
                  800);
  EXPECT_FLOAT_EQ(banner->layouts[0]
                      ->hintBanner->GetSceneObject()
                      ->GetComponent<eng::LayoutRect>()
                      ->SizeDelta()
                      .x,
                  600);
  EXPECT_FLOAT_EQ(banner->GetHeight(), 120.0f);

  for (const bool withView : {true, false}) {
    SCOPED_TRACE(withView ? "view" : "plain");
    banner = std::make_unique<Controller_ZVM_Hints_Banner>();
    if (withView) Build(*banner);
    // The callback frees the banner that is calling it, so the banner must not touch its own
    // members afterwards. The lambda captures the fixture, which outlives the banner. The zero
    // fade-in also covers a run that starts with no fade.
    banner->ShowBannerWithText("gone", 0.0f, 0.25f, 0.25f, [this] { banner.reset(); });
    Wait(2.0f);
    EXPECT_EQ(banner, nullptr);
  }
}

}  // namespace hints_banner_test
