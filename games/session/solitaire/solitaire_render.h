// The Solitaire board screen: a window of the base layer holding the board's piles (stock,
// waste, four foundations, seven tableaus and the drag pile), the timer, score and undo
// displays and the bottom buttons. It never changes the game itself: the player's drags,
// taps and buttons become logs handed to the game-log input, and the rules answer with game
// events through the game's router, which the screen turns into pile reloads, animations,
// sounds and score displays.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/runtime/life_token.h"
#include "engine/tasks/task.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/ui_base.h"
#include "games/rules/common/game_log.h"
#include "games/rules/solitaire/solitaire_board.h"
#include "games/rules/solitaire/solitaire_game_log.h"
#include "games/rules/solitaire/solitaire_records.h"
#include "games/session/solitaire/solitaire_deck.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace eng {
class Graphic;
class Image;
class Label;
class Selectable;
class Sprite;
}  // namespace eng
namespace Corvel::GameLogic {
class Router_Game_Event;
class SolitaireGame;
}  // namespace Corvel::GameLogic

namespace Corvel::Game {

// What the board asks of the game that opened it.
class ISolitaireGameObject {
 public:
  virtual ~ISolitaireGameObject() = default;
  virtual void OpenResult() = 0;
  // Whether the game's result popup is open.
  virtual bool IsResultOpen() const = 0;
  virtual void OnEndGame(bool isSkipTutorial) = 0;
  virtual void BackToLobby() = 0;
  virtual void OpenRules() = 0;
  // Ends the tutorial running over the game (the tutorial's own end).
  virtual void EndTutorial() = 0;
  // Asks the continue-game object to pause the game (saves it and shows the pause popup).
  virtual void PauseForContinue() = 0;
  // The game's router, where the screen raises its own events.
  virtual GameLogic::IGameEventListener* EventRouter() = 0;
};

enum class StackStatus : int32_t { Null = 0, Begin = 1, Drag = 2, Drop = 3 };

struct SolitaireStack {
  StackStatus Status = StackStatus::Null;
  eng::ObjPtr<SolitaireDeck> From;
  eng::ObjPtr<SolitaireDeck> To;
  std::vector<eng::ObjPtr<SolitaireCard>> Group;
  eng::ObjPtr<SolitaireCard> Target;
};

struct SolitaireTutorialStack {
  StackStatus Status = StackStatus::Null;
  std::optional<GameLogic::Solitaire::CardDeck> From;
  std::optional<GameLogic::Solitaire::CardDeck> To;
  eng::Vector3 Origin;
  eng::ObjPtr<SolitaireCard> Target;
  int32_t SiblingIndex = 0;
};

class SolitaireRender : public UIBase {
 public:
  using Deck = GameLogic::Solitaire::CardDeck;
  using Card = GameLogic::Solitaire::Card_Playing;
  using LogInput =
      GameLogic::IGameLogInput<GameLogic::SolitaireGame, GameLogic::Solitaire::Base_Game_Log>;

  static constexpr const char* GAME_LOGIC = "GAME_LOGIC";
  static constexpr const char* GAME_OBJ = "GAME_OBJ";
  static constexpr const char* REPLAY = "REPLAY";
  static constexpr const char* TUTORIAL = "TUTORIAL";

  std::vector<eng::ObjPtr<SolitaireDeck>> foundations;
  std::vector<eng::ObjPtr<SolitaireDeck>> tableaus;
  eng::ObjPtr<SolitaireDeck> stock, waste, run;
  eng::ObjPtr<eng::Label> remainTime, score;
  eng::ObjPtr<eng::Selectable> buttonUnDo, buttonExit;
  eng::ObjPtr<eng::SceneObject> unDoCountRoot;
  eng::ObjPtr<eng::Label> unDoCount;
  eng::ObjPtr<eng::SceneObject> bottomRoot;
  eng::ObjPtr<eng::Image> StockBg;
  eng::ObjPtr<eng::Label> StockFreeCount;
  std::shared_ptr<eng::Sprite> StockFreeImg, StockImg;
  eng::ObjPtr<eng::Graphic> dropBox;
  std::vector<eng::ObjPtr<eng::SceneObject>> RootActiveScores, ActiveScores;

  // ---- set-up ----
  void OnEnter() override;
  void OnExit() override {}
  void OnUpdate(float deltaTime) override;
  void SetEventRouter(GameLogic::Router_Game_Event& router);
  void SetGameLogInput(LogInput* input) { GameLogInput = input; }
  void SetGameCache(std::shared_ptr<GameLogic::Solitaire::GameCache> cache) {
    GameCache = std::move(cache);
  }
  void SetGameLogic(std::shared_ptr<GameLogic::SolitaireGame> game) { GameLogic = std::move(game); }
  void SetGameObj(ISolitaireGameObject* gameObj) { GameObj = gameObj; }
  ISolitaireGameObject* GameObject() const { return GameObj; }
  void SetModes(bool isReplay, bool isTutorial) {
    IsReplay = isReplay;
    IsTutorial = isTutorial;
  }
  bool IsBackButton() const override { return true; }
  bool OnBackButton() override;

  bool Pause() const { return IsPause; }
  void SetPause(bool value);
  void SetPauseFlag(bool value) { IsPause = value; }
  void RunUnDo();

  // ---- pointer input from the card views, pile views and the drop area ----
  void OnBeginDrag(SolitaireCard* card, eng::PointerEventData& data);
  void OnDrag(SolitaireCard* card, eng::PointerEventData& data);
  void OnDrop(SolitaireCard* card, eng::PointerEventData& data);
  void OnDrop(SolitaireDeck* deck, eng::PointerEventData& data);
  // data null: a cancelled drag.
  void OnEndDrag(SolitaireCard* card, eng::PointerEventData* data);
  void OnPointerClick(SolitaireCard* card);
  void OnPointerClick(SolitaireDeck* deck);
  // The drop area's choice of a tableau for a drop at the pointer.
  void OnDropArea(eng::PointerEventData& data);

  // The nearest tableau to the screen point (vertical distances times weightY when below 1),
  // leaving out passOver; equal distances keep the earlier tableau. Empty, distance -1,
  // without tableaus.
  std::pair<SolitaireDeck*, float> GetMostNear(const eng::Vector3& screenPosition, float weightY,
                                               const SolitaireDeck* passOver) const;
  bool IsDrop(const Deck* deck) const;
  eng::Vector3 GetScreenPoint(const eng::Vector3& screenPosition) const;

  // ---- buttons ----
  void OnClickUnDo();
  void OnClickExit();
  void OnClickOption();
  void OnClickRules();
  void ForceExit();
  UIKit::No_UI_Message_Box_2_Ok* ExitPopup() const { return _exitPopup.Get(); }

  // ---- lookups ----
  SolitaireCard* GetCard(const Card& card) const;
  static SolitaireCard* GetCard(const std::vector<SolitaireCard*>& cards, const Card* card);
  SolitaireDeck* GetSolitaireDeck(const Deck& deck) const;
  SolitaireDeck* GetSolitaireDeck(GameLogic::Solitaire::DeckPosition position) const;
  SolitaireDeck* GetCardCollection(const Card& card) const;

  // ---- tutorial operations ----
  // Hides (or shows again) the view of that card of the shown board; false without one.
  bool HideCard(GameLogic::Solitaire::CardType type, bool hide);
  // Hides (or shows again) the pile view of that position; false without one.
  bool HideDeck(GameLogic::Solitaire::DeckPosition position, bool hide);
  // World positions of those views; empty without one.
  std::optional<eng::Vector3> GetCardWorldPosition(GameLogic::Solitaire::CardType type) const;
  std::optional<eng::Vector3> GetDeckWorldPosition(
      GameLogic::Solitaire::DeckPosition position) const;
  // A new view of that card of the shown board, made by the stock pile view (under it);
  // null without the card, the stock view or its template.
  SolitaireCard* CreateCard(GameLogic::Solitaire::CardType type);
  // A copy of the pile view of that position (placed beside it, under the same parent), bound
  // to the same model pile with views of its own; null without the pile view.
  SolitaireDeck* CreateDeck(GameLogic::Solitaire::DeckPosition position);

  void RunClear();
  // The tutorial drag draws over the tutorial window: the drag pile goes under its UI root and
  // comes back to the board when the drag is over (the window destroys what its root holds).
  void LiftRunOverTutorial();
  void ReturnRunHome();
  void SetUnDo(int32_t stackSize, int32_t used, int32_t continueUsed);
  void UpdateStockBG();
  void UpdateRemainTime();
  // "{0:00}:{1:00}", in red at 30 seconds or less.
  static std::string RemainTimeText(int32_t remainMs);

  // ---- events and animations ----
  void CreateBoard();
  eng::task::Task<void> ReloadBoard();
  void UpdateCards();
  void ForceUpdateCards();
  bool IsNotReadyCards() const;
  // The foundation piles the won cards fly to, for spades, clubs, diamonds and hearts.
  std::array<SolitaireDeck*, 4> AssignSuits() const;
  void SetScore(int32_t newScore, int32_t change);
  void SetFinishScore(int32_t newScore, int32_t change, float duration);
  void PlayActiveScore(const Card& card, int32_t change);
  void PlayActiveScore(eng::SceneObject* target, int32_t change, bool isUndo);
  void StopActiveScore();
  void UpdateActiveScore();
  void InitCurrentScoreInfo();
  eng::SceneObject* GetRootActiveScore(int32_t index) const;
  eng::SceneObject* GetActiveScore(int32_t index) const;

  // ---- state, readable by tests and the tutorial commands ----
  const std::optional<SolitaireStack>& GameStack() const { return _gameStack; }
  bool IsCreateBoard() const { return _isCreateBoard; }
  bool IsTurnStockWait() const { return _isTurnStockWait; }
  int32_t DisplayedScore() const { return _score; }
  int32_t UnDoStackCount() const { return unDoStackCount; }
  int32_t UnDoLimitCount() const { return unDoLimitCount; }
  int32_t UnDoContinueCount() const { return unDoContinueCount; }
  eng::SceneObject* CurrentScorePosition() const { return _currentScorePosition.Get(); }
  int32_t CurrentScoreValue() const { return _currentScoreValue; }
  bool IsDealing() const { return _dealing; }
  bool IsFinishing() const { return _finishing; }

 private:
  void SendLog(std::shared_ptr<GameLogic::Solitaire::Base_Game_Log> log);
  void DropOnDeck(SolitaireDeck* deck);
  void EndDrag(SolitaireCard* card, eng::PointerEventData* data);
  void ReturnCards();
  void SetDropBox(bool value);
  bool CheckMove(const Deck* from, const Deck* to, const Card& card) const;
  std::vector<SolitaireDeck*> AllDecks(bool withRun) const;
  void RaiseEvent(const GameLogic::IGameEvent& gameEvent);
  void PlayLanding(const Deck* to, std::size_t moved);

  void OnInitBoard();
  void OnBoardContinue(const GameLogic::Solitaire::Board_Continue& e);
  void OnWinGame(const GameLogic::Solitaire::WinGame& e);
  void OnTurnStock();
  void OnMoveCard(const GameLogic::Solitaire::MoveCard& e);
  void OnUnDo(const GameLogic::Solitaire::UnDo& e);
  void OnFailedInput(const GameLogic::Solitaire::Failed_Input& e);
  void OnGameOver(const GameLogic::Solitaire::GameOver& e);
  eng::task::Task<void> FireNewGameEvent(std::function<void()> complete);
  bool AnyPileReloading() const;
  eng::task::Task<void> FireGameWonEvent(std::function<void()> complete,
                                         GameLogic::Solitaire::IncScore score);

  std::weak_ptr<GameLogic::SolitaireGame> GameLogic;
  ISolitaireGameObject* GameObj = nullptr;
  LogInput* GameLogInput = nullptr;
  std::shared_ptr<GameLogic::Solitaire::GameCache> GameCache;
  std::optional<SolitaireStack> _gameStack;
  std::optional<SolitaireTutorialStack> _tutorialStack;
  // Where the drag pile lives on the board while a tutorial drag lifts it over the tutorial.
  eng::ObjPtr<eng::Transform> _runHome;
  int _runHomeIndex = -1;
  bool IsReplay = false;
  bool IsTutorial = false;
  bool IsPause = false;
  bool _isCreateBoard = false;
  bool _isTurnStockWait = false;
  bool _dealing = false;
  bool _finishing = false;
  int32_t _score = 0;
  int32_t unDoStackCount = 0, unDoLimitCount = 0, unDoContinueCount = 0;
  int32_t activeScoreIndex = 0;
  eng::ObjPtr<eng::SceneObject> _currentScorePosition;
  int32_t _currentScoreValue = 0;
  eng::ObjPtr<UIKit::No_UI_Message_Box_2_Ok> _exitPopup;
  rt::LifeToken _life;
};

}  // namespace Corvel::Game
