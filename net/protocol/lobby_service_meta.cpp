// Paybacks, items, product logs, policies, the cash mine, the bounce-back, gift claims and
// the test operations.
#include "net/protocol/lobby_service_core.h"
#include "net/wire/build_type.h"

namespace Corvel::Shared {

using lobby_service_detail::Args;
using lobby_service_detail::TestOperation;

// Forwards mileage, payback, item, product, policy, cash mine, bounce-back and gift calls to their
// descriptors, and the remaining test operations through TestOperation. Ordinary methods send Nil,
// a bare value or an Args tuple and return the task from Invoke directly. Test methods hand over a
// lambda that makes the request, so on a Live build nothing is made and the task holds an error.
// No method here depends on the result of another; any needed sequence is up to the caller.
auto LobbyServiceClient::GetLastMonthMileage() -> Answer<Shared::Mileage_Received_Vip> {
  return core_->GetLastMonthMileage.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::Payback_PersonalReq(int32_t paybackId, bool receiveInstallments)
    -> Answer<Shared::Payback_Personal> {
  return core_->Payback_PersonalReq.Invoke(options_,
                                           Args<int32_t, bool>(paybackId, receiveInstallments));
}

auto LobbyServiceClient::GetUserItem() -> Answer<Shared::Response_User_Item> {
  return core_->GetUserItem.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::ProductExposure(int32_t productId) -> Answer<Shared::Base_Response> {
  return core_->ProductExposure.Invoke(options_, productId);
}

auto LobbyServiceClient::ProductBundleExposure(int32_t bundleId, int32_t sequentialProduct)
    -> Answer<Shared::Base_Response> {
  // Bundle first, then the product's position: bundle 30 with position 2 sends (30, 2). Both are
  // int32_t, so the compiler accepts either order.
  return core_->ProductBundleExposure.Invoke(options_,
                                             Args<int32_t, int32_t>(bundleId, sequentialProduct));
}

auto LobbyServiceClient::ProductDenyPopUp(int32_t productId) -> Answer<Shared::Base_Response> {
  return core_->ProductDenyPopUp.Invoke(options_, productId);
}

auto LobbyServiceClient::GetWinnersTip() -> Answer<Shared::WinnersTip> {
  return core_->GetWinnersTip.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::GetTOUORPP(bool isTou) -> Answer<Shared::Policy> {
  // The flag selects which text is asked for, and both choices come back as the same Policy type.
  return core_->GetTOUORPP.Invoke(options_, isTou);
}

auto LobbyServiceClient::CashMineGetInfo() -> Answer<Shared::CashMine> {
  return core_->CashMineGetInfo.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::CashMineGetLeaderBoard(int32_t mineIdx, int32_t groupId)
    -> Answer<Shared::Members_Cash_Mine> {
  return core_->CashMineGetLeaderBoard.Invoke(options_, Args<int32_t, int32_t>(mineIdx, groupId));
}

// Has the same parameters and answer type as CashMineGetLeaderBoard, so the two are easy to
// confuse: only the descriptor separates the mining call from the leaderboard query.
auto LobbyServiceClient::CashMineMining(int32_t mineIdx, int32_t groupId)
    -> Answer<Shared::Members_Cash_Mine> {
  return core_->CashMineMining.Invoke(options_, Args<int32_t, int32_t>(mineIdx, groupId));
}

auto LobbyServiceClient::Collect_Cash_Mine(int32_t mineIdx, int32_t groupId)
    -> Answer<Shared::Collect_Cash_Mine> {
  // The same mine and group pair as in the other mine calls, but the answer is the collect type
  // and not the member list.
  return core_->Collect_Cash_Mine.Invoke(options_, Args<int32_t, int32_t>(mineIdx, groupId));
}

auto LobbyServiceClient::GetCashBounceBackInfo() -> Answer<Shared::Info_Res_Vip_Cash_Bounce_Back> {
  return core_->GetCashBounceBackInfo.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::CashBounceBackPotInfo()
    -> Answer<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot> {
  return core_->CashBounceBackPotInfo.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::CashBounceBackNextPotInfo()
    -> Answer<Shared::Info_Res_Vip_Cash_Bounce_Back_Next_Pot> {
  return core_->CashBounceBackNextPotInfo.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::CashBounceBackClaim(rt::NStr potDateStr)
    -> Answer<Shared::Pot_Res_Vip_Cash_Bounce_Back_Claim> {
  // The date text is passed on as given, without parsing or a format check, so a malformed value
  // is not caught here.
  return core_->CashBounceBackClaim.Invoke(options_, std::move(potDateStr));
}

auto LobbyServiceClient::ClaimGiftReward(Rewards rewards) -> Answer<Shared::Res_Claim_Gift_Reward> {
  // A single argument is the request itself, so the whole reward collection is moved in without an
  // Args tuple.
  return core_->ClaimGiftReward.Invoke(options_, std::move(rewards));
}

auto LobbyServiceClient::ClaimTimeGift_V2(Rewards reward) -> Answer<Shared::Res_Claim_Gift_Reward> {
  // Uses the same request and answer types as ClaimGiftReward; the descriptor is what makes this
  // the time gift claim.
  return core_->ClaimTimeGift_V2.Invoke(options_, std::move(reward));
}

auto LobbyServiceClient::TestFunc() -> Answer<Shared::Base_Response> {
  // Only kLiveBuild is given explicitly, as the other template arguments follow from the
  // descriptor and the lambda. It has to be a compile-time constant to serve as one.
  return TestOperation<Corvel::Wire::kLiveBuild>(core_->TestFunc, options_,
                                                 [&] { return Corvel::Wire::Nil{}; });
}

auto LobbyServiceClient::TestGame(int32_t seed) -> Answer<Shared::GameStart> {
  // The lambda captures seed by reference but returns a copy, so the request holds its own
  // int32_t: a seed of 42 is sent as a bare 42.
  return TestOperation<Corvel::Wire::kLiveBuild>(core_->TestGame, options_, [&] { return seed; });
}

auto LobbyServiceClient::Cheat_DeleteAccount(rt::NStr targetAccountUlid)
    -> Answer<Shared::Base_Response> {
  // The account id is moved inside the lambda and not before the call, so it is consumed only in
  // builds that send the request.
  return TestOperation<Corvel::Wire::kLiveBuild>(core_->Cheat_DeleteAccount, options_,
                                                 [&] { return std::move(targetAccountUlid); });
}

auto LobbyServiceClient::Cheat_SkipAttendance() -> Answer<Shared::Base_Response> {
  return TestOperation<Corvel::Wire::kLiveBuild>(core_->Cheat_SkipAttendance, options_,
                                                 [&] { return Corvel::Wire::Nil{}; });
}

auto LobbyServiceClient::Cheat_ResetAdRefund() -> Answer<Shared::AdRefund> {
  // The answer is AdRefund, not the Base_Response of the other cheats in this file, and
  // TestOperation deduces it from the descriptor, so the declared return type must agree.
  return TestOperation<Corvel::Wire::kLiveBuild>(core_->Cheat_ResetAdRefund, options_,
                                                 [&] { return Corvel::Wire::Nil{}; });
}

}  // namespace Corvel::Shared
