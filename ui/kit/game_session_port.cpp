/*
 * Keeps one shared port in a function-local slot and forwards the static calls to it. Each
 * forwarding call first takes its own share of the port through Held, which logs the error when
 * the slot is empty, and then turns a missing port into false or no value. Set and Get work on the
 * slot directly and log nothing.
 */
#include "ui/kit/game_session_port.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::UIKit {

namespace game_session_port_detail {

std::shared_ptr<IGameSessionPort>& Slot() {
  static std::shared_ptr<IGameSessionPort> port;
  // A static initialiser runs once, so the reset action is registered on the first use of the slot
  // and not again on later calls.
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

// The port held for one call: a port replaced from inside the call finishes it.
std::shared_ptr<IGameSessionPort> Held(const char* call) {
  std::shared_ptr<IGameSessionPort> port = Slot();
  if (!port) {
    eng::Log::Error(std::string("[GameSessionPort] No game session was installed: ") + call +
                    " fails");
  }
  return port;
}

}  // namespace game_session_port_detail

void GameSessionPort::Set(std::shared_ptr<IGameSessionPort> port) {
  game_session_port_detail::Slot() = std::move(port);
}

IGameSessionPort* GameSessionPort::Get() {
  // The raw pointer carries no ownership: it must not be kept across a Set or a static reset,
  // either of which may destroy the port.
  return game_session_port_detail::Slot().get();
}

bool GameSessionPort::IsTutorial() {
  const auto port = game_session_port_detail::Held("IsTutorial");
  return port && port->IsTutorial();
}

bool GameSessionPort::IsTutorialLeague() {
  const auto port = game_session_port_detail::Held("IsTutorialLeague");
  return port && port->IsTutorialLeague();
}

std::optional<int32_t> GameSessionPort::ModuleVersion() {
  const auto port = game_session_port_detail::Held("ModuleVersion");
  // A caller cannot tell this empty answer from that of a port whose game has no module, except by
  // the log.
  if (!port) return std::nullopt;
  return port->ModuleVersion();
}

bool GameSessionPort::StartReplay(const Shared::GameData& data, const std::string& roomId,
                                  std::shared_ptr<Shared::Detail_Game_Room_Result> resultDetail) {
  const auto port = game_session_port_detail::Held("StartReplay");
  // False means either no port or a port that refused the record; resultDetail is moved from only
  // when a port is there.
  return port && port->StartReplay(data, roomId, std::move(resultDetail));
}

bool GameSessionPort::StartTutorial(bool enterByGameGuide) {
  const auto port = game_session_port_detail::Held("StartTutorial");
  if (!port) return false;
  port->StartTutorial(enterByGameGuide);
  // The port's own call returns nothing, so true says only that the request was handed over.
  return true;
}

}  // namespace Corvel::UIKit
