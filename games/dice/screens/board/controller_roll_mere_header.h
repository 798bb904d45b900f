// The dice game's header: the shell's header with a counter label, a centre point for effects
// and its own rule for the banner-ad space.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "meta/shell/ui/controller_zvm_header.h"

namespace eng {
class Label;
class LayoutRect;
}  // namespace eng

namespace Rollmere {

class Elements_Roll_Mere_Header
    : public eng::Cloneable<Elements_Roll_Mere_Header, ZVM::Shell::Elements_ZVM_Header> {
 public:
  // Banners wanted: a visible header tries to show one, a hidden one keeps its height and
  // the banner object on; no banners: the banner goes with the header's height and its object.
  void UpdateBannerAdVisibility(bool visible) override;
  // While the loading screen or any view is up, the banner hides and its object stays on.
  void TryToShowBannerAd() override;

  eng::ObjPtr<eng::Label> boneyardCounterLabel;
  eng::ObjPtr<eng::LayoutRect> headerCenter;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_Roll_Mere_Header
    : public eng::Cloneable<Controller_Roll_Mere_Header, ZVM::Shell::Controller_ZVM_Header> {
 public:
  // Every layout's counter label, in decimal.
  void SetBoneyardCounter(int32_t count);
  // The centre of the shown layout's header centre, in canvas space; the origin without one.
  eng::Vector2 GetCenterPosition() const;
};

}  // namespace Rollmere
