// The views over and beside the dice board as object templates, each one layout for every
// device with the parts its controller and elements read:
// - the toolbar, a strip along the bottom in portrait and a column beside the board in
//   landscape: the dice toolbar's "Settings" button, the shell's five slots ("MoreGames",
//   "Play", "Hint", "Leagues"; the Info slot is left empty, the dice game gives it nothing to
//   do) and the dice toolbar's "Preview" button, each in its holder;
// - the header: the sliding strip with its stats, its four button places and buttons, the
//   banner backing, the counter and the centre for effects;
// - the tooltip layer (its dimmer and a bubble per tail style, with its show clip);
// - the five-of-a-kind celebration (its title, clip, particle systems, rays and faces);
// - the emote bubbles (a bubble template per side with its in and out clips, and the emotes'
//   pictures).
// The match world registers them and names them in its template paths.
#pragma once

namespace eng {
class SceneObject;
}

namespace Rollmere {
class Definitions_Roll_Mere_Lazy_Loading;
}

namespace Rollmere::Template_Roll_Mere_Overlays {

inline constexpr const char* ToolbarName = "UI/Dice/Board/Toolbar";
inline constexpr const char* HeaderName = "UI/Dice/Board/Header";
inline constexpr const char* TooltipsName = "UI/Dice/Board/Tooltips";
inline constexpr const char* CelebrationName = "UI/Dice/Board/Celebration";
inline constexpr const char* BubblesName = "UI/Dice/Board/Bubbles";

eng::SceneObject* BuildToolbar();
eng::SceneObject* BuildHeader();
eng::SceneObject* BuildTooltips();
eng::SceneObject* BuildCelebration();
eng::SceneObject* BuildBubbles();

// Registers every builder under its name; registering again replaces them.
void Register();
// Names the registered templates in the template paths.
void SetPaths(Definitions_Roll_Mere_Lazy_Loading& paths);

}  // namespace Rollmere::Template_Roll_Mere_Overlays
