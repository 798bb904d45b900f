// The player's game room results.
#pragma once

#include "net/protocol/game_room_records.h"

namespace Corvel::Data {

class Container_Game_Room_Result_Info {
 public:
  // Whether the room is decided as a win or a loss: its state is NONE, CLOSE or COLLECT.
  // False for an absent result.
  static bool IsDecidedWinOrLose(const Shared::Info_Game_Room_Result* result) {
    if (!result) return false;
    switch (result->gameRoomStatus) {
      case Shared::GameRoomStatus::NONE:
      case Shared::GameRoomStatus::CLOSE:
      case Shared::GameRoomStatus::COLLECT:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace Corvel::Data
