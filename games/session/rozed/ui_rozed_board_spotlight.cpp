/*
 * Switches the parts of one cell highlight on and off. Unset parts are skipped, SetColor(-1) hides
 * all colour looks, and the remap covers the same references the setters use.
 */
#include "games/session/rozed/ui_rozed_board_spotlight.h"

#include "engine/core/scene_object.h"

namespace Corvel::Game::Rozed {

void UI_Rozed_Board_Spotlight::SetDim(bool on) {
  if (Dim) Dim->SetActive(on);
}

void UI_Rozed_Board_Spotlight::SetLight(bool on) {
  if (Light) Light->SetActive(on);
}

void UI_Rozed_Board_Spotlight::SetColor(int index) {
  for (int i = 0; i < static_cast<int>(Color.size()); ++i) {
    if (Color[i]) Color[i]->SetActive(i == index);
  }
}

void UI_Rozed_Board_Spotlight::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Dim);
  remap.Remap(Light);
  for (auto& look : Color) remap.Remap(look);
}

}  // namespace Corvel::Game::Rozed
