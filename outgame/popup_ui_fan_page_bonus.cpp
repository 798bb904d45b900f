/*
 * Runs the fan page bonus popup from opening to removal, with one flag deciding whether a press
 * counts. SetData closes the flag, binds the button and starts the open animation; the end of that
 * animation opens the flag, and the first accepted press closes it again and starts the closing
 * sequence. The animation coroutines hold the popup by a liveness pointer, since it can be
 * destroyed while they wait.
 */
#include "outgame/popup_ui_fan_page_bonus.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Outgame {

void Popup_UI_Fan_Page_Bonus::SetTakeOpen(bool open) {
  _takeOpen = open;
  // The flag and the button change together; the flag alone still guards the press when no button
  // is set.
  if (CollectButton) Util::Extension::SetButtonEnable(CollectButton.Get(), open, false);
}

void Popup_UI_Fan_Page_Bonus::SetData() {
  // Cleared first, so that an opening without the parameter does not keep an earlier reward.
  _reward = Shared::ItemTypeValue{};
  const bool given = TryGetParam(RewardParam, _reward);
  SetTakeOpen(false);
  if (CollectButton) {
    eng::ObjPtr<Popup_UI_Fan_Page_Bonus> self(this);
    // The listener captures the liveness pointer instead of this, so a press that outlives the
    // popup does nothing.
    Util::Extension::SetOnClickListener(CollectButton.Get(), [self] {
      if (self) self->OnClickTakeReward();
    });
  }
  // A missing parameter and a reward type without a setting end the same way: no setting, and the
  // popup removes itself.
  const Setting* setting = given ? FindSetting(&_reward) : nullptr;
  if (!setting) {
    StartRemoveNextFrame();
    return;
  }
  SetReward(_reward, *setting, CurrencyAmounts.empty() ? nullptr : CurrencyAmounts[0].Get());
  eng::ObjPtr<Popup_UI_Fan_Page_Bonus> self(this);
  eng::task::Routine routine =
      eng::task::StartRoutine(this, [self] { return coPlayOpenAnimation(self); });
  // The handle goes into a member, so it is stored only if the popup still exists after the
  // routine was started.
  if (self) _opening = std::move(routine);
}

eng::task::Task<void> Popup_UI_Fan_Page_Bonus::coPlayOpenAnimation(
    eng::ObjPtr<Popup_UI_Fan_Page_Bonus> self) {
  UIKit::Manager_Sound::Instance().PlaySound("S_POPUP_IN");
  co_await coPlayAnimation(self, self->PopupOpenAnimation);
  if (self) self->SetTakeOpen(true);
}

void Popup_UI_Fan_Page_Bonus::OnClickTakeReward() {
  // Before the open animation has finished, or once taken, a press does nothing.
  if (!_takeOpen) return;
  // Closed before the animation starts, so a second press stops at the check above.
  SetTakeOpen(false);
  StartPlayAnimationAndRemove("S_BONUSHIT_FANPAGE");
}

eng::task::Task<void> Popup_UI_Fan_Page_Bonus::coPlayAnimationAndRemove(std::string soundCode) {
  // Not a coroutine itself: the static one it starts holds a liveness pointer in its frame, not
  // this.
  return PlayTakeAndRemove(eng::ObjPtr<Popup_UI_Fan_Page_Bonus>(this), std::move(soundCode));
}

eng::task::Task<void> Popup_UI_Fan_Page_Bonus::PlayTakeAndRemove(
    eng::ObjPtr<Popup_UI_Fan_Page_Bonus> self, std::string soundCode) {
  UIKit::Manager_Sound::Instance().PlaySound(soundCode);
  co_await coPlayAnimation(self, self->BoxOpenAnimation);
  // Each wait may outlast the popup, so it is checked again before its next animation is read or
  // it is removed.
  if (!self) co_return;
  UIKit::Manager_Sound::Instance().PlaySound("S_POPUP_OUT");
  co_await coPlayAnimation(self, self->PopupCloseAnimation);
  if (self) self->Remove();
}

}  // namespace Corvel::Outgame
