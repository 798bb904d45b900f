#include "quests/quest/manager_lobby_quest_mission.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"

namespace Corvel::Outgame {

void Manager_Lobby_Quest_Mission::Init() {
  _initUnlockNoticedQuest = false;
  _unlockNoticedQuestList.clear();
}

void Manager_Lobby_Quest_Mission::LoadUnlockNoticedQuest() {
  _unlockNoticedQuestList.clear();
  if (Util::FoundationPorts::AccountUlid().empty()) return;
  const std::optional<std::vector<std::string>> pieces =
      ::Corvel::Util::Util::GetLocalSaveValue(LocalSaveUnlockNoticeKey, ';');
  // A stored index is always followed by ";": a single piece is not a stored set.
  if (!pieces || pieces->size() < 2) return;
  for (const std::string& piece : *pieces) {
    int32_t index = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
    if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) _unlockNoticedQuestList.insert(index);
  }
  _initUnlockNoticedQuest = true;
}

bool Manager_Lobby_Quest_Mission::IsUnlockNoticeQuest(int32_t questIndex) {
  if (!_initUnlockNoticedQuest) LoadUnlockNoticedQuest();
  return _unlockNoticedQuestList.contains(questIndex);
}

void Manager_Lobby_Quest_Mission::SetUnlockNoticeCheck(int32_t questIndex) {
  if (!_initUnlockNoticedQuest) LoadUnlockNoticedQuest();
  if (!_unlockNoticedQuestList.insert(questIndex).second) return;
  std::string text;
  for (int32_t index : _unlockNoticedQuestList) text += std::to_string(index) + ";";
  ::Corvel::Util::Util::SetLocalSaveValue(LocalSaveUnlockNoticeKey, text);
}

}  // namespace Corvel::Outgame
