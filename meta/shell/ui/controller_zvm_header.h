// The shell's header: the strip at the top of the game screen. A controller
// (Controller_ZVM_Header) on the framework's multi-layout screen holds one elements view per
// supported layout; queries go to the displayed one.
//
// Banner space: the header asks whether the player and the current layout get a banner (the
// standard app manager's ShouldPlayfieldBannerAdsBeEnabledForPlayer, then the standard UI
// manager's ShouldCurrentLayoutEnableHeaderBannerAds; no banner without either manager) and,
// when they do and the header is visible, lets its elements view try to show one. The shell
// shows nothing itself: a game's elements view overrides TryToShowBannerAd. The controller
// re-checks at its first update's subscriptions: when the first view is pushed onto the
// empty stack (onViewBlocked) and when the last one is popped (onLastViewPopped).
//
// An elements view's TryToShowBannerAd may destroy the header or the managers; the header
// then stops where it is.
#pragma once

#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"

namespace ZVM::Shell {

class Manager_ZVM_Standard_UI;

// The elements views of the header, one per layout.
class Base_ZVM_Header_Elements : public KVX::KVXMultiLayoutElementBase {
 protected:
  Base_ZVM_Header_Elements() = default;
  Base_ZVM_Header_Elements(const Base_ZVM_Header_Elements&) = default;
};

class Elements_ZVM_Header : public eng::Cloneable<Elements_ZVM_Header, Base_ZVM_Header_Elements> {
 public:
  // Lets the banner show when the header is visible and banners are supported.
  virtual void UpdateBannerAdVisibility(bool visible);
  // Shows nothing in the shell; a game's header shows its banner here.
  virtual void TryToShowBannerAd() {}
  // The player and the current layout get a banner.
  bool areBannerAdsSupported() const;
  bool ShouldShowBannerAd() const { return areBannerAdsSupported(); }
  // No banner space in the shell.
  float GetBannerAdSpaceHeight() const { return 0.0f; }
  bool BannerAdSpaceActive() const { return false; }
  virtual void HideInternalBannerAd(bool /*argResetHeight*/) {}
};

class Controller_ZVM_Header
    : public eng::Cloneable<Controller_ZVM_Header, KVX::KVXMultiLayoutUI<Base_ZVM_Header_Elements>> {
 public:
  // The framework's first update, then the banner re-check on the UI manager's first push
  // and last pop.
  void DoFirstUpdate() override;
  // The displayed elements view's UpdateBannerAdVisibility(true), when it is a header view.
  void UpdateBannerAdVisibility();
  void HideInternalBannerAd() {}

 protected:
  void OnDestroy() override;

 private:
  void StopListening();

  eng::ObjPtr<Manager_ZVM_Standard_UI> listeningTo_;
};

}  // namespace ZVM::Shell
