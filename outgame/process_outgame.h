// The out-game flow driver's refreshes: each asks the game server through the network wrapper
// and applies a successful answer to the client data; none shows a box of its own (the
// wrapper has already reported a call that got no answer).
#pragma once

#include <memory>

#include "engine/tasks/task.h"
#include "foundation/core/singleton.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Outgame {

class Process_Outgame : public ::Util::Runtime::Singleton<Process_Outgame> {
 public:
  // The VIP record; true when it was fetched.
  eng::task::Task<bool> GetVIPInfo();
  // The exchange counters.
  eng::task::Task<void> GetInfo_Exchange();
  // The wallet; ends at once while another refresh runs.
  eng::task::Task<void> UpdateWallet();
  // The league lists of one lobby kind (the light lobby refresh); silent on failure.
  eng::task::Task<void> GetLeagueInfo(Shared::LOBBY_CLASSIFICATION_TYPE lobbyType);

  bool IsRefreshingWallet() const { return _state->isRefreshingWallet; }

 private:
  friend class ::Util::Runtime::Singleton<Process_Outgame>;
  Process_Outgame() = default;

  // Shared with a refresh in flight, which outlives a reset of the driver.
  struct State {
    bool isRefreshingWallet = false;
  };
  static eng::task::Task<void> RefreshWallet(std::shared_ptr<State> state);
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Corvel::Outgame
