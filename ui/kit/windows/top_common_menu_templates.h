// The top bar's object template as the client ships it. The builder makes a fresh, not yet
// initialised tree; whoever registers it decides its resource path and GUID.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource name (below "UI/Prefabs/") the client registers the bar under.
inline constexpr const char* TopCommonMenuName = "Top_Common_Menu";

// A Top_Common_Menu 160 high across the top of the screen: the profile button
// ("Button_Profile") holding the avatar and level places, the gem, cash and ticket amounts
// ("Text_Gem", "Text_Cash", "Text_Ticket") each on its button ("Button_Gem", "Button_Cash",
// "Button_Ticket") with its collect target, the settings button ("Button_Settings", opening the
// side menu of sideMenuGuid), the VIP strip's place ("VIP", a button) and the hidden withdrawal
// mask.
eng::SceneObject* TopCommonMenu(const std::string& sideMenuGuid);

}  // namespace Corvel::UI::Templates
