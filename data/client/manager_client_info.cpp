#include "data/client/manager_client_info.h"

#include <utility>

#include "data/client/game_info.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_vip.h"
#include "data/client/info_user_withdraw.h"
#include "data/device_info.h"
#include "data/info/container_alarm_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_event_roulette_info.h"
#include "data/info/container_external_links.h"
#include "data/info/container_game_room_result_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/item_info.h"
#include "data/info/league_containers.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/info/product_offer_containers.h"
#include "data/info/quest_containers.h"
#include "data/info_user_account.h"

#include "data/items/item_helper.h"
#include "framework/core/base/debug_log.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"

namespace Corvel::Data {

namespace {

// Runs the steps of one answer in order and stops after a step whose observers reset the
// manager (the generation moves on), so nothing more lands on records that were replaced.
template <class... Steps>
void RunWhileCurrent(const uint64_t& generation, Steps&&... steps) {
  const uint64_t started = generation;
  (void)(... && (std::forward<Steps>(steps)(), generation == started));
}

}  // namespace

// A reward answer: level, balances, the answer's own records, then the changed items.
template <class Reward, class RecordStep>
void Manager_Client_Info::ApplyReward(const Reward& reward, RecordStep&& recordStep) {
  RunWhileCurrent(
      generation_, [level = info_user_level_, &reward] { level->Apply(reward->changedLevel); },
      [currency = info_user_currency_, &reward] { currency->Apply(reward->changedCurrency); },
      std::forward<RecordStep>(recordStep),
      [items = item_info_, &reward] { items->Apply(reward->changedItem); });
}

std::string ClientInfoSignedInAccount::AccountUlid() {
  const auto& account = Manager_Client_Info::Instance().Info_User_Account();
  return account ? account->accountUlid : std::string();
}

Manager_Client_Info::Manager_Client_Info()
    : reset_time_(std::make_unique<Corvel::Data::Info_Reset_Time>()),
      info_user_friend_battle_(std::make_unique<Corvel::Data::Info_User_Friend_Battle>()) {
  Init();
  InitStaticInfo();
}

Manager_Client_Info::~Manager_Client_Info() = default;

Manager_Client_Info::StatusRecords::StatusRecords()
    : lobby(std::make_shared<Corvel::Data::Info_User_Lobby>()),
      attendance(std::make_shared<Corvel::Data::Info_User_Attendance>()),
      dailyReward(std::make_shared<Corvel::Data::Info_User_Daily_Reward>()),
      adViewReward(std::make_shared<Corvel::Data::Info_User_Ad_View_Reward>()),
      adRefund(std::make_shared<Corvel::Data::Info_User_Ad_Refund>()),
      withdraw(std::make_shared<Corvel::Data::Able_User_Withdraw>()),
      withdrawal(std::make_shared<Corvel::Data::Info_User_Withdrawal>()),
      rakeback(std::make_shared<Corvel::Data::Info_User_Rakeback>()),
      payment(std::make_shared<Corvel::Data::Status_Payment_Process>()) {}

Corvel::Data::Info_User_Local& Manager_Client_Info::Info_User_Local() {
  if (!info_user_local_) info_user_local_ = std::make_unique<Corvel::Data::Info_User_Local>();
  return *info_user_local_;
}

std::string Manager_Client_Info::GetSessionKey() const {
  const auto& login = info_user_account_ ? info_user_account_->Get() : nullptr;
  return login ? login->sessionKey.Value() : std::string();
}

int32_t Manager_Client_Info::GetUserLevel() const {
  return info_user_level_->GetLevel();
}

Shared::GameType Manager_Client_Info::GameType() const {
  return game_info_->GameType;
}

void Manager_Client_Info::Init() {
  ++generation_;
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
  info_user_local_.reset();
  *reset_time_ = {};
  server_setting_ = std::make_unique<Corvel::Data::Info_Server_Setting>();
  info_matched_game_ = std::make_unique<Corvel::Data::Info_Matched_Game>();
  *info_user_friend_battle_ = {};
  league_info_ = MakeLeagueContainer();
  league_extension_info_ = std::make_shared<Corvel::Data::Container_League_Extension_Info>();
  quick_matching_league_ = std::make_shared<Corvel::Data::Info_Quick_Matching_League>();
  info_user_exchange_ = std::make_shared<Corvel::Data::Info_User_Exchange>();
  lobby_event_mission_info_ = std::make_shared<Corvel::Data::Container_Lobby_Event_Mission_Info>();
  shop_product_info_ = std::make_shared<Corvel::Data::Container_Shop_Product_Info>();
  special_product_info_ = std::make_shared<Corvel::Data::Container_Special_Product_Info>();
  special_bundle_product_info_ =
      std::make_shared<Corvel::Data::Container_Special_Bundle_Product_Info>();
  special_bundle_offer_info_ =
      std::make_shared<Corvel::Data::Container_Special_Bundle_Offer_Info>();
  personal_cashback_info_ = std::make_shared<Corvel::Data::Container_Personal_Cashback_Info>();
  corvel_tour_info_ = std::make_shared<Corvel::Data::Container_Corvel_Tour_Info>();
  notice_info_ = std::make_shared<Corvel::Data::Container_Notice_Info>();
  alarm_info_ = std::make_shared<Corvel::Data::Container_Alarm_Info>();
  red_dot_info_ = std::make_shared<Corvel::Data::Container_Red_Dot_Info>();
  game_room_result_info_ = MakeGameRoomResults();
  quest_mission_info_ = std::make_shared<Corvel::Data::Container_Quest_Mission_Info>();
  quest_seasonal_mission_info_ =
      std::make_shared<Corvel::Data::Container_Quest_Seasonal_Mission_Info>();
  quest_achieve_mission_info_ =
      std::make_shared<Corvel::Data::Container_Quest_Achieve_Mission_Info>();
  quest_achieve_mission_info_->SetRewardInventorySlot([](const Shared::ItemTypeValue& reward) {
    return Corvel::Item::ItemHelper::GetItemInventoryType(&reward);
  });
  quest_achieve_seasonal_mission_info_ =
      std::make_shared<Corvel::Data::Container_Quest_Achieve_Seasonal_Mission_Info>();
  mini_game_info_ = std::make_shared<Corvel::Data::Container_Mini_Game_Info>();
  event_roulette_info_ = std::make_shared<Corvel::Data::Container_Event_Roulette_Info>();
  cash_mine_info_ = std::make_shared<Corvel::Data::Container_Cash_Mine_Info>();
  game_info_ = std::make_shared<Corvel::Data::GameInfo>();
  status_ = StatusRecords{};
}

void Manager_Client_Info::InitStaticInfo() {
  info_runtime_static_ = std::make_unique<Corvel::Data::Info_Runtime_Static>(
      [this] { return info_user_account_ ? info_user_account_->accountUlid : std::string(); });
  external_links_ = std::make_shared<Corvel::Data::Container_External_Links>();
}

void Manager_Client_Info::Reset() {
  Init();
}

std::shared_ptr<Corvel::Data::Container_Game_Room_Result_Info>
Manager_Client_Info::MakeGameRoomResults() {
  auto results = std::make_shared<Corvel::Data::Container_Game_Room_Result_Info>();
  // Answered from the manager's objects of the moment.
  GameRoomAdRefundQuestions questions;
  questions.leagueAdRefundAvailable = [](int32_t leagueId) {
    return Manager_Client_Info::Instance().LeagueExtensionContainer()->LeagueAdRefundAvailable(
        leagueId);
  };
  questions.hasAdRefund = [] {
    return Manager_Client_Info::Instance().Info_User_Ad_Refund().HasAdRefund();
  };
  results->SetAdRefundQuestions(std::move(questions));
  return results;
}

void Manager_Client_Info::ResetLobbyInfo() {
  const auto missions = lobby_event_mission_info_;
  missions->Reset();
  special_product_info_->Reset();
  special_bundle_offer_info_->Reset();
  personal_cashback_info_->Reset();
  special_bundle_product_info_->Reset();
  corvel_tour_info_->Reset();
  game_room_result_info_->Reset();
  quest_mission_info_->Reset();
  quest_seasonal_mission_info_->Reset();
  info_user_vip_->Clear();
}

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

void Manager_Client_Info::Apply(const rt::Ref<Shared::Reward_Daily>& reward) {
  if (!reward) return;
  ApplyReward(reward, [held = status_, &reward] {
    held.lobby->Apply(reward);
    held.dailyReward->Apply(reward);
  });
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Reward_Ad_View>& reward) {
  if (!reward) return;
  ApplyReward(reward, [held = status_, &reward] {
    held.lobby->Apply(reward);
    held.adViewReward->Apply(reward);
  });
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Attendance_Basic>& book) {
  const auto attendance = status_.attendance;
  attendance->Apply(book);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Info_Withdrawal>& withdrawal) {
  if (!withdrawal) return;
  const StatusRecords held = status_;
  const auto currency = info_user_currency_;
  const uint64_t generation = generation_;
  held.withdrawal->Apply(withdrawal);
  held.withdraw->Apply(withdrawal);
  if (generation != generation_) return;
  currency->Apply(withdrawal);
}

void Manager_Client_Info::Apply(const std::vector<Shared::Alarm_Ingame>& alarms) {
  const auto held = alarm_info_;
  held->Apply(&alarms);
}

void Manager_Client_Info::Apply(const std::vector<Shared::RedDotInfo>& redDots) {
  const auto held = red_dot_info_;
  held->Apply(&redDots);
}

void Manager_Client_Info::ApplyRewards(const rt::Ref<Shared::InfoLevel>& level,
                                       const rt::Ref<Shared::Currency_Info>& currency,
                                       const rt::Ref<Shared::InfoItem>& items) {
  // Held across the three: an observer may reset the manager, and then the rest is dropped.
  RunWhileCurrent(
      generation_, [held = info_user_level_, &level] { held->Apply(level); },
      [held = info_user_currency_, &currency] { held->Apply(currency); },
      [held = item_info_, &items] { held->Apply(items); });
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::BlockInfo>& blockInfo) {
  const auto held = info_user_block_;
  held->Apply(blockInfo);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::MatchInfo>& matchInfo) {
  info_matched_game_->Apply(matchInfo);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Currency_Info>& currency) {
  const auto held = info_user_currency_;
  held->Apply(currency);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::PushReward>& reward) {
  if (reward) ApplyRewards(reward->changedLevel, reward->changedCurrency, reward->changedItem);
}
void Manager_Client_Info::Apply(const rt::Ref<Shared::Reward_Rate>& reward) {
  if (reward) ApplyRewards(reward->changedLevel, reward->changedCurrency, reward->changedItem);
}
void Manager_Client_Info::Apply(const rt::Ref<Shared::Res_Claim_Gift_Reward>& reward) {
  if (reward) ApplyRewards(reward->changedLevel, reward->changedCurrency, reward->changedItem);
}
void Manager_Client_Info::Apply(const rt::Ref<Shared::Reward_Promo>& reward) {
  if (reward) ApplyRewards(reward->changedLevel, reward->changedCurrency, reward->changedItem);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Complete_Lobby_Event>& reward) {
  if (!reward) return;
  const auto level = info_user_level_;
  const auto currency = info_user_currency_;
  const auto missions = lobby_event_mission_info_;
  const auto items = item_info_;
  const uint64_t generation = generation_;
  level->Apply(reward->changedLevel);
  if (generation != generation_) return;
  currency->Apply(reward->changedCurrency);
  if (generation != generation_) return;
  missions->Apply(&reward->changedMission);
  if (generation != generation_) return;
  items->Apply(reward->changedItem);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Reward_Corvel_Tour>& reward) {
  if (reward) ApplyRewards(reward->changedLevel, reward->changedCurrency, reward->itemInfo);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Reward_Basic_Attendance>& reward,
                                bool isSpecial) {
  if (!reward) return;
  if (isSpecial) {
    ApplyRewards(reward->spChangedLevel, reward->spChangedCurrency, reward->spChangedItem);
  } else {
    ApplyRewards(reward->changedLevel, reward->changedCurrency, reward->changedItem);
  }
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::List_Game_Room_Result_Info>& results) {
  const auto held = game_room_result_info_;
  held->Apply(results);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::NoticeList>& notices) {
  notice_info_->Apply(notices);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::LobbyEvent>& lobbyEvent) {
  if (!lobbyEvent) return;
  // Held across the whole answer; once an observer reset the manager the rest is dropped.
  const auto missions = lobby_event_mission_info_;
  const auto bundleProducts = special_bundle_product_info_;
  const auto bundleOffers = special_bundle_offer_info_;
  const auto specials = special_product_info_;
  const auto tours = corvel_tour_info_;
  const auto miniGames = mini_game_info_;
  const auto roulettes = event_roulette_info_;
  const auto vip = info_user_vip_;
  const auto cashback = personal_cashback_info_;
  const auto rakeback = status_.rakeback;
  const uint64_t generation = generation_;
  const auto alive = [&] { return generation == generation_; };
  missions->Apply(&lobbyEvent->eventList);
  if (!alive()) return;
  bundleProducts->Apply(lobbyEvent->bundleProduct);
  bundleOffers->Apply(lobbyEvent->bundleOfferList);
  if (!alive()) return;
  specials->Apply(lobbyEvent->specialOfferList);
  specials->Apply(lobbyEvent->offerVip);
  if (!alive()) return;
  tours->Apply(&lobbyEvent->corvelTourList);
  if (!alive()) return;
  const auto games = ShareRecords(lobbyEvent, lobbyEvent->minigameList);
  miniGames->ApplyList(games.get(), Info_Mini_Game::Create);
  roulettes->Apply(lobbyEvent, lobbyEvent->eventRouletteList);
  if (!alive()) return;
  // An empty offer clears the held one.
  rakeback->Apply(lobbyEvent->offerRakeback);
  vip->Apply(lobbyEvent->offerVip);
  if (!alive()) return;
  cashback->Apply(lobbyEvent->personalPayback);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::UserEvents>& userEvents) {
  if (!userEvents) return;
  const auto missions = lobby_event_mission_info_;
  const auto roulettes = event_roulette_info_;
  const uint64_t generation = generation_;
  missions->Apply(&userEvents->eventList);
  if (generation != generation_) return;
  roulettes->Apply(userEvents, userEvents->eventRouletteList);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::special_product_list>& products) {
  if (!products) return;
  const auto specials = special_product_info_;
  const auto bundleProducts = special_bundle_product_info_;
  const auto bundleOffers = special_bundle_offer_info_;
  const auto vip = info_user_vip_;
  const auto rakeback = status_.rakeback;
  const uint64_t generation = generation_;
  specials->Apply(products->special_offer_list);
  specials->Apply(products->vip_offer);
  bundleProducts->Apply(products->bundle_product);
  bundleOffers->Apply(products->bundle_offer_list);
  if (generation != generation_) return;
  rakeback->Apply(products->offer_rakeback);
  vip->Apply(products->vip_offer);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::dashboard_shop_product_list>& products) {
  if (products) shop_product_info_->Apply(products->shop_product_list);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::LobbyQuest>& quests) {
  if (!quests) return;
  RunWhileCurrent(
      generation_,
      [normal = quest_mission_info_, &quests] { normal->Apply(&quests->listMission_Quest); },
      [seasonal = quest_seasonal_mission_info_, &quests] {
        seasonal->Apply(&quests->listSeasonal_Quest);
      });
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Complete_Lobby_Quest>& reward) {
  if (!reward) return;
  ApplyReward(reward,
              [quests = quest_mission_info_, &reward] { quests->Apply(&reward->questList); });
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Complete_Lobby_Seasonal>& reward) {
  if (!reward) return;
  ApplyReward(reward, [quests = quest_seasonal_mission_info_, &reward] {
    quests->Apply(&reward->seasonalList);
  });
}

void Manager_Client_Info::ApplyAchieve(const rt::Ref<Shared::LobbyQuest>& quests) {
  if (!quests) return;
  RunWhileCurrent(
      generation_,
      [achieve = quest_achieve_mission_info_, &quests] {
        achieve->Apply(&quests->listMission_Quest);
      },
      [seasonal = quest_achieve_seasonal_mission_info_, &quests] {
        seasonal->Apply(&quests->listSeasonal_Quest);
      });
}

void Manager_Client_Info::ApplyAchieve(const rt::Ref<Shared::Complete_Lobby_Quest>& reward) {
  if (!reward) return;
  ApplyReward(reward, [quests = quest_achieve_mission_info_, &reward] {
    quests->Apply(&reward->questList);
  });
}

void Manager_Client_Info::ApplyChangedQuest(const rt::NList<Shared::Mission_Quest>* quests) {
  const auto held = quest_mission_info_;
  held->ApplyChangedQuest(quests);
}

void Manager_Client_Info::ApplyChangedQuest(const rt::NList<Shared::Seasonal_Quest>* quests) {
  const auto held = quest_seasonal_mission_info_;
  held->ApplyChangedQuest(quests);
}

void Manager_Client_Info::Apply(const rt::NList<Shared::Info_Minigame>& miniGames) {
  std::vector<rt::Ref<Shared::Info_Minigame>> shared;
  for (const Shared::Info_Minigame& game : miniGames)
    shared.push_back(rt::New<Shared::Info_Minigame>(game));
  mini_game_info_->ApplyList(&shared, Info_Mini_Game::Create);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::VipInfo>& vipInfo) {
  if (!vipInfo) return;
  const auto vip = info_user_vip_;
  const auto exchange = info_user_exchange_;
  const auto specials = special_product_info_;
  const auto items = item_info_;
  const uint64_t generation = generation_;
  vip->Apply(vipInfo);
  if (generation != generation_) return;
  exchange->Apply(vipInfo);
  if (vipInfo->VipOffer) specials->Apply(vipInfo->VipOffer);
  if (generation != generation_) return;
  items->Apply(&vipInfo->exclusiveItems);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::CashMine>& cashMine) {
  if (!cashMine) return;
  const auto mines = cash_mine_info_;
  mines->Apply(&cashMine->infoMines);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Members_Cash_Mine>& mine) {
  if (!mine || !mine->infoMine) return;
  const auto mines = cash_mine_info_;
  mines->Apply(*mine->infoMine);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Collect_Cash_Mine>& mine) {
  if (!mine) return;
  const auto mines = cash_mine_info_;
  const auto currency = info_user_currency_;
  const auto items = item_info_;
  const auto level = info_user_level_;
  const uint64_t generation = generation_;
  if (mine->infoMine) mines->Apply(*mine->infoMine);
  if (generation != generation_) return;
  currency->Apply(mine->changedCurrency);
  if (generation != generation_) return;
  items->Apply(mine->changedItem);
  if (generation != generation_) return;
  level->Apply(mine->changedLevel);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Payback_Personal>& payback) {
  if (!payback) return;
  const auto cashback = personal_cashback_info_;
  const auto currency = info_user_currency_;
  const auto items = item_info_;
  const uint64_t generation = generation_;
  cashback->Apply(payback->paybackedInfo);
  if (generation != generation_) return;
  currency->Apply(payback->infoCurrency);
  if (generation != generation_) return;
  items->Apply(payback->chagedItem);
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
  withdraw->Apply(response->accountInfo);
  block->Apply(response->blockInfo);
  tutorial->Apply(response->currentTutorialStep);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Platform_Add>& response,
                                Shared::LOGIN_PLATFORM_TYPE platform) {
  if (!response) return;
  const auto account = info_user_account_;
  const auto login = info_user_login_account_;
  const auto withdraw = status_.withdraw;
  const uint64_t generation = generation_;
  account->Apply(response);
  login->Apply(response);
  withdraw->Apply(response->accountInfo);
  if (generation != generation_) return;
  Info_User_Local().Apply(*response, platform);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Verify_Email>& response) {
  if (!response) return;
  const auto login = info_user_login_account_;
  const auto withdraw = status_.withdraw;
  const uint64_t generation = generation_;
  login->Apply(response);
  withdraw->Apply(response->accountInfo);
  if (generation != generation_) return;
  Info_User_Local().Apply(*response);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Reward_Product>& reward) {
  if (!reward) return;
  const auto currency = info_user_currency_;
  const auto level = info_user_level_;
  const auto missions = lobby_event_mission_info_;
  const auto items = item_info_;
  const auto cashback = personal_cashback_info_;
  const auto vip = info_user_vip_;
  const auto exchange = info_user_exchange_;
  const uint64_t generation = generation_;
  const auto alive = [&] { return generation == generation_; };
  currency->Apply(reward->changedCurrency);
  if (!alive()) return;
  level->Apply(reward->changedLevel);
  if (!alive()) return;
  missions->Apply(&reward->changedEvent);
  if (!alive()) return;
  status_.rakeback->Apply(reward->rakebackProduct);
  items->Apply(reward->changeItem);
  if (!alive()) return;
  cashback->Apply(reward->personalPayback);
  if (!alive()) return;
  vip->Apply(reward);
  exchange->Apply(reward);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Info_Exchange>& exchange) {
  if (!exchange) return;
  const auto vip = info_user_vip_;
  const auto held = info_user_exchange_;
  const auto currency = info_user_currency_;
  const uint64_t generation = generation_;
  vip->Apply(exchange);
  held->Apply(exchange);
  if (generation != generation_) return;
  if (exchange->cahngedCurrency) currency->Apply(exchange->cahngedCurrency);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::GameEnd>& gameEnd) {
  if (!gameEnd) return;
  const auto tutorial = info_user_tutorial_;
  const auto level = info_user_level_;
  const auto vip = info_user_vip_;
  const auto exchange = info_user_exchange_;
  const uint64_t generation = generation_;
  tutorial->Apply(gameEnd->currentTutorialStep);
  if (generation != generation_) return;
  level->Apply(gameEnd);
  if (generation != generation_) return;
  vip->Apply(gameEnd);
  exchange->Apply(gameEnd);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Response_Login>& response,
                                Shared::LOGIN_PLATFORM_TYPE platform) {
  if (!response) return;
  const uint64_t generation = generation_;
  Apply(response);
  if (generation != generation_) return;
  Info_User_Local().Apply(*response, platform);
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
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() override {
    return Keys().LobbyClassificationType();
  }
  int32_t RozedLeagueSpinGoTwoDollars() override {
    return Info_User_Local::RozedLeagueSpinGoTwoDollars;
  }
  int32_t LeagueSpinGoBattleCount(int slot) override {
    return slot == 1 ? Keys().LeagueSpinGoBattleCountID1001016()
                     : Keys().LeagueSpinGoBattleCountID1001017();
  }
  rt::DateTime LeagueSpinGoNextOpenTime(int slot) override {
    return slot == 1 ? Keys().LeagueSpinGoNextOpenTimeID1001016()
                     : Keys().LeagueSpinGoNextOpenTimeID1001017();
  }
  bool NeedLeagueSpinGoCollectAd(int slot) override {
    return Keys().NeedLeagueSpinGoCollectAd(slot);
  }

 private:
  static Info_User_Local& Keys() { return Manager_Client_Info::Instance().Info_User_Local(); }
};

}  // namespace

std::shared_ptr<Corvel::Data::Container_League_Info> Manager_Client_Info::MakeLeagueContainer() {
  auto container = std::make_shared<Corvel::Data::Container_League_Info>();
  container->SetLocalKeys(std::make_shared<LeagueLocalKeys>());
  return container;
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::ListLeague>& leagues,
                                Shared::LOBBY_CLASSIFICATION_TYPE lobbyType) {
  // Held across the update: an observer may reset the manager while it is told.
  const std::shared_ptr<Corvel::Data::Container_League_Info> container = league_info_;
  container->Apply(leagues, lobbyType);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::LobbyInfo>& lobbyInfo,
                                Shared::LOBBY_CLASSIFICATION_TYPE lobbyType) {
  if (!lobbyInfo) return;
  // The objects of the moment are held across the whole answer: an observer told of a step
  // may reset the manager; the held objects then outlive the step and the rest of the answer
  // is dropped, so nothing of it reaches the new, empty objects.
  const auto account = info_user_account_;
  const auto profile = info_user_profile_;
  const auto level = info_user_level_;
  const auto currency = info_user_currency_;
  const auto vip = info_user_vip_;
  const std::shared_ptr<Corvel::Data::Container_League_Info> leagues = league_info_;
  const std::shared_ptr<Corvel::Data::Container_League_Extension_Info> extensions =
      league_extension_info_;
  const auto notices = notice_info_;
  const auto roomResults = game_room_result_info_;
  const std::shared_ptr<Corvel::Data::Container_Item_Info> items = item_info_;
  const auto bounceBack = info_vip_cash_bounce_back_;
  const auto bounceBackPot = info_vip_cash_bounce_back_pot_;
  const StatusRecords held = status_;
  const uint64_t generation = generation_;
  const auto alive = [&] { return generation == generation_; };

  if (lobbyInfo->userInfo) {
    const Shared::UserInfo& user = *lobbyInfo->userInfo;
    account->Apply(user);
    if (!alive()) return;
    profile->Apply(user);
    if (!alive()) return;
    level->Apply(user);
    if (!alive()) return;
    currency->Apply(user);
    if (!alive()) return;
  }
  vip->Apply(lobbyInfo);
  held.lobby->Apply(lobbyInfo);
  if (!alive()) return;
  held.dailyReward->Apply(lobbyInfo);
  if (!alive()) return;
  held.adViewReward->Apply(lobbyInfo);
  if (!alive()) return;
  held.adRefund->Apply(lobbyInfo->adReundInfo);
  if (!alive()) return;
  const auto leagueRecords = ShareRecords(lobbyInfo, lobbyInfo->listLeagues);
  leagues->Apply(leagueRecords.get(), lobbyType);
  if (!alive()) return;
  const auto adRecords = ShareRecords(lobbyInfo, lobbyInfo->listLeagueAds);
  extensions->Apply(adRecords.get());
  if (!alive()) return;
  auto noticeList = rt::New<Shared::NoticeList>();
  noticeList->noticeList = lobbyInfo->noticeList;
  notices->Apply(noticeList);
  roomResults->Apply(lobbyInfo->roomResults);
  if (!alive()) return;
  Apply(lobbyInfo->lobbyEvent);
  if (!alive()) return;
  Apply(lobbyInfo->infoCashMine);
  if (!alive()) return;
  held.attendance->Apply(lobbyInfo);
  if (!alive()) return;
  held.withdraw->Apply(lobbyInfo);
  if (!alive()) return;
  items->Apply(&lobbyInfo->userItems);
  if (!alive()) return;
  Info_User_Local().Apply(lobbyInfo.get());
  bounceBack->Apply(lobbyInfo->cashBounceBackInfo);
  bounceBackPot->Apply(lobbyInfo->cashBounceBackPotInfo);
}

void Manager_Client_Info::Apply(const rt::Ref<Shared::Lite_Lobby_Info>& lobbyInfo,
                                Shared::LOBBY_CLASSIFICATION_TYPE lobbyType) {
  if (!lobbyInfo) return;
  const std::shared_ptr<Corvel::Data::Container_League_Info> leagues = league_info_;
  const uint64_t generation = generation_;
  const auto leagueRecords = ShareRecords(lobbyInfo, lobbyInfo->listLeagues);
  leagues->Apply(leagueRecords.get(), lobbyType);
  if (generation != generation_) return;
  Apply(lobbyInfo->lobbyEvent);
}

namespace {

// Touches no manager after the answer: the manager may have been reset meanwhile.
eng::task::Task<void> SendAttributionEvent(std::string key, std::string value) {
  const auto plugins = Corvel::Client::Network::NetworkPorts::Plugins();
  const std::string deviceId = plugins ? plugins->GetDeviceID() : std::string();
  auto* wrapper = Corvel::Client::Network::Wrapper_Magic_Onion_Service::Instance();
  const rt::Ref<Shared::Base_Response> response =
      co_await wrapper->AppsflyerEventSet(deviceId, key, value);
  if (response) {
    Corvel::DebugLog::LogFormat("AFEventSet : {0} {1}", key,
                                response->errorCode == Shared::ErrorCode::SUCCESS);
  }
}

}  // namespace

eng::task::Task<void> Manager_Client_Info::AFEventSet(std::string key, std::string value) {
  return SendAttributionEvent(std::move(key), std::move(value));
}

Corvel::Data::Info_Runtime_Static& Manager_Client_Info::Info_Runtime_Static() {
  if (!info_runtime_static_) {
    info_runtime_static_ = std::make_unique<Corvel::Data::Info_Runtime_Static>(
        [this] { return info_user_account_ ? info_user_account_->accountUlid : std::string(); });
  }
  return *info_runtime_static_;
}

std::string ClientInfoNetworkData::GetSessionKey() {
  return Manager_Client_Info::Instance().GetSessionKey();
}
void ClientInfoNetworkData::Reset() {
  Manager_Client_Info::Instance().Reset();
}
Shared::GameType ClientInfoNetworkData::GetGameType() {
  return Manager_Client_Info::Instance().GameType();
}
std::string ClientInfoNetworkData::GetDeviceId() {
  return DeviceInfo::GetDeviceId();
}
rt::Ref<Shared::DeviceInfo> ClientInfoNetworkData::GetDeviceInfo() {
  return DeviceInfo::GetDeviceInfo();
}
void ClientInfoNetworkData::ApplyAlarms(const std::vector<Shared::Alarm_Ingame>& alarms) {
  Manager_Client_Info::Instance().Apply(alarms);
}
void ClientInfoNetworkData::ApplyRedDots(const std::vector<Shared::RedDotInfo>& redDots) {
  Manager_Client_Info::Instance().Apply(redDots);
}
void ClientInfoNetworkData::ApplyResetTime(int32_t nextMidnightRemainSec) {
  Manager_Client_Info::Instance().ResetTime().Apply(nextMidnightRemainSec);
}
void ClientInfoNetworkData::ApplyServerSetting(
    const rt::Ref<Shared::Values_Server_Setting>& values) {
  Manager_Client_Info::Instance().ServerSetting().Apply(values);
}

void RegisterNetworkPorts() {
  Corvel::Client::Network::NetworkPorts::SetClientData(std::make_shared<ClientInfoNetworkData>());
}

void RegisterFoundationPorts() {
  Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<ClientInfoSignedInAccount>());
}

}  // namespace Corvel::Data
