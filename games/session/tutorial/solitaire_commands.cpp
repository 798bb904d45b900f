/*
 * Implements the tutorial steps that play on a Solitaire board. Start asks the port for copies of
 * piles and cards under the tutorial window's UI root, adds outlines and a cursor, and listens for
 * router events or touches. These set flags that IsEnd reads. End shows the real piles again,
 * destroys the staged pile and card copies and then calls the port's RunClear. Calls into the port
 * can tear the step down, and callbacks can outlive it, so code that touches the command
 * afterwards first checks a watch on _life.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/runtime/format.h"
#include "engine/runtime/life_token.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/solitaire/solitaire_records.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/detail/rect_fit.h"
#include "games/session/tutorial/in_game_commands.h"
#include "games/session/tutorial/in_game_ports.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/window_ui_tutorial.h"

namespace Corvel::Data::Tutorial {

namespace solitaire_commands {

namespace So = GameLogic::Solitaire;

// Takes the router by reference, so callers have to check that there is one before they subscribe.
// As the handlers capture this, owner must be the command's own _life.
template <class E, class Fn>
void Listen(GameLogic::Router_Game_Event& router, const rt::LifeToken& owner, Fn fn) {
  router.AddCallback_Game_EventSafe<E>(
      std::make_shared<GameLogic::Callback_Game_Event<E>>(owner, std::move(fn)));
}

// Null for an empty or destroyed object. PlaceOutline accepts that null and places nothing, so a
// copy that could not be made simply gets no outline.
eng::LayoutRect* RectOf(const eng::ObjPtr<eng::SceneObject>& object) {
  return object ? eng::LayoutRect::Of(object.Get()) : nullptr;
}

// A copy of the tutorial-area outline under the window's UI root laid over target; none
// without the template, the root or the target.
eng::SceneObject* PlaceOutline(Window_UI_Tutorial* window, eng::LayoutRect* target) {
  if (!window || !window->GetUIRoot() || !target) return nullptr;
  ResourcesLoader* loader = ResourcesLoader::Instance();
  // Without a loader guid stays empty, and the guid.empty() test below then keeps the null loader
  // from being used.
  const std::string guid = loader ? loader->GetPathToGUID(TutorialAreaPath) : std::string();
  eng::SceneObject* outline =
      guid.empty() ? nullptr : loader->Instantiate<eng::SceneObject>(guid, window->GetUIRoot());
  if (!outline) return nullptr;
  outline->GetTransform()->SetLocalScale({1, 1, 1});
  if (eng::LayoutRect* rect = eng::LayoutRect::Of(outline)) FitOnto(*target, *rect, {0, 0});
  return outline;
}

// The outline's image catches touches (or not); a touch runs onTouch.
void SetOutlineTouch(eng::SceneObject* outline, bool catches, std::function<void()> onTouch) {
  if (!outline) return;
  if (auto* image = outline->GetComponentInChildren<eng::Image>(true))
    image->SetRaycastTarget(catches);
  // An empty onTouch changes only whether the image catches touches; listeners added earlier stay
  // on the trigger.
  if (!onTouch) return;
  auto* trigger = outline->GetComponent<eng::EventTrigger>();
  // An existing trigger is reused, and each call with a handler adds one more listener, so an
  // outline should get its handler once.
  if (!trigger) trigger = outline->AddComponent<eng::EventTrigger>();
  trigger->AddListener(eng::EventTriggerType::PointerClick,
                       [onTouch = std::move(onTouch)](eng::PointerEventData&) { onTouch(); });
}

// With deactivate the object is switched off before it is destroyed. The pointer is cleared in
// either case, so a second call does nothing; Card_Create_Move relies on this, as its outlines may
// go before End.
void DestroyObject(eng::ObjPtr<eng::SceneObject>& object, bool deactivate) {
  if (eng::SceneObject* found = object.Get()) {
    if (deactivate) found->SetActive(false);
    eng::Destroy(found);
  }
  object = {};
}

}  // namespace solitaire_commands

namespace sc = solitaire_commands;

// Stages one card move: copies of the target pile and of the card above the dark overlay, the
// cursor on the card, and the wait for the player's move onto the copied pile and the board's
// update after it.
class Card_Create_Move : public Base_Command {
 public:
  void Start() override {
    _deckPosition = GetValueInt(0, 0);
    _cardType = GetValueInt(1, 0);
    // Exactly 1 turns the patrol on; a missing value, 0 or 2 leaves it off.
    const bool patrol = GetValueInt(2, 0) == 1;
    ISolitaireTutorialPort* port = SolitaireTutorialPort();
    GameLogic::Router_Game_Event* router = port ? port->Router() : nullptr;
    Window_UI_Tutorial* window = TutorialWindow();
    if (!port || !router || !window) {
      eng::Log::Error("[Card_Create_Move] no Solitaire board");
      // IsEnd needs both flags, so both are set to let the tutorial pass a step that cannot be
      // staged.
      _moveDone = _updated = true;
      return;
    }
    // Both subscriptions come before the staging, so no event raised while the copies are placed
    // is missed.
    sc::Listen<sc::So::MoveCard>(*router, _life, [this](const sc::So::MoveCard&) { OnMoveCard(); });
    sc::Listen<sc::So::Event_Fired_Update_Cards>(
        *router, _life, [this](const sc::So::Event_Fired_Update_Cards&) { _updated = true; });
    _deckCopy = port->PlaceDeckCopy(_deckPosition, window->GetUIRoot(), true, true, {});
    _cardCopy = port->PlaceCardCopy(_cardType, window->GetUIRoot());
    // The outlines are fitted to the copies, not to the real card and pile, so the copies have to
    // be placed first.
    _cardOutline = sc::PlaceOutline(window, sc::RectOf(_cardCopy));
    _deckOutline = sc::PlaceOutline(window, sc::RectOf(_deckCopy));
    window->SetCursor(true, sc::RectOf(_cardCopy));
    // SetCursor has already put the cursor on the card; this adds the pile copy as the place to
    // patrol to.
    if (patrol) window->PatrolCursor(true, sc::RectOf(_deckCopy));
  }

  // The flags come by separate ways, _moveDone from the end of the copy's movement and _updated
  // from a board event, and their order does not matter.
  bool IsEnd() override { return _moveDone && _updated; }

  void End() override {
    Base_Command::End();
    // The port is fetched anew for each use in End instead of being kept across the calls in
    // between. The real pile and card are shown again before their copies go, and RunClear runs
    // once the copies have been destroyed.
    if (ISolitaireTutorialPort* port = SolitaireTutorialPort()) {
      port->HideDeck(_deckPosition, false);
      port->HideCard(_cardType, false);
    }
    sc::DestroyObject(_cardCopy, true);
    sc::DestroyObject(_deckCopy, true);
    if (ISolitaireTutorialPort* port = SolitaireTutorialPort()) port->RunClear();
    sc::DestroyObject(_cardOutline, false);
    sc::DestroyObject(_deckOutline, false);
    if (Window_UI_Tutorial* window = TutorialWindow()) window->SetCursor(false, nullptr);
  }

 private:
  void OnMoveCard() {
    ISolitaireTutorialPort* port = SolitaireTutorialPort();
    // Only a move of the copies counts; without them the step waits on.
    if (!port || !_cardCopy || !_deckCopy) return;
    eng::Log::Info(rt::Format("# Tutorial Action: Card_Create_Move, {0}", _cardCopy->InstanceId()));
    // The movement ends later than this call, when the command may be gone, so the callback checks
    // the watch before it writes _moveDone.
    const std::weak_ptr<const void> alive = _life.Watch();
    port->MoveCardCopy(_cardCopy.Get(), _deckCopy.Get(), kMoveSeconds, [this, alive] {
      if (!alive.expired()) _moveDone = true;
    });
    // MoveCardCopy may have torn the step down from inside. Past that point no member may be
    // touched, which is why the watch is a local variable.
    if (alive.expired()) return;
    // The outlines go as soon as the movement has been started; only the two copies stay until
    // End.
    sc::DestroyObject(_cardOutline, false);
    sc::DestroyObject(_deckOutline, false);
  }

  static constexpr float kMoveSeconds = 0.15f;

  int32_t _deckPosition = 0;
  int32_t _cardType = 0;
  bool _moveDone = false;
  bool _updated = false;
  eng::ObjPtr<eng::SceneObject> _deckCopy, _cardCopy, _deckOutline, _cardOutline;
  rt::LifeToken _life;
};

// Stages a turn of the stock: a copy of the stock under a touch-catching outline, the cursor on
// it, and the wait for the turn and the board's update.
class Stock_Create_Turn : public Base_Command {
 public:
  void Start() override {
    ISolitaireTutorialPort* port = SolitaireTutorialPort();
    GameLogic::Router_Game_Event* router = port ? port->Router() : nullptr;
    Window_UI_Tutorial* window = TutorialWindow();
    if (!port || !router || !window) {
      eng::Log::Error("[Stock_Create_Turn] no Solitaire board");
      // Both are needed, since IsEnd waits for the turn and for the update.
      _turned = _updated = true;
      return;
    }
    sc::Listen<sc::So::TurnStock>(*router, _life,
                                  [this](const sc::So::TurnStock&) { _turned = true; });
    sc::Listen<sc::So::Event_Fired_Update_Cards>(
        *router, _life, [this](const sc::So::Event_Fired_Update_Cards&) { _updated = true; });
    // The port takes piles as plain integers in the numbering of DeckPosition; End uses the same
    // cast to show the real stock again.
    _copy = port->PlaceDeckCopy(static_cast<int32_t>(sc::So::DeckPosition::Stock),
                                window->GetUIRoot(), false, false, {});
    window->SetCursor(true, sc::RectOf(_copy));
    window->SetCursorFlip(true, true);
    _outline = sc::PlaceOutline(window, sc::RectOf(_copy));
    const eng::ObjPtr<eng::SceneObject> copy = _copy;
    // A touch lands on the outline and is passed to the copy as a click; _turned is set only when
    // the TurnStock event comes back. The handler captures the copy's pointer and not this, so it
    // needs no life watch: with the copy gone it does nothing.
    sc::SetOutlineTouch(_outline.Get(), true, [copy] {
      ISolitaireTutorialPort* port = SolitaireTutorialPort();
      if (port && copy) port->ClickDeckCopy(copy.Get());
    });
  }

  bool IsEnd() override { return _turned && _updated; }

  void End() override {
    Base_Command::End();
    // Touches are switched off first, because the outline stays until after RunClear and should
    // not click a copy that is being removed.
    sc::SetOutlineTouch(_outline.Get(), false, {});
    if (ISolitaireTutorialPort* port = SolitaireTutorialPort()) {
      port->HideDeck(static_cast<int32_t>(sc::So::DeckPosition::Stock), false);
    }
    sc::DestroyObject(_copy, true);
    if (ISolitaireTutorialPort* port = SolitaireTutorialPort()) port->RunClear();
    sc::DestroyObject(_outline, false);
    if (Window_UI_Tutorial* window = TutorialWindow()) window->SetCursor(false, nullptr);
  }

 private:
  bool _turned = false;
  bool _updated = false;
  eng::ObjPtr<eng::SceneObject> _copy, _outline;
  rt::LifeToken _life;
};

// Shows a row of piles above the dark overlay under one outline; a touch on the outline or on
// the dim image goes on.
class Deck_Create_Focus : public Base_Command, public Window_UI_Tutorial::IDimClickHandler {
 public:
  // The window holds a raw pointer to this command as its dim handler, so End, Reset and the
  // destructor all let go of it.
  ~Deck_Create_Focus() override { ReleaseDim(); }

  void Start() override {
    Window_UI_Tutorial* window = TutorialWindow();
    ISolitaireTutorialPort* port = SolitaireTutorialPort();
    if (!window || !port || !port->HasBoard()) {
      eng::Log::Error("[Deck_Create_Focus] no Solitaire board");
      _finished = true;
      return;
    }
    const int32_t count = GetValueCount(0, 0);
    // Checked before the loop, so a refused count ends the step with no pile copied.
    if (IsRefused()) {
      _finished = true;
      return;
    }
    const std::weak_ptr<const void> alive = _life.Watch();
    // Value 0 is the count and the positions start at value 1. With values 3, 5, 6, 5 the loop
    // copies piles 5 and 6 and skips the second 5, which _placed already holds.
    for (int32_t i = 1; i <= count; ++i) {
      const int32_t position = GetValueInt(i, 0);
      if (_placed.contains(position)) continue;
      _placed[position] = true;
      // The callback may run during this call or later. It alone fills _copies, from which the
      // outline is measured, while _made below takes the returned object at once.
      eng::SceneObject* made = port->PlaceDeckCopy(
          position, window->GetUIRoot(), true, false,
          [this, alive, position](eng::SceneObject* copy) {
            if (!alive.expired())
              _copies.emplace_back(position, eng::ObjPtr<eng::SceneObject>(copy));
          });
      // PlaceDeckCopy may have ended the step from inside; neither the members nor the rest of the
      // row may be touched then.
      if (alive.expired()) return;
      // Every copy, placed or still waiting for its frame: one that has not joined yet must
      // not hide its real pile after the step has ended.
      _made.emplace_back(position, eng::ObjPtr<eng::SceneObject>(made));
    }
    // Installed only after the whole row has been placed, so a step torn down in the loop never
    // becomes the window's handler.
    window->SetDimHandler(this);
    _dimWindow = eng::ObjPtr<Window_UI_Tutorial>(window);
    PlaceRowOutline(window);
  }

  bool IsEnd() override { return _finished; }
  void OnDim() override { _finished = true; }

  void End() override {
    Base_Command::End();
    ISolitaireTutorialPort* port = SolitaireTutorialPort();
    for (auto& [position, copy] : _made) {
      // Goes through _made, so each real pile is shown again even if its copy never joined;
      // RunClear follows once, after the last copy.
      if (port) port->HideDeck(position, false);
      sc::DestroyObject(copy, true);
    }
    _made.clear();
    _copies.clear();
    if (port) port->RunClear();
    sc::DestroyObject(_outline, true);
    ReleaseDim();
  }

  void Reset() override {
    Base_Command::Reset();
    ReleaseDim();
  }

 private:
  // One outline from the first copy's left edge over the widths of all copies placed so far.
  void PlaceRowOutline(Window_UI_Tutorial* window) {
    if (_copies.empty()) return;
    // May be null when the first copy is gone. PlaceOutline then returns null as well, so first
    // can be used without a test after the return below.
    eng::LayoutRect* first = sc::RectOf(_copies.front().second);
    eng::SceneObject* outline = sc::PlaceOutline(window, first);
    if (!outline) return;
    _outline = eng::ObjPtr<eng::SceneObject>(outline);
    float width = 0;
    for (const auto& [position, copy] : _copies) {
      if (eng::LayoutRect* rect = sc::RectOf(copy)) width += rect->GetRect().width;
    }
    // The pivot goes to the left edge before the width is set, so the outline grows to the right
    // only. Example: three copies 100 wide, the outline centred on the first at x 300. It moves to
    // 300 - 50 = 250 and becomes 300 wide, reaching from 250 to 550. Only widths are added up, not
    // the spaces between piles.
    if (eng::LayoutRect* rect = eng::LayoutRect::Of(outline)) {
      const float firstWidth = first->GetRect().width;
      rect->SetPivot({0.0f, 0.5f});
      eng::Vector3 local = rect->GetTransform()->LocalPosition();
      local.x -= firstWidth / 2.0f;
      rect->GetTransform()->SetLocalPosition(local);
      rect->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal, width);
    }
    const std::weak_ptr<const void> alive = _life.Watch();
    sc::SetOutlineTouch(outline, true, [this, alive] {
      if (!alive.expired()) _finished = true;
    });
  }

  void ReleaseDim() {
    if (Window_UI_Tutorial* window = _dimWindow.Get()) {
      // Another step may have installed its own handler since; clearing that one would cut it off
      // from touches on the dim image.
      if (window->DimHandler() == this) window->SetDimHandler(nullptr);
    }
    _dimWindow = {};
  }

  bool _finished = false;
  std::map<int32_t, bool> _placed;
  // The copies in placing order once they have joined, and every copy made.
  std::vector<std::pair<int32_t, eng::ObjPtr<eng::SceneObject>>> _copies, _made;
  eng::ObjPtr<eng::SceneObject> _outline;
  eng::ObjPtr<Window_UI_Tutorial> _dimWindow;
  rt::LifeToken _life;
};

// A copy of the board's exit button above the dark overlay; a touch on it goes on.
class Button_Create : public Base_Command {
 public:
  void Start() override {
    std::string value = GetValueString(0, "");
    // "Exit" and "EXIT" both become "exit". The cast to unsigned char is needed because
    // std::tolower is undefined for negative char values.
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Window_UI_Tutorial* window = TutorialWindow();
    ISolitaireTutorialPort* port = SolitaireTutorialPort();
    eng::SceneObject* exit = port ? port->ExitButton() : nullptr;
    // Any other value, or a missing window, root or button, ends the step at once and without a
    // log line.
    if (value != "exit" || !window || !window->GetUIRoot() || !exit) {
      _finished = true;
      return;
    }
    eng::SceneObject* copy = eng::Instantiate(exit, window->GetUIRoot());
    if (!copy) {
      _finished = true;
      return;
    }
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    // The copy hangs under a different parent than the real button, so it takes that button's
    // position to lie over it.
    copy->GetTransform()->SetPosition(exit->GetTransform()->Position());
    if (auto* button = copy->GetComponent<eng::Button>()) {
      // Listeners that came along with the copy are removed before the step adds its own, so that
      // a tap serves to go on with the tutorial.
      button->OnClick().RemoveAllListeners();
      const std::weak_ptr<const void> alive = _life.Watch();
      button->OnClick().AddListener([this, alive] {
        if (!alive.expired()) _finished = true;
      });
    }
    // This is a cursor of the step's own, not the one SetCursor controls, so End has to destroy
    // its scene object.
    if (UICursor* cursor = window->AddCursor(eng::LayoutRect::Of(copy)))
      _cursor = eng::ObjPtr<UICursor>(cursor);
  }

  bool IsEnd() override { return _finished; }

  void End() override {
    Base_Command::End();
    if (UICursor* cursor = _cursor.Get()) eng::Destroy(cursor->GetSceneObject());
    _cursor = {};
  }

 private:
  bool _finished = false;
  eng::ObjPtr<UICursor> _cursor;
  rt::LifeToken _life;
};

// Waits for the board's new-game event (the end of the deal).
class Event_Wait_Game_New : public Base_Command {
 public:
  void Start() override {
    ISolitaireTutorialPort* port = SolitaireTutorialPort();
    GameLogic::Router_Game_Event* router = port ? port->Router() : nullptr;
    // Without a board no new-game event can come, so the step ends instead of waiting.
    if (!router) {
      _finished = true;
      return;
    }
    sc::Listen<sc::So::Event_Fired_New_Game>(
        *router, _life, [this](const sc::So::Event_Fired_New_Game&) { _finished = true; });
  }
  bool IsEnd() override { return _finished; }

 private:
  bool _finished = false;
  rt::LifeToken _life;
};

// Each call makes a fresh command, so nothing left from an earlier run, such as _placed or
// _finished, carries over.
template <class T>
Manager_Tutorial::CommandFactory MakeSolitaire() {
  return [] { return std::make_shared<T>(); };
}

// Rozed's commands go into the same kind of registry, where an equal name replaces the earlier
// entry; "Event_Wait_Game_New" therefore has to stay distinct from Rozed's "Event_Wait_Game".
void RegisterSolitaireCommands(Manager_Tutorial& manager) {
  manager.Register("Card_Create_Move", MakeSolitaire<Card_Create_Move>());
  manager.Register("Event_Wait_Game_New", MakeSolitaire<Event_Wait_Game_New>());
  manager.Register("Stock_Create_Turn", MakeSolitaire<Stock_Create_Turn>());
  manager.Register("Button_Create", MakeSolitaire<Button_Create>());
  manager.Register("Deck_Create_Focus", MakeSolitaire<Deck_Create_Focus>());
}

}  // namespace Corvel::Data::Tutorial
