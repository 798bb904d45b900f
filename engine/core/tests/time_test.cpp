#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace {

class TimeTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver{0.1};
};

TEST_F(TimeTest, StartsAtZeroAndCountsFrames) {
  EXPECT_EQ(eng::Time::FrameCount(), 0);
  EXPECT_EQ(eng::Time::TimeSinceStart(), 0.0);
  EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
  int seen_in_update = -1;
  eng::Engine::AddPhaseCallback(eng::FramePhase::Update,
                                [&] { seen_in_update = eng::Time::FrameCount(); });
  driver.Tick();
  EXPECT_EQ(seen_in_update, 1) << "the first frame's Update sees frame 1";
  driver.Tick(2);
  EXPECT_EQ(eng::Time::FrameCount(), 3);
  EXPECT_NEAR(eng::Time::TimeSinceStart(), 0.3, 1e-6);
  EXPECT_NEAR(eng::Time::RealtimeSinceStartup(), 0.3, 1e-9);
}

TEST_F(TimeTest, MaximumDeltaCapsAndTimeScaleAffectsOnlyScaledDelta) {
  struct Case {
    double real_dt;
    float max_delta;
    float scale;
    float delta;
    float unscaled;
  };
  const Case cases[] = {
      {0.1, 1.0f / 3.0f, 1.0f, 0.1f, 0.1f},
      {0.1, 1.0f / 3.0f, 0.5f, 0.05f, 0.1f},
      {2.0, 1.0f / 3.0f, 1.0f, 1.0f / 3.0f, 1.0f / 3.0f},  // a hitch is capped
      {2.0, 0.2f, 2.0f, 0.4f, 0.2f},                       // cap first, then scale
      {0.1, 1.0f / 3.0f, 0.0f, 0.0f, 0.1f},                // paused game, real clock runs
      {-1.0, 1.0f / 3.0f, 1.0f, 0.0f, 0.0f},               // a clock going back counts as 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "real " << c.real_dt << " max " << c.max_delta << " scale " << c.scale);
    eng::Time::SetMaximumDeltaTime(c.max_delta);
    eng::Time::SetTimeScale(c.scale);
    double scaled_before = eng::Time::TimeSinceStart();
    double unscaled_before = eng::Time::UnscaledTime();
    eng::Engine::Tick(c.real_dt);
    EXPECT_FLOAT_EQ(eng::Time::DeltaTime(), c.delta);
    EXPECT_FLOAT_EQ(eng::Time::UnscaledDeltaTime(), c.unscaled);
    EXPECT_NEAR(eng::Time::TimeSinceStart() - scaled_before, c.delta, 1e-6);
    EXPECT_NEAR(eng::Time::UnscaledTime() - unscaled_before, c.unscaled, 1e-6);
  }
}

TEST_F(TimeTest, InvalidSettingsAreIgnored) {
  eng::Time::SetTimeScale(-1.0f);
  eng::Time::SetMaximumDeltaTime(0.0f);
  eng::Time::SetFixedDeltaTime(-0.5f);
  EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(eng::Time::MaximumDeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.02f);
  EXPECT_EQ(eng::Time::TargetFrameRate(), -1);
  EXPECT_EQ(eng::Time::EffectiveFrameRate(), 60);
  eng::Time::SetTargetFrameRate(30);
  EXPECT_EQ(eng::Time::EffectiveFrameRate(), 30);
}

TEST_F(TimeTest, FixedStepsCatchUpWithScaledTime) {
  struct Physics : eng::Behaviour {
    void FixedUpdate() override {
      deltas.push_back(eng::Time::DeltaTime());
      EXPECT_TRUE(eng::Time::InFixedTimeStep());
    }
    std::vector<float> deltas;
  };
  eng::Time::SetFixedDeltaTime(0.04f);
  auto* physics = eng::SceneObject::Create("Body")->AddComponent<Physics>();
  driver.Tick();  // Start is in Update: the first frame's fixed steps come before it
  EXPECT_TRUE(physics->deltas.empty());
  driver.Tick();  // time reaches 0.2: steps at 0.12, 0.16 and 0.20
  EXPECT_EQ(physics->deltas.size(), 3u);
  for (float d : physics->deltas) EXPECT_FLOAT_EQ(d, 0.04f);
  EXPECT_FALSE(eng::Time::InFixedTimeStep());
  EXPECT_FLOAT_EQ(eng::Time::DeltaTime(), 0.1f);
  EXPECT_NEAR(eng::Time::FixedTime(), 0.2, 1e-6);
}

TEST_F(TimeTest, SmoothDeltaFollowsTheDeltaGradually) {
  driver.Tick();
  EXPECT_FLOAT_EQ(eng::Time::SmoothDeltaTime(), 0.1f);
  driver.SetStep(0.2);
  driver.Tick();
  EXPECT_GT(eng::Time::SmoothDeltaTime(), 0.1f);
  EXPECT_LT(eng::Time::SmoothDeltaTime(), 0.2f);
}

TEST_F(TimeTest, ResetReturnsTimeToItsStart) {
  eng::Time::SetTimeScale(3.0f);
  driver.Tick(4);
  testing_support::FrameDriver fresh;
  EXPECT_EQ(eng::Time::FrameCount(), 0);
  EXPECT_EQ(eng::Time::TimeSinceStart(), 0.0);
  EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
  EXPECT_EQ(eng::Time::RealtimeSinceStartup(), 0.0);
}

}  // namespace
