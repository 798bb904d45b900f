// The Solitaire game-end tests' shared steps and checks: the scene loaded for a match and for
// its replay, the server's answer and the one "GameEnd" it received, compiled once for the test
// executable.
#include "app/scenes/tests/solitaire_game_end_fixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/shells/base_p_2_e_scene.h"
#include "app/scenes/shells/object_scene_scriptable.h"
#include "events/queue/event_end_game.h"
#include "events/queue/manager_event.h"
#include "foundation/save/message_pack_save.h"
#include "games/rules/solitaire/solitaire_game.h"
#include "games/session/common/context_game.h"
#include "games/session/solitaire/solitaire_card.h"
#include "games/session/solitaire/solitaire_deck.h"
#include "games/session/solitaire/solitaire_instance.h"
#include "games/session/solitaire/solitaire_render.h"
#include "games/session/solitaire/solitaire_save_game_data.h"
#include "testing/ui_driver.h"

namespace solitaire_game_end_fixture {

// Both tests call this before they load the scene, so the reply is in place whenever the game end
// goes out. It names the same room that SetUp starts the match with.
void SolitaireGameEndTest::AnswerGameEnd() {
  Answer("ILobbyService/GameEnd",
         Body<S::GameEnd>(S::ErrorCode::SUCCESS, [](S::GameEnd& end) { end.roomId = kRoom; }));
}

void SolitaireGameEndTest::LoadMatchScene(std::vector<uint8_t>& dealt) {
  ASSERT_TRUE(LoadGameScene());
  // The board comes from the room's local save and not from the running game, so the tests can
  // hold the running board against it. Call this before the first move.
  const auto stored = G::SolitaireSave_Game_Data::GetSolitaireGameGameLocalData(kRoom);
  ASSERT_TRUE(stored.has_value() && stored->SolitaireBoardData);
  // Boards are kept as encoded bytes, so the later checks compare a whole board with one equality.
  dealt = So::EncodeBoard(*stored->SolitaireBoardData);
}

void SolitaireGameEndTest::AwaitDeal(G::SolitaireRender& board,
                                     const std::function<void()>& frame) {
  // The cap of 100 frames turns a deal that never finishes into a failed assertion below instead
  // of a hang. The caller supplies the frame step, which lets the first test record the board on
  // each frame.
  for (int i = 0; i < 100 && (board.IsDealing() || !board.IsCreateBoard()); ++i) frame();
  for (int i = 0; i < 4; ++i) frame();
  ASSERT_TRUE(board.IsCreateBoard());
  ASSERT_FALSE(board.IsDealing());
}

void SolitaireGameEndTest::ExpectOneGameEnd(int32_t score, int32_t moves, int32_t undos,
                                            const std::string& undoNote, GameEndArgs& args,
                                            So::GameData& data) {
  const auto got = Received("ILobbyService/GameEnd");
  // Exactly one request must be there before got[0] is read; a missing or repeated send stops
  // here. A fatal assertion only returns from this helper, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_EQ(got.size(), 1u);
  args = eng::MessagePackSerializer::Deserialize<GameEndArgs>(got[0].body);
  EXPECT_EQ(args.roomId.Value(), kRoom);
  EXPECT_EQ(args.score, score);
  // GameEndArgs starts this field at -1, so a 0 was read from the request body and is not a
  // leftover default.
  EXPECT_EQ(args.continueCount, 0);
  ASSERT_TRUE(args.atts.has_value());
  // Key 1 holds the moves and key 2 the undos.
  EXPECT_EQ(args.atts->Get(1), moves);
  EXPECT_EQ(args.atts->Get(2), undos) << undoNote;
  ASSERT_TRUE(args.missionAtts.has_value());
  std::vector<int32_t> keys;
  for (const auto& [key, value] : *args.missionAtts) keys.push_back(static_cast<int32_t>(key));
  // The order counts too: 200 and then 203, as SetUp lists them in gameQuestCheck.
  EXPECT_EQ(keys, (std::vector<int32_t>{200, 203}));
  ASSERT_NE(args.gameData, nullptr);
  EXPECT_EQ(args.gameData->gameType, S::GameType::SOLITAIRE);
  EXPECT_EQ(args.gameData->version, 3);
  // Filled last, so after a fatal failure above the caller's data is still untouched and must not
  // be used.
  data = So::DecodeGameData(args.gameData->gameData.Items());
}

void SolitaireGameEndTest::ExpectDealtBoardSentAndFilesDeleted(const So::GameData& data,
                                                               const std::vector<uint8_t>& dealt) {
  ASSERT_NE(data.GameCacheGameBoard, nullptr);
  // GameCacheGameBoard is the board the game started from. The board it ended with is a separate
  // one, GameCache->GameBoard, which the time-out test checks itself.
  EXPECT_EQ(So::EncodeBoard(*data.GameCacheGameBoard), dealt);
  EXPECT_FALSE(Exists(G::SolitaireSave_Game_Data::PauseFileName));
  EXPECT_FALSE(Exists(G::SolitaireSave_Game_Data::StatrtPauseFileName));
}

void SolitaireGameEndTest::ExpectOkLeavesWithOneEndEvent(testing_support::UiDriver& ui) {
  ASSERT_TRUE(ui.Tap("OK"));
  // The exit hook installed in SetUp does the counting, so one tap on OK must leave the game
  // exactly once.
  EXPECT_EQ(exits_, 1);
  auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
  // The event manager is initialised and allowed to raise before the flush hands over what the
  // game queued. The test plays the lobby's part here.
  events->Init();
  events->SetCanRaiseEvent(true);
  Context().FlushEventQueue();
  const auto raised = events->Stored();
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<Corvel::Outgame::Event::Event_End_Game>(raised[0]));
}

void SolitaireGameEndTest::LoadReplayScene(const S::GameData& sent,
                                           const std::vector<uint8_t>& dealt,
                                           G::SolitaireInstance*& replay) {
  // The replay has to be set in the context before the scene loads, because the scene's shell
  // starts whatever game the context holds.
  ASSERT_TRUE(Context().StartReplay(sent, kRoom));
  instance_ = nullptr;
  ASSERT_TRUE(LoadGameScene());
  // A plain pointer to the game that instance_ tracks; it is good only while this scene stays
  // loaded.
  replay = instance_.Get();
  EXPECT_EQ(So::EncodeBoard(replay->SolitaireGame()->SolitaireBoard), dealt);
}

// Frames without a game, cache or board are skipped. Only the last entry is compared, so boards A,
// A, B, A are stored as A, B, A, and an undo back to an earlier board still counts as a change.
void BoardTrail::Record(const G::SolitaireInstance* instance) {
  if (!instance || !instance->GameCache() || !instance->GameCache()->GameBoard) return;
  std::vector<uint8_t> board = So::EncodeBoard(*instance->GameCache()->GameBoard);
  if (boards_.empty() || boards_.back() != board) boards_.push_back(std::move(board));
}

// The reference follows later Record calls; copy the list to keep a fixed state.
const std::vector<std::vector<uint8_t>>& BoardTrail::Boards() const {
  return boards_;
}

std::vector<std::string> Names(const G::SolitaireDeck& deck) {
  std::vector<std::string> names;
  for (G::SolitaireCard* card : deck.GetChildren())
    names.push_back(card->Card_Playing().ToString());
  return names;
}

// A log of a kind not listed becomes "other" and is not dropped, so an unexpected log makes the
// comparison with the expected list fail.
std::vector<std::string> LogKinds(const So::GameData& data) {
  std::vector<std::string> logs;
  for (const auto& log : data.GameLogList) {
    if (dynamic_cast<const So::Stock_Touched*>(log.get()))
      logs.push_back("stock");
    else if (dynamic_cast<const So::Card_Touched*>(log.get()))
      logs.push_back("touch");
    else if (dynamic_cast<const So::DropCard*>(log.get()))
      logs.push_back("drop");
    else if (dynamic_cast<const So::Undo_Touched*>(log.get()))
      logs.push_back("undo");
    else if (dynamic_cast<const So::ExitGame*>(log.get()))
      logs.push_back("exit");
    else
      logs.push_back("other");
  }
  return logs;
}

}  // namespace solitaire_game_end_fixture
