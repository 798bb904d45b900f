/*
 * Keeps the bound card record and turns it into a sprite, a raycast setting and animation states.
 * Set goes through Take, which stores the record and shows the front, and then either settles the
 * side or starts the flip. Drag, drop and click are only filtered here and passed to the board
 * that GetBoard finds in the base layer. The animation events of the flips come back through
 * SolitaireCardAnimatorRoot, which changes the sprite of its target card.
 */
#include "games/session/solitaire/solitaire_card.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_image.h"
#include "games/session/solitaire/solitaire_deck.h"
#include "games/session/solitaire/solitaire_render.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Game {

namespace solitaire_card_detail {

const char* SuitLetter(GameLogic::Solitaire::CardSuit suit) {
  using GameLogic::Solitaire::CardSuit;
  switch (suit) {
    case CardSuit::Diamonds:
      return "D";
    case CardSuit::Clubs:
      return "C";
    case CardSuit::Spades:
      return "S";
    case CardSuit::Hearts:
      return "H";
  }
  // Reached only by a value outside the enumeration, which then counts as hearts.
  return "H";
}

}  // namespace solitaire_card_detail

std::string SolitaireCard::FaceSpriteName(const Card& card) {
  // Values count from 0 and sprite names from 1: the spade with value 0 gives
  // "Solitaire_Ingame_Card_S_1", and value 12 ends in "_13".
  return rt::Format("Solitaire_Ingame_Card_{0}_{1}",
                    std::string(solitaire_card_detail::SuitLetter(card.Suit())), card.Value() + 1);
}

void SolitaireCard::Take(const Card& card) {
  _playingCard = card;
  _hasCard = true;
  // Shows the face even for a face-down record, so a caller has to settle the side afterwards, as
  // Set does.
  SetFrontCard();
  SetRaycastTarget(card.IsPlayable());
}

void SolitaireCard::Set(const Card& card, bool flip) {
  // Asks about the old record, so this test has to stay ahead of Take, which overwrites it.
  if (_hasCard && _playingCard.IsFaceDown()) {
    Take(card);
    if (flip && !card.IsFaceDown() && IsTableau()) {
      eng::Log::Info(rt::Format("### Flip: {0}", card.ToString()));
      Flip();
      return;
    }
  } else {
    Take(card);
  }
  SetFaceDownBg(card.IsFaceDown());
}

void SolitaireCard::SetFrontCard() {
  if (!_hasCard) return;
  Util::Extension::SetSprite(imgCard.Get(), FaceSpriteName(_playingCard));
}

void SolitaireCard::SetBackCard() {
  Util::Extension::SetSprite(imgCard.Get(), BackSpriteName);
}

void SolitaireCard::SetFaceDownBg(bool faceDown) {
  if (faceDown) {
    SetBackCard();
  } else {
    SetFrontCard();
  }
}

void SolitaireCard::SetFaceDownBg() {
  SetFaceDownBg(_playingCard.IsFaceDown());
}

void SolitaireCard::SetRaycastTarget(bool value) {
  if (eng::Image* image = imgCard.Get()) image->SetRaycastTarget(value);
}

void SolitaireCard::SetRaycast(bool value) {
  for (eng::Graphic* graphic : GetSceneObject()->GetComponentsInChildren<eng::Graphic>(true)) {
    graphic->SetRaycastTarget(value);
  }
}

void SolitaireCard::SetShadow(bool value) {
  if (eng::SceneObject* shadow = shadowBetweenCardInWaste.Get()) shadow->SetActive(value);
}

bool SolitaireCard::IsTableau() const {
  const SolitaireDeck* deck = GetComponentInParent<SolitaireDeck>(true);
  return deck && deck->deckType == DeckType::Tableaus;
}

SolitaireRender* SolitaireCard::GetBoard() {
  // Without a UI manager there is no board, and the handlers below then ignore the touch.
  if (!UIManager::IsValidInstance()) return nullptr;
  return UIManager::Instance()->GetUIBase<SolitaireRender>(eUILayer::BASE);
}

void SolitaireCard::PlayState(const std::string& state) {
  eng::Animator* animator = _animator.Get();
  if (!animator) return;
  _currAnimState = state;
  // Every state starts from the card's rest pose, not from where the last one stopped.
  animator->Rebind();
  animator->Play(state, 0, 0.0f);
}

void SolitaireCard::Shake() {
  if (!_animator.Get()) return;
  UIKit::Manager_Sound::Instance().PlaySound("S_SOLI_MISS_1", 1.0f);
  PlayState(animShake);
}

void SolitaireCard::Default() {
  // The name stays after its clip has ended, so after a finished Flip this still plays the default
  // state.
  if (_currAnimState == animDefault) return;
  PlayState(animDefault);
}

bool SolitaireCard::IsFliping() const {
  const eng::Animator* animator = _animator.Get();
  if (!animator) return false;
  // normalizedTime is 0.5 halfway through the clip and reaches 1 at its end.
  const eng::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  const bool flipState =
      info.IsName(animFlip) || info.IsName(animTurnStockFlip) || info.IsName(animReverseFlip);
  // A flip that has played to its end has put the card down.
  return flipState && info.normalizedTime < 1.0f;
}

void SolitaireCard::OnBeginDrag(eng::PointerEventData& data) {
  SolitaireRender* board = GetBoard();
  // Only the start of a drag is tested here for a playable card; the later drag events go to the
  // board as they come.
  if (!board || !_hasCard || !_playingCard.IsPlayable()) return;
  board->OnBeginDrag(this, data);
}

void SolitaireCard::OnDrag(eng::PointerEventData& data) {
  if (SolitaireRender* board = GetBoard()) board->OnDrag(this, data);
}

void SolitaireCard::OnDrop(eng::PointerEventData& data) {
  if (SolitaireRender* board = GetBoard()) board->OnDrop(this, data);
}

void SolitaireCard::OnEndDrag(eng::PointerEventData& data) {
  if (SolitaireRender* board = GetBoard()) board->OnEndDrag(this, &data);
}

void SolitaireCard::OnPointerClick(eng::PointerEventData& /*data*/) {
  SolitaireRender* board = GetBoard();
  // A click during a flip is dropped, so the board does not act on a card that is still turning.
  if (!board || IsFliping()) return;
  board->OnPointerClick(this);
}

void SolitaireCardAnimatorRoot::AnimatorEventFlip() {
  if (SolitaireCard* card = target.Get()) card->SetFrontCard();
}

void SolitaireCardAnimatorRoot::AnimatorEventReverseFlip() {
  if (SolitaireCard* card = target.Get()) card->SetBackCard();
}

void SolitaireCardAnimatorRoot::OnAnimationEvent(const eng::AnimationEvent& event) {
  // The names have to match the events in the clips; others are ignored.
  if (event.functionName == "AnimatorEventFlip") {
    AnimatorEventFlip();
  } else if (event.functionName == "AnimatorEventReverseFlip") {
    AnimatorEventReverseFlip();
  }
}

}  // namespace Corvel::Game
