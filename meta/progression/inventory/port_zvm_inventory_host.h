// What the inventory's screens ask of the game shell above them: its button and window
// sounds and its inventory header. The shell fills the slot while it lives; with no host the
// calls do nothing. A host call may destroy the screen that made it.
#pragma once

#include <cstdint>

namespace KVX {
class KVXIPresentableUIView;
}

namespace ZVM::Progression::Inventory {

class Port_ZVM_Inventory_Host {
 public:
  virtual ~Port_ZVM_Inventory_Host() = default;

  static Port_ZVM_Inventory_Host* installed();
  static void Install(Port_ZVM_Inventory_Host* host);
  // Clears the slot only when it holds the given host.
  static void Uninstall(const Port_ZVM_Inventory_Host* host);

  virtual void PlayButtonShortTapSound() {}
  virtual void PlayWindowInSound() {}
  virtual void PlayWindowOutSound() {}
  virtual void ShowInventoryHeaderForPopup(KVX::KVXIPresentableUIView* popup) { (void)popup; }
  virtual void DismissInventoryHeaderForPopup(KVX::KVXIPresentableUIView* popup) { (void)popup; }
  virtual void SyncDisplayedChargeCountForItemID(int32_t itemID) { (void)itemID; }
};

}  // namespace ZVM::Progression::Inventory
