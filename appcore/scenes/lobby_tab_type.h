// The lobby's bottom tabs; Max means no tab.
#pragma once

#include <cstdint>

namespace Corvel::Lobby {

enum class eLobbyTabType : int32_t { Shop = 0, Result = 1, League = 2, Quest = 3, Max = 4 };

}  // namespace Corvel::Lobby
