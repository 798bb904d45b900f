// What the season pass asks of the game shell above it: the UI facade's hook for a season
// that has just started, and the profile's lending of timed frames while a season's paid
// track is active. The shell fills the slot while it lives (Install/Uninstall); with no host
// installed the calls do nothing. A host call may destroy the season pass manager or the
// screen that made it. The screens' hooks have empty defaults.
#pragma once

#include <cstdint>
#include <vector>

namespace KVX {
class KVXIPresentableUIView;
}

namespace ZVM::Progression::SeasonPass {

class Port_ZVM_Season_Pass_Host {
 public:
  virtual ~Port_ZVM_Season_Pass_Host() = default;

  static Port_ZVM_Season_Pass_Host* installed();
  static void Install(Port_ZVM_Season_Pass_Host* host);
  // Clears the slot only when it holds the given host.
  static void Uninstall(const Port_ZVM_Season_Pass_Host* host);

  virtual void OnNewSeasonPassStarted() = 0;
  virtual void UnlockTimedFrames(const std::vector<int32_t>& frameIds) = 0;
  virtual void LockTimedFrames(const std::vector<int32_t>& frameIds) = 0;

  // The facade's season pass screens and inventory header.
  virtual void ShowSeasonPassIAPPopup() {}
  virtual void SetInventoryHeaderShown(bool show, bool animate) {
    (void)show;
    (void)animate;
  }
};

}  // namespace ZVM::Progression::SeasonPass
