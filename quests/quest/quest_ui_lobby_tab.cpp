#include "quests/quest/quest_ui_lobby_tab.h"

#include "engine/core/scene_object.h"
#include "quests/quest/renewal_ui_quest_list.h"

namespace Corvel::Quest {

Renewal_UI_Quest_List* Quest_UI_Lobby_Tab::UiQuestListRenewal() const { return _uiQuestListRenewal.Get(); }

void Quest_UI_Lobby_Tab::Init() {
  if (_uiQuestListRenewal) return;
  if (eng::SceneObject* object = GetSceneObject()) {
    _uiQuestListRenewal = eng::ObjPtr<Renewal_UI_Quest_List>(object->GetComponentInChildren<Renewal_UI_Quest_List>(true));
  }
}

void Quest_UI_Lobby_Tab::SelectMissionCategoryTab(Shared::QUEST_TYPE questType) {
  if (Renewal_UI_Quest_List* list = UiQuestListRenewal()) list->SelectMissionCategoryTab(questType);
}

Quest_UI_Lobby_Tab* Quest_UI_Lobby_Tab::GetLobbyQuestTab() { return eng::FindFirstObjectByType<Quest_UI_Lobby_Tab>(); }

void Quest_UI_Lobby_Tab::Tab_Change_Mission_Category(Shared::QUEST_TYPE questType) {
  if (Quest_UI_Lobby_Tab* tab = GetLobbyQuestTab()) tab->SelectMissionCategoryTab(questType);
}

void Quest_UI_Lobby_Tab::RemapReferences(const eng::ObjectRemap& remap) { remap.Remap(_uiQuestListRenewal); }

}  // namespace Corvel::Quest
