#include "lobby/lobby_menus.h"

#include <algorithm>

#include "foundation/ui/ui_manager.h"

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

void Container_UI_Lobby_Tab::SetTabPage(eLobbyTabType tab, eng::Component* page) {
  _pages[tab] = eng::ObjPtr<eng::Component>(page);
}

eng::Component* Container_UI_Lobby_Tab::CurSelectedTab() const { return TabPage(_currentTab); }

eng::Component* Container_UI_Lobby_Tab::TabPage(eLobbyTabType tab) const {
  auto it = _pages.find(tab);
  return it == _pages.end() ? nullptr : it->second.Get();
}

bool Bottom_Common_Menu::SelectTab(eLobbyTabType tab) {
  if (std::find(TabOrder.begin(), TabOrder.end(), tab) == TabOrder.end()) return false;
  _currentTab = tab;
  if (Container_UI_Lobby_Tab* container = _container.Get()) container->ShowTab(tab);
  return true;
}

Bottom_Common_Menu* Bottom_Common_Menu::Opened() {
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  return ui ? ui->GetUIBase<Bottom_Common_Menu>(eUILayer::BASE) : nullptr;
}

eLobbyTabType Bottom_Common_Menu::GetCurrentTabType() {
  Bottom_Common_Menu* bar = Opened();
  return bar ? bar->CurrentTab() : eLobbyTabType::League;
}

void Bottom_Common_Menu::MoveTo(eLobbyTabType tab) {
  if (Bottom_Common_Menu* bar = Opened()) bar->SelectTab(tab);
}

}  // namespace Corvel::Lobby
