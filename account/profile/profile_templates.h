// The profile widgets the client's screens lay out, and the item unlock popup as the client
// ships it. The avatar: its avatar, border and background slots; the ceremony line: its basic
// and special texts, the achievement badge, the emoji and, when asked for, the edit button.
// The unlock popup: the decoration part (the avatar wearing the item, its text and the count of
// the others), the ceremony part (the player's avatar with the new line), and the claim and
// close buttons.
#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Account {
class Message_UI_Ceremony;
class UIAvatar;
}  // namespace Corvel::Account

namespace Corvel::UI::Templates {

inline constexpr const char* AchievementUnlockName = "Popup_UI_Achievement_Unlock";
inline constexpr const char* AchievementClaimButtonName = "Button_Unlock_Claim";
inline constexpr const char* AchievementCloseButtonName = "Button_Unlock_Close";

::Corvel::Account::UIAvatar* ProfileAvatar(eng::SceneObject* parent, const std::string& name,
                                           eng::Vector2 at, eng::Vector2 size);
// The edit button, when asked for, is named editButtonName.
::Corvel::Account::Message_UI_Ceremony* CeremonyLine(eng::SceneObject* parent,
                                                     const std::string& name, eng::Vector2 at,
                                                     const std::string& editButtonName);

eng::SceneObject* AchievementUnlockPopup();

}  // namespace Corvel::UI::Templates
