/*
 * Shows one reward in a popup that closes itself. Entry hides the objects of all settings, finds
 * the setting for the reward's type, fills the images and amount, then plays the open, box and
 * close animations in turn before removal. A missing reward or unmatched type logs an error and
 * removes the popup at the end of the frame. The waiting steps hold the popup by handle and test
 * it after each wait.
 */
#include "ui/kit/popups/popup_ui_common_daily_reward.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/image.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_components.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI {

void Popup_UI_Common_Daily_Reward::Setting::SetActive(bool active) const {
  for (const auto& object : ActiveObjects) {
    if (object) object->SetActive(active);
  }
}

std::shared_ptr<eng::Sprite> Popup_UI_Common_Daily_Reward::Setting::GetGiftImage() const {
  return LoadSprite(GiftSpriteGuid);
}

std::shared_ptr<eng::Sprite> Popup_UI_Common_Daily_Reward::LoadSprite(const std::string& guid) {
  ResourcesLoader* loader = ResourcesLoader::Instance();
  // An empty guid or absent loader gives null, which SetReward passes on to the gift image as its
  // sprite.
  if (guid.empty() || !loader) return nullptr;
  return loader->Load<eng::Sprite>(guid);
}

void Popup_UI_Common_Daily_Reward::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  Init();
  SetData();
}

void Popup_UI_Common_Daily_Reward::Init() {
  // SetReward only switches the matching setting on, so everything must be off before it;
  // otherwise objects of another reward type could stay visible.
  for (const Setting& setting : Settings) setting.SetActive(false);
}

const Popup_UI_Common_Daily_Reward::Setting* Popup_UI_Common_Daily_Reward::FindSetting(
    const Shared::ItemTypeValue* reward) const {
  if (!reward) return nullptr;
  // The first setting of a type wins over later duplicates. The result points into Settings, so it
  // holds only while that list is unchanged.
  for (const Setting& setting : Settings) {
    if (setting.Type == reward->type) return &setting;
  }
  return nullptr;
}

void Popup_UI_Common_Daily_Reward::SetData() {
  Shared::ItemTypeValue reward;
  const bool given = TryGetParam(RewardParam, reward);
  const Setting* setting = given ? FindSetting(&reward) : nullptr;
  if (!setting) {
    eng::Log::Error(kInvalidParam);
    StartRemoveNextFrame();
    return;
  }
  // Only the first amount field is filled; an empty list passes null, which SetReward skips.
  SetReward(reward, *setting, CurrencyAmounts.empty() ? nullptr : CurrencyAmounts[0].Get());
  StartPlayAnimationAndRemove("S_BONUSHIT_TIMEBONUS");
}

void Popup_UI_Common_Daily_Reward::SetReward(const Shared::ItemTypeValue& reward,
                                             const Setting& setting,
                                             UIKit::Amount_UI_Currency* currencyAmount) {
  setting.SetActive(true);
  if (GiftImage) GiftImage->SetSprite(setting.GetGiftImage());
  if (_iconImage) _iconImage->SetSprite(setting.icon1);
  if (_iconImage2) _iconImage2->SetSprite(setting.icon2);
  if (currencyAmount) currencyAmount->Set(&reward);
}

void Popup_UI_Common_Daily_Reward::StartPlayAnimationAndRemove(std::string soundCode) {
  // Taken before the start, because afterwards the popup may be gone and its members must not be
  // touched.
  eng::ObjPtr<Popup_UI_Common_Daily_Reward> self(this);
  // The start runs at once, while the popup is live.
  eng::task::Routine routine = eng::task::StartRoutine(
      this, [this, soundCode] { return coPlayAnimationAndRemove(soundCode); });
  // The sequence may end, and the popup close, at once.
  if (self) _sequence = std::move(routine);
}

void Popup_UI_Common_Daily_Reward::StartRemoveNextFrame() {
  eng::ObjPtr<Popup_UI_Common_Daily_Reward> self(this);
  eng::task::Routine routine =
      eng::task::StartRoutine(this, [self] { return coRemoveNextFrame(self); });
  if (self) _sequence = std::move(routine);
}

eng::task::Task<void> Popup_UI_Common_Daily_Reward::coPlayAnimationAndRemove(
    std::string soundCode) {
  // Not a coroutine itself: it turns the raw pointer into a handle at once, before the sequence
  // first waits.
  return PlayAnimationAndRemove(eng::ObjPtr<Popup_UI_Common_Daily_Reward>(this),
                                std::move(soundCode));
}

eng::task::Task<void> Popup_UI_Common_Daily_Reward::PlayAnimationAndRemove(
    eng::ObjPtr<Popup_UI_Common_Daily_Reward> self, std::string soundCode) {
  UIKit::Manager_Sound::Instance().PlaySound(soundCode);
  // The popup is still being entered: the stack takes it before the sequence may close it.
  co_await eng::task::Yield();
  // Tested after each wait, since the next line reads a state name from the popup.
  if (!self) co_return;
  co_await coPlayAnimation(self, self->PopupOpenAnimation);
  if (!self) co_return;
  co_await coPlayAnimation(self, self->BoxOpenAnimation);
  if (!self) co_return;
  co_await coPlayAnimation(self, self->PopupCloseAnimation);
  if (self) self->Remove();
}

// The state name is taken by value, so it outlives the popup if that is destroyed during the
// delay.
eng::task::Task<void> Popup_UI_Common_Daily_Reward::coPlayAnimation(
    eng::ObjPtr<Popup_UI_Common_Daily_Reward> self, std::string stateName) {
  if (!self || !self->Animator) co_return;
  self->Animator->Play(stateName);
  const float length = Util::Extension::GetClipLength(self->Animator.Get(), stateName);
  // A length of zero skips the wait, so the next state starts immediately; otherwise the popup
  // closes after the three lengths added together.
  if (length > 0.0f) co_await eng::task::Delay(static_cast<double>(length));
}

eng::task::Task<void> Popup_UI_Common_Daily_Reward::coRemoveNextFrame(
    eng::ObjPtr<Popup_UI_Common_Daily_Reward> self) {
  // SetData runs inside OnEnter, so removing directly would close the popup while it is still
  // being entered.
  co_await eng::task::WaitForEndOfFrame();
  if (self) self->Remove();
}

}  // namespace Corvel::UI
