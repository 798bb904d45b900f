/*
 * Gathers the runs and rewards of the registered event managers and drives the views built from
 * them: the events hub, the reward collection, the prompt and the playfield button. Queries
 * collect from the managers afresh at each call, then sort or filter; actions go out to the
 * managers in registration order. The views, except the prompt, are kept in handles for later use.
 * Calls into managers and views may destroy the hub or a view, so many methods take a handle first
 * and test it before touching members again. A saved date and flag hold back prompts.
 */
#include "meta/leagues/events/manager_zvm_events_hub.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/runtime/form_url.h"
#include "engine/runtime/regex.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "meta/leagues/events/port_zvm_events_shell.h"

namespace ZVM::Events {

namespace {

// Empty until SetRestoreMd5Salt accepts a value, and AttemptRewardCollectionRestoreFromUrl refuses
// every request while it is empty. The callback registered below clears it again on a static
// reset.
std::optional<std::string> g_restore_salt;
const bool g_hub_registered = rt::StaticReset::Register([] { g_restore_salt.reset(); });

bool IsSaltForm(const std::string& salt) {
  return salt.size() == 15 && std::all_of(salt.begin(), salt.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// -1 for a value that does not fit a 32-bit integer.
int32_t ParseInt32(const std::string& text) {
  // from_chars takes neither leading spaces nor a plus sign, and the end test demands that the
  // whole text was read: "12" gives 12, while "12x", "+12" and an empty text give -1.
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

// Stable sorting lets the two sorts be chained, with the less important key first. Runs A (ends
// day 10, lasts 3), B (ends day 10, lasts 1) and C (ends day 5, lasts 9) become B, A, C by
// duration and then C, B, A by end time; the shorter run wins among equal ends.
void SortByDuration(std::vector<ZVMIEventInstancePtr>& runs) {
  std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
    return a->GetEventDuration() < b->GetEventDuration();
  });
}
void SortByEndTime(std::vector<ZVMIEventInstancePtr>& runs) {
  std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
    return a->GetEventEndTime() < b->GetEventEndTime();
  });
}

}  // namespace

bool Manager_ZVM_Events_Hub::IsFeatureAvailable() {
  (void)g_hub_registered;
  Manager_ZVM_Events_Hub* hub = instance().Get();
  return hub != nullptr && hub->IsFeatureEnabled();
}

const std::optional<std::string>& Manager_ZVM_Events_Hub::restoreMd5Salt() {
  return g_restore_salt;
}

// No value is a valid argument: it turns restores off and answers true. A malformed salt also
// discards the one set before, so a failed call never leaves the old salt in use.
bool Manager_ZVM_Events_Hub::SetRestoreMd5Salt(std::optional<std::string> salt) {
  if (salt.has_value() && !IsSaltForm(*salt)) {
    KVX::KVXLogger::LogError(
        "The events restore salt is not 15 lower-case hexadecimal characters; restores stay off.");
    g_restore_salt.reset();
    return false;
  }
  g_restore_salt = std::move(salt);
  return true;
}

// Calls fn for the live managers in registration order until it returns true. The answer is true
// also when a callback destroyed the hub, so true alone does not prove that a manager matched.
template <class Fn>
bool Manager_ZVM_Events_Hub::ForEachManager(Fn&& fn) {
  const eng::ObjPtr<eng::Component> self(this);
  // The copy keeps the loop valid when a callback registers a manager, which changes
  // eventManagers_; a manager added that way is first called in the next round. Each copied entry
  // is tested just before its call, as an earlier callback may have destroyed its manager.
  const std::vector<Registered> snapshot = eventManagers_;
  for (const Registered& entry : snapshot) {
    if (!entry.Alive()) continue;
    if (fn(entry.manager)) return true;
    if (!self) return true;
  }
  return false;
}

bool Manager_ZVM_Events_Hub::RegisterEventManager(ZVMIEventManager* manager) {
  if (manager == nullptr) return false;
  for (const Registered& entry : eventManagers_) {
    // Only a live entry blocks a second registration; a dead one with the same address is removed
    // below, so a new manager that got a freed address can register.
    if (entry.manager == manager && entry.Alive()) return false;
  }
  std::erase_if(eventManagers_, [](const Registered& entry) { return !entry.Alive(); });
  Registered entry;
  entry.manager = manager;
  if (auto* component = dynamic_cast<eng::Component*>(manager)) {
    entry.component = eng::ObjPtr<eng::Component>(component);
    entry.isComponent = true;
  }
  eventManagers_.push_back(std::move(entry));
  return true;
}

std::vector<ZVMIEventManager*> Manager_ZVM_Events_Hub::GetEventManagers() {
  std::vector<ZVMIEventManager*> alive;
  for (const Registered& entry : eventManagers_) {
    if (entry.Alive()) alive.push_back(entry.manager);
  }
  return alive;
}

std::vector<ZVMIEventInstancePtr> Manager_ZVM_Events_Hub::GetActiveEvents() {
  std::vector<ZVMIEventInstancePtr> runs;
  for (ZVMIEventManager* manager : GetEventManagers()) {
    // Runs are moved out of the returned list, so a manager has to return a list made for the
    // caller and not a reference to its stored one. Null runs are passed on; callers drop or skip
    // them.
    for (ZVMIEventInstancePtr& run : manager->GetActiveEvents()) runs.push_back(std::move(run));
  }
  return runs;
}

std::vector<ZVMIEventInstancePtr> Manager_ZVM_Events_Hub::GetUpcomingEvents() {
  std::vector<ZVMIEventInstancePtr> runs;
  for (ZVMIEventManager* manager : GetEventManagers()) {
    for (ZVMIEventInstancePtr& run : manager->GetUpcomingEvents()) runs.push_back(std::move(run));
  }
  return runs;
}

std::vector<ZVMIEventInstancePtr> Manager_ZVM_Events_Hub::GetExpiredEvents() {
  std::vector<ZVMIEventInstancePtr> runs;
  for (ZVMIEventManager* manager : GetEventManagers()) {
    for (ZVMIEventInstancePtr& run : manager->GetExpiredEvents()) runs.push_back(std::move(run));
  }
  return runs;
}

std::vector<ZVMIEventInstancePtr> Manager_ZVM_Events_Hub::GetSortedListOfEventsForEventsHub() {
  std::vector<ZVMIEventInstancePtr> runs = GetActiveEvents();
  std::erase(runs, nullptr);
  SortByDuration(runs);
  SortByEndTime(runs);
  // Completed runs go to the end, and the order by end time and duration survives within both
  // groups.
  std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
    return !a->IsEventCompleted() && b->IsEventCompleted();
  });
  std::vector<ZVMIEventInstancePtr> upcoming = GetUpcomingEvents();
  std::erase(upcoming, nullptr);
  if (!upcoming.empty()) {
    std::stable_sort(upcoming.begin(), upcoming.end(), [](const auto& a, const auto& b) {
      return a->GetEventStartTime() < b->GetEventStartTime();
    });
    // Of the upcoming runs just the one that starts first is shown, and it comes last, after the
    // completed ones too.
    runs.push_back(upcoming.front());
  }
  return runs;
}

std::vector<Data_ZVM_Events_Reward_Collection>
Manager_ZVM_Events_Hub::GetEventsRewardCollectionData() {
  std::vector<Data_ZVM_Events_Reward_Collection> data;
  for (ZVMIEventManager* manager : GetEventManagers()) {
    for (Data_ZVM_Events_Reward_Collection& record : manager->GetEventsRewardCollectionData()) {
      data.push_back(std::move(record));
    }
  }
  return data;
}

bool Manager_ZVM_Events_Hub::ShouldBadgeRewardCollection() {
  for (const Data_ZVM_Events_Reward_Collection& record : GetEventsRewardCollectionData()) {
    if (record.rewardsStatus && record.rewardsStatus->IsNewlyEarned()) return true;
  }
  return false;
}

void Manager_ZVM_Events_Hub::LogRewardEarnedAnalytics() {
  for (const Data_ZVM_Events_Reward_Collection& record : GetEventsRewardCollectionData()) {
    if (record.rewardsStatus && record.rewardsStatus->IsRewardEarned()) {
      (void)record.rewardsStatus->GetCurrentRewardStatusValue();
    }
  }
}

const UI::Base_ZVM_Events_Reward_Collection_Reward*
Manager_ZVM_Events_Hub::GetRewardCollectionPrefabForRewardType(
    const std::shared_ptr<Rewards_ZVM_Event>& argEventRewards) const {
  return eventsRewardCollectionPrefabs
             ? eventsRewardCollectionPrefabs->GetPrefabForRewardType(argEventRewards)
             : nullptr;
}

void Manager_ZVM_Events_Hub::ResetBadgeNewlyEarnedIndicators() {
  for (const Data_ZVM_Events_Reward_Collection& record : GetEventsRewardCollectionData()) {
    // The records are temporary, but each status is reached through a pointer, so the mark is
    // cleared on the object the manager handed out. The badge is refreshed afterwards, since it is
    // worked out from these marks.
    if (record.rewardsStatus) record.rewardsStatus->SetNewlyEarned(false);
  }
  UpdateRewardsCollectionIconBadge();
}

bool Manager_ZVM_Events_Hub::IsPlayingEvent() {
  return ForEachManager([](ZVMIEventManager* manager) { return manager->IsPlayingEventDeal(); });
}

bool Manager_ZVM_Events_Hub::IsPlayingEvent(const ZVMIEventInstance* argEvent) {
  if (argEvent == nullptr) return false;
  return ForEachManager([argEvent](ZVMIEventManager* manager) {
    return manager->IsPlayingEventDeal() && manager->GetEventForCurrentDeal().get() == argEvent;
  });
}

ZVMIEventInstancePtr Manager_ZVM_Events_Hub::GetEventToShowOnPlayfieldButton() {
  ZVMIEventInstancePtr answer;
  ForEachManager([&answer](ZVMIEventManager* manager) {
    if (!manager->IsPlayingEventDeal()) return false;
    answer = manager->GetEventForCurrentDeal();
    return answer != nullptr;
  });
  // The run being played wins even when it is completed or ends later than others. Otherwise the
  // button shows the unfinished run that ends first, and the shorter one among equal ends.
  if (answer) return answer;
  std::vector<ZVMIEventInstancePtr> runs = GetActiveEvents();
  std::erase(runs, nullptr);
  SortByDuration(runs);
  SortByEndTime(runs);
  for (const ZVMIEventInstancePtr& run : runs) {
    if (!run->IsEventCompleted()) return run;
  }
  return nullptr;
}

bool Manager_ZVM_Events_Hub::ShouldShowPlayfieldButtonWithCrossPromo(const KVX::KVXLayout& layout) {
  return layout.IsOrientationMatch(KVX::KVXLayout::LayoutOrientations::Landscape);
}

// Each condition can only refuse; the button shows when none does. The displayed run can lift
// three of them: suppression by date, the tutorial deal and the winning sequence. With no button
// or no displayed run the answer is false.
bool Manager_ZVM_Events_Hub::ShouldShowPlayfieldButton() {
  const eng::ObjPtr<eng::Component> self(this);
  UI::Controller_ZVM_Events_Playfield_Button* button = eventsPlayfieldButton.Get();
  if (button == nullptr || button->GetDisplayedEvent() == nullptr) return false;
  const ZVMIEventInstancePtr shown = button->GetDisplayedEvent();
  if (AreFeaturesSuppressedByDate() && !shown->ShouldShowPlayfieldButtonDuringSuppression())
    return false;
  if (!IsFeatureAvailable()) return false;
  const std::vector<ZVMIEventInstancePtr> active = GetActiveEvents();
  if (active.empty()) return false;
  bool hidden = false;
  ForEachManager([&hidden](ZVMIEventManager* manager) {
    // The assignment is also the return value: the first manager that wants the button hidden ends
    // the loop. The handle is tested after it, as the checks that follow use members of the hub.
    return hidden = manager->ShouldHidePlayfieldButton();
  });
  if (!self || hidden) return false;
  if (IsTutorialDeal() && !shown->ShouldShowPlayfieldButtonDuringFTUE()) return false;
  if (!IsCrossPromoTrayClosed() && !ShouldShowPlayfieldButtonWithCrossPromo(GetCurrentLayout()))
    return false;
  if (IsDoingWinningSequence() && !shown->ShouldShowPlayfieldButtonForWinSequence()) return false;
  // Any unfinished active run will do; it need not be the displayed one.
  return std::any_of(active.begin(), active.end(), [](const ZVMIEventInstancePtr& run) {
    return run != nullptr && !run->IsEventCompleted();
  });
}

bool Manager_ZVM_Events_Hub::ShouldPlayfieldButtonMatchToolbarHeight(const KVX::KVXLayout& layout) {
  using Orientations = KVX::KVXLayout::LayoutOrientations;
  using Devices = KVX::KVXLayout::LayoutDevices;
  const bool tablet = layout.device == Devices::Tablet;
  // Layouts match as the multi-layout views match them: "any" orientation matches both.
  if (layout.IsOrientationMatch(Orientations::Landscape) && !tablet) {
    const float height = static_cast<float>(eng::ScreenSize::Height());
    // A screen height of 0 gives a ratio of 0 and avoids the division. The ratio is width over
    // height: 2000 by 1000 gives 2.0, and the button follows the toolbar only when this is below
    // the overlap ratio or the layout fits portrait too.
    const float ratio = height > 0 ? static_cast<float>(eng::ScreenSize::Width()) / height : 0.0f;
    return ratio < PLAYFIELD_BUTTON_LANDSCAPE_TOOLBAR_OVERLAP_RATIO ||
           layout.IsOrientationMatch(Orientations::Portrait);
  }
  return layout.IsOrientationMatch(Orientations::Portrait);
}

eng::Vector2 Manager_ZVM_Events_Hub::CalculatePlayfieldButtonGroupContainerAnchoredPosition(
    UI::Elements_ZVM_Events_Playfield_Button* element, bool isToolbarShowing) {
  if (element == nullptr) return {0, 0};
  const bool withToolbar =
      isToolbarShowing && ShouldPlayfieldButtonMatchToolbarHeight(element->layoutType());
  return {0, element->GetTargetHeightWithToolbar(withToolbar)};
}

eng::LayoutRect* Manager_ZVM_Events_Hub::GetPlayfieldButtonRectTransform(bool& isVisible) {
  // Set first, so that an early return leaves a defined value. A container can be returned with
  // isVisible false, when it exists but is inactive in the hierarchy.
  isVisible = false;
  UI::Controller_ZVM_Events_Playfield_Button* button = eventsPlayfieldButton.Get();
  UI::Elements_ZVM_Events_Playfield_Button* element =
      button != nullptr ? button->currentlyDisplayedElement() : nullptr;
  if (element == nullptr) return nullptr;
  eng::LayoutRect* container = element->currentButtonContainer();
  isVisible = container != nullptr && container->GetSceneObject()->ActiveInHierarchy();
  return container;
}

void Manager_ZVM_Events_Hub::BringEventsPlayfieldButtonToFront() {
  UI::Controller_ZVM_Events_Playfield_Button* button = eventsPlayfieldButton.Get();
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (button == nullptr || ui == nullptr || ui->uiRoot() == nullptr) return;
  eng::Transform* transform = button->GetSceneObject()->GetTransform();
  transform->SetParent(ui->uiRoot(), false);
  transform->SetAsLastSibling();
}

void Manager_ZVM_Events_Hub::SendEventsPlayfieldButtonToBack() {
  UI::Controller_ZVM_Events_Playfield_Button* button = eventsPlayfieldButton.Get();
  Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
  eng::Transform* canvas = shell != nullptr ? shell->GetUIBackgroundCanvas() : nullptr;
  if (button == nullptr || canvas == nullptr) return;
  eng::Transform* transform = button->GetSceneObject()->GetTransform();
  transform->SetParent(canvas, false);
  transform->SetSiblingIndex(1);
}

void Manager_ZVM_Events_Hub::ResetPlayfieldButtonVisualState() {
  UI::Controller_ZVM_Events_Playfield_Button* button = eventsPlayfieldButton.Get();
  if (button == nullptr) return;
  // All layouts are reset, not just the displayed one, so a leftover scale does not reappear when
  // the layout changes.
  for (const auto& element : button->GetInstancedLayouts()) {
    if (element && element->buttonRoot) element->buttonRoot->SetLocalScale({1, 1, 1});
  }
  button->UpdateLayout();
}

void Manager_ZVM_Events_Hub::UpdatePlayfieldButton() {
  if (eventsPlayfieldButton.Get() == nullptr) return;
  // Asking the managers runs code that may destroy the button, hence the second test. Without a
  // run to show, the button keeps the event it had.
  ZVMIEventInstancePtr advertised = GetEventToShowOnPlayfieldButton();
  if (advertised != nullptr && eventsPlayfieldButton)
    eventsPlayfieldButton->SetEvent(std::move(advertised));
}

void Manager_ZVM_Events_Hub::HandleEventsHubEventsUpdated() {
  const eng::ObjPtr<eng::Component> self(this);
  if (eventsHubController_) ConfigureEventsHubEvents();
  if (!self) return;
  UpdatePlayfieldButton();
}

UI::Controller_ZVM_Events_Hub* Manager_ZVM_Events_Hub::eventsHubController() const {
  return eventsHubController_.Get();
}

UI::Controller_ZVM_Events_Hub* Manager_ZVM_Events_Hub::ShowEventsHub(
    bool showInstantly, std::function<void()> onClosePressed) {
  // The latest caller's close callback is the one the close button runs.
  hubClosePressed_ = std::move(onClosePressed);
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui == nullptr) return nullptr;
  const eng::ObjPtr<eng::Component> self(this);
  // The screen is made and wired once, then reused while its handle is alive.
  if (!eventsHubController_) {
    Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
    const KVX::KVXStringBackedAsset* path =
        shell != nullptr ? shell->GetLazyPath(Port_ZVM_Events_Shell::LazyPath::EventsHub) : nullptr;
    UI::Controller_ZVM_Events_Hub* made =
        ui->InstantiateMultiLayoutUI<UI::Controller_ZVM_Events_Hub>(path);
    if (!self || made == nullptr) return nullptr;
    eventsHubController_ = made;
    // The callbacks hold a handle and not a bare pointer, because the screen may outlive the hub;
    // they do nothing once it is gone.
    const eng::ObjPtr<Manager_ZVM_Events_Hub> hub(this);
    made->SetUpEventsHubButtonCallback(
        [hub] {
          if (hub) hub->HandleEventsHubCloseButtonPressed();
        },
        [hub] {
          if (hub) hub->HandleRewardsButtonPressed();
        },
        [hub](const ZVMIEventInstancePtr& event) {
          if (hub) hub->HandleEventSelected(event);
        });
  }
  UI::Controller_ZVM_Events_Hub* screen = eventsHubController_.Get();
  if (ui->IsViewDisplayed(screen)) return screen;
  // Cards are filled before the screen shows. This asks the managers, so hub and screen are both
  // tested before the screen is used again.
  ConfigureEventsHubEvents();
  if (!self || !eventsHubController_) return nullptr;
  KVX::KVXUIManager::TweenerPtr tweener;
  if (const KVX::KVXPresentationParams* params = screen->GetPresentationParams()) {
    tweener = ui->CreateTweener(screen, params->presentParameters(), false, nullptr);
    if (tweener && showInstantly) tweener->SetDuration(0.0f);
  }
  if (Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get()) {
    shell->PlayAudioHook(Port_ZVM_Events_Shell::AudioHook::EventHubOpen);
  }
  ui->ShowView(screen, tweener);
  if (!self || !eventsHubController_) return nullptr;
  UpdateRewardsCollectionIconBadge();
  return eventsHubController_.Get();
}

// The handle is not cleared, so the next ShowEventsHub can use the same screen again if it still
// exists.
void Manager_ZVM_Events_Hub::DismissEventsHub(bool playAnimation) {
  UI::Controller_ZVM_Events_Hub* screen = eventsHubController_.Get();
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (screen == nullptr || ui == nullptr) return;
  KVX::KVXUIManager::TweenerPtr tweener;
  if (const KVX::KVXPresentationParams* params = screen->GetPresentationParams()) {
    tweener = ui->CreateTweener(screen, params->dismissParameters(), false, nullptr);
    if (tweener && !playAnimation) tweener->SetDuration(0.0f);
  }
  ui->DismissView(screen, tweener);
}

void Manager_ZVM_Events_Hub::ConfigureEventsHubEvents() {
  if (!eventsHubController_) return;
  const std::vector<ZVMIEventInstancePtr> events = GetSortedListOfEventsForEventsHub();
  if (eventsHubController_) eventsHubController_->ConfigureEventInstances(events);
}

void Manager_ZVM_Events_Hub::ClearAllEventsHubEventCards() {
  if (eventsHubController_) eventsHubController_->ClearAllEventCards();
}

void Manager_ZVM_Events_Hub::UpdateRewardsCollectionIconBadge() {
  UI::Controller_ZVM_Events_Hub* screen = eventsHubController_.Get();
  if (screen == nullptr) return;
  const bool badge = ShouldBadgeRewardCollection();
  Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
  const KVX::KVXBadge* badgeTemplate = shell != nullptr ? shell->GetBadgeTemplate() : nullptr;
  for (const auto& element : screen->GetInstancedLayouts()) {
    KVX::KVXTMPButton* button = element ? element->GetRewardsButton() : nullptr;
    if (button == nullptr) continue;
    // Each layout has its own button and is badged separately. When a badge is due but there is no
    // template, the button is left as it is.
    if (badge && badgeTemplate != nullptr) {
      KVX::KVXBadge::Attach(badgeTemplate, button);
    } else if (!badge) {
      KVX::KVXBadge::Remove(button);
    }
  }
}

void Manager_ZVM_Events_Hub::HandleEventsHubCloseButtonPressed() {
  const eng::ObjPtr<eng::Component> self(this);
  // Copied before anything else, since the steps below may replace hubClosePressed_ by showing the
  // hub again. The callback comes last, after the view, the menu and the sound.
  const std::function<void()> callback = hubClosePressed_;
  DismissEventsHub(true);
  if (!self) return;
  Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
  if (!IsGameInProgress() && shell != nullptr) {
    shell->SetHUDVisible(true);
    if (!shell->IsResultsScreenShown()) shell->ShowPlayMenu();
  }
  if (!self) return;
  if (shell != nullptr) shell->PlayAudioHook(Port_ZVM_Events_Shell::AudioHook::EventHubClosed);
  if (callback) callback();
}

void Manager_ZVM_Events_Hub::HandleEventSelected(const ZVMIEventInstancePtr& argEvent) {
  const eng::ObjPtr<eng::Component> self(this);
  DismissEventsHub(false);
  if (!self) return;
  ForEachManager([&argEvent](ZVMIEventManager* manager) {
    manager->HandleEventSelected(argEvent);
    // False keeps the loop going, so the choice reaches the live managers one after another, and
    // each has to recognise its own runs.
    return false;
  });
}

UI::Controller_ZVM_Events_Reward_Collection* Manager_ZVM_Events_Hub::ShowEventsRewardCollection(
    rt::DateTime argYearToShow) {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui == nullptr) return nullptr;
  const eng::ObjPtr<eng::Component> self(this);
  const std::vector<Data_ZVM_Events_Reward_Collection> data = GetEventsRewardCollectionData();
  if (!eventsRewardCollectionController_) {
    Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
    const KVX::KVXStringBackedAsset* path =
        shell != nullptr ? shell->GetLazyPath(Port_ZVM_Events_Shell::LazyPath::RewardCollection)
                         : nullptr;
    UI::Controller_ZVM_Events_Reward_Collection* made =
        ui->InstantiateMultiLayoutUI<UI::Controller_ZVM_Events_Reward_Collection>(path);
    if (!self || made == nullptr) return nullptr;
    eventsRewardCollectionController_ = made;
    made->Init();
  }
  UI::Controller_ZVM_Events_Reward_Collection* screen = eventsRewardCollectionController_.Get();
  // The data is set on each call, not just the first, so a reused screen shows rewards earned
  // since.
  screen->SetRewardCollectionData(eventsRewardCollectionPrefabs, data);
  // A date of zero ticks stands for no chosen year and becomes the current time;
  // HandleRewardsButtonPressed relies on this.
  screen->SetRewardsPageYearToShow(argYearToShow.Ticks() == 0 ? KVX::KVXDateTime::Now()
                                                              : argYearToShow);
  ui->ShowView(screen, nullptr);
  if (!self || !eventsRewardCollectionController_) return nullptr;
  UpdateRewardsCollectionIconBadge();
  return eventsRewardCollectionController_.Get();
}

UI::Controller_ZVM_Events_Prompt* Manager_ZVM_Events_Hub::ShowEventsPrompt(
    const std::string& titleText, const std::string& mainText, const std::string& button1Text,
    const std::string& button2Text, std::shared_ptr<eng::Sprite> image, bool showTimer,
    bool setYearText, ZVMIEventInstancePtr eventInstance, const std::string& popupNameAnalytics,
    const std::string& popupOptionOneAnalytics, const std::string& popupOptionTwoAnalytics,
    std::function<void()> onPlayButtonPressed, std::function<void()> onCloseButtonPressed,
    bool showPlayButtonDecoration, bool playDefaultSound) {
  (void)popupNameAnalytics;
  (void)popupOptionOneAnalytics;
  (void)popupOptionTwoAnalytics;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
  if (ui == nullptr || shell == nullptr) return nullptr;
  const KVX::KVXStringBackedAsset* path =
      shell->GetLazyPath(Port_ZVM_Events_Shell::LazyPath::EventPrompt);
  // A new prompt is made for every call and the hub keeps no handle to it, unlike the hub and
  // reward screens; the caller gets the pointer.
  UI::Controller_ZVM_Events_Prompt* prompt =
      ui->InstantiateMultiLayoutUI<UI::Controller_ZVM_Events_Prompt>(path);
  if (prompt == nullptr) return nullptr;
  const eng::ObjPtr<UI::Controller_ZVM_Events_Prompt> alive(prompt);
  prompt->Configure(titleText, mainText, button1Text, button2Text, std::move(image), showTimer,
                    setYearText, std::move(eventInstance), std::move(onPlayButtonPressed),
                    std::move(onCloseButtonPressed), nullptr, showPlayButtonDecoration);
  if (!alive) return nullptr;
  ui->ShowView(prompt, nullptr, nullptr, true, playDefaultSound);
  return alive.Get();
}

void Manager_ZVM_Events_Hub::DismissEventsRewardCollection() {
  UI::Controller_ZVM_Events_Reward_Collection* screen = eventsRewardCollectionController_.Get();
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (screen == nullptr || ui == nullptr) return;
  ui->DismissView(screen);
}

void Manager_ZVM_Events_Hub::HandleRewardsButtonPressed() {
  const eng::ObjPtr<eng::Component> self(this);
  ShowEventsRewardCollection(rt::DateTime());
  if (!self) return;
  if (Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get()) {
    shell->PlayAudioHook(Port_ZVM_Events_Shell::AudioHook::EventHubBadgeButton);
  }
}

void Manager_ZVM_Events_Hub::HandlePlayfieldButtonPressed() {
  // Presses during the winning sequence are ignored. The null callback also replaces the one an
  // earlier caller left, so closing the hub then runs none.
  if (!IsDoingWinningSequence()) ShowEventsHub(false, nullptr);
}

void Manager_ZVM_Events_Hub::CreateEventsPlayfieldButton() {
  if (!IsFeatureAvailable() || eventsPlayfieldButton) return;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
  if (ui == nullptr || shell == nullptr) return;
  const KVX::KVXStringBackedAsset* path =
      shell->GetLazyPath(Port_ZVM_Events_Shell::LazyPath::PlayfieldButton);
  if (path == nullptr) return;
  const eng::ObjPtr<eng::Component> self(this);
  UI::Controller_ZVM_Events_Playfield_Button* button =
      ui->InstantiateMultiLayoutUI<UI::Controller_ZVM_Events_Playfield_Button>(path);
  if (!self || button == nullptr) return;
  // The handle is stored before the visibility question, because ShouldShowPlayfieldButton looks
  // at eventsPlayfieldButton. While the new button has no event the answer is false, and it starts
  // hidden; UpdatePlayfieldButton then looks for an event to give it.
  eventsPlayfieldButton = button;
  button->GetSceneObject()->GetTransform()->SetSiblingIndex(1);
  button->SetButtonVisible(ShouldShowPlayfieldButton());
  if (!self || !eventsPlayfieldButton) return;
  const eng::ObjPtr<Manager_ZVM_Events_Hub> hub(this);
  button->SetEventButtonPressedCallback([hub] {
    if (hub) hub->HandlePlayfieldButtonPressed();
  });
  UpdatePlayfieldButton();
}

bool Manager_ZVM_Events_Hub::AreFeaturesSuppressedByDate() {
  // Both parts are needed: with the switch off, the date has no effect, and at exactly the date
  // the suppression is over.
  return useSuppressFeaturesDate && KVX::KVXDateTime::Now() < suppressFeaturesDate;
}

bool Manager_ZVM_Events_Hub::ShouldSuppressEventPrompts() {
  // A first attempt frees the prompts before the date; the playfield button does not look at that
  // flag.
  return AreFeaturesSuppressedByDate() && !hasEventEverBeenAttempted;
}

void Manager_ZVM_Events_Hub::RemoveEventSuppression() {
  const rt::DateTime now = KVX::KVXDateTime::Now();
  // A date in the future moves to now, which ends the suppression at once; an earlier date stays.
  // With the flag set as well, MarkEventAttempted no longer reports a first attempt to the hub.
  if (suppressFeaturesDate > now) suppressFeaturesDate = now;
  hasEventEverBeenAttempted = true;
}

bool Manager_ZVM_Events_Hub::AttemptToShowStartupPrompt() {
  if (ShouldSuppressEventPrompts()) return false;
  return AttemptToShowHighestPriorityEventPrompt();
}

bool Manager_ZVM_Events_Hub::AttemptToShowHighestPriorityEventPrompt() {
  struct Candidate {
    // The entry is copied, so that Alive can be asked in the second loop even if eventManagers_
    // has changed since.
    Registered entry;
    ZVMIEventInstancePtr soonest;
  };
  std::vector<Candidate> candidates;
  const eng::ObjPtr<eng::Component> self(this);
  for (const Registered& entry : std::vector<Registered>(eventManagers_)) {
    if (!entry.Alive() || !entry.manager->IsEventActive()) continue;
    std::vector<ZVMIEventInstancePtr> soonest = entry.manager->GetEventsEndingSoonest();
    candidates.push_back({entry, soonest.empty() ? nullptr : soonest.front()});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) {
                     // Candidates with a run come first, then the earlier end decides, then the
                     // shorter duration. Two without a run compare as equal, as the sort requires,
                     // and keep their registration order.
                     if (!a.soonest || !b.soonest)
                       return a.soonest != nullptr && b.soonest == nullptr;
                     if (a.soonest->GetEventEndTime() != b.soonest->GetEventEndTime()) {
                       return a.soonest->GetEventEndTime() < b.soonest->GetEventEndTime();
                     }
                     return a.soonest->GetEventDuration() < b.soonest->GetEventDuration();
                   });
  for (const Candidate& candidate : candidates) {
    if (!candidate.entry.Alive()) continue;
    if (candidate.entry.manager->AttemptToShowStartupPrompt()) return true;
    if (!self) return false;
  }
  return false;
}

void Manager_ZVM_Events_Hub::AttemptRewardCollectionRestoreFromUrl(const std::string& restoreParam,
                                                                   const std::string& restoreHash) {
  std::string data = restoreParam;
  // Only text with no plain separator and an escaped one is unescaped; text that already has "|"
  // is used as it came, so it is not decoded twice. The hash is taken over the result.
  if (data.find('|') == std::string::npos && data.find("%7C") != std::string::npos)
    data = rt::FormUrl::Unescape(data);
  // Without a configured salt no check value can be right.
  if (!g_restore_salt.has_value() || KVX::KVXUtil::CalcMD5(data + *g_restore_salt) != restoreHash) {
    KVX::KVXLogger::LogErrorFormat(RESTORE_HASH_MISMATCH_ERROR, restoreParam, restoreHash);
    return;
  }
  const eng::ObjPtr<eng::Component> self(this);
  const rt::Regex pattern(RESTORE_DATA_REGEX_FORMAT);
  for (const rt::RegexMatch& match : pattern.Matches(data)) {
    const int32_t value = ParseInt32(match.Group(2).value_or(""));
    // This drops 0, negative values and the -1 that ParseInt32 returns for a missing or oversized
    // number, while the remaining matches are still tried.
    if (value <= 0) continue;
    AttemptRewardCollectionRestore(match.Group(1).value_or(""), value);
    if (!self) return;
  }
}

void Manager_ZVM_Events_Hub::AttemptRewardCollectionRestore(const std::string& argEventName,
                                                            int32_t argValue) {
  ForEachManager([&](ZVMIEventManager* manager) {
    manager->AttemptRewardCollectionRestore(argEventName, argValue);
    return false;
  });
}

void Manager_ZVM_Events_Hub::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetDateTime(KEY_SUPPRESS_FEATURES_DATE, suppressFeaturesDate);
  argWriter->SetBool(KEY_USE_SUPPRESS_FEATURES_DATE, useSuppressFeaturesDate);
  argWriter->SetBool(KEY_HAS_EVENT_EVER_BEEN_ATTEMPTED, hasEventEverBeenAttempted);
}

void Manager_ZVM_Events_Hub::LoadMyData(KVX::KVXIStorageReader* argReader) {
  // Kept in one variable because the comparison below needs the very same ticks; a second reading
  // of the clock could differ.
  const rt::DateTime defaultDate = KVX::KVXDateTime::Now().AddDays(2);
  suppressFeaturesDate = argReader->GetDateTime(KEY_SUPPRESS_FEATURES_DATE, defaultDate);
  bool useByDefault = false;
  // Works out the default for saves without the switch. A fresh install starts with suppression
  // on, so with no stored date an install on the 1st is held back until the same time on the 3rd.
  // For an existing user it is on only if a date was stored, which shows as ticks that differ from
  // the default. In other cases it is off.
  if (KVX::KVXAppSessionInfo::isFreshInstall) {
    useByDefault = true;
  } else if (KVX::KVXAppSessionInfo::isExistingUser) {
    useByDefault = suppressFeaturesDate.Ticks() != defaultDate.Ticks();
  }
  useSuppressFeaturesDate = argReader->GetBool(KEY_USE_SUPPRESS_FEATURES_DATE, useByDefault);
  hasEventEverBeenAttempted = argReader->GetBool(KEY_HAS_EVENT_EVER_BEEN_ATTEMPTED, false);
}

}  // namespace ZVM::Events
