// Fills the port through which the lobby and the out-game flows ask about the game being
// played or watched and start a replay: the game context answers.
#pragma once

namespace Corvel::App {

void RegisterGameSessionPort();

}  // namespace Corvel::App
