// The port through which the screens and flows below the games ask about the current game:
// unfilled, every call is a logged error answering false or none; filled, the session answers.
#include "ui/kit/game_session_port.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "net/protocol/game_room_records.h"
#include "ui/kit/tests/game_session_double.h"

namespace game_session_port_test {

using Corvel::UIKit::GameSessionPort;
namespace S = Corvel::Shared;

// Emptying the port first makes the test independent of a session an earlier test may have set.
// Each of the four calls below must then fall back to false or none and log one error.
TEST(GameSessionPortTest, UnfilledEveryCallLogsAnErrorAndAnswersFalseOrNone) {
  GameSessionPort::Set(nullptr);
  const S::GameData record =
      S::GameData::Create(S::GameType::SOLITAIRE, 3, rt::NList<uint8_t>({1}));
  eng::LogCapture logs;
  EXPECT_FALSE(GameSessionPort::IsTutorial());
  EXPECT_FALSE(GameSessionPort::IsTutorialLeague());
  EXPECT_EQ(GameSessionPort::ModuleVersion(), std::nullopt);
  EXPECT_FALSE(GameSessionPort::StartReplay(record, "room-1", nullptr));
  // The message is built from the call's name, as in "No game session was installed: IsTutorial
  // fails", so the port's wording and this text must change together.
  for (const char* call : {"IsTutorial", "IsTutorialLeague", "ModuleVersion", "StartReplay"}) {
    SCOPED_TRACE(call);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                              std::string("No game session was installed: ") + call + " fails"));
  }
  // Four calls give exactly four errors. A call that logged twice would pass the loop above and
  // fail here.
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 4u);
}

TEST(GameSessionPortTest, FilledTheSessionAnswersAndReceivesTheReplay) {
  // The local's destructor empties the port again, even when an ASSERT leaves the test early.
  game_session_double::Installed session;
  session->tutorial = true;
  session->moduleVersion = 7;
  auto detail = std::make_shared<S::Detail_Game_Room_Result>();
  const S::GameData record =
      S::GameData::Create(S::GameType::SOLITAIRE, 7, rt::NList<uint8_t>({1}));
  eng::LogCapture logs;
  EXPECT_TRUE(GameSessionPort::IsTutorial());
  // The double's default, untouched here. The zero error count at the end shows that this false
  // came from the session and not from an empty port.
  EXPECT_FALSE(GameSessionPort::IsTutorialLeague());
  EXPECT_EQ(GameSessionPort::ModuleVersion(), std::optional<int32_t>(7));
  EXPECT_TRUE(GameSessionPort::StartReplay(record, "room-2", detail));
  ASSERT_EQ(session->replays.size(), 1u);
  EXPECT_EQ(session->replays[0].version, 7);
  EXPECT_EQ(session->replays[0].roomId, "room-2");
  EXPECT_EQ(session->replays[0].resultDetail, detail);
  // The double now returns false before it stores anything. The port hands that refusal on without
  // logging, unlike the false of an unfilled port.
  session->readable = false;
  EXPECT_FALSE(GameSessionPort::StartReplay(record, "room-3", detail)) << "the session's refusal";
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 0u);
}

}  // namespace game_session_port_test
