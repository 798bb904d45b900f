/*
 * Shows the earned event rewards one year per page, in a recycling list of rows.
 * SetRewardCollectionData sorts the records into years, and SetRewardsPageYearToShow cuts one year
 * into rows and reloads the scroller. The scroller then calls back for the row count, the height
 * and the cells, and GetCellView fills a row with reward views taken from a pool per template. The
 * controller passes each call to all layouts and keeps the year they share. The order is Init,
 * then the data, then the year: new data alone does not rebuild the page on show.
 */
#include "meta/leagues/events/controller_zvm_events_reward_collection.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/extensions/scroll_rect_extensions.h"
#include "framework/core/util/kvx_util_date_time.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/leagues/events/so_zvm_event_definition.h"

namespace ZVM::Events::UI {

namespace {

// Without a shell the sound is skipped and the caller carries on.
void PlayHook(Port_ZVM_Events_Shell::AudioHook hook) {
  if (Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get()) shell->PlayAudioHook(hook);
}

std::shared_ptr<Rewards_ZVM_Event> RewardsOf(const Data_ZVM_Events_Reward_Collection& data) {
  return data.eventDefinition ? data.eventDefinition->rewards() : nullptr;
}

}  // namespace

// ---- Reward views ---------------------------------------------------------------------------

void Reward_ZVM_Events_Reward_Collection_Badge::Init(
    const Data_ZVM_Events_Reward_Collection& argData) {
  // A reward without a badge leaves the view untouched. GetPrefabForRewardType makes the same
  // hasBadgeReward check when it picks the template, so such a reward normally gets no view at
  // all.
  const std::shared_ptr<Rewards_ZVM_Event> rewards = RewardsOf(argData);
  if (!rewards || !rewards->hasBadgeReward()) return;
  const std::shared_ptr<ZVMIEventBadgeRewardDefinition> badge = rewards->badgeReward();
  if (!badge) return;
  Widget_ZVM_Event_Hub_Badge* widget = badgeWidget.Get();
  if (widget != nullptr) {
    widget->SetEvent(badge->GetBadgeSprite(argData.eventDefinition, argData.rewardsStatus),
                     badge->GetBadgeBorderSprite(argData.eventDefinition, argData.rewardsStatus),
                     badge->GetBadgeColor(argData.eventDefinition, argData.rewardsStatus),
                     badge->GetBadgeBorderColor(argData.eventDefinition, argData.rewardsStatus));
    widget->SetEventIconAspectRatioFitterConfig(badge->GetBadgeIconAspectRatioMode(),
                                                badge->GetBadgeIconAspectRatioScale());
    widget->SetBorderImageScale(badge->GetBadgeBorderRectTransformScale());
    // A record without a status counts as not newly earned; the flag is written either way, so a
    // reused view loses the mark of its former event.
    widget->SetNewlyEarned(argData.rewardsStatus && argData.rewardsStatus->IsNewlyEarned());
  }
  // Written even without a definition: the view may come from the pool and would otherwise keep
  // the name of the event it showed before.
  if (eng::Label* name = eventNameText.Get()) {
    name->SetText(argData.eventDefinition ? KVX::Localization::LocStringExtentions::Get(
                                                argData.eventDefinition->GetEventName())
                                          : std::string());
  }
  if (eng::Label* date = dateText.Get()) {
    date->SetText(KVX::KVXUtil::GetCultureAppropriateDateTimeString(
        Elements_ZVM_Events_Reward_Collection::StartTimeOf(argData)));
  }
}

void Reward_ZVM_Events_Reward_Collection_Badge::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(badgeWidget);
  remap.Remap(eventNameText);
  remap.Remap(dateText);
}

// Null means that the reward has no view. The null travels on through FetchFromPool to
// SetRewardsInGroup, which skips that place, so the row shows fewer views. A new kind of reward
// needs its template chosen here.
const Base_ZVM_Events_Reward_Collection_Reward*
SO_ZVM_Events_Reward_Collection_Prefabs::GetPrefabForRewardType(
    const std::shared_ptr<Rewards_ZVM_Event>& argEventRewards) const {
  if (argEventRewards && argEventRewards->hasBadgeReward()) return badgeRewardPrefab.Get();
  return nullptr;
}

// ---- Row ------------------------------------------------------------------------------------

void Group_ZVM_Events_Reward_Collection::ReturnAllRewards() {
  // The list is moved out and emptied before a view is handed back, so the row no longer counts
  // these views as its own while the return function runs.
  std::vector<eng::ObjPtr<Base_ZVM_Events_Reward_Collection_Reward>> held =
      std::move(rewardPrefabInstances);
  rewardPrefabInstances.clear();
  // A copy, so the function stays alive for the whole loop even if the member is replaced
  // meanwhile.
  const ReturnToPool giveBack = delReturnRewardPrefabInstanceToPool;
  for (const auto& view : held) {
    // Views destroyed in the meantime are passed over; the weak handles in the list make this
    // visible.
    if (!view) continue;
    if (giveBack) {
      giveBack(view.Get());
    } else {
      eng::Destroy(view->GetSceneObject());
    }
  }
}

void Group_ZVM_Events_Reward_Collection::SetRewardsInGroup(
    const std::vector<Data_ZVM_Events_Reward_Collection>& argData,
    const std::vector<Base_ZVM_Events_Reward_Collection_Reward*>& argViews,
    ReturnToPool argReturn) {
  // The new return function is set first, so the row's old views go back through it too. The views
  // in argViews were fetched while this row still held its old ones, so none is in both lists and
  // handing back the old ones cannot switch off a new one.
  delReturnRewardPrefabInstanceToPool = std::move(argReturn);
  ReturnAllRewards();
  eng::LayoutRect* container = rewardContainer.Get();
  // View i belongs to record i, so a null view is skipped without shifting the others. The shorter
  // list sets the end.
  for (size_t i = 0; i < argViews.size() && i < argData.size(); ++i) {
    Base_ZVM_Events_Reward_Collection_Reward* view = argViews[i];
    if (view == nullptr) continue;
    view->Init(argData[i]);
    eng::Transform* transform = view->GetSceneObject()->GetTransform();
    if (container != nullptr) transform->SetParent(container, false);
    // A view back from the pool may still sit under this container: the row's children
    // follow the records' order, which the row's layout shows.
    transform->SetAsLastSibling();
    transform->SetLocalScale({1, 1, 1});
    // Views returned to the pool were deactivated there, so each is switched on again, after Init
    // has given it the new content.
    view->GetSceneObject()->SetActive(true);
    rewardPrefabInstances.emplace_back(view);
  }
}

void Group_ZVM_Events_Reward_Collection::RemapReferences(const eng::ObjectRemap& remap) {
  RecyclingScrollerCell::RemapReferences(remap);
  remap.Remap(layoutElement);
  remap.Remap(rewardContainer);
  // The views and the return function belong to the row this one was copied from. They are
  // dropped, not returned, or two rows would hand back the same view.
  rewardPrefabInstances.clear();
  delReturnRewardPrefabInstanceToPool = nullptr;
}

// ---- Elements -------------------------------------------------------------------------------

rt::DateTime Elements_ZVM_Events_Reward_Collection::StartTimeOf(
    const Data_ZVM_Events_Reward_Collection& argData) {
  // The instance comes first, then the archive. A record with neither gets a default DateTime, so
  // callers need no null check.
  if (argData.eventInstance) return argData.eventInstance->GetEventStartTime();
  if (argData.eventArchive) return argData.eventArchive->startTime();
  return {};
}

bool Elements_ZVM_Events_Reward_Collection::ShowsBefore(
    const Data_ZVM_Events_Reward_Collection& a, const Data_ZVM_Events_Reward_Collection& b) {
  const rt::DateTime earnedA =
      a.rewardsStatus ? a.rewardsStatus->GetRewardEarnedDateTime() : rt::DateTime::MinValue();
  const rt::DateTime earnedB =
      b.rewardsStatus ? b.rewardsStatus->GetRewardEarnedDateTime() : rt::DateTime::MinValue();
  if (earnedA == rt::DateTime::MinValue() || earnedB == rt::DateTime::MinValue())
    return StartTimeOf(a) > StartTimeOf(b);
  return earnedA > earnedB;
}

// Meant to run once per element: the listeners are added without removing earlier ones, so after a
// second call one tap on an arrow would move two years. A missing button or an empty action is
// skipped.
void Elements_ZVM_Events_Reward_Collection::Init(std::function<void()> argLeft,
                                                 std::function<void()> argRight,
                                                 std::function<void()> argClose) {
  if (eng::RecyclingScroller* scroller = rewardScreenScroller.Get()) scroller->SetDataSource(this);
  const auto add = [](eng::Button* button, std::function<void()> action) {
    if (button != nullptr && action)
      button->OnClick().AddListener(rt::Delegate<void()>([action] { action(); }));
  };
  add(rewardPageLeftArrowButton.Get(), std::move(argLeft));
  add(rewardPageRightArrowButton.Get(), std::move(argRight));
  add(buttonClose.Get(), std::move(argClose));
}

void Elements_ZVM_Events_Reward_Collection::SetRewardCollectionData(
    std::shared_ptr<SO_ZVM_Events_Reward_Collection_Prefabs> argPrefabs,
    const RecordList& argData) {
  rewardCollectionPrefabs = std::move(argPrefabs);
  rewardsPerYear.clear();
  // Both ends start at the present, so the range includes the current year even without rewards in
  // it. If now is 2030 and the rewards are from 2027 and 2028, oldest becomes 2027 and newest
  // stays 2030.
  oldestViewableYear = newestViewableYear = KVX::KVXDateTime::Now();
  for (const Data_ZVM_Events_Reward_Collection& record : argData) {
    // Events whose reward was not earned are left out here, so the pages and the year range below
    // know nothing of them.
    if (!record.rewardsStatus || !record.rewardsStatus->IsRewardEarned()) continue;
    const rt::DateTime start = StartTimeOf(record);
    rewardsPerYear[start.Year()].push_back(record);
    if (start.Year() < oldestViewableYear.Year()) oldestViewableYear = start;
    if (start.Year() > newestViewableYear.Year()) newestViewableYear = start;
  }
}

// Rebuilds the page for argYear. The year is not clamped; the arrows keep the player within the
// range by going inactive at its ends. With a range of 2027 to 2030, 2027 has only the right arrow
// and 2030 only the left. A year in between without rewards can still be reached and shows the
// empty container.
void Elements_ZVM_Events_Reward_Collection::SetRewardsPageYearToShow(rt::DateTime argYear) {
  currentYearShown = argYear;
  if (eng::ScrollView* scroll = rewardScreenScrollRect.Get())
    KVX::ScrollRectExtensions::ResetToTop(*scroll);
  if (eng::Label* year = rewardScreenYearText.Get()) year->SetText(std::to_string(argYear.Year()));
  if (KVX::KVXButton* left = rewardPageLeftArrowButton.Get())
    left->SetInteractable(oldestViewableYear.Year() < argYear.Year());
  if (KVX::KVXButton* right = rewardPageRightArrowButton.Get()) {
    right->SetInteractable(argYear.Year() < newestViewableYear.Year());
  }
  // These two lists run in parallel, one entry per row, and GetCellView reads both with the same
  // index. They have to be cleared and filled together.
  currentYearGroupsOfRewardData.clear();
  currentYearGroupsOfRewardPrefabs.clear();
  const auto found = rewardsPerYear.find(argYear.Year());
  const bool hasRewards = found != rewardsPerYear.end() && !found->second.empty();
  if (hasRewards) {
    // Works on a copy, so rewardsPerYear keeps the records in the order they were given.
    RecordList sorted = found->second;
    std::stable_sort(sorted.begin(), sorted.end(), ShowsBefore);
    // Two per row when there is no row template, and at least one in any case: a step of 0 would
    // keep the loop below from ever ending. Five records at two per row give the rows 0-1, 2-3 and
    // 4, with std::min cutting the last one short.
    const size_t perRow = static_cast<size_t>(std::max(
        rewardsCollectionGroupPrefab ? rewardsCollectionGroupPrefab->rewardsInGroup : 2, 1));
    for (size_t i = 0; i < sorted.size(); i += perRow) {
      RecordList row(
          sorted.begin() + static_cast<std::ptrdiff_t>(i),
          sorted.begin() + static_cast<std::ptrdiff_t>(std::min(i + perRow, sorted.size())));
      std::vector<const Base_ZVM_Events_Reward_Collection_Reward*> templates;
      for (const auto& record : row) {
        templates.push_back(rewardCollectionPrefabs
                                ? rewardCollectionPrefabs->GetPrefabForRewardType(RewardsOf(record))
                                : nullptr);
      }
      currentYearGroupsOfRewardData.push_back(std::move(row));
      currentYearGroupsOfRewardPrefabs.push_back(std::move(templates));
    }
  }
  if (eng::SceneObject* empty = rewardScreenEmptyContainer.Get()) empty->SetActive(!hasRewards);
  // Comes last because the scroller takes its row count and cells from the lists built above.
  if (eng::RecyclingScroller* scroller = rewardScreenScroller.Get()) scroller->ReloadData(0.0f);
}

// Fits the masks to the strips outside the safe area and starts the list again from the top. On a
// canvas 2000 high with a safe area at y 60 and 1840 high, the top mask is 2000 - 60 - 1840 = 100
// and the bottom one 60. A negative result becomes 0.
void Elements_ZVM_Events_Reward_Collection::HandleLayoutChanged() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) {
    const eng::Rect safe = ui->GetSafeAreaInUISpace();
    const eng::Vector2 canvas = ui->GetCanvasSize();
    if (eng::LayoutRect* top = topMaskRect.Get()) {
      top->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical,
                                     std::max(0.0f, canvas.y - safe.y - safe.height));
    }
    if (eng::LayoutRect* bottom = bottomMaskRect.Get()) {
      bottom->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical, std::max(0.0f, safe.y));
    }
  }
  if (eng::ScrollView* scroll = rewardScreenScrollRect.Get())
    KVX::ScrollRectExtensions::ResetToTop(*scroll);
  if (eng::RecyclingScroller* scroller = rewardScreenScroller.Get()) {
    scroller->ReloadData(0.0f);
    scroller->RefreshActiveCells();
  }
}

bool Elements_ZVM_Events_Reward_Collection::IsScrolling() const {
  const eng::RecyclingScroller* scroller = rewardScreenScroller.Get();
  return scroller != nullptr && scroller->IsScrolling();
}

// A cell is a row of rewards, not a single reward.
int Elements_ZVM_Events_Reward_Collection::GetNumberOfCells(eng::RecyclingScroller& scroller) {
  (void)scroller;
  return static_cast<int>(currentYearGroupsOfRewardData.size());
}

// Each row has the height of the row template's layout element, so a page needs no row instance
// for measuring. Without a template or layout element the height is 0.
float Elements_ZVM_Events_Reward_Collection::GetCellViewSize(eng::RecyclingScroller& scroller,
                                                             int dataIndex) {
  (void)scroller;
  (void)dataIndex;
  Group_ZVM_Events_Reward_Collection* row = rewardsCollectionGroupPrefab.Get();
  return row != nullptr && row->layoutElement ? row->layoutElement->MinHeight() : 0.0f;
}

// The scroller supplies the row, which may be a used one still holding the views of its former
// index; SetRewardsInGroup swaps them. Null is returned, with an error logged, when there is no
// template or the cell is of another type.
eng::RecyclingScrollerCell* Elements_ZVM_Events_Reward_Collection::GetCellView(
    eng::RecyclingScroller& scroller, int dataIndex, int cellIndex) {
  (void)cellIndex;
  auto* row = rewardsCollectionGroupPrefab
                  ? dynamic_cast<Group_ZVM_Events_Reward_Collection*>(
                        scroller.GetCellView(*rewardsCollectionGroupPrefab.Get()))
                  : nullptr;
  if (row == nullptr) {
    KVX::KVXLogger::LogError(
        "Elements_ZVM_Events_Reward_Collection.GetCellView: rewardCollectionGroup is null");
    return nullptr;
  }
  // An index outside the current page gets the row unfilled, so the lists below are not read past
  // their end.
  if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= currentYearGroupsOfRewardData.size())
    return row;
  const auto index = static_cast<size_t>(dataIndex);
  std::vector<Base_ZVM_Events_Reward_Collection_Reward*> views;
  for (const Base_ZVM_Events_Reward_Collection_Reward* templ :
       currentYearGroupsOfRewardPrefabs[index]) {
    // Null results are kept in the list so that views and records stay matched by position.
    views.push_back(FetchFromPool(templ));
  }
  // A row can hold views longer than this element lives, so the return function keeps a weak
  // handle. Once the element is gone there is no pool to take the view and it is destroyed.
  const eng::ObjPtr<Elements_ZVM_Events_Reward_Collection> self(this);
  row->SetRewardsInGroup(currentYearGroupsOfRewardData[index], views,
                         [self](Base_ZVM_Events_Reward_Collection_Reward* view) {
                           if (self) {
                             self->ReturnRewardPrefabInstanceToPool(view);
                           } else if (view != nullptr) {
                             eng::Destroy(view->GetSceneObject());
                           }
                         });
  return row;
}

// Gives a waiting view of the template or makes one. Each template has its own pool, created on
// the first request, so a view is reused only for records that chose the same template.
Base_ZVM_Events_Reward_Collection_Reward* Elements_ZVM_Events_Reward_Collection::FetchFromPool(
    const Base_ZVM_Events_Reward_Collection_Reward* argTemplate) {
  if (argTemplate == nullptr) return nullptr;
  std::shared_ptr<RewardPool>& pool = rewardsPool[argTemplate];
  if (!pool) {
    // The pool's functions run later, so they hold the element and the template weakly. The raw
    // argTemplate serves them just as the key for templateOf_.
    const eng::ObjPtr<Elements_ZVM_Events_Reward_Collection> self(this);
    const eng::ObjPtr<Base_ZVM_Events_Reward_Collection_Reward> templ(
        const_cast<Base_ZVM_Events_Reward_Collection_Reward*>(argTemplate));
    pool = std::make_shared<RewardPool>(
        [self, templ, argTemplate]() -> std::shared_ptr<PooledReward> {
          auto made = std::make_shared<PooledReward>();
          // The item goes back without a view; FetchFromPool then returns null and the row skips
          // the place.
          if (!self || !templ) return made;
          made->view = eng::InstantiateComponent(templ.Get(), self->GetSceneObject(), false);
          // Remembers which template the view was made from, since the row later hands back just
          // the view and its pool has to be found again.
          if (made->view) self->templateOf_[made->view.Get()] = argTemplate;
          return made;
        },
        [](const std::shared_ptr<PooledReward>& item) {
          if (item->view) eng::Destroy(item->view->GetSceneObject());
        },
        nullptr,
        [](const std::shared_ptr<PooledReward>& item) {
          if (item->view) item->view->GetSceneObject()->SetActive(false);
        });
  }
  // A view destroyed while it waited is skipped.
  while (true) {
    // Count is read before Fetch, as an empty pool makes a new item. That item is returned even
    // without a view, which ends the loop when nothing can be made. With two destroyed views
    // waiting, two rounds discard them and the third makes a new one.
    const bool fresh = pool->Count() == 0;
    const std::shared_ptr<PooledReward> item = pool->Fetch();
    if (item->view || fresh) return item->view.Get();
  }
}

// Finds the pool through the view's template. A view this element did not make, or whose pool has
// been dropped, is destroyed instead of being left without an owner.
void Elements_ZVM_Events_Reward_Collection::ReturnRewardPrefabInstanceToPool(
    Base_ZVM_Events_Reward_Collection_Reward* argReward) {
  if (argReward == nullptr) return;
  const auto found = templateOf_.find(argReward);
  const auto pool =
      found != templateOf_.end() ? rewardsPool.find(found->second) : rewardsPool.end();
  if (pool == rewardsPool.end() || !pool->second) {
    eng::Destroy(argReward->GetSceneObject());
    return;
  }
  // The item the view was fetched in was not kept, so a new one wraps it.
  auto item = std::make_shared<PooledReward>();
  item->view = argReward;
  pool->second->Return(std::move(item));
}

void Elements_ZVM_Events_Reward_Collection::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(rewardScreenEmptyContainer);
  remap.Remap(rewardPageLeftArrowButton);
  remap.Remap(rewardPageRightArrowButton);
  remap.Remap(rewardScreenYearText);
  remap.Remap(rewardsCollectionGroupPrefab);
  remap.Remap(rewardScreenScroller);
  remap.Remap(rewardScreenScrollRect);
  remap.Remap(buttonClose);
  remap.Remap(topMaskRect);
  remap.Remap(bottomMaskRect);
  // The pools are shared pointers whose functions are tied to the element that made them. A copy
  // drops them and builds its own on the first fetch; otherwise both would draw on the same views.
  rewardsPool.clear();
  templateOf_.clear();
}

// ---- Controller -----------------------------------------------------------------------------

Controller_ZVM_Events_Reward_Collection::Controller_ZVM_Events_Reward_Collection(
    const Controller_ZVM_Events_Reward_Collection& other)
    : eng::Cloneable<Controller_ZVM_Events_Reward_Collection,
                     KVX::KVXMultiLayoutUI<Elements_ZVM_Events_Reward_Collection>>(other),
      _dimmer(other._dimmer) {}

// The arrows count from rewardPageYearShown, which belongs to the controller, so a tap in one
// layout turns the page in all of them. The actions hold the controller weakly because the buttons
// may outlive it.
void Controller_ZVM_Events_Reward_Collection::Init() {
  const eng::ObjPtr<Controller_ZVM_Events_Reward_Collection> self(this);
  ForEachLayout([self](Elements_ZVM_Events_Reward_Collection* element) {
    element->Init(
        [self] {
          if (!self) return;
          PlayHook(Port_ZVM_Events_Shell::AudioHook::EventHubBadgeScreenArrowLeft);
          // Checked a second time because playing the sound leaves this class, and the controller
          // may be gone when the call returns.
          if (self) self->SetRewardsPageYearToShow(self->rewardPageYearShown.AddYears(-1));
        },
        [self] {
          if (!self) return;
          PlayHook(Port_ZVM_Events_Shell::AudioHook::EventHubBadgeScreenArrowRight);
          if (self) self->SetRewardsPageYearToShow(self->rewardPageYearShown.AddYears(1));
        },
        [self] {
          if (self) self->Close();
        });
  });
}

// Hands the same prefabs and records to each layout. SetRewardsPageYearToShow has to follow, as it
// builds the rows from them.
void Controller_ZVM_Events_Reward_Collection::SetRewardCollectionData(
    std::shared_ptr<SO_ZVM_Events_Reward_Collection_Prefabs> argPrefabs,
    const std::vector<Data_ZVM_Events_Reward_Collection>& argData) {
  ForEachLayout([&](Elements_ZVM_Events_Reward_Collection* element) {
    element->SetRewardCollectionData(argPrefabs, argData);
  });
}

void Controller_ZVM_Events_Reward_Collection::SetRewardsPageYearToShow(rt::DateTime argYearToShow) {
  rewardPageYearShown = argYearToShow;
  ForEachLayout([argYearToShow](Elements_ZVM_Events_Reward_Collection* element) {
    element->SetRewardsPageYearToShow(argYearToShow);
  });
}

// Leaves the dismissal to the hub, so nothing closes without one. The newly earned marks are reset
// first, and the weak handle covers a hub destroyed during that step.
void Controller_ZVM_Events_Reward_Collection::Close() {
  Manager_ZVM_Events_Hub* hub = Manager_ZVM_Events_Hub::instance().Get();
  if (hub == nullptr) return;
  const eng::ObjPtr<Manager_ZVM_Events_Hub> hubAlive(hub);
  hub->ResetBadgeNewlyEarnedIndicators();
  if (hubAlive) hub->DismissEventsRewardCollection();
}

void Controller_ZVM_Events_Reward_Collection::ViewWillBeShown() {
  const eng::ObjPtr<Controller_ZVM_Events_Reward_Collection> self(this);
  Elements_ZVM_Events_Reward_Collection* shown = currentlyDisplayedElement();
  // Masks and list are fitted before the view appears; the other layouts get the same through
  // HandleLayoutChanged when they are switched to.
  if (shown != nullptr) shown->HandleLayoutChanged();
  if (!self) return;
  // The hidden layouts rest in their presented place, ready for a layout switch.
  std::vector<eng::ObjPtr<Elements_ZVM_Events_Reward_Collection>> hidden;
  // Collected as weak handles before any of them is touched, so the second loop does not depend on
  // the controller's own list, which may change or vanish during the calls.
  for (const auto& element : GetInstancedLayouts()) {
    if (element && element.Get() != shown) hidden.emplace_back(element.Get());
  }
  for (const auto& element : hidden) {
    if (!self) return;
    if (element) element->ForceElementsToPresented();
  }
}

namespace {

KVX::KVXFrameRateLimiter* AppFrameRateLimiter() {
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  return app != nullptr ? app->frameRateLimiter() : nullptr;
}

}  // namespace

// Registers ShouldBlockFrameRateLimiter with the limiter, once per showing: blockingFrameRate_
// stops a repeated call from adding a second blocker. The bound check on alive tells the limiter
// whether this view still exists.
void Controller_ZVM_Events_Reward_Collection::ViewWasShown() {
  KVX::KVXFrameRateLimiter* limiter = AppFrameRateLimiter();
  if (limiter == nullptr || blockingFrameRate_) return;
  const eng::ObjPtr<Controller_ZVM_Events_Reward_Collection> alive(this);
  limiter->AddFrameRateLimiterBlocker(KVX::KVXFrameRateLimiter::Blocker::Bind(
      this, &Controller_ZVM_Events_Reward_Collection::ShouldBlockFrameRateLimiter,
      [alive] { return static_cast<bool>(alive); }));
  blockingFrameRate_ = true;
}

void Controller_ZVM_Events_Reward_Collection::ViewWasDismissed() {
  RemoveFrameRateBlocker();
}

// Called on dismissal and again on destruction; the flag lets just the first call through. The
// blocker is bound to the same object and method as in ViewWasShown, which is what identifies the
// one to remove.
void Controller_ZVM_Events_Reward_Collection::RemoveFrameRateBlocker() {
  if (!blockingFrameRate_) return;
  blockingFrameRate_ = false;
  if (KVX::KVXFrameRateLimiter* limiter = AppFrameRateLimiter()) {
    limiter->RemoveFrameRateLimiterBlocker(KVX::KVXFrameRateLimiter::Blocker::Bind(
        this, &Controller_ZVM_Events_Reward_Collection::ShouldBlockFrameRateLimiter));
  }
}

// Asks for the block only while the displayed layout's list is moving, not for the whole time the
// view is open.
bool Controller_ZVM_Events_Reward_Collection::ShouldBlockFrameRateLimiter() {
  const Elements_ZVM_Events_Reward_Collection* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->IsScrolling();
}

void Controller_ZVM_Events_Reward_Collection::OnDestroy() {
  // Covers a view destroyed without having been dismissed, and runs before the base tears the
  // layouts down.
  RemoveFrameRateBlocker();
  KVXMultiLayoutUI::OnDestroy();
}

void Controller_ZVM_Events_Reward_Collection::ViewWillBeDismissed() {
  // Tied to the dismissal and not to the close button, so Close plays no sound of its own.
  PlayHook(Port_ZVM_Events_Shell::AudioHook::EventHubBadgeScreenBackButton);
}

// Answers for the displayed layout, so a layout switch can change the result; null while none is
// displayed.
const KVX::KVXPresentationParams* Controller_ZVM_Events_Reward_Collection::GetPresentationParams() {
  Elements_ZVM_Events_Reward_Collection* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Events_Reward_Collection::GetPresentationTarget() {
  Elements_ZVM_Events_Reward_Collection* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

// The base handles the switch first, so that the element asked for below is the new layout's. The
// weak handle guards against the controller being destroyed during that call.
void Controller_ZVM_Events_Reward_Collection::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Events_Reward_Collection> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(currentLayout);
  if (!self) return;
  if (Elements_ZVM_Events_Reward_Collection* shown = currentlyDisplayedElement())
    shown->HandleLayoutChanged();
}

void Controller_ZVM_Events_Reward_Collection::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI::RemapReferences(remap);
  remap.Remap(_dimmer);
}

}  // namespace ZVM::Events::UI
