// One frame of the framework's tween manager over 10,000 running tweeners of mixed kinds:
// positions, colours, canvas-group alphas, counters and nested sequences (looping, so the set
// stays the same from frame to frame). Reports the time and the heap allocations per frame
// after warm-up; the per-frame path should allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/animation/kvx_color_tweeners.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"

namespace tween_manager_bench {

std::atomic<long long> allocations{0};

}  // namespace tween_manager_bench

// Counts every heap allocation of the program (the other benchmarks only pay an increment).
// GCC flags malloc/free inside replaced operators as mismatched once it inlines them here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  tween_manager_bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace tween_manager_bench {

using KVX::KVXTweenerBase;
using namespace KVX::Animations;
using Style = KVXTweenerBase::PlayStyle;
using Easing = KVXTweenerBase::TweenEasing;

void BM_TweenManagerFrame(benchmark::State& state) {
  eng::Engine::ResetWorld();
  auto* manager = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  std::vector<std::shared_ptr<KVXTweenerBase>> tweeners;
  std::vector<std::shared_ptr<KVX::KVXTweenSequencer>> sequences;
  auto* group = eng::SceneObject::Create("Panel")->AddComponent<eng::CanvasGroup>();
  auto* sprite = eng::SceneObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
  int counted = 0;
  constexpr int kTweeners = 10000;
  for (int i = 0; i < kTweeners / 5; ++i) {
    auto* transform = eng::SceneObject::Create("Moved")->GetTransform();
    auto move =
        KVXPositionTweener::GetPooledTween(eng::Vector3(), eng::Vector3(1, 2, 3), transform, false,
                                           1.0f, 0.0f, Easing::QuadOut, nullptr, Style::PingPong);
    auto tint = KVXSpriteRendererColorTweener::GetPooledTween(eng::Color::White(),
                                                              eng::Color::Red(), sprite, 0.7f, 0.0f,
                                                              Easing::Linear, nullptr, Style::Loop);
    auto fade = KVXCanvasGroupAlphaTweener::GetPooledTween(
        1.0f, 0.0f, group, 0.5f, 0.0f, Easing::SineInOut, nullptr, Style::PingPong);
    auto count = KVXStepTweener::GetPooledTween(
        0, 100, [&counted](int n) { counted += n; }, 2.0f, 0.0f, Easing::Linear, nullptr,
        Style::Loop);
    // A sequence of one looping member, run by its sequence tweener.
    auto sequence = KVX::KVXTweenSequencer::Create();
    sequence->AddTweener(KVXFloatValueTweener::GetPooledTween(
        0.0f, 1.0f, [&counted](float v) { counted += v > 0.5f; }, 0.3f, 0.0f, Easing::Linear,
        nullptr, Style::Loop));
    auto nested = std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
    for (const std::shared_ptr<KVXTweenerBase>& tween :
         std::initializer_list<std::shared_ptr<KVXTweenerBase>>{move, tint, fade, count, nested}) {
      tween->Start();
      tweeners.push_back(tween);
    }
    sequences.push_back(sequence);
  }
  const KVX::KVXTimeVals frame(1.0f / 60.0f, 1.0f / 60.0f);
  for (int i = 0; i < 10; ++i) manager->DoUpdate(frame);  // warm-up: all taken in and running
  const long long before = allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    manager->DoUpdate(frame);
    ++frames;
  }
  state.counters["tweeners"] = static_cast<double>(manager->ManagedCount());
  state.counters["allocations_per_frame"] =
      frames == 0 ? 0.0
                  : static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
  benchmark::DoNotOptimize(counted);
  tweeners.clear();
  sequences.clear();
  eng::Engine::ResetWorld();
}

BENCHMARK(BM_TweenManagerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace tween_manager_bench
