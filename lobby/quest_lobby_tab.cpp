#include "lobby/quest_lobby_tab.h"

#include "engine/core/scene_object.h"
#include "quests/quest/quest_ui_lobby_tab.h"

namespace Corvel::Lobby {

Quest::Quest_UI_Lobby_Tab* Quest_Lobby_Tab::QuestTab() const {
  return GetSceneObject()->GetComponent<Quest::Quest_UI_Lobby_Tab>();
}

void Quest_Lobby_Tab::Init() {
  Base_UI_Lobby_Tab::Init();
  if (Quest::Quest_UI_Lobby_Tab* quest = QuestTab()) quest->Init(ParentScrollRect());
}

void Quest_Lobby_Tab::OnSelected(LobbyTab::SelectType selectType) {
  eng::ObjPtr<Quest_Lobby_Tab> self(this);
  Base_UI_Lobby_Tab::OnSelected(selectType);
  if (!self) return;
  if (Quest::Quest_UI_Lobby_Tab* quest = QuestTab()) quest->OnSelected();
}

}  // namespace Corvel::Lobby
