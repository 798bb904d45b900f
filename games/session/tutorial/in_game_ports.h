// What the in-game tutorial steps need of the three games' screens. The games' screens sit above
// the tutorial library (they start tutorials through it), so each game's folder implements its
// port over its own screen and installs it at start-up; without an installed port the steps
// act as without the game's screen (they finish at once, with their error log where they have
// one).
//
//   Data::Tutorial::SetSolitaireTutorialPort(std::make_shared<SolitaireTutorialPort>());
//
// Objects handed out (copies, cells, rectangles) are engine objects: a step keeps them behind
// engine handles, so it notices when the game destroyed them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {
class LayoutRect;
class SceneObject;
}  // namespace eng
namespace Corvel::GameLogic {
class Router_Game_Event;
}

namespace Corvel::Data::Tutorial {

// The Solitaire board screen on the base layer and its game.
class ISolitaireTutorialPort {
 public:
  virtual ~ISolitaireTutorialPort() = default;
  // The router of the game on the board screen; none without a board or game.
  virtual GameLogic::Router_Game_Event* Router() = 0;
  virtual bool HasBoard() = 0;
  // A new pile view under parent bound to the model pile at the deck position, at scale 1 and
  // opaque white, standing where the real pile stands; none without a board or such a pile.
  // With settle, a copy holding cards waits one frame, then lays its cards out at once (not
  // playable with notPlayable); then the real pile is hidden and placed runs with the copy.
  // An empty copy (or one made without settle) hides the real pile and calls placed at once.
  // Nothing runs when the copy or the board is gone by then.
  virtual eng::SceneObject* PlaceDeckCopy(int32_t deckPosition, eng::SceneObject* parent,
                                          bool settle, bool notPlayable,
                                          std::function<void(eng::SceneObject* copy)> placed) = 0;
  virtual void HideDeck(int32_t deckPosition, bool hide) = 0;
  // A new face-up playable card view of the card type under parent, standing where the real
  // card stands; the real card is hidden. None without a board or card template.
  virtual eng::SceneObject* PlaceCardCopy(int32_t cardType, eng::SceneObject* parent) = 0;
  virtual void HideCard(int32_t cardType, bool hide) = 0;
  // Makes the card copy the pile copy's last card and glides the pile's cards into place over
  // duration seconds; complete runs after the glide (not when the pile copy went first).
  virtual void MoveCardCopy(eng::SceneObject* cardCopy, eng::SceneObject* deckCopy, float duration,
                            std::function<void()> complete) = 0;
  // A tap on a pile copy, as on the real pile.
  virtual void ClickDeckCopy(eng::SceneObject* deckCopy) = 0;
  // The board drops its drag state.
  virtual void RunClear() = 0;
  virtual eng::SceneObject* ExitButton() = 0;
};

// The Rozed board screen on the base layer, its card cells and its number-choice popup.
class IRozedTutorialPort {
 public:
  enum class BoardCall { Done, NoBoard, UnknownMessage };

  virtual ~IRozedTutorialPort() = default;
  // Shows or hides a card cell's content (its Root).
  virtual void ShowCellContent(eng::SceneObject* cell, bool show) = 0;
  // A new cell from the cell template under parent, open with onClick as its listener (called
  // with the cell's number), showing number, standing where target stands. None without the
  // template.
  virtual eng::SceneObject* CreateCellCopy(int32_t number, eng::SceneObject* parent,
                                           eng::SceneObject* target,
                                           std::function<void(int32_t number)> onClick) = 0;
  // The cell shows its daubed look at once.
  virtual void SetCellMarked(eng::SceneObject* cell) = 0;
  // One of the board screen's tutorial operations by its exact name.
  virtual BoardCall CallBoard(const std::string& message) = 0;
  // The board's bingo button; none without the board screen.
  virtual eng::SceneObject* RozedButton() = 0;
  // A new bingo button from its template under parent, with the real one's placement and the
  // look (can bingo or not); onClick runs on a click on it. None without template or board.
  virtual eng::SceneObject* CreateRozedButtonCopy(eng::SceneObject* parent, bool canRozed,
                                                  std::function<void()> onClick) = 0;
  virtual void SetRozedButtonLook(eng::SceneObject* button, bool canRozed) = 0;
  // The number-choice popup: whether it is open, dimming every candidate but number, its own
  // text box and cursor.
  virtual bool IsChoiceBallOpen() = 0;
  virtual void FocusChoiceNumber(int32_t number) = 0;
  virtual void SetChoiceText(bool show, const std::string& key, const std::string& anchorName,
                             float x, float y, int32_t arrow) = 0;
  virtual void SetChoiceCursor(eng::LayoutRect* rect) = 0;
};

// The bubble game screen on the base layer.
class IBubbleTutorialPort {
 public:
  virtual ~IBubbleTutorialPort() = default;
  // The screen's event router; none while the screen is not open.
  virtual GameLogic::Router_Game_Event* Router() = 0;
  // The screen's input lock (its lock flags).
  virtual void SetLock(int32_t flags) = 0;
  // The shooter's rectangle; none without one.
  virtual eng::LayoutRect* ShooterRect() = 0;
  // The outline operations by kind; false when the screen is not open.
  virtual bool OutlineRow(int32_t row, bool enable) = 0;
  virtual bool OutlineColor(const std::string& colorName, bool enable) = 0;
  virtual bool OutlinePos(int32_t x, int32_t y, bool enable) = 0;
  virtual bool OutlineShooter(bool enable) = 0;
  virtual bool OutlineAll(bool enable) = 0;
};

void SetSolitaireTutorialPort(std::shared_ptr<ISolitaireTutorialPort> port);
ISolitaireTutorialPort* SolitaireTutorialPort();
void SetRozedTutorialPort(std::shared_ptr<IRozedTutorialPort> port);
IRozedTutorialPort* RozedTutorialPort();
void SetBubbleTutorialPort(std::shared_ptr<IBubbleTutorialPort> port);
IBubbleTutorialPort* BubbleTutorialPort();

}  // namespace Corvel::Data::Tutorial
