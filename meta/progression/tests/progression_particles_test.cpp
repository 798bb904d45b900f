// The XP particles of the progression bar: how many particles a run has, when they leave,
// how many arrival sounds play, a long frame, the looping sound's closing sound on a natural
// and an early end, and callbacks that destroy the particles' owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "meta/progression/levels/particles_zvm_progression.h"
#include "meta/progression/levels/port_zvm_progression_audio.h"
#include "testing/frame_driver.h"

namespace progression_particles_test {

using KVX::Audio::KVXAudioHook;
using KVX::Audio::KVXAudioHookPtr;
using KVX::Audio::KVXAudioManager;
using ZVM::Progression::UI::Particles_ZVM_Progression;
using ZVM::Progression::UI::Port_ZVM_Progression_Audio;
using ZVM::Progression::UI::ZVMProgressionBarSounds;

constexpr float kStep = 1.0f / 60.0f;

// The clip gets seconds * 1000 samples at a rate of 1000, so 0.5 becomes 500 samples, and its
// length in seconds is exactly the value passed in.
KVXAudioHookPtr Hook(const std::string& name, double seconds) {
  return std::make_shared<KVXAudioHook>(
      std::make_shared<eng::AudioClip>(name, static_cast<int64_t>(seconds * 1000), 1, 1000), false);
}

// The sounds are handed out as a copy on each call, so a test can change the public field between
// runs and affect the next request.
class BarAudio : public Port_ZVM_Progression_Audio {
 public:
  ZVMProgressionBarSounds BarSounds() override { return sounds; }
  ZVMProgressionBarSounds sounds;
};

class ParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audioObject = eng::SceneObject::Create("Audio");
    audio = audioObject->AddComponent<KVXAudioManager>();
    // Becomes false once the audio manager is destroyed, which the raw pointer beside it can't
    // show. The particles get the same kind of handle below.
    audioAlive = eng::ObjPtr<KVXAudioManager>(audio);
    barAudio.sounds.progressionBarXpAdded = Hook("added", 0.5);
    barAudio.sounds.progressionBarXpAddDone = Hook("done", 0.1);
    // The port receives the address of a fixture member, so TearDown has to uninstall it before
    // the fixture goes away.
    Port_ZVM_Progression_Audio::Install(&barAudio);
    bar = eng::SceneObject::Create("Bar");
    eng::SceneObject* coin = eng::SceneObject::Create("Coin", bar);
    coin->GetTransform()->SetPosition(eng::Vector3(100.0f, 50.0f, 0.0f));
    spawn = eng::SceneObject::Create("Header");
    templ = eng::SceneObject::Create("Spark");
    particles = bar->AddComponent<Particles_ZVM_Progression>();
    handle = eng::ObjPtr<Particles_ZVM_Progression>(particles);
    particles->particleTemplate = eng::ObjPtr<eng::SceneObject>(templ);
    particles->destinationTransform = eng::ObjPtr<eng::Transform>(coin->GetTransform());
    particles->particleLifetime = 0.5f;
    particles->animationSpawnDuration = 1.5f;
    particles->travelPerpindicularOffset = 20.0f;
    // With 10 XP per particle and a cap of 20, a test picks its particle count through the XP it
    // grants: 40 XP gives 4 particles.
    particles->experiencePointsPerParticle = 10.0f;
    particles->maxParticlesCount = 20;
  }
  void TearDown() override { Port_ZVM_Progression_Audio::Uninstall(&barAudio); }

  void Start(uint32_t xp, std::function<void()> firstHit = nullptr,
             std::function<void()> done = nullptr) {
    particles->StartUp(spawn->GetTransform(), xp, std::move(firstHit), std::move(done));
  }
  // One frame of the particles (and, when asked, of the audio manager).
  void Update(float dt, bool withAudio = false) {
    driver.Tick(1);
    if (withAudio && audioAlive) audio->DoUpdate(KVX::KVXTimeVals(dt, dt));
    // The handle is checked after the audio update because a sound's completion or a callback may
    // have destroyed the particles by then.
    if (particlesAlive()) particles->ParticleUpdate(KVX::KVXTimeVals(dt, dt));
  }
  bool particlesAlive() const { return static_cast<bool>(handle); }
  // Requests of the hook waiting or playing.
  int Requests(const KVXAudioHookPtr& hook) const {
    int count = 0;
    for (const auto* list : {&audio->activeRequests(), &audio->requestsToAdd()}) {
      for (const auto& request : *list) count += request->requestedHook == hook ? 1 : 0;
    }
    return count;
  }

  testing_support::FrameDriver driver{kStep};
  eng::SceneObject* audioObject = nullptr;
  KVXAudioManager* audio = nullptr;
  eng::ObjPtr<KVXAudioManager> audioAlive;
  BarAudio barAudio;
  eng::SceneObject* bar = nullptr;
  eng::SceneObject* spawn = nullptr;
  eng::SceneObject* templ = nullptr;
  Particles_ZVM_Progression* particles = nullptr;
  eng::ObjPtr<Particles_ZVM_Progression> handle;
};

// 95 / 10 = 9.5 rounds to 10, while 85 / 10 = 8.5 rounds to 8, the even neighbour. 3 XP rounds to
// 0 and is raised to 1, so every run has something to land and can finish.
TEST_F(ParticlesTest, TheParticleCountFollowsTheXpRoundedToEvenAndCapped) {
  struct Case {
    uint32_t xp;
    int cap;
    int particles;
  };
  for (const Case& c : {Case{95, 20, 10}, Case{85, 20, 8}, Case{95, 6, 6}, Case{85, 6, 6},
                        Case{0, 20, 1}, Case{3, 20, 1}}) {
    SCOPED_TRACE(std::to_string(c.xp) + " cap " + std::to_string(c.cap));
    particles->maxParticlesCount = c.cap;
    Start(c.xp);
    // Nothing has left yet right after the start, so the number remaining is the whole run.
    EXPECT_EQ(particles->numParticlesRemaining(), c.particles);
    particles->Shutdown(true);
  }
  // Zero XP per particle can't be divided by; the run then uses the full cap.
  particles->experiencePointsPerParticle = 0.0f;
  Start(95);
  EXPECT_EQ(particles->numParticlesRemaining(), 20);
}

// Four particles leave three gaps, 1.5 / 3 = 0.5 s each, the first at 0 and the last at 1.5. A
// lone particle has no gap and leaves at the end of the spawn time.
TEST_F(ParticlesTest, ParticlesLeaveEvenlyOverTheSpawnTimeAndASingleOneAtItsEnd) {
  struct Case {
    uint32_t xp;
    std::vector<float> leaves;
  };
  particles->particleLifetime = 5.0f;  // none arrives while we watch
  for (const Case& c : {Case{40, {0.0f, 0.5f, 1.0f, 1.5f}}, Case{10, {1.5f}}}) {
    SCOPED_TRACE(c.xp);
    Start(c.xp);
    std::vector<float> leaves;
    const float dt = 0.01f;
    float time = 0.0f;
    int left = 0;
    while (time < 1.7f) {
      Update(dt);
      time += dt;
      // Each rise in the flying count is recorded with the start time of its frame, and the loop
      // catches several departures in one frame. The true moment lies within that frame, hence the
      // tolerance of one and a half frames.
      for (; left < particles->ActiveParticleCount(); ++left) leaves.push_back(time - dt);
    }
    ASSERT_EQ(leaves.size(), c.leaves.size());
    for (std::size_t i = 0; i < leaves.size(); ++i)
      EXPECT_NEAR(leaves[i], c.leaves[i], dt * 1.5f) << i;
    particles->Shutdown(true);
  }
}

// Departures are due at 0, 0.5, 1.0 and 1.5 s. A single frame of 1.2 s must send out the first
// three, already aged about 1.2, 0.7 and 0.2 s, and leave the fourth waiting.
TEST_F(ParticlesTest, ALongFrameEmitsEveryDueParticleEachAgedByItsLateness) {
  particles->particleLifetime = 10.0f;
  Start(40);  // 4 particles, one every 0.5 s
  Update(1.2f);
  ASSERT_EQ(particles->ActiveParticleCount(), 3);
  const auto& flying = particles->flyingParticles();
  EXPECT_NEAR(flying[0]->ageSeconds - flying[1]->ageSeconds, 0.5f, 1e-4f);
  EXPECT_NEAR(flying[1]->ageSeconds - flying[2]->ageSeconds, 0.5f, 1e-4f);
  EXPECT_EQ(particles->numParticlesRemaining(), 1);
  for (const auto& particle : flying)
    EXPECT_TRUE(particle->transform->GetSceneObject()->ActiveSelf());
}

// Frames that fall exactly on the departures: the last particle leaves on the run's end time.
TEST_F(ParticlesTest, ARunWhoseLastDepartureFallsOnItsEndTimeStillLandsEveryParticle) {
  struct Case {
    const char* name;
    uint32_t xp;
    float lifetime;
    int particles;
  };
  const std::vector<Case> cases{
      {"one particle landing as it leaves", 10, 0.0f, 1},
      {"three particles landing as they leave", 30, 0.0f, 3},
      {"three particles with a quarter-second flight", 30, 0.25f, 3},
  };
  const KVXAudioHookPtr cap = barAudio.sounds.progressionBarXpAddDone;
  // Three particles now leave at 0, 0.25 and 0.5 s. Steps of 0.25 are exact in binary floating
  // point, so frames hit these times with no rounding to blur the edge.
  particles->animationSpawnDuration = 0.5f;
  particles->travelPerpindicularOffset = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    particles->particleLifetime = c.lifetime;
    // The audio manager isn't updated here, so requests from earlier cases are still listed and
    // have to be subtracted.
    const int soundsBefore = Requests(cap);
    int firstHits = 0;
    int done = 0;
    Start(
        c.xp, [&firstHits] { ++firstHits; },
        [&done, &firstHits] {
          ++done;
          // Checked inside the callback because the order matters: by the time the loop is over,
          // both counters would look right in either order.
          EXPECT_EQ(firstHits, 1) << "the bar heard its first arrival before the run ended";
        });
    // Eight frames are 2 s, far beyond the longest run of 0.75 s, so a run that never ends fails
    // the check below and does not hang.
    for (int frame = 0; frame < 8 && particles->isAlive(); ++frame) Update(0.25f);
    EXPECT_FALSE(particles->isAlive());
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(done, 1);
    // Up to seven particles each play their arrival sound.
    EXPECT_EQ(Requests(cap) - soundsBefore, c.particles);
  }
}

// With 14 particles and at most 7 sounds, every second arrival plays one: numbers 1, 3, 5 and so
// on up to 13.
TEST_F(ParticlesTest, FourteenArrivalsWithoutLoopingPlaySevenSoundsOnTheOddOnes) {
  int firstHits = 0;
  int done = 0;
  std::vector<int> soundsAfterArrival;
  Start(
      140, [&firstHits] { ++firstHits; }, [&done] { ++done; });
  const KVXAudioHookPtr cap = barAudio.sounds.progressionBarXpAddDone;
  int arrived = 0;
  int launched = 0;
  while (particles->isAlive()) {
    // A departure only moves a particle from remaining to flying, so this sum falls by arrivals
    // alone and the difference across a frame is the number that landed.
    const int before = particles->ActiveParticleCount() + particles->numParticlesRemaining();
    Update(kStep);
    const int after = particles->ActiveParticleCount() + particles->numParticlesRemaining();
    launched = 14 - particles->numParticlesRemaining();
    for (int i = 0; i < before - after; ++i) {
      ++arrived;
      soundsAfterArrival.push_back(Requests(cap));
    }
  }
  EXPECT_EQ(launched, 14);
  EXPECT_EQ(arrived, 14);
  EXPECT_EQ(firstHits, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Requests(cap), 7);
  EXPECT_EQ(Requests(barAudio.sounds.progressionBarXpAdded), 0);
  // Arrivals that land in one frame share its count; the sounds come on the odd arrivals.
  EXPECT_EQ(soundsAfterArrival.front(), 1);
  // The fourteenth arrival is an even one and adds no sound, so the count stays at the 7 reached
  // by the thirteenth.
  EXPECT_EQ(soundsAfterArrival.back(), 7);
}

// In looping mode the arrivals are silent and the closing sound marks the end of the run. An early
// shutdown ends the loop without it.
TEST_F(ParticlesTest, TheLoopPlaysItsClosingSoundOnlyWhenTheRunEndsByItself) {
  barAudio.sounds.shouldProgressionBarXpAddedLoop = true;
  const KVXAudioHookPtr loop = barAudio.sounds.progressionBarXpAdded;
  const KVXAudioHookPtr cap = barAudio.sounds.progressionBarXpAddDone;
  for (const bool early : {false, true}) {
    SCOPED_TRACE(early ? "early" : "natural");
    Start(40);
    while (Requests(loop) == 0) Update(kStep, true);
    EXPECT_EQ(Requests(cap), 0);
    if (early) particles->Shutdown(true);
    // The audio manager is updated here, so the 0.1 s closing sound finishes and leaves the lists.
    // Only the highest count over the frames shows that it played.
    int capPeak = 0;
    // 240 frames are 4 s, enough for the 1.5 s of departures, the 0.5 s flight and the rest of the
    // 0.5 s loop.
    for (int frame = 0; frame < 240; ++frame) {
      Update(kStep, true);
      capPeak = std::max(capPeak, Requests(cap));
    }
    EXPECT_FALSE(particles->isAlive());
    EXPECT_EQ(Requests(loop), 0);
    EXPECT_EQ(capPeak, early ? 0 : 1);
  }
}

TEST_F(ParticlesTest, CallbacksThatDestroyTheBarEndTheRunSafely) {
  struct Case {
    std::string name;
    bool inFirstHit;
    bool early;
  };
  const std::vector<Case> cases{
      {"the first arrival", true, false},
      {"the natural end", false, false},
      {"an early shutdown", false, true},
  };
  barAudio.sounds.shouldProgressionBarXpAddedLoop = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case destroyed the bar along with its particles, so each later case needs a new
    // one. The template and the spawn object stand apart from the bar and are reused.
    if (!particlesAlive()) {
      bar = eng::SceneObject::Create("Bar");
      particles = bar->AddComponent<Particles_ZVM_Progression>();
      handle = eng::ObjPtr<Particles_ZVM_Progression>(particles);
      particles->particleTemplate = eng::ObjPtr<eng::SceneObject>(templ);
      particles->particleLifetime = 0.2f;
      particles->animationSpawnDuration = 0.5f;
    }
    // Captured by value, so each callback destroys the bar of its own case even after the member
    // is set to another.
    eng::SceneObject* holder = bar;
    auto destroy = [holder] { eng::DestroyImmediate(holder); };
    Start(60, c.inFirstHit ? std::function<void()>(destroy) : nullptr,
          c.inFirstHit ? nullptr : std::function<void()>(destroy));
    if (c.early) {
      Update(0.3f);
      // The shutdown itself calls the done callback, which destroys the particles while their own
      // method is still running.
      particles->Shutdown(true);
    }
    for (int frame = 0; frame < 120 && particlesAlive(); ++frame) Update(kStep, true);
    EXPECT_FALSE(particlesAlive());
    for (int frame = 0; frame < 120; ++frame)
      Update(kStep, true);  // the loop's completion finds no owner
  }
}

}  // namespace progression_particles_test
