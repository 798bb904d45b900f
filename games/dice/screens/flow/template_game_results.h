// The dice results screen as an object template: the one layout with the leagues header, the
// player's and the opponent's score boxes ("PlayerBox", "OpponentBox") with their totals,
// pictures and league points, the score copies the boxes fly from, the copy of the information
// panel's header ("HeaderCopy": totals, pictures and turn display), the trophy with its
// entrance clip and its first- and second-place pictures, the god rays and "Next".
// The match world registers it and names it in its template paths, so the screen opens at the
// end of every match.
#pragma once

#include <memory>

namespace eng {
class AnimationClip;
class SceneObject;
}  // namespace eng

namespace Rollmere::Template_Game_Results {

// The name the template is registered under, and the asset path that loads it.
inline constexpr const char* Name = "UI/Dice/Results";
inline constexpr const char* AssetPath = "Assets/Game/Resources/UI/Dice/Results.prefab";

// The league points' reveal on a score box (here and on the checkpoint): the points grow to
// their size over this many seconds, the wait before the results' animations are complete.
inline constexpr float kLeaguesPointsRevealSeconds = 0.5f;
std::shared_ptr<eng::AnimationClip> LeaguesPointsClip();

// A new screen object with its Controller_Game_Results at the root.
eng::SceneObject* Build();
// Registers Build under Name; registering again replaces it.
void Register();

}  // namespace Rollmere::Template_Game_Results
