// The progression screens as object templates, for a game's template paths:
// - the progression bar (its title, level and experience texts, the fill with its material,
//   the coin the experience particles fly to, the title badge and titles panel, and the
//   daily-streak holder), shown and hidden by fading;
// - the level-up screen (the level with its shadow, the reward text and pictures, the
//   significant-level celebration and "Done");
// - the experience header of a won game (its clips' player, the texts with their shadow and
//   back, the bonus lines, and its standard and bonus clips).
// Every button sits at its own share of its screen, so a touch at its centre lands on it.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}

namespace ZVM::Progression::UI {
class List_ZVM_Title_Scroll;
}

namespace ZVM::Progression::Template_ZVM_Progression_Screens {

inline constexpr const char* ProgressionBarName = "UI/Progression/Bar";
inline constexpr const char* LevelUpName = "UI/Progression/LevelUp";
inline constexpr const char* ExperienceName = "UI/Progression/Experience";

// The asset path that loads the template registered under the name.
std::string AssetPath(const char* name);

eng::SceneObject* BuildProgressionBar();
// The bar's title list in the panel: the female and male tabs ("TabFemale", "TabMale") over a
// recycling scroll list of title cells ("TitleCell": name, unlock level, check and new badge).
UI::List_ZVM_Title_Scroll* BuildTitleList(eng::SceneObject* panel);
eng::SceneObject* BuildLevelUp();
eng::SceneObject* BuildExperience();

// Registers every builder under its name; registering again replaces them.
void Register();

}  // namespace ZVM::Progression::Template_ZVM_Progression_Screens
