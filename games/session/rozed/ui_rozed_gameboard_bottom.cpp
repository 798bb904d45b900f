/*
 * Paints one colour over the bottom bar's image lists: SetAll hands its four lists to SetColor,
 * which passes over an absent list and empty entries alike.
 */
#include "games/session/rozed/ui_rozed_gameboard_bottom.h"

#include "engine/ui/image.h"

namespace Corvel::Game::Rozed::UI {

void UI_Rozed_Gameboard_Bottom::SetColor(const Images& images, const eng::Color& color) {
  if (!images) return;
  for (const auto& image : *images) {
    if (eng::Image* i = image.Get()) i->SetColor(color);
  }
}

void UI_Rozed_Gameboard_Bottom::SetAll(const eng::Color& color) {
  SetColor(Gauge, color);
  SetColor(Slot1, color);
  SetColor(Slot2, color);
  SetColor(RozedButton, color);
}

}  // namespace Corvel::Game::Rozed::UI
