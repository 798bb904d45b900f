// The frame loop's side of Time: advancing it and the fixed steps. Not for use outside
// engine/core.
#pragma once

namespace eng::time_detail {

void BeginFrame(double real_dt_seconds);
// Starts the next fixed step if scaled time has reached it; false when caught up.
bool BeginFixedStep();
void EndFixedSteps();
void Reset();

}  // namespace eng::time_detail
