/*
 * Turns changes in the client data and the quest manager into badge writes on the red dot tree.
 * One observer object is registered with the sources and calls the matching setter here, which
 * works out a path and a dot or count and ends in SetDot, SetCount or SetOff. Item badges are also
 * kept in _saveData, from which Reload rebuilds the tree after a login; that store reaches its
 * file on pause, quit, Init or the next Reload. A write redraws views that may destroy the helper,
 * so setters that write twice hold an ObjPtr to themselves and test it before going on.
 */
#include "quests/reddot/helper_red_dot.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/client/info_user_lobby.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_vip.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_alarm_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/info/item_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/info/quest_containers.h"
#include "data/info_user_account.h"
#include "data/items/item_helper.h"
#include "data/tables/manager_version_data.h"
#include "engine/core/object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "quests/reddot/manager_red_dot.h"
#include "quests/reddot/vip_lounge_state.h"

namespace Corvel::RedDot {

// The registrations on the client data's records: held by the helper, forwarding each change
// while the helper lives (the records hold their observers weakly).
class RedDotSourceObserver final
    : public Data::IObserverGeneric<Data::RedDotInfoRef>,
      public Data::IObserverGeneric<std::shared_ptr<Data::Info_Quest_Mission>>,
      public Data::IObserverGeneric<std::shared_ptr<Data::Info_Quest_Seasonal_Mission>>,
      public Data::IObserverGeneric<Shared::WITHDRAWAL_STATUS>,
      public Data::IObserverGeneric<rt::Ref<Shared::Reward_Daily>>,
      public Data::IObserverGeneric<rt::Ref<Shared::Response_Login>>,
      public Data::IObserverGeneric<rt::Ref<Shared::Info_Account>>,
      public Data::IObserverGeneric<Shared::ChangeItem>,
      public Data::IObserverGeneric<Data::AlarmRef>,
      public Data::IObserverGeneric<rt::Ref<Shared::List_Game_Room_Result_Info>>,
      public Data::IObserverGeneric<rt::Ref<Shared::VipInfo>> {
 public:
  explicit RedDotSourceObserver(Helper_Red_Dot* helper) : _helper(helper) {}
  void OnChanged(const Data::RedDotInfoRef& info) override {
    if (Helper_Red_Dot* helper = _helper.Get()) helper->SetRedDotInfo(info.get());
  }
  void OnChanged(const std::shared_ptr<Data::Info_Quest_Mission>& quest) override {
    if (Helper_Red_Dot* helper = _helper.Get(); helper != nullptr && quest)
      helper->SetQuestCompleteCountRedDot(*quest);
  }
  void OnChanged(const std::shared_ptr<Data::Info_Quest_Seasonal_Mission>& quest) override {
    if (Helper_Red_Dot* helper = _helper.Get(); helper != nullptr && quest)
      helper->SetQuestCompleteCountRedDot(*quest);
  }
  void OnChanged(const Shared::WITHDRAWAL_STATUS& status) override {
    if (Helper_Red_Dot* helper = _helper.Get()) helper->SetWithdrawStatus(status);
  }
  void OnChanged(const rt::Ref<Shared::Response_Login>& response) override {
    if (Helper_Red_Dot* helper = _helper.Get()) helper->SetLoginRedDot(response.get());
  }
  void OnChanged(const rt::Ref<Shared::Info_Account>&) override {
    if (Helper_Red_Dot* helper = _helper.Get()) helper->SetLoginAccountRedDot();
  }
  void OnChanged(const Data::AlarmRef& alarm) override {
    if (Helper_Red_Dot* helper = _helper.Get()) helper->SetAlarmRedDot(alarm.get());
  }
  void OnChanged(const Shared::ChangeItem& change) override {
    if (Helper_Red_Dot* helper = _helper.Get())
      helper->SetChangeItem(change.itemId, change.changeValue);
  }
  // The payload is unused because SetTimeBonus reads the reset time back from the client data; the
  // end of the wait calls the same method with no payload at hand.
  void OnChanged(const rt::Ref<Shared::Reward_Daily>&) override {
    if (Helper_Red_Dot* helper = _helper.Get()) helper->SetTimeBonus();
  }
  void OnChanged(const rt::Ref<Shared::List_Game_Room_Result_Info>&) override {
    if (Helper_Red_Dot* helper = _helper.Get()) helper->SetResultCount();
  }
  void OnChanged(const rt::Ref<Shared::VipInfo>&) override {
    if (Helper_Red_Dot* helper = _helper.Get()) helper->SetVipPointRedDot();
  }
  // The quest manager's unlock-notice change.
  void OnUnlockNoticeChanged() {
    if (Helper_Red_Dot* helper = _helper.Get()) helper->SetQuestUnlockNoticeRedDot();
  }

 private:
  eng::ObjPtr<Helper_Red_Dot> _helper;
};

namespace helper_red_dot_detail {

// The window stack answers until another port is set.
std::shared_ptr<IVipLoungeState>& VipLounge() {
  static std::shared_ptr<IVipLoungeState> port = std::make_shared<VipLoungeOnWindowStack>();
  return port;
}

bool IsVipLoungeOpen() {
  return VipLounge() && VipLounge()->IsVipLoungeOpen();
}

std::function<rt::Event<>*()>& LevelUpCompleteSource() {
  static std::function<rt::Event<>*()> source;
  return source;
}

bool IsLocked(const std::string& key) {
  return Data::Manager_Client_Info::IsValidInstance() &&
         Data::Manager_Client_Info::Instance().IsDashBoardLock(key);
}

}  // namespace helper_red_dot_detail

// Passing null puts the window stack's answer back, so IsVipLoungeOpen keeps a port to ask.
void Helper_Red_Dot::SetVipLoungeState(std::shared_ptr<IVipLoungeState> port) {
  helper_red_dot_detail::VipLounge() =
      port ? std::move(port) : std::make_shared<VipLoungeOnWindowStack>();
}

// The source is read once, inside RegisterObservers; one set after that has no effect until the
// next registration.
void Helper_Red_Dot::SetLevelUpCompleteSource(std::function<rt::Event<>*()> source) {
  helper_red_dot_detail::LevelUpCompleteSource() = std::move(source);
}

void Helper_Red_Dot::RegisterObservers() {
  // Drops the earlier registration first, so a repeated Init does not leave two live observers
  // handling the same change twice.
  UnregisterObservers();
  if (!Data::Manager_Client_Info::IsValidInstance()) return;
  _observer = std::make_shared<RedDotSourceObserver>(this);
  auto& data = Data::Manager_Client_Info::Instance();
  if (const auto& dots = data.Container_Red_Dot_Info()) dots->AddObserver(_observer);
  if (const auto& quests = data.Container_Quest_Mission_Info()) quests->AddObserver(_observer);
  if (const auto& seasonal = data.Container_Quest_Seasonal_Mission_Info())
    seasonal->AddObserver(_observer);
  data.Able_User_Withdraw().WithdrawStatus().AddObserver(_observer);
  data.Info_User_Daily_Reward().AddObserver(_observer);
  if (const auto& account = data.Info_User_Account()) account->AddObserver(_observer);
  data.Info_User_Login_Account().AddObserver(_observer);
  if (const auto& items = data.Container_Item_Info()) items->AddObserver(_observer);
  if (const auto& alarms = data.Container_Alarm_Info()) alarms->AddObserver(_observer);
  if (const auto& results = data.Container_Game_Room_Result_Info()) results->AddObserver(_observer);
  data.Info_User_Vip().AddObserver(_observer);
  // A shared pointer in the handler would keep the observer alive for as long as the events hold
  // the handler; the weak one makes it a no-op once UnregisterObservers resets _observer.
  std::weak_ptr<RedDotSourceObserver> observer = _observer;
  const rt::Event<>::Handler noticeCheck([observer] {
    if (auto alive = observer.lock()) alive->OnUnlockNoticeChanged();
  });
  Outgame::Manager_Lobby_Quest_Mission::Instance().OnUnlockNoticeChanged += noticeCheck;
  // A level reached may open a quest category.
  const auto& levelUpSource = helper_red_dot_detail::LevelUpCompleteSource();
  if (rt::Event<>* levelUp = levelUpSource ? levelUpSource() : nullptr) *levelUp += noticeCheck;
}

void Helper_Red_Dot::UnregisterObservers() {
  if (!_observer) return;
  // The client data may be gone before the helper; its records cannot be reached then, and only
  // the observer is released.
  if (Data::Manager_Client_Info::IsValidInstance()) {
    auto& data = Data::Manager_Client_Info::Instance();
    if (const auto& dots = data.Container_Red_Dot_Info()) dots->RemoveObserver(_observer);
    if (const auto& quests = data.Container_Quest_Mission_Info()) quests->RemoveObserver(_observer);
    if (const auto& seasonal = data.Container_Quest_Seasonal_Mission_Info())
      seasonal->RemoveObserver(_observer);
    data.Able_User_Withdraw().WithdrawStatus().RemoveObserver(_observer);
    data.Info_User_Daily_Reward().RemoveObserver(_observer);
    if (const auto& account = data.Info_User_Account()) account->RemoveObserver(_observer);
    data.Info_User_Login_Account().RemoveObserver(_observer);
    if (const auto& items = data.Container_Item_Info()) items->RemoveObserver(_observer);
    if (const auto& alarms = data.Container_Alarm_Info()) alarms->RemoveObserver(_observer);
    if (const auto& results = data.Container_Game_Room_Result_Info())
      results->RemoveObserver(_observer);
    data.Info_User_Vip().RemoveObserver(_observer);
  }
  // The unlock-notice handler holds the observer weakly: dropping it ends that listening.
  _observer.reset();
}

void Helper_Red_Dot::CancelAll() {
  _timeBonusWait.Stop();
}

namespace helper_red_dot_detail {

// The wait belongs to the helper's routine: it never resumes once the helper has gone.
eng::task::Task<void> WaitForTimeBonusAvailable(eng::ObjPtr<Helper_Red_Dot> helper,
                                                double seconds) {
  // Both parameters are taken by value so that they live in the coroutine's frame across the
  // delay; references could dangle by the time it resumes.
  co_await eng::task::Delay(seconds);
  if (Helper_Red_Dot* alive = helper.Get()) alive->SetTimeBonus();
}

}  // namespace helper_red_dot_detail

// Lights the bonus badge once the reset time is reached, or puts it out and waits for that moment.
// With a reset at 12:00:00 and a server time of 11:59:30, remaining is 30: the dot goes off and a
// 30 second wait calls this method again, which works the time out afresh instead of relying on
// the delay. At 12:00:00 remaining is 0 and the dot is lit unless the shop tab is locked.
void Helper_Red_Dot::SetTimeBonus() {
  if (!Data::Manager_Client_Info::IsValidInstance()) return;
  const rt::DateTime reset =
      Data::Manager_Client_Info::Instance().Info_User_Daily_Reward().ResetTimeUtc;
  const double remaining =
      (reset - Corvel::Util::FoundationPorts::CurrentServerTime()).TotalSeconds();
  _timeBonusWait.Stop();
  if (remaining <= 0) {
    SetDot(Path::TIME_BONUS, !helper_red_dot_detail::IsLocked("SHOP_TAB"), false);
    return;
  }
  eng::ObjPtr<Helper_Red_Dot> self(this);
  SetDot(Path::TIME_BONUS, false, false);
  // StartRoutine ties the wait to this object, which the write above may have destroyed.
  if (!self) return;
  _timeBonusWait = eng::task::StartRoutine(this, [self, remaining] {
    return helper_red_dot_detail::WaitForTimeBonusAvailable(self, remaining);
  });
}

// Reload comes first because it empties the tree; dots set before it would be lost. It runs even
// for a null response. Missing account information counts as an unverified address, and a missing
// account as a guest, so both light their dots.
void Helper_Red_Dot::SetLoginRedDot(const Shared::Response_Login* response) {
  eng::ObjPtr<Helper_Red_Dot> self(this);
  Reload();
  if (!self || response == nullptr) return;
  const bool unverified =
      !response->accountInfo || response->accountInfo->VerifyEmail.Value().empty();
  SetDot(Path::VERIFY_EMAIL, unverified, true);
  if (!self || !Data::Manager_Client_Info::IsValidInstance()) return;
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  SetDot(Path::SAVE_ACCOUNT, !(account && account->IsMember()), true);
}

void Helper_Red_Dot::SetLoginAccountRedDot() {
  if (!Data::Manager_Client_Info::IsValidInstance()) return;
  auto& data = Data::Manager_Client_Info::Instance();
  const auto& account = data.Info_User_Account();
  // All three answers are read before the first write, since the views it redraws may end the
  // helper. Without login account data the email dot is left as it was, while the save-account dot
  // is still written.
  const bool guest = !(account && account->IsMember());
  const bool held = data.Info_User_Login_Account().Get() != nullptr;
  const bool unverified = !data.Info_User_Login_Account().IsEmailVerified();
  eng::ObjPtr<Helper_Red_Dot> self(this);
  SetDot(Path::SAVE_ACCOUNT, guest, true);
  if (!self || !held) return;
  SetDot(Path::VERIFY_EMAIL, unverified, true);
}

// Other alarm types and alarms without data leave the badge alone. For redDotResults
// 0x0000000200000005 the mask keeps 0x00000005 and the badge shows 5; the upper half is ignored. A
// low half above 2147483647 turns negative in the cast, and SetCount then clears the badge.
void Helper_Red_Dot::SetAlarmRedDot(const Shared::Alarm_Ingame* alarm) {
  if (alarm == nullptr || alarm->alarmType != Shared::NoticeType::GAME_END || !alarm->data) return;
  // The count travels in the low 32 bits.
  const auto low =
      static_cast<uint32_t>(static_cast<uint64_t>(alarm->data->redDotResults) & 0xFFFFFFFFu);
  SetCount(Path::RESULT, static_cast<int32_t>(low), false);
}

void Helper_Red_Dot::SetResultCount() {
  if (!Data::Manager_Client_Info::IsValidInstance()) return;
  const auto& results = Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info();
  // A locked results tab or a missing container gives 0, which clears the badge instead of leaving
  // an old count behind.
  const int32_t count = results && !helper_red_dot_detail::IsLocked("RESULTS_TAB")
                            ? results->GetCollectableCount()
                            : 0;
  SetCount(Path::RESULT, count, false);
}

void Helper_Red_Dot::SetVipPointRedDot() {
  if (!Data::Manager_Client_Info::IsValidInstance()) return;
  // Both counts start at 0 so that a locked lounge clears the two badges. They are read before the
  // first write, after which the helper may be gone.
  int32_t attendance = 0;
  int32_t entryFee = 0;
  if (!helper_red_dot_detail::IsLocked("VIP_LOUNGE")) {
    const Data::Info_User_Vip& vip = Data::Manager_Client_Info::Instance().Info_User_Vip();
    attendance = vip.FindMission(Data::VIPMissionType::Attendance).Stack;
    entryFee = vip.FindMission(Data::VIPMissionType::EntryFee).Stack;
  }
  eng::ObjPtr<Helper_Red_Dot> self(this);
  SetCount(Path::VIP_POINT_ATTENDANCE, attendance, false);
  if (self) SetCount(Path::VIP_POINT_ENTRYFEE, entryFee, false);
}

void Helper_Red_Dot::OnApplicationPause(bool paused) {
  // Going to the background is a save point because a paused app may be ended without a quit call.
  if (paused) _saveData.Save();
}

void Helper_Red_Dot::OnApplicationQuit() {
  _saveData.Save();
  SingletonMono::OnApplicationQuit();
}

void Helper_Red_Dot::OnDestroy() {
  CancelAll();
  UnregisterObservers();
  SingletonMono::OnDestroy();
}

// Maps a server type to its badge path. Types with no badge, such as VIP_DEC_NOTICE, give an empty
// string, which SetCount, SetDot and SetOff take as nothing to do, so callers need no check of
// their own.
std::string Helper_Red_Dot::ToPath(Shared::RedDotType type) {
  using T = Shared::RedDotType;
  switch (type) {
    case T::GAME_RESULT:
      return std::string(Path::RESULT);
    case T::QUEST_COMPLETE:
      return std::string(Path::QUEST_COMPLETE);
    case T::VIP_OFFER_COUNT:
      return std::string(Path::VIP_OFFER);
    case T::VIP_ATTENDANCE_CHANGE:
      return std::string(Path::VIP_BENEFIT_ATTENDANCE);
    case T::VIP_EXCHANGE:
      return std::string(Path::VIP_EXCHANGE);
    case T::VIP_WARNING_TIER_DOWN:
      return std::string(Path::VIP_WARNING_TIER_DOWN);
    case T::VIP_CASH_BOUNCE_BACK:
      return std::string(Path::VIP_CASH_BOUNDCE_BACK);
    case T::VIP_EXCLUSIVE_AVATAR:
      return std::string(Path::VIP_BENEFIT_AVATAR);
    case T::VIP_EXCLUSIVE_FRAME:
      return std::string(Path::VIP_BENEFIT_BADGE);
    case T::VIP_AMBASSADOR:
      return std::string(Path::VIP_BENEFIT_VIP_AMBASSADOR);
    case T::VIP_CASH_BOUNCE_BACK_RATE:
      return std::string(Path::VIP_CASH_BOUNDCE_BACK_RATE);
    default:
      return {};
  }
}

bool Helper_Red_Dot::IsVIPReddot(Shared::RedDotType type) {
  using T = Shared::RedDotType;
  switch (type) {
    case T::VIP_OFFER_COUNT:
    case T::VIP_ATTENDANCE_CHANGE:
    case T::VIP_EXCHANGE:
    case T::VIP_WARNING_TIER_DOWN:
    case T::VIP_EXCLUSIVE_AVATAR:
    case T::VIP_EXCLUSIVE_FRAME:
    case T::VIP_AMBASSADOR:
    case T::VIP_CASH_BOUNCE_BACK_RATE:
      return true;
    default:
      return false;
  }
}

bool Helper_Red_Dot::IsVipRedDot(Shared::RedDotType type) {
  const auto value = static_cast<int32_t>(type);
  return value >= 50 && value <= 53;
}

// Each seasonal quest has its own path, formed with its index; the other three kinds have one path
// per type and ignore questIndex. An unlisted type gives an empty path and so writes no badge.
std::string Helper_Red_Dot::GetQuestRedDotPath(Shared::QUEST_TYPE questType, int32_t questIndex) {
  switch (questType) {
    case Shared::QUEST_TYPE::FIRST_TERM:
      return std::string(Path::QUEST_FIRST_TERM);
    case Shared::QUEST_TYPE::DAILY:
      return std::string(Path::QUEST_DAILY);
    case Shared::QUEST_TYPE::WEEKLY:
      return std::string(Path::QUEST_WEEKLY);
    case Shared::QUEST_TYPE::SEASONAL:
      return rt::Format(Path::QUEST_SEASONAL, questIndex);
    default:
      return {};
  }
}

void Helper_Red_Dot::SetRedDotInfo(const Shared::RedDotInfo* info) {
  if (info == nullptr) return;
  const Shared::RedDotType type = info->reddotType;
  const int32_t count = info->reddot;
  if (IsVIPReddot(type)) {
    // A new count is dropped while the lounge is open, but 0 still goes through: with the lounge
    // open, 3 leaves the badge as it is and 0 clears it.
    if (count != 0 && helper_red_dot_detail::IsVipLoungeOpen()) return;
    SetCount(ToPath(type), count, false);
    return;
  }
  if (type == Shared::RedDotType::QUEST_COMPLETE) {
    // A 0 is not written: SetQuestCompleteCountRedDot writes this same path from the client's own
    // quest data and can clear it there.
    if (count >= 1) SetCount(ToPath(type), count, false);
    return;
  }
  // The tier-down notice has no badge of its own: while the player is in the lounge the
  // server's count is cleared (the client data's copy goes with the server's next list).
  if (type == Shared::RedDotType::VIP_DEC_NOTICE) {
    if (count >= 1 && helper_red_dot_detail::IsVipLoungeOpen()) SendClearRedDot(type);
    return;
  }
  SetCount(ToPath(type), count, false);
}

void Helper_Red_Dot::SetQuestCompleteCountRedDot(const Data::ILobbyInfo_Quest_Mission& quest) {
  // Each write redraws views, and a view may end this helper: nothing of it is read after
  // it has gone.
  eng::ObjPtr<Helper_Red_Dot> self(this);
  auto& quests = Outgame::Manager_Lobby_Quest_Mission::Instance();
  const int32_t index = quest.Index();
  const Shared::QUEST_TYPE type = quest.QuestType();
  // A quest that is complete as a whole shows nothing on its own badge, while the total badge
  // below takes its number from the manager, not from this count.
  const int32_t count =
      quest.IsComplete() ? 0 : quests.GetQuestComplete_MissionCount(quest.QuestTabType(), index);
  SetCount(Path::QUEST_COMPLETE, quests.GetTotalQuestComplete_MissionCount(), false);
  if (!self) return;
  SetCount(GetQuestRedDotPath(type, index), count, false);
  if (!self) return;
  SetQuestUnlockNoticeRedDot();
}

void Helper_Red_Dot::SetQuestUnlockNoticeRedDot() {
  const bool on = Outgame::Manager_Lobby_Quest_Mission::Instance().ExistsUnlockNoticeQuest() &&
                  !helper_red_dot_detail::IsLocked("MISSIONS_TAB");
  SetDot(Path::QUEST_UNLOCK, on, false);
}

void Helper_Red_Dot::SetWithdrawStatus(Shared::WITHDRAWAL_STATUS status) {
  const auto value = static_cast<int32_t>(status);
  // Values outside 0 to 9 leave the badge untouched, whereas 0, 1, 7, 8 and 9 put it out and 2 to
  // 6 light it.
  if (value < 0 || value > 9) return;
  SetDot(Path::WITHDRAW, value >= 2 && value <= 6, false);
}

const rt::DateTime Helper_Red_Dot::DefaultTime = rt::DateTime();

void Helper_Red_Dot::Init() {
  CancelAll();
  RegisterObservers();
  // Reset writes the bound account's entries to their file before emptying them. The tree is
  // cleared as well, so no badge of the former account stays; Reload fills both again.
  _saveData.Reset();
  Manager_Red_Dot::Instance()->Clear();
}

// Unlike SetDot and SetCount, which write false when turning a badge off, this hands the ignore
// flag on.
void Helper_Red_Dot::SetOff(std::string_view path, bool ignore) {
  if (path.empty()) return;
  Manager_Red_Dot::Instance()->SetNode(path, eRedDotType::NONE, 0, ignore);
}

void Helper_Red_Dot::SetDot(std::string_view path, bool isOn, bool ignore) {
  if (path.empty()) return;
  if (isOn) {
    Manager_Red_Dot::Instance()->SetNode(path, eRedDotType::DOT, 0, ignore);
  } else {
    Manager_Red_Dot::Instance()->SetNode(path, eRedDotType::NONE, 0, false);
  }
}

void Helper_Red_Dot::SetCount(std::string_view path, int32_t count, bool ignore) {
  if (path.empty()) return;
  if (count >= 1) {
    Manager_Red_Dot::Instance()->SetNode(path, eRedDotType::COUNT, count, ignore);
  } else {
    Manager_Red_Dot::Instance()->SetNode(path, eRedDotType::NONE, 0, false);
  }
}

// Rebuilds the tree from the current account's file. Load also writes out the entries of the
// account bound before. With an empty account id the store stays empty, and so does the tree.
void Helper_Red_Dot::Reload() {
  Manager_Red_Dot::Instance()->Clear();
  _saveData.Load(Corvel::Util::FoundationPorts::AccountUlid());
  // A copy: the writes notify views, which may ask the helper again.
  std::vector<Corvel::RedDot::SaveData> entries;
  for (const auto& entry : _saveData.Entries()) entries.push_back(entry.second);
  for (const Corvel::RedDot::SaveData& entry : entries) {
    // SetChangeItem leaves entries with a count of 0 in the store; they are turned off here
    // instead of being written as COUNT 0. A DOT entry may carry Value 0 and still lights.
    const bool spent = entry.Type == eRedDotType::COUNT && entry.Value <= 0;
    if (spent) {
      Manager_Red_Dot::Instance()->SetNode(entry.Path, eRedDotType::NONE, 0, entry.Ignore);
    } else {
      Manager_Red_Dot::Instance()->SetNode(entry.Path, entry.Type, entry.Value, entry.Ignore);
    }
  }
}

// Applies an amount change to the item's new badge and to the store. The base is the count in the
// tree, not the stored one: a badge of 2 with a change of 3 becomes 5, and with a change of -4 it
// stops at 0, where the badge goes off but the entry stays with Value 0 and a time. An item no
// longer held loses both badge and entry. The file is not written here.
void Helper_Red_Dot::SetChangeItem(int32_t itemId, int32_t value) {
  const std::string path = GetItemNewPath(itemId);
  if (path.empty()) return;
  const std::shared_ptr<Data::ItemInfo> held = Item::ItemHelper::GetUserItemInfo(itemId);
  if (held == nullptr || held->IsEmpty()) {
    SetOff(path, false);
    _saveData.RemoveData(path);
    return;
  }
  const int32_t count = std::max(0, GetCount(path) + value);
  SetCount(path, count, false);
  const rt::DateTime now = Corvel::Util::FoundationPorts::CurrentServerTime();
  _saveData.UpdateData(path, eRedDotType::COUNT, count, now.AddMilliseconds(now.Millisecond()));
}

int32_t Helper_Red_Dot::GetCount(std::string_view path) const {
  if (path.empty()) return 0;
  const TreeNode* node = Manager_Red_Dot::Instance()->GetTreeNode(path);
  return node != nullptr ? node->Record().count : 0;
}

std::string Helper_Red_Dot::GetItemNewPath(int32_t itemId) {
  if (!Data::Manager_Version_Data::IsValidInstance()) return {};
  const auto& items = Data::Manager_Version_Data::Instance().Container_Item_Data();
  if (!items) return {};
  const std::shared_ptr<Data::ItemData> itemData = items->GetData(itemId);
  return GetItemNewPath(itemData.get());
}

// Only the slots listed give a path; other items get an empty one and so have neither a badge nor
// a stored time.
std::string Helper_Red_Dot::GetItemNewPath(const Data::ItemData* itemData) {
  if (itemData == nullptr) return {};
  switch (itemData->Slot()) {
    case Shared::INVENTORY::AVATAR:
    case Shared::INVENTORY::BACKGROUND:
    case Shared::INVENTORY::BORDER:
      return rt::Format(Path::ITEM_NEW_DECO, rt::ToString(itemData->Slot()), itemData->Id());
    case Shared::INVENTORY::CEREMONY:
    case Shared::INVENTORY::CEREMONY_SPECIAL:
      return rt::Format(Path::ITEM_NEW_CEREMONY, rt::ToString(itemData->Slot()), itemData->Id());
    default:
      return {};
  }
}

// The root must stay a leading part of the item paths that GetItemNewPath builds for the same
// slot, because counting and clearing a slot both work on what lies below it. Change the two
// switches together.
std::string Helper_Red_Dot::GetInventoryRoot(Shared::INVENTORY slot) {
  switch (slot) {
    case Shared::INVENTORY::AVATAR:
    case Shared::INVENTORY::BACKGROUND:
    case Shared::INVENTORY::BORDER:
      return rt::Format("{0}/{1}", Path::ITEM_NEW_DECO_ROOT, rt::ToString(slot));
    case Shared::INVENTORY::CEREMONY:
    case Shared::INVENTORY::CEREMONY_SPECIAL:
      return rt::Format("{0}/{1}", Path::ITEM_NEW_CEREMONY_ROOT, rt::ToString(slot));
    default:
      return {};
  }
}

// Counts lit direct children, not the numbers they show: two lit items with counts 3 and 1 give 2.
// Deeper levels are not walked.
int32_t Helper_Red_Dot::GetRedDotChild(std::string_view rootPath) const {
  if (rootPath.empty()) return 0;
  const TreeNode* node = Manager_Red_Dot::Instance()->GetTreeNode(rootPath);
  if (node == nullptr) return 0;
  int32_t lit = 0;
  for (const auto& child : node->Children()) {
    if (child->Record().IsSet()) ++lit;
  }
  return lit;
}

int32_t Helper_Red_Dot::GetInventoryRedDotCount(Shared::INVENTORY slot) const {
  return GetRedDotChild(GetInventoryRoot(slot));
}

void Helper_Red_Dot::SetInventoryClear(Shared::INVENTORY slot) {
  const std::string root = GetInventoryRoot(slot);
  // ClearData takes an empty root as a request to remove every entry, so without this check a slot
  // that has no badges would wipe the whole store.
  if (root.empty()) return;
  Manager_Red_Dot::Instance()->SetChildClear(root);
  // The store is cleared along with the tree; otherwise Reload would light the items again. Their
  // times go too, so GetItemRedDotTime answers DefaultTime for them.
  _saveData.ClearData(root);
}

// DefaultTime stands both for an item without a badge path and for one with no stored entry;
// callers cannot tell the two apart.
rt::DateTime Helper_Red_Dot::GetItemRedDotTime(const Data::ItemData* itemData) const {
  const std::string path = GetItemNewPath(itemData);
  if (path.empty()) return DefaultTime;
  const Corvel::RedDot::SaveData* saved = _saveData.GetData(path);
  return saved != nullptr ? saved->SaveTime : DefaultTime;
}

int32_t Helper_Red_Dot::GetRedDot(Shared::RedDotType type) {
  const auto& dots = Data::Manager_Client_Info::Instance().Container_Red_Dot_Info();
  return dots ? dots->GetRedDot(type) : 0;
}

bool Helper_Red_Dot::IsEnabledRedDot(Shared::RedDotType type) {
  return GetRedDot(type) > 0;
}

void Helper_Red_Dot::SendClearRedDot(Shared::RedDotType type) {
  using Client::Network::Wrapper_Magic_Onion_Service;
  if (!Wrapper_Magic_Onion_Service::IsValidInstance() ||
      !Wrapper_Magic_Onion_Service::Instance()->IsValid())
    return;
  // Not awaited: the answer is not read.
  eng::task::Forget(Wrapper_Magic_Onion_Service::Instance()->ClearRedDot(type));
}

// Clears a type in three places: on the server, in the badge tree and in the client data's
// container. The server call is sent without waiting, so the local copies are cleared even when
// there is no connection or the call fails.
void Helper_Red_Dot::ClearRedDot(Shared::RedDotType type) {
  SendClearRedDot(type);
  if (IsValidInstance()) Instance()->SetOff(ToPath(type), false);
  // Held by value, so the container stays alive through Apply even if the client data replaces it
  // meanwhile.
  const auto dots = Data::Manager_Client_Info::Instance().Container_Red_Dot_Info();
  if (!dots || !dots->GetData(type)) return;
  // The container takes a list as every red dot there is: the others are given back as they
  // are, and the cleared one is told with 0 and dropped.
  std::vector<Shared::RedDotInfo> kept;
  for (Shared::RedDotType other : rt::GetValues<Shared::RedDotType>()) {
    if (other == type) continue;
    if (const auto stored = dots->GetData(other)) kept.push_back(*stored);
  }
  dots->Apply(kept);
}

}  // namespace Corvel::RedDot
