/*
 * Runs two collection flows by passing their names to RunFlow with the member _flows.
 */
#include <string>
#include <utility>

#include "outgame/process_outgame.h"

namespace Corvel::Outgame {

eng::task::Task<void> Process_Outgame::CollectTimeBonus() { co_await RunFlow(_flows, "CollectTimeBonus", ""); }

eng::task::Task<void> Process_Outgame::CollectAdReward() { co_await RunFlow(_flows, "CollectAdReward", ""); }

}  // namespace Corvel::Outgame
