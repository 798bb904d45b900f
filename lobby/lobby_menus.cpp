/*
 * Runs the lobby's pages and the bottom bar that switches between them. A tap or a scripted choice
 * turns on a button's toggle, the button tells the bar, and the bar tells its container and
 * listeners. The container instantiates one panel per usable tab, listens to the page view's
 * events and turns them into the tabs' select and release calls. Page index, tab type and tab
 * component are paired by position, so the lists holding them must stay in step. Calls into tabs,
 * listeners and base classes may destroy the caller, so many methods hold a liveness handle to
 * themselves and stop once it is empty.
 */
#include "lobby/lobby_menus.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "account/login/process/login_ports.h"
#include "appcore/services/manager_localize.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info/helper_league_info.h"
#include "data/info_user_account.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task.h"
#include "engine/text/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_page_view.h"
#include "engine/ui/toggle.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/resolution_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "framework/core/base/debug_log.h"
#include "lobby/lobby_cash_missions.h"
#include "lobby/quest_lobby_tab.h"
#include "lobby/ranking_ui_lobby_tab.h"
#include "quests/quest/quest_ui_lobby_tab.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::Lobby {

namespace lobby_menus {

// One template function serves all containers. While it is unset, InitTabs gets an empty key for
// each type and makes no panel.
Container_UI_Lobby_Tab::PanelTemplates& Templates() {
  static Container_UI_Lobby_Tab::PanelTemplates templates;
  return templates;
}

// Keys whose lock takes a tab out of the lobby altogether. League has none here, so a lock never
// removes its page; LockKey does give it a key, for the lock image and the toggle.
const char* ValidityKey(eLobbyTabType type) {
  switch (type) {
    case eLobbyTabType::Shop:
      return "SHOP_TAB";
    case eLobbyTabType::Result:
      return "RESULTS_TAB";
    case eLobbyTabType::Quest:
      return "MISSIONS_TAB";
    default:
      return nullptr;
  }
}

const char* LockKey(eLobbyTabType type) {
  switch (type) {
    case eLobbyTabType::Shop:
      return "SHOP_TAB";
    case eLobbyTabType::Result:
      return "RESULTS_TAB";
    case eLobbyTabType::League:
      return "ROZED_TAB";
    case eLobbyTabType::Quest:
      return "MISSIONS_TAB";
    default:
      return nullptr;
  }
}

// A null key stands for a type that cannot be locked and answers false without asking the client
// info.
bool Locked(const char* key) {
  return key && Data::Manager_Client_Info::Instance().IsDashBoardLock(key);
}

// These names go into the localisation keys built by SetButtonText as well as into the error log,
// so changing one changes which text a button looks up.
const char* TypeName(eLobbyTabType type) {
  switch (type) {
    case eLobbyTabType::Shop:
      return "shop";
    case eLobbyTabType::Result:
      return "result";
    case eLobbyTabType::League:
      return "league";
    case eLobbyTabType::Quest:
      return "quest";
    default:
      return "max";
  }
}

}  // namespace lobby_menus

const char* LobbyTab::ToString(SelectType type) {
  switch (type) {
    case SelectType::ButtonClick:
      return "ButtonClick";
    case SelectType::Drag:
      return "Drag";
    case SelectType::Script:
      return "Script";
    default:
      return "None";
  }
}

// Decides whether a tab gets a page and a working button at all. A locked shop is invalid and is
// left out; a locked league is still valid and is merely shown as locked.
bool IsValidTabType(eLobbyTabType type) {
  if (type == eLobbyTabType::Max) return false;
  return !lobby_menus::Locked(lobby_menus::ValidityKey(type));
}

bool IsTabLocked(eLobbyTabType type) {
  return lobby_menus::Locked(lobby_menus::LockKey(type));
}

// ---- Base_UI_Lobby_Tab

void Base_UI_Lobby_Tab::SetParentScrollRect(eng::ScrollView* scroll) {
  _parentScrollRect = scroll;
}

// Refreshes the wallet whatever caused the selection. Panels without a tab class of their own get
// this base class from InitTabs, so they refresh it too.
void Base_UI_Lobby_Tab::OnSelected(LobbyTab::SelectType) {
  Account::LoginPorts::UpdateWallet();
}

void Base_UI_Lobby_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  Component::RemapReferences(remap);
  remap.Remap(_parentScrollRect);
}

// ---- Container_UI_Lobby_Tab

void Container_UI_Lobby_Tab::SetPanelTemplates(PanelTemplates templates) {
  lobby_menus::Templates() = std::move(templates);
}

// Joins two data sources, the login response and the lobby info, into one OnChangedInfo_Account
// call. It is an object apart from the container and holds it by liveness handle, so a notice
// arriving after the container is gone does nothing.
class Container_UI_Lobby_Tab::AccountObserver final
    : public Data::IObserverGeneric<rt::Ref<Shared::Response_Login>>,
      public Data::IObserverGeneric<rt::Ref<Shared::LobbyInfo>> {
 public:
  explicit AccountObserver(Container_UI_Lobby_Tab* owner) : owner_(owner) {}
  void OnChanged(const rt::Ref<Shared::Response_Login>&) override { Tell(); }
  void OnChanged(const rt::Ref<Shared::LobbyInfo>&) override { Tell(); }

 private:
  void Tell() {
    if (auto* owner = owner_.Get()) owner->OnChangedInfo_Account();
  }
  eng::ObjPtr<Container_UI_Lobby_Tab> owner_;
};

// The observer, the screen-size hook and the cash subscription are each guarded by their own
// field, so entering again does not create a second one.
void Container_UI_Lobby_Tab::OnEnter() {
  eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
  UICorvel::OnEnter();
  if (!self) return;
  auto& info = Data::Manager_Client_Info::Instance();
  if (!_accountObserver) _accountObserver = std::make_shared<AccountObserver>(this);
  // The account may not exist yet; the lobby info is then the one source observed.
  if (const auto& account = info.Info_User_Account()) account->AddObserver(_accountObserver);
  info.Info_User_Lobby().AddObserver(_accountObserver);
  if (!_screenSizeHooked) {
    RenderManager::Runtime::Render::Common::ResolutionManager::ScreenSizeChangedCallback() +=
        rt::Bind(this, &Container_UI_Lobby_Tab::ScreenSizeChangedCallback);
    _screenSizeHooked = true;
  }
  if (ILobbyCashMissions* missions = LobbyCashMissions::Get()) {
    missions->CountLogin();
    // Counting the login may finish a cash level, whose listeners may close the lobby.
    if (!self) return;
    if (_allFinishedSubscription == 0) {
      // The handler may outlive the container: it reaches it through its liveness handle.
      _allFinishedSubscription = missions->SubscribeAllFinished([self](int32_t needCash) {
        if (Container_UI_Lobby_Tab* tabs = self.Get()) tabs->OnUIWithdrawPopup(needCash);
      });
    }
  }
}

// Zero means no subscription, so both OnExit and OnDestroy can call this. The number is cleared
// even when the missions object is already gone.
void Container_UI_Lobby_Tab::UnsubscribeAllFinished() {
  if (_allFinishedSubscription == 0) return;
  if (ILobbyCashMissions* missions = LobbyCashMissions::Get())
    missions->UnsubscribeAllFinished(_allFinishedSubscription);
  _allFinishedSubscription = 0;
}

void Container_UI_Lobby_Tab::OnUIWithdrawPopup(int32_t needCash) {
  if (ILobbyCashMissions* missions = LobbyCashMissions::Get())
    missions->OpenCompletedWithdraw(needCash);
}

// Undoes what OnEnter set up and also drops the banner listeners, which OnEnter does not put back;
// InitTabs with a navigator does. The page view's listeners stay until OnDestroy or the next
// HookPageView.
void Container_UI_Lobby_Tab::OnExit() {
  eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
  UICorvel::OnExit();
  if (!self) return;
  if (_accountObserver) {
    auto& info = Data::Manager_Client_Info::Instance();
    if (const auto& account = info.Info_User_Account()) account->RemoveObserver(_accountObserver);
    info.Info_User_Lobby().RemoveObserver(_accountObserver);
    // Cleared before the tabs are released: OnChangedInfo_Account takes a missing observer as the
    // sign that the lobby has closed and stops telling tabs.
    _accountObserver.reset();
  }
  if (_screenSizeHooked) {
    RenderManager::Runtime::Render::Common::ResolutionManager::ScreenSizeChangedCallback() -=
        rt::Bind(this, &Container_UI_Lobby_Tab::ScreenSizeChangedCallback);
    _screenSizeHooked = false;
  }
  UnsubscribeAllFinished();
  Outgame::LobbyEvent::Manager_Lobby_Event::Instance().RemoveBannerListPopupListener(this);
  ListenToShopBannerList(false);
  ReleaseAllTabs();
}

void Container_UI_Lobby_Tab::OnUpdate(float deltaTime) {
  eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
  UICorvel::OnUpdate(deltaTime);
  if (self) OnUpdateTab(deltaTime);
}

// A selected page that is not an ILobbyTab gets no update, since CurSelectedTab answers null for
// it.
void Container_UI_Lobby_Tab::OnUpdateTab(float deltaTime) {
  if (LobbyTab::ILobbyTab* tab = CurSelectedTab()) tab->OnUpdate(deltaTime);
}

// Asks before quitting: the application quits from the box's OK callback, not from here. The sound
// plays and the base class answers even when no box could be had.
bool Container_UI_Lobby_Tab::OnBackButton() {
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  if (box) {
    box->SetTitleLocalizeKey("lobby_exit_popup_title")
        .SetMessageLocalizeKey("lobby_exit_popup_text")
        .SetOkButtonLocalizeKey("lobby_exit_popup_button_yes")
        .SetNoButtonLocalizeKey("lobby_exit_popup_button_no")
        .SetOnOk([] { Account::LoginPorts::ApplicationQuit(); });
  }
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE", 1.0f);
  return UICorvel::OnBackButton();
}

// Prepares an order with one empty page slot per valid type and makes no panels; the pages are put
// in later through SetTabPage.
void Container_UI_Lobby_Tab::InitTabs(std::vector<eLobbyTabType> order, int pageGroup) {
  _tabOrder.clear();
  for (eLobbyTabType type : order) {
    if (IsValidTabType(type)) _tabOrder.push_back(type);
  }
  _orderedTabs.assign(_tabOrder.size(), {});
  _pageGroup = pageGroup;
}

// Rebuilds the pages from templates. Old panels go first, then each valid type gets a panel and a
// tab, and the page view is set up last, once its panels, pagination and listeners are in place.
void Container_UI_Lobby_Tab::InitTabs(std::vector<eLobbyTabType> tabOrder,
                                      eng::ToggleGroup* navigator) {
  // The old shop tab is let go before its panel is taken out of the view.
  ListenToShopBannerList(false);
  eng::SnapPageView* snap = _scrollSnap.Get();
  if (snap) {
    while (snap->PanelCount() > 0) snap->RemoveFromBack();
  }
  // The enabled toggles stand for the valid types, in order; a type left out here loses its own.
  std::vector<eng::Toggle*> toggles;
  if (navigator) {
    for (const auto& toggle : navigator->Toggles()) {
      if (toggle && toggle->Enabled()) toggles.push_back(toggle.Get());
    }
  }
  // Index i must mean the same tab here and in toggles, which relies on the bar's buttons having
  // already disabled the toggles of invalid types. With Shop, Result and League where Result is
  // locked, both lists hold Shop and League, and index 1 is League in each.
  std::vector<eLobbyTabType> valid;
  for (eLobbyTabType type : tabOrder) {
    if (IsValidTabType(type)) valid.push_back(type);
  }
  _tabOrder.clear();
  _orderedTabs.clear();
  _TransitionLobbyTab.clear();
  // Panels go under the scroll view's content; without a scroll view or content they hang under
  // the container itself.
  eng::SceneObject* parent = GetSceneObject();
  if (eng::ScrollView* scroll = _scrollRect.Get(); scroll && scroll->Content()) {
    parent = scroll->Content()->GetSceneObject();
  }
  auto* loader = ResourcesLoader::IsValidInstance() ? ResourcesLoader::Instance() : nullptr;
  for (size_t i = 0; i < valid.size(); ++i) {
    const eLobbyTabType type = valid[i];
    const std::string guid =
        lobby_menus::Templates() ? lobby_menus::Templates()(type) : std::string();
    eng::SceneObject* panel = nullptr;
    if (loader && !guid.empty()) {
      // A throwing loader is logged and then treated like a missing template, so one bad panel
      // does not stop the other tabs from being built.
      try {
        panel = loader->Instantiate<eng::SceneObject>(guid, parent);
      } catch (const std::exception& failure) {
        DebugLog::LogError(failure.what());
      }
    }
    if (!panel) {
      DebugLog::LogError(std::string("Container_UI_Lobby_Tab.InitTabs: no panel for ") +
                         lobby_menus::TypeName(type));
      // The button of a page that could not be made is switched off, so the toggles still enabled
      // match the pages that exist.
      if (i < toggles.size()) {
        toggles[i]->SetInteractable(false);
        toggles[i]->SetEnabled(false);
      }
      continue;
    }
    // A panel without a tab of its own gets the plain one, so that panels and tabs stay paired.
    Base_UI_Lobby_Tab* tab = panel->GetComponent<Base_UI_Lobby_Tab>();
    // A quest panel is recognised by the component it carries, a result panel by its tab type.
    // Either is tried only while the panel has no lobby tab of its own.
    if (!tab && panel->GetComponent<Quest::Quest_UI_Lobby_Tab>())
      tab = panel->AddComponent<Quest_Lobby_Tab>();
    if (!tab && type == eLobbyTabType::Result) tab = panel->AddComponent<Ranking_UI_Lobby_Tab>();
    if (!tab) tab = panel->AddComponent<Base_UI_Lobby_Tab>();
    // Set before Init, so that a tab can already use the scroll view while it initialises.
    tab->SetParentScrollRect(_scrollRect.Get());
    eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
    tab->Init();
    if (!self) return;
    // Both lists grow together and only for a finished panel. If Result fails among Shop, Result
    // and League, they hold Shop and League, and page 1 is League.
    _tabOrder.push_back(type);
    _orderedTabs.emplace_back(tab);
  }
  if (snap) {
    snap->SetPagination(navigator);
    HookPageView();
    snap->Setup();
  }
  Outgame::LobbyEvent::Manager_Lobby_Event::Instance().AddBannerListPopupListener(this);
  ListenToShopBannerList(true);
}

// Moves the container's listening from the tab it last registered with to the present shop tab, or
// just ends it when listen is false. Letting go of the old tab first keeps repeated calls from
// registering twice. A shop page that offers no banner list leaves nothing listened to.
void Container_UI_Lobby_Tab::ListenToShopBannerList(bool listen) {
  if (auto* old = dynamic_cast<ILobbyTabBannerList*>(_bannerListTab.Get()))
    old->RemoveBannerListPopupListener(this);
  _bannerListTab = {};
  if (!listen) return;
  auto* shop = dynamic_cast<eng::Component*>(FindTab(eLobbyTabType::Shop));
  auto* list = dynamic_cast<ILobbyTabBannerList*>(shop);
  if (!list) return;
  list->AddBannerListPopupListener(this);
  _bannerListTab = shop;
}

// Connects the page view to the container's handlers after undoing any earlier connection, so a
// second InitTabs does not make each event arrive twice. The handlers hold the container by
// liveness handle and do nothing once it is gone.
void Container_UI_Lobby_Tab::HookPageView() {
  UnhookPageView();
  eng::SnapPageView* snap = _scrollSnap.Get();
  if (!snap) return;
  _hooked = snap;
  eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
  // The listeners are kept in named variables because the unhook step below needs the same ones to
  // remove them.
  eng::UIEvent<>::Listener begin = [self] {
    if (self) self->OnBeginDrag();
  };
  eng::UIEvent<>::Listener end = [self] {
    if (self) self->OnEndDrag();
  };
  eng::UIEvent<int>::Listener selected = [self](int index) {
    if (self) self->OnPageSelecting(index);
  };
  eng::UIEvent<int, int>::Listener pre = [self](int index, int) {
    if (self) self->OnPagePreChanged(index);
  };
  eng::UIEvent<int, int>::Listener centred = [self](int index, int) {
    if (self) self->OnPageChanged(index);
  };
  eng::UIEvent<eng::SceneObject*, float>::Listener transition = [self](eng::SceneObject* panel,
                                                                       float t) {
    if (self) self->OnPageTransitionEffect(panel, t);
  };
  snap->OnBeginDragEvent().AddListener(begin);
  snap->OnEndDragEvent().AddListener(end);
  // The container takes these three events over entirely: listeners already on them are dropped
  // here, and unhooking clears them again. Code that adds its own listener to one of them loses it
  // at either point. The drag and transition events are shared, and just the container's own
  // listeners are removed from those.
  snap->OnPanelSelected().RemoveAllListeners();
  snap->OnPanelPreCentered().RemoveAllListeners();
  snap->OnPanelCentered().RemoveAllListeners();
  snap->OnPanelSelected().AddListener(selected);
  snap->OnPanelPreCentered().AddListener(pre);
  snap->OnPanelCentered().AddListener(centred);
  snap->OnTransitionEffect().AddListener(transition);
  eng::ObjPtr<eng::SnapPageView> view(snap);
  // Holds the view by liveness handle, so unhooking after the view was destroyed does nothing.
  _unhooks.push_back([view, begin, end, transition] {
    if (eng::SnapPageView* live = view.Get()) {
      live->OnBeginDragEvent().RemoveListener(begin);
      live->OnEndDragEvent().RemoveListener(end);
      live->OnTransitionEffect().RemoveListener(transition);
      live->OnPanelSelected().RemoveAllListeners();
      live->OnPanelPreCentered().RemoveAllListeners();
      live->OnPanelCentered().RemoveAllListeners();
    }
  });
}

void Container_UI_Lobby_Tab::UnhookPageView() {
  // The list is moved out before it runs, so the member is already empty while the steps are at
  // work.
  auto unhooks = std::move(_unhooks);
  _unhooks.clear();
  for (auto& unhook : unhooks) unhook();
  _hooked = nullptr;
}

// Selects the tab and makes the page view start on it. A type that is invalid or has no place in
// the order starts the view on page 0 and selects nothing, though it is still kept as the default.
void Container_UI_Lobby_Tab::SetDefaultTab(eLobbyTabType defaultTab) {
  _defaultTab = defaultTab;
  eng::SnapPageView* snap = _scrollSnap.Get();
  const auto it = std::find(_tabOrder.begin(), _tabOrder.end(), defaultTab);
  if (IsValidTabType(defaultTab) && it != _tabOrder.end()) {
    eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
    // A page that is an ILobbyTab is selected with its callback; any other component is just
    // recorded as the current page. With no page at all the view's starting panel is left alone.
    const bool shown = SetTab(defaultTab) != nullptr || SetPlainPage(defaultTab);
    if (!self) return;
    if (shown && snap) {
      snap->SetStartingPanel(static_cast<int>(it - _tabOrder.begin()));
      snap->Setup();
    }
    return;
  }
  if (snap) {
    snap->SetStartingPanel(0);
    snap->Setup();
  }
}

// Selects a tab from code, without moving the page view or telling the earlier tab. Null means
// that the type has no tab, or that the tab or the container was destroyed inside OnSelected.
LobbyTab::ILobbyTab* Container_UI_Lobby_Tab::SetTab(eLobbyTabType type) {
  LobbyTab::ILobbyTab* tab = FindTab(type);
  if (!tab) return nullptr;
  eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
  auto* component = dynamic_cast<eng::Component*>(tab);
  eng::ObjPtr<eng::Component> alive(component);
  _lastSelectType = LobbyTab::SelectType::Script;
  tab->OnSelected(LobbyTab::SelectType::Script);
  if (!self || !alive) return nullptr;
  // The current tab changes after OnSelected returns, so during that call CurSelectedTab still
  // gives the earlier one.
  _curSelectedTab = alive;
  _currentTab = type;
  return tab;
}

// For pages that are plain components: there is no tab callback to make, so the page is simply
// recorded. False means no page is stored for the type.
bool Container_UI_Lobby_Tab::SetPlainPage(eLobbyTabType tab) {
  eng::Component* page = TabPage(tab);
  if (!page) return false;
  _curSelectedTab = page;
  _currentTab = tab;
  return true;
}

// Null for an index out of range, for a page that has been destroyed and for a page that is not an
// ILobbyTab. Page view indexes can therefore be passed in unchecked.
LobbyTab::ILobbyTab* Container_UI_Lobby_Tab::TabAt(int index) const {
  if (index < 0 || index >= static_cast<int>(_orderedTabs.size())) return nullptr;
  return dynamic_cast<LobbyTab::ILobbyTab*>(_orderedTabs[static_cast<size_t>(index)].Get());
}

LobbyTab::ILobbyTab* Container_UI_Lobby_Tab::CurSelectedTab() const {
  return dynamic_cast<LobbyTab::ILobbyTab*>(_curSelectedTab.Get());
}

LobbyTab::ILobbyTab* Container_UI_Lobby_Tab::FindTab(eLobbyTabType type) const {
  const auto it = std::find(_tabOrder.begin(), _tabOrder.end(), type);
  return it == _tabOrder.end() ? nullptr : TabAt(static_cast<int>(it - _tabOrder.begin()));
}

// Notes the cause alone; the type is not needed. OnPageChanged later hands the cause to the tab
// and reports it.
void Container_UI_Lobby_Tab::OnClickedTabButton(eLobbyTabType) {
  _lastSelectType = LobbyTab::SelectType::ButtonClick;
}

// Unlike InitTabs, this does not test whether the type is valid. With an order of Shop and League,
// a page for Quest makes the order three long, the page list is widened to three and the page
// lands at index 2.
void Container_UI_Lobby_Tab::SetTabPage(eLobbyTabType tab, eng::Component* page) {
  auto it = std::find(_tabOrder.begin(), _tabOrder.end(), tab);
  if (it == _tabOrder.end()) {
    // A page for a type outside the order joins it at the back.
    _tabOrder.push_back(tab);
    it = _tabOrder.end() - 1;
  }
  const size_t index = static_cast<size_t>(it - _tabOrder.begin());
  if (_orderedTabs.size() < _tabOrder.size()) _orderedTabs.resize(_tabOrder.size());
  _orderedTabs[index] = page;
}

eng::Component* Container_UI_Lobby_Tab::TabPage(eLobbyTabType tab) const {
  const auto it = std::find(_tabOrder.begin(), _tabOrder.end(), tab);
  if (it == _tabOrder.end()) return nullptr;
  const size_t index = static_cast<size_t>(it - _tabOrder.begin());
  return index < _orderedTabs.size() ? _orderedTabs[index].Get() : nullptr;
}

// The wish is stored as well, so IsScrollEnabled has an answer while there is no scroll view. With
// a view, the view's own state counts.
void Container_UI_Lobby_Tab::SetScrollEnable(bool enable) {
  _scrollEnabled = enable;
  if (eng::ScrollView* scroll = _scrollRect.Get()) scroll->SetEnabled(enable);
}

bool Container_UI_Lobby_Tab::IsScrollEnabled() const {
  eng::ScrollView* scroll = _scrollRect.Get();
  return scroll ? scroll->Enabled() : _scrollEnabled;
}

// Walks a copy of the page list, because a tab may change the list from inside its callback. Pages
// that are gone or are not tabs are passed over.
void Container_UI_Lobby_Tab::OnChangedInfo_Account() {
  eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
  const auto tabs = _orderedTabs;
  for (const auto& page : tabs) {
    if (!self) return;
    // The lobby closed from inside an earlier tab: its released tabs hear nothing more.
    if (!_accountObserver) return;
    if (auto* tab = dynamic_cast<LobbyTab::ILobbyTab*>(page.Get())) tab->OnChangedInfo_Account();
  }
}

// Tells every tab, not just the selected one, so OnReleased can reach a tab that was never
// selected. The pages stay in the list; just the current selection is cleared.
void Container_UI_Lobby_Tab::ReleaseAllTabs() {
  eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
  const auto tabs = _orderedTabs;
  for (const auto& page : tabs) {
    if (!self) return;
    if (auto* tab = dynamic_cast<LobbyTab::ILobbyTab*>(page.Get())) tab->OnReleased();
  }
  if (!self) return;
  _curSelectedTab = nullptr;
  _currentTab = eLobbyTabType::Max;
}

// Setup puts the view on its starting panel, so the centred panel is made the starting one first.
// Otherwise a change of screen size would throw the user back to the default page.
void Container_UI_Lobby_Tab::ScreenSizeChangedCallback() {
  if (eng::SnapPageView* snap = _scrollSnap.Get()) {
    snap->SetStartingPanel(snap->CenteredPanel());
    snap->Setup();
  }
}

// First step of a page change: the current tab hears OnPreRelease, then the target hears
// OnSelecting. A negative index means no page was picked, and neither is told.
void Container_UI_Lobby_Tab::OnPageSelecting(int index) {
  if (index < 0) return;
  eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
  if (LobbyTab::ILobbyTab* current = CurSelectedTab()) current->OnPreRelease();
  if (!self) return;
  if (LobbyTab::ILobbyTab* tab = TabAt(index)) tab->OnSelecting();
}

// Second step, with the order turned round: the target hears OnPreSelected before the current tab
// hears OnPreReleased. If the target page has no tab, neither is told.
void Container_UI_Lobby_Tab::OnPagePreChanged(int index) {
  LobbyTab::ILobbyTab* tab = TabAt(index);
  if (!tab) return;
  eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
  tab->OnPreSelected(_lastSelectType);
  if (!self) return;
  if (LobbyTab::ILobbyTab* current = CurSelectedTab()) current->OnPreReleased();
}

// Last step: the new tab is selected, then the old one released, then the current fields switch.
// Until that point CurSelectedTab still gives the old tab, which is how it is found for release.
void Container_UI_Lobby_Tab::OnPageChanged(int index) {
  LobbyTab::ILobbyTab* tab = TabAt(index);
  if (!tab) return;
  eng::ObjPtr<Container_UI_Lobby_Tab> self(this);
  // Page and cause are copied before the callbacks, since a tab may rebuild the pages, or call
  // SetTab and so overwrite the last cause with Script.
  eng::ObjPtr<eng::Component> page = _orderedTabs[static_cast<size_t>(index)];
  const LobbyTab::SelectType cause = _lastSelectType;
  tab->OnSelected(cause);
  if (!self) return;
  if (LobbyTab::ILobbyTab* current = CurSelectedTab()) current->OnReleased();
  if (!self) return;
  _curSelectedTab = page;
  // The page may have been destroyed during the callbacks; Max then stands for no current tab.
  _currentTab = page ? _tabOrder[static_cast<size_t>(index)] : eLobbyTabType::Max;
  if (cause == LobbyTab::SelectType::Drag)
    UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  // Changes the user made are reported as events; those made by script, or without a known cause,
  // are not.
  if (cause == LobbyTab::SelectType::Drag || cause == LobbyTab::SelectType::ButtonClick) {
    eng::task::Forget(Data::Manager_Client_Info::Instance().AFEventSet("OnLobbyTabSelected",
                                                                       LobbyTab::ToString(cause)));
  }
}

// Tells a moving panel whether it is coming into view or leaving, by its distance from the centre
// relative to the content width. With a width of 1000, an offset of 100 gives 0.8 and counts as
// selecting, while 300 gives 0.4 and counts as releasing. The sign of the offset does not matter.
void Container_UI_Lobby_Tab::OnPageTransitionEffect(eng::SceneObject* panel, float transition) {
  if (!panel) return;
  eng::ScrollView* scroll = _scrollRect.Get();
  const float w = scroll && scroll->Content() ? scroll->Content()->Size().x : 0.0f;
  // Without a width the division below would have no meaning, so the event is dropped.
  if (w <= 0.0f) return;
  const float v = 1.0f - std::fabs(2.0f * transition) / w;
  // The component lookup is cached per panel because this runs over and over during a scroll. A
  // panel without the component is looked up again each time.
  auto& cached = _TransitionLobbyTab[panel];
  if (!cached) cached = panel->GetComponent<Base_UI_Lobby_Tab>();
  Base_UI_Lobby_Tab* tab = cached.Get();
  if (!tab) return;
  if (v > 0.6f) {
    tab->OnTransitionSelecting();
  } else {
    tab->OnTransitionReleasing();
  }
}

// Covers a container destroyed without OnExit; the guards make the repeated steps harmless after
// one. The event manager is asked for only if it still exists, as it may be gone first at
// shutdown.
void Container_UI_Lobby_Tab::OnDestroy() {
  if (Outgame::LobbyEvent::Manager_Lobby_Event::IsValidInstance()) {
    Outgame::LobbyEvent::Manager_Lobby_Event::Instance().RemoveBannerListPopupListener(this);
  }
  if (_screenSizeHooked) {
    RenderManager::Runtime::Render::Common::ResolutionManager::ScreenSizeChangedCallback() -=
        rt::Bind(this, &Container_UI_Lobby_Tab::ScreenSizeChangedCallback);
    _screenSizeHooked = false;
  }
  _accountObserver.reset();
  UnsubscribeAllFinished();
  ListenToShopBannerList(false);
  UnhookPageView();
  UICorvel::OnDestroy();
}

// Points the copied references at the copy's own objects and drops the run-time state that came
// along. The unhook steps are cleared without being run, because they refer to the original's page
// view and would disconnect the original.
void Container_UI_Lobby_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvel::RemapReferences(remap);
  remap.Remap(_scrollRect);
  remap.Remap(_scrollSnap);
  _orderedTabs.clear();
  _curSelectedTab = nullptr;
  _TransitionLobbyTab.clear();
  _unhooks.clear();
  _hooked = nullptr;
  _accountObserver.reset();
  _screenSizeHooked = false;
  _bannerListTab = {};
}

// ---- Bottom_Common_Btn_Tab

void Bottom_Common_Btn_Tab::OnCreate() {
  Play(eAnimationClip::Normal);
  SetButtonText();
}

eng::Toggle* Bottom_Common_Btn_Tab::Toggle() const {
  return GetSceneObject()->GetComponent<eng::Toggle>();
}

// Connects a valid tab's button to the toggle group and the navigator, or switches the button off
// and gives it the invalid width. InitTabs counts enabled toggles, so this has to run before it.
void Bottom_Common_Btn_Tab::Init(eng::ToggleGroup* toggleGroup, ILobbyTabNavigator* navigator) {
  eng::Toggle* toggle = Toggle();
  const auto handler = rt::Bind(this, &Bottom_Common_Btn_Tab::OnToggleValueChanged);
  if (IsValidTabType(_tabType)) {
    if (toggle) {
      // Removing the handler first keeps a repeated Init from leaving it registered twice.
      toggle->OnValueChanged().RemoveListener(handler);
      toggle->OnValueChanged().AddListener(handler);
      toggle->SetGroup(toggleGroup);
      toggle->SetInteractable(true);
      toggle->SetEnabled(true);
    }
    if (eng::LayoutElement* layout = _layoutWidthModify.Get()) layout->SetPreferredWidth(_widthMax);
    _navigator = navigator;
    // The navigator is a bare interface pointer, so its life is watched through its component. A
    // navigator that is not a component leaves this handle empty, and clicks and toggle changes
    // then reach nobody.
    _navigatorAlive = dynamic_cast<eng::Component*>(navigator);
  } else {
    if (toggle) {
      toggle->SetInteractable(false);
      toggle->SetEnabled(false);
    }
    if (eng::LayoutElement* layout = _layoutWidthModify.Get())
      layout->SetPreferredWidth(InvalidWidth);
    _navigator = nullptr;
    _navigatorAlive = nullptr;
  }
}

void Bottom_Common_Btn_Tab::Play(eAnimationClip clip) {
  // Indexed by the enum's value, so the names must stay in the order of eAnimationClip and a new
  // clip needs its name at the matching place.
  static constexpr const char* Names[] = {"Normal", "Select", "Deselect", "Press"};
  // Recorded even without an animation holder, because the pointer handlers use it as the button's
  // state.
  _lastPlayedClip = clip;
  if (Holder_Animation_Clip* holder = AnimationHolder.Get())
    holder->Play(Names[static_cast<int>(clip)]);
}

// Skips the clip when it was the last one played, so choosing the same tab again does not restart
// the animation.
void Bottom_Common_Btn_Tab::Select() {
  if (_lastPlayedClip != eAnimationClip::Select) Play(eAnimationClip::Select);
}

// The key is built from the tab's type name, giving lobby_main_tab_shop for Shop. League adds the
// game code in lower case, so a code of ABC gives lobby_main_tab_league_abc.
void Bottom_Common_Btn_Tab::SetButtonText() {
  eng::Label* label = _buttonText.Get();
  if (!label) return;
  std::string key = std::string("lobby_main_tab_") + lobby_menus::TypeName(_tabType);
  if (_tabType == eLobbyTabType::League)
    key += "_" + rt::u16::ToLowerInvariant(Util::FoundationPorts::GameCode());
  label->SetText(Manager_Localize::Instance().GetString(key));
}

// Goes through the toggle, so a scripted choice takes the same path as a change made by the user.
void Bottom_Common_Btn_Tab::RaiseClickEvent() {
  if (eng::Toggle* toggle = Toggle()) toggle->SetIsOn(true);
}

// A button without a toggle counts as usable as long as its tab type is valid.
bool Bottom_Common_Btn_Tab::Usable() const {
  eng::Toggle* toggle = Toggle();
  return IsValidTabType(_tabType) && (!toggle || toggle->Enabled());
}

// A selected button keeps its Select clip while pressed; OnPointerClick relies on that to tell a
// repeated tap.
void Bottom_Common_Btn_Tab::OnPointerDown(eng::PointerEventData&) {
  if (!Usable()) return;
  if (_lastPlayedClip != eAnimationClip::Select) Play(eAnimationClip::Press);
}

// Takes back a press whose pointer slid off the button. Other clips are left alone, so a selected
// button stays selected.
void Bottom_Common_Btn_Tab::OnPointerExit(eng::PointerEventData&) {
  if (!Usable()) return;
  if (_lastPlayedClip == eAnimationClip::Press) Play(eAnimationClip::Deselect);
}

void Bottom_Common_Btn_Tab::OnPointerClick(eng::PointerEventData&) {
  if (!Usable() || !_navigatorAlive) return;
  eng::ObjPtr<Bottom_Common_Btn_Tab> self(this);
  // Copied to locals because OnReselected may destroy this button or the navigator, and both are
  // tested before the next call.
  ILobbyTabNavigator* navigator = _navigator;
  eng::ObjPtr<eng::Component> navigatorAlive = _navigatorAlive;
  // Select as the last clip is taken as a tap on the tab already chosen. The tab hears of it
  // before the click itself is passed on.
  if (_lastPlayedClip == eAnimationClip::Select) navigator->OnReselected(_tabType);
  if (!self || !navigatorAlive) return;
  navigator->OnClicked(_tabType);
  if (!self) return;
  if (_tabType == eLobbyTabType::League) {
    Data::Helper_League_Info::CheckIfNewDay();
    Data::Helper_League_Info::DebugLogInfoForLeague();
  }
}

// Turning off just plays a clip; turning on is what reports the tab to the navigator. When one tab
// replaces another, the bar therefore hears of the new one alone.
void Bottom_Common_Btn_Tab::OnToggleValueChanged(bool on) {
  if (!on) {
    Play(eAnimationClip::Deselect);
    return;
  }
  Select();
  eng::ObjPtr<Bottom_Common_Btn_Tab> self(this);
  if (_navigatorAlive && _navigator) _navigator->OnSelected(_tabType);
  if (!self) return;
  // Runs for whichever tab was chosen: the quest tab is told true when it is the one and false
  // when another is.
  if (auto* quest = Quest::Quest_UI_Lobby_Tab::GetLobbyQuestTab())
    quest->RefreshCanPlayGames(_tabType == eLobbyTabType::Quest);
}

void Bottom_Common_Btn_Tab::OnDestroy() {
  if (eng::Toggle* toggle = Toggle()) {
    toggle->OnValueChanged().RemoveListener(
        rt::Bind(this, &Bottom_Common_Btn_Tab::OnToggleValueChanged));
  }
}

// ---- Bottom_Common_Menu

void Bottom_Common_Menu::OnEnter() {
  eng::ObjPtr<Bottom_Common_Menu> self(this);
  UICorvel::OnEnter();
  if (self) Init();
}

// The bar passes itself to the buttons as their navigator, and its pagination as their toggle
// group.
void Bottom_Common_Menu::Init() {
  const auto buttons = _tabButtons;
  for (const auto& button : buttons) {
    if (button) button->Init(_pagination.Get(), this);
  }
  // Must follow the buttons' Init, which makes the toggle of each valid tab interactable. A locked
  // league is valid, so it would stay tappable without this step.
  UpdateLockImage();
}

// Shows or hides each lock image and makes the tab's toggle interactable to match. A type without
// a lock image is skipped whole, its toggle included.
void Bottom_Common_Menu::UpdateLockImage() {
  const std::pair<eng::SceneObject*, eLobbyTabType> locks[] = {
      {_ShopTabLock.Get(), eLobbyTabType::Shop},
      {_QuestTabLock.Get(), eLobbyTabType::Quest},
      {_LobbyTabLock.Get(), eLobbyTabType::League},
      {_ResultTabLock.Get(), eLobbyTabType::Result}};
  for (const auto& [image, type] : locks) {
    if (!image) continue;
    const bool locked = IsTabLocked(type);
    image->SetActive(locked);
    if (Bottom_Common_Btn_Tab* button = FindTabBtn(type)) {
      if (eng::Toggle* toggle = button->Toggle()) toggle->SetInteractable(!locked);
    }
  }
}

// Asking also refreshes the images and toggles of all the tabs, so the answer and the bar agree.
bool Bottom_Common_Menu::IsLock(eLobbyTabType tabType) {
  UpdateLockImage();
  return IsTabLocked(tabType);
}

void Bottom_Common_Menu::Select(eLobbyTabType tabType) {
  if (Bottom_Common_Btn_Tab* button = FindTabBtn(tabType)) button->RaiseClickEvent();
}

Bottom_Common_Btn_Tab* Bottom_Common_Menu::FindTabBtn(eLobbyTabType tabType) const {
  for (const auto& button : _tabButtons) {
    if (button && button->TabType() == tabType) return button.Get();
  }
  return nullptr;
}

void Bottom_Common_Menu::SetLobbyTabContainer(ILobbyTabContainer* tabContainer) {
  // Kept together with a component handle, since an interface pointer alone cannot tell whether
  // the container still exists.
  _container = tabContainer;
  _containerAlive = dynamic_cast<eng::Component*>(tabContainer);
}

// Moves the bar to a tab and tells the listeners; moving to the present tab does nothing.
void Bottom_Common_Menu::MoveToTab(eLobbyTabType tabType) {
  if (tabType == _currentTabType) return;
  // Set before anyone is told, so a listener that asks for the same tab again returns at once
  // instead of looping.
  _currentTabType = tabType;
  eng::ObjPtr<Bottom_Common_Menu> self(this);
  // A container without a page view has nothing to page: it follows the bar itself.
  if (Container_UI_Lobby_Tab* container = TabContainer(); container && !container->_scrollSnap) {
    container->ShowTab(tabType);
    if (!self) return;
  }
  // A copy is walked because listeners may add or remove themselves during the call. One added
  // meanwhile is not in the copy and first hears the next change.
  const auto listeners = _changeTabListener;
  for (ILobbyTabChangedListener* listener : listeners) {
    if (!self) return;
    // A listener removed by an earlier one hears nothing.
    if (std::find(_changeTabListener.begin(), _changeTabListener.end(), listener) ==
        _changeTabListener.end()) {
      continue;
    }
    listener->OnTabChanged(tabType);
  }
}

// Null and repeated listeners are ignored, so each hears a change once. The list holds bare
// pointers, so a listener has to remove itself before it is destroyed.
void Bottom_Common_Menu::AddTabChangedListener(ILobbyTabChangedListener* listener) {
  if (!listener) return;
  if (std::find(_changeTabListener.begin(), _changeTabListener.end(), listener) ==
      _changeTabListener.end()) {
    _changeTabListener.push_back(listener);
  }
}

void Bottom_Common_Menu::RemoveTabChangedListener(ILobbyTabChangedListener* listener) {
  std::erase(_changeTabListener, listener);
}

// True means the bar has the tab, either as a button or in its order; it does not promise that the
// page has changed. False leaves everything as it was.
bool Bottom_Common_Menu::SelectTab(eLobbyTabType tab) {
  if (Bottom_Common_Btn_Tab* button = FindTabBtn(tab)) {
    button->RaiseClickEvent();
    return true;
  }
  if (std::find(TabOrder.begin(), TabOrder.end(), tab) == TabOrder.end()) return false;
  // A bar without buttons (built in code) keeps the type itself.
  MoveToTab(tab);
  return true;
}

// Reaches the tab through the container. With no container, or a page that is not an ILobbyTab,
// the repeated tap has no effect.
void Bottom_Common_Menu::OnReselected(eLobbyTabType type) {
  if (ILobbyTabContainer* container = Container()) {
    if (LobbyTab::ILobbyTab* tab = container->FindTab(type)) tab->OnReselected();
  }
}

void Bottom_Common_Menu::OnClicked(eLobbyTabType type) {
  if (ILobbyTabContainer* container = Container()) container->OnClickedTabButton(type);
}

// Container and listeners belong to the original bar, so a copy starts with none and has to be
// given its own.
void Bottom_Common_Menu::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvel::RemapReferences(remap);
  for (auto& button : _tabButtons) remap.Remap(button);
  remap.Remap(_pagination);
  remap.Remap(_ShopTabLock);
  remap.Remap(_QuestTabLock);
  remap.Remap(_LobbyTabLock);
  remap.Remap(_ResultTabLock);
  _container = nullptr;
  _containerAlive = nullptr;
  _changeTabListener.clear();
}

// Null while there is no UI manager or no bar on the base layer; the static helpers below rest on
// this.
Bottom_Common_Menu* Bottom_Common_Menu::Opened() {
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  return ui ? ui->GetUIBase<Bottom_Common_Menu>(eUILayer::BASE) : nullptr;
}

// Without an open bar the answer is League, so a caller cannot tell that case from a bar standing
// on the league tab.
eLobbyTabType Bottom_Common_Menu::GetCurrentTabType() {
  Bottom_Common_Menu* bar = Opened();
  return bar ? bar->CurrentTab() : eLobbyTabType::League;
}

// Does nothing when no bar is open, and the result of SelectTab is dropped, so callers do not
// learn whether the move took place.
void Bottom_Common_Menu::MoveTo(eLobbyTabType tab) {
  if (Bottom_Common_Menu* bar = Opened()) bar->SelectTab(tab);
}

}  // namespace Corvel::Lobby
