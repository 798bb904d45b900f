// The user's VIP standing: tier, benefits per tier, the exchange reset time, a parked VIP
// change not yet shown, the tier-down warning and the cash bounce-back with its pot.
#pragma once

#include <cstdint>
#include <vector>

#include "data/client/user_info.h"
#include "data/vip/vip_benefits.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/ref.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/vip_records.h"

namespace Corvel::Data {

enum class VIPMissionType : int32_t { Attendance = 0, EntryFee = 1 };

// One VIP point mission: a counter that makes a stack of points every `Per`. The default is
// the zero mission.
struct VIPMission {
  VIPMissionType Type = VIPMissionType::Attendance;
  rt::Decimal Per;
  rt::Decimal Current;
  // Towards the next stack, 0 to 1; a full counter shows 1.
  float Progress = 0;
  int32_t Stack = 0;
  int32_t Point = 0;
  bool IsLast = false;

  VIPMission() = default;
  // The counter capped at maxValue; a per of 0 counts per 1.
  VIPMission(VIPMissionType type, rt::Decimal accumulated, rt::Decimal per, rt::Decimal maxValue,
             int32_t point, bool isLast);
};

// Announces every applied VIP record; the lobby's tier and benefits are taken silently.
class Info_User_Vip : public UserInfo<rt::Ref<Shared::VipInfo>>, public VIP::IVipInfoSource {
 public:
  // The latest made holder is the one the VIP texts read.
  Info_User_Vip();
  ~Info_User_Vip() override;
  Info_User_Vip(const Info_User_Vip&) = delete;
  Info_User_Vip& operator=(const Info_User_Vip&) = delete;
  rt::Ref<Shared::VipInfo> CurrentVipInfo() const override { return Get(); }

  using BenefitMap = rt::Dictionary<Shared::VIP_TIER, rt::Ref<Shared::Benefits_Vip>>;

  std::vector<VIPMission> MissionList;
  BenefitMap Benefits;
  Shared::VIP_TIER Tier = Shared::VIP_TIER::NONE;
  rt::Ref<Shared::VipInfo> LastChangedVipInfo;
  bool ShowPurchasePointIncrease = false;
  rt::DateTime ExchangeRemainTime = rt::DateTime::MinValue();

  using UserInfo::Apply;
  void Apply(const rt::Ref<Shared::LobbyInfo>& lobby);
  // The VIP offer of a product list: replaces the held offer of the same product only.
  void Apply(const rt::Ref<Shared::dashboard_product>& offer);
  void Apply(const rt::Ref<Shared::Reward_Product>& reward);
  void Apply(const rt::Ref<Shared::GameEnd>& gameEnd);
  void Apply(const rt::Ref<Shared::Info_Exchange>& exchange);

  // Recounts the exclusive avatars and badges of every tier from the item catalogue.
  void SetBenefitExclusiveCount();
  static std::vector<VIPMission> CreateMissionList(const rt::Ref<Shared::VipInfo>& info);
  // Keeps the held record and closes the lounge until a lobby or VIP record arrives.
  void Clear() override { Tier = Shared::VIP_TIER::LOCK; }
  bool CanUseVipLounge() const { return Tier != Shared::VIP_TIER::LOCK; }
  bool IsEnabledBenefit(VIP::VIPBenefitType type) const;
  bool GetBenefitValue(VIP::VIPBenefitType type, VIP::BenefitValue& value) const;
  int32_t GetTotalStack() const;
  // The first mission of that type, else an all-zero mission.
  VIPMission FindMission(VIPMissionType type) const;
  rt::Ref<Shared::Benefits_Vip> FindBenefit(Shared::VIP_TIER tier) const;
  void ClearLastChangedVipInfo();
  // Whole seconds until the exchange count resets; negative once passed.
  int64_t GetRemainSec() const;

 protected:
  void OnChanged(rt::Ref<Shared::VipInfo> oldValue, rt::Ref<Shared::VipInfo> newValue) override;
};

// The tier-down warning; nobody is told.
class Info_User_Vip_Tier_Down : public UserInfo<rt::Ref<Shared::Info_Vip_Tier_Down>> {};

// Nobody is told; the end of the bounce-back is fixed when a record is applied.
class Info_Vip_Cash_Bounce_Back : public UserInfo<rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back>> {
 public:
  rt::DateTime EndTimeDate;
  bool Available() const { return Get() && Get()->isActive && Get()->isAvailableVipTier; }
  bool IsEnded() const;
  double GetRemainSec() const;

 protected:
  void OnChanged(rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back> oldValue,
                 rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back> newValue) override;
};

class Info_Vip_Cash_Bounce_Back_Pot
    : public UserInfo<rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot>> {
 public:
  bool IsReservedEvent = false;
  // An empty pot drops the held one; nobody is told either way.
  void Apply(rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot> pot) override;
  void SetReserved() { IsReservedEvent = true; }
  rt::Ref<Shared::dashboard_product> GetProductInfo(int32_t productID) const;
};

}  // namespace Corvel::Data
