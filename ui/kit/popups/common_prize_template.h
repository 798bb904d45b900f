// The compensation prize popup as the client ships it: the operator's message, three prize
// amounts and "Button_Prize_Claim". The builder makes a fresh tree; whoever registers it decides
// its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* CommonPrizeName = "UICommonPrize";

eng::SceneObject* CommonPrize();

}  // namespace Corvel::UI::Templates
