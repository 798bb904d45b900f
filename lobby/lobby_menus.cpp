#include "lobby/lobby_menus.h"

#include <algorithm>

namespace Corvel::Lobby {

void Container_UI_Lobby_Tab::InitTabs(std::vector<eLobbyTabType> order, int pageGroup) {
  _tabs = std::move(order);
  _pageGroup = pageGroup;
}

bool Container_UI_Lobby_Tab::ShowTab(eLobbyTabType tab) {
  if (std::find(_tabs.begin(), _tabs.end(), tab) == _tabs.end()) return false;
  _currentTab = tab;
  return true;
}

bool Bottom_Common_Menu::SelectTab(eLobbyTabType tab) {
  if (std::find(TabOrder.begin(), TabOrder.end(), tab) == TabOrder.end()) return false;
  _currentTab = tab;
  if (Container_UI_Lobby_Tab* container = _container.Get()) container->ShowTab(tab);
  return true;
}

}  // namespace Corvel::Lobby
