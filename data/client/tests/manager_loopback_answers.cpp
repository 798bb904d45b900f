// The lobby answers of the client information manager's loopback tests, compiled once for the
// test executable.
#include "data/client/tests/manager_loopback_fixture.h"

namespace Corvel::Data::manager_loopback_fixture {

// Only the id differs between two of these leagues, and the id is also what the fixture writes
// down for a league it hears.
S::League League(int32_t id) {
  S::League league;
  league.Id = id;
  league.Category = S::LEAGUE_CATEGORY::BASIC;
  league.Capacity = 2;
  return league;
}

// The product ends one day after kNow, the instant at which the fixture's clock stands, so it is
// still on offer. The id tells the uses apart: 81 is the special offer, 82 the bundle product and
// 84 the VIP offer.
S::dashboard_product Product(int32_t id) {
  S::dashboard_product product;
  product.product_id = id;
  product.event_end_time = kNow.AddDays(1);
  return product;
}

// Fills each kind of event, and no id is used twice: missions 11 and 12, tour 21, cashback 31, and
// 81 to 86 for offers, roulette and rakeback. The mini game has no id here and is known by its
// type.
rt::Ref<S::LobbyEvent> LobbyEvents() {
  auto events = rt::New<S::LobbyEvent>();
  events->eventList = rt::NList<S::Mission_Event>::Empty();
  S::Mission_Event master;
  master.eventIndex = 11;
  master.eventEndTime = kNow.AddDays(1);
  events->eventList.Add(master);
  // A round of event 11: stored without a word.
  S::Mission_Event round = master;
  round.eventIndex = 12;
  // Refers to eventIndex 11 above, which is what makes event 12 a round and not a master of its
  // own. The end time came along with the copy.
  round.masterEvent = 11;
  events->eventList.Add(round);
  events->corvelTourList = rt::NList<S::dashboard_corvel_tour>::Empty();
  S::dashboard_corvel_tour tour;
  tour.corvel_tour_id = 21;
  events->corvelTourList.Add(tour);
  events->personalPayback = rt::NList<S::Payback_User>::Empty();
  S::Payback_User payback;
  payback.paybackId = 31;
  events->personalPayback.Add(payback);
  events->specialOfferList = rt::NList<S::dashboard_product>::Empty();
  events->specialOfferList.Add(Product(81));
  events->bundleProduct = rt::NList<S::dashboard_product>::Empty();
  events->bundleProduct.Add(Product(82));
  events->bundleOfferList = rt::NList<S::dashboard_product_bundle>::Empty();
  S::dashboard_product_bundle bundle;
  bundle.bundle_id = 83;
  events->bundleOfferList.Add(bundle);
  // A single record and not a list, so the product is made on its own and no list has to be
  // created first.
  events->offerVip = rt::New<S::dashboard_product>(Product(84));
  events->minigameList = rt::NList<S::Info_Minigame>::Empty();
  S::Info_Minigame game;
  game.type = S::MINIGAME_TYPE::ROULETTE;
  events->minigameList.Add(game);
  events->eventRouletteList = rt::NList<S::Roulette_Event_Mission>::Empty();
  S::Roulette_Event_Mission roulette;
  roulette.eventIndex = 85;
  roulette.eventEndTime = kNow.AddDays(1);
  events->eventRouletteList.Add(roulette);
  events->offerRakeback = rt::New<S::rakeback_product>();
  events->offerRakeback->product_id = 86;
  return events;
}

// Sets the optional records too, such as the attendance, the withdrawal, the ad refund and both
// bounce-back records, so a recording test has content for those steps. Each call builds a new
// answer.
rt::Ref<S::LobbyInfo> LobbyAnswer() {
  auto lobby = rt::New<S::LobbyInfo>();
  // Waiting times are given as seconds left and not as times of day: 600 is ten minutes, the 3600
  // of the daily reward one hour, and the 90 of the ad view a minute and a half.
  lobby->nextMidnightRemainSec = 600;
  lobby->userInfo = rt::New<S::UserInfo>();
  lobby->userInfo->accountUlid = "01LOBBY";
  lobby->userInfo->nickname = "ann";
  lobby->userInfo->level = 7;
  lobby->userInfo->maxExp = 100;
  lobby->userInfo->gem = 40;
  lobby->userInfo->vipTier = S::VIP_TIER::GOLD;
  // There is no dictionary until emplace() makes one, so this has to come before the Set below.
  // The key is the user's own tier, GOLD, so the benefits of that tier can be found.
  lobby->dicBenefits.emplace();
  lobby->dicBenefits->Set(S::VIP_TIER::GOLD, rt::New<S::Benefits_Vip>());
  lobby->dailyReward = rt::NList<S::ItemTypeValue>::Empty();
  lobby->dailyReward.Add(S::ItemTypeValue{S::REWARD_TYPE::GEM, rt::Decimal(50)});
  lobby->dailyRewardRemainSec = 3600;
  lobby->adViewReward = rt::NList<S::ItemTypeValue>::Empty();
  lobby->adViewReward.Add(S::ItemTypeValue{S::REWARD_TYPE::GEM, rt::Decimal(5)});
  lobby->adViewRemainCount = 2;
  lobby->adViewRemainSec = 90;
  lobby->adReundInfo = rt::New<S::AdRefundInfo>();
  lobby->adReundInfo->refundCount = 1;
  lobby->adReundInfo->refundMax = 3;
  lobby->listLeagues = rt::NList<S::League>::Empty();
  lobby->listLeagues.Add(League(5));
  // A second league without an entry in listLeagueAds. The ads record below names league 5 only,
  // so the answer covers a league with ads and one without.
  lobby->listLeagues.Add(League(6));
  lobby->listLeagueAds = rt::NList<S::LeagueAds>::Empty();
  S::LeagueAds ads;
  ads.Id = 5;
  ads.HasAdRefund = true;
  lobby->listLeagueAds.Add(ads);
  lobby->noticeList = rt::NList<S::Notice>::Empty();
  S::Notice notice;
  notice.notice_id = 7;
  lobby->noticeList.Add(notice);
  lobby->roomResults = rt::New<S::List_Game_Room_Result_Info>();
  lobby->roomResults->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>::Empty();
  S::Info_Game_Room_Result room;
  room.room_id = "room-9";
  room.gameRoomStatus = S::GameRoomStatus::COLLECT;
  // One hour before kNow, so by the fixture's clock the game is already over.
  room.ended_at = kNow.AddHours(-1);
  lobby->roomResults->gameRoomResultInfoList.Add(room);
  lobby->lobbyEvent = LobbyEvents();
  lobby->infoCashMine = rt::New<S::CashMine>();
  lobby->infoCashMine->infoMines = rt::NList<S::Info_Cash_Mine>::Empty();
  S::Info_Cash_Mine mine;
  mine.mineIdx = 41;
  lobby->infoCashMine->infoMines.Add(mine);
  lobby->getAttandance = rt::New<S::Attendance_Basic>();
  lobby->getAttandance->attandanceDay = 2;
  lobby->currentWithdrawalData = rt::New<S::Data_Current_Withdrawal>();
  lobby->currentWithdrawalData->id = 9;
  // The recorder of the withdrawal status writes this value as text, so it shows in what a test
  // has recorded.
  lobby->currentWithdrawalData->status = S::WITHDRAWAL_STATUS::PROCESSING;
  lobby->userItems = rt::NList<S::UserItem>::Empty();
  S::UserItem item;
  item.itemId = 51;
  item.itemCount = 1;
  lobby->userItems.Add(item);
  lobby->cashBounceBackInfo = rt::New<S::Info_Res_Vip_Cash_Bounce_Back>();
  // Thirty seconds left. Both bounce-back records are present, so neither step has to deal with a
  // missing one.
  lobby->cashBounceBackInfo->remainSec = 30;
  lobby->cashBounceBackPotInfo = rt::New<S::Info_Res_Vip_Cash_Bounce_Back_Pot>();
  return lobby;
}

}  // namespace Corvel::Data::manager_loopback_fixture
