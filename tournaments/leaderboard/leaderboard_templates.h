// The room leaderboard popup as the client ships it: its ranked list (a vertical paging view of
// 400 by 800 with its pull-down and pull-up indicators, whose cells are ranking rows), the
// player's own row pinned under the list, the room texts and the bottom buttons (OK as
// "Button_Leaderboard_OK", collect, refund, close as "Button_Leaderboard_Close", the play-again
// variants).
// The builders make fresh, not yet initialised trees. The content's common prefab bundle ships
// the popup and the pinned row as ".prefab" files under their asset paths, each naming its
// builder by that path; the list's ranking row is registered by name with the engine's
// template registry.
#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace Corvel::UI::Leaderboard::Templates {

// The asset paths the content ships the popup and its pinned row under (also their builders'
// names).
inline constexpr const char* PopupPath = "Assets/Bundles/Common/Prefab_Bundle/Popup_UI_Leaderboard";
inline constexpr const char* BannerRowPath =
    "Assets/Bundles/Common/Prefab_Bundle/LeaderboardBannerRow";
// The list's cell template name.
inline constexpr const char* RankingRowName = "LeaderboardRankingRow";
// The OK and close buttons' object names.
inline constexpr const char* OkButtonName = "Button_Leaderboard_OK";
// The winner ceremony's animator states: the opening, then the idle it rests in.
inline constexpr const char* CeremonyOpenAnimKey = "Ceremony_Open";
inline constexpr const char* CeremonyIdleAnimKey = "Ceremony_Idle";
inline constexpr const char* CloseButtonName = "Button_Leaderboard_Close";

// The popup, its pinned row made from the template of the given key.
eng::SceneObject* Popup(const std::string& bannerRowGuid);
// A ranking row of 400 by 100 (the list's cell and the pinned row alike).
eng::SceneObject* RankingRow();

// Registers the ranking row by name and the popup and pinned row under their asset paths (the
// popup takes the pinned row's key the resource loader gives its path when built); registering
// again replaces them.
void RegisterLeaderboardTemplates();

}  // namespace Corvel::UI::Leaderboard::Templates
