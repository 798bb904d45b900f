// The daily streak's prompts and screens, shown by the game's standard UI: the new-feature
// prompt, the freeze and no-ads prompts, the start-up and play-menu hub, the end-of-game screen
// and the earned no-ads time toast. The screens shown are held beside the UI, on its own scene
// object (Screens_ZVM_Daily_Streak), so they go with it. Callbacks may destroy the UI: nothing
// of it is touched after one unless it still lives. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ZVM::Shell {
class Manager_ZVM_Standard_UI;
}

namespace ZVM::Goals {

class Controller_ZVM_Daily_Streak_End_Game;
class Controller_ZVM_Daily_Streak_Hub;
enum class DailyStreakHubEntryPoint : int32_t;

using StreakScreenAction = std::function<void()>;

// The streak screens one standard UI shows, at most one of each kind.
class Screens_ZVM_Daily_Streak : public eng::Cloneable<Screens_ZVM_Daily_Streak> {
 public:
  // The UI's holder, made on first use; none without a UI.
  static Screens_ZVM_Daily_Streak* For(Shell::Manager_ZVM_Standard_UI* ui);
  // The UI's holder while it has one; none otherwise.
  static Screens_ZVM_Daily_Streak* Find(const Shell::Manager_ZVM_Standard_UI* ui);

  eng::ObjPtr<Controller_ZVM_Daily_Streak_End_Game> endGameScreen;
  eng::ObjPtr<Controller_ZVM_Daily_Streak_Hub> hub;
};

// The screens the UI shows now; none when it shows none.
Controller_ZVM_Daily_Streak_Hub* ShownDailyStreakHub(const Shell::Manager_ZVM_Standard_UI& ui);
Controller_ZVM_Daily_Streak_End_Game* ShownDailyStreakEndGame(
    const Shell::Manager_ZVM_Standard_UI& ui);

// The new-feature prompt shows once per raised flag (false without an available streak or
// flag); its play button, unless a game is in progress, records the "DailyStreakFirstPrompt"
// entry point and calls the UI's OnDailyStreakNewFeaturePromptPlayClicked. The freeze and
// no-ads prompts close on ZVM_CLOSE after calling onDismissed, and mark themselves seen; the
// UI's rewardPromptMessageBox holds them while they are on screen.
bool AttemptToShowDailyStreakNewFeaturePrompt(Shell::Manager_ZVM_Standard_UI& ui);
void ShowDailyStreakFreezePopup(Shell::Manager_ZVM_Standard_UI& ui, StreakScreenAction onDismissed);
void ShowDailyStreakNoAdsPopup(Shell::Manager_ZVM_Standard_UI& ui, StreakScreenAction onDismissed);

// The end-of-game screen is made under the root canvas, configured with argCallback and shown
// with the HUD hidden. The hub shows one at a time (a second request is ignored, its callback
// never run); it plays dailyStreakHubShown and clears the new-feature flag, and its own close
// dismisses it, shows the HUD and then runs argCallback. At start-up the hub is asked for when
// the streak says so, and the day of asking is recorded either way (false without a streak
// manager).
void ShowDailyStreakEndGameController(Shell::Manager_ZVM_Standard_UI& ui,
                                      StreakScreenAction argCallback);
void DismissDailyStreakEndGameController(Shell::Manager_ZVM_Standard_UI& ui);
bool AttemptShowDailyStreakHubStartup(Shell::Manager_ZVM_Standard_UI& ui,
                                      StreakScreenAction argOnDismissed);
void ShowDailyStreakHub(Shell::Manager_ZVM_Standard_UI& ui, DailyStreakHubEntryPoint entryPoint,
                        StreakScreenAction argCallback);
void DismissDailyStreakHubController(Shell::Manager_ZVM_Standard_UI& ui);

// The earned no-ads time toast: queued only while the UI's CanShowDailyStreakToast answers true.
void AttemptShowDailyStreakToast(Shell::Manager_ZVM_Standard_UI& ui);

}  // namespace ZVM::Goals
