// The game context's start and continue handling over the loopback game server and real files:
// the continue file and fresh save of a match start, the reserved end resent at start-up, the
// continue count, forfeited and fresh rooms, and undecodable saves.
#include <gtest/gtest.h>

#include "games/session/common/tests/context_game_end_fixture.h"

namespace {

using namespace context_game_end_fixture;
namespace G = Corvel::Game;
namespace S = Corvel::Shared;

// A league tutorial counts as a match here: it has a room, so it gets a continue file starting at
// count 0 and one save under the room's id, and IsTutorial stays false. StartTutorial at the end
// is the other kind, which sets IsTutorial and leaves the room id empty.
TEST_F(ContextGameEndTest, AMatchStartWritesTheContinueFileAndAFreshSaveAndEntersTheGame) {
  EXPECT_EQ(Context().RoomId(), "");
  StartMatchIn(LEAGUE_CATEGORY::LEAGUE_TUTORIAL);
  EXPECT_EQ(Context().RoomId(), kRoom);
  EXPECT_TRUE(Context().IsTutorialLeague());
  EXPECT_FALSE(Context().IsTutorial());
  const auto record = G::File_Game_Continue::Load(kRoom);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->ContinueCount, 0);
  EXPECT_EQ(impl->saved, std::vector<std::string>{kRoom});
  EXPECT_EQ(lobbyTabs, std::vector<bool>{false});
  EXPECT_EQ(entered, 1);
  // Another room's continue file is absent for this one.
  EXPECT_FALSE(G::File_Game_Continue::Load("R2"));
  // An empty room id is ignored: the list of saves stays at the one made by the match start.
  Context().SaveCurrentGame("");
  EXPECT_EQ(impl->saved.size(), 1u);

  Context().StartTutorial(true);
  EXPECT_TRUE(Context().IsTutorial());
  EXPECT_TRUE(Context().IsEnterByGameGuide());
  EXPECT_FALSE(Context().IsReplay());
  EXPECT_EQ(Context().RoomId(), "");
}

// A reserved end takes precedence over the other ways to continue. The local save and the game
// option are both set up here, yet neither is used: the game scene is not entered in either case.
// The answer decides whether the two files go (SUCCESS) or stay (UNKNOWN).
TEST_F(ContextGameEndTest, ProcContinueGameResendsAReservedEndAndReturnsFalseWhateverTheAnswer) {
  Connected();
  struct Case {
    S::ErrorCode code;
    bool filesStay;
  };
  for (const Case c : {Case{S::ErrorCode::SUCCESS, false}, Case{S::ErrorCode::UNKNOWN, true}}) {
    SCOPED_TRACE(static_cast<int>(c.code));
    Answer("ILobbyService/GameEnd", Body<S::GameEnd>(c.code));
    G::Param_End_Game reserved = G::Param_End_Game::CreateForfeited(kRoom);
    reserved.Score = 88;
    ASSERT_TRUE(G::File_Game_Reserve::Save(reserved));
    // Both files are written anew in each round, because the successful first round removes them.
    G::File_Game_Continue::Save(G::Data_Game_Continue{kRoom, 1});
    impl->hasLocal = true;
    S::GameResume resume;
    resume.gameOption = std::make_shared<S::GameOption>();
    eng::LogCapture log;
    EXPECT_FALSE(Await(Context().ProcContinueGame(InProgress(), resume)));
    EXPECT_EQ(Exists("ReserveData"), c.filesStay);
    EXPECT_EQ(Exists("Data_Continue"), c.filesStay);
    EXPECT_EQ(entered, 0);
    // A resend that failed is told: its end stays reserved for the next start.
    EXPECT_EQ(log.Contains(eng::LogLevel::Error,
                           "IsExistReservedEndGameData: the end of room R1 could not be sent "
                           "again; it stays reserved for the next start"),
              c.filesStay);
  }
  // The resent body comes from the reserved record alone. Its fourth field, the continue count, is
  // the 0 that CreateForfeited set, not the 1 in the continue file.
  EXPECT_EQ(Render(Received("ILobbyService/GameEnd").back().body), "[\"R1\",88,nil,0,nil,nil]");
}

TEST_F(ContextGameEndTest, EachContinueRaisesTheCountAndTheCountTravelsWithTheEnd) {
  Connected();
  Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::SUCCESS));
  StartMatchIn(LEAGUE_CATEGORY::BASIC);
  impl->hasLocal = true;
  S::GameResume resume;
  resume.expireDate = rt::DateTime(2027, 1, 1);
  // The match start left the count at 0, so two continues give 1 and then 2. The count is checked
  // in memory and on disk after each, since the file is what carries it over a restart.
  for (int32_t expected : {1, 2}) {
    EXPECT_TRUE(Await(Context().ProcContinueGame(InProgress(), resume)));
    EXPECT_EQ(Context().GameStart().ContinueCount, expected);
    EXPECT_EQ(G::File_Game_Continue::Load(kRoom)->ContinueCount, expected);
  }
  EXPECT_EQ(impl->continued, (std::vector<std::string>{kRoom, kRoom}));
  EXPECT_EQ(Context().GameStartResponse()->expireDate, rt::DateTime(2027, 1, 1));
  // One entry from the match start and one from each of the two continues.
  EXPECT_EQ(entered, 3);
  Outcome outcome;
  RequestEnd(outcome, 40);
  Settle();
  // The fourth field is the count of 2 reached above, sent next to the score of 40.
  EXPECT_EQ(Render(Received("ILobbyService/GameEnd").at(0).body),
            "[\"R1\",40,[2,3,bin:010203],2,{},{409:1}]");
}

// With no reserve and no local save, the game option in the resume decides. Without one the room
// is ended as forfeited with score 0, and with one the match starts again in the same room.
TEST_F(ContextGameEndTest, ARoomWithNeitherReserveNorSaveEndsForfeitedOrStartsAfreshFromItsOption) {
  Connected();
  Answer("ILobbyService/GameEnd", Body<S::GameEnd>(S::ErrorCode::SUCCESS));
  S::GameResume resume;
  EXPECT_FALSE(Await(Context().ProcContinueGame(InProgress(), resume)));
  const auto got = Received("ILobbyService/GameEnd");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(Render(got[0].body), "[\"R1\",0,nil,0,nil,nil]");
  EXPECT_EQ(entered, 0);

  resume.gameOption = std::make_shared<S::GameOption>();
  resume.expireDate = rt::DateTime(2027, 1, 1);
  EXPECT_TRUE(Await(Context().ProcContinueGame(InProgress(LEAGUE_CATEGORY::FREE_ROLL), resume)));
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(Context().RoomId(), kRoom);
  ASSERT_TRUE(Context().GetMode<G::Match>());
  EXPECT_EQ(Context().GetMode<G::Match>()->LeagueCategory, LEAGUE_CATEGORY::FREE_ROLL);
  // Shared pointers compare by address, so the response must hold the very option object of the
  // resume, not an equal copy.
  EXPECT_EQ(Context().GameStartResponse()->gameOption, resume.gameOption);
  EXPECT_EQ(G::File_Game_Continue::Load(kRoom)->ContinueCount, 0);
  // Still the single end from the forfeited call above: the fresh start sends none.
  EXPECT_EQ(Received("ILobbyService/GameEnd").size(), 1u);
}

TEST_F(ContextGameEndTest, AnUndecodableSaveIsLoggedAndEntersNothing) {
  // The first flag makes a local save present and the second makes decoding it fail, so the call
  // gets as far as reading the save before it gives up.
  impl->hasLocal = true;
  impl->badLocal = true;
  eng::LogCapture log;
  S::GameResume resume;
  // The game scene is not loaded for a game that could not be continued.
  EXPECT_FALSE(Await(Context().ProcContinueGame(InProgress(), resume)));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "StartContinueGame::Deserialize Fail \nbad save"));
  EXPECT_EQ(entered, 0);
}

// The unset parts are absent rather than empty, which shows on the wire: a forfeited end is sent
// with nil for the game data and both attribute fields, while a played one can send an empty map.
TEST_F(ContextGameEndTest, AForfeitedRecordHasOnlyItsRoom) {
  const G::Param_End_Game record = G::Param_End_Game::CreateForfeited("room-9");
  EXPECT_EQ(std::string(record.RoomId), "room-9");
  EXPECT_EQ(record.Score, 0);
  EXPECT_EQ(record.ContinueCount, 0);
  EXPECT_EQ(record.GameData, nullptr);
  EXPECT_FALSE(record.ResultAttrs.has_value());
  EXPECT_FALSE(record.MissionAttrs.has_value());
}

}  // namespace
