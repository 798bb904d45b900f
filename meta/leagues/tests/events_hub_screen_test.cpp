// The events hub screen over a real view: cards reused in list order, cards of events that
// left the hub's list dropped within about a second, the time line's formats, an upcoming
// event's card, the card badge, the reward icon row, and a play press that destroys the
// screen (ASan).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/events/controller_zvm_events_hub.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/leagues/tests/event_test_kind.h"
#include "testing/frame_driver.h"

namespace events_hub_screen_test {

using ZVM::Events::ZVMIEventInstancePtr;
using ZVM::Events::UI::Card_ZVM_Events_Hub_Event;
using ZVM::Events::UI::Controller_ZVM_Events_Hub;
using ZVM::Events::UI::Elements_ZVM_Events_Hub;

// SpecifyKind attaches the Utc label without shifting the hour, so the noon a test writes is the
// noon the screen reads. The pinned clock is global and stays until ~Scene removes it.
void SetNow(rt::DateTime local) {
  rt::DateTime::SetFixedNow(rt::DateTime::SpecifyKind(local, rt::DateTimeKind::Utc));
}
// MakeRun places each start and end as an offset in hours from this instant, so the spans shown on
// cards are exact and do not depend on when the test runs.
const rt::DateTime kNow(2026, 3, 10, 12, 0, 0);
// Fetches the localized string at run time, so expectations hold whatever wording the string table
// has for the key.
std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// The test assigns the list directly. Scene never passes this hub to the screen: existing as a
// component is enough for the screen's update to consult it.
class Hub : public eng::Cloneable<Hub, ZVM::Events::Manager_ZVM_Events_Hub> {
 public:
  std::vector<ZVMIEventInstancePtr> GetActiveEvents() override { return active; }
  std::vector<ZVMIEventInstancePtr> active;
};

// The toolbar sits at 0, there is no background canvas and tray listeners are dropped, so the
// badge template is the one answer here that can affect a card.
class Shell : public ZVM::Events::Port_ZVM_Events_Shell {
 public:
  float GetToolbarTop() override { return 0; }
  float GetToolbarTopPositionForLayout(const KVX::KVXLayout&) override { return 0; }
  bool IsToolbarShowing() override { return false; }
  bool IsRightHandedMode() override { return false; }
  const KVX::KVXBadge* GetBadgeTemplate() override { return badgeTemplate; }
  eng::Transform* GetUIBackgroundCanvas() override { return nullptr; }
  void AddCrossPromoTrayToggledListener(const TrayToggled&) override {}
  void RemoveCrossPromoTrayToggledListener(const TrayToggled&) override {}
  // Not owned. It is null until Scene's constructor points it at the badge built under the
  // inactive holder.
  KVX::KVXBadge* badgeTemplate = nullptr;
};

// A run whose card answers can be set.
class Run : public event_test_kind::Instance {
 public:
  using Instance::Instance;
  bool ShouldShowProgressBarInEventsHub() override { return bar; }
  bool ShouldShowIconProgressBarInEventsHub() override { return icons; }
  int32_t GetMaxNumberOfIconsToDisplayInEventsHub() override { return maxIcons; }
  // The index is ignored, so each earned slot shows the same sprite and a test can compare it with
  // one pointer.
  SpritePtr GetEventHubBarIcon(int32_t) override { return barIcon; }
  int32_t GetEventHubBadgeNumber() override { return badge; }
  std::string GetEventCardButtonText() override { return "PLAY"; }
  // With these defaults a run asks for the progress slider, no icon row and no badge. Tests change
  // a field before configuring the screen.
  bool bar = true;
  bool icons = false;
  int32_t maxIcons = 0;
  int32_t badge = 0;
  // Each run makes its own sprite, so comparing pointers tells an earned icon from the empty one.
  SpritePtr barIcon = event_test_kind::MakeSprite();
};

eng::LayoutRect* Rect(const char* name, eng::SceneObject* parent) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
}
// Puts T on the same object as a new LayoutRect, so a widget made here can also be reached as a
// rect through its scene object.
template <class T>
T* Part(const char* name, eng::SceneObject* parent) {
  return Rect(name, parent)->GetSceneObject()->template AddComponent<T>();
}

// Builds templates in code instead of loading prefabs, then initializes a real controller with
// them. Tests capture its address in callbacks, so a Scene has to stay where it was constructed.
struct Scene {
  Scene() {
    SetNow(kNow);
    hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
    eng::SceneObject* holder = eng::SceneObject::Create("Holder");
    // The inactive parent keeps the badge, card and elements templates out of the live scene,
    // while their own active flags stay on for the copies made from them.
    holder->SetActive(false);
    eng::LayoutRect* badgeRect = Rect("Badge", holder);
    shell.badgeTemplate = badgeRect->GetSceneObject()->AddComponent<KVX::KVXBadge>();
    shell.badgeTemplate->textComponent = Part<eng::Label>("Text", badgeRect->GetSceneObject());
    // The port is given the address of a member of this Scene, so the destructor has to uninstall
    // it before the member dies.
    ZVM::Events::Port_ZVM_Events_Shell::Install(&shell);

    eng::SceneObject* cardObject = Rect("Card", holder)->GetSceneObject();
    auto* card = cardObject->AddComponent<Card_ZVM_Events_Hub_Event>();
    card->eventTitleText = Part<eng::Label>("Title", cardObject);
    card->eventTimerText = Part<eng::Label>("Timer", cardObject);
    card->headerImage = Part<eng::Image>("Header", cardObject);
    card->footerImage = Part<eng::Image>("Footer", cardObject);
    card->hubBackgroundImage = Part<eng::Image>("Background", cardObject);
    card->previewImage = Part<eng::Image>("Preview", cardObject);
    // The button shares the object of the preview image, so the picture itself is what the player
    // presses.
    card->previewImageButton = card->previewImage->GetSceneObject()->AddComponent<KVX::KVXButton>();
    card->previewShadow = Part<eng::Image>("Shadow", cardObject);
    card->previewLock = Part<eng::Image>("Lock", cardObject);
    card->previewOverlayImage = Part<eng::Image>("Overlay", cardObject);
    card->eventCompletedImage = Rect("Completed", cardObject)->GetSceneObject();
    card->eventComingSoonImage = Rect("Soon", cardObject)->GetSceneObject();
    card->playButton = Part<KVX::KVXTMPButton>("Play", cardObject);
    // The label is a child of the play button, so hiding the button hides its text too.
    card->playButton->label = Part<eng::Label>("Label", card->playButton->GetSceneObject());
    card->progressionSlider = Part<eng::Slider>("Slider", cardObject);
    card->progressionText = Part<eng::Label>("Progress", cardObject);
    card->iconProgressBarContainer = Rect("Icons", cardObject);
    // Only the container is wired. The card's notificationBadge stays unset, because the screen
    // attaches a badge from the shell's template when a run reports a number.
    card->notificationBadgeContainer = Rect("BadgeBox", cardObject);

    screen = eng::SceneObject::Create("Hub screen")->AddComponent<Controller_ZVM_Events_Hub>();
    eng::SceneObject* object = Rect("Elements", holder)->GetSceneObject();
    auto* element = object->AddComponent<Elements_ZVM_Events_Hub>();
    element->hubEventCardPrefab = card;
    element->hubCardsContainer = Rect("Cards", object)->GetSceneObject();
    element->buttonClose = Part<KVX::KVXTMPButton>("Close", object);
    element->buttonRewardScreen = Part<KVX::KVXTMPButton>("Rewards", object);
    // The element has to be listed before Init, which works from these prefabs. There is one
    // layout, so Shown() has a single candidate.
    screen->layoutPrefabs.emplace_back(element);
    screen->Init(KVX::KVXLayout(), KVX::KVXLayout());
    // The three callbacks are, in order, close, rewards and event chosen. Each only records the
    // call, so a test can count presses and see which event was reported.
    screen->SetUpEventsHubButtonCallback(
        [this] { ++closes; }, [this] { ++rewards; },
        [this](const ZVMIEventInstancePtr& event) { selected.push_back(event); });
  }
  // The body runs before the members are destroyed, so the port lets go of the shell while it
  // still exists. Resetting the clock keeps the fixed time from leaking into the next test.
  ~Scene() {
    ZVM::Events::Port_ZVM_Events_Shell::Uninstall(&shell);
    rt::DateTime::SetClock(nullptr);
  }
  // Tests must reach widgets through the displayed element. The element and card built in the
  // constructor are templates, and changes on screen do not show on them.
  Elements_ZVM_Events_Hub* Shown() const { return screen->currentlyDisplayedElement(); }
  // All runs share one definition, so only their pointers tell them apart. Hours may be negative
  // or fractional: (-1, 5) gives a run from 11:00 to 17:00, which is open at the fixed noon.
  std::shared_ptr<Run> MakeRun(double startHours, double endHours) {
    auto run = std::make_shared<Run>(definition);
    run->SetEventStartTime(kNow.AddHours(startHours));
    run->SetEventEndTime(kNow.AddHours(endHours));
    return run;
  }
  // Returns cards in sibling order, the order in which the container lays them out. Children that
  // are switched off are skipped, so a card kept aside for reuse does not count as shown.
  std::vector<Card_ZVM_Events_Hub_Event*> Children() const {
    std::vector<Card_ZVM_Events_Hub_Event*> cards;
    eng::Transform* container = Shown()->hubCardsContainer->GetTransform();
    for (int i = 0; i < container->ChildCount(); ++i) {
      eng::SceneObject* child = container->GetChild(i)->GetSceneObject();
      if (child->ActiveSelf()) cards.push_back(child->GetComponent<Card_ZVM_Events_Hub_Event>());
    }
    return cards;
  }
  // Declared first, so it exists before the constructor body creates any scene object and is
  // destroyed after the other members.
  testing_support::FrameDriver driver;
  Hub* hub = nullptr;
  Shell shell;
  Controller_ZVM_Events_Hub* screen = nullptr;
  std::shared_ptr<event_test_kind::Definition> definition =
      std::make_shared<event_test_kind::Definition>(1);
  int closes = 0, rewards = 0;
  std::vector<ZVMIEventInstancePtr> selected;
};

TEST(EventsHubScreenTest, ANewListReusesCardsAndOrdersThem) {
  Scene scene;
  auto a = scene.MakeRun(-1, 5), b = scene.MakeRun(-1, 6), c = scene.MakeRun(-1, 7),
       d = scene.MakeRun(-1, 8);
  scene.screen->ConfigureEventInstances({a, b, c});
  Card_ZVM_Events_Hub_Event* cardA = scene.Shown()->GetCardForEvent(a);
  Card_ZVM_Events_Hub_Event* cardB = scene.Shown()->GetCardForEvent(b);
  Card_ZVM_Events_Hub_Event* cardC = scene.Shown()->GetCardForEvent(c);
  // The test presses buttons on this card later, so a null has to stop it here. The other two
  // cards are only compared.
  ASSERT_NE(cardA, nullptr);
  // B and C are in both lists and keep their cards. A leaves as D arrives, so the freed card goes
  // to D instead of a new one being made.
  scene.screen->ConfigureEventInstances({b, c, d});
  EXPECT_EQ(scene.Shown()->GetCardForEvent(d), cardA) << "A's card serves D";
  EXPECT_EQ(scene.Shown()->GetCardForEvent(b), cardB);
  EXPECT_EQ(scene.Shown()->GetCardForEvent(c), cardC);
  // A's card was the first child and now serves the last event, so it has to move behind the other
  // two: reuse alone would leave D in front.
  EXPECT_EQ(scene.Children(), (std::vector<Card_ZVM_Events_Hub_Event*>{cardB, cardC, cardA}));
  EXPECT_EQ(cardA->currentEventInstance(), d);

  // A reused card reports the event it shows now.
  cardA->playButton->OnClick().Invoke();
  // Play and preview lead to the same callback, hence two entries. Both must name D: a handler
  // still holding the event from the first configure would report A.
  cardA->previewImageButton->OnClick().Invoke();
  EXPECT_EQ(scene.selected, (std::vector<ZVMIEventInstancePtr>{d, d}));
  scene.Shown()->buttonClose->OnClick().Invoke();
  scene.Shown()->buttonRewardScreen->OnClick().Invoke();
  EXPECT_EQ(scene.closes, 1);
  EXPECT_EQ(scene.rewards, 1);
  EXPECT_FALSE(scene.screen->HandleBackButtonPressed());
}

TEST(EventsHubScreenTest, AnEventThatLeavesTheListLosesItsCardWithinASecond) {
  Scene scene;
  auto a = scene.MakeRun(-1, 5), b = scene.MakeRun(-1, 6);
  scene.hub->active = {a, b};
  scene.screen->ConfigureEventInstances(scene.hub->GetSortedListOfEventsForEventsHub());
  // The hub's list changes without the screen being told, so only the screen's own periodic check
  // can notice that A is gone.
  scene.hub->active = {b};
  // Both time values are equal, so the result does not depend on which one the screen counts.
  // After 0.5 the check is not due yet.
  scene.screen->DoUpdate(KVX::KVXTimeVals(0.5f, 0.5f));
  EXPECT_NE(scene.Shown()->GetCardForEvent(a), nullptr) << "not yet";
  // The elapsed time adds up to 0.5 + 0.6 = 1.1, past one second, so the check runs and drops A's
  // card.
  scene.screen->DoUpdate(KVX::KVXTimeVals(0.6f, 0.6f));
  EXPECT_EQ(scene.Shown()->GetCardForEvent(a), nullptr);
  EXPECT_EQ(scene.Children().size(), 1u);
  auto c = scene.MakeRun(-1, 9);
  scene.hub->active = {b, c};
  // A step of 1.1 is enough for another check by itself. That check only removes cards, so C gets
  // none although it is in the hub's list.
  scene.screen->DoUpdate(KVX::KVXTimeVals(1.1f, 1.1f));
  EXPECT_EQ(scene.Shown()->GetCardForEvent(c), nullptr)
      << "a new event waits for the next configure";
}

TEST(EventsHubScreenTest, TheTimeLineFormatsAndAnUpcomingCard) {
  Scene scene;
  const std::string hoursMinutes = KVX::Localization::LocStringExtentions::Get(
      KVX::Localization::LocKeyFromName("ZVM_EVENT_TIMER_FORMAT_HOURS_MINUTES"), 23, 59);
  const std::string daysHours = KVX::Localization::LocStringExtentions::Get(
      KVX::Localization::LocKeyFromName("ZVM_EVENT_TIMER_FORMAT_DAYS_HOURS"), 1, 2);
  // Three arguments are hours, minutes and seconds; four start with days. 23:59 is the last minute
  // below a day and keeps the hours format, while one day and two hours uses the days format.
  EXPECT_EQ(Card_ZVM_Events_Hub_Event::FormatSpan(rt::TimeSpan(23, 59, 0)), hoursMinutes);
  EXPECT_EQ(Card_ZVM_Events_Hub_Event::FormatSpan(rt::TimeSpan(1, 2, 0, 0)), daysHours);

  // The 59.0 matters: integer 59 / 60 is 0 and would make the run end after exactly 23 hours, so
  // the timer would not read 23 and 59.
  auto running = scene.MakeRun(-1, 23 + 59.0 / 60);
  // It starts in 26 hours, which is one day and two hours, the same span as daysHours.
  auto upcoming = scene.MakeRun(26, 40);
  // The run asks for the icon row, and for the slider by default, so finding both hidden below
  // proves that the upcoming state overrides the run's answers.
  upcoming->icons = true;
  upcoming->maxIcons = 3;
  scene.screen->ConfigureEventInstances({running, upcoming});
  Card_ZVM_Events_Hub_Event* open = scene.Shown()->GetCardForEvent(running);
  EXPECT_EQ(open->eventTimerText->Text(), Text("ZVM_TIME_LEFT") + " " + hoursMinutes);
  EXPECT_TRUE(open->playButton->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(open->playButton->label->Text(), "PLAY");
  EXPECT_EQ(open->progressionText->Text(), "0/5");
  EXPECT_TRUE(open->progressionSlider->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(open->previewLock->GetSceneObject()->ActiveSelf());

  Card_ZVM_Events_Hub_Event* soon = scene.Shown()->GetCardForEvent(upcoming);
  EXPECT_EQ(soon->eventTimerText->Text(), Text("EVENTS_HUB_TIME_BEGIN") + " " + daysHours);
  EXPECT_TRUE(soon->eventComingSoonImage->ActiveSelf());
  EXPECT_FALSE(soon->eventCompletedImage->ActiveSelf());
  EXPECT_TRUE(soon->previewLock->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(soon->playButton->GetSceneObject()->ActiveSelf());
  // The preview stays visible but cannot be pressed, so an event that has not begun cannot be
  // chosen through its picture either.
  EXPECT_FALSE(soon->previewImageButton->Interactable());
  EXPECT_FALSE(soon->progressionSlider->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(soon->iconProgressBarContainer->GetSceneObject()->ActiveSelf());
}

TEST(EventsHubScreenTest, CardBadgesAndTheRewardIconRow) {
  Scene scene;
  auto run = scene.MakeRun(-1, 5);
  run->bar = false;
  run->icons = true;
  run->maxIcons = 5;
  run->GetRewardsStatus();
  // Two rewards are earned out of at most five, which puts the next reward at index 2.
  std::static_pointer_cast<event_test_kind::RewardsStatus>(run->GetRewardsStatus())->steps = 2;
  auto empty = event_test_kind::MakeSprite();
  scene.definition->eventAssets = std::make_shared<event_test_kind::Assets>();
  // A sprite of its own for the empty slot lets the loop tell "next reward" from "earned" by
  // pointer.
  struct EmptyIconAssets : event_test_kind::Assets {
    SpritePtr eventHubIconBarEmptyIcon() override { return icon; }
    SpritePtr icon;
  };
  auto assets = std::make_shared<EmptyIconAssets>();
  assets->icon = empty;
  scene.definition->eventAssets = assets;
  run->badge = 3;
  scene.screen->ConfigureEventInstances({run});
  Card_ZVM_Events_Hub_Event* card = scene.Shown()->GetCardForEvent(run);
  // A slot is made for each of the five possible icons, even those that stay hidden. The size is
  // asserted because the loop indexes the list.
  ASSERT_EQ(card->iconProgressBarList.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    eng::Image* icon = card->iconProgressBarList[static_cast<size_t>(i)].Get();
    EXPECT_EQ(icon->GetSceneObject()->Name(), "Icon_" + std::to_string(i));
    // Slots 0 and 1 are earned and slot 2 is the next reward, so i < 3 is active; slots 3 and 4
    // exist but are off.
    EXPECT_EQ(icon->GetSceneObject()->ActiveSelf(), i < 3) << i;
    if (i < 2) {
      EXPECT_EQ(icon->GetSprite(), run->barIcon) << i;
    } else if (i == 2) {
      EXPECT_EQ(icon->GetSprite(), empty) << "the next reward";
    }
  }
  EXPECT_FALSE(card->progressionSlider->GetSceneObject()->ActiveSelf());

  ASSERT_NE(card->notificationBadge.Get(), nullptr);
  EXPECT_EQ(card->notificationBadge->textComponent->Text(), "3");
  EXPECT_FLOAT_EQ(card->notificationBadge->GetSceneObject()->GetTransform()->LocalScale().x, 1.4f);
  EXPECT_EQ(card->notificationBadgeContainer->AnchorMin(), eng::Vector2(0.8f, 0.95f));
  // The number is read from the run again on each badge update, so changing the field is enough
  // and no new configure is needed.
  run->badge = 0;
  scene.screen->UpdateEventHubBadges();
  EXPECT_EQ(card->notificationBadge.Get(), nullptr) << "0 removes the badge";
  run->badge = 3;
  scene.screen->UpdateEventHubBadges();
  ASSERT_NE(card->notificationBadge.Get(), nullptr) << "a later 3 attaches a new one";
  EXPECT_EQ(card->notificationBadge->textComponent->Text(), "3");
}

TEST(EventsHubScreenTest, APlayPressThatDestroysTheScreenEndsThere) {
  Scene scene;
  auto run = scene.MakeRun(-1, 5);
  scene.screen->ConfigureEventInstances({run});
  // Replaces the callbacks set by Scene. Close and rewards get null because this test presses
  // neither.
  scene.screen->SetUpEventsHubButtonCallback(
      nullptr, nullptr, [&scene](const ZVMIEventInstancePtr&) {
        // The destruction happens while the play button's click is still on the stack, so the code
        // that invoked this callback must not touch the screen or its card after it returns.
        eng::DestroyImmediate(scene.screen->GetSceneObject());
      });
  // An ObjPtr turns false once its object is destroyed. The raw pointer in scene.screen would
  // dangle, so the check has to go through this one.
  const eng::ObjPtr<Controller_ZVM_Events_Hub> alive(scene.screen);
  Card_ZVM_Events_Hub_Event* card = scene.Shown()->GetCardForEvent(run);
  card->playButton->OnClick().Invoke();
  EXPECT_FALSE(alive);
}

}  // namespace events_hub_screen_test
