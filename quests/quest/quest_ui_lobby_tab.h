// The lobby's quest tab: the page of the lobby's tab container that hosts the mini-game list
// and the quest list, tells the server the quest-complete badge was seen when it is selected,
// and lets other screens reach it (the tutorial activities select a mission category on it;
// the out-game flows refresh its list). The container drives it through the lobby's tab
// contract (lobby/quest_lobby_tab.h), which forwards every tab step here.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "net/protocol/quest_records.h"

namespace eng {
class SceneObject;
class ScrollView;
}  // namespace eng

namespace Corvel::Quest {

class Renewal_UI_Quest_List;
class Renewal_UI_Mini_Game_List;

class Quest_UI_Lobby_Tab : public eng::Cloneable<Quest_UI_Lobby_Tab> {
 public:
  // Set in the template: the parent of the two lists.
  eng::ObjPtr<eng::SceneObject> UiRoot;
  // The lists under UiRoot; taken from the template or made at Init.
  eng::ObjPtr<Renewal_UI_Mini_Game_List> _uiMiniGameListRenewal;
  eng::ObjPtr<Renewal_UI_Quest_List> _uiQuestListRenewal;

  Renewal_UI_Quest_List* UiQuestListRenewal() const;
  Renewal_UI_Mini_Game_List* UiMiniGameListRenewal() const { return _uiMiniGameListRenewal.Get(); }
  // Takes the lists under the tab, or makes them from the out-game templates under UiRoot.
  void Init(eng::ScrollView* parentScrollRect = nullptr);
  // After the container's wallet refresh: the quest-complete badge is reported seen (not
  // awaited), the quest list told and the plug-in event "Missions" written.
  void OnSelected();
  // The other tab steps, handed to the quest list (released: then to the mini-game list).
  void OnPreRelease();
  void OnReleased();
  void OnReselected();
  void OnUpdate(float deltaTime);
  // An account change re-runs the selection, shown or not.
  void OnChangedInfo_Account() { OnSelected(); }
  // The quest list, when present, shows that mission category.
  void SelectMissionCategoryTab(Shared::QUEST_TYPE questType);
  // The category last handed to the quest list (_NONE before any).
  Shared::QUEST_TYPE RequestedMissionCategory() const { return _requestedMissionCategory; }
  void RefreshQuestList();
  // Told by the lobby's tab bar whether the quest tab is the one shown.
  void RefreshCanPlayGames(bool isShown);
  bool CanPlayGames() const { return _canPlayGames; }
  int QuestListRefreshes() const { return _questListRefreshes; }

  // The lobby's quest tab, or none (also while the "MISSIONS_TAB" switch locks it).
  static Quest_UI_Lobby_Tab* GetLobbyQuestTab();
  // Selects the mission category on the quest tab; nothing without one.
  static void Tab_Change_Mission_Category(Shared::QUEST_TYPE questType);
  // Refreshes the quest tab's list; nothing without one.
  static void RefreshMission_Quest();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool _canPlayGames = false;
  int _questListRefreshes = 0;
  Shared::QUEST_TYPE _requestedMissionCategory = Shared::QUEST_TYPE::_NONE;
};

}  // namespace Corvel::Quest
