/*
 * Holds one shared port per process and answers the VIP rank widgets through it. Set, Get and both
 * text calls go through Slot, so a port installed once serves them all; with an empty slot the
 * text calls log an error and return a fallback.
 */
#include "ui/kit/widgets/vip_rank_text_port.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::UIKit {

namespace vip_rank_text_port_detail {

std::shared_ptr<IVipRankTexts>& Slot() {
  static std::shared_ptr<IVipRankTexts> port;
  // Being a local static, the reset is registered once, on the first call; running it empties the
  // port again.
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

}  // namespace vip_rank_text_port_detail

void VipRankTextPort::Set(std::shared_ptr<IVipRankTexts> port) {
  vip_rank_text_port_detail::Slot() = std::move(port);
}

IVipRankTexts* VipRankTextPort::Get() {
  return vip_rank_text_port_detail::Slot().get();
}

std::string VipRankTextPort::RankName(int32_t tier) {
  // The local shared copy keeps the port alive through the call, even if Set replaces it
  // meanwhile.
  const std::shared_ptr<IVipRankTexts> port = vip_rank_text_port_detail::Slot();
  if (!port) {
    eng::Log::Error("[VipRankTextPort] No VIP rank texts: tier " + std::to_string(tier) +
                    " shows no name");
    return {};
  }
  return port->RankName(tier);
}

bool VipRankTextPort::ApplyNameFont(eng::Label* text, int32_t tier, std::string_view variant) {
  const std::shared_ptr<IVipRankTexts> port = vip_rank_text_port_detail::Slot();
  if (!port) {
    eng::Log::Error("[VipRankTextPort] No VIP rank texts: tier " + std::to_string(tier) +
                    " keeps its font");
    return false;
  }
  port->ApplyNameFont(text, tier, variant);
  return true;
}

}  // namespace Corvel::UIKit
