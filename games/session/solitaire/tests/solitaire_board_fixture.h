// A Solitaire board screen on the base layer over a real rules engine: the test plays the
// game instance (it owns the router and the engine, passes logs on and advances the engine in
// 50 ms steps, one per frame) and answers the board's calls to the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/solitaire/solitaire_game.h"
#include "games/session/common/game_settings.h"
#include "games/session/solitaire/solitaire_render.h"
#include "games/session/solitaire/tests/solitaire_fixture.h"
#include "games/session/widgets/game_widgets.h"
#include "testing/ui_driver.h"

namespace solitaire_fixture {

// The board: piles at fixed screen points, labels, buttons and the drop area under them.
eng::SceneObject* BuildBoard();

// The result popup: its three score labels and an "OK" button bound to its OK.
eng::SceneObject* BuildResult();

class SolitaireBoardTest : public SolitaireTest,
                           public G::ISolitaireGameObject,
                           public G::SolitaireRender::LogInput {
 protected:
  SolitaireBoardTest();
  ~SolitaireBoardTest() override;
  void SetUp() override;
  void TearDown() override;

  // A game dealt classically from the deck text (the first 28 cards to the tableaus by rows,
  // the rest to the stock), shown on a new board; tune changes the engine's board before the
  // first step.
  G::SolitaireRender* Open(const std::string& deck, bool isReplay = false, bool isTutorial = false,
                           const std::function<void(Corvel::GameLogic::SolitaireGame&)>& tune = {});

  // Frames of 50 ms, each advancing the engine by one step first.
  void Step(int frames = 1);
  // Steps until the deal is over (at most 5 s).
  void Deal();

  // The log input.
  void AddLog(std::shared_ptr<So::Base_Game_Log> log) override;
  // The game object.
  void OpenResult() override;
  bool IsResultOpen() const override;
  void OnEndGame(bool isSkip) override;
  void BackToLobby() override;
  void OpenRules() override;
  void EndTutorial() override;
  void PauseForContinue() override;
  Corvel::GameLogic::IGameEventListener* EventRouter() override;

  G::SolitaireDeck* Tableau(int i);
  eng::Vector2 ScreenOf(const eng::SceneObject* object) const;
  std::vector<std::string> Names(const G::SolitaireDeck* deck) const;
  template <class L>
  int LogsOf() const {
    int n = 0;
    for (const auto& log : logs_) n += dynamic_cast<const L*>(log.get()) != nullptr ? 1 : 0;
    return n;
  }

  std::shared_ptr<Corvel::GameLogic::Router_Game_Event> router_;
  std::shared_ptr<Corvel::GameLogic::SolitaireGame> game_;
  eng::ObjPtr<G::SolitaireRender> board_;
  std::vector<std::shared_ptr<So::Base_Game_Log>> logs_;
  std::vector<std::string> calls_;
  std::function<void()> onResult_;
  int newGames_ = 0;
  rt::LifeToken life_;
  testing_support::UiDriver ui_{driver_};
};

// 52 names: tableau i's top card is listed first for i = 0, then by rows; every other card
// follows in the stock (the last one on top).
std::string DeckText(const std::vector<std::string>& first);

}  // namespace solitaire_fixture
