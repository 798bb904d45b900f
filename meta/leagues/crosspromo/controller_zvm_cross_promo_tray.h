// The tray that promotes the maker's other apps beside the game's toolbar, least so far: it
// becomes ready once its promotions are known, opens and closes in 0.25 s, and blocks the
// touches that land on it while it stands open. Callbacks waiting for the tray to be ready run
// once, in the order given, and may destroy the tray.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "framework/core/base/kvx_time_vals.h"

namespace KVX {
class KVXTimerBase;
}

namespace ZVM::CrossPromo {

class Controller_ZVM_Cross_Promo_Tray : public eng::Cloneable<Controller_ZVM_Cross_Promo_Tray> {
 public:
  static constexpr float TOGGLE_SECONDS = 0.25f;

  Controller_ZVM_Cross_Promo_Tray() = default;
  // A copy is not ready and has no callbacks waiting.
  Controller_ZVM_Cross_Promo_Tray(const Controller_ZVM_Cross_Promo_Tray& other);

  bool isTrayReady() const { return isTrayReady_; }
  // The promotions are known: the waiting callbacks run.
  void SetTrayReady();
  // At once when ready, else when the tray becomes ready.
  void RegisterCallbackForWhenTrayIsReady(std::function<void()> callback);
  // Opens a closed tray or closes an open one, moving for TOGGLE_SECONDS of game time.
  void ToggleTrayVisible();
  void ForceCloseTray();
  bool IsTrayOpen() const { return isOpen_; }
  bool IsTrayMoving() const { return static_cast<bool>(moving_); }
  // Only while open and not moving, for a point in blockingArea (screen space).
  bool IsTrayBlockingInput(const eng::Vector2& screenPoint) const;
  void DoUpdate(KVX::KVXTimeVals) {}

  eng::Rect blockingArea;

 protected:
  void OnDestroy() override;

 private:
  void OnMoved(KVX::KVXTimerBase*);

  bool isTrayReady_ = false;
  bool isOpen_ = false;
  std::shared_ptr<KVX::KVXTimerBase> moving_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace ZVM::CrossPromo
