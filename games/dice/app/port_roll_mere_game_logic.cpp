#include "games/dice/app/port_roll_mere_game_logic.h"

#include "engine/runtime/static_reset.h"

namespace Rollmere {

namespace {
Port_Roll_Mere_Game_Logic* g_current = nullptr;
const bool g_registered = rt::StaticReset::Register([] { g_current = nullptr; });
}  // namespace

Port_Roll_Mere_Game_Logic* Port_Roll_Mere_Game_Logic::current() {
  (void)g_registered;
  return g_current;
}

void Port_Roll_Mere_Game_Logic::SetCurrent(Port_Roll_Mere_Game_Logic* driver) { g_current = driver; }

}  // namespace Rollmere
