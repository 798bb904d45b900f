// The quest screens' and the badges' reading of the player's quests: the client data's normal
// and seasonal quest containers, the categories in display order, the goals that can be
// claimed, each category's state (locked, newly unlocked and not yet seen, in progress), and
// which newly unlocked categories the player has seen: a set of quest indices stored on the
// device per account (under "UnlockMission_QuestNotice", each index followed by ";"), read for
// the signed-in account on first use after Init.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/info/quest_containers.h"
#include "engine/runtime/event.h"
#include "engine/runtime/named_enum.h"
#include "foundation/core/singleton.h"

namespace eng {
class Sprite;
}

namespace Corvel::Outgame {

RT_ENUM(QuestCategoryState, int32_t, (None, 0)(Lock, 1)(Progress, 2)(UnlockNotice, 3))

class Manager_Lobby_Quest_Mission : public ::Util::Runtime::Singleton<Manager_Lobby_Quest_Mission> {
 public:
  using QuestCategoryState = ::Corvel::Outgame::QuestCategoryState;

  static constexpr std::string_view LocalSaveUnlockNoticeKey = "UnlockMission_QuestNotice";

  // Raised each time a category is newly marked as seen.
  rt::Event<> OnUnlockNoticeChanged;

  // A new session: the seen set is read again, for the then signed-in account, at the next
  // question, and the client data's current quest containers are taken. Creation runs it; so
  // does the logout.
  void Init();

  // Seasonal looks in the seasonal container; every other tab type in the normal one.
  Data::LobbyQuestRef GetInfo_Quest_Mission(Data::Mission_QuestTabType questType,
                                            int32_t questIndex) const;
  // Every category of both containers: Normal before Seasonal, then unlocked before locked
  // (at the player's level, 1 without a level record), then by order.
  Data::LobbyQuestList GetAllInfo_Quest_MissionList() const;
  int GetTotalQuestComplete_MissionCount() const;
  // 0 when no container has the tab type.
  int GetQuestComplete_MissionCount(Data::Mission_QuestTabType tabType, int32_t questIndex) const;
  // None when no container has the tab type or it has no such category.
  QuestCategoryState GetQuestCategoryState(Data::Mission_QuestTabType tabType, int32_t index);
  // Lock without a level record or below the unlock level; Progress once seen; else
  // UnlockNotice.
  QuestCategoryState GetQuestCategoryState(const Data::ILobbyInfo_Quest_Mission& info);
  // Whether any category but an achievement is unlocked and not yet seen.
  bool ExistsUnlockNoticeQuest();

  // Whether the player has seen that quest's unlock. Without a signed-in account, or with
  // nothing stored for it, nothing has been seen (and the store is read again next time).
  bool IsUnlockNoticeQuest(int32_t questIndex);
  // Marks the quest's unlock as seen, stores the whole set at once and raises
  // OnUnlockNoticeChanged; an index already seen changes nothing.
  void SetUnlockNoticeCheck(int32_t questIndex);
  // The same for the category, only when it exists and reads UnlockNotice.
  void SetUnlockNoticeCheck(Data::Mission_QuestTabType tabType, int32_t index);

  // The GUIDs of a seasonal quest's art by its resource name: the event point icon, its fly
  // effect and its tab page ("Seasonal"'s art when the name has none); every answer, empty
  // ones too, is kept until Init.
  std::string GetSeasonalEventIconGuid(const std::string& resourceName);
  std::string GetSeasonalEventCurrencyEffectGuid(const std::string& resourceName);
  std::string GetSeasonalEventTabPageGuid(const std::string& resourceName);
  // The event point icon's sprite, loaded by its GUID; none for an empty GUID or a failed load.
  std::shared_ptr<eng::Sprite> LoadSeasonalEventIcon(const std::string& resourceName);

  using ContainerList = std::vector<std::shared_ptr<Data::ILobbyContainer_Quest_Mission_Info>>;
  const ContainerList& QuestContainers() const { return _questMissionContainerList; }
  // The containers read until the next Init (which takes the client data's again).
  void SetQuestContainers(ContainerList containers) {
    _questMissionContainerList = std::move(containers);
  }

 private:
  friend class ::Util::Runtime::Singleton<Manager_Lobby_Quest_Mission>;
  Manager_Lobby_Quest_Mission() { Init(); }
  void LoadUnlockNoticedQuest();
  const Data::ILobbyContainer_Quest_Mission_Info* ContainerOf(
      Data::Mission_QuestTabType tabType) const;

  std::string GetSeasonalEventGuid(const std::string& resourceName, const char* type,
                                   const char* folder, const char* fileName);

  std::map<std::string, std::string> _seasonalGuids;
  bool _initUnlockNoticedQuest = false;
  std::set<int32_t> _unlockNoticedQuestList;
  ContainerList _questMissionContainerList;
};

}  // namespace Corvel::Outgame
