// The hub manager driving its hub screen through the UI manager: made once from the shell's
// template and kept, the close button running the latest caller's callback, the HUD and
// play menu after a close out of a game, an event chosen on a card reaching every manager,
// the rewards button's badge, updates reconfiguring the open hub, and a close callback that
// destroys the hub (ASan).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/events/controller_zvm_events_hub.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/leagues/tests/event_test_kind.h"

namespace events_hub_show_test {

using ZVM::Events::Port_ZVM_Events_Shell;
using ZVM::Events::ZVMIEventInstancePtr;
using ZVM::Events::UI::Card_ZVM_Events_Hub_Event;
using ZVM::Events::UI::Controller_ZVM_Events_Hub;
using ZVM::Events::UI::Elements_ZVM_Events_Hub;

// Carries no UTC label itself. Whoever pins the clock adds it with SpecifyKind, as the fixture and
// the button test below do.
const rt::DateTime kNow(2026, 3, 10, 12, 0, 0);

class Hub : public eng::Cloneable<Hub, ZVM::Events::Manager_ZVM_Events_Hub> {
 public:
  std::vector<ZVMIEventInstancePtr> GetActiveEvents() override { return active; }
  // Builds one entry per active run. This is how a reward newly earned on a run can reach the hub
  // when it works out the badge on the rewards button.
  std::vector<ZVM::Events::Data_ZVM_Events_Reward_Collection> GetEventsRewardCollectionData()
      override {
    std::vector<ZVM::Events::Data_ZVM_Events_Reward_Collection> data;
    for (const auto& run : active) data.emplace_back(run);
    return data;
  }
  // Decides whether closing the hub brings back the HUD and play menu. False by default, as if the
  // hub had been opened outside a game.
  bool IsGameInProgress() override { return inGame; }
  std::vector<ZVMIEventInstancePtr> active;
  bool inGame = false;
};

class Shell : public Port_ZVM_Events_Shell {
 public:
  float GetToolbarTop() override { return 0; }
  float GetToolbarTopPositionForLayout(const KVX::KVXLayout&) override { return 0; }
  bool IsToolbarShowing() override { return false; }
  bool IsRightHandedMode() override { return false; }
  const KVX::KVXBadge* GetBadgeTemplate() override { return badgeTemplate; }
  eng::Transform* GetUIBackgroundCanvas() override { return nullptr; }
  void AddCrossPromoTrayToggledListener(const TrayToggled&) override {}
  void RemoveCrossPromoTrayToggledListener(const TrayToggled&) override {}
  // Only the hub's path is known; other requests get null. The address is of a member, so it is
  // valid as long as the shell is.
  const KVX::KVXStringBackedAsset* GetLazyPath(LazyPath which) override {
    return which == LazyPath::EventsHub ? &hubPath : nullptr;
  }
  void PlayAudioHook(AudioHook which) override { sounds.push_back(which); }
  // Counts only requests to show. A call with false leaves the number alone, so hudShown is how
  // often the HUD was brought back and not its current state.
  void SetHUDVisible(bool visible) override { hudShown += visible ? 1 : 0; }
  void ShowPlayMenu() override { ++playMenus; }
  KVX::KVXBadge* badgeTemplate = nullptr;
  // The registry key is the part after Resources/ without the extension, here UI/Events/Hub. It
  // has to match the name the tests register, or the hub finds no template.
  KVX::KVXStringBackedAsset hubPath{"Assets/Game/Resources/UI/Events/Hub.prefab"};
  std::vector<AudioHook> sounds;
  int hudShown = 0, playMenus = 0;
};

// A kind's manager that records the event chosen on a card.
class Kind : public ZVM::Events::ZVMIEventManager {
 public:
  ZVM::Events::ZVMIEventArchiveCollection* eventArchiveCollection() override { return nullptr; }
  bool IsEventActive() override { return false; }
  // These lists are all empty, so the events on the screen come from Hub::active and not from this
  // manager, whose only part is to receive the selection.
  std::vector<ZVMIEventInstancePtr> GetActiveEvents() override { return {}; }
  std::vector<ZVMIEventInstancePtr> GetUpcomingEvents() override { return {}; }
  std::vector<ZVMIEventInstancePtr> GetExpiredEvents() override { return {}; }
  std::vector<ZVMIEventInstancePtr> GetAllEvents() override { return {}; }
  std::vector<ZVMIEventInstancePtr> GetEventsEndingSoonest() override { return {}; }
  std::vector<std::shared_ptr<ZVM::Events::ZVMIEventDefinition>> GetEventDefinitions() override {
    return {};
  }
  std::shared_ptr<ZVM::Events::ZVMIEventDefinition> GetEventDefinitionById(int32_t) override {
    return nullptr;
  }
  std::vector<ZVM::Events::Data_ZVM_Events_Reward_Collection> GetEventsRewardCollectionData()
      override {
    return {};
  }
  // Keeps each call in order, so a test sees both which event arrived and whether it arrived more
  // than once.
  void HandleEventSelected(const ZVMIEventInstancePtr& argEvent) override {
    selected.push_back(argEvent);
  }
  bool IsPlayingEventDeal() override { return false; }
  ZVMIEventInstancePtr GetEventForCurrentDeal() override { return nullptr; }
  bool ShouldHidePlayfieldButton() override { return false; }
  bool AttemptToShowStartupPrompt() override { return false; }
  void AttemptRewardCollectionRestore(const std::string&, int32_t) override {}
  std::vector<ZVMIEventInstancePtr> selected;
};

// The parent may be null, which makes a root object; the button test creates its background canvas
// that way.
eng::LayoutRect* Rect(const char* name, eng::SceneObject* parent) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
}

// Builds the hub's stand-alone template tree in code. The layouts hang below the screen's own root
// in an inactive holder, so they stay hidden and are destroyed together with the screen.
eng::SceneObject* BuildHubScreen() {
  eng::SceneObject* root = eng::SceneObject::Create("Hub screen");
  root->AddComponent<eng::LayoutRect>();
  auto* screen = root->AddComponent<Controller_ZVM_Events_Hub>();
  eng::SceneObject* holder = Rect("Layouts", root)->GetSceneObject();
  holder->SetActive(false);
  eng::SceneObject* cardObject = Rect("Card", holder)->GetSceneObject();
  auto* card = cardObject->AddComponent<Card_ZVM_Events_Hub_Event>();
  // Only the play button and the timer are wired. The other card fields stay unset, so the hub
  // also has to work with cards that lack images, sliders and badge containers.
  card->playButton = Rect("Play", cardObject)->GetSceneObject()->AddComponent<KVX::KVXTMPButton>();
  card->eventTimerText = Rect("Timer", cardObject)->GetSceneObject()->AddComponent<eng::Label>();
  eng::SceneObject* object = Rect("Elements", holder)->GetSceneObject();
  auto* element = object->AddComponent<Elements_ZVM_Events_Hub>();
  element->hubEventCardPrefab = card;
  element->hubCardsContainer = Rect("Cards", object)->GetSceneObject();
  element->buttonClose = Rect("Close", object)->GetSceneObject()->AddComponent<KVX::KVXTMPButton>();
  element->buttonRewardScreen =
      Rect("Rewards", object)->GetSceneObject()->AddComponent<KVX::KVXTMPButton>();
  // The controller chooses its layout from this list when it is initialized, so the element has to
  // be in it before the template is returned.
  screen->layoutPrefabs.emplace_back(element);
  return root;
}

// The clock, template and shell are in place before the hub component is created, and the run is
// put in the hub's list last. No screen exists until a test calls ShowEventsHub.
struct Fixture {
  Fixture() {
    rt::DateTime::SetFixedNow(rt::DateTime::SpecifyKind(kNow, rt::DateTimeKind::Utc));
    // Registers a function and not a finished object, so the tree is built by the registry and the
    // test holds no pointer to it.
    eng::AssetRegistry::RegisterTemplate("UI/Events/Hub", [] { return BuildHubScreen(); });
    eng::SceneObject* holder = eng::SceneObject::Create("Holder");
    holder->SetActive(false);
    eng::LayoutRect* badgeRect = Rect("Badge", holder);
    shell.badgeTemplate = badgeRect->GetSceneObject()->AddComponent<KVX::KVXBadge>();
    Port_ZVM_Events_Shell::Install(&shell);
    hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
    // A choice made on a card is passed on to registered managers, so without this line the kind
    // would record nothing.
    hub->RegisterEventManager(&kind);
    run = std::make_shared<event_test_kind::Instance>(
        std::make_shared<event_test_kind::Definition>(1));
    // The run lasts from 11:00 to 17:00 around the fixed noon, so it counts as open and its card
    // can be played.
    run->SetEventStartTime(kNow.AddHours(-1));
    run->SetEventEndTime(kNow.AddHours(5));
    hub->active = {run};
  }
  // The shell is a member and the clock is global, so both are released here, before the members
  // go and before the next test starts.
  ~Fixture() {
    Port_ZVM_Events_Shell::Uninstall(&shell);
    rt::DateTime::SetClock(nullptr);
  }
  // Works only after ShowEventsHub has made the controller; before that there is nothing to
  // dereference.
  Elements_ZVM_Events_Hub* Shown() const {
    return hub->eventsHubController()->currentlyDisplayedElement();
  }
  // Only presses the button and advances no frames, so a test that checks the outcome in the UI
  // manager has to settle the scene afterwards.
  void Close() { Shown()->buttonClose->OnClick().Invoke(); }
  // Declared first, so the UI manager exists before the hub is created and outlives the other
  // members.
  view_test::Scene scene;
  Shell shell;
  Kind kind;
  Hub* hub = nullptr;
  event_test_kind::InstancePtr run;
};

TEST(EventsHubShowTest, TheScreenIsMadeOnceAndItsCloseRunsTheLatestCallersCallback) {
  Fixture f;
  int first = 0, second = 0;
  Controller_ZVM_Events_Hub* screen = f.hub->ShowEventsHub(true, [&first] { ++first; });
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(f.scene.ui->IsViewDisplayed(screen));
  EXPECT_NE(f.Shown()->GetCardForEvent(f.run), nullptr) << "the hub list is on the cards";
  // Comparing the whole list also proves that opening played this one sound and no other.
  EXPECT_EQ(f.shell.sounds, std::vector<Port_ZVM_Events_Shell::AudioHook>{
                                Port_ZVM_Events_Shell::AudioHook::EventHubOpen});
  f.scene.Settle();
  f.Close();
  f.scene.Settle();
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(f.scene.ui->IsViewDisplayed(screen));
  // This and the play menu depend on inGame being false, its default.
  EXPECT_EQ(f.shell.hudShown, 1) << "out of a game the HUD returns";
  EXPECT_EQ(f.shell.playMenus, 1);

  // The second show returns the same controller but must swap the callback. After the next close
  // first is still 1 and second is 1; if callbacks piled up, first would be 2.
  EXPECT_EQ(f.hub->ShowEventsHub(false, [&second] { ++second; }), screen) << "kept, not made again";
  f.scene.Settle();
  f.Close();
  f.scene.Settle();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1) << "the latest caller's callback";

  // The two closes so far brought the HUD back twice. This third one happens in a game, so
  // hudShown has to stay at 2.
  f.hub->inGame = true;
  // A null callback has to replace the previous one and not just be ignored, or this close would
  // run the second caller's callback again and make second 2.
  f.hub->ShowEventsHub(true, nullptr);
  f.scene.Settle();
  f.Close();
  EXPECT_EQ(f.shell.hudShown, 2) << "in a game the HUD stays as it is";
  EXPECT_EQ(second, 1) << "a show without a callback runs none";
}

TEST(EventsHubShowTest, AChosenEventClosesTheHubAndReachesEveryManager) {
  Fixture f;
  f.hub->ShowEventsHub(true, nullptr);
  f.scene.Settle();
  Card_ZVM_Events_Hub_Event* card = f.Shown()->GetCardForEvent(f.run);
  ASSERT_NE(card, nullptr);
  card->playButton->OnClick().Invoke();
  f.scene.Settle();
  // Comparing with a list of one also rules out a selection that is delivered twice.
  EXPECT_EQ(f.kind.selected, std::vector<ZVMIEventInstancePtr>{f.run});
  EXPECT_FALSE(f.scene.ui->IsViewDisplayed(f.hub->eventsHubController()));
}

TEST(EventsHubShowTest, TheRewardsBadgeAndUpdatesFollowTheEvents) {
  Fixture f;
  f.hub->ShowEventsHub(true, nullptr);
  KVX::KVXTMPButton* rewards = f.Shown()->GetRewardsButton();
  // The argument true includes inactive children, so null here means that no badge exists at all
  // and not merely that one is hidden.
  EXPECT_EQ(rewards->GetSceneObject()->GetComponentInChildren<KVX::KVXBadge>(true), nullptr);
  // Marking the status changes nothing on the screen by itself; the hub picks it up through its
  // reward data when the next line asks for the update.
  f.run->GetRewardsStatus()->SetNewlyEarned(true);
  f.hub->UpdateRewardsCollectionIconBadge();
  EXPECT_NE(rewards->GetSceneObject()->GetComponentInChildren<KVX::KVXBadge>(true), nullptr);

  // A definition with a different id makes this a separate event and not a second run of the first
  // one.
  auto next =
      std::make_shared<event_test_kind::Instance>(std::make_shared<event_test_kind::Definition>(2));
  next->SetEventStartTime(kNow.AddHours(-1));
  next->SetEventEndTime(kNow.AddHours(2));
  // Assigning the list does not notify the hub. The open screen gets the new card only through the
  // updated call that follows.
  f.hub->active = {f.run, next};
  f.hub->HandleEventsHubEventsUpdated();
  EXPECT_NE(f.Shown()->GetCardForEvent(next), nullptr) << "the open hub is configured again";
  f.hub->ClearAllEventsHubEventCards();
  EXPECT_EQ(f.Shown()->GetCardForEvent(next), nullptr);
  // Drops the sound recorded when the hub opened, so the comparison below covers the rewards press
  // alone.
  f.shell.sounds.clear();
  f.Shown()->buttonRewardScreen->OnClick().Invoke();
  EXPECT_EQ(f.shell.sounds, std::vector<Port_ZVM_Events_Shell::AudioHook>{
                                Port_ZVM_Events_Shell::AudioHook::EventHubBadgeButton});
}

TEST(EventsHubShowTest, ACloseCallbackThatDestroysTheHubEndsThere) {
  Fixture f;
  const eng::ObjPtr<Hub> alive(f.hub);
  // The callback captures this copy by value. Once it has run, the pointer dangles, as does f.hub,
  // so the rest of the test looks only at alive.
  Hub* hub = f.hub;
  // The hub is destroyed from inside its own close handling, so nothing after the callback may use
  // the hub's members, including the steps that bring back the HUD and play menu.
  hub->ShowEventsHub(true, [hub] { eng::DestroyImmediate(hub->GetSceneObject()); });
  f.scene.Settle();
  f.Close();
  EXPECT_FALSE(alive);
  // Runs the remaining frames without the hub, so work left over from the close that still reached
  // for it would show up here.
  f.scene.Settle();
}

}  // namespace events_hub_show_test

namespace events_hub_button_test {

// The button made from the shell's template opens the hub when pressed, and moves between
// the UI root and the background canvas.
class Shell : public events_hub_show_test::Shell {
 public:
  // Adds the button's path and leaves the rest to the base, so pressing the button can still find
  // the hub's template.
  const KVX::KVXStringBackedAsset* GetLazyPath(LazyPath which) override {
    if (which == LazyPath::PlayfieldButton) return &buttonPath;
    return events_hub_show_test::Shell::GetLazyPath(which);
  }
  // Null until the test sets canvas, which it has to do before the button is created, since the
  // button is first placed under it.
  eng::Transform* GetUIBackgroundCanvas() override { return canvas; }
  KVX::KVXStringBackedAsset buttonPath{"Assets/Game/Resources/UI/Events/Button.prefab"};
  eng::Transform* canvas = nullptr;
};

TEST(EventsHubButtonTest, TheButtonIsMadeOnceAndItsPressOpensTheHub) {
  view_test::Scene scene;
  rt::DateTime::SetFixedNow(
      rt::DateTime::SpecifyKind(events_hub_show_test::kNow, rt::DateTimeKind::Utc));
  eng::AssetRegistry::RegisterTemplate("UI/Events/Hub",
                                       [] { return events_hub_show_test::BuildHubScreen(); });
  // The key matches buttonPath with the Resources/ prefix and the extension removed. Rect and
  // press share one object, so the root that is shown or hidden is also what gets pressed.
  eng::AssetRegistry::RegisterTemplate("UI/Events/Button", [] {
    eng::SceneObject* root = eng::SceneObject::Create("Button");
    root->AddComponent<eng::LayoutRect>();
    auto* button = root->AddComponent<ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button>();
    eng::SceneObject* holder = events_hub_show_test::Rect("Layouts", root)->GetSceneObject();
    holder->SetActive(false);
    eng::SceneObject* object = events_hub_show_test::Rect("Elements", holder)->GetSceneObject();
    auto* element = object->AddComponent<ZVM::Events::UI::Elements_ZVM_Events_Playfield_Button>();
    element->buttonRoot = events_hub_show_test::Rect("Root", object);
    element->playfieldButton =
        element->buttonRoot->GetSceneObject()->AddComponent<KVX::KVXLongPressButton>();
    button->layoutPrefabs.emplace_back(element);
    return root;
  });
  Shell shell;
  shell.canvas = events_hub_show_test::Rect("Background canvas", nullptr);
  // Gives the canvas a child beforehand. Without it the button would be the only child, and its
  // index could not show that it was added behind the others.
  events_hub_show_test::Rect("First child", shell.canvas->GetSceneObject());
  ZVM::Events::Port_ZVM_Events_Shell::Install(&shell);
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<events_hub_show_test::Hub>();
  auto run =
      std::make_shared<event_test_kind::Instance>(std::make_shared<event_test_kind::Definition>(1));
  run->SetEventStartTime(events_hub_show_test::kNow.AddHours(-1));
  run->SetEventEndTime(events_hub_show_test::kNow.AddHours(5));
  // Has to be set before the button is created, because the button takes its event from the hub at
  // that point, as the GetDisplayedEvent check shows.
  hub->active = {run};

  hub->CreateEventsPlayfieldButton();
  ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button* button =
      hub->eventsPlayfieldButton.Get();
  ASSERT_NE(button, nullptr);
  // A second call has to keep the existing button; otherwise two would lie on top of each other
  // and the hub would know only the newer one.
  hub->CreateEventsPlayfieldButton();
  EXPECT_EQ(hub->eventsPlayfieldButton.Get(), button) << "made once";
  EXPECT_EQ(button->GetDisplayedEvent(), run);
  EXPECT_EQ(button->GetSceneObject()->GetTransform()->Parent(), shell.canvas)
      << "set up under the background";

  // No hub screen has been shown so far, so the press has to make the screen as well as display
  // it.
  button->currentlyDisplayedElement()->playfieldButton->OnClick().Invoke();
  ASSERT_NE(hub->eventsHubController(), nullptr);
  EXPECT_TRUE(scene.ui->IsViewDisplayed(hub->eventsHubController()));

  hub->BringEventsPlayfieldButtonToFront();
  eng::Transform* transform = button->GetSceneObject()->GetTransform();
  EXPECT_EQ(transform->Parent(), scene.ui->uiRoot());
  // Later siblings are drawn over earlier ones, so being the last child of the UI root is what
  // puts the button in front.
  EXPECT_EQ(transform->Parent()->GetChild(transform->Parent()->ChildCount() - 1), transform)
      << "the last child";
  hub->SendEventsPlayfieldButtonToBack();
  EXPECT_EQ(transform->Parent(), shell.canvas);
  // Index 0 is the child made earlier, so index 1 means the button was appended to the canvas
  // again.
  EXPECT_EQ(shell.canvas->GetChild(1), transform);
  // This test does not use Fixture, so it has to release the local shell and the fixed clock
  // itself.
  ZVM::Events::Port_ZVM_Events_Shell::Uninstall(&shell);
  rt::DateTime::SetClock(nullptr);
}

}  // namespace events_hub_button_test
