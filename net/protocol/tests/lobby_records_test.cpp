// Leagues, the lobby answer and the game-room records against bytes that an independent encoder
// (msgpack-cxx's packer) wrote, and the small operations these records carry.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/net/message_pack_serializer.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/tests/wire_bytes.h"
#include "testing/hex_bytes.h"

namespace {

namespace S = Corvel::Shared;
using protocol_test::WireBytes;
using testing_support::Hex;

// The same instant in two forms, which must stay equal: records are filled from the DateTime, and
// expected bytes are packed from the Unix seconds, 1704067200.
const rt::DateTime kNewYear(2024, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
constexpr uint32_t kNewYearSeconds = 0x65920080;

// Decoding errors leave as exceptions, which fail the calling test unless it catches them, as the
// decoding budget test does.
template <class T>
T Read(const std::vector<uint8_t>& bytes) {
  return eng::MessagePackSerializer::Deserialize<T>(bytes);
}

// Writes a reward list with one gem reward. The amount travels as text, so a count of 5 gives [[1,
// "5", 0]], where 1 is the GEM type.
void PackGems(WireBytes& b, int count) {
  b.Array(1).Array(3).Int(1).Str(std::to_string(count)).Int(0);
}

// A spin-and-go league under maintenance whose entry is closed: it still travels in full.
S::League ClosedLeague() {
  // PackClosedLeague spells out the same values byte by byte, so a value changed here must be
  // changed there too. Members left unset show up there as zeros and nils.
  S::League league;
  league.Id = 12;
  league.GameType = S::GameType::SOLITAIRE;
  league.Category = S::LEAGUE_CATEGORY::SPIN_N_GO;
  league.DisplayOrder = 3;
  league.Capacity = 5;
  league.WinType = 1;
  league.PrizeCash = rt::Decimal::Parse("25.00");
  league.EntryFeeCash = rt::Decimal::Parse("2.50");
  league.UnlockLevel = 4;
  // The table is optional and starts without a value, so it has to be created before a rank can be
  // added to it.
  league.RankRewards = S::League::RankRewardTable();
  league.RankRewards->Add(1,
                          rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::GEM, 5)}));
  league.RemainSec = 3600;
  league.ExtraRoomCount = 2;
  league.IsMaintenance = true;
  league.DisplayEntryFeeCash = rt::Decimal::Parse("3.00");
  league.QuickResultToastTime = 5;
  league.LimitPendingRoomCount = 3;
  league.IsAvailableEntry = false;
  league.Info_Free_Entry = rt::New<S::Info_Free_Entry>();
  // The limits and the used counts are chosen so that the three availability answers differ: the
  // free entries are used up, one advertisement entry is left, and the VIP advertisement entry is
  // used up.
  league.Info_Free_Entry->freeEntryDaily = 3;
  league.Info_Free_Entry->adsEntryDaily = 2;
  league.Info_Free_Entry->vipAdsEntryDaily = 1;
  league.Info_Free_Entry->userFreeEntryCount = 3;
  league.Info_Free_Entry->userAdsEntryCount = 1;
  league.Info_Free_Entry->userVipAdsEntryDaily = 1;
  league.FriendLeagueTimer = 600;
  league.Info_Free_Roll = rt::New<S::Info_Free_Roll>();
  league.Info_Free_Roll->enablePlayCount = 1;
  league.Info_Free_Roll->settlementDateTime = kNewYear;
  league.Info_Free_Roll->addedVipPlayCount = 2;
  league.HasRewardedAds = true;
  league.RewardedAdsCount = 2;
  league.RewardedAdsRatio = rt::Decimal::Parse("1.5");
  return league;
}

// ClosedLeague's elements 0 to 123, after an array header of `count`.
void PackClosedLeague(WireBytes& b, uint32_t count) {
  // The count is a parameter because a longer record can start with the same 124 elements. A
  // caller that passes more than 124 must write the remaining elements itself, or the array is
  // left incomplete.
  b.Array(count);
  b.Int(12).Int(2).Int(9).Nil().Int(3).Int(5).Int(1).Int(0).Str("25.00").Int(0).Str(
      "2.50");                    // 0-10
  // Element 13 is the rank table, a map with one pair: key 1 is the rank, and its value is the
  // reward list that PackGems writes next.
  b.Int(0).Int(4).Map(1).Int(1);  // 11-13
  PackGems(b, 5);
  b.Int(3600).Int(0).Int(0).Int(0).Int(2).Bool(true).Int(0).Str("3.00").Nil().Int(5);  // 14-23
  // Unused keys still take a place in the array. Five nils fill 24 to 28, the values 3 and false
  // take 29 and 30, and 69 nils fill 31 to 99, so the next record lands on 100.
  b.Nil(5).Int(3).Bool(false).Nil(69);                                                 // 24-99
  // 100: the free entries with their computed members 7 to 9 (no free entry left, one
  // advertisement entry left, no VIP advertisement entry left).
  b.Array(10).Int(3).Int(2).Int(1).Int(3).Int(1).Int(1).UnsetDateTime();
  b.Bool(false).Bool(true).Bool(false);
  b.Int(600).Nil(8).Nil().Nil(9);                       // 101-119
  // The free roll record: one enabled play, the settlement time and two added VIP plays, in that
  // order.
  b.Array(3).Int(1).Timestamp(kNewYearSeconds).Int(2);  // 120
  b.Bool(true).Int(2).Str("1.5");                       // 121-123
}

TEST(LeagueWireTest, AClosedLeagueUnderMaintenanceTravelsAs124Elements) {
  WireBytes expected;
  PackClosedLeague(expected, 124);
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(ClosedLeague())), Hex(expected.Data()));
}

TEST(LeagueWireTest, AQuickResultIs1001ElementsAndAPlainLeagueReaderSkipsItsRoomIds) {
  S::League_Quick_Result quick;
  // Assigns through the base type, so the league members are copied and RoomIds stays untouched
  // until the next line sets it.
  static_cast<S::League&>(quick) = ClosedLeague();
  quick.RoomIds = rt::NList<rt::NStr>({"r1", "r2"});
  WireBytes expected;
  PackClosedLeague(expected, 1001);
  // The league ends at element 123 and the room ids sit at key 1000, so 876 nils fill 124 to 999.
  // The header of 1001 counts the list at index 1000 as well.
  expected.Nil(1000 - 124).Array(2).Str("r1").Str("r2");
  const auto bytes = eng::MessagePackSerializer::Serialize(quick);
  EXPECT_EQ(Hex(bytes), Hex(expected.Data()));

  const auto back = Read<S::League_Quick_Result>(bytes);
  ASSERT_EQ(back.RoomIds.size(), 2u);
  EXPECT_EQ(back.RoomIds[1], "r2");
  // Read as a league: the league members stay, element 1000 is skipped.
  const auto league = Read<S::League>(bytes);
  // Writing the league again gives 124 elements, which shows that neither the longer array nor its
  // room ids left a trace in the league that was read.
  WireBytes plain;
  PackClosedLeague(plain, 124);
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(league)), Hex(plain.Data()));
}

TEST(LeagueWireTest, ComputedEntryMembersAreWrittenWithTheirValueAndSkippedOnReading) {
  // The server claims every entry is available; the counts say otherwise.
  WireBytes sent;
  // The six counts match those of ClosedLeague, but here the date is set, so the test also shows
  // that element 6 is read.
  sent.Array(10).Int(3).Int(2).Int(1).Int(3).Int(1).Int(1).Timestamp(kNewYearSeconds);
  sent.Bool(true).Bool(true).Bool(true);
  const auto entry = Read<S::Info_Free_Entry>(sent.Data());
  EXPECT_EQ(entry.nextAvilableAdsTime, kNewYear);
  EXPECT_FALSE(entry.IsAvailableFreeEntry());    // 3 of 3 free entries used
  EXPECT_TRUE(entry.IsAvailableAdsEntry());      // 1 + 1 of 2 + 1 used: one left
  EXPECT_FALSE(entry.IsAvailableVipAdsEntry());  // 1 of 1 used
  WireBytes written;
  written.Array(10).Int(3).Int(2).Int(1).Int(3).Int(1).Int(1).Timestamp(kNewYearSeconds);
  written.Bool(false).Bool(true).Bool(false);
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(entry)), Hex(written.Data()));

  // With zero used of zero allowed, the comparison must be strict: an entry is available while
  // fewer are used than allowed, not when the two are equal.
  S::Info_Free_Entry none;  // all zero: nothing is available
  EXPECT_FALSE(none.IsAvailableFreeEntry());
  EXPECT_FALSE(none.IsAvailableAdsEntry());
  EXPECT_FALSE(none.IsAvailableVipAdsEntry());
}

TEST(LeagueWireTest, TheLeagueDerivesItsTimesAndPrize) {
  S::League league = ClosedLeague();
  // The record holds seconds, not end times, so the caller supplies the moment to count from: 3600
  // seconds give 01:00 and 600 seconds give 00:10 on the same day.
  EXPECT_EQ(league.EndTime(kNewYear), kNewYear.AddSeconds(3600));
  EXPECT_EQ(league.FriendRoomEndTime(kNewYear), kNewYear.AddSeconds(600));
  EXPECT_TRUE(league.IsTimeLimited());
  EXPECT_TRUE(league.AllowsExtraRooms());
  EXPECT_EQ(league.Prize().type, S::REWARD_TYPE::REAL_CASH);  // cash prize, cash entry fee
  EXPECT_EQ(league.Prize().value.ToString(), "25.00");
  // The changes build on one another: the zero entry fee set here still holds for the gem prize
  // checked further down.
  league.EntryFeeCash = rt::Decimal::Zero;
  EXPECT_EQ(league.Prize().type, S::REWARD_TYPE::CASH);  // cash prize, gem entry fee
  league.PrizeCash = rt::Decimal::Zero;
  league.PrizeGem = 40;
  EXPECT_EQ(league.Prize().type, S::REWARD_TYPE::GEM);
  EXPECT_EQ(league.Prize().value.ToString(), "40");
  league.RemainSec = 0;
  league.ExtraRoomCount = 0;
  EXPECT_FALSE(league.IsTimeLimited());
  EXPECT_FALSE(league.AllowsExtraRooms());
}

// A recorded lobby answer: rewards, one league, the first page of room results with one room,
// a room to notice, items, content switches and advertisement options.
std::vector<uint8_t> RecordedLobby() {
  // The element numbers at the line ends belong to the outer array. Adding or removing one element
  // shifts what follows it, so the nil runs must be adjusted to keep the total at 107.
  WireBytes b;
  b.Array(107).Nil();
  PackGems(b, 50);                                                         // 1
  b.Int(3600).Int(2).Array(1).Array(3).Int(2).Str("0.50").Int(0).Int(90);  // 2-5
  b.Nil().Int(0).Array(2).Str("room-9").Bool(true).Bool(false).Array(0);   // 6-10
  b.Array(1);                                                              // 11
  PackClosedLeague(b, 124);
  // The nested page is a response of its own, with 107 elements and its own shared part. Its
  // element 0 is a list with one room of 22 elements, written by the next three lines.
  b.Array(107).Array(1).Array(22);  // 12: one page of room results
  b.Int(0).Str("room-9").Int(2).Int(12).Int(9).Int(5).Int(0).Timestamp(kNewYearSeconds);
  b.Str("01HULID").Int(1).Int(0).Str("20.00").Str("0").Timestamp(kNewYearSeconds).Int(2);
  b.Int(15).Timestamp(kNewYearSeconds).Int(0).Str("2.50").Str("0").Int(5).Bool(false);
  // Closes the nested page: elements 1 to 3, 96 nils for 4 to 99, then the seven shared members at
  // 100 to 106. The outer array goes on at element 13 afterwards.
  b.Int(1).Timestamp(kNewYearSeconds).Int(40).Nil(96).NewResponseBase();
  b.Nil(4).Bool(true).Bool(false).Nil();                                // 13-19
  b.Array(1).Array(3).Str("item-1").Int(7).Int(2);                      // 20
  b.Array(1).Array(2).Str("spin_n_go").Int(1).Nil(3);                   // 21-24
  b.Array(1).Array(5).Int(12).Bool(true).Int(2).Str("1.5").Bool(true);  // 25
  // Element 26 is the refund information, 1 used of at most 3. The 73 nils fill 27 to 99 before
  // the outer record's shared part.
  b.Array(2).Int(1).Int(3).Nil(73).NewResponseBase();                   // 26-106
  return b.Data();
}

TEST(LobbyAnswerTest, ARecordedLobbyDecodesAndWritesBackTheSameBytes) {
  const auto bytes = RecordedLobby();
  const auto lobby = Read<S::LobbyInfo>(bytes);
  EXPECT_EQ(lobby.errorCode, S::ErrorCode::SUCCESS);
  EXPECT_EQ(lobby.userInfo, nullptr);
  ASSERT_EQ(lobby.dailyReward.size(), 1u);
  EXPECT_EQ(lobby.dailyReward[0].type, S::REWARD_TYPE::GEM);
  EXPECT_EQ(lobby.dailyReward[0].value.ToString(), "50");
  EXPECT_EQ(lobby.dailyRewardRemainSec, 3600);
  ASSERT_EQ(lobby.adViewReward.size(), 1u);
  EXPECT_EQ(lobby.adViewReward[0].type, S::REWARD_TYPE::CASH);
  EXPECT_EQ(lobby.adViewReward[0].value.ToString(), "0.50");
  ASSERT_NE(lobby.noticeRoom, nullptr);
  EXPECT_EQ(lobby.noticeRoom->roomId, "room-9");
  EXPECT_TRUE(lobby.noticeRoom->isTutorial);
  // Element 10 was sent as an empty array, not as nil. Both read as empty, so IsNull has to tell
  // them apart, or writing the record back would change the byte.
  EXPECT_TRUE(lobby.pushReward.empty());
  EXPECT_FALSE(lobby.pushReward.IsNull());

  ASSERT_EQ(lobby.listLeagues.size(), 1u);
  const S::League& league = lobby.listLeagues[0];
  EXPECT_EQ(league.Id, 12);
  EXPECT_EQ(league.Category, S::LEAGUE_CATEGORY::SPIN_N_GO);
  EXPECT_TRUE(league.IsMaintenance);
  EXPECT_FALSE(league.IsAvailableEntry);
  ASSERT_TRUE(league.RankRewards.has_value());
  // The first index is the rank used as a map key, the second the position in that rank's reward
  // list.
  EXPECT_EQ((*league.RankRewards)[1][0].value.ToString(), "5");
  ASSERT_NE(league.Info_Free_Entry, nullptr);
  EXPECT_TRUE(league.Info_Free_Entry->IsAvailableAdsEntry());
  ASSERT_NE(league.Info_Free_Roll, nullptr);
  EXPECT_EQ(league.Info_Free_Roll->settlementDateTime, kNewYear);
  EXPECT_EQ(league.Info_Spin_And_Go, nullptr);

  ASSERT_NE(lobby.roomResults, nullptr);
  EXPECT_EQ(lobby.roomResults->maxCount, 40);
  ASSERT_EQ(lobby.roomResults->gameRoomResultInfoList.size(), 1u);
  const S::Info_Game_Room_Result& room = lobby.roomResults->gameRoomResultInfoList[0];
  EXPECT_EQ(room.room_id, "room-9");
  EXPECT_EQ(room.gameRoomStatus, S::GameRoomStatus::COLLECT);
  EXPECT_EQ(room.prize_real_cash.ToString(), "20.00");
  EXPECT_EQ(room.getStar, 15);
  EXPECT_TRUE(room.IsCashGame());
  // refunded_at does not travel, so no received room reads as refunded.
  EXPECT_FALSE(room.IsRefunded());

  ASSERT_EQ(lobby.userItems.size(), 1u);
  EXPECT_EQ(lobby.userItems[0].itemId, 7);
  ASSERT_EQ(lobby.contents.size(), 1u);
  EXPECT_EQ(lobby.contents[0].key, "spin_n_go");
  ASSERT_EQ(lobby.listLeagueAds.size(), 1u);
  EXPECT_TRUE(lobby.listLeagueAds[0].HasAdRefund);
  ASSERT_NE(lobby.adReundInfo, nullptr);
  EXPECT_EQ(lobby.adReundInfo->refundMax, 3);

  // Comparing the whole answer also covers members without a check of their own: a value lost or
  // altered in decoding would change the bytes.
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(lobby)), Hex(bytes));
}

// One ranking line: a player of rank `rank` with `score`, entered at new year.
void PackRankLine(WireBytes& b, const char* nickname, int rank, int score) {
  // Rank and score are elements 7 and 8. The other values are fixed, so two lines differ only in
  // nickname, rank and score.
  b.Array(15).Str(nickname).Int(3).Nil().Int(1).Int(2).Int(0).Int(0).Int(rank).Int(score);
  b.Int(0).Str("5.00").Int(0).Str("replay-1").Str("01HULID").Timestamp(kNewYearSeconds);
}

// A game-end answer: the ranking (0-16), the game's records (50-63) and the base (100-106).
std::vector<uint8_t> RecordedGameEnd(bool with_pickaxes) {
  WireBytes b;
  b.Array(107).Int(3).Str("room-9").Int(5).Int(3).Int(3).Bool(false).Int(2);  // 0-6
  b.Array(2);                                                                 // 7
  PackRankLine(b, "Ann", 1, 900);
  PackRankLine(b, "Bo", 2, 450);
  b.Int(0).Str("2.50").Str("0").Int(12).Int(9);                                             // 8-12
  // The player's own result repeats Bo's ranking line, which is why myRoomResult is later expected
  // to have the score 450.
  PackRankLine(b, "Bo", 2, 450);                                                            // 13
  b.Int(10).Bool(false).Bool(false).Nil(33);                                                // 14-49
  b.Int(120).Nil().Int(4).Nil().Int(1000).Int(0).Bool(true).Int(450).Bool(false).Int(800);  // 50-59
  b.Int(2).Bool(true).Nil();                                                                // 60-62
  // Either branch writes exactly one element, so the header of 107 holds in both cases. With
  // pickaxes it is a list of pairs, (1, 2) and (3, 1).
  if (with_pickaxes) {
    b.Array(2).Array(2).Int(1).Int(2).Array(2).Int(3).Int(1);  // 63
  } else {
    b.Nil();
  }
  // The 36 nils fill 64 to 99, so the shared part starts at 100.
  b.Nil(36).NewResponseBase();  // 64-106
  return b.Data();
}

TEST(GameRoomRecordTest, AGameEndAnswerCarriesTheRankingRecordsAndPickaxes) {
  const auto bytes = RecordedGameEnd(true);
  const auto end = Read<S::GameEnd>(bytes);
  EXPECT_EQ(end.gameType, S::GameType::BUBBLE);
  EXPECT_EQ(end.roomId, "room-9");
  EXPECT_EQ(end.gameRoomStatus, S::GameRoomStatus::PENDING);
  EXPECT_EQ(end.tutorialType, S::TUTORIAL_TYPE::T2);
  ASSERT_EQ(end.gameRoomResult.size(), 2u);
  EXPECT_EQ(end.gameRoomResult[1].nickname, "Bo");
  EXPECT_EQ(end.gameRoomResult[1].rank, 2);
  EXPECT_EQ(end.gameRoomResult[0].prizeCash.ToString(), "5.00");
  EXPECT_EQ(end.gameRoomResult[0].entered_at, kNewYear);
  EXPECT_EQ(end.entryfeeRealCash.ToString(), "2.50");
  ASSERT_NE(end.myRoomResult, nullptr);
  EXPECT_EQ(end.myRoomResult->score, 450);
  EXPECT_EQ(end.getExp, 120);
  EXPECT_EQ(end.currentTutorialStep, S::TutorialStep::T2_END);
  EXPECT_EQ(end.worldRecorder, nullptr);  // the league has no world record holder
  EXPECT_EQ(end.worldRecordScore, 1000);
  EXPECT_TRUE(end.dailyBestRecord);
  EXPECT_FALSE(end.alltimeBestRecord);
  EXPECT_EQ(end.userVip, S::VIP_TIER::SILVER);
  EXPECT_TRUE(end.isFirstCashGame);
  ASSERT_EQ(end.mineGainPickax.size(), 2u);
  // A pair travels as an array of two and reads back as a tuple, so the second entry [3, 1]
  // becomes (3, 1).
  EXPECT_EQ(end.mineGainPickax[1], std::make_tuple(3, 1));
  EXPECT_EQ(end.errorCode, S::ErrorCode::SUCCESS);
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(end)), Hex(bytes));

  // No pickaxes gained: the list stays nil and writes back as nil.
  const auto plain_bytes = RecordedGameEnd(false);
  const auto plain = Read<S::GameEnd>(plain_bytes);
  EXPECT_TRUE(plain.mineGainPickax.IsNull());
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(plain)), Hex(plain_bytes));
}

TEST(GameRoomRecordTest, AnAdvertisementRefundLeavesTheSlotsBetweenItsRefundAndItsOwnKeyEmpty) {
  WireBytes b;
  b.Array(107).Array(1).Array(3).Int(2).Str("2.50").Int(0).Nil();  // 0-1
  // Nine nils fill 2 to 10, which puts the refund information at key 11, and 88 more fill 12 to
  // 99. The nil at element 1 is the currency change that reads as a null pointer.
  b.Nil(9).Array(2).Int(1).Int(3).Nil(88).NewResponseBase();       // 2-106
  const auto refund = Read<S::AdRefund>(b.Data());
  ASSERT_EQ(refund.rewards.size(), 1u);
  EXPECT_EQ(refund.rewards[0].type, S::REWARD_TYPE::CASH);
  EXPECT_EQ(refund.rewards[0].value.ToString(), "2.50");
  EXPECT_EQ(refund.changedCurrency, nullptr);
  ASSERT_NE(refund.adRefundInfo, nullptr);
  EXPECT_EQ(refund.adRefundInfo->refundCount, 1);
  EXPECT_EQ(refund.adRefundInfo->refundMax, 3);
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(refund)), Hex(b.Data()));
}

TEST(GameRoomRecordTest, GameOptionsReadTheirTextsAsIntegersWithADefault) {
  S::GameOption options;
  // Asked before the map exists: both getters must fall back to the default and not reach into an
  // empty optional.
  EXPECT_EQ(options.GetValueInt("sureball_count", 0), 0);  // no option map at all
  EXPECT_EQ(options.GetValue("yacht_bot_seed", "none"), "none");
  options.option = rt::Dictionary<rt::NStr, rt::NStr>();
  options.option->Add("sureball_count", "3");
  // Spaces around the number are accepted, and so is the sign.
  options.option->Add("yacht_bot_seed", " -42 ");
  // The whole text has to be a number. Reading just the leading digits would give 3, while the
  // test expects the default 0.
  options.option->Add("broken", "3x");
  // One more than 2147483647, the largest 32-bit signed value, so the default is returned and not
  // a wrapped number.
  options.option->Add("huge", "2147483648");
  // The key is present but its text is null, which counts the same as a missing key. The defaults
  // 5 and 9 differ, so each lookup shows its own fallback.
  options.option->Add("absent", nullptr);
  EXPECT_EQ(options.GetValueInt("sureball_count", 0), 3);
  EXPECT_EQ(options.GetValueInt("yacht_bot_seed", 0), -42);
  EXPECT_EQ(options.GetValueInt("broken", 0), 0);
  EXPECT_EQ(options.GetValueInt("huge", 7), 7);
  EXPECT_EQ(options.GetValueInt("absent", 5), 5);
  EXPECT_EQ(options.GetValueInt("missing", 9), 9);
  EXPECT_EQ(options.GetValue("sureball_count", "0"), "3");
}

TEST(GameRoomRecordTest, OnlyAPaidCashEntryMakesACashGame) {
  S::Info_Game_Room_Result room;
  // A prize does not show that the player paid, so the room counts as a cash game only once an
  // entry fee is set. Even 0.01 of bonus cash is enough.
  room.prize_real_cash = rt::Decimal::Parse("10");  // a cash prize alone
  EXPECT_FALSE(room.IsCashGame());
  room.entry_fee_bonus_cash = rt::Decimal::Parse("0.01");
  EXPECT_TRUE(room.IsCashGame());
}

TEST(GameRoomRecordTest, AResumedGameStartsFromTheResumeAndTheGameInProgress) {
  S::GameResume resume;
  resume.gameType = S::GameType::BUBBLE;
  resume.leagueId = 12;
  resume.category = 99;  // not used: the game in progress gives the category
  resume.gameOption = rt::New<S::GameOption>();
  S::Game_In_Progress progress;
  progress.roomId = "room-9";
  progress.expireDate = kNewYear;
  // Differs from the 99 in the resume, so the check on start.category shows which source was used.
  // 9 is the number of SPIN_N_GO.
  progress.league_category = 9;
  const S::GameStart start = S::GameStart::Resumed(resume, progress, S::TutorialStep::T2_END);
  EXPECT_EQ(start.gameType, S::GameType::BUBBLE);
  EXPECT_EQ(start.leagueId, 12);
  EXPECT_EQ(start.gameOption, resume.gameOption);
  EXPECT_EQ(start.category, 9);
  EXPECT_EQ(progress.LeagueCategory(), S::LEAGUE_CATEGORY::SPIN_N_GO);
  EXPECT_EQ(start.roomId, "room-9");
  EXPECT_EQ(start.expireDate, kNewYear);
  EXPECT_EQ(start.currentTutorialStep, S::TutorialStep::T2_END);
  EXPECT_EQ(start.errorCode, S::ErrorCode::SUCCESS);
  // Neither source supplies this member or the quest list, so both keep the values of a new
  // record.
  EXPECT_EQ(start.maxRoomUser, 0);
  EXPECT_TRUE(start.gameQuestCheck.IsNull());
}

TEST(GameRoomRecordTest, NewRecordsStartWithEmptyListsAsTheLayoutsSay) {
  // The difference reaches the wire: an empty list is written as an empty array, a null one as
  // nil. Changing a default here would change the bytes of an otherwise untouched record.
  EXPECT_FALSE(S::Detail_Game_Room_Result().gameRoomResult.IsNull());
  EXPECT_FALSE(S::GameEnd().gameRoomResult.IsNull());
  EXPECT_TRUE(S::GameEnd().mineGainPickax.IsNull());  // nil: no pickaxes gained
  EXPECT_FALSE(S::Collect().rewards.IsNull());
  EXPECT_FALSE(S::Refund().rewards.IsNull());
  EXPECT_FALSE(S::AdRefund().rewards.IsNull());
}

}  // namespace

namespace {

// One byte per league on the wire, a record of many fields each in memory: decoding may build
// only so much for an answer's size, and a league list of a few megabytes of empty entries is
// refused before its leagues are made, while an ordinary list still decodes.
TEST(LobbyAnswerTest, ALeagueListOfEmptyEntriesPastTheDecodingBudgetIsRefusedBeforeItIsBuilt) {
  auto answer = [](uint32_t count) {
    // 0x91 opens an answer with one element, the league list. 0xDD announces an array whose count
    // follows as four bytes, highest first, so the header takes 6 bytes whatever the count is.
    std::vector<uint8_t> bytes = {0x91,
                                  0xDD,
                                  static_cast<uint8_t>(count >> 24),
                                  static_cast<uint8_t>(count >> 16),
                                  static_cast<uint8_t>(count >> 8),
                                  static_cast<uint8_t>(count)};
    // Appends one 0x90, an empty array, per league. Each stands for a league with no members sent.
    bytes.resize(bytes.size() + count, 0x90);
    return bytes;
  };
  // Taking off the 6 header bytes makes the whole answer exactly 4 MiB, or 4194304 bytes.
  const uint32_t four_mebibytes = (4u << 20) - 6;
  // Checks the test's own premise: the leagues must need more memory than the highest budget
  // allows. If League shrank too far, the refusal below would no longer be expected.
  ASSERT_GT(four_mebibytes * sizeof(S::League), eng::MessagePackReader::kMaxBuildBudget);
  // Catches the exception by hand because its text matters too: other decoding errors throw the
  // same type, and only the words about the budget show that the right check refused the list.
  try {
    Read<S::Lite_Lobby_Info>(answer(four_mebibytes));
    ADD_FAILURE() << "the list should have been refused";
  } catch (const eng::MessagePackException& e) {
    EXPECT_NE(std::string(e.what()).find("decoding budget"), std::string::npos) << e.what();
  }

  // 200 leagues make an answer of 206 bytes. The count is small but still uses the four-byte form,
  // which the reader accepts.
  const auto ordinary = Read<S::Lite_Lobby_Info>(answer(200));
  ASSERT_FALSE(ordinary.listLeagues.IsNull());
  EXPECT_EQ(ordinary.listLeagues.Items().size(), 200u);
}

// The budget scales with the input and is shared by everything one decode builds: texts and
// lists together may use it up, one more byte fails.
TEST(DecodingBudgetTest, TextsAndListsOfOneDecodeShareItsBudget) {
  // The three sizes cover both limits and the range between them: 10 bytes get the minimum, 1 MiB
  // gets 64 bytes of budget per input byte, and a huge input is held at the maximum.
  EXPECT_EQ(eng::MessagePackReader::BuildBudgetFor(10), eng::MessagePackReader::kMinBuildBudget);
  EXPECT_EQ(eng::MessagePackReader::BuildBudgetFor(1u << 20), 64u << 20);
  EXPECT_EQ(eng::MessagePackReader::BuildBudgetFor(std::size_t{1} << 40),
            eng::MessagePackReader::kMaxBuildBudget);

  // 0xA3 announces a text of three bytes. Reading it costs 3, the length of the text without its
  // header byte.
  std::vector<uint8_t> bytes = {0xA3, 'a', 'b', 'c'};
  eng::MessagePackReader reader(bytes);
  const std::size_t budget = reader.BuildBudgetLeft();
  EXPECT_EQ(reader.ReadString(), "abc");
  EXPECT_EQ(reader.BuildBudgetLeft(), budget - 3);
  // Charges exactly what is left. Using the budget up is allowed, so this call must not throw, and
  // the limit is passed only by the single byte charged at the end.
  reader.ChargeBuild(1, budget - 3);
  EXPECT_EQ(reader.BuildBudgetLeft(), 0u);
  EXPECT_THROW(reader.ChargeBuild(1, 1), eng::MessagePackException);
}

}  // namespace
