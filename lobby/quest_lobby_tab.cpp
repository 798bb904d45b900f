/*
 * Forwards the lobby tab's life cycle to the quest panel component on the same scene object,
 * running the tab base's step first each time.
 */
#include "lobby/quest_lobby_tab.h"

#include "engine/core/scene_object.h"
#include "quests/quest/quest_ui_lobby_tab.h"

namespace Corvel::Lobby {

// Looked up on each call and not cached; without the component it returns null and the callers do
// only the base's step.
Quest::Quest_UI_Lobby_Tab* Quest_Lobby_Tab::QuestTab() const {
  return GetSceneObject()->GetComponent<Quest::Quest_UI_Lobby_Tab>();
}

void Quest_Lobby_Tab::Init() {
  Base_UI_Lobby_Tab::Init();
  if (Quest::Quest_UI_Lobby_Tab* quest = QuestTab()) quest->Init(ParentScrollRect());
}

void Quest_Lobby_Tab::OnSelected(LobbyTab::SelectType selectType) {
  // The base's selection may destroy this tab, so the handle is checked before the scene object is
  // used again.
  eng::ObjPtr<Quest_Lobby_Tab> self(this);
  Base_UI_Lobby_Tab::OnSelected(selectType);
  if (!self) return;
  if (Quest::Quest_UI_Lobby_Tab* quest = QuestTab()) quest->OnSelected();
}

void Quest_Lobby_Tab::OnPreRelease() {
  Base_UI_Lobby_Tab::OnPreRelease();
  if (Quest::Quest_UI_Lobby_Tab* quest = QuestTab()) quest->OnPreRelease();
}

void Quest_Lobby_Tab::OnReleased() {
  Base_UI_Lobby_Tab::OnReleased();
  if (Quest::Quest_UI_Lobby_Tab* quest = QuestTab()) quest->OnReleased();
}

void Quest_Lobby_Tab::OnReselected() {
  Base_UI_Lobby_Tab::OnReselected();
  if (Quest::Quest_UI_Lobby_Tab* quest = QuestTab()) quest->OnReselected();
}

void Quest_Lobby_Tab::OnUpdate(float deltaTime) {
  Base_UI_Lobby_Tab::OnUpdate(deltaTime);
  if (Quest::Quest_UI_Lobby_Tab* quest = QuestTab()) quest->OnUpdate(deltaTime);
}

}  // namespace Corvel::Lobby
