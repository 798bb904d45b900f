// Steps the out-game flows share: whether the game server wrapper is connected (the flows
// record their calls without one) and the error box of a refused call, awaited.
#pragma once

#include "engine/tasks/task.h"
#include "net/protocol/error_code.h"

namespace Corvel::Outgame::flow_steps {

// True while the wrapper holds a connected client.
bool Connected();
// The kit's error box of the code on the system layer with its close button; ends once it
// has closed (at once when it cannot open).
eng::task::Task<void> AwaitErrorBox(Shared::ErrorCode code);

}  // namespace Corvel::Outgame::flow_steps
