/*
 * Runs one ad offer: entering reads the opener's callbacks, placement and reward, and a press
 * starts a task that awaits the video and reports through one of the callbacks. The task copies
 * what it needs from the popup before it waits, so the report does not depend on the popup still
 * existing. Entering again replaces the callbacks and enables the button once more.
 */
#include "shop/ads/popup_ui_advertisement.h"

#include <vector>

#include "engine/runtime/exception.h"
#include "engine/tasks/forget.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"
#include "framework/core/base/debug_log.h"
#include "net/protocol/shared_values.h"
#include "services/manager_advertisement.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::Popup {

void Popup_UI_Advertisement::OnEnter() {
  // Cleared first, so a showing opened without callbacks does not keep those of an earlier one.
  _successAction = {};
  _failedAction = {};
  TryGetParam(SUCCESS_CALLBACK, _successAction);
  if (Params && Params->Find(FAILED_CALLBACK) && !TryGetParam(FAILED_CALLBACK, _failedAction)) {
    throw rt::InvalidCastException("FAILED_CALLBACK is not a failure callback of a placement.");
  }
  // The placement may be boxed as a plain integer or as the enum. The integer is tried first; when
  // neither type fits, the value-initialised enum leaves placement at 0.
  int32_t placement = 0;
  if (!TryGetParam(PLACEMENT, placement)) {
    Plugins::RewardedAdPlacement typed{};
    TryGetParam(PLACEMENT, typed);
    placement = static_cast<int32_t>(typed);
  }
  _placement = static_cast<Plugins::RewardedAdPlacement>(placement);
  const eng::ObjPtr<Popup_UI_Advertisement> self(this);
  Util::Extension::SetOnClickListener(ShowRewardedAdButton.Get(), [self] {
    if (self) self->OnClicked_ShowRewardedAd();
  });
  // Undoes the disabling done by a press in an earlier showing.
  if (eng::Button* button = ShowRewardedAdButton.Get()) button->SetInteractable(true);
  std::vector<Shared::ItemTypeValue> rewards;
  if (TryGetParam(REWARD, rewards) && !rewards.empty()) {
    if (UIKit::Amount_UI_Currency* amount = CurrencyAmount.Get()) amount->Set(&rewards.front());
  }
}

bool Popup_UI_Advertisement::OnBackButton() {
  const eng::ObjPtr<Popup_UI_Advertisement> self(this);
  // Closing can destroy the popup, so the handle made beforehand decides whether the base step may
  // still run on it.
  Remove();
  if (!self) return false;
  return UICorvelPopup::OnBackButton();
}

void Popup_UI_Advertisement::OnClicked_ShowRewardedAd() {
  eng::task::Forget(ShowRewardedAd(eng::ObjPtr<Popup_UI_Advertisement>(this)));
}

eng::task::Task<void> Popup_UI_Advertisement::ShowRewardedAd(
    eng::ObjPtr<Popup_UI_Advertisement> self) {
  // Disabled before the wait, so a second press cannot start another video for the same offer.
  if (eng::Button* button = self->ShowRewardedAdButton.Get()) button->SetInteractable(false);
  const Plugins::RewardedAdPlacement placement = self->_placement;
  // The callbacks are the opener's: they run even when the popup went meanwhile.
  const SuccessAction success = self->_successAction;
  const FailedAction failed = self->_failedAction;
  // Nothing below this wait reads self; the local copies carry the result to the opener.
  const bool watched =
      co_await Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(placement);
  if (watched) {
    DebugLog::Log("[Popup_UI_Advertisement] ProcessShowRewardedAd success");
    if (success) success();
  } else {
    DebugLog::Log("[Popup_UI_Advertisement] ShowRewardedVideoAsync failed");
    if (failed) failed(placement);
  }
}

void Popup_UI_Advertisement::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(ShowRewardedAdButton);
  remap.Remap(CurrencyAmount);
}

}  // namespace Corvel::UI::Popup
