// The stand-in's refusals of the methods no scenario answers, each a record of defaults of the
// answer type the client's own service interface declares for the method; and the balances each
// method's answer record reports after a change, read from that same type.
#include "apps/standin/standin_answers.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/describe.h"
#include "engine/tasks/task.h"
#include "net/protocol/account_service.h"
#include "net/protocol/cash_service.h"
#include "net/protocol/lobby_service.h"
#include "net/protocol/shop_service.h"

namespace standin {

namespace {

namespace Sh = Corvel::Shared;

// "/Service/Method" -> a default record of the method's answer type refusing with a code, and
// the balances an answer of that type reports.
struct MethodRecord {
  std::vector<uint8_t> (*refusal)(int32_t);
  std::optional<Sh::Currency_Info> (*balances)(const std::vector<uint8_t>&);
};
using Refusers = std::map<std::string, MethodRecord>;

template <class Record>
std::vector<uint8_t> DefaultRefusal(int32_t errorCode) {
  Record record;
  record.errorCode = static_cast<Sh::ErrorCode>(errorCode);
  return eng::MessagePackSerializer::Serialize(record);
}

// The last currency record among the answer record's own members that is set (a special reward's
// balances come after the day's); nullopt when none is, or the bytes are no such record.
template <class Record>
std::optional<Sh::Currency_Info> ReportedBalances(const std::vector<uint8_t>& answer) {
  Record record;
  try {
    record = eng::MessagePackSerializer::Deserialize<Record>(std::span<const uint8_t>(answer));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  std::optional<Sh::Currency_Info> found;
  rt::ForEachMember<Record>(rt::MemberOrder::BaseFirst, [&](const auto& member) {
    using M = std::decay_t<decltype(member)>;
    if constexpr (std::is_same_v<typename M::ValueType, rt::Ref<Sh::Currency_Info>>) {
      if (member.IsIgnored()) return;
      if (const rt::Ref<Sh::Currency_Info>& currency = member.Get(record)) found = *currency;
    }
  });
  return found;
}

// A method answering a response record: its type is the one the client's service interface
// declares, so the stand-in's record is the one the client decodes.
template <class Service, class Record, class... Args>
void Add(Refusers& refusers, const char* method,
         eng::task::Task<rt::Ref<Record>> (Service::*)(Args...)) {
  if constexpr (std::is_base_of_v<Sh::Base_Response, Record>) {
    refusers[std::string("/") + Service::kServiceName + "/" + method] = {&DefaultRefusal<Record>,
                                                                         &ReportedBalances<Record>};
  }
}
// A method answering a bare value has no record to refuse with.
template <class Service, class Answer, class... Args>
void Add(Refusers&, const char*, Answer (Service::*)(Args...)) {}

#define STANDIN_METHOD(Service, Name) Add(refusers, #Name, &Sh::Service::Name)

// Every operation of the client's services, in their interfaces' order: one added to a service
// belongs here too, or its refusal falls back to the bare base response.
Refusers AllRefusers() {
  Refusers refusers;
  // IAccountService
  STANDIN_METHOD(IAccountService, GetRandomNickName);
  STANDIN_METHOD(IAccountService, ChangeProfile);
  STANDIN_METHOD(IAccountService, ChangeProfile_v2);
  STANDIN_METHOD(IAccountService, ChangeCeremony);
  STANDIN_METHOD(IAccountService, CancelAccount_Unreg);
  STANDIN_METHOD(IAccountService, CheckPhoneNumber);
  STANDIN_METHOD(IAccountService, CheckEmail);
  STANDIN_METHOD(IAccountService, Platform_AddCheckEmail);
  STANDIN_METHOD(IAccountService, CheckPlatform);
  STANDIN_METHOD(IAccountService, CheckAuthCode);
  STANDIN_METHOD(IAccountService, GetExtanalLinks);
  STANDIN_METHOD(IAccountService, CheckBack_Welcome);
  STANDIN_METHOD(IAccountService, Signup);
  STANDIN_METHOD(IAccountService, Signin);
  STANDIN_METHOD(IAccountService, SigninLastDevice);
  STANDIN_METHOD(IAccountService, Request_Auth_CodeForAuth);
  STANDIN_METHOD(IAccountService, Request_Auth_CodeForSignup);
  STANDIN_METHOD(IAccountService, Request_Auth_Code);
  STANDIN_METHOD(IAccountService, Verify_EmailForPassword);
  STANDIN_METHOD(IAccountService, Verify_EmailSignup);
  STANDIN_METHOD(IAccountService, Verify_Email);
  STANDIN_METHOD(IAccountService, EmailPasswordChange);
  STANDIN_METHOD(IAccountService, Platform_Add);
  STANDIN_METHOD(IAccountService, UpdateBirthDay);
  STANDIN_METHOD(IAccountService, GetMemberInfo);
  STANDIN_METHOD(IAccountService, SetMemberInfo);
  STANDIN_METHOD(IAccountService, AppsflyerEventSet);
  STANDIN_METHOD(IAccountService, GetBase_Metadata_Item);
  STANDIN_METHOD(IAccountService, GetPayment_Operator);
  STANDIN_METHOD(IAccountService, GetTOUNPP);
  STANDIN_METHOD(IAccountService, AcceptTOUNPP);
  // ICashService
  STANDIN_METHOD(ICashService, Ready_Purchase);
  STANDIN_METHOD(ICashService, CardPurchase);
  STANDIN_METHOD(ICashService, PaymentPurchase);
  STANDIN_METHOD(ICashService, GetHistory_Transaction);
  STANDIN_METHOD(ICashService, GetInfo_Withdrawal);
  STANDIN_METHOD(ICashService, Ready_Withdrawal);
  STANDIN_METHOD(ICashService, WithdrawalProcess);
  STANDIN_METHOD(ICashService, WithdrawalCancel);
  STANDIN_METHOD(ICashService, Ready_Paypal_Purchase);
  STANDIN_METHOD(ICashService, PayPalPurchase);
  STANDIN_METHOD(ICashService, Purchase_WriteLog);
  STANDIN_METHOD(ICashService, Withdraw);
  // ILobbyService
  STANDIN_METHOD(ILobbyService, LobbyEnter);
  STANDIN_METHOD(ILobbyService, LobbyEnter_Lite);
  STANDIN_METHOD(ILobbyService, ReceivePushReward);
  STANDIN_METHOD(ILobbyService, GetNotice);
  STANDIN_METHOD(ILobbyService, GetLobbyEvent);
  STANDIN_METHOD(ILobbyService, GetLobbyQuest);
  STANDIN_METHOD(ILobbyService, GetLobbyAchieve);
  STANDIN_METHOD(ILobbyService, GetEventList);
  STANDIN_METHOD(ILobbyService, Complete_Lobby_Event);
  STANDIN_METHOD(ILobbyService, Complete_Lobby_Event_V2);
  STANDIN_METHOD(ILobbyService, GetTickets_Raffle);
  STANDIN_METHOD(ILobbyService, EnterRaffleEvent);
  STANDIN_METHOD(ILobbyService, Reward_Claim_Raffle);
  STANDIN_METHOD(ILobbyService, Reward_Claim_RaffleOffline);
  STANDIN_METHOD(ILobbyService, EventRoulette);
  STANDIN_METHOD(ILobbyService, Complete_Lobby_Quest);
  STANDIN_METHOD(ILobbyService, Complete_Lobby_Quest_V2);
  STANDIN_METHOD(ILobbyService, Complete_Lobby_Seasonal);
  STANDIN_METHOD(ILobbyService, GetMinigameComponentRoulette);
  STANDIN_METHOD(ILobbyService, GetMinigameComponentLuckyCard);
  STANDIN_METHOD(ILobbyService, GetMinigameComponentBumbleBee);
  STANDIN_METHOD(ILobbyService, GetMinigameComponentFruitSlice);
  STANDIN_METHOD(ILobbyService, MinigamePlayGacha);
  STANDIN_METHOD(ILobbyService, MinigamePlayGacha_V2);
  STANDIN_METHOD(ILobbyService, MinigameGachaAdsReward);
  STANDIN_METHOD(ILobbyService, MinigameGetBumbleBeeAdsReward);
  STANDIN_METHOD(ILobbyService, MinigameGetFruitSliceAdsReward);
  STANDIN_METHOD(ILobbyService, MinigamePlayBumbleBee);
  STANDIN_METHOD(ILobbyService, MinigamePlayBumbleBee_V2);
  STANDIN_METHOD(ILobbyService, MinigameStartFruitSlice);
  STANDIN_METHOD(ILobbyService, MinigameStartFruitSlice_V2);
  STANDIN_METHOD(ILobbyService, MinigameClearFruitSlice);
  STANDIN_METHOD(ILobbyService, GetAttendanceInfo);
  STANDIN_METHOD(ILobbyService, GetReward_Attendance);
  STANDIN_METHOD(ILobbyService, GetReward_Attendance_V2);
  STANDIN_METHOD(ILobbyService, GetReward_Daily);
  STANDIN_METHOD(ILobbyService, GetReward_Ad_View);
  STANDIN_METHOD(ILobbyService, CheckPromoCode);
  STANDIN_METHOD(ILobbyService, UsePromoCode);
  STANDIN_METHOD(ILobbyService, GetReferralReward);
  STANDIN_METHOD(ILobbyService, CheckReward_Level_Up);
  STANDIN_METHOD(ILobbyService, GetReward_Level_Up);
  STANDIN_METHOD(ILobbyService, GetReward_Level_Up_V2);
  STANDIN_METHOD(ILobbyService, GetReward_Level_Up_V3);
  STANDIN_METHOD(ILobbyService, GetLeagueList);
  STANDIN_METHOD(ILobbyService, GetQuickResultCashLeague);
  STANDIN_METHOD(ILobbyService, GetLeagueSpinAndGoComponents);
  STANDIN_METHOD(ILobbyService, GetLeagueResult_Spin_And_Go);
  STANDIN_METHOD(ILobbyService, GetLeagueWinner_Spin_And_Go_Tops);
  STANDIN_METHOD(ILobbyService, GetGame_In_Progress);
  STANDIN_METHOD(ILobbyService, GameResume);
  STANDIN_METHOD(ILobbyService, AdsForFreeEntryLeague);
  STANDIN_METHOD(ILobbyService, Match);
  STANDIN_METHOD(ILobbyService, MatchByAds);
  STANDIN_METHOD(ILobbyService, CheatClearMatchDatabase);
  STANDIN_METHOD(ILobbyService, TutorialGameStart);
  STANDIN_METHOD(ILobbyService, TutorialGameEnd);
  STANDIN_METHOD(ILobbyService, TutorialComplete);
  STANDIN_METHOD(ILobbyService, TutorialStepUpdate);
  STANDIN_METHOD(ILobbyService, PracticeGameStart);
  STANDIN_METHOD(ILobbyService, FriendGameStart);
  STANDIN_METHOD(ILobbyService, FriendGameJoin);
  STANDIN_METHOD(ILobbyService, FreeRollGameStart);
  STANDIN_METHOD(ILobbyService, FreeRollGameEnd);
  STANDIN_METHOD(ILobbyService, GameStart);
  STANDIN_METHOD(ILobbyService, GameQuickStart);
  STANDIN_METHOD(ILobbyService, GameQuickStartByAds);
  STANDIN_METHOD(ILobbyService, GameStartCheck);
  STANDIN_METHOD(ILobbyService, GameEnd);
  STANDIN_METHOD(ILobbyService, Collect);
  STANDIN_METHOD(ILobbyService, Collect_V2);
  STANDIN_METHOD(ILobbyService, CollectAll);
  STANDIN_METHOD(ILobbyService, PreCollectAll);
  STANDIN_METHOD(ILobbyService, Refund);
  STANDIN_METHOD(ILobbyService, RefundByAd);
  STANDIN_METHOD(ILobbyService, Elo_Game_Room_Avg);
  STANDIN_METHOD(ILobbyService, Result_Game_Room);
  STANDIN_METHOD(ILobbyService, Detail_Game_Room_Result);
  STANDIN_METHOD(ILobbyService, Result_Game_RoomNoticeCompleted);
  STANDIN_METHOD(ILobbyService, Info_Corvel_Tour);
  STANDIN_METHOD(ILobbyService, Detail_Corvel_Tour);
  STANDIN_METHOD(ILobbyService, CorvelTourGetReward);
  STANDIN_METHOD(ILobbyService, Info_Get_Notice);
  STANDIN_METHOD(ILobbyService, GetReplayData);
  STANDIN_METHOD(ILobbyService, ReplayResult);
  STANDIN_METHOD(ILobbyService, GetProfile_User);
  STANDIN_METHOD(ILobbyService, Support);
  STANDIN_METHOD(ILobbyService, HelpUsImprove);
  STANDIN_METHOD(ILobbyService, GetInfo_User_GEO);
  STANDIN_METHOD(ILobbyService, UpdateInfo_User_GEO);
  STANDIN_METHOD(ILobbyService, UpdateInfo_User_GEO_v2);
  STANDIN_METHOD(ILobbyService, Account_UnregInfo);
  STANDIN_METHOD(ILobbyService, Account_Unreg);
  STANDIN_METHOD(ILobbyService, GetMyWallet);
  STANDIN_METHOD(ILobbyService, SetRateUs);
  STANDIN_METHOD(ILobbyService, SetFAQAnswer);
  STANDIN_METHOD(ILobbyService, ClearReddot);
  STANDIN_METHOD(ILobbyService, VipInfo);
  STANDIN_METHOD(ILobbyService, VipTierDownWarning);
  STANDIN_METHOD(ILobbyService, VipCollectAttendancePoint);
  STANDIN_METHOD(ILobbyService, VipCollectPayedEntryFee);
  STANDIN_METHOD(ILobbyService, VipCollectAll);
  STANDIN_METHOD(ILobbyService, GetInfo_Exchange);
  STANDIN_METHOD(ILobbyService, ExchangeReq);
  STANDIN_METHOD(ILobbyService, GetLastMonthMileage);
  STANDIN_METHOD(ILobbyService, Payback_PersonalReq);
  STANDIN_METHOD(ILobbyService, GetUserItem);
  STANDIN_METHOD(ILobbyService, ProductExposure);
  STANDIN_METHOD(ILobbyService, ProductBundleExposure);
  STANDIN_METHOD(ILobbyService, ProductDenyPopUp);
  STANDIN_METHOD(ILobbyService, GetWinnersTip);
  STANDIN_METHOD(ILobbyService, GetTOUORPP);
  STANDIN_METHOD(ILobbyService, CashMineGetInfo);
  STANDIN_METHOD(ILobbyService, CashMineGetLeaderBoard);
  STANDIN_METHOD(ILobbyService, CashMineMining);
  STANDIN_METHOD(ILobbyService, Collect_Cash_Mine);
  STANDIN_METHOD(ILobbyService, GetCashBounceBackInfo);
  STANDIN_METHOD(ILobbyService, CashBounceBackPotInfo);
  STANDIN_METHOD(ILobbyService, CashBounceBackNextPotInfo);
  STANDIN_METHOD(ILobbyService, CashBounceBackClaim);
  STANDIN_METHOD(ILobbyService, ClaimGiftReward);
  STANDIN_METHOD(ILobbyService, ClaimTimeGift_V2);
  STANDIN_METHOD(ILobbyService, TestFunc);
  STANDIN_METHOD(ILobbyService, TestGame);
  STANDIN_METHOD(ILobbyService, Cheat_DeleteAccount);
  STANDIN_METHOD(ILobbyService, Cheat_SkipAttendance);
  STANDIN_METHOD(ILobbyService, Cheat_ResetAdRefund);
  // IShopService
  STANDIN_METHOD(IShopService, GetProduct_ShopList);
  STANDIN_METHOD(IShopService, GetSpecialProductList);
  return refusers;
}

#undef STANDIN_METHOD

const Refusers& Methods() {
  static const Refusers refusers = AllRefusers();
  return refusers;
}

}  // namespace

std::optional<std::vector<uint8_t>> DefaultRefused(const std::string& method, int32_t errorCode) {
  const auto found = Methods().find(method);
  if (found == Methods().end()) return std::nullopt;
  return found->second.refusal(errorCode);
}

std::optional<Sh::Currency_Info> ReportedBalances(const std::string& method,
                                                  const std::vector<uint8_t>& answer) {
  const auto found = Methods().find(method);
  if (found == Methods().end()) return std::nullopt;
  return found->second.balances(answer);
}

}  // namespace standin
