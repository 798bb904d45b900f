// One card of the Solitaire board on screen: shows a card record of the rules' display cache
// with its face or back sprite, plays the card's animations and hands the player's touches to
// the board screen. A card view never changes the game; the board binds it to the current
// record again whenever it refreshes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/pointer_event_data.h"
#include "games/rules/solitaire/solitaire_board.h"

namespace eng {
class Animator;
class Image;
class SceneObject;
}  // namespace eng

namespace Corvel::Game {

class SolitaireRender;

// What a pile reload animates (flags).
enum class CardAnimation : int32_t { None = 0, Move = 1, Flip = 2 };
constexpr CardAnimation operator|(CardAnimation a, CardAnimation b) {
  return static_cast<CardAnimation>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(CardAnimation value, CardAnimation flag) {
  return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

// A pile reload request.
struct Data_Card_Animation {
  CardAnimation cardAnimation = CardAnimation::None;
  // Seconds of one card's glide; 0 or less lays the pile out at once.
  float duration = 0.0f;
  // Extra start delay per card, times the card's turn.
  float delay = 0.0f;
  // Called after the reload's wait (never for an instant reload).
  std::function<void()> complete;
  // Every placed card shows its side again from its record.
  bool forceFaceDown = false;
  // A foundation reload plays a glow effect.
  bool isGlowEffect = false;
  // Ease of the glides; a straight line from (0, 0) to (1, 1) when empty.
  std::optional<eng::AnimationCurve> moveCurve;
};

class SolitaireCard : public eng::Cloneable<SolitaireCard>,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler,
                      public eng::IEndDragHandler,
                      public eng::IDropHandler,
                      public eng::IPointerClickHandler {
 public:
  using Card = GameLogic::Solitaire::Card_Playing;

  static constexpr const char* BackSpriteName = "Back_Solitaire_Ingame_Card";
  // "Solitaire_Ingame_Card_{suit letter}_{1..13}".
  static std::string FaceSpriteName(const Card& card);

  eng::ObjPtr<eng::Image> imgCard;
  eng::ObjPtr<eng::SceneObject> shadowBetweenCardInWaste;
  eng::ObjPtr<eng::Animator> _animator;
  std::string animShake = "Shake";
  std::string animRise = "Rise";
  std::string animDefault = "Default";
  std::string animFlip = "Flip";
  std::string animReverseFlip = "ReverseFlip";
  std::string animTurnStockFlip = "TurnStockFlip";

  const Card& Card_Playing() const { return _playingCard; }
  bool HasCard() const { return _hasCard; }

  // Binds the record; a face-down tableau card bound face up with flip set turns over with
  // the flip animation, every other binding shows the right side at once.
  void Set(const Card& card, bool flip);
  void SetFrontCard();
  void SetBackCard();
  void SetFaceDownBg(bool faceDown);
  void SetFaceDownBg();
  void SetRaycastTarget(bool value);
  // Every graphic under the card, inactive ones included.
  void SetRaycast(bool value);
  void SetShadow(bool value);
  // Whether the nearest pile above the card is a tableau.
  bool IsTableau() const;
  static SolitaireRender* GetBoard();

  void Flip() { PlayState(animFlip); }
  void ReverseFlip() { PlayState(animReverseFlip); }
  void TurnStockFlip() { PlayState(animTurnStockFlip); }
  void Rise() { PlayState(animRise); }
  void Shake();
  // Plays the default state unless it was the one played last.
  void Default();
  bool IsFliping() const;
  const std::string& CurrentAnimState() const { return _currAnimState; }

  void OnBeginDrag(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnDrop(eng::PointerEventData& data) override;
  void OnEndDrag(eng::PointerEventData& data) override;
  void OnPointerClick(eng::PointerEventData& data) override;

 private:
  void PlayState(const std::string& state);
  void Take(const Card& card);

  Card _playingCard;
  bool _hasCard = false;
  std::string _currAnimState;
};

// On the animated part of the card: the flip clips' events swap the sprite halfway.
class SolitaireCardAnimatorRoot : public eng::Cloneable<SolitaireCardAnimatorRoot>,
                                  public eng::IAnimationEventReceiver {
 public:
  eng::ObjPtr<SolitaireCard> target;

  void AnimatorEventFlip();
  void AnimatorEventReverseFlip();
  void OnAnimationEvent(const eng::AnimationEvent& event) override;
};

}  // namespace Corvel::Game
