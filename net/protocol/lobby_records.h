// The lobby and its leagues: the full lobby state returned on entering the lobby, the light
// refresh, the league record with its entry, prize, free-entry, spin-and-go and free-roll parts,
// the quick-result and spin-and-go answers, and the matching answer.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "net/protocol/base_response.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shared_values.h"
#include "net/protocol/vip_records.h"

namespace Corvel::Shared {

RT_ENUM(ADS_CATEGORY, int32_t, (ADS_FREE_ENTRY, 0))

// Free and advertisement entries of a league. Keys 7 to 9 are computed from the counts: the
// server writes them, the client writes its own values and skips them when reading.
struct Info_Free_Entry {
  int32_t freeEntryDaily = 0;
  int32_t adsEntryDaily = 0;
  int32_t vipAdsEntryDaily = 0;
  int32_t userFreeEntryCount = 0;
  int32_t userAdsEntryCount = 0;
  int32_t userVipAdsEntryDaily = 0;
  // Earliest time of the next advertisement entry.
  rt::DateTime nextAvilableAdsTime;

  bool IsAvailableFreeEntry() const { return userFreeEntryCount < freeEntryDaily; }
  bool IsAvailableAdsEntry() const {
    return userAdsEntryCount + userVipAdsEntryDaily < adsEntryDaily + vipAdsEntryDaily;
  }
  bool IsAvailableVipAdsEntry() const { return userVipAdsEntryDaily < vipAdsEntryDaily; }

  template <class V>
  static void Describe(V& v) {
    using R = Info_Free_Entry;
    v.Type(rt::RecordType("Corvel.Shared.Info_Free_Entry"));
    v.Member(rt::Field("freeEntryDaily", &R::freeEntryDaily).Key(0));
    v.Member(rt::Field("adsEntryDaily", &R::adsEntryDaily).Key(1));
    v.Member(rt::Field("vipAdsEntryDaily", &R::vipAdsEntryDaily).Key(2));
    v.Member(rt::Field("userFreeEntryCount", &R::userFreeEntryCount).Key(3));
    v.Member(rt::Field("userAdsEntryCount", &R::userAdsEntryCount).Key(4));
    v.Member(rt::Field("userVipAdsEntryDaily", &R::userVipAdsEntryDaily).Key(5));
    v.Member(rt::Field("nextAvilableAdsTime", &R::nextAvilableAdsTime).Key(6));
    v.Member(rt::Property("IsAvailableFreeEntry", &R::IsAvailableFreeEntry).Key(7));
    v.Member(rt::Property("IsAvailableAdsEntry", &R::IsAvailableAdsEntry).Key(8));
    v.Member(rt::Property("IsAvailableVipAdsEntry", &R::IsAvailableVipAdsEntry).Key(9));
  }
};

// Spin-and-go prizes of a league.
struct Info_Spin_And_Go {
  rt::Ref<ItemTypeValue> winnerReward;
  rt::Ref<ItemTypeValue> maxRouletteReward;
  rt::Ref<ItemTypeValue> upToReward;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Spin_And_Go;
    v.Type(rt::RecordType("Corvel.Shared.Info_Spin_And_Go"));
    v.Member(rt::Field("winnerReward", &R::winnerReward).Key(0));
    v.Member(rt::Field("maxRouletteReward", &R::maxRouletteReward).Key(1));
    v.Member(rt::Field("upToReward", &R::upToReward).Key(2));
  }
};

// enablePlayCount free-roll plays left, settlementDateTime when the free roll settles,
// addedVipPlayCount extra plays granted by the VIP tier.
struct Info_Free_Roll {
  int32_t enablePlayCount = 0;
  rt::DateTime settlementDateTime;
  int32_t addedVipPlayCount = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Free_Roll;
    v.Type(rt::RecordType("Corvel.Shared.Info_Free_Roll"));
    v.Member(rt::Field("enablePlayCount", &R::enablePlayCount).Key(0));
    v.Member(rt::Field("settlementDateTime", &R::settlementDateTime).Key(1));
    v.Member(rt::Field("addedVipPlayCount", &R::addedVipPlayCount).Key(2));
  }
};

// One league of the lobby. Keys 3, 24 to 28, 31 to 99, 102 to 109 and 111 to 119 are unused;
// the record travels as 124 elements whatever its state.
struct League {
  using RankRewardTable = rt::Dictionary<int32_t, rt::NList<ItemTypeValue>>;
  using FreeRollRewardTable = rt::Dictionary<rt::NStr, rt::NList<ItemTypeValue>>;

  // The argument of Match and the other league operations.
  int32_t Id = 0;
  Corvel::Shared::GameType GameType{};
  // Categories NONE and LEAGUE_TUTORIAL are tutorial leagues.
  LEAGUE_CATEGORY Category = LEAGUE_CATEGORY::NONE;
  int32_t DisplayOrder = 0;
  // Players per room.
  int32_t Capacity = 0;
  int32_t WinType = 0;
  // The gem prize when the league pays no cash prize.
  int32_t PrizeGem = 0;
  rt::Decimal PrizeCash;
  int32_t EntryFeeGem = 0;
  rt::Decimal EntryFeeCash;
  int32_t EntryFeeSale = 0;
  int32_t UnlockLevel = 0;
  std::optional<RankRewardTable> RankRewards;
  // Seconds until the league closes, counted from receipt; 0 or less: no time limit.
  int32_t RemainSec = 0;
  int32_t LableUi = 0;
  int32_t LableQuestionIcon = 0;
  int32_t HighlightAnimation = 0;
  // Above 0: the player may hold extra rooms of this league (Match with extraJoin).
  int32_t ExtraRoomCount = 0;
  bool IsMaintenance = false;
  int32_t DisplayEntryFeeGem = 0;
  rt::Decimal DisplayEntryFeeCash;
  std::optional<FreeRollRewardTable> RankRewardsFreeRoll;
  int32_t QuickResultToastTime = 0;
  int32_t LimitPendingRoomCount = 0;
  bool IsAvailableEntry = false;
  rt::Ref<Corvel::Shared::Info_Free_Entry> Info_Free_Entry;
  // Seconds until a friends' room of this league closes, counted from receipt.
  int32_t FriendLeagueTimer = 0;
  rt::Ref<Corvel::Shared::Info_Spin_And_Go> Info_Spin_And_Go;
  rt::Ref<Corvel::Shared::Info_Free_Roll> Info_Free_Roll;
  bool HasRewardedAds = false;
  int32_t RewardedAdsCount = 0;
  rt::Decimal RewardedAdsRatio;

  // When the league closes, for a league received at receivedAt.
  rt::DateTime EndTime(const rt::DateTime& receivedAt) const {
    return receivedAt.AddSeconds(RemainSec);
  }
  // When a friends' room of the league closes, for a league received at receivedAt.
  rt::DateTime FriendRoomEndTime(const rt::DateTime& receivedAt) const {
    return receivedAt.AddSeconds(FriendLeagueTimer);
  }
  bool IsTimeLimited() const { return RemainSec > 0; }
  bool AllowsExtraRooms() const { return ExtraRoomCount > 0; }
  // The prize as one reward: a cash prize above 0 is real cash when the entry fee is cash and
  // bonus cash otherwise; without one, the gem prize.
  ItemTypeValue Prize() const {
    if (PrizeCash > rt::Decimal::Zero) {
      return ItemTypeValue(
          EntryFeeCash > rt::Decimal::Zero ? REWARD_TYPE::REAL_CASH : REWARD_TYPE::CASH, PrizeCash);
    }
    return ItemTypeValue(REWARD_TYPE::GEM, rt::Decimal(PrizeGem));
  }

  template <class V>
  static void Describe(V& v) {
    using R = League;
    v.Type(rt::RecordType("Corvel.Shared.League"));
    v.Member(rt::Field("Id", &R::Id).Key(0));
    v.Member(rt::Field("GameType", &R::GameType).Key(1));
    v.Member(rt::Field("Category", &R::Category).Key(2));
    v.Member(rt::Field("DisplayOrder", &R::DisplayOrder).Key(4));
    v.Member(rt::Field("Capacity", &R::Capacity).Key(5));
    v.Member(rt::Field("WinType", &R::WinType).Key(6));
    v.Member(rt::Field("PrizeGem", &R::PrizeGem).Key(7));
    v.Member(rt::Field("PrizeCash", &R::PrizeCash).Key(8));
    v.Member(rt::Field("EntryFeeGem", &R::EntryFeeGem).Key(9));
    v.Member(rt::Field("EntryFeeCash", &R::EntryFeeCash).Key(10));
    v.Member(rt::Field("EntryFeeSale", &R::EntryFeeSale).Key(11));
    v.Member(rt::Field("UnlockLevel", &R::UnlockLevel).Key(12));
    v.Member(rt::Field("RankRewards", &R::RankRewards).Key(13));
    v.Member(rt::Field("RemainSec", &R::RemainSec).Key(14));
    v.Member(rt::Field("LableUi", &R::LableUi).Key(15));
    v.Member(rt::Field("LableQuestionIcon", &R::LableQuestionIcon).Key(16));
    v.Member(rt::Field("HighlightAnimation", &R::HighlightAnimation).Key(17));
    v.Member(rt::Field("ExtraRoomCount", &R::ExtraRoomCount).Key(18));
    v.Member(rt::Field("IsMaintenance", &R::IsMaintenance).Key(19));
    v.Member(rt::Field("DisplayEntryFeeGem", &R::DisplayEntryFeeGem).Key(20));
    v.Member(rt::Field("DisplayEntryFeeCash", &R::DisplayEntryFeeCash).Key(21));
    v.Member(rt::Field("RankRewardsFreeRoll", &R::RankRewardsFreeRoll).Key(22));
    v.Member(rt::Field("QuickResultToastTime", &R::QuickResultToastTime).Key(23));
    v.Member(rt::Field("LimitPendingRoomCount", &R::LimitPendingRoomCount).Key(29));
    v.Member(rt::Field("IsAvailableEntry", &R::IsAvailableEntry).Key(30));
    v.Member(rt::Field("Info_Free_Entry", &R::Info_Free_Entry).Key(100));
    v.Member(rt::Field("FriendLeagueTimer", &R::FriendLeagueTimer).Key(101));
    v.Member(rt::Field("Info_Spin_And_Go", &R::Info_Spin_And_Go).Key(110));
    v.Member(rt::Field("Info_Free_Roll", &R::Info_Free_Roll).Key(120));
    v.Member(rt::Field("HasRewardedAds", &R::HasRewardedAds).Key(121));
    v.Member(rt::Field("RewardedAdsCount", &R::RewardedAdsCount).Key(122));
    v.Member(rt::Field("RewardedAdsRatio", &R::RewardedAdsRatio).Key(123));
  }
};

// A league with the ids of the rooms its quick result covers (key 1000: 1001 elements).
struct League_Quick_Result : League {
  rt::NList<rt::NStr> RoomIds;

  template <class V>
  static void Describe(V& v) {
    using R = League_Quick_Result;
    v.Type(rt::RecordType("Corvel.Shared.League_Quick_Result").Base<League>());
    v.Member(rt::Field("RoomIds", &R::RoomIds).Key(1000));
  }
};

// Advertisement options of one league, by league Id.
struct LeagueAds {
  int32_t Id = 0;
  bool HasRewardedAds = false;
  int32_t RewardedAdsCount = 0;
  rt::Decimal RewardedAdsRatio;
  bool HasAdRefund = false;

  template <class V>
  static void Describe(V& v) {
    using R = LeagueAds;
    v.Type(rt::RecordType("Corvel.Shared.LeagueAds"));
    v.Member(rt::Field("Id", &R::Id).Key(0));
    v.Member(rt::Field("HasRewardedAds", &R::HasRewardedAds).Key(1));
    v.Member(rt::Field("RewardedAdsCount", &R::RewardedAdsCount).Key(2));
    v.Member(rt::Field("RewardedAdsRatio", &R::RewardedAdsRatio).Key(3));
    v.Member(rt::Field("HasAdRefund", &R::HasAdRefund).Key(4));
  }
};

// A content switch.
struct Contents {
  rt::NStr key;
  int32_t is_on = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Contents;
    v.Type(rt::RecordType("Corvel.Shared.Contents"));
    v.Member(rt::Field("key", &R::key).Key(0));
    v.Member(rt::Field("is_on", &R::is_on).Key(1));
  }
};

// A room whose result the player has not seen yet; a tutorial room's leaderboard opens without
// a close button.
struct NoticeRoom {
  rt::NStr roomId;
  bool isTutorial = false;

  template <class V>
  static void Describe(V& v) {
    using R = NoticeRoom;
    v.Type(rt::RecordType("Corvel.Shared.NoticeRoom"));
    v.Member(rt::Field("roomId", &R::roomId).Key(0));
    v.Member(rt::Field("isTutorial", &R::isTutorial).Key(1));
  }
};

// The player's invitation code with the rewards for inviting and for being referred, the codes
// left of maxCodeCount and the number of rewarded referrals.
struct InviteInfo {
  bool myPromoUsed = false;
  rt::NStr myInviteCode;
  rt::NList<ItemTypeValue> rewardsInvite;
  rt::NList<ItemTypeValue> rewardsReferral;
  int32_t remainCodeCount = 0;
  int32_t maxCodeCount = 0;
  int32_t rewardReferralCount = 0;

  template <class V>
  static void Describe(V& v) {
    using R = InviteInfo;
    v.Type(rt::RecordType("Corvel.Shared.InviteInfo"));
    v.Member(rt::Field("myPromoUsed", &R::myPromoUsed).Key(0));
    v.Member(rt::Field("myInviteCode", &R::myInviteCode).Key(1));
    v.Member(rt::Field("rewardsInvite", &R::rewardsInvite).Key(2));
    v.Member(rt::Field("rewardsReferral", &R::rewardsReferral).Key(3));
    v.Member(rt::Field("remainCodeCount", &R::remainCodeCount).Key(4));
    v.Member(rt::Field("maxCodeCount", &R::maxCodeCount).Key(5));
    v.Member(rt::Field("rewardReferralCount", &R::rewardReferralCount).Key(6));
  }
};

// The answer to LobbyEnter: the whole lobby state for the chosen classification.
struct LobbyInfo : Base_Response {
  using BenefitTable = rt::Dictionary<VIP_TIER, rt::Ref<Benefits_Vip>>;

  rt::Ref<Corvel::Shared::UserInfo> userInfo;
  rt::NList<ItemTypeValue> dailyReward;
  // Seconds until the daily reward can be taken.
  int32_t dailyRewardRemainSec = 0;
  // Advertisement rewards left today.
  int32_t adViewRemainCount = 0;
  rt::NList<ItemTypeValue> adViewReward;
  // Seconds until the next advertisement reward.
  int32_t adViewRemainSec = 0;
  rt::Ref<InviteInfo> inviteInfo;
  int32_t addDDPoint = 0;
  rt::Ref<NoticeRoom> noticeRoom;
  bool isReplayPlay = false;
  rt::NList<ItemTypeValue> pushReward;
  rt::NList<League> listLeagues;
  // The first page of room results.
  rt::Ref<List_Game_Room_Result_Info> roomResults;
  rt::Ref<LobbyEvent> lobbyEvent;
  rt::Ref<Attendance_Basic> getAttandance;
  rt::NList<Notice> noticeList;
  rt::Ref<Data_Current_Withdrawal> currentWithdrawalData;
  bool isShowRateUs = false;
  bool isPromoCode = false;
  std::optional<BenefitTable> dicBenefits;
  rt::NList<UserItem> userItems;
  // Content switches.
  rt::NList<Contents> contents;
  rt::Ref<CashMine> infoCashMine;
  rt::Ref<Info_Res_Vip_Cash_Bounce_Back> cashBounceBackInfo;
  rt::Ref<Info_Res_Vip_Cash_Bounce_Back_Pot> cashBounceBackPotInfo;
  rt::NList<LeagueAds> listLeagueAds;
  rt::Ref<AdRefundInfo> adReundInfo;

  // Outside the wire form.
  rt::Decimal vipMileageLastMonth;

  template <class V>
  static void Describe(V& v) {
    using R = LobbyInfo;
    v.Type(rt::RecordType("Corvel.Shared.LobbyInfo").Base<Base_Response>());
    v.Member(rt::Field("userInfo", &R::userInfo).Key(0));
    v.Member(rt::Field("dailyReward", &R::dailyReward).Key(1));
    v.Member(rt::Field("dailyRewardRemainSec", &R::dailyRewardRemainSec).Key(2));
    v.Member(rt::Field("adViewRemainCount", &R::adViewRemainCount).Key(3));
    v.Member(rt::Field("adViewReward", &R::adViewReward).Key(4));
    v.Member(rt::Field("adViewRemainSec", &R::adViewRemainSec).Key(5));
    v.Member(rt::Field("inviteInfo", &R::inviteInfo).Key(6));
    v.Member(rt::Field("addDDPoint", &R::addDDPoint).Key(7));
    v.Member(rt::Field("noticeRoom", &R::noticeRoom).Key(8));
    v.Member(rt::Field("isReplayPlay", &R::isReplayPlay).Key(9));
    v.Member(rt::Field("pushReward", &R::pushReward).Key(10));
    v.Member(rt::Field("listLeagues", &R::listLeagues).Key(11));
    v.Member(rt::Field("roomResults", &R::roomResults).Key(12));
    v.Member(rt::Field("lobbyEvent", &R::lobbyEvent).Key(13));
    v.Member(rt::Field("getAttandance", &R::getAttandance).Key(14));
    v.Member(rt::Field("noticeList", &R::noticeList).Key(15));
    v.Member(rt::Field("currentWithdrawalData", &R::currentWithdrawalData).Key(16));
    v.Member(rt::Field("isShowRateUs", &R::isShowRateUs).Key(17));
    v.Member(rt::Field("isPromoCode", &R::isPromoCode).Key(18));
    v.Member(rt::Field("dicBenefits", &R::dicBenefits).Key(19));
    v.Member(rt::Field("userItems", &R::userItems).Key(20));
    v.Member(rt::Field("contents", &R::contents).Key(21));
    v.Member(rt::Field("infoCashMine", &R::infoCashMine).Key(22));
    v.Member(rt::Field("cashBounceBackInfo", &R::cashBounceBackInfo).Key(23));
    v.Member(rt::Field("cashBounceBackPotInfo", &R::cashBounceBackPotInfo).Key(24));
    v.Member(rt::Field("listLeagueAds", &R::listLeagueAds).Key(25));
    v.Member(rt::Field("adReundInfo", &R::adReundInfo).Key(26));
    v.Member(rt::Field("vipMileageLastMonth", &R::vipMileageLastMonth).Ignored());
  }
};

// The light lobby refresh: leagues, lobby events and content switches.
struct Lite_Lobby_Info : Base_Response {
  rt::NList<League> listLeagues;
  rt::Ref<LobbyEvent> lobbyEvent;
  rt::NList<Contents> contents;

  template <class V>
  static void Describe(V& v) {
    using R = Lite_Lobby_Info;
    v.Type(rt::RecordType("Corvel.Shared.Lite_Lobby_Info").Base<Base_Response>());
    v.Member(rt::Field("listLeagues", &R::listLeagues).Key(0));
    v.Member(rt::Field("lobbyEvent", &R::lobbyEvent).Key(1));
    v.Member(rt::Field("contents", &R::contents).Key(2));
  }
};

struct ListLeague : Base_Response {
  int32_t userLevel = 0;
  rt::NList<League> listLeagues;

  template <class V>
  static void Describe(V& v) {
    using R = ListLeague;
    v.Type(rt::RecordType("Corvel.Shared.ListLeague").Base<Base_Response>());
    v.Member(rt::Field("userLevel", &R::userLevel).Key(0));
    v.Member(rt::Field("listLeagues", &R::listLeagues).Key(1));
  }
};

struct League_Res_Quick_Result : Base_Response {
  rt::Ref<Corvel::Shared::League_Quick_Result> League_Quick_Result;

  template <class V>
  static void Describe(V& v) {
    using R = League_Res_Quick_Result;
    v.Type(rt::RecordType("Corvel.Shared.League_Res_Quick_Result").Base<Base_Response>());
    v.Member(rt::Field("League_Quick_Result", &R::League_Quick_Result).Key(0));
  }
};

// One component of a spin-and-go prize roulette; probability is its chance as text.
struct Component_Spin_And_Go_Roulette {
  int32_t idx = 0;
  rt::Ref<ItemTypeValue> reward;
  rt::NStr probability;

  // Outside the wire form.
  rt::Decimal rewardValue;

  template <class V>
  static void Describe(V& v) {
    using R = Component_Spin_And_Go_Roulette;
    v.Type(rt::RecordType("Corvel.Shared.Component_Spin_And_Go_Roulette"));
    v.Member(rt::Field("idx", &R::idx).Key(0));
    v.Member(rt::Field("reward", &R::reward).Key(1));
    v.Member(rt::Field("probability", &R::probability).Key(2));
    v.Member(rt::Field("rewardValue", &R::rewardValue).Ignored());
  }
};

// The prize roulette's result: pickIdx is the index of the chosen component.
struct Result_Spin_And_Go {
  rt::Ref<ItemTypeValue> winnerReward;
  rt::NList<Component_Spin_And_Go_Roulette> components;
  int32_t pickIdx = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Result_Spin_And_Go;
    v.Type(rt::RecordType("Corvel.Shared.Result_Spin_And_Go"));
    v.Member(rt::Field("winnerReward", &R::winnerReward).Key(0));
    v.Member(rt::Field("components", &R::components).Key(1));
    v.Member(rt::Field("pickIdx", &R::pickIdx).Key(2));
  }
};

struct Components_Res_Spin_And_Go : Base_Response {
  rt::NList<Component_Spin_And_Go_Roulette> components;

  template <class V>
  static void Describe(V& v) {
    using R = Components_Res_Spin_And_Go;
    v.Type(rt::RecordType("Corvel.Shared.Components_Res_Spin_And_Go").Base<Base_Response>());
    v.Member(rt::Field("components", &R::components).Key(0));
  }
};

struct Winners_Res_Spin_And_Go_Top : Base_Response {
  rt::NList<Winner_Spin_And_Go_Top> topWinners;

  template <class V>
  static void Describe(V& v) {
    using R = Winners_Res_Spin_And_Go_Top;
    v.Type(rt::RecordType("Corvel.Shared.Winners_Res_Spin_And_Go_Top").Base<Base_Response>());
    v.Member(rt::Field("topWinners", &R::topWinners).Key(0));
  }
};

struct Result_Res_Spin_And_Go : Base_Response {
  rt::Ref<Result_Spin_And_Go> spinAndGoResult;

  template <class V>
  static void Describe(V& v) {
    using R = Result_Res_Spin_And_Go;
    v.Type(rt::RecordType("Corvel.Shared.Result_Res_Spin_And_Go").Base<Base_Response>());
    v.Member(rt::Field("spinAndGoResult", &R::spinAndGoResult).Key(0));
  }
};

// The matching answer: the room to open with GameStart; keys 3 to 9 are unused and key 10
// carries a spin-and-go league's prize roulette.
struct MatchInfo : Base_Response {
  Corvel::Shared::GameType gameType{};
  int32_t leagueId = 0;
  rt::NStr roomId;
  rt::Ref<Result_Spin_And_Go> spinAndGoResult;

  template <class V>
  static void Describe(V& v) {
    using R = MatchInfo;
    v.Type(rt::RecordType("Corvel.Shared.MatchInfo").Base<Base_Response>());
    v.Member(rt::Field("gameType", &R::gameType).Key(0));
    v.Member(rt::Field("leagueId", &R::leagueId).Key(1));
    v.Member(rt::Field("roomId", &R::roomId).Key(2));
    v.Member(rt::Field("spinAndGoResult", &R::spinAndGoResult).Key(10));
  }
};

// adsId is the id to pass to MatchByAds or GameQuickStartByAds.
struct League_Res_Ads_For_Free_Entry : Base_Response {
  int64_t adsId = 0;

  template <class V>
  static void Describe(V& v) {
    using R = League_Res_Ads_For_Free_Entry;
    v.Type(rt::RecordType("Corvel.Shared.League_Res_Ads_For_Free_Entry").Base<Base_Response>());
    v.Member(rt::Field("adsId", &R::adsId).Key(0));
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in lobby_records_codec.cpp
// and lobby_answers_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Free_Entry);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Spin_And_Go);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Free_Roll);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::League);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::League_Quick_Result);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::LeagueAds);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Contents);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::NoticeRoom);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::InviteInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::LobbyInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Lite_Lobby_Info);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::ListLeague);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::League_Res_Quick_Result);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Component_Spin_And_Go_Roulette);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Result_Spin_And_Go);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Components_Res_Spin_And_Go);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Winners_Res_Spin_And_Go_Top);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Result_Res_Spin_And_Go);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::MatchInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::League_Res_Ads_For_Free_Entry);
