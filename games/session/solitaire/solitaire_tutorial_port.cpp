/*
 * Lets the tutorial show piles and cards of the Solitaire board outside their place on it. The
 * board itself creates each copy; the copy then goes under the caller's parent at the world
 * position of the original, and the original is hidden. The port keeps no state: a method that
 * needs the board looks it up again, and without one it returns null or does nothing. Piles and
 * cards arrive as plain integers and are cast to the rules' enums without a range check. Nothing
 * here shows an original again by itself, so the caller ends a step with HideDeck or HideCard and
 * hide set to false.
 */
#include "games/session/solitaire/solitaire_tutorial_port.h"

#include <memory>
#include <optional>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/common/router_game_event.h"
#include "games/session/solitaire/solitaire_card.h"
#include "games/session/solitaire/solitaire_deck.h"
#include "games/session/solitaire/solitaire_render.h"
#include "games/session/tutorial/in_game_ports.h"

namespace Corvel::Game {

namespace solitaire_tutorial_port {

namespace So = GameLogic::Solitaire;

// Asks whether the UI manager exists before using its instance, so calls made before or after its
// lifetime get null.
SolitaireRender* Board() {
  if (!UIManager::IsValidInstance()) return nullptr;
  return UIManager::Instance()->GetUIBase<SolitaireRender>(eUILayer::BASE);
}

// Hidden pieces stay active, so that their reloads and glides go on (the board's update
// after a move waits for the reload of the real target pile), but neither show nor take hits.
void SetHidden(eng::SceneObject* object, bool hide) {
  if (!object) return;
  auto* group = object->GetComponent<eng::CanvasGroup>();
  if (!group) {
    // A piece without a group is already visible, so the group is added on the first hide and then
    // kept for later switches.
    if (!hide) return;
    group = object->AddComponent<eng::CanvasGroup>();
  }
  group->SetAlpha(hide ? 0.0f : 1.0f);
  group->SetBlocksRaycasts(!hide);
}

void HideDeckOf(SolitaireRender& board, int32_t position, bool hide) {
  if (SolitaireDeck* deck = board.GetSolitaireDeck(static_cast<So::DeckPosition>(position))) {
    SetHidden(deck->GetSceneObject(), hide);
  }
}

// Finds the view through a record in which only the card type is set; the other properties keep
// their defaults. Without a matching view nothing happens.
void HideCardOf(SolitaireRender& board, int32_t cardType, bool hide) {
  So::Card_Playing card;
  card.CardTypeProperty = static_cast<So::CardType>(cardType);
  if (SolitaireCard* view = board.GetCard(card)) SetHidden(view->GetSceneObject(), hide);
}

// After one frame: the copy lays its cards out at once, then the real pile hides.
eng::task::Task<void> SettleCopy(eng::ObjPtr<SolitaireDeck> copy, int32_t position,
                                 bool notPlayable, std::function<void(eng::SceneObject*)> placed) {
  co_await eng::task::NextFrame();
  // The coroutine holds the copy through an ObjPtr because the step that made it may end during
  // the wait. Leaving early here also leaves the real pile visible.
  SolitaireDeck* deck = copy.Get();
  // A copy taken down meanwhile (its destruction waits for the end of the frame) hides nothing.
  if (!deck || deck->GetSceneObject()->IsBeingDestroyed() || !deck->IsActiveAndEnabled()) co_return;
  // The board is looked up again after the wait instead of being kept across it, as the screen may
  // have closed in that frame.
  SolitaireRender* board = Board();
  if (!board) co_return;
  deck->Reload();
  // Rebinds the cards the pile holds after the reload with the playable flag cleared, which stops
  // them taking pointer input. The false argument binds them without a flip.
  if (notPlayable) {
    for (SolitaireCard* card : deck->GetChildren()) {
      So::Card_Playing record = card->Card_Playing();
      record.IsPlayableProperty = false;
      card->Set(record, false);
    }
  }
  // Hidden only now, so that the real pile stays visible for the frame in which the copy is not
  // yet laid out.
  HideDeckOf(*board, position, true);
  // The pointer is tested once more, so the callback never receives a copy that went away during
  // the steps above.
  if (placed && copy) placed(copy->GetSceneObject());
}

class Port final : public Data::Tutorial::ISolitaireTutorialPort {
 public:
  // Gives null without a board, without a game object on it, or when the game's listener is not a
  // Router_Game_Event.
  GameLogic::Router_Game_Event* Router() override {
    SolitaireRender* board = Board();
    ISolitaireGameObject* game = board ? board->GameObject() : nullptr;
    return game ? dynamic_cast<GameLogic::Router_Game_Event*>(game->EventRouter()) : nullptr;
  }

  bool HasBoard() override { return Board() != nullptr; }

  // There are two ways to finish. With settle and at least one card, the copy is returned at once,
  // while hiding the real pile, applying notPlayable and calling placed follow one frame later in
  // SettleCopy. Otherwise the real pile hides and placed runs before the return, so a caller must
  // expect its callback either during or after the call.
  eng::SceneObject* PlaceDeckCopy(int32_t deckPosition, eng::SceneObject* parent, bool settle,
                                  bool notPlayable,
                                  std::function<void(eng::SceneObject*)> placed) override {
    SolitaireRender* board = Board();
    const auto position = static_cast<So::DeckPosition>(deckPosition);
    const std::optional<eng::Vector3> at =
        board ? board->GetDeckWorldPosition(position) : std::nullopt;
    // Position and parent are tested before anything is created, so a refused call leaves no stray
    // copy behind and the real pile untouched.
    SolitaireDeck* copy = at && parent ? board->CreateDeck(position) : nullptr;
    if (!copy) return nullptr;
    eng::SceneObject* object = copy->GetSceneObject();
    // A copy of a pile hidden by an earlier step shows all the same.
    SetHidden(object, false);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    object->GetTransform()->SetLocalScale({1, 1, 1});
    if (auto* image = object->GetComponent<eng::Image>()) image->SetColor(eng::Color(1, 1, 1, 1));
    // The world position comes after the new parent and scale, since changing the parent without
    // keeping the world pose would move the copy again.
    object->GetTransform()->SetPosition(*at);
    if (settle && copy->Count() > 0) {
      eng::task::Forget(SettleCopy(eng::ObjPtr<SolitaireDeck>(copy), deckPosition, notPlayable,
                                   std::move(placed)));
      return object;
    }
    HideDeckOf(*board, deckPosition, true);
    // The callback may destroy the copy; going through an ObjPtr then returns null instead of a
    // dangling pointer.
    const eng::ObjPtr<eng::SceneObject> made(object);
    if (placed) placed(object);
    return made.Get();
  }

  void HideDeck(int32_t deckPosition, bool hide) override {
    if (SolitaireRender* board = Board()) HideDeckOf(*board, deckPosition, hide);
  }

  eng::SceneObject* PlaceCardCopy(int32_t cardType, eng::SceneObject* parent) override {
    SolitaireRender* board = Board();
    const auto type = static_cast<So::CardType>(cardType);
    const std::optional<eng::Vector3> at = board ? board->GetCardWorldPosition(type) : std::nullopt;
    SolitaireCard* copy = at && parent ? board->CreateCard(type) : nullptr;
    if (!copy) return nullptr;
    copy->GetTransform()->SetParent(parent->GetTransform(), false);
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    // The record is built afresh, so the copy is face up and playable whatever the state of the
    // real card.
    So::Card_Playing record;
    record.CardTypeProperty = type;
    record.IsFaceDownProperty = false;
    record.IsPlayableProperty = true;
    copy->Set(record, false);
    copy->GetTransform()->SetPosition(*at);
    // Hiding comes before the copy is shown: both views bear the same card type, and the last call
    // decides what the copy looks like.
    HideCardOf(*board, cardType, true);
    // The copy itself was made under the stock: it stays shown.
    SetHidden(copy->GetSceneObject(), false);
    return copy->GetSceneObject();
  }

  void HideCard(int32_t cardType, bool hide) override {
    if (SolitaireRender* board = Board()) HideCardOf(*board, cardType, hide);
  }

  // The card joins the target pile first, so that the reload counts it in the layout and glides it
  // to its new slot. If either object lacks its view, nothing moves and complete is not called.
  void MoveCardCopy(eng::SceneObject* cardCopy, eng::SceneObject* deckCopy, float duration,
                    std::function<void()> complete) override {
    auto* card = cardCopy ? cardCopy->GetComponent<SolitaireCard>() : nullptr;
    auto* deck = deckCopy ? deckCopy->GetComponent<SolitaireDeck>() : nullptr;
    if (!card || !deck) return;
    deck->AddChild(card);
    Data_Card_Animation animation;
    animation.cardAnimation = CardAnimation::Move;
    animation.duration = duration;
    animation.complete = std::move(complete);
    deck->Reload(std::move(animation));
  }

  void ClickDeckCopy(eng::SceneObject* deckCopy) override {
    auto* deck = deckCopy ? deckCopy->GetComponent<SolitaireDeck>() : nullptr;
    if (!deck) return;
    // The click goes straight to the pile's handler with default event data, so no raycast decides
    // whether it lands.
    eng::PointerEventData data;
    deck->OnPointerClick(data);
  }

  void RunClear() override {
    if (SolitaireRender* board = Board()) board->RunClear();
  }

  eng::SceneObject* ExitButton() override {
    SolitaireRender* board = Board();
    return board && board->buttonExit ? board->buttonExit->GetSceneObject() : nullptr;
  }
};

}  // namespace solitaire_tutorial_port

// Needs no open board, because the port looks for one only when a tutorial step calls it.
void RegisterSolitaireTutorialPort() {
  Data::Tutorial::SetSolitaireTutorialPort(std::make_shared<solitaire_tutorial_port::Port>());
}

}  // namespace Corvel::Game
