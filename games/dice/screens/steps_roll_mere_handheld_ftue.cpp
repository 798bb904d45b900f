/*
 * Answers queries about the tutorial's step list and loads that list from a settings asset. Both
 * queries go through StepAt, so a bad index turns into a false result, and both reset their output
 * first, so the caller is not left with a value from an earlier call.
 */
#include "games/dice/screens/steps_roll_mere_handheld_ftue.h"

#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/runtime/json_record.h"

namespace Rollmere {

// With three steps, 0 to 2 give an entry, while -1 and 3 give null. The pointer leads into the
// steps vector, so changing that vector can invalidate it.
const Steps_Roll_Mere_Handheld_FTUE::FTUEStep* Steps_Roll_Mere_Handheld_FTUE::StepAt(
    int32_t step) const {
  if (step < 0 || step >= static_cast<int32_t>(steps.size())) return nullptr;
  return &steps[static_cast<std::size_t>(step)];
}

bool Steps_Roll_Mere_Handheld_FTUE::TryGetDiceFacesToHoldForStep(int32_t step,
                                                                 std::vector<int32_t>& dice) const {
  dice.clear();
  const FTUEStep* entry = StepAt(step);
  if (entry == nullptr || entry->typeOfClick_Button_To != HintType::DieFaces) return false;
  dice = entry->diceFacesToClick;
  return true;
}

bool Steps_Roll_Mere_Handheld_FTUE::TryGetSelectedScoreSlotForBeginningOfStep(
    int32_t step, Slot_Roll_Mere_ScoreType& slot) const {
  slot = static_cast<Slot_Roll_Mere_ScoreType>(0);
  const FTUEStep* entry = StepAt(step);
  if (entry == nullptr) return false;
  if (entry->typeOfClick_Button_To != HintType::FooterButton &&
      entry->footerClick_Button_To != HintFooterButtons::Score) {
    return false;
  }
  slot = entry->slotTypeToClick;
  return true;
}

std::shared_ptr<Steps_Roll_Mere_Handheld_FTUE> Steps_Roll_Mere_Handheld_FTUE::Load(
    std::string_view path) {
  const std::string key(path);
  // The type is registered under the key before the load asks for that same key.
  eng::RegisterSettingsAsset<Steps_Roll_Mere_Handheld_FTUE>(key);
  return eng::AssetRegistry::LoadBuiltIn<Steps_Roll_Mere_Handheld_FTUE>(key);
}

RT_JSON_DEFINE(Steps_Roll_Mere_Handheld_FTUE::FTUEStep)
RT_JSON_DEFINE(Steps_Roll_Mere_Handheld_FTUE)

}  // namespace Rollmere
