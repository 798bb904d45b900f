/*
 * Runs the results tab: a scroll list of current and completed rooms, refreshed by pull, paged at
 * the bottom and rebuilt when its data changes. The list copies the rooms from the client
 * containers into two vectors, and the scroll controller reads those through pointers to make
 * title and room cells. Clicks and container changes come back through a shared Forwarder, which
 * lets the list be destroyed while others still hold it. Server requests finish in SetResultListUI
 * or AppendResultListUi. Scroll flags shared by these paths block clicks and delay reloads until a
 * gesture has settled.
 */
#include "tournaments/results/list_ui_tournaments_result.h"

#include <algorithm>
#include <string>
#include <utility>

#include "appcore/services/manager_haptic.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/client/user_info.h"
#include "data/info/container_alarm_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/resolution_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_ui_scroll_conflict.h"

namespace Corvel::UI::Results {

namespace results_list {

using Page = rt::Ref<Shared::List_Game_Room_Result_Info>;

// The ad refund's placement.
constexpr int32_t kRefundAdPlacement = 13;

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace results_list

// --- Title cell ---

void Title_UI_Tournaments_Result::SetData(const CellDatas& datas) {
  // The single item is a boxed bool: true for the completed section, false for the current one.
  // With anything else the title keeps its previous look.
  InfinityCell::SetData(datas);
  if (datas.empty() || !datas[0].Is<bool>()) return;
  const bool isComplete = datas[0].Get<bool>();
  SetTitleRibbon(isComplete);
  SetTitle(isComplete);
}

// The two ribbons exclude each other, so both are set each time; a recycled title would otherwise
// show the ribbon of the other section as well.
void Title_UI_Tournaments_Result::SetTitleRibbon(bool isComplete) {
  results_list::SetActive(CompleteTitle, isComplete);
  results_list::SetActive(CurrentTitle, !isComplete);
}

void Title_UI_Tournaments_Result::SetTitle(bool isComplete) {
  if (TitleText) {
    TitleText->SetText(Util::FoundationPorts::GetString(isComplete ? "results_main_completed_title"
                                                                   : "results_main_current_title"));
  }
}

// --- Scroll controller ---

void Controller_UI_Results_Infinity_Scroll_View::Set(
    const RoomList* currentList, const RoomList* completedList,
    const Component_UI_Tournaments_Result::ListenerRef& listener, int32_t maxCountPerPage) {
  // Keeps pointers to the caller's vectors, not copies, so the vectors must outlive the
  // controller's use of them. Refilling them in place is enough for the next reload. Appending is
  // allowed again, since a freshly set list may have further pages.
  _currentList = currentList;
  _completedList = completedList;
  _listener = listener;
  _maxCountPerPage = maxCountPerPage;
  _canAppend = true;
}

// The callback is dropped if the scroll view is not there yet, so it has to be set once the view
// exists.
void Controller_UI_Results_Infinity_Scroll_View::EndScrollCallback(Action action) {
  if (InfinityScrollView* view = ScrollView()) view->m_EndScrollCallback = std::move(action);
}

// Builds the cells in display order: current title and rooms, then completed title and rooms. An
// empty section adds no title. With 2 current and 3 completed rooms this makes 7 cells, and with
// none at all it makes no cell.
void Controller_UI_Results_Infinity_Scroll_View::AddChild() {
  InfinityScrollView* view = ScrollView();
  // The templates go by position: 0 is the room row, 1 the current title, 2 the completed title.
  // Fewer than three would make the indexing below run past the end.
  if (!view || view->m_Prefabs.size() < 3) {
    eng::Log::Error(
        "[Controller_UI_Results_Infinity_Scroll_View] the row and the two title templates are "
        "needed");
    return;
  }
  if (_currentList && !_currentList->empty()) {
    view->AddChild(view->m_Prefabs[1], eng::Rect(), {rt::Box(false)});
    AddChildList(0, *_currentList);
  }
  if (_completedList && !_completedList->empty()) {
    view->AddChild(view->m_Prefabs[2], eng::Rect(), {rt::Box(true)});
    AddChildList(0, *_completedList);
  }
  // Comes after the cells are added, because the append position depends on the content they make
  // up.
  ComputeAppendPositions();
}

// Adds one row per room from startIndex on. Each row gets two items, the room and the listener, in
// the order the row's SetData reads them.
void Controller_UI_Results_Infinity_Scroll_View::AddChildList(int32_t startIndex,
                                                              const RoomList& infoList) {
  InfinityScrollView* view = ScrollView();
  if (!view) return;
  // Boxed as a shared pointer to IListener, the type the row asks its second item for. Boxed as
  // another type it would not be found, and the clicks would go nowhere.
  rt::Box listener =
      std::static_pointer_cast<Component_UI_Tournaments_Result::IListener>(_listener);
  // A negative start is raised to 0 before the cast; as an unsigned number it would be huge and
  // the loop would add nothing.
  for (std::size_t i = static_cast<std::size_t>(std::max(startIndex, 0)); i < infoList.size();
       ++i) {
    // A row measures itself once its data is in; the section's last row keeps the template's
    // own size.
    eng::Rect rect;
    if (i + 1 == infoList.size()) {
      const eng::Vector2 size = TemplateSize(view->m_Prefabs[0]);
      rect = eng::Rect(0.0f, 0.0f, size.x, size.y);
    }
    view->AddChild(view->m_Prefabs[0], rect, {rt::Box(infoList[i]), listener});
  }
}

// True once the content has moved past the position kept for requesting a page; standing exactly
// on it does not count.
bool Controller_UI_Results_Infinity_Scroll_View::CanAppendScrollPosition() const {
  return ContentPosition().y > _appendRequestPos.y;
}

// The flag keeps a repeated enable from subscribing twice, which would run the layout twice for
// each change of screen size.
void Controller_UI_Results_Infinity_Scroll_View::OnEnable() {
  if (_screenSubscribed) return;
  _screenSubscribed = true;
  RenderManager::Runtime::Render::Common::ResolutionManager::ScreenSizeChangedCallback() +=
      rt::Bind(this, &Controller_UI_Results_Infinity_Scroll_View::OnScreenSizeChanged);
}

// Removes the same binding that OnEnable added. Without this the static callback would keep
// calling into a disabled or destroyed controller.
void Controller_UI_Results_Infinity_Scroll_View::OnDisable() {
  if (!_screenSubscribed) return;
  _screenSubscribed = false;
  RenderManager::Runtime::Render::Common::ResolutionManager::ScreenSizeChangedCallback() -=
      rt::Bind(this, &Controller_UI_Results_Infinity_Scroll_View::OnScreenSizeChanged);
}

// A new layout may shift the content, so x returns to its resting value, while the player's
// vertical position is kept.
void Controller_UI_Results_Infinity_Scroll_View::OnScreenSizeChanged() {
  Layout();
  SetContentPosition(eng::Vector2(_refreshStopPos.x, ContentPosition().y));
}

// Measures a template by making a copy of it once, then answers from a cache keyed by the asset's
// address. A null asset gives a zero size. A template that cannot be measured is cached as zero
// too, so it is not tried again.
eng::Vector2 Controller_UI_Results_Infinity_Scroll_View::TemplateSize(const CellAsset& asset) {
  if (!asset) return {};
  const auto known = _templateSizes.find(asset.get());
  if (known != _templateSizes.end()) return known->second;
  // A copy under an inactive holder: its components neither wake nor enable.
  eng::SceneObject* holder = eng::SceneObject::Create("TemplateSize");
  holder->SetActive(false);
  eng::Vector2 size;
  if (eng::SceneObject* copy = eng::Instantiate(*asset, holder)) {
    if (eng::LayoutRect* rect = eng::LayoutRect::Of(copy)) size = rect->Size();
  }
  // The copy hangs under the holder and goes with it. Its size has been read by now, so nothing
  // refers to it any more.
  eng::DestroyImmediate(holder);
  _templateSizes[asset.get()] = size;
  return size;
}

// Decides at the end of a drag whether to ask for another page. That needs a position past the
// append point and permission to append; otherwise the plain end-of-drag callback runs. When a
// page is requested, that callback does not run, and the list clears its scroll state in
// CoAfterGesture instead.
void Controller_UI_Results_Infinity_Scroll_View::OnEndDragWithoutRefresh() {
  if (CanAppendScrollPosition() && _canAppend) {
    const std::size_t loaded =
        (_currentList ? _currentList->size() : 0) + (_completedList ? _completedList->size() : 0);
    // Fewer rooms than one page means the server had no more to give. With a page size of 50, 12
    // current and 30 completed rooms make 42 and no request is sent; 60 rooms would send one.
    if (loaded < static_cast<std::size_t>(std::max(_maxCountPerPage, 0))) {
      Run(_endDragScrollCallback);
      return;
    }
    BeginAppending();
    Run(_appendScrollCallback);
    return;
  }
  Run(_endDragScrollCallback);
}

// Shows the loading indicator under the last row and holds the scroll there until StopAppending.
// Without an indicator the hold still takes place.
void Controller_UI_Results_Infinity_Scroll_View::BeginAppending() {
  eng::LayoutRect* content = GetContentsRectTransform();
  if (_appendIndicator && content) {
    eng::SceneObject* indicator = _appendIndicator->GetSceneObject();
    indicator->SetParent(content->GetSceneObject(), false);
    indicator->SetAsLastSibling();
    // Placed one indicator height below the content: with content 1000 high and an indicator of
    // 80, y becomes -1080. The x position is left as it was.
    _appendIndicator->SetAnchoredPosition(eng::Vector2(
        _appendIndicator->AnchoredPosition().x, -(content->Size().y + _appendIndicator->Size().y)));
    indicator->SetActive(true);
  }
  HoldForAppend();
}

// The movement is stopped around the jump, so leftover scroll speed cannot carry the content away
// from the position just set.
void Controller_UI_Results_Infinity_Scroll_View::ResetPosition() {
  ForceStopScrollMovement(true);
  MoveCenter(true);
  ForceStopScrollMovement(false);
}

void Controller_UI_Results_Infinity_Scroll_View::OnReleased() {
  const auto* draws = GetDraws();
  if (!draws) return;
  // A cell's release may change the drawn cells: tell the ones drawn now.
  std::vector<eng::ObjPtr<InfinityCell>> cells;
  for (const auto& [index, cell] : *draws) cells.push_back(cell);
  for (const auto& cell : cells) {
    // Tested again for each cell, since the release of an earlier one may have destroyed it. Cells
    // that do not implement the release interface are passed over.
    if (auto* listener =
            cell ? dynamic_cast<Lobby::ILobbyTabOnReleasedListener*>(cell.Get()) : nullptr) {
      listener->OnReleased();
    }
  }
}

// Tapping the open tab again scrolls back to the first cell. Skipped during a refresh, which
// positions the content itself, and when there is no cell to go to.
void Controller_UI_Results_Infinity_Scroll_View::OnReselected() {
  const auto* draws = GetDraws();
  if (_isRefreshing || !draws || draws->empty()) return;
  ScrollView()->MoveIndex(0, InfinityScrollView::eMoveAnchor::CENTER, true);
}

// --- The list ---

// What the rows and the containers hold of the list: calls reach it while it lives.
class List_UI_Tournaments_Result::Forwarder final
    : public Component_UI_Tournaments_Result::IListener,
      public Data::IObserverGeneric<results_list::Page>,
      public Data::IObserverGeneric<rt::Ref<Shared::Alarm_Ingame>> {
 public:
  // Holds the list by a checked reference. The containers and rows may therefore keep the
  // forwarder alive longer than the list, and calls arriving after that end here.
  explicit Forwarder(List_UI_Tournaments_Result* list) : list_(list) {}

  void OnClickReward_Collect(std::string roomId, bool checkLocation,
                             Shared::TUTORIAL_TYPE tutorialType) override {
    if (list_) list_->OnClickReward_Collect(std::move(roomId), checkLocation, tutorialType);
  }
  void OnClickReward_Collect(int32_t leagueId, std::string roomId, bool checkLocation,
                             Shared::TUTORIAL_TYPE tutorialType, bool watchedAds,
                             std::function<void(bool)> onCollected) override {
    if (list_) {
      list_->OnClickReward_Collect(leagueId, std::move(roomId), checkLocation, tutorialType,
                                   watchedAds, std::move(onCollected));
    }
  }
  void OnClickOpenLeaderboard(std::string roomId) override {
    if (list_) list_->OnClickOpenLeaderboard(std::move(roomId));
  }
  void OnClickRefund(std::string roomId, bool checkLocation) override {
    if (list_) list_->OnClickRefund(std::move(roomId), checkLocation);
  }
  void OnClickAdRefund(std::string roomId, bool checkLocation) override {
    if (list_) list_->OnClickAdRefund(std::move(roomId), checkLocation);
  }
  // The page itself is ignored: the list only notes that something changed and reads the container
  // again when it rebuilds.
  void OnChanged(const results_list::Page& /*page*/) override {
    if (list_) list_->OnChangedResults();
  }
  void OnChanged(const rt::Ref<Shared::Alarm_Ingame>& alarm) override {
    if (list_) list_->OnChangedAlarm(alarm);
  }

 private:
  eng::ObjPtr<List_UI_Tournaments_Result> list_;
};

List_UI_Tournaments_Result::List_UI_Tournaments_Result() {
  // Room for 200 entries avoids early regrowth; it is not a limit, as the vectors grow beyond it.
  _currentList.reserve(200);
  _completedList.reserve(200);
}

List_UI_Tournaments_Result::~List_UI_Tournaments_Result() = default;

// Safe to call repeatedly, which Init, OnSelecting and OnSelected rely on: while observing it
// returns at once, so the forwarder is not added twice. OnReleased is the counterpart that clears
// the flag.
void List_UI_Tournaments_Result::StartObserving() {
  if (_observing) return;
  if (!_forwarder) _forwarder = std::make_shared<Forwarder>(this);
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  if (info.Container_Game_Room_Result_Info())
    info.Container_Game_Room_Result_Info()->AddObserver(_forwarder);
  if (info.Container_Alarm_Info()) info.Container_Alarm_Info()->AddObserver(_forwarder);
  _observing = true;
}

// Wires the parent scroll, the button and the scroll callbacks before the first fill at the end,
// so the first cells already meet a working list. The callbacks use a checked reference and do
// nothing once the list is gone.
void List_UI_Tournaments_Result::Init(eng::ScrollView* parentScrollRect) {
  StartObserving();
  _parentScrollRect = parentScrollRect;
  if (::Corvel::UIKit::Manager_UI_Scroll_Conflict* conflict = ScManager.Get())
    conflict->SetParentScrollRect(parentScrollRect);
  eng::ObjPtr<List_UI_Tournaments_Result> self(this);
  if (CollectAllButton) {
    Util::Extension::SetOnClickListener(CollectAllButton.Get(), [self] {
      if (self) self->OnClickCollectAll();
    });
  }
  if (ResultsScroll) {
    ResultsScroll->RefreshScrollCallback([self] {
      if (self) self->OnRefreshScroll();
    });
    ResultsScroll->AppendScrollCallback([self] {
      if (self) self->OnAppendScroll();
    });
    ResultsScroll->RefreshReadyCallback([self] {
      if (self) self->OnRefreshReady();
    });
    ResultsScroll->BeginDragScrollCallback([self] {
      if (self) self->StartScrolling();
    });
    ResultsScroll->EndDragScrollCallback([self] {
      if (self) self->ReserveStopScrolling();
    });
  }
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  // How long after a drag clicks stay blocked. The fallback of 1.0 applies both without the
  // constants table and without the entry in it.
  _scrollAfterDelay =
      constants ? constants->GetFloat("Outgame_ResultTab_Scroll_After_Delay", 1.0f) : 1.0f;
  SetResultListUI(true);
}

// Refills the two vectors in place, so the pointers given to the scroll controller stay valid.
// Without the results container both end up empty. The user's cash ban is passed along because it
// affects which rooms the container hands out.
void List_UI_Tournaments_Result::FillLists() {
  _currentList.clear();
  _completedList.clear();
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  if (const auto& results = info.Container_Game_Room_Result_Info()) {
    results->GetList_Game_Room_Result_Info(info.Info_User_Block().IsCashBan(), _currentList,
                                           _completedList);
  }
}

// Rebuilds the list from the containers without asking the server. With resetPosition it reloads
// at once and jumps to the start; without it, the reload waits until scrolling has ended.
void List_UI_Tournaments_Result::SetResultListUI(bool resetPosition) {
  if (!ResultsScroll) return;
  // Cleared before the rebuild, so a change reported while it runs sets the flag again and is
  // picked up by the next Update.
  _needRefresh = false;
  const auto& results = Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info();
  const int32_t pageSize = results ? results->MaxCountPerPage()
                                   : Data::Container_Game_Room_Result_Info::kDefaultMaxCountPerPage;
  FillLists();
  // The rows need the forwarder as their listener even when observing has not started.
  if (!_forwarder) _forwarder = std::make_shared<Forwarder>(this);
  ResultsScroll->Set(&_currentList, &_completedList, _forwarder, pageSize);
  if (resetPosition) {
    eng::ObjPtr<List_UI_Tournaments_Result> self(this);
    ResultsScroll->ReLoadData(false);
    // Reloading runs cell code that may destroy the list, so members are used again only after
    // this test.
    if (!self || !ResultsScroll) return;
    ResultsScroll->MoveCenter(true);
    ResultsScroll->StopRefreshing();
  } else {
    eng::ObjPtr<List_UI_Tournaments_Result> self(this);
    eng::task::Forget(ReloadDataAsync(self));
  }
  SetCollectAllState();
}

// The delayed half of SetResultListUI(false): replacing cells under the player's finger would
// disturb the drag, so it waits for _isScrolling to fall.
eng::task::Task<void> List_UI_Tournaments_Result::ReloadDataAsync(
    eng::ObjPtr<List_UI_Tournaments_Result> self) {
  // Also true once the list is gone; otherwise the wait would never end for a destroyed list.
  std::function<bool()> stoppedScrolling = [self] { return !self || !self->_isScrolling; };
  co_await eng::task::WaitUntil(std::move(stoppedScrolling));
  if (!self || !self->ResultsScroll) co_return;
  self->ResultsScroll->ReLoadData(false);
  // Checked a second time, because the reload itself may have destroyed the list or its scroll
  // view.
  if (!self || !self->ResultsScroll) co_return;
  self->ResultsScroll->MoveCenter(false);
  self->ResultsScroll->StopRefreshing();
}

// Runs when a further page has arrived. The vectors are refilled in full, not extended, and the
// controller keeps its pointers to them, so no new Set is needed. The position is then restored by
// MoveAfterAppend instead of returning to the start.
void List_UI_Tournaments_Result::AppendResultListUi(AppendState appendState) {
  if (!ResultsScroll) return;
  FillLists();
  eng::ObjPtr<List_UI_Tournaments_Result> self(this);
  ResultsScroll->ReLoadData(false);
  if (!self || !ResultsScroll) return;
  ResultsScroll->MoveAfterAppend();
  ResultsScroll->StopAppending();
  // With no further page to request, appending is switched off, and later drags past the end only
  // finish normally. The next Set switches it on again.
  ResultsScroll->SetAppendState(appendState == AppendState::CanRequestNextPage);
}

void List_UI_Tournaments_Result::SetCollectAllState() {
  eng::task::Forget(CoCollectAllState(eng::ObjPtr<List_UI_Tournaments_Result>(this)));
}

eng::task::Task<void> List_UI_Tournaments_Result::CoCollectAllState(
    eng::ObjPtr<List_UI_Tournaments_Result> self) {
  using State = Outgame::Process_Outgame::PreCollectAllState;
  const State state = co_await Outgame::Process_Outgame::Instance().GetPreCollectAllReward();
  if (!self) co_return;
  // Read later by OnClickCollectAll, so that collecting everything asks for the location check
  // only when cash is among the rewards.
  self->_checkLocation = state == State::ContainCashReward;
  self->_activeCollectAll = state != State::EmptyReward;
  results_list::SetActive(self->CollectAllRoot, false);
}

// The result is ignored on purpose of the signature: a failed action refreshes the list too, since
// the rows may no longer match the server.
std::function<void(bool)> List_UI_Tournaments_Result::RefreshOnComplete() {
  eng::ObjPtr<List_UI_Tournaments_Result> self(this);
  return [self](bool) {
    if (self) self->Refresh();
  };
}

// Requests the rooms again and rebuilds when they arrive. An active list runs this as a routine
// kept in _coRefresh, which OnReleased can stop. An inactive list sends a detached request, which
// OnReleased does not stop.
void List_UI_Tournaments_Result::Refresh(std::function<eng::task::Task<void>()> onBeginRefresh) {
  eng::ObjPtr<List_UI_Tournaments_Result> self(this);
  if (IsActiveAndEnabled()) {
    eng::task::Routine routine = eng::task::StartRoutine(
        this, [self, onBeginRefresh] { return CoRefresh(self, onBeginRefresh); });
    // The routine runs at once and its completion may have destroyed the list.
    if (self) _coRefresh = std::move(routine);
    return;
  }
  std::function<void()> onComplete = [self] {
    if (self) self->SetResultListUI(false);
  };
  eng::task::Forget(
      Outgame::Process_Outgame::Instance().GetList_Game_Room_Result_Info(std::move(onComplete)));
}

// Waits for the optional opening step before sending the request, so whatever the caller put there
// is finished first. The rebuild afterwards keeps the gentle form that waits for scrolling to end.
eng::task::Task<void> List_UI_Tournaments_Result::CoRefresh(
    eng::ObjPtr<List_UI_Tournaments_Result> self,
    std::function<eng::task::Task<void>()> onBeginRefresh) {
  if (onBeginRefresh) co_await onBeginRefresh();
  std::function<void()> onComplete = [self] {
    if (self) self->SetResultListUI(false);
  };
  co_await Outgame::Process_Outgame::Instance().GetList_Game_Room_Result_Info(
      std::move(onComplete));
}

void List_UI_Tournaments_Result::OnRefresh(bool /*refresh*/) {
  Refresh();
}

void List_UI_Tournaments_Result::OnRefreshScroll() {
  StartAfterGestureDelay(false);
}

void List_UI_Tournaments_Result::OnAppendScroll() {
  StartAfterGestureDelay(true);
}

// Pulling to refresh and asking for a page share this path but store their routines separately, so
// that OnReleased can stop both.
void List_UI_Tournaments_Result::StartAfterGestureDelay(bool append) {
  eng::ObjPtr<List_UI_Tournaments_Result> self(this);
  eng::task::Routine routine =
      eng::task::StartRoutine(this, [self, append] { return CoAfterGesture(self, append); });
  // The routine starts running inside StartRoutine, so the list is tested before its member is
  // written.
  if (self) (append ? _coAppend : _coBeginStartScroll) = std::move(routine);
}

eng::task::Task<void> List_UI_Tournaments_Result::CoAfterGesture(
    eng::ObjPtr<List_UI_Tournaments_Result> self, bool append) {
  // The gesture is over, so the scroll state is cleared now. A flag left set would keep
  // ReloadDataAsync waiting and the rows' clicks blocked.
  self->ResetScrollState();
  co_await eng::task::Delay(0.5);
  if (!self) co_return;
  Outgame::Process_Outgame& outgame = Outgame::Process_Outgame::Instance();
  if (append) {
    const auto& results = Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info();
    std::function<void(AppendState)> onComplete = [self](AppendState state) {
      if (self) self->AppendResultListUi(state);
    };
    // The type and time of the last loaded room tell the server where the next page begins.
    // Without a container the request starts from 0 and a default time.
    co_await outgame.AppendList_Game_Room_Result_Info(
        results ? results->LastFinType() : 0, results ? results->LastFinTime() : rt::DateTime(),
        std::move(onComplete));
    co_return;
  }
  std::function<void()> onComplete = [self] {
    if (self) self->SetResultListUI(false);
  };
  co_await outgame.GetList_Game_Room_Result_Info(std::move(onComplete));
}

void List_UI_Tournaments_Result::OnRefreshReady() {
  Game::Manager_Haptic::Instance().PlayHapticData("Refreshing_Common");
}

// Like the other click handlers here, it ignores presses while _isScrolling is set, which includes
// the delay after a drag, so that a finger ending a scroll does not trigger an action.
void List_UI_Tournaments_Result::OnClickCollectAll() {
  if (_isScrolling) return;
  eng::task::Forget(
      Outgame::Process_Outgame::Instance().CollectAllReward(_checkLocation, RefreshOnComplete()));
}

void List_UI_Tournaments_Result::OnClickOpenLeaderboard(std::string roomId) {
  if (_isScrolling) return;
  eng::task::Forget(Outgame::Process_Outgame::OpenLeaderboard(
      std::move(roomId), false, RefreshOnComplete(), nullptr,
      Client::Network::Block_IndicatorType::Default, false));
}

// The short form collects without a league: it passes league id 0 and has no callback of the row
// to report to.
void List_UI_Tournaments_Result::OnClickReward_Collect(std::string roomId, bool checkLocation,
                                                       Shared::TUTORIAL_TYPE tutorialType) {
  if (_isScrolling) return;
  eng::task::Forget(Outgame::Process_Outgame::Instance().Reward_Collect(
      std::move(roomId), checkLocation, tutorialType, RefreshOnComplete(), false, false, 0));
}

// The row's form, carrying the league and the row's own callback. Both callbacks are joined into
// one, since Reward_Collect takes a single completion.
void List_UI_Tournaments_Result::OnClickReward_Collect(int32_t leagueId, std::string roomId,
                                                       bool checkLocation,
                                                       Shared::TUTORIAL_TYPE tutorialType,
                                                       bool watchedAds,
                                                       std::function<void(bool)> onCollected) {
  if (_isScrolling) return;
  std::function<void(bool)> refresh = RefreshOnComplete();
  std::function<void(bool)> onComplete = [refresh,
                                          onCollected = std::move(onCollected)](bool collected) {
    // The row's callback runs first, so the collect is counted before the refresh can redraw rows
    // that depend on local user data. It runs even if the list is gone, while the refresh then
    // does nothing.
    if (onCollected) onCollected(collected);
    refresh(collected);
  };
  eng::task::Forget(Outgame::Process_Outgame::Instance().Reward_Collect(
      std::move(roomId), checkLocation, tutorialType, std::move(onComplete), false, watchedAds,
      leagueId));
}

void List_UI_Tournaments_Result::OnClickRefund(std::string roomId, bool checkLocation) {
  if (_isScrolling) return;
  eng::task::Forget(Outgame::Process_Outgame::Instance().GetRefund(
      std::move(roomId), checkLocation, RefreshOnComplete(), false, false));
}

// The advert may outlast the tab, so the work moves to a static task that holds the list by a
// checked reference.
void List_UI_Tournaments_Result::OnClickAdRefund(std::string roomId, bool checkLocation) {
  if (_isScrolling) return;
  eng::task::Forget(ProcAdRefund(eng::ObjPtr<List_UI_Tournaments_Result>(this), std::move(roomId),
                                 checkLocation));
}

eng::task::Task<void> List_UI_Tournaments_Result::ProcAdRefund(
    eng::ObjPtr<List_UI_Tournaments_Result> self, std::string roomId, bool checkLocation) {
  const bool watched = co_await Outgame::Process_Outgame::Instance().ShowRewardedAdOrWaitingPopup(
      results_list::kRefundAdPlacement);
  // An advert that was not watched ends the task before any refund is requested.
  if (!watched) co_return;
  // The refund is the player's whatever became of the list; only the refresh needs it.
  std::function<void(bool)> onComplete = [self](bool) {
    if (self) self->Refresh();
  };
  co_await Outgame::Process_Outgame::Instance().GetRefund(std::move(roomId), checkLocation,
                                                          std::move(onComplete), false, true);
}

// Only marks the change. Several reports before the next Update thus lead to one rebuild, and no
// cells are replaced in the middle of a container's notification.
void List_UI_Tournaments_Result::OnChangedResults() {
  _needRefresh = true;
}

// Reacts to the end of a game alone. The alarms of that type are marked as used before the refresh
// starts, and when none is available the notification is ignored.
void List_UI_Tournaments_Result::OnChangedAlarm(const rt::Ref<Shared::Alarm_Ingame>& alarm) {
  if (!alarm || alarm->alarmType != Shared::NoticeType::GAME_END) return;
  const auto& alarms = Data::Manager_Client_Info::Instance().Container_Alarm_Info();
  if (!alarms || !alarms->GetAvailableAlarm(Shared::NoticeType::GAME_END)) return;
  alarms->SetUsedAlarmByType(Shared::NoticeType::GAME_END);
  Refresh();
}

// A new drag also cancels the stop reserved by the previous one; otherwise its timer could release
// the clicks in the middle of this drag.
void List_UI_Tournaments_Result::StartScrolling() {
  _isScrolling = true;
  _reserveStopScrolling = false;
}

// Scrolling is not over when the finger lifts, as the content may still glide. The flag stays set
// while UpdateReserveStopScrolling counts the delay from zero.
void List_UI_Tournaments_Result::ReserveStopScrolling() {
  _reserveStopScrolling = true;
  _stopScrollElapsedTime = 0.0f;
}

void List_UI_Tournaments_Result::ResetScrollState() {
  _isScrolling = false;
  _reserveStopScrolling = false;
  _stopScrollElapsedTime = 0.0f;
}

// The limit is tested before the frame's time is added, so the release comes one frame after the
// limit is reached. With a delay of 1.0 and frames of 0.25, four calls fill the timer and the
// fifth clears the flags.
void List_UI_Tournaments_Result::UpdateReserveStopScrolling(float deltaTime) {
  if (!_reserveStopScrolling) return;
  if (_stopScrollElapsedTime >= _scrollAfterDelay) {
    _isScrolling = false;
    _reserveStopScrolling = false;
  } else {
    _stopScrollElapsedTime += deltaTime;
  }
}

// Carries out the rebuild that OnChangedResults asked for, going back to the start of the list,
// and then advances the scroll timer. The rebuild may destroy the list, hence the test before the
// timer is touched.
void List_UI_Tournaments_Result::Update() {
  if (_needRefresh) {
    eng::ObjPtr<List_UI_Tournaments_Result> self(this);
    SetResultListUI(true);
    if (!self) return;
  }
  UpdateReserveStopScrolling(eng::Time::DeltaTime());
}

// The release stops the observing; a tab shown again follows the containers again.
void List_UI_Tournaments_Result::OnSelecting() {
  StartObserving();
  results_list::SetActive(CollectAllRoot, false);
}

// Once the tab is fully shown, fresh rooms are requested; OnSelecting only prepares the view
// without a request.
void List_UI_Tournaments_Result::OnSelected() {
  StartObserving();
  Refresh();
}

// Undoes what showing the tab started. Observers go first, so no container change reaches a hidden
// tab, and the routines are stopped next, before the scroll view is reset. Collects and refunds
// already under way are detached and continue.
void List_UI_Tournaments_Result::OnReleased() {
  if (_observing && _forwarder) {
    Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
    if (info.Container_Game_Room_Result_Info())
      info.Container_Game_Room_Result_Info()->RemoveObserver(_forwarder);
    if (info.Container_Alarm_Info()) info.Container_Alarm_Info()->RemoveObserver(_forwarder);
    _observing = false;
  }
  _coRefresh.Stop();
  _coAppend.Stop();
  _coBeginStartScroll.Stop();
  if (ResultsScroll) {
    // The stopped routines can no longer end their refresh or append, so the scroll view is freed
    // from its waiting state here.
    ResultsScroll->StopRefreshing();
    ResultsScroll->StopAppending();
    ResultsScroll->ResetPosition();
  }
  ResetScrollState();
  // Comes last, so that the cells drawn after the position reset are the ones told to pause their
  // animations.
  if (ResultsScroll) ResultsScroll->OnReleased();
}

void List_UI_Tournaments_Result::OnReselected() {
  if (ResultsScroll) ResultsScroll->OnReselected();
}

}  // namespace Corvel::UI::Results
