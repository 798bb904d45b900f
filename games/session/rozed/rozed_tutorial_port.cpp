/*
 * Serves the tutorial steps' calls by looking up the open board or number-choice popup afresh and
 * forwarding to it, so no screen pointer is kept between calls. A copied cell or bingo button is
 * instantiated from its prefab path under the parent the step gives, with a listener component
 * added to it that carries the step's callback. When the screen a call needs is not open, the
 * answer is null, false or NoBoard, or the call does nothing. The port object has no state of its
 * own; registration hands one shared instance to the tutorial data.
 */
#include "games/session/rozed/rozed_tutorial_port.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_choice_ball.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/tutorial/in_game_ports.h"
#include "games/session/tutorial/ui_text_box.h"
#include "games/session/widgets/game_widgets.h"

namespace Corvel::Game::Rozed {

// On a copied cell: its taps go to the tutorial step that made it.
class Tutorial_Cell_Listener : public eng::Cloneable<Tutorial_Cell_Listener>,
                               public UI_Rozed_Board::IListener {
 public:
  // May be left empty, in which case a tap on the copy is ignored.
  std::function<void(int32_t)> onClick;
  void OnClick(UI_Rozed_Board* cell) override {
    // Held for the call: the step may destroy the cell (and this listener) from inside.
    const std::function<void(int32_t)> action = onClick;
    // Passes the number the cell holds at the tap, which CreateCellCopy set with SetNumber.
    if (action && cell) action(cell->Number());
  }
};

// On a copied bingo button: its clicks go to the tutorial step that made it.
class Tutorial_Button_Listener : public eng::Cloneable<Tutorial_Button_Listener>,
                                 public App::UI_Rozed_RozedButton::IListener {
 public:
  std::function<void()> onClick;
  void OnClick(App::UI_Rozed_RozedButton*) override {
    // Copied for the same reason as in Tutorial_Cell_Listener: a std::function must not be
    // destroyed while it runs.
    const std::function<void()> action = onClick;
    if (action) action();
  }
};

namespace rozed_tutorial_port {

using Board = UI::UI_Rozed_Gameboard;
using BoardCall = Data::Tutorial::IRozedTutorialPort::BoardCall;

// Null when there is no UI manager yet or no board on the base layer; callers must check.
Board* GameBoard() {
  if (!UIManager::IsValidInstance()) return nullptr;
  return UIManager::Instance()->GetUIBase<Board>(eUILayer::BASE);
}

// Found the same way as the board; a non-null result is what IsChoiceBallOpen reports as open.
UI_Rozed_ChoiceBall* ChoiceBall() {
  if (!UIManager::IsValidInstance()) return nullptr;
  return UIManager::Instance()->GetUIBase<UI_Rozed_ChoiceBall>(eUILayer::BASE);
}

template <class T>
T* FromTemplate(const char* path, eng::SceneObject* parent) {
  ResourcesLoader* loader = ResourcesLoader::Instance();
  const std::string guid = loader ? loader->GetPathToGUID(path) : std::string();
  // A missing loader leaves the guid empty, so this one test also guards the dereference of the
  // loader.
  return guid.empty() || !parent ? nullptr : loader->Instantiate<T>(guid, parent);
}

class Port final : public Data::Tutorial::IRozedTutorialPort {
 public:
  // Switches the view's Root, not the object passed in. A null cell, an object without the view
  // and a view without a Root are left alone.
  void ShowCellContent(eng::SceneObject* cell, bool show) override {
    auto* view = cell ? cell->GetComponent<UI_Rozed_Board>() : nullptr;
    if (view && view->Root) view->Root->SetActive(show);
  }

  eng::SceneObject* CreateCellCopy(int32_t number, eng::SceneObject* parent,
                                   eng::SceneObject* target,
                                   std::function<void(int32_t)> onClick) override {
    UI_Rozed_Board* copy = FromTemplate<UI_Rozed_Board>(UI_Rozed_Board::PrefabPath, parent);
    if (!copy) return nullptr;
    auto* listener = copy->GetSceneObject()->AddComponent<Tutorial_Cell_Listener>();
    listener->onClick = std::move(onClick);
    // The callback is stored before the listener is handed over, so the copy is not opened with an
    // empty one.
    copy->Open(listener);
    copy->SetNumber(number);
    // Uses the overall position, not the local one, because the copy may hang under a different
    // parent than the target.
    if (target) copy->GetTransform()->SetPosition(target->GetTransform()->Position());
    return copy->GetSceneObject();
  }

  void SetCellMarked(eng::SceneObject* cell) override {
    if (auto* view = cell ? cell->GetComponent<UI_Rozed_Board>() : nullptr) {
      view->SetState(UI_Rozed_Board::State::Marking, true);
    }
  }

  // The board is looked up before the name is compared, so an unknown message with no board open
  // gives NoBoard, not UnknownMessage.
  BoardCall CallBoard(const std::string& message) override {
    Board* board = GameBoard();
    if (!board) return BoardCall::NoBoard;
    if (message == "SetTutorialDim") {
      board->SetTutorialDim();
    } else if (message == "SetNormalGauge") {
      board->SetNormalGauge();
    } else if (message == "SetItemLock") {
      board->SetItemLock();
    } else if (message == "SetNormalSlot") {
      board->SetNormalSlot();
    } else if (message == "ReleaseItemLock") {
      board->ReleaseItemLock();
    } else if (message == "FocusCorner") {
      board->FocusCorner();
    } else {
      return BoardCall::UnknownMessage;
    }
    return BoardCall::Done;
  }

  eng::SceneObject* RozedButton() override {
    Board* board = GameBoard();
    return board && board->RozedButton ? board->RozedButton->GetSceneObject() : nullptr;
  }

  eng::SceneObject* CreateRozedButtonCopy(eng::SceneObject* parent, bool canRozed,
                                          std::function<void()> onClick) override {
    Board* board = GameBoard();
    App::UI_Rozed_RozedButton* real = board ? board->RozedButton.Get() : nullptr;
    // Without a real button there is nothing to take a place and size from, so this returns before
    // anything is instantiated.
    if (!real) return nullptr;
    auto* copy =
        FromTemplate<App::UI_Rozed_RozedButton>(App::UI_Rozed_RozedButton::PrefabPath, parent);
    if (!copy) return nullptr;
    auto* listener = copy->GetSceneObject()->AddComponent<Tutorial_Button_Listener>();
    listener->onClick = std::move(onClick);
    copy->Open(listener);
    copy->CanRozed(canRozed);
    eng::LayoutRect* from = eng::LayoutRect::Of(real->GetSceneObject());
    eng::LayoutRect* to = eng::LayoutRect::Of(copy->GetSceneObject());
    if (from && to) {
      to->SetAnchoredPosition(from->AnchoredPosition());
      // The size the real button shows, whatever its anchors: the copy stands on a point.
      to->SetSizeDelta(from->GetRect().Size());
    }
    // Set last so that it overrides the anchored position above, which is relative to the copy's
    // own parent and may mean another place there.
    copy->GetTransform()->SetPosition(real->GetTransform()->Position());
    return copy->GetSceneObject();
  }

  void SetRozedButtonLook(eng::SceneObject* button, bool canRozed) override {
    if (auto* view = button ? button->GetComponent<App::UI_Rozed_RozedButton>() : nullptr)
      view->CanRozed(canRozed);
  }

  bool IsChoiceBallOpen() override { return ChoiceBall() != nullptr; }

  void FocusChoiceNumber(int32_t number) override {
    if (UI_Rozed_ChoiceBall* popup = ChoiceBall()) popup->FocusNumber(number);
  }

  // The order differs from SetText, where the key follows the coordinates. The arrow is cast
  // without a range check, so callers must pass a value of ArrowDir.
  void SetChoiceText(bool show, const std::string& key, const std::string& anchorName, float x,
                     float y, int32_t arrow) override {
    if (UI_Rozed_ChoiceBall* popup = ChoiceBall()) {
      popup->SetText(show, anchorName, x, y, key, static_cast<Data::ArrowDir>(arrow));
    }
  }

  void SetChoiceCursor(eng::LayoutRect* rect) override {
    if (UI_Rozed_ChoiceBall* popup = ChoiceBall()) popup->SetCursor(true, rect);
  }
};

}  // namespace rozed_tutorial_port

// Can run before any board exists, since the port looks the screens up at the time of a call.
void RegisterRozedTutorialPort() {
  Data::Tutorial::SetRozedTutorialPort(std::make_shared<rozed_tutorial_port::Port>());
}

}  // namespace Corvel::Game::Rozed
