/*
 * Drives the league tab by keeping a list of raw element pointers, the event manager first and the
 * league list after it, and passing updates, type changes, selection and release on to them. Gem
 * and cash switches, pull-to-refresh, app resume and level-up go through SetLeagueType or
 * RefreshAll into Refresh and RunRefresh, which awaits the data, redraws and then runs the
 * caller's completion. Timed refreshes take the same path for the league list alone. Init has to
 * run before SetLeagueType draws anything. Calls into elements may destroy the tab or change the
 * list, so loops walk a copy and test a self pointer between steps.
 */
#include "lobby/league_ui_lobby_tab.h"

#include <utility>

#include "account/login/process/login_ports.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "lobby/league_ui_lobby.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_scroll_conflict.h"
#include "ui/kit/scroll_ui_move.h"
#include "ui/kit/widgets/rolling_uitmp.h"
#include "ui/kit/widgets/view_ui_refresh_scroll.h"

namespace Corvel::Lobby {

namespace league_ui_lobby_tab {

bool Locked(const char* key) {
  return Data::Manager_Client_Info::Instance().IsDashBoardLock(key);
}

Outgame::LobbyEvent::Manager_Lobby_Event& EventManager() {
  return Outgame::LobbyEvent::Manager_Lobby_Event::Instance();
}

// The light lobby record for the stored classification; nothing is applied on failure.
eng::task::Task<void> LobbyEnterLite() {
  // Read once before the wait and used again in Apply, so the answer is filed under the
  // classification it was requested for, even if the stored one changes while the request runs.
  const auto classification =
      Data::Manager_Client_Info::Instance().Info_User_Local().LobbyClassificationType();
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance();
  if (!wrapper) co_return;
  const rt::Ref<Shared::Lite_Lobby_Info> response =
      co_await wrapper->LobbyEnter_Lite(classification);
  if (response && response->errorCode == Shared::ErrorCode::SUCCESS) {
    Data::Manager_Client_Info::Instance().Apply(response, classification);
  }
}

// Waits one frame before measuring the viewport. The view is held through an ObjPtr and tested
// after the wait, because it can be destroyed during that frame.
eng::task::Task<void> UpdateRefreshScrollView(
    eng::ObjPtr<UI::Component::View_UI_Refresh_Scroll> view) {
  co_await eng::task::NextFrame();
  if (view) view->UpdateViewPortRect();
}

}  // namespace league_ui_lobby_tab

// --- set-up ---

void League_UI_Lobby_Tab::Init() {
  using namespace league_ui_lobby_tab;
  Base_UI_Lobby_Tab::Init();
  // Emptied first so that a repeated Init does not list the same elements twice; InitEvent and
  // InitLeague fill it again.
  _elementContainer.clear();
  _rollingAlarms.Clear();
  InitEvent();
  InitLeague();
  InitScManager();
  InitButtons();
  InitScrollView();
  // Has to follow InitEvent and InitLeague, since it hands the listener only to elements already
  // in the container.
  SetRefreshListener(this);
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  // 3000 also serves as the interval when there is no constants table at all.
  _leagueRefreshInterval =
      constants ? constants->GetFloat("Outgame_League_Refresh_Time", 3000.0f) : 3000.0f;
  _leagueRefreshLeftTime = _leagueRefreshInterval;
  // Makes the next SetLeagueType redraw from the data in hand instead of asking the server. The
  // flag is good for one use, so a later switch does send a request.
  _useCachedData = true;
  _initialised = true;
  RefreshUI();
}

void League_UI_Lobby_Tab::InitEvent() {
  league_ui_lobby_tab::EventManager().Init(LeagueUiRoot.Get(), ScrollView.Get());
  _elementContainer.push_back(&league_ui_lobby_tab::EventManager());
}

void League_UI_Lobby_Tab::InitScManager() {
  // Sideways drags on the tab's list page the tab container; vertical ones scroll the list.
  eng::ScrollView* list = ScrollView.Get();
  if (!list) return;
  auto* conflict = list->GetSceneObject()->GetComponent<UIKit::Manager_UI_Scroll_Conflict>();
  if (!conflict)
    conflict = list->GetSceneObject()->AddComponent<UIKit::Manager_UI_Scroll_Conflict>();
  conflict->SetParentScrollRect(ParentScrollRect());
}

// Prefers a list already placed under the tab and otherwise instantiates the prefab, under
// LeagueUiRoot when set and under the tab itself when not. With neither available _leagueList
// stays empty and the tab runs with the event manager as its only element.
void League_UI_Lobby_Tab::InitLeague() {
  League_UI_Lobby* list = GetSceneObject()->GetComponentInChildren<League_UI_Lobby>();
  if (!list) {
    const auto paths = App::Path_Outgame_Prefab::Instance();
    ResourcesLoader* loader = ResourcesLoader::Instance();
    eng::SceneObject* parent = LeagueUiRoot ? LeagueUiRoot->GetSceneObject() : GetSceneObject();
    if (paths && loader && !paths->League_UI_Lobby.empty()) {
      list = loader->Instantiate<League_UI_Lobby>(paths->League_UI_Lobby, parent);
    }
  }
  _leagueList = eng::ObjPtr<League_UI_Lobby>(list);
  if (list) _elementContainer.push_back(list);
}

void League_UI_Lobby_Tab::InitButtons() {
  using namespace league_ui_lobby_tab;
  if (auto* button = GemButton.Get()) {
    auto handler = rt::Delegate<void()>::Bind(this, &League_UI_Lobby_Tab::OnClicked_GemButton);
    // Removing the handler before adding it keeps a second Init from registering it twice, which
    // would run the switch twice per click.
    button->OnClick().RemoveListener(handler);
    button->OnClick().AddListener(handler);
  }
  if (auto* button = CashButton.Get()) {
    auto handler = rt::Delegate<void()>::Bind(this, &League_UI_Lobby_Tab::OnClicked_CashButton);
    button->OnClick().RemoveListener(handler);
    button->OnClick().AddListener(handler);
  }
  const bool gemLocked = Locked("GEM_LEAGUE_TAB");
  const bool cashLocked = Locked("CASH_LEAGUE_TAB");
  for (auto& mark : _GemLeagueLockObjs) {
    if (mark) mark->SetActive(gemLocked);
  }
  for (auto& mark : _CashLeagueLockObjs) {
    if (mark) mark->SetActive(cashLocked);
  }
}

void League_UI_Lobby_Tab::InitScrollView() {
  auto* view = RefreshScrollView.Get();
  if (!view) return;
  auto hold = rt::Delegate<void()>::Bind(this, &League_UI_Lobby_Tab::OnScrollHoldForRefresh);
  view->OnHoldBeginIndicator().RemoveListener(hold);
  view->OnHoldBeginIndicator().AddListener(hold);
  auto begin = rt::Delegate<void()>::Bind(this, &League_UI_Lobby_Tab::OnScrollBeginDrag);
  view->OnBeginDrag().RemoveListener(begin);
  view->OnBeginDrag().AddListener(begin);
  auto drag = rt::Delegate<void(bool)>::Bind(this, &League_UI_Lobby_Tab::OnScrollDrag);
  view->OnDrag().RemoveListener(drag);
  view->OnDrag().AddListener(drag);
  // Not awaited: Init goes on at once and the measuring ends by itself a frame later.
  eng::task::Forget(league_ui_lobby_tab::UpdateRefreshScrollView(
      eng::ObjPtr<UI::Component::View_UI_Refresh_Scroll>(view)));
}

// --- as a tab ---

void League_UI_Lobby_Tab::OnSelected(LobbyTab::SelectType selectType) {
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  Base_UI_Lobby_Tab::OnSelected(selectType);
  // The base call may have destroyed the tab, so no member is touched before this test.
  if (!self) return;
  _isSelected = true;
  Listen(true);
  ListenAlarms(true);
  if (auto* ticker = _RollingText.Get(); ticker && ticker->Pause()) ticker->StartRolling();
  OnSelectedElements();
}

void League_UI_Lobby_Tab::OnReleased() {
  _isSelected = false;
  // Gives the countdown a fresh start, because OnUpdate does not advance it while the tab is not
  // selected.
  ResetLeagueRefreshTime();
  Listen(false);
  ListenAlarms(false);
  if (auto* ticker = _RollingText.Get()) ticker->StopRolling();
  // Taken before the elements are told, as one of them may destroy the tab; the scroll afterwards
  // is then skipped.
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  OnReleasedElements();
  if (!self) return;
  ScrollToTop(false);
}

void League_UI_Lobby_Tab::OnReselected() {
  ScrollToTop(true);
}

void League_UI_Lobby_Tab::Listen(bool on) {
  if (on == _listening) return;
  App::Object_Application_Event* events = App::Object_Application_Event::Instance();
  if (on) {
    // Returns without setting _listening, so a later Listen(true) tries again once the event
    // object exists.
    if (!events) return;
    events->AddListener(this);
  } else if (events) {
    events->RemoveListener(this);
  }
  _listening = on;
}

void League_UI_Lobby_Tab::OnSelectedElements() {
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  // A switch or a pull since the last release has already refreshed the tab, so the stored type is
  // not applied again. Otherwise this sets the type and triggers the redraw or request for this
  // visit.
  if (!_isRefreshedBeforeOnSelected) {
    SetLeagueType(Data::Manager_Client_Info::Instance().Info_User_Local().LeagueType());
    if (!self) return;
  }
  // A copy, because a listener may change the container while the loop runs and would invalidate
  // its iterators.
  const auto elements = _elementContainer;
  for (ILeagueTabElement* element : elements) {
    if (!self) return;
    if (!ElementAlive(element)) continue;
    if (auto* listener = dynamic_cast<ILobbyTabOnSelectedListener*>(element))
      listener->OnSelected();
  }
}

void League_UI_Lobby_Tab::OnReleasedElements() {
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  // Cleared on leaving, so the next selection applies the stored league type again.
  _isRefreshedBeforeOnSelected = false;
  const auto elements = _elementContainer;
  for (ILeagueTabElement* element : elements) {
    if (!self) return;
    if (!ElementAlive(element)) continue;
    if (auto* listener = dynamic_cast<ILobbyTabOnReleasedListener*>(element))
      listener->OnReleased();
  }
}

void League_UI_Lobby_Tab::OnChangedInfo_Account() {
  // Both event caches are dropped even when the tab is not selected, so old account data does not
  // outlast the change. Only the redraw depends on the selection.
  league_ui_lobby_tab::EventManager().ClearCachedInfo();
  Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().ClearCachedInfo();
  if (!_isSelected) return;
  // A frame later; dropped when the tab goes meanwhile.
  eng::task::Forget([](eng::ObjPtr<League_UI_Lobby_Tab> self) -> eng::task::Task<void> {
    co_await eng::task::NextFrame();
    if (!self) co_return;
    // The redraw uses the client data in hand. A request is still sent if SetLeagueType finds the
    // stored type locked, since that clears this flag.
    self->_useCachedData = true;
    self->SetLeagueType(Data::Manager_Client_Info::Instance().Info_User_Local().LeagueType());
  }(eng::ObjPtr<League_UI_Lobby_Tab>(this)));
}

void League_UI_Lobby_Tab::OnUpdate(float deltaTime) {
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  Base_UI_Lobby_Tab::OnUpdate(deltaTime);
  const auto elements = _elementContainer;
  for (ILeagueTabElement* element : elements) {
    if (!self) return;
    if (ElementAlive(element)) element->OnUpdate(deltaTime);
  }
  if (!self || !_isSelected) return;
  // Both checks run before either result is tested. With a short-circuit, a reset falling in the
  // same frame as the countdown would go unrecorded and cause a second refresh on the next frame.
  const bool countdown = CheckLeagueRefreshTime(deltaTime);
  const bool reset = CheckLeagueResetTime();
  if (countdown || reset) {
    ResetLeagueRefreshTime();
    RefreshLeague(nullptr);
  }
}

bool League_UI_Lobby_Tab::CheckLeagueRefreshTime(float deltaTime) {
  // Tested before the time is taken off, so the refresh comes one update after the time runs out.
  // With 0.01 left and a delta of 0.016, this call returns false and leaves -0.006; the next
  // returns true, and OnUpdate restarts the countdown.
  const bool ranOut = _leagueRefreshLeftTime <= 0;
  if (_leagueRefreshLeftTime > 0) _leagueRefreshLeftTime -= deltaTime;
  return ranOut;
}

bool League_UI_Lobby_Tab::CheckLeagueResetTime() {
  const rt::DateTime reset =
      Data::Manager_Client_Info::Instance().Info_Reset_Time().LeagueResetTime;
  // Reports a given reset time once. With a reset at 12:00, the first check at or after 12:00
  // returns true and remembers it; later checks return false until the client data carries a
  // different time. Without the remembered value it would ask for a refresh on each update.
  if (::Game::Manager_Time::Instance().GetCurrentTime() >= reset && reset != _lastLeagueResetTime) {
    _lastLeagueResetTime = reset;
    return true;
  }
  return false;
}

// --- elements ---

bool League_UI_Lobby_Tab::ElementAlive(ILeagueTabElement* element) const {
  // Compares addresses only, so a pointer left in the container after the league list was
  // destroyed is rejected without being dereferenced. Callers must ask this before using an
  // element; a new kind of element needs its own line here or it is skipped.
  if (!element) return false;
  if (element == this) return true;
  if (element == static_cast<ILeagueTabElement*>(&league_ui_lobby_tab::EventManager())) return true;
  return _leagueList && element == static_cast<ILeagueTabElement*>(_leagueList.Get());
}

League_UI_Lobby* League_UI_Lobby_Tab::LeagueList() const {
  return _leagueList.Get();
}

void League_UI_Lobby_Tab::SetLeagueType(Data::LeagueType t) {
  using namespace league_ui_lobby_tab;
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  const bool gemLocked = Locked("GEM_LEAGUE_TAB");
  const bool cashLocked = Locked("CASH_LEAGUE_TAB");
  Data::LeagueType type = t;
  // A locked type is swapped for the other one, and the cached data is ruled out for it. Asking
  // for Cash while cash is locked stores Gem and goes on to RefreshAll, even if _useCachedData was
  // set.
  if (t == Data::LeagueType::Cash && cashLocked) {
    type = Data::LeagueType::Gem;
    _useCachedData = false;
  } else if (t == Data::LeagueType::Gem && gemLocked) {
    type = Data::LeagueType::Cash;
    _useCachedData = false;
  }
  Data::Manager_Client_Info::Instance().Info_User_Local().SetLeagueType(type);
  const auto elements = _elementContainer;
  for (ILeagueTabElement* element : elements) {
    if (!self) return;
    if (ElementAlive(element)) element->SetLeagueType(type);
  }
  if (!self) return;
  // Listeners hear of real changes only, after the elements have the new type. Setting Gem again
  // while Gem is active skips the event but still redraws or refreshes below.
  if (type != _leagueType) {
    _leagueType = type;
    _onLeagueTypeChanged.Invoke(type);
    if (!self) return;
  }
  // Before Init the type is stored and passed on but not drawn; Init ends with its own RefreshUI.
  if (!_initialised) return;
  if (_useCachedData) {
    _useCachedData = false;
    RefreshUI();
    if (!self) return;
    SetButtons(type);
  } else {
    // The buttons change only in the completion, after the redraw. The lambda holds an ObjPtr, as
    // the tab may be destroyed while the request runs.
    RefreshAll([self, type] {
      if (self) self->SetButtons(type);
    });
  }
}

void League_UI_Lobby_Tab::SetRefreshListener(ILeagueTabRefreshListener* listener) {
  for (ILeagueTabElement* element : _elementContainer) {
    if (element != this) element->SetRefreshListener(listener);
  }
}

void League_UI_Lobby_Tab::RefreshUI() {
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  const auto elements = _elementContainer;
  for (ILeagueTabElement* element : elements) {
    if (!self) return;
    // Skipping the tab itself keeps this from calling itself without end should the tab ever be in
    // its own container.
    if (element != this && ElementAlive(element)) element->RefreshUI();
  }
}

eng::task::Task<void> League_UI_Lobby_Tab::RefreshTask() {
  ResetLeagueRefreshTime();
  return league_ui_lobby_tab::LobbyEnterLite();
}

void League_UI_Lobby_Tab::SetIsRefreshing(bool isRefreshing) {
  _isRefreshing = isRefreshing;
  // Neither switch button can be pressed during a refresh, so a second switch does not start on
  // top of the first.
  if (auto* button = GemButton.Get()) button->SetInteractable(!isRefreshing);
  if (auto* button = CashButton.Get()) button->SetInteractable(!isRefreshing);
}

// --- refreshes ---

void League_UI_Lobby_Tab::RefreshAll(std::function<void()> onComplete) {
  Refresh(this, std::move(onComplete));
}

// Starts one refresh per element at a time. A call that finds one running starts nothing and runs
// its completion at once, so a completion does not prove that new data has arrived.
void League_UI_Lobby_Tab::Refresh(ILeagueTabElement* element, std::function<void()> onComplete) {
  // Nothing to refresh still ends the caller's wait.
  if (!element || !ElementAlive(element)) {
    if (onComplete) onComplete();
    return;
  }
  if (element->IsRefreshing()) {
    if (onComplete) onComplete();
    return;
  }
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  // Set before the task is created, so a second Refresh for this element turns back at the test
  // above. RunRefresh clears it.
  element->SetIsRefreshing(true);
  if (_leagueList && element == static_cast<ILeagueTabElement*>(_leagueList.Get()))
    ResetLeagueRefreshTime();
  eng::task::Forget(RunRefresh(self, element, element->RefreshTask(), std::move(onComplete)));
}

// Runs beyond the caller's scope, so the tab comes in as an ObjPtr and the completion by value.
// After the wait the order is fixed: clear the flag, redraw, then complete, so the completion sees
// the finished state.
eng::task::Task<void> League_UI_Lobby_Tab::RunRefresh(eng::ObjPtr<League_UI_Lobby_Tab> self,
                                                      ILeagueTabElement* element,
                                                      eng::task::Task<void> refresh,
                                                      std::function<void()> onComplete) {
  try {
    co_await refresh;
  } catch (...) {
    // A refresh that failed still ends: the view is rebuilt from the data in hand.
  }
  // A tab gone meanwhile leaves its elements alone; the caller's completion still runs.
  if (self && self->ElementAlive(element)) {
    element->SetIsRefreshing(false);
    // Tested again because clearing the flag calls into the element, which could have destroyed
    // the tab or itself.
    if (self && self->ElementAlive(element)) {
      if (element == static_cast<ILeagueTabElement*>(self.Get())) {
        self->RefreshUI();
      } else {
        element->RefreshUI();
      }
    }
  }
  if (onComplete) onComplete();
}

void League_UI_Lobby_Tab::ReadyToAppResume() {
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  const auto elements = _elementContainer;
  for (ILeagueTabElement* element : elements) {
    if (!self) return;
    if (ElementAlive(element)) element->ReadyToResume();
  }
}

void League_UI_Lobby_Tab::ApplicationPause(bool isPause) {
  if (isPause) return;
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  ReadyToAppResume();
  // Elements are told of the resume first, then the whole tab is refreshed, since its data may
  // have aged in the background. Going into the pause does nothing.
  if (self) RefreshAll(nullptr);
}

void League_UI_Lobby_Tab::RefreshLeague(std::function<void()> onComplete) {
  if (League_UI_Lobby* list = _leagueList.Get()) Refresh(list, std::move(onComplete));
}

eng::LayoutRect* League_UI_Lobby_Tab::FindGroupCategory(Data::LeagueGroup group) const {
  if (League_UI_Lobby* list = _leagueList.Get()) {
    if (Category_UI_Lobby_League* category = list->FindCategory(group)) {
      return eng::LayoutRect::Of(category->GetSceneObject());
    }
  }
  // Groups without a category in the league list are looked for among the tab's own group markers.
  // The result is null when neither holds the group, so callers must test it.
  for (Category_UI_League_Group* category :
       GetSceneObject()->GetComponentsInChildren<Category_UI_League_Group>()) {
    if (category->Group == group) return eng::LayoutRect::Of(category->GetSceneObject());
  }
  return nullptr;
}

void League_UI_Lobby_Tab::ScrollToTop(bool lerp) {
  if (auto* mover = MoveScrollView.Get()) mover->MoveToTop(lerp);
}

// --- switch ---

void League_UI_Lobby_Tab::OnClicked_GemButton() {
  // Stops here because SetLeagueType would answer a locked Gem by switching to Cash.
  if (league_ui_lobby_tab::Locked("GEM_LEAGUE_TAB")) return;
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  SetLeagueType(Data::LeagueType::Gem);
  if (!self) return;
  ScrollToTop(false);
  // The refresh may have ended already (SetButtons then found no block to end).
  if (_isRefreshing) Disabler_Add_Touch();
  UpdateCurrency();
  _isRefreshedBeforeOnSelected = true;
}

void League_UI_Lobby_Tab::OnClicked_CashButton() {
  if (league_ui_lobby_tab::Locked("CASH_LEAGUE_TAB")) return;
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  SetLeagueType(Data::LeagueType::Cash);
  if (!self) return;
  ScrollToTop(false);
  if (_isRefreshing) Disabler_Add_Touch();
  UpdateCurrency();
  _isRefreshedBeforeOnSelected = true;
}

void League_UI_Lobby_Tab::UpdateCurrency() {
  Account::LoginPorts::UpdateWallet();
}

void League_UI_Lobby_Tab::SetButtons(Data::LeagueType leagueType) {
  auto& tutorial = Data::Manager_Client_Info::Instance().Info_User_Tutorial();
  const bool missionTutorial = !tutorial.CanLobbyTutorial() && tutorial.CanMissionTutorial();
  if (!missionTutorial) {
    // A radio pair: showing one hides the other.
    const bool gem = leagueType == Data::LeagueType::Gem;
    if (eng::SceneObject* root = GemButtonRoot.Get()) root->SetActive(gem);
    if (eng::SceneObject* root = CashButtonRoot.Get()) root->SetActive(!gem);
  }
  // Outside the tutorial test on purpose: the buttons stay as they are during the mission
  // tutorial, but the touch block must still end or the screen would stay blocked.
  RemoveDisabler_Touch();
}

void League_UI_Lobby_Tab::Disabler_Add_Touch() {
  // Only one handle is kept. Adding a second block without removing the first would lose the first
  // handle, and that block could no longer be removed.
  RemoveDisabler_Touch();
  _touchDisabler =
      UIKit::Manager_Indicator::Add(UIKit::IndicatorOption::Default(), "Disabler_Add_Touch");
}

void League_UI_Lobby_Tab::RemoveDisabler_Touch() {
  if (!_touchDisabler) return;
  UIKit::Manager_Indicator::Remove(_touchDisabler);
  _touchDisabler = nullptr;
}

// --- pull to refresh ---

void League_UI_Lobby_Tab::OnScrollBeginDrag() {
  _canHold = false;
}

void League_UI_Lobby_Tab::OnScrollDrag(bool canHold) {
  // Lets the haptic play once per drag. For canHold values of false, true, true, false, true it
  // plays at the first true only; OnScrollBeginDrag arms it again.
  if (!canHold || _canHold) return;
  _canHold = true;
  ::Game::Manager_Haptic::Instance().PlayHapticData("Refreshing_Common");
}

void League_UI_Lobby_Tab::OnScrollHoldForRefresh() {
  eng::ObjPtr<UI::Component::View_UI_Refresh_Scroll> view(RefreshScrollView.Get());
  _isRefreshedBeforeOnSelected = true;
  // Captures the view rather than the tab, so the pull indicator is released even if the tab is
  // gone by then. If a refresh is already running, the view is released at once.
  RefreshAll([view] {
    if (view) view->Release();
  });
}

// --- level-up ---

void League_UI_Lobby_Tab::OnUp_Post_LevelProcess(std::function<void()> onComplete) {
  // A new level can open leagues and change events: the whole tab is refreshed (the light lobby
  // record, then every element redrawn) before the level-up flow goes on.
  RefreshAll(std::move(onComplete));
}

// --- life cycle ---

void League_UI_Lobby_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  Base_UI_Lobby_Tab::RemapReferences(remap);
  remap.Remap(LeagueUiRoot);
  remap.Remap(ScrollView);
  remap.Remap(GemButton);
  remap.Remap(CashButton);
  remap.Remap(RefreshScrollView);
  remap.Remap(MoveScrollView);
  for (auto& mark : _GemLeagueLockObjs) remap.Remap(mark);
  for (auto& mark : _CashLeagueLockObjs) remap.Remap(mark);
  remap.Remap(GemButtonRoot);
  remap.Remap(_RollingText);
  remap.Remap(CashButtonRoot);
  // From here on, run-time state copied from the source tab is dropped. The element pointers, the
  // touch block and the event registration belong to the source; keeping them would let the copy
  // remove the source's block or believe it is already listening. Init builds the copy's own.
  _elementContainer.clear();
  _leagueList = {};
  _touchDisabler = nullptr;
  _listening = false;
  _initialised = false;
  _isSelected = false;
  _isRefreshing = false;
}

void League_UI_Lobby_Tab::OnDestroy() {
  // A refresh still running will find the tab gone and not call SetButtons, so the touch block has
  // to be ended here.
  RemoveDisabler_Touch();
  Listen(false);
  ListenAlarms(false);
  // The event manager is shared, so a tab that never ran Init, such as an unused copy, must not
  // release event UI that it did not set up.
  if (_initialised) league_ui_lobby_tab::EventManager().ReleaseEventUi();
  Base_UI_Lobby_Tab::OnDestroy();
}

}  // namespace Corvel::Lobby
