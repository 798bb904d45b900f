// The more-games tray beside the game's toolbar: one elements view per layout (phone, tablet,
// orientations), toggled together. It becomes ready once every elements view is ready, then
// runs the callbacks waiting for it in the order given (and every later one at once). While
// the tray stands open, a touch that starts and ends outside it closes it; one that starts on
// it does not. The dice screens call DoUpdate every frame.
//
// Callbacks may destroy the tray: it stops where it is.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector2.h"
#include "framework/core/kvx_event.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "meta/leagues/crosspromo/elements_zvm_cross_promo_tray.h"

namespace ZVM::CrossPromo {

class Controller_ZVM_Cross_Promo_Tray
    : public eng::Cloneable<Controller_ZVM_Cross_Promo_Tray,
                            KVX::KVXMultiLayoutUI<UI::Elements_ZVM_Cross_Promo_Tray>> {
 public:
  static constexpr float TOGGLE_SECONDS = 0.25f;

  bool closeIfTouchedOutsideTray = true;
  bool isTrayReady_ = false;
  KVX::KVXEvent<> trayReady;
  // True when the tray was open or moving before the toggle, that is when it closes.
  KVX::KVXEvent<bool> onCrossPromoTrayToggled;
  std::vector<std::function<void()>> onTrayClosed;
  bool startedTouchInTray = false;

  Controller_ZVM_Cross_Promo_Tray() = default;
  // A copy is not ready and has no callbacks waiting.
  Controller_ZVM_Cross_Promo_Tray(const Controller_ZVM_Cross_Promo_Tray& other);

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void DoUpdate(KVX::KVXTimeVals timeVals) override;
  void HandleLayoutChanged(KVX::KVXLayout layout) override;

  // Only while the current elements view is open and still, for a point on it.
  bool IsTrayBlockingInput(const eng::Vector2& screenPoint) const;
  // At once when ready, else when the tray becomes ready (a missing callback is ignored).
  void RegisterCallbackForWhenTrayIsReady(std::function<void()> callback);
  void RegisterCallbackForWhenTrayIsClosed(std::function<void()> callback);
  // Opens a closed tray or closes an open one, every elements view moving for TOGGLE_SECONDS.
  void ToggleTrayVisible();
  // Closes every elements view that is open or opening.
  void ForceCloseTray();
  bool IsTrayReady() const { return isTrayReady_; }
  // Some elements view is open or moving.
  bool IsTrayVisible() const;
  bool IsTrayClosed() const;
  float GetHeightOfCurrentTrayElement() const;
  eng::Vector2 GetOpenedPositionOfCurrentTrayElement() const;
  void SetTrayOpenPosition(const eng::Vector2& position);

 protected:
  void OnDestroy() override;

 private:
  void HandleElementReady();
  void HandleElementClosed();
  void ApplyOutsideTouchRule();

  std::vector<std::function<void()>> waiting_;
};

}  // namespace ZVM::CrossPromo
