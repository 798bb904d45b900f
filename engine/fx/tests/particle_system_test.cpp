/*
 * Runs particle systems through simulated frames and checks how many particles live, how old they
 * are and when playing, emitting and stopping change. The fixture builds one system whose numbers
 * are easy to count by hand: at quarter-second frames a rate of 4 gives one particle a frame. The
 * tests change settings through the module references, mostly after the component has started
 * playing but before the first tick, so the first step already sees them. Other tests skip the
 * frame loop and call Simulate or Emit directly. StopListener records stop callbacks, and ObjPtr
 * handles show whether an object was destroyed.
 */
#include "engine/fx/particle_system.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "testing/frame_driver.h"

namespace {

using eng::Color;
using eng::Color32;
using eng::MinMaxCurve;
using eng::Particle;
using eng::ParticleSystem;

TEST(MinMaxCurveTest, SingleConstantIsTheMaximum) {
  MinMaxCurve two(2.0f, 6.0f);
  EXPECT_EQ(two.Mode(), eng::ParticleSystemCurveMode::TwoConstants);
  // A quarter of the way from 2 to 6: 2 + 0.25 × 4 = 3.
  EXPECT_FLOAT_EQ(two.Evaluate(0.25f), 3.0f);
  EXPECT_FLOAT_EQ(two.Constant(), 6.0f);
  const MinMaxCurve one = 4.0f;
  EXPECT_FLOAT_EQ(one.Evaluate(0.0f), 4.0f);
  EXPECT_FLOAT_EQ(one.Evaluate(1.0f), 4.0f);
}

// Four particles a second, each living one second, at quarter-second frames.
class ParticleSystemTest : public ::testing::Test {
 protected:
  // AddComponent on an active object already starts the system, as playOnAwake defaults to true.
  // No frame has run yet, so nothing has been emitted with the default rate or lifetime.
  void SetUp() override {
    object_ = eng::SceneObject::Create("Sparks");
    system_ = object_->AddComponent<ParticleSystem>();
    system_->Emission().rateOverTime = 4.0f;
    system_->Main().startLifetime = 1.0f;
  }
  testing_support::FrameDriver driver_{0.25};
  eng::SceneObject* object_ = nullptr;
  ParticleSystem* system_ = nullptr;
};

TEST_F(ParticleSystemTest, PlaysOnAwakeAndEmitsAtItsRate) {
  EXPECT_TRUE(system_->IsPlaying());
  // A particle does not age in the step that emits it. The one from frame 1 has 0.25 s left after
  // frame 4 and dies in frame 5 as a new one arrives, so the count settles at rate 4 × lifetime 1
  // = 4.
  const int expected[] = {1, 2, 3, 4, 4, 4};
  for (int count : expected) {
    driver_.Tick(1);
    EXPECT_EQ(system_->ParticleCount(), count) << "frame " << driver_.FramesRun();
  }
  std::vector<Particle> particles;
  ASSERT_EQ(system_->GetParticles(particles), 4);
  // The oldest particle comes first: three steps old here, while the last was born in the latest
  // step.
  EXPECT_FLOAT_EQ(particles.front().remainingLifetime, 0.25f);
  EXPECT_FLOAT_EQ(particles.back().remainingLifetime, 1.0f);
}

TEST_F(ParticleSystemTest, FractionalRatesCarryOverFrames) {
  // Each frame adds 1 × 0.25 of a particle: 0.75 is carried after three frames, and the fourth
  // makes a whole one.
  system_->Emission().rateOverTime = 1.0f;
  driver_.Tick(3);
  EXPECT_EQ(system_->ParticleCount(), 0);
  driver_.Tick(1);
  EXPECT_EQ(system_->ParticleCount(), 1);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemStopsWhenItsLastParticleDies) {
  system_->Main().loop = false;
  system_->Main().duration = 1.0f;
  system_->Main().startLifetime = 0.5f;
  // Four frames reach the 1 s duration, which ends emission. With half-second lives the particles
  // of frames 1 and 2 are gone and those of frames 3 and 4 remain; they die in frames 5 and 6, and
  // only then does IsPlaying turn false.
  driver_.Tick(4);
  EXPECT_FALSE(system_->IsEmitting());
  EXPECT_TRUE(system_->IsPlaying());
  EXPECT_EQ(system_->ParticleCount(), 2);
  driver_.Tick(2);
  EXPECT_EQ(system_->ParticleCount(), 0);
  EXPECT_FALSE(system_->IsPlaying());
  EXPECT_TRUE(system_->IsStopped());
  EXPECT_FALSE(system_->IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutUnlessCleared) {
  driver_.Tick(4);
  system_->Stop();
  EXPECT_FALSE(system_->IsPlaying());
  EXPECT_FALSE(system_->IsStopped());
  EXPECT_TRUE(system_->IsAlive());
  // The four particles have 0.25, 0.5, 0.75 and 1 s left at the stop, so one dies in each
  // following frame with none replacing it.
  driver_.Tick(2);
  EXPECT_EQ(system_->ParticleCount(), 2);
  driver_.Tick(2);
  EXPECT_TRUE(system_->IsStopped());

  system_->Play();
  driver_.Tick(2);
  system_->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system_->ParticleCount(), 0);
  EXPECT_TRUE(system_->IsStopped());
}

TEST_F(ParticleSystemTest, PauseHoldsTimeAndParticlesAndPlayResumes) {
  driver_.Tick(2);
  system_->Pause();
  EXPECT_TRUE(system_->IsPaused());
  // Four frames are a full lifetime: had the particles aged during the pause, both would be gone.
  // Play then continues from 0.5 s instead of starting the duration again.
  driver_.Tick(4);
  EXPECT_EQ(system_->ParticleCount(), 2);
  EXPECT_FLOAT_EQ(system_->Time(), 0.5f);
  system_->Play();
  driver_.Tick(1);
  EXPECT_FLOAT_EQ(system_->Time(), 0.75f);
  EXPECT_EQ(system_->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, StartValuesComeFromTheSettingsAndRepeatWithTheSeed) {
  system_->Main().startSize = MinMaxCurve(1.0f, 2.0f);
  system_->Main().startSpeed = MinMaxCurve(3.0f, 5.0f);
  system_->Main().startColor = eng::MinMaxGradient(Color::Black(), Color::White());
  ParticleSystem* twin = eng::SceneObject::Create("Twin")->AddComponent<ParticleSystem>();
  twin->Emission().rateOverTime = 4.0f;
  // Main() returns a reference, so this assigns the whole module, lifetime included. The emission
  // rate belongs to another module and has to be set separately.
  twin->Main() = system_->Main();
  // Both generators restart before the first frame, so the two systems draw the same sequence of
  // picks; seeding only one, or seeding after a tick, would let them drift apart.
  system_->SetRandomSeed(7);
  twin->SetRandomSeed(7);
  driver_.Tick(4);

  std::vector<Particle> mine, theirs;
  system_->GetParticles(mine);
  twin->GetParticles(theirs);
  ASSERT_EQ(mine.size(), 4u);
  ASSERT_EQ(theirs.size(), 4u);
  // Guards against a generator that returns one constant value, which would still satisfy the
  // range checks and the comparison with the twin.
  bool sizes_differ = false;
  for (size_t i = 0; i < mine.size(); ++i) {
    SCOPED_TRACE(i);
    const Particle& p = mine[i];
    EXPECT_GE(p.startSize, 1.0f);
    EXPECT_LE(p.startSize, 2.0f);
    EXPECT_EQ(p.startColor.r, p.startColor.g) << "a pick between black and white is grey";
    EXPECT_EQ(p.startColor.a, 255);
    EXPECT_FLOAT_EQ(p.startSize, theirs[i].startSize);
    EXPECT_EQ(p.startColor, theirs[i].startColor);
    EXPECT_FLOAT_EQ(p.velocity.x, theirs[i].velocity.x);
    sizes_differ = sizes_differ || p.startSize != mine[0].startSize;
  }
  EXPECT_TRUE(sizes_differ);
}

TEST_F(ParticleSystemTest, SetParticlesReplacesAndDeadOnesGoNextStep) {
  driver_.Tick(2);
  std::vector<Particle> particles(3);
  particles[0].remainingLifetime = 2.0f;
  particles[1].remainingLifetime = 0.0f;
  particles[2].remainingLifetime = 2.0f;
  particles[2].startColor = Color32(1, 2, 3, 4);
  system_->SetParticles(particles);
  EXPECT_EQ(system_->ParticleCount(), 3);
  // With emission off, the tick can only remove particles, so the count shows just the dead one
  // leaving. The survivors keep their order: index 2 moves up to index 1.
  system_->Emission().enabled = false;
  driver_.Tick(1);
  std::vector<Particle> read;
  ASSERT_EQ(system_->GetParticles(read), 2);
  EXPECT_EQ(read[1].startColor, Color32(1, 2, 3, 4));

  system_->Main().maxParticles = 1;
  system_->SetParticles(particles);
  EXPECT_EQ(system_->ParticleCount(), 1);
  // A size of 0 empties the system, unlike the default of -1, which takes the whole vector.
  system_->SetParticles(particles, 0);
  EXPECT_EQ(system_->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayWithChildrenReachesSystemsBelow) {
  eng::SceneObject* child = eng::SceneObject::Create("Smoke", object_);
  ParticleSystem* below = child->AddComponent<ParticleSystem>();
  // Neither system has run a frame, so without particles a plain Stop makes them stopped at once.
  below->Stop();
  system_->Stop();
  ASSERT_TRUE(below->IsStopped());
  system_->Play(false);
  EXPECT_FALSE(below->IsPlaying());
  // The parent is already playing here; Play must still pass the call on to the systems below it.
  system_->Play();
  EXPECT_TRUE(below->IsPlaying());
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeItWaitsForPlay) {
  eng::SceneObject* other = eng::SceneObject::Create("Idle");
  // The object is inactive while the component is added, so the system cannot start before
  // playOnAwake is cleared; on an active object it would already be playing.
  other->SetActive(false);
  ParticleSystem* idle = other->AddComponent<ParticleSystem>();
  idle->Main().playOnAwake = false;
  other->SetActive(true);
  driver_.Tick(2);
  EXPECT_FALSE(idle->IsPlaying());
  EXPECT_EQ(idle->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileTimeIsFrozen) {
  eng::Time::SetTimeScale(0.0f);
  ParticleSystem* ui = eng::SceneObject::Create("Ui")->AddComponent<ParticleSystem>();
  ui->Emission().rateOverTime = 4.0f;
  ui->Main().useUnscaledTime = true;
  driver_.Tick(2);
  EXPECT_EQ(system_->ParticleCount(), 0);
  EXPECT_EQ(ui->ParticleCount(), 2);
}

TEST_F(ParticleSystemTest, ColourOverLifetimeTintsByAge) {
  system_->ColorOverLifetime().enabled = true;
  system_->ColorOverLifetime().color =
      eng::Gradient({{Color::White(), 0.0f}, {Color::Red(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  // Half of its 2 s life is over, so the gradient gives red 1, green and blue 0.5, alpha 0.5.
  // Multiplied by the start colour that is 200, 100, 100, and alpha 127.5 rounds up to 128.
  Particle particle;
  particle.startLifetime = 2.0f;
  particle.remainingLifetime = 1.0f;
  particle.startColor = Color32(200, 200, 200, 255);
  EXPECT_EQ(system_->GetCurrentColor(particle), Color32(200, 100, 100, 128));
  system_->ColorOverLifetime().enabled = false;
  EXPECT_EQ(system_->GetCurrentColor(particle), Color32(200, 200, 200, 255));
}

// Rates far beyond what one frame can hold fill the system up to its cap instead of wrapping
// the particle count (a rate that is not a number emits nothing), and a non-finite rate
// does not poison later frames.
TEST_F(ParticleSystemTest, HugeRatesFillUpToMaxParticles) {
  struct Case {
    const char* name;
    float rate;
    int expected = 50;
  };
  const Case cases[] = {
      {"above int range", 1e12f},
      {"float max", 3.4e38f},
      {"infinite", std::numeric_limits<float>::infinity()},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    system_->Clear();
    system_->Main().maxParticles = 50;
    system_->Emission().rateOverTime = c.rate;
    system_->Simulate(0.25f);
    EXPECT_EQ(system_->ParticleCount(), c.expected);
    // Back to a plain rate, the carried fraction must still be a number.
    system_->Clear();
    system_->Emission().rateOverTime = 4.0f;
    // 4 × 0.25 is exactly one particle. A leftover from the huge rate would fill the system to 50
    // again, and a carry that is not a number would spoil the sum.
    system_->Simulate(0.25f);
    EXPECT_EQ(system_->ParticleCount(), 1);
  }
}

// Counts the stop callbacks and can destroy its own object from inside one. The count goes first
// because DestroyImmediate takes this listener with the object, so no member may be used after it.
struct StopListener : eng::Behaviour, eng::IParticleSystemStoppedReceiver {
  int stops = 0;
  bool destroyObject = false;
  void OnParticleSystemStopped() override {
    ++stops;
    if (destroyObject) eng::DestroyImmediate(GetSceneObject());
  }
};

TEST_F(ParticleSystemTest, TheStopActionRunsOnceWhenTheSystemBecomesStopped) {
  enum class Ending { StopAndClear, StopThenDie, DurationEnds };
  for (Ending ending : {Ending::StopAndClear, Ending::StopThenDie, Ending::DurationEnds}) {
    eng::SceneObject* object = eng::SceneObject::Create("Burst");
    auto* system = object->AddComponent<ParticleSystem>();
    auto* listener = object->AddComponent<StopListener>();
    system->Emission().rateOverTime = 4.0f;
    system->Main().startLifetime = 1.0f;
    system->Main().stopAction = eng::ParticleSystemStopAction::Callback;
    system->Main().loop = ending != Ending::DurationEnds;
    system->Main().duration = 0.5f;
    driver_.Tick(2);
    ASSERT_GT(system->ParticleCount(), 0);
    if (ending == Ending::StopAndClear)
      system->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (ending == Ending::StopThenDie) {
      system->Stop();
      EXPECT_EQ(listener->stops, 0) << "particles still alive";
    }
    // Eight frames are 2 s, enough for each ending: after the first two frames the youngest
    // particle has 1 s left, so it is dead four frames later. The remaining frames would reveal a
    // repeated callback.
    driver_.Tick(8);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_EQ(listener->stops, 1) << static_cast<int>(ending);
    system->Stop();  // already stopped: no second call
    EXPECT_EQ(listener->stops, 1);
  }
}

TEST_F(ParticleSystemTest, DisableAndDestroyStopActionsAndAListenerDestroyingItsObject) {
  system_->Main().stopAction = eng::ParticleSystemStopAction::Disable;
  driver_.Tick();
  system_->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(object_->ActiveSelf());

  auto make = [](eng::ParticleSystemStopAction action) {
    auto* system = eng::SceneObject::Create("Burst")->AddComponent<ParticleSystem>();
    system->Main().stopAction = action;
    return system;
  };
  ParticleSystem* destroyed = make(eng::ParticleSystemStopAction::Destroy);
  // The handle turns null when the object is destroyed, where a raw pointer would dangle.
  const eng::ObjPtr<eng::SceneObject> destroyedObject(destroyed->GetSceneObject());
  driver_.Tick();
  destroyed->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
  driver_.Tick();
  EXPECT_FALSE(destroyedObject);

  // The first listener destroys the object; the second is not told, and the system's own
  // simulation step does not touch it afterwards.
  for (bool duringSimulation : {false, true}) {
    ParticleSystem* system = make(eng::ParticleSystemStopAction::Callback);
    system->Emission().rateOverTime = 4.0f;
    system->Main().startLifetime = 0.25f;
    auto* first = system->GetSceneObject()->AddComponent<StopListener>();
    auto* second = system->GetSceneObject()->AddComponent<StopListener>();
    first->destroyObject = true;
    const eng::ObjPtr<StopListener> secondHandle(second);
    const eng::ObjPtr<eng::SceneObject> object(system->GetSceneObject());
    driver_.Tick(2);
    if (duringSimulation) {
      // With quarter-second lives one particle is still alive at this Stop, so the action waits
      // and runs inside a later simulation step. In the other branch it runs inside the Stop call
      // itself.
      system->Stop();
      driver_.Tick(4);
    } else {
      system->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    // From here the raw pointers to the system and listeners are dangling; only the handles may be
    // read.
    EXPECT_FALSE(object) << duringSimulation;
    EXPECT_FALSE(secondHandle);
  }
}

}  // namespace

namespace particle_system_alive_test {

TEST_F(ParticleSystemTest, AliveWithChildrenWhileAnySystemBelowLives) {
  auto* child = eng::SceneObject::Create("Trail", object_)->AddComponent<ParticleSystem>();
  child->Main().startLifetime = 3.0f;
  child->Main().loop = false;
  child->Main().duration = 0.5f;
  system_->Main().loop = false;
  system_->Main().duration = 0.5f;
  system_->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(system_->IsAlive(true));
  system_->Play(true);
  EXPECT_TRUE(child->IsPlaying()) << "played with its children";
  // Both systems emit until 0.5 s. At 2 s the parent's last particle, dead at 1.5 s, is gone,
  // while the child's live until 3.5 s; the next eight frames reach 4 s.
  driver_.Tick(8);
  EXPECT_FALSE(system_->IsAlive()) << "its own particles lived one second";
  EXPECT_FALSE(system_->IsAlive(false));
  EXPECT_TRUE(system_->IsAlive(true)) << "the child's live three";
  driver_.Tick(8);
  EXPECT_FALSE(system_->IsAlive(true));
}

}  // namespace particle_system_alive_test

namespace particle_system_burst_test {

TEST(ParticleSystemBurstTest, ABurstEmitsAtOnceUpToTheRoomLeft) {
  testing_support::FrameDriver driver;
  auto* system = eng::SceneObject::Create("Confetti")->AddComponent<eng::ParticleSystem>();
  system->Main().maxParticles = 200;
  system->Emit(125);
  EXPECT_EQ(system->ParticleCount(), 125);
  // Only 75 of these 125 fit under the cap of 200; the rest are dropped. No frame runs in this
  // test, so the counts come from Emit alone.
  system->Emit(125);
  EXPECT_EQ(system->ParticleCount(), 200);
  system->Emit(-3);
  EXPECT_EQ(system->ParticleCount(), 200);
}

}  // namespace particle_system_burst_test
