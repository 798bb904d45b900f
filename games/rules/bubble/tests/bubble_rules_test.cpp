// The bubble engine's rules on crafted boards: the clock reaching the game time, the colours a
// replay plays, group scores, wins with their bonuses, pushed rows ending the game, exits,
// recoloured deck balls, the colour missions, and the start record, log and continue records
// as bytes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "games/rules/bubble/bubble_game.h"

namespace {

using namespace Corvel::GameLogic;
using namespace Corvel::GameLogic::Bubble;
using Corvel::Shared::QUEST_GAME_ATTAIN;
using Data::BubbleGameData;
using Types = std::vector<eBubbleType>;

// Shots and ends are kept as copies, so a test can read them after the call that sent them has
// returned. Starts and pauses are only counted.
struct Capture : IGameEventListener {
  std::vector<BubbleShootEvent> shots;
  std::vector<BubbleEvent_End_Game> ends;
  int inits = 0;
  int pauses = 0;
  void OnEvent(const IGameEvent& e) override {
    if (auto* s = dynamic_cast<const BubbleShootEvent*>(&e))
      shots.push_back(*s);
    else if (auto* end = dynamic_cast<const BubbleEvent_End_Game*>(&e))
      ends.push_back(*end);
    else if (dynamic_cast<const InitBubbleEvent*>(&e))
      ++inits;
    else if (dynamic_cast<const PauseEvent*>(&e))
      ++pauses;
  }
};

// Each call builds a new record, because the data and the game write into the record they are
// given. The values run from 13 to 399 * 7919 + 13 = 3159694, which fits an int32.
std::shared_ptr<Bubble::Data_Initialize> Record(bool splitGiven) {
  auto init = std::make_shared<Bubble::Data_Initialize>();
  init->gameTimeStr = rt::NStr("00:05:00");
  init->bubbleZoneSize = {220.0f, 320.0f};
  init->bubbleSize = 10.0f;
  for (int32_t i = 0; i < 400; ++i) init->RandomValues.push_back(i * 7919 + 13);
  // The two counts cover the 400 values exactly, 200 for the rows and 200 for the balls. Without
  // them the engine makes its own split.
  if (splitGiven) {
    init->mapSeedCount = 200;
    init->ballSeedCount = 200;
  }
  init->initBubbleType = {eBubbleType::Red, eBubbleType::Yellow, eBubbleType::Blue};
  return init;
}

// The colours of every cell, column by column; empty for an empty cell.
std::vector<Types> Cells(const BubbleGameData& data) {
  std::vector<Types> out;
  for (const auto& column : data.bubbleMap.Grid()) {
    for (const BubbleRef& b : column) out.push_back(b ? b->bubbleTypes : Types{});
  }
  return out;
}

// Deck order matters to the callers: the front ball is the one the next shot plays.
std::vector<Types> Deck(const BubbleGameData& data) {
  std::vector<Types> out;
  for (const BubbleRef& b : data.shooterBubbleDatas) out.push_back(b->bubbleTypes);
  return out;
}

// A started tutorial game whose board the test then lays out itself.
struct Board {
  std::shared_ptr<Capture> capture = std::make_shared<Capture>();
  std::shared_ptr<BubbleGameData> data;
  std::unique_ptr<BubbleGame> game;

  // The missions go into the record before the data and the game are built on it, so both see the
  // full list from the start.
  explicit Board(const rt::NList<QUEST_GAME_ATTAIN>& missions = {}) {
    auto init = Record(true);
    init->MissionList = missions;
    data = std::make_shared<BubbleGameData>(init);
    // The three flags are, in order: a continued game, a replay, a tutorial.
    game = std::make_unique<BubbleGame>(capture, data, false, false, true);
    // The first frame runs before the cells are emptied and adds no time, so a test starts on a
    // running game with the clock still at zero.
    game->Update(0);
    for (int32_t x = 0; x < BubbleGameData::WIDTH; ++x) {
      for (int32_t y = 0; y < BubbleGameData::HEIGHT; ++y) data->bubbleMap.Put({x, y}, nullptr);
    }
  }
  void Put(int32_t x, int32_t y, Types types) {
    auto b = std::make_shared<BubbleData>();
    b->pos = {x, y};
    // The parity comes from the map itself, so that a bubble laid by hand agrees with the row it
    // joins when neighbours are looked up.
    b->even = data->bubbleMap.RowParity(y);
    b->bubbleTypes = std::move(types);
    data->bubbleMap.Put({x, y}, b);
  }
  // Lays the deck and takes the colours in play from the board.
  void SetDeck(Types first, Types second) {
    // The colours are read from the cells as they stand now, so SetDeck has to come after the last
    // Put of a test.
    data->bubbleMap.SetCurrentExistTypes();
    data->shooterBubbleDatas.clear();
    for (Types* t : {&first, &second}) {
      auto b = std::make_shared<BubbleData>();
      b->bubbleTypes = *t;
      data->shooterBubbleDatas.push_back(b);
    }
  }
  // Hands a shot into the cell to the engine as the screen would and runs one frame.
  const BubbleShootEvent& Shoot(int32_t x, int32_t y) {
    auto log = std::make_shared<BubbleShootLog>();
    // The log names the cell where the ball comes to rest, so a test needs no aiming or flight
    // path.
    log->result = {x, y};
    game->AddGameLog(log);
    const std::size_t before = capture->shots.size();
    // A frame of 0 ms plays the shot without moving the clock, which keeps time bonuses exact. The
    // count below then demands exactly one shot event for the one log.
    game->Update(0);
    EXPECT_EQ(capture->shots.size(), before + 1);
    return capture->shots.back();
  }
};

const Types kRed{eBubbleType::Red};
const Types kBlue{eBubbleType::Blue};

// ---- the clock ----

struct ClockCase {
  int64_t elapsedMs;
  bool timeOut;
  // The time the data should hold afterwards, which is less than elapsedMs when the frame
  // overshoots the game time.
  int64_t passedMs;
};

TEST(BubbleClockTest, TimeOutHoldsOnceTheTimePassedReachesTheGameTime) {
  // The game time 00:05:00 is 300000 ms. One millisecond less leaves the game running, the exact
  // value ends it, and 400000 is cut back to 300000.
  for (const ClockCase& c : {ClockCase{299999, false, 299999}, ClockCase{300000, true, 300000},
                             ClockCase{400000, true, 300000}}) {
    SCOPED_TRACE(c.elapsedMs);
    auto capture = std::make_shared<Capture>();
    auto data = std::make_shared<BubbleGameData>(Record(true));
    BubbleGame game(capture, data, false, false, true);
    game.Update(0);
    game.Update(c.elapsedMs);
    EXPECT_EQ(data->_timePassedMs, c.passedMs);
    EXPECT_EQ(game.IsTimeOut(), c.timeOut);
    // The state and the end event are read only after this call, and a running game must come out
    // of it with neither.
    game.OnTimeOutCheck();
    EXPECT_EQ(data->gameCheck, c.timeOut ? eGameCheck::TIME_OUT : eGameCheck::NONE);
    // This has to be an ASSERT, since ends[0] is read next and would be out of range on an empty
    // list.
    ASSERT_EQ(capture->ends.size(), c.timeOut ? 1u : 0u);
    if (c.timeOut) {
      EXPECT_EQ(capture->ends[0].endGame, eGameCheck::TIME_OUT);
    }
  }
}

// ---- the colours in play outside the tutorial ----

TEST(BubbleColoursTest, LiveGameRecordsItsDrawnColoursAndItsReplayPlaysThem) {
  // No split and no tutorial here: the game picks its own colours and writes them into the record,
  // so the three colours that Record put there are not what the test relies on. Neither game needs
  // a listener, as no frame is run.
  auto live = std::make_shared<BubbleGameData>(Record(false));
  BubbleGame game(nullptr, live, false, false, false);
  const Types drawn = live->_Data_Initialize->initBubbleType;
  ASSERT_EQ(drawn.size(), 3u);
  // A set drops duplicates, so a size of three proves that the drawn colours all differ.
  EXPECT_EQ(std::set<eBubbleType>(drawn.begin(), drawn.end()).size(), 3u);
  for (const Types& cell : Cells(*live)) {
    for (eBubbleType t : cell) {
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), t), drawn.end());
    }
  }
  // The replay is built from the start record as it travels, in bytes.
  const auto bytes = EncodeStartRecord(*live->_Data_Initialize);
  auto replayed = std::make_shared<BubbleGameData>(
      std::make_shared<Bubble::Data_Initialize>(DecodeStartRecord(bytes)));
  // This game is built as a replay, so it must take the colours from the decoded record. A fresh
  // draw could give other colours and, with them, other cells and deck balls.
  BubbleGame replay(nullptr, replayed, false, true, false);
  EXPECT_EQ(replayed->_Data_Initialize->initBubbleType, drawn);
  EXPECT_EQ(replayed->bubbleMap.GetExistColors(), live->bubbleMap.GetExistColors());
  EXPECT_EQ(Cells(*replayed), Cells(*live));
  EXPECT_EQ(Deck(*replayed), Deck(*live));
}

TEST(BubbleColoursTest, ReplayOutsideTheTutorialUsesTheRecordedColours) {
  // None of these three is among the red, yellow and blue that Record sets, so a game falling back
  // on those would be noticed.
  const Types recorded{eBubbleType::Green, eBubbleType::Violet, eBubbleType::Purple};
  auto init = Record(false);
  init->initBubbleType = recorded;
  auto data = std::make_shared<BubbleGameData>(init);
  BubbleGame replay(nullptr, data, false, true, false);
  std::set<eBubbleType> seen;
  for (const Types& cell : Cells(*data)) seen.insert(cell.begin(), cell.end());
  for (const Types& ball : Deck(*data)) seen.insert(ball.begin(), ball.end());
  // Comparing whole sets checks both ways: no other colour turns up, and each recorded colour is
  // seen at least once on the board or in the deck.
  EXPECT_EQ(seen, std::set<eBubbleType>(recorded.begin(), recorded.end()));
}

// ---- scores ----

struct GroupCase {
  // The size counts the shot ball too, so the board is laid with one bubble fewer.
  int32_t size;
  int32_t points;
};

TEST(BubbleScoreTest, GroupsScoreByTheirSize) {
  // From 30 points for three, the step to the next size starts at 20 and grows by 10 each time:
  // 30, 50, 80, 120. Going on to twelve adds 50 + 60 + 70 + 80 + 90 + 100, which makes 570.
  for (const GroupCase& c : {GroupCase{3, 30}, GroupCase{4, 50}, GroupCase{5, 80},
                             GroupCase{6, 120}, GroupCase{12, 570}}) {
    SCOPED_TRACE(c.size);
    Board board;
    // A blue bubble keeps the board from being cleared.
    board.Put(10, 0, kBlue);
    // At most ten reds fit in the top row, because column 10 holds the blue bubble. For a size of
    // 12 that gives ten above, 12 - 1 - 10 = 1 below, and a shot into (1, 1). For a size of 3 it
    // gives two above and a shot into (2, 0).
    const int32_t topRow = std::min(c.size - 1, 10);
    for (int32_t x = 0; x < topRow; ++x) board.Put(x, 0, kRed);
    const int32_t below = c.size - 1 - topRow;
    for (int32_t x = 0; x < below; ++x) board.Put(x, 1, kRed);
    board.SetDeck(kRed, kRed);
    const BubbleShootEvent& e = below > 0 ? board.Shoot(below, 1) : board.Shoot(topRow, 0);
    EXPECT_EQ(e.matchBubbles.size(), static_cast<std::size_t>(c.size));
    EXPECT_TRUE(e.bubbleFloatings.empty());
    EXPECT_EQ(e.point, c.points);
    EXPECT_EQ(board.data->_Score, c.points);
    EXPECT_EQ(e.gameCheck, eGameCheck::NONE);
    EXPECT_EQ(board.data->bubbleMap.At({10, 0})->bubbleTypes, kBlue);
  }
}

struct WinCase {
  // Time already played when the winning shot lands; the bonus depends on what is left of the
  // 300000 ms.
  int64_t passedMs;
  int32_t timeBonus;
};

TEST(BubbleScoreTest, ClearingTheTopRowWinsWithTheClearAndTimeBonuses) {
  // Only whole seconds left count: 1500 ms left pays the same 90 as 1000 ms, and 500 ms pays
  // nothing. The bonus grows faster than the time, as 60 seconds give 6300 (105 each) and 300
  // seconds give 49500 (165 each).
  for (const WinCase& c : {WinCase{240000, 6300}, WinCase{299000, 90}, WinCase{298500, 90},
                           WinCase{299500, 0}, WinCase{0, 49500}}) {
    SCOPED_TRACE(c.passedMs);
    Board board;
    board.Put(0, 0, kRed);
    board.Put(1, 0, kRed);
    board.SetDeck(kRed, kBlue);
    // Set on the data directly, after the board is laid. Shoot then runs a frame of 0 ms, so the
    // engine sees exactly this time.
    board.data->_timePassedMs = c.passedMs;
    const BubbleShootEvent& e = board.Shoot(2, 0);
    EXPECT_EQ(e.gameCheck, eGameCheck::GAME_WIN);
    EXPECT_EQ(e.BubbleScore, 30);
    EXPECT_EQ(e.ClearBonus, BubbleGameData::CLEAR_BONUS);
    EXPECT_EQ(e.TimeBonus, c.timeBonus);
    // A win also writes the time played into the start record, which is where a replay's length is
    // kept.
    EXPECT_EQ(board.data->_Data_Initialize->ReplayTimeMs, c.passedMs);
    // The shot event already reports the win, but the game's own state and the end event are
    // checked after OnGameCheck, as in a real frame.
    board.game->OnGameCheck();
    EXPECT_EQ(board.data->gameCheck, eGameCheck::GAME_WIN);
    ASSERT_EQ(board.capture->ends.size(), 1u);
    EXPECT_EQ(board.capture->ends[0].endGame, eGameCheck::GAME_WIN);
    EXPECT_EQ(board.capture->ends[0].TimeBonus, c.timeBonus);
    // With 60 seconds left the total is 30 + 1500 + 6300 = 7830.
    EXPECT_EQ(board.data->GetTotalScore(), 30 + 1500 + c.timeBonus);
  }
}

// ---- pushed rows ----

struct PushCase {
  // The rows above this one are filled, so the shot lands just under them and becomes the lowest
  // bubble.
  int32_t shotRow;
  std::size_t newBubbles;
  eGameCheck check;
};

TEST(BubblePushTest, PushStopsOnceARowReachesTheBottomAndEndsTheGame) {
  // A push here brings three rows of 11 unless the lowest bubble gets to row 16 first. From row 14
  // two rows are enough (14 + 2 = 16, 22 bubbles) and the game is over; from row 12 all three fit
  // (12 + 3 = 15) and it goes on. Row 13 gets all three and still ends.
  for (const PushCase& c :
       {PushCase{15, 11, eGameCheck::GAME_OVER}, PushCase{14, 22, eGameCheck::GAME_OVER},
        PushCase{13, 33, eGameCheck::GAME_OVER}, PushCase{12, 33, eGameCheck::NONE}}) {
    SCOPED_TRACE(c.shotRow);
    Board board;
    // All filled rows are blue, so the red shot finds no partner and pops nothing.
    for (int32_t y = 0; y < c.shotRow; ++y) {
      for (int32_t x = 0; x < BubbleGameData::WIDTH; ++x) board.Put(x, y, kBlue);
    }
    board.SetDeck(kRed, kRed);
    // With _hp at 0, the next shot that pops nothing brings the new rows.
    board.data->_hp = 0;
    const BubbleShootEvent& e = board.Shoot(5, c.shotRow);
    EXPECT_TRUE(e.matchBubbles.empty());
    ASSERT_TRUE(e.newLineBubbles.has_value());
    EXPECT_EQ(e.newLineBubbles->size(), c.newBubbles);
    EXPECT_EQ(e.gameCheck, c.check);
    // Each pushed row moves the shot ball down by one. Finding the red ball at its new row shows
    // that the old rows moved and were not overwritten.
    const int32_t shotNow = c.shotRow + static_cast<int32_t>(c.newBubbles / 11);
    ASSERT_NE(board.data->bubbleMap.At({5, shotNow}), nullptr);
    EXPECT_EQ(board.data->bubbleMap.At({5, shotNow})->bubbleTypes, kRed);
    board.game->OnGameCheck();
    EXPECT_EQ(board.data->gameCheck, c.check);
    EXPECT_EQ(board.capture->ends.size(), c.check == eGameCheck::NONE ? 0u : 1u);
    if (c.check == eGameCheck::NONE) continue;
    EXPECT_EQ(board.capture->ends[0].endGame, eGameCheck::GAME_OVER);
    // An ended game takes no more logs.
    const std::size_t logs = board.data->GameLogList.size();
    auto later = std::make_shared<BubbleShootLog>();
    later->result = {0, 17};
    board.game->AddGameLog(later);
    // A frame runs before the logs are counted, so a log taken only during Update would be noticed
    // as well.
    board.game->Update(16);
    EXPECT_EQ(board.data->GameLogList.size(), logs);
  }
}

// ---- exits ----

TEST(BubbleExitTest, ExitEndsAsAnExitOnAPlainBoardAndAsAWinOnAClearedOne) {
  struct Case {
    bool cleared;
    bool exit;
    // The game's state and the end event's value are separate: leaving a plain board sets the
    // state to GAME_EXIT, while the event carries NONE. On a cleared board both say GAME_WIN.
    eGameCheck state;
    eGameCheck endGame;
    int32_t clearBonus;
    std::size_t ends;
  };
  // The last case sends no exit on a plain board, and neither the state nor the event list may
  // change.
  for (const Case& c : {Case{false, true, eGameCheck::GAME_EXIT, eGameCheck::NONE, 0, 1},
                        Case{true, true, eGameCheck::GAME_WIN, eGameCheck::GAME_WIN, 1500, 1},
                        Case{false, false, eGameCheck::NONE, eGameCheck::NONE, 0, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    auto capture = std::make_shared<Capture>();
    auto data = std::make_shared<BubbleGameData>(Record(true));
    BubbleGame game(capture, data, false, false, true);
    game.Update(0);
    // The cells are emptied through the map and not by a shot, so no shot has reported a win by
    // the time the exit is handled.
    if (c.cleared) {
      for (int32_t x = 0; x < BubbleGameData::WIDTH; ++x) {
        for (int32_t y = 0; y < BubbleGameData::HEIGHT; ++y) data->bubbleMap.Put({x, y}, nullptr);
      }
    }
    if (c.exit) game.AddGameLog(std::make_shared<BubbleGameExitLog>());
    game.Update(16);
    game.OnGameCheck();
    EXPECT_EQ(data->gameCheck, c.state);
    ASSERT_EQ(capture->ends.size(), c.ends);
    if (c.ends == 0) continue;
    EXPECT_EQ(capture->ends[0].endGame, c.endGame);
    EXPECT_EQ(capture->ends[0].ClearBonus, c.clearBonus);
    EXPECT_EQ(game.IsEnd(), true);
  }
}

// ---- deck balls recoloured ----

TEST(BubbleDeckTest, PoppingAColoursLastBubblesRecoloursADeckBallOfThatColour) {
  // The second deck ball before the shot, whether the event must report a change, and the colours
  // it should have afterwards.
  struct Case {
    Types second;
    bool changed;
    Types after;
  };
  const Types redBlue{eBubbleType::Red, eBubbleType::Blue};
  // The shot pops the last reds and leaves one blue. A red ball could then match nothing and turns
  // blue; a blue one stays; the red and blue one also stays, because one of its colours is still
  // in play.
  for (const Case& c :
       {Case{kRed, true, kBlue}, Case{kBlue, false, kBlue}, Case{redBlue, false, redBlue}}) {
    SCOPED_TRACE(c.second.size());
    Board board;
    board.Put(0, 0, kRed);
    board.Put(1, 0, kRed);
    board.Put(5, 0, kBlue);
    board.SetDeck(kRed, c.second);
    const BubbleShootEvent& e = board.Shoot(2, 0);
    EXPECT_EQ(e.matchBubbles.size(), 3u);
    EXPECT_EQ(e.isShooterBallChange, c.changed);
    ASSERT_EQ(board.data->shooterBubbleDatas.size(), 2u);
    // The shot used up the front ball, so the former second ball is now at index 0 and the newly
    // drawn one at index 1.
    EXPECT_EQ(board.data->shooterBubbleDatas[0]->bubbleTypes, c.after);
    // The new ball is drawn from the colours left.
    EXPECT_EQ(board.data->shooterBubbleDatas[1]->bubbleTypes, kBlue);
    EXPECT_EQ(e.NextBall, board.data->shooterBubbleDatas[1]);
  }
}

// ---- colour missions ----

TEST(BubbleMissionTest, APopCountsOncePerColourForListedMissionsOnly) {
  struct Case {
    // Colours of the middle bubble in the popped group of three. It joins the reds through its red
    // part.
    Types partner;
    int32_t red;
    int32_t blue;
  };
  const rt::NList<QUEST_GAME_ATTAIN> listed{QUEST_GAME_ATTAIN::BUBBLE_REMOVE_RED,
                                            QUEST_GAME_ATTAIN::BUBBLE_REMOVE_BLUE};
  // Three bubbles with red in them pop, yet red counts 1 and not 3. The partner's blue adds 1 to
  // the blue mission, while its yellow adds to nothing.
  for (const Case& c : {Case{{eBubbleType::Red, eBubbleType::Blue}, 1, 1},
                        Case{{eBubbleType::Red, eBubbleType::Yellow}, 1, 0}}) {
    SCOPED_TRACE(c.blue);
    Board board(listed);
    board.Put(0, 0, kRed);
    board.Put(1, 0, c.partner);
    board.Put(10, 0, {eBubbleType::Green});
    board.SetDeck(kRed, kRed);
    const BubbleShootEvent& e = board.Shoot(2, 0);
    ASSERT_EQ(e.matchBubbles.size(), 3u);
    // The counting is driven from outside: whoever receives the events passes the popped group on.
    // OnGameWin is called by hand too, though the green bubble is still there, to show that an
    // unlisted board clear stays out.
    board.game->Mission().OnMatchBubbles(e.targetBubble, e.matchBubbles);
    board.game->Mission().OnGameWin();
    const MissionCounts counts = board.game->Mission().GetMissionAttrs();
    // A listed mission has an entry even at a count of 0, as blue does in the second case. The
    // ASSERTs guard the pointers read below.
    ASSERT_NE(counts.Find(QUEST_GAME_ATTAIN::BUBBLE_REMOVE_RED), nullptr);
    ASSERT_NE(counts.Find(QUEST_GAME_ATTAIN::BUBBLE_REMOVE_BLUE), nullptr);
    EXPECT_EQ(*counts.Find(QUEST_GAME_ATTAIN::BUBBLE_REMOVE_RED), c.red);
    EXPECT_EQ(*counts.Find(QUEST_GAME_ATTAIN::BUBBLE_REMOVE_BLUE), c.blue);
    // Yellow and the board clear are not listed: never counted, never shown.
    EXPECT_FALSE(counts.ContainsKey(QUEST_GAME_ATTAIN::BUBBLE_REMOVE_YELLOW));
    EXPECT_FALSE(counts.ContainsKey(QUEST_GAME_ATTAIN::BOARD_CLEAR));
    EXPECT_FALSE(board.data->missionAttrs.ContainsKey(QUEST_GAME_ATTAIN::BUBBLE_REMOVE_YELLOW));
  }
}

// ---- records as bytes ----

TEST(BubbleRecordTest, StartRecordKeepsKeyZeroNilAndLosesItsSplit) {
  auto init = Record(false);
  init->RandomValues = {1, 2, 3, 4};
  // An uneven split, so that losing it shows: the engine's own split of four values would be two
  // and two.
  init->mapSeedCount = 1;
  init->ballSeedCount = 3;
  init->MissionList = {QUEST_GAME_ATTAIN::BUBBLE_REMOVE_RED};
  init->ReplayTimeMs = 4200;
  const auto bytes = EncodeStartRecord(*init);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0x99);  // an array of nine entries
  EXPECT_EQ(bytes[1], 0xc0);  // key 0: nil
  Bubble::Data_Initialize back = DecodeStartRecord(bytes);
  EXPECT_EQ(back.gameTimeStr, "00:05:00");
  EXPECT_EQ(back.bubbleZoneSize.x, 220.0f);
  EXPECT_EQ(back.bubbleZoneSize.y, 320.0f);
  EXPECT_EQ(back.bubbleSize, 10.0f);
  EXPECT_EQ(back.RandomValues, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(back.ReplayTimeMs, 4200);
  EXPECT_EQ(back.initBubbleType, init->initBubbleType);
  EXPECT_EQ(back.Version, 2);
  EXPECT_EQ(back.MissionList, init->MissionList);
  EXPECT_EQ(back.mapSeedCount, 0);
  EXPECT_EQ(back.ballSeedCount, 0);
  // The original still has its counts and gives one value to the rows. The decoded record has
  // counts of 0 and is halved, so its rows get 1, 2 and its balls 3, 4.
  init->InitSeed();
  back.InitSeed();
  EXPECT_EQ(init->bubbleMapRandomSeed, std::vector<int32_t>{1});
  EXPECT_EQ(back.bubbleMapRandomSeed, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(back.bubbleBallRandomSeed, (std::vector<int32_t>{3, 4}));
}

TEST(BubbleRecordTest, RecordWithoutValuesCarriesAThousandFixedValuesAndReplaysToTheSameBoard) {
  auto first = Record(false);
  first->RandomValues.clear();
  auto data = std::make_shared<BubbleGameData>(first);
  BubbleGame game(nullptr, data, false, false, true);
  // The list was empty before; building the data and the game filled it in this same record, half
  // for the rows and half for the balls.
  ASSERT_EQ(first->RandomValues.size(), 1000u);
  EXPECT_EQ(data->bubbleMap.Random().RandomValues().size(), 500u);
  EXPECT_EQ(data->_bubbleBallRandom.RandomValues().size(), 500u);
  // The same fixed seed every time.
  auto second = Record(false);
  second->RandomValues.clear();
  EXPECT_EQ(second->GetRandomValues(), first->RandomValues);
  // The values travel with the record and rebuild the same rows and balls.
  auto again = std::make_shared<BubbleGameData>(
      std::make_shared<Bubble::Data_Initialize>(DecodeStartRecord(EncodeStartRecord(*first))));
  // Both games are tutorials and keep the record's colours, so equal cells and decks depend on the
  // values alone.
  BubbleGame replay(nullptr, again, false, true, true);
  EXPECT_EQ(again->_Data_Initialize->RandomValues, first->RandomValues);
  EXPECT_EQ(Cells(*again), Cells(*data));
  EXPECT_EQ(Deck(*again), Deck(*data));
}

TEST(BubbleRecordTest, LogsAreWrittenAsTheirUnionCaseAndFields) {
  // The union key always takes its five-byte int32 form.
  struct Case {
    std::shared_ptr<Base_Game_Log> log;
    std::vector<uint8_t> head;
    // True when the head is the entire encoding; otherwise more fields follow and are checked
    // through decoding below.
    bool whole;
  };
  auto swap = std::make_shared<BubbleChangeLog>();
  swap->SetTimeMs(5);
  auto exit = std::make_shared<BubbleGameExitLog>();
  exit->SetTimeMs(300);
  exit->SetProceed(true);
  auto shot = std::make_shared<BubbleShootLog>();
  shot->SetTimeMs(7);
  shot->result = {3, 4};
  auto aim = std::make_shared<BubbleShootDragBeginLog>();
  aim->SetTimeMs(6);
  aim->_duration = 0.5f;
  // In MessagePack, 0x92 opens an array of two: the key after 0xd2, then the fields. The swap
  // reads as key 1, two fields, time 5, false (0xc2). The exit's time of 300 needs two bytes, so
  // it becomes 0xcd 0x01 0x2c, followed by true (0xc3).
  for (const Case& c : {Case{swap, {0x92, 0xd2, 0, 0, 0, 1, 0x92, 0x05, 0xc2}, true},
                        Case{exit, {0x92, 0xd2, 0, 0, 0, 3, 0x92, 0xcd, 0x01, 0x2c, 0xc3}, true},
                        Case{shot, {0x92, 0xd2, 0, 0, 0, 0, 0x95, 0x07, 0xc2}, false},
                        Case{aim, {0x92, 0xd2, 0, 0, 0, 2, 0x95, 0x06, 0xc2}, false}}) {
    // Index 5 is the lowest byte of the key, so a failure names the union case.
    SCOPED_TRACE(static_cast<int>(c.head[5]));
    const auto bytes = EncodeGameLog(c.log);
    ASSERT_GE(bytes.size(), c.head.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(c.head.size())),
              c.head);
    if (c.whole) {
      EXPECT_EQ(bytes.size(), c.head.size());
    }
    const auto back = DecodeGameLog(bytes);
    ASSERT_NE(back, nullptr);
    // typeid on the dereferenced pointers compares the actual log classes, not the shared base
    // type.
    EXPECT_EQ(typeid(*back), typeid(*c.log));
    EXPECT_EQ(back->TimeMs(), c.log->TimeMs());
    EXPECT_EQ(back->Proceed(), c.log->Proceed());
  }
  auto shotBack = std::dynamic_pointer_cast<BubbleShootLog>(DecodeGameLog(EncodeGameLog(shot)));
  ASSERT_NE(shotBack, nullptr);
  EXPECT_EQ(shotBack->result, (Position{3, 4}));
  auto aimBack =
      std::dynamic_pointer_cast<BubbleShootDragBeginLog>(DecodeGameLog(EncodeGameLog(aim)));
  ASSERT_NE(aimBack, nullptr);
  EXPECT_EQ(aimBack->_duration, 0.5f);
}

TEST(BubbleRecordTest, ContinueRecordRestoresTheGameAndItPlaysOnAlike) {
  Board board({QUEST_GAME_ATTAIN::BUBBLE_REMOVE_RED});
  board.Put(0, 0, kRed);
  board.Put(1, 0, kRed);
  board.Put(4, 0, kBlue);
  board.Put(4, 1, kBlue);
  // The red ball plays the first shot; the blue one moves to the front and is what both games
  // shoot after the restore.
  board.SetDeck(kRed, kBlue);
  const BubbleShootEvent& e = board.Shoot(2, 0);
  board.game->Mission().OnMatchBubbles(e.targetBubble, e.matchBubbles);
  // Moves the clock off zero after the shot, so the restored time has a value worth checking.
  board.game->Update(1234);
  BubbleSave_Game_Data_Local save;
  save.RoomId = rt::NStr("room-7");
  save.BubbleGameData = board.data;
  const BubbleSave_Game_Data_Local back = DecodeSaveLocal(EncodeSaveLocal(save));
  EXPECT_EQ(back.RoomId, "room-7");
  ASSERT_NE(back.BubbleGameData, nullptr);
  auto restored = std::shared_ptr<BubbleGameData>(back.BubbleGameData);
  EXPECT_EQ(restored->_Score, 30);
  EXPECT_EQ(restored->_timePassedMs, 1234);
  EXPECT_EQ(restored->_hp, board.data->_hp);
  EXPECT_EQ(Cells(*restored), Cells(*board.data));
  EXPECT_EQ(Deck(*restored), Deck(*board.data));
  EXPECT_EQ(restored->GameLogList.size(), 1u);
  // Both generators must resume at the same position, or the balls drawn after the next shot would
  // differ between the two games.
  EXPECT_EQ(restored->bubbleMap.Random().Index(), board.data->bubbleMap.Random().Index());
  EXPECT_EQ(restored->_bubbleBallRandom.Index(), board.data->_bubbleBallRandom.Index());
  ASSERT_NE(restored->missionAttrs.Find(QUEST_GAME_ATTAIN::BUBBLE_REMOVE_RED), nullptr);
  EXPECT_EQ(*restored->missionAttrs.Find(QUEST_GAME_ATTAIN::BUBBLE_REMOVE_RED), 1);
  // The continued game announces the board and pauses, and a shot plays as on the original.
  auto capture = std::make_shared<Capture>();
  BubbleGame continued(capture, restored, true, false, false);
  continued.Update(0);
  EXPECT_EQ(capture->inits, 1);
  EXPECT_EQ(capture->pauses, 1);
  // The same blue shot now goes to both games. It joins the blues at (4, 0) and (4, 1) for a group
  // of three, and the boards and decks are compared again afterwards.
  const BubbleShootEvent& original = board.Shoot(4, 2);
  auto log = std::make_shared<BubbleShootLog>();
  log->result = {4, 2};
  continued.AddGameLog(log);
  continued.Update(0);
  ASSERT_EQ(capture->shots.size(), 1u);
  EXPECT_EQ(capture->shots[0].point, original.point);
  EXPECT_EQ(capture->shots[0].matchBubbles.size(), 3u);
  EXPECT_EQ(Cells(*restored), Cells(*board.data));
  EXPECT_EQ(Deck(*restored), Deck(*board.data));
}

}  // namespace
