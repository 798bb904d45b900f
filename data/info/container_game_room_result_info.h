// The user's game room results.
#pragma once

#include "net/protocol/game_room_records.h"

namespace Corvel::Data {

class Container_Game_Room_Result_Info {
 public:
  // Whether the room's result is decided (won or lost): its status is NONE, CLOSE or COLLECT.
  // False for the other states and for no result.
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
