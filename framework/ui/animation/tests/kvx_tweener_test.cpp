#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/animation/tweener_extensions.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXTweenerBase;
using KVX::Animations::KVXCanvasGroupAlphaTweener;
using KVX::Animations::KVXGenericTweener;
using Easing = KVX::KVXTweenerBase::TweenEasing;
using Style = KVX::KVXTweenerBase::PlayStyle;

class KVXTweenerTest : public ::testing::Test {
 public:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  }
  void Step(float seconds, int times = 1) {
    for (int i = 0; i < times; ++i) manager_->DoUpdate(KVX::KVXTimeVals(seconds, seconds));
  }
  // A generic tweener that records its samples.
  std::shared_ptr<KVXGenericTweener> Recording(
      float duration, float delay, std::vector<float>& samples,
      KVXTweenerBase::OnTweenCompletedCallback onComplete = nullptr) {
    return std::make_shared<KVXGenericTweener>(
        [&samples](float t, bool) { samples.push_back(t); }, duration, delay, Easing::Linear,
        std::move(onComplete), Style::Once, nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
  }

  testing_support::FrameDriver driver_;
  KVX::KVXTweenManager* manager_ = nullptr;
};

TEST_F(KVXTweenerTest, CanvasGroupFadeOverFramesReachesItsTarget) {
  auto* group = eng::SceneObject::Create("Panel")->AddComponent<eng::CanvasGroup>();
  int completed = 0;
  auto tween =
      KVX::Extensions::FadeTo(group, 0.0f, true, 0.5f, 0.0f, Easing::QuadOut, [&] { ++completed; });
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(group->Alpha(), 1.0f);  // the start value shows at once
  Step(0.1f, 3);
  EXPECT_GT(group->Alpha(), 0.0f);
  EXPECT_LT(group->Alpha(), 1.0f);
  Step(0.1f, 5);
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_EQ(completed, 1);
  Step(0.1f, 2);
  EXPECT_EQ(manager_->ManagedCount(), 0);
  EXPECT_EQ(completed, 1);
}

TEST_F(KVXTweenerTest, ImmediateFadesCallBackBeforeReturning) {
  auto* group = eng::SceneObject::Create("Panel")->AddComponent<eng::CanvasGroup>();
  auto* image = eng::SceneObject::Create("Image")->AddComponent<eng::Image>();
  image->SetColor(eng::Color(0.2f, 0.4f, 0.6f, 1.0f));
  struct Case {
    bool animate;
    float duration;
  };
  for (const Case& c : {Case{false, 1.0f}, Case{true, 0.0f}, Case{true, -1.0f}}) {
    SCOPED_TRACE(c.duration);
    int calls = 0;
    EXPECT_EQ(KVX::Extensions::FadeTo(group, 0.25f, c.animate, c.duration, 0, Easing::Linear,
                                      [&] { ++calls; }),
              nullptr);
    EXPECT_EQ(KVX::Extensions::FadeTo(image, 0.5f, c.animate, c.duration, 0, Easing::Linear,
                                      [&] { ++calls; }),
              nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(group->Alpha(), 0.25f);
    EXPECT_EQ(image->GetColor(), eng::Color(0.2f, 0.4f, 0.6f, 0.5f));
  }
  int calls = 0;
  EXPECT_EQ(KVX::Extensions::FadeTo(static_cast<eng::CanvasGroup*>(nullptr), 1, false, 0, 0,
                                    Easing::Linear, [&] { ++calls; }),
            nullptr);
  EXPECT_EQ(calls, 0);
}

TEST_F(KVXTweenerTest, ImageFadeClosesAShareOfTheRemainingGapEachStep) {
  auto* image = eng::SceneObject::Create("Image")->AddComponent<eng::Image>();
  image->SetColor(eng::Color(1, 0.5f, 0, 0));
  ASSERT_NE(KVX::Extensions::FadeTo(image, 1.0f, true, 1.0f, 0.0f, Easing::Linear, nullptr),
            nullptr);
  Step(0.0f);  // the first update only starts the tween
  std::vector<float> alphas;
  for (float dt : {0.5f, 0.25f, 0.25f}) {
    Step(dt);
    alphas.push_back(image->GetColor().a);
  }
  EXPECT_FLOAT_EQ(alphas[0], 0.5f);
  EXPECT_FLOAT_EQ(alphas[1], 0.875f);
  EXPECT_FLOAT_EQ(alphas[2], 1.0f);
  EXPECT_EQ(image->GetColor().r, 1.0f);
  EXPECT_EQ(image->GetColor().g, 0.5f);
}

TEST_F(KVXTweenerTest, PooledTweenersAreReusedAndCleanedWhenDropped) {
  auto* group = eng::SceneObject::Create("Panel")->AddComponent<eng::CanvasGroup>();
  auto first = KVXCanvasGroupAlphaTweener::GetPooledTween(0, 1, group, 0.2f, 0, Easing::Linear,
                                                          nullptr, Style::Once, nullptr);
  EXPECT_TRUE(first->wasFetchedFromPool());
  EXPECT_EQ(first->runtimeLimit(), KVXTweenerBase::NO_RUNTIME_LIMIT);
  EXPECT_FALSE(first->tweenRunning());
  int cleanups = 0;
  first->AddOnTweenCleanup([&](KVXTweenerBase*) { ++cleanups; });
  first->Start();
  Step(0.1f, 5);
  EXPECT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(cleanups, 1);
  EXPECT_EQ(first->target(), group);  // dropped, cleaned, still with its holder

  KVXCanvasGroupAlphaTweener* address = first.get();
  first->ReturnToPool();
  first.reset();
  auto again = KVXCanvasGroupAlphaTweener::GetPooledTween(1, 0, group, 0.2f, 0, Easing::Linear,
                                                          nullptr, Style::Once, nullptr);
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(again->from, 1.0f);
  EXPECT_FALSE(again->tweenCompleted());
  auto fresh = KVXCanvasGroupAlphaTweener::GetPooledTween(1, 0, group, 0.2f, 0, Easing::Linear,
                                                          nullptr, Style::Once, nullptr);
  EXPECT_NE(fresh.get(), address);
}

TEST_F(KVXTweenerTest, AudioVolumeTweenLeavesTheFrameRateFreeAndReachesItsEnd) {
  auto* music = eng::SceneObject::Create("Music")->AddComponent<eng::AudioSource>();
  auto fade = KVX::Animations::KVXAudioSourceVolumeTweener::GetPooledTween(
      1, 0.25f, music, 0.2f, 0, Easing::Linear, nullptr, Style::Once, nullptr);
  EXPECT_FALSE(fade->blockFrameRateLimiter);
  fade->Start();
  EXPECT_FALSE(manager_->AreBlockFrameRateTweenersActive());
  Step(0.1f, 4);
  EXPECT_EQ(music->Volume(), 0.25f);
  EXPECT_TRUE(fade->tweenCompleted());
}

TEST_F(KVXTweenerTest, ManagerKeepsItsThreeSetsInOrder) {
  std::vector<float> a, b;
  auto first = Recording(1, 0, a);
  auto second = Recording(1, 0.5f, b);
  first->Start();
  first->Start();
  second->Start();
  EXPECT_EQ(manager_->tweenersToAdd().Count(), 2);
  EXPECT_EQ(manager_->tweenersToAdd().GetFirstItem(), first);
  EXPECT_EQ(a, std::vector<float>{0.0f});  // undelayed: the start value at once
  EXPECT_TRUE(b.empty());
  EXPECT_TRUE(first->tweenRunning());
  Step(0.1f);
  EXPECT_EQ(manager_->tweenersToAdd().Count(), 0);
  EXPECT_EQ(manager_->managedTweeners().Count(), 2);
  EXPECT_EQ(*manager_->managedTweeners().begin(), first);

  int completions = 0;
  first->SetOnTweenCompleted([&] { ++completions; });
  manager_->RemoveTweener(first, false, true);
  manager_->RemoveTweener(first, false, true);  // a second removal in the frame: nothing
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(manager_->tweenersToRemove().Count(), 1);
  Step(0.1f);
  EXPECT_EQ(manager_->managedTweeners().Count(), 1);
  EXPECT_EQ(manager_->tweenersToRemove().Count(), 0);
}

TEST_F(KVXTweenerTest, TweenerStartedAndRemovedInOneFrameIsNeverAdvanced) {
  std::vector<float> samples;
  int cleanups = 0;
  auto tween = Recording(1, 0, samples);
  tween->AddOnTweenCleanup([&](KVXTweenerBase*) { ++cleanups; });
  tween->Start();
  manager_->RemoveTweener(tween, true, false);
  EXPECT_TRUE(tween->tweenCompleted());
  EXPECT_EQ(samples, (std::vector<float>{0.0f, 1.0f}));  // start value, then the end value
  Step(0.1f, 3);
  EXPECT_EQ(samples.size(), 2u);
  EXPECT_EQ(cleanups, 0);
  EXPECT_EQ(manager_->ManagedCount(), 0);
}

TEST_F(KVXTweenerTest, NullTweenersAreReported) {
  eng::LogCapture log;
  manager_->StartTween(nullptr);
  manager_->RemoveTweener(nullptr, true, true);
  EXPECT_FALSE(manager_->IsTweenerWaitingToStart(nullptr));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Attempting to add a null tweener"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Attempting to remove a null tweener"));
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Attempting to check if a null tweener has started"));
}

TEST_F(KVXTweenerTest, DelayHoldsTheFirstSampleAndItsOvershootCounts) {
  std::vector<float> samples;
  auto tween = Recording(1, 0.25f, samples);
  tween->Start();
  Step(0.1f, 3);  // started; 0.1 and 0.2 of delay
  EXPECT_TRUE(samples.empty());
  Step(0.1f);  // 0.3: 0.05 past the delay
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_NEAR(samples[0], 0.05f, 1e-5f);
}

TEST_F(KVXTweenerTest, ZeroDurationEndsOnTheFirstUpdateWithAFinishedSample) {
  std::vector<std::pair<float, bool>> samples;
  int completed = 0;
  auto tween = std::make_shared<KVXGenericTweener>(
      [&](float t, bool done) { samples.emplace_back(t, done); }, 0.0f, 0.0f, Easing::Linear,
      [&] { ++completed; }, Style::Once, nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
  tween->Start();
  Step(0.1f);
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples[1], std::make_pair(1.0f, true));
}

TEST_F(KVXTweenerTest, InitReplacesCompletionKeepsBeganAndSetsItsDefaults) {
  int began = 0, firstDone = 0, secondDone = 0;
  std::vector<float> samples;
  auto tween = Recording(0.1f, 0, samples, [&] { ++firstDone; });
  tween->AddOnTweenBegan([&] { ++began; });
  tween->speedTimeScale = 3;
  tween->blockFrameRateLimiter = false;
  tween->Init(
      0.1f, 0, Easing::QuadIn, [&] { ++secondDone; }, Style::Once, nullptr, 5);
  EXPECT_EQ(tween->speedTimeScale, 1.0f);
  EXPECT_TRUE(tween->blockFrameRateLimiter);
  EXPECT_EQ(tween->runtimeLimit(), 5.0f);
  tween->Start();
  Step(0.05f, 5);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
  EXPECT_FLOAT_EQ(samples[2], 0.25f);  // QuadIn of 0.5
}

TEST_F(KVXTweenerTest, EndTweenOfPingPongStylesWritesTheStartAndEndsOnce) {
  for (Style style : {Style::PingPong, Style::PingPongOnce, Style::Loop, Style::Once}) {
    SCOPED_TRACE(static_cast<int>(style));
    std::vector<std::pair<float, bool>> samples;
    int completed = 0;
    auto tween = std::make_shared<KVXGenericTweener>(
        [&](float t, bool done) { samples.emplace_back(t, done); }, 1.0f, 0.0f, Easing::Linear,
        [&] { ++completed; }, style, nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
    tween->EndTween(true, true);
    tween->EndTween(true, true);
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(samples.size(), 1u);
    const bool pingPong = style == Style::PingPong || style == Style::PingPongOnce;
    EXPECT_EQ(samples[0], std::make_pair(pingPong ? 0.0f : 1.0f, true));
  }
}

TEST_F(KVXTweenerTest, PingPongOnceReturnsToTheStartAfterTwiceItsDuration) {
  std::vector<float> samples;
  int completed = 0;
  auto tween = std::make_shared<KVXGenericTweener>(
      [&](float t, bool) { samples.push_back(t); }, 0.5f, 0.0f, Easing::Linear,
      [&] { ++completed; }, Style::PingPongOnce, nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
  tween->Start();
  Step(0.25f, 4);  // start, 0.5, 1, back to 0.5
  EXPECT_EQ(completed, 0);
  Step(0.25f, 2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(samples.back(), 0.0f);
}

// Destroying what a tween touches from inside its own callbacks.
TEST_F(KVXTweenerTest, TargetOrOwnerDestroyedFromInsideIsSafe) {
  struct Owner {
    std::shared_ptr<KVXTweenerBase> tween;
  };
  struct Case {
    const char* what;
    // Given a bare pointer: the owner's handle (and the manager's, once started) are all
    // that keep the tweener alive.
    std::function<void(KVXTweenerTest&, KVXTweenerBase*)> end;
    bool start = true;
    bool destroyManager = false;
  };
  const std::vector<Case> cases = {
      {"completes in the manager's update",
       [](KVXTweenerTest& t, KVXTweenerBase*) { t.Step(0.1f, 4); }},
      {"removed with its completion",
       [](KVXTweenerTest& t, KVXTweenerBase* tween) {
         t.manager_->RemoveTweener(tween->shared_from_this(), true, true);
       }},
      {"ended by a direct call while scheduled",
       [](KVXTweenerTest&, KVXTweenerBase* tween) { tween->EndTween(true, true); }},
      {"ended by its owner, never started",
       [](KVXTweenerTest&, KVXTweenerBase* tween) { tween->EndTween(true, true); }, false},
      {"manager destroyed by the listener",
       [](KVXTweenerTest& t, KVXTweenerBase*) { t.Step(0.1f, 4); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* group = eng::SceneObject::Create("Panel")->AddComponent<eng::CanvasGroup>();
    auto owner = std::make_unique<Owner>();
    int completed = 0;
    owner->tween = KVXCanvasGroupAlphaTweener::GetPooledTween(
        1, 0, group, 0.2f, 0, Easing::Linear,
        [&] {
          ++completed;
          owner.reset();  // drops a handle to the tweener that is calling
          if (c.destroyManager) eng::DestroyImmediate(manager_->GetSceneObject());
        },
        Style::Once, nullptr);
    if (c.start) owner->tween->Start();
    std::weak_ptr<KVXTweenerBase> watch = owner->tween;
    c.end(*this, owner->tween.get());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(owner, nullptr);
    if (c.destroyManager) {
      driver_.Tick();
      EXPECT_EQ(KVX::KVXTweenManager::instance().Get(), nullptr);
      manager_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    } else {
      Step(0.1f, 2);
      EXPECT_TRUE(watch.expired());
    }
  }
}

TEST_F(KVXTweenerTest, TargetDestroyedMidTweenStillCompletes) {
  auto* image = eng::SceneObject::Create("Image")->AddComponent<eng::Image>();
  auto* group = eng::SceneObject::Create("Panel")->AddComponent<eng::CanvasGroup>();
  int completed = 0;
  KVX::Extensions::FadeTo(image, 0.0f, true, 0.3f, 0.0f, Easing::Linear, [&] { ++completed; });
  KVX::Extensions::FadeTo(group, 0.0f, true, 0.3f, 0.0f, Easing::Linear, [&] { ++completed; });
  Step(0.1f, 2);
  eng::DestroyImmediate(image->GetSceneObject());
  eng::DestroyImmediate(group->GetSceneObject());
  driver_.Tick();
  Step(0.1f, 4);
  EXPECT_EQ(completed, 2);
}

}  // namespace
