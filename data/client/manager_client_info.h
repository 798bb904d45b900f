// The client's store of what the server has told it about the signed-in user: the account
// record and session key, and the data every answer carries (alarms, red dots, the league
// reset time, the server's client settings). It answers the foundation's question for the
// signed-in account and the network wrapper's client-data port.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/account_records.h"
#include "net/protocol/base_response.h"
#include "net/protocol/shared_values.h"
#include "netclient/wrapper/network_ports.h"

// The records and containers are declared here only: a caller includes the header of each
// one it reads (data/client/info_user_*.h, data/info/*.h).
namespace Corvel::Shared {
struct Attendance_Basic;
struct CashMine;
struct Collect_Cash_Mine;
struct Complete_Lobby_Event;
struct Complete_Lobby_Quest;
struct Complete_Lobby_Seasonal;
struct GameEnd;
struct Info_Exchange;
struct Info_Minigame;
struct Info_Withdrawal;
struct ListLeague;
struct List_Game_Room_Result_Info;
struct Lite_Lobby_Info;
struct LobbyEvent;
struct LobbyInfo;
struct LobbyQuest;
struct MatchInfo;
struct Members_Cash_Mine;
struct Mission_Quest;
struct MyWallet;
struct NoticeList;
struct Payback_Personal;
struct PushReward;
struct Res_Claim_Gift_Reward;
struct Response_User_Item;
struct Reward_Ad_View;
struct Reward_Basic_Attendance;
struct Reward_Corvel_Tour;
struct Reward_Daily;
struct Reward_Product;
struct Reward_Promo;
struct Reward_Rate;
struct Seasonal_Quest;
struct UserEvents;
struct VipInfo;
struct dashboard_shop_product_list;
struct special_product_list;
}  // namespace Corvel::Shared

namespace Corvel::Data {

class Info_User_Account;
class Info_User_Login_Account;
class Info_User_Member;
class Info_User_Block;
class Info_User_Geo;
class Info_User_Tutorial;
class Info_User_Currency;
class Info_User_Level;
class Info_User_Wallet;
class Info_User_Vip;
class Info_User_Vip_Tier_Down;
class Info_Vip_Cash_Bounce_Back;
class Info_Vip_Cash_Bounce_Back_Pot;
class GameInfo;
class Info_User_Lobby;
class Info_User_Attendance;
class Info_User_Daily_Reward;
class Info_User_Ad_View_Reward;
class Info_User_Ad_Refund;
class Able_User_Withdraw;
class Info_User_Withdrawal;
class Info_User_Rakeback;
class Status_Payment_Process;
class Info_User_Profile;
class Container_Item_Info;
class Info_User_Exchange;
class Container_Lobby_Event_Mission_Info;
class Container_Shop_Product_Info;
class Container_Special_Product_Info;
class Container_Special_Bundle_Product_Info;
class Container_Special_Bundle_Offer_Info;
class Container_Personal_Cashback_Info;
class Container_Corvel_Tour_Info;
class Container_Notice_Info;
class Container_Alarm_Info;
class Container_Red_Dot_Info;
class Container_External_Links;
class Container_Game_Room_Result_Info;
class Container_Quest_Mission_Info;
class Container_Quest_Seasonal_Mission_Info;
class Container_Quest_Achieve_Mission_Info;
class Container_Quest_Achieve_Seasonal_Mission_Info;
class Container_Mini_Game_Info;
class Container_Event_Roulette_Info;
class Container_Cash_Mine_Info;
class Info_User_Local;
class Info_Reset_Time;
class Info_Server_Setting;
class Info_Matched_Game;
class Info_User_Friend_Battle;
class Info_Runtime_Static;
class Container_League_Info;
class Container_League_Extension_Info;
class Info_Quick_Matching_League;

class Manager_Client_Info : public ::Util::Runtime::Singleton<Manager_Client_Info> {
 public:
  // The signed-in account's record; a new, empty one after Reset.
  const std::shared_ptr<Corvel::Data::Info_User_Account>& Info_User_Account() const {
    return info_user_account_;
  }
  void SetInfo_User_Account(std::shared_ptr<Corvel::Data::Info_User_Account> value) {
    info_user_account_ = std::move(value);
  }

  // The user's records; new, empty ones after Reset (observers of the old ones are not
  // carried over). Held shared so that an update in progress outlives a reset by an observer.
  Corvel::Data::Info_User_Login_Account& Info_User_Login_Account() {
    return *info_user_login_account_;
  }
  Corvel::Data::Info_User_Member& Info_User_Member() { return *info_user_member_; }
  Corvel::Data::Info_User_Block& Info_User_Block() { return *info_user_block_; }
  Corvel::Data::Info_User_Geo& Info_User_Geo() { return *info_user_geo_; }
  Corvel::Data::Info_User_Tutorial& Info_User_Tutorial() { return *info_user_tutorial_; }
  Corvel::Data::Info_User_Currency& Info_User_Currency() { return *info_user_currency_; }
  Corvel::Data::Info_User_Level& Info_User_Level() { return *info_user_level_; }
  Corvel::Data::Info_User_Wallet& Info_User_Wallet() { return *info_user_wallet_; }
  Corvel::Data::Info_User_Vip& Info_User_Vip() { return *info_user_vip_; }
  Corvel::Data::Info_User_Vip_Tier_Down& Info_User_Vip_Tier_Down() {
    return *info_user_vip_tier_down_;
  }
  Corvel::Data::Info_Vip_Cash_Bounce_Back& Info_Vip_Cash_Bounce_Back() {
    return *info_vip_cash_bounce_back_;
  }
  Corvel::Data::Info_Vip_Cash_Bounce_Back_Pot& Info_Vip_Cash_Bounce_Back_Pot() {
    return *info_vip_cash_bounce_back_pot_;
  }
  const std::shared_ptr<Corvel::Data::Info_User_Currency>& CurrencyRecord() const {
    return info_user_currency_;
  }

  // The lobby's reward records, the withdrawal and payment state and the rakeback offer; new,
  // empty ones after Reset.
  Corvel::Data::GameInfo& GameInfo() { return *game_info_; }
  Corvel::Data::Info_User_Lobby& Info_User_Lobby() { return *status_.lobby; }
  Corvel::Data::Info_User_Attendance& Info_User_Attendance() { return *status_.attendance; }
  Corvel::Data::Info_User_Daily_Reward& Info_User_Daily_Reward() { return *status_.dailyReward; }
  Corvel::Data::Info_User_Ad_View_Reward& Info_User_Ad_View_Reward() {
    return *status_.adViewReward;
  }
  Corvel::Data::Info_User_Ad_Refund& Info_User_Ad_Refund() { return *status_.adRefund; }
  Corvel::Data::Able_User_Withdraw& Able_User_Withdraw() { return *status_.withdraw; }
  Corvel::Data::Info_User_Withdrawal& Info_User_Withdrawal() { return *status_.withdrawal; }
  const std::shared_ptr<Corvel::Data::Info_User_Rakeback>& Info_User_Rakeback() const {
    return status_.rakeback;
  }
  Corvel::Data::Status_Payment_Process& Status_Payment_Process() { return *status_.payment; }

  // Whether the lobby switches that content off (its entry's is_on is 0); false without a
  // lobby record or an entry of that exact key.
  bool IsDashBoardLock(const std::string& key) const;
  // The held profile's additional interstitial count; 0 without a profile.
  int32_t UserInterstitialAdditional() const;

  // Claim answers: level, balances, the lobby record's countdowns, the record itself, then
  // the changed items.
  void Apply(const rt::Ref<Shared::Reward_Daily>& reward);
  void Apply(const rt::Ref<Shared::Reward_Ad_View>& reward);
  // A fresh attendance book with its own day turn.
  void Apply(const rt::Ref<Shared::Attendance_Basic>& book);
  // The withdrawal record, the withdrawal in progress, then the balances it carries.
  void Apply(const rt::Ref<Shared::Info_Withdrawal>& withdrawal);
  const std::shared_ptr<Corvel::Data::Info_User_Level>& LevelRecord() const {
    return info_user_level_;
  }
  Corvel::Data::Info_User_Profile& Info_User_Profile() { return *info_user_profile_; }
  const std::shared_ptr<Corvel::Data::Info_User_Profile>& ProfileRecord() const {
    return info_user_profile_;
  }
  // The user's items; a new, empty container after Reset.
  const std::shared_ptr<Corvel::Data::Container_Item_Info>& Container_Item_Info() const {
    return item_info_;
  }

  // The server info containers; new, empty ones after Reset except the external links.
#define CORVEL_HELD(Type, member)                           \
  const std::shared_ptr<Corvel::Data::Type>& Type() const { \
    return member;                                          \
  }
  CORVEL_HELD(Info_User_Exchange, info_user_exchange_)
  CORVEL_HELD(Container_Lobby_Event_Mission_Info, lobby_event_mission_info_)
  CORVEL_HELD(Container_Shop_Product_Info, shop_product_info_)
  CORVEL_HELD(Container_Special_Product_Info, special_product_info_)
  CORVEL_HELD(Container_Special_Bundle_Product_Info, special_bundle_product_info_)
  CORVEL_HELD(Container_Special_Bundle_Offer_Info, special_bundle_offer_info_)
  CORVEL_HELD(Container_Personal_Cashback_Info, personal_cashback_info_)
  CORVEL_HELD(Container_Corvel_Tour_Info, corvel_tour_info_)
  CORVEL_HELD(Container_Notice_Info, notice_info_)
  CORVEL_HELD(Container_Alarm_Info, alarm_info_)
  CORVEL_HELD(Container_Red_Dot_Info, red_dot_info_)
  CORVEL_HELD(Container_External_Links, external_links_)
  CORVEL_HELD(Container_Game_Room_Result_Info, game_room_result_info_)
  CORVEL_HELD(Container_Quest_Mission_Info, quest_mission_info_)
  CORVEL_HELD(Container_Quest_Seasonal_Mission_Info, quest_seasonal_mission_info_)
  CORVEL_HELD(Container_Quest_Achieve_Mission_Info, quest_achieve_mission_info_)
  CORVEL_HELD(Container_Quest_Achieve_Seasonal_Mission_Info, quest_achieve_seasonal_mission_info_)
  CORVEL_HELD(Container_Mini_Game_Info, mini_game_info_)
  CORVEL_HELD(Container_Event_Roulette_Info, event_roulette_info_)
  CORVEL_HELD(Container_Cash_Mine_Info, cash_mine_info_)
#undef CORVEL_HELD

  // Makes every held object new and empty, except the run-time values and the external links.
  void Init();
  // Makes the run-time values and the external links.
  void InitStaticInfo();
  // Empties the lobby's event missions, offers, cashback, tours, room results and quests, and
  // takes the VIP tier back to LOCK; items, leagues, achievements and shop products stay.
  void ResetLobbyInfo();
  // Sends the attribution event with the attribution device id and logs its outcome. A failed
  // request ends the task with that failure.
  eng::task::Task<void> AFEventSet(std::string key, std::string value);

  // The sign-in answer: the account with its session key, its login keys, its ban record and
  // the tutorial step.
  void Apply(const rt::Ref<Shared::Response_Login>& response);
  // The same, and the local keys take the session key, bind to the account and store the
  // login platform.
  void Apply(const rt::Ref<Shared::Response_Login>& response, Shared::LOGIN_PLATFORM_TYPE platform);
  // The lobby's user record: account, balances and level.
  void Apply(const Shared::UserInfo& user);
  // The wallet: balances and level, then the wallet itself.
  void Apply(const rt::Ref<Shared::MyWallet>& wallet);
  // Item changes of an answer. A refused change (the loss of an item the user does not own)
  // leaves the rest of the list and of the answer to apply.
  void Apply(const rt::Ref<Shared::InfoItem>& changes);
  // The user-item answer: each owned item replaces the one of its id.
  void Apply(const rt::Ref<Shared::Response_User_Item>& response);

  // The user's locally remembered keys; made on first use (the data folder must be
  // configured by then) and made again after Reset.
  Corvel::Data::Info_User_Local& Info_User_Local();

  // The session key of the held sign-in answer; "" before sign-in and after Reset.
  std::string GetSessionKey() const;
  // Forgets the signed-in user and everything the server told about them.
  void Reset();

  void Apply(const std::vector<Shared::Alarm_Ingame>& alarms);
  void Apply(const std::vector<Shared::RedDotInfo>& redDots);

  void Apply(const rt::Ref<Shared::BlockInfo>& blockInfo);
  void Apply(const rt::Ref<Shared::MatchInfo>& matchInfo);
  void Apply(const rt::Ref<Shared::Currency_Info>& currency);
  void Apply(const rt::Ref<Shared::PushReward>& reward);
  void Apply(const rt::Ref<Shared::Reward_Rate>& reward);
  void Apply(const rt::Ref<Shared::Res_Claim_Gift_Reward>& reward);
  void Apply(const rt::Ref<Shared::Reward_Promo>& reward);
  void Apply(const rt::Ref<Shared::Complete_Lobby_Event>& reward);
  void Apply(const rt::Ref<Shared::Reward_Corvel_Tour>& reward);
  // The special fields when isSpecial, the normal ones otherwise.
  void Apply(const rt::Ref<Shared::Reward_Basic_Attendance>& reward, bool isSpecial);
  void Apply(const rt::Ref<Shared::List_Game_Room_Result_Info>& results);
  void Apply(const rt::Ref<Shared::NoticeList>& notices);
  void Apply(const rt::Ref<Shared::LobbyEvent>& lobbyEvent);
  void Apply(const rt::Ref<Shared::UserEvents>& userEvents);
  void Apply(const rt::Ref<Shared::special_product_list>& products);
  void Apply(const rt::Ref<Shared::dashboard_shop_product_list>& products);
  void Apply(const rt::Ref<Shared::LobbyQuest>& quests);
  void Apply(const rt::Ref<Shared::Complete_Lobby_Quest>& reward);
  void Apply(const rt::Ref<Shared::Complete_Lobby_Seasonal>& reward);
  void ApplyAchieve(const rt::Ref<Shared::LobbyQuest>& quests);
  void ApplyAchieve(const rt::Ref<Shared::Complete_Lobby_Quest>& reward);
  void ApplyChangedQuest(const rt::NList<Shared::Mission_Quest>* quests);
  void ApplyChangedQuest(const rt::NList<Shared::Seasonal_Quest>* quests);
  void Apply(const rt::NList<Shared::Info_Minigame>& miniGames);
  void Apply(const rt::Ref<Shared::VipInfo>& vipInfo);
  void Apply(const rt::Ref<Shared::CashMine>& cashMine);
  void Apply(const rt::Ref<Shared::Members_Cash_Mine>& mine);
  void Apply(const rt::Ref<Shared::Collect_Cash_Mine>& mine);
  void Apply(const rt::Ref<Shared::Payback_Personal>& payback);
  // A platform added to the account: the account becomes a member.
  void Apply(const rt::Ref<Shared::Platform_Add>& response, Shared::LOGIN_PLATFORM_TYPE platform);
  void Apply(const rt::Ref<Shared::Verify_Email>& response);
  // A purchase: balances, level, event missions, items, personal cashback, then the deferred
  // VIP change and the exchange counters.
  void Apply(const rt::Ref<Shared::Reward_Product>& reward);
  void Apply(const rt::Ref<Shared::Info_Exchange>& exchange);
  // A finished game: tutorial step, level (the game's experience held back), the deferred
  // VIP change and the exchange counters.
  void Apply(const rt::Ref<Shared::GameEnd>& gameEnd);

  // The league reset time and the server's client settings of the last answer.
  Corvel::Data::Info_Reset_Time& ResetTime() {
    return *reset_time_;
  }
  Corvel::Data::Info_Server_Setting& ServerSetting() {
    return *server_setting_;
  }
  Corvel::Data::Info_Matched_Game& Info_Matched_Game() {
    return *info_matched_game_;
  }
  Corvel::Data::Info_User_Friend_Battle& Info_User_Friend_Battle() {
    return *info_user_friend_battle_;
  }
  // Kept for the whole run: Reset keeps it.
  Corvel::Data::Info_Runtime_Static& Info_Runtime_Static();

  // The lobby's leagues, their ad settings and the league quick matching picked; new, empty
  // objects after Reset (observers of the old ones are not carried over).
  const std::shared_ptr<Corvel::Data::Container_League_Info>& LeagueContainer() const {
    return league_info_;
  }
  const std::shared_ptr<Corvel::Data::Container_League_Extension_Info>& LeagueExtensionContainer()
      const {
    return league_extension_info_;
  }
  const std::shared_ptr<Corvel::Data::Info_Quick_Matching_League>& QuickMatchingLeague() const {
    return quick_matching_league_;
  }
  // The same objects under their record names.
  const std::shared_ptr<Corvel::Data::Container_League_Info>& Container_League_Info() const {
    return league_info_;
  }
  const std::shared_ptr<Corvel::Data::Container_League_Extension_Info>&
  Container_League_Extension_Info() const {
    return league_extension_info_;
  }
  const std::shared_ptr<Corvel::Data::Info_Quick_Matching_League>& Info_Quick_Matching_League()
      const {
    return quick_matching_league_;
  }
  Corvel::Data::Info_Reset_Time& Info_Reset_Time() {
    return *reset_time_;
  }
  Corvel::Data::Info_Server_Setting& Info_Server_Setting() {
    return *server_setting_;
  }
  // A league list response for the lobby it was asked for.
  void Apply(const rt::Ref<Shared::ListLeague>& leagues,
             Shared::LOBBY_CLASSIFICATION_TYPE lobbyType);
  // The lobby answer for the lobby it was asked for, in this order: the account, profile,
  // level and balances of its user record, the VIP tier and benefits, the leagues and their
  // ad settings, the notices, the first page of room results, the lobby events, the cash
  // mines, the user's items, the winners tip of a fresh account (the newest decided room
  // counts as shown), the cash bounce-back (an empty one keeps the held one) and its pot (an
  // empty one clears it). Once an observer resets the manager the rest is dropped.
  void Apply(const rt::Ref<Shared::LobbyInfo>& lobbyInfo,
             Shared::LOBBY_CLASSIFICATION_TYPE lobbyType);
  // The light lobby refresh: its leagues, then its lobby events.
  void Apply(const rt::Ref<Shared::Lite_Lobby_Info>& lobbyInfo,
             Shared::LOBBY_CLASSIFICATION_TYPE lobbyType);

  // The user's level; 0 before a level record arrives.
  int32_t GetUserLevel() const;

  // The running game's type (the game information's).
  Shared::GameType GameType() const;

 private:
  friend class ::Util::Runtime::Singleton<Manager_Client_Info>;
  ~Manager_Client_Info();
  Manager_Client_Info();
  // Level, currency and items of a reward answer, each ignored when empty.
  void ApplyRewards(const rt::Ref<Shared::InfoLevel>& level,
                    const rt::Ref<Shared::Currency_Info>& currency,
                    const rt::Ref<Shared::InfoItem>& items);

  std::shared_ptr<Corvel::Data::Info_User_Account> info_user_account_;
  std::shared_ptr<Corvel::Data::Info_User_Login_Account> info_user_login_account_;
  std::shared_ptr<Corvel::Data::Info_User_Member> info_user_member_;
  std::shared_ptr<Corvel::Data::Info_User_Block> info_user_block_;
  std::shared_ptr<Corvel::Data::Info_User_Geo> info_user_geo_;
  std::shared_ptr<Corvel::Data::Info_User_Tutorial> info_user_tutorial_;
  std::shared_ptr<Corvel::Data::Info_User_Currency> info_user_currency_;
  std::shared_ptr<Corvel::Data::Info_User_Level> info_user_level_;
  std::shared_ptr<Corvel::Data::Info_User_Profile> info_user_profile_;
  std::shared_ptr<Corvel::Data::Container_Item_Info> item_info_;
  std::shared_ptr<Corvel::Data::Info_User_Wallet> info_user_wallet_;
  std::shared_ptr<Corvel::Data::Info_User_Vip> info_user_vip_;
  std::shared_ptr<Corvel::Data::Info_User_Vip_Tier_Down> info_user_vip_tier_down_;
  std::shared_ptr<Corvel::Data::Info_Vip_Cash_Bounce_Back> info_vip_cash_bounce_back_;
  std::shared_ptr<Corvel::Data::Info_Vip_Cash_Bounce_Back_Pot> info_vip_cash_bounce_back_pot_;
  std::unique_ptr<Corvel::Data::Info_User_Local> info_user_local_;
  // Counts Init runs: an answer being applied stops once an observer reset the manager.
  uint64_t generation_ = 0;
  template <class Reward, class RecordStep>
  void ApplyReward(const Reward& reward, RecordStep&& recordStep);
  std::shared_ptr<Corvel::Data::Info_User_Exchange> info_user_exchange_;
  std::shared_ptr<Corvel::Data::Container_Lobby_Event_Mission_Info> lobby_event_mission_info_;
  std::shared_ptr<Corvel::Data::Container_Shop_Product_Info> shop_product_info_;
  std::shared_ptr<Corvel::Data::Container_Special_Product_Info> special_product_info_;
  std::shared_ptr<Corvel::Data::Container_Special_Bundle_Product_Info> special_bundle_product_info_;
  std::shared_ptr<Corvel::Data::Container_Special_Bundle_Offer_Info> special_bundle_offer_info_;
  std::shared_ptr<Corvel::Data::Container_Personal_Cashback_Info> personal_cashback_info_;
  std::shared_ptr<Corvel::Data::Container_Corvel_Tour_Info> corvel_tour_info_;
  std::shared_ptr<Corvel::Data::Container_Notice_Info> notice_info_;
  std::shared_ptr<Corvel::Data::Container_Alarm_Info> alarm_info_;
  std::shared_ptr<Corvel::Data::Container_Red_Dot_Info> red_dot_info_;
  std::shared_ptr<Corvel::Data::Container_External_Links> external_links_;
  std::shared_ptr<Corvel::Data::Container_Game_Room_Result_Info> game_room_result_info_;
  std::shared_ptr<Corvel::Data::Container_Quest_Mission_Info> quest_mission_info_;
  std::shared_ptr<Corvel::Data::Container_Quest_Seasonal_Mission_Info> quest_seasonal_mission_info_;
  std::shared_ptr<Corvel::Data::Container_Quest_Achieve_Mission_Info> quest_achieve_mission_info_;
  std::shared_ptr<Corvel::Data::Container_Quest_Achieve_Seasonal_Mission_Info>
      quest_achieve_seasonal_mission_info_;
  std::shared_ptr<Corvel::Data::Container_Mini_Game_Info> mini_game_info_;
  std::shared_ptr<Corvel::Data::Container_Event_Roulette_Info> event_roulette_info_;
  std::shared_ptr<Corvel::Data::Container_Cash_Mine_Info> cash_mine_info_;
  std::unique_ptr<Corvel::Data::Info_Reset_Time> reset_time_;
  std::unique_ptr<Corvel::Data::Info_Server_Setting> server_setting_;
  std::unique_ptr<Corvel::Data::Info_Matched_Game> info_matched_game_;
  std::unique_ptr<Corvel::Data::Info_User_Friend_Battle> info_user_friend_battle_;
  std::unique_ptr<Corvel::Data::Info_Runtime_Static> info_runtime_static_;
  std::shared_ptr<Corvel::Data::GameInfo> game_info_;
  // Held shared so that an update in progress outlives a reset by an observer.
  struct StatusRecords {
    StatusRecords();
    std::shared_ptr<Corvel::Data::Info_User_Lobby> lobby;
    std::shared_ptr<Corvel::Data::Info_User_Attendance> attendance;
    std::shared_ptr<Corvel::Data::Info_User_Daily_Reward> dailyReward;
    std::shared_ptr<Corvel::Data::Info_User_Ad_View_Reward> adViewReward;
    std::shared_ptr<Corvel::Data::Info_User_Ad_Refund> adRefund;
    std::shared_ptr<Corvel::Data::Able_User_Withdraw> withdraw;
    std::shared_ptr<Corvel::Data::Info_User_Withdrawal> withdrawal;
    std::shared_ptr<Corvel::Data::Info_User_Rakeback> rakeback;
    std::shared_ptr<Corvel::Data::Status_Payment_Process> payment;
  };
  StatusRecords status_;
  static std::shared_ptr<Corvel::Data::Container_League_Info> MakeLeagueContainer();
  static std::shared_ptr<Corvel::Data::Container_Game_Room_Result_Info> MakeGameRoomResults();
  std::shared_ptr<Corvel::Data::Container_League_Info> league_info_;
  std::shared_ptr<Corvel::Data::Container_League_Extension_Info> league_extension_info_;
  std::shared_ptr<Corvel::Data::Info_Quick_Matching_League> quick_matching_league_;
};

// The network wrapper's client-data port, answered from Manager_Client_Info.
class ClientInfoNetworkData final : public Corvel::Client::Network::IClientDataPort {
 public:
  std::string GetSessionKey() override;
  void Reset() override;
  Shared::GameType GetGameType() override;
  std::string GetDeviceId() override;
  rt::Ref<Shared::DeviceInfo> GetDeviceInfo() override;
  void ApplyAlarms(const std::vector<Shared::Alarm_Ingame>& alarms) override;
  void ApplyRedDots(const std::vector<Shared::RedDotInfo>& redDots) override;
  void ApplyResetTime(int32_t nextMidnightRemainSec) override;
  void ApplyServerSetting(const rt::Ref<Shared::Values_Server_Setting>& values) override;
};

// The foundation's signed-in-account port, answered from Manager_Client_Info.
class ClientInfoSignedInAccount : public Corvel::Util::ISignedInAccount {
 public:
  std::string AccountUlid() override;
};

// Fills the foundation's ports that the data model answers.
void RegisterFoundationPorts();
// Fills the network wrapper's client-data port.
void RegisterNetworkPorts();

}  // namespace Corvel::Data
