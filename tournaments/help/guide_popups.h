// The information guides: the common guide shows a localised title and a localised,
// scrollable description whose keys the opener passes ("INFO_TITLE", "INFO_DESC"); without
// them it keeps the template's texts. The lobby-event guide's whole content is its template.
// Both close on the back key.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class LayoutRect;
}  // namespace eng

namespace Corvel::UI::Popup {

class Popup_UI_Common_Guide : public UIKit::UICorvelPopup {
 public:
  enum class eParamType : int32_t { INFO_TITLE = 0, INFO_DESC = 1 };
  static std::string ParamKey(eParamType type) {
    return type == eParamType::INFO_TITLE ? "INFO_TITLE" : "INFO_DESC";
  }

  eng::ObjPtr<eng::Label> TitleText, DescText;
  eng::ObjPtr<eng::LayoutRect> ScrollContents;

  void OnEnter() override;
  bool OnBackButton() override;
};

class Popup_UI_Lobby_Event_Guide : public UIKit::UICorvelPopup {
 public:
  bool OnBackButton() override;
};

}  // namespace Corvel::UI::Popup
