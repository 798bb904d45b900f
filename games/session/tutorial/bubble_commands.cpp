#include <memory>
#include <string>

#include "engine/runtime/life_token.h"
#include "games/rules/bubble/bubble_records.h"
#include "games/rules/common/router_game_event.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/in_game_commands.h"
#include "games/session/tutorial/in_game_ports.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/window_ui_tutorial.h"

namespace Corvel::Data::Tutorial {

namespace bubble_commands {

namespace Bb = GameLogic::Bubble;

// The screen's input lock flags.
constexpr int32_t kNone = 0;
constexpr int32_t kShoot = 1;
constexpr int32_t kChange = 2;
constexpr int32_t kSetting = 4;
constexpr int32_t kExit = 8;

}  // namespace bubble_commands

namespace bc = bubble_commands;

// Shows or hides bubble outlines on the game screen by kind.
class BubbleOutline : public Base_Command {
 public:
  void Start() override {
    IBubbleTutorialPort* port = BubbleTutorialPort();
    if (!port) return;
    const std::string kind = GetValueString(0, "");
    const bool enable = GetValueBool(1, false);
    if (kind == "Line") {
      port->OutlineRow(GetValueInt(2, 0), enable);
    } else if (kind == "Color") {
      port->OutlineColor(GetValueString(2, ""), enable);
    } else if (kind == "Pos") {
      port->OutlinePos(GetValueInt(2, 0), GetValueInt(3, 0), enable);
    } else if (kind == "Shooter") {
      port->OutlineShooter(enable);
    } else if (kind == "All") {
      port->OutlineAll(enable);
    }
  }
  bool IsEnd() override { return true; }
};

// Waits for one event of the bubble screen with the screen's input locked to what the step
// allows.
template <class E>
class Bubble_Wait : public Base_Command {
 public:
  Bubble_Wait(int32_t lock, bool unlockAtEnd) : _lock(lock), _unlockAtEnd(unlockAtEnd) {}

  void Start() override {
    IBubbleTutorialPort* port = BubbleTutorialPort();
    GameLogic::Router_Game_Event* router = port ? port->Router() : nullptr;
    if (!router) {
      _finished = true;
      return;
    }
    BeforeWait(*port);
    router->AddCallback_Game_EventSafe<E>(std::make_shared<GameLogic::Callback_Game_Event<E>>(
        _life, [this](const E&) { _finished = true; }));
    port->SetLock(_lock);
    _locked = true;
  }
  bool IsEnd() override { return _finished; }
  void End() override {
    Base_Command::End();
    if (!_locked || !_unlockAtEnd) return;
    if (IBubbleTutorialPort* port = BubbleTutorialPort()) port->SetLock(bc::kNone);
  }

 protected:
  virtual void BeforeWait(IBubbleTutorialPort& /*port*/) {}

 private:
  int32_t _lock;
  bool _unlockAtEnd;
  bool _finished = false;
  bool _locked = false;
  rt::LifeToken _life;
};

// Only shooting is allowed until the shot.
class WaitBubbleShoot : public Bubble_Wait<bc::Bb::BubbleShootEvent> {
 public:
  WaitBubbleShoot() : Bubble_Wait(bc::kChange | bc::kSetting | bc::kExit, true) {}
};

// Only the ball change is allowed until the change; the cursor points at the shooter.
class WaitBubbleChange : public Bubble_Wait<bc::Bb::BubbleChangeEvent> {
 public:
  WaitBubbleChange() : Bubble_Wait(bc::kShoot | bc::kSetting | bc::kExit, true) {}

 protected:
  void BeforeWait(IBubbleTutorialPort& port) override {
    if (Window_UI_Tutorial* window = TutorialWindow()) window->SetCursor(true, port.ShooterRect());
  }
};

// The exit stays locked until the game ends, and after: the screen's tutorial end clears it.
class WaitBubbleGameEnd : public Bubble_Wait<bc::Bb::BubbleEvent_End_Game> {
 public:
  WaitBubbleGameEnd() : Bubble_Wait(bc::kExit, false) {}

 protected:
  void BeforeWait(IBubbleTutorialPort& /*port*/) override {
    if (Window_UI_Tutorial* window = TutorialWindow()) window->SetCursor(false, nullptr);
  }
};

template <class T>
Manager_Tutorial::CommandFactory MakeBubble() {
  return [] { return std::make_shared<T>(); };
}

void RegisterBubbleCommands(Manager_Tutorial& manager) {
  manager.Register("BubbleOutline", MakeBubble<BubbleOutline>());
  manager.Register("WaitBubbleShoot", MakeBubble<WaitBubbleShoot>());
  manager.Register("WaitBubbleChange", MakeBubble<WaitBubbleChange>());
  manager.Register("WaitBubbleGameEnd", MakeBubble<WaitBubbleGameEnd>());
}

}  // namespace Corvel::Data::Tutorial
