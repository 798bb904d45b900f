#include "engine/platform/advertising_id.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace eng {

namespace advertising_id_detail {

AdvertisingId::Provider& Slot() {
  static AdvertisingId::Provider provider;
  static const bool registered = [] {
    rt::StaticReset::Register([] { Slot() = nullptr; });
    return true;
  }();
  (void)registered;
  return provider;
}

}  // namespace advertising_id_detail

bool AdvertisingId::Request(Callback callback) {
  if (!callback) return false;
  // A copy: the provider may replace itself while it answers.
  const Provider provider = advertising_id_detail::Slot();
  if (!provider) return false;
  return provider(std::move(callback));
}

void AdvertisingId::SetProvider(Provider provider) {
  advertising_id_detail::Slot() = std::move(provider);
}

}  // namespace eng
