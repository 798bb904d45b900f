#include "data/info/container_game_room_result_info.h"

#include <gtest/gtest.h>

#include <vector>

namespace Corvel::Data {
namespace {

using Shared::GameRoomStatus;

TEST(GameRoomResultsTest, DecidedWinOrLoseByState) {
  struct Case {
    GameRoomStatus status;
    bool decided;
  };
  const std::vector<Case> cases = {
      {GameRoomStatus::NONE, true},           {GameRoomStatus::CLOSE, true},
      {GameRoomStatus::COLLECT, true},        {GameRoomStatus::PENDING, false},
      {GameRoomStatus::FAILED_TO_FIND, false}, {GameRoomStatus::REFUND, false},
      {GameRoomStatus::INVALID_GAME, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.status));
    Shared::Info_Game_Room_Result result;
    result.gameRoomStatus = c.status;
    // The outside-the-wire state never decides.
    result.room_status = c.decided ? GameRoomStatus::PENDING : GameRoomStatus::CLOSE;
    EXPECT_EQ(Container_Game_Room_Result_Info::IsDecidedWinOrLose(&result), c.decided);
  }
  EXPECT_FALSE(Container_Game_Room_Result_Info::IsDecidedWinOrLose(nullptr));
}

}  // namespace
}  // namespace Corvel::Data
