/*
 * Finds the deck nearest to a point by scanning the added decks, and records clicks and the last
 * drop.
 */
#include "games/session/common/solitaire_render.h"

#include <cmath>
#include <limits>

namespace Corvel::Game {

void SolitaireDeck::OnPointerClick(const eng::PointerEventData& /*eventData*/) { ++_clicks; }

SolitaireDeck* SolitaireRender::GetMostNear(const eng::Vector2& position, float distance, float weightY,
                                            const SolitaireDeck* except) const {
  SolitaireDeck* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& entry : _decks) {
    SolitaireDeck* deck = entry.Get();
    if (!deck || deck == except) continue;
    const float dx = deck->ScreenPosition.x - position.x;
    // With weightY 0.5, a deck 30 across and 80 down counts as sqrt(30² + 40²) = 50 away.
    const float dy = (deck->ScreenPosition.y - position.y) * weightY;
    const float d = std::sqrt(dx * dx + dy * dy);
    // The limit is inclusive; on a tie the deck added first wins.
    if (d <= distance && d < bestDistance) {
      best = deck;
      bestDistance = d;
    }
  }
  return best;
}

void SolitaireRender::OnDrop(SolitaireDeck* deck, const eng::PointerEventData& /*eventData*/) { _lastDrop = deck; }

}  // namespace Corvel::Game
