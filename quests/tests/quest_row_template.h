// The quest row's template as the quest pages' tests build it: every view of the row set, its
// reward animator with the "Progress", "Received" and "ClickComplete" states (each a 0.1 s clip
// with an event named after the state) and one background per place in a list, each with its
// normal and seasonal reward pieces.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "quests/quest/renewal_ui_quest_sub_component.h"

namespace quest_row_template {

eng::SceneObject* Child(const char* name, eng::SceneObject* parent);
template <class T>
T* ChildWith(const char* name, eng::SceneObject* parent) {
  return Child(name, parent)->AddComponent<T>();
}

eng::SceneObject* RowTemplate();

// The background the row shows ("Top", "Middle", "Bottom", "Single"; "" for none) and whether
// its reward piece is the seasonal one.
std::string BackgroundOf(const Corvel::Quest::Renewal_UI_Quest_Sub_Component& row, bool* seasonal = nullptr);

}  // namespace quest_row_template
