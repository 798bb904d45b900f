// The lobby's frame: the tab container that holds one page per bottom tab, the bottom tab bar,
// the top bar and the match bar. The bar and the container are told of each other by the
// lobby scene; selecting a tab on the bar shows that tab's page in the container.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/layout_rect.h"
#include "lobby/lobby_tab_type.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Lobby {

class Container_UI_Lobby_Tab : public UIKit::UICorvel {
 public:
  // The pages in the bar's order, with the bar's pagination group.
  void InitTabs(std::vector<eLobbyTabType> order, int pageGroup);
  // The container opens on its default tab.
  void SetDefaultTab(eLobbyTabType tab) {
    _defaultTab = tab;
    ShowTab(tab);
  }
  eLobbyTabType DefaultTab() const { return _defaultTab; }
  // Shows the tab's page; a tab outside the order is refused.
  bool ShowTab(eLobbyTabType tab);
  eLobbyTabType CurrentTab() const { return _currentTab; }
  const std::vector<eLobbyTabType>& Tabs() const { return _tabs; }
  int PageGroup() const { return _pageGroup; }

 private:
  std::vector<eLobbyTabType> _tabs;
  int _pageGroup = 0;
  eLobbyTabType _defaultTab = eLobbyTabType::Max;
  eLobbyTabType _currentTab = eLobbyTabType::Max;

 public:
  // The page component of a tab, set when the lobby builds its pages.
  void SetTabPage(eLobbyTabType tab, eng::Component* page);
  // The page of the shown tab; none before a tab is shown or for a tab without a page.
  eng::Component* CurSelectedTab() const;
  // The page of that tab, shown or not; none without one.
  eng::Component* TabPage(eLobbyTabType tab) const;

 private:
  std::map<eLobbyTabType, eng::ObjPtr<eng::Component>> _pages;
};

// Cloneable: its asset sets the tab order and default.
class Bottom_Common_Menu : public eng::Cloneable<Bottom_Common_Menu, UIKit::UICorvel> {
 public:
  // Set in the asset: the tabs from left to right, the pagination group, the default tab.
  std::vector<eLobbyTabType> TabOrder{eLobbyTabType::Shop, eLobbyTabType::Result, eLobbyTabType::League,
                                      eLobbyTabType::Quest};
  int PaginationGroup = 0;
  eLobbyTabType DefaultTab = eLobbyTabType::League;

  void SetTabContainer(Container_UI_Lobby_Tab* container) { _container = container; }
  Container_UI_Lobby_Tab* TabContainer() const { return _container.Get(); }
  // Selects the tab on the bar and shows it in the container; false for a tab the bar lacks.
  bool SelectTab(eLobbyTabType tab);
  eLobbyTabType CurrentTab() const { return _currentTab; }

  // The bar open on the base layer, or none.
  static Bottom_Common_Menu* Opened();
  // The tab the open bar shows; League without an open bar.
  static eLobbyTabType GetCurrentTabType();
  // Selects the tab on the open bar; nothing without one.
  static void MoveTo(eLobbyTabType tab);

 private:
  eng::ObjPtr<Container_UI_Lobby_Tab> _container;
  eLobbyTabType _currentTab = eLobbyTabType::Max;
};

class Top_Common_Menu : public UIKit::UICorvel {
 public:
  // The VIP element of the top bar (what the VIP tooltips point at) and its rolling part,
  // lifted above a tooltip so that a tap on it closes the tooltip.
  eng::ObjPtr<eng::LayoutRect> VIPTarget;
  eng::ObjPtr<eng::LayoutRect> vipRolling;
  eng::LayoutRect* GetVIPTransform_Target() const { return VIPTarget.Get(); }
};

// The lobby's menu screen.
class PopupMenu : public UIKit::UICorvel {};
class League_UI_LobbyMatch : public UIKit::UICorvel {};

}  // namespace Corvel::Lobby
