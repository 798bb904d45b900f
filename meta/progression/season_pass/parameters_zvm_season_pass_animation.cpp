/*
 * Keeps one process-wide shared pointer to the animation settings; the getter returns a reference
 * to the pointer itself, so a later SetInstance shows through a reference taken earlier.
 */
#include "meta/progression/season_pass/parameters_zvm_season_pass_animation.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace ZVM::Progression::SeasonPass {

namespace parameters_zvm_season_pass_animation {

std::shared_ptr<Parameters_ZVM_Season_Pass_Animation>& Slot() {
  static std::shared_ptr<Parameters_ZVM_Season_Pass_Animation> slot;
  // Initialised once, on the first call, so the hook that drops the asset at a static reset is
  // registered a single time.
  static const bool registered = rt::StaticReset::Register([] { slot.reset(); });
  (void)registered;
  return slot;
}

}  // namespace parameters_zvm_season_pass_animation

const std::shared_ptr<Parameters_ZVM_Season_Pass_Animation>&
Parameters_ZVM_Season_Pass_Animation::instance() {
  return parameters_zvm_season_pass_animation::Slot();
}

void Parameters_ZVM_Season_Pass_Animation::SetInstance(
    std::shared_ptr<Parameters_ZVM_Season_Pass_Animation> parameters) {
  parameters_zvm_season_pass_animation::Slot() = std::move(parameters);
}

}  // namespace ZVM::Progression::SeasonPass
