// The ceremony guide popup as the client ships it: what a winning ceremony is and how to edit
// one, and the close button. The builder makes a fresh tree; whoever registers it decides its
// resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Account::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* CeremonyGuidePopupName = "Popup_UI_Ceremony_Guide";

eng::SceneObject* CeremonyGuidePopup();

}  // namespace Corvel::Account::Templates
