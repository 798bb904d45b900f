// Steps the out-game flows share: whether the game server wrapper is connected, the network
// error box of a flow that cannot reach the server, and the error box of a refused call.
#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "net/protocol/error_code.h"

namespace Corvel::Outgame::flow_steps {

// True while the wrapper holds a connected client.
bool Connected();
// True while connected. Otherwise nothing can be sent: the player is shown the network error
// box (the wrapper's box of a lost connection, status UNAVAILABLE) and, once it has closed,
// the answer is false, so that the flow takes its failure road.
eng::task::Task<bool> ServerReachable(std::string flow);
// The network error box of a flow that found no connected server (the warning logged);
// ends once the box has closed. For flows whose callers hear of the failure before any box.
eng::task::Task<void> ReportNoServer(std::string flow);
// The kit's error box of the code on the system layer with its close button; ends once it
// has closed (at once when it cannot open).
eng::task::Task<void> AwaitErrorBox(Shared::ErrorCode code);

}  // namespace Corvel::Outgame::flow_steps
