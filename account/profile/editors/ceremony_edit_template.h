// The ceremony editor as the client ships it: the player's avatar beside the preview of the
// chosen ceremony line, the Basic and Special tabs (each with its locked-choice warning), the
// basic list (one row a message) and the special list (the row of emojis, then one row a special
// element), the guide, apply and close buttons; and the rows and the emoji widget the lists make.
// The builders make fresh trees; whoever registers the popup decides its resource path and GUID.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Account::Templates {

// The resource name (below "UI/Prefabs/") the client registers the popup under.
inline constexpr const char* CeremonyEditPopupName = "Popup_UI_Ceremony_Edit";
// The rows of the lists and the emoji widget, under the same folder.
inline constexpr const char* CeremonyBasicRowName = "Cell_Ceremony_Basic";
inline constexpr const char* CeremonyEmojiRowName = "Cell_Ceremony_Emoji_Row";
inline constexpr const char* CeremonySpecialRowName = "Cell_Ceremony_Special";
inline constexpr const char* CeremonyEmojiName = "Button_Ceremony_Emoji";
// The emoji row's pool loads the emoji widget by the GUID the resource map gives its path.
inline constexpr const char* CeremonyEmojiPath = "ceremony_emoji";
inline constexpr const char* CeremonyEmojiGuid = "e1180000000000000000000000000003";
// The objects a player taps.
inline constexpr const char* CeremonyBasicTabName = "Toggle_Ceremony_Basic";
inline constexpr const char* CeremonySpecialTabName = "Toggle_Ceremony_Special";
inline constexpr const char* CeremonyApplyButtonName = "Button_Ceremony_Apply";
inline constexpr const char* CeremonyGuideButtonName = "Button_Ceremony_Guide";
inline constexpr const char* CeremonyCloseButtonName = "Button_Ceremony_Close";

eng::SceneObject* CeremonyEditPopup();
// Registers the rows and the emoji widget the popup's lists make, where its lists look for them.
void RegisterCeremonyEditCells();

}  // namespace Corvel::Account::Templates
