// The tooltip layer of the dice screens: at most one explanatory bubble at a time over a
// half-transparent dimmer; any touch dismisses it, a new request replaces it at once. The
// dice UI manager makes the layer under the UI root; the score card's category icons ask:
//   tooltips->TryDisplayTooltip({TooltipStyle::TailTopLeft, iconPosition, "ROLLMERE_..."});
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/runtime/life_token.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "games/dice/screens/settings_roll_mere_tooltip.h"

namespace eng {
class Image;
}

namespace KVX {
class KVXTweenerBase;
}

namespace Rollmere {

class Tooltip_Roll_Mere;

struct Mapping_Tooltip_Type {
  Settings_Tooltip::TooltipStyle tooltipStyle = Settings_Tooltip::TooltipStyle::TailTopLeft;
  eng::ObjPtr<Tooltip_Roll_Mere> tooltipPrefab;
};

class Elements_Roll_Mere_Tooltips
    : public eng::Cloneable<Elements_Roll_Mere_Tooltips, KVX::KVXMultiLayoutElementBase> {
 public:
  static constexpr float DIMMER_ALPHA = 0.5f;

  Elements_Roll_Mere_Tooltips() = default;
  Elements_Roll_Mere_Tooltips(const Elements_Roll_Mere_Tooltips& other);

  // The dimmer off.
  void Init();
  // The bubble of the request's style in place of any other, and the dimmer fading in.
  void DisplayTooltip(const Settings_Tooltip& settings);
  // Nothing while the dimmer fades; else the bubble goes and the dimmer fades out.
  void ClearTooltipIfNotAnimating();
  // The bubble and the dimmer go at once.
  void ForceClearTooltip();
  void FadeDimmer(bool fadeIn);
  Tooltip_Roll_Mere* currentTooltip() const { return currentTooltip_.Get(); }
  bool IsFading() const { return static_cast<bool>(fadeTween); }

  eng::ObjPtr<eng::Image> dimmer;
  std::vector<Mapping_Tooltip_Type> tooltipTypeMappings;
  std::shared_ptr<KVX::KVXTweenerBase> fadeTween;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetDimmerAlpha(float alpha);
  eng::ObjPtr<Tooltip_Roll_Mere> currentTooltip_;
  rt::LifeToken life_;
};

class Controller_Roll_Mere_Tooltips
    : public eng::Cloneable<Controller_Roll_Mere_Tooltips,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Tooltips>> {
 public:
  // The layouts with their dimmers off; every touch that starts dismisses the bubble.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void HandleLayoutChanged(KVX::KVXLayout layout) override;
  void HandleTouchStarted(eng::Vector2 screenPosition);
  // With the info gate closed the request clears instead of showing.
  void TryDisplayTooltip(const Settings_Tooltip& settings);
  void ClearAllTooltips();
  void ForceClearAllTooltips();

  // The gate of info popups and tooltips: closed while the board animates, while the match
  // deals, without a game in progress and during the end-of-game sequence.
  static bool ShouldShowInfoPopupOrTooltip();
  // Replaces the gate above (the dice UI manager's own, when it has one).
  std::function<bool()> gate;

 protected:
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};

}  // namespace Rollmere
