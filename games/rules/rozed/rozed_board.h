// The Rozed card (25 cells, five columns of five, the wild centre daubed), the initial data of
// a game and the named random streams from which the whole game draws. The same initial data
// always gives the same card and the same ball order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "games/rules/common/pack_random_generator_message.h"
#include "games/rules/rozed/dictionary_indexed.h"
#include "games/rules/rozed/rozed_define.h"
#include "net/protocol/game_room_records.h"

namespace Corvel::GameLogic {
class RozedGame;
}

namespace Corvel::GameLogic::Rozed {

// Index = column x 5 + row; columns B, I, N, G, O from the left, rows from the top.
struct RozedCell {
  int32_t Index = 0;
  int32_t Num = 0;
  bool IsMark = false;
};

class RozedBoard {
 public:
  explicit RozedBoard(RozedGame& rozedGame) : _rozedGame(rozedGame) {}

  // A duplicate number is refused (rt::ArgumentException).
  void Add(std::shared_ptr<RozedCell> cell);
  // Empty when the number is not on the card.
  std::shared_ptr<RozedCell> Get(int32_t num) const { return _tileContainer.GetByKey(num); }
  bool IsMark(int32_t num) const;
  // False outside 0 to 24.
  bool IsMarkByIndex(int32_t index) const;
  const std::vector<std::shared_ptr<RozedCell>>& GetTileList() const {
    return _tileContainer.GetList();
  }
  RozedGame& Game() const { return _rozedGame; }

 private:
  RozedGame& _rozedGame;
  Dictionary_Indexed<int32_t, std::shared_ptr<RozedCell>> _tileContainer;
};

// One pack per stream name, each over its own copy of the seeds with its cursor at seed 0.
class RandomPack {
 public:
  // The seeds must not be empty (the initial data makes fresh ones for an empty array).
  explicit RandomPack(std::vector<int32_t> randomSeeds) : _randomSeeds(std::move(randomSeeds)) {}

  Pack_Random_Generator_Message& GetRandomGen(std::string_view name);

 private:
  std::map<std::string, Pack_Random_Generator_Message, std::less<>> _container;
  std::vector<int32_t> _randomSeeds;
};

// The initial data of one game: the server's option (seeds and tuning texts), the feature
// switches, the rules version and the tracked missions.
struct Initializer {
  static constexpr std::string_view GameOptionSureCountKey = "sureball_count";

  rt::Ref<Corvel::Shared::GameOption> GameOption;
  rt::Ref<Rozed::GameDefine> GameDefine;
  int32_t Version = 0;
  rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN> MissionList;
  // Card numbers among the balls of the time limit; computed by the ball generator, not saved.
  int32_t ExpectedCount = 0;

  Initializer() = default;
  Initializer(rt::Ref<Corvel::Shared::GameOption> gameOption, rt::Ref<Rozed::GameDefine> gameDefine,
              int32_t version, rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN> missionList);

  // The option's seeds when present and not empty; otherwise fresh ones (GenRandomSeeds).
  std::vector<int32_t> GetRandomSeeds();
  // Replaces the option by one holding 1000 fresh seeds from the device's generator, in
  // 0 to 2147483646; its tuning texts are gone with the old record.
  std::vector<int32_t> GenRandomSeeds();
  const rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN>& GetMissionList() const { return MissionList; }
  // "sureball_count" as an integer; missing, unreadable or 0 give 15.
  int32_t GetDesireCount() const;

  // Builds the card, announces it and fixes the ball order.
  void Initialize(RozedGame& game);
  std::vector<int32_t> GetTileNum(RozedGame& game) const;
  void InitRozedTile(RozedGame& game, const std::vector<int32_t>& numbers) const;
  void RaiseInitEvent(RozedGame& game) const;
  template <class Random>
  static void PickRozedNumber(int32_t count, int32_t min, int32_t max, std::vector<int32_t>& list,
                              Random&& random) {
    while (static_cast<int32_t>(list.size()) < count) {
      const int32_t a = random(min, max);
      bool known = false;
      for (int32_t n : list) known = known || n == a;
      if (known) continue;
      list.push_back(list.size() == 12 ? Constant::WildNumber : a);
    }
  }

  template <class V>
  static void Describe(V& v) {
    using R = Initializer;
    v.Type(rt::RecordType("Corvel.GameLogic.Rozed.Initializer"));
    v.Member(rt::Field("GameOption", &R::GameOption).Key(0));
    v.Member(rt::Field("GameDefine", &R::GameDefine).Key(1));
    v.Member(rt::Field("Version", &R::Version).Key(2));
    v.Member(rt::Field("MissionList", &R::MissionList).Key(3));
  }
};

}  // namespace Corvel::GameLogic::Rozed
