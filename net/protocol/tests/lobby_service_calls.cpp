// The lobby service's first 64 operations as the loopback tests call them, and the records
// they send.
#include <vector>

#include "net/protocol/tests/lobby_service_calls.h"

namespace lobby_service_calls {

using protocol_test::Started;

// Wraps one gem reward in a list, because the minigame ad reward operations take a list of
// rewards. The expected side must use the same count: Gems(5) goes with PackGems(b, 5).
rt::NList<S::ItemTypeValue> Gems(int32_t count) {
  return rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::GEM, count)});
}
// Appends the list as a single value: an array of one record, the record being an array of three.
// For count 5 that is [[1, "5", 0]]: the GEM type as 1, the count as text although it comes in as
// an int32_t, and a 0 for an element that Gems passes no value for. It writes no argument array,
// so the caller must already have counted this list as one element.
void PackGems(WireBytes& b, int32_t count) {
  b.Array(1).Array(3).Int(1).Str(std::to_string(count)).Int(0);
}

// Builds a new claim on each call with two fields filled. They land at positions 0 and 6 of the
// packed record, so a field that is dropped when empty, or written out of place, changes the
// bytes.
rt::Ref<S::Info_Raffle_Claim> Claim() {
  auto claim = rt::New<S::Info_Raffle_Claim>();
  claim->firstName = "Ann";
  claim->zipCode = "94105";
  return claim;
}
// The claim above: ten elements, the record array itself.
void PackClaim(WireBytes& b) {
  // The places add up to the array length: 1 + 1 + 1 + 3 + 1 + 3 = 10. Fields that Claim leaves
  // alone still take a place, as nil or, for the date, as the unset date value. If the record
  // gains a field, the header and this chain must change together.
  b.Array(10).Str("Ann").Nil().UnsetDateTime().Nil(3).Str("94105").Nil(3);
}

// Create makes the record from a game type, a number and two raw bytes, and rt::New puts it in the
// reference-held form that TutorialGameEnd and FreeRollGameEnd take. PackLog must list the same
// three values.
rt::Ref<S::GameData> Log() {
  return rt::New<S::GameData>(
      S::GameData::Create(S::GameType::SOLITAIRE, 3, rt::NList<uint8_t>({1, 2})));
}
void PackLog(WireBytes& b) {
  // SOLITAIRE travels as 2, and the byte list as a MessagePack binary, not as an array of
  // integers. The whole record is 93 02 03 C4 02 01 02; as an array, its last part would be 92 01
  // 02.
  b.Array(3).Int(2).Int(3).Bin({1, 2});
}

// Both coordinates are exact in binary (37.5 and -122.25 need no rounding), so the same literals
// on the expected side give the same bits. Fields that are not assigned here keep their defaults,
// which PackLocation still has to write.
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
  // The first eight of the thirteen elements. A float32 takes five bytes starting with CA, while a
  // double would take nine starting with CB, so a coordinate widened on its way out fails the
  // comparison.
  b.Array(13).Int(1).Float(37.5f).Float(-122.25f).Str("US").Str("CA").Int(1).Int(0).Int(0);
  // The other five elements are the untouched fields: two nil, two zeros and an unset date, which
  // makes 8 + 2 + 2 + 1 = 13.
  b.Nil(2).Int(0).Int(0).UnsetDateTime();
}

// Each entry pairs a call with the bytes of its request body. The shape of the body depends on the
// number of arguments: none is a single nil, one is the bare value with no array around it, and
// two or more are an array whose header gives their number. The lambdas capture nothing, so the
// table may outlive this function, and arguments such as Claim() are built when an entry is sent.
// A new operation needs its entry here or in SecondCalls, and the total checked by the test must
// grow with it.
std::vector<Call> FirstCalls() {
  return {
      {"/ILobbyService/LobbyEnter", false,
       [](S::LobbyServiceClient& c) {
         // An enum argument is sent as its number, so CASH is a bare 2.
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
         // The header counts the claim as one element, although PackClaim then adds an array of
         // ten inside it. The order matters: the header, the 7, then the claim.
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
         // The same minigame id, sent as 6, serves all the minigame entries, including those for
         // roulette, cards and fruit. These entries check how the id is encoded, not whether it
         // suits the operation.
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
         // The added flag changes the shape of the body as well as its length: MinigamePlayGacha
         // sends a bare 6, this one sends [6, false].
         return Started(c.MinigamePlayGacha_V2(S::MINIGAME_ID::BUMBLEBEE_7_19, false));
       },
       [](WireBytes& b) { b.Array(2).Int(6).Bool(false); }},
      {"/ILobbyService/MinigameGachaAdsReward", false,
       [](S::LobbyServiceClient& c) {
         return Started(c.MinigameGachaAdsReward(S::MINIGAME_ID::BUMBLEBEE_7_19, Gems(5)));
       },
       [](WireBytes& b) {
         // The full body is [6, [[1, "5", 0]]], in bytes 92 06 91 93 01 A1 35 00. PackGems must
         // come last, as it appends the second element.
         b.Array(2).Int(6);
         PackGems(b, 5);
       }},
      {"/ILobbyService/MinigameGetBumbleBeeAdsReward", false,
       [](S::LobbyServiceClient& c) {
         // A null list is still an argument: it keeps its place in the array of two and is sent as
         // nil, which differs from the empty array that a list without elements would give.
         return Started(c.MinigameGetBumbleBeeAdsReward(S::MINIGAME_ID::BUMBLEBEE_7_19, nullptr));
       },
       [](WireBytes& b) { b.Array(2).Int(6).Nil(); }},
      {"/ILobbyService/MinigameGetFruitSliceAdsReward", false,
       [](S::LobbyServiceClient& c) {
         // 9000000000 does not fit in 32 bits. If it were narrowed on the way it would arrive as
         // 410065408, so this value proves that the argument stays 64 bits wide.
         return Started(
             c.MinigameGetFruitSliceAdsReward(S::MINIGAME_ID::BUMBLEBEE_7_19, 9000000000, Gems(5)));
       },
       [](WireBytes& b) {
         // Two elements are written here and PackGems supplies the third.
         b.Array(3).Int(6).Int(9000000000);
         PackGems(b, 5);
       }},
      {"/ILobbyService/MinigamePlayBumbleBee", false,
       [](S::LobbyServiceClient& c) {
         // The values are chosen to differ in encoding: 300 needs a 16-bit form (CD 01 2C) and -2
         // is a single negative byte (FE). Swapped arguments or a lost sign would therefore change
         // the body.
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
         // The list stays one argument, a nested array of three in its given order, so the outer
         // header says 3 for the id, the large number and the list. That the inner header also
         // says 3 is a coincidence.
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
         // The two neighbouring flags have opposite values, so passing them on in the wrong order
         // would be noticed.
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
         // The six arguments cover a string, integers, a record and two dictionaries. 65536 is the
         // first value that no longer fits in 16 bits, which forces the 32-bit form CE 00 01 00
         // 00. Each dictionary holds one pair, so the expected bytes do not depend on the order in
         // which entries are visited.
         return Started(c.TutorialGameEnd("roomId", 300, Log(), 65536, Attributes({{1, 250}}),
                                          Attainments({{S::QUEST_GAME_ATTAIN::PATTERN_X, 3}})));
       },
       [](WireBytes& b) {
         // Six elements: two here, the log as the third, and three more after it.
         b.Array(6).Str("roomId").Int(300);
         PackLog(b);
         // A map header counts pairs, not values: Map(1) is followed by one key and one value. The
         // enum key PATTERN_X is written as its number, 142, just like an enum argument.
         b.Int(65536).Map(1).Int(1).Int(250).Map(1).Int(142).Int(3);
       }},
      {"/ILobbyService/TutorialComplete", false,
       [](S::LobbyServiceClient& c) { return Started(c.TutorialComplete(true)); },
       [](WireBytes& b) { b.Bool(true); }},
      {"/ILobbyService/TutorialStepUpdate", false,
       [](S::LobbyServiceClient& c) {
         // The step is an enum as well, and T2_END goes out as a bare 4.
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
         // The same arguments as TutorialGameEnd, but with the dictionaries in their two empty
         // forms: std::nullopt for one that is absent, and Attainments{} for one that is present
         // without entries.
         return Started(
             c.FreeRollGameEnd("roomId", 300, Log(), 65536, std::nullopt, Attainments{}));
       },
       [](WireBytes& b) {
         b.Array(6).Str("roomId").Int(300);
         PackLog(b);
         // The two forms must stay apart on the wire: the absent dictionary is nil (C0), the empty
         // one is a map of zero pairs (80). Both take a place, so the header is still 6.
         b.Int(65536).Nil().Map(0);
       }},
  };
}

}  // namespace lobby_service_calls
