// The lobby client's method descriptors, shared by the .cpp files that define its operations
// (the operations are spread over several files so that no one file compiles slowly).
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/runtime/exception.h"
#include "net/protocol/lobby_service.h"
#include "net/wire/argument_tuple.h"
#include "net/wire/unary_method.h"

namespace Corvel::Shared {

namespace lobby_service_detail {
using Rewards = ILobbyService::Rewards;
using AttributeCounts = ILobbyService::AttributeCounts;
using AttainmentCounts = ILobbyService::AttainmentCounts;
using Secret = Corvel::Wire::SecretText;
// Gives each lobby operation one typed descriptor, so the files that define the operations only
// pack arguments and forward them. A call goes from a client method, which builds the request, to
// the ClientCore descriptor of the same name, whose Invoke takes the client's options and returns
// the task of the answer. A request has one of three shapes: Nil for no argument, the bare value
// for a single argument, and an Args tuple for two or more. Test operations take one more step
// through TestOperation, which settles at compile time whether the request can be sent at all.
template <class... Ts>
using Args = Corvel::Wire::ArgumentTuple<Ts...>;
// Being an alias and not a class of its own, this lets TestOperation deduce Request and Response
// straight from the descriptor it is handed.
template <class Request, class Response>
using Method = Corvel::Wire::UnaryMethod<Request, Response>;
// The arguments of every game end: room, score, game log, continues and the two maps.
using GameEndArgs =
    Args<rt::NStr, int32_t, rt::Ref<GameData>, int32_t, AttributeCounts, AttainmentCounts>;
}  // namespace lobby_service_detail

// Many descriptors carry the same name as the type of their answer. Once a member such as Collect
// is declared, a plain Collect inside this struct means the member, while Shared::Collect still
// finds the type, so keep the prefix on the answer of a new entry. The type arguments must also
// agree with the client method that forwards to the descriptor, since that method builds exactly
// this request.
struct LobbyServiceClient::ClientCore {
  // The struct lives in Corvel::Shared, where names from lobby_service_detail are not found
  // unqualified, so the short names are repeated here. GameEndArgs is not, which is why the
  // descriptors of game ends spell out its namespace.
  template <class Request, class Response>
  using Method = lobby_service_detail::Method<Request, Response>;
  template <class... Ts>
  using Args = lobby_service_detail::Args<Ts...>;
  using Secret = lobby_service_detail::Secret;

  // No descriptor below has an initializer in this header, so what one needs at the start has to
  // come from the constructor's definition. The explicit keyword keeps serializer options from
  // turning silently into a whole core.
  explicit ClientCore(const eng::MessagePackSerializerOptions& serializer);

  // The full and the lite entry take the same request and differ in the answer, so the caller's
  // choice of operation alone decides which state type comes back.
  Method<LOBBY_CLASSIFICATION_TYPE, rt::Ref<Shared::LobbyInfo>> LobbyEnter;
  Method<LOBBY_CLASSIFICATION_TYPE, rt::Ref<Shared::Lite_Lobby_Info>> LobbyEnter_Lite;
  Method<bool, rt::Ref<Shared::PushReward>> ReceivePushReward;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::NoticeList>> GetNotice;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::LobbyEvent>> GetLobbyEvent;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::LobbyQuest>> GetLobbyQuest;
  // Has the same type as GetLobbyQuest, so the compiler does not notice if the two are mixed up;
  // the member name is the only difference in this list.
  Method<Corvel::Wire::Nil, rt::Ref<Shared::LobbyQuest>> GetLobbyAchieve;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::UserEvents>> GetEventList;
  Method<Args<int32_t, bool>, rt::Ref<Shared::Complete_Lobby_Event>> Complete_Lobby_Event;
  // The V2 form is a descriptor of its own with one more int32_t at the end. Adding that value to
  // the tuple of the older entry instead would change the request that its present callers build.
  Method<Args<int32_t, bool, int32_t>, rt::Ref<Shared::Complete_Lobby_Event>>
      Complete_Lobby_Event_V2;
  Method<int32_t, rt::Ref<Shared::Tickets_Raffle>> GetTickets_Raffle;
  // The ticket is an int64_t, while the event index of GetTickets_Raffle is an int32_t. Narrowing
  // this one to match would cut off larger ticket ids.
  Method<int64_t, rt::Ref<Shared::Tickets_Raffle>> EnterRaffleEvent;
  Method<int32_t, rt::Ref<Shared::Reward_Claim_Raffle>> Reward_Claim_Raffle;
  // Unlike Reward_Claim_Raffle, this claim also carries an object with the claim's details, and
  // its answer is the plain Base_Response.
  Method<Args<int32_t, rt::Ref<Info_Raffle_Claim>>, rt::Ref<Shared::Base_Response>>
      Reward_Claim_RaffleOffline;
  Method<Args<int32_t, int32_t>, rt::Ref<Shared::Spin_Event_Mission_Roulette>> EventRoulette;
  Method<Args<int32_t, int32_t, bool>, rt::Ref<Shared::Complete_Lobby_Quest>> Complete_Lobby_Quest;
  // Request and answer are the same types as in Complete_Lobby_Quest. A call forwarded to the
  // wrong one of the two still compiles, so check the member name when editing either.
  Method<Args<int32_t, int32_t, bool>, rt::Ref<Shared::Complete_Lobby_Quest>>
      Complete_Lobby_Quest_V2;
  Method<Args<int32_t, int32_t>, rt::Ref<Shared::Complete_Lobby_Seasonal>> Complete_Lobby_Seasonal;
  Method<MINIGAME_ID, rt::Ref<Shared::Roulette_Res_Minigame_Component>>
      GetMinigameComponentRoulette;
  Method<MINIGAME_ID, rt::Ref<Shared::Card_Res_Minigame_Component_Lucky>>
      GetMinigameComponentLuckyCard;
  Method<MINIGAME_ID, rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble>>
      GetMinigameComponentBumbleBee;
  Method<MINIGAME_ID, rt::Ref<Shared::Slice_Res_Minigame_Component_Fruit>>
      GetMinigameComponentFruitSlice;
  Method<MINIGAME_ID, rt::Ref<Shared::Gacha_Res_Minigame_Play>> MinigamePlayGacha;
  Method<Args<MINIGAME_ID, bool>, rt::Ref<Shared::Gacha_Res_Minigame_Play>> MinigamePlayGacha_V2;
  Method<Args<MINIGAME_ID, Rewards>, rt::Ref<Shared::Gacha_Res_Minigame_Play>>
      MinigameGachaAdsReward;
  Method<Args<MINIGAME_ID, rt::Ref<Component_Bumble_Bee>>,
         rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble>>
      MinigameGetBumbleBeeAdsReward;
  // Answers with the gacha play type although the operation belongs to the fruit slice game; the
  // client method has to declare the same answer type.
  Method<Args<MINIGAME_ID, int64_t, Rewards>, rt::Ref<Shared::Gacha_Res_Minigame_Play>>
      MinigameGetFruitSliceAdsReward;
  Method<Args<MINIGAME_ID, int32_t, int32_t>, rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble>>
      MinigamePlayBumbleBee;
  Method<Args<MINIGAME_ID, int32_t, int32_t, bool>, rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble>>
      MinigamePlayBumbleBee_V2;
  Method<MINIGAME_ID, rt::Ref<Shared::Slice_Res_Minigame_Start_Fruit>> MinigameStartFruitSlice;
  Method<Args<MINIGAME_ID, bool>, rt::Ref<Shared::Slice_Res_Minigame_Start_Fruit>>
      MinigameStartFruitSlice_V2;
  Method<Args<MINIGAME_ID, int64_t, rt::NList<int32_t>>,
         rt::Ref<Shared::Slice_Res_Minigame_Clear_Fruit>>
      MinigameClearFruitSlice;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Attendance_Basic>> GetAttendanceInfo;
  Method<Args<int32_t, int32_t, int32_t, bool>, rt::Ref<Shared::Reward_Basic_Attendance>>
      GetReward_Attendance;
  // Adds a second bool after the first. Two neighbouring bools can be swapped without a compile
  // error, so their order has to be kept by hand.
  Method<Args<int32_t, int32_t, int32_t, bool, bool>, rt::Ref<Shared::Reward_Basic_Attendance>>
      GetReward_Attendance_V2;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Reward_Daily>> GetReward_Daily;
  Method<rt::NStr, rt::Ref<Shared::Reward_Ad_View>> GetReward_Ad_View;
  Method<rt::NStr, rt::Ref<Shared::Reward_Promo>> CheckPromoCode;
  Method<Args<rt::NStr, bool>, rt::Ref<Shared::Reward_Promo>> UsePromoCode;
  Method<bool, rt::Ref<Shared::Reward_Promo>> GetReferralReward;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Reward_Level_Up>> CheckReward_Level_Up;
  Method<bool, rt::Ref<Shared::Reward_Level_Up>> GetReward_Level_Up;
  Method<Args<bool, bool>, rt::Ref<Shared::Reward_Level_Up>> GetReward_Level_Up_V2;
  // V3 has the same two bools and the same answer as V2, whereas the first version takes a single
  // bool. Only the descriptor tells V2 and V3 apart.
  Method<Args<bool, bool>, rt::Ref<Shared::Reward_Level_Up>> GetReward_Level_Up_V3;
  Method<LOBBY_CLASSIFICATION_TYPE, rt::Ref<Shared::ListLeague>> GetLeagueList;
  Method<bool, rt::Ref<Shared::League_Res_Quick_Result>> GetQuickResultCashLeague;
  Method<int32_t, rt::Ref<Shared::Components_Res_Spin_And_Go>> GetLeagueSpinAndGoComponents;
  Method<rt::NStr, rt::Ref<Shared::Result_Res_Spin_And_Go>> GetLeagueResult_Spin_And_Go;
  Method<int32_t, rt::Ref<Shared::Winners_Res_Spin_And_Go_Top>> GetLeagueWinner_Spin_And_Go_Tops;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Game_In_Progress>> GetGame_In_Progress;
  Method<rt::NStr, rt::Ref<Shared::GameResume>> GameResume;
  Method<int32_t, rt::Ref<Shared::League_Res_Ads_For_Free_Entry>> AdsForFreeEntryLeague;
  Method<Args<int32_t, bool>, rt::Ref<Shared::MatchInfo>> Match;
  Method<Args<int32_t, int64_t, rt::NStr>, rt::Ref<Shared::MatchInfo>> MatchByAds;
  // The key travels as SecretText and not as the NStr that other text arguments use, so the client
  // method must take and pass on that type too.
  Method<Secret, rt::Ref<Shared::Base_Response>> CheatClearMatchDatabase;
  Method<int32_t, rt::Ref<Shared::GameStart>> TutorialGameStart;
  // TutorialGameEnd, FreeRollGameEnd and GameEnd share this one tuple type, so a change to
  // GameEndArgs alters the request of all three at once. Practice and friend games have a start
  // descriptor here but no end of their own.
  Method<lobby_service_detail::GameEndArgs, rt::Ref<Shared::GameEnd>> TutorialGameEnd;
  Method<bool, rt::Ref<Shared::Complete_Res_Tutorial>> TutorialComplete;
  Method<TutorialStep, rt::Ref<Shared::Update_Res_Tutorial>> TutorialStepUpdate;
  Method<int32_t, rt::Ref<Shared::GameStart>> PracticeGameStart;
  Method<Args<int32_t, int32_t>, rt::Ref<Shared::GameStart>> FriendGameStart;
  Method<rt::NStr, rt::Ref<Shared::GameStart>> FriendGameJoin;
  Method<int32_t, rt::Ref<Shared::GameStart>> FreeRollGameStart;
  Method<lobby_service_detail::GameEndArgs, rt::Ref<Shared::GameEnd>> FreeRollGameEnd;
  Method<rt::NStr, rt::Ref<Shared::GameStart>> GameStart;
  Method<rt::NStr, rt::Ref<Shared::GameStart>> GameQuickStart;
  Method<Args<rt::NStr, int64_t, rt::NStr>, rt::Ref<Shared::GameStart>> GameQuickStartByAds;
  // Takes a room id as GameStart does, but answers with Base_Response, so a caller gets no
  // GameStart object from it.
  Method<rt::NStr, rt::Ref<Shared::Base_Response>> GameStartCheck;
  Method<lobby_service_detail::GameEndArgs, rt::Ref<Shared::GameEnd>> GameEnd;
  Method<rt::NStr, rt::Ref<Shared::Collect>> Collect;
  Method<Args<rt::NStr, bool>, rt::Ref<Shared::Collect>> Collect_V2;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Collect>> CollectAll;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Collect>> PreCollectAll;
  Method<rt::NStr, rt::Ref<Shared::Refund>> Refund;
  Method<rt::NStr, rt::Ref<Shared::AdRefund>> RefundByAd;
  Method<Args<int32_t, rt::NStr>, rt::Ref<Shared::Elo_Game_Room_Avg>> Elo_Game_Room_Avg;
  Method<Args<int32_t, rt::DateTime>, rt::Ref<Shared::List_Game_Room_Result_Info>> Result_Game_Room;
  Method<Args<rt::NStr, int32_t>, rt::Ref<Shared::Detail_Game_Room_Result>> Detail_Game_Room_Result;
  Method<rt::NStr, rt::Ref<Shared::Base_Response>> Result_Game_RoomNoticeCompleted;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Info_Corvel_Tour>> Info_Corvel_Tour;
  Method<int32_t, rt::Ref<Shared::Detail_Corvel_Tour>> Detail_Corvel_Tour;
  Method<int32_t, rt::Ref<Shared::Reward_Corvel_Tour>> CorvelTourGetReward;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::NoticeInfo>> Info_Get_Notice;
  Method<rt::NStr, rt::Ref<Shared::Data_Game_Replay>> GetReplayData;
  Method<Args<rt::NStr, int32_t>, rt::Ref<Shared::Base_Response>> ReplayResult;
  Method<rt::NStr, rt::Ref<Shared::Profile_Res_User>> GetProfile_User;
  Method<Args<rt::NStr, rt::NStr>, rt::Ref<Shared::Base_Response>> Support;
  Method<rt::NStr, rt::Ref<Shared::Base_Response>> HelpUsImprove;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Info_User_GEO>> GetInfo_User_GEO;
  Method<Args<rt::NStr, rt::NStr, bool>, rt::Ref<Shared::Base_Response>> UpdateInfo_User_GEO;
  // One GEOInfo object replaces the two strings and the bool of the older form. As a single
  // argument it is the request itself, with no Args around it.
  Method<rt::Ref<GEOInfo>, rt::Ref<Shared::Base_Response>> UpdateInfo_User_GEO_v2;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Info_Withdrawal>> Account_UnregInfo;
  Method<rt::NStr, rt::Ref<Shared::Account_Unreg>> Account_Unreg;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::MyWallet>> GetMyWallet;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Reward_Rate>> SetRateUs;
  Method<Args<rt::NStr, rt::NStr, bool>, rt::Ref<Shared::Base_Response>> SetFAQAnswer;
  Method<RedDotType, rt::Ref<Shared::Base_Response>> ClearReddot;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::VipInfo>> VipInfo;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Info_Vip_Tier_Down>> VipTierDownWarning;
  // The collecting operations answer with the same VipInfo type as the plain VipInfo query, so a
  // caller can handle each result in the same way.
  Method<Corvel::Wire::Nil, rt::Ref<Shared::VipInfo>> VipCollectAttendancePoint;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::VipInfo>> VipCollectPayedEntryFee;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::VipInfo>> VipCollectAll;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Info_Exchange>> GetInfo_Exchange;
  Method<Args<rt::Decimal, int32_t>, rt::Ref<Shared::Info_Exchange>> ExchangeReq;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Mileage_Received_Vip>> GetLastMonthMileage;
  Method<Args<int32_t, bool>, rt::Ref<Shared::Payback_Personal>> Payback_PersonalReq;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Response_User_Item>> GetUserItem;
  Method<int32_t, rt::Ref<Shared::Base_Response>> ProductExposure;
  Method<Args<int32_t, int32_t>, rt::Ref<Shared::Base_Response>> ProductBundleExposure;
  Method<int32_t, rt::Ref<Shared::Base_Response>> ProductDenyPopUp;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::WinnersTip>> GetWinnersTip;
  Method<bool, rt::Ref<Shared::Policy>> GetTOUORPP;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::CashMine>> CashMineGetInfo;
  Method<Args<int32_t, int32_t>, rt::Ref<Shared::Members_Cash_Mine>> CashMineGetLeaderBoard;
  Method<Args<int32_t, int32_t>, rt::Ref<Shared::Members_Cash_Mine>> CashMineMining;
  Method<Args<int32_t, int32_t>, rt::Ref<Shared::Collect_Cash_Mine>> Collect_Cash_Mine;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back>> GetCashBounceBackInfo;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot>>
      CashBounceBackPotInfo;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Next_Pot>>
      CashBounceBackNextPotInfo;
  Method<rt::NStr, rt::Ref<Shared::Pot_Res_Vip_Cash_Bounce_Back_Claim>> CashBounceBackClaim;
  Method<Rewards, rt::Ref<Shared::Res_Claim_Gift_Reward>> ClaimGiftReward;
  Method<Rewards, rt::Ref<Shared::Res_Claim_Gift_Reward>> ClaimTimeGift_V2;
  // This descriptor and those after it are declared in each kind of build. Whether they are used
  // is decided where the client method calls TestOperation, so a new test operation must go
  // through that helper and not call Invoke directly.
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Base_Response>> TestFunc;
  Method<int32_t, rt::Ref<Shared::GameStart>> TestGame;
  Method<rt::NStr, rt::Ref<Shared::Base_Response>> Cheat_DeleteAccount;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::Base_Response>> Cheat_SkipAttendance;
  Method<Corvel::Wire::Nil, rt::Ref<Shared::AdRefund>> Cheat_ResetAdRefund;
};

namespace lobby_service_detail {

// A test operation: sent by Development and QA builds only. A Live build (live_build true)
// fails the task without building or sending the request, so none of its codec is compiled in.
template <bool live_build, class Request, class Response, class MakeRequest>
eng::task::Task<Response> TestOperation(const Method<Request, Response>& method,
                                        const Corvel::Wire::ClientOptions& options,
                                        MakeRequest&& make_request) {
  // The condition depends on a template parameter, so the branch not taken is never instantiated.
  // With a plain if, Invoke would be instantiated for a Live build as well.
  if constexpr (live_build) {
    (void)options;
    (void)make_request;
    // The error is stored in the returned task instead of being thrown here, so a caller meets it
    // where it awaits the result. The message starts with the operation's path to show which call
    // was refused.
    return eng::task::Task<Response>::FromException(
        std::make_exception_ptr(rt::InvalidOperationException(
            method.Path() + " is a test operation, which a Live build does not send.")));
  } else {
    // The request is made before Invoke is entered, while the caller's parameters, which the
    // lambdas capture by reference, are still alive. Call make_request only once, because it may
    // move its value out.
    return method.Invoke(options, make_request());
  }
}

}  // namespace lobby_service_detail

}  // namespace Corvel::Shared
