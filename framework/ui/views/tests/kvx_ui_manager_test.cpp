/*
 * Drives the UI manager and the tween manager by hand and checks what views, dimmers and listeners
 * are told, and in which order. Nothing moves by itself: a test calls DoUpdate or the scene's
 * Frame, which steps tweens first and the UI manager second. Views write their hooks into one
 * shared log, so most expectations compare that log with an ordered list; Events() leaves the
 * update entries out of it. A view made with presentation parameters slides over several frames,
 * while one made without them is shown or dismissed within the call. Several tests destroy a
 * manager from inside its own step or callback, after which it has to be looked up again through
 * instance().
 */
#include "framework/ui/views/kvx_ui_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/kvx_framework_ui_registration.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "testing/frame_driver.h"

namespace {

using Strings = std::vector<std::string>;
using view_test::DimmableView;
using view_test::Scene;
using view_test::TestView;

// Ends itself on its second step, so a test needs two updates to run it out. It starts out
// blocking the frame rate limiter; a test that wants a neutral tweener clears the flag.
struct FakeTweener : KVX::KVXTweenerBase {
  FakeTweener() { blockFrameRateLimiter = true; }
  void DoUpdate(KVX::KVXTimeVals) override {
    // The count goes up before the throw, so a failing first step leaves steps at 1. The next
    // update then makes it 2, which skips the throw and reaches EndTween.
    if (++steps == 1 && throwFirst) throw std::runtime_error("tween failed");
    if (steps >= 2) EndTween(false, false);
  }
  void PerformTween(float, bool) override {}
  int steps = 0;
  bool throwFirst = false;
};

// The UI slot reads null before any manager exists. After the install, the slots must return the
// very components added here, compared by pointer.
TEST(KVXFrameworkUi, InstalledSlotsReachTheLiveManagers) {
  testing_support::FrameDriver driver;
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::UI(), nullptr);
  auto* ui = eng::SceneObject::Create("UI")->AddComponent<view_test::TestUIManager>();
  auto* tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  KVX::InstallFrameworkUiManagers();
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::UI(), ui);
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::Tween(), tweens);
}

TEST(KVXTweenManager, FailingTweenIsLoggedAndBlockingIsRecorded) {
  testing_support::FrameDriver driver;
  auto* tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  auto failing = std::make_shared<FakeTweener>();
  // The failing tweener is started first, so the quiet one's step count shows whether the update
  // went on past the exception.
  failing->throwFirst = true;
  auto quiet = std::make_shared<FakeTweener>();
  quiet->blockFrameRateLimiter = false;
  tweens->StartTween(failing);
  tweens->StartTween(quiet);
  // The capture has to exist before the update that throws, or the error would be logged unseen.
  eng::LogCapture log;
  tweens->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_GE(log.Count(eng::LogLevel::Error), 1u);
  EXPECT_EQ(quiet->steps, 1);
  // The failing tweener is the one that blocks here, since quiet has cleared its flag. A step that
  // threw must therefore not drop the tweener from the blocking check.
  EXPECT_TRUE(tweens->AreBlockFrameRateTweenersActive());
  tweens->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));  // both complete
  // The counts are read after a third update, so the test leaves open whether finished tweeners
  // are removed in the update that ends them or in the following one.
  tweens->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_EQ(tweens->ManagedCount(), 0);
  EXPECT_FALSE(tweens->AreBlockFrameRateTweenersActive());
}

// A step that destroys the object carrying its manager.
struct DestroyingTweener : KVX::KVXTweenerBase {
  void DoUpdate(KVX::KVXTimeVals) override {
    ++steps;
    // This runs while the manager's own DoUpdate is still on the call stack. Once it returns, the
    // manager must not go on to its remaining tweeners.
    eng::DestroyImmediate(manager);
  }
  void PerformTween(float, bool) override {}
  eng::Object* manager = nullptr;
  int steps = 0;
};

TEST(KVXFrameworkUi, AStepMayDestroyItsManager) {
  Scene scene;
  // The tween manager's step ends with it: the tweener after the destroying one is not stepped.
  auto destroying = std::make_shared<DestroyingTweener>();
  destroying->manager = scene.tweens->GetSceneObject();
  auto later = std::make_shared<FakeTweener>();
  scene.tweens->StartTween(destroying);
  scene.tweens->StartTween(later);
  scene.tweens->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  EXPECT_EQ(destroying->steps, 1);
  EXPECT_EQ(later->steps, 0);
  // The singleton has to read as null after the destruction. Code that looks the manager up again
  // relies on this to notice that it has gone.
  EXPECT_EQ(KVX::KVXTweenManager::instance().Get(), nullptr);

  // The UI manager's step ends with it too: the view above the destroying one is not stepped.
  TestView* closing = scene.MakeView("Closing", false);
  // Both views are made without parameters, so they can be shown although the tween manager was
  // destroyed above.
  TestView* other = scene.MakeView("Other", false);
  eng::SceneObject* managerObject = scene.ui->GetSceneObject();
  // The key has to match the name TestView::DoUpdate passes to Note. The object pointer is
  // captured by value, so the action does not go through the scene's ui pointer.
  closing->actions["update"] = [managerObject] { eng::DestroyImmediate(managerObject); };
  scene.ui->ShowView(closing);
  scene.ui->ShowView(other);
  // Dropping the show entries leaves the updates alone in the log. The raw log is compared below
  // because Events() would filter out the very entries under test.
  scene.log.clear();
  scene.ui->DoUpdate({0.1f, 0.1f});
  EXPECT_EQ(scene.log, Strings{"Closing:update"});
  EXPECT_EQ(KVX::KVXUIManager::instance().Get(), nullptr);
}

TEST(KVXUIManager, APopupSlidesInOverTheDimmerAndTheBackButtonSlidesItOut) {
  Scene scene;
  TestView* a = scene.MakeView("A", false);
  auto* b = scene.MakeView<DimmableView>("B");
  b->dismissOnBack = true;
  // With no view on the stack there is nobody to handle the press, and false tells the caller so.
  EXPECT_FALSE(scene.ui->OnAndroidBackButtonPressed());  // empty stack

  scene.ui->ShowView(a);
  scene.ui->ShowView(b);
  const int bIndex = b->GetTransform()->SiblingIndex();
  // The dimmer is moved to the sibling place directly before B, so A and everything earlier lies
  // under it. Both indices are read after the show, because moving the dimmer can shift B.
  EXPECT_EQ(scene.dimmer->GetTransform()->SiblingIndex(), bIndex - 1);
  EXPECT_TRUE(scene.dimmer->HasUsers());

  // B starts below the bottom edge: two thirds of its 900 height beyond the canvas' half height.
  const float offscreen = -1920.0f / 2.0f - 900.0f / 1.5f;
  // The expected start is -960 - 600 = -1560. It is checked before any frame has run, so ShowView
  // itself must place the view there.
  EXPECT_NEAR(b->GetTransform()->LocalPosition().y, offscreen, 0.5f);
  scene.Frame(0.1f);
  EXPECT_TRUE(scene.ui->IsViewAnimating());
  // A press during a slide is refused before B hears of it: the log compared next holds no
  // "B:back". It also lacks "B:wasShown", which waits for the slide's end.
  EXPECT_FALSE(scene.ui->OnAndroidBackButtonPressed());
  EXPECT_EQ(scene.Events(), (Strings{"A:willBeShown", "A:wasShown", "B:willBeShown"}));
  scene.Settle();
  EXPECT_NEAR(b->GetTransform()->LocalPosition().y, 0.0f, 0.5f);
  EXPECT_EQ(scene.Events().back(), "B:wasShown");

  // B handles the press by calling DismissView on itself, and the true it returns comes back from
  // the manager although the slide out has only begun.
  EXPECT_TRUE(scene.ui->OnAndroidBackButtonPressed());
  EXPECT_TRUE(scene.ui->IsViewAnimating());
  scene.Frame(0.1f);  // the tween manager takes the start
  scene.Frame(0.1f);
  // Half of -1560 is -780. The two further frames below must be enough for the other half, after
  // which B is inactive, off the stack and no longer using the dimmer.
  EXPECT_NEAR(b->GetTransform()->LocalPosition().y, offscreen / 2.0f, 0.5f);  // linear, half way
  scene.Frames(2, 0.1f);
  EXPECT_FALSE(scene.ui->IsViewAnimating());
  EXPECT_NEAR(b->GetTransform()->LocalPosition().y, offscreen, 0.5f);
  EXPECT_FALSE(b->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(scene.ui->GetTopDisplayedView(), a);
  EXPECT_FALSE(scene.dimmer->HasUsers());
}

TEST(KVXUIManager, ASecondShowJumpsTheFirstShowToItsEnd) {
  Scene scene;
  TestView* a = scene.MakeView("A");
  TestView* b = scene.MakeView("B");
  scene.ui->ShowView(a);
  scene.Frame(0.05f);
  scene.ui->ShowView(b);
  // A's slide is still running when B's show begins. A must get its wasShown before B's
  // willBeShown and land at 0 instead of stopping part way.
  EXPECT_EQ(scene.Events(), (Strings{"A:willBeShown", "A:wasShown", "B:willBeShown"}));
  EXPECT_NEAR(a->GetTransform()->LocalPosition().y, 0.0f, 0.5f);
}

TEST(KVXUIManager, RefusedShowsAndDismissalsChangeNothing) {
  Scene scene;
  TestView* a = scene.MakeView("A");
  TestView* b = scene.MakeView("B");
  scene.ui->ShowView(a);
  scene.ui->ShowView(b);
  scene.Settle();

  // Below the top, without ignoring the view state.
  scene.log.clear();
  // A lies under B, so a dismissal with the default arguments returns false and leaves the stack,
  // the animation state and the log untouched.
  EXPECT_FALSE(scene.ui->DismissView(a));
  EXPECT_TRUE(scene.ui->IsViewDisplayed(a));
  EXPECT_FALSE(scene.ui->IsViewAnimating());
  EXPECT_TRUE(scene.Events().empty());

  // A view being dismissed is neither shown again nor dismissed twice.
  EXPECT_TRUE(scene.ui->DismissView(b));
  scene.ui->ShowView(b);
  EXPECT_FALSE(scene.ui->DismissView(b));
  // One entry for three calls: the repeated show and the second dismissal both leave no trace
  // while B slides out.
  EXPECT_EQ(scene.Events(), (Strings{"B:willBeDismissed"}));
  scene.Settle();
  // Index -1 means the view is not on the stack. The count of 1 is A, which stayed throughout.
  EXPECT_EQ(scene.ui->GetDisplayedViewIndex(b), -1);
  EXPECT_EQ(scene.ui->DisplayedViewCount(), 1);

  // Below the top with the view state ignored.
  scene.ui->ShowView(b);
  scene.Settle();
  EXPECT_TRUE(scene.ui->DismissView(a, nullptr, nullptr, true, true));
}

TEST(KVXUIManager, ADismissalDuringTheShowSlidesBackFromWhereTheViewIs) {
  Scene scene;
  TestView* a = scene.MakeView("A");
  scene.ui->ShowView(a);
  scene.Frame(0.05f);
  scene.Frame(0.05f);
  // The first frame takes the tween's start and the second one moves the view, so it now lies
  // somewhere between -1560 and 0. The asserts pin only those bounds, since the exact value
  // depends on the easing.
  const float midway = a->GetTransform()->LocalPosition().y;
  ASSERT_LT(midway, 0.0f);
  ASSERT_GT(midway, -1920.0f / 2.0f - 600.0f);

  EXPECT_TRUE(scene.ui->DismissView(a));
  // The interrupted show is still closed with wasShown before willBeDismissed, so hooks stay
  // paired for a view that never reached its place.
  EXPECT_EQ(scene.Events(), (Strings{"A:willBeShown", "A:wasShown", "A:willBeDismissed"}));
  // Unlike a second show, a dismissal must not jump the view to the end of its slide first; that
  // would be seen as a jerk.
  EXPECT_NEAR(a->GetTransform()->LocalPosition().y, midway, 0.5f);
  scene.Frames(2);
  // A smaller y is further down, so the view is on its way back out below the canvas.
  EXPECT_LT(a->GetTransform()->LocalPosition().y, midway);
  scene.Settle();
  EXPECT_EQ(scene.Events().back(), "A:wasDismissed");
}

TEST(KVXUIManager, BlockingFollowsTheFirstShowAndEachLastDismissal) {
  Scene scene;
  scene.ui->onViewBlocked += [&] { scene.log.push_back("blocked"); };
  scene.ui->onViewUnblocked += [&] { scene.log.push_back("unblocked"); };
  TestView* a = scene.MakeView("A", false);
  TestView* b = scene.MakeView("B");
  scene.ui->ShowView(a);
  // A has no parameters, so its whole show runs inside ShowView, and "blocked" follows its
  // wasShown.
  EXPECT_EQ(scene.Events(), (Strings{"A:willBeShown", "A:wasShown", "blocked"}));
  scene.ui->ShowView(b);
  scene.Settle();

  scene.log.clear();
  EXPECT_TRUE(scene.ui->DismissView(a, nullptr, nullptr, true, true));  // at once: B still shows
  EXPECT_TRUE(scene.ui->DismissView(b));
  // No "unblocked" yet: when A left, B was still shown, and B itself has only started to leave.
  // The event is due when B's slide finishes.
  EXPECT_EQ(scene.Events(), (Strings{"A:willBeDismissed", "A:wasDismissed", "B:willBeDismissed"}));
  scene.Settle();
  EXPECT_EQ(scene.Events().back(), "unblocked");

  // Two sliding out together: each finish leaves no view that stays shown.
  scene.ui->ShowView(a);
  scene.ui->ShowView(b);
  scene.Settle();
  // With parameters A now slides out as well. Without them it would be gone within the call, and
  // the two dismissals could not overlap.
  a->params = std::make_shared<KVX::KVXPresentationParams>();
  scene.log.clear();
  EXPECT_TRUE(scene.ui->DismissView(b));
  EXPECT_TRUE(scene.ui->DismissView(a, nullptr, nullptr, true, true));
  scene.Settle();
  // B finishes first. A is still sliding but no longer counts as staying, so "unblocked" is raised
  // then and again when A finishes. Listeners must accept it twice in a row.
  EXPECT_EQ(scene.Events(), (Strings{"B:willBeDismissed", "A:willBeDismissed", "B:wasDismissed",
                                     "unblocked", "A:wasDismissed", "unblocked"}));
}

TEST(KVXUIManager, AFullScreenCoverHidesWhatLiesBelowUntilItLeaves) {
  Scene scene;
  TestView* a = scene.MakeView("A", false);
  auto* persistent = scene.MakeView<view_test::PersistentView>("Toolbar", false);
  // MakeView leaves its object inactive, so the toolbar is switched on here; otherwise the later
  // check that the cover hides it would pass without the manager doing anything.
  persistent->GetSceneObject()->SetActive(true);
  scene.ui->persistentViews.push_back(persistent);
  TestView* cover = scene.MakeView("Cover");
  cover->covering = true;
  scene.ui->ShowView(a);
  scene.ui->ShowView(cover);
  EXPECT_TRUE(a->GetSceneObject()->ActiveSelf());  // until the cover is in place
  scene.Settle();
  EXPECT_FALSE(a->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(persistent->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(cover->GetSceneObject()->ActiveSelf());

  EXPECT_TRUE(scene.ui->DismissView(cover));
  // What lies below comes back as soon as the dismissal starts, because the cover uncovers it
  // while sliding. The cover itself stays active until that slide is over.
  EXPECT_TRUE(a->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(persistent->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(cover->GetSceneObject()->ActiveSelf());
  scene.Settle();
  EXPECT_FALSE(cover->GetSceneObject()->ActiveSelf());
}

// A persistent view destroyed while it is listed is passed over; the live ones still follow
// the stack's visibility.
TEST(KVXUIManager, APersistentViewDestroyedWhileListedIsPassedOver) {
  Scene scene;
  auto* gone = scene.MakeView<view_test::PersistentView>("Gone", false);
  auto* kept = scene.MakeView<view_test::PersistentView>("Kept", false);
  scene.ui->persistentViews.push_back(gone);
  scene.ui->persistentViews.push_back(kept);
  eng::DestroyImmediate(gone->GetSceneObject());
  // The list entry stays in place and reads as null, so code that walks persistentViews must test
  // every entry before using it.
  EXPECT_EQ(scene.ui->persistentViews.front().Get(), nullptr);
  EXPECT_TRUE(scene.ui->CheckForUIVisibility());
  // Kept was made inactive and stands behind the dead entry, so being active now proves that the
  // walk went past it.
  EXPECT_TRUE(kept->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(scene.ui->persistentViews.back(), kept);
}

// Views that mirror for the player's hand write what they are told into the scene's log.
class HandedView : public eng::Cloneable<HandedView, TestView>,
                   public KVX::KVXIHandednessChangedHandler {
 public:
  void HandleHandednessChanged(KVX::KVXHandedness handedness) override {
    // The entry is written before onHand runs, so the log shows that the view was told even if the
    // handler then destroys the manager.
    Note("hand " + std::to_string(static_cast<int>(handedness)));
    if (onHand) onHand();
  }
  std::function<void()> onHand;
};
class HandedPersistentView : public eng::Cloneable<HandedPersistentView, view_test::PersistentView>,
                             public KVX::KVXIHandednessChangedHandler {
 public:
  void HandleHandednessChanged(KVX::KVXHandedness handedness) override {
    Note("hand " + std::to_string(static_cast<int>(handedness)));
  }
};

TEST(KVXUIManager, AHandednessChangeLaysTheScreenOutAndTellsTheStackThenThePersistentViews) {
  Scene scene;
  // Runs off the layout change left over from the first update before the counter is attached; the
  // counter would otherwise start with an event unrelated to handedness.
  scene.Frame();
  int layoutChanges = 0;
  scene.ui->onLayoutChanged += [&](KVX::KVXLayout) { ++layoutChanges; };
  auto* toolbar = scene.MakeView<HandedPersistentView>("Toolbar", false);
  scene.ui->persistentViews.push_back(toolbar);
  auto* bottom = scene.MakeView<HandedView>("Bottom");
  TestView* plain = scene.MakeView("Plain");
  auto* top = scene.MakeView<HandedView>("Top");
  scene.ui->ShowView(bottom);
  scene.ui->ShowView(plain);
  scene.ui->ShowView(top);
  scene.Settle();
  scene.log.clear();
  scene.ui->HandleHandednessChanged(KVX::KVXHandedness::Left);
  EXPECT_EQ(layoutChanges, 1) << "the screen is laid out again first";
  // The stack is told from the bottom up and the persistent views afterwards. Plain has no
  // handedness handler and is skipped. Left is logged as -1 and Right, further down, as 1.
  EXPECT_EQ(scene.Events(), (Strings{"Bottom:hand -1", "Top:hand -1", "Toolbar:hand -1"}));
  EXPECT_TRUE(scene.ui->needsToTriggerSizeChange());

  // A handler that destroys the manager ends the walk.
  scene.log.clear();
  bottom->onHand = [&] { eng::DestroyImmediate(scene.ui->GetSceneObject()); };
  EXPECT_NO_FATAL_FAILURE(scene.ui->HandleHandednessChanged(KVX::KVXHandedness::Right));
  // Bottom is told first and destroys the manager, so neither Top nor the toolbar may be reached
  // any more.
  EXPECT_EQ(scene.Events(), (Strings{"Bottom:hand 1"}));
}

TEST(KVXUIManager, TheAspectClassSwitchesJustAboveFourThree) {
  struct Case {
    int width, height;
    KVX::KVXLayout::LayoutAspectRatios expected;
  };
  // The first two ratios, 1.3339 and 1.335, lie on either side of the switch, just above 4:3 =
  // 1.3333. The last case is taller than wide and still counts as 16:9: the longer side is divided
  // by the shorter, 1920 / 1080 = 1.78, not 0.56.
  for (const Case& c : {Case{13339, 10000, KVX::KVXLayout::LayoutAspectRatios::FourThree},
                        Case{1335, 1000, KVX::KVXLayout::LayoutAspectRatios::SixteenNine},
                        Case{1000, 1000, KVX::KVXLayout::LayoutAspectRatios::FourThree},
                        Case{1080, 1920, KVX::KVXLayout::LayoutAspectRatios::SixteenNine}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // The constructor sets the screen size and runs the first updates, so the static currentLayout
    // already belongs to this case when it is read.
    Scene scene(c.width, c.height);
    EXPECT_EQ(KVX::KVXUIManager::currentLayout.aspectRatio, c.expected);
    EXPECT_EQ(KVX::KVXUIManager::currentLayout.device, KVX::KVXLayout::LayoutDevices::Phone);
  }
}

TEST(KVXUIManager, AScreenChangeEndsRunningTweensAndRefiresTheLayoutAtTheNextUpdate) {
  Scene scene;
  scene.Frame();  // the first update's change is handed on
  int layoutChanges = 0;
  KVX::KVXLayout lastLayout;
  scene.ui->onLayoutChanged += [&](KVX::KVXLayout layout) {
    ++layoutChanges;
    lastLayout = layout;
  };
  TestView* a = scene.MakeView("A");
  TestView* b = scene.MakeView("B");
  scene.ui->ShowView(a);
  scene.Settle();
  scene.ui->DismissView(a);
  // A is still sliding out when B starts to slide in, so the rotation below finds two running
  // tweens, one of each kind.
  scene.ui->ShowView(b, nullptr, [&] { scene.log.push_back("shown callback"); });
  scene.Frame(0.05f);
  EXPECT_TRUE(scene.ui->IsViewAnimating());
  EXPECT_EQ(scene.ui->GetCurrentDeviceAndOrientationString(), "phonePortrait");

  scene.log.clear();
  ASSERT_TRUE(eng::Screen::RotateDevice(eng::ScreenOrientation::LandscapeLeft));
  // Frame() does not step the screen manager, so the rotation goes unnoticed until this call. It
  // must end both tweens within the call, with B's completion directly after its wasShown.
  scene.screen->DoUpdate({});
  EXPECT_EQ(scene.Events(), (Strings{"B:wasShown", "shown callback", "A:wasDismissed"}));
  EXPECT_FALSE(scene.ui->IsViewAnimating());
  EXPECT_EQ(layoutChanges, 1);
  EXPECT_EQ(lastLayout.orientation, KVX::KVXLayout::LayoutOrientations::Landscape);
  EXPECT_EQ(scene.ui->GetCurrentDeviceAndOrientationString(), "phoneLandscape");
  EXPECT_TRUE(scene.ui->needsToTriggerSizeChange());
  scene.Frame();
  // One rotation gives two layout events: one at once and one from the pending flag at the next
  // update. The frame after that must add none, which shows that the flag was cleared.
  EXPECT_EQ(layoutChanges, 2);
  scene.Frame();
  EXPECT_EQ(layoutChanges, 2);

  // A destroyed manager no longer listens.
  eng::DestroyImmediate(scene.ui->GetSceneObject());
  eng::Screen::RotateDevice(eng::ScreenOrientation::Portrait);
  EXPECT_NO_THROW(scene.screen->DoUpdate({}));
  EXPECT_EQ(layoutChanges, 2);
}

TEST(KVXUIManager, TheSafeAreaDimmerIsMadeOnlyOnADeviceWithASafeArea) {
  struct Case {
    const char* name;
    std::optional<eng::Rect> safeArea;
    bool made;
  };
  // The notch case leaves 1920 - 1830 = 90 pixels of height outside the safe area, and that is
  // what calls for the extra dimmer.
  for (const Case& c : {Case{"whole screen", std::nullopt, false},
                        Case{"notch", eng::Rect(0, 0, 1080, 1830), true}}) {
    SCOPED_TRACE(c.name);
    Scene scene(1080, 1920, c.safeArea);
    KVX::KVXBackgroundDimmerShared* safe = scene.ui->sharedSafeAreaDimmer.Get();
    EXPECT_EQ(safe != nullptr, c.made);
    // In the notch case the dimmer already exists, and asking again still returns true. The result
    // thus tells whether the device has such a dimmer, not whether this call made it.
    EXPECT_EQ(scene.ui->CreateSafeAreaDimmer(), c.made);
    if (safe == nullptr) continue;
    EXPECT_EQ(safe->GetSceneObject()->Name(), "DimmerSafeArea");
    EXPECT_EQ(safe->GetSceneObject()->Parent(), scene.canvas);
    EXPECT_FALSE(safe->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(safe->GetEndColor(), eng::Color(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(safe->tweenDuration, 0.35f);
    EXPECT_EQ(safe->tweenEasingTypeIn, KVX::KVXTweenerBase::TweenEasing::CubeIn);
    EXPECT_EQ(safe->tweenEasingTypeOut, KVX::KVXTweenerBase::TweenEasing::CubeOut);

    // A safe-area view dims through it; a click on it reaches nobody else's popup.
    auto* popup = scene.MakeView<DimmableView>("Popup", false);
    auto* framed = scene.MakeView<DimmableView>("Framed", false);
    framed->safeAreaDim = true;
    scene.ui->ShowView(popup);
    scene.ui->ShowView(framed);
    EXPECT_TRUE(safe->HasUsers());
    EXPECT_TRUE(safe->GetSceneObject()->ActiveSelf());
    eng::PointerEventData data;
    // Both dimmers are clicked, one after the other, yet Popup may log a single click: a click on
    // one dimmer must not reach the view that dims through the other.
    safe->target->GetSceneObject()->GetComponent<eng::EventTrigger>()->OnPointerClick(data);
    scene.dimmer->GetSceneObject()->GetComponent<eng::EventTrigger>()->OnPointerClick(data);
    EXPECT_EQ(scene.Events().back(), "Popup:dimmerClicked");
    const auto clicks = std::count(scene.log.begin(), scene.log.end(), "Popup:dimmerClicked");
    EXPECT_EQ(clicks, 1);
  }
}

// Each hook, completion and event of a show and a dismissal may destroy the manager or the view.
TEST(KVXUIManager, AViewOrACallbackMayDestroyTheManagerOrTheView) {
  // The first four names are hooks that TestView notes itself. The others are not passed to Note,
  // so they are wired up below as completions or event listeners. With two victims and two ways of
  // showing, this makes 9 * 2 * 2 = 36 scenes.
  const std::vector<std::string> hooks{"willBeShown",  "wasShown",        "willBeDismissed",
                                       "wasDismissed", "show completion", "dismiss completion",
                                       "blocked",      "unblocked",       "dismissed event"};
  for (const bool destroyManager : {true, false}) {
    for (const std::string& hook : hooks) {
      for (const bool animated : {true, false}) {
        SCOPED_TRACE(hook + (destroyManager ? " destroys the manager" : " destroys the view") +
                     (animated ? ", animated" : ", at once"));
        Scene scene;
        TestView* below = scene.MakeView("Below", false);
        auto* view = scene.MakeView<DimmableView>("View", animated);
        eng::SceneObject* managerObject = scene.ui->GetSceneObject();
        eng::SceneObject* viewObject = view->GetSceneObject();
        // A tracked pointer, because the action may run again after its victim has gone; it then
        // reads null and does nothing.
        const eng::ObjPtr<eng::SceneObject> victim(destroyManager ? managerObject : viewObject);
        auto destroy = [victim] {
          if (eng::SceneObject* object = victim.Get()) eng::DestroyImmediate(object);
        };
        view->actions[hook] = destroy;
        if (hook == "blocked") scene.ui->onViewBlocked += destroy;
        if (hook == "unblocked") scene.ui->onViewUnblocked += destroy;
        if (hook == "dismissed event") scene.ui->OnViewDismissed += destroy;
        const eng::ObjPtr<eng::SceneObject> alive(viewObject);

        scene.ui->ShowView(view, nullptr,
                           hook == "show completion" ? std::function<void()>(destroy) : nullptr);
        scene.Settle();
        // The manager is looked up again instead of through scene.ui, which dangles if the show
        // destroyed it. The view needs its own check, as it may be the one that went.
        if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get(); ui != nullptr && alive) {
          ui->DismissView(view, nullptr,
                          hook == "dismiss completion" ? std::function<void()>(destroy) : nullptr);
        }
        scene.Settle();
        scene.Frames(3);
        // A manager that was meant to be destroyed may survive in the "blocked" and "unblocked"
        // runs alone. Below has no parameters, so its show and dismissal finish at once and the
        // stack must be empty straight afterwards.
        if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) {
          // Whatever went, the stack holds only live views and keeps working.
          EXPECT_FALSE(destroyManager && hook != "blocked" && hook != "unblocked");
          ui->ShowView(below);
          EXPECT_TRUE(ui->DismissView(below));
          EXPECT_EQ(ui->GetDisplayedViewIndex(view), -1);
          EXPECT_EQ(ui->DisplayedViewCount(), 0);
        } else {
          EXPECT_TRUE(destroyManager);
        }
      }
    }
  }
}

}  // namespace
