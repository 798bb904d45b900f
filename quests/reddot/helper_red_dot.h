// Turns the client's data into red-dot badges and answers the badge questions of other
// screens: writing a path as a dot or a count, reading a count, the item badge paths, the
// new-item badges of an inventory slot and the time an item's badge was saved.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/tables/item_version_data.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/event.h"
#include "engine/tasks/routine.h"
#include "foundation/core/singleton_mono.h"
#include "net/protocol/account_records.h"
#include "net/protocol/base_response.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/quest_records.h"
#include "quests/reddot/data_red_dot_save.h"

namespace Corvel::Data {
class ILobbyInfo_Quest_Mission;
}  // namespace Corvel::Data

namespace Corvel::RedDot {

class RedDotSourceObserver;

// Whether the VIP lounge screen is open on the base layer: it refreshes the lounge's own
// badges itself while it is. Unless another port is set, the window stack is asked
// (VipLoungeOnWindowStack, vip_lounge_state.h).
class IVipLoungeState {
 public:
  virtual ~IVipLoungeState() = default;
  virtual bool IsVipLoungeOpen() = 0;
};

class Helper_Red_Dot : public ::Util::Runtime::SingletonMono<Helper_Red_Dot> {
 public:
  // The time of an item that never had a saved badge: tick 0.
  static const rt::DateTime DefaultTime;

  // A new session's badges: the client data's records are observed afresh, the saved badge
  // data of the account before is written and forgotten, and every badge of the tree is
  // switched off (the nodes and their Ignore flags stay). Sign-in and logout call it.
  void Init();

  // All do nothing for an empty path.
  void SetOff(std::string_view path, bool ignore);
  void SetDot(std::string_view path, bool isOn, bool ignore);
  // A count below 1 switches the badge off.
  void SetCount(std::string_view path, int32_t count, bool ignore);
  // The node's own count; 0 for an empty path or a node that does not exist.
  int32_t GetCount(std::string_view path) const;

  // "RedDotRoot/Item/New/Deco/{slot}/{id}" for avatars, backgrounds and borders,
  // "RedDotRoot/Item/New/Ceremony/{slot}/{id}" for ceremonies; empty for an unknown item.
  static std::string GetItemNewPath(int32_t itemId);
  static std::string GetItemNewPath(const Data::ItemData* itemData);
  // The family root and the slot's name; empty for MAX and other values.
  static std::string GetInventoryRoot(Shared::INVENTORY slot);
  // How many direct children of the node carry a badge, whatever their Ignore.
  int32_t GetRedDotChild(std::string_view rootPath) const;
  // How many items of the slot carry a new-item badge.
  int32_t GetInventoryRedDotCount(Shared::INVENTORY slot) const;
  // Every item badge of the slot off, and their saved entries forgotten.
  void SetInventoryClear(Shared::INVENTORY slot);
  // When the item's badge was saved; DefaultTime without item, path or saved entry.
  rt::DateTime GetItemRedDotTime(const Data::ItemData* itemData) const;

  // The signed-in account's badges back from its save: every badge of the tree off, the save
  // of the account's id loaded, and each saved entry written into the tree. An entry whose
  // count went to 0 is written off (its entry and time stay), so a badge the player has seen
  // does not return after a restart.
  void Reload();
  // A change of an item's holding by a signed value: no longer held switches its badge off
  // and forgets its entry; otherwise the badge's count moves by the value (not below 0) and
  // is stored with the server time.
  void SetChangeItem(int32_t itemId, int32_t value);

  Data_Red_Dot_Save& SaveData() { return _saveData; }

  // The client data's records this helper turns into badges: the server badge counts, the
  // normal and seasonal quests, the withdrawal status, and the quest manager's unlock-notice
  // changes and the level-up completions. Registering again replaces the registrations.
  void RegisterObservers();
  void UnregisterObservers();
  // Where the out-game driver's level-up-complete event is found (filled at start-up; the
  // driver lives above this library). Each registration listens to it for the unlock notice;
  // an empty source, or one answering none, leaves it out.
  static void SetLevelUpCompleteSource(std::function<rt::Event<>*()> source);

  // The rules, as each record's change runs them.
  // One server badge count: lounge-owned types wait while the lounge is open (a 0 still
  // writes), QUEST_COMPLETE writes only counts of 1 or more, VIP_DEC_NOTICE writes nothing.
  void SetRedDotInfo(const Shared::RedDotInfo* info);
  // The total claimable count, then the quest's own badge (0 once it is complete), then the
  // unlock notice.
  void SetQuestCompleteCountRedDot(const Data::ILobbyInfo_Quest_Mission& quest);
  // A dot while some quest's unlock has not been seen, unless "MISSIONS_TAB" is locked.
  void SetQuestUnlockNoticeRedDot();
  // A dot once the time bonus is ready (unless "SHOP_TAB" is locked); before that off, and
  // lit again when its time comes. A new call replaces the wait; Init, CancelAll and the
  // helper's end drop it.
  void SetTimeBonus();
  // A game-end alarm that carries data: its results count.
  void SetAlarmRedDot(const Shared::Alarm_Ingame* alarm);
  // The collectable game results (0 while "RESULTS_TAB" is locked).
  void SetResultCount();
  // The VIP missions' stacked points: both 0 while "VIP_LOUNGE" is locked.
  void SetVipPointRedDot();
  // Drops the time-bonus wait.
  void CancelAll();
  // A sign-in answer applied: the account's saved badges are reloaded, then the unverified
  // e-mail and the unregistered account are marked (both ignored by their parent).
  void SetLoginRedDot(const Shared::Response_Login* response);
  // The login account record changed (a platform linked, an e-mail verified): the unregistered
  // account and, while an account is held, the unverified e-mail are marked again.
  void SetLoginAccountRedDot();
  // A dot while a withdrawal is under way (2 to 6); off for 0, 1, 7, 8, 9; others nothing.
  void SetWithdrawStatus(Shared::WITHDRAWAL_STATUS status);

  // The tree path of a server badge type; empty for a type without one.
  static std::string ToPath(Shared::RedDotType type);
  // The types the lounge refreshes and clears itself.
  static bool IsVIPReddot(Shared::RedDotType type);
  // The types 50 to 53.
  static bool IsVipRedDot(Shared::RedDotType type);
  // FIRST_TERM, DAILY, WEEKLY and SEASONAL (with its index) have a badge; others none.
  static std::string GetQuestRedDotPath(Shared::QUEST_TYPE questType, int32_t questIndex);

  // None puts the window stack's answer back.
  static void SetVipLoungeState(std::shared_ptr<IVipLoungeState> port);

 protected:
  void OnDestroy() override;
  // The saved badges are written when the application goes to the background (not when it
  // comes back) and when it quits.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  Data_Red_Dot_Save _saveData;
  std::shared_ptr<RedDotSourceObserver> _observer;
  eng::task::Routine _timeBonusWait;

 public:
  // The server's red dots, as the client data holds them: the value of a type (0 when none
  // is stored), whether it is on (a value above 0), and switching one type off locally.
  static int32_t GetRedDot(Shared::RedDotType type);
  static bool IsEnabledRedDot(Shared::RedDotType type);
  // Asks the game server to clear the type (not awaited; nothing without a connection), writes
  // its badge off and drops the client data's count.
  static void ClearRedDot(Shared::RedDotType type);
  // Only the server's part of ClearRedDot.
  static void SendClearRedDot(Shared::RedDotType type);
};

}  // namespace Corvel::RedDot
