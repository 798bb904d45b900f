// The promotion of the maker's other apps as the results screen meets it, least so far: the
// manager's setting for the alternative results layouts, and the results screen's tray, which
// opens below the results when it is ready and attached.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/component.h"
#include "engine/runtime/date_time.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace ZVM::CrossPromo {

class Manager_ZVM_Cross_Promo : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Cross_Promo> {
 public:
  bool useAlternateResultScreenUIForCrossPromoTray = false;

  // Whether the game's tray button wears a badge: a promotion not yet seen there.
  bool ShouldBadgeCrossPromoTray() const { return hasUnseenPromotion; }
  // The current promotion counts as seen.
  void ClearCrossPromoTrayBadge() { hasUnseenPromotion = false; }
  bool hasUnseenPromotion = false;

  // A burst promotion (a full-screen offer valid on set dates) is set up.
  bool cpxBurstConfigured = false;
  // Shows the burst promotion valid on the date, when online; whether one was shown. The
  // promotion's screen is installed by the app as burstDisplay.
  virtual bool DisplayBurstPromotionForDate(const rt::DateTime& date) {
    return cpxBurstConfigured && burstDisplay && burstDisplay(date);
  }
  std::function<bool(const rt::DateTime&)> burstDisplay;

  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}
};

// How the results screen's tray opens.
enum class ResultsTrayOpenAnimType : int32_t { None = 0, Scroll = 1, Bounce = 2 };

class Tray_ZVM_Cross_Promo_Result_Screen
    : public eng::Cloneable<Tray_ZVM_Cross_Promo_Result_Screen> {
 public:
  using OpenAnimTypeSelector = std::function<ResultsTrayOpenAnimType()>;
  // The tray's promotions laid out for the results screen.
  virtual void SetupCrossPromoResultsTray() {}
  // Asked each time the tray opens for the way it opens.
  void SetTrayOpenAnimTypeSelector(OpenAnimTypeSelector selector) { openAnimTypeSelector = std::move(selector); }
  ResultsTrayOpenAnimType NextOpenAnimType() const {
    return openAnimTypeSelector ? openAnimTypeSelector() : ResultsTrayOpenAnimType::None;
  }
  OpenAnimTypeSelector openAnimTypeSelector;

  virtual bool IsResultScreenTrayReady() { return isReady; }
  // Marks the tray attached.
  virtual void AttachCrossPromoTray() { trayIsAttached = true; }
  // Closes and hides it, marks it detached.
  virtual void DetachCrossPromoTray() {
    trayIsAttached = false;
    isOpen = false;
  }
  // Opens when ready and attached.
  virtual void OpenCrossPromoTray() { isOpen = isReady && trayIsAttached; }
  virtual float GetResultsTrayHeight(bool includeOffset) {
    return includeOffset ? trayHeight + trayOffset : trayHeight;
  }
  virtual void UpdateTrayOpenedPosition(bool aboveToolbar) { openedAboveToolbar = aboveToolbar; }
  virtual void HandleTrayLayoutChanged() {}
  virtual void UpdateCrossPromoTrayVisibility(bool visible) { isOpen = visible && trayIsAttached; }

  bool isReady = false;
  bool trayIsAttached = false;
  bool isOpen = false;
  bool openedAboveToolbar = true;
  float trayHeight = 0.0f;
  float trayOffset = 0.0f;
};

}  // namespace ZVM::CrossPromo
