// One player's result as the room leaderboard shows it: the server's result with the room,
// whether it is the player's own, a tie, the play and room states, and whether its winner
// ceremony was shown already.
#pragma once

#include <string>

#include "net/protocol/game_room_records.h"

namespace Corvel::UI {

struct Info_UI_Leaderboard_Result : Shared::Result_Game_Room {
  std::string RoomId;
  bool IsMe = false;
  bool IsTie = false;
  Shared::PlayerStatus PlayerStatus = Shared::PlayerStatus::NONE;
  Shared::GameRoomStatus GameRoomStatus = Shared::GameRoomStatus::NONE;
  bool IsCeremony = false;
};

}  // namespace Corvel::UI
