#include "data/client/info_user_vip.h"

#include <cmath>

#include "data/tables/manager_version_data.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

using Shared::VIP_TIER;

namespace {
rt::DateTime ServerNow() {
  return Corvel::Util::FoundationPorts::CurrentServerTime();
}

void CopyBenefits(const Info_User_Vip::BenefitMap& from, Info_User_Vip::BenefitMap& to) {
  if (&from == &to) return;
  to.Clear();
  for (const auto& [tier, benefits] : from) to.Set(tier, benefits);
}
}  // namespace

VIPMission::VIPMission(VIPMissionType type, rt::Decimal accumulated, rt::Decimal per,
                       rt::Decimal maxValue, int32_t point, bool isLast)
    : Type(type),
      Per(per != rt::Decimal::Zero ? per : rt::Decimal::One),
      Point(point),
      IsLast(isLast) {
  Current = rt::Decimal::Min(accumulated, maxValue);
  Progress = rt::Decimal::ToSingle((Current % Per) / Per);
  Stack = rt::Decimal::ToInt32(rt::Decimal::Floor(Current / Per));
  if (Progress == 0.0f && Current >= maxValue) Progress = 1.0f;
}

Info_User_Vip::Info_User_Vip() {
  VIP::Extension::AddVipInfoSource(this);
}

Info_User_Vip::~Info_User_Vip() {
  VIP::Extension::RemoveVipInfoSource(this);
}

void Info_User_Vip::Apply(const rt::Ref<Shared::LobbyInfo>& lobby) {
  if (!lobby) return;
  if (lobby->userInfo) Tier = lobby->userInfo->vipTier;
  if (lobby->dicBenefits) {
    CopyBenefits(*lobby->dicBenefits, Benefits);
  } else {
    Benefits.Clear();
  }
  SetBenefitExclusiveCount();
}

void Info_User_Vip::Apply(const rt::Ref<Shared::dashboard_product>& offer) {
  const rt::Ref<Shared::VipInfo> held = Get();
  if (!offer || !held || !held->VipOffer || held->VipOffer->product_id != offer->product_id) return;
  held->VipOffer = offer;
  Apply(held);
}

void Info_User_Vip::Apply(const rt::Ref<Shared::Reward_Product>& reward) {
  if (!reward || !reward->changedVipPoint) return;
  const auto& held = Get();
  ShowPurchasePointIncrease = held && held->PurchasePoint < held->NextTierPurchasePoint;
  LastChangedVipInfo = reward->changedVipPoint;
}

void Info_User_Vip::Apply(const rt::Ref<Shared::GameEnd>& gameEnd) {
  if (gameEnd && gameEnd->changedVipPoint) LastChangedVipInfo = gameEnd->changedVipPoint;
}

void Info_User_Vip::Apply(const rt::Ref<Shared::Info_Exchange>& exchange) {
  const rt::Ref<Shared::VipInfo> held = Get();
  if (!exchange || !held) return;
  held->exchangeEnableCount = exchange->enableExchangeCount;
  held->exchangeDiscountPer = exchange->exchangeDiscount;
  if (held->exchangeRemainInitSec != exchange->remainInitSec) {
    ExchangeRemainTime = ServerNow().AddSeconds(exchange->remainInitSec);
  }
  held->exchangeRemainInitSec = exchange->remainInitSec;
  Apply(held);
}

void Info_User_Vip::OnChanged(rt::Ref<Shared::VipInfo> oldValue,
                              rt::Ref<Shared::VipInfo> newValue) {
  if (newValue->dicBenefits) {
    CopyBenefits(*newValue->dicBenefits, Benefits);
  } else {
    newValue->dicBenefits.emplace();
    CopyBenefits(Benefits, *newValue->dicBenefits);
  }
  SetBenefitExclusiveCount();
  MissionList.clear();
  Tier = newValue->VipTier;
  if (!oldValue || oldValue->exchangeRemainInitSec != newValue->exchangeRemainInitSec) {
    ExchangeRemainTime = ServerNow().AddSeconds(newValue->exchangeRemainInitSec);
  }
  AnnounceToObservers(std::move(newValue));
}

void Info_User_Vip::SetBenefitExclusiveCount() {
  const auto& items = Manager_Version_Data::Instance().Container_Item_Data();
  for (auto& [tier, benefits] : Benefits) {
    if (!benefits) continue;
    int32_t avatars = 0;
    int32_t badges = 0;
    for (const Shared::ItemTypeValue& entry : benefits->listExclusiveItems) {
      if (entry.type != Shared::REWARD_TYPE::ITEM || !items) continue;
      const auto item = items->GetData(static_cast<int32_t>(entry.value));
      if (!item) continue;
      if (item->Slot() == Shared::INVENTORY::AVATAR) ++avatars;
      if (item->Slot() == Shared::INVENTORY::BORDER) ++badges;
    }
    benefits->exclusiveAvatarCount = avatars;
    benefits->exclusiveBadgeCount = badges;
  }
}

std::vector<VIPMission> Info_User_Vip::CreateMissionList(const rt::Ref<Shared::VipInfo>& info) {
  (void)info;
  return {};
}

rt::Ref<Shared::Benefits_Vip> Info_User_Vip::FindBenefit(VIP_TIER tier) const {
  rt::Ref<Shared::Benefits_Vip> found;
  Benefits.TryGetValue(tier, found);
  return found;
}

bool Info_User_Vip::GetBenefitValue(VIP::VIPBenefitType type, VIP::BenefitValue& value) const {
  return VIP::Extension::GetBenefitValue(FindBenefit(Tier), type, value);
}

bool Info_User_Vip::IsEnabledBenefit(VIP::VIPBenefitType type) const {
  VIP::BenefitValue value;
  return GetBenefitValue(type, value);
}

int32_t Info_User_Vip::GetTotalStack() const {
  int32_t total = 0;
  for (const VIPMission& mission : MissionList) total += mission.Stack;
  return total;
}

VIPMission Info_User_Vip::FindMission(VIPMissionType type) const {
  for (const VIPMission& mission : MissionList) {
    if (mission.Type == type) return mission;
  }
  return VIPMission{};
}

void Info_User_Vip::ClearLastChangedVipInfo() {
  const auto& held = Get();
  if (LastChangedVipInfo && !LastChangedVipInfo->changedTier && held) {
    LastChangedVipInfo->VipOffer = held->VipOffer;
    LastChangedVipInfo->exchangePerDay = held->exchangePerDay;
    LastChangedVipInfo->exchangeEnableCount = held->exchangeEnableCount;
    LastChangedVipInfo->exchangeRemainInitSec = held->exchangeRemainInitSec;
    LastChangedVipInfo->exchangeDiscountPer = held->exchangeDiscountPer;
  }
  LastChangedVipInfo.reset();
  ShowPurchasePointIncrease = false;
}

int64_t Info_User_Vip::GetRemainSec() const {
  return static_cast<int64_t>(std::trunc((ExchangeRemainTime - ServerNow()).TotalSeconds()));
}

void Info_Vip_Cash_Bounce_Back::OnChanged(rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back> oldValue,
                                          rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back> newValue) {
  (void)oldValue;
  EndTimeDate = ServerNow().AddSeconds(newValue->remainSec);
}

bool Info_Vip_Cash_Bounce_Back::IsEnded() const {
  return ServerNow() > EndTimeDate;
}

double Info_Vip_Cash_Bounce_Back::GetRemainSec() const {
  return (EndTimeDate - ServerNow()).TotalSeconds();
}

void Info_Vip_Cash_Bounce_Back_Pot::Apply(rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot> pot) {
  if (!pot) {
    Set(nullptr);
    return;
  }
  UserInfo::Apply(std::move(pot));
  IsReservedEvent = false;
}

rt::Ref<Shared::dashboard_product> Info_Vip_Cash_Bounce_Back_Pot::GetProductInfo(
    int32_t productID) const {
  const auto& pot = Get();
  if (!pot || !pot->potProduct || pot->potProduct->product_id != productID) return nullptr;
  return pot->potProduct;
}

}  // namespace Corvel::Data
