/*
 * Implements the tutorial steps that drive a Rozed game. A command's Start reads its values by
 * position and acts through the tutorial port or by adding a record to the game's log. The result
 * comes back as a router event, a polled record or a delayed action, and IsEnd reports it to the
 * manager. Where a step hides part of the board, End shows it again. Handlers that capture the
 * command are tied to its _life token, because they can fire after the step has been torn down.
 * RegisterRozedCommands makes the classes known to the manager.
 */
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/life_token.h"
#include "engine/ui/layout_rect.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/game_instances.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/in_game_commands.h"
#include "games/session/tutorial/in_game_ports.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/ui_text_box.h"
#include "games/session/tutorial/window_ui_tutorial.h"

namespace Corvel::Data::Tutorial {

namespace rozed_commands {

namespace Rz = GameLogic::Rozed;

// The scene's Rozed game; none without one or before its router is made.
Game::RozedInstance* Instance() {
  // Looked up afresh on each call, so no game pointer is kept between frames; callers have to
  // handle null.
  Game::RozedInstance* instance = eng::FindFirstObjectByType<Game::RozedInstance>();
  return instance && instance->RozedEventRouter ? instance : nullptr;
}

// Handlers passed here capture a raw this, so the owner token has to be the command's own _life
// member, which dies together with the command. False means there was no game and nothing was
// subscribed.
template <class E, class Fn>
bool Listen(const rt::LifeToken& owner, Fn fn) {
  Game::RozedInstance* instance = Instance();
  if (!instance) return false;
  instance->RozedEventRouter->AddCallback_Game_EventSafe<E>(
      std::make_shared<GameLogic::Callback_Game_Event<E>>(owner, std::move(fn)));
  return true;
}

// The record is handed over by value; a caller that wants to follow it, as CreateRozedBall does,
// keeps its own shared pointer. False means no game took it.
bool AddLog(std::shared_ptr<Rz::Base_Game_Log> log) {
  Game::RozedInstance* instance = Instance();
  if (!instance) return false;
  instance->AddLog(std::move(log));
  return true;
}

// "UI_Rozed_Board_{number}", the name of a card cell.
std::string CellName(int32_t number) {
  // Number 12 gives "UI_Rozed_Board_12". Focus_Create_Tile searches the scene by this text, so it
  // has to match the cell objects' names exactly.
  return rt::Format("{0}_{1}", "UI_Rozed_Board", number);
}

}  // namespace rozed_commands

namespace rc = rozed_commands;

// Feeds one scripted ball to the game and waits until the game has processed it.
class CreateRozedBall : public Base_Command {
 public:
  void Start() override {
    // The command and the game share this one record: IsEnd polls the same object that was added
    // to the log.
    _log = std::make_shared<rc::Rz::GenNumber>();
    _log->Num = GetValueInt(0, 0);
    if (!rc::AddLog(_log)) {
      eng::Log::Error("[CreateRozedBall] no Rozed game");
      // An empty _log makes IsEnd true, so without a game the tutorial moves on instead of polling
      // a record that was never handed over.
      _log.reset();
    }
  }
  bool IsEnd() override { return !_log || _log->Proceed(); }

 private:
  std::shared_ptr<rc::Rz::GenNumber> _log;
};

// Lays a copy of one card cell above the dark overlay; a touch on it daubs the number.
class Focus_Create_Tile : public Base_Command {
 public:
  void Start() override {
    _number = GetValueInt(0, 0);
    const float delay = GetValueFloat(1, 0.5f);
    // Subscribed before the copy exists, so no marking slips by in between. Only the scripted
    // number counts: with _number 7, an event for 12 changes nothing.
    rc::Listen<rc::Rz::OnMarking>(_life, [this](const rc::Rz::OnMarking& e) {
      if (e.Num == _number) _marked = true;
    });
    const std::string name = rc::CellName(_number);
    eng::SceneObject* target = eng::SceneObject::FindInWorld(name);
    IRozedTutorialPort* port = RozedTutorialPort();
    Window_UI_Tutorial* window = TutorialWindow();
    if (!target || !port || !window) {
      eng::Log::Error(rt::Format("Not Found Game Object Name Of {0}", name));
      // Nothing was marked, but IsEnd looks at this flag alone, so setting it lets the tutorial go
      // on.
      _marked = true;
      return;
    }
    // Stored before the content is hidden, so that End and Reset can find the cell they have to
    // show again.
    _target = eng::ObjPtr<eng::SceneObject>(target);
    port->ShowCellContent(target, false);
    const std::weak_ptr<const void> alive = _life.Watch();
    // A touch does not end the step itself. It adds a DoMarking record, and the step ends when
    // OnMarking comes back with the same number. The handler needs only the number it is given, so
    // it holds the life watch and not the command.
    eng::SceneObject* copy =
        port->CreateCellCopy(_number, window->GetUIRoot(), target, [alive](int32_t number) {
          if (alive.expired()) return;
          auto log = std::make_shared<rc::Rz::DoMarking>();
          log->Num = number;
          rc::AddLog(std::move(log));
        });
    _copy = eng::ObjPtr<eng::SceneObject>(copy);
    const eng::ObjPtr<eng::SceneObject> cursorOn = _copy;
    const eng::ObjPtr<Window_UI_Tutorial> shownBy(window);
    // The action captures object pointers instead of this; if the copy or the window has gone by
    // the time the delay is over, no cursor appears.
    DelayedAction(delay, [cursorOn, shownBy] {
      if (cursorOn && shownBy) shownBy->SetCursor(true, eng::LayoutRect::Of(cursorOn.Get()));
    });
  }

  bool IsEnd() override { return _marked; }

  void End() override {
    Base_Command::End();
    IRozedTutorialPort* port = RozedTutorialPort();
    if (_copy && port) port->SetCellMarked(_copy.Get());
    if (Window_UI_Tutorial* window = TutorialWindow()) window->SetCursor(false, nullptr);
    // The real cell's content comes back before the copy's is hidden, so the two are not blank at
    // the same time.
    if (_target && port) port->ShowCellContent(_target.Get(), true);
    if (_copy && port) port->ShowCellContent(_copy.Get(), false);
  }

  // A tutorial torn down while the copy shows brings the real cell back.
  void Reset() override {
    Base_Command::Reset();
    IRozedTutorialPort* port = RozedTutorialPort();
    if (_target && port) port->ShowCellContent(_target.Get(), true);
  }

 private:
  int32_t _number = 0;
  bool _marked = false;
  eng::ObjPtr<eng::SceneObject> _target, _copy;
  rt::LifeToken _life;
};

// A copy of the bingo button above the dark overlay; its click calls bingo, and the game's
// bingo event goes on.
class CreateRozedFocus : public Base_Command {
 public:
  void Start() override {
    const bool canRozed = GetValueBool(0, false);
    const float delay = GetValueFloat(1, 0.5f);
    // The copy's click only adds a DoRozed record; this event is what finishes the step.
    rc::Listen<rc::Rz::OnRozed>(_life, [this](const rc::Rz::OnRozed&) { OnRozed(); });
    IRozedTutorialPort* port = RozedTutorialPort();
    Window_UI_Tutorial* window = TutorialWindow();
    // A missing port also leaves real null, so the test below covers both cases.
    eng::SceneObject* real = port ? port->RozedButton() : nullptr;
    if (!real || !window) {
      eng::Log::Error(rt::Format("Not Found UI {0}", "UI_Rozed_Gameboard"));
      _finished = true;
      return;
    }
    const std::weak_ptr<const void> alive = _life.Watch();
    _copy = eng::ObjPtr<eng::SceneObject>(
        port->CreateRozedButtonCopy(window->GetUIRoot(), canRozed, [alive] {
          if (!alive.expired()) rc::AddLog(std::make_shared<rc::Rz::DoRozed>());
        }));
    if (!_copy) {
      // Without the copy no tap can bingo: the real button stays and the step ends.
      eng::Log::Error(rt::Format("Not Found UI {0}", "UI_Rozed_RozedButton"));
      _finished = true;
      return;
    }
    // Set only once the copy exists. On the failed paths _real stays empty, and End does not
    // activate a button that this step never hid.
    _real = eng::ObjPtr<eng::SceneObject>(real);
    const eng::ObjPtr<Window_UI_Tutorial> shownBy(window);
    const eng::ObjPtr<eng::SceneObject> button = _real;
    // The cursor is aimed at the real button's rect, not at the copy's, so that button is only
    // deactivated below and has to stay alive.
    DelayedAction(delay, [shownBy, button] {
      if (shownBy && button) shownBy->SetCursor(true, eng::LayoutRect::Of(button.Get()));
    });
    // Hidden last, when the copy is already in place, so no early return above leaves the board
    // without a button.
    real->SetActive(false);
  }

  bool IsEnd() override { return _finished; }

  void End() override {
    // Both pointers are empty after a failed Start, which makes this cleanup do nothing then.
    if (eng::SceneObject* copy = _copy.Get()) eng::Destroy(copy);
    _copy = {};
    if (eng::SceneObject* real = _real.Get()) real->SetActive(true);
    Base_Command::End();
  }

 private:
  void OnRozed() {
    // The event can arrive before the copy is made, hence the test on _copy. The copy itself stays
    // until End destroys it.
    if (IRozedTutorialPort* port = RozedTutorialPort(); port && _copy)
      port->SetRozedButtonLook(_copy.Get(), false);
    if (Window_UI_Tutorial* window = TutorialWindow()) window->SetCursor(false, nullptr);
    _finished = true;
  }

  bool _finished = false;
  eng::ObjPtr<eng::SceneObject> _copy, _real;
  rt::LifeToken _life;
};

// Waits for one named game event.
class Event_Wait_Game : public Base_Command {
 public:
  void Start() override {
    if (!rc::Instance()) {
      _finished = true;
      return;
    }
    const std::string name = GetValueString(0, "");
    const int32_t number = GetValueInt(1, 0);
    // Names are compared exactly, case included. Value 1 matters for OnMarking only: with 7 there,
    // a marking of 12 leaves the step waiting.
    if (name == "OnUseItem") {
      rc::Listen<rc::Rz::OnUseItem>(_life, [this](const rc::Rz::OnUseItem&) { _finished = true; });
    } else if (name == "OnMarking") {
      rc::Listen<rc::Rz::OnMarking>(_life, [this, number](const rc::Rz::OnMarking& e) {
        if (e.Num == number) _finished = true;
      });
    } else if (name == "Operation_On_End") {
      rc::Listen<rc::Rz::Operation_On_End>(
          _life, [this](const rc::Rz::Operation_On_End&) { _finished = true; });
    } else {
      eng::Log::Error("NotFound " + name);
      // An unknown name ends the step, so a mistyped row is logged and does not hold up the
      // tutorial.
      _finished = true;
    }
  }
  bool IsEnd() override { return _finished; }

 private:
  bool _finished = false;
  rt::LifeToken _life;
};

// One of the board screen's tutorial operations, by its exact name.
class CallRozedGameBoard : public Base_Command {
 public:
  void Start() override {
    IRozedTutorialPort* port = RozedTutorialPort();
    const std::string message = GetValueString(0, "");
    // The board is called before the message is checked, and NoBoard is tested first: an empty
    // message without a board logs the gameBoard line, not the message line.
    const IRozedTutorialPort::BoardCall result =
        port ? port->CallBoard(message) : IRozedTutorialPort::BoardCall::NoBoard;
    if (result == IRozedTutorialPort::BoardCall::NoBoard) {
      eng::Log::Error("[CallRozedGameBoard] gameBoard == null");
    } else if (message.empty()) {
      eng::Log::Error("[CallRozedGameBoard] message == null");
    } else if (result == IRozedTutorialPort::BoardCall::UnknownMessage) {
      eng::Log::Error("[CallRozedGameBoard] wrong message : " + message);
    }
  }
  // True at the first poll, whether the call worked or not; failures are only logged.
  bool IsEnd() override { return true; }
};

// Dims every candidate of the number-choice popup but one.
class Ball_Call_Choice : public Base_Command {
 public:
  void Start() override {
    IRozedTutorialPort* port = RozedTutorialPort();
    if (!port || !port->IsChoiceBallOpen()) {
      eng::Log::Error("[Ball_Call_Choice] choiceBall == null");
      return;
    }
    // Value 0 just has to be present, its text is not used; the number to keep comes from value 1.
    if (GetValueString(0, "").empty()) {
      eng::Log::Error("[Ball_Call_Choice] message == null");
      return;
    }
    port->FocusChoiceNumber(GetValueInt(1, 0));
  }
  bool IsEnd() override { return true; }
};

// The number-choice popup's own text box and, after a delay, its own cursor.
class Ball_Focus_Choice : public Base_Command {
 public:
  void Start() override {
    IRozedTutorialPort* port = RozedTutorialPort();
    if (!rc::Instance() || !port || !port->IsChoiceBallOpen()) {
      _finished = true;
      return;
    }
    const bool show = GetValueBool(0, false);
    const std::string key = GetValueString(1, "");
    const std::string anchor = GetValueString(2, "");
    const ArrowDir arrow = GetValueEnum<ArrowDir>(5, ArrowDir::None);
    port->SetChoiceText(show, key, anchor, GetValueFloat(3, 0), GetValueFloat(4, 0),
                        static_cast<int32_t>(arrow));
    // An empty anchor skips the search and leaves target empty; the delayed action then sets no
    // cursor but still finishes the step.
    eng::SceneObject* anchorObject =
        anchor.empty() ? nullptr : eng::SceneObject::FindInWorld(anchor);
    const eng::ObjPtr<eng::SceneObject> target(anchorObject);
    const std::weak_ptr<const void> alive = _life.Watch();
    DelayedAction(GetValueFloat(6, 0.5f), [this, alive, target] {
      // This test has to come first, since _finished belongs to a command that may be gone when
      // the delay is over. The port is fetched again for the same reason: time has passed since
      // Start.
      if (alive.expired()) return;
      IRozedTutorialPort* current = RozedTutorialPort();
      if (target && current) current->SetChoiceCursor(eng::LayoutRect::Of(target.Get()));
      _finished = true;
    });
  }
  bool IsEnd() override { return _finished; }

 private:
  bool _finished = false;
  rt::LifeToken _life;
};

// The factory builds a new object on each call, so flags such as _finished start out false
// whenever a step is created.
template <class T>
Manager_Tutorial::CommandFactory MakeRozed() {
  return [] { return std::make_shared<T>(); };
}

// The manager stores these names in lower case, "CreateRozedBall" as "createrozedball", and a
// later registration under an equal name replaces the earlier one.
void RegisterRozedCommands(Manager_Tutorial& manager) {
  manager.Register("CreateRozedFocus", MakeRozed<CreateRozedFocus>());
  manager.Register("CreateRozedBall", MakeRozed<CreateRozedBall>());
  manager.Register("Focus_Create_Tile", MakeRozed<Focus_Create_Tile>());
  manager.Register("Event_Wait_Game", MakeRozed<Event_Wait_Game>());
  manager.Register("CallRozedGameBoard", MakeRozed<CallRozedGameBoard>());
  manager.Register("Ball_Call_Choice", MakeRozed<Ball_Call_Choice>());
  manager.Register("Ball_Focus_Choice", MakeRozed<Ball_Focus_Choice>());
}

}  // namespace Corvel::Data::Tutorial
