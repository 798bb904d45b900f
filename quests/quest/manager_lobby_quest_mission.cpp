/*
 * Answers questions about quest categories from the normal and seasonal containers, and remembers
 * which unlocked categories the player has already seen. Init takes the containers and empties the
 * caches, so it must run before the lookups. The seen set is read from the local save when first
 * needed, and each new entry is saved before the change event is raised. A category's state comes
 * from the player's level and that set. Seasonal asset GUIDs are cached by resource name and type.
 */
#include "quests/quest/manager_lobby_quest_mission.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/quest_containers.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/format.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"

namespace Corvel::Outgame {

namespace manager_lobby_quest_mission_detail {

// The player's level record, or none.
const Shared::InfoLevel* LevelRecord() {
  // Without a record, GetQuestCategoryState treats every category as locked, while the list order
  // assumes level 1.
  if (!Data::Manager_Client_Info::IsValidInstance()) return nullptr;
  return Data::Manager_Client_Info::Instance().Info_User_Level().Get().get();
}

}  // namespace manager_lobby_quest_mission_detail

void Manager_Lobby_Quest_Mission::Init() {
  _seasonalGuids.clear();
  // Makes the next question about seen categories read the local save again.
  _initUnlockNoticedQuest = false;
  _unlockNoticedQuestList.clear();
  _questMissionContainerList.clear();
  // The container list then stays empty, and lookups answer with null, 0 or None.
  if (!Data::Manager_Client_Info::IsValidInstance()) return;
  auto& data = Data::Manager_Client_Info::Instance();
  // The list keeps the containers handed out now; if the data manager replaces them, only another
  // Init picks up the new ones.
  _questMissionContainerList.push_back(data.Container_Quest_Mission_Info());
  _questMissionContainerList.push_back(data.Container_Quest_Seasonal_Mission_Info());
}

// The type is part of the cache key because one resource name has several assets: "Summer" is kept
// as "Summer_PointIcon" and "Summer_TabPage". The file name takes the resource name in place of
// {0}, as in "Quest_Icon_EventPoint_Summer".
std::string Manager_Lobby_Quest_Mission::GetSeasonalEventGuid(const std::string& resourceName,
                                                              const char* type, const char* folder,
                                                              const char* fileName) {
  const std::string key = resourceName + "_" + type;
  if (auto cached = _seasonalGuids.find(key); cached != _seasonalGuids.end()) return cached->second;
  auto guidOf = [&](const std::string& name) -> std::string {
    if (!ResourcesLoader::IsValidInstance()) return {};
    return ResourcesLoader::Instance()->GetPathToGUID(std::string(folder) + "/" +
                                                      rt::Format(fileName, name));
  };
  std::string guid = guidOf(resourceName);
  // An event without its own asset falls back to the shared one, whose file name ends in
  // "Seasonal".
  if (guid.empty()) guid = guidOf("Seasonal");
  // The result is stored under the event's own key even when it is the fallback or empty, and
  // stays until Init clears the map.
  _seasonalGuids[key] = guid;
  return guid;
}

std::string Manager_Lobby_Quest_Mission::GetSeasonalEventIconGuid(const std::string& resourceName) {
  return GetSeasonalEventGuid(resourceName, "PointIcon",
                              "Assets/Bundles/Common/Texture_Bundle/Quest_Bundle",
                              "Quest_Icon_EventPoint_{0}");
}

std::shared_ptr<eng::Sprite> Manager_Lobby_Quest_Mission::LoadSeasonalEventIcon(
    const std::string& resourceName) {
  const std::string guid = GetSeasonalEventIconGuid(resourceName);
  if (guid.empty() || !ResourcesLoader::IsValidInstance()) return nullptr;
  return ResourcesLoader::Instance()->Load<eng::Sprite>(guid);
}

std::string Manager_Lobby_Quest_Mission::GetSeasonalEventCurrencyEffectGuid(
    const std::string& resourceName) {
  return GetSeasonalEventGuid(resourceName, "CurrencyEffect", "Assets/Bundles/Common/Prefab_Bundle",
                              "UI_Quest_Event_Point_Effect_{0}");
}

std::string Manager_Lobby_Quest_Mission::GetSeasonalEventTabPageGuid(
    const std::string& resourceName) {
  return GetSeasonalEventGuid(resourceName, "TabPage", "Assets/Bundles/Common/Prefab_Bundle",
                              "UI_Quest_Tab_Page_{0}");
}

const Data::ILobbyContainer_Quest_Mission_Info* Manager_Lobby_Quest_Mission::ContainerOf(
    Data::Mission_QuestTabType tabType) const {
  for (const auto& container : _questMissionContainerList) {
    if (container && container->QuestTabType() == tabType) return container.get();
  }
  return nullptr;
}

Data::LobbyQuestRef Manager_Lobby_Quest_Mission::GetInfo_Quest_Mission(
    Data::Mission_QuestTabType questType, int32_t questIndex) const {
  // Any type other than Seasonal is looked up in the normal container, whereas
  // GetQuestComplete_MissionCount needs the exact tab type.
  const auto* container = ContainerOf(questType == Data::Mission_QuestTabType::Seasonal
                                          ? Data::Mission_QuestTabType::Seasonal
                                          : Data::Mission_QuestTabType::Normal);
  return container != nullptr ? container->GetInfo_Quest_Mission(questIndex) : nullptr;
}

Data::LobbyQuestList Manager_Lobby_Quest_Mission::GetAllInfo_Quest_MissionList() const {
  Data::LobbyQuestList all;
  for (const auto& container : _questMissionContainerList) {
    if (!container) continue;
    if (const auto list = container->GetInfo_Quest_MissionList())
      all.insert(all.end(), list->begin(), list->end());
  }
  const Shared::InfoLevel* level = manager_lobby_quest_mission_detail::LevelRecord();
  const int32_t playerLevel = level != nullptr ? level->level : 1;
  // Orders by tab type, then open before locked (false sorts before true), then by Order. At level
  // 5, categories of one tab with unlock levels 10, 3 and 1 and orders 1, 2 and 4 come out as 3,
  // 1, 10. The stable sort keeps the container's order for equal keys.
  const auto key = [playerLevel](const Data::LobbyQuestRef& quest) {
    return std::make_tuple(static_cast<int32_t>(quest->QuestTabType()),
                           playerLevel < quest->UnlockLevel(), quest->Order());
  };
  std::stable_sort(
      all.begin(), all.end(),
      [&](const Data::LobbyQuestRef& a, const Data::LobbyQuestRef& b) { return key(a) < key(b); });
  return all;
}

int Manager_Lobby_Quest_Mission::GetTotalQuestComplete_MissionCount() const {
  int total = 0;
  for (const auto& container : _questMissionContainerList) {
    if (container) total += container->GetTotalCompleteCount();
  }
  return total;
}

int Manager_Lobby_Quest_Mission::GetQuestComplete_MissionCount(Data::Mission_QuestTabType tabType,
                                                               int32_t questIndex) const {
  const auto* container = ContainerOf(tabType);
  return container != nullptr ? container->GetCompleteCount(questIndex) : 0;
}

QuestCategoryState Manager_Lobby_Quest_Mission::GetQuestCategoryState(
    Data::Mission_QuestTabType tabType, int32_t index) {
  const auto* container = ContainerOf(tabType);
  const Data::LobbyQuestRef info =
      container != nullptr ? container->GetInfo_Quest_Mission(index) : nullptr;
  return info ? GetQuestCategoryState(*info) : QuestCategoryState::None;
}

QuestCategoryState Manager_Lobby_Quest_Mission::GetQuestCategoryState(
    const Data::ILobbyInfo_Quest_Mission& info) {
  const Shared::InfoLevel* level = manager_lobby_quest_mission_detail::LevelRecord();
  if (level == nullptr || level->level < info.UnlockLevel()) return QuestCategoryState::Lock;
  // Despite its name, IsUnlockNoticeQuest is true once the notice has been seen. For unlock level
  // 10, a player at level 9 gets Lock, at level 10 UnlockNotice, and Progress after the category
  // is marked.
  if (IsUnlockNoticeQuest(info.Index())) return QuestCategoryState::Progress;
  return QuestCategoryState::UnlockNotice;
}

bool Manager_Lobby_Quest_Mission::ExistsUnlockNoticeQuest() {
  // A copy of the list: the state questions read the store, not the containers, but a
  // container may be swapped by a caller meanwhile.
  const ContainerList containers = _questMissionContainerList;
  bool exists = false;
  for (const auto& container : containers) {
    if (!container) continue;
    container->ForEach([&](const Data::LobbyQuestRef& quest) {
      // ForEach runs on to the end, so once a match is found the remaining quests are skipped
      // here. Achievements never count as newly unlocked.
      if (exists || !quest || quest->QuestType() == Shared::QUEST_TYPE::ACHIEVE) return;
      exists = GetQuestCategoryState(*quest) == QuestCategoryState::UnlockNotice;
    });
    if (exists) return true;
  }
  return false;
}

void Manager_Lobby_Quest_Mission::LoadUnlockNoticedQuest() {
  _unlockNoticedQuestList.clear();
  // Returns without raising the loaded flag, so the next question tries again once an account is
  // known.
  if (Util::FoundationPorts::AccountUlid().empty()) return;
  const std::optional<std::vector<std::string>> pieces =
      ::Corvel::Util::Util::GetLocalSaveValue(LocalSaveUnlockNoticeKey, ';');
  // A stored index is always followed by ";": a single piece is not a stored set.
  if (!pieces || pieces->size() < 2) return;
  for (const std::string& piece : *pieces) {
    int32_t index = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
    // Only a piece that is a number from end to end is kept: "12" goes in, while "12x" and the
    // empty piece after the last ";" are dropped.
    if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size())
      _unlockNoticedQuestList.insert(index);
  }
  _initUnlockNoticedQuest = true;
}

bool Manager_Lobby_Quest_Mission::IsUnlockNoticeQuest(int32_t questIndex) {
  if (!_initUnlockNoticedQuest) LoadUnlockNoticedQuest();
  return _unlockNoticedQuestList.contains(questIndex);
}

void Manager_Lobby_Quest_Mission::SetUnlockNoticeCheck(int32_t questIndex) {
  if (!_initUnlockNoticedQuest) LoadUnlockNoticedQuest();
  // A category already in the set causes no save and no event, which also stops a listener that
  // marks the same category again from looping.
  if (!_unlockNoticedQuestList.insert(questIndex).second) return;
  std::string text;
  // The ";" after each index, the last one included, is what lets a single entry load again: "3;"
  // splits into "3" and an empty piece, which passes the two-piece check.
  for (int32_t index : _unlockNoticedQuestList) text += std::to_string(index) + ";";
  ::Corvel::Util::Util::SetLocalSaveValue(LocalSaveUnlockNoticeKey, text);
  // Raised last: a listener may Init the manager or ask it again.
  OnUnlockNoticeChanged.Invoke();
}

// Records the category only while its notice is showing. A locked one is left out of the set, so
// its later unlock is still announced; the overload that takes just an index makes no such check.
void Manager_Lobby_Quest_Mission::SetUnlockNoticeCheck(Data::Mission_QuestTabType tabType,
                                                       int32_t index) {
  const Data::LobbyQuestRef info = GetInfo_Quest_Mission(tabType, index);
  if (info && GetQuestCategoryState(*info) == QuestCategoryState::UnlockNotice)
    SetUnlockNoticeCheck(info->Index());
}

}  // namespace Corvel::Outgame
