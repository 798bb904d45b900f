/*
 * Holds one non-owning pointer to the current match driver, null at first and again after a static
 * reset, which callers must check before each use.
 */
#include "games/dice/app/port_roll_mere_game_logic.h"

#include "engine/runtime/static_reset.h"

namespace Rollmere {

namespace {
Port_Roll_Mere_Game_Logic* g_port_current = nullptr;
const bool g_port_registered = rt::StaticReset::Register([] { g_port_current = nullptr; });
}  // namespace

Port_Roll_Mere_Game_Logic* Port_Roll_Mere_Game_Logic::current() {
  (void)g_port_registered;
  return g_port_current;
}

void Port_Roll_Mere_Game_Logic::SetCurrent(Port_Roll_Mere_Game_Logic* driver) {
  g_port_current = driver;
}

}  // namespace Rollmere
