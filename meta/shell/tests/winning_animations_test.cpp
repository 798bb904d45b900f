// The winning animations: the selector's turn and weights, particle celebrations that end
// with their particles or the failsafe, the victory banner sequence's colours, reduced mode
// and cancelling, and the fireworks' death sounds and vibration.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/material.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/tween/ease.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/shell/fx/audio_zvm_winning_animation_fireworks_particle.h"
#include "meta/shell/fx/selector_zvm_winning_animation.h"
#include "meta/shell/fx/sequence_zvm_victory_animation.h"
#include "testing/frame_driver.h"

namespace winning_animations_test {

using ZVM::Shell::Animation_ZVM_Victory;
using ZVM::Shell::Base_ZVM_Winning_Sequence;
using ZVM::Shell::Selector_ZVM_Winning_Animation;
using ZVM::Shell::SO_ZVM_Winning_Animation_Particles;
using ZVM::Shell::SO_ZVM_Winning_Animation_Ptr;

// A burst whose particles live `lifetime` seconds after one emission second, or a loop.
void RegisterBurst(const std::string& path, float lifetime, bool loop) {
  // The template is a factory, so each instantiation builds a fresh tree. The lambda captures both
  // settings by value because it runs after this function has returned.
  eng::AssetRegistry::RegisterTemplate(path, [lifetime, loop] {
    eng::SceneObject* root = eng::SceneObject::Create("Burst");
    eng::SceneObject* sparks = eng::SceneObject::Create("Sparks", root);
    auto* system = sparks->AddComponent<eng::ParticleSystem>();
    system->Main().loop = loop;
    system->Main().duration = 1.0f;
    system->Main().startLifetime = lifetime;
    // The root carries no particle system: one sits on its child and another on its grandchild, so
    // code that looks for particles must search the whole tree.
    auto* trail = eng::SceneObject::Create("Trail", sparks)->AddComponent<eng::ParticleSystem>();
    trail->Main().loop = loop;
    trail->Main().duration = 1.0f;
    // With lifetime 1 the sparks are gone after 1 + 1 = 2 s, but the trail lasts until 1 + 2 = 3
    // s. Watching the sparks alone would end the celebration a second early.
    trail->Main().startLifetime = lifetime + 1.0f;  // the children keep it alive
    return root;
  });
}

// Builds one asset per weight, named by position: weights {10, 10, 0} give Burst0, Burst1 and
// Burst2, the last with weight 0. Tests recognise the pick by that name.
std::vector<SO_ZVM_Winning_Animation_Ptr> Assets(std::vector<int32_t> weights) {
  std::vector<SO_ZVM_Winning_Animation_Ptr> assets;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // All assets share one prefab path, so a single RegisterBurst call under "FX/Burst" serves
    // them. The two spellings meet only when the "Assets/Resources/" prefix and the ".prefab"
    // ending are dropped.
    assets.push_back(std::make_shared<SO_ZVM_Winning_Animation_Particles>(
        "Burst" + std::to_string(i), "Assets/Resources/FX/Burst.prefab", weights[i]));
  }
  return assets;
}

// Supplies the timer and tween managers and a frame loop that moves them in step with the engine.
// Tests start a sequence, hand RunUntil the flag that its completion sets, and compare the
// returned seconds with the expected length.
class WinningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  }
  // Frames of 0.1 s; the seconds until done (or the limit).
  float RunUntil(const bool& done, float limit, Base_ZVM_Winning_Sequence* sequence = nullptr) {
    float elapsed = 0.0f;
    // The flag is taken by reference, so a callback that fires inside a frame ends the loop after
    // that frame. Passing a flag that stays false runs the whole limit, and a limit of 0.1 runs
    // exactly one frame.
    while (!done && elapsed < limit) {
      driver.Tick(1);
      timers->DoUpdate({0.1f, 0.1f});
      tweens->DoUpdate({0.1f, 0.1f});
      // Particle sequences are passed in and updated here; the victory sequences in these tests
      // are not, and advance without this call.
      if (sequence != nullptr) sequence->DoUpdate({0.1f, 0.1f});
      elapsed += 0.1f;
    }
    return elapsed;
  }

  // The driver's step must equal the 0.1 given to the managers in RunUntil, otherwise particles
  // and timers would drift apart and the measured seconds would mean nothing.
  testing_support::FrameDriver driver{0.1};
  KVX::KVXTimerManager* timers = nullptr;
  KVX::KVXTweenManager* tweens = nullptr;
};

TEST_F(WinningTest, InTurnASavedIndexPastTheListStartsAgainAndTheNextIndexIsSaved) {
  RegisterBurst("FX/Burst", 1.0f, false);
  Selector_ZVM_Winning_Animation selector(Assets({10, 10, 10}), true);
  KVX::KVXDictionaryStorage storage;
  // Index 5 lies past a list of three. The expected restart is at 0, not at the remainder 5 % 3 =
  // 2, which would give Burst2.
  storage.SetInt(rt::NStr("WinAnimIndex"), 5);
  selector.LoadMyData(&storage);
  ASSERT_NE(selector.CreateRandomAnimation(), nullptr);
  EXPECT_EQ(selector.cachedAnimationName, "Burst0");
  EXPECT_EQ(Selector_ZVM_Winning_Animation::lastAnimationPlayedDescription(), "Burst0");
  selector.SaveMyData(&storage);
  // Burst0 was just played, so what is stored is the index of the next one, not of the last one
  // played.
  EXPECT_EQ(storage.GetInt(rt::NStr("WinAnimIndex")), 1);
  selector.CreateRandomAnimation();
  EXPECT_EQ(selector.cachedAnimationName, "Burst1");

  Selector_ZVM_Winning_Animation empty({}, true);
  EXPECT_EQ(empty.CreateRandomAnimation(), nullptr);
  // Caching twice must hand back the same sequence object. The comparison is by identity, so a
  // second one built from the same asset would fail it.
  selector.CacheWinningAnimation();
  const auto cached = selector.CachedSequence();
  selector.CacheWinningAnimation();
  EXPECT_EQ(selector.CachedSequence(), cached) << "kept while one is cached";
  selector.ClearCachedAnimation();
  EXPECT_EQ(selector.CachedSequence(), nullptr);
  EXPECT_TRUE(selector.cachedAnimationName.empty());
}

TEST_F(WinningTest, AnAssetOfWeightZeroIsNeverPicked) {
  RegisterBurst("FX/Burst", 1.0f, false);
  Selector_ZVM_Winning_Animation selector(Assets({10, 10, 0}), false);
  // Were the zero weight given a single chance in 21 by an off-by-one in the draw, 200 draws would
  // still miss it less than once in ten thousand runs.
  for (int i = 0; i < 200; ++i) {
    selector.CreateRandomAnimation();
    ASSERT_NE(selector.cachedAnimationName, "Burst2");
  }
}

TEST_F(WinningTest, AParticleCelebrationEndsWithItsParticlesOrTheFailsafeAndIgnoresASecondStart) {
  struct Case {
    const char* name;
    bool loop;
    float lifetime;
    float endsAt;
  };
  // The first burst ends by itself: one second of emission plus the trail's two seconds of life.
  // The second loops, so its particles do not run out and only the 8 s failsafe can end it.
  for (const Case& c :
       {Case{"dies after 3 s", false, 1.0f, 3.0f}, Case{"loops", true, 1.0f, 8.0f}}) {
    SCOPED_TRACE(c.name);
    RegisterBurst("FX/Burst", c.lifetime, c.loop);
    auto sequence = SO_ZVM_Winning_Animation_Particles("Burst", "Assets/Resources/FX/Burst.prefab")
                        .GetSequenceForAnimation();
    bool done = false;
    int second = 0;
    sequence->StartSequence([&] { done = true; });
    // A start while running must change nothing: the first callback stays in place and this one is
    // dropped, which the zero count below confirms.
    sequence->StartSequence([&] { ++second; });
    EXPECT_FLOAT_EQ(sequence->GetDuration(), 8.0f);
    // The limit of 10 s lies beyond the failsafe, so a sequence that fails to end shows up as done
    // still being false. The tolerance of 0.25 allows about two frames of delay.
    const float elapsed = RunUntil(done, 10.0f, sequence.get());
    EXPECT_TRUE(done);
    EXPECT_NEAR(elapsed, c.endsAt, 0.25f);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(sequence->isRunning);
  }
}

// A victory view with its three header labels, three sub-header labels, materials and clip;
// its animation may hold the clip as its default and play it whenever the view is shown.
struct VictoryView {
  explicit VictoryView(bool playsAutomatically = false) {
    eng::SceneObject* root = eng::SceneObject::Create("Victory");
    view = root->AddComponent<Animation_ZVM_Victory>();
    for (auto* label :
         {&view->headerLabel, &view->headerBackLabel, &view->headerShadowLabel,
          &view->subheaderLabel, &view->subheaderBackLabel, &view->subheaderShadowLabel}) {
      eng::SceneObject* parent = eng::SceneObject::Create("Holder", root);
      // A scale other than 1 makes a reset visible: the reduced mode test expects this holder back
      // at 1.
      parent->GetTransform()->SetLocalScale({2, 2, 2});
      *label = eng::SceneObject::Create("Label", parent)->AddComponent<eng::Label>();
    }
    for (auto* material : {&view->goldenMaterial, &view->goldenBackMaterial, &view->blueMaterial,
                           &view->blueBackMaterial}) {
      *material = std::make_shared<eng::Material>();
    }
    view->shineCircle = eng::SceneObject::Create("Shine", root);
    view->vignette = eng::SceneObject::Create("Vignette", root);
    auto clip = std::make_shared<eng::AnimationClip>("Victory");
    // The curve does two jobs. Its last key makes the clip 1.5 s long, and it moves the root's x
    // from 0 to 10, so a position still at 0 proves that the clip was not applied.
    clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                   eng::AnimationCurve::Linear(0, 0, 1.5f, 10));
    view->_victoryAnimationClip = clip;
    view->_victoryAnimation = root->AddComponent<eng::Animation>();
    // Set while the clip is already in place, so that activating the view would by itself start
    // playback unless the sequence prevents it.
    if (playsAutomatically) {
      view->_victoryAnimation->SetClip(clip);
      view->_victoryAnimation->SetPlayAutomatically(true);
    }
    // The view starts hidden, which lets the tests see that the sequence shows it on start and
    // hides it on completion or cancel.
    root->SetActive(false);
  }
  Animation_ZVM_Victory* view = nullptr;
};

TEST_F(WinningTest, ANewRecordShowsBlueTextsOtherwiseGoldenAtTheMaximumSize) {
  for (const bool record : {true, false}) {
    SCOPED_TRACE(record ? "record" : "plain");
    VictoryView v;
    ZVM::Shell::Sequence_ZVM_Victory_Animation sequence(v.view, "YOU WIN", "Best score", record,
                                                        false, {90, 40}, {50, 20});
    bool done = false;
    sequence.StartSequence([&] { done = true; });
    EXPECT_TRUE(v.view->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(v.view->headerLabel->Text(), "YOU WIN");
    EXPECT_EQ(v.view->subheaderShadowLabel->Text(), "Best score");
    EXPECT_EQ(v.view->headerLabel->SharedMaterial(),
              record ? v.view->blueMaterial : v.view->goldenMaterial);
    EXPECT_EQ(v.view->headerBackLabel->SharedMaterial(),
              record ? v.view->blueBackMaterial : v.view->goldenBackMaterial);
    EXPECT_EQ(v.view->subheaderLabel->SharedMaterial(),
              record ? v.view->blueMaterial : v.view->goldenMaterial);
    // Each size pair reads maximum first, then minimum: {90, 40} gives the header size 90 with a
    // lower bound of 40, and {50, 20} does the same for the sub-header.
    EXPECT_FLOAT_EQ(v.view->headerLabel->FontSize(), 90);
    EXPECT_FLOAT_EQ(v.view->headerLabel->FontSizeMin(), 40);
    EXPECT_FLOAT_EQ(v.view->subheaderBackLabel->FontSize(), 50);
    EXPECT_TRUE(v.view->shineCircle->ActiveSelf());
    // Twice the clip's 1.5 s, enough for one playthrough and its completion.
    RunUntil(done, 3.0f);
    EXPECT_TRUE(done) << "the clip played once";
    EXPECT_FALSE(v.view->GetSceneObject()->ActiveSelf());
  }
  VictoryView kept;
  // With the override off, the view keeps the label's own font size of 12 despite the 90 passed
  // in, yet still replaces the text.
  kept.view->shouldOverrideFontMaterialAndSize = false;
  kept.view->headerLabel->SetFontSize(12);
  kept.view->SetHeaderText("WIN", Animation_ZVM_Victory::VictoryColor::Blue, 90, 40);
  EXPECT_FLOAT_EQ(kept.view->headerLabel->FontSize(), 12);
  EXPECT_EQ(kept.view->headerLabel->Text(), "WIN");
}

TEST_F(WinningTest,
       ReducedModeCompletesAfterTheClipsLengthWithoutPlayingItAndCancellingNeverCallsBack) {
  VictoryView v(/*playsAutomatically=*/true);
  ZVM::Shell::Sequence_ZVM_Victory_Animation reduced(v.view, "WIN", "", false, true, {90, 40},
                                                     {50, 20});
  bool done = false;
  reduced.StartSequence([&] { done = true; });
  EXPECT_FALSE(v.view->shineCircle->ActiveSelf());
  EXPECT_FLOAT_EQ(v.view->headerLabel->GetTransform()->Parent()->LocalScale().x, 1.0f);
  // The view is active by now and its animation was set to play automatically, so that setting has
  // to be cleared before activation. Clearing it afterwards would come too late to stop the clip.
  EXPECT_FALSE(v.view->victoryAnimation()->IsPlaying()) << "showing the view started nothing";
  EXPECT_FALSE(v.view->victoryAnimation()->PlayAutomatically());
  const float elapsed = RunUntil(done, 3.0f);
  EXPECT_TRUE(done);
  // Completion is still timed by the clip, 1.5 s give or take a frame, so callers waiting for the
  // celebration see the same length in both modes.
  EXPECT_NEAR(elapsed, 1.5f, 0.15f);
  EXPECT_FLOAT_EQ(v.view->GetSceneObject()->GetTransform()->LocalPosition().x, 0.0f)
      << "the clip never posed it";

  // Both modes are cancelled 0.5 s into a 1.5 s run. The further 3 s pass the point where the
  // completion would have come, so a timer or tween left behind would raise the count.
  for (const bool reducedMode : {false, true}) {
    VictoryView c;
    ZVM::Shell::Sequence_ZVM_Victory_Animation sequence(c.view, "WIN", "", false, reducedMode,
                                                        {90, 40}, {50, 20});
    int calls = 0;
    sequence.StartSequence([&] { ++calls; });
    bool never = false;
    RunUntil(never, 0.5f);
    sequence.CancelSequence(true, true);
    EXPECT_FALSE(c.view->GetSceneObject()->ActiveSelf());
    RunUntil(never, 3.0f);
    EXPECT_EQ(calls, 0);
  }
}

TEST_F(WinningTest, ACompletionMayDestroyTheSequence) {
  RegisterBurst("FX/Burst", 0.5f, false);
  std::shared_ptr<Base_ZVM_Winning_Sequence> particles =
      SO_ZVM_Winning_Animation_Particles("Burst", "Assets/Resources/FX/Burst.prefab")
          .GetSequenceForAnimation();
  // The raw pointer lets RunUntil update the sequence without holding a share in it, so the reset
  // in the callback drops the test's own reference.
  Base_ZVM_Winning_Sequence* watched = particles.get();
  // The completion releases the object that is calling it. Sequence code that runs after the
  // callback must therefore not rely on its members still existing.
  particles->StartSequence([&] { particles.reset(); });
  bool never = false;
  // One frame per call, with the owner checked before each: a longer run would go on updating
  // through the raw pointer after the reset. The 40 frames give 4 s, while the burst is over after
  // 1 + 1.5 = 2.5 s.
  for (int i = 0; i < 40 && particles; ++i) RunUntil(never, 0.1f, watched);
  EXPECT_EQ(particles, nullptr);

  VictoryView v;
  // Reduced mode is on here, so completion comes from waiting out the clip's 1.5 s. The tuples are
  // spelled out because make_unique cannot forward bare braces.
  auto victory = std::make_unique<ZVM::Shell::Sequence_ZVM_Victory_Animation>(
      v.view, "WIN", "", false, true, ZVM::Shell::ZVM_Int_Tuple{90, 40},
      ZVM::Shell::ZVM_Int_Tuple{50, 20});
  victory->StartSequence([&] { victory.reset(); });
  RunUntil(never, 2.0f);
  EXPECT_EQ(victory, nullptr);
}

// An audio manager that serves its own hook lists, which tests fill directly before the fireworks
// components look for their sounds.
class GameAudio : public eng::Cloneable<GameAudio, ZVM::Shell::Manager_ZVM_Audio> {
 public:
  const ZVM::Shell::Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }
  ZVM::Shell::Hooks_ZVM_Audio hooks;
};

TEST_F(WinningTest, TheFireworksTakeTheShellsBurstSoundsAsTheirDeathSounds) {
  auto* audio = eng::SceneObject::Create("Audio")->AddComponent<GameAudio>();
  const auto burst = std::make_shared<KVX::Audio::KVXAudioHook>(
      std::make_shared<eng::AudioClip>("burst", 2205, 1, 44100), false);
  audio->hooks.winningAnimationFireworksSounds->push_back(burst);
  // Two entries here against one in the other list, so the equality checks at the end also tell
  // whether each component took the list meant for it.
  audio->hooks.winningAnimationBigFireworksSounds->push_back(
      std::make_shared<KVX::Audio::KVXAudioHook>());
  audio->hooks.winningAnimationBigFireworksSounds->push_back(
      std::make_shared<KVX::Audio::KVXAudioHook>());
  eng::SceneObject* sparks = eng::SceneObject::Create("Sparks");
  auto* system = sparks->AddComponent<eng::ParticleSystem>();
  system->Main().startLifetime = 0.3f;
  system->Main().loop = false;
  // Emission stops at 0.3 s and the last particle dies by about 0.6 s, inside the ten frames of
  // the loop below.
  system->Main().duration = 0.3f;  // then the count only falls
  auto* small = sparks->AddComponent<ZVM::Shell::Audio_ZVM_Winning_Animation_Fireworks_Particle>();
  small->_vibrateOnDeath = true;
  auto* big =
      sparks->AddComponent<ZVM::Shell::Audio_ZVM_Winning_Animation_Big_Fireworks_Particle>();
  bool heard = false;
  // Looked at after every single frame, because a request may be waiting, playing or already
  // finished by the time a longer run ends.
  for (int i = 0; i < 10 && !heard; ++i) {
    bool never = false;
    RunUntil(never, 0.1f);  // particles are born and die
    audio->DoUpdate({0.1f, 0.1f});
    // A request may sit in either list depending on how far the manager's update has taken it, so
    // both are searched. The match is on the hook's identity, not its contents.
    for (const auto* list : {&audio->requestsToAdd(), &audio->activeRequests()}) {
      for (const auto& request : *list) heard = heard || request->requestedHook == burst;
    }
  }
  EXPECT_TRUE(heard) << "a death plays the shell's burst sound";
  EXPECT_EQ(small->onDeathSoundsHooks, *audio->hooks.winningAnimationFireworksSounds);
  EXPECT_EQ(big->onDeathSoundsHooks, *audio->hooks.winningAnimationBigFireworksSounds);
  // The test did not assign this target: the component found the particle system on its own
  // object.
  EXPECT_EQ(small->targetParticleSystem.Get(), system);
}

TEST_F(WinningTest, TheFireworksPulseTheVibratorMildlyAfterTheirDeathSoundsOnlyWhenAskedTo) {
  // An Android device whose vibrator writes down the length of each pulse, and the vibration
  // service over it with the app's Mild pulse of 10 ms.
  eng::Application::SetPlatform(eng::RuntimePlatform::Android);
  // The fake vibrator writes into this vector by reference, so it must outlive every pulse; the
  // loop below clears it between passes.
  std::vector<int64_t> pulses;
  eng::AndroidJavaObject vibrator = eng::AndroidJavaObject::Fake("android.os.Vibrator");
  vibrator.OnCall("hasVibrator", [](const eng::JavaArgs&) { return eng::JavaValue(true); });
  vibrator.OnCall("vibrate", [&pulses](const eng::JavaArgs& args) {
    pulses.push_back(args.at(0).As<int64_t>());
    return eng::JavaValue();
  });
  eng::AndroidJavaObject activity = eng::AndroidJavaObject::Fake("android.app.Activity");
  activity.OnCall("getSystemService",
                  [vibrator](const eng::JavaArgs&) { return eng::JavaValue(vibrator); });
  eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                   .SetStaticField("currentActivity", eng::JavaValue(activity)));
  // API level 25 comes before VibrationEffect, which Android added in 26, so pulses are expected
  // through the older vibrate call whose first argument is the length in milliseconds.
  eng::AndroidBridge::Register(
      eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", 25));
  auto* vibration = eng::SceneObject::Create("Vibration")->AddComponent<KVX::KVXVibrationManager>();
  // All settings are supplied before Init. Of these, the Android duration is the one the recorder
  // can show, as it keeps nothing but the first argument of each call.
  vibration->getVibrationEnabled = [] { return true; };
  vibration->getAndroidVibrationDuration = [] { return KVX::AndroidVibrationDuration::_10; };
  vibration->getAndroidVibrationAmplitude = [] { return KVX::AndroidVibrationAmplitude::_64; };
  vibration->getiOSVibrationStyle = [] { return KVX::iOSVibrationStyle::Light; };
  vibration->getiOSVibrationIntensity = [] { return KVX::iOSVibrationIntensity::_60; };
  vibration->Init();

  auto* audio = eng::SceneObject::Create("Audio")->AddComponent<GameAudio>();
  const auto burst = std::make_shared<KVX::Audio::KVXAudioHook>(
      std::make_shared<eng::AudioClip>("burst", 2205, 1, 44100), false);
  audio->hooks.winningAnimationFireworksSounds->push_back(burst);
  // Both passes use the same audio and vibration managers and equal particle settings, so the flag
  // on the component alone explains pulses in one and none in the other.
  for (const bool vibrate : {true, false}) {
    SCOPED_TRACE(vibrate ? "vibrating" : "silent");
    pulses.clear();
    eng::SceneObject* sparks = eng::SceneObject::Create("Sparks");
    auto* system = sparks->AddComponent<eng::ParticleSystem>();
    system->Main().startLifetime = 0.3f;
    system->Main().loop = false;
    system->Main().duration = 0.3f;
    sparks->AddComponent<ZVM::Shell::Audio_ZVM_Winning_Animation_Fireworks_Particle>()
        ->_vibrateOnDeath = vibrate;
    bool never = false;
    // Well past the 0.6 s that emission and lifetime take together. With no particle left, no
    // later death can add a pulse after the checks.
    RunUntil(never, 2.0f);  // born and dead
    EXPECT_EQ(system->ParticleCount(), 0);
    if (vibrate) {
      ASSERT_FALSE(pulses.empty()) << "a death is felt";
      // The number of pulses is left open, since it depends on how many particles die and how
      // their deaths fall into frames; the length of each is fixed.
      for (const int64_t pulse : pulses) EXPECT_EQ(pulse, 10);
    } else {
      EXPECT_TRUE(pulses.empty());
    }
    // Removes the vibrating fireworks before the silent pass begins, so they cannot add pulses to
    // it.
    eng::Destroy(sparks);
  }
}

}  // namespace winning_animations_test
