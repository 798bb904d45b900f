// The tour, replays, profiles, support, location, the wallet, VIP and the gem exchange.
#include "net/protocol/lobby_service_core.h"

namespace Corvel::Shared {

using lobby_service_detail::Args;

// Turns the client's tour, replay, account, VIP and exchange calls into requests: every method
// invokes the member of core_ that has its own name, with options_ and exactly one request value.
// That value is Wire::Nil for a method without parameters, the bare argument for one parameter,
// and an Args pack for several. Strings and references arrive by value and are moved into the
// request, so a parameter must not be read after that. No argument is checked here, and the Answer
// goes straight back to the caller.
auto LobbyServiceClient::Info_Corvel_Tour() -> Answer<Shared::Info_Corvel_Tour> {
  return core_->Info_Corvel_Tour.Invoke(options_, Corvel::Wire::Nil{});
}

// The Shared:: in the return type is needed. A trailing return type is looked up in class scope,
// where the plain name Detail_Corvel_Tour finds this method and not the record. The same holds for
// VipInfo and Account_Unreg below.
auto LobbyServiceClient::Detail_Corvel_Tour(int32_t corvelTourId)
    -> Answer<Shared::Detail_Corvel_Tour> {
  return core_->Detail_Corvel_Tour.Invoke(options_, corvelTourId);
}

auto LobbyServiceClient::CorvelTourGetReward(int32_t corvelTourId)
    -> Answer<Shared::Reward_Corvel_Tour> {
  return core_->CorvelTourGetReward.Invoke(options_, corvelTourId);
}

auto LobbyServiceClient::Info_Get_Notice() -> Answer<Shared::NoticeInfo> {
  return core_->Info_Get_Notice.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::GetReplayData(rt::NStr replayIndex) -> Answer<Shared::Data_Game_Replay> {
  return core_->GetReplayData.Invoke(options_, std::move(replayIndex));
}

// The type list of Args and the values after it must keep the same order, replayIndex first and
// errorCode second.
auto LobbyServiceClient::ReplayResult(rt::NStr replayIndex, int32_t errorCode)
    -> Answer<Shared::Base_Response> {
  return core_->ReplayResult.Invoke(options_,
                                    Args<rt::NStr, int32_t>(std::move(replayIndex), errorCode));
}

auto LobbyServiceClient::GetProfile_User(rt::NStr targetAccountUlid)
    -> Answer<Shared::Profile_Res_User> {
  return core_->GetProfile_User.Invoke(options_, std::move(targetAccountUlid));
}

// Both arguments have the same type, so swapping email and text would still compile and would send
// each in the other's place.
auto LobbyServiceClient::Support(rt::NStr email, rt::NStr text) -> Answer<Shared::Base_Response> {
  return core_->Support.Invoke(options_,
                               Args<rt::NStr, rt::NStr>(std::move(email), std::move(text)));
}

auto LobbyServiceClient::HelpUsImprove(rt::NStr text) -> Answer<Shared::Base_Response> {
  return core_->HelpUsImprove.Invoke(options_, std::move(text));
}

auto LobbyServiceClient::GetInfo_User_GEO() -> Answer<Shared::Info_User_GEO> {
  return core_->GetInfo_User_GEO.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::UpdateInfo_User_GEO(rt::NStr country, rt::NStr state, bool isCert)
    -> Answer<Shared::Base_Response> {
  return core_->UpdateInfo_User_GEO.Invoke(
      options_, Args<rt::NStr, rt::NStr, bool>(std::move(country), std::move(state), isCert));
}

// Carries the location as one GEOInfo record, so it needs no Args pack, unlike the three loose
// values of UpdateInfo_User_GEO. The reference is passed on as it is, without a look at its
// contents.
auto LobbyServiceClient::UpdateInfo_User_GEO_v2(rt::Ref<GEOInfo> geoInfo)
    -> Answer<Shared::Base_Response> {
  return core_->UpdateInfo_User_GEO_v2.Invoke(options_, std::move(geoInfo));
}

auto LobbyServiceClient::Account_UnregInfo() -> Answer<Shared::Info_Withdrawal> {
  return core_->Account_UnregInfo.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::Account_Unreg(rt::NStr email) -> Answer<Shared::Account_Unreg> {
  return core_->Account_Unreg.Invoke(options_, std::move(email));
}

auto LobbyServiceClient::GetMyWallet() -> Answer<Shared::MyWallet> {
  return core_->GetMyWallet.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::SetRateUs() -> Answer<Shared::Reward_Rate> {
  return core_->SetRateUs.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::SetFAQAnswer(rt::NStr faqCategory, rt::NStr faqQuestion, bool like)
    -> Answer<Shared::Base_Response> {
  return core_->SetFAQAnswer.Invoke(
      options_,
      Args<rt::NStr, rt::NStr, bool>(std::move(faqCategory), std::move(faqQuestion), like));
}

auto LobbyServiceClient::ClearReddot(RedDotType dotType) -> Answer<Shared::Base_Response> {
  return core_->ClearReddot.Invoke(options_, dotType);
}

auto LobbyServiceClient::VipInfo() -> Answer<Shared::VipInfo> {
  return core_->VipInfo.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::VipTierDownWarning() -> Answer<Shared::Info_Vip_Tier_Down> {
  return core_->VipTierDownWarning.Invoke(options_, Corvel::Wire::Nil{});
}

// This and the two collect calls below answer with the same VipInfo record as VipInfo(), so a
// caller can handle all four answers in one way.
auto LobbyServiceClient::VipCollectAttendancePoint() -> Answer<Shared::VipInfo> {
  return core_->VipCollectAttendancePoint.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::VipCollectPayedEntryFee() -> Answer<Shared::VipInfo> {
  return core_->VipCollectPayedEntryFee.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::VipCollectAll() -> Answer<Shared::VipInfo> {
  return core_->VipCollectAll.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::GetInfo_Exchange() -> Answer<Shared::Info_Exchange> {
  return core_->GetInfo_Exchange.Invoke(options_, Corvel::Wire::Nil{});
}

// Answers with the same record type as GetInfo_Exchange. The pack holds targetBC first and
// sourceGem second; the Decimal keeps its own type there and is not narrowed to a floating-point
// number.
auto LobbyServiceClient::ExchangeReq(rt::Decimal targetBC, int32_t sourceGem)
    -> Answer<Shared::Info_Exchange> {
  return core_->ExchangeReq.Invoke(options_, Args<rt::Decimal, int32_t>(targetBC, sourceGem));
}

}  // namespace Corvel::Shared
