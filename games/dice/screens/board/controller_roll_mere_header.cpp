/*
 * Keeps the dice header's banner-ad space, counter label and centre point for effects up to date.
 * Banner updates first ask ShouldShowBannerAd and then hide or try to show; the counter goes to
 * all layouts, while the centre is read from the displayed one.
 */
#include "games/dice/screens/board/controller_roll_mere_header.h"

#include <string>

#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/controller_zvm_loading_screen.h"

namespace Rollmere {

void Elements_Roll_Mere_Header::UpdateBannerAdVisibility(bool visible) {
  if (ShouldShowBannerAd()) {
    if (visible) {
      TryToShowBannerAd();
    } else {
      HideInternalBannerAd(false);
      SetBannerAdObjectActive(true);
    }
    return;
  }
  HideInternalBannerAd(true);
  SetBannerAdObjectActive(false);
}

void Elements_Roll_Mere_Header::TryToShowBannerAd() {
  // Without a UI manager the loading screen alone decides.
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ZVM::Controller_ZVM_Loading_Screen::isLoadingScreenVisible() ||
      (ui != nullptr && ui->IsViewDisplayed())) {
    HideInternalBannerAd(false);
    SetBannerAdObjectActive(true);
  }
}

void Elements_Roll_Mere_Header::RemapReferences(const eng::ObjectRemap& remap) {
  Elements_ZVM_Header::RemapReferences(remap);
  remap.Remap(boneyardCounterLabel);
  remap.Remap(headerCenter);
}

void Controller_Roll_Mere_Header::SetBoneyardCounter(int32_t count) {
  ForEachLayout([count](ZVM::Shell::Base_ZVM_Header_Elements* layout) {
    // Layouts arrive as the shell's base type, so one that is not a dice header, or has no label,
    // is skipped.
    auto* dice = dynamic_cast<Elements_Roll_Mere_Header*>(layout);
    if (dice != nullptr && dice->boneyardCounterLabel)
      dice->boneyardCounterLabel->SetText(std::to_string(count));
  });
}

eng::Vector2 Controller_Roll_Mere_Header::GetCenterPosition() const {
  auto* shown = dynamic_cast<Elements_Roll_Mere_Header*>(currentlyDisplayedElement());
  if (shown == nullptr || !shown->headerCenter) return eng::Vector2(0.0f, 0.0f);
  const eng::Rect rect = shown->headerCenter->GetRect();
  // Half the size is added to the rect's corner: x 100 with width 40 gives 120.
  return eng::Vector2(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
}

}  // namespace Rollmere
