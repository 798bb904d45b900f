// Every per-call method against the loopback game server: the path it sends, the argument
// array the server receives, the name it is logged under, the indicator around it and the
// push-token step before the sign-in calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "net/calls/tests/calls_fixture.h"
#include "net/wire/build_type.h"

namespace {

using namespace calls_testing;
using Ind = N::Block_IndicatorType;
using Option = N::IndicatorOption;

// Whether a started call has ended; rethrows its failure once it has.
using Pending = std::function<bool()>;
// Wraps a task of any result type in one kind of predicate, so calls that return different things
// can sit in the same vector of rows and be waited for in the same way.
template <class T>
Pending Started(eng::task::Task<T> task) {
  // The closure owns its task for as long as the predicate lives. It is mutable because GetResult
  // is called on the captured task, and std::function needs a copyable target, so this works only
  // while Task can be copied.
  return [task]() mutable {
    // While the call is still running the poll answers false and leaves the result alone;
    // GetResult is called after that for the sake of its exception.
    if (!task.IsCompleted()) return false;
    (void)task.GetResult();
    // The value itself is dropped: the fixture's default handler answers nil, and these tests look
    // at what was sent.
    return true;
  };
}

// What a row expects around its call: None stands for no indicator being added, the other three
// for an option that OptionOf looks up. None has no option of its own, so it has to be told apart
// before the lookup.
enum class Shown { None, Default, Clean, Dim };

// One row: how to start a call and what must be visible from outside once it has ended. Building a
// row sends nothing; the call is made when the test invokes start.
struct CallCase {
  // The C++ name, stringised by the row macros, which the log line and the request key must carry
  // too. It may differ from the path: ReceeivePushReward sends ILobbyService/ReceivePushReward.
  const char* method;
  std::function<Pending(W&)> start;
  // Service and operation without a leading slash; the test puts one in front before comparing.
  const char* path;
  // The body as Render writes it. Nothing to send is nil, a single value stands bare, and several
  // form an array: ChangeCeremony(7, 8) gives [7,8]. It lists what is sent, not what the caller
  // passed: CheckBack_Welcome takes no argument yet sends "dev-1".
  const char* args;
  Shown indicator;
  // Whether CreatePushToken has to run once for this call; the choice of row macro fills it in.
  bool pushStep;
};

// The device information the fake client data builds, holding the push token at that moment.
#define DEVICE "[0,0,nil,nil,nil,nil,nil,nil,nil,nil,nil,\"push-1\",false,nil]"
// Args comes with its own parentheses, so its commas stay within one macro argument and the
// expansion reads as a normal call, also when it is just (). The lambda captures nothing, so a row
// can use literals, constants, types and namespace-level objects, but not ordinary locals of
// AllCalls.
#define ROW(Method, Args, Path, Sent, Indicator) \
  CallCase{#Method, [](W& w) { return Started(w.Method Args); }, Path, Sent, Shown::Indicator, false}
// Same as ROW but with the push step expected, used by the four calls that send the device record.
// DEVICE is itself a string literal and joins its neighbours by concatenation, so the expected
// text stays one literal.
#define SIGNIN_ROW(Method, Args, Path, Sent, Indicator) \
  CallCase{#Method, [](W& w) { return Started(w.Method Args); }, Path, Sent, Shown::Indicator, true}

// Two bytes that the body text shows as bin:0102, so a photo sent as an array of numbers would be
// noticed.
const S::IAccountService::Bytes kPhoto{1, 2};
// 1250 with scale 2 is 12.50. The scale survives sending, so the expected text is "12.50" with its
// final zero, whereas rt::Decimal(5) goes out as "5".
const rt::Decimal kTwelveFifty(1250, 0, 0, false, 2);
// 75 with scale 2 is 0.75, expected with its leading zero.
const rt::Decimal kSeventyFiveCents(75, 0, 0, false, 2);

// Builds the record for the GetReward_Attendance row, which expects [3,7,5,false,true]: template,
// index and day are taken out of the record and sent as separate values in front of the two flags.
rt::Ref<S::Attendance_Basic> Attendance(int32_t tmpl, int32_t index, int32_t day) {
  auto record = rt::New<S::Attendance_Basic>();
  record->attandanceTemplate = tmpl;
  record->attandanceIndex = index;
  record->attandanceDay = day;
  // Filler that must not reach the server: a 99 or 98 in the body would mean that more of the
  // record is sent than the three fields above.
  record->bookLevel = 99;
  record->specialRewardDays = 98;
  return record;
}

// The expected behaviour of the calls, in the order in which they run on one connection. A method
// added to the call table needs a row here, under the same build condition, or the coverage checks
// after the loop fail. GetRandomNickName is the one row of the table that is left out.
std::vector<CallCase> AllCalls() {
  using L = S::LOGIN_PLATFORM_TYPE;
  using M = S::MINIGAME_ID;
  using Rewards = S::ILobbyService::Rewards;
  using Counts = rt::Dictionary<int32_t, int32_t>;
  using Attains = rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>;
  // Enums go out as numbers, so L::EMAIL reads as 2. An absent dictionary is nil and an empty one
  // is {}; FreeRollGameEnd has both. Ids such as 9000000000 exceed 32 bits and would come out
  // changed if they were narrowed. ext(-1,4) is MessagePack's timestamp type with four bytes, so
  // it fixes the kind and length but not the date. Match takes a game type that is absent from its
  // body, [34,true].
  return {
      // account
      ROW(ChangeProfile, ("nick", 3, kPhoto, 4), "IAccountService/ChangeProfile", R"(["nick",3,bin:0102,4])", Default),
      ROW(ChangeProfile_v2, ("nick", 3, kPhoto, 5, 6), "IAccountService/ChangeProfile_v2",
          R"(["nick",3,bin:0102,5,6])", Default),
      ROW(ChangeCeremony, (7, 8), "IAccountService/ChangeCeremony", "[7,8]", Default),
      SIGNIN_ROW(CancelAccount_Unreg, ("01ULID"), "IAccountService/CancelAccount_Unreg",
                 "[\"dev-1\",\"01ULID\"," DEVICE ",\"attr-1\"]", Clean),
      ROW(CheckPhoneNumber, ("+15550100"), "IAccountService/CheckPhoneNumber", R"("+15550100")", Clean),
      ROW(GetLinks_External, (), "IAccountService/GetExtanalLinks", "nil", Clean),
      ROW(CheckBack_Welcome, (), "IAccountService/CheckBack_Welcome", R"("dev-1")", Clean),
      SIGNIN_ROW(SignUp, (L::EMAIL, "p1", "p2", "code-9", "nick", 3, kPhoto, 4), "IAccountService/Signup",
                 "[\"dev-1\",2,\"p1\",\"p2\",\"code-9\",\"nick\",3,bin:0102," DEVICE ",\"attr-1\",4]", Default),
      SIGNIN_ROW(SignIn, (L::EMAIL, "p1", "p2"), "IAccountService/Signin",
                 "[\"dev-1\",2,\"p1\",\"p2\"," DEVICE ",\"attr-1\"]", Default),
      SIGNIN_ROW(SigninLastDevice, (L::GOOGLE, "p1"), "IAccountService/SigninLastDevice",
                 "[\"dev-1\",4,\"p1\"," DEVICE ",\"attr-1\"]", Default),
      ROW(Request_Auth_CodeForAuth, (L::PHONE, "+1555"), "IAccountService/Request_Auth_CodeForAuth",
          R"(["dev-1",1,"+1555"])", Default),
      ROW(Request_Auth_CodeForSignup, (L::EMAIL, "a@b.c"), "IAccountService/Request_Auth_CodeForSignup",
          R"(["dev-1",2,"a@b.c"])", Default),
      ROW(Request_Auth_Code, (L::EMAIL, "a@b.c"), "IAccountService/Request_Auth_Code", R"(["dev-1",2,"a@b.c"])",
          Default),
      ROW(Verify_Email, ("a@b.c", "code-9"), "IAccountService/Verify_Email", R"(["dev-1","a@b.c","code-9"])",
          Default),
      ROW(Verify_EmailForPassword, ("a@b.c", "code-8"), "IAccountService/Verify_EmailForPassword",
          R"(["dev-1","a@b.c","code-8"])", Default),
      ROW(Verify_EmailSignUp, ("a@b.c", "code-7"), "IAccountService/Verify_EmailSignup",
          R"(["dev-1","a@b.c","code-7"])", Default),
      ROW(EmailPasswordChange, ("a@b.c", "v-1", "old-pw", "new-pw"), "IAccountService/EmailPasswordChange",
          R"(["dev-1","a@b.c","v-1","old-pw","new-pw"])", Default),
      ROW(Platform_Add, (L::FACEBOOK, "p1", "p2", "code-9"), "IAccountService/Platform_Add",
          R"(["dev-1",5,"p1","p2","code-9"])", Default),
      ROW(UpdateBirthDay, (rt::DateTime(2000, 1, 2, 0, 0, 0)), "IAccountService/UpdateBirthDay", "ext(-1,4)", Clean),
      ROW(GetMemberInfo, (), "IAccountService/GetMemberInfo", "nil", Default),
      ROW(SetMemberInfo, (nullptr), "IAccountService/SetMemberInfo", "nil", Default),
      ROW(CheckEmail, ("a@b.c"), "IAccountService/CheckEmail", R"("a@b.c")", Default),
      ROW(Platform_AddCheckEmail, ("d@e.f"), "IAccountService/Platform_AddCheckEmail", R"("d@e.f")", Default),
      ROW(CheckPlatform, (L::GOOGLE, "g-1"), "IAccountService/CheckPlatform", R"([4,"g-1"])", Default),
      ROW(CheckAuthCode, (L::EMAIL, "code-9"), "IAccountService/CheckAuthCode", R"([2,"code-9"])", Default),
      ROW(AppsflyerEventSet, ("af-1", "k", "v"), "IAccountService/AppsflyerEventSet", R"(["af-1","k","v"])", None),
      ROW(GetBase_Metadata_Item, ("1.2.3"), "IAccountService/GetBase_Metadata_Item", R"("1.2.3")", Clean),
      ROW(GetPayment_Operator, (11), "IAccountService/GetPayment_Operator", "11", Clean),
      ROW(GetTOUNPP, (2, 3), "IAccountService/GetTOUNPP", "[2,3]", Clean),
      ROW(AcceptTOUNPP, (4, 5), "IAccountService/AcceptTOUNPP", "[4,5]", Clean),
      // cash
      ROW(GetReady_Purchase, ("prod-1", Ind::None), "ICashService/Ready_Purchase", R"("prod-1")", None),
      ROW(CardPurchase, (S::PURCHASE_TYPE::CARD, "4111", "12/30", "123", "tok", 21, 22, true),
          "ICashService/CardPurchase", R"([1,"4111","12/30","123","tok",21,22,true])", Default),
      ROW(PaymentPurchase, (S::PURCHASE_TYPE::PAYPAL, "nonce", "dd", "10001", 21, 22), "ICashService/PaymentPurchase",
          R"([3,"nonce","dd","10001",21,22])", Default),
      ROW(GetHistory_Transaction, (2), "ICashService/GetHistory_Transaction", "2", Clean),
      ROW(Ready_Withdrawal, (kTwelveFifty, kSeventyFiveCents), "ICashService/Ready_Withdrawal", R"(["12.50","0.75"])",
          Default),
      ROW(Info_Withdrawal, (), "ICashService/GetInfo_Withdrawal", "nil", Default),
      ROW(WithdrawalProcess, (9000000000, S::WITHDRAWAL_TYPE::VENMO, "param", "a@b.c"), "ICashService/WithdrawalProcess",
          R"([9000000000,3,"param","a@b.c"])", Default),
      ROW(WithdrawalCancel, (9000000005), "ICashService/WithdrawalCancel", "9000000005", Default),
      ROW(Ready_Paypal_Purchase, (S::PURCHASE_TYPE::PAYPAL, 21, 22), "ICashService/Ready_Paypal_Purchase", "[3,21,22]",
          Default),
      ROW(PayPalPurchase, (S::PURCHASE_TYPE::PAYPAL, 77), "ICashService/PayPalPurchase", "[3,77]", Default),
      ROW(Purchase_WriteLog,
          ("log-1", 21, S::PURCHASEDETAIL_TYPE::PURCHASE_END, S::PURCHASE_TYPE::GOOGLE,
           S::PURCHASEDETAIL_RESULT::CANCEL, "err"),
          "ICashService/Purchase_WriteLog", R"(["log-1",21,5,5,1,"err"])", Default),
      ROW(Withdraw, (rt::Decimal(5)), "ICashService/Withdraw", R"("5")", Clean),
      // shop
      ROW(GetProduct_ShopList, (), "IShopService/GetProduct_ShopList", "nil", None),
      ROW(GetSpecialProductList, (Ind::Clean), "IShopService/GetSpecialProductList", "nil", Clean),
      // lobby, leagues, matching and games
      ROW(LobbyEnter, (S::LOBBY_CLASSIFICATION_TYPE::CASH), "ILobbyService/LobbyEnter", "2", Clean),
      ROW(LobbyEnter_Lite, (S::LOBBY_CLASSIFICATION_TYPE::GEM), "ILobbyService/LobbyEnter_Lite", "1", None),
      ROW(ReceeivePushReward, (true), "ILobbyService/ReceivePushReward", "true", Clean),
      ROW(GetNoticeList, (), "ILobbyService/GetNotice", "nil", Clean),
      ROW(Info_Get_Notice, (), "ILobbyService/Info_Get_Notice", "nil", None),
      ROW(GetLeagueList, (S::LOBBY_CLASSIFICATION_TYPE::ALL), "ILobbyService/GetLeagueList", "0", None),
      ROW(GetQuickResultCashLeague, (true), "ILobbyService/GetQuickResultCashLeague", "true", None),
      ROW(GetLeagueSpinAndGoComponents, (31), "ILobbyService/GetLeagueSpinAndGoComponents", "31", Clean),
      ROW(GetLeagueResult_Spin_And_Go, ("room-1"), "ILobbyService/GetLeagueResult_Spin_And_Go", R"("room-1")", Clean),
      ROW(GetLeagueWinner_Spin_And_Go_Tops, (32), "ILobbyService/GetLeagueWinner_Spin_And_Go_Tops", "32", Clean),
      ROW(AdsForFreeEntryLeague, (33), "ILobbyService/AdsForFreeEntryLeague", "33", Clean),
      ROW(Match, (S::GameType::BUBBLE, 34, true), "ILobbyService/Match", "[34,true]", Clean),
      ROW(MatchByAds, (35, 9000000001, "admob"), "ILobbyService/MatchByAds", R"([35,9000000001,"admob"])", Default),
      ROW(TutorialGameStart, (36), "ILobbyService/TutorialGameStart", "36", Clean),
      ROW(PracticeGameStart, (37), "ILobbyService/PracticeGameStart", "37", Clean),
      ROW(FriendGameStart, (38, 4), "ILobbyService/FriendGameStart", "[38,4]", Clean),
      ROW(FriendGameJoin, ("INV-1"), "ILobbyService/FriendGameJoin", R"("INV-1")", Clean),
      ROW(FreeRollGameStart, (39), "ILobbyService/FreeRollGameStart", "39", Clean),
      ROW(GameStart, ("room-1"), "ILobbyService/GameStart", R"("room-1")", Clean),
      ROW(GameQuickStart, ("room-2"), "ILobbyService/GameQuickStart", R"("room-2")", Clean),
      ROW(GameQuickStartByAds, ("room-3", 9000000002, "admob"), "ILobbyService/GameQuickStartByAds",
          R"(["room-3",9000000002,"admob"])", Clean),
#if CORVEL_TEST_CALLS
      ROW(TestGameStart, (12345), "ILobbyService/TestGame", "12345", Clean),
#endif
      ROW(GameStartCheck, ("room-4"), "ILobbyService/GameStartCheck", R"("room-4")", Clean),
      ROW(GameEnd, ("room-5", 1500, nullptr, 1, Counts{{1, 2}}, Attains{{S::QUEST_GAME_ATTAIN::SUPER_FAST, 3}}),
          "ILobbyService/GameEnd", R"(["room-5",1500,nil,1,{1:2},{101:3}])", Clean),
      ROW(FreeRollGameEnd, ("room-6", 1600, nullptr, 0, std::nullopt, Attains{}), "ILobbyService/FreeRollGameEnd",
          R"(["room-6",1600,nil,0,nil,{}])", Clean),
      ROW(TutorialGameEnd, ("room-7", 100, nullptr, 2, Counts{}, std::nullopt), "ILobbyService/TutorialGameEnd",
          R"(["room-7",100,nil,2,{},nil])", Clean),
      ROW(TutorialComplete, (true), "ILobbyService/TutorialComplete", "true", Dim),
      ROW(UpdateTutorialStep, (S::TutorialStep::T2_END), "ILobbyService/TutorialStepUpdate", "4", Clean),
      ROW(GetGame_In_Progress, (), "ILobbyService/GetGame_In_Progress", "nil", Clean),
      ROW(GameResume, ("room-8"), "ILobbyService/GameResume", R"("room-8")", Clean),
      ROW(Collect, ("room-9", true), "ILobbyService/Collect_V2", R"(["room-9",true])", Clean),
      ROW(CollectAll, (), "ILobbyService/CollectAll", "nil", Clean),
      ROW(PreCollectAll, (), "ILobbyService/PreCollectAll", "nil", None),
      ROW(Refund, ("room-10"), "ILobbyService/Refund", R"("room-10")", Clean),
      ROW(AdRefund, ("room-11"), "ILobbyService/RefundByAd", R"("room-11")", Clean),
      ROW(Elo_Game_Room_Avg, (40, "room-12"), "ILobbyService/Elo_Game_Room_Avg", R"([40,"room-12"])", Clean),
      ROW(Result_Game_Room, (1, rt::DateTime(2026, 12, 30, 12, 0, 0)), "ILobbyService/Result_Game_Room",
          "[1,ext(-1,4)]", None),
      ROW(Detail_Game_Room_Result, ("room-13", Ind::Default, 2), "ILobbyService/Detail_Game_Room_Result",
          R"(["room-13",2])", Default),
      ROW(Result_Game_RoomNoticeCompleted, ("room-14"), "ILobbyService/Result_Game_RoomNoticeCompleted",
          R"("room-14")", None),
      ROW(GetInfo_Corvel_Tour, (), "ILobbyService/Info_Corvel_Tour", "nil", Clean),
      ROW(GetDetail_Corvel_Tour, (41), "ILobbyService/Detail_Corvel_Tour", "41", Clean),
      ROW(GetReward_Corvel_Tour, (42), "ILobbyService/CorvelTourGetReward", "42", Clean),
      ROW(GetReplayData, ("rep-1"), "ILobbyService/GetReplayData", R"("rep-1")", Clean),
      ROW(ReplayResult, ("rep-1", 3), "ILobbyService/ReplayResult", R"(["rep-1",3])", Clean),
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

#undef ROW
#undef SIGNIN_ROW
#undef DEVICE

// Translates a row's expectation into the option that the fake UI recorded for the call.
Option OptionOf(Shown shown) {
  switch (shown) {
    case Shown::Clean:
      return Option::Clean;
    case Shown::Dim:
      return Option::Dim;
    // Takes Default and also None, for which the answer would mean nothing; the test asks only for
    // rows that expect an indicator.
    default:
      return Option::Default;
  }
}

// The operations of the catalogue that no per-call method sends.
const char* const kNeverSent[] = {
    "ILobbyService/GetTickets_Raffle",       "ILobbyService/EnterRaffleEvent",
    "ILobbyService/Reward_Claim_Raffle",     "ILobbyService/Reward_Claim_RaffleOffline",
    "ILobbyService/Complete_Lobby_Quest",    "ILobbyService/MinigamePlayGacha",
    "ILobbyService/MinigamePlayBumbleBee",   "ILobbyService/MinigameStartFruitSlice",
    "ILobbyService/GetReward_Attendance",    "ILobbyService/GetReward_Level_Up",
    "ILobbyService/GetReward_Level_Up_V2",   "ILobbyService/Collect",
    "ILobbyService/CheatClearMatchDatabase", "ILobbyService/Account_UnregInfo",
    "ILobbyService/GetUserItem",             "ILobbyService/TestFunc",
};

// Adds nothing to the fixture but a suite name of its own. Each test gets a newly built fixture,
// so the fakes' counters and the push token start afresh.
class PerCallTableTest : public CallsFixture {};

// Runs the rows one after another over a single connection and compares the request, the names,
// the indicator and the push step. The fakes keep what earlier rows left behind, so the checks use
// differences or the newest entry. A failed ASSERT ends the whole test, coverage checks included,
// while a failed EXPECT lets the remaining rows run.
TEST_F(PerCallTableTest, EveryMethodSendsItsOperationWithItsArgumentsUnderItsOwnName) {
  auto* wrapper = Connected();
  // Built once and used twice: to run the calls, and afterwards to check that they cover the
  // table.
  const auto calls = AllCalls();
  // Filled from the rows' expected paths, each added after its comparison with the path the server
  // received.
  std::set<std::string> sentPaths;
  for (const auto& call : calls) {
    // The rows share the lines below, so the method name is what tells which row a failure belongs
    // to.
    SCOPED_TRACE(call.method);
    // Taken before the call starts. The count can already include requests from connecting and
    // from earlier rows, so the check looks at its growth.
    const std::size_t sent = server.RequestCount();
    const std::size_t shown = ui->indicators.size();
    const int pushSteps = plugins->pushSteps;
    // Set up before the call, since a request may be logged before the first frame runs. Being
    // local to the loop body, it is a new capture for each row.
    eng::LogCapture log;
    // The call begins here, and any frames it needs come from the ticking that follows. The
    // predicate holds the task, so it has to live until the wait is over.
    const Pending done = call.start(*wrapper);
    // Stops the test when the call has not ended within the limit, since the checks below describe
    // a finished call: the indicator, for one, is expected to be gone by then.
    ASSERT_TRUE(driver.TickUntilWithin(done, 20.0));

    const auto requests = server.Requests();
    // One request per call: a resend or a second call in the background would show up as a larger
    // count. It also makes sure that the last entry, read below, belongs to this row.
    ASSERT_EQ(requests.size(), sent + 1);
    EXPECT_EQ(requests.back().method, std::string("/") + call.path);
    // Compares the entire body, so an argument that is missing, added or out of order fails the
    // row. Unlike values in a row serve this: for Complete_Lobby_Quest(53, 2, true) any swap would
    // change [53,2,true].
    EXPECT_EQ(Render(requests.back().body), call.args);
    sentPaths.insert(call.path);

    bool logged = false;
    // A call can log several lines, so one match among them is enough.
    for (const auto& entry : log.Entries()) {
      // The closing space ends the name: without it, the text for ChangeProfile would also be
      // found in a line for ChangeProfile_v2.
      logged |= entry.message.find(std::string("]Req ") + call.method + " ") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    // LastRequestKey searches backwards for the newest "request" entry. A call that set none would
    // be answered with the previous row's name, which does not match this one.
    EXPECT_EQ(plugins->LastRequestKey(), call.method);

    if (call.indicator == Shown::None) {
      // Equal counts mean that nothing was added, not even an indicator that was taken down again,
      // because the fake keeps removed entries in its list.
      EXPECT_EQ(ui->indicators.size(), shown);
    } else {
      // Has to stop the test on failure: back() would otherwise read an earlier row's entry or be
      // called on an empty list.
      ASSERT_EQ(ui->indicators.size(), shown + 1);
      EXPECT_EQ(ui->indicators.back().option, OptionOf(call.indicator));
      // The indicator must have been taken down by the time the call is seen to have ended;
      // nothing ticks between the wait and this check.
      EXPECT_TRUE(ui->indicators.back().removed);
    }
    // The fake counts the step even when a token is already held, so each sign-in row adds 1.
    // DEVICE contains "push-1", which the fake holds once a step has run; a device record built
    // before the very first step would carry an empty token and fail the body check above.
    EXPECT_EQ(plugins->pushSteps, pushSteps + (call.pushStep ? 1 : 0));
  }

  // Every row of the table was called, each row's path is the one the call sent, and no two
  // methods share a path except where the table says so.
  std::set<std::string> tested;
  // Method names from the rows, gathered for the lookup of each table row.
  for (const auto& call : calls) tested.insert(call.method);
  for (const auto& row : W::CallTable()) {
    // Has no case in AllCalls, so it is passed over here and accounted for by the 1 in the size
    // check below.
    if (row.method == "GetRandomNickName") continue;
    EXPECT_TRUE(tested.contains(std::string(row.method))) << row.method;
  }
  // The loop above finds table rows without a case. This finds the reverse, a case without a table
  // row, and also a method listed twice, which the set would hide.
  EXPECT_EQ(W::CallTable().size(), calls.size() + 1);
  // Whole paths are compared, so ILobbyService/Collect_V2, which the Collect method sends, does
  // not count as ILobbyService/Collect.
  for (const char* path : kNeverSent) {
    EXPECT_FALSE(sentPaths.contains(path)) << path;
    // The table is searched as well as the sent paths, because it also holds GetRandomNickName,
    // which the loop above does not call.
    for (const auto& row : W::CallTable()) EXPECT_NE(row.path, path) << row.method;
  }
}

// Checks the table by itself, without connecting or sending anything. The expected contents depend
// on CORVEL_TEST_CALLS, so a single build checks one side, and it takes both kinds of build to
// check both.
TEST_F(PerCallTableTest, TheTableHoldsEveryMethodOnceAndLiveBuildsLeaveTheTestCallsOut) {
  // Holds views rather than copies and is read after the loop, so the characters of the method
  // names have to outlive the loop.
  std::set<std::string_view> methods;
  // insert reports false for a name already present, so a duplicate fails here with its name; the
  // size check alone would merely come out short.
  for (const auto& row : W::CallTable()) EXPECT_TRUE(methods.insert(row.method).second) << row.method;
  // The four are TestGameStart and the three Cheat_ calls. With them the total is 152 + 4 = 156,
  // the 155 calls plus the nickname; without them it is 152, or 151 plus the nickname.
  const std::size_t testCalls = CORVEL_TEST_CALLS ? 4 : 0;
  // 155 table calls and the nickname; the deprecated sign-in has no row.
  EXPECT_EQ(methods.size(), 152 + testCalls);
  // Comparing two booleans makes the check work both ways: the names must be present when the
  // macro is 1 and absent when it is 0. The total alone would not show which methods were dropped.
  for (const char* test : {"Cheat_DeleteAccount", "Cheat_SkipAttendance", "Cheat_ResetAdRefundInfo", "TestGameStart"}) {
    EXPECT_EQ(methods.contains(test), CORVEL_TEST_CALLS == 1) << test;
  }
  // Ties the macro that selects the test calls to the constant for live builds, so changing one
  // without the other fails here.
  EXPECT_EQ(CORVEL_TEST_CALLS == 0, Corvel::Wire::kLiveBuild);
}

}  // namespace
