// A bubble shot on a full board: the rules' frame that applies the shot (placing, group and
// island searches, score) on 16 full rows, and the aim path cast against the board's 170
// bubble colliders and the walls, bouncing once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/layout_rect.h"
#include "games/rules/bubble/bubble_game.h"
#include "games/rules/bubble/bubble_records.h"
#include "games/session/bubble/screen/bubble_map.h"
#include "games/session/bubble/screen/bubble_simulator.h"

namespace bubble_shot_bench {

namespace Bb = Corvel::GameLogic::Bubble;
namespace Data = Corvel::GameLogic::Bubble::Data;

constexpr float kRadius = 47.0f;
constexpr int kRows = 16;

std::shared_ptr<Data::BubbleGameData> FullBoard() {
  auto init = std::make_shared<Bb::Data_Initialize>();
  init->gameTimeStr = "00:05:00";
  init->bubbleZoneSize = {1034.0f, 1600.0f};
  init->bubbleSize = kRadius;
  for (int32_t i = 0; i < 1000; ++i) init->RandomValues.push_back(i * 7919 + 13);
  auto data = std::make_shared<Data::BubbleGameData>(init);
  data->bubbleMap.InitColors(
      {Data::eBubbleType::Red, Data::eBubbleType::Yellow, Data::eBubbleType::Blue});
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < 11; ++x) {
      if (data->bubbleMap.RowParity(y) && x == 10) continue;
      auto b = std::make_shared<Data::BubbleData>();
      b->pos = {x, y};
      b->even = data->bubbleMap.RowParity(y);
      // Stripes of three colours: a shot under the red run pops a long chain.
      b->bubbleTypes = {static_cast<Data::eBubbleType>(
          (x / 2 + y) % 3 == 0 ? 0 : ((x / 2 + y) % 3 == 1 ? 1 : 3))};
      data->bubbleMap.Put(b->pos, b);
    }
  }
  data->InitShooterCreateBall();
  data->shooterBubbleDatas[0]->bubbleTypes = {Data::eBubbleType::Red};
  return data;
}

void BM_BubbleRulesShotOnAFullBoard(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto data = FullBoard();
    Bb::BubbleGame game(nullptr, data, true, false, false);
    game.Update(0);
    auto shot = std::make_shared<Bb::BubbleShootLog>();
    shot->SetTimeMs(1000);
    shot->result = {5, kRows};
    game.AddGameLog(shot);
    state.ResumeTiming();
    game.Update(16);
    benchmark::DoNotOptimize(data->_Score);
  }
}
BENCHMARK(BM_BubbleRulesShotOnAFullBoard);

void BM_BubbleAimPathOnAFullBoard(benchmark::State& state) {
  eng::SceneObject* zone = eng::SceneObject::Create("BubbleZone");
  zone->AddComponent<eng::LayoutRect>()->SetSizeDelta({1034.0f, 1600.0f});
  auto* view = zone->AddComponent<Game::Bubble::BubbleMap>();
  auto data = FullBoard();
  for (const auto& column : data->bubbleMap.Grid()) {
    for (const auto& b : column) {
      if (!b) continue;
      eng::SceneObject* object = eng::SceneObject::Create("Bubble", zone);
      object->SetTag("Bubble");
      const eng::Vector2 at = Data::BubbleMap::GetLocalPosition(b->even, b->pos, kRadius);
      object->GetTransform()->SetLocalPosition({at.x - 517.0f, at.y + 800.0f, 0.0f});
      object->AddComponent<eng::CircleCollider2D>()->SetRadius(kRadius);
    }
  }
  for (float side : {-1.0f, 1.0f}) {
    eng::SceneObject* wall = eng::SceneObject::Create("Wall");
    wall->SetTag("Wall");
    wall->GetTransform()->SetPosition({side * 567.0f, 0.0f, 0.0f});
    wall->AddComponent<eng::BoxCollider2D>()->SetSize({100.0f, 4000.0f});
  }
  for (auto _ : state) {
    auto path = Game::Bubble::Client::BubbleSimulator::OnSimulation(
        {0.0f, -700.0f}, 0.1f, {0.45f, 0.89f}, *view, &data->bubbleMap, kRadius);
    benchmark::DoNotOptimize(path.result);
  }
  eng::DestroyImmediate(zone);
}
BENCHMARK(BM_BubbleAimPathOnAFullBoard);

}  // namespace bubble_shot_bench
