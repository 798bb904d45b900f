// The server notice popup's object template as the client ships it: the notice's picture
// ("Picture"), its message ("Description"), the toggle that hides it for the rest of the day
// ("Toggle_NotToday") and "Button_Notice_Close"; the close press is handed to the popup while
// it lives. The builder makes a fresh, not yet initialised tree; whoever registers it decides
// its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource name (below "UI/Prefabs/") the client registers the popup under.
inline constexpr const char* NoticePopupName = "Popup_UI_Notice";

eng::SceneObject* NoticePopup();

}  // namespace Corvel::UI::Templates
