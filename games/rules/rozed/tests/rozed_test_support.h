// Helpers of the Rozed rules tests: seed arrays made from a fixed generator, a listener that
// keeps a copy of every event with its type, and games built from given seeds and options.
#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/rules/rozed/rozed_settings.h"

namespace rozed_test {

using namespace Corvel::GameLogic;
using namespace Corvel::GameLogic::Rozed;
using Corvel::Shared::GameOption;
using Corvel::Shared::QUEST_GAME_ATTAIN;

// 1000 values in 0 to 2147483646 from a fixed generator: the fixtures' seed arrays.
inline std::vector<int32_t> Seeds(uint32_t fixture) {
  std::mt19937 generator(fixture);
  std::uniform_int_distribution<int32_t> range(0, 2147483646);
  std::vector<int32_t> seeds(1000);
  for (int32_t& seed : seeds) seed = range(generator);
  return seeds;
}

// A seed that a draw with the bounds min..max turns into value (min <= value < max).
inline int32_t SeedFor(int32_t value, int32_t min, int32_t max) {
  return value + (max - min) * 1000;
}

inline std::shared_ptr<GameOption> Option(std::vector<int32_t> seeds,
                                          const char* sureCount = nullptr) {
  auto option = std::make_shared<GameOption>();
  option->gameValues = rt::NList<int32_t>(std::move(seeds));
  if (sureCount != nullptr) {
    option->option.emplace();
    option->option->Add(rt::NStr("sureball_count"), rt::NStr(sureCount));
  }
  return option;
}

class Recorder : public IGameEventListener {
 public:
  void OnEvent(const IGameEvent& gameEvent) override {
    events.push_back(Copy(gameEvent));
    if (onEvent) onEvent(gameEvent);
  }

  template <class T>
  std::vector<T> All() const {
    std::vector<T> found;
    for (const auto& e : events) {
      if (const T* typed = dynamic_cast<const T*>(e.get());
          typed != nullptr && typeid(*e) == typeid(T)) {
        found.push_back(*typed);
      }
    }
    return found;
  }
  // The exact types of the events, in order.
  std::vector<std::type_index> Types() const {
    std::vector<std::type_index> types;
    for (const auto& e : events) types.emplace_back(typeid(*e));
    return types;
  }
  void Clear() { events.clear(); }

  std::vector<std::shared_ptr<IGameEvent>> events;
  std::function<void(const IGameEvent&)> onEvent;

 private:
  template <class... T>
  static std::shared_ptr<IGameEvent> CopyAs(const IGameEvent& e) {
    std::shared_ptr<IGameEvent> copy;
    ((copy == nullptr && typeid(e) == typeid(T)
          ? (copy = std::make_shared<T>(dynamic_cast<const T&>(e)), 0)
          : 0),
     ...);
    return copy != nullptr ? copy : std::make_shared<IGameEvent>();
  }
  static std::shared_ptr<IGameEvent> Copy(const IGameEvent& e) {
    return CopyAs<Board_On_Init, OnGenRozedBall, OnMarking, OnMissing, Rozed::OnRozed,
                  House_On_Full, OnNotice, Score_On_Change, Energy_On_Change, OnGenItem,
                  Rozed::OnUseItem, Operation_On_Begin, Operation_On_End, Pause_On_Game, OnPause>(
        e);
  }
};

struct Game {
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<Initializer> init;
  std::unique_ptr<RozedGame> game;

  explicit Game(std::shared_ptr<GameOption> option,
                std::shared_ptr<GameDefine> define = GameDefine::Create(), int32_t version = 5,
                rt::NList<QUEST_GAME_ATTAIN> missions = {}) {
    init = std::make_shared<Initializer>(std::move(option), std::move(define), version, missions);
    game = RozedGame::RozedGameBuilder()
               .SetGameEventListener(recorder)
               .SetGameCache(std::make_shared<GameCache>())
               .SetMission(missions)
               .Build(init);
  }

  // Steps until the game time is at least t (the next step starts at t).
  void RunTo(int32_t t) {
    int guard = 0;
    while (game->GameTimeMs < t && !game->IsEnd() && guard++ < 100000)
      game->Update(Constant::UpdateTickMs);
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) game->Update(Constant::UpdateTickMs);
  }
  template <class L>
  std::shared_ptr<L> Log() {
    auto log = std::make_shared<L>();
    return log;
  }
  void Mark(int32_t num) {
    auto log = std::make_shared<DoMarking>();
    log->Num = num;
    game->AddGameLog(log);
  }
  void Call() { game->AddGameLog(std::make_shared<DoRozed>()); }
  void Use(int32_t uid) {
    auto log = std::make_shared<UseItem>();
    log->Uid = uid;
    game->AddGameLog(log);
  }
  int32_t CellNum(int32_t index) const {
    return game->RozedBoard->GetTileList().at(static_cast<std::size_t>(index))->Num;
  }
  // Daubs the cells directly, as earlier play would have.
  void Daub(std::initializer_list<int32_t> indices) {
    for (int32_t i : indices)
      game->RozedBoard->GetTileList().at(static_cast<std::size_t>(i))->IsMark = true;
  }
};

// Card numbers neither daubed nor called yet.
inline std::vector<int32_t> OpenNumbers(const Game& g) {
  std::vector<int32_t> open;
  for (const auto& cell : g.game->RozedBoard->GetTileList()) {
    if (!cell->IsMark && !g.game->RozedBallGenerator->IsCreatedBall(cell->Num))
      open.push_back(cell->Num);
  }
  return open;
}

// Two 140-point daubs in one step: 700 + 300 energy fills the bar, whose item comes at the step's
// end.
inline void FillTheBar(Game& g) {
  RozedRulesSettings::SetIsTest(true);
  const std::vector<int32_t> open = OpenNumbers(g);
  ASSERT_GE(open.size(), 2u);
  g.Mark(open[0]);
  g.Mark(open[1]);
  g.Step();
  RozedRulesSettings::SetIsTest(false);
}

// Seeds whose item rolls (0 to 99) come out as given, in order.
inline std::vector<int32_t> RollSeeds(std::initializer_list<int32_t> rolls, uint32_t fixture = 51) {
  std::vector<int32_t> seeds = Seeds(fixture);
  std::size_t i = 0;
  for (int32_t roll : rolls) seeds[i++] = SeedFor(roll, 0, 100);
  return seeds;
}

}  // namespace rozed_test
