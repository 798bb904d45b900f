#include <string>
#include <utility>

#include "outgame/process_outgame.h"

namespace Corvel::Outgame {

eng::task::Task<void> Process_Outgame::WebViewPurchase(int32_t productId, int32_t bundleId,
                                                       bool reserveCollectCurrency,
                                                       std::function<void(rt::Ref<Shared::Reward_Product>)> onComplete) {
  (void)onComplete;
  co_await RunFlow(_flows, "WebViewPurchase",
                   std::to_string(productId) + ", " + std::to_string(bundleId) + ", " +
                       (reserveCollectCurrency ? "true" : "false"));
}

eng::task::Task<void> Process_Outgame::CollectTimeBonus() { co_await RunFlow(_flows, "CollectTimeBonus", ""); }

eng::task::Task<void> Process_Outgame::CollectAdReward() { co_await RunFlow(_flows, "CollectAdReward", ""); }

}  // namespace Corvel::Outgame
