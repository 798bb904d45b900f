// The objective strip as the header drives it, over real engine objects, the tween manager
// and the shell's audio manager: its decorations, visibility and height, the intro and the
// completion sequences (timings, the reduce factor, the dimmer's fast-forward, a layout change
// ending a sequence at once), owners destroyed from inside, and the theme's bundled sprites.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle_format.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/screen.h"
#include "framework/core/assets/kvx_asset_bundle_asset_loader.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/progression/levels/animation_zvm_experience.h"
#include "meta/progression/objectives/elements_zvm_objective_header.h"
#include "meta/progression/objectives/theme_zvm_objective_header.h"
#include "meta/progression/tests/recording_shell_audio.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace objective_header_test {

using ZVM::Objectives::Animations_ZVM_Objective_Header;
using ZVM::Objectives::Elements_ZVM_Objective_Header;

using GameAudio = recording_shell_audio::RecordingShellAudio;
using recording_shell_audio::Sound;

// A 1080-unit-wide screen whose strip sits 800 units above its parent's centre.
struct Strip {
  // Builds the strip without a scene file, assigning by hand the references a template would hold.
  // The container's rest position, 800 units up, and the bar's height of 72 are what the tests
  // measure against.
  Strip() {
    eng::Screen::SetSize(1080, 1920);
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    audio = eng::SceneObject::Create("Audio")->AddComponent<GameAudio>();
    // Walks over pointers to members of the hook set and gives each one a sound carrying its own
    // short name, so the tests can compare what was played as a plain list of words.
    for (auto [hook, name] :
         {std::pair{&ZVM::Shell::Hooks_ZVM_Audio::weeklyEventObjectiveHeaderIntroIn, "introIn"},
          std::pair{&ZVM::Shell::Hooks_ZVM_Audio::weeklyEventObjectiveHeaderIntroUp, "introUp"},
          std::pair{&ZVM::Shell::Hooks_ZVM_Audio::weeklyEventWonObjectivePulse, "pulse"},
          std::pair{&ZVM::Shell::Hooks_ZVM_Audio::weeklyEventWonObjectiveSlide, "slide"},
          std::pair{&ZVM::Shell::Hooks_ZVM_Audio::weeklyEventWonObjectiveLand, "land"},
          std::pair{&ZVM::Shell::Hooks_ZVM_Audio::weeklyEventWonCongratsSlide, "congrats"},
          std::pair{&ZVM::Shell::Hooks_ZVM_Audio::weeklyEventWonStarBurst, "burst"}}) {
      audio->hooks.*hook = Sound(name);
    }
    eng::SceneObject* object = eng::SceneObject::Create("Objective");
    // As wide as the screen, so one canvas width is 1080 and the starting points off to the left
    // come out at x = -1080.
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080, 1920});
    header = object->AddComponent<Elements_ZVM_Objective_Header>();
    eng::SceneObject* container = eng::SceneObject::Create("Container", object);
    header->objectiveContainer = container->AddComponent<eng::LayoutRect>();
    header->objectiveContainer->SetSizeDelta({600, 72});
    header->objectiveContainer->SetAnchoredPosition({0, 800});
    auto* bar = eng::SceneObject::Create("Bar", container)->AddComponent<eng::LayoutRect>();
    // The bar has its own height, and this is the figure GetHeight reports, not the container's.
    bar->SetSizeDelta({600, 72});
    header->objectiveHeaderBarContainer = bar;
    header->objectiveLeftDecoration =
        eng::SceneObject::Create("Left", container)->AddComponent<eng::Image>();
    header->objectiveRightDecoration =
        eng::SceneObject::Create("Right", container)->AddComponent<eng::Image>();
    header->objectiveGleamContainer =
        eng::SceneObject::Create("Gleam", bar->GetSceneObject())->AddComponent<eng::LayoutRect>();
    header->objectiveCompleteContainer =
        eng::SceneObject::Create("Completed", container)->AddComponent<eng::LayoutRect>();
    // Rests at x = 0, which is where the completion banner has to end after sliding in from -1080.
    header->objectiveCompleteContainer->SetAnchoredPosition({0, -40});
    eng::SceneObject* burst = eng::SceneObject::Create("Burst", container);
    // Inactive while the particle system is added, so playOnAwake can be cleared before the
    // component wakes. Otherwise the burst could already be playing before the sequence starts it.
    burst->SetActive(false);
    auto* particles = burst->AddComponent<eng::ParticleSystem>();
    particles->Main().playOnAwake = false;
    burst->SetActive(true);
    header->achievedObjectiveParticles = particles;
    eng::SceneObject* dim = eng::SceneObject::Create("Dimmer");
    dim->AddComponent<eng::LayoutRect>();
    auto* image = dim->AddComponent<eng::Image>();
    // Starts fully transparent, so the dimmer is not visible until a sequence fades it in.
    image->SetColor({0, 0, 0, 0});
    dim->SetActive(false);  // wakes with its target set, as loaded from a scene
    dimmer = dim->AddComponent<KVX::KVXBackgroundDimmer>();
    dimmer->target = image;
    dim->SetActive(true);
  }
  // The destructor body runs before the members are destroyed, so the audio is stopped while the
  // driver still exists.
  ~Strip() { audio->StopAllAudio(false); }
  // Advances the tween manager by hand in steps of 0.05 s; no real time passes and the frame
  // driver is not stepped. Run(0.2f) makes four steps. Adding 0.05f repeatedly drifts a little,
  // and the 1e-4 margin keeps that from causing a fifth.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
      tweens->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  }
  // Taking the list also empties it, so each check sees just the sounds played since the previous
  // one.
  std::vector<std::string> Played() { return audio->TakePlayed(); }
  // The position relative to the parent, used to check that the strip is back at its 800-unit rest
  // position. World, below, is used for places on the screen, where the middle is 0, 0.
  eng::Vector2 Anchored() const { return header->objectiveContainer->AnchoredPosition(); }
  eng::Vector3 World() const { return header->objectiveContainer->GetTransform()->Position(); }

  // First member, so it exists before the constructor body creates scene objects and is destroyed
  // after the other members.
  testing_support::FrameDriver driver;
  KVX::KVXTweenManager* tweens = nullptr;
  GameAudio* audio = nullptr;
  Elements_ZVM_Objective_Header* header = nullptr;
  KVX::KVXBackgroundDimmer* dimmer = nullptr;
};

// A null sprite switches that side's object off, and a real one switches it on.
TEST(ObjectiveHeaderTest, DecorationsShowOnlyWithASpriteAndTakeTheirColours) {
  Strip strip;
  auto sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
  strip.header->SetObjectiveDecorationImages(sprite, nullptr);
  EXPECT_TRUE(strip.header->objectiveLeftDecoration->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(strip.header->objectiveLeftDecoration->GetSprite(), sprite);
  EXPECT_FALSE(strip.header->objectiveRightDecoration->GetSceneObject()->ActiveSelf());
  // The right side is still hidden here, but it takes its colour as well, so it is right if a
  // sprite arrives later.
  strip.header->SetObjectiveDecorationColors(eng::Color(1, 0, 0, 1), eng::Color(0, 0, 1, 1));
  EXPECT_EQ(strip.header->objectiveLeftDecoration->GetColor(), eng::Color(1, 0, 0, 1));
  EXPECT_EQ(strip.header->objectiveRightDecoration->GetColor(), eng::Color(0, 0, 1, 1));
}

TEST(ObjectiveHeaderTest, TheStripHidesItsContainerAndReportsTheBarsHeight) {
  Strip strip;
  strip.header->SetObjectiveContainerVisibility(false);
  EXPECT_FALSE(strip.header->objectiveContainer->GetSceneObject()->ActiveSelf());
  // The strip's own object stays active when its container is hidden, so the component itself is
  // not switched off with it.
  EXPECT_TRUE(strip.header->GetSceneObject()->ActiveSelf());
  strip.header->SetObjectiveContainerVisibility(true);
  EXPECT_TRUE(strip.header->objectiveContainer->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(strip.header->GetHeight(), 72.0f);
  // Without a bar the height is 0 instead of a null dereference.
  strip.header->objectiveHeaderBarContainer = nullptr;
  EXPECT_FLOAT_EQ(strip.header->GetHeight(), 0.0f);
  EXPECT_FALSE(strip.header->IsTweenSequencePlaying());
  int changed = 0;
  // With no sequence playing, the callback runs before the call returns. The next line passes
  // none, which is accepted, so the count stays at 1.
  strip.header->HandleScreenSizeChanged(KVX::KVXLayout(), [&] { ++changed; });
  strip.header->HandleScreenSizeChanged(KVX::KVXLayout(), nullptr);
  EXPECT_EQ(changed, 1);
}

// The timeline at normal speed: fly-in from 0.05 to 1.55 s, a shine, the rise from 2.5 to 3.5 s,
// then a second shine and a pulse. Each Run below moves just past one of these points, and the
// comments on them count from the start.
TEST(ObjectiveHeaderTest, TheIntroFliesInToTheMiddleShinesAndRisesBackWhileTheBarKeepsItsHeight) {
  Strip strip;
  strip.header->PlayObjectiveIntroAnimation(strip.dimmer, 1.0f);
  EXPECT_TRUE(strip.header->IsTweenSequencePlaying());
  // Checked before any Run: the start position is set by the call itself, so the strip is not seen
  // for a frame at its resting place.
  EXPECT_NEAR(strip.World().x, -1080.0f, 0.5f) << "one canvas width to the left";
  EXPECT_NEAR(strip.World().y, 0.0f, 0.5f) << "at the middle's height";
  strip.Run(0.2f);
  EXPECT_TRUE(strip.dimmer->isVisible());
  EXPECT_EQ(strip.Played(), std::vector<std::string>{"introIn"});
  // 1.65 s in total, one tenth past the end of the fly-in.
  strip.Run(1.45f);  // the fly-in ends at 0.05 + 1.5 s
  EXPECT_NEAR(strip.World().x, 0.0f, 0.5f);
  EXPECT_NEAR(strip.World().y, 0.0f, 0.5f);
  // The bar is in the middle of the screen now, yet the reported height must not change, or a
  // layout built on it would jump during the intro.
  EXPECT_FLOAT_EQ(strip.header->GetHeight(), 72.0f);
  strip.Run(0.2f);
  EXPECT_TRUE(strip.header->objectiveGleamContainer->GetSceneObject()->ActiveSelf())
      << "the first shine";
  // 2.65 s in total. The list was emptied at 0.2 s, so "introUp" alone also shows that the fly-in
  // sound was not repeated.
  strip.Run(0.8f);  // the rise starts at 2.5 s
  EXPECT_EQ(strip.Played(), std::vector<std::string>{"introUp"});
  strip.Run(1.0f);
  EXPECT_NEAR(strip.Anchored().y, 800.0f, 0.5f) << "back in the header at 3.5 s";
  EXPECT_FLOAT_EQ(strip.header->GetHeight(), 72.0f);
  EXPECT_TRUE(strip.header->IsTweenSequencePlaying()) << "the second shine and the pulse";
  // 5.15 s in total, beyond the end of the whole intro, so dimmer and gleam have to be off again.
  strip.Run(1.5f);
  EXPECT_FALSE(strip.header->IsTweenSequencePlaying());
  EXPECT_FALSE(strip.dimmer->isVisible());
  EXPECT_NEAR(strip.Anchored().y, 800.0f, 0.5f);
  EXPECT_FALSE(strip.header->objectiveGleamContainer->GetSceneObject()->ActiveSelf());
}

// The factor multiplies the times of the two moves. With 0.5 the fly-in takes 0.75 s after a delay
// of 0.025 s, and the rise takes 0.5 s starting at 1.25 s. The shine and the pulse keep their own
// durations.
TEST(ObjectiveHeaderTest, TheReduceFactorScalesOnlyTheFlyInAndTheRise) {
  struct Case {
    float reduce;
    // The factor expected to take effect. It differs from reduce where the input is out of range:
    // 0 and 1.5 both fall back to 1.
    float used;
    // A fragment the error log has to contain, or null where no such error may appear.
    const char* logged;
  };
  for (const Case& c :
       {Case{0.5f, 0.5f, nullptr}, Case{1.0f, 1.0f, nullptr},
        Case{0.0f, 1.0f,
             "out of bounds value: 0! Value must be greater than 0 and less then or equal to "
             "1. Defaulting value to original speed of 1"},
        Case{1.5f, 1.0f,
             "Error: Attempting to reduce animation speed by out of bounds value: 1.5! "}}) {
    SCOPED_TRACE(c.reduce);
    Strip strip;
    // Starts after the strip is built, so it holds just what the intro logs.
    eng::LogCapture logs;
    // A null dimmer is accepted; the intro then plays without dimming.
    strip.header->PlayObjectiveIntroAnimation(nullptr, c.reduce);
    const auto& members = strip.header->tweenSequence->members();
    // An assertion that stops the test, because the checks below index members up to 5.
    ASSERT_EQ(members.size(), 6u);
    // A default-built set of timings supplies the expected values for shine and pulse, so those
    // checks follow a change of the defaults. The fly-in and the rise are compared with fixed
    // numbers.
    const Animations_ZVM_Objective_Header initial;
    EXPECT_FLOAT_EQ(members[0]->duration(), 1.5f * c.used) << "fly-in";
    EXPECT_FLOAT_EQ(members[0]->delay(), 0.05f * c.used);
    EXPECT_FLOAT_EQ(members[2]->duration(), 1.0f * c.used) << "rise";
    EXPECT_FLOAT_EQ(members[2]->delay(), 2.5f * c.used);
    EXPECT_FLOAT_EQ(members[1]->duration(), initial.gleamAnimationDuration) << "shine";
    // 1.55 is the fly-in's delay of 0.05 plus its duration of 1.5. The shine waits for the fly-in
    // to end, so this part shrinks with the factor (0.775 at 0.5) while the shine's own delay is
    // added unscaled.
    EXPECT_FLOAT_EQ(members[1]->delay(), initial.gleamAnimationDelay + 1.55f * c.used);
    EXPECT_FLOAT_EQ(members[5]->duration(), initial.objectiveContainerScaleUpDuration) << "pulse";
    // Works in both directions: a valid factor must log nothing of this kind, and an invalid one
    // must.
    EXPECT_EQ(logs.Contains(eng::LogLevel::Error, "out of bounds value"), c.logged != nullptr);
    if (c.logged != nullptr) {
      EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, c.logged));
    }
  }
}

TEST(ObjectiveHeaderTest, ATapOnTheDimmerPlaysTheRestFourTimesFaster) {
  for (const bool tap : {false, true}) {
    SCOPED_TRACE(tap ? "tapped" : "not tapped");
    Strip strip;
    strip.header->PlayObjectiveIntroAnimation(strip.dimmer, 1.0f);
    // One second in, with the fly-in still under way, so the speed-up has to cover the rest of
    // this move and the ones after it.
    strip.Run(1.0f);
    if (tap) {
      strip.dimmer->OnEventTriggerClicked();
      strip.dimmer->OnEventTriggerClicked();  // the handler is spent
    }
    // 3.35 s of the intro were left: a quarter of that has passed.
    strip.Run(1.0f);
    // At four times the speed the remaining 3.35 s take about 0.84 s, so a second is enough after
    // a tap. Without one, the intro is at 2.0 s of 4.35 s and still playing.
    EXPECT_EQ(strip.header->IsTweenSequencePlaying(), !tap);
    // Brings the untapped run to 5.0 s, past its end. Both runs must finish at the same rest
    // position, so fast-forwarding changes the time taken and not the outcome.
    strip.Run(3.0f);
    EXPECT_FALSE(strip.header->IsTweenSequencePlaying());
    EXPECT_NEAR(strip.Anchored().y, 800.0f, 0.5f);
  }
}

// The timeline: a pulse of 0.25 s, a gap of 0.05 s, the slide to the middle from 0.3 to 1.8 s, the
// banner, a shine up to 2.9 s, the burst, a second pulse and a one-second tail. The action runs at
// the very end.
TEST(ObjectiveHeaderTest, TheCompletionSlidesInTheBannerBurstsAndRunsItsActionOnce) {
  Strip strip;
  int completed = 0;
  strip.header->PlayObjectiveCompleteAnimation(strip.dimmer, [&] { ++completed; });
  // The call itself hides the banner and moves it one canvas width to the left, before the first
  // step.
  EXPECT_FALSE(strip.header->objectiveCompleteContainer->GetSceneObject()->ActiveSelf());
  EXPECT_NEAR(strip.header->objectiveCompleteContainer->AnchoredPosition().x, -1080.0f, 0.5f);
  strip.Run(0.05f);
  EXPECT_EQ(strip.Played(), std::vector<std::string>{"pulse"});
  strip.Run(0.4f);  // the pulse (0.25 s) and 0.05 s
  EXPECT_EQ(strip.Played(), std::vector<std::string>{"slide"});
  // 2.05 s in total. Landing and the banner's start fall on the same moment, so both sounds are in
  // the list, the landing first.
  strip.Run(1.6f);  // the slide ends at 1.8 s and the banner starts
  EXPECT_NEAR(strip.World().y, 0.0f, 0.5f) << "in the middle";
  EXPECT_EQ(strip.Played(), (std::vector<std::string>{"land", "congrats"}));
  EXPECT_TRUE(strip.header->objectiveCompleteContainer->GetSceneObject()->ActiveSelf());
  strip.Run(0.5f);
  EXPECT_NEAR(strip.header->objectiveCompleteContainer->AnchoredPosition().x, 0.0f, 0.5f);
  strip.Run(0.5f);  // the shine ends at 2.9 s: the burst
  EXPECT_EQ(strip.Played(), std::vector<std::string>{"burst"});
  EXPECT_TRUE(strip.header->achievedObjectiveParticles->IsPlaying());
  // The burst alone must not run the action; that waits for the tail.
  EXPECT_EQ(completed, 0);
  strip.Run(1.3f);  // the second pulse and the tail's second
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(strip.header->IsTweenSequencePlaying());
  EXPECT_FALSE(strip.dimmer->isVisible());
  EXPECT_NEAR(strip.Anchored().y, 800.0f, 0.5f) << "reset";
  EXPECT_FALSE(strip.header->objectiveCompleteContainer->GetSceneObject()->ActiveSelf());
  // Keeps the tween manager going after the end to show that the action does not run a second
  // time.
  strip.Run(2.0f);
  EXPECT_EQ(completed, 1);
}

// Ending early means finishing, not dropping: the completion action still runs, the strip returns
// to its rest position and the dimmer goes away, in the same call.
TEST(ObjectiveHeaderTest, ALayoutChangeEndsAPlayingSequenceAtOnce) {
  Strip strip;
  int completed = 0;
  int changed = 0;
  strip.header->PlayObjectiveCompleteAnimation(strip.dimmer, [&] { ++completed; });
  strip.Run(1.0f);
  // The callback checks the order from the inside: when it runs, the completion action has already
  // been called, so the new layout is applied to a strip that is no longer moving.
  strip.header->HandleScreenSizeChanged(KVX::KVXLayout(), [&] {
    EXPECT_EQ(completed, 1) << "the sequence ended first";
    ++changed;
  });
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(strip.header->IsTweenSequencePlaying());
  EXPECT_NEAR(strip.Anchored().y, 800.0f, 0.5f);
  EXPECT_FALSE(strip.dimmer->isVisible());
  // Longer than the whole completion, so a tween left behind by the early end would have had time
  // to run the action again.
  strip.Run(6.0f);
  EXPECT_EQ(completed, 1);
  // A new intro cancels the one playing.
  strip.header->PlayObjectiveIntroAnimation(nullptr, 1.0f);
  strip.Run(0.5f);
  // Starts over half a second into the previous intro. The strip has to jump back to -1080 instead
  // of carrying on from where the first fly-in had brought it.
  strip.header->PlayObjectiveIntroAnimation(nullptr, 1.0f);
  EXPECT_NEAR(strip.World().x, -1080.0f, 0.5f);
  strip.Run(5.0f);
  EXPECT_FALSE(strip.header->IsTweenSequencePlaying());
}

// The strip goes away while its sequence is still known to the tween manager and the dimmer, both
// of which live on separate objects and keep running.
TEST(ObjectiveHeaderTest, OwnersDestroyedFromInsideTheSequences) {
  struct Case {
    const char* name;
    bool fromAction;
  };
  for (const Case& c :
       {Case{"the completion's action", true}, Case{"mid-sequence, then a tap", false}}) {
    SCOPED_TRACE(c.name);
    Strip strip;
    // Tracks the header, since strip.header keeps its old address after the object is destroyed
    // and must not be used then.
    const eng::ObjPtr<Elements_ZVM_Objective_Header> alive(strip.header);
    int completed = 0;
    strip.header->PlayObjectiveCompleteAnimation(strip.dimmer, [&] {
      ++completed;
      // Destroys the strip from within the last step of its own sequence, so the code that called
      // the action returns to an owner that no longer exists.
      if (c.fromAction) eng::DestroyImmediate(strip.header->GetSceneObject());
    });
    if (!c.fromAction) {
      strip.Run(1.0f);
      eng::DestroyImmediate(strip.header->GetSceneObject());
      // The dimmer outlives the strip, and the tap reaches it after the sequence's owner is gone.
      strip.dimmer->OnEventTriggerClicked();
    }
    strip.Run(8.0f);
    EXPECT_FALSE(alive);
    // The count rises before the destruction in the first case, giving 1. In the second the strip
    // is gone at 1.0 s, long before the end, so the action must not run, neither from the tap nor
    // from the 8 seconds that follow.
    EXPECT_EQ(completed, c.fromAction ? 1 : 0);
  }
}

TEST(ObjectiveHeaderTest, TheThemeLoadsItsDecorationsOutOfTheBundle) {
  // Declared before the driver, so the folder is removed after the driver has been torn down.
  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  eng::RunConfig config;
  config.data_folder = (folder.Path() / "data").string();
  config.content_folder = (folder.Path() / "content").string();
  eng::Application::Configure(config);
  // The two pictures have different widths, 3 and 5, so the width of a loaded sprite tells which
  // one it came from.
  const std::vector<eng::BundleSource> sources = {
      {"Header/left.png", "Texture", eng::Texture2D(3, 1).EncodeToPNG()},
      {"Header/right.png", "Texture", eng::Texture2D(5, 1).EncodeToPNG()}};
  const std::filesystem::path path =
      KVX::AssetManagement::KVXAssetBundleAssetLoader::GetAssetBundlePathForCurrentPlatform(
          "objectiveheader");
  std::filesystem::create_directories(path.parent_path());
  const std::vector<uint8_t> bytes = eng::BundleFormat::Write("objectiveheader", {}, sources);
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the
  // bundle is complete on disk before the theme reads it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  ZVM::Objectives::Theme_ZVM_Objective_Header theme;
  // White is the default tint, which leaves a sprite's own colours unchanged.
  EXPECT_EQ(theme.leftHeaderDecorationColor, eng::Color(1, 1, 1, 1));
  EXPECT_EQ(theme.rightHeaderDecorationColor, eng::Color(1, 1, 1, 1));
  // The asset is named without its extension, although the bundle entry is "Header/left.png".
  theme.headerDecorationLeftResourceDefinition =
      KVX::Assets::KVXAssetBundleSpriteResourceDefinition("objectiveheader", "Header/left");
  // The bundle exists but has no entry of this name, so what fails is the lookup of the asset and
  // not the loading of the bundle.
  theme.headerDecorationRightResourceDefinition =
      KVX::Assets::KVXAssetBundleSpriteResourceDefinition("objectiveheader", "Header/missing");
  const std::shared_ptr<eng::Sprite> left = theme.headerDecorationLeft();
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Texture()->Width(), 3);
  // The second call returns the very same sprite, so the theme holds on to it instead of building
  // a new one each time.
  EXPECT_EQ(theme.headerDecorationLeft(), left) << "kept";
  eng::LogCapture logs;
  // A missing decoration gives null and an error in the log. Null is also what
  // SetObjectiveDecorationImages takes to hide a side.
  EXPECT_EQ(theme.headerDecorationRight(), nullptr);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "Unable to load asset (Header/missing)"));
}

TEST(ObjectiveHeaderTest, TheExperienceHeaderInitialisesWithoutChangingItself) {
  testing_support::FrameDriver driver;
  auto* view = eng::SceneObject::Create("Experience")
                   ->AddComponent<ZVM::Progression::Animations::Animation_ZVM_Experience>();
  // Switched off first, so the check after the two calls would notice if either of them turned the
  // object on.
  view->GetSceneObject()->SetActive(false);
  view->Init(KVX::KVXLayout(), KVX::KVXLayout());
  view->HandleLayoutChanged(KVX::KVXLayout());
  EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(view->ShouldDoSafeAreaDim());
}

}  // namespace objective_header_test
