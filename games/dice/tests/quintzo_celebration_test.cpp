// The five-of-a-kind celebration made from its template, with an Android vibrator stand-in
// that counts the pulses, run on the tween manager frame by frame.
#include "games/dice/screens/board/controller_roll_mere_quintzo_celebration.h"
#include "games/dice/screens/board/template_roll_mere_overlays.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace quintzo_celebration_test {

using KVX::KVXLayout;
using Rollmere::Controller_Roll_Mere_Quintzo_Celebration;
using Rollmere::Elements_Roll_Mere_Quintzo_Celebration;
using Rollmere::GameType;

// Looks a key up through the same localization service the view uses, so the tests compare against
// the loaded text instead of a copied string.
std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// Holds the managers a celebration reaches for, a hand-driven clock and the pulse record. No real
// time passes: tweens move only when a test or Run calls DoUpdate on tweens_.
class QuintzoCelebrationTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    tweens_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    ui_ = eng::SceneObject::Create("DiceUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
    // The UI manager shares this object with the fixture, so a test can change a value in
    // parameters_ and the next tweener built will use it.
    ui_->animationsParameters = parameters_;
    // These three fix the burst's timetable: five pulses 0.25 s apart from 1.0 s on, so the last
    // starts at 1.0 + 4 * 0.25 = 2.0 s and the burst ends at 2.25 s.
    parameters_->celebrationHapticBurstDelay = 1.0f;
    parameters_->celebrationIndividualHapticTweenDuration = 0.25f;
    parameters_->celebrationHapticQuantity = 5;
    logic_ = eng::SceneObject::Create("Logic")->AddComponent<Rollmere::Logic_Roll_Mere_Game>();
    Rollmere::Settings_Roll_Mere_User::instance().areSoundsEnabled = true;
    audio_ = eng::SceneObject::Create("Audio")->AddComponent<Rollmere::Manager_Roll_Mere_Audio>();
    hooks_ = Rollmere::Hooks_Roll_Mere_Audio::Load();
    audio_->SetAudioHooks(hooks_);
    MakeCelebration();
  }

  // Kept apart from SetUp because a test that destroys the controller needs a new one for its next
  // pass.
  void MakeCelebration() {
    celebration_ = Rollmere::Template_Roll_Mere_Overlays::BuildCelebration()
                       ->GetComponent<Controller_Roll_Mere_Quintzo_Celebration>();
    celebration_->Init(KVXLayout(), KVXLayout());
    // Starts switched off, so a view seen on later was switched on by the tween itself.
    celebration_->GetSceneObject()->SetActive(false);
  }

  // An Android vibrator that counts its pulses, and the vibration service over it.
  void InstallVibrator() {
    // The vibration service reaches the vibrator through the Java bridge, so the platform, the
    // activity and the SDK level are all faked before the service is created.
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    eng::AndroidJavaObject vibrator = eng::AndroidJavaObject::Fake("android.os.Vibrator");
    vibrator.OnCall("hasVibrator", [](const eng::JavaArgs&) { return eng::JavaValue(true); });
    vibrator.OnCall("vibrate", [this](const eng::JavaArgs&) {
      // Stamps the pulse with Run's clock, which is why pulse times can be compared with the
      // timetable directly.
      pulses_.push_back(elapsed_);
      return eng::JavaValue();
    });
    eng::AndroidJavaObject activity = eng::AndroidJavaObject::Fake("android.app.Activity");
    activity.OnCall("getSystemService",
                    [vibrator](const eng::JavaArgs&) { return eng::JavaValue(vibrator); });
    eng::AndroidBridge::Register(eng::FakeJavaClass(std::string(eng::kAndroidPlayerClass))
                                     .SetStaticField("currentActivity", eng::JavaValue(activity)));
    // API level 26 introduced VibrationEffect, for which no fake class is registered here; level
    // 25 keeps to the plain vibrate call.
    eng::AndroidBridge::Register(
        eng::FakeJavaClass("android.os.Build$VERSION").SetStaticField("SDK_INT", 25));
    auto* vibration =
        eng::SceneObject::Create("Vibration")->AddComponent<KVX::KVXVibrationManager>();
    vibration->getVibrationEnabled = [] { return true; };
    vibration->getAndroidVibrationDuration = [] { return KVX::AndroidVibrationDuration::_10; };
    vibration->getAndroidVibrationAmplitude = [] { return KVX::AndroidVibrationAmplitude::_64; };
    vibration->getiOSVibrationStyle = [] { return KVX::iOSVibrationStyle::Light; };
    vibration->getiOSVibrationIntensity = [] { return KVX::iOSVibrationIntensity::_60; };
  }

  // Runs the tween to its end; returns the seconds it took. A wrapped sequence reports its end
  // two frames after its last member (its members join the tween manager a frame late).
  float Run(const std::shared_ptr<KVX::KVXTweenerBase>& tween) {
    tween->Start();
    // A zero-length update lets the tween begin before the clock is reset, so the time returned
    // counts only the frames stepped below.
    tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
    elapsed_ = 0.0f;
    // The 10 s limit turns a tween that never completes into a wrong duration instead of an
    // endless loop.
    while (!tween->tweenCompleted() && elapsed_ < 10.0f) {
      ASSERT_ON_FRAME();
      // The clock moves before the update, so a pulse fired during a frame carries the time at
      // that frame's end: one due at 1.0 s is stamped at about 1.0, not 0.95.
      elapsed_ += 0.05f;
      tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    }
    return elapsed_;
  }
  // Samples the view before each update, so the frame that completes the tween and switches the
  // view off is not counted against it. Once one sample finds the view off, onDuring_ stays false.
  void ASSERT_ON_FRAME() { onDuring_ = onDuring_ && celebration_->GetSceneObject()->ActiveSelf(); }
  // Returns the hooks of live sound requests, then stops them all so the next call reports only
  // newer ones. It reads both lists because a request made this frame may still be waiting to be
  // added.
  std::vector<Rollmere::HookPtr> Played() {
    std::vector<Rollmere::HookPtr> played;
    for (const auto* list : {&audio_->activeRequests(), &audio_->requestsToAdd()}) {
      for (const auto& request : *list) {
        if (!request->IsDisposed())
          played.push_back(request->requestedHook);  // stopped ones are disposed
      }
    }
    audio_->StopAllAudio(false);
    return played;
  }
  // Asks the controller anew each time, so a test sees the element that belongs to the latest
  // tweener.
  Elements_Roll_Mere_Quintzo_Celebration* View() {
    return celebration_->currentlyDisplayedElement();
  }
  bool On(const eng::Component* part) { return part->GetSceneObject()->ActiveSelf(); }

  std::shared_ptr<Rollmere::Parameters_Roll_Mere_Animations> parameters_ =
      std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
  eng::ObjPtr<KVX::KVXTweenManager> tweens_;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_UI> ui_;
  eng::ObjPtr<Rollmere::Logic_Roll_Mere_Game> logic_;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_Audio> audio_;
  std::shared_ptr<Rollmere::Hooks_Roll_Mere_Audio> hooks_;
  // Tests false once its scene object is destroyed, which the last test uses to decide on a
  // rebuild and to check the outcome.
  eng::ObjPtr<Controller_Roll_Mere_Quintzo_Celebration> celebration_;
  std::vector<float> pulses_;
  float elapsed_ = 0.0f;
  bool onDuring_ = true;
};

TEST_F(QuintzoCelebrationTest, TitlesFollowTheVariantAndTheGameType) {
  struct Case {
    GameType type;
    bool bonus;
    const char* key;
  };
  for (const Case& c :
       std::vector<Case>{{GameType::Standard, false, "ROLLMERE_QUINTZO_NAME_CLASSIC"},
                         {GameType::Plus, false, "ROLLMERE_QUINTZO_NAME_NO_EXCLAMATION"},
                         {GameType::Standard, true, "ROLLMERE_BONUS_QUINTZO_NAME_CLASSIC"},
                         {GameType::Plus, true, "ROLLMERE_BONUS_QUINTZO_NAME"}}) {
    SCOPED_TRACE(c.key);
    logic_->activeGameState()->SetGameType(c.type);
    // The title is set while the tweener is built, so nothing is started here and the game type
    // has to be set first.
    c.bonus ? celebration_->GetBonusQuintzoCelebrationTweener()
            : celebration_->GetQuintzoCelebrationTweener();
    // Without this, a missing translation could pass as two equal empty strings.
    ASSERT_FALSE(Text(c.key).empty());
    EXPECT_EQ(View()->quintzoCelebrationText->Text(), Text(c.key));
  }
  // If these two texts were the same, the rows above could not tell the standard title from the
  // Plus one.
  EXPECT_NE(Text("ROLLMERE_QUINTZO_NAME_CLASSIC"), Text("ROLLMERE_QUINTZO_NAME_NO_EXCLAMATION"));
}

TEST_F(QuintzoCelebrationTest, EachVariantShowsItsOwnEffects) {
  celebration_->GetQuintzoCelebrationTweener();
  EXPECT_TRUE(On(View()->quintzoCelebrationFireworks.Get()));
  EXPECT_TRUE(On(View()->quintzoCelebrationDiceParticles.Get()));
  EXPECT_TRUE(On(View()->quintzoCelebrationConfettiParticles.Get()));
  EXPECT_FALSE(On(View()->quintzoCelebrationStarParticles.Get()));
  EXPECT_TRUE(On(View()->sunRays.Get()));
  // Built with no reset in between, so the bonus variant must itself switch the dice off and the
  // stars on.
  celebration_->GetBonusQuintzoCelebrationTweener();
  EXPECT_FALSE(On(View()->quintzoCelebrationDiceParticles.Get()));
  EXPECT_TRUE(On(View()->quintzoCelebrationStarParticles.Get()));
  // Called on the view, not through the controller, and must clear effects that the bonus variant
  // left on.
  View()->GetSadQuintzoCelebrationTweener();
  for (const eng::Component* part :
       {static_cast<const eng::Component*>(View()->quintzoCelebrationFireworks.Get()),
        static_cast<const eng::Component*>(View()->quintzoCelebrationConfettiParticles.Get()),
        static_cast<const eng::Component*>(View()->quintzoCelebrationStarParticles.Get()),
        static_cast<const eng::Component*>(View()->sunRays.Get())}) {
    EXPECT_FALSE(On(part));
  }
}

TEST_F(QuintzoCelebrationTest, TheViewIsOnOnlyWhileItsTweenRunsWithItsSound) {
  auto tween = celebration_->GetQuintzoCelebrationTweener();
  // Building the tweener must not show the view; only starting it may.
  EXPECT_FALSE(celebration_->GetSceneObject()->ActiveSelf());
  tween->Start();
  tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  EXPECT_TRUE(celebration_->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Played(), (std::vector<Rollmere::HookPtr>{hooks_->quintzoCelebrationSound}));
  // Only a zero-length update has run so far, so the full length is still ahead. The 2.0 s clip
  // plus two frames of 0.05 s gives the 2.1 expected below, give or take one frame.
  const float took = Run(tween);
  EXPECT_TRUE(onDuring_);
  EXPECT_NEAR(took, 2.1f, 0.051f);  // the clip alone: no vibration service
  EXPECT_FLOAT_EQ(View()->animationComponent->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_FALSE(celebration_->GetSceneObject()->ActiveSelf());

  celebration_->GetBonusQuintzoCelebrationTweener()->Start();
  tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  EXPECT_EQ(Played(), (std::vector<Rollmere::HookPtr>{hooks_->bonusQuintzoCelebrationSound}));
}

TEST_F(QuintzoCelebrationTest, TheHapticBurstFollowsTheClipBackToBack) {
  // Installed first, so the vibration service exists by the time each tweener is built.
  InstallVibrator();
  struct Case {
    int32_t quantity;
    std::vector<float> pulses;
    float length;
  };
  // With five pulses the burst ends at 2.25 s and outlasts the 2.0 s clip, so it sets the length.
  // With none, the clip alone does.
  for (const Case& c :
       std::vector<Case>{{5, {1.0f, 1.25f, 1.5f, 1.75f, 2.0f}, 2.25f}, {0, {}, 2.0f}}) {
    // (the end is reported two frames late, see Run)
    SCOPED_TRACE(c.quantity);
    parameters_->celebrationHapticQuantity = c.quantity;
    // Pulses pile up in the fixture, so the previous row's have to go before this run is counted.
    pulses_.clear();
    const float took = Run(celebration_->GetQuintzoCelebrationTweener());
    ASSERT_EQ(pulses_.size(), c.pulses.size());
    for (size_t i = 0; i < c.pulses.size(); ++i) EXPECT_NEAR(pulses_[i], c.pulses[i], 0.051f) << i;
    // The 0.1 is the two late frames at 0.05 s each, giving 2.35 s for the first row and 2.1 s for
    // the second.
    EXPECT_NEAR(took, c.length + 0.1f, 0.051f);
  }
}

// The tween is held by the test and outlives its controller, so it has to reach completion without
// one, whether the controller goes before the start or midway.
TEST_F(QuintzoCelebrationTest, ACelebrationWhoseControllerIsDestroyedRunsOut) {
  enum class When { BeforeStart, WhileRunning };
  for (When when : {When::BeforeStart, When::WhileRunning}) {
    // The first pass leaves the controller destroyed, so the second needs a new one.
    if (!celebration_) MakeCelebration();
    auto tween = celebration_->GetQuintzoCelebrationTweener();
    if (when == When::BeforeStart) eng::DestroyImmediate(celebration_->GetSceneObject());
    tween->Start();
    tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
    if (when == When::WhileRunning) eng::DestroyImmediate(celebration_->GetSceneObject());
    // Sixty frames of 0.05 s allow 3.0 s, more than the 2.1 s a full celebration takes, and the
    // count keeps a stuck tween from hanging the test.
    for (int i = 0; i < 60 && !tween->tweenCompleted(); ++i)
      tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    EXPECT_TRUE(tween->tweenCompleted());
    EXPECT_FALSE(celebration_);
  }
}

}  // namespace quintzo_celebration_test
