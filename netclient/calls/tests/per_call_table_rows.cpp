// The per-call table's account, cash, shop, lobby, league, matching and game rows.
#include <vector>

#include "netclient/calls/tests/per_call_table.h"

namespace per_call_table {

// Fills the three fields that the attendance call sends and marks two that it does not. With
// Attendance(3, 7, 5) the GetReward_Attendance row expects [3,7,5,false,true]: template, index and
// day lie flat ahead of the call's two flags, not inside a nested record. The three numbers
// differ, so a swapped pair shows up in the rendered array.
rt::Ref<S::Attendance_Basic> Attendance(int32_t tmpl, int32_t index, int32_t day) {
  // The row names this function inside its lambda, so a new record is made when the test starts
  // that call, not when the table is built.
  auto record = rt::New<S::Attendance_Basic>();
  record->attandanceTemplate = tmpl;
  record->attandanceIndex = index;
  record->attandanceDay = day;
  // These two values must stay out of the request. Neither 99 nor 98 occurs in the expected array,
  // so if one of these fields were sent, added to the array or in place of a field above, the
  // comparison would fail and the number would tell which field it was.
  record->bookLevel = 99;
  record->specialRewardDays = 98;
  return record;
}

// Joins the two lists into the one that the test walks from front to back against a single
// connected wrapper. Its size matters as well as its content: the test expects W::CallTable() to
// hold exactly one entry more, the extra being GetRandomNickName, which it skips by name. A new
// per-call method therefore needs a row in one of the two lists, and the fixed count in the second
// test has to move with it. A row listed twice breaks the size check too.
std::vector<CallCase> AllCalls() {
  // The rows that expect a push-token step, those built with SIGNIN_ROW, are all in this first
  // list. For the other rows the test checks that the step count stays unchanged, so choosing the
  // wrong macro fails in either direction.
  std::vector<CallCase> calls = AccountToGameCalls();
  // The range-for keeps the returned vector alive until the loop ends, so its elements can be
  // moved from. Moving hands over the std::function of each row; the method, path and argument
  // members are plain pointers to string literals, which live as long as the program, so nothing
  // dangles once the source vector is gone.
  for (CallCase& call : EventToProfileCalls()) calls.push_back(std::move(call));
  return calls;
}

// Each row writes its method name once and uses it twice: as the member called on the wrapper and,
// turned into text, as the name the test looks for in the log and in the last request key. The
// argument list sits in its own parentheses, so that commas inside it, as in Counts{{1, 2}}, do
// not split the macro's arguments. It lands in a lambda that captures nothing, so a row may use
// literals, namespace-level constants such as kPhoto and the local type aliases, but no local
// variable. The arguments are evaluated when the test calls start, not here.
std::vector<CallCase> AccountToGameCalls() {
  using L = S::LOGIN_PLATFORM_TYPE;
  using Counts = rt::Dictionary<int32_t, int32_t>;
  using Attains = rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>;
  return {
    // account
    ROW(ChangeProfile, ("nick", 3, kPhoto, 4), "IAccountService/ChangeProfile",
        R"(["nick",3,bin:0102,4])", Default),
        ROW(ChangeProfile_v2, ("nick", 3, kPhoto, 5, 6), "IAccountService/ChangeProfile_v2",
            R"(["nick",3,bin:0102,5,6])", Default),
        ROW(ChangeCeremony, (7, 8), "IAccountService/ChangeCeremony", "[7,8]", Default),
        SIGNIN_ROW(CancelAccount_Unreg, ("01ULID"), "IAccountService/CancelAccount_Unreg",
                   "[\"dev-1\",\"01ULID\"," DEVICE ",\"attr-1\"]", Clean),
        ROW(CheckPhoneNumber, ("+15550100"), "IAccountService/CheckPhoneNumber", R"("+15550100")",
            Clean),
        ROW(GetLinks_External, (), "IAccountService/GetExtanalLinks", "nil", Clean),
        ROW(CheckBack_Welcome, (), "IAccountService/CheckBack_Welcome", R"("dev-1")", Clean),
        SIGNIN_ROW(SignUp, (L::EMAIL, "p1", "p2", "code-9", "nick", 3, kPhoto, 4),
                   "IAccountService/Signup",
                   "[\"dev-1\",2,\"p1\",\"p2\",\"code-9\",\"nick\",3,bin:0102," DEVICE
                   ",\"attr-1\",4]",
                   Default),
        SIGNIN_ROW(SignIn, (L::EMAIL, "p1", "p2"), "IAccountService/Signin",
                   "[\"dev-1\",2,\"p1\",\"p2\"," DEVICE ",\"attr-1\"]", Default),
        SIGNIN_ROW(SigninLastDevice, (L::GOOGLE, "p1"), "IAccountService/SigninLastDevice",
                   "[\"dev-1\",4,\"p1\"," DEVICE ",\"attr-1\"]", Default),
        ROW(Request_Auth_CodeForAuth, (L::PHONE, "+1555"),
            "IAccountService/Request_Auth_CodeForAuth", R"(["dev-1",1,"+1555"])", Default),
        ROW(Request_Auth_CodeForSignup, (L::EMAIL, "a@b.c"),
            "IAccountService/Request_Auth_CodeForSignup", R"(["dev-1",2,"a@b.c"])", Default),
        ROW(Request_Auth_Code, (L::EMAIL, "a@b.c"), "IAccountService/Request_Auth_Code",
            R"(["dev-1",2,"a@b.c"])", Default),
        ROW(Verify_Email, ("a@b.c", "code-9"), "IAccountService/Verify_Email",
            R"(["dev-1","a@b.c","code-9"])", Default),
        ROW(Verify_EmailForPassword, ("a@b.c", "code-8"), "IAccountService/Verify_EmailForPassword",
            R"(["dev-1","a@b.c","code-8"])", Default),
        ROW(Verify_EmailSignUp, ("a@b.c", "code-7"), "IAccountService/Verify_EmailSignup",
            R"(["dev-1","a@b.c","code-7"])", Default),
        ROW(EmailPasswordChange, ("a@b.c", "v-1", "old-pw", "new-pw"),
            "IAccountService/EmailPasswordChange", R"(["dev-1","a@b.c","v-1","old-pw","new-pw"])",
            Default),
        ROW(Platform_Add, (L::FACEBOOK, "p1", "p2", "code-9"), "IAccountService/Platform_Add",
            R"(["dev-1",5,"p1","p2","code-9"])", Default),
        ROW(UpdateBirthDay, (rt::DateTime(2000, 1, 2, 0, 0, 0)), "IAccountService/UpdateBirthDay",
            "ext(-1,4)", Clean),
        ROW(GetMemberInfo, (), "IAccountService/GetMemberInfo", "nil", Default),
        ROW(SetMemberInfo, (nullptr), "IAccountService/SetMemberInfo", "nil", Default),
        ROW(CheckEmail, ("a@b.c"), "IAccountService/CheckEmail", R"("a@b.c")", Default),
        ROW(Platform_AddCheckEmail, ("d@e.f"), "IAccountService/Platform_AddCheckEmail",
            R"("d@e.f")", Default),
        ROW(CheckPlatform, (L::GOOGLE, "g-1"), "IAccountService/CheckPlatform", R"([4,"g-1"])",
            Default),
        ROW(CheckAuthCode, (L::EMAIL, "code-9"), "IAccountService/CheckAuthCode", R"([2,"code-9"])",
            Default),
        ROW(AppsflyerEventSet, ("af-1", "k", "v"), "IAccountService/AppsflyerEventSet",
            R"(["af-1","k","v"])", None),
        ROW(GetBase_Metadata_Item, ("1.2.3"), "IAccountService/GetBase_Metadata_Item", R"("1.2.3")",
            Clean),
        ROW(GetPayment_Operator, (11), "IAccountService/GetPayment_Operator", "11", Clean),
        ROW(GetTOUNPP, (2, 3), "IAccountService/GetTOUNPP", "[2,3]", Clean),
        ROW(AcceptTOUNPP, (4, 5), "IAccountService/AcceptTOUNPP", "[4,5]", Clean),
        // cash
        ROW(GetReady_Purchase, ("prod-1", Ind::None), "ICashService/Ready_Purchase", R"("prod-1")",
            None),
        ROW(CardPurchase, (S::PURCHASE_TYPE::CARD, "4111", "12/30", "123", "tok", 21, 22, true),
            "ICashService/CardPurchase", R"([1,"4111","12/30","123","tok",21,22,true])", Default),
        ROW(PaymentPurchase, (S::PURCHASE_TYPE::PAYPAL, "nonce", "dd", "10001", 21, 22),
            "ICashService/PaymentPurchase", R"([3,"nonce","dd","10001",21,22])", Default),
        ROW(GetHistory_Transaction, (2), "ICashService/GetHistory_Transaction", "2", Clean),
        ROW(Ready_Withdrawal, (kTwelveFifty, kSeventyFiveCents), "ICashService/Ready_Withdrawal",
            R"(["12.50","0.75"])", Default),
        ROW(Info_Withdrawal, (), "ICashService/GetInfo_Withdrawal", "nil", Default),
        ROW(WithdrawalProcess, (9000000000, S::WITHDRAWAL_TYPE::VENMO, "param", "a@b.c"),
            "ICashService/WithdrawalProcess", R"([9000000000,3,"param","a@b.c"])", Default),
        ROW(WithdrawalCancel, (9000000005), "ICashService/WithdrawalCancel", "9000000005", Default),
        ROW(Ready_Paypal_Purchase, (S::PURCHASE_TYPE::PAYPAL, 21, 22),
            "ICashService/Ready_Paypal_Purchase", "[3,21,22]", Default),
        ROW(PayPalPurchase, (S::PURCHASE_TYPE::PAYPAL, 77), "ICashService/PayPalPurchase", "[3,77]",
            Default),
        ROW(Purchase_WriteLog,
            ("log-1", 21, S::PURCHASEDETAIL_TYPE::PURCHASE_END, S::PURCHASE_TYPE::GOOGLE,
             S::PURCHASEDETAIL_RESULT::CANCEL, "err"),
            "ICashService/Purchase_WriteLog", R"(["log-1",21,5,5,1,"err"])", Default),
        ROW(Withdraw, (rt::Decimal(5)), "ICashService/Withdraw", R"("5")", Clean),
        // shop
        ROW(GetProduct_ShopList, (), "IShopService/GetProduct_ShopList", "nil", None),
        ROW(GetSpecialProductList, (Ind::Clean), "IShopService/GetSpecialProductList", "nil",
            Clean),
        // lobby, leagues, matching and games
        ROW(LobbyEnter, (S::LOBBY_CLASSIFICATION_TYPE::CASH), "ILobbyService/LobbyEnter", "2",
            Clean),
        ROW(LobbyEnter_Lite, (S::LOBBY_CLASSIFICATION_TYPE::GEM), "ILobbyService/LobbyEnter_Lite",
            "1", None),
        ROW(ReceeivePushReward, (true), "ILobbyService/ReceivePushReward", "true", Clean),
        ROW(GetNoticeList, (), "ILobbyService/GetNotice", "nil", Clean),
        ROW(Info_Get_Notice, (), "ILobbyService/Info_Get_Notice", "nil", None),
        ROW(GetLeagueList, (S::LOBBY_CLASSIFICATION_TYPE::ALL), "ILobbyService/GetLeagueList", "0",
            None),
        ROW(GetQuickResultCashLeague, (true), "ILobbyService/GetQuickResultCashLeague", "true",
            None),
        ROW(GetLeagueSpinAndGoComponents, (31), "ILobbyService/GetLeagueSpinAndGoComponents", "31",
            Clean),
        ROW(GetLeagueResult_Spin_And_Go, ("room-1"), "ILobbyService/GetLeagueResult_Spin_And_Go",
            R"("room-1")", Clean),
        ROW(GetLeagueWinner_Spin_And_Go_Tops, (32),
            "ILobbyService/GetLeagueWinner_Spin_And_Go_Tops", "32", Clean),
        ROW(AdsForFreeEntryLeague, (33), "ILobbyService/AdsForFreeEntryLeague", "33", Clean),
        ROW(Match, (S::GameType::BUBBLE, 34, true), "ILobbyService/Match", "[34,true]", Clean),
        ROW(MatchByAds, (35, 9000000001, "admob"), "ILobbyService/MatchByAds",
            R"([35,9000000001,"admob"])", Default),
        ROW(TutorialGameStart, (36), "ILobbyService/TutorialGameStart", "36", Clean),
        ROW(PracticeGameStart, (37), "ILobbyService/PracticeGameStart", "37", Clean),
        ROW(FriendGameStart, (38, 4), "ILobbyService/FriendGameStart", "[38,4]", Clean),
        ROW(FriendGameJoin, ("INV-1"), "ILobbyService/FriendGameJoin", R"("INV-1")", Clean),
        ROW(FreeRollGameStart, (39), "ILobbyService/FreeRollGameStart", "39", Clean),
        ROW(GameStart, ("room-1"), "ILobbyService/GameStart", R"("room-1")", Clean),
        ROW(GameQuickStart, ("room-2"), "ILobbyService/GameQuickStart", R"("room-2")", Clean),
        ROW(GameQuickStartByAds, ("room-3", 9000000002, "admob"),
            "ILobbyService/GameQuickStartByAds", R"(["room-3",9000000002,"admob"])", Clean),
#if CORVEL_TEST_CALLS
        ROW(TestGameStart, (12345), "ILobbyService/TestGame", "12345", Clean),
#endif
        ROW(GameStartCheck, ("room-4"), "ILobbyService/GameStartCheck", R"("room-4")", Clean),
        ROW(GameEnd,
            ("room-5", 1500, nullptr, 1, Counts{{1, 2}},
             Attains{{S::QUEST_GAME_ATTAIN::SUPER_FAST, 3}}),
            "ILobbyService/GameEnd", R"(["room-5",1500,nil,1,{1:2},{101:3}])", Clean),
        ROW(FreeRollGameEnd, ("room-6", 1600, nullptr, 0, std::nullopt, Attains{}),
            "ILobbyService/FreeRollGameEnd", R"(["room-6",1600,nil,0,nil,{}])", Clean),
        ROW(TutorialGameEnd, ("room-7", 100, nullptr, 2, Counts{}, std::nullopt),
            "ILobbyService/TutorialGameEnd", R"(["room-7",100,nil,2,{},nil])", Clean),
        ROW(TutorialComplete, (true), "ILobbyService/TutorialComplete", "true", Dim),
        ROW(UpdateTutorialStep, (S::TutorialStep::T2_END), "ILobbyService/TutorialStepUpdate", "4",
            Clean),
        ROW(GetGame_In_Progress, (), "ILobbyService/GetGame_In_Progress", "nil", Clean),
        ROW(GameResume, ("room-8"), "ILobbyService/GameResume", R"("room-8")", Clean),
        ROW(Collect, ("room-9", true), "ILobbyService/Collect_V2", R"(["room-9",true])", Clean),
        ROW(CollectAll, (), "ILobbyService/CollectAll", "nil", Clean),
        ROW(PreCollectAll, (), "ILobbyService/PreCollectAll", "nil", None),
        ROW(Refund, ("room-10"), "ILobbyService/Refund", R"("room-10")", Clean),
        ROW(AdRefund, ("room-11"), "ILobbyService/RefundByAd", R"("room-11")", Clean),
        ROW(Elo_Game_Room_Avg, (40, "room-12"), "ILobbyService/Elo_Game_Room_Avg",
            R"([40,"room-12"])", Clean),
        ROW(Result_Game_Room, (1, rt::DateTime(2026, 12, 30, 12, 0, 0)),
            "ILobbyService/Result_Game_Room", "[1,ext(-1,4)]", None),
        ROW(Detail_Game_Room_Result, ("room-13", Ind::Default, 2),
            "ILobbyService/Detail_Game_Room_Result", R"(["room-13",2])", Default),
        ROW(Result_Game_RoomNoticeCompleted, ("room-14"),
            "ILobbyService/Result_Game_RoomNoticeCompleted", R"("room-14")", None),
        ROW(GetInfo_Corvel_Tour, (), "ILobbyService/Info_Corvel_Tour", "nil", Clean),
        ROW(GetDetail_Corvel_Tour, (41), "ILobbyService/Detail_Corvel_Tour", "41", Clean),
        ROW(GetReward_Corvel_Tour, (42), "ILobbyService/CorvelTourGetReward", "42", Clean),
        ROW(GetReplayData, ("rep-1"), "ILobbyService/GetReplayData", R"("rep-1")", Clean),
        ROW(ReplayResult, ("rep-1", 3), "ILobbyService/ReplayResult", R"(["rep-1",3])", Clean),
  };
}

}  // namespace per_call_table
