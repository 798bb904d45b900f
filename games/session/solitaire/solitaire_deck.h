// One pile of the Solitaire board on screen: a foundation, a tableau, the stock, the waste or
// the drag pile. It owns the card views under it, makes them from a model pile, lays them out
// (at once or gliding) when asked to reload, flies the cards home at the end of a won game
// and hands taps and drops on the pile to the board screen. Card views move between piles by
// changing parent; the next reload glides them from wherever they are to their place.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/tasks/task.h"
#include "engine/ui/pointer_event_data.h"
#include "games/rules/solitaire/solitaire_board.h"
#include "games/session/solitaire/solitaire_card.h"

namespace eng {
class ParticleSystem;
class SceneObject;
}  // namespace eng

namespace Corvel::Game {

enum class DeckType : int32_t { Foundation = 0, Tableaus = 1, Stock = 2, Waste = 3, Stack = 4 };

class SolitaireDeck : public eng::Cloneable<SolitaireDeck>,
                      public eng::IDropHandler,
                      public eng::IPointerClickHandler {
 public:
  using Deck = GameLogic::Solitaire::CardDeck;
  using Card = GameLogic::Solitaire::Card_Playing;

  // Distance below which a card counts as in place.
  static constexpr float MoveableDistance = 0.05f;

  DeckType deckType = DeckType::Foundation;
  float paddingHeight = 50.0f;
  float paddingFaceDownHeight = 35.0f;
  float paddingWidth = 0.0f;
  // Asset id of the card view template.
  std::string cardObject;
  eng::Vector3 stackOffset;
  int32_t StockToWasteCount = 3;
  std::vector<eng::ObjPtr<eng::ParticleSystem>> _glowEffects;
  std::vector<eng::ObjPtr<eng::ParticleSystem>> _finishGlowEffects;

  // The model pile shown (a pile of the rules' display board, kept alive with it); null
  // before CreateDeck and after Clear.
  const Deck* CardDeck() const { return _cardDeck.get(); }
  int32_t Count() const { return _cardDeck ? _cardDeck->Count() : 0; }
  int32_t ChildCount() const;
  bool IsReloading() const { return _Reloading; }
  SolitaireDeck* LinkedDeck() const { return _linkedDeck.Get(); }

  // Rebinds the pile to a model pile and replaces all its card views.
  void CreateDeck(std::shared_ptr<const Deck> deck);
  // Drops the model pile and destroys the children; ends a frame later.
  eng::task::Task<void> AsynClear();
  void Clear();
  void CreateCard(const Deck& deck);
  // A new card view for the record under this pile; null without a template.
  SolitaireCard* CreateCard(const Card& card);
  void SetLinkedTouch(SolitaireDeck* deck) { _linkedDeck = deck; }
  void SetStackOffset(float x, float y, float z) { stackOffset = eng::Vector3(x, y, z); }
  // Makes the card the last child of this pile, keeping its world position.
  void AddChild(SolitaireCard* card);
  std::vector<SolitaireCard*> GetChildren() const;
  SolitaireCard* GetChild(GameLogic::Solitaire::CardType type) const;
  bool IsOpenCard(int32_t index) const;

  // Starts a reload without waiting for it.
  void Reload(std::optional<Data_Card_Animation> animation = std::nullopt);
  // The reload: lays the cards out for the pile's kind; with a duration, waits the estimated
  // end of the glides and then calls the completion.
  eng::task::Task<void> DeckReload(std::optional<Data_Card_Animation> animation);
  // Places one tableau card of the deal.
  void ReloadCard_v2(int32_t index, float duration, float delay,
                     std::optional<eng::AnimationCurve> curve, bool isLastSibling);
  static bool CheckMoveable(const eng::Vector3& a, const eng::Vector3& b);
  void SetEndValue(eng::SceneObject* child, const eng::Vector3& position, bool refresh,
                   bool shadow);
  // Flies this pile's cards home, aces first; returns when the last one lands (0 without
  // cards).
  float FireGameWonEvent(SolitaireDeck* spades, SolitaireDeck* clubs, SolitaireDeck* diamonds,
                         SolitaireDeck* hearts, float delay);
  eng::ParticleSystem* GetGlowEffect();
  eng::ParticleSystem* GetFinishGlowEffect();

  void OnDrop(eng::PointerEventData& data) override;
  void OnPointerClick(eng::PointerEventData& data) override;

 private:
  eng::task::Task<void> RunReload(Data_Card_Animation animation, bool hasAnimation);
  void PlayGlow(eng::ParticleSystem* effect);

  std::shared_ptr<const Deck> _cardDeck;
  bool _Reloading = false;
  eng::ObjPtr<SolitaireDeck> _linkedDeck;
  int32_t _currentGlowIndex = 0;
};

}  // namespace Corvel::Game
