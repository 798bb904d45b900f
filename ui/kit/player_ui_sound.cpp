/*
 * Plays sounds by code through Manager_Sound, set off by clicks, by animation events or by an
 * object being enabled. Only Component_Sound_Game_Object keeps the returned player, because it has
 * to stop a loop later; the other two start a sound and let go of it.
 */
#include "ui/kit/player_ui_sound.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/popup_ui_notice.h"

namespace Corvel::UIKit {

void Player_UI_Sound::PlaySound() {
  // The default is written into the field, so SoundCode reads as the default from then on.
  if (SoundCode.empty()) SoundCode = kDefaultSoundCode;
  Manager_Sound::Instance().PlaySound(SoundCode, 1.0f);
}

void Player_UI_Sound::OnPointerClick(eng::PointerEventData&) {
  if (GetSceneObject()->GetComponent<eng::Button>() == nullptr) PlaySound();
}

void Player_Event_Sound::OnEnable() {
  if (SoundEvent == Event::OnEnable) PlaySound();
}

void Player_Event_Sound::PlaySound() {
  if (!SoundCode.empty()) Manager_Sound::Instance().PlaySound(SoundCode, 1.0f);
}

void Player_Event_Sound::OnAnimationEvent(const eng::AnimationEvent& event) {
  if (event.functionName == kPlaySoundEvent) PlaySound();
}

void Component_Sound_Game_Object::OnEnable() {
  // The code's start action may disable or destroy this object: its OnDisable has then run
  // already, so a loop it started is stopped here.
  const std::weak_ptr<const void> alive = _life.Watch();
  std::shared_ptr<Player_Sound> player = Manager_Sound::Instance().PlaySound(Code, 1.0f);
  // The life token is tested first: once it has expired the object is gone, and the checks after
  // it would touch freed memory.
  if (alive.expired() || !IsAlive() || !IsActiveAndEnabled()) {
    if (player && player->SoundData().IsLoop) player->Release();
    return;
  }
  _soundPlayer = std::move(player);
}

// Moving the player out empties the field, so a second disable finds nothing to release.
void Component_Sound_Game_Object::OnDisable() {
  // A one-shot sound is left to end by itself.
  std::shared_ptr<Player_Sound> player = std::move(_soundPlayer);
  if (!player || player->IsReleased() || !player->SoundData().IsLoop) return;
  // The player is released only while the sound manager still exists, which it may not during
  // shutdown.
  if (Manager_Sound::IsValidInstance()) player->Release();
}

void Player_UI_Sound::Start() {
  if (auto* button = GetSceneObject()->GetComponent<eng::Button>()) {
    button->OnClick().AddListener(rt::Bind(this, &Player_UI_Sound::PlaySound));
  }
}

void RegisterFoundationPorts() {
  Corvel::Util::FoundationPorts::SetCurrencyExchange(std::make_shared<CurrencyExchangePort>());
  Corvel::Util::FoundationPorts::SetSoundRequests(std::make_shared<SoundRequestsPort>());
  ::UI::Popup::RegisterNoticeMarksPort();
}

}  // namespace Corvel::UIKit
