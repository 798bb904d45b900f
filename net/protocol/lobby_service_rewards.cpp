// Attendance, daily, advertisement, promotion, referral and level-up rewards.
#include "net/protocol/lobby_service_core.h"

namespace Corvel::Shared {

using lobby_service_detail::Args;

// Sends the reward calls through the members of core_ with the same names, each with options_ and
// one request value, and returns the Answer untouched. Several rewards have numbered variants side
// by side, and each variant invokes its own operation with its own request shape. No state is kept
// between a check call and the call that takes the reward.
auto LobbyServiceClient::GetAttendanceInfo() -> Answer<Shared::Attendance_Basic> {
  return core_->GetAttendanceInfo.Invoke(options_, Corvel::Wire::Nil{});
}

// The first three arguments are all int32_t, so a swapped pair would still compile; keep the order
// template, index, day in both the parameter list and the pack.
auto LobbyServiceClient::GetReward_Attendance(int32_t attandanceTemplate, int32_t attandanceIndex,
                                              int32_t attandanceDay, bool receiveSkip)
    -> Answer<Shared::Reward_Basic_Attendance> {
  return core_->GetReward_Attendance.Invoke(
      options_, Args<int32_t, int32_t, int32_t, bool>(attandanceTemplate, attandanceIndex,
                                                      attandanceDay, receiveSkip));
}

// The first four values keep the order of GetReward_Attendance, and watchedAds is added at the end
// as the fifth.
auto LobbyServiceClient::GetReward_Attendance_V2(int32_t attandanceTemplate,
                                                 int32_t attandanceIndex, int32_t attandanceDay,
                                                 bool receiveSkip, bool watchedAds)
    -> Answer<Shared::Reward_Basic_Attendance> {
  return core_->GetReward_Attendance_V2.Invoke(
      options_, Args<int32_t, int32_t, int32_t, bool, bool>(
                    attandanceTemplate, attandanceIndex, attandanceDay, receiveSkip, watchedAds));
}

auto LobbyServiceClient::GetReward_Daily() -> Answer<Shared::Reward_Daily> {
  return core_->GetReward_Daily.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::GetReward_Ad_View(rt::NStr adsSupply) -> Answer<Shared::Reward_Ad_View> {
  return core_->GetReward_Ad_View.Invoke(options_, std::move(adsSupply));
}

auto LobbyServiceClient::CheckPromoCode(rt::NStr promoCode) -> Answer<Shared::Reward_Promo> {
  return core_->CheckPromoCode.Invoke(options_, std::move(promoCode));
}

// Answers with the same record type as CheckPromoCode, but the code string travels with
// rewardGiveup in a pack and not alone.
auto LobbyServiceClient::UsePromoCode(rt::NStr promoCode, bool rewardGiveup)
    -> Answer<Shared::Reward_Promo> {
  return core_->UsePromoCode.Invoke(options_,
                                    Args<rt::NStr, bool>(std::move(promoCode), rewardGiveup));
}

auto LobbyServiceClient::GetReferralReward(bool rewardGiveup) -> Answer<Shared::Reward_Promo> {
  return core_->GetReferralReward.Invoke(options_, rewardGiveup);
}

auto LobbyServiceClient::CheckReward_Level_Up() -> Answer<Shared::Reward_Level_Up> {
  return core_->CheckReward_Level_Up.Invoke(options_, Corvel::Wire::Nil{});
}

// One flag goes bare here, while the V2 and V3 calls below send two flags in a pack.
auto LobbyServiceClient::GetReward_Level_Up(bool rewardDeny) -> Answer<Shared::Reward_Level_Up> {
  return core_->GetReward_Level_Up.Invoke(options_, rewardDeny);
}

auto LobbyServiceClient::GetReward_Level_Up_V2(bool rewardDeny, bool watchedAds)
    -> Answer<Shared::Reward_Level_Up> {
  return core_->GetReward_Level_Up_V2.Invoke(options_, Args<bool, bool>(rewardDeny, watchedAds));
}

// Parameters, pack and answer type equal those of V2; the invoked member of core_ is the one
// difference. Both flags are bool, so their order is not checked by the compiler.
auto LobbyServiceClient::GetReward_Level_Up_V3(bool rewardDeny, bool watchedAds)
    -> Answer<Shared::Reward_Level_Up> {
  return core_->GetReward_Level_Up_V3.Invoke(options_, Args<bool, bool>(rewardDeny, watchedAds));
}

}  // namespace Corvel::Shared
