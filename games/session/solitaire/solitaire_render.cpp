/*
 * Shows the Solitaire board and turns pointer input into logs for the rules engine. Input handlers
 * test a move against the rules, send a log and leave the outcome to the event handlers registered
 * in SetEventRouter, which move card views between piles and animate them. A drag passes through
 * the states Begin, Drag, Drop and Null, shared between the pointer handlers and OnMoveCard, with
 * the held cards hanging in the run pile meanwhile. IsPause shuts out input while the deal and the
 * winning sequence play. CreateBoard has to bind the piles to the model before the per-frame
 * displays start.
 */
#include "games/session/solitaire/solitaire_render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/extension_image.h"
#include "foundation/util/foundation_ports.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/solitaire/solitaire_game.h"
#include "games/session/common/game_settings.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/window_ui_tutorial.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::Game {

namespace So = GameLogic::Solitaire;
using eng::Vector3;

namespace solitaire_render_detail {

void Play(std::string_view code) {
  UIKit::Manager_Sound::Instance().PlaySound(code, 1.0f);
}

void Haptic(::Game::HapticPatterns::PresetType preset) {
  ::Game::Manager_Haptic::Instance().PlayPreset(preset);
}

// Fills the options of a pile reload, times in seconds. The defaults mean no delay, no callback,
// no forced face and no glow, so Anim(CardAnimation::Move, 0.1f) is a plain 0.1 s move that starts
// at once.
Data_Card_Animation Anim(CardAnimation kind, float duration, float delay = 0.0f,
                         std::function<void()> complete = {}, bool forceFaceDown = false,
                         bool glow = false,
                         std::optional<eng::AnimationCurve> curve = std::nullopt) {
  Data_Card_Animation a;
  a.cardAnimation = kind;
  a.duration = duration;
  a.delay = delay;
  a.complete = std::move(complete);
  a.forceFaceDown = forceFaceDown;
  a.isGlowEffect = glow;
  a.moveCurve = std::move(curve);
  return a;
}

// Needs a T with a default constructor and a Set taking another T. The logs carry such copies
// rather than pointers into the board, so a later change of the board does not alter a log already
// sent.
template <class T>
std::shared_ptr<T> Copy(const T& value) {
  auto copy = std::make_shared<T>();
  copy->Set(value);
  return copy;
}

// The flag is held by shared_ptr, so the callback can still write to it after the routine that
// waits on it has ended.
std::function<void()> MarkDone(std::shared_ptr<bool> done) {
  return [done] { *done = true; };
}

// Done once its reload completed, or when there is nothing left to wait for.
std::function<bool()> PileDone(std::shared_ptr<bool> done, SolitaireDeck* deck) {
  // Watched through an ObjPtr, so a pile that disappears during the wait reads as null and ends
  // the wait instead of being dereferenced.
  const eng::ObjPtr<SolitaireDeck> watched(deck);
  return [done, watched] { return *done || !watched.Get() || watched->ChildCount() == 0; };
}

// The base layer's canvas rectangle, and the camera its events are seen through (none for a
// screen-overlay canvas).
eng::LayoutRect* BaseRect() {
  // Null while there is no UI manager or no base canvas. GetScreenPoint and OnDrag then fall back
  // to raw screen coordinates.
  if (!UIManager::IsValidInstance()) return nullptr;
  eng::Canvas* canvas = UIManager::Instance()->GetCanvas(eUILayer::BASE);
  return canvas ? canvas->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
}
eng::Camera* UICameraFor(eng::LayoutRect* rect) {
  return rect ? eng::RectUtility::EventCameraFor(*rect) : nullptr;
}

// The root of what the running tutorial shows (its copies of cards and piles); none without a
// tutorial window.
eng::Transform* TutorialUIRoot() {
  // A null result steers the callers: LiftRunOverTutorial leaves the run pile where it is, and
  // EndDrag puts the card back under its pile instead of under the tutorial window.
  if (!Data::Manager_Tutorial::IsValidInstance()) return nullptr;
  Data::Window_UI_Tutorial* window = Data::Manager_Tutorial::Instance()->TutorialWindow();
  eng::SceneObject* root = window ? window->GetUIRoot() : nullptr;
  return root ? root->GetTransform() : nullptr;
}

}  // namespace solitaire_render_detail

using solitaire_render_detail::Anim;
using solitaire_render_detail::Play;

// ---- set-up ----

void SolitaireRender::OnEnter() {
  // A parameter that was not passed leaves its field as it was, so a caller may set the fields
  // directly and give only some of them.
  if (Params) {
    if (Params->Find(GAME_LOGIC))
      GameLogic = GetParam<std::shared_ptr<GameLogic::SolitaireGame>>(GAME_LOGIC);
    if (Params->Find(GAME_OBJ)) GameObj = GetParam<ISolitaireGameObject*>(GAME_OBJ);
    if (Params->Find(REPLAY)) IsReplay = GetParam<bool>(REPLAY);
    if (Params->Find(TUTORIAL)) IsTutorial = GetParam<bool>(TUTORIAL);
  }
  if (eng::Selectable* exit = buttonExit.Get()) {
    if (auto* button = dynamic_cast<eng::Button*>(exit)) {
      // Cleared first, so entering again does not leave two listeners that would each handle one
      // press.
      button->OnClick().RemoveAllListeners();
      // The listener captures a raw this. The watched life token tells it whether the board still
      // exists, and the same guard is used for the popup, tween and routine callbacks below.
      const auto alive = _life.Watch();
      button->OnClick().AddListener([this, alive] {
        if (!alive.expired()) OnClickExit();
      });
    }
  }
  Play("M_SOLI_MAIN");
  Play("S_SOLI_START");
  if (eng::SceneObject* bottom = bottomRoot.Get()) bottom->SetActive(!IsReplay);
}

void SolitaireRender::OnUpdate(float /*deltaTime*/) {
  // Set at the end of CreateBoard. Until then there is no bound board whose time or score labels
  // could be refreshed.
  if (!_isCreateBoard) return;
  UpdateRemainTime();
  UpdateActiveScore();
}

void SolitaireRender::SetEventRouter(GameLogic::Router_Game_Event& router) {
  // Each callback is registered with this object's life token as its owner, which ties the
  // subscriptions to the board's lifetime.
  const rt::LifeToken& owner = _life;
  // The event type travels as an empty std::type_identity tag, because a generic lambda cannot be
  // given an explicit template argument in a plain call. E is read back from the tag's type.
  auto add = [&router, &owner](auto tag, auto fn) {
    using E = typename decltype(tag)::type;
    router.AddCallback_Game_EventSafe<E>(
        std::make_shared<GameLogic::Callback_Game_Event<E>>(owner, std::move(fn)));
  };
  add(std::type_identity<So::InitBoard>{}, [this](const So::InitBoard&) { OnInitBoard(); });
  add(std::type_identity<So::Board_Continue>{},
      [this](const So::Board_Continue& e) { OnBoardContinue(e); });
  add(std::type_identity<So::WinGame>{}, [this](const So::WinGame& e) { OnWinGame(e); });
  add(std::type_identity<So::TurnStock>{}, [this](const So::TurnStock&) { OnTurnStock(); });
  // A refused turn brings no card animation whose end could clear the flag. Without this line the
  // stock would ignore taps after the first refusal.
  add(std::type_identity<So::Stock_Failed_Turn>{},
      [this](const So::Stock_Failed_Turn&) { _isTurnStockWait = false; });
  add(std::type_identity<So::MoveCard>{}, [this](const So::MoveCard& e) { OnMoveCard(e); });
  add(std::type_identity<So::IncScore>{}, [this](const So::IncScore& e) {
    SetScore(e.Score, e.Value);
    if (e.TargetCard) PlayActiveScore(*e.TargetCard, e.Value);
  });
  // A penalty for turning the stock belongs to no card, so its label floats over the stock pile.
  // Other penalties float over their target card, if the event names one.
  add(std::type_identity<So::DecScore>{}, [this](const So::DecScore& e) {
    SetScore(e.Score, e.Value);
    if (!e.TurnStock) {
      if (e.TargetCard) PlayActiveScore(*e.TargetCard, e.Value);
    } else if (e.Value != 0 && stock.Get()) {
      PlayActiveScore(stock->GetSceneObject(), e.Value, false);
    }
  });
  add(std::type_identity<So::UnDo>{}, [this](const So::UnDo& e) { OnUnDo(e); });
  add(std::type_identity<So::UnDoInfo>{},
      [this](const So::UnDoInfo& e) { SetUnDo(e.UnDoCount, e.UseUnDo, e.UseContinueUnDo); });
  add(std::type_identity<So::Failed_Input>{},
      [this](const So::Failed_Input& e) { OnFailedInput(e); });
  add(std::type_identity<So::GameOver>{}, [this](const So::GameOver& e) { OnGameOver(e); });
}

// Does nothing while the result is open, since the game is over by then. Otherwise it acts as the
// exit button, including that button's check for a pause.
bool SolitaireRender::OnBackButton() {
  if (GameObj && GameObj->IsResultOpen()) return false;
  OnClickExit();
  return false;
}

void SolitaireRender::SetPause(bool value) {
  if (IsPause == value) return;
  IsPause = value;
  // Calls EndDrag and not OnEndDrag, which would return at once because IsPause is already true
  // here. The null pointer data skips the search for a near pile, so held cards go straight back
  // to where they came from.
  if (value && GameCache && _gameStack) EndDrag(nullptr, nullptr);
}

// Gives held cards back to their pile before an undo rearranges the board. A stack already in the
// Drop state is left alone by EndDrag, as its move has been sent to the rules.
void SolitaireRender::RunUnDo() {
  if (GameCache && _gameStack) EndDrag(nullptr, nullptr);
}

void SolitaireRender::SendLog(std::shared_ptr<So::Base_Game_Log> log) {
  if (GameLogInput) GameLogInput->AddLog(std::move(log));
}

// ---- drag and drop ----

void SolitaireRender::SetDropBox(bool value) {
  // The drop area catches pointers only while cards are held: OnBeginDrag turns it on, and the
  // ends of a drag, a move, a stock turn and a board rebuild turn it off. Left on, it could take
  // taps meant for the piles below.
  if (eng::Graphic* box = dropBox.Get()) box->SetRaycastTarget(value);
}

void SolitaireRender::RunClear() {
  if (SolitaireDeck* pile = run.Get()) pile->Clear();
  SetDropBox(false);
}

// Hangs the run pile last under the tutorial's root, so the held card is drawn over the tutorial.
// The old parent and sibling index are remembered for ReturnRunHome, which has to follow once the
// drag is over.
void SolitaireRender::LiftRunOverTutorial() {
  SolitaireDeck* pile = run.Get();
  eng::Transform* root = solitaire_render_detail::TutorialUIRoot();
  if (!pile || !root) return;
  eng::Transform* current = pile->GetTransform()->Parent();
  // Already lifted: going on would record the tutorial root itself as the home, and the run pile
  // could not find its way back.
  if (current == root) return;
  _runHome = eng::ObjPtr<eng::Transform>(current);
  _runHomeIndex = pile->GetTransform()->SiblingIndex();
  pile->GetTransform()->SetParent(root, true);
  pile->GetTransform()->SetAsLastSibling();
}

void SolitaireRender::ReturnRunHome() {
  SolitaireDeck* pile = run.Get();
  eng::Transform* home = _runHome.Get();
  // Cleared before the early return, so a second call finds no home and changes nothing.
  _runHome = {};
  if (!pile || !home) return;
  pile->GetTransform()->SetParent(home, true);
  // The index counts among the home's children, so it can be applied only after the parent has
  // been set.
  if (_runHomeIndex >= 0) pile->GetTransform()->SetSiblingIndex(_runHomeIndex);
  _runHomeIndex = -1;
}

// Asks the rules whether they would accept the move, without sending anything. The callers send a
// DropCard log afterwards, and the views follow when MoveCard comes back. False when the game is
// gone, the board is not there yet or a pile is null.
bool SolitaireRender::CheckMove(const Deck* from, const Deck* to, const Card& card) const {
  auto game = GameLogic.lock();
  if (!game || !GameCache || !GameCache->GameBoard || !from || !to) return false;
  return game->MoveCard(*GameCache->GameBoard, *from, *to, card, true);
}

// Starts a drag in one of two ways. The tutorial holds a single card and notes where it came from,
// in _tutorialStack. A match lifts the touched card with the cards lying on it, in _gameStack.
// Both then share the steps that place the run pile under the pointer and raise the cards.
void SolitaireRender::OnBeginDrag(SolitaireCard* card, eng::PointerEventData& data) {
  if (IsReplay || IsPause || !card || !card->HasCard() || !card->Card_Playing().IsPlayable())
    return;
  if (IsTutorial) {
    SolitaireDeck* from = GetCardCollection(card->Card_Playing());
    if (!from || !from->CardDeck()) return;
    from->GetTransform()->SetAsLastSibling();
    if (SolitaireDeck* pile = run.Get()) pile->GetTransform()->SetAsLastSibling();
    SolitaireTutorialStack stack;
    stack.Status = StackStatus::Begin;
    stack.From = *from->CardDeck();
    stack.Target = card;
    // Position and sibling index are noted before AddChild hangs the card in the run pile, because
    // EndDrag restores exactly these when the card is let go without a move.
    stack.Origin = card->GetTransform()->Position();
    stack.SiblingIndex = card->GetTransform()->SiblingIndex();
    _tutorialStack = std::move(stack);
    RunClear();
    // Over the tutorial's dim, as the card the player holds.
    LiftRunOverTutorial();
    if (SolitaireDeck* pile = run.Get()) pile->AddChild(card);
  } else {
    // A second pointer cannot start another drag while one is running or waits for the rules. A
    // stack in the Null state is finished and may be replaced.
    if (_gameStack && _gameStack->Status != StackStatus::Null) return;
    SolitaireDeck* from = GetCardCollection(card->Card_Playing());
    if (!from) return;
    const int index = card->GetTransform()->SiblingIndex();
    // Just the top waste card may be lifted: with three cards showing, indices 0 and 1 are refused
    // and 2 passes.
    if (from->deckType == DeckType::Waste && index < from->ChildCount() - 1) return;
    from->GetTransform()->SetAsLastSibling();
    if (SolitaireDeck* pile = run.Get()) pile->GetTransform()->SetAsLastSibling();
    SolitaireStack stack;
    stack.Status = StackStatus::Begin;
    stack.From = from;
    stack.Target = card;
    _gameStack = std::move(stack);
    RunClear();
    // Collected first and moved afterwards, because AddChild takes a view out of this pile and
    // would shift the child indices during the loop. Touching index 3 in a pile of six gives a
    // group of the cards 3, 4 and 5, in that order.
    std::vector<SolitaireCard*> moving;
    for (int i = 0; i < from->GetTransform()->ChildCount(); ++i) {
      if (i < index) continue;
      if (auto* view =
              from->GetTransform()->GetChild(i)->GetSceneObject()->GetComponent<SolitaireCard>()) {
        moving.push_back(view);
      }
    }
    for (SolitaireCard* view : moving) {
      _gameStack->Group.emplace_back(view);
      if (SolitaireDeck* pile = run.Get()) pile->AddChild(view);
    }
  }
  SolitaireDeck* pile = run.Get();
  if (!pile) return;
  if (pile->ChildCount() > 0) SetDropBox(true);
  // Held cards lie under the pointer. With their raycasts off, the release reaches the pile or
  // card beneath them. DropOnDeck, EndDrag and ReturnCards turn the raycasts on again.
  card->SetRaycastTarget(false);
  if (_gameStack) {
    for (const auto& view : _gameStack->Group) {
      if (SolitaireCard* c = view.Get()) c->SetRaycastTarget(false);
    }
  }
  eng::Camera* camera = solitaire_render_detail::UICameraFor(solitaire_render_detail::BaseRect());
  const eng::Vector2 cardScreen =
      eng::RectUtility::WorldToScreenPoint(camera, card->GetTransform()->Position());
  // The point where the press hit the card. If the press has no valid raycast, the pointer
  // position projected onto the base layer serves instead.
  const Vector3 hitWorld = data.pointerPressRaycast.IsValid()
                               ? data.pointerPressRaycast.world_position
                               : GetScreenPoint(Vector3(data.position.x, data.position.y, 0));
  const eng::Vector2 hitScreen = eng::RectUtility::WorldToScreenPoint(camera, hitWorld);
  // Keeps the card at the distance from the pointer at which it was grabbed, instead of jumping to
  // it. A card at screen (300, 500) grabbed at (310, 480) gives an offset of (-10, 20). OnDrag
  // then moves just the pile.
  pile->SetStackOffset(cardScreen.x - hitScreen.x, cardScreen.y - hitScreen.y, 0.0f);
  pile->Reload();
  Play("S_SOLI_CARD_PICK");
  for (SolitaireCard* view : pile->GetChildren()) view->Rise();
}

// The change from Begin to Drag matters later: EndDrag looks for a near pile only in the Drag
// state, so a press that never moved simply puts the cards back.
void SolitaireRender::OnDrag(SolitaireCard* /*card*/, eng::PointerEventData& data) {
  if (IsReplay || IsPause) return;
  const bool tutorialDrag =
      IsTutorial && _tutorialStack &&
      (_tutorialStack->Status == StackStatus::Begin || _tutorialStack->Status == StackStatus::Drag);
  const bool matchDrag =
      !IsTutorial && _gameStack &&
      (_gameStack->Status == StackStatus::Begin || _gameStack->Status == StackStatus::Drag);
  if (!tutorialDrag && !matchDrag) return;
  if (tutorialDrag) _tutorialStack->Status = StackStatus::Drag;
  if (matchDrag) _gameStack->Status = StackStatus::Drag;
  SolitaireDeck* pile = run.Get();
  if (!pile) return;
  Vector3 local(data.position.x, data.position.y, 0.0f);
  if (eng::LayoutRect* rect = solitaire_render_detail::BaseRect()) {
    eng::Vector2 point;
    if (eng::RectUtility::ScreenPointToLocalPointInRectangle(
            *rect, data.position, solitaire_render_detail::UICameraFor(rect), point)) {
      local = Vector3(point.x, point.y, 0.0f);
    }
  }
  pile->GetTransform()->SetLocalPosition(local);
}

void SolitaireRender::OnDrop(SolitaireCard* card, eng::PointerEventData& data) {
  if (IsReplay || IsPause || !card || !card->HasCard()) return;
  // A drop on a card counts as a drop on the pile that holds the card in the model.
  if (SolitaireDeck* deck = GetCardCollection(card->Card_Playing())) OnDrop(deck, data);
}

void SolitaireRender::OnDrop(SolitaireDeck* deck, eng::PointerEventData& /*data*/) {
  if (IsReplay || IsPause || !deck) return;
  DropOnDeck(deck);
}

// Settles a drop on one pile. The state becomes Drop before the log is sent, because OnMoveCard
// recognises a dragged move by it and EndDrag leaves the held cards alone while it lasts. When the
// rules refuse, the state falls back to Null and the end of the drag returns the cards.
void SolitaireRender::DropOnDeck(SolitaireDeck* deck) {
  if (IsTutorial) {
    if (!_tutorialStack || (_tutorialStack->Status != StackStatus::Begin &&
                            _tutorialStack->Status != StackStatus::Drag)) {
      return;
    }
    _tutorialStack->Status = StackStatus::Drop;
    _tutorialStack->To = deck->CardDeck() ? std::optional<Deck>(*deck->CardDeck()) : std::nullopt;
    SolitaireCard* target = _tutorialStack->Target.Get();
    if (target) {
      target->SetRaycastTarget(true);
      target->Default();
    }
    if (target && _tutorialStack->From && deck->CardDeck() &&
        CheckMove(&*_tutorialStack->From, deck->CardDeck(), target->Card_Playing())) {
      // The log gets copies of both piles and the card, taken as they are before the rules apply
      // the move.
      auto log = std::make_shared<So::DropCard>();
      log->From = solitaire_render_detail::Copy(*_tutorialStack->From);
      log->To = solitaire_render_detail::Copy(*deck->CardDeck());
      log->Card = solitaire_render_detail::Copy(target->Card_Playing());
      SendLog(log);
    } else {
      _tutorialStack->Status = StackStatus::Null;
    }
    return;
  }
  if (!_gameStack || _gameStack->Status == StackStatus::Null ||
      _gameStack->Status == StackStatus::Drop)
    return;
  _gameStack->To = deck;
  _gameStack->Status = StackStatus::Drop;
  SolitaireCard* target = _gameStack->Target.Get();
  if (target) {
    target->SetRaycastTarget(true);
    target->Default();
  }
  for (const auto& view : _gameStack->Group) {
    if (SolitaireCard* c = view.Get()) {
      c->SetRaycastTarget(true);
      c->Default();
    }
  }
  SolitaireDeck* from = _gameStack->From.Get();
  // A foundation takes one card at a time. A group of two or more is refused here even if its
  // lowest card alone would fit, since CheckMove is asked about that one card.
  const bool groupOnFoundation =
      _gameStack->Group.size() >= 2 && deck->deckType == DeckType::Foundation;
  if (!groupOnFoundation && target && from &&
      CheckMove(from->CardDeck(), deck->CardDeck(), target->Card_Playing())) {
    auto log = std::make_shared<So::DropCard>();
    log->From = solitaire_render_detail::Copy(*from->CardDeck());
    log->To = solitaire_render_detail::Copy(*deck->CardDeck());
    log->Card = solitaire_render_detail::Copy(target->Card_Playing());
    SendLog(log);
    return;
  }
  // The cards stay in the run pile for now. EndDrag sees a state other than Drop and hands them to
  // ReturnCards.
  _gameStack->Status = StackStatus::Null;
}

// Handles a release over the table but not on a pile. The nearest tableau wins if the rules accept
// it, otherwise the second nearest. If tableau 3 is nearest but refuses and tableau 4 accepts, the
// cards go to 4; if both refuse, nothing is dropped here.
void SolitaireRender::OnDropArea(eng::PointerEventData& data) {
  const float weightY = SolitaireGameSetting::InstanceOrDefaults()->DropCardWeight_Y;
  const Vector3 screen(data.position.x, data.position.y, 0.0f);
  SolitaireDeck* first = GetMostNear(screen, weightY, nullptr).first;
  if (!first) return;
  SolitaireDeck* second = GetMostNear(screen, weightY, first).first;
  SolitaireDeck* chosen = first;
  if (second && !IsDrop(first->CardDeck())) {
    if (!IsDrop(second->CardDeck())) return;
    chosen = second;
  }
  OnDrop(chosen, data);
}

// Finds the tableau nearest to a screen position, leaving out passOver if given. Foundations and
// the waste are not considered. Returns the pile with its distance, or null and -1 when there is
// no candidate, so callers must check the pile before trusting the distance.
std::pair<SolitaireDeck*, float> SolitaireRender::GetMostNear(const Vector3& screenPosition,
                                                              float weightY,
                                                              const SolitaireDeck* passOver) const {
  Vector3 pointer = GetScreenPoint(screenPosition);
  SolitaireDeck* best = nullptr;
  float bestDistance = -1.0f;
  for (const auto& entry : tableaus) {
    SolitaireDeck* deck = entry.Get();
    if (!deck) continue;
    if (passOver && GameLogic::SolitaireGame::IsSame(deck->CardDeck(), passOver->CardDeck()))
      continue;
    Vector3 reference = deck->GetTransform()->Position();
    const std::vector<SolitaireCard*> cards = deck->GetChildren();
    // A fanned pile is measured from the middle between its origin and its last card: an origin at
    // y 400 and a last card at y 200 give a reference at y 300. An empty pile uses its origin.
    if (!cards.empty()) reference = (reference + cards.back()->GetTransform()->Position()) * 0.5f;
    Vector3 p = pointer;
    // Scaling both heights by the weight shrinks the vertical gap, so sideways distance counts for
    // more. With a weight of 0.5 a gap of 100 counts as 50. Weights of 1 and above change nothing.
    if (weightY < 1.0f) {
      reference.y *= weightY;
      p.y *= weightY;
    }
    const float distance = Vector3::Distance(reference, p);
    if (!best || distance < bestDistance) {
      best = deck;
      bestDistance = distance;
    }
  }
  return {best, best ? bestDistance : -1.0f};
}

// Works from the stack of a match drag, so it is false when no cards are held that way.
bool SolitaireRender::IsDrop(const Deck* deck) const {
  if (!_gameStack || !deck) return false;
  SolitaireCard* target = _gameStack->Target.Get();
  SolitaireDeck* from = _gameStack->From.Get();
  if (!target || !target->HasCard() || !from || !from->CardDeck()) return false;
  return CheckMove(from->CardDeck(), deck, target->Card_Playing());
}

// Takes a screen point and returns the world point on the base layer's rectangle. Without that
// rectangle, or if the projection fails, the screen coordinates come back unchanged with z at 0.
Vector3 SolitaireRender::GetScreenPoint(const Vector3& screenPosition) const {
  const eng::Vector2 screen(screenPosition.x, screenPosition.y);
  if (eng::LayoutRect* rect = solitaire_render_detail::BaseRect()) {
    Vector3 world;
    if (eng::RectUtility::ScreenPointToWorldPointInRectangle(
            *rect, screen, solitaire_render_detail::UICameraFor(rect), world)) {
      return world;
    }
  }
  return Vector3(screen.x, screen.y, 0.0f);
}

// SetPause ends a running match drag itself, so a release arriving during the pause has nothing
// left to do.
void SolitaireRender::OnEndDrag(SolitaireCard* card, eng::PointerEventData* data) {
  if (IsReplay || IsPause) return;
  EndDrag(card, data);
}

// Ends a drag whose cards were not dropped. A stack in the Drop state belongs to OnMoveCard and is
// not touched. In a match, a release that hit no pile still gets one try at the nearest tableau
// within DropCardWeightDistance; failing that, the cards go back. Null data means the drag is cut
// short without that try.
void SolitaireRender::EndDrag(SolitaireCard* /*card*/, eng::PointerEventData* data) {
  if (IsTutorial && _tutorialStack) {
    if (_tutorialStack->Status == StackStatus::Drop) return;
    _tutorialStack->Status = StackStatus::Null;
    if (SolitaireCard* target = _tutorialStack->Target.Get()) {
      target->SetRaycastTarget(true);
      // The tutorial's card is its own copy over the board: it goes back there, not into the
      // real pile.
      if (eng::Transform* root = solitaire_render_detail::TutorialUIRoot()) {
        target->GetTransform()->SetParent(root, true);
      } else if (SolitaireDeck* from =
                     _tutorialStack->From ? GetSolitaireDeck(*_tutorialStack->From) : nullptr) {
        target->GetTransform()->SetParent(from->GetTransform(), true);
      }
      // Set after the parent, so the recorded world position holds whatever parent the card got.
      // The sibling index comes last for the same reason.
      target->GetTransform()->SetPosition(_tutorialStack->Origin);
      target->Default();
      target->GetTransform()->SetSiblingIndex(_tutorialStack->SiblingIndex);
    }
    _tutorialStack.reset();
    ReturnRunHome();
    SetDropBox(false);
    return;
  }
  if (!_gameStack || _gameStack->Status == StackStatus::Drop) return;
  SolitaireDeck* from = _gameStack->From.Get();
  if (data && _gameStack->Status == StackStatus::Drag && from) {
    const auto settings = SolitaireGameSetting::InstanceOrDefaults();
    const Vector3 pointer = GetScreenPoint(Vector3(data->position.x, data->position.y, 0.0f));
    // A waste card let go close to the waste was put back by the player. Without this check it
    // could fly to a tableau that happens to be in range.
    const bool nearWaste = from->deckType == DeckType::Waste && waste.Get() &&
                           Vector3::Distance(pointer, waste->GetTransform()->Position()) <
                               settings->DropCardWeightDistance;
    if (!nearWaste) {
      auto [deck, distance] = GetMostNear(Vector3(data->position.x, data->position.y, 0.0f),
                                          settings->DropCardWeight_Y, nullptr);
      SolitaireCard* target = _gameStack->Target.Get();
      // The distance comes from GetMostNear with the height weight applied, so the limit reaches
      // further vertically than sideways when the weight is below 1.
      if (deck && distance <= settings->DropCardWeightDistance && target &&
          CheckMove(from->CardDeck(), deck->CardDeck(), target->Card_Playing())) {
        DropOnDeck(deck);
        // If the rules answered during the call, OnMoveCard has already reset the stack, and
        // ReturnCards below finds nothing to return.
        if (_gameStack && _gameStack->Status == StackStatus::Drop) return;
      }
    }
  }
  ReturnCards();
}

// Puts the held cards back in the pile they came from, in their old order, and ends the drag. Safe
// to call without a stack, which makes it a plain no-op.
void SolitaireRender::ReturnCards() {
  if (!_gameStack) return;
  _gameStack->Status = StackStatus::Null;
  SolitaireDeck* from = _gameStack->From.Get();
  const std::size_t groupSize = _gameStack->Group.size();
  // The model still counts the lifted cards, because the rules have moved nothing. A group of 4
  // from a pile of 4 was the whole pile and gets the second sound; 2 out of 4 gets the first.
  if (from && from->CardDeck() &&
      static_cast<std::size_t>(from->CardDeck()->Count()) == groupSize) {
    Play("S_SOLI_CARD_ATTACH_2");
  } else {
    Play("S_SOLI_CARD_ATTACH_1");
  }
  if (SolitaireCard* target = _gameStack->Target.Get()) {
    target->SetRaycastTarget(true);
    target->Default();
  }
  for (const auto& view : _gameStack->Group) {
    if (SolitaireCard* c = view.Get()) {
      c->SetRaycastTarget(true);
      c->Default();
      if (from) from->AddChild(c);
    }
  }
  if (from) from->Reload(Anim(CardAnimation::Move, 0.1f));
  _gameStack.reset();
  SetDropBox(false);
}

// ---- taps and buttons ----

void SolitaireRender::OnPointerClick(SolitaireCard* card) {
  if (IsReplay || IsPause || !card || !card->HasCard() || !GameCache || !GameCache->GameBoard)
    return;
  const Card& model = card->Card_Playing();
  // A tap on a stock card is handled by the overload for piles, which turns the stock. Here it
  // would be taken as a wish to move that card.
  if (GameCache->GameBoard->GetCardPosition(model) == So::DeckPosition::Stock) return;
  if (!model.IsPlayable()) return;
  // Names only the touched card. Where it goes is decided by the rules and comes back as MoveCard
  // or Failed_Input.
  auto log = std::make_shared<So::Card_Touched>();
  log->Card = solitaire_render_detail::Copy(model);
  SendLog(log);
}

void SolitaireRender::OnPointerClick(SolitaireDeck* deck) {
  if (IsReplay || IsPause || !deck || !GameCache || !GameCache->GameBoard) return;
  // Only the stock reacts to a tap on a pile. It is recognised by its model, so the view has to be
  // bound to the current board.
  if (!GameLogic::SolitaireGame::IsSame(deck->CardDeck(), &GameCache->GameBoard->Stock)) return;
  if (_isTurnStockWait) return;
  // Set before the log goes out, so an answer that arrives during the call can clear it. Further
  // taps are ignored until the turn animation ends or the rules refuse the turn.
  _isTurnStockWait = true;
  SendLog(std::make_shared<So::Stock_Touched>());
}

void SolitaireRender::OnClickUnDo() {
  if (IsReplay || IsPause) return;
  // No undo while cards are held or still moving, since the undo rebinds and rearranges the views
  // those drags and tweens are working on.
  if (run.Get() && run->ChildCount() > 0) return;
  if (IsNotReadyCards()) return;
  SendLog(std::make_shared<So::Undo_Touched>());
}

void SolitaireRender::OnClickExit() {
  if (IsPause) return;
  // The tutorial is left without a question. Otherwise the exit log goes out only when the player
  // confirms the message box.
  if (IsTutorial) {
    SendLog(std::make_shared<So::ExitGame>());
    return;
  }
  // A box still open from an earlier press is closed first, so two never lie over each other.
  if (_exitPopup && _exitPopup->IsOpen()) _exitPopup->PressClose();
  _exitPopup = UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  if (!_exitPopup) return;
  const auto alive = _life.Watch();
  _exitPopup->SetTitleLocalizeKey("ingame_endgame_popup_title")
      .SetMessageLocalizeKey("ingame_endgame_popup_desc")
      .SetOkLocalizeKey("ingame_endgame_popup_yes_button")
      .SetNoLocalizeKey("ingame_endgame_popup_no_button")
      .SetOkAction([this, alive] {
        if (!alive.expired()) SendLog(std::make_shared<So::ExitGame>());
      });
}

void SolitaireRender::OnClickOption() {
  if (IsPause) return;
  std::string guid;
  if (auto paths = App::Path_Outgame_Prefab::Instance()) guid = paths->Popup_UI_Settings;
  const auto alive = _life.Watch();
  UIParams params;
  params.Set(UI::Popup_UI_Settings::PARAM_CONTENTS_SFX, rt::Box(true));
  params.Set(UI::Popup_UI_Settings::PARAM_CONTENTS_BGM, rt::Box(true));
  params.Set(UI::Popup_UI_Settings::PARAM_CONTENTS_VIBRATE, rt::Box(true));
  params.Set(UI::Popup_UI_Settings::PARAM_CONTENTS_HOWTOPLAY_CALLBACK,
             rt::Box(UI::Popup_UI_Settings::Callback([this, alive] {
               if (!alive.expired()) OnClickRules();
             })));
  params.Set(UI::Popup_UI_Settings::PARAM_GAME_END_CALLBACK,
             rt::Box(UI::Popup_UI_Settings::Callback([this, alive] {
               if (!alive.expired()) ForceExit();
             })));
  UIManager::Instance()->Add<UI::Popup_UI_Settings>(guid, eUILayer::BASE, &params);
}

void SolitaireRender::OnClickRules() {
  if (IsPause || !GameObj) return;
  GameObj->OpenRules();
}

// The settings popup's way of ending the game: sends the exit log without the message box
// OnClickExit would show.
void SolitaireRender::ForceExit() {
  if (IsPause) return;
  SendLog(std::make_shared<So::ExitGame>());
}

// ---- lookups ----

std::vector<SolitaireDeck*> SolitaireRender::AllDecks(bool withRun) const {
  // Piles without a view are left out, so the result holds no nulls. The run pile comes only on
  // request, because its cards belong to other piles in the model.
  std::vector<SolitaireDeck*> decks;
  for (const auto& d : foundations) {
    if (d.Get()) decks.push_back(d.Get());
  }
  for (const auto& d : tableaus) {
    if (d.Get()) decks.push_back(d.Get());
  }
  if (stock.Get()) decks.push_back(stock.Get());
  if (waste.Get()) decks.push_back(waste.Get());
  if (withRun && run.Get()) decks.push_back(run.Get());
  return decks;
}

// ---- tutorial operations ----

namespace solitaire_render_detail {
// The card of that type on the shown board.
const So::Card_Playing* CardOfType(const std::shared_ptr<So::GameCache>& cache, So::CardType type) {
  if (!cache || !cache->GameBoard) return nullptr;
  return cache->GameBoard->GetCard(type);
}
}  // namespace solitaire_render_detail

bool SolitaireRender::HideCard(So::CardType type, bool hide) {
  const So::Card_Playing* card = solitaire_render_detail::CardOfType(GameCache, type);
  SolitaireCard* view = card ? GetCard(*card) : nullptr;
  if (!view) return false;
  view->GetSceneObject()->SetActive(!hide);
  return true;
}

bool SolitaireRender::HideDeck(So::DeckPosition position, bool hide) {
  SolitaireDeck* deck = GetSolitaireDeck(position);
  if (!deck) return false;
  deck->GetSceneObject()->SetActive(!hide);
  return true;
}

std::optional<eng::Vector3> SolitaireRender::GetCardWorldPosition(So::CardType type) const {
  const So::Card_Playing* card = solitaire_render_detail::CardOfType(GameCache, type);
  SolitaireCard* view = card ? GetCard(*card) : nullptr;
  if (!view) return std::nullopt;
  return view->GetTransform()->Position();
}

std::optional<eng::Vector3> SolitaireRender::GetDeckWorldPosition(So::DeckPosition position) const {
  SolitaireDeck* deck = GetSolitaireDeck(position);
  if (!deck) return std::nullopt;
  return deck->GetTransform()->Position();
}

// The stock pile serves as the maker of the view, whatever pile the card lies in. Null if the card
// or the stock view is not there.
SolitaireCard* SolitaireRender::CreateCard(So::CardType type) {
  const So::Card_Playing* card = solitaire_render_detail::CardOfType(GameCache, type);
  SolitaireDeck* pile = stock.Get();
  if (!card || !pile) return nullptr;
  return pile->CreateCard(*card);
}

// Clones the view of a pile beside the original and binds the clone to the same model pile. The
// pointer handed over points at the pile but shares ownership of the whole board. Null when the
// view, the board or the model pile cannot be found.
SolitaireDeck* SolitaireRender::CreateDeck(So::DeckPosition position) {
  SolitaireDeck* deck = GetSolitaireDeck(position);
  if (!deck || !GameCache || !GameCache->GameBoard) return nullptr;
  So::CardDeck* model = GameCache->GameBoard->GetDeck(position);
  if (!model) return nullptr;
  eng::SceneObject* original = deck->GetSceneObject();
  eng::SceneObject* object = eng::Instantiate(
      original,
      original->GetTransform()->Parent() ? original->GetTransform()->Parent()->GetSceneObject()
                                         : nullptr,
      true);
  auto* copy = object ? object->GetComponent<SolitaireDeck>() : nullptr;
  if (!copy) return nullptr;
  // The cloned card views go at the end of the frame; the copy makes views of its own.
  copy->CreateDeck(std::shared_ptr<const Deck>(GameCache->GameBoard, model));
  return copy;
}

// Searches foundations, tableaus, waste and stock. The run pile is not among them, so a card held
// in a drag is not found here.
SolitaireCard* SolitaireRender::GetCard(const Card& card) const {
  std::vector<SolitaireDeck*> order;
  for (const auto& d : foundations) order.push_back(d.Get());
  for (const auto& d : tableaus) order.push_back(d.Get());
  order.push_back(waste.Get());
  order.push_back(stock.Get());
  for (SolitaireDeck* deck : order) {
    if (!deck) continue;
    if (SolitaireCard* view = GetCard(deck->GetChildren(), &card)) return view;
  }
  return nullptr;
}

SolitaireCard* SolitaireRender::GetCard(const std::vector<SolitaireCard*>& cards,
                                        const Card* card) {
  if (!card) return nullptr;
  for (SolitaireCard* view : cards) {
    if (view->HasCard() && GameLogic::SolitaireGame::IsSame(&view->Card_Playing(), card))
      return view;
  }
  return nullptr;
}

SolitaireDeck* SolitaireRender::GetSolitaireDeck(const Deck& deck) const {
  std::vector<SolitaireDeck*> order{stock.Get(), waste.Get()};
  for (const auto& d : foundations) order.push_back(d.Get());
  for (const auto& d : tableaus) order.push_back(d.Get());
  for (SolitaireDeck* view : order) {
    if (view && GameLogic::SolitaireGame::IsSame(view->CardDeck(), &deck)) return view;
  }
  return nullptr;
}

SolitaireDeck* SolitaireRender::GetSolitaireDeck(So::DeckPosition position) const {
  if (position == So::DeckPosition::Null) return nullptr;
  if (position == So::DeckPosition::Stock) return stock.Get();
  if (position == So::DeckPosition::Waste) return waste.Get();
  for (const auto& list : {std::cref(foundations), std::cref(tableaus)}) {
    for (const auto& d : list.get()) {
      if (d.Get() && d->CardDeck() && d->CardDeck()->Position == position) return d.Get();
    }
  }
  return nullptr;
}

// Goes by the model's contents, not by where the view hangs. A card held in the run pile therefore
// still yields the pile it was lifted from.
SolitaireDeck* SolitaireRender::GetCardCollection(const Card& card) const {
  std::vector<SolitaireDeck*> order{stock.Get(), waste.Get()};
  for (const auto& d : foundations) order.push_back(d.Get());
  for (const auto& d : tableaus) order.push_back(d.Get());
  for (SolitaireDeck* view : order) {
    if (view && view->CardDeck() && view->CardDeck()->Holds(card.Code())) return view;
  }
  return nullptr;
}

// ---- displays ----

void SolitaireRender::SetUnDo(int32_t stackSize, int32_t used, int32_t continueUsed) {
  eng::Selectable* button = buttonUnDo.Get();
  eng::SceneObject* root = unDoCountRoot.Get();
  // Nothing to undo, no board data yet, or no move made: the button is disabled and the stored
  // counts stay as they were.
  if (stackSize == 0 || !GameCache || GameCache->Moves < 1) {
    if (button) button->SetInteractable(false);
    if (root) root->SetActive(false);
    return;
  }
  const auto settings = SolitaireGameSetting::InstanceOrDefaults();
  unDoStackCount = stackSize;
  // A setting of 0 means there is no such limit: the flag stays true and the count is 0. With a
  // limit of 5 and 2 used, 3 remain; with 5 used, none remain and the button is disabled.
  bool limitAllows = true;
  if (settings->LIMITRED_UNDO_COUNT != 0) {
    unDoLimitCount = std::max(0, settings->LIMITRED_UNDO_COUNT - used);
    limitAllows = settings->LIMITRED_UNDO_COUNT - used > 0;
  } else {
    unDoLimitCount = 0;
  }
  bool continueAllows = true;
  if (settings->CONTINUED_UNDO_COUNT != 0) {
    unDoContinueCount = std::max(0, settings->CONTINUED_UNDO_COUNT - continueUsed);
    continueAllows = settings->CONTINUED_UNDO_COUNT - continueUsed > 0;
  } else {
    unDoContinueCount = 0;
  }
  const bool interactable = stackSize > 0 && limitAllows && continueAllows;
  if (button) button->SetInteractable(interactable);
  if (root) root->SetActive(interactable && !settings->HIDE_UNDO_COUNT);
  std::string text;
  if (unDoLimitCount != 0) {
    text = rt::Format("<color=green>{0}</color><color=blue>{1}</color>", unDoLimitCount,
                      unDoContinueCount);
  } else {
    // The number shown never exceeds what can be undone: 10 allowed and 3 used leave 7, but a
    // stack of 4 shows 4. This branch also runs when the first limit is used up, but the count is
    // hidden then because the button is disabled.
    if (unDoContinueCount > unDoStackCount) unDoContinueCount = unDoStackCount;
    text = rt::Format("<color=blue>{0}</color>", unDoContinueCount);
  }
  if (eng::Label* label = unDoCount.Get()) label->SetText(text);
}

// Formats the time as minutes and seconds, red from 30 seconds down. 125000 ms gives 02:05, 31000
// ms a plain 00:31 and 30999 ms a red 00:30. Time already run out, such as -5000 ms, shows a red
// 00:00.
std::string SolitaireRender::RemainTimeText(int32_t remainMs) {
  const rt::TimeSpan remain = rt::TimeSpan::FromMilliseconds(static_cast<double>(remainMs));
  const int minutes = std::max(0, remain.Minutes());
  const int seconds = std::max(0, remain.Seconds());
  const std::string text = rt::Format(rt::Culture::Invariant(), "{0:00}:{1:00}", minutes, seconds);
  if (remain.Minutes() <= 0 && seconds <= 30) return "<color=red>" + text + "</color>";
  return text;
}

void SolitaireRender::UpdateRemainTime() {
  if (!GameCache) return;
  if (eng::Label* label = remainTime.Get())
    label->SetText(RemainTimeText(GameCache->LimitTimeMs - GameCache->TimeMs));
}

void SolitaireRender::UpdateStockBG() {
  auto game = GameLogic.lock();
  // Without a game this is false, which also keeps the count below from reading a null game.
  const bool free = game && game->HasReloadFree();
  if (eng::Image* bg = StockBg.Get()) bg->SetSprite(free ? StockFreeImg : StockImg);
  if (eng::Label* count = StockFreeCount.Get()) {
    count->GetSceneObject()->SetActive(free);
    if (free) {
      count->SetText(std::to_string(game->GetReloadFreeRemain()) +
                     Util::FoundationPorts::GetString("offer_global_free_product"));
    }
  }
}

// ---- events ----

void SolitaireRender::RaiseEvent(const GameLogic::IGameEvent& gameEvent) {
  if (GameObj) {
    if (GameLogic::IGameEventListener* router = GameObj->EventRouter()) router->OnEvent(gameEvent);
  }
}

void SolitaireRender::CreateBoard() {
  if (!GameCache || !GameCache->GameBoard) return;
  // The pointers made below point at one pile each but share ownership of the whole board, so a
  // pile view can keep its model even after the cache moves on to another board.
  const std::shared_ptr<So::SolitaireBoard> board = GameCache->GameBoard;
  for (std::size_t i = 0; i < foundations.size() && i < board->Foundations.size(); ++i) {
    if (SolitaireDeck* d = foundations[i].Get())
      d->CreateDeck(std::shared_ptr<const Deck>(board, &board->Foundations[i]));
  }
  for (std::size_t i = 0; i < tableaus.size() && i < board->Tableaus.size(); ++i) {
    if (SolitaireDeck* d = tableaus[i].Get())
      d->CreateDeck(std::shared_ptr<const Deck>(board, &board->Tableaus[i]));
  }
  if (SolitaireDeck* d = stock.Get())
    d->CreateDeck(std::shared_ptr<const Deck>(board, &board->Stock));
  if (SolitaireDeck* d = waste.Get())
    d->CreateDeck(std::shared_ptr<const Deck>(board, &board->Waste));
  if (stock.Get()) stock->SetLinkedTouch(waste.Get());
  RunClear();
  SetScore(GameCache->Score, 0);
  // Opens the per-frame displays in OnUpdate, so it is set after the piles and the score have been
  // filled.
  _isCreateBoard = true;
  UpdateRemainTime();
  // A drag from before the rebuild refers to views of the old layout and must not be ended on the
  // new one.
  _gameStack.reset();
}

void SolitaireRender::OnInitBoard() {
  CreateBoard();
  SetUnDo(0, 0, 0);
  const auto alive = _life.Watch();
  // The new-game event is raised when the deal has been shown, not when the board is built, so
  // listeners do not act on cards still in flight.
  eng::task::StartRoutine(this, [this, alive] {
    return FireNewGameEvent([this, alive] {
      if (!alive.expired()) RaiseEvent(So::Event_Fired_New_Game{});
    });
  });
}

// Plays the deal: the cards are gathered face down at the stock and then sent to the tableaus, row
// by row or pile by pile depending on the settings. Input stays paused throughout, and complete
// runs at the very end.
eng::task::Task<void> SolitaireRender::FireNewGameEvent(std::function<void()> complete) {
  const auto settings = SolitaireGameSetting::InstanceOrDefaults();
  IsPause = true;
  _dealing = true;
  // Held through ObjPtrs because the routine is suspended many times, and a card may be gone when
  // the loop at the end comes back to it.
  std::vector<eng::ObjPtr<SolitaireCard>> collected;
  for (SolitaireDeck* deck : AllDecks(false)) {
    for (SolitaireCard* card : deck->GetChildren()) collected.emplace_back(card);
  }
  if (eng::Image* bg = StockBg.Get()) Util::Extension::SetSprite(bg, SolitaireCard::BackSpriteName);
  if (eng::Label* count = StockFreeCount.Get()) count->GetSceneObject()->SetActive(false);
  const Vector3 stockPosition = stock.Get() ? stock->GetTransform()->Position() : Vector3();
  for (const auto& entry : collected) {
    if (SolitaireCard* card = entry.Get()) {
      card->GetTransform()->SetPosition(stockPosition);
      card->SetBackCard();
      card->GetSceneObject()->SetActive(false);
    }
  }
  Play("S_SOLI_CARD_STARTGAME");
  if (stock.Get()) stock->GetTransform()->SetAsFirstSibling();
  // Walking backwards leaves the first tableau as the last sibling, so it is drawn over the others
  // while the cards spread out from the stock.
  for (auto it = tableaus.rbegin(); it != tableaus.rend(); ++it) {
    if (SolitaireDeck* d = it->Get()) d->GetTransform()->SetAsLastSibling();
  }
  if (settings->isInitBoardHorizontality) {
    // Rows up to the tallest tableau: a league deal lays more than seven cards on a pile, and
    // a card left out of the rows would stay where the deal gathered it.
    int rows = 7;
    for (const auto& entry : tableaus) {
      if (SolitaireDeck* deck = entry.Get()) rows = std::max(rows, deck->ChildCount());
    }
    // Deals across the piles. With the classic piles of 1 to 7 cards, row 0 lays seven cards and
    // row 6 just one, 28 together. Piles too short for a row are passed over without a delay.
    for (int r = 0; r < rows; ++r) {
      for (std::size_t t = 0; t < tableaus.size(); ++t) {
        SolitaireDeck* deck = tableaus[t].Get();
        if (!deck || deck->ChildCount() <= r) continue;
        deck->ReloadCard_v2(r, settings->DurationInitBoardMoveCardSec, 0.0f,
                            settings->TurnStockCurve, false);
        // No pause after the last pile's card in the last row, as no further card is waiting for
        // it.
        const bool last = r == rows - 1 && t + 1 == tableaus.size();
        if (!last)
          co_await eng::task::Delay(static_cast<double>(settings->DelayInitBoardMoveCardSec));
      }
    }
    // The faces are turned after the whole deal, pile by pile, and only for cards the model has
    // face up. The pause follows each pile even if nothing in it was turned.
    for (const auto& entry : tableaus) {
      SolitaireDeck* deck = entry.Get();
      if (!deck) continue;
      for (SolitaireCard* card : deck->GetChildren()) {
        if (card->HasCard() && !card->Card_Playing().IsFaceDown()) card->Flip();
      }
      co_await eng::task::Delay(static_cast<double>(settings->DelayInitBoardOpenCardSec));
    }
  } else {
    for (const auto& entry : tableaus) {
      SolitaireDeck* deck = entry.Get();
      if (!deck) continue;
      // Raised to the top before its cards start, so the pile being dealt is drawn over those
      // already lying there.
      deck->GetTransform()->SetAsLastSibling();
      for (SolitaireCard* card : deck->GetChildren()) card->GetSceneObject()->SetActive(true);
      // The next pile starts once this reload reports completion. PileDone also ends the wait for
      // an empty pile, where there is no card to wait for.
      auto done = std::make_shared<bool>(false);
      deck->Reload(Anim(CardAnimation::Move | CardAnimation::Flip,
                        settings->DurationInitBoardMoveCardSec, settings->DelayInitBoardMoveCardSec,
                        solitaire_render_detail::MarkDone(done), true));
      co_await eng::task::WaitUntil(solitaire_render_detail::PileDone(done, deck));
    }
  }
  // Shows the cards the deal did not touch as well, such as those left in the stock, which were
  // hidden when the cards were gathered.
  for (const auto& entry : collected) {
    if (SolitaireCard* card = entry.Get()) card->GetSceneObject()->SetActive(true);
  }
  if (eng::Image* bg = StockBg.Get())
    Util::Extension::SetSprite(bg, "Refresh_Solitaire_Ingame_Card");
  // Lifted before complete runs, so whoever answers the new-game event already finds the board
  // open for input.
  IsPause = false;
  _dealing = false;
  if (complete) complete();
}

// Shows a continued board at once, without the deal. The piles are laid out a frame later, and the
// game object is asked to pause last, when the board, undo button and stock image are set.
void SolitaireRender::OnBoardContinue(const So::Board_Continue& e) {
  CreateBoard();
  eng::task::StartRoutine(this, [this] { return ReloadBoard(); });
  SetUnDo(e.UnDoCount, 0, 0);
  UpdateStockBG();
  Play("S_SOLI_RESUME");
  if (GameObj) GameObj->PauseForContinue();
}

eng::task::Task<void> SolitaireRender::ReloadBoard() {
  // Lets the event handler that started the routine finish first, so the layout sees the piles in
  // their final state.
  co_await eng::task::NextFrame();
  for (SolitaireDeck* deck : AllDecks(false)) deck->Reload();
}

// Runs after the rules have changed the model, and works out from the waste what happened. Cards
// in the model's waste mean some were opened; an empty one while its view still holds cards means
// the waste went back to the stock.
void SolitaireRender::OnTurnStock() {
  const auto settings = SolitaireGameSetting::InstanceOrDefaults();
  SolitaireDeck* stockView = stock.Get();
  SolitaireDeck* wasteView = waste.Get();
  if (!stockView || !wasteView || !GameCache || !GameCache->GameBoard) return;
  const auto alive = _life.Watch();
  // Runs when the reload is over: the stock takes taps again, and the views get their current
  // model cards.
  auto finish = [this, alive] {
    if (alive.expired()) return;
    _isTurnStockWait = false;
    UpdateCards();
  };
  const Deck& modelWaste = GameCache->GameBoard->Waste;
  if (!modelWaste.Empty()) {
    std::vector<SolitaireCard*> opened;
    // The newly opened cards are those still hanging in the stock view while the model has them in
    // the waste. Sorting them by their place in the waste makes the newest card end up on top.
    for (SolitaireCard* card : stockView->GetChildren()) {
      if (card->HasCard() && modelWaste.Holds(card->Card_Playing().Code())) opened.push_back(card);
    }
    std::sort(opened.begin(), opened.end(), [&modelWaste](SolitaireCard* a, SolitaireCard* b) {
      return modelWaste.IndexOf(a->Card_Playing().Code()) <
             modelWaste.IndexOf(b->Card_Playing().Code());
    });
    wasteView->StockToWasteCount = static_cast<int32_t>(opened.size());
    for (SolitaireCard* card : opened) wasteView->AddChild(card);
    if (auto sound = UIKit::Manager_Sound::Instance().PlaySound("S_SOLI_CARD_OPEN", 1.0f)) {
      static thread_local std::mt19937 pitchSource{std::random_device{}()};
      // Varies the pitch around 1: limits of -0.1 and 0.1 give values from 0.9 to 1.1. The
      // standard distribution requires DownPitch not to be above UpPitch.
      std::uniform_real_distribution<float> spread(settings->DownPitch, settings->UpPitch);
      sound->SetPitch(1.0f + spread(pitchSource));
    }
    wasteView->GetTransform()->SetAsLastSibling();
    wasteView->Reload(Anim(CardAnimation::Move | CardAnimation::Flip,
                           settings->DurationTurnStockSec, settings->DelayTurnStockSec, finish,
                           false, false, settings->TurnStockCurve));
    InitCurrentScoreInfo();
  } else if (wasteView->ChildCount() > 0) {
    for (SolitaireCard* card : wasteView->GetChildren()) stockView->AddChild(card);
    Play("S_SOLI_CARD_RESET");
    // The faces are forced down for the way back, since the views are not rebound to the model
    // until finish runs.
    stockView->Reload(Anim(CardAnimation::Move | CardAnimation::Flip,
                           settings->DurationWasteToStockSec, settings->DelayWasteToStockSec,
                           finish, true, false, settings->WasteToStockCurve));
  }
  SetDropBox(false);
}

// The model already holds the moved cards, so an equal count means the pile was empty before.
// Three cards onto an empty pile give 3 and the second sound; three onto a pile of two give 5 and
// the first.
void SolitaireRender::PlayLanding(const Deck* to, std::size_t moved) {
  Play(to && static_cast<std::size_t>(to->Count()) == moved ? "S_SOLI_CARD_ATTACH_2"
                                                            : "S_SOLI_CARD_ATTACH_1");
}

// Brings the views in line with a move the rules have already made. The cards may still lie in
// their old pile, after a tap or in a replay, or hang in the run pile after a drag; the state Drop
// tells the two apart. UpdateCards follows when the animation carrying it ends, so newly uncovered
// faces change then and not before.
void SolitaireRender::OnMoveCard(const So::MoveCard& e) {
  const auto alive = _life.Watch();
  auto update = [this, alive] {
    if (!alive.expired()) UpdateCards();
  };
  SolitaireDeck* fromView = GetSolitaireDeck(e.From.Position);
  SolitaireDeck* toView = GetSolitaireDeck(e.To.Position);
  const Deck* toModel =
      GameCache && GameCache->GameBoard ? GameCache->GameBoard->GetDeck(e.To.Position) : nullptr;
  const bool dragWaiting = _gameStack && _gameStack->Status == StackStatus::Drop;
  auto moveFirst = [&] {
    if (!fromView || !toView || e.Cards.empty()) return;
    if (SolitaireCard* view = GetCard(fromView->GetChildren(), &e.Cards.front()))
      toView->AddChild(view);
  };
  auto moveAll = [&] {
    if (!toView) return;
    for (const Card& card : e.Cards) {
      if (SolitaireCard* view = GetCard(card)) toView->AddChild(view);
    }
  };
  // Uses _gameStack without a check, so it may be called only when dragWaiting is true. Both piles
  // are returned as pointers of their own and do not depend on the stack afterwards.
  auto moveGroup = [&]() -> std::pair<SolitaireDeck*, SolitaireDeck*> {
    SolitaireDeck* to = _gameStack->To.Get();
    SolitaireDeck* from = _gameStack->From.Get();
    for (const auto& view : _gameStack->Group) {
      if (SolitaireCard* c = view.Get(); c && to) to->AddChild(c);
    }
    return {from, to};
  };
  if (e.IsFoundation) {
    Play("S_SOLI_CARD_ATTACH_1");
    solitaire_render_detail::Haptic(::Game::HapticPatterns::PresetType::LightImpact);
    if (dragWaiting && !IsTutorial) {
      auto [from, to] = moveGroup();
      if (to) to->Reload(Anim(CardAnimation::Move, 0.1f, 0.0f, {}, false, true));
      // The update hangs on the longer of the two reloads, 0.15 s against 0.1 s, so the cards are
      // rebound after both have come to rest.
      if (from) from->Reload(Anim(CardAnimation::Move, 0.15f, 0.0f, update));
      _gameStack.reset();
    } else {
      moveFirst();
      if (toView) toView->GetTransform()->SetAsLastSibling();
      if (fromView) fromView->Reload(Anim(CardAnimation::Move, 0.1f));
      if (toView) toView->Reload(Anim(CardAnimation::Move, 0.15f, 0.0f, update, false, true));
    }
  } else if (IsReplay || (!IsTutorial && !dragWaiting)) {
    // No cards are held here, so the views are looked up through the piles by their model cards,
    // in the order the event lists them.
    moveAll();
    if (toView) toView->GetTransform()->SetAsLastSibling();
    PlayLanding(toModel, e.Cards.size());
    if (fromView) fromView->Reload(Anim(CardAnimation::Move, 0.1f));
    if (toView) toView->Reload(Anim(CardAnimation::Move, 0.15f, 0.0f, update));
  } else if (IsTutorial) {
    PlayLanding(toModel, e.Cards.size());
    moveFirst();
    if (fromView) fromView->Reload(Anim(CardAnimation::Move, 0.1f));
    if (toView) toView->Reload(Anim(CardAnimation::Move, 0.15f, 0.0f, update));
    // EndDrag leaves a sent tutorial drop untouched, so its state is cleared and the run pile
    // brought back from the tutorial window here.
    _tutorialStack.reset();
    ReturnRunHome();
  } else {
    SolitaireDeck* stackTo = _gameStack->To.Get();
    // The landing sound goes by the current board's pile at the drop target's position, and by the
    // event's own target when the stack has none.
    const Deck* landing = stackTo && stackTo->CardDeck() && GameCache && GameCache->GameBoard
                              ? GameCache->GameBoard->GetDeck(stackTo->CardDeck()->Position)
                              : toModel;
    PlayLanding(landing, _gameStack->Group.size());
    solitaire_render_detail::Haptic(::Game::HapticPatterns::PresetType::LightImpact);
    auto [from, to] = moveGroup();
    // Raises the target to the source's place among the siblings, so arriving cards are not drawn
    // beneath the pile they left. A target at index 2 with the source at 5 moves to 5.
    if (from && to && to->GetTransform()->SiblingIndex() < from->GetTransform()->SiblingIndex()) {
      to->GetTransform()->SetSiblingIndex(from->GetTransform()->SiblingIndex());
    }
    if (to) to->Reload(Anim(CardAnimation::Move, 0.1f));
    if (from) from->Reload(Anim(CardAnimation::Move, 0.15f, 0.0f, update));
    _gameStack.reset();
  }
  SetDropBox(false);
  InitCurrentScoreInfo();
}

// Gives each shown card its current model data, such as a face just turned up, but leaves it in
// the pile where it hangs. Moving views between piles is the work of the move handlers and of
// ForceUpdateCards.
void SolitaireRender::UpdateCards() {
  if (!GameCache || !GameCache->GameBoard) return;
  std::vector<SolitaireCard*> views;
  for (SolitaireDeck* deck : AllDecks(true)) {
    for (SolitaireCard* card : deck->GetChildren()) views.push_back(card);
  }
  const So::SolitaireBoard& board = *GameCache->GameBoard;
  auto bind = [&views](const Deck& deck) {
    for (const Card& card : deck.Cards) {
      if (SolitaireCard* view = GetCard(views, &card)) view->Set(card, true);
    }
  };
  for (const Deck& d : board.Foundations) bind(d);
  for (const Deck& d : board.Tableaus) bind(d);
  bind(board.Stock);
  bind(board.Waste);
  if (IsTutorial) {
    // A listener may end the tutorial and take this board away during the event, so the token is
    // checked before another member is used.
    const auto alive = _life.Watch();
    RaiseEvent(So::Event_Fired_Update_Cards{});
    if (alive.expired()) return;
  }
  UpdateStockBG();
}

// Rebinds the views and also hangs each in the pile where the model has its card. An undo needs
// this, as its event does not say which cards went where. Views already in the right pile are not
// added again.
void SolitaireRender::ForceUpdateCards() {
  if (!GameCache || !GameCache->GameBoard) return;
  std::vector<std::pair<SolitaireCard*, So::DeckPosition>> views;
  for (SolitaireDeck* deck : AllDecks(true)) {
    // Cards in the run pile, or in a pile without a model, count as being nowhere. That differs
    // from the position of a real pile, so they are brought home.
    const So::DeckPosition position = deck == run.Get() || !deck->CardDeck()
                                          ? So::DeckPosition::Null
                                          : deck->CardDeck()->Position;
    for (SolitaireCard* card : deck->GetChildren()) views.emplace_back(card, position);
  }
  const So::SolitaireBoard& board = *GameCache->GameBoard;
  auto place = [&](const Deck& deck) {
    for (const Card& card : deck.Cards) {
      for (auto& [view, position] : views) {
        if (!view->HasCard() || !GameLogic::SolitaireGame::IsSame(&view->Card_Playing(), &card))
          continue;
        view->Set(card, false);
        if (position != deck.Position) {
          if (SolitaireDeck* home = GetSolitaireDeck(deck.Position)) home->AddChild(view);
          position = deck.Position;
        }
        break;
      }
    }
  };
  for (const Deck& d : board.Foundations) place(d);
  for (const Deck& d : board.Tableaus) place(d);
  place(board.Stock);
  place(board.Waste);
}

void SolitaireRender::OnUnDo(const So::UnDo& e) {
  ForceUpdateCards();
  eng::task::StartRoutine(this, [this] { return ReloadBoard(); });
  // Read before SetScore overwrites it: going from 120 back to 110 records a change of -10. With
  // isUndo set, PlayActiveScore notes that change without floating a label for it.
  const int32_t remembered = _score;
  SetScore(e.Score, 0);
  if (_currentScoreValue != 0 && _currentScorePosition.Get()) {
    StopActiveScore();
    PlayActiveScore(_currentScorePosition.Get(), e.Score - remembered, true);
  }
}

void SolitaireRender::OnFailedInput(const So::Failed_Input& e) {
  if (!e.Card) return;
  if (SolitaireCard* view = GetCard(*e.Card)) view->Shake();
}

void SolitaireRender::OnWinGame(const So::WinGame& e) {
  SetUnDo(0, 0, 0);
  const auto alive = _life.Watch();
  // Copied, because the routine goes on for many frames while the event is only borrowed for this
  // call.
  So::IncScore score = e.Score;
  eng::task::StartRoutine(this, [this, alive, score] {
    return FireGameWonEvent(
        [this, alive] {
          if (!alive.expired() && GameObj) GameObj->OpenResult();
        },
        score);
  });
}

bool SolitaireRender::AnyPileReloading() const {
  for (const auto& list : {std::cref(tableaus), std::cref(foundations)}) {
    for (const auto& d : list.get()) {
      if (d.Get() && d->IsReloading()) return true;
    }
  }
  return false;
}

std::array<SolitaireDeck*, 4> SolitaireRender::AssignSuits() const {
  using So::CardSuit;
  // Spades, clubs, diamonds, hearts: a pile with cards takes its first card's suit, an empty
  // one the first suit left in that order.
  const CardSuit order[] = {CardSuit::Spades, CardSuit::Clubs, CardSuit::Diamonds,
                            CardSuit::Hearts};
  // Slots follow the order above. Piles holding hearts, nothing, spades and nothing fill slots 3
  // and 0 first; the two empty ones then take 1 and 2. If two piles showed the same suit, the
  // first keeps it. With fewer than four piles some slots stay null.
  std::array<SolitaireDeck*, 4> homes{};
  std::vector<SolitaireDeck*> empty;
  for (const auto& d : foundations) {
    SolitaireDeck* deck = d.Get();
    if (!deck) continue;
    const std::vector<SolitaireCard*> cards = deck->GetChildren();
    if (!cards.empty() && cards.front()->HasCard()) {
      const CardSuit suit = cards.front()->Card_Playing().Suit();
      for (std::size_t i = 0; i < 4; ++i) {
        if (order[i] == suit && !homes[i]) homes[i] = deck;
      }
    } else {
      empty.push_back(deck);
    }
  }
  for (SolitaireDeck* deck : empty) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (!homes[i]) {
        homes[i] = deck;
        break;
      }
    }
  }
  return homes;
}

// Plays the winning sequence: waits until no pile is reloading, moves the tableau cards into the
// run pile and lets that pile send them to the foundations while the score counts up. Input stays
// paused until just before complete, which opens the result.
eng::task::Task<void> SolitaireRender::FireGameWonEvent(std::function<void()> complete,
                                                        So::IncScore score) {
  IsPause = true;
  _finishing = true;
  while (AnyPileReloading()) co_await eng::task::NextFrame();
  const std::array<SolitaireDeck*, 4> homes = AssignSuits();
  // Spades, clubs, diamonds, hearts, each put first in turn: hearts ends up drawn first.
  for (SolitaireDeck* home : homes) {
    if (home) home->GetTransform()->SetAsFirstSibling();
  }
  RunClear();
  SolitaireDeck* pile = run.Get();
  for (const auto& d : tableaus) {
    SolitaireDeck* deck = d.Get();
    if (!deck || !pile) continue;
    for (SolitaireCard* card : deck->GetChildren()) pile->AddChild(card);
  }
  auto finishSound = UIKit::Manager_Sound::Instance().PlaySound("S_SOLI_FINISH", 1.0f);
  // The run pile reports how long its animation takes, and this one value times both the score
  // count and the wait. Without a run pile it is 0, and the sequence ends almost at once.
  const float duration =
      pile ? pile->FireGameWonEvent(homes[0], homes[1], homes[2], homes[3], 0.1f) : 0.0f;
  SetFinishScore(score.Score, score.Value, duration);
  co_await eng::task::Delay(static_cast<double>(duration));
  // The sound may be longer than the animation, so it is cut rather than running on over the
  // result.
  if (finishSound && finishSound->IsPlaying()) finishSound->Stop();
  IsPause = false;
  _finishing = false;
  if (complete) complete();
}

// Closes the exit box and the settings popup, which would otherwise stay open over a finished
// game. A match then shows its result. The tutorial has none: it is closed, reported with the skip
// flag, and the player goes back to the lobby.
void SolitaireRender::OnGameOver(const So::GameOver& e) {
  SetUnDo(0, 0, 0);
  if (_exitPopup && _exitPopup->IsOpen()) _exitPopup->PressClose();
  _exitPopup = nullptr;
  if (UIManager::IsValidInstance()) {
    if (auto* settings = UIManager::Instance()->GetUIBase<UI::Popup_UI_Settings>(eUILayer::BASE)) {
      settings->Remove();
    }
  }
  if (!GameObj) return;
  if (IsTutorial) {
    const auto alive = _life.Watch();
    // Kept in a local because ending the tutorial may take this board away, and the two calls
    // after it must not read the member again.
    ISolitaireGameObject* game = GameObj;
    game->EndTutorial();
    game->OnEndGame(e.IsSkip);
    game->BackToLobby();
    (void)alive;
    return;
  }
  GameObj->OpenResult();
}

// True while a card is still travelling or a tableau card is turning. Moves are recognised by the
// tween id from the settings, compared as text, so other tweens on a card, under another id, do
// not block the undo.
bool SolitaireRender::IsNotReadyCards() const {
  const std::string id =
      std::to_string(SolitaireGameSetting::InstanceOrDefaults()->MOVE_CARD_TWEEN_ID);
  for (SolitaireDeck* deck : AllDecks(true)) {
    for (SolitaireCard* card : deck->GetChildren()) {
      for (const eng::TweenPtr& tween : eng::TweenManager::TweensByTarget(card->GetTransform())) {
        if (tween->IsActive() && tween->Id() == id) return true;
      }
    }
  }
  for (const auto& d : tableaus) {
    if (!d.Get()) continue;
    for (SolitaireCard* card : d->GetChildren()) {
      if (card->IsFliping()) return true;
    }
  }
  return false;
}

// ---- score display ----

void SolitaireRender::SetScore(int32_t newScore, int32_t change) {
  // The number is stored at once, even without a label, because OnUnDo computes its difference
  // from it. The text changes only when the pulse ends.
  _score = newScore;
  eng::Label* label = score.Get();
  if (!label) return;
  const auto settings = SolitaireGameSetting::InstanceOrDefaults();
  const std::string text = std::to_string(newScore);
  if (change == 0) {
    // A pulse still running would write its older score when it ends: it ends now.
    eng::TweenManager::Complete(label);
    label->SetText(text);
    return;
  }
  // Scale tweens run on the transform and colour tweens on the label, so both are stopped.
  // Otherwise an old pulse would work against the new one and could write an outdated score at its
  // end.
  eng::TweenManager::Kill(label->GetTransform(), false);
  eng::TweenManager::Kill(label, false);
  const eng::ObjPtr<eng::Label> weak(label);
  auto sequence = eng::Sequence::Create();
  if (change > 0) {
    const float step = settings->IncScoreScaleDuration / 3.0f;
    sequence->Append(eng::UiTweens::Scale(label->GetTransform(),
                                          Vector3::One() * settings->IncScoreMaxScale, step));
    sequence->Append(eng::UiTweens::Scale(label->GetTransform(),
                                          Vector3::One() * settings->IncScoreMinScale, step));
    sequence->Append(eng::UiTweens::Scale(label->GetTransform(), Vector3::One(), step));
  } else {
    const float step = settings->DecScoreFadeDuration * 0.25f;
    sequence->Append(eng::UiTweens::ColorTo(label, settings->DecScoreFadeColor, step));
    sequence->Append(eng::UiTweens::ColorTo(label, settings->ScoreColor, step));
    sequence->Append(eng::UiTweens::ColorTo(label, settings->DecScoreFadeColor, step));
    sequence->Append(eng::UiTweens::ColorTo(label, settings->ScoreColor, step));
  }
  sequence->SetLink(label);
  // Makes the sequence findable by its label, which the Kill and Complete calls above depend on.
  sequence->SetTarget(label);
  sequence->OnComplete([weak, text] {
    if (eng::Label* l = weak.Get()) l->SetText(text);
  });
}

// Counts the label up during the winning sequence. A final score of 1500 with a change of 500 runs
// from 1000 to 1500. The steps are rounded down, and SetScore writes the exact number at the end.
void SolitaireRender::SetFinishScore(int32_t newScore, int32_t change, float duration) {
  _score = newScore;
  eng::Label* label = score.Get();
  if (!label) return;
  const eng::ObjPtr<eng::Label> weak(label);
  const int32_t from = newScore - change;
  auto count = eng::Tweens::To<float>(
      [from] { return static_cast<float>(from); },
      [weak](const float& value) {
        if (eng::Label* l = weak.Get())
          l->SetText(std::to_string(static_cast<int32_t>(std::floor(value))));
      },
      static_cast<float>(newScore), duration);
  count->SetEase(eng::Ease::Linear);
  count->SetLink(label);
  count->SetTarget(label);
  const auto alive = _life.Watch();
  count->OnComplete([this, alive, newScore] {
    if (!alive.expired()) SetScore(newScore, 0);
  });
}

void SolitaireRender::PlayActiveScore(const Card& card, int32_t change) {
  if (SolitaireCard* view = GetCard(card)) PlayActiveScore(view->GetSceneObject(), change, false);
}

// An index outside the list falls back to the first entry: with three anchors, 5 gives entry 0.
// Null for an empty list or an entry that is not set.
eng::SceneObject* SolitaireRender::GetRootActiveScore(int32_t index) const {
  if (RootActiveScores.empty()) return nullptr;
  const std::size_t i = index >= 0 && static_cast<std::size_t>(index) < RootActiveScores.size()
                            ? static_cast<std::size_t>(index)
                            : 0;
  return RootActiveScores[i].Get();
}

eng::SceneObject* SolitaireRender::GetActiveScore(int32_t index) const {
  if (ActiveScores.empty()) return nullptr;
  const std::size_t i = index >= 0 && static_cast<std::size_t>(index) < ActiveScores.size()
                            ? static_cast<std::size_t>(index)
                            : 0;
  return ActiveScores[i].Get();
}

// Floats a score change over a target and remembers both for a later undo. An anchor hung on the
// target carries the movement, while its label follows from outside through UpdateActiveScore. A
// change of 0 or a null target leaves the remembered values alone.
void SolitaireRender::PlayActiveScore(eng::SceneObject* target, int32_t change, bool isUndo) {
  if (change == 0 || !target) return;
  if (!isUndo) {
    const auto settings = SolitaireGameSetting::InstanceOrDefaults();
    eng::SceneObject* anchor = GetRootActiveScore(activeScoreIndex);
    eng::SceneObject* labelObject = GetActiveScore(activeScoreIndex);
    activeScoreIndex += 1;
    // Goes round the anchors, 0, 1, 2 and 0 again with three, so changes in quick succession do
    // not share a label at once. The lower bound of 1 keeps the index at 0 for an empty list.
    if (activeScoreIndex >= static_cast<int32_t>(std::max(RootActiveScores.size(), std::size_t{1})))
      activeScoreIndex = 0;
    if (anchor && labelObject) {
      // An earlier move still running would keep pushing the anchor's local position after it has
      // been hung on a new target.
      eng::TweenManager::Kill(anchor->GetTransform(), false);
      anchor->GetTransform()->SetParent(target->GetTransform(), false);
      anchor->GetTransform()->SetLocalPosition(Vector3());
      eng::Label* text = labelObject->GetComponent<eng::Label>();
      if (text) {
        text->SetText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
        labelObject->GetTransform()->SetLocalScale(Vector3::One());
        eng::Color color = change > 0 ? settings->IncScore : settings->DecScore;
        // Also brings back the opacity that the previous fade took to 0; without it a reused label
        // would stay invisible.
        text->SetColor(color);
      }
      auto move = eng::UiTweens::LocalPosition(
          anchor->GetTransform(), Vector3(0.0f, settings->MoveY, 0.0f), settings->MoveDuration);
      move->SetDelay(settings->ActiveScoreMoveDelay);
      if (settings->MoveScoreCurve) move->SetEase(*settings->MoveScoreCurve);
      if (text) {
        eng::TweenManager::Kill(text, false);
        auto fade = eng::UiTweens::Fade(text, 0.0f, settings->FadeDuration);
        fade->SetDelay(settings->FadeDelayDuration);
        if (settings->FadeScoreCurve) fade->SetEase(*settings->FadeScoreCurve);
      }
      if (change > 0) {
        const float step = settings->MoveDuration / 3.0f;
        auto sequence = eng::Sequence::Create();
        sequence->Append(eng::UiTweens::Scale(
            labelObject->GetTransform(), Vector3::One() * settings->IncActiveScoreMaxScale, step));
        sequence->Append(eng::UiTweens::Scale(
            labelObject->GetTransform(), Vector3::One() * settings->IncActiveScoreMinScale, step));
        sequence->Append(eng::UiTweens::Scale(labelObject->GetTransform(), Vector3::One(), step));
        // Registered under the label's transform, so StopActiveScore finds this pulse when it
        // completes tweens by transform. The fade is registered under the text and needs its own
        // call there.
        sequence->SetTarget(labelObject->GetTransform());
        sequence->SetLink(labelObject);
      }
    }
  }
  // Noted for undos as well, and even when no anchor or label was available.
  _currentScorePosition = target;
  _currentScoreValue = change;
}

// Completes the tweens instead of dropping them, so the labels end faded out and at normal scale
// rather than frozen halfway.
void SolitaireRender::StopActiveScore() {
  for (const auto& list : {std::cref(RootActiveScores), std::cref(ActiveScores)}) {
    for (const auto& o : list.get()) {
      if (eng::SceneObject* object = o.Get()) {
        eng::TweenManager::Complete(object->GetTransform());
        if (auto* text = object->GetComponent<eng::Label>()) eng::TweenManager::Complete(text);
      }
    }
  }
}

// Copies each anchor's world position to the label with the same index, which lets a label travel
// with a card without being its child. The lists are paired by index, so nothing is moved when
// their lengths differ.
void SolitaireRender::UpdateActiveScore() {
  if (RootActiveScores.size() != ActiveScores.size() || RootActiveScores.empty()) return;
  for (std::size_t i = 0; i < RootActiveScores.size(); ++i) {
    eng::SceneObject* anchor = RootActiveScores[i].Get();
    eng::SceneObject* label = ActiveScores[i].Get();
    if (anchor && label) label->GetTransform()->SetPosition(anchor->GetTransform()->Position());
  }
}

// Called after a card move or after cards are opened from the stock, so an undo records a score
// difference only if a change was shown since then.
void SolitaireRender::InitCurrentScoreInfo() {
  _currentScorePosition = nullptr;
  _currentScoreValue = 0;
}

}  // namespace Corvel::Game
