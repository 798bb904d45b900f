// The lobby context: which bottom tab the next lobby opens on (Max: none requested). The game
// context sets it when a mode starts: a replay keeps the bar's current tab, a match or a
// tutorial asks for none.
#pragma once

#include "appcore/scenes/lobby_tab_type.h"
#include "foundation/core/singleton.h"

namespace Corvel::App {

using Lobby::eLobbyTabType;

class Context_Lobby : public ::Util::Runtime::Singleton<Context_Lobby> {
 public:
  eLobbyTabType LobbyTabType = eLobbyTabType::Max;

 private:
  friend class ::Util::Runtime::Singleton<Context_Lobby>;
  Context_Lobby() = default;
};

}  // namespace Corvel::App
