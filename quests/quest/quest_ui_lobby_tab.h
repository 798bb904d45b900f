// The lobby's quest tab: the page of the lobby's tab container that hosts the quest list and
// lets other screens reach it (the tutorial activities select a mission category on it).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "net/protocol/quest_records.h"

namespace Corvel::Quest {

class Renewal_UI_Quest_List;

class Quest_UI_Lobby_Tab : public eng::Cloneable<Quest_UI_Lobby_Tab> {
 public:
  // The quest list under the tab's UI root; may be absent.
  eng::ObjPtr<Renewal_UI_Quest_List> _uiQuestListRenewal;

  Renewal_UI_Quest_List* UiQuestListRenewal() const;
  // Takes the quest list under the tab's object when none is set.
  void Init();
  // The quest list, when present, shows that mission category.
  void SelectMissionCategoryTab(Shared::QUEST_TYPE questType);
  // Told by the lobby's tab bar whether the quest tab is the one shown.
  void RefreshCanPlayGames(bool isShown) { _canPlayGames = isShown; }
  bool CanPlayGames() const { return _canPlayGames; }

  // The open quest tab of the lobby, or none.
  static Quest_UI_Lobby_Tab* GetLobbyQuestTab();
  // Selects the mission category on the open quest tab; nothing without one.
  static void Tab_Change_Mission_Category(Shared::QUEST_TYPE questType);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool _canPlayGames = false;
};

}  // namespace Corvel::Quest
