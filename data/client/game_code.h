// The game type a build's game code names. The server and stored records know three game
// types by name (ROZED 1, SOLITAIRE 2, BUBBLE 3); the five-dice game follows them as type 4
// under the game code "Yacht", a value the shared enumeration does not list.
#pragma once

#include <optional>
#include <string_view>

#include "net/protocol/shared_values.h"

namespace Corvel::Data {

inline constexpr Shared::GameType YachtGameType = static_cast<Shared::GameType>(4);

// "Rozed", "Solitaire", "Bubble" or "Yacht" in any letter case; none for another code.
std::optional<Shared::GameType> GameTypeOfCode(std::string_view code);

}  // namespace Corvel::Data
