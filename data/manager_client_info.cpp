/*
 * Holds the client's current records and spreads each server answer over them. An Apply takes
 * pointers to the records it needs, then updates them one after another; each update may notify
 * observers, and an observer may call Reset, which swaps in new objects. The held pointers keep
 * the old objects alive, so the rest of the answer lands there and not in the fresh state. The
 * small classes at the end let the network and foundation code reach the manager through their
 * ports.
 */
#include "data/manager_client_info.h"

namespace Corvel::Data {

// Asks the manager on every call, so the answer follows a Reset. Without an account record it is
// an empty string.
std::string ClientInfoSignedInAccount::AccountUlid() {
  const auto& account = Manager_Client_Info::Instance().Info_User_Account();
  return account ? account->accountUlid : std::string();
}

// Most records are replaced, not cleared: whoever still holds an old pointer keeps the old values
// and must ask the manager again to see the new ones.
void Manager_Client_Info::Reset() {
  info_user_account_ = std::make_shared<Corvel::Data::Info_User_Account>();
  info_user_login_account_ = std::make_shared<Corvel::Data::Info_User_Login_Account>();
  info_user_member_ = std::make_shared<Corvel::Data::Info_User_Member>();
  info_user_block_ = std::make_shared<Corvel::Data::Info_User_Block>();
  info_user_geo_ = std::make_shared<Corvel::Data::Info_User_Geo>();
  info_user_tutorial_ = std::make_shared<Corvel::Data::Info_User_Tutorial>();
  info_user_currency_ = std::make_shared<Corvel::Data::Info_User_Currency>();
  info_user_level_ = std::make_shared<Corvel::Data::Info_User_Level>();
  info_user_profile_ = std::make_shared<Corvel::Data::Info_User_Profile>();
  item_info_ = std::make_shared<Corvel::Data::Container_Item_Info>();
  info_user_wallet_ = std::make_shared<Corvel::Data::Info_User_Wallet>();
  info_user_vip_ = std::make_shared<Corvel::Data::Info_User_Vip>();
  info_user_vip_tier_down_ = std::make_shared<Corvel::Data::Info_User_Vip_Tier_Down>();
  info_vip_cash_bounce_back_ = std::make_shared<Corvel::Data::Info_Vip_Cash_Bounce_Back>();
  info_vip_cash_bounce_back_pot_ = std::make_shared<Corvel::Data::Info_Vip_Cash_Bounce_Back_Pot>();
  // Dropped without a successor here, unlike the records above. References to the local keys must
  // therefore not be kept across a Reset.
  info_user_local_.reset();
  session_key_.clear();
  alarms_.clear();
  red_dots_.clear();
  reset_time_ = {};
  server_setting_ = std::make_unique<Corvel::Data::Info_Server_Setting>();
  info_matched_game_ = std::make_unique<Corvel::Data::Info_Matched_Game>();
  info_user_friend_battle_ = {};
  // Built through the helper because the container needs its local keys attached; a plain
  // make_shared would leave them out.
  league_info_ = MakeLeagueContainer();
  league_extension_info_ = std::make_shared<Container_League_Extension_Info>();
  quick_matching_league_ = std::make_shared<Corvel::Data::Info_Quick_Matching_League>();
  game_info_ = std::make_shared<Corvel::Data::GameInfo>();
  status_ = StatusRecords{};
}

// Clears the VIP record in place, so pointers held elsewhere see the cleared values, in contrast
// to Reset.
void Manager_Client_Info::ResetLobbyInfo() { info_user_vip_->Clear(); }

// Locked only if the lobby lists the key with is_on equal to 0. No lobby yet, or a key that is not
// listed, means unlocked. The first entry with the key decides, even if a later one differs.
bool Manager_Client_Info::IsDashBoardLock(const std::string& key) const {
  const rt::Ref<Shared::LobbyInfo>& lobby = status_.lobby->Get();
  if (!lobby) return false;
  for (const Shared::Contents& entry : lobby->contents) {
    if (entry.key == key) return entry.is_on == 0;
  }
  return false;
}

int32_t Manager_Client_Info::UserInterstitialAdditional() const {
  const rt::Ref<Shared::Profile_User>& profile = info_user_profile_->Get();
  return profile ? profile->userInterstitialAdditional : 0;
}

// The five pointers are taken before the first change, for the reason given in the quest overload
// below. Items come last, so their observers already find the new level, currency and lobby state.
void Manager_Client_Info::Apply(const rt::Ref<Shared::Reward_Daily>& reward) {
  if (!reward) return;
  const auto level = info_user_level_;
  const auto currency = info_user_currency_;
  const auto items = item_info_;
  // Copying the struct copies its pointers, not the records: changes made through held reach the
  // manager's own records for as long as no Reset has replaced them.
  const StatusRecords held = status_;
  level->Apply(reward->changedLevel);
  currency->Apply(reward->changedCurrency);
  held.lobby->Apply(reward);
  held.dailyReward->Apply(reward);
  items->Apply(reward->changedItem);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Complete_Lobby_Quest>& response) {
  if (!response) return;
  // Held across the changes: an observer may reset the manager while it is told.
  const auto level = info_user_level_;
  const auto currency = info_user_currency_;
  const auto items = item_info_;
  level->Apply(response->changedLevel);
  currency->Apply(response->changedCurrency);
  items->Apply(response->changedItem);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Reward_Ad_View>& reward) {
  if (!reward) return;
  const auto level = info_user_level_;
  const auto currency = info_user_currency_;
  const auto items = item_info_;
  const StatusRecords held = status_;
  level->Apply(reward->changedLevel);
  currency->Apply(reward->changedCurrency);
  // The lobby record takes the reward as well as the ad record, so both must be told.
  held.lobby->Apply(reward);
  held.adViewReward->Apply(reward);
  items->Apply(reward->changedItem);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Attendance_Basic>& book) {
  // A null book is not stopped here but handed on to the attendance record.
  const auto attendance = status_.attendance;
  attendance->Apply(book);
}

// One withdrawal answer updates two status records and then the currency, so currency observers
// find both already changed.
void Manager_Client_Info::Apply(const rt::Ref<Shared::Info_Withdrawal>& withdrawal) {
  if (!withdrawal) return;
  const StatusRecords held = status_;
  const auto currency = info_user_currency_;
  held.withdrawal->Apply(withdrawal);
  held.withdraw->Apply(withdrawal);
  currency->Apply(withdrawal);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Response_Login>& response) {
  if (!response) return;
  // The records of the moment are held across the answer: an observer may reset the manager,
  // and the rest of this answer then goes to the records it replaced.
  const auto account = info_user_account_;
  const auto login = info_user_login_account_;
  const auto block = info_user_block_;
  const auto tutorial = info_user_tutorial_;
  const auto withdraw = status_.withdraw;
  account->Apply(response);
  login->Apply(response);
  // The login answer also carries account data for the withdrawal record, which is why a status
  // record is held here beside the user records.
  withdraw->Apply(response->accountInfo);
  block->Apply(response->blockInfo);
  tutorial->Apply(response->currentTutorialStep);
}

void Manager_Client_Info::Apply(const Shared::UserInfo& user) {
  const auto account = info_user_account_;
  const auto currency = info_user_currency_;
  const auto level = info_user_level_;
  const auto profile = info_user_profile_;
  account->Apply(user);
  profile->Apply(user);
  currency->Apply(user);
  level->Apply(user);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::MyWallet>& wallet) {
  if (!wallet) return;
  const auto currency = info_user_currency_;
  const auto level = info_user_level_;
  // This is the wallet record itself. It is updated last, after the currency and the level have
  // taken their parts of the same answer.
  const auto held = info_user_wallet_;
  currency->Apply(wallet);
  level->Apply(wallet);
  held->Apply(wallet);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::InfoItem>& changes) {
  // Held across the changes: an observer may reset the manager while it is told.
  const std::shared_ptr<Corvel::Data::Container_Item_Info> items = item_info_;
  items->Apply(changes);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Response_User_Item>& response) {
  if (!response) return;
  const std::shared_ptr<Corvel::Data::Container_Item_Info> items = item_info_;
  items->Apply(&response->userItems);
}

namespace {

// The league lists' questions, answered from the manager's local user keys of the moment.
class LeagueLocalKeys final : public ILeagueLocalKeys {
 public:
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() override { return Keys().LobbyClassificationType(); }
  // Read from the class, not through Keys(): this value is static and does not depend on the
  // current local keys.
  int32_t RozedLeagueSpinGoTwoDollars() override { return Info_User_Local::RozedLeagueSpinGoTwoDollars; }
  // Slot 1 reads the key ending in 1001016 and every other number the one ending in 1001017, so 0
  // or 3 gives the same answer as 2. LeagueSpinGoNextOpenTime splits the slots in the same way,
  // and the two must stay in step.
  int32_t LeagueSpinGoBattleCount(int slot) override {
    return slot == 1 ? Keys().LeagueSpinGoBattleCountID1001016() : Keys().LeagueSpinGoBattleCountID1001017();
  }
  rt::DateTime LeagueSpinGoNextOpenTime(int slot) override {
    return slot == 1 ? Keys().LeagueSpinGoNextOpenTimeID1001016() : Keys().LeagueSpinGoNextOpenTimeID1001017();
  }
  bool NeedLeagueSpinGoCollectAd(int slot) override { return Keys().NeedLeagueSpinGoCollectAd(slot); }

 private:
  // Looked up for each question instead of stored, since Reset drops the local keys and a kept
  // reference would dangle.
  static Info_User_Local& Keys() { return Manager_Client_Info::Instance().Info_User_Local(); }
};

}  // namespace

std::shared_ptr<Container_League_Info> Manager_Client_Info::MakeLeagueContainer() {
  auto container = std::make_shared<Container_League_Info>();
  container->SetLocalKeys(std::make_shared<LeagueLocalKeys>());
  return container;
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::ListLeague>& leagues,
                                Shared::LOBBY_CLASSIFICATION_TYPE lobbyType) {
  // Held across the update: an observer may reset the manager while it is told.
  const std::shared_ptr<Container_League_Info> container = league_info_;
  container->Apply(leagues, lobbyType);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::LobbyInfo>& lobbyInfo,
                                Shared::LOBBY_CLASSIFICATION_TYPE lobbyType) {
  // A null answer changes nothing, so the records keep what the last lobby answer gave them.
  if (!lobbyInfo) return;
  // The objects of the moment are held across the whole answer: an observer told of a league
  // may reset the manager, and the rest of this answer then goes to the objects it replaced.
  const std::shared_ptr<Container_League_Info> leagues = league_info_;
  const std::shared_ptr<Container_League_Extension_Info> extensions = league_extension_info_;
  const StatusRecords held = status_;
  held.lobby->Apply(lobbyInfo);
  held.dailyReward->Apply(lobbyInfo);
  held.adViewReward->Apply(lobbyInfo);
  held.adRefund->Apply(lobbyInfo->adReundInfo);
  // Apply receives a raw pointer, so the result stays in a local variable to keep the list alive
  // until the call returns.
  const auto leagueRecords = ShareRecords(lobbyInfo, lobbyInfo->listLeagues);
  leagues->Apply(leagueRecords.get(), lobbyType);
  const auto adRecords = ShareRecords(lobbyInfo, lobbyInfo->listLeagueAds);
  extensions->Apply(adRecords.get());
  held.attendance->Apply(lobbyInfo);
  held.withdraw->Apply(lobbyInfo);
  // Reset always makes a new extension container, so a different pointer means a reset happened
  // during the calls above. The VIP record, the items and the local keys below are read from the
  // manager directly; going on would write this old answer into the new state.
  if (extensions != league_extension_info_) return;
  info_user_vip_->Apply(lobbyInfo);
  const std::shared_ptr<Corvel::Data::Container_Item_Info> items = item_info_;
  items->Apply(&lobbyInfo->userItems);
  // The same check again, because item observers may reset too, and the local keys fetched next
  // would then belong to the new state.
  if (items != item_info_) return;
  Info_User_Local().Apply(lobbyInfo.get());
}

// The light answer updates only the league lists; ads, rewards, items and VIP keep their values
// from the last full answer.
void Manager_Client_Info::Apply(const rt::Ref<Shared::Lite_Lobby_Info>& lobbyInfo,
                                Shared::LOBBY_CLASSIFICATION_TYPE lobbyType) {
  if (!lobbyInfo) return;
  const std::shared_ptr<Container_League_Info> leagues = league_info_;
  const auto leagueRecords = ShareRecords(lobbyInfo, lobbyInfo->listLeagues);
  leagues->Apply(leagueRecords.get(), lobbyType);
}

// Built on first use and left alone by Reset. The lambda reads the account each time it is called,
// so after a Reset or a new login it gives the current account without being rebuilt.
Corvel::Data::Info_Runtime_Static& Manager_Client_Info::Info_Runtime_Static() {
  if (!info_runtime_static_) {
    info_runtime_static_ = std::make_unique<Corvel::Data::Info_Runtime_Static>([this] {
      return info_user_account_ ? info_user_account_->accountUlid : std::string();
    });
  }
  return *info_runtime_static_;
}

// The methods of this class forward to the manager or to DeviceInfo at the moment of the call and
// keep nothing between calls, so a Reset does not make the registered object stale.
std::string ClientInfoNetworkData::GetSessionKey() { return Manager_Client_Info::Instance().GetSessionKey(); }
void ClientInfoNetworkData::Reset() { Manager_Client_Info::Instance().Reset(); }
Shared::GameType ClientInfoNetworkData::GetGameType() { return Manager_Client_Info::Instance().GameType(); }
std::string ClientInfoNetworkData::GetDeviceId() { return DeviceInfo::GetDeviceId(); }
rt::Ref<Shared::DeviceInfo> ClientInfoNetworkData::GetDeviceInfo() { return DeviceInfo::GetDeviceInfo(); }
void ClientInfoNetworkData::ApplyAlarms(const std::vector<Shared::Alarm_Ingame>& alarms) {
  Manager_Client_Info::Instance().Apply(alarms);
}
void ClientInfoNetworkData::ApplyRedDots(const std::vector<Shared::RedDotInfo>& redDots) {
  Manager_Client_Info::Instance().Apply(redDots);
}
// The reset time is changed in place through its accessor, while alarms and red dots go through
// overloads of the manager's Apply.
void ClientInfoNetworkData::ApplyResetTime(int32_t nextMidnightRemainSec) {
  Manager_Client_Info::Instance().ResetTime().Apply(nextMidnightRemainSec);
}
void ClientInfoNetworkData::ApplyServerSetting(const rt::Ref<Shared::Values_Server_Setting>& values) {
  Manager_Client_Info::Instance().ServerSetting().Apply(values);
}

// Installs the adapter through which network code gets the session key, game type and device data,
// and hands back alarms, red dots and settings. It can run before anyone has signed in, since the
// manager is asked only later.
void RegisterNetworkPorts() {
  Corvel::Client::Network::NetworkPorts::SetClientData(std::make_shared<ClientInfoNetworkData>());
}

// Does the same for the foundation code, which needs only the account id.
void RegisterFoundationPorts() {
  Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<ClientInfoSignedInAccount>());
}

}  // namespace Corvel::Data
