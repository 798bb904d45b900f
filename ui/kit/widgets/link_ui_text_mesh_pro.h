// Makes the links inside a rich text clickable. A link whose id names an eTextLinkType (its
// name or number) raises OnClickLink, which the owning window turns into an action; a link
// whose id is an https or store-page address is opened outside the application. Any other id
// (other schemes included, such as intent: or file:) does nothing beyond a warning.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/event.h"
#include "engine/runtime/named_enum.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {
class Label;
}

namespace Corvel::UI::Component {

RT_ENUM(eTextLinkType, int32_t,
        (OpenSupport, 0)(OpenSignIn, 1)(OpenDeleteAccount, 2)(OpenTermsAndConditions,
                                                              3)(OpenPrivacyPolicy, 4)(OpenHelp, 5)(
            OpenSettingPopupHowToPlay, 6)(OpenSignUp, 7)(OpenFindPassword, 8)(OpenVipRankGuide, 9)(
            SignOut, 10)(Custom, 11)(OpenWithdrawalCancel, 12)(OpenChangePassword, 13))

class Link_UI_Text_Mesh_Pro : public eng::Cloneable<Link_UI_Text_Mesh_Pro, eng::Behaviour>,
                              public eng::IPointerClickHandler {
 public:
  Link_UI_Text_Mesh_Pro() = default;
  // A copy keeps no subscriptions and takes its own object's text.
  Link_UI_Text_Mesh_Pro(const Link_UI_Text_Mesh_Pro& other) : Cloneable(other) {}

  rt::Event<eTextLinkType>& OnClickLink() { return _onClickLink; }
  // An id naming a link type (spelled as declared, or its number 0 to 13) raises OnClickLink;
  // an id OpenUrl may open is opened; any other id is ignored.
  void HandleLink(const std::string& id);

  // The link under the pointer (seen through the UI camera), if any, goes to HandleLink.
  void OnPointerClick(eng::PointerEventData& data) override;

 protected:
  void OnCreate() override;

 private:
  rt::Event<eTextLinkType> _onClickLink;
  eng::ObjPtr<eng::Label> _text;
};

}  // namespace Corvel::UI::Component
