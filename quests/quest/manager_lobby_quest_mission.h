// The quest screens' and the badges' reading of the player's quests. So far it keeps which
// newly unlocked quest categories the player has already seen: a set of quest indices stored
// on the device per account (under "UnlockMission_QuestNotice", each index followed by ";"),
// read for the signed-in account on first use after Init.
#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "foundation/core/singleton.h"

namespace Corvel::Outgame {

class Manager_Lobby_Quest_Mission : public ::Util::Runtime::Singleton<Manager_Lobby_Quest_Mission> {
 public:
  static constexpr std::string_view LocalSaveUnlockNoticeKey = "UnlockMission_QuestNotice";

  // A new session: the seen set is read again, for the then signed-in account, at the next
  // question. Creation runs it; so does the logout.
  void Init();
  // Whether the player has seen that quest's unlock. Without a signed-in account, or with
  // nothing stored for it, nothing has been seen (and the store is read again next time).
  bool IsUnlockNoticeQuest(int32_t questIndex);
  // Marks the quest's unlock as seen and stores the whole set at once; an index already seen
  // changes nothing.
  void SetUnlockNoticeCheck(int32_t questIndex);

 private:
  friend class ::Util::Runtime::Singleton<Manager_Lobby_Quest_Mission>;
  Manager_Lobby_Quest_Mission() { Init(); }
  void LoadUnlockNoticedQuest();

  bool _initUnlockNoticedQuest = false;
  std::set<int32_t> _unlockNoticedQuestList;
};

}  // namespace Corvel::Outgame
