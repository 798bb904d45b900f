// The avatar selector over a real view stack, carousel and audio manager: side taps sliding
// one avatar with wrap-round, a tap that ends a drag, done while moving, the tick sounds,
// showing without data, hiding and showing again, and actions that destroy the popup.
#include "meta/shell/ui/controller_zvm_avatar_selector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "meta/progression/audio/manager_zvm_audio.h"

namespace controller_zvm_avatar_selector_test {

using ZVM::Shell::Cell_ZVM_Avatar_Selector;
using ZVM::Shell::Controller_ZVM_Avatar_Selector;
using ZVM::Shell::Definition_ZVM_Avatar;
using ZVM::Shell::Elements_ZVM_Avatar_Selector;
using ZVM::Shell::Hook_ZVM_Audio;
using ZVM::Shell::Hook_ZVM_Audio_Ptr;

// Drives the selector as a player would and checks which avatar is centred, what is reported and
// which sounds were asked for. Open builds a selector with five avatars, shows it on the scene's
// view stack and runs 0.3 s; Run then moves engine frames and view-stack frames forward together.
// Sounds are not heard but counted, as requests in the audio manager's lists that carry a given
// hook. The audio manager lasts for a whole test while selectors may be opened and destroyed
// several times in it, so counts taken across several selectors are compared as differences.
class Audio : public ZVM::Shell::Manager_ZVM_Audio {
 public:
  const ZVM::Shell::Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }
  ZVM::Shell::Hooks_ZVM_Audio hooks;
};

// Adds nothing of its own; one test puts it in the scene for the frame rate limiter that comes
// with the base class.
class TestApp : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
};

// Plays sees a request only while it is in the manager's lists, so the clips are meant to outlast
// the short time a test runs.
Hook_ZVM_Audio_Ptr LongHook(const std::string& name) {
  return std::make_shared<Hook_ZVM_Audio>(std::make_shared<eng::AudioClip>(name, 60000, 1, 1000),
                                          false);
}

class ShellAvatarSelectorTest : public ::testing::Test {
 public:
  void SetUp() override {
    audio = eng::SceneObject::Create("Audio")->AddComponent<Audio>();
    audio->hooks.carouselScrollTick = LongHook("tick");
    audio->hooks.carouselArrowTap = LongHook("arrow");
    ZVM::Shell::Manager_ZVM_Audio::SetZvmInstance(audio);
  }

  // Five avatars, ids 101 … 105, starting at start (none: SetData not called).
  void Open(std::optional<int32_t> start) {
    selector = Controller_ZVM_Avatar_Selector::Create(scene.root->GetSceneObject());
    // Comes before the avatars are loaded and the view is shown, so the start index is known by
    // then. Leaving it out is a case of its own, tested further down.
    if (start) selector->SetData(*start);
    std::vector<Definition_ZVM_Avatar> avatars;
    // Ids run from 101 while the carousel counts from 0, so index 2 is id 103; expected ids are
    // written as 101 plus the index.
    for (int32_t id = 101; id <= 105; ++id)
      avatars.push_back({id, "avatars/" + std::to_string(id), nullptr});
    selector->LoadWithAvatarDefinitions(avatars);
    // Appends, so when a test opens several selectors the ids of earlier ones stay in the list.
    selector->SetOnDoneButtonPressed([this](int32_t id) { done.push_back(id); });
    scene.ui->ShowView(selector.Get());
    Run(0.3f);
  }
  // Engine frames (the carousel) and view-stack frames, for the given time.
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 0.05 s gives 3 frames, 0.3 s gives 18.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      scene.driver.Tick();
      scene.Frame(1.0f / 60.0f);
    }
  }
  // Looked up afresh on each call, because the element changes with every Open; a saved pointer is
  // good only until that selector is destroyed.
  Elements_ZVM_Avatar_Selector* E() const { return selector->currentlyDisplayedElement(); }
  int32_t Centred() const { return E()->GetCurrDataIndexFromCarousel(); }
  int Plays(const Hook_ZVM_Audio_Ptr& hook) const {
    int count = 0;
    // A request just made may still be waiting in requestsToAdd, so both lists are counted and a
    // sound shows up whether or not a frame has run since.
    for (const auto* list : {&audio->activeRequests(), &audio->requestsToAdd()}) {
      // Matches the hook object itself, not its clip or name.
      for (const auto& request : *list) count += request->requestedHook == hook ? 1 : 0;
    }
    return count;
  }
  int Ticks() const { return Plays(audio->hooks.carouselScrollTick); }
  int Arrows() const { return Plays(audio->hooks.carouselArrowTap); }
  // A click at fraction f of the carousel's width.
  void ClickAt(float f, bool endsDrag = false) {
    // Corners 0 and 2 are diagonal opposites, which is enough for the left and right edges. They
    // are turned into screen points because a pointer event carries screen coordinates. With edges
    // at 100 and 500, f = 0.1 gives x = 140.
    const auto corners = E()->carouselTransform->WorldCorners();
    const float left = eng::RectUtility::WorldToScreenPoint(scene.ui->GetUiCamera(), corners[0]).x;
    const float right = eng::RectUtility::WorldToScreenPoint(scene.ui->GetUiCamera(), corners[2]).x;
    eng::PointerEventData data;
    data.position = {left + f * (right - left), 0};
    data.dragging = endsDrag;
    // Handed straight to the carousel, so no raycast or event system takes part.
    E()->carousel->OnPointerClick(data);
  }

  view_test::Scene scene;
  Audio* audio = nullptr;
  // Tests false once the selector is destroyed, which lets a test ask whether it is still there.
  eng::ObjPtr<Controller_ZVM_Avatar_Selector> selector;
  std::vector<int32_t> done;
};

TEST_F(ShellAvatarSelectorTest, TheShownSelectorHoldsOnlyTheLayoutItMade) {
  Open(0);
  int layouts = 0;
  // A template or a second layout left under the selector would raise this count above one.
  for (eng::SceneObject* child : selector->GetSceneObject()->Children())
    layouts += child->Name() == "Layout" ? 1 : 0;
  EXPECT_EQ(layouts, 1);
  ASSERT_NE(E(), nullptr);
  EXPECT_TRUE(E()->GetSceneObject()->ActiveInHierarchy());
}

TEST_F(ShellAvatarSelectorTest, SideTapsSlideOneAvatarRoundTheEndsAndTheMiddleDoesNothing) {
  struct Case {
    int32_t start;
    float at;
    int32_t centred;
    int arrows;
  };
  // The first two cases wrap past an end: 0 to 4 and 4 to 0. The points 0.29 and 0.71 lie close to
  // the middle and must still count as side taps, which limits how wide the dead zone round 0.5
  // may be.
  for (const Case c : {Case{0, 0.1f, 4, 1}, Case{4, 0.9f, 0, 1}, Case{2, 0.5f, 2, 0},
                       Case{2, 0.29f, 1, 1}, Case{2, 0.71f, 3, 1}}) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << " at " << c.at);
    Open(c.start);
    ASSERT_EQ(Centred(), c.start);
    // Counts from earlier cases are still in the audio manager's lists, so this case is measured
    // as the difference from here.
    const int arrows = Arrows();
    const int ticks = Ticks();
    ClickAt(c.at);
    Run(0.2f);
    // After 0.2 s a 0.25 s slide is still under way; the next 0.1 s takes it past its end. The
    // middle tap must not have started one at all.
    EXPECT_EQ(E()->carousel->IsTweening(), c.arrows == 1) << "a slide takes 0.25 s";
    Run(0.1f);
    EXPECT_FALSE(E()->carousel->IsTweening());
    EXPECT_EQ(Centred(), c.centred);
    EXPECT_EQ(Arrows() - arrows, c.arrows);
    EXPECT_EQ(Ticks() - ticks, 0) << "a slide sounds the arrow only";
    E()->OnDoneButtonPressed();
    EXPECT_EQ(done.back(), 101 + c.centred);
    // Removes this case's selector before the next Open adds another to the same scene.
    eng::DestroyImmediate(selector->GetSceneObject());
  }
}

TEST_F(ShellAvatarSelectorTest, ATapThatEndsADragDoesNotMoveIt) {
  Open(1);
  // At 0.05 an ordinary tap would slide to avatar 0, so only the dragging flag can keep avatar 1
  // in place.
  ClickAt(0.05f, true);
  Run(0.3f);
  EXPECT_EQ(Centred(), 1);
  EXPECT_EQ(Arrows(), 0);
}

TEST_F(ShellAvatarSelectorTest, DoneWhileMovingReportsTheAvatarCentredAfterAnImmediateSnap) {
  Open(0);
  // Drifting with the centre over avatar 2, a little past its middle.
  Elements_ZVM_Avatar_Selector* e = E();
  const float cell = e->savedCellViewSize;
  const float half = e->carouselTransform->Size().x * 0.5f;
  // The scroll position is the left edge of the view, so the centre sits half a width further on.
  // This puts the centre at 2.7 cells: over avatar 2, which spans 2.0 to 3.0, but past its middle
  // at 2.5.
  e->carousel->SetScrollPosition(2 * cell + 0.7f * cell - half);
  // The velocity makes the carousel count as moving when done is pressed.
  e->carousel->SetLinearVelocity(50);
  e->OnDoneButtonPressed();
  // No frame has run since the press, so the report and the snap to 2.5 cells both happen inside
  // the call.
  EXPECT_EQ(done, std::vector<int32_t>{103});
  EXPECT_NEAR(e->carousel->ScrollPosition() + half, 2.5f * cell, 0.01f) << "snapped at once";
  EXPECT_FALSE(e->carousel->IsTweening());
}

TEST_F(ShellAvatarSelectorTest, TheTickSoundsPerAvatarPassingTheCentreInASoundedJumpOnly) {
  Open(0);
  EXPECT_EQ(Ticks(), 0) << "not for the opening jump";
  // The last argument asks for sound. From 0 to 2 the centre is reached by avatar 1 and then by 2,
  // hence two ticks.
  E()->JumpToDataIndex(2, 0.5f, eng::ScrollerTween::Eased(eng::Ease::OutQuad), true);
  Run(0.6f);
  EXPECT_EQ(Centred(), 2);
  EXPECT_EQ(Ticks(), 2) << "avatars 1 and 2 reached the centre";
  // From the last avatar to the first the short way, round the loop: 4 → 0.
  E()->JumpToDataIndex(4, 0.0f, eng::ScrollerTween::Immediate(), false);
  // Going the long way, past 3, 2 and 1 to 0, would add four ticks and give 6 instead of 3.
  E()->JumpToDataIndex(0, 0.5f, eng::ScrollerTween::Eased(eng::Ease::OutQuad), true);
  Run(0.6f);
  EXPECT_EQ(Centred(), 0);
  EXPECT_EQ(Ticks(), 3) << "one more: avatar 0 reached the centre";
  E()->JumpToDataIndex(1, 0.5f, eng::ScrollerTween::Eased(eng::Ease::OutQuad), false);
  Run(0.6f);
  EXPECT_EQ(Ticks(), 3) << "a jump without sound";
}

TEST_F(ShellAvatarSelectorTest, ShowingWithoutDataLogsAndStartsAtTheFirst) {
  // Has to exist before Open, since the error is logged while the selector is being shown.
  eng::LogCapture logs;
  Open(std::nullopt);
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Error,
                    "Avatar Selector Controller (v2) was shown before SetData() was called"));
  EXPECT_EQ(Centred(), 0);
  EXPECT_EQ(selector->selectedIndex(), 0);
}

TEST_F(ShellAvatarSelectorTest, TheBackgroundIsDimmedBehindItAndATapThereLeavesItOpen) {
  Open(0);
  Run(0.5f);
  EXPECT_TRUE(scene.dimmer->isVisible());
  ASSERT_FALSE(scene.dimmer->users.empty());
  // The list holds pointers to the interface. The cast gives the selector's address as that
  // interface, which can differ from the address of the whole object.
  EXPECT_EQ(scene.dimmer->users.back().user, static_cast<KVX::KVXIDimmableView*>(selector.Get()));
  // Calls the dimmer's click handler directly; the popup has to survive it and report nothing.
  scene.dimmer->OnEventTriggerClicked();
  Run(0.5f);
  ASSERT_TRUE(selector);
  EXPECT_TRUE(scene.ui->IsViewDisplayed(selector.Get()));
  EXPECT_TRUE(done.empty());
  // Without a dimmer of its own the popup shows all the same.
  EXPECT_EQ(selector->dimmer(), nullptr);
}

TEST_F(ShellAvatarSelectorTest, HidingAndShowingKeepsTheCentredAvatar) {
  Open(1);
  ClickAt(0.9f);
  Run(0.3f);
  ASSERT_EQ(Centred(), 2);
  Elements_ZVM_Avatar_Selector* e = E();
  e->GetSceneObject()->SetActive(false);
  EXPECT_TRUE(e->currentlyDisabled);
  // Moves the scroll away while hidden. Avatar 2 can come back only if the selector restores the
  // index it kept, not if it reads the scroll position again.
  e->carousel->SetScrollPosition(0);
  e->GetSceneObject()->SetActive(true);
  Run(0.1f);
  EXPECT_EQ(Centred(), 2);
  EXPECT_EQ(selector->selectedIndex(), 2);
  // The carousel's own group must be fully visible again after the jump back.
  EXPECT_FLOAT_EQ(e->carouselCanvasGroup->Alpha(), 1.0f);
}

TEST_F(ShellAvatarSelectorTest, TheCentredAvatarIsFullSizeAndItsNeighboursSmaller) {
  Open(2);
  ClickAt(0.9f);
  Run(0.5f);
  // Cells are recycled, so the test goes by each cell's dataIndex and not by its place in the
  // list.
  for (eng::RecyclingScrollerCell* cell : E()->carousel->ActiveCells()) {
    auto* avatar = dynamic_cast<Cell_ZVM_Avatar_Selector*>(cell);
    ASSERT_NE(avatar, nullptr);
    const float scale = avatar->cellBgImage->GetTransform()->LocalScale().x;
    // Opened at 2 and moved one to the right, so 3 is centred; its object is named after id 101 +
    // 3 = 104.
    if (cell->dataIndex == 3) {
      EXPECT_NEAR(scale, 1.0f, 1e-3f);
      EXPECT_NEAR(avatar->canvasGroup->Alpha(), 1.0f, 1e-3f);
      EXPECT_EQ(cell->GetSceneObject()->Name(), "Avatar_104");
    } else {
      EXPECT_LT(scale, 0.5f) << "data index " << cell->dataIndex;
    }
  }
}

TEST_F(ShellAvatarSelectorTest, TheFrameRateIsHeldWhileTheCarouselMovesAndLetGoWhenDismissed) {
  auto* app = eng::SceneObject::Create("App")->AddComponent<TestApp>();
  // The app is created before Open, so the limiter is already there when the selector adds its
  // blocker.
  ASSERT_NE(app->frameRateLimiter(), nullptr);
  const int before = app->frameRateLimiter()->blockerCount();
  Open(0);
  // Two things are tracked apart: the blocker stays registered for as long as the selector lives,
  // but it is enabled only while the carousel moves.
  EXPECT_EQ(app->frameRateLimiter()->blockerCount(), before + 1);
  EXPECT_FALSE(app->frameRateLimiter()->AreFrameRateBlockersEnabled()) << "at rest";
  ClickAt(0.9f);
  // Three frames in, well inside the 0.25 s slide.
  Run(0.05f);
  EXPECT_TRUE(app->frameRateLimiter()->AreFrameRateBlockersEnabled()) << "sliding";
  Run(0.3f);
  EXPECT_FALSE(app->frameRateLimiter()->AreFrameRateBlockersEnabled());
  // Watches the scene object, so the test can see after the dismissal that it was really destroyed
  // and not just hidden.
  eng::ObjPtr<eng::SceneObject> object(selector->GetSceneObject());
  selector->Dismiss();
  scene.Settle();
  Run(0.1f);
  EXPECT_EQ(app->frameRateLimiter()->blockerCount(), before);
  EXPECT_FALSE(object) << "a dismissed selector is destroyed";
}

// Each action may destroy the popup: nothing of it runs on after the action.
TEST_F(ShellAvatarSelectorTest, AnActionThatDestroysThePopupEndsItsWork) {
  // wire hands the destroying action to the selector as its callback; press then goes through the
  // real button, so the button's own handler is on the stack when the popup dies.
  struct Case {
    const char* name;
    std::function<void(ShellAvatarSelectorTest&, std::function<void()>)> wire;
    std::function<void(Elements_ZVM_Avatar_Selector&)> press;
  };
  const std::vector<Case> cases = {
      {"done",
       [](ShellAvatarSelectorTest& t, std::function<void()> kill) {
         t.selector->SetOnDoneButtonPressed([kill](int32_t) { kill(); });
       },
       [](Elements_ZVM_Avatar_Selector& e) { e.doneButton->OnClick().Invoke(); }},
      {"edit name",
       [](ShellAvatarSelectorTest& t, std::function<void()> kill) {
         t.selector->SetOnEditNameButtonPressed(kill);
       },
       [](Elements_ZVM_Avatar_Selector& e) { e.editNameButton->OnClick().Invoke(); }},
      {"back",
       [](ShellAvatarSelectorTest& t, std::function<void()> kill) {
         t.selector->SetOnBackButtonPressed(kill);
       },
       [](Elements_ZVM_Avatar_Selector& e) { e.backButton->OnClick().Invoke(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(1);
    eng::ObjPtr<eng::SceneObject> object(selector->GetSceneObject());
    int kills = 0;
    // The action refers to object and kills, which live to the end of this pass. It destroys only
    // if the object is still there, so a second call would be counted without destroying twice.
    c.wire(*this, [&] {
      ++kills;
      if (object) eng::DestroyImmediate(object.Get());
    });
    // The element passed here is destroyed during the call and must not be used afterwards.
    c.press(*E());
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(object);
    // Runs on without the popup, so work it left queued would come to light here.
    Run(0.1f);
  }
}

}  // namespace controller_zvm_avatar_selector_test
