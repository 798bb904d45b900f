/*
 * Writes one number on all of the entry's labels and switches between its first two roots, one
 * look at a time.
 */
#include "games/session/rozed/unit_ui_history.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"

namespace Corvel::Game::Rozed {

void Unit_UI_History::Init(int number) {
  SetNumber(number);
  IsSeleted(false);
}

void Unit_UI_History::SetNumber(int number) {
  _number = number;
  const std::string text = std::to_string(number);
  for (const auto& label : Texts) {
    if (label) label->SetText(text);
  }
}

void Unit_UI_History::IsSeleted(bool selected) {
  // Either root may be missing from the list or be null; the other is still switched.
  if (Roots.size() > 0 && Roots[0]) Roots[0]->SetActive(!selected);
  if (Roots.size() > 1 && Roots[1]) Roots[1]->SetActive(selected);
}

void Unit_UI_History::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto& root : Roots) remap.Remap(root);
  for (auto& label : Texts) remap.Remap(label);
}

}  // namespace Corvel::Game::Rozed
