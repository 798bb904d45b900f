/*
 * Builds the readable text of a scorecard entry and defines the JSON support of both slot classes.
 */
#include "games/dice/model/slot_roll_mere_score.h"

#include "engine/runtime/json_record.h"

namespace Rollmere {

std::string Data_Score_Slot::ToString() const {
  return rt::ToString(slotType) + ", Score: " + std::to_string(slot.scoredValue);
}

RT_JSON_DEFINE(Slot_Roll_Mere_Score)
RT_JSON_DEFINE(Data_Score_Slot)

}  // namespace Rollmere
