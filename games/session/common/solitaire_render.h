// The Solitaire board view on the base layer, as far as card drops reach it: its decks (each a
// component on the board with its position on screen), the nearest deck to a point, whether a
// deck takes the dragged card, and the drop itself.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/ui_base.h"

namespace Corvel::Game {

class SolitaireDeck : public eng::Behaviour {
 public:
  // Where the deck stands in screen pixels.
  eng::Vector2 ScreenPosition;
  // Whether the card being dragged may be dropped here (the rules engine sets it).
  bool AcceptsDrop = false;
  // A click on the deck.
  void OnPointerClick(const eng::PointerEventData& eventData);
  int Clicks() const { return _clicks; }

 private:
  int _clicks = 0;
};

class SolitaireRender : public UIBase {
 public:
  void OnEnter() override {}
  void OnExit() override {}

  void AddDeck(SolitaireDeck* deck) { _decks.push_back(deck); }
  // The live deck nearest to position within distance, the vertical distance multiplied by
  // weightY, leaving out except; none when no deck is that near.
  SolitaireDeck* GetMostNear(const eng::Vector2& position, float distance, float weightY,
                             const SolitaireDeck* except) const;
  bool IsDrop(const SolitaireDeck* deck) const { return deck && deck->AcceptsDrop; }
  // Performs the drop on the deck.
  void OnDrop(SolitaireDeck* deck, const eng::PointerEventData& eventData);
  SolitaireDeck* LastDropDeck() const { return _lastDrop.Get(); }

 private:
  std::vector<eng::ObjPtr<SolitaireDeck>> _decks;
  eng::ObjPtr<SolitaireDeck> _lastDrop;
};

}  // namespace Corvel::Game
