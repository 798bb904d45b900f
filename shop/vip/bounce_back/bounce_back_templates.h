// The lobby's cash bounce-back button as the client ships it: placed on the League tab's page,
// its shown root with the button that opens the information popup, and an animator whose
// collect state plays when a bounce-back is collected.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::VIP::Templates {

inline constexpr const char* BounceBackButtonName = "Back_UI_Vip_Cash_Bounce";

// Builds the button under the parent (the League tab's page root) and returns its object.
eng::SceneObject* AddBounceBackButton(eng::SceneObject* parent);

}  // namespace Corvel::UI::VIP::Templates
