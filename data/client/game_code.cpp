/*
 * Looks up a game code, matching "yacht" first because the shared enumeration has no such name for
 * rt::TryParse to find.
 */
#include "data/client/game_code.h"

#include "engine/runtime/named_enum.h"
#include "engine/runtime/utf16.h"

namespace Corvel::Data {

std::optional<Shared::GameType> GameTypeOfCode(std::string_view code) {
  if (rt::u16::ToLowerInvariant(code) == "yacht") return YachtGameType;
  Shared::GameType type{};
  if (code.empty() || !rt::TryParse(code, type, /*ignore_case=*/true)) return std::nullopt;
  return type;
}

}  // namespace Corvel::Data
