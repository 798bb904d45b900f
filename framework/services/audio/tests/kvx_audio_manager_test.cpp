/*
 * Runs the audio manager on simulated frames and a settable audio clock, and checks which sounds
 * play, when they start and end, and when their completion callbacks run. The fixture puts the
 * manager on a scene object; hooks then find it without being handed it, so SetUp has to come
 * before a hook's Play. A frame moves the clock first and then updates the manager by hand, which
 * means that ends, unloads and failures show up only after the frame that passes their time.
 * Callbacks count into locals of the test by reference. Later tests add hooks that throw, particle
 * components, tween sequences and a manager with audio switched off.
 */
#include "framework/services/audio/kvx_audio_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_clock.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "testing/frame_driver.h"

namespace {

using KVX::Audio::KVXAudioHook;
using KVX::Audio::KVXAudioHookPtr;
using KVX::Audio::KVXAudioHookSet;
using KVX::Audio::KVXAudioManager;
using KVX::Audio::KVXAudioRequestPtr;

// One frame at 60 a second, so the margin of 0.05 s used by several checks is three frames wide.
constexpr float kStep = 1.0f / 60.0f;

// The members are public because the case tables below hold lambdas that take the fixture and act
// on its manager and scene object.
class AudioManagerTest : public ::testing::Test {
 public:
  // Also called in the middle of a test to build a new manager after a callback destroyed the
  // previous one; it therefore has to set all three members again.
  void SetUp() override {
    object_ = eng::SceneObject::Create("Audio");
    manager_ = object_->AddComponent<KVXAudioManager>();
    alive_ = manager_;
  }
  // manager_ is a raw pointer that says nothing about the manager's end. The ObjPtr turns false
  // when the component is destroyed, so ask here before using manager_ in tests that destroy it.
  bool ManagerAlive() const { return static_cast<bool>(alive_); }
  // Requests of a hook that are waiting or playing.
  int RequestsOf(const KVXAudioHookPtr& hook) const {
    // Both lists are needed: a request started since the last update can still wait in
    // requestsToAdd(). The sequence test below counts its two requests before any frame has run.
    int count = 0;
    for (const auto* list : {&manager_->activeRequests(), &manager_->requestsToAdd()}) {
      for (const auto& request : *list) count += request->requestedHook == hook ? 1 : 0;
    }
    return count;
  }
  // At 1000 samples a second the sample count equals the length in milliseconds: 0.25 s gives 250
  // samples. Lengths finer than a millisecond are cut off by the cast.
  static std::shared_ptr<eng::AudioClip> Clip(double seconds) {
    return std::make_shared<eng::AudioClip>("clip", static_cast<int64_t>(seconds * 1000), 1, 1000);
  }
  // A limit of 0 sets no bound on simultaneous sounds; the sequence test plays two requests of one
  // such hook at the same time.
  static KVXAudioHookPtr Hook(double seconds, int limit = 0) {
    auto hook = std::make_shared<KVXAudioHook>(Clip(seconds), false);
    hook->_maxInstances = limit;
    return hook;
  }
  // One frame: the clock moves one step, then the manager's update.
  void Frame() {
    driver_.Tick(1);
    // The clock goes on without a manager, so RunUntil still ends after a callback has destroyed
    // it, and no call goes through the dangling pointer.
    if (ManagerAlive()) manager_->DoUpdate(KVX::KVXTimeVals(kStep, kStep));
  }
  // Frames until `seconds` have passed since the test's start (the audio clock's time).
  void RunUntil(double seconds) {
    while (eng::AudioClock::Now() + 1e-9 < seconds) Frame();
  }
  // The returned function keeps a reference, so the counter has to outlive the requests that may
  // still call it. Loops with a counter per case must end or silence their sounds before the next
  // case.
  std::function<void()> Counter(int& count) {
    return [&count] { ++count; };
  }

  // Declared first, so it is constructed before SetUp creates scene objects and destroyed after
  // the other members.
  testing_support::FrameDriver driver_{kStep};
  eng::SceneObject* object_ = nullptr;
  KVXAudioManager* manager_ = nullptr;
  eng::ObjPtr<KVXAudioManager> alive_;
};

TEST_F(AudioManagerTest, AHookLimitedToTwoRefusesTheThirdAndCallsItBackAtOnce) {
  KVXAudioHookPtr hook = Hook(1.0, 2);
  int completed = 0;
  // The clip lasts a second and no frame runs in this test, so the first two plays cannot
  // complete; the one completion counted below comes from the refused third.
  KVXAudioRequestPtr first = hook->Play(Counter(completed));
  KVXAudioRequestPtr second = hook->Play(Counter(completed));
  KVXAudioRequestPtr third = hook->Play(Counter(completed));
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  EXPECT_FALSE(third);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(first->source()->IsPlaying());
  // The refused play took no voice from the pool.
  EXPECT_EQ(manager_->VoiceCount(), 2);
}

TEST_F(AudioManagerTest, RefusedSoundsCallBackAtOnce) {
  // Three different reasons to refuse: no hook at all, a hook without a clip, and a set without
  // hooks. Every refusal adds one to the count, so code that waits for a sound's end is not left
  // hanging.
  auto withoutClip = std::make_shared<KVXAudioHook>();
  auto emptySet = std::make_shared<KVXAudioHookSet>();
  int completed = 0;
  EXPECT_FALSE(manager_->PlayAudioHook(nullptr, Counter(completed)));
  EXPECT_FALSE(withoutClip->Play(Counter(completed)));
  EXPECT_FALSE(emptySet->Play(Counter(completed)));
  EXPECT_EQ(completed, 3);
  // An empty hook through PlayNullCheck is not called back.
  EXPECT_FALSE(KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(nullptr, Counter(completed)));
  EXPECT_EQ(completed, 3);
}

TEST_F(AudioManagerTest, ThreePlaysOfAOneSecondClipLoopUntilTwoAndAHalfAndCompleteAtThree) {
  int completed = 0;
  // The source loops by itself, and the manager has to clear the flag during the last play, here
  // half way through it: 2 full plays + 0.5 s = 2.5 s. Cleared before 2.0 s it would lose the
  // third play; left set past 3.0 s it would begin a fourth.
  KVXAudioRequestPtr request = manager_->PlayAudioHook(Hook(1.0), Counter(completed), 0.0f, 3);
  eng::AudioSource* source = request->source();
  EXPECT_TRUE(source->Loop());
  RunUntil(2.45);
  EXPECT_TRUE(source->Loop());
  RunUntil(2.55);
  EXPECT_FALSE(source->Loop());
  // Clearing the flag must not cut the sound; it plays on to the end of the current pass.
  EXPECT_TRUE(source->IsPlaying());
  RunUntil(2.98);
  EXPECT_EQ(completed, 0);
  RunUntil(3.05);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(request->IsDisposed());
}

TEST_F(AudioManagerTest, ADelayedRepeatPlaysEveryTime) {
  // The end is the delay plus all plays: 0.4 s + 3 x 0.5 s = 1.9 s in the last case.
  struct Case {
    float delay;
    int times;
    double clip;
    double ends;  // when the last play ends
  };
  // With the delay taken away from the loop countdown, 0.5 s twice after 0.4 s ended at 0.9 s.
  const Case cases[] = {
      {0.0f, 2, 0.5, 1.0}, {0.4f, 2, 0.5, 1.4}, {1.0f, 2, 0.5, 2.0}, {0.4f, 3, 0.5, 1.9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    // Every case starts again at time 0, since the end times are counted from the start of the
    // case.
    driver_.Clock().Set(0.0);
    const double start = eng::AudioClock::Now();
    int completed = 0;
    manager_->PlayAudioHook(Hook(c.clip), Counter(completed), c.delay, c.times);
    // The completion has to fall between 0.05 s before and 0.05 s after the expected end, which
    // catches both a lost play and an extra one.
    RunUntil(start + c.ends - 0.05);
    EXPECT_EQ(completed, 0);
    RunUntil(start + c.ends + 0.05);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(AudioManagerTest, ADelayOfTwoIsHandedToTheAudioClockAtOneAndAHalf) {
  // The manager waits out the first part of a long delay itself and gives the source a start time
  // when half a second is left: 2.0 - 0.5 = 1.5 s, between the two times checked here.
  KVXAudioRequestPtr request = manager_->PlayAudioHook(Hook(1.0), nullptr, 2.0f);
  eng::AudioSource* source = request->source();
  RunUntil(1.49);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->PlayCount(), 0);
  RunUntil(1.52);
  EXPECT_TRUE(source->IsPlaying());  // scheduled
  EXPECT_NEAR(source->StartTime(), 2.0, 1e-4);
  // A scheduled source reports that it is playing although its position stays at 0 until the start
  // time. IsPlaying() alone therefore does not tell whether a sound can be heard.
  EXPECT_EQ(source->Time(), 0.0);
  RunUntil(2.5);
  EXPECT_NEAR(source->Time(), 0.5, kStep);
}

TEST_F(AudioManagerTest, EndlessLoopsRunUntilStopped) {
  // Four ways to stop the same endless sound; calledBack tells whether the stop should run its
  // completion.
  struct Case {
    const char* name;
    std::function<void(KVXAudioManager&, const KVXAudioRequestPtr&, const KVXAudioHookPtr&)> stop;
    bool calledBack;
  };
  const Case cases[] = {
      {"StopRequest",
       [](KVXAudioManager& m, const KVXAudioRequestPtr& r, const KVXAudioHookPtr&) {
         m.StopRequest(r);
       },
       true},
      {"StopRequest without completion",
       [](KVXAudioManager& m, const KVXAudioRequestPtr& r, const KVXAudioHookPtr&) {
         m.StopRequest(r, false);
       },
       false},
      {"StopRequestsForAudioHook",
       [](KVXAudioManager& m, const KVXAudioRequestPtr&, const KVXAudioHookPtr& h) {
         m.StopRequestsForAudioHook(h);
       },
       true},
      {"StopAllAudio",
       [](KVXAudioManager& m, const KVXAudioRequestPtr&, const KVXAudioHookPtr&) {
         m.StopAllAudio();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVXAudioHookPtr hook = Hook(0.25);
    int completed = 0;
    KVXAudioRequestPtr request =
        hook->Play(Counter(completed), 0.0f, KVX::Audio::KVXAudioRequest::INFINITE_LOOP);
    eng::AudioSource* source = request->source();
    // Two seconds are eight passes of the 0.25 s clip, enough to show that no pass counts as the
    // end.
    RunUntil(eng::AudioClock::Now() + 2.0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(completed, 0);
    c.stop(*manager_, request, hook);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);  // cleaned on its way back to the pool
    EXPECT_EQ(completed, c.calledBack ? 1 : 0);
    // A second stop of the same request must not run the callback again, nor run one that the
    // first stop left out.
    manager_->StopRequest(request);  // already completed: nothing
    EXPECT_EQ(completed, c.calledBack ? 1 : 0);
    Frame();
  }
  // Every case gave its source back before the next one played, so the pool never had to grow.
  EXPECT_EQ(manager_->VoiceCount(), 1);  // one voice, reused
}

TEST_F(AudioManagerTest, NoTimesToPlayPlaysOnce) {
  int completed = 0;
  // Zero plays is taken as one: the source does not loop, and the sound completes after its 0.5 s.
  KVXAudioRequestPtr request = manager_->PlayAudioHook(Hook(0.5), Counter(completed), 0.0f, 0);
  EXPECT_FALSE(request->source()->Loop());
  RunUntil(0.55);
  EXPECT_EQ(completed, 1);
}

TEST_F(AudioManagerTest, ClipsAreUnloadedFiveIdleSecondsAfterTheirLastSound) {
  KVXAudioHookPtr hook = Hook(0.1);
  KVXAudioHookPtr kept = Hook(0.1);
  // The only difference between the two hooks: a hook kept in memory is not queued for unloading
  // when its sound ends.
  kept->SetKeepInMemory(true);
  hook->Play();
  kept->Play();
  RunUntil(0.2);
  EXPECT_TRUE(manager_->IsUnloadPending(hook));
  EXPECT_FALSE(manager_->IsUnloadPending(kept));
  RunUntil(3.2);
  // This play ends at about 3.3 s, which moves the unload to about 8.3 s, between the checks at
  // 8.0 and 8.5 s. Had the first countdown gone on, the clip would have been unloaded at about 5.1
  // s.
  hook->Play();  // played again within the time-out: stays loaded
  EXPECT_FALSE(manager_->IsUnloadPending(hook));
  RunUntil(8.0);
  EXPECT_EQ(hook->clip()->LoadState(), eng::AudioDataLoadState::Loaded);
  RunUntil(8.5);
  EXPECT_EQ(hook->clip()->LoadState(), eng::AudioDataLoadState::Unloaded);
  // A count of one shows that the countdown given up at 3.2 s did not unload the clip as well.
  EXPECT_EQ(hook->clip()->UnloadCount(), 1);
  EXPECT_EQ(kept->clip()->LoadState(), eng::AudioDataLoadState::Loaded);
}

TEST_F(AudioManagerTest, SetsSpaceTheirSounds) {
  auto set = std::make_shared<KVXAudioHookSet>();
  set->_minDelayBetweenInstances = 0.2f;
  set->_playMode = KVX::Audio::KVXAudioHookSetPlayMode::Sequence;
  *set->_audioHooks = {Hook(1.0), Hook(1.0)};
  // The elements of a braced list are evaluated from left to right, so the three plays have a
  // fixed order. With two hooks in Sequence mode the third play wraps round to the first hook.
  std::vector<KVXAudioRequestPtr> requests = {set->Play(), set->Play(), set->Play()};
  EXPECT_EQ(requests[0]->requestedHook, (*set)[0]);
  EXPECT_EQ(requests[1]->requestedHook, (*set)[1]);
  EXPECT_EQ(requests[2]->requestedHook, (*set)[0]);
  std::vector<eng::AudioSource*> sources;
  for (const auto& r : requests) sources.push_back(r->source());
  Frame();
  const double t0 = 0.0;
  EXPECT_NEAR(sources[0]->StartTime(), t0, 1e-6);
  EXPECT_NEAR(sources[1]->StartTime(), t0 + 0.2, 1e-4);
  // All three were asked for at time 0, so the gaps add up: the third waits for the second's
  // planned start at 0.2 s plus another 0.2 s.
  EXPECT_NEAR(sources[2]->StartTime(), t0 + 0.4, 1e-4);

  // A sound of the set at 0.05 s delays the next by 0.15 s.
  auto single = std::make_shared<KVXAudioHookSet>();
  single->_minDelayBetweenInstances = 0.2f;
  *single->_audioHooks = {Hook(1.0)};
  KVXAudioRequestPtr playing = single->Play();
  Frame();                                // the sound is one step in
  // Moves only the clock, without an update, to put the sound at exactly 0.05 s; whole frames
  // would give 0.033 or 0.05 with rounding. The remaining gap is 0.2 - 0.05 = 0.15 s.
  driver_.Clock().Advance(0.05 - kStep);  // and now at 0.05 s
  ASSERT_NEAR(playing->source()->Time(), 0.05, 1e-6);
  EXPECT_NEAR(manager_->GetCurrentMinimumDelayForAudioHookSet(single), 0.15f, 1e-5);
  // The limit is changed while a sound of the set is already playing: it is compared at the next
  // play and counts sounds begun before it was set.
  single->_maxInstances = 1;
  int refused = 0;
  EXPECT_FALSE(single->Play(Counter(refused)));
  EXPECT_EQ(refused, 1);
}

TEST_F(AudioManagerTest, AVolumeOfZeroInStoredSettingsReadsAsOne) {
  KVXAudioHook hook;
  // Only an exact zero is replaced when settings are read back; 0.3 below stays as it is.
  hook._volume = 0.0f;
  hook.OnAfterDeserialize();
  EXPECT_EQ(hook.volume(), 1.0f);
  hook._volume = 0.3f;
  hook._pitchShift = -0.25f;
  hook.OnAfterDeserialize();
  EXPECT_EQ(hook.volume(), 0.3f);
  // The stored value is a shift from normal pitch: 1 - 0.25 = 0.75.
  EXPECT_EQ(hook.pitch(), 0.75f);
}

// A hook whose clip cannot be read once its sound has started waiting.
class FailingHook : public KVXAudioHook {
 public:
  using KVXAudioHook::KVXAudioHook;
  // Throws only while the switch is on, so one hook can start a request normally, fail during an
  // update and work again afterwards.
  const std::shared_ptr<eng::AudioClip>& clip() const override {
    if (fail) throw std::runtime_error("clip lost");
    return _clip;
  }
  bool fail = false;
};

TEST_F(AudioManagerTest, ARequestThatFailsGivesBackItsVoiceAndItsPlace) {
  auto hook = std::make_shared<FailingHook>(Clip(1.0), false);
  hook->_maxInstances = 1;
  int completed = 0;
  // The delay keeps the request waiting after Play returns, so the clip is lost inside the
  // manager's update and not inside Play.
  KVXAudioRequestPtr request = hook->Play(Counter(completed), 0.2f);
  ASSERT_TRUE(request);
  hook->fail = true;
  // The exception must not leave the update. The manager disposes of the request and does not run
  // its completion, as the sound neither played nor was refused.
  Frame();
  EXPECT_TRUE(request->IsDisposed());
  EXPECT_EQ(completed, 0);
  hook->fail = false;
  Frame();
  EXPECT_TRUE(hook->Play());  // the limit of one counts the failed request no more
  // Still one voice: the failed request returned its source, and the new sound took the same one.
  EXPECT_EQ(manager_->VoiceCount(), 1);
}

TEST_F(AudioManagerTest, AFadeOutLeavesAVoiceAloneOnceItWasGivenBack) {
  KVXAudioHookPtr hook = Hook(5.0);
  hook->_volume = 0.8f;
  KVXAudioRequestPtr request = hook->Play();
  eng::AudioSource* source = request->source();
  auto fade = request->GetVolumeFadeOutTween(1.0f);
  // The fade scales the volume the sound had: a quarter of the way from 0.8 to 0 is 0.8 x 0.75 =
  // 0.6.
  fade->SampleTween(0.25f, false);
  EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
  manager_->StopRequest(request);  // the fade's owner lets the voice go
  KVXAudioRequestPtr next = Hook(5.0)->Play();
  ASSERT_EQ(next->source(), source);  // the voice plays another sound now
  // The end of the fade would write 0 to a source that now belongs to another request. The tween
  // has to notice that its own request has let go of it, so the new sound keeps its volume of 1.
  fade->SampleTween(1.0f, true);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  EXPECT_NO_THROW(
      KVX::Audio::KVXAudioRequest(nullptr, nullptr, 1, nullptr, 0.0f).GetVolumeFadeOutTween(1.0f));
}

// Completion callbacks that stop sounds or destroy the manager while it is inside one of its
// own operations.
TEST_F(AudioManagerTest, CallbacksMayStopSoundsOrDestroyTheManager) {
  struct Case {
    const char* name;
    // What the callback of the first of two sounds does.
    std::function<void(AudioManagerTest&)> inCallback;
    // What brings the first sound to its end.
    std::function<void(AudioManagerTest&, const KVXAudioRequestPtr&)> trigger;
    bool managerSurvives;
  };
  // The actions receive the fixture and read its members when they run, because object_ and
  // manager_ change whenever a case has to build a new manager.
  auto destroy = [](AudioManagerTest& t) { eng::DestroyImmediate(t.object_); };
  auto stopAll = [](AudioManagerTest& t) { t.manager_->StopAllAudio(); };
  auto playOn = [](AudioManagerTest& t) { t.manager_->PlayAudioHook(Hook(1.0)); };
  // 0.6 s lies past the end of the 0.5 s sounds, so the callback runs from within the manager's
  // update.
  auto runOut = [](AudioManagerTest& t, const KVXAudioRequestPtr&) { t.RunUntil(0.6); };
  auto stopIt = [](AudioManagerTest& t, const KVXAudioRequestPtr& r) {
    t.manager_->StopRequest(r);
  };
  auto stopAllTrigger = [](AudioManagerTest& t, const KVXAudioRequestPtr&) {
    t.manager_->StopAllAudio();
  };
  const Case cases[] = {
      {"ends in the update, destroys", destroy, runOut, false},
      {"ends in the update, stops all", stopAll, runOut, true},
      {"ends in the update, plays another", playOn, runOut, true},
      {"stopped, destroys", destroy, stopIt, false},
      {"stop all, destroys", destroy, stopAllTrigger, false},
      {"stop all, stops all again", stopAll, stopAllTrigger, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver_.Clock().Set(0.0);
    if (!ManagerAlive()) SetUp();
    // Silences what the previous case left behind without running its callbacks, which refer to
    // locals that are gone.
    manager_->StopAllAudio(false);
    int others = 0;
    KVXAudioRequestPtr first =
        manager_->PlayAudioHook(Hook(0.5), [this, &c] { c.inCallback(*this); });
    manager_->PlayAudioHook(Hook(0.5), Counter(others));
    // The long sound is still active when the first one ends, so the callback changes or destroys
    // the request list while other entries remain in it.
    manager_->PlayAudioHook(Hook(5.0), Counter(others));
    Frame();
    c.trigger(*this, first);
    const bool alive = ManagerAlive();
    EXPECT_EQ(alive, c.managerSurvives);
    if (alive) {
      // A further update shows that the lists are still usable after the callback changed them
      // from inside.
      Frame();
      manager_->StopAllAudio(false);
      Frame();
    }
  }
}

TEST_F(AudioManagerTest, ARefusedSoundsCallbackMayDestroyTheManager) {
  KVXAudioHookPtr hook = Hook(1.0, 1);
  hook->Play();
  // The refusal runs the callback inside Play, so the manager is gone before Play returns. Play
  // still has to come back with an empty request and may not touch the manager's members after the
  // call.
  EXPECT_FALSE(hook->Play([this] { eng::DestroyImmediate(object_); }));
  EXPECT_FALSE(KVXAudioManager::instance());
}

// Keeps its two hooks public, so the test can count the requests of births and deaths separately.
class CountingParticleAudio : public KVX::Audio::KVXParticleAudioBase {
 public:
  KVXAudioHookPtr birth =
      std::make_shared<KVXAudioHook>(std::make_shared<eng::AudioClip>("b", 100, 1, 1000), false);
  KVXAudioHookPtr death =
      std::make_shared<KVXAudioHook>(std::make_shared<eng::AudioClip>("d", 100, 1, 1000), false);

 protected:
  void AssignAudioHooks() override {
    onBirthSoundsHooks = {birth};
    onDeathSoundsHooks = {death};
  }
};

TEST_F(AudioManagerTest, ParticlesPlayOneSoundAFrameWhenTheirCountChanges) {
  auto* fx = eng::SceneObject::Create("Sparks");
  auto* particles = fx->AddComponent<eng::ParticleSystem>();
  auto* audio = fx->AddComponent<CountingParticleAudio>();
  Frame();
  auto births = [&] { return RequestsOf(audio->birth); };
  auto deaths = [&] { return RequestsOf(audio->death); };
  particles->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
  // Lets the component see an empty system first, so the five particles set below count as a rise
  // from 0 to 5.
  Frame();
  eng::Particle particle;
  // A lifetime of 100 s rules out particles dying by age during the test; the only deaths come
  // from Clear().
  particle.startLifetime = particle.remainingLifetime = 100.0f;
  particles->SetParticles(std::vector<eng::Particle>(5, particle));
  Frame();
  EXPECT_EQ(births(), 1);
  particles->Clear();
  Frame();
  EXPECT_EQ(deaths(), 1);
  Frame();
  // A frame without a change in the count adds no sound. Both 0.1 s sounds are still running after
  // these few frames, so the requests can still be counted.
  EXPECT_EQ(births() + deaths(), 2);
}

TEST_F(AudioManagerTest, SoundsAreStepsOfATweenSequence) {
  struct Case {
    const char* name;
    bool cancel;
    bool callCompletions;
    int soundCallbacks;
  };
  // The last number counts the callback of the second step only: it runs when the sound plays out
  // or when the cancel asks for completions.
  const Case cases[] = {{"played out", false, false, 1},
                        {"cancelled quietly", true, false, 0},
                        {"cancelled with completions", true, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVX::KVXTweenSequencer sequence;
    std::vector<std::string> log;
    sequence.onSequenceCompleted = [&log](bool cancelled, bool) {
      log.push_back(cancelled ? "cancelled" : "done");
    };
    KVXAudioHookPtr hook = Hook(0.5);
    int soundCallbacks = 0;
    KVX::Audio::AddAudioHookToSequence(sequence, hook);
    // A second step that reports the sound's own end.
    sequence.AddStep(
        [&soundCallbacks, hook, this](std::function<void()> done) {
          // The step counts as finished only when the sound's completion calls done, so the
          // sequence lasts as long as the sound.
          manager_->PlayAudioHook(hook, [&soundCallbacks, done] {
            ++soundCallbacks;
            done();
          });
        },
        [this, hook](bool callComplete) {
          // Stops every request of the hook, including the one from the first step, and passes on
          // whether completions should run.
          manager_->StopRequestsForAudioHook(hook, callComplete);
        });
    sequence.StartSequence();
    // Both steps start together, within StartSequence and before any frame.
    ASSERT_EQ(RequestsOf(hook), 2);
    Frame();
    if (c.cancel) {
      sequence.CancelSequence(false, c.callCompletions);
      EXPECT_EQ(RequestsOf(hook), 0);
      EXPECT_EQ(log, std::vector<std::string>{"cancelled"});
    } else {
      RunUntil(eng::AudioClock::Now() + 0.6);
      EXPECT_EQ(log, std::vector<std::string>{"done"});
    }
    EXPECT_EQ(soundCallbacks, c.soundCallbacks);
    Frame();
  }
}

// Sounds attached to a sequence are played by their owner and stopped when the sequence ends:
// interruptible ones always, others only while they still wait out their start delay.
TEST_F(AudioManagerTest, AttachedSoundsStopWhenTheirSequenceEnds) {
  struct Case {
    const char* name;
    bool interruptible;
    float delay;
    bool cancel;
    bool stillPlaying;  // after the sequence ended
  };
  // The third case separates the two rules: a sound that may not be interrupted is still stopped,
  // because its 2 s delay has not passed when the sequence ends.
  const Case cases[] = {
      {"interruptible, playing, sequence completes", true, 0.0f, false, false},
      {"interruptible, playing, sequence cancelled", true, 0.0f, true, false},
      {"not interruptible, waiting out its delay", false, 2.0f, false, false},
      {"not interruptible, playing: left to finish", false, 0.0f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sequence = KVX::KVXTweenSequencer::Create();
    std::vector<std::string> log;
    sequence->onSequenceCleanup = [&log](bool, bool) { log.push_back("cleanup"); };
    sequence->onSequenceCompleted = [&log](bool, bool) { log.push_back("completed"); };
    KVXAudioHookPtr hook = Hook(1.0);
    KVXAudioRequestPtr request = manager_->PlayAudioHook(
        hook, [&log] { log.push_back("sound"); }, c.delay);
    ASSERT_TRUE(request);
    sequence->AddAudioRequest(request, c.interruptible);
    sequence->AddAudioRequest(nullptr, true);  // nothing to stop
    // A step keeps a cancelled sequence playing until the cancel.
    if (c.cancel) sequence->AddStep([](std::function<void()>) {}, nullptr);
    // Without a step the sequence has nothing to wait for and completes by itself; with the
    // endless step it goes on until the cancel below.
    sequence->StartSequence();
    Frame();
    if (c.cancel) sequence->CancelSequence(false, false);
    if (c.stillPlaying) {
      EXPECT_EQ(log, (std::vector<std::string>{"cleanup", "completed"}));
      EXPECT_TRUE(request->source()->IsPlaying());
      EXPECT_EQ(RequestsOf(hook), 1);
      // Longer than the 1 s clip, so the sound reaches its own end and logs after the sequence's
      // two events.
      RunUntil(eng::AudioClock::Now() + 1.1);
      EXPECT_EQ(log, (std::vector<std::string>{"cleanup", "completed", "sound"}));
    } else {
      // Stopped with its completion, before the sequence's own events.
      EXPECT_EQ(log, (std::vector<std::string>{"sound", "cleanup", "completed"}));
      EXPECT_EQ(RequestsOf(hook), 0);
      RunUntil(eng::AudioClock::Now() + 2.5);  // a delayed sound never starts
      EXPECT_EQ(log.size(), 3u);
    }
    // The sequence lets go of its requests in both outcomes, even of the one it left playing.
    EXPECT_TRUE(sequence->audioRequests().empty());
  }
}

TEST_F(AudioManagerTest, ASoundsCompletionThatDestroysItsSequenceIsSafe) {
  auto sequence = KVX::KVXTweenSequencer::Create();
  // A weak handle observes the sequence without keeping it alive, so it shows when the object is
  // really gone.
  std::weak_ptr<KVX::KVXTweenSequencer> watch = sequence;
  KVXAudioHookPtr hook = Hook(1.0);
  int stopped = 0;
  std::vector<KVXAudioRequestPtr> requests = {
      manager_->PlayAudioHook(
          hook,
          [&] {
            ++stopped;
            sequence.reset();  // the last handle to the sequence that is stopping this sound
          }),
      manager_->PlayAudioHook(hook, [&] { ++stopped; })};
  sequence->AddTweeners(requests, true);
  sequence->AddStep([](std::function<void()>) {}, nullptr);
  sequence->StartSequence();
  // The first sound's callback drops the last shared handle in the middle of this call. The
  // sequence has to keep itself alive until the second sound is stopped too, and must be released
  // once the call is over.
  sequence->CancelSequence(false, false);
  EXPECT_EQ(stopped, 2);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(RequestsOf(hook), 0);
}

class SilentAudioManager : public KVXAudioManager {
 public:
  // Switches sound off for the whole manager; playing is then refused with an immediate callback,
  // as for a hook at its limit.
  bool isAudioEnabled() const override { return false; }
};

TEST(AudioManagerSwitchedOffTest, NoSoundPlaysAndPreloadsNeedAsking) {
  testing_support::FrameDriver driver;
  eng::SceneObject::Create("Audio")->AddComponent<SilentAudioManager>();
  auto hook =
      std::make_shared<KVXAudioHook>(std::make_shared<eng::AudioClip>("c", 100, 1, 1000), false);
  int completed = 0;
  EXPECT_FALSE(hook->Play([&completed] { ++completed; }));
  EXPECT_EQ(completed, 1);
  // Without being forced, a preload does nothing while audio is off. The true passed to PreloadAll
  // below loads the clip anyway, and the null entry in its list is skipped.
  hook->Preload();
  EXPECT_FALSE(hook->IsClipLoaded());
  KVX::Audio::KVXAudioHookArrayExtensions::PreloadAll({hook, nullptr}, true);
  EXPECT_TRUE(hook->IsClipLoaded());
  KVXAudioManager::instance()->UnloadAudioHook(hook);
  EXPECT_FALSE(hook->IsClipLoaded());
}

TEST(AudioManagerSwitchedOffTest, WithoutAManagerHooksCallBackAtOnce) {
  testing_support::FrameDriver driver;
  // No manager is created in this test; a single hook and a random pick from a list both have to
  // call back at once, which gives the count of two.
  auto hook =
      std::make_shared<KVXAudioHook>(std::make_shared<eng::AudioClip>("c", 100, 1, 1000), false);
  auto hooks = std::make_shared<std::vector<KVXAudioHookPtr>>(std::vector<KVXAudioHookPtr>{hook});
  int completed = 0;
  EXPECT_FALSE(hook->Play([&completed] { ++completed; }));
  EXPECT_FALSE(KVX::Audio::KVXAudioHookArrayExtensions::PlayNextRandom(
      hooks, [&completed] { ++completed; }));
  EXPECT_EQ(completed, 2);
}

}  // namespace
