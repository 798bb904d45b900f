/*
 * Forwards the out-game flows' requests to one process-wide port object kept in a function-local
 * static. Set replaces that object, and each forwarding call takes its own shared_ptr copy through
 * Held before passing its arguments on. With an empty slot, Held logs what did not happen and the
 * caller gets null, nullopt or false, so callers need no check before calling.
 */
#include "outgame/tournament_flow_port.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Outgame {

namespace tournament_flow_port_detail {

// The initialiser of registered runs once, on the first call, so the reset callback is registered
// a single time however often the slot is read. The lambda can use port without a capture because
// port has static storage.
std::shared_ptr<ITournamentFlowPort>& Slot() {
  static std::shared_ptr<ITournamentFlowPort> port;
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

// The port held for the call: a port replaced from inside the call stays alive until it returns.
std::shared_ptr<ITournamentFlowPort> Held(const char* operation) {
  std::shared_ptr<ITournamentFlowPort> port = Slot();
  if (!port) {
    eng::Log::Error(std::string("[TournamentFlowPort] No tournament screens: ") + operation);
  }
  return port;
}

}  // namespace tournament_flow_port_detail

using tournament_flow_port_detail::Held;

void TournamentFlowPort::Set(std::shared_ptr<ITournamentFlowPort> port) {
  tournament_flow_port_detail::Slot() = std::move(port);
}

// The raw pointer shares no ownership: a later Set or reset can destroy the object behind it, so
// it should not be kept. An empty slot gives null here without a log line.
ITournamentFlowPort* TournamentFlowPort::Get() {
  return tournament_flow_port_detail::Slot().get();
}

UIKit::UICorvelPopup* TournamentFlowPort::FindLeaderboard() {
  const auto port = Held("no room leaderboard is looked for");
  return port ? port->FindLeaderboard() : nullptr;
}

UIKit::UICorvelPopup* TournamentFlowPort::OpenLeaderboard(const std::string& guid,
                                                          LeaderboardOpening opening) {
  const auto port = Held("the room leaderboard is not opened");
  return port ? port->OpenLeaderboard(guid, std::move(opening)) : nullptr;
}

std::optional<LeaderboardCollectState> TournamentFlowPort::CollectState(
    UIKit::UICorvelPopup* popup) {
  const auto port = Held("the room leaderboard's collect state is not read");
  return port ? port->CollectState(popup) : std::nullopt;
}

bool TournamentFlowPort::RefreshLeaderboard(UIKit::UICorvelPopup* popup) {
  const auto port = Held("the room leaderboard is not reloaded");
  return port && port->RefreshLeaderboard(popup);
}

bool TournamentFlowPort::RefreshResultList(eng::SceneObject* tab) {
  const auto port = Held("the results list is not reloaded");
  return port && port->RefreshResultList(tab);
}

}  // namespace Corvel::Outgame
