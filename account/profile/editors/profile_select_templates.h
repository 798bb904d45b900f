// The avatar and decoration selection popups as the client ships them. The decoration popup has
// the live preview, the item's unlock texts, the avatar, border and background tabs with their
// warnings, the item list and the apply and close buttons; the avatar popup has the preview,
// the preset avatar list and the confirm and close buttons. Both lists build their rows from
// the decoration cell registered with the popups.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

inline constexpr const char* DecorationSelectName = "Popup_UI_Common_Decoration_Select";
inline constexpr const char* AvatarSelectName = "Popup_UI_Common_Avatar_Select";
inline constexpr const char* DecorationCellName = "Cell_UI_Decoration";
inline constexpr const char* SelectListName = "List_Select_Items";
inline constexpr const char* DecorationApplyName = "Button_Decoration_Apply";
inline constexpr const char* AvatarConfirmName = "Button_Avatar_Confirm";
inline constexpr const char* SelectCloseName = "Button_Select_Close";
// A decoration cell's marks: the picked item's frame, the worn item's tick, a locked item's
// padlock.
inline constexpr const char* DecorationSelectedName = "Mark_Selected";
inline constexpr const char* DecorationEquippedName = "Mark_Equipped";
inline constexpr const char* DecorationLockName = "Mark_Lock";

// Registers the list row both popups build their items from.
void RegisterDecorationCell();
eng::SceneObject* DecorationSelectPopup();
eng::SceneObject* AvatarSelectPopup();

}  // namespace Corvel::UI::Templates
