// The dice game's flow popups as object templates, each one layout for every device with the
// parts its controller and elements read, every button at its own share of the popup:
// - the skip-tutorial question ("KeepPractising" on the left, "Play" on the right);
// - the warning box (title, text, the never-again check box, "Close" and the six score icons);
// - the checkpoint (both scores and score boxes, the avatars and "Continue");
// - the scorecard popup (a row per score category: "<Category>Player" and
//   "<Category>Opponent", both upper bonuses, both totals, the avatars and "Close");
// - the upper-bonus and bonus five-of-a-kind info popup ("Header", both pages' texts, "Close");
// - the onboarding popup (title, a body per game type, "Close" and "Deal");
// - the flush how-to ("Continue");
// - the welcome and how-to-play paged popups of each game type (header, "Close", "Prev",
//   "Next", the page count and dots, and their pages' texts);
// - the hand-held first-game tutorial (the full-board blocker, the guide with its anchors,
//   the tooltip and the pointing hand);
// - the continue-game popup and the replay controls of a session's match.
// The match world registers them and names them in its template paths.
#pragma once

namespace eng {
class SceneObject;
}

namespace Rollmere {
class Definitions_Roll_Mere_Lazy_Loading;
}

namespace Rollmere::Template_Roll_Mere_Popups {

// The names the templates are registered under.
inline constexpr const char* SkipTutorialName = "UI/Dice/Popups/SkipTutorial";
inline constexpr const char* WarningName = "UI/Dice/Popups/Warning";
inline constexpr const char* CheckpointName = "UI/Dice/Popups/Checkpoint";
inline constexpr const char* ScorecardName = "UI/Dice/Popups/Scorecard";
inline constexpr const char* UpperBonusInfoName = "UI/Dice/Popups/UpperBonusInfo";
inline constexpr const char* BonusQuintzoInfoName = "UI/Dice/Popups/BonusQuintzoInfo";
inline constexpr const char* OnboardingName = "UI/Dice/Popups/Onboarding";
inline constexpr const char* FlushName = "UI/Dice/Popups/Flush";
inline constexpr const char* WelcomeName = "UI/Dice/Popups/Welcome";
inline constexpr const char* WelcomePlusName = "UI/Dice/Popups/WelcomePlus";
inline constexpr const char* HowToPlayName = "UI/Dice/Popups/HowToPlay";
inline constexpr const char* HowToPlayPlusName = "UI/Dice/Popups/HowToPlayPlus";
inline constexpr const char* HandheldTutorialName = "UI/Dice/Popups/HandheldTutorial";
inline constexpr const char* ContinueGameName = "UI/Dice/Popups/ContinueGame";
inline constexpr const char* ReplayControlsName = "UI/Dice/Popups/ReplayControls";

// New objects, each with its controller at the root.
eng::SceneObject* BuildSkipTutorial();
eng::SceneObject* BuildWarning();
eng::SceneObject* BuildCheckpoint();
eng::SceneObject* BuildScorecard();
// The info popup whose header and pages the UI manager fills for either rule.
eng::SceneObject* BuildInfo();
eng::SceneObject* BuildOnboarding();
eng::SceneObject* BuildFlush();
eng::SceneObject* BuildWelcome();
eng::SceneObject* BuildWelcomePlus();
eng::SceneObject* BuildHowToPlay();
eng::SceneObject* BuildHowToPlayPlus();
eng::SceneObject* BuildHandheldTutorial();
// The continue-game popup (its pause and times-up parts and the remaining time) in the
// session's embedded window, and the replay controls in theirs.
eng::SceneObject* BuildContinueGame();
eng::SceneObject* BuildReplayControls();

// Registers every builder under its name; registering again replaces them.
void Register();
// Names the registered templates in the template paths.
void SetPaths(Definitions_Roll_Mere_Lazy_Loading& paths);

}  // namespace Rollmere::Template_Roll_Mere_Popups
