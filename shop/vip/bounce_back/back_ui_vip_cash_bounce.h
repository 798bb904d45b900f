// The lobby's VIP cash bounce-back button. It shows while the bounce-back runs for the
// player's rank; on a day change, or a rank change, it asks the server for the bounce-back's
// state again and, while it applies to the rank, for the finished pot, whose offer it queues
// as a lobby event (once per pot). When the server marks the bounce-back red dot it owes a
// collect animation, played once the League tab shows with no popup open (several owed ones
// play once).
//
// Server answers are applied only when their error code is 0; a request out when the button
// is destroyed still applies its answer, and the button is left alone.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"

namespace eng {
class Animator;
class Button;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::VIP {

class Back_UI_Vip_Cash_Bounce : public eng::Cloneable<Back_UI_Vip_Cash_Bounce> {
 public:
  static constexpr const char* CollectState = "Back_UI_Vip_Cash_Bounce_Collect";
  static constexpr const char* CollectSound = "S_CASHBOUNCBACK_BOUNCEBACK";

  // One collect animation owed.
  struct Stock {};

  // Set on the template.
  eng::ObjPtr<eng::Animator> Animator;
  eng::ObjPtr<eng::SceneObject> Root;
  eng::ObjPtr<eng::SceneObject> SeasonalDecoRoot;
  // The button whose tap opens the information popup (OnClick); may be absent.
  eng::ObjPtr<eng::Button> ClickButton;
  float UpdateIntervalSec = 0.5f;
  float AnimDelaySec = 1.0f;

  Back_UI_Vip_Cash_Bounce() = default;
  Back_UI_Vip_Cash_Bounce(const Back_UI_Vip_Cash_Bounce& other);

  // Init with HasActivated.
  void Refresh();
  // A status held, running, for the rank, and its period not over.
  bool HasActivated() const;
  // Shows the button (or the seasonal decoration) and observes the day change, the red dots
  // and the VIP info, each once however often it is called.
  void Init(bool isActive);
  void Release();
  bool IsEnded() const;

  void UpdateInterval();
  void UpdateCheckEnding();
  void UpdateAnim();
  bool CanAnim() const;
  bool CheckCondition() const;
  // No popup open, or only the blocking indicator.
  static bool CheckOpenedPopup();
  void PlayAnim();
  void ClearRedDot();
  void AddStock();
  void InfoUpdateAsync();
  // Opens the information popup.
  void OnClick();

  bool IsActive() const { return _isActive; }
  std::size_t OwedAnimations() const { return _dataQ.size(); }
  bool IsPending() const { return _isPending; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  class Observer;
  friend class Observer;

  static eng::task::Task<void> InfoUpdate(eng::ObjPtr<Back_UI_Vip_Cash_Bounce> self);
  static eng::task::Task<void> PlayAnimAsync(eng::ObjPtr<Back_UI_Vip_Cash_Bounce> self,
                                             int32_t delayMs);

  std::shared_ptr<Observer> _observer;
  double _lastTime = 0.0;
  bool _isPending = false;
  std::deque<Stock> _dataQ;
  bool _isActive = false;
};

}  // namespace Corvel::UI::VIP
