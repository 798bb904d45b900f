/*
 * Builds the text that tells how VIP unlocks. The public methods differ in where the record comes
 * from and whether the tooltip key is used; they all end in UnlockText, which splits the condition
 * into a type and an argument and formats the localised text with them.
 */
#include "shop/vip/vip_unlock_texts.h"

#include "appcore/services/manager_localize.h"
#include "data/vip/vip_benefits.h"

namespace Corvel::VIP {

namespace vip_unlock_texts_detail {

std::string UnlockText(const rt::Ref<Shared::VipInfo>& info, bool tooltip) {
  if (!info || info->tierUnlockCondition.IsNull()) return "";
  const std::string condition = info->tierUnlockCondition;
  const size_t colon = condition.find(':');
  if (colon == std::string::npos) return "";
  const std::string head = condition.substr(0, colon);
  std::string argument = condition.substr(colon + 1);
  // Only the part up to a second colon is kept: "PLAY:5:3" gives the argument "5".
  if (const size_t next = argument.find(':'); next != std::string::npos) argument.resize(next);
  Shared::VIP_UNLOCK_TYPE type = Shared::VIP_UNLOCK_TYPE::LEVELUP;
  // Matching is case-sensitive, so "play:5" reads as LEVELUP. Assigning it again makes the result
  // independent of what a failed parse leaves in type.
  if (!rt::TryParse(head, type, /*ignore_case=*/false)) type = Shared::VIP_UNLOCK_TYPE::LEVELUP;
  std::string key = "lobby_top_vip_banner_unlock_" + rt::ToString(type);
  if (tooltip) key += "_tooltip";
  return Manager_Localize::Instance().GetStringFormat(key, argument);
}

rt::Ref<Shared::VipInfo> CurrentVipInfo() {
  const IVipInfoSource* source = Extension::VipInfoSource();
  // Without a source the record is null, which UnlockText turns into "".
  return source ? source->CurrentVipInfo() : nullptr;
}

}  // namespace vip_unlock_texts_detail

std::string UnlockTexts::GetVIPUnlockLocalText(const rt::Ref<Shared::VipInfo>& info) {
  return vip_unlock_texts_detail::UnlockText(info, false);
}

std::string UnlockTexts::GetVIPUnlockToolTipText(const rt::Ref<Shared::VipInfo>& info) {
  return vip_unlock_texts_detail::UnlockText(info, true);
}

std::string UnlockTexts::GetVIPUnlockLocalText() {
  return GetVIPUnlockLocalText(vip_unlock_texts_detail::CurrentVipInfo());
}

std::string UnlockTexts::GetVIPUnlockToolTipText() {
  return GetVIPUnlockToolTipText(vip_unlock_texts_detail::CurrentVipInfo());
}

}  // namespace Corvel::VIP
