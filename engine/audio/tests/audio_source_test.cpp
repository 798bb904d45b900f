/*
 * Tests AudioSource by stepping the frame driver's clock, which the audio clock follows, and
 * reading the position the source works out. No real time has to pass, so each test picks exact
 * moments before, at and after a clip's end. The clips made by the fixture run at 1000 frames per
 * second, so one frame is one millisecond.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_clock.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "testing/frame_driver.h"

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  eng::AudioSource* NewSource() {
    return eng::SceneObject::Create("Voice")->AddComponent<eng::AudioSource>();
  }
  // A clip of `seconds` at 1000 frames per second.
  static std::shared_ptr<eng::AudioClip> Clip(double seconds) {
    return std::make_shared<eng::AudioClip>("clip", static_cast<int64_t>(seconds * 1000), 1, 1000);
  }
  void Advance(double seconds) { driver_.Clock().Advance(seconds); }

  testing_support::FrameDriver driver_;
};

TEST_F(AudioSourceTest, VolumeStartsFullAndIsClamped) {
  auto* source = NewSource();
  EXPECT_EQ(source->Volume(), 1.0f);
  for (auto [set, read] :
       {std::pair{0.25f, 0.25f}, std::pair{-1.0f, 0.0f}, std::pair{3.0f, 1.0f}}) {
    source->SetVolume(set);
    EXPECT_EQ(source->Volume(), read);
  }
}

// The mixer's settings: held to their ranges, and carried whole by a copy of the source's object
// (a voice made from a template sounds as the template was set).
TEST_F(AudioSourceTest, TheMixerSettingsAreClampedAndACopiedObjectCarriesThem) {
  auto* source = NewSource();
  EXPECT_EQ(source->Priority(), 128);
  EXPECT_EQ(source->SpatialBlend(), 0.0f);
  EXPECT_EQ(source->OutputGroup(), "");
  struct Case {
    int priority;
    float spatial;
    int priorityRead;
    float spatialRead;
  };
  // One case within both ranges, then one below and one above, which must read back as the nearest
  // limit.
  for (const Case& c :
       {Case{7, 0.25f, 7, 0.25f}, Case{-3, -1.0f, 0, 0.0f}, Case{900, 2.0f, 256, 1.0f}}) {
    source->SetPriority(c.priority);
    source->SetSpatialBlend(c.spatial);
    EXPECT_EQ(source->Priority(), c.priorityRead);
    EXPECT_EQ(source->SpatialBlend(), c.spatialRead);
  }
  // The values set from here on all differ from the defaults, so a field the copy left out would
  // show up as its default.
  source->SetPriority(12);
  source->SetSpatialBlend(0.5f);
  source->SetOutputGroup("Effects");
  source->SetVolume(0.4f);
  source->SetLoop(true);
  source->SetPlayOnAwake(false);
  eng::SceneObject* copy = eng::Instantiate(source->GetSceneObject());
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<eng::AudioSource>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied, source);
  EXPECT_EQ(copied->Priority(), 12);
  EXPECT_EQ(copied->SpatialBlend(), 0.5f);
  EXPECT_EQ(copied->OutputGroup(), "Effects");
  EXPECT_EQ(copied->Volume(), 0.4f);
  EXPECT_TRUE(copied->Loop());
  EXPECT_FALSE(copied->PlayOnAwake());
  // Changing the copy must leave the original at 12, which shows that the two share no settings.
  copied->SetPriority(200);
  EXPECT_EQ(source->Priority(), 12) << "the copy is its own source";
}

TEST_F(AudioSourceTest, AClipPlaysToItsEndAndStops) {
  auto* source = NewSource();
  auto clip = Clip(1.0);
  source->SetClip(clip);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_EQ(clip->LoadState(), eng::AudioDataLoadState::Loaded);  // Play loads the data
  Advance(0.25);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.25, 1e-9);
  EXPECT_EQ(source->TimeSamples(), 250);
  // This brings the position to exactly 1.0, the clip's length, and reaching the end already
  // counts as having run out.
  Advance(0.75);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0);
}

TEST_F(AudioSourceTest, LoopingWrapsAndClearingTheLoopEndsAtTheNextEnd) {
  auto* source = NewSource();
  source->SetClip(Clip(1.0));
  source->SetLoop(true);
  source->Play();
  // Two and a half passes over a one-second clip wrap to 0.5.
  Advance(2.5);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.5, 1e-9);
  // Clearing the loop settles the position at 0.5 first, so the run lasts to 0.99 after the next
  // step and passes 1.0 after the one following. With the unwrapped 2.5 it would have ended right
  // here.
  source->SetLoop(false);
  Advance(0.49);
  EXPECT_TRUE(source->IsPlaying());
  Advance(0.02);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PitchChangesTheSpeed) {
  auto* source = NewSource();
  source->SetClip(Clip(1.0));
  source->SetPitch(2.0f);
  source->Play();
  // At double speed 0.25 seconds cover 0.5 of the clip, and 0.26 more bring it to 1.02, past the
  // end.
  Advance(0.25);
  EXPECT_NEAR(source->Time(), 0.5, 1e-9);
  Advance(0.26);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AScheduledStartCountsAsPlayingAndBeginsOnTheAudioClock) {
  auto* source = NewSource();
  source->SetClip(Clip(1.0));
  const double start = eng::AudioClock::Now() + 0.5;
  source->PlayScheduled(start);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_DOUBLE_EQ(source->StartTime(), start);
  // The steps add up from the call: 0.4 is before the start at 0.5, 0.75 is 0.25 into the clip,
  // and 1.51 is 1.01 in and so past the end.
  Advance(0.4);
  EXPECT_EQ(source->Time(), 0.0);
  Advance(0.35);
  EXPECT_NEAR(source->Time(), 0.25, 1e-9);
  Advance(0.76);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
  auto* source = NewSource();
  source->SetClip(Clip(1.0));
  source->Play();
  Advance(0.3);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // Longer than the whole clip, so any paused time that leaked into the position would end the
  // run.
  Advance(5.0);
  EXPECT_NEAR(source->Time(), 0.3, 1e-9);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  Advance(0.2);
  EXPECT_NEAR(source->Time(), 0.5, 1e-9);
}

TEST_F(AudioSourceTest, StopAndAnotherClipEndPlaybackAndPositionsCanBeSet) {
  auto* source = NewSource();
  source->SetClip(Clip(2.0));
  source->Play();
  Advance(0.5);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0);

  source->Play();
  // Frame 1500 is 1.5 seconds, and the 0.25 that follows is counted from there.
  source->SetTimeSamples(1500);
  Advance(0.25);
  EXPECT_NEAR(source->Time(), 1.75, 1e-9);
  source->SetClip(Clip(1.0));
  EXPECT_FALSE(source->IsPlaying());
  // Only the two Play calls count; moving the head and changing the clip start no run.
  EXPECT_EQ(source->PlayCount(), 2);
}

TEST_F(AudioSourceTest, ASourceWithoutClipOrWithAClipWithoutDataDoesNotPlay) {
  auto* source = NewSource();
  // Without a clip the call returns before the source is marked as running.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  auto broken = std::make_shared<eng::AudioClip>("broken", 1000, 1, 1000, false);
  source->SetClip(broken);
  // The clip was made with has_data false, so loading it fails and the source is not started.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(broken->LoadState(), eng::AudioDataLoadState::Failed);
}

TEST(AudioClipTest, LengthAndLoadStates) {
  eng::AudioClip clip("song", 88200, 2, 44100);
  // 88200 / 44100 = 2 seconds; samples are whole frames, so the two channels do not halve it.
  EXPECT_DOUBLE_EQ(clip.Length(), 2.0);
  EXPECT_EQ(clip.LoadState(), eng::AudioDataLoadState::Unloaded);
  EXPECT_TRUE(clip.LoadAudioData());
  // Loading a loaded clip succeeds again but is not counted, and the repeated unload below behaves
  // the same way.
  EXPECT_TRUE(clip.LoadAudioData());
  EXPECT_EQ(clip.LoadCount(), 1);
  clip.UnloadAudioData();
  clip.UnloadAudioData();
  EXPECT_EQ(clip.LoadState(), eng::AudioDataLoadState::Unloaded);
  EXPECT_EQ(clip.UnloadCount(), 1);
  // A rate of 0 gives length 0 instead of a division by zero.
  EXPECT_EQ(eng::AudioClip("zero rate", 10, 1, 0).Length(), 0.0);
}

}  // namespace
