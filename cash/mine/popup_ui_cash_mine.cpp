#include "cash/mine/popup_ui_cash_mine.h"

#include <string>

#include "app/scenes/path_outgame_prefab.h"
#include "foundation/ui/ui_manager.h"

namespace Corvel::Cash {

namespace cash_mine_popups {

template <class T>
T* OpenMine(std::string App::UICashMine::*path, int32_t mineIndex) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  T* popup = ui->Add<T>(prefabs->m_cashMine.*path, eUILayer::BASE);
  if (popup) popup->MineIndex = mineIndex;
  return popup;
}

}  // namespace cash_mine_popups

Popup_UI_Cash_Mine_Event* Popup_UI_Cash_Mine_Event::Open(int32_t mineIndex) {
  return cash_mine_popups::OpenMine<Popup_UI_Cash_Mine_Event>(&App::UICashMine::Popup_UI_Cash_Mine_Event, mineIndex);
}

Popup_UI_Cash_Mine_Leaderboard* Popup_UI_Cash_Mine_Leaderboard::Open(int32_t mineIndex) {
  return cash_mine_popups::OpenMine<Popup_UI_Cash_Mine_Leaderboard>(&App::UICashMine::Popup_UI_Cash_Mine_Leaderboard,
                                                                   mineIndex);
}

}  // namespace Corvel::Cash
