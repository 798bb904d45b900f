// A composed dice match whose screens are tapped as a player taps them: the league's screens
// made as its first update makes them, a game dealt to the player's turn, and taps at the centre
// of what is shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/event_system.h"
#include "framework/core/kvx_input_manager.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/tests/match_test_support.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "testing/ui_driver.h"

namespace match_test_support {

// The first object of that name shown at or under the root, or null.
inline eng::SceneObject* ShownUnder(eng::SceneObject* root, const std::string& name) {
  if (root == nullptr || !root->ActiveInHierarchy()) return nullptr;
  if (root->Name() == name) return root;
  for (eng::SceneObject* child : root->Children()) {
    if (eng::SceneObject* found = ShownUnder(child, name)) return found;
  }
  return nullptr;
}

class ScreensRun : public MatchRun {
 public:
  void SetUp() override {
    MatchRun::SetUp();
    if (!KVX::KVXInputManager::instance())
      eng::SceneObject::Create("Input")->AddComponent<KVX::KVXInputManager>();
    if (eng::EventSystem::Current() == nullptr)
      eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    taps = std::make_unique<testing_support::UiDriver>(*frames);
    // The league's screens, as its first update makes them.
    leagues->uiManager->InitUI();
  }

  // A standard game past the first games, dealt to the player's turn with no hint in the way.
  void Deal() {
    statistics.numStandardGamesEverDealt = 3;
    statistics.numPlusGamesEverDealt = 3;
    statistics.numGamesEverDealt = 6;
    driver->activeGameState()->SetGameType(GameType::Standard);
    driver->DealNextGame();
    ASSERT_TRUE(WaitForPlayerTurn());
    ui->hintBanner.CancelHintUI();
    ASSERT_TRUE(frames->TickUntil([this] { return ui->ShouldShowInfoPopupOrTooltip(); }, 600));
  }

  // The view on top of the UI manager's stack, as the component it is.
  template <class V>
  V* Top() const {
    return dynamic_cast<V*>(ui->GetTopDisplayedView());
  }

  // A tap at the centre of the named object shown under the root, once the view's show tween
  // ended; false when nothing of that name shows.
  bool TapOn(eng::SceneObject* root, const char* name) {
    frames->TickFor(1.0);
    eng::SceneObject* target = ShownUnder(root, name);
    if (target == nullptr) return false;
    taps->TapAt(taps->ScreenCenter(*target));
    frames->TickFor(1.0);
    return true;
  }

  std::unique_ptr<testing_support::UiDriver> taps;
};

}  // namespace match_test_support
