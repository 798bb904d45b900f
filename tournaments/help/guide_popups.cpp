#include "tournaments/help/guide_popups.h"

#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI::Popup {

namespace guide_popups {

bool CloseOnBack(UIKit::UICorvelPopup& popup) {
  popup.Remove();
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  return false;
}

}  // namespace guide_popups

void Popup_UI_Common_Guide::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  if (ScrollContents) ScrollContents->SetAnchoredPosition(eng::Vector2());
  std::string key;
  if (TryGetParam(ParamKey(eParamType::INFO_TITLE), key) && TitleText) {
    TitleText->SetText(Util::FoundationPorts::GetString(key));
  }
  key.clear();
  if (TryGetParam(ParamKey(eParamType::INFO_DESC), key) && DescText) {
    DescText->SetText(Util::FoundationPorts::GetString(key));
  }
}

bool Popup_UI_Common_Guide::OnBackButton() {
  return guide_popups::CloseOnBack(*this);
}

bool Popup_UI_Lobby_Event_Guide::OnBackButton() {
  return guide_popups::CloseOnBack(*this);
}

}  // namespace Corvel::UI::Popup
