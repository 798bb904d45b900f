// Where a non-live build finds its servers: the start-up gateway, the two log endpoints and
// the game server, all given by the run (flags of the executables). Plain connections only:
// a non-live run talks to 127.0.0.1 stand-ins. Live builds never read these: they use the
// production environment and the network settings asset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvel::App {

struct RunServers {
  std::string gateway_url;    // the connection-data request's address
  std::string init_log_url;   // the init log endpoint
  std::string event_log_url;  // the event log endpoint
  std::string game_server_addr = "127.0.0.1";
  int32_t game_server_port = 0;

  // "127.0.0.1:7000" -> the game server's host and port; false (nothing changed) for a text
  // that is not HOST:PORT with a port in 1..65535.
  bool SetGameServer(const std::string& hostAndPort);
};

}  // namespace Corvel::App
