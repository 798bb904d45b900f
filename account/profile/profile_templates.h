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
class UIEmoji;
class UILevel;
}  // namespace Corvel::Account

namespace Corvel::UI::Templates {

inline constexpr const char* AchievementUnlockName = "Popup_UI_Achievement_Unlock";
inline constexpr const char* AchievementClaimButtonName = "Button_Unlock_Claim";
inline constexpr const char* AchievementCloseButtonName = "Button_Unlock_Close";

// The avatar's two looks, a radio pair on its own object: the item look (the avatar item's slot
// under the item root, between the background's and the border's) and the photo look (the photo
// under the photo root); the item look shows first. An avatar that already has its slots keeps
// them.
void AvatarLooks(::Corvel::Account::UIAvatar* avatar);
// The level widget's experience on its own object: the bar (fill and handle), the percentage
// over it and the tool tip's anchor above it; a tap on the bar asks for the tool tip.
void LevelExperience(::Corvel::Account::UILevel* level, eng::Vector2 at, eng::Vector2 size);

// An emoji with the item view that draws it.
::Corvel::Account::UIEmoji* EmojiView(eng::SceneObject* parent, const std::string& name,
                                      eng::Vector2 at, eng::Vector2 size);

::Corvel::Account::UIAvatar* ProfileAvatar(eng::SceneObject* parent, const std::string& name,
                                           eng::Vector2 at, eng::Vector2 size);
// The edit button, when asked for, is named editButtonName.
::Corvel::Account::Message_UI_Ceremony* CeremonyLine(eng::SceneObject* parent,
                                                     const std::string& name, eng::Vector2 at,
                                                     const std::string& editButtonName);

eng::SceneObject* AchievementUnlockPopup();

}  // namespace Corvel::UI::Templates
