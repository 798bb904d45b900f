// The per-call table's event, quest, reward, mini-game, VIP, meta-game, shop-log, profile and
// test-call rows.
#include <vector>

#include "netclient/calls/tests/per_call_table.h"

namespace per_call_table {

// A method's name does not settle its path. GetReward_Level_Up must send GetReward_Level_Up_V3,
// and the test's kNeverSent list holds both the plain path and the _V2 one, so a row expecting
// either of those would fail there even if the call did send it. GetReward_Attendance,
// Complete_Lobby_Quest, PlayMinigameGacha, MinigameStartFruitSlice and MinigamePlayBumbleBee
// follow the same pattern with _V2 paths. Complete_Lobby_Event and Complete_Lobby_Event_V2 differ:
// they are two methods, each with its own row and path. Changing a path here can therefore mean
// changing kNeverSent as well.
std::vector<CallCase> EventToProfileCalls() {
  using M = S::MINIGAME_ID;
  using Rewards = S::ILobbyService::Rewards;
  // Null and empty lists stay apart: MinigameGetBumbleBeeAdsReward passes nullptr and expects
  // [6,nil], while MinigameGachaAdsReward passes Rewards::Empty() and expects [2,[]]. As the only
  // argument an empty list is sent bare, so ClaimCustomGiftReward expects [] where a call without
  // arguments expects nil. Ids such as 9000000003 lie above 2147483647, the largest signed 32-bit
  // value, so a call that narrowed them would fail its row. With CORVEL_TEST_CALLS on, three more
  // rows close the list; together with TestGameStart in the other list they make up the four test
  // calls that the second test counts.
  return {
      // events, quests, rewards and mini-games
      ROW(GetLobbyEvent, (), "ILobbyService/GetLobbyEvent", "nil", None),
      ROW(GetEventList, (), "ILobbyService/GetEventList", "nil", Clean),
      ROW(Complete_Lobby_Event, (51, true), "ILobbyService/Complete_Lobby_Event", "[51,true]", Clean),
      ROW(Complete_Lobby_Event_V2, (51, false, 2), "ILobbyService/Complete_Lobby_Event_V2", "[51,false,2]", Clean),
      ROW(PlayEventRoulette, (52, 1), "ILobbyService/EventRoulette", "[52,1]", Clean),
      ROW(GetLobbyQuest, (), "ILobbyService/GetLobbyQuest", "nil", None),
      ROW(GetLobbyAchieve, (), "ILobbyService/GetLobbyAchieve", "nil", Default),
      ROW(Complete_Lobby_Quest, (53, 2, true), "ILobbyService/Complete_Lobby_Quest_V2", "[53,2,true]", Clean),
      ROW(Complete_Lobby_Seasonal, (54, 3), "ILobbyService/Complete_Lobby_Seasonal", "[54,3]", Clean),
      ROW(ClearRedDot, (S::RedDotType::QUEST_COMPLETE), "ILobbyService/ClearReddot", "2", None),
      ROW(GetAttendanceInfo, (), "ILobbyService/GetAttendanceInfo", "nil", Clean),
      ROW(GetReward_Attendance, (Attendance(3, 7, 5), false, true), "ILobbyService/GetReward_Attendance_V2",
          "[3,7,5,false,true]", Clean),
      ROW(GetReward_Daily, (), "ILobbyService/GetReward_Daily", "nil", Clean),
      ROW(GetReward_Ad_View, (), "ILobbyService/GetReward_Ad_View", R"("")", Clean),
      ROW(CheckPromoCode, ("PROMO"), "ILobbyService/CheckPromoCode", R"("PROMO")", Clean),
      ROW(UsePromoCode, ("PROMO", true), "ILobbyService/UsePromoCode", R"(["PROMO",true])", Clean),
      ROW(GetReferralReward, (false), "ILobbyService/GetReferralReward", "false", Clean),
      ROW(CheckReward_Level_Up, (), "ILobbyService/CheckReward_Level_Up", "nil", None),
      ROW(GetReward_Level_Up, (true, false), "ILobbyService/GetReward_Level_Up_V3", "[true,false]", Clean),
      ROW(SetRateUs, (), "ILobbyService/SetRateUs", "nil", Clean),
      ROW(ClaimCustomGiftReward, (Rewards::Empty()), "ILobbyService/ClaimGiftReward", "[]", Clean),
      ROW(ClaimCustomGiftRewardV2, (Rewards::Empty()), "ILobbyService/ClaimTimeGift_V2", "[]", Clean),
      ROW(GetMinigameComponent_Lucky_Card, (M::LUCKYCARD9), "ILobbyService/GetMinigameComponentLuckyCard", "4", Clean),
      ROW(GetMinigameComponentFruitSlice, (M::FRUIT_SLICE), "ILobbyService/GetMinigameComponentFruitSlice", "5",
          Clean),
      ROW(GetMinigameComponent_Roulette, (M::ROULETTE_GOLD), "ILobbyService/GetMinigameComponentRoulette", "3",
          Clean),
      ROW(GetMinigameComponentBumbleBee, (M::BUMBLEBEE_7_19), "ILobbyService/GetMinigameComponentBumbleBee", "6",
          Clean),
      ROW(PlayMinigameGacha, (M::ROULETTE_BRONZE, true), "ILobbyService/MinigamePlayGacha_V2", "[1,true]", Clean),
      ROW(MinigameStartFruitSlice, (M::FRUIT_SLICE, false), "ILobbyService/MinigameStartFruitSlice_V2", "[5,false]",
          Clean),
      ROW(MinigameClearFruitSlice, (M::FRUIT_SLICE, 9000000003, rt::NList<int32_t>{4, 5}),
          "ILobbyService/MinigameClearFruitSlice", "[5,9000000003,[4,5]]", Clean),
      ROW(MinigamePlayBumbleBee, (M::BUMBLEBEE_7_19, 2, 13, true), "ILobbyService/MinigamePlayBumbleBee_V2",
          "[6,2,13,true]", Clean),
      ROW(MinigameGetBumbleBeeAdsReward, (M::BUMBLEBEE_7_19, nullptr), "ILobbyService/MinigameGetBumbleBeeAdsReward",
          "[6,nil]", Clean),
      ROW(MinigameGachaAdsReward, (M::ROULETTE_SILVER, Rewards::Empty()), "ILobbyService/MinigameGachaAdsReward",
          "[2,[]]", Clean),
      ROW(MinigameGetFruitSliceAdsReward, (M::FRUIT_SLICE, 9000000004, Rewards::Empty()),
          "ILobbyService/MinigameGetFruitSliceAdsReward", "[5,9000000004,[]]", Clean),
      // VIP, the cash meta-game, shop logs, profile and test calls
      ROW(VipInfo, (), "ILobbyService/VipInfo", "nil", Default),
      ROW(VipTierDownWarning, (), "ILobbyService/VipTierDownWarning", "nil", Default),
      ROW(VipCollectAttendancePoint, (), "ILobbyService/VipCollectAttendancePoint", "nil", Default),
      ROW(VipCollectPayedEntryFee, (), "ILobbyService/VipCollectPayedEntryFee", "nil", Default),
      ROW(VipCollectAll, (), "ILobbyService/VipCollectAll", "nil", Default),
      ROW(GetInfo_Exchange, (), "ILobbyService/GetInfo_Exchange", "nil", Default),
      ROW(ExchangeReq, (kTwelveFifty, 300), "ILobbyService/ExchangeReq", R"(["12.50",300])", Clean),
      ROW(GetLastMonthMileage, (), "ILobbyService/GetLastMonthMileage", "nil", Default),
      ROW(GetPayback_Personal, (61, true), "ILobbyService/Payback_PersonalReq", "[61,true]", Default),
      ROW(GetMyWallet, (), "ILobbyService/GetMyWallet", "nil", None),
      ROW(CashMineGetInfo, (), "ILobbyService/CashMineGetInfo", "nil", Clean),
      ROW(CashMineGetLeaderBoard, (62, 7), "ILobbyService/CashMineGetLeaderBoard", "[62,7]", Clean),
      ROW(CashMineMining, (62, 8), "ILobbyService/CashMineMining", "[62,8]", Clean),
      ROW(Collect_Cash_Mine, (62, 9), "ILobbyService/Collect_Cash_Mine", "[62,9]", Clean),
      ROW(GetCashBounceBackInfo, (), "ILobbyService/GetCashBounceBackInfo", "nil", Clean),
      ROW(CashBounceBackPotInfo, (), "ILobbyService/CashBounceBackPotInfo", "nil", Clean),
      ROW(CashBounceBackClaim, ("2026-12-30"), "ILobbyService/CashBounceBackClaim", R"("2026-12-30")", Clean),
      ROW(CashBounceBackNextPotInfo, (), "ILobbyService/CashBounceBackNextPotInfo", "nil", Clean),
      ROW(GetWinnersTip, (), "ILobbyService/GetWinnersTip", "nil", Clean),
      ROW(ProductExposure, (71), "ILobbyService/ProductExposure", "71", None),
      ROW(ProductBundleExposure, (72, 2), "ILobbyService/ProductBundleExposure", "[72,2]", None),
      ROW(ProductDenyPopUp, (73), "ILobbyService/ProductDenyPopUp", "73", None),
      ROW(GetProfile_User, ("01OTHER"), "ILobbyService/GetProfile_User", R"("01OTHER")", Clean),
      ROW(Support, ("a@b.c", "help"), "ILobbyService/Support", R"(["a@b.c","help"])", Clean),
      ROW(HelpUsImprove, ("better"), "ILobbyService/HelpUsImprove", R"("better")", Clean),
      ROW(SetFAQAnswer, ("cat", "q", true), "ILobbyService/SetFAQAnswer", R"(["cat","q",true])", None),
      ROW(GetInfo_User_GEO, (), "ILobbyService/GetInfo_User_GEO", "nil", Default),
      ROW(UpdateInfo_User_GEO, ("US", "NY", true), "ILobbyService/UpdateInfo_User_GEO", R"(["US","NY",true])", Clean),
      ROW(UpdateInfo_User_GEO_v2, (nullptr), "ILobbyService/UpdateInfo_User_GEO_v2", "nil", Clean),
      ROW(Account_Unreg, ("a@b.c"), "ILobbyService/Account_Unreg", R"("a@b.c")", Clean),
      ROW(GetTOUORPP, (true), "ILobbyService/GetTOUORPP", "true", None),
#if CORVEL_TEST_CALLS
      ROW(Cheat_DeleteAccount, ("01OTHER"), "ILobbyService/Cheat_DeleteAccount", R"("01OTHER")", Clean),
      ROW(Cheat_SkipAttendance, (), "ILobbyService/Cheat_SkipAttendance", "nil", Clean),
      ROW(Cheat_ResetAdRefundInfo, (), "ILobbyService/Cheat_ResetAdRefund", "nil", Clean),
#endif
  };
}

}  // namespace per_call_table
