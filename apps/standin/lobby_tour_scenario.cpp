#include "apps/standin/lobby_tour_scenario.h"

#include <span>
#include <utility>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/tour_records.h"
#include "net/protocol/vip_records.h"

namespace standin {

namespace lobby_tour_scenario_detail {

namespace Sh = Corvel::Shared;

template <class T>
std::vector<uint8_t> Bytes(const T& record) {
  return eng::MessagePackSerializer::Serialize(record);
}

Sh::dashboard_product Product(int32_t id, const char* deposit, const char* bonusCash,
                              int32_t bonusGems, int32_t bannerType) {
  Sh::dashboard_product product;
  product.product_id = id;
  product.order = id;
  product.deposit = rt::Decimal::Parse(deposit);
  product.bonus_cash = rt::Decimal::Parse(bonusCash);
  product.bonus_reward_gem = bonusGems;
  product.banner_type = bannerType;
  return product;
}

// The $10 product paid: the deposit and its 50 gems granted, the wallet after them.
Sh::Reward_Product PaidPurchase() {
  Sh::Reward_Product paid;
  paid.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::REAL_CASH, rt::Decimal(10)),
                                   Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(50))};
  auto wallet = rt::New<Sh::Currency_Info>();
  wallet->prev_cash = rt::Decimal::Parse("12.00");
  wallet->prev_cash_real = rt::Decimal::Parse("12.00");
  wallet->prev_gem = 250;
  wallet->cash = rt::Decimal::Parse("22.00");
  wallet->cash_real = rt::Decimal::Parse("22.00");
  wallet->gem = 300;
  paid.changedCurrency = wallet;
  return paid;
}

// A daily quest of two goals, 50 gems for both: two games of three played, ten gems, and one
// game played, fifteen gems, ready to claim.
Sh::QuestSubs Goal(int32_t sub, int32_t current, int32_t target, int32_t gems,
                   bool received = false) {
  Sh::QuestSubs goal;
  goal.questIndex = 7;
  goal.subIndex = sub;
  goal.goalType = Sh::QUEST_GOAL_TYPE::PLAY;
  goal.goalValue = rt::NStr(std::string(""));
  goal.currentValue = current;
  goal.targetValue = target;
  goal.isReceived = received;
  goal.subRewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(gems))};
  return goal;
}

Sh::Mission_Quest DailyQuest(bool claimed) {
  Sh::Mission_Quest quest;
  quest.questIndex = 7;
  quest.order = 1;
  quest.questType = Sh::QUEST_TYPE::DAILY;
  quest.unlockLevel = 1;
  quest.currentValue = claimed ? 1 : 0;
  quest.targetValue = 2;
  quest.questRewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(50))};
  quest.lstSubs = rt::NList<Sh::QuestSubs>{Goal(1, 2, 3, 10), Goal(2, 1, 1, 15, claimed)};
  quest.initTime = rt::DateTime::UtcNow().AddDays(1);
  return quest;
}

// The daily quest listed (twice), then listed with its ready goal received; the claim of that goal
// answers its fifteen gems added to the wallet.
void AddQuests(AnswerSequences& sequences, const Sh::MyWallet& wallet) {
  Sh::LobbyQuest list;
  list.listMission_Quest = rt::NList<Sh::Mission_Quest>{DailyQuest(false)};
  Sh::LobbyQuest claimedList;
  claimedList.listMission_Quest = rt::NList<Sh::Mission_Quest>{DailyQuest(true)};
  // Asked at lobby entry and again when the Quest tab is picked; the claim's refresh then lists
  // the goal received.
  sequences["/ILobbyService/GetLobbyQuest"] = {Bytes(list), Bytes(list), Bytes(claimedList)};

  Sh::Complete_Lobby_Quest claim;
  claim.questIdx = 7;
  claim.subIdx = 2;
  claim.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(15))};
  auto currency = rt::New<Sh::Currency_Info>();
  // The cash stays as the wallet holds it.
  currency->cash = currency->prev_cash = currency->cash_real = currency->prev_cash_real =
      wallet.realCash;
  currency->prev_gem = wallet.gem;
  currency->gem = wallet.gem + 15;
  claim.changedCurrency = currency;
  claim.questList = rt::NList<Sh::Mission_Quest>{DailyQuest(true)};
  sequences["/ILobbyService/Complete_Lobby_Quest_V2"] = {Bytes(claim)};
}

// A prize ranking of the cash lobby that started an hour ago and runs five more days, which the
// player has not joined yet: the lobby announces it once a day.
Sh::dashboard_corvel_tour CashTour() {
  const rt::DateTime now = rt::DateTime::UtcNow();
  Sh::dashboard_corvel_tour tour;
  tour.corvel_tour_id = 9;
  tour.start_datetime = now.AddHours(-1);
  tour.end_datetime = now.AddDays(5).AddHours(1);
  tour.rank = 0;
  tour.last_reward_rank = 10;
  tour.type = Sh::ENTRY_FEE_TYPE::CASH;
  tour.display_order = 1;
  return tour;
}

// A running mission event of the autumn theme, waiting for the player at entry: one game of
// three played towards its first gift of 30 gems, 100 gems for all three.
rt::Ref<Sh::LobbyEvent> AutumnEvent() {
  const rt::DateTime now = rt::DateTime::UtcNow();
  Sh::Mission_Event mission;
  mission.eventIndex = 21;
  mission.order = 1;
  mission.eventType = Sh::EVENT_GOAL_TYPE::PLAY;
  mission.currentValue = 1;
  mission.targetValue = 3;
  mission.eventStartTime = now.AddHours(-1);
  mission.eventEndTime = now.AddDays(3).AddHours(1);
  mission.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(100))};
  mission.multiRoundCurrent = 1;
  mission.multiRoundMax = 3;
  mission.multiRoundRewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(30))};
  mission.resourceName = rt::NStr(std::string("Autumn"));
  auto lobbyEvent = rt::New<Sh::LobbyEvent>();
  lobbyEvent->eventList = rt::NList<Sh::Mission_Event>{mission};
  lobbyEvent->corvelTourList = rt::NList<Sh::dashboard_corvel_tour>{CashTour()};
  return lobbyEvent;
}

// The server's notice of the day, a message without a picture.
Sh::Notice WelcomeNotice() {
  Sh::Notice notice;
  notice.notice_id = 5;
  notice.message = rt::NStr(std::string("Welcome to the lobby tour!"));
  return notice;
}

// A new player's first calendar: seven days of gems, today the first, ready to collect.
rt::Ref<Sh::Attendance_Basic> FirstCalendar() {
  auto calendar = rt::New<Sh::Attendance_Basic>();
  calendar->attandanceTemplate = 1;
  calendar->attandanceIndex = 1;
  calendar->attandanceDay = 1;
  calendar->enableReceive = true;
  calendar->rewardsInfo.emplace();
  for (int32_t day = 1; day <= 7; ++day) {
    calendar->rewardsInfo->Add(day, rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(
                                        Sh::REWARD_TYPE::GEM, rt::Decimal(10 * day + 10))});
  }
  calendar->rewardReceived.emplace();
  return calendar;
}

// A cash mine the player has dug into today's lobby: running for two more days, its gauge at
// 300 of 1000 towards a pool of $20, three pickaxes in hand. The lobby opens its event popup
// once a day.
Sh::Info_Cash_Mine RunningMine() {
  Sh::Info_Cash_Mine mine;
  mine.entryFeeType = Sh::ENTRY_FEE_TYPE::CASH;
  mine.mineIdx = 4;
  mine.groupId = 2;
  mine.currentMiningGauge = 300;
  mine.maxMiningGauge = 1000;
  mine.eventEndDate = rt::DateTime::UtcNow().AddDays(2).AddHours(1);
  mine.myPickax = 3;
  mine.myScore = 15;
  mine.totalRewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::CASH, rt::Decimal(20))};
  mine.myRewards = rt::NList<Sh::ItemTypeValue>::Empty();
  return mine;
}

// The lobby as the defaults give it, with the calendar, the autumn event, a running cash mine and a
// notice; the first day's claim answers its 20 gems added to the wallet and the calendar after it.
void AddAttendance(AnswerSequences& sequences, const Sh::MyWallet& wallet) {
  const std::vector<uint8_t>& entered = sequences["/ILobbyService/LobbyEnter"].front();
  auto lobby =
      eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(std::span<const uint8_t>(entered));
  lobby.getAttandance = FirstCalendar();
  lobby.lobbyEvent = AutumnEvent();
  lobby.noticeList = rt::NList<Sh::Notice>{WelcomeNotice()};
  lobby.infoCashMine = rt::New<Sh::CashMine>();
  lobby.infoCashMine->infoMines = rt::NList<Sh::Info_Cash_Mine>{RunningMine()};
  sequences["/ILobbyService/LobbyEnter"] = {Bytes(lobby)};
  Sh::CashMine mines;
  mines.infoMines = rt::NList<Sh::Info_Cash_Mine>{RunningMine()};
  sequences["/ILobbyService/CashMineGetInfo"] = {Bytes(mines)};
  const std::vector<uint8_t>& lite = sequences["/ILobbyService/LobbyEnter_Lite"].front();
  auto liteLobby =
      eng::MessagePackSerializer::Deserialize<Sh::Lite_Lobby_Info>(std::span<const uint8_t>(lite));
  liteLobby.lobbyEvent = AutumnEvent();
  sequences["/ILobbyService/LobbyEnter_Lite"] = {Bytes(liteLobby)};
  // The calendar asked for again (from the lobby's menu) before the claim.
  sequences["/ILobbyService/GetAttendanceInfo"] = {Bytes(*FirstCalendar())};

  Sh::Reward_Basic_Attendance claim;
  claim.attandanceTemplate = 1;
  claim.attandanceIndex = 1;
  claim.attandanceDay = 1;
  claim.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(20))};
  auto currency = rt::New<Sh::Currency_Info>();
  currency->cash = currency->prev_cash = currency->cash_real = currency->prev_cash_real =
      wallet.realCash;
  currency->prev_gem = wallet.gem;
  currency->gem = wallet.gem + 20;
  claim.changedCurrency = currency;
  auto after = FirstCalendar();
  after->enableReceive = false;
  after->specialRewardDays = 1;
  after->rewardReceived->Add(1, true);
  claim.afterAttandance = after;
  sequences["/ILobbyService/GetReward_Attendance_V2"] = {Bytes(claim)};
}

}  // namespace lobby_tour_scenario_detail

Corvel::Shared::Reward_Product LobbyTourPaidPurchase() {
  return lobby_tour_scenario_detail::PaidPurchase();
}

AnswerSequences LobbyTourAnswers(AnswerSequences sequences) {
  namespace detail = lobby_tour_scenario_detail;
  namespace Sh = detail::Sh;
  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.gem = 250;
  wallet.realCash = rt::Decimal::Parse("12.00");
  sequences["/ILobbyService/GetMyWallet"] = {detail::Bytes(wallet)};

  // $5 with a dollar of bonus cash, $10 with 50 gems (most popular), $25 with five dollars.
  Sh::dashboard_shop_product_list shop;
  shop.shop_product_list = rt::NList<Sh::dashboard_product>{detail::Product(101, "5", "1", 0, 0),
                                                            detail::Product(102, "10", "0", 50, 1),
                                                            detail::Product(103, "25", "5", 0, 0)};
  sequences["/IShopService/GetProduct_ShopList"] = {detail::Bytes(shop)};

  // A purchase is prepared for a player without a saved card: the $10 product, the balance
  // after it.
  Sh::Ready_Purchase ready;
  ready.product_id = rt::NStr(std::string("102"));
  ready.cashReal = rt::Decimal::Parse("12.00");
  ready.newCash = rt::Decimal::Parse("22.00");
  sequences["/ICashService/Ready_Purchase"] = {detail::Bytes(ready)};
  sequences["/ICashService/PaymentPurchase"] = {detail::Bytes(detail::PaidPurchase())};
  detail::AddQuests(sequences, wallet);
  detail::AddAttendance(sequences, wallet);
  return sequences;
}

}  // namespace standin
