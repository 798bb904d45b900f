// The events playfield button over a two-layout view, a hub and a shell port: no event at
// set-up, the count badge, toolbar toggles tweened (a second toggle goes on from where the
// first stood), a layout that does not match the toolbar height, the handedness moving the
// root between containers, the tray's toggles re-checking visibility, and the timer hiding on
// the out-of-time text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/leagues/tests/event_test_kind.h"
#include "testing/frame_driver.h"

namespace playfield_button_test {

using ZVM::Events::Port_ZVM_Events_Shell;
using ZVM::Events::ZVMIEventInstancePtr;
using ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button;
using ZVM::Events::UI::Elements_ZVM_Events_Playfield_Button;
using ZVM::Events::UI::Widget_ZVM_Event_Icon;

// Answers with its public fields, so a test can change the badge number or icon and then ask the
// button to refresh.
class Event : public ZVM::Events::ZVMIEventInstance {
 public:
  SpritePtr GetPlayfieldButtonIcon() override { return icon; }
  int32_t GetPlayfieldButtonBadgeNumber() override { return badge; }
  SpritePtr icon = event_test_kind::MakeSprite();
  int32_t badge = 0;
};

// Replaces the hub's answers with fields, except for visibility, which is counted and then left to
// the base class.
class Hub : public eng::Cloneable<Hub, ZVM::Events::Manager_ZVM_Events_Hub> {
 public:
  ZVMIEventInstancePtr GetEventToShowOnPlayfieldButton() override { return advertised; }
  // Derived from the advertised event so that the two answers cannot disagree: clearing that one
  // field also empties the active list.
  std::vector<ZVMIEventInstancePtr> GetActiveEvents() override {
    if (advertised) return {advertised};
    return {};
  }
  bool ShouldShowPlayfieldButton() override {
    // Counting before deferring to the real decision lets a test see that the question was asked,
    // even when the answer does not change.
    ++visibilityQuestions;
    return Manager_ZVM_Events_Hub::ShouldShowPlayfieldButton();
  }
  bool ShouldPlayfieldButtonMatchToolbarHeight(const KVX::KVXLayout&) override { return match; }
  std::string GetTimeLeftString(const ZVMIEventInstancePtr&, bool argAddLabel,
                                bool argEventButtonTimer) override {
    // These expectations run on each call the button makes, so a test that updates the timer also
    // checks that it asks for the button's form of the text, without a label.
    EXPECT_FALSE(argAddLabel);
    EXPECT_TRUE(argEventButtonTimer);
    return timeLeft;
  }
  ZVMIEventInstancePtr advertised;
  int visibilityQuestions = 0;
  bool match = true;
  std::string timeLeft = "1h 2m";
};

// Stands in for the surrounding screen. The two toolbar heights differ, 300 and 120, so the place
// where a layout comes to rest shows which of them was used.
class Shell : public Port_ZVM_Events_Shell {
 public:
  float GetToolbarTop() override { return 300.0f; }
  float GetToolbarTopPositionForLayout(const KVX::KVXLayout&) override { return 120.0f; }
  bool IsToolbarShowing() override { return toolbarShowing; }
  bool IsRightHandedMode() override { return rightHanded; }
  const KVX::KVXBadge* GetBadgeTemplate() override { return badgeTemplate; }
  eng::Transform* GetUIBackgroundCanvas() override { return canvas; }
  // Listeners are really stored, and a test raises the event itself through trayToggled. Removal
  // must therefore work as well, or a destroyed button would still be called.
  void AddCrossPromoTrayToggledListener(const TrayToggled& listener) override {
    trayToggled += listener;
  }
  void RemoveCrossPromoTrayToggledListener(const TrayToggled& listener) override {
    trayToggled -= listener;
  }
  bool toolbarShowing = true;
  bool rightHanded = false;
  KVX::KVXBadge* badgeTemplate = nullptr;
  eng::Transform* canvas = nullptr;
  TrayToggled trayToggled;
};

eng::LayoutRect* Rect(const char* name, eng::SceneObject* parent) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
}

// Builds the hub, the shell and a button with two layouts, then initialises the button for a
// portrait phone. Everything the button consults must be in place before Init, because its results
// already depend on the event, the canvas and the toolbar.
struct Scene {
  explicit Scene(bool withEvent) {
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
    // The event member is declared further down, but members are initialised before the
    // constructor's body runs, so it is already valid here.
    if (withEvent) hub->advertised = event;
    eng::SceneObject* holder = eng::SceneObject::Create("Holder");
    // The holder is switched off so that the badge and layout templates below it are not live
    // objects in the scene; the tests look at the button's own instances.
    holder->SetActive(false);
    eng::LayoutRect* badgeRect = Rect("Badge", holder);
    shell.badgeTemplate = badgeRect->GetSceneObject()->AddComponent<KVX::KVXBadge>();
    shell.badgeTemplate->textComponent =
        Rect("Text", badgeRect->GetSceneObject())->GetSceneObject()->AddComponent<eng::Label>();
    shell.canvas = Rect("Canvas", nullptr);
    // Has to come before Init, which puts the button under the shell's canvas and sets the group
    // at the shell's toolbar height.
    Port_ZVM_Events_Shell::Install(&shell);
    button =
        eng::SceneObject::Create("Button")->AddComponent<Controller_ZVM_Events_Playfield_Button>();
    button->GetSceneObject()->AddComponent<eng::LayoutRect>();
    // A scale other than 1 makes it visible whether moving the button under the canvas keeps its
    // local scale.
    button->GetSceneObject()->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    for (const auto orientation : {KVX::KVXLayout::LayoutOrientations::Portrait,
                                   KVX::KVXLayout::LayoutOrientations::Landscape}) {
      eng::SceneObject* object = eng::SceneObject::Create("Elements", holder);
      object->AddComponent<eng::LayoutRect>();
      auto* element = object->AddComponent<Elements_ZVM_Events_Playfield_Button>();
      element->_layoutType = KVX::KVXLayout(KVX::KVXLayout::LayoutDevices::Phone, orientation,
                                            KVX::KVXLayout::LayoutAspectRatios::Any);
      element->groupContainer = Rect("Group", object);
      element->leftButtonContainer = Rect("Left", element->groupContainer->GetSceneObject());
      element->rightButtonContainer = Rect("Right", element->groupContainer->GetSceneObject());
      element->buttonRoot = Rect("Root", element->rightButtonContainer->GetSceneObject());
      // An offset away from the origin, so that a root found at 0 later must have been placed
      // there by the button.
      element->buttonRoot->SetAnchoredPosition({7, 7});
      element->playfieldButton =
          element->buttonRoot->GetSceneObject()->AddComponent<KVX::KVXLongPressButton>();
      eng::LayoutRect* icon = Rect("Icon", element->buttonRoot->GetSceneObject());
      auto* widget = icon->GetSceneObject()->AddComponent<Widget_ZVM_Event_Icon>();
      widget->_icon = icon->GetSceneObject()->AddComponent<eng::Image>();
      widget->timerContainer = Rect("TimerBox", icon->GetSceneObject())->GetSceneObject();
      widget->timerLabel =
          Rect("Timer", widget->timerContainer.Get())->GetSceneObject()->AddComponent<eng::Label>();
      widget->yearLabel =
          Rect("Year", icon->GetSceneObject())->GetSceneObject()->AddComponent<eng::Label>();
      element->iconWidget = widget;
      element->heightReference = Rect("Height", object);
      // The height of 80 is what GetHeightAboveToolbar reports while the layout matches the
      // toolbar.
      element->heightReference->SetSizeDelta({100, 80});
      button->layoutPrefabs.emplace_back(element);
    }
    hub->eventsPlayfieldButton = button;
    button->Init(KVX::KVXLayout(KVX::KVXLayout::LayoutDevices::Phone,
                                KVX::KVXLayout::LayoutOrientations::Portrait,
                                KVX::KVXLayout::LayoutAspectRatios::Any),
                 KVX::KVXLayout());
  }
  // The destructor's body runs before the members are destroyed, so the port is withdrawn while
  // the shell still exists. Without this the installed pointer would outlive the scene and reach
  // into the next test.
  ~Scene() { Port_ZVM_Events_Shell::Uninstall(&shell); }
  Elements_ZVM_Events_Playfield_Button* Shown() const {
    return button->currentlyDisplayedElement();
  }
  // Gives the button's instances of all the layouts, not just the displayed one, for checks that
  // must hold on both.
  std::vector<Elements_ZVM_Events_Playfield_Button*> Layouts() const {
    std::vector<Elements_ZVM_Events_Playfield_Button*> all;
    for (const auto& element : button->GetInstancedLayouts()) all.push_back(element.Get());
    return all;
  }
  // Each layout has its own badge, so the search starts at that layout's root. The result is null
  // when it has none.
  KVX::KVXBadge* BadgeOn(Elements_ZVM_Events_Playfield_Button* element) const {
    return element->buttonRoot->GetSceneObject()->GetComponentInChildren<KVX::KVXBadge>(true);
  }
  void Run(double seconds) {
    // The small slack keeps rounding in the repeated addition from adding a step: 0.1 seconds is 6
    // steps of 1/60, even if t has come out just below 0.1. In each step the frame is driven first
    // and the tweens are advanced after it.
    for (double t = 0; t + 1e-9 < seconds; t += 1.0 / 60.0) {
      driver.TickWith(1.0 / 60.0);
      tweens->DoUpdate(KVX::KVXTimeVals(1.0f / 60.0f, 1.0f / 60.0f));
    }
  }
  testing_support::FrameDriver driver{1.0 / 60.0};
  KVX::KVXTweenManager* tweens = nullptr;
  Hub* hub = nullptr;
  Shell shell;
  std::shared_ptr<Event> event = std::make_shared<Event>();
  Controller_ZVM_Events_Playfield_Button* button = nullptr;
};

TEST(PlayfieldButtonTest, SetUpWithoutAnEventShowsNoIconAndRefreshesNoBadge) {
  Scene scene(false);
  EXPECT_EQ(scene.button->GetDisplayedEvent(), nullptr);
  for (auto* element : scene.Layouts()) {
    EXPECT_EQ(element->iconWidget->icon()->GetSprite(), nullptr);
    EXPECT_FALSE(element->buttonRoot->GetSceneObject()->ActiveSelf()) << "nothing to show";
    EXPECT_FALSE(element->iconWidget->yearLabel->GetSceneObject()->ActiveSelf());
  }
  // Both calls must cope with a button that has no event: no badge is made and the timer text
  // stays empty.
  scene.button->RefreshBadge();
  scene.button->DoUpdate(KVX::KVXTimeVals());
  EXPECT_EQ(scene.BadgeOn(scene.Shown()), nullptr);
  EXPECT_EQ(scene.Shown()->iconWidget->timerLabel->Text(), "") << "no timer without an event";
  EXPECT_EQ(scene.button->GetSceneObject()->GetTransform()->Parent(), scene.shell.canvas)
      << "under the background canvas";
  EXPECT_FLOAT_EQ(scene.button->GetSceneObject()->GetTransform()->LocalScale().x, 0.5f)
      << "scale kept";
}

TEST(PlayfieldButtonTest, TheEventsIconAndBadgeShowOnEveryLayout) {
  Scene scene(true);
  // The badge number was 0 while the scene was built, so the 12 can only come from the SetEvent
  // call that follows.
  scene.event->badge = 12;
  scene.button->SetEvent(scene.event);
  for (auto* element : scene.Layouts()) {
    EXPECT_EQ(element->iconWidget->icon()->GetSprite(), scene.event->icon);
    ASSERT_NE(scene.BadgeOn(element), nullptr);
    EXPECT_EQ(scene.BadgeOn(element)->textComponent->Text(), "12");
    EXPECT_TRUE(element->buttonRoot->GetSceneObject()->ActiveSelf());
  }
  scene.event->badge = 3;
  scene.button->RefreshBadge();
  EXPECT_EQ(scene.BadgeOn(scene.Shown())->textComponent->Text(), "3")
      << "the same badge, new content";
  scene.event->badge = 0;
  scene.button->RefreshBadge();
  scene.Run(1.0 / 60.0);  // removed badges go at the end of the frame
  EXPECT_EQ(scene.BadgeOn(scene.Shown()), nullptr) << "0 removes it";
}

TEST(PlayfieldButtonTest, ASecondToggleGoesOnFromWhereTheFirstStood) {
  Scene scene(true);
  eng::LayoutRect* group = scene.Shown()->groupContainer.Get();
  EXPECT_FLOAT_EQ(group->AnchoredPosition().y, 120.0f) << "placed over the showing toolbar";
  scene.button->OnToolbarToggled(false);
  // Long enough to leave 120 and too short to arrive at 300, so the next toggle interrupts a tween
  // that is under way.
  scene.Run(0.1);
  const float reached = group->AnchoredPosition().y;
  EXPECT_GT(reached, 120.0f);
  EXPECT_LT(reached, 300.0f);
  scene.button->OnToolbarToggled(true);
  // Checked before any more time runs. Ending the first tween must not jump the group to that
  // tween's target of 300, or the second would start from the wrong height.
  EXPECT_FLOAT_EQ(group->AnchoredPosition().y, reached) << "the first tween ends where it is";
  scene.Run(0.05);
  EXPECT_LT(group->AnchoredPosition().y, reached) << "and the second goes on from there";
  // Together with the 0.05 above this makes 0.3 seconds, by which time the second tween has
  // arrived.
  scene.Run(0.25);
  EXPECT_FLOAT_EQ(group->AnchoredPosition().y, 120.0f);
  EXPECT_EQ(scene.Shown()->toggleAnimation, nullptr) << "a finished tween is forgotten";
  EXPECT_FLOAT_EQ(scene.button->GetHeightAboveToolbar(), 80.0f);
}

TEST(PlayfieldButtonTest, ALayoutThatDoesNotMatchTheToolbarGoesToTheToolbarTopAndAddsNoHeight) {
  Scene scene(true);
  // Init has already placed the group at 120 with matching on, so the toggle is needed to make the
  // button ask again.
  scene.hub->match = false;
  scene.button->OnToolbarToggled(true);
  scene.Run(0.3);
  // The toolbar is showing, yet the group goes to the toolbar's top at 300 and not to the layout's
  // own 120.
  EXPECT_FLOAT_EQ(scene.Shown()->groupContainer->AnchoredPosition().y, 300.0f);
  EXPECT_FLOAT_EQ(scene.button->GetHeightAboveToolbar(), 0.0f);
}

TEST(PlayfieldButtonTest, HandednessMovesTheRootToTheOtherContainerAtTheOrigin) {
  Scene scene(true);
  Elements_ZVM_Events_Playfield_Button* shown = scene.Shown();
  // With the right-handed mode off the root sits in the right container; turning the mode on moves
  // it to the left one.
  EXPECT_EQ(shown->currentButtonContainer(), shown->rightButtonContainer.Get());
  EXPECT_EQ(shown->buttonRoot->Parent(), shown->rightButtonContainer.Get());
  EXPECT_FLOAT_EQ(shown->buttonRoot->AnchoredPosition().x, 0.0f);
  // The shell's flag and the argument of the next call are given the same value, so the button
  // gets one answer whichever it reads.
  scene.shell.rightHanded = true;
  scene.button->HandleHandednessChanged(true);
  for (auto* element : scene.Layouts()) {
    EXPECT_EQ(element->buttonRoot->Parent(), element->leftButtonContainer.Get());
    EXPECT_EQ(element->buttonRoot->AnchoredPosition(), eng::Vector2(0, 0));
  }
  // Starts as false, so the true expected below must have been written by the call through its
  // parameter.
  bool visible = false;
  EXPECT_EQ(scene.hub->GetPlayfieldButtonRectTransform(visible), shown->leftButtonContainer.Get());
  EXPECT_TRUE(visible);
}

TEST(PlayfieldButtonTest, ATrayToggleChecksVisibilityAgain) {
  Scene scene(true);
  // Set-up may already have asked about visibility, so the test counts from here and expects one
  // more question per toggle.
  const int before = scene.hub->visibilityQuestions;
  scene.shell.trayToggled.Invoke(true);
  EXPECT_EQ(scene.hub->visibilityQuestions, before + 1);
  // The hub and the button each refer to the event, so both are cleared before the toggle that
  // should leave the root hidden.
  scene.hub->advertised = nullptr;
  scene.button->SetEvent(nullptr);
  scene.shell.trayToggled.Invoke(false);
  EXPECT_FALSE(scene.Shown()->buttonRoot->GetSceneObject()->ActiveSelf());
  // A destroyed button hears no more toggles.
  eng::DestroyImmediate(scene.button->GetSceneObject());
  scene.shell.trayToggled.Invoke(true);
}

TEST(PlayfieldButtonTest, TheTimerHidesOnTheOutOfTimeText) {
  Scene scene(true);
  scene.button->DoUpdate(KVX::KVXTimeVals());
  EXPECT_EQ(scene.Shown()->iconWidget->timerLabel->Text(), "1h 2m");
  EXPECT_TRUE(scene.Shown()->iconWidget->timerContainer->ActiveSelf());
  // The text is looked up by its key and not written out, so the comparison holds whatever wording
  // the key has. It is the only thing that changes between the two updates, so it alone hides the
  // timer.
  scene.hub->timeLeft = KVX::Localization::LocStringExtentions::Get(
      KVX::Localization::LocKeyFromName("ZVM_EVENT_TIMER_OUT_OF_TIME"));
  scene.button->DoUpdate(KVX::KVXTimeVals());
  for (auto* element : scene.Layouts())
    EXPECT_FALSE(element->iconWidget->timerContainer->ActiveSelf());
}

}  // namespace playfield_button_test
