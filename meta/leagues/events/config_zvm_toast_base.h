// The toast record (what one toast shows and whom it tells) and the host interface the toast
// system asks whether toasts may be queued, shown and timed out.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/texture2d.h"
#include "framework/core/assets/kvx_asset.h"

namespace ZVM::Shell {

class Config_ZVM_Toast_Base {
 public:
  using Callback = std::function<void()>;
  using IconHandle = std::shared_ptr<KVX::AssetManagement::KVXAsset<eng::Texture2D>>;

  Config_ZVM_Toast_Base() = default;
  Config_ZVM_Toast_Base(std::string argText, IconHandle argIcon, float argShowDuration,
                        Callback argTappedCB, Callback argDismissedCB,
                        bool argShouldUnderlineTextIfTappable, Callback argShowingCB)
      : text(std::move(argText)),
        shouldUnderlineTextIfTappable(argShouldUnderlineTextIfTappable),
        icon(std::move(argIcon)),
        showDuration(argShowDuration),
        tappedCB(std::move(argTappedCB)),
        dismissedCB(std::move(argDismissedCB)),
        showingCB(std::move(argShowingCB)) {}
  virtual ~Config_ZVM_Toast_Base() = default;

  // A record no longer valid when its turn comes is skipped without any callback.
  virtual bool IsStillValid() { return true; }
  // Releases the icon the record owns.
  virtual void UnloadResources() {
    KVX::AssetManagement::UnloadSafely(icon);
    icon.reset();
  }

  std::string text;
  bool shouldUnderlineTextIfTappable = false;
  IconHandle icon;
  // Game seconds the toast stays once fully shown.
  float showDuration = 0.0f;
  Callback tappedCB;
  Callback dismissedCB;
  Callback showingCB;
  bool canBeDismissedEarly = true;
  // 0 keeps the view's own position; the X pair is carried for the game.
  float portraitYPosition = 0.0f;
  float landscapeYPosition = 0.0f;
  float portraitXPosition = 0.0f;
  float landscapeXPosition = 0.0f;
};

using Config_ZVM_Toast_Ptr = std::shared_ptr<Config_ZVM_Toast_Base>;

// What the toast system asks its host.
class ZVMIGameToastBehavior {
 public:
  virtual ~ZVMIGameToastBehavior() = default;
  // A true answer refuses the record.
  virtual bool CanEnqueueToast(const Config_ZVM_Toast_Base* config) = 0;
  // True lets a queued toast start.
  virtual bool CanDisplayToast() = 0;
  // True lets a shown toast's time run down this frame.
  virtual bool PerUpdateCanDismissToast() = 0;
};

}  // namespace ZVM::Shell
