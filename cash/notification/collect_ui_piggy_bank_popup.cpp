/*
 * Opens the popup and closes it again after a delay. Each entry takes a new number and starts a
 * detached wait that carries it, so a wait left over from an earlier entry cannot cut a later one
 * short.
 */
#include "cash/notification/collect_ui_piggy_bank_popup.h"

#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/ui/ui_manager.h"

namespace Corvel::Cash {

Collect_UI_Special_Product_Popup_Piggy_Bank* Collect_UI_Special_Product_Popup_Piggy_Bank::Open() {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  // Callers get null when the prefab table or the UI manager is not available.
  if (!prefabs || !ui) return nullptr;
  return ui->Add<Collect_UI_Special_Product_Popup_Piggy_Bank>(prefabs->UIRakebackAccumPopup,
                                                              eUILayer::BASE, nullptr);
}

void Collect_UI_Special_Product_Popup_Piggy_Bank::OnEnter() {
  const eng::ObjPtr<Collect_UI_Special_Product_Popup_Piggy_Bank> self(this);
  UIKit::UICorvelPopup::OnEnter();
  // The base entry and the sound can run code that destroys the popup, so it is tested after both,
  // before _entry is touched.
  if (!self) return;
  PlaySound(kCollectSound);
  if (!self) return;
  const int32_t entry = ++_entry;
  eng::task::Forget(CloseLater(self, static_cast<int32_t>(DelaySec * 1000.0f), entry));
}

eng::task::Task<void> Collect_UI_Special_Product_Popup_Piggy_Bank::CloseLater(
    eng::ObjPtr<Collect_UI_Special_Product_Popup_Piggy_Bank> self, int32_t milliseconds,
    int32_t entry) {
  co_await eng::task::DelayMs(milliseconds);
  // A popup gone, or entered again since (its own wait closes it), is left alone.
  if (!self || self->_entry != entry || !self->IsOpened()) co_return;
  self->Remove();
}

}  // namespace Corvel::Cash
