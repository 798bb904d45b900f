// Every lobby operation sent to the loopback game server, in the interface's order: its path and
// its argument array, against bytes built with msgpack-cxx's own packer.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/grpc_channel.h"
#include "net/protocol/lobby_service.h"
#include "net/protocol/lobby_service_core.h"
#include "net/protocol/tests/loopback_calls.h"
#include "net/protocol/tests/wire_bytes.h"
#include "net/wire/argument_tuple.h"
#include "net/wire/build_type.h"
#include "net/wire/client_factory_provider.h"
#include "net/wire/generated_client_initializer.h"
#include "net/wire/generated_formatter_resolver.h"
#include "testing/hex_bytes.h"
#include "testing/servers/loopback_rpc_server.h"

namespace {

namespace S = Corvel::Shared;
using protocol_test::Pending;
using protocol_test::Started;
using protocol_test::WireBytes;
using testing_support::Hex;
using testing_support::RpcReply;
using testing_support::RpcRequest;
using Attributes = rt::Dictionary<int32_t, int32_t>;
using Attainments = rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>;

const rt::DateTime kNewYear(2024, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
constexpr uint32_t kNewYearSeconds = 0x65920080;

rt::NList<S::ItemTypeValue> Gems(int32_t count) {
  return rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::GEM, count)});
}
void PackGems(WireBytes& b, int32_t count) {
  b.Array(1).Array(3).Int(1).Str(std::to_string(count)).Int(0);
}

rt::Ref<S::Info_Raffle_Claim> Claim() {
  auto claim = rt::New<S::Info_Raffle_Claim>();
  claim->firstName = "Ann";
  claim->zipCode = "94105";
  return claim;
}
// The claim above: ten elements, the record array itself.
void PackClaim(WireBytes& b) {
  b.Array(10).Str("Ann").Nil().UnsetDateTime().Nil(3).Str("94105").Nil(3);
}

rt::Ref<S::GameData> Log() {
  return rt::New<S::GameData>(
      S::GameData::Create(S::GameType::SOLITAIRE, 3, rt::NList<uint8_t>({1, 2})));
}
void PackLog(WireBytes& b) {
  b.Array(3).Int(2).Int(3).Bin({1, 2});
}

rt::Ref<S::GEOInfo> Location() {
  auto geo = rt::New<S::GEOInfo>();
  geo->checkType = 1;
  geo->latitude = 37.5f;
  geo->longitude = -122.25f;
  geo->gpsCountry = "US";
  geo->gpsState = "CA";
  geo->gpsCert = 1;
  return geo;
}
// The location above: thirteen elements, its coordinates as float32.
void PackLocation(WireBytes& b) {
  b.Array(13).Int(1).Float(37.5f).Float(-122.25f).Str("US").Str("CA").Int(1).Int(0).Int(0);
  b.Nil(2).Int(0).Int(0).UnsetDateTime();
}

struct Call {
  const char* method;
  bool test_operation;
  std::function<Pending(S::LobbyServiceClient&)> send;
  std::function<void(WireBytes&)> expected;
};

class LobbyOverLoopbackTest : public protocol_test::LoopbackCallTest {
 protected:
  S::LobbyServiceClient lobby{Options(), eng::MessagePackSerializerOptions::Default()};
};

TEST_F(LobbyOverLoopbackTest, EveryOperationSendsItsPathAndArguments) {
  const Call calls[] = {
      {"/ILobbyService/LobbyEnter", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.LobbyEnter(S::LOBBY_CLASSIFICATION_TYPE::CASH));
       },
       [](WireBytes& b) { b.Int(2); }},
      {"/ILobbyService/LobbyEnter_Lite", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.LobbyEnter_Lite(S::LOBBY_CLASSIFICATION_TYPE::CASH));
       },
       [](WireBytes& b) { b.Int(2); }},
      {"/ILobbyService/ReceivePushReward", false,
       [](S::LobbyServiceClient& c) { return Started(c.ReceivePushReward(true)); },
       [](WireBytes& b) { b.Bool(true); }},
      {"/ILobbyService/GetNotice", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetNotice()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/GetLobbyEvent", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetLobbyEvent()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/GetLobbyQuest", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetLobbyQuest()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/GetLobbyAchieve", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetLobbyAchieve()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/GetEventList", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetEventList()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/Complete_Lobby_Event", false,
       [](S::LobbyServiceClient& c) { return Started(c.Complete_Lobby_Event(7, false)); },
       [](WireBytes& b) { b.Array(2).Int(7).Bool(false); }},
      {"/ILobbyService/Complete_Lobby_Event_V2", false,
       [](S::LobbyServiceClient& c) { return Started(c.Complete_Lobby_Event_V2(7, false, -2)); },
       [](WireBytes& b) { b.Array(3).Int(7).Bool(false).Int(-2); }},
      {"/ILobbyService/GetTickets_Raffle", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetTickets_Raffle(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/EnterRaffleEvent", false,
       [](S::LobbyServiceClient& c) { return Started(c.EnterRaffleEvent(9000000000)); },
       [](WireBytes& b) { b.Int(9000000000); }},
      {"/ILobbyService/Reward_Claim_Raffle", false,
       [](S::LobbyServiceClient& c) { return Started(c.Reward_Claim_Raffle(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/Reward_Claim_RaffleOffline", false,
       [](S::LobbyServiceClient& c) { return Started(c.Reward_Claim_RaffleOffline(7, Claim())); },
       [](WireBytes& b) {
         b.Array(2).Int(7);
         PackClaim(b);
       }},
      {"/ILobbyService/EventRoulette", false,
       [](S::LobbyServiceClient& c) { return Started(c.EventRoulette(7, 300)); },
       [](WireBytes& b) { b.Array(2).Int(7).Int(300); }},
      {"/ILobbyService/Complete_Lobby_Quest", false,
       [](S::LobbyServiceClient& c) { return Started(c.Complete_Lobby_Quest(7, 300, true)); },
       [](WireBytes& b) { b.Array(3).Int(7).Int(300).Bool(true); }},
      {"/ILobbyService/Complete_Lobby_Quest_V2", false,
       [](S::LobbyServiceClient& c) { return Started(c.Complete_Lobby_Quest_V2(7, 300, true)); },
       [](WireBytes& b) { b.Array(3).Int(7).Int(300).Bool(true); }},
      {"/ILobbyService/Complete_Lobby_Seasonal", false,
       [](S::LobbyServiceClient& c) { return Started(c.Complete_Lobby_Seasonal(7, 300)); },
       [](WireBytes& b) { b.Array(2).Int(7).Int(300); }},
      {"/ILobbyService/GetMinigameComponentRoulette", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.GetMinigameComponentRoulette(S::MINIGAME_ID::BUMBLEBEE_7_19));
       },
       [](WireBytes& b) { b.Int(6); }},
      {"/ILobbyService/GetMinigameComponentLuckyCard", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.GetMinigameComponentLuckyCard(S::MINIGAME_ID::BUMBLEBEE_7_19));
       },
       [](WireBytes& b) { b.Int(6); }},
      {"/ILobbyService/GetMinigameComponentBumbleBee", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.GetMinigameComponentBumbleBee(S::MINIGAME_ID::BUMBLEBEE_7_19));
       },
       [](WireBytes& b) { b.Int(6); }},
      {"/ILobbyService/GetMinigameComponentFruitSlice", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.GetMinigameComponentFruitSlice(S::MINIGAME_ID::BUMBLEBEE_7_19));
       },
       [](WireBytes& b) { b.Int(6); }},
      {"/ILobbyService/MinigamePlayGacha", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.MinigamePlayGacha(S::MINIGAME_ID::BUMBLEBEE_7_19));
       },
       [](WireBytes& b) { b.Int(6); }},
      {"/ILobbyService/MinigamePlayGacha_V2", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.MinigamePlayGacha_V2(S::MINIGAME_ID::BUMBLEBEE_7_19, false));
       },
       [](WireBytes& b) { b.Array(2).Int(6).Bool(false); }},
      {"/ILobbyService/MinigameGachaAdsReward", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.MinigameGachaAdsReward(S::MINIGAME_ID::BUMBLEBEE_7_19, Gems(5)));
       },
       [](WireBytes& b) {
         b.Array(2).Int(6);
         PackGems(b, 5);
       }},
      {"/ILobbyService/MinigameGetBumbleBeeAdsReward", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.MinigameGetBumbleBeeAdsReward(S::MINIGAME_ID::BUMBLEBEE_7_19, nullptr));
       },
       [](WireBytes& b) { b.Array(2).Int(6).Nil(); }},
      {"/ILobbyService/MinigameGetFruitSliceAdsReward", false,
       [](S::LobbyServiceClient& c) {
         return Started(
             c.MinigameGetFruitSliceAdsReward(S::MINIGAME_ID::BUMBLEBEE_7_19, 9000000000, Gems(5)));
       },
       [](WireBytes& b) {
         b.Array(3).Int(6).Int(9000000000);
         PackGems(b, 5);
       }},
      {"/ILobbyService/MinigamePlayBumbleBee", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.MinigamePlayBumbleBee(S::MINIGAME_ID::BUMBLEBEE_7_19, 300, -2));
       },
       [](WireBytes& b) { b.Array(3).Int(6).Int(300).Int(-2); }},
      {"/ILobbyService/MinigamePlayBumbleBee_V2", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.MinigamePlayBumbleBee_V2(S::MINIGAME_ID::BUMBLEBEE_7_19, 300, -2, false));
       },
       [](WireBytes& b) { b.Array(4).Int(6).Int(300).Int(-2).Bool(false); }},
      {"/ILobbyService/MinigameStartFruitSlice", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.MinigameStartFruitSlice(S::MINIGAME_ID::BUMBLEBEE_7_19));
       },
       [](WireBytes& b) { b.Int(6); }},
      {"/ILobbyService/MinigameStartFruitSlice_V2", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.MinigameStartFruitSlice_V2(S::MINIGAME_ID::BUMBLEBEE_7_19, false));
       },
       [](WireBytes& b) { b.Array(2).Int(6).Bool(false); }},
      {"/ILobbyService/MinigameClearFruitSlice", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.MinigameClearFruitSlice(S::MINIGAME_ID::BUMBLEBEE_7_19, 9000000000,
                                                  rt::NList<int32_t>({1, 2, 3})));
       },
       [](WireBytes& b) { b.Array(3).Int(6).Int(9000000000).Array(3).Int(1).Int(2).Int(3); }},
      {"/ILobbyService/GetAttendanceInfo", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetAttendanceInfo()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/GetReward_Attendance", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetReward_Attendance(7, 300, -2, false)); },
       [](WireBytes& b) { b.Array(4).Int(7).Int(300).Int(-2).Bool(false); }},
      {"/ILobbyService/GetReward_Attendance_V2", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.GetReward_Attendance_V2(7, 300, -2, false, true));
       },
       [](WireBytes& b) { b.Array(5).Int(7).Int(300).Int(-2).Bool(false).Bool(true); }},
      {"/ILobbyService/GetReward_Daily", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetReward_Daily()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/GetReward_Ad_View", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetReward_Ad_View("adsSupply")); },
       [](WireBytes& b) { b.Str("adsSupply"); }},
      {"/ILobbyService/CheckPromoCode", false,
       [](S::LobbyServiceClient& c) { return Started(c.CheckPromoCode("promoCode")); },
       [](WireBytes& b) { b.Str("promoCode"); }},
      {"/ILobbyService/UsePromoCode", false,
       [](S::LobbyServiceClient& c) { return Started(c.UsePromoCode("promoCode", false)); },
       [](WireBytes& b) { b.Array(2).Str("promoCode").Bool(false); }},
      {"/ILobbyService/GetReferralReward", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetReferralReward(true)); },
       [](WireBytes& b) { b.Bool(true); }},
      {"/ILobbyService/CheckReward_Level_Up", false,
       [](S::LobbyServiceClient& c) { return Started(c.CheckReward_Level_Up()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/GetReward_Level_Up", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetReward_Level_Up(true)); },
       [](WireBytes& b) { b.Bool(true); }},
      {"/ILobbyService/GetReward_Level_Up_V2", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetReward_Level_Up_V2(true, false)); },
       [](WireBytes& b) { b.Array(2).Bool(true).Bool(false); }},
      {"/ILobbyService/GetReward_Level_Up_V3", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetReward_Level_Up_V3(true, false)); },
       [](WireBytes& b) { b.Array(2).Bool(true).Bool(false); }},
      {"/ILobbyService/GetLeagueList", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.GetLeagueList(S::LOBBY_CLASSIFICATION_TYPE::CASH));
       },
       [](WireBytes& b) { b.Int(2); }},
      {"/ILobbyService/GetQuickResultCashLeague", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetQuickResultCashLeague(true)); },
       [](WireBytes& b) { b.Bool(true); }},
      {"/ILobbyService/GetLeagueSpinAndGoComponents", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetLeagueSpinAndGoComponents(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/GetLeagueResult_Spin_And_Go", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetLeagueResult_Spin_And_Go("roomId")); },
       [](WireBytes& b) { b.Str("roomId"); }},
      {"/ILobbyService/GetLeagueWinner_Spin_And_Go_Tops", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetLeagueWinner_Spin_And_Go_Tops(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/GetGame_In_Progress", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetGame_In_Progress()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/GameResume", false,
       [](S::LobbyServiceClient& c) { return Started(c.GameResume("roomId")); },
       [](WireBytes& b) { b.Str("roomId"); }},
      {"/ILobbyService/AdsForFreeEntryLeague", false,
       [](S::LobbyServiceClient& c) { return Started(c.AdsForFreeEntryLeague(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/Match", false,
       [](S::LobbyServiceClient& c) { return Started(c.Match(7, false)); },
       [](WireBytes& b) { b.Array(2).Int(7).Bool(false); }},
      {"/ILobbyService/MatchByAds", false,
       [](S::LobbyServiceClient& c) { return Started(c.MatchByAds(7, 9000000000, "adsSupply")); },
       [](WireBytes& b) { b.Array(3).Int(7).Int(9000000000).Str("adsSupply"); }},
      {"/ILobbyService/CheatClearMatchDatabase", true,
       [](S::LobbyServiceClient& c) { return Started(c.CheatClearMatchDatabase("ops-key")); },
       [](WireBytes& b) { b.Str("ops-key"); }},
      {"/ILobbyService/TutorialGameStart", false,
       [](S::LobbyServiceClient& c) { return Started(c.TutorialGameStart(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/TutorialGameEnd", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.TutorialGameEnd("roomId", 300, Log(), 65536, Attributes({{1, 250}}),
                                          Attainments({{S::QUEST_GAME_ATTAIN::PATTERN_X, 3}})));
       },
       [](WireBytes& b) {
         b.Array(6).Str("roomId").Int(300);
         PackLog(b);
         b.Int(65536).Map(1).Int(1).Int(250).Map(1).Int(142).Int(3);
       }},
      {"/ILobbyService/TutorialComplete", false,
       [](S::LobbyServiceClient& c) { return Started(c.TutorialComplete(true)); },
       [](WireBytes& b) { b.Bool(true); }},
      {"/ILobbyService/TutorialStepUpdate", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.TutorialStepUpdate(S::TutorialStep::T2_END));
       },
       [](WireBytes& b) { b.Int(4); }},
      {"/ILobbyService/PracticeGameStart", false,
       [](S::LobbyServiceClient& c) { return Started(c.PracticeGameStart(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/FriendGameStart", false,
       [](S::LobbyServiceClient& c) { return Started(c.FriendGameStart(7, 300)); },
       [](WireBytes& b) { b.Array(2).Int(7).Int(300); }},
      {"/ILobbyService/FriendGameJoin", false,
       [](S::LobbyServiceClient& c) { return Started(c.FriendGameJoin("inviteCode")); },
       [](WireBytes& b) { b.Str("inviteCode"); }},
      {"/ILobbyService/FreeRollGameStart", false,
       [](S::LobbyServiceClient& c) { return Started(c.FreeRollGameStart(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/FreeRollGameEnd", false,
       [](S::LobbyServiceClient& c) {
         return Started(
             c.FreeRollGameEnd("roomId", 300, Log(), 65536, std::nullopt, Attainments{}));
       },
       [](WireBytes& b) {
         b.Array(6).Str("roomId").Int(300);
         PackLog(b);
         b.Int(65536).Nil().Map(0);
       }},
      {"/ILobbyService/GameStart", false,
       [](S::LobbyServiceClient& c) { return Started(c.GameStart("roomId")); },
       [](WireBytes& b) { b.Str("roomId"); }},
      {"/ILobbyService/GameQuickStart", false,
       [](S::LobbyServiceClient& c) { return Started(c.GameQuickStart("roomId")); },
       [](WireBytes& b) { b.Str("roomId"); }},
      {"/ILobbyService/GameQuickStartByAds", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.GameQuickStartByAds("roomId", 9000000000, "adsSupply"));
       },
       [](WireBytes& b) { b.Array(3).Str("roomId").Int(9000000000).Str("adsSupply"); }},
      {"/ILobbyService/GameStartCheck", false,
       [](S::LobbyServiceClient& c) { return Started(c.GameStartCheck("roomId")); },
       [](WireBytes& b) { b.Str("roomId"); }},
      {"/ILobbyService/GameEnd", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.GameEnd("roomId", 300, Log(), 65536, Attributes{}, std::nullopt));
       },
       [](WireBytes& b) {
         b.Array(6).Str("roomId").Int(300);
         PackLog(b);
         b.Int(65536).Map(0).Nil();
       }},
      {"/ILobbyService/Collect", false,
       [](S::LobbyServiceClient& c) { return Started(c.Collect("roomId")); },
       [](WireBytes& b) { b.Str("roomId"); }},
      {"/ILobbyService/Collect_V2", false,
       [](S::LobbyServiceClient& c) { return Started(c.Collect_V2("roomId", false)); },
       [](WireBytes& b) { b.Array(2).Str("roomId").Bool(false); }},
      {"/ILobbyService/CollectAll", false,
       [](S::LobbyServiceClient& c) { return Started(c.CollectAll()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/PreCollectAll", false,
       [](S::LobbyServiceClient& c) { return Started(c.PreCollectAll()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/Refund", false,
       [](S::LobbyServiceClient& c) { return Started(c.Refund("roomId")); },
       [](WireBytes& b) { b.Str("roomId"); }},
      {"/ILobbyService/RefundByAd", false,
       [](S::LobbyServiceClient& c) { return Started(c.RefundByAd("roomId")); },
       [](WireBytes& b) { b.Str("roomId"); }},
      {"/ILobbyService/Elo_Game_Room_Avg", false,
       [](S::LobbyServiceClient& c) { return Started(c.Elo_Game_Room_Avg(7, "roomId")); },
       [](WireBytes& b) { b.Array(2).Int(7).Str("roomId"); }},
      {"/ILobbyService/Result_Game_Room", false,
       [](S::LobbyServiceClient& c) { return Started(c.Result_Game_Room(7, kNewYear)); },
       [](WireBytes& b) { b.Array(2).Int(7).Timestamp(kNewYearSeconds); }},
      {"/ILobbyService/Detail_Game_Room_Result", false,
       [](S::LobbyServiceClient& c) { return Started(c.Detail_Game_Room_Result("roomId", 300)); },
       [](WireBytes& b) { b.Array(2).Str("roomId").Int(300); }},
      {"/ILobbyService/Result_Game_RoomNoticeCompleted", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.Result_Game_RoomNoticeCompleted("roomId"));
       },
       [](WireBytes& b) { b.Str("roomId"); }},
      {"/ILobbyService/Info_Corvel_Tour", false,
       [](S::LobbyServiceClient& c) { return Started(c.Info_Corvel_Tour()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/Detail_Corvel_Tour", false,
       [](S::LobbyServiceClient& c) { return Started(c.Detail_Corvel_Tour(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/CorvelTourGetReward", false,
       [](S::LobbyServiceClient& c) { return Started(c.CorvelTourGetReward(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/Info_Get_Notice", false,
       [](S::LobbyServiceClient& c) { return Started(c.Info_Get_Notice()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/GetReplayData", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetReplayData("replayIndex")); },
       [](WireBytes& b) { b.Str("replayIndex"); }},
      {"/ILobbyService/ReplayResult", false,
       [](S::LobbyServiceClient& c) { return Started(c.ReplayResult("replayIndex", 300)); },
       [](WireBytes& b) { b.Array(2).Str("replayIndex").Int(300); }},
      {"/ILobbyService/GetProfile_User", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetProfile_User("targetAccountUlid")); },
       [](WireBytes& b) { b.Str("targetAccountUlid"); }},
      {"/ILobbyService/Support", false,
       [](S::LobbyServiceClient& c) { return Started(c.Support("email", "text")); },
       [](WireBytes& b) { b.Array(2).Str("email").Str("text"); }},
      {"/ILobbyService/HelpUsImprove", false,
       [](S::LobbyServiceClient& c) { return Started(c.HelpUsImprove("text")); },
       [](WireBytes& b) { b.Str("text"); }},
      {"/ILobbyService/GetInfo_User_GEO", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetInfo_User_GEO()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/UpdateInfo_User_GEO", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.UpdateInfo_User_GEO("country", "state", true));
       },
       [](WireBytes& b) { b.Array(3).Str("country").Str("state").Bool(true); }},
      {"/ILobbyService/UpdateInfo_User_GEO_v2", false,
       [](S::LobbyServiceClient& c) { return Started(c.UpdateInfo_User_GEO_v2(Location())); },
       [](WireBytes& b) { PackLocation(b); }},
      {"/ILobbyService/Account_UnregInfo", false,
       [](S::LobbyServiceClient& c) { return Started(c.Account_UnregInfo()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/Account_Unreg", false,
       [](S::LobbyServiceClient& c) { return Started(c.Account_Unreg("email")); },
       [](WireBytes& b) { b.Str("email"); }},
      {"/ILobbyService/GetMyWallet", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetMyWallet()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/SetRateUs", false,
       [](S::LobbyServiceClient& c) { return Started(c.SetRateUs()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/SetFAQAnswer", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.SetFAQAnswer("faqCategory", "faqQuestion", true));
       },
       [](WireBytes& b) { b.Array(3).Str("faqCategory").Str("faqQuestion").Bool(true); }},
      {"/ILobbyService/ClearReddot", false,
       [](S::LobbyServiceClient& c) { return Started(c.ClearReddot(S::RedDotType::VIP_UNLOCK)); },
       [](WireBytes& b) { b.Int(53); }},
      {"/ILobbyService/VipInfo", false,
       [](S::LobbyServiceClient& c) { return Started(c.VipInfo()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/VipTierDownWarning", false,
       [](S::LobbyServiceClient& c) { return Started(c.VipTierDownWarning()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/VipCollectAttendancePoint", false,
       [](S::LobbyServiceClient& c) { return Started(c.VipCollectAttendancePoint()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/VipCollectPayedEntryFee", false,
       [](S::LobbyServiceClient& c) { return Started(c.VipCollectPayedEntryFee()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/VipCollectAll", false,
       [](S::LobbyServiceClient& c) { return Started(c.VipCollectAll()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/GetInfo_Exchange", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetInfo_Exchange()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/ExchangeReq", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.ExchangeReq(rt::Decimal::Parse("12.50"), 300));
       },
       [](WireBytes& b) { b.Array(2).Str("12.50").Int(300); }},
      {"/ILobbyService/GetLastMonthMileage", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetLastMonthMileage()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/Payback_PersonalReq", false,
       [](S::LobbyServiceClient& c) { return Started(c.Payback_PersonalReq(7, false)); },
       [](WireBytes& b) { b.Array(2).Int(7).Bool(false); }},
      {"/ILobbyService/GetUserItem", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetUserItem()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/ProductExposure", false,
       [](S::LobbyServiceClient& c) { return Started(c.ProductExposure(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/ProductBundleExposure", false,
       [](S::LobbyServiceClient& c) { return Started(c.ProductBundleExposure(7, 300)); },
       [](WireBytes& b) { b.Array(2).Int(7).Int(300); }},
      {"/ILobbyService/ProductDenyPopUp", false,
       [](S::LobbyServiceClient& c) { return Started(c.ProductDenyPopUp(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/GetWinnersTip", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetWinnersTip()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/GetTOUORPP", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetTOUORPP(true)); },
       [](WireBytes& b) { b.Bool(true); }},
      {"/ILobbyService/CashMineGetInfo", false,
       [](S::LobbyServiceClient& c) { return Started(c.CashMineGetInfo()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/CashMineGetLeaderBoard", false,
       [](S::LobbyServiceClient& c) { return Started(c.CashMineGetLeaderBoard(7, 300)); },
       [](WireBytes& b) { b.Array(2).Int(7).Int(300); }},
      {"/ILobbyService/CashMineMining", false,
       [](S::LobbyServiceClient& c) { return Started(c.CashMineMining(7, 300)); },
       [](WireBytes& b) { b.Array(2).Int(7).Int(300); }},
      {"/ILobbyService/Collect_Cash_Mine", false,
       [](S::LobbyServiceClient& c) { return Started(c.Collect_Cash_Mine(7, 300)); },
       [](WireBytes& b) { b.Array(2).Int(7).Int(300); }},
      {"/ILobbyService/GetCashBounceBackInfo", false,
       [](S::LobbyServiceClient& c) { return Started(c.GetCashBounceBackInfo()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/CashBounceBackPotInfo", false,
       [](S::LobbyServiceClient& c) { return Started(c.CashBounceBackPotInfo()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/CashBounceBackNextPotInfo", false,
       [](S::LobbyServiceClient& c) { return Started(c.CashBounceBackNextPotInfo()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/CashBounceBackClaim", false,
       [](S::LobbyServiceClient& c) { return Started(c.CashBounceBackClaim("potDateStr")); },
       [](WireBytes& b) { b.Str("potDateStr"); }},
      {"/ILobbyService/ClaimGiftReward", false,
       [](S::LobbyServiceClient& c) { return Started(c.ClaimGiftReward(Gems(5))); },
       [](WireBytes& b) { PackGems(b, 5); }},
      {"/ILobbyService/ClaimTimeGift_V2", false,
       [](S::LobbyServiceClient& c) { return Started(c.ClaimTimeGift_V2(Gems(5))); },
       [](WireBytes& b) { PackGems(b, 5); }},
      {"/ILobbyService/TestFunc", true,
       [](S::LobbyServiceClient& c) { return Started(c.TestFunc()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/TestGame", true,
       [](S::LobbyServiceClient& c) { return Started(c.TestGame(7)); },
       [](WireBytes& b) { b.Int(7); }},
      {"/ILobbyService/Cheat_DeleteAccount", true,
       [](S::LobbyServiceClient& c) { return Started(c.Cheat_DeleteAccount("targetAccountUlid")); },
       [](WireBytes& b) { b.Str("targetAccountUlid"); }},
      {"/ILobbyService/Cheat_SkipAttendance", true,
       [](S::LobbyServiceClient& c) { return Started(c.Cheat_SkipAttendance()); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/Cheat_ResetAdRefund", true,
       [](S::LobbyServiceClient& c) { return Started(c.Cheat_ResetAdRefund()); },
       [](WireBytes& b) { b.Nil(); }},

  };
  ASSERT_EQ(std::size(calls), 127u);
  int refused = 0;
  for (const auto& call : calls) {
    SCOPED_TRACE(call.method);
    const std::size_t before = server.RequestCount();
    if (call.test_operation && Corvel::Wire::kLiveBuild) {
      // A Live build fails the call at once and sends nothing.
      const Pending done = call.send(lobby);
      EXPECT_THROW(done(), rt::InvalidOperationException);
      EXPECT_EQ(server.RequestCount(), before);
      ++refused;
      continue;
    }
    ExpectSent(
        call.method, [&] { return call.send(lobby); }, call.expected);
  }
  EXPECT_EQ(refused, Corvel::Wire::kLiveBuild ? 6 : 0);
}

TEST_F(LobbyOverLoopbackTest, TestOperationsOfALiveBuildFailWithTheirPathAndSendNothing) {
  if (!Corvel::Wire::kLiveBuild) GTEST_SKIP() << "a Development or QA build sends them";
  auto refused = lobby.CheatClearMatchDatabase("ops-key");
  ASSERT_TRUE(refused.IsFaulted());
  try {
    (void)refused.GetResult();
    FAIL() << "the test operation was not refused";
  } catch (const rt::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.what()),
              "ILobbyService/CheatClearMatchDatabase is a test operation, which a Live build does "
              "not send.");
  }
  EXPECT_TRUE(lobby.Cheat_ResetAdRefund().IsFaulted());
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Whichever environment this binary was built for, both forms of a test operation are checked:
// the Development and QA form sends its path and argument, the Live form refuses before a
// request is built and sends nothing.
TEST_F(LobbyOverLoopbackTest, TestOperationsSendOnlyInDevelopmentAndQaForms) {
  namespace detail = S::lobby_service_detail;
  const auto& core = *lobby.Core();
  const auto options = lobby.Options();
  struct Case {
    const char* method;
    std::function<Pending(bool live)> send;
    std::function<void(WireBytes&)> expected;
  };
  auto send = [&](bool live, const auto& method, auto make) -> Pending {
    if (live) return Started(detail::TestOperation<true>(method, options, make));
    return Started(detail::TestOperation<false>(method, options, make));
  };
  const Case cases[] = {
      {"/ILobbyService/CheatClearMatchDatabase",
       [&](bool live) {
         return send(live, core.CheatClearMatchDatabase,
                     [] { return detail::Secret("caller-key"); });
       },
       [](WireBytes& b) { b.Str("caller-key"); }},
      {"/ILobbyService/TestFunc",
       [&](bool live) { return send(live, core.TestFunc, [] { return Corvel::Wire::Nil{}; }); },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/TestGame",
       [&](bool live) { return send(live, core.TestGame, [] { return int32_t{-5}; }); },
       [](WireBytes& b) { b.Int(-5); }},
      {"/ILobbyService/Cheat_DeleteAccount",
       [&](bool live) {
         return send(live, core.Cheat_DeleteAccount, [] { return rt::NStr("01HULID"); });
       },
       [](WireBytes& b) { b.Str("01HULID"); }},
      {"/ILobbyService/Cheat_SkipAttendance",
       [&](bool live) {
         return send(live, core.Cheat_SkipAttendance, [] { return Corvel::Wire::Nil{}; });
       },
       [](WireBytes& b) { b.Nil(); }},
      {"/ILobbyService/Cheat_ResetAdRefund",
       [&](bool live) {
         return send(live, core.Cheat_ResetAdRefund, [] { return Corvel::Wire::Nil{}; });
       },
       [](WireBytes& b) { b.Nil(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    ExpectSent(
        c.method, [&] { return c.send(false); }, c.expected);
    const std::size_t before = server.RequestCount();
    const Pending refused = c.send(true);
    try {
      (void)refused();
      ADD_FAILURE() << "the Live form did not refuse";
    } catch (const rt::InvalidOperationException& e) {
      EXPECT_EQ(std::string(e.what()), std::string(c.method + 1) +
                                           " is a test operation, which a Live build does not "
                                           "send.");
    }
    EXPECT_EQ(server.RequestCount(), before);
  }
}

// Room results page by page: the first page is asked with 0 and the minimum time, the next with
// the page mark of the answer before.
TEST_F(LobbyOverLoopbackTest, RoomResultsArePagedWithTheMarkOfThePreviousAnswer) {
  server.Handle("/ILobbyService/Result_Game_Room", [](const RpcRequest&) {
    RpcReply reply;
    WireBytes b;
    b.Array(107).Array(0).Int(2).Timestamp(kNewYearSeconds).Int(40).Nil(96).NewResponseBase();
    reply.body = b.Data();
    return reply;
  });
  auto first = lobby.Result_Game_Room(0, rt::DateTime::MinValue());
  ASSERT_TRUE(PollUntilDone(Started(first)));
  auto page = first.GetResult();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->finTimeType, 2);
  EXPECT_EQ(page->finTime, kNewYear);
  EXPECT_EQ(page->maxCount, 40);
  EXPECT_TRUE(page->gameRoomResultInfoList.empty());
  ExpectSent(
      "/ILobbyService/Result_Game_Room",
      [&] { return Started(lobby.Result_Game_Room(page->finTimeType, page->finTime)); },
      [](WireBytes& b) { b.Array(2).Int(2).Timestamp(kNewYearSeconds); });
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  WireBytes first_page;
  first_page.Array(2).Int(0).UnsetDateTime();
  EXPECT_EQ(Hex(requests[0].body), Hex(first_page.Data()));
}

TEST_F(LobbyOverLoopbackTest, AnAnswerArrivesAfterTheClientThatAskedIsGone) {
  server.Handle("/ILobbyService/Match", [](const RpcRequest&) {
    RpcReply reply;
    reply.delay_ms = 20;
    WireBytes b;
    b.Array(107).Int(2).Int(12).Str("room-9").Nil(7).Array(3).Nil().Array(0).Int(0);
    b.Nil(89).NewResponseBase();
    reply.body = b.Data();
    return reply;
  });
  auto client = std::make_unique<S::LobbyServiceClient>(
      Options(), eng::MessagePackSerializerOptions::Default());
  auto clone = client->Clone(Options());
  auto match = clone->Match(12, true);
  // Both the client and its clone go while the call is in flight.
  client.reset();
  clone.reset();
  ASSERT_TRUE(PollUntilDone(Started(match)));
  auto info = match.GetResult();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->gameType, S::GameType::SOLITAIRE);
  EXPECT_EQ(info->roomId, "room-9");
  ASSERT_NE(info->spinAndGoResult, nullptr);
  EXPECT_TRUE(info->spinAndGoResult->components.empty());
}

// A match answer for league 12, room "room-9".
std::vector<uint8_t> MatchAnswer() {
  WireBytes b;
  b.Array(107).Int(2).Int(12).Str("room-9").Nil(7).Nil().Nil(89).NewResponseBase();
  return b.Data();
}

struct Heard {
  rt::Ref<S::MatchInfo> info;
  bool resumed = false;
};

// Awaits a match and then runs `drop`, which may destroy the client that sent it.
eng::task::Task<void> MatchThenDrop(S::LobbyServiceClient* client, Heard* heard,
                                    std::function<void()> drop) {
  heard->info = co_await client->Match(12, false);
  heard->resumed = true;
  drop();
}

// The code resumed by an answer tears down the client that asked, with a second call of that
// client (or its clone) still in flight; the second answer still arrives. Run under asan.
TEST_F(LobbyOverLoopbackTest, ACallerDestroysItsClientInsideTheAnswer) {
  server.Handle("/ILobbyService/Match", [](const RpcRequest&) {
    RpcReply reply;
    reply.body = MatchAnswer();
    return reply;
  });
  server.Handle("/ILobbyService/GetGame_In_Progress", [](const RpcRequest&) {
    RpcReply reply;
    reply.delay_ms = 30;
    WireBytes b;
    b.Array(107).Int(3).Str("room-7").UnsetDateTime().Bool(true).Int(9).Nil(95);
    b.NewResponseBase();
    reply.body = b.Data();
    return reply;
  });
  struct Case {
    const char* name;
    bool second_from_clone;
    bool drop_clone;
  } cases[] = {{"the client alone", false, false},
               {"the client and its clone, which sent the second call", true, true},
               {"the client, its clone keeps the second call", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto client = std::make_unique<S::LobbyServiceClient>(
        Options(), eng::MessagePackSerializerOptions::Default());
    std::shared_ptr<S::LobbyServiceClient> clone = client->Clone(Options());
    auto second = (c.second_from_clone ? *clone : *client).GetGame_In_Progress();
    Heard heard;
    auto first = MatchThenDrop(client.get(), &heard, [&] {
      client.reset();
      if (c.drop_clone) clone.reset();
    });
    ASSERT_TRUE(PollUntilDone(Started(first)));
    EXPECT_TRUE(heard.resumed);
    EXPECT_EQ(client, nullptr);
    ASSERT_NE(heard.info, nullptr);
    EXPECT_EQ(heard.info->roomId, "room-9");
    ASSERT_TRUE(PollUntilDone(Started(second)));
    auto progress = second.GetResult();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->roomId, "room-7");
    EXPECT_EQ(progress->LeagueCategory(), S::LEAGUE_CATEGORY::SPIN_N_GO);
  }
}

TEST(LobbyClientTest, TheFactoryBuildsTheGeneratedClientAndClonesShareItsCore) {
  (void)GeneratedClientInitializer::TryRegisterProviderFactory();
  auto lobby = Corvel::Wire::CreateClient<S::ILobbyService>(
      {}, eng::MessagePackSerializerOptions::Default());
  auto as_lobby = std::dynamic_pointer_cast<S::LobbyServiceClient>(lobby);
  ASSERT_NE(as_lobby, nullptr);
  EXPECT_EQ(as_lobby->Clone({})->Core(), as_lobby->Core());
  EXPECT_STREQ(S::ILobbyService::kServiceName, "ILobbyService");
  // A client without a channel fails its call instead of sending it.
  auto refused = as_lobby->GetLobbyEvent();
  ASSERT_TRUE(refused.IsFaulted());
  EXPECT_THROW(refused.GetResult(), rt::InvalidOperationException);
}

TEST(GeneratedFormatterTableTest, ServesTheGameEndArgumentsAndTheAttainmentEnum) {
  using Corvel::Wire::ArgumentTuple;
  using GameEndArgs = ArgumentTuple<rt::NStr, int32_t, rt::Ref<S::GameData>, int32_t,
                                    std::optional<Attributes>, std::optional<Attainments>>;
  const auto& table = GeneratedFormatterResolver::Instance();
  const auto* game_end = table.GetFormatter<GameEndArgs>();
  ASSERT_NE(game_end, nullptr);
  EXPECT_NE(table.GetFormatter<Attainments>(), nullptr);
  EXPECT_NE(table.GetFormatter<Attributes>(), nullptr);
  const auto* attain = table.GetFormatter<S::QUEST_GAME_ATTAIN>();
  ASSERT_NE(attain, nullptr);
  EXPECT_EQ(table.GetFormatter<S::GameData>(), nullptr);  // records fall through

  eng::MessagePackWriter writer;
  game_end->write(writer, GameEndArgs("r", 1, nullptr, 0, Attributes{}, std::nullopt));
  EXPECT_EQ(Hex(writer.Bytes()), "96 A1 72 01 C0 00 80 C0");
  eng::MessagePackWriter enum_writer;
  attain->write(enum_writer, S::QUEST_GAME_ATTAIN::PENTROLL_FOUR_SAME_6);
  EXPECT_EQ(Hex(enum_writer.Bytes()), "CD 01 9C");
}

}  // namespace
