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
  Manager_Sound::Instance().PlaySound(SoundCode.empty() ? kDefaultSoundCode : SoundCode, 1.0f);
}

void Player_UI_Sound::Start() {
  if (auto* button = GetSceneObject()->GetComponent<eng::Button>()) {
    button->OnClick().AddListener(rt::Bind(this, &Player_UI_Sound::PlaySound));
  }
}

void RegisterFoundationPorts() {
  Corvel::Util::FoundationPorts::SetCurrencyExchange(std::make_shared<CurrencyExchangePort>());
  Corvel::Util::FoundationPorts::SetSoundRequests(std::make_shared<SoundRequestsPort>());
  UI::Popup::RegisterNoticeMarksPort();
}

}  // namespace Corvel::UIKit
