// The dice board as object templates, laid out over the whole screen: the game information
// panel with both totals at the top, the score card below it (one row per category: the
// category's icon, the player's cell named after the category and the opponent's score), the
// opponent's dice, the player's dice (each die a button that holds or releases it) and the
// action buttons (roll, score, free roll, spin) at the bottom. Every part sits at its own share
// of the screen, so a touch at a part's centre lands on that part whatever the screen's size.
// The match world registers the templates and names them in the UI manager's template paths,
// so the board's controllers are made from them when the UI manager first updates.
#pragma once

#include <memory>

namespace eng {
class SceneObject;
}

namespace Rollmere {
class Definitions_Roll_Mere_Face;
class Definitions_Roll_Mere_Lazy_Loading;
class Icons_Roll_Mere_Scoring;
}  // namespace Rollmere

namespace Rollmere::Template_Roll_Mere_Board {

// The names the templates are registered under.
inline constexpr const char* ScorecardName = "UI/Dice/Board/Scorecard";
inline constexpr const char* PlayerTrayName = "UI/Dice/Board/PlayerTray";
inline constexpr const char* OpponentTrayName = "UI/Dice/Board/OpponentTray";
inline constexpr const char* ActionButtonsName = "UI/Dice/Board/ActionButtons";
inline constexpr const char* GameInfoName = "UI/Dice/Board/GameInfo";
// The hit effects of dice landing on the score card, as the score-quality table and the
// animation parameters name them.
inline constexpr const char* ScoreQualitySmallName = "Effects/Dice/ScoreQualitySmall";
inline constexpr const char* ScoreQualityMediumName = "Effects/Dice/ScoreQualityMedium";
inline constexpr const char* ScoreQualityLargeName = "Effects/Dice/ScoreQualityLarge";
inline constexpr const char* OpponentLandingName = "Prefabs/Dice/Fx/OpponentLanding";

// New objects, each with its controller at the root and its one layout waiting switched off
// under "Layouts".
eng::SceneObject* BuildScorecard();
eng::SceneObject* BuildPlayerTray();
eng::SceneObject* BuildOpponentTray();
eng::SceneObject* BuildActionButtons();
eng::SceneObject* BuildGameInfo();

// A hit effect: a particle system of one second, its object named after the template's last
// part.
eng::SceneObject* BuildHitEffect(const char* name);

// Registers every builder under its name; registering again replaces them.
void Register();
// Names the registered templates in the board's template paths.
void SetPaths(Definitions_Roll_Mere_Lazy_Loading& paths);

// The dice's face art: a picture of its own for each symbol a face can carry (a face of
// several symbols shows the default one), over plain backings.
std::shared_ptr<Definitions_Roll_Mere_Face> FaceDefinitions();

// The number faces of the score card's upper rows: pips for standard games, digits for plus
// ones, a picture of its own for each number from 1 to 8.
std::shared_ptr<Icons_Roll_Mere_Scoring> ScoringIcons();

// The screen the board is drawn on: a root canvas covering the screen with the board's
// rectangle stretched over it, the table's pictures behind it and the gameplay layer over it.
inline constexpr const char* BackgroundPortraitName = "BackgroundPortrait";
inline constexpr const char* BackgroundLandscapeName = "BackgroundLandscape";
inline constexpr const char* GameplayUIName = "GameplayUI";
eng::SceneObject* BuildScreen();

}  // namespace Rollmere::Template_Roll_Mere_Board
