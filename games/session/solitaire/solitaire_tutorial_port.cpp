#include "games/session/solitaire/solitaire_tutorial_port.h"

#include <memory>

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

SolitaireRender* Board() {
  if (!UIManager::IsValidInstance()) return nullptr;
  return UIManager::Instance()->GetUIBase<SolitaireRender>(eUILayer::BASE);
}

// Hidden pieces stay active (their reloads and glides go on) but neither show nor take hits.
void SetHidden(eng::SceneObject* object, bool hide) {
  if (!object) return;
  auto* group = object->GetComponent<eng::CanvasGroup>();
  if (!group) {
    if (!hide) return;
    group = object->AddComponent<eng::CanvasGroup>();
  }
  group->SetAlpha(hide ? 0.0f : 1.0f);
  group->SetBlocksRaycasts(!hide);
}

SolitaireDeck* RealDeck(int32_t position) {
  SolitaireRender* board = Board();
  return board ? board->GetSolitaireDeck(static_cast<So::DeckPosition>(position)) : nullptr;
}

SolitaireCard* RealCard(int32_t cardType) {
  SolitaireRender* board = Board();
  if (!board) return nullptr;
  So::Card_Playing card;
  card.CardTypeProperty = static_cast<So::CardType>(cardType);
  return board->GetCard(card);
}

// After one frame: the copy lays its cards out at once, then the real pile hides.
eng::task::Task<void> SettleCopy(eng::ObjPtr<SolitaireDeck> copy, eng::ObjPtr<SolitaireDeck> real, bool notPlayable,
                                 std::function<void(eng::SceneObject*)> placed) {
  co_await eng::task::NextFrame();
  SolitaireDeck* deck = copy.Get();
  // A copy taken down meanwhile (its destruction waits for the end of the frame) hides nothing.
  if (!deck || !real || deck->GetSceneObject()->IsBeingDestroyed() || !deck->IsActiveAndEnabled()) co_return;
  deck->Reload();
  if (notPlayable) {
    for (SolitaireCard* card : deck->GetChildren()) {
      So::Card_Playing record = card->Card_Playing();
      record.IsPlayableProperty = false;
      card->Set(record, false);
    }
  }
  SetHidden(real->GetSceneObject(), true);
  if (placed && copy) placed(copy->GetSceneObject());
}

class Port final : public Data::Tutorial::ISolitaireTutorialPort {
 public:
  GameLogic::Router_Game_Event* Router() override {
    SolitaireRender* board = Board();
    ISolitaireGameObject* game = board ? board->GameObject() : nullptr;
    return game ? dynamic_cast<GameLogic::Router_Game_Event*>(game->EventRouter()) : nullptr;
  }

  bool HasBoard() override { return Board() != nullptr; }

  eng::SceneObject* PlaceDeckCopy(int32_t deckPosition, eng::SceneObject* parent, bool settle, bool notPlayable,
                                  std::function<void(eng::SceneObject*)> placed) override {
    SolitaireDeck* real = RealDeck(deckPosition);
    if (!real || !parent) return nullptr;
    eng::SceneObject* object = eng::Instantiate(real->GetSceneObject(), parent);
    auto* copy = object ? object->GetComponent<SolitaireDeck>() : nullptr;
    if (!copy) return nullptr;
    if (auto* group = object->GetComponent<eng::CanvasGroup>()) {
      group->SetAlpha(1.0f);
      group->SetBlocksRaycasts(true);
    }
    copy->CreateDeck(real->SharedCardDeck());
    object->GetTransform()->SetLocalScale({1, 1, 1});
    if (auto* image = object->GetComponent<eng::Image>()) image->SetColor(eng::Color(1, 1, 1, 1));
    object->GetTransform()->SetPosition(real->GetTransform()->Position());
    if (settle && copy->Count() > 0) {
      eng::task::Forget(SettleCopy(eng::ObjPtr<SolitaireDeck>(copy), eng::ObjPtr<SolitaireDeck>(real), notPlayable,
                                   std::move(placed)));
      return object;
    }
    SetHidden(real->GetSceneObject(), true);
    const eng::ObjPtr<eng::SceneObject> made(object);
    if (placed) placed(object);
    return made.Get();
  }

  void HideDeck(int32_t deckPosition, bool hide) override {
    if (SolitaireDeck* real = RealDeck(deckPosition)) SetHidden(real->GetSceneObject(), hide);
  }

  eng::SceneObject* PlaceCardCopy(int32_t cardType, eng::SceneObject* parent) override {
    SolitaireCard* real = RealCard(cardType);
    SolitaireDeck* pile = real ? real->GetComponentInParent<SolitaireDeck>(true) : nullptr;
    if (!pile || !parent) return nullptr;
    So::Card_Playing record;
    record.CardTypeProperty = static_cast<So::CardType>(cardType);
    record.IsFaceDownProperty = false;
    record.IsPlayableProperty = true;
    SolitaireCard* copy = pile->CreateCard(record);
    if (!copy) return nullptr;
    copy->GetTransform()->SetParent(parent->GetTransform(), false);
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->Set(record, false);
    copy->GetTransform()->SetPosition(real->GetTransform()->Position());
    SetHidden(real->GetSceneObject(), true);
    return copy->GetSceneObject();
  }

  void HideCard(int32_t cardType, bool hide) override {
    if (SolitaireCard* real = RealCard(cardType)) SetHidden(real->GetSceneObject(), hide);
  }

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

void RegisterSolitaireTutorialPort() {
  Data::Tutorial::SetSolitaireTutorialPort(std::make_shared<solitaire_tutorial_port::Port>());
}

}  // namespace Corvel::Game
