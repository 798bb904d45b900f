/*
 * Keeps the router's two failure paths out of its templates: a duplicate handler is logged and
 * registration returns normally, while a missing one throws.
 */
#include "games/rules/common/router_game_event.h"

#include "engine/core/log.h"

namespace Corvel::GameLogic {

void Router_Game_Event::LogDuplicate(const std::string& typeName) {
  eng::Log::Error("Failed RegistHandler Of Key " + typeName +
                  "\nAn item with the same key has already been added. Key: " + typeName);
}

void Router_Game_Event::ThrowMissing(const std::string& typeName) {
  throw rt::KeyNotFoundException("The given key '" + typeName +
                                 "' was not present in the dictionary.");
}

}  // namespace Corvel::GameLogic
