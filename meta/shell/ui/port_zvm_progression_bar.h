// What the standard UI manager asks of the progression bar it holds: slide in and out, take
// touches, come to the front, show the newly earned titles, fill with earned experience and
// stop filling. The bar's owner fills the slot at start-up (Install/Uninstall); with no slot
// filled the manager treats the bar as absent. Every callback handed over runs at most once,
// may never run (a hide of a hidden bar, a fill during a fill), and may destroy the manager
// or the bar.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/vector3.h"
#include "framework/ui/views/kvx_layout.h"

namespace ZVM::Progression::UI {
class Controller_ZVM_Progression;
}

namespace ZVM::Shell {

class Port_ZVM_Progression_Bar {
 public:
  using Bar = ZVM::Progression::UI::Controller_ZVM_Progression;

  virtual ~Port_ZVM_Progression_Bar() = default;

  static Port_ZVM_Progression_Bar* installed();
  static void Install(Port_ZVM_Progression_Bar* port);
  // Clears the slot only when it holds the given port.
  static void Uninstall(const Port_ZVM_Progression_Bar* port);

  // onShown runs once the bar has slid in for the layout.
  virtual void ShowProgressionUI(Bar& bar, const KVX::KVXLayout& layout, bool argIsInteractable,
                                 std::function<void()> onShown) = 0;
  // onHidden runs once the bar has slid out; never for a bar that is not showing.
  virtual void HideProgressionUI(Bar& bar, std::function<void()> onHidden) = 0;
  virtual void SetInteractable(Bar& bar, bool argIsInteractable) = 0;
  virtual void BringToFront(Bar& bar) = 0;
  virtual void ShowTitlesUnlocked(Bar& bar) = 0;
  // The fill from particleOrigin; ignored (onComplete never runs) while a fill runs.
  virtual void StartProgressionAnimation(Bar& bar, const eng::Vector3& particleOrigin,
                                         uint32_t amount, std::function<void()> onComplete) = 0;
  // Ends a running fill; its completion runs only with useOnCompleteCallback.
  virtual void CancelAnimation(Bar& bar, bool useOnCompleteCallback) = 0;
  // The bar reads the player's level, experience and title again.
  virtual void ReloadView(Bar& bar) = 0;
};

}  // namespace ZVM::Shell
