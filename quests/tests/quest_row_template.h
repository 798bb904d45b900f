// What the quest row's tests read of a row made from the shipped row template
// (quests/quest/quest_tab_templates.h).
#pragma once

#include <string>

#include "quests/quest/quest_tab_templates.h"
#include "quests/quest/renewal_ui_quest_sub_component.h"

namespace quest_row_template {

using Corvel::Quest::Templates::Child;
using Corvel::Quest::Templates::ChildWith;
inline eng::SceneObject* RowTemplate() {
  return Corvel::Quest::Templates::QuestRow();
}

// The background the row shows ("Top", "Middle", "Bottom", "Single"; "" for none) and whether
// its reward piece is the seasonal one.
std::string BackgroundOf(const Corvel::Quest::Renewal_UI_Quest_Sub_Component& row,
                         bool* seasonal = nullptr);

}  // namespace quest_row_template
