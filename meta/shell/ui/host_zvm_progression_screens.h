// The shell's answers to the season pass, inventory and customisation screens: the UI
// manager's season pass and inventory header hooks, the profile's lending of timed frames,
// the audio bank's window and button sounds and the manager's loading indicator.
//
// The registered standard UI manager owns one and installs it when it is created, and removes
// it when it goes (each slot is cleared only while it still holds this host):
//   progressionHosts_->InstallAll();    // OnCreate
//   progressionHosts_->UninstallAll();  // OnDestroy and the destructor
// Every call goes to the manager only while it lives; without it (or without a profile or an
// audio manager) the call does nothing. A hook of the manager may destroy it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "meta/progression/customization/controller_zvm_customize_preview.h"
#include "meta/progression/inventory/port_zvm_inventory_host.h"
#include "meta/progression/season_pass/port_zvm_season_pass_host.h"

namespace ZVM::Shell {

class Manager_ZVM_Standard_UI;

class Host_ZVM_Progression_Screens final
    : public ZVM::Progression::SeasonPass::Port_ZVM_Season_Pass_Host,
      public ZVM::Progression::Inventory::Port_ZVM_Inventory_Host,
      public ZVM::Customization::UI::Port_ZVM_Customize_Host {
 public:
  explicit Host_ZVM_Progression_Screens(Manager_ZVM_Standard_UI* owner);
  ~Host_ZVM_Progression_Screens() override;

  // Fills the three slots with this host.
  void InstallAll();
  // Clears each slot that holds this host.
  void UninstallAll();

  // The season pass.
  void OnNewSeasonPassStarted() override;
  void UnlockTimedFrames(const std::vector<int32_t>& frameIds) override;
  void LockTimedFrames(const std::vector<int32_t>& frameIds) override;
  void ShowSeasonPassIAPPopup() override;
  void SetInventoryHeaderShown(bool show, bool animate) override;

  // The inventory's popups.
  void PlayButtonShortTapSound() override;
  void PlayWindowInSound() override;
  void PlayWindowOutSound() override;
  void ShowInventoryHeaderForPopup(KVX::KVXIPresentableUIView* popup) override;
  void DismissInventoryHeaderForPopup(KVX::KVXIPresentableUIView* popup) override;
  void SyncDisplayedChargeCountForItemID(int32_t itemID) override;

  // The customisation screens: the indicator with no cancel, no visual delay, not cancellable
  // (0 without the manager or its indicator).
  uint32_t ShowLoadingIndicator() override;
  void DismissLoadingIndicator(uint32_t operationId) override;
  void PlayButtonTapSound() override;
  // A copy of the manager's badge template (none without it or when it holds no badge).
  eng::SceneObject* CreateStandardBadge(eng::SceneObject* parent) override;

 private:
  eng::ObjPtr<Manager_ZVM_Standard_UI> owner_;
};

}  // namespace ZVM::Shell
