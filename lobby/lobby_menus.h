// The lobby's frame: the tab container that holds one panel per bottom tab in a snapping page
// view, the bottom tab bar and the match bar (the top bar is the UI kit's,
// ui/kit/windows/top_common_menu.h). The bar's toggles are the page view's pagination: tapping
// a button pages to its panel, and paging by a swipe switches its button on. A tab type the lobby's
// dashboard switches off gets no panel and an inert, narrow button. The container turns the page
// view's events into the tabs' life-cycle calls.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/lobby_tab_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_event.h"
#include "lobby/lobby_tab_listeners.h"
#include "lobby/manager_lobby_event.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class LayoutElement;
class ScrollView;
class SnapPageView;
class Toggle;
class ToggleGroup;
}  // namespace eng

namespace Corvel {
class Holder_Animation_Clip;
}

namespace Corvel::Lobby {

namespace LobbyTab {

// What started the page change in progress.
enum class SelectType : int32_t { None = 0, ButtonClick = 1, Drag = 2, Script = 3 };
const char* ToString(SelectType type);

class ILobbyTab {
 public:
  virtual ~ILobbyTab() = default;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnSelecting() = 0;
  virtual void OnSelected(SelectType selectType) = 0;
  virtual void OnReleased() = 0;
  virtual void OnChangedInfo_Account() = 0;
  virtual void OnReselected() = 0;
  virtual void OnPreRelease() = 0;
  virtual void OnPreSelected(SelectType selectType) = 0;
  virtual void OnPreReleased() = 0;
  virtual eng::SceneObject* Transform() = 0;
  virtual void OnTransitionSelecting() = 0;
  virtual void OnTransitionReleasing() = 0;
};

}  // namespace LobbyTab

// The root component of every tab template. All operations do nothing except OnSelected,
// which starts the wallet refresh without waiting for it.
class Base_UI_Lobby_Tab : public eng::Cloneable<Base_UI_Lobby_Tab>, public LobbyTab::ILobbyTab {
 public:
  void SetParentScrollRect(eng::ScrollView* scroll);
  eng::ScrollView* ParentScrollRect() const { return _parentScrollRect.Get(); }

  virtual void Init() {}
  void OnUpdate(float) override {}
  void OnSelecting() override {}
  void OnSelected(LobbyTab::SelectType selectType) override;
  void OnReleased() override {}
  void OnChangedInfo_Account() override {}
  void OnReselected() override {}
  void OnPreRelease() override {}
  void OnPreSelected(LobbyTab::SelectType) override {}
  void OnPreReleased() override {}
  eng::SceneObject* Transform() override { return GetSceneObject(); }
  void OnTransitionSelecting() override {}
  void OnTransitionReleasing() override {}

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::ObjPtr<eng::ScrollView> _parentScrollRect;
};

class ILobbyTabNavigator {
 public:
  virtual ~ILobbyTabNavigator() = default;
  virtual void OnSelected(eLobbyTabType type) = 0;
  virtual void OnReselected(eLobbyTabType type) = 0;
  virtual void OnClicked(eLobbyTabType type) = 0;
};

class ILobbyTabContainer {
 public:
  virtual ~ILobbyTabContainer() = default;
  virtual LobbyTab::ILobbyTab* CurSelectedTab() const = 0;
  virtual LobbyTab::ILobbyTab* FindTab(eLobbyTabType type) const = 0;
  virtual void OnClickedTabButton(eLobbyTabType type) = 0;
};

class ILobbyTabChangedListener {
 public:
  virtual ~ILobbyTabChangedListener() = default;
  virtual void OnTabChanged(eLobbyTabType tabType) = 0;
};

// A tab that opens a banner list of its own (the shop's offer strip): the tab container hears
// that list open and close as it hears the lobby events' one, from InitTabs until it exits.
class ILobbyTabBannerList {
 public:
  using Listener = Outgame::LobbyEvent::ILobbyEventBannerListPopupListener;
  virtual ~ILobbyTabBannerList() = default;
  virtual void AddBannerListPopupListener(Listener* listener) = 0;
  virtual void RemoveBannerListPopupListener(Listener* listener) = 0;
};

// Whether the lobby's dashboard leaves the type a panel and an active button.
bool IsValidTabType(eLobbyTabType type);
// Whether the type's lock image shows and its button is inert.
bool IsTabLocked(eLobbyTabType type);

class Container_UI_Lobby_Tab : public eng::Cloneable<Container_UI_Lobby_Tab, UIKit::UICorvel>,
                               public ILobbyTabContainer,
                               public Outgame::LobbyEvent::ILobbyEventBannerListPopupListener {
 public:
  // Set in the template: the scroll area whose content holds the panels, and its page view.
  eng::ObjPtr<eng::ScrollView> _scrollRect;
  eng::ObjPtr<eng::SnapPageView> _scrollSnap;

  // The panel template of a tab type, filled at start-up; none leaves the type out.
  using PanelTemplates = std::function<std::string(eLobbyTabType)>;
  static void SetPanelTemplates(PanelTemplates templates);

  bool IsBackButton() const override { return true; }
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate(float deltaTime) override;
  bool OnBackButton() override;

  // Builds a panel per valid type of the order, in order, paired with the group's enabled
  // toggles. A type whose template cannot be made is left out and its toggle disabled.
  void InitTabs(std::vector<eLobbyTabType> tabOrder, eng::ToggleGroup* navigator);
  // The order alone, for pages given through SetTabPage.
  void InitTabs(std::vector<eLobbyTabType> order, int pageGroup);
  void SetDefaultTab(eLobbyTabType defaultTab);
  eLobbyTabType DefaultTab() const { return _defaultTab; }
  LobbyTab::ILobbyTab* SetTab(eLobbyTabType type);
  // SetTab; false for a type without a tab.
  bool ShowTab(eLobbyTabType tab) { return SetTab(tab) != nullptr || SetPlainPage(tab); }
  eLobbyTabType CurrentTab() const { return _currentTab; }
  const std::vector<eLobbyTabType>& Tabs() const { return _tabOrder; }
  int PageGroup() const { return _pageGroup; }

  LobbyTab::ILobbyTab* CurSelectedTab() const override;
  LobbyTab::ILobbyTab* FindTab(eLobbyTabType type) const override;
  void OnClickedTabButton(eLobbyTabType type) override;
  LobbyTab::SelectType LastSelectType() const { return _lastSelectType; }

  // The page component of a tab, for pages the lobby builds itself; a type outside the order
  // joins it at the back.
  void SetTabPage(eLobbyTabType tab, eng::Component* page);
  // The page of that tab, shown or not; none without one.
  eng::Component* TabPage(eLobbyTabType tab) const;

  void OnUpdateTab(float deltaTime);
  void SetScrollEnable(bool enable);
  bool IsScrollEnabled() const;
  void OnPauseScroll() { SetScrollEnable(false); }
  void OnResumeScroll() { SetScrollEnable(true); }
  void OnOpenBannerListPopup() override { SetScrollEnable(false); }
  void OnCloseBannerListPopup() override { SetScrollEnable(true); }
  void OnBeginDrag() { _lastSelectType = LobbyTab::SelectType::Drag; }
  void OnEndDrag() { _lastSelectType = LobbyTab::SelectType::Drag; }
  void OnChangedInfo_Account();
  void ReleaseAllTabs();
  void ScreenSizeChangedCallback();
  // Every mission of the cash level finished: its completed withdrawal opens.
  void OnUIWithdrawPopup(int32_t needCash);

  void OnPageSelecting(int index);
  void OnPagePreChanged(int index);
  void OnPageChanged(int index);
  void OnPageTransitionEffect(eng::SceneObject* panel, float transition);

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  LobbyTab::ILobbyTab* TabAt(int index) const;
  bool SetPlainPage(eLobbyTabType tab);
  void HookPageView();
  void UnhookPageView();
  void UnsubscribeAllFinished();
  // Starts or stops hearing the shop tab's own banner list.
  void ListenToShopBannerList(bool listen);

  std::vector<eLobbyTabType> _tabOrder;
  std::vector<eng::ObjPtr<eng::Component>> _orderedTabs;
  // Hears the account's sign-in record and the lobby record between enter and exit.
  class AccountObserver;
  std::shared_ptr<AccountObserver> _accountObserver;
  bool _screenSizeHooked = false;
  // The cash missions' all-finished subscription between enter and exit (0: none).
  int _allFinishedSubscription = 0;
  eng::ObjPtr<eng::Component> _curSelectedTab;
  eLobbyTabType _currentTab = eLobbyTabType::Max;
  eLobbyTabType _defaultTab = eLobbyTabType::Max;
  LobbyTab::SelectType _lastSelectType = LobbyTab::SelectType::None;
  std::map<eng::SceneObject*, eng::ObjPtr<Base_UI_Lobby_Tab>> _TransitionLobbyTab;
  int _pageGroup = 0;
  bool _scrollEnabled = true;
  eng::ObjPtr<eng::SnapPageView> _hooked;
  std::vector<std::function<void()>> _unhooks;
  // The shop tab whose banner list the container hears.
  eng::ObjPtr<eng::Component> _bannerListTab;
};

// One button of the bar: a toggle of the bar's group on the same object.
class Bottom_Common_Btn_Tab : public eng::Cloneable<Bottom_Common_Btn_Tab>,
                              public eng::IPointerDownHandler,
                              public eng::IPointerExitHandler,
                              public eng::IPointerClickHandler {
 public:
  enum class eAnimationClip : int32_t { Normal = 0, Select = 1, Deselect = 2, Press = 3 };

  // Set in the template.
  eLobbyTabType _tabType = eLobbyTabType::Max;
  eng::ObjPtr<eng::Label> _buttonText;
  eng::ObjPtr<Holder_Animation_Clip> AnimationHolder;
  eng::ObjPtr<eng::LayoutElement> _layoutWidthModify;
  float _widthMax = 0.0f;

  static constexpr float InvalidWidth = 229.0f;

  eLobbyTabType TabType() const { return _tabType; }
  void Init(eng::ToggleGroup* toggleGroup, ILobbyTabNavigator* navigator);
  void Play(eAnimationClip clip);
  void Select();
  void Deselect() { Play(eAnimationClip::Deselect); }
  void Press() { Play(eAnimationClip::Press); }
  bool IsSelected() const { return _lastPlayedClip == eAnimationClip::Select; }
  bool IsDeselected() const { return _lastPlayedClip == eAnimationClip::Deselect; }
  bool IsPressed() const { return _lastPlayedClip == eAnimationClip::Press; }
  bool IsPlaying(eAnimationClip clip) const { return _lastPlayedClip == clip; }
  void SetButtonText();
  void RaiseClickEvent();
  eng::Toggle* Toggle() const;
  bool IsValidTabType(eLobbyTabType type) const { return Corvel::Lobby::IsValidTabType(type); }

  void OnPointerDown(eng::PointerEventData& data) override;
  void OnPointerExit(eng::PointerEventData& data) override;
  void OnPointerClick(eng::PointerEventData& data) override;
  void OnToggleValueChanged(bool on);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool Usable() const;

  ILobbyTabNavigator* _navigator = nullptr;
  eng::ObjPtr<eng::Component> _navigatorAlive;
  eAnimationClip _lastPlayedClip = eAnimationClip::Normal;
};

// Cloneable: its asset sets the tab order and default.
class Bottom_Common_Menu : public eng::Cloneable<Bottom_Common_Menu, UIKit::UICorvel>,
                           public ILobbyTabNavigator {
 public:
  // Set in the asset: the tabs from left to right, the default tab, the buttons, their
  // toggle group and the lock images.
  std::vector<eLobbyTabType> TabOrder{eLobbyTabType::Shop, eLobbyTabType::Result,
                                      eLobbyTabType::League, eLobbyTabType::Quest};
  int PaginationGroup = 0;
  eLobbyTabType DefaultTab = eLobbyTabType::League;
  std::vector<eng::ObjPtr<Bottom_Common_Btn_Tab>> _tabButtons;
  eng::ObjPtr<eng::ToggleGroup> _pagination;
  eng::ObjPtr<eng::SceneObject> _ShopTabLock;
  eng::ObjPtr<eng::SceneObject> _QuestTabLock;
  eng::ObjPtr<eng::SceneObject> _LobbyTabLock;
  eng::ObjPtr<eng::SceneObject> _ResultTabLock;

  bool IgnoreTransparentBack() const override { return true; }
  void OnEnter() override;
  void Init();
  void UpdateLockImage();
  bool IsLock(eLobbyTabType tabType);
  eng::ToggleGroup* Pagination() const { return _pagination.Get(); }
  // Switches the type's button on; nothing when no button has the type.
  void Select(eLobbyTabType tabType);
  Bottom_Common_Btn_Tab* FindTabBtn(eLobbyTabType tabType) const;
  void SetLobbyTabContainer(ILobbyTabContainer* tabContainer);
  void SetTabContainer(Container_UI_Lobby_Tab* container) { SetLobbyTabContainer(container); }
  Container_UI_Lobby_Tab* TabContainer() const {
    return dynamic_cast<Container_UI_Lobby_Tab*>(_containerAlive.Get());
  }
  // Stores the type and tells the listeners, in order, when it changes.
  void MoveToTab(eLobbyTabType tabType);
  void AddTabChangedListener(ILobbyTabChangedListener* listener);
  void RemoveTabChangedListener(ILobbyTabChangedListener* listener);
  // Select, when a button has the type; else stores the type as MoveToTab does (false).
  bool SelectTab(eLobbyTabType tab);
  eLobbyTabType CurrentTab() const { return _currentTabType; }

  void OnSelected(eLobbyTabType type) override { MoveToTab(type); }
  void OnReselected(eLobbyTabType type) override;
  void OnClicked(eLobbyTabType type) override;

  // The bar open on the base layer, or none.
  static Bottom_Common_Menu* Opened();
  // The tab the open bar shows; League without an open bar.
  static eLobbyTabType GetCurrentTabType();
  // Selects the tab on the open bar; nothing without one.
  static void MoveTo(eLobbyTabType tab);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  ILobbyTabContainer* Container() const { return _containerAlive ? _container : nullptr; }

  ILobbyTabContainer* _container = nullptr;
  eng::ObjPtr<eng::Component> _containerAlive;
  eLobbyTabType _currentTabType = eLobbyTabType::Max;
  std::vector<ILobbyTabChangedListener*> _changeTabListener;
};

}  // namespace Corvel::Lobby

// The quick-match panel the lobby scene opens with the bar, and the side menu.
#include "lobby/popup_menu.h"   // IWYU pragma: export
#include "lobby/quick_match.h"  // IWYU pragma: export
