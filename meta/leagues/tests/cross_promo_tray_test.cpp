// The more-games tray over its layouts: readiness from the buttons' promotions, the slide that
// turns round mid-way, the closed callbacks, the touch outside that closes it, and the
// scrolling layout's shown buttons, page markers, first-drag event and frame-rate blocker.
#include "meta/leagues/crosspromo/controller_zvm_cross_promo_tray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/crosspromo/data_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "testing/frame_driver.h"

namespace cross_promo_tray_test {

using ZVM::CrossPromo::Controller_ZVM_Cross_Promo_Tray;
using ZVM::CrossPromo::Manager_ZVM_Cross_Promo;
using ZVM::CrossPromo::UI::Button_ZVM_Cross_Promo;
using ZVM::CrossPromo::UI::Element_ZVM_Cross_Promo_Tray_Scrolling;
using ZVM::CrossPromo::UI::Elements_ZVM_Cross_Promo_Tray;

// The layout MakeTray takes as current unless told otherwise. No test here passes another, so the
// element behind Current() is the one built from the phone template.
const KVX::KVXLayout kPhone(KVX::KVXLayout::LayoutDevices::Phone,
                            KVX::KVXLayout::LayoutOrientations::Portrait,
                            KVX::KVXLayout::LayoutAspectRatios::Any);
// Used for one template beside a phone one. Its buttons count towards readiness although the
// tablet layout is not the one on display.
const KVX::KVXLayout kTablet(KVX::KVXLayout::LayoutDevices::Tablet,
                             KVX::KVXLayout::LayoutOrientations::Any,
                             KVX::KVXLayout::LayoutAspectRatios::Any);
const KVX::KVXLayout kAnyDevice(KVX::KVXLayout::LayoutDevices::Any,
                                KVX::KVXLayout::LayoutOrientations::Any,
                                KVX::KVXLayout::LayoutAspectRatios::Any);

// The content rectangle the tray counts as itself: 400 x 100 around (200, 50) on screen.
constexpr float kContentWidth = 400.0f;
// Being the middle of the content rectangle, it leaves room on each side: x runs from 0 to 400 and
// y from 0 to 100, so a finger moved 5 to the right of it is still on the tray.
const eng::Vector2 kOnTray(200.0f, 50.0f);
// Shares its x with kOnTray, so height alone puts it outside: 600 against a top edge at 100.
const eng::Vector2 kOffTray(200.0f, 600.0f);

// A concrete app manager whose overrides do nothing or return fixed text. Only the frame-rate test
// creates one, because it needs the limiter that the app manager owns and hands out through
// frameRateLimiter().
class TestApp final : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
};

// Builds the managers a tray relies on afresh for each test, then lets the test assemble
// templates, make a tray from them and drive time and touches by hand. Nothing advances unless a
// test calls Step or Touch, so a check made straight after a call sees only what that call did at
// once.
class CrossPromoTrayTest : public ::testing::Test {
 protected:
  // The managers must exist before MakeTray runs Init. The timer and tween managers are kept so
  // that Step can update them directly, and the promotion manager so that tests can fill its maps
  // and raise its events.
  void SetUp() override {
    timers_ = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    tweens_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    promo_ = eng::SceneObject::Create("CrossPromo")->AddComponent<Manager_ZVM_Cross_Promo>();
  }

  // Gives the tag a promotion with a picture.
  void Assign(const std::string& tag) {
    // The spot is built from two nulls, so the title written below is the only text a button can
    // take from it.
    auto spot = std::make_shared<ZVM::CrossPromo::Data_ZVM_Cross_Promo_Spot>(nullptr, nullptr);
    spot->titleText = "Title " + tag;
    // Both maps are written directly and no event is raised. A tray made afterwards finds the
    // promotion during Init, but one that already exists learns of it only when the test triggers
    // CrossPromoAdReady with the tag.
    promo_->vqxAssignedPromos[tag] = spot;
    promo_->crossPromoImages[tag] = std::make_shared<eng::Texture2D>(2, 2);
  }

  // A layout template with the given buttons (tags "tray0" ...), closed 100 below its open
  // place. A scrolling one has three page markers and 80-wide buttons spaced 20 apart
  // after a left padding of 10 in its 400-wide tray (four in view).
  template <class Element>
  Element* MakeTemplate(const std::string& name, const KVX::KVXLayout& layout, int buttons) {
    eng::SceneObject* object = eng::SceneObject::Create(name);
    object->AddComponent<eng::LayoutRect>();
    object->AddComponent<eng::CanvasGroup>();
    auto* element = object->AddComponent<Element>();
    element->_layoutType = layout;
    // The two positions differ only in y, so the tests can follow the whole slide through one
    // number running from -100 to 0.
    element->closedPosition = eng::Vector2(0.0f, -100.0f);
    element->openedPosition = eng::Vector2(0.0f, 0.0f);
    eng::SceneObject* content = eng::SceneObject::Create("Content", object);
    auto* contentRect = content->AddComponent<eng::LayoutRect>();
    contentRect->SetSizeDelta(eng::Vector2(kContentWidth, 100.0f));
    contentRect->SetLocalPosition(eng::Vector3(kOnTray.x, kOnTray.y, 0.0f));
    // One object serves as content, hit rectangle and root. Hiding the content and testing touches
    // therefore concern the same 400 x 100 area.
    element->trayContentContainer = content;
    element->trayContentRect = contentRect;
    element->trayRootContainer = contentRect;
    eng::SceneObject* row = eng::SceneObject::Create("Row", content);
    row->AddComponent<eng::LayoutRect>();
    // These settings decide how many buttons fit: 10 of padding, four buttons of 80 and three gaps
    // of 20 make 390, inside 400, while a fifth button would bring it to 490.
    auto* layoutGroup = row->AddComponent<eng::HorizontalLayoutGroup>();
    eng::RectOffset padding;
    padding.left = 10;
    layoutGroup->SetPadding(padding);
    layoutGroup->SetSpacing(20.0f);
    element->trayButtonsLayoutGroup = layoutGroup;
    for (int i = 0; i < buttons; ++i) {
      // Numbering starts again at zero for each template, so two layouts share tags and a single
      // Assign("tray0") serves the first button of both.
      const std::string tag = "tray" + std::to_string(i);
      eng::SceneObject* buttonObject = eng::SceneObject::Create(tag, row);
      buttonObject->AddComponent<eng::LayoutRect>()->SetSizeDelta(eng::Vector2(80.0f, 80.0f));
      auto* button = buttonObject->AddComponent<Button_ZVM_Cross_Promo>();
      button->crossPromoTag = tag;
      // The label under this button is where the promotion's title is expected to appear, and the
      // RawImage made below is the place for its picture.
      button->button = buttonObject->AddComponent<KVX::KVXTMPButton>();
      button->button->label =
          eng::SceneObject::Create("Label", buttonObject)->AddComponent<eng::Label>();
      eng::SceneObject* picture = eng::SceneObject::Create("Image", buttonObject);
      picture->AddComponent<eng::LayoutRect>();
      button->image = picture->AddComponent<eng::RawImage>();
      element->crossPromoButtons.emplace_back(button);
    }
    // The page markers and the scroll view are members of the scrolling element only. The
    // compile-time test keeps this block out of the plain instantiation, where those names would
    // not compile.
    if constexpr (std::is_same_v<Element, Element_ZVM_Cross_Promo_Tray_Scrolling>) {
      // The markers hang from the template itself and not from the content, so their own active
      // flags can be counted separately from the content being shown or hidden.
      eng::SceneObject* pipParent = eng::SceneObject::Create("Pips", object);
      for (int i = 0; i < 3; ++i)
        eng::SceneObject::Create("Pip" + std::to_string(i), pipParent)->AddComponent<eng::Image>();
      element->pipParent = pipParent;
      eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", object);
      scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta(eng::Vector2(kContentWidth, 100.0f));
      auto* view = scroll->AddComponent<eng::ScrollView>();
      // The row that holds the buttons is what scrolls, so the auto-scroll test measures its
      // movement on this rectangle.
      view->SetContent(row->GetComponent<eng::LayoutRect>());
      element->scrollView = view;
    }
    templates_.push_back(object);
    return element;
  }

  // Makes a tray from the templates and initialises it for the given layout. The templates have to
  // be in layoutPrefabs before Init, which works from that list. Tests then read state through
  // Current(tray) and not through the template they passed in.
  Controller_ZVM_Cross_Promo_Tray* MakeTray(
      const std::vector<Elements_ZVM_Cross_Promo_Tray*>& layouts,
      const KVX::KVXLayout& current = kPhone) {
    auto* tray = eng::SceneObject::Create("Tray")->AddComponent<Controller_ZVM_Cross_Promo_Tray>();
    for (Elements_ZVM_Cross_Promo_Tray* layout : layouts) tray->layoutPrefabs.emplace_back(layout);
    tray->Init(current, kAnyDevice);
    return tray;
  }

  // Game time for the tweens and timers, in 0.05 s frames.
  void Step(float seconds) {
    // The small margin absorbs rounding in the repeated addition, so that 0.15 gives three frames
    // and never a fourth. A duration that is not a multiple of 0.05 is rounded up to a whole
    // frame.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
      // Timers run before tweens in each frame, and both get the same scaled and real time. The
      // tray's own DoUpdate is not called here, so Step never handles touches.
      timers_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    }
  }

  // One frame of input, then the tray's update.
  void Touch(Controller_ZVM_Cross_Promo_Tray* tray, eng::TouchPhase phase,
             const eng::Vector2& where) {
    // The injected touch becomes the current input only with the driver's tick, so the tray must
    // be updated after it. The tray gets zero elapsed time, which lets it react to the touch
    // without any slide advancing.
    eng::Input::InjectTouch(0, phase, where);
    driver_.Tick();
    tray->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  }

  // Reads the element again on each call, giving it as the base type. Tests of the scrolling
  // layout have to cast it down.
  static Elements_ZVM_Cross_Promo_Tray* Current(Controller_ZVM_Cross_Promo_Tray* tray) {
    return tray->currentlyDisplayedElement();
  }

  // Constructed with the fixture, before SetUp creates the first scene object, and destroyed only
  // after the test body has ended.
  testing_support::FrameDriver driver_;
  KVX::KVXTimerManager* timers_ = nullptr;
  KVX::KVXTweenManager* tweens_ = nullptr;
  Manager_ZVM_Cross_Promo* promo_ = nullptr;
  std::vector<eng::SceneObject*> templates_;
};

// Phone needs tray0 and tray1, tablet only tray0. With tray0 alone assigned the tablet is complete
// but the phone is not, so the tray as a whole must report not ready and hold its callbacks back.
TEST_F(CrossPromoTrayTest, TheTrayIsReadyOnceEveryLayoutHasAllItsPromotions) {
  Assign("tray0");
  auto* phone = MakeTemplate<Elements_ZVM_Cross_Promo_Tray>("Phone", kPhone, 2);
  auto* tablet = MakeTemplate<Elements_ZVM_Cross_Promo_Tray>("Tablet", kTablet, 1);
  Controller_ZVM_Cross_Promo_Tray* tray = MakeTray({phone, tablet});
  std::vector<std::string> ran;
  tray->RegisterCallbackForWhenTrayIsReady([&ran] { ran.push_back("first"); });
  // An empty callback is accepted and must neither run nor stop the ones registered around it,
  // which is why exactly two names are expected later.
  tray->RegisterCallbackForWhenTrayIsReady(nullptr);
  tray->RegisterCallbackForWhenTrayIsReady([&ran] { ran.push_back("second"); });
  EXPECT_FALSE(tray->IsTrayReady()) << "the phone's second button has no promotion";
  EXPECT_TRUE(tray->IsTrayClosed());
  EXPECT_FALSE(tray->IsTrayVisible());
  EXPECT_FALSE(Current(tray)->trayContentContainer->ActiveSelf())
      << "the content hides while closed";

  Assign("tray1");
  // This event is what makes the existing tray look at its promotions again. It completes the set,
  // so the waiting callbacks run inside this call in the order they were registered.
  promo_->CrossPromoAdReady.Trigger("tray1");
  EXPECT_TRUE(tray->IsTrayReady());
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  promo_->CrossPromoAdReady.Trigger("tray1");  // announced again: nothing more runs
  // Registered when the tray is already ready, so it runs immediately: no event or time step lies
  // between this line and the check.
  tray->RegisterCallbackForWhenTrayIsReady([&ran] { ran.push_back("late"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "late"}));
  // The second button had no promotion when Init ran, so its title can only have been filled in by
  // the later event.
  const Button_ZVM_Cross_Promo* shown = Current(tray)->crossPromoButtons[1].Get();
  EXPECT_TRUE(shown->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(shown->button->label->Text(), "Title tray1");
}

// Follows one slide that is reversed part way and one that completes. The closed callback belongs
// to the end of a close, the impression to the end of an opening, and the toggled event to the
// moment of each toggle, so the three counters must move at different times.
TEST_F(CrossPromoTrayTest, ToggledTwiceTheTrayTurnsRoundAndOnlyACloseCallsBack) {
  Assign("tray0");
  Controller_ZVM_Cross_Promo_Tray* tray =
      MakeTray({MakeTemplate<Elements_ZVM_Cross_Promo_Tray>("Phone", kPhone, 1)});
  ASSERT_TRUE(tray->IsTrayReady());
  Elements_ZVM_Cross_Promo_Tray* element = Current(tray);
  int closed = 0;
  std::vector<bool> toggles;
  tray->RegisterCallbackForWhenTrayIsClosed([&closed] { ++closed; });
  tray->onCrossPromoTrayToggled +=
      rt::Delegate<void(bool)>([&toggles](bool wasOpen) { toggles.push_back(wasOpen); });
  EXPECT_EQ(element->GetTransform()->LocalPosition().y, -100.0f) << "closed at once by its Init";

  int opened = 0;
  // Counts finished openings. It must stay at zero through the reversed slide and reach one only
  // after the full opening further down.
  promo_->trayImpression += rt::Delegate<void(Manager_ZVM_Cross_Promo::TagMap)>(
      [&opened](Manager_ZVM_Cross_Promo::TagMap) { ++opened; });

  tray->ToggleTrayVisible();
  EXPECT_TRUE(element->trayContentContainer->ActiveSelf())
      << "the content shows as it starts to open";
  EXPECT_TRUE(tray->IsTrayVisible());
  EXPECT_FALSE(tray->IsTrayBlockingInput(kOnTray)) << "not while it moves";
  // Three frames, chosen to stop inside the slide: the position must have left -100 without having
  // reached 0.
  Step(0.15f);
  const float midWay = element->GetTransform()->LocalPosition().y;
  EXPECT_GT(midWay, -100.0f);
  EXPECT_LT(midWay, 0.0f);
  tray->ToggleTrayVisible();  // turns round from where it stands
  EXPECT_TRUE(tray->IsTrayClosed()) << "closing counts as closed";
  // The first frame only starts the new tween and the second moves it, so two frames are the least
  // after which the position can be below midWay.
  Step(0.1f);  // the turned tween starts on the first of these frames
  EXPECT_LT(element->GetTransform()->LocalPosition().y, midWay);
  EXPECT_EQ(closed, 0);
  // More than enough to finish the close, which is when the position is exact, the callback runs
  // and the content is hidden.
  Step(0.4f);
  EXPECT_EQ(element->GetTransform()->LocalPosition().y, -100.0f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(opened, 0) << "it never finished opening";
  EXPECT_FALSE(element->trayContentContainer->ActiveSelf());
  // The argument is the state before the toggle. The second entry is true although the opening
  // never finished, since a tray that is still opening already counts as open.
  EXPECT_EQ(toggles, (std::vector<bool>{false, true}));

  tray->ToggleTrayVisible();
  Step(0.4f);
  EXPECT_EQ(element->GetTransform()->LocalPosition().y, 0.0f);
  EXPECT_EQ(element->GetSceneObject()->GetComponent<eng::CanvasGroup>()->Alpha(), 1.0f);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1) << "an open calls no closed callback";
  EXPECT_TRUE(tray->IsTrayBlockingInput(kOnTray));
  EXPECT_FALSE(tray->IsTrayBlockingInput(kOffTray));
  // No Step follows, so the new position must be applied by this call itself and not by a tween.
  tray->SetTrayOpenPosition(eng::Vector2(0.0f, 30.0f));
  EXPECT_EQ(element->GetTransform()->LocalPosition().y, 30.0f)
      << "an open tray jumps to its new place";
  EXPECT_EQ(tray->GetOpenedPositionOfCurrentTrayElement(), eng::Vector2(0.0f, 30.0f));
  // The height comes out as that of the content rectangle, 100, and is unaffected by the tray
  // having been moved.
  EXPECT_EQ(tray->GetHeightOfCurrentTrayElement(), 100.0f);
}

// Four gestures cover the rule: in to out, out to in, and out to out with the option off and then
// on. Only the last may close the tray, and no Step runs between them, so a wrong close would show
// at once in IsTrayInteractable.
TEST_F(CrossPromoTrayTest, ATouchEndingOutsideClosesTheTrayOnlyWhenItAlsoBeganOutside) {
  Assign("tray0");
  Controller_ZVM_Cross_Promo_Tray* tray =
      MakeTray({MakeTemplate<Elements_ZVM_Cross_Promo_Tray>("Phone", kPhone, 1)});
  std::vector<bool> toggles;
  tray->ToggleTrayVisible();
  Step(0.4f);
  // Subscribed after the opening, so the list holds only toggles caused by touches and can be
  // expected to be empty until the last gesture.
  tray->onCrossPromoTrayToggled +=
      rt::Delegate<void(bool)>([&toggles](bool wasOpen) { toggles.push_back(wasOpen); });

  Touch(tray, eng::TouchPhase::Began, kOnTray);
  Touch(tray, eng::TouchPhase::Moved, kOffTray);
  Touch(tray, eng::TouchPhase::Ended, kOffTray);
  EXPECT_TRUE(Current(tray)->IsTrayInteractable()) << "a drag off the tray keeps it";
  // The flag has to be cleared when the touch ends. Left set, it would make the next touch look as
  // if it had begun on the tray.
  EXPECT_FALSE(tray->startedTouchInTray);

  Touch(tray, eng::TouchPhase::Began, kOffTray);
  Touch(tray, eng::TouchPhase::Ended, kOnTray);
  EXPECT_TRUE(Current(tray)->IsTrayInteractable()) << "ending on the tray keeps it";
  EXPECT_TRUE(toggles.empty());

  tray->closeIfTouchedOutsideTray = false;
  Touch(tray, eng::TouchPhase::Began, kOffTray);
  Touch(tray, eng::TouchPhase::Ended, kOffTray);
  EXPECT_TRUE(Current(tray)->IsTrayInteractable()) << "switched off";

  tray->closeIfTouchedOutsideTray = true;
  Touch(tray, eng::TouchPhase::Began, kOffTray);
  Touch(tray, eng::TouchPhase::Ended, kOffTray);
  EXPECT_TRUE(tray->IsTrayClosed());
  // Exactly one toggle, reporting that the tray was open when the touch closed it.
  EXPECT_EQ(toggles, std::vector<bool>{true});
  Step(0.4f);
  EXPECT_FALSE(tray->IsTrayVisible());
}

// With fewer than six promotions ranked before the installed ones, five buttons at most; with
// more, as many as there are. Buttons without a promotion are never shown.
TEST_F(CrossPromoTrayTest, TheScrollingTrayShowsFiveButtonsOrAsManyAsTheHighPriorityPromotions) {
  // The unassigned list holds button indexes that get no promotion, and shown is the number of
  // buttons expected after opening.
  struct Case {
    int highPriority;
    int buttons;
    std::vector<int> unassigned;
    int shown;
  };
  // The limit counts places, not promotions: with 3 high-priority ones the first five places are
  // used, and if button 1 is empty only 0, 2, 3 and 4 show, with no later button moving up. With
  // 7, places 0 to 6 count, so losing 2 leaves six and losing 7 changes nothing.
  const std::vector<Case> cases = {
      {3, 8, {}, 5}, {3, 8, {1}, 4}, {7, 8, {}, 7}, {7, 8, {2, 7}, 6}, {6, 4, {}, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.highPriority << " high-priority, " << c.buttons << " buttons");
    // Both maps outlive a case, so they are emptied here. Otherwise a button meant to be
    // unassigned would still have its promotion from the case before.
    promo_->vqxAssignedPromos.clear();
    promo_->crossPromoImages.clear();
    for (int i = 0; i < c.buttons; ++i) {
      if (std::find(c.unassigned.begin(), c.unassigned.end(), i) == c.unassigned.end())
        Assign("tray" + std::to_string(i));
    }
    promo_->numHighPriorityPromos = c.highPriority;
    auto* templ =
        MakeTemplate<Element_ZVM_Cross_Promo_Tray_Scrolling>("Scrolling", kPhone, c.buttons);
    Controller_ZVM_Cross_Promo_Tray* tray = MakeTray({templ});
    // Holds even for the cases with unassigned buttons. Unlike the plain layout in the first test,
    // the scrolling one does not wait for every button.
    ASSERT_TRUE(tray->IsTrayReady());
    tray->ToggleTrayVisible();
    auto* element = dynamic_cast<Element_ZVM_Cross_Promo_Tray_Scrolling*>(Current(tray));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(static_cast<int>(element->activeCrossPromoButtons.size()), c.shown);
    // Counts the objects that are really switched on, so that the element's own list and the scene
    // cannot disagree unnoticed.
    int active = 0;
    for (const auto& button : element->crossPromoButtons)
      active += button->GetSceneObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, c.shown);
    // The tray goes before the next case changes the promotions, so that no earlier tray is left
    // reacting to them, and the template follows under its reused name.
    eng::DestroyImmediate(tray->GetSceneObject());
    eng::DestroyImmediate(templ->GetSceneObject());
  }
}

// Four 80-wide buttons fit the 400-wide tray: three markers when more than twice that many
// are active, none (and no auto-scroll) when all fit, two otherwise.
TEST_F(CrossPromoTrayTest, PageMarkersFollowHowManyButtonsFitTheTray) {
  struct Case {
    int active;
    int markers;
  };
  // The cases sit on both sides of each limit with four in view: 9 is more than 8 and gets three
  // markers, 8 is not and gets two, 5 still overflows one page, and 4 fits exactly and gets none.
  for (const Case& c : std::vector<Case>{{10, 3}, {9, 3}, {8, 2}, {5, 2}, {4, 0}, {3, 0}}) {
    SCOPED_TRACE(c.active);
    promo_->vqxAssignedPromos.clear();
    for (int i = 0; i < c.active; ++i) Assign("tray" + std::to_string(i));
    // At least as large as every case's button count, so the limit on shown buttons never removes
    // one and all assigned buttons are active.
    promo_->numHighPriorityPromos = 10;
    auto* templ =
        MakeTemplate<Element_ZVM_Cross_Promo_Tray_Scrolling>("Scrolling", kPhone, c.active);
    Controller_ZVM_Cross_Promo_Tray* tray = MakeTray({templ});
    tray->ToggleTrayVisible();
    auto* element = dynamic_cast<Element_ZVM_Cross_Promo_Tray_Scrolling*>(Current(tray));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->ButtonsInView(), 4);
    EXPECT_EQ(static_cast<int>(element->pips.size()), c.markers);
    int shownPips = 0;
    // allPips keeps all three authored markers while pips holds those in use, so the unused ones
    // must be found switched off here.
    for (const auto& pip : element->allPips)
      shownPips += pip->GetSceneObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shownPips, c.markers);
    EXPECT_EQ(element->hasAutoScrolled, c.markers == 0) << "nothing to scroll";
    eng::DestroyImmediate(tray->GetSceneObject());
    eng::DestroyImmediate(templ->GetSceneObject());
  }
}

// Calls OnScroll directly with normalised positions, so the marker, the drag report and the
// frame-rate blocker can each be checked without real scrolling. Eight buttons with four in view
// give two pages, split at 0.5.
TEST_F(CrossPromoTrayTest, ScrollingLightsTheMarkerItsPageFallsInAndTheFirstDragIsReportedOnce) {
  for (int i = 0; i < 8; ++i) Assign("tray" + std::to_string(i));
  promo_->numHighPriorityPromos = 8;
  auto* app = eng::SceneObject::Create("App")->AddComponent<TestApp>();
  KVX::KVXFrameRateLimiter* limiter = app->frameRateLimiter();
  ASSERT_NE(limiter, nullptr);
  // Taken as a baseline, so the checks hold whatever number of blockers the limiter already has.
  const int blockersBefore = limiter->blockerCount();
  Controller_ZVM_Cross_Promo_Tray* tray =
      MakeTray({MakeTemplate<Element_ZVM_Cross_Promo_Tray_Scrolling>("Scrolling", kPhone, 8)});
  auto* element = dynamic_cast<Element_ZVM_Cross_Promo_Tray_Scrolling*>(Current(tray));
  ASSERT_NE(element, nullptr);
  tray->ToggleTrayVisible();
  Step(0.4f);
  ASSERT_EQ(element->pips.size(), 2u);
  const eng::Color on = element->pipOnColor;
  const eng::Color off = element->pipOffColor;
  EXPECT_EQ(element->pips[0]->GetColor(), on);

  int scrolled = 0;
  promo_->trayScrolled += rt::Delegate<void()>([&scrolled] { ++scrolled; });
  // No touch has been injected yet, so this scroll must light a marker and block the limiter
  // without being counted as a drag.
  element->OnScroll(eng::Vector2(0.5f, 0.0f));
  EXPECT_EQ(element->pips[0]->GetColor(), off);
  EXPECT_EQ(element->pips[1]->GetColor(), on) << "exactly half way is the second page";
  EXPECT_EQ(scrolled, 0) << "no finger on the tray: the auto-scroll moved it";
  EXPECT_TRUE(element->IsFrameRateBlocked());
  EXPECT_EQ(limiter->blockerCount(), blockersBefore + 1);
  element->OnScroll(eng::Vector2(0.2f, 0.0f));
  EXPECT_EQ(element->pips[0]->GetColor(), on);
  EXPECT_EQ(limiter->blockerCount(), blockersBefore + 1) << "one blocker however often it scrolls";

  EXPECT_FALSE(element->hasAutoScrolled) << "its one-second nudge is still running";
  // From here a finger rests on the tray, which is what turns the next OnScroll into a drag by the
  // player.
  eng::Input::InjectTouch(0, eng::TouchPhase::Began, kOnTray);
  driver_.Tick();
  element->OnScroll(eng::Vector2(0.3f, 0.0f));
  EXPECT_TRUE(element->hasAutoScrolled) << "a drag ends the nudge at its end";
  eng::Input::InjectTouch(0, eng::TouchPhase::Moved, kOnTray + eng::Vector2(5.0f, 0.0f));
  driver_.Tick();
  element->OnScroll(eng::Vector2(0.4f, 0.0f));
  EXPECT_EQ(scrolled, 1) << "two drags, one report";

  // Five frames make 0.25 s, just past the 0.2 s hold. Each scroll has to restart that wait, and
  // the release must give back the single blocker that was taken.
  Step(0.25f);
  EXPECT_FALSE(element->IsFrameRateBlocked()) << "released 0.2 s after the last scroll";
  EXPECT_EQ(limiter->blockerCount(), blockersBefore);

  // The next opening reports a first drag again.
  tray->ToggleTrayVisible();
  // Lets the close finish before the tray is opened again, so that the second opening is a
  // complete one.
  Step(0.4f);
  tray->ToggleTrayVisible();
  Step(0.4f);
  // No Ended phase was injected, so the earlier touch still counts as a finger on the tray and
  // this scroll is the first drag of the new opening.
  element->OnScroll(eng::Vector2(0.6f, 0.0f));
  EXPECT_EQ(scrolled, 2);
}

// Interrupts the one-second nudge by closing the tray, then opens it again to prove that a nudge
// counted as complete does not repeat.
TEST_F(CrossPromoTrayTest, TheAutoScrollRunsAtEachOpeningUntilItCompletesOnce) {
  for (int i = 0; i < 8; ++i) Assign("tray" + std::to_string(i));
  promo_->numHighPriorityPromos = 8;
  Controller_ZVM_Cross_Promo_Tray* tray =
      MakeTray({MakeTemplate<Element_ZVM_Cross_Promo_Tray_Scrolling>("Scrolling", kPhone, 8)});
  auto* element = dynamic_cast<Element_ZVM_Cross_Promo_Tray_Scrolling*>(Current(tray));
  ASSERT_NE(element, nullptr);
  eng::LayoutRect* content = element->scrollingContent.Get();
  ASSERT_NE(content, nullptr);
  // The nudge's target is half the width of the scrolling content, so it is computed from the live
  // rectangle and not written as a number.
  const float end = content->GetRect().width / 2.0f;
  tray->ToggleTrayVisible();
  Step(0.4f);
  // The first 0.4 s opens the tray and this second one lands inside the nudge, so the content must
  // be strictly between its start and its end.
  Step(0.4f);
  EXPECT_GT(content->LocalPosition().x, 0.0f);
  EXPECT_LT(content->LocalPosition().x, end);
  tray->ToggleTrayVisible();  // closing ends the nudge at its end
  EXPECT_FALSE(element->hasAutoScrolled) << "the close has not completed yet";
  Step(0.4f);
  EXPECT_TRUE(element->hasAutoScrolled);
  EXPECT_FLOAT_EQ(content->LocalPosition().x, end);
  // Moved back to the start by hand, so that a second nudge would show as a position other than
  // zero.
  content->SetLocalPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
  tray->ToggleTrayVisible();
  // Long enough for the opening and a whole one-second nudge, had one been started.
  Step(1.5f);
  EXPECT_EQ(content->LocalPosition().x, 0.0f) << "done once, never again";
}

// A tray destroyed from inside its own callbacks or while it moves stops there and leaves
// nothing running behind it.
TEST_F(CrossPromoTrayTest, ATrayDestroyedFromInsideItsCallbacksStopsThere) {
  // Each value names the moment at which the tray is destroyed. The first two fall while it
  // becomes ready, the next two in closing and toggling, and the last in the middle of a slide.
  enum class Where { ReadyCallback, TrayReadyEvent, ClosedCallback, ToggledEvent, WhileMoving };
  for (Where where : {Where::ReadyCallback, Where::TrayReadyEvent, Where::ClosedCallback,
                      Where::ToggledEvent, Where::WhileMoving}) {
    SCOPED_TRACE(static_cast<int>(where));
    // Without this the promotion from the previous case would make the new tray ready during Init,
    // and the ready callbacks would run at registration instead of waiting for the event below.
    promo_->vqxAssignedPromos.clear();
    auto* templ = MakeTemplate<Elements_ZVM_Cross_Promo_Tray>("Phone", kPhone, 1);
    Controller_ZVM_Cross_Promo_Tray* tray = MakeTray({templ});
    // Turns false once the tray is destroyed. The raw pointer does not, so each later use of tray
    // is guarded by this one.
    const eng::ObjPtr<Controller_ZVM_Cross_Promo_Tray> alive(tray);
    int later = 0;
    auto destroy = [tray] { eng::DestroyImmediate(tray->GetSceneObject()); };
    switch (where) {
      case Where::ReadyCallback:
        tray->RegisterCallbackForWhenTrayIsReady(destroy);
        // Queued behind the destroying callback. If the tray went on through its list after being
        // destroyed, this would raise later above zero.
        tray->RegisterCallbackForWhenTrayIsReady([&later] { ++later; });
        break;
      case Where::TrayReadyEvent:
        tray->trayReady += rt::Delegate<void()>(destroy);
        tray->RegisterCallbackForWhenTrayIsReady([&later] { ++later; });
        break;
      case Where::ClosedCallback:
        tray->RegisterCallbackForWhenTrayIsClosed(destroy);
        tray->RegisterCallbackForWhenTrayIsClosed([&later] { ++later; });
        break;
      case Where::ToggledEvent:
        tray->onCrossPromoTrayToggled += rt::Delegate<void(bool)>([destroy](bool) { destroy(); });
        break;
      case Where::WhileMoving:
        break;
    }
    Assign("tray0");
    promo_->CrossPromoAdReady.Trigger("tray0");
    if (alive) {
      tray->ToggleTrayVisible();
      // The toggled case is already gone here, destroyed by the first toggle. Only the closed and
      // moving cases go on to open fully and toggle back.
      if (alive) {
        Step(0.4f);
        tray->ToggleTrayVisible();
        // The close has just begun and no frame has run, so its tween is still pending when the
        // tray goes.
        if (where == Where::WhileMoving) destroy();
      }
    }
    // Finishes the close for the closed-callback case, and gives a tween or timer left behind by a
    // destroyed tray the chance to run and be noticed.
    Step(0.5f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(later, 0);
    eng::DestroyImmediate(templ->GetSceneObject());
  }
}

}  // namespace cross_promo_tray_test
