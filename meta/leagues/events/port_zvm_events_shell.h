// What the events screens ask of the game shell, which sits above the events: the toolbar's
// top and showing state, the player's handedness, the badge template, the background canvas
// and the cross-promotion tray's toggles. The shell installs its implementation at start-up;
// without one the screens read a toolbar of no height, a left-handed player, no badge
// template and no tray.
#pragma once

#include "engine/core/transform.h"
#include "engine/runtime/delegate.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/widgets/kvx_badge.h"

namespace ZVM::Events {

class Port_ZVM_Events_Shell {
 public:
  using TrayToggled = rt::Delegate<void(bool)>;
  virtual ~Port_ZVM_Events_Shell() = default;

  // The standard UI's toolbar top (with what the playfield button adds).
  virtual float GetToolbarTop() = 0;
  // The toolbar's own top for a layout.
  virtual float GetToolbarTopPositionForLayout(const KVX::KVXLayout& layout) = 0;
  virtual bool IsToolbarShowing() = 0;
  virtual bool IsRightHandedMode() = 0;
  virtual const KVX::KVXBadge* GetBadgeTemplate() = 0;
  virtual eng::Transform* GetUIBackgroundCanvas() = 0;
  virtual void AddCrossPromoTrayToggledListener(const TrayToggled& listener) = 0;
  virtual void RemoveCrossPromoTrayToggledListener(const TrayToggled& listener) = 0;

  // The shell's lazy-loading templates of the events screens; none: the screen is not made.
  enum class LazyPath { EventsHub, PlayfieldButton, EventPrompt, RewardCollection };
  virtual const KVX::KVXStringBackedAsset* GetLazyPath(LazyPath which) {
    (void)which;
    return nullptr;
  }
  // The meta-game's audio hooks of the events hub.
  enum class AudioHook {
    EventHubOpen,
    EventHubClosed,
    EventHubBadgeButton,
    EventHubBadgeScreenArrowLeft,
    EventHubBadgeScreenArrowRight,
    EventHubBadgeScreenBackButton,
  };
  virtual void PlayAudioHook(AudioHook which) { (void)which; }
  virtual void SetHUDVisible(bool visible) { (void)visible; }
  virtual void ShowPlayMenu() {}
  virtual bool IsResultsScreenShown() { return false; }

  static void Install(Port_ZVM_Events_Shell* port);
  // Only the installed port uninstalls itself.
  static void Uninstall(Port_ZVM_Events_Shell* port);
  static Port_ZVM_Events_Shell* Get();
};

}  // namespace ZVM::Events
