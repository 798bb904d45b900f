// Solitaire logs, game data and missions: the union bytes, stamps and undo points of one step,
// the generated values, the mission counts of wins and ends, and whole seeded games played by
// a scripted player, replayed from their encoded data and restored from a continue record.
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <string>
#include <vector>

#include "games/rules/solitaire/tests/solitaire_fixtures.h"

namespace {

using namespace solitaire_test;
using Corvel::Shared::QUEST_GAME_ATTAIN;
using Bytes = std::vector<uint8_t>;
using Kinds = rt::NList<QUEST_GAME_ATTAIN>;

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The bytes are spelled out so that a change of the stored format shows up here. In MessagePack
// terms 0x92 opens an array of two, 0xD2 starts a four-byte integer, the tag, and the inner array
// holds the fields: 0x64 is the time of 100, 0xC2 and 0xC3 are false and true.
TEST(SolitaireLogCodecTest, LogsAreTagThenTimeProceedAndFields) {
  auto stock = std::make_shared<Stock_Touched>();
  stock->SetTimeMs(100);
  EXPECT_EQ(EncodeGameLog(stock), (Bytes{0x92, 0xD2, 0, 0, 0, 1, 0x92, 0x64, 0xC2}));
  auto exit = std::make_shared<Solitaire::ExitGame>();
  exit->SetTimeMs(100);
  exit->SetProceed(true);
  exit->IsSkip = true;
  EXPECT_EQ(EncodeGameLog(exit), (Bytes{0x92, 0xD2, 0, 0, 0, 4, 0x93, 0x64, 0xC3, 0xC3}));

  auto drop = std::make_shared<DropCard>();
  drop->SetTimeMs(100);
  drop->From = std::make_shared<CardDeck>(Pile(DeckPosition::Tableaus_1, "S9"));
  drop->To = std::make_shared<CardDeck>(Pile(DeckPosition::Tableaus_2, "H10"));
  drop->Card = std::make_shared<Card_Playing>(drop->From->Cards[0]);
  const Bytes bytes = EncodeGameLog(drop);
  // 0x95 counts five fields: time, proceed flag, source pile, target pile, card. The piles are
  // compared with EncodeDeck's own output, so this test fixes their place, not their layout. The
  // card closes with face down false and playable true, as Pile set them.
  EXPECT_EQ(bytes, Concat({{0x92, 0xD2, 0, 0, 0, 0, 0x95, 0x64, 0xC2},
                           EncodeDeck(*drop->From),
                           EncodeDeck(*drop->To),
                           {0x93, 0x2F, 0xC2, 0xC3}}));
  const auto read = std::dynamic_pointer_cast<DropCard>(DecodeGameLog(bytes));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->TimeMs(), 100);
  EXPECT_EQ(read->From->ToString(), "S9");
  EXPECT_EQ(read->To->Position, DeckPosition::Tableaus_2);
  EXPECT_EQ(read->Card->Type(), CardType::S9);
  EXPECT_EQ(DecodeGameLog(Bytes{0xC0}), nullptr);
}

TEST(SolitaireGameDataTest, LogsOfOneStepShareAStampAndOneUndoPoint) {
  Table table;
  SolitaireGame& game = table.Start(MakeBoard({{}, {"H5"}, "C5,C6,C7", ""}));
  table.Step(nullptr);
  auto a = std::make_shared<Stock_Touched>();
  auto b = std::make_shared<Stock_Touched>();
  game.AddGameLog(a);
  game.AddGameLog(b);
  // Both logs run in this one update and get the clock as it stood before the update moved it on:
  // 50, not 100.
  game.Update(50);
  EXPECT_EQ(a->TimeMs(), 50);
  EXPECT_EQ(b->TimeMs(), 50);
  EXPECT_EQ(game.UnDoCaches.size(), 1u);
  // The first card named in the stock is the first drawn, so two turns of C5,C6,C7 leave C6 on top
  // of the waste.
  EXPECT_EQ(game.SolitaireBoard.Waste.ToString(), "C5,C6");
  // The undo point holds the state before both.
  EXPECT_TRUE(game.UnDoCaches.back()->GameBoard->Waste.Empty());
}

TEST(SolitaireGameDataTest, GameDataWithoutUndoPointsCarriesNilAndTenKeys) {
  Table table;
  SolitaireGame& game = table.Start(MakeBoard({{}, {"H5"}, "C5", ""}));
  const Bytes bytes = EncodeGameData(GameData::Create(game, false, nullptr));
  // The raw array is read here because DecodeGameData would hide whether a key is nil or left out.
  // The handle owns the memory root refers to, so it must live as long as root is used.
  const msgpack::object_handle handle =
      msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const msgpack::object& root = handle.get();
  ASSERT_EQ(root.type, msgpack::type::ARRAY);
  ASSERT_EQ(root.via.array.size, 10u);
  // Missing undo points are written as nil in their slot, and the last slot is nil too, so the
  // array keeps its ten places. After decoding, the list is absent, not empty.
  EXPECT_EQ(root.via.array.ptr[3].type, msgpack::type::NIL);
  EXPECT_EQ(root.via.array.ptr[9].type, msgpack::type::NIL);
  const GameData read = DecodeGameData(bytes);
  EXPECT_FALSE(read.UnDoList.has_value());
}

TEST(SolitaireGameDataTest, MissingOrEmptyValuesAreGeneratedAndStored) {
  struct Case {
    const char* name;
    std::shared_ptr<Corvel::Shared::GameOption> option;
    int32_t expected;
  };
  auto absentValues = std::make_shared<Corvel::Shared::GameOption>();
  auto emptyValues = std::make_shared<Corvel::Shared::GameOption>();
  emptyValues->gameValues = rt::NList<int32_t>::Empty();
  auto given = std::make_shared<Corvel::Shared::GameOption>();
  given->gameValues = rt::NList<int32_t>{5, 6, 7};
  for (const Case& c :
       {Case{"no option", nullptr, 1000}, Case{"no values", absentValues, 1000},
        Case{"an empty array", emptyValues, 1000}, Case{"three values", given, 3}}) {
    SCOPED_TRACE(c.name);
    auto init = std::make_shared<Data_Initialize>();
    init->GameOption = c.option;
    // The constructor changes init: a null option is created, and absent or empty values are
    // filled with 1000 new ones, while the three given values stay.
    SolitaireGame game(nullptr, init, false, nullptr);
    ASSERT_NE(init->GameOption, nullptr);
    EXPECT_EQ(init->GameOption->gameValues.Count(), c.expected);
    EXPECT_EQ(game.Generator_Random->RandomValues(), init->GameOption->gameValues.Items());
    for (int32_t v : init->GameOption->gameValues) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 2147483646);
    }
    // The generated values travel with the game data.
    const GameData read = DecodeGameData(EncodeGameData(GameData::Create(game, false, nullptr)));
    EXPECT_EQ(read.Data_Initialize->GameOption->gameValues.Count(), c.expected);
  }
}

MissionCounts Counts(std::initializer_list<std::pair<QUEST_GAME_ATTAIN, int32_t>> entries) {
  MissionCounts counts;
  for (const auto& [k, v] : entries) counts.Add(k, v);
  return counts;
}

bool SameCounts(const MissionCounts& a, const MissionCounts& b) {
  return Corvel::GameLogic::Common::Base_P_2_E_Module::CompareDictionary(&a, &b);
}

// The full expected tables below hold one entry per kind listed here, and the seeded tests
// dereference Find on several of them, so a change here needs one there.
Kinds AllKinds() {
  return Kinds{QUEST_GAME_ATTAIN::DECK_CLEAR,     QUEST_GAME_ATTAIN::DECK_CLEAR_TIME,
               QUEST_GAME_ATTAIN::RELOAD_COUNT,   QUEST_GAME_ATTAIN::UNDO_USE_COUNT,
               QUEST_GAME_ATTAIN::SPADE_PILE_UP,  QUEST_GAME_ATTAIN::HEART_PILE_UP,
               QUEST_GAME_ATTAIN::CLOVER_PILE_UP, QUEST_GAME_ATTAIN::DIAMON_PILE_UP,
               QUEST_GAME_ATTAIN::BOARD_CLEAR};
}

TEST(SolitaireMissionTest, WinsAndEndsFillOnlyTheListedKinds) {
  // The stock and the waste are empty and the tableau cards are all face up, so one accepted move
  // wins. Moving HQ onto SK is that move; it leaves the foundations alone, which is why the spades
  // count stays 2.
  const BoardText winning({"SA,S2"}, {"SK", "HQ", "C2", "D2", "S3", "H2", "C3"});
  struct Case {
    const char* name;
    Kinds kinds;
    BoardText board;
    int32_t timeMs;
    bool win;  // else time over
    MissionCounts expected;
  };
  // The time counts whole seconds, 125950 / 1000 = 125. With cards left in the stock RELOAD_COUNT
  // is 2147483647, not the number of reloads. The pile counts go by suit, not by foundation: in
  // the third case clubs lie on the first foundation and hearts on the third, giving 2 and 5.
  const std::vector<Case> cases{
      {"only the clear listed", Kinds{QUEST_GAME_ATTAIN::DECK_CLEAR}, winning, 1000, true,
       Counts({{QUEST_GAME_ATTAIN::DECK_CLEAR, 1}})},
      {"a win at 125950 ms", AllKinds(), winning, 125950, true,
       Counts({{QUEST_GAME_ATTAIN::DECK_CLEAR, 1},
               {QUEST_GAME_ATTAIN::DECK_CLEAR_TIME, 125},
               {QUEST_GAME_ATTAIN::RELOAD_COUNT, 0},
               {QUEST_GAME_ATTAIN::UNDO_USE_COUNT, 0},
               {QUEST_GAME_ATTAIN::SPADE_PILE_UP, 2},
               {QUEST_GAME_ATTAIN::HEART_PILE_UP, 0},
               {QUEST_GAME_ATTAIN::CLOVER_PILE_UP, 0},
               {QUEST_GAME_ATTAIN::DIAMON_PILE_UP, 0},
               {QUEST_GAME_ATTAIN::BOARD_CLEAR, 0}})},
      {"time over with piles and cards in the stock", AllKinds(),
       BoardText({"CA,C2", "", "HA,H2,H3,H4,H5"}, {"H9"}, "S5,S6,S7"), 300050, false,
       Counts({{QUEST_GAME_ATTAIN::DECK_CLEAR, 0},
               {QUEST_GAME_ATTAIN::DECK_CLEAR_TIME, 0},
               {QUEST_GAME_ATTAIN::RELOAD_COUNT, 2147483647},
               {QUEST_GAME_ATTAIN::UNDO_USE_COUNT, 0},
               {QUEST_GAME_ATTAIN::SPADE_PILE_UP, 0},
               {QUEST_GAME_ATTAIN::HEART_PILE_UP, 5},
               {QUEST_GAME_ATTAIN::CLOVER_PILE_UP, 2},
               {QUEST_GAME_ATTAIN::DIAMON_PILE_UP, 0},
               {QUEST_GAME_ATTAIN::BOARD_CLEAR, 0}})},
      {"time over with empty foundations", Kinds{QUEST_GAME_ATTAIN::HEART_PILE_UP},
       BoardText({}, {"H9"}, "S5"), 300050, false, Counts({{QUEST_GAME_ATTAIN::HEART_PILE_UP, 0}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Table table;
    table.init->MissionList = c.kinds;
    SolitaireGame& game = table.Start(MakeBoard(c.board));
    // Setting the clock directly spares thousands of steps. At 300050 the time is already up, so
    // the null step ends the game with no log at all.
    game.GameTimeMs = c.timeMs;
    table.Step(c.win ? std::shared_ptr<Base_Game_Log>(
                           Drop(game, DeckPosition::Tableaus_2, DeckPosition::Tableaus_1, "HQ"))
                     : nullptr);
    ASSERT_EQ(c.win ? game.IsGameWon : game.IsGameOver, true);
    // Later exits and time steps tally nothing more.
    table.Step(std::make_shared<Solitaire::ExitGame>());
    table.Step(nullptr);
    EXPECT_TRUE(SameCounts(game.Mission().GetMissionAttrs(), c.expected));
  }
}

// ---- seeded games ----

// One legal move per step: a waste or tableau top card that a foundation takes, else a turn.
std::shared_ptr<Base_Game_Log> NextMove(SolitaireGame& game) {
  // The trial runs on a copy, and the sources point into it. The drop is filled from the same
  // piles after the trial, so this relies on MoveCard with a last argument of true leaving them as
  // they were.
  SolitaireBoard copy = game.SolitaireBoard;
  std::vector<const CardDeck*> sources{&copy.Waste};
  for (const auto& t : copy.Tableaus) sources.push_back(&t);
  for (const CardDeck* source : sources) {
    if (source->Empty()) continue;
    for (const auto& foundation : copy.Foundations) {
      if (!game.MoveCard(copy, *source, foundation, *source->Top(), true)) continue;
      auto drop = std::make_shared<DropCard>();
      drop->From = std::make_shared<CardDeck>(*source);
      drop->To = std::make_shared<CardDeck>(foundation);
      drop->Card = std::make_shared<Card_Playing>(*source->Top());
      return drop;
    }
  }
  // The player never moves cards between tableaus and never takes one back from a foundation, so a
  // deal may stay unsolved; one test below depends on that.
  return std::make_shared<Stock_Touched>();
}

struct Seeded {
  std::shared_ptr<SolitaireDealInputs> inputs = std::make_shared<SolitaireDealInputs>();
  std::shared_ptr<Data_Initialize> init;
  std::unique_ptr<SolitaireGame> game;
  SolitaireBoard startBoard;

  // A league that pre-fills the foundations up to the ten and keeps four cards in the stock.
  explicit Seeded(int32_t packMultiplier) : init(InitData(CraftedPack(packMultiplier))) {
    inputs->gameStart = SolitaireGameStartInfo{3, "room-3"};
    inputs->leagueConfig = {{3, true, {10, 0}, {10, 0}}};
    inputs->randomConfig = {{10, 4}};
    init->MissionList = AllKinds();
    init->LimitFreeUseReload = 2;
    // The constructor deals the cards, so inputs and init have to be complete before it. The start
    // board is copied at once, since play changes the game's own board and a replay needs the
    // first one.
    game = std::make_unique<SolitaireGame>(nullptr, init, false, nullptr, inputs);
    startBoard = *game->GetGameCache()->GameBoard;
  }
  void Play(int32_t maxSteps) {
    // With 50 ms a step the clock reaches 300050 after 6001 steps and the next one ends the game,
    // so a limit of 7000 always carries play to a win or a time over.
    for (int32_t i = 0; i < maxSteps && !game->IsGameWon && !game->IsGameOver; ++i) {
      game->AddGameLog(NextMove(*game));
      game->Update(Constant::UpdateTickMs);
    }
  }
};

// Plays the recorded logs again from the start board of the data.
std::unique_ptr<SolitaireGame> Replay(const Bytes& bytes) {
  auto data = std::make_shared<GameData>(DecodeGameData(bytes));
  auto game = std::make_unique<SolitaireGame>(nullptr, data->Data_Initialize, true, data);
  // The logs carry the proceed flag of the recorded game. It is cleared before they are added so
  // that they count as still to be played; all go in at once and their stamps decide the step each
  // runs in.
  for (const auto& log : data->GameLogList) log->SetProceed(false);
  game->AddGameLog(data->GameLogList);
  for (int32_t i = 0; i < 7000 && !game->IsGameWon && !game->IsGameOver; ++i)
    game->Update(Constant::UpdateTickMs);
  return game;
}

TEST(SolitaireSeededGameTest, ScriptedWinReplaysToTheSameScoreBonusAndMissions) {
  // The multiplier picks the pack: with 69621 the scripted player wins, with 48271 it runs out of
  // time. Another multiplier could turn either test on its asserts.
  Seeded seeded(69621);
  seeded.Play(7000);
  SolitaireGame& game = *seeded.game;
  ASSERT_TRUE(game.IsGameWon);
  EXPECT_GT(game.TimeBonus, 0);
  const MissionCounts missions = game.Mission().GetMissionAttrs();
  EXPECT_EQ(*missions.Find(QUEST_GAME_ATTAIN::DECK_CLEAR), 1);
  EXPECT_EQ(*missions.Find(QUEST_GAME_ATTAIN::DECK_CLEAR_TIME), game.GameTimeMs / 1000);

  // By now the game's board is the finished one, so the start board is handed over for the replay
  // to begin from.
  const Bytes bytes = EncodeGameData(GameData::Create(game, false, &seeded.startBoard));
  const auto replay = Replay(bytes);
  EXPECT_TRUE(replay->IsGameWon);
  EXPECT_EQ(replay->Score(), game.Score());
  EXPECT_EQ(replay->TimeBonus, game.TimeBonus);
  EXPECT_EQ(replay->GameTimeMs, game.GameTimeMs);
  EXPECT_EQ(EncodeBoard(replay->SolitaireBoard), EncodeBoard(game.SolitaireBoard));
  EXPECT_TRUE(SameCounts(replay->Mission().GetMissionAttrs(), missions));
}

TEST(SolitaireSeededGameTest, ScriptedTimeOverReplaysToTheSameScoreAndMissions) {
  Seeded seeded(48271);
  seeded.Play(7000);
  SolitaireGame& game = *seeded.game;
  ASSERT_TRUE(game.IsGameOver);
  ASSERT_FALSE(game.IsGameWon);
  EXPECT_EQ(game.TimeBonus, 0);
  const MissionCounts missions = game.Mission().GetMissionAttrs();
  // The stock ran out, but a face-down card stays under a card that cannot go home.
  const bool cardsLeft = !game.SolitaireBoard.Stock.Empty() || !game.SolitaireBoard.Waste.Empty();
  // The real number of reloads counts only once stock and waste are both empty; a single card left
  // in either gives 2147483647.
  EXPECT_EQ(*missions.Find(QUEST_GAME_ATTAIN::RELOAD_COUNT),
            cardsLeft ? 2147483647 : game.GameUseReload);
  EXPECT_EQ(*missions.Find(QUEST_GAME_ATTAIN::DECK_CLEAR), 0);
  // The four suit counts add up to all cards on the foundations, including those the deal placed
  // there before the first move.
  EXPECT_EQ(*missions.Find(QUEST_GAME_ATTAIN::SPADE_PILE_UP) +
                *missions.Find(QUEST_GAME_ATTAIN::HEART_PILE_UP) +
                *missions.Find(QUEST_GAME_ATTAIN::CLOVER_PILE_UP) +
                *missions.Find(QUEST_GAME_ATTAIN::DIAMON_PILE_UP),
            [&] {
              int32_t n = 0;
              for (const auto& f : game.SolitaireBoard.Foundations) n += f.Count();
              return n;
            }());

  const auto replay = Replay(EncodeGameData(GameData::Create(game, false, &seeded.startBoard)));
  EXPECT_TRUE(replay->IsGameOver);
  EXPECT_EQ(replay->TotalScore(), game.TotalScore());
  EXPECT_EQ(replay->GameUseReload, game.GameUseReload);
  EXPECT_TRUE(SameCounts(replay->Mission().GetMissionAttrs(), missions));
}

TEST(SolitaireSeededGameTest, ContinueRecordRestoresCacheUndoPointsAndCounters) {
  Seeded seeded(69621);
  seeded.Play(6);
  SolitaireGame& game = *seeded.game;
  // The undo after six steps sets the used count to 1, and the two steps after it leave at least
  // two undo points, so the record has something to restore in each part.
  game.AddGameLog(std::make_shared<Undo_Touched>());
  game.Update(Constant::UpdateTickMs);
  seeded.Play(2);
  ASSERT_FALSE(game.IsGameWon);
  ASSERT_GE(game.UnDoCaches.size(), 2u);

  Save_Game_Data_Local save;
  save.RoomId = rt::NStr("room-3");
  // True is passed here, unlike in the replay tests, as this record must carry the undo points.
  save.GameData = std::make_shared<GameData>(GameData::Create(game, true, nullptr));
  const Save_Game_Data_Local read = DecodeSaveLocal(EncodeSaveLocal(save));
  ASSERT_NE(read.GameData, nullptr);

  auto listener = std::make_shared<RecordingListener>();
  SolitaireGame restored(listener, read.GameData->Data_Initialize, false, read.GameData,
                         seeded.inputs);
  EXPECT_EQ(EncodeBoard(restored.SolitaireBoard), EncodeBoard(game.SolitaireBoard));
  EXPECT_EQ(restored.Score(), game.Score());
  EXPECT_EQ(restored.GameTimeMs, game.GameTimeMs);
  EXPECT_EQ(restored.Moves, game.Moves);
  EXPECT_EQ(restored.GameUseUnDo, 1);
  EXPECT_EQ(restored.GameContinueUnDo, game.GameContinueUnDo);
  EXPECT_EQ(restored.GameUseReload, game.GameUseReload);
  ASSERT_EQ(restored.UnDoCaches.size(), game.UnDoCaches.size());
  for (std::size_t i = 0; i < game.UnDoCaches.size(); ++i) {
    EXPECT_EQ(EncodeBoard(*restored.UnDoCaches[i]->GameBoard),
              EncodeBoard(*game.UnDoCaches[i]->GameBoard));
  }
  EXPECT_TRUE(SameCounts(restored.Mission().GetMissionAttrs(), game.Mission().GetMissionAttrs()));
  // The events of the restore wait in the queue until this update. Board_Continue has to come
  // second to last, right before the undo counts.
  restored.Update(0);
  const std::string count = std::to_string(game.UnDoCaches.size());
  ASSERT_GE(listener->lines.size(), 2u);
  EXPECT_EQ(listener->lines[listener->lines.size() - 2], "Board_Continue " + count);
  EXPECT_EQ(listener->lines.back(),
            "UnDoInfo " + count + "/1/" + std::to_string(game.GameContinueUnDo));

  // Both go on to the same win.
  seeded.Play(7000);
  restored.GameEventListener = nullptr;
  for (int32_t i = 0; i < 7000 && !restored.IsGameWon; ++i) {
    restored.AddGameLog(NextMove(restored));
    restored.Update(Constant::UpdateTickMs);
  }
  EXPECT_TRUE(restored.IsGameWon);
  EXPECT_EQ(restored.TotalScore(), game.TotalScore());
}

}  // namespace
