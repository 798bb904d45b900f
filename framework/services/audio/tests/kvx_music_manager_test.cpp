/*
 * Checks the music manager's states, song order, cross-fades, previews and volume on simulated
 * frames. Fades run in the tween manager and waits in the timer manager, both on a separate object
 * that outlives the music, so a frame updates those two first and the music manager last. The
 * music object is built inactive, given its provider and only then activated. Most expected
 * numbers follow from songs of 5 s, and tests that use absolute times rely on the clock starting
 * at 0.
 */
#include "framework/services/audio/kvx_music_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clock.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "testing/frame_driver.h"

namespace {

using KVX::Audio::KVXMusicManager;
using KVX::Audio::KVXStandardMusicProviderSO;
using State = KVXMusicManager::MusicState;

constexpr float kStep = 1.0f / 60.0f;

// A provider that reports what it was asked and may run an action when it unloads.
class WatchedProvider : public KVXStandardMusicProviderSO {
 public:
  // The action runs last, after the count and the real unload, because it may destroy the music
  // manager that is calling.
  void UnloadAllMusicClips() override {
    ++unloads;
    KVXStandardMusicProviderSO::UnloadAllMusicClips();
    if (onUnload) onUnload();
  }
  int unloads = 0;
  std::function<void()> onUnload;
};

class MusicManagerTest : public ::testing::Test {
 public:
  // The tween and timer managers live on their own object, so destroying the music object leaves
  // its fades and timers running. The last test depends on that.
  void SetUp() override {
    auto* services = eng::SceneObject::Create("Services");
    tweens_ = services->AddComponent<KVX::KVXTweenManager>();
    timers_ = services->AddComponent<KVX::KVXTimerManager>();
    MakeMusic();
  }
  void MakeMusic() {
    provider_ = std::make_shared<WatchedProvider>();
    for (const char* name : {"one", "two", "three"}) provider_->songs->push_back(Song(name, 5.0));
    object_ = eng::SceneObject::Create("Music");
    // Inactive while the component is added, so the provider is already in place when Start()
    // activates the object.
    object_->SetActive(false);
    music_ = object_->AddComponent<KVXMusicManager>();
    music_->musicProvider = provider_;
    // Turns false when the manager is destroyed, which the raw pointer music_ cannot show; Frame()
    // asks it before every update.
    alive_ = music_;
  }
  void Start() {
    object_->SetActive(true);
    // The first update is called by hand, as Frame() calls only DoUpdate.
    music_->DoFirstUpdate();
  }
  static std::shared_ptr<eng::AudioClip> Song(const char* name, double seconds) {
    return std::make_shared<eng::AudioClip>(name, static_cast<int64_t>(seconds * 1000), 2, 1000);
  }
  // Takes its own step length so that a test can simulate a long hitch. The clock moves first, so
  // tweens, timers and music all see the new time.
  void Frame(double dt = kStep) {
    driver_.TickWith(dt);
    const KVX::KVXTimeVals vals(static_cast<float>(dt), static_cast<float>(dt));
    tweens_->DoUpdate(vals);
    timers_->DoUpdate(vals);
    if (alive_) music_->DoUpdate(vals);
  }
  void RunUntil(double seconds) {
    while (eng::AudioClock::Now() + 1e-9 < seconds) Frame();
  }
  std::string Playing() const {
    // An empty name stands for three situations alike: no active source, a source that is not
    // playing, and a source without a clip.
    eng::AudioSource* source = music_->activeMusicSource();
    return source != nullptr && source->IsPlaying() && source->Clip() ? source->Clip()->Name() : "";
  }

  testing_support::FrameDriver driver_{kStep};
  KVX::KVXTweenManager* tweens_ = nullptr;
  KVX::KVXTimerManager* timers_ = nullptr;
  std::shared_ptr<WatchedProvider> provider_;
  eng::SceneObject* object_ = nullptr;
  KVXMusicManager* music_ = nullptr;
  eng::ObjPtr<KVXMusicManager> alive_;
};

TEST_F(MusicManagerTest, CreationAddsTwoSourcesAndTheFirstUpdateTakesTheSecondSong) {
  Start();
  ASSERT_TRUE(music_->musicSourceA);
  ASSERT_TRUE(music_->musicSourceB);
  EXPECT_NE(music_->musicSourceA.Get(), music_->musicSourceB.Get());
  EXPECT_EQ(music_->activeMusicSource(), music_->musicSourceA.Get());
  EXPECT_EQ(music_->currentState(), State::Stopped);
  // The current song after the first update is the second of the list, not the first. Other tests
  // build on this: a first pass is heard as "two", "three".
  EXPECT_EQ(music_->currentSong()->Name(), "two");
  EXPECT_EQ(Playing(), "");
}

TEST_F(MusicManagerTest, WithoutLoopTheListPlaysThroughAndStops) {
  music_->loop = false;
  // Shortened before Start(), so that the first update already picks from the 1 s songs.
  for (auto& song : *provider_->songs) song = Song(song->Name().c_str(), 1.0);
  Start();
  music_->PlayMusic(false);
  std::vector<std::string> heard;
  auto listen = [&](double until) {
    while (eng::AudioClock::Now() < until) {
      Frame();
      const std::string now = Playing();
      // Adds a name only when it differs from the last one, so many frames of one song leave one
      // entry and silence leaves none.
      if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
    }
  };
  listen(eng::AudioClock::Now() + 3.0);
  EXPECT_EQ(heard, (std::vector<std::string>{"two", "three"}));
  EXPECT_EQ(music_->currentState(), State::Stopped);
  heard.clear();
  music_->PlayMusic(false);
  listen(eng::AudioClock::Now() + 4.0);
  // After the list has run out, the next play makes a full pass from the first song; only the pass
  // after start-up is one song short.
  EXPECT_EQ(heard, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(music_->currentState(), State::Stopped);
}

TEST_F(MusicManagerTest, ACrossFadeOverlapsTheLastTwoSeconds) {
  Start();
  music_->SetCrossFadeTime(2.0f);
  music_->PlayMusic(false);
  eng::AudioSource* first = music_->activeMusicSource();
  // The fade has to begin 2 s before the end of the 5 s song, at 3.0 s. The manager schedules the
  // next source about a quarter of a second ahead, between 2.74 and 2.78 s.
  RunUntil(2.74);
  EXPECT_FALSE(music_->musicSourceTransitionScheduled());
  RunUntil(2.78);
  EXPECT_TRUE(music_->musicSourceTransitionScheduled());
  // The active source changes when the transition is scheduled, before the new song can be heard.
  // Keep the old pointer if the outgoing song still matters.
  eng::AudioSource* second = music_->activeMusicSource();
  ASSERT_NE(second, first);
  EXPECT_NEAR(second->StartTime(), 3.0, 2e-3);
  RunUntil(4.0);
  // 4.0 s is the middle of the fade from 3.0 to 5.0 s, so both songs are at half volume.
  EXPECT_NEAR(first->Volume(), 0.5f, 0.02f);
  EXPECT_NEAR(second->Volume(), 0.5f, 0.02f);
  RunUntil(5.04);
  // The transition stays marked for a moment after the old song's end at 5.0 s; it is cleared
  // between 5.04 and 5.1 s.
  EXPECT_TRUE(music_->musicSourceTransitionScheduled());
  RunUntil(5.1);
  EXPECT_FALSE(music_->musicSourceTransitionScheduled());
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_FLOAT_EQ(second->Volume(), 1.0f);
}

TEST_F(MusicManagerTest, WithoutCrossFadeTheNextSongStartsAtTheEndAtTheSongLevel) {
  Start();
  music_->SetInitialMusicVolume(0.5f);
  music_->PlayMusic(false);
  RunUntil(4.9);
  eng::AudioSource* next = music_->activeMusicSource();
  EXPECT_NEAR(next->StartTime(), 5.0, 2e-3);
  // Without a cross-fade the next source gets its full level of 0.5 before it starts, since no
  // fade will raise it later.
  EXPECT_FLOAT_EQ(next->Volume(), 0.5f);
}

TEST_F(MusicManagerTest, ASongThatStoppedEarlyIsFollowedAtOnce) {
  Start();
  music_->PlayMusic(false);
  RunUntil(4.5);
  // Jumps from 4.5 to 5.5 s, past both the moment for scheduling and the song's end. The next song
  // then starts at the current time instead of at a moment already gone.
  Frame(1.0);  // a long hitch: the song ran out between two frames
  eng::AudioSource* next = music_->activeMusicSource();
  EXPECT_TRUE(next->IsPlaying());
  EXPECT_NEAR(next->StartTime(), eng::AudioClock::Now(), 1e-6);
}

TEST_F(MusicManagerTest, PlayAndPauseFadesAndTheirStates) {
  Start();
  music_->PlayMusic();
  EXPECT_EQ(music_->currentState(), State::FadingIn);
  music_->PlayMusic(false);  // finishes the fade at once
  EXPECT_EQ(music_->currentState(), State::Playing);
  EXPECT_FLOAT_EQ(music_->activeMusicSource()->Volume(), 1.0f);
  music_->PlayMusic();  // while playing: nothing
  EXPECT_EQ(music_->currentState(), State::Playing);

  music_->PauseMusic();
  EXPECT_EQ(music_->currentState(), State::FadingOut);
  // Half of the 0.5 s fade has passed, so the volume is about 0.5.
  RunUntil(eng::AudioClock::Now() + 0.25);
  const float reached = music_->activeMusicSource()->Volume();
  EXPECT_NEAR(reached, 0.5f, 0.05f);
  // Resuming during the fade-out turns it round from the volume it had reached; starting again
  // from silence would be heard as a gap.
  music_->PlayMusic();
  EXPECT_EQ(music_->currentState(), State::FadingIn);
  Frame();
  EXPECT_NEAR(music_->activeMusicSource()->Volume(), reached, 0.05f);
  RunUntil(eng::AudioClock::Now() + 0.6);
  EXPECT_EQ(music_->currentState(), State::Playing);

  music_->PauseMusic();
  RunUntil(eng::AudioClock::Now() + 0.6);
  EXPECT_EQ(music_->currentState(), State::Paused);
  EXPECT_FALSE(music_->activeMusicSource()->IsPlaying());
  // Set while paused, the volume has no playing sound to act on, but it must be in force when the
  // music resumes without a fade.
  music_->SetMusicVolume(0.5f);
  music_->PlayMusic(false);
  EXPECT_FLOAT_EQ(music_->activeMusicSource()->Volume(), 0.5f);
  EXPECT_TRUE(music_->activeMusicSource()->IsPlaying());
}

TEST_F(MusicManagerTest, StopsWithAndWithoutFadeUnloadTheSongs) {
  struct Case {
    const char* name;
    std::function<void(KVXMusicManager&)> stop;
    double wait;
  };
  // The wait covers the stop fade of the first case. With a wait of 0 no frame runs, so those
  // stops must be finished when the call returns.
  const Case cases[] = {{"with fade", [](KVXMusicManager& m) { m.StopMusic(); }, 0.6},
                        {"without fade", [](KVXMusicManager& m) { m.StopMusic(false); }, 0.0},
                        {"from paused",
                         [](KVXMusicManager& m) {
                           m.PauseMusic(false);
                           m.StopMusic();
                         },
                         0.0},
                        {"pause fade then stop without fade",
                         [](KVXMusicManager& m) {
                           // The pause fade is still running when the stop comes. Its end must not
                           // turn the state into Paused afterwards.
                           m.PauseMusic();
                           m.StopMusic(false);
                         },
                         0.0}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int unloads = provider_->unloads;
    music_->PlayMusic(false);
    Frame();
    c.stop(*music_);
    RunUntil(eng::AudioClock::Now() + c.wait);
    EXPECT_EQ(music_->currentState(), State::Stopped);
    EXPECT_GT(provider_->unloads, unloads);
    EXPECT_EQ(Playing(), "");
  }
}

TEST_F(MusicManagerTest, PreviewsRunFromStoppedOrPausedOnly) {
  Start();
  // Four seconds at full volume lie between two fades of 0.25 s, so the preview ends at 0.25 + 4 +
  // 0.25 = 4.5 s, just before the check at 4.6 s.
  music_->PreviewMusic(4);
  EXPECT_EQ(music_->currentState(), State::Previewing);
  RunUntil(0.26);
  EXPECT_FLOAT_EQ(music_->activeMusicSource()->Volume(), 1.0f);
  RunUntil(4.2);
  EXPECT_FLOAT_EQ(music_->activeMusicSource()->Volume(), 1.0f);
  RunUntil(4.40);
  EXPECT_LT(music_->activeMusicSource()->Volume(), 0.9f);
  RunUntil(4.6);
  EXPECT_EQ(music_->currentState(), State::Stopped);
  EXPECT_EQ(provider_->unloads, 1);

  music_->PlayMusic(false);
  music_->PreviewMusic(4);  // while playing: refused
  EXPECT_EQ(music_->currentState(), State::Playing);
  music_->PauseMusic(false);
  music_->PreviewMusic(1);
  RunUntil(eng::AudioClock::Now() + 1.6);
  // A preview goes back to the state it was started from: Paused here, after 1.5 s in all, and
  // Stopped above, where it also unloads the songs.
  EXPECT_EQ(music_->currentState(), State::Paused);
}

TEST_F(MusicManagerTest, ProvidersAreReplacedNeverFirstSet) {
  Start();
  auto other = std::make_shared<KVXStandardMusicProviderSO>();
  other->songs->push_back(Song("a", 1.0));
  other->songs->push_back(Song("b", 1.0));
  // The provider already in use is not loaded again, so the music would not be interrupted for it.
  EXPECT_FALSE(music_->ShouldLoadMusicProvider(provider_));
  music_->PlayMusic(false);
  music_->AttemptToLoadMusicProvider(other);
  EXPECT_EQ(music_->currentState(), State::Stopped);
  // A new provider stops the music and, as at start-up, leaves its second song as the current one.
  EXPECT_EQ(music_->currentSong()->Name(), "b");
  music_->AttemptToLoadMusicProvider(nullptr);
  // With no provider set, even a valid new one is turned down: loading only replaces an existing
  // provider.
  music_->musicProvider.reset();
  EXPECT_FALSE(music_->ShouldLoadMusicProvider(other));
}

TEST(StandardMusicProviderTest, SequentialAndShuffledOrders) {
  KVXStandardMusicProviderSO provider;
  for (const char* name : {"a", "b", "c"})
    provider.songs->push_back(std::make_shared<eng::AudioClip>(name, 1, 1, 1));
  std::string order;
  for (int i = 0; i < 4; ++i) order += provider.GetNextSong()->Name();
  EXPECT_EQ(order, "abca");
  // The fourth call began a new pass, so one of three songs is played and two are left.
  EXPECT_FALSE(provider.NoSongsLeftBeforeLooping());  // the count restarts with each pass
  provider.songOrder = KVXStandardMusicProviderSO::SongShuffleOrder::Shuffled;
  // Starts the shuffled pass at its beginning; otherwise the count of one from the fourth call
  // would carry over into it.
  provider.songsPlayedInCurrentLoop = 0;
  std::string pass;
  for (int i = 0; i < 3; ++i) pass += provider.GetNextSong()->Name();
  // The shuffled order is random, so the test sorts the names and checks only that every song came
  // exactly once.
  std::sort(pass.begin(), pass.end());
  EXPECT_EQ(pass, "abc");
  EXPECT_TRUE(provider.NoSongsLeftBeforeLooping());
  KVXStandardMusicProviderSO empty;
  EXPECT_EQ(empty.GetNextSong(), nullptr);
}

// Both halves of a cross-fade start at the scheduled moment (2 s before the end) and run
// over exactly those 2 s: full and silent until then, silent and full at the end.
TEST_F(MusicManagerTest, BothHalvesOfACrossFadeSpanTheLastTwoSecondsExactly) {
  Start();
  music_->SetCrossFadeTime(2.0f);
  music_->PlayMusic(false);
  eng::AudioSource* first = music_->activeMusicSource();
  RunUntil(2.98);
  eng::AudioSource* second = music_->activeMusicSource();
  ASSERT_NE(second, first);
  // The second source is already the active one here, but neither volume may move before 3.0 s.
  EXPECT_FLOAT_EQ(first->Volume(), 1.0f) << "the outgoing song waits for the delay";
  EXPECT_FLOAT_EQ(second->Volume(), 0.0f);
  RunUntil(3.5);
  // A quarter of the 2 s fade has passed at 3.5 s: 1 - 0.25 = 0.75 for the old song and 0.25 for
  // the new one.
  EXPECT_NEAR(first->Volume(), 0.75f, 0.02f);
  EXPECT_NEAR(second->Volume(), 0.25f, 0.02f);
  RunUntil(5.02);
  EXPECT_FLOAT_EQ(first->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(second->Volume(), 1.0f);
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_EQ(second->Clip()->Name(), "three");
}

// A preview asked while playing is logged and changes nothing; one from stopped fades in and
// out over 0.25 s each, the fade-out beginning 4.25 s after the call, and stops the source.
TEST_F(MusicManagerTest, PreviewRefusalIsLoggedAndAPreviewFromStoppedFadesBothWays) {
  Start();
  std::vector<std::string> errors;
  const auto listener = rt::Delegate<void(const std::string&)>(
      [&errors](const std::string& e) { errors.push_back(e); });
  KVX::KVXLogger::onErrorLogged() += listener;
  music_->PlayMusic(false);
  RunUntil(1.0);
  eng::AudioSource* playing = music_->activeMusicSource();
  const double position = playing->Time();
  music_->PreviewMusic(4);
  // The listener writes to a local vector while the event belongs to the logger, so it has to be
  // removed before the test ends. It is the same delegate object that was added.
  KVX::KVXLogger::onErrorLogged() -= listener;
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Cannot preview music unless music has been stopped or paused"),
            std::string::npos);
  EXPECT_EQ(music_->currentState(), State::Playing);
  EXPECT_EQ(music_->activeMusicSource(), playing);
  EXPECT_FLOAT_EQ(playing->Volume(), 1.0f);
  // No frame runs between the two readings, so the position can be compared exactly; a restarted
  // song would be back at 0.
  EXPECT_DOUBLE_EQ(playing->Time(), position) << "the song goes on where it was";
  EXPECT_TRUE(playing->IsPlaying());

  music_->StopMusic(false);
  // Read after StopMusic, which unloads too, so that the difference at the end is the preview's
  // own single unload.
  const int unloads = provider_->unloads;
  const double start = eng::AudioClock::Now();
  music_->PreviewMusic(4);
  RunUntil(start + 0.125);
  EXPECT_NEAR(music_->activeMusicSource()->Volume(), 0.5f, 0.05f) << "half way through the fade-in";
  RunUntil(start + 4.24);
  EXPECT_FLOAT_EQ(music_->activeMusicSource()->Volume(), 1.0f);
  EXPECT_EQ(music_->currentState(), State::Previewing);
  RunUntil(start + 4.375);
  // The timer and the fade it starts each advance on frames: up to two frames (1/30 s) late.
  EXPECT_NEAR(music_->activeMusicSource()->Volume(), 0.5f, 0.15f)
      << "about half way through the fade-out";
  RunUntil(start + 4.6);
  EXPECT_EQ(music_->currentState(), State::Stopped);
  EXPECT_FALSE(music_->activeMusicSource()->IsPlaying());
  EXPECT_EQ(provider_->unloads, unloads + 1);
}

// The master volume applies to the playing source at once, times the song's own volume.
TEST_F(MusicManagerTest, ANewMusicVolumeReachesThePlayingSourceAtOnce) {
  Start();
  music_->PlayMusic(false);
  Frame();
  ASSERT_EQ(music_->currentState(), State::Playing);
  music_->SetMusicVolume(0.5f);
  // No frame runs after the change, so the setter itself must write to the source and not leave it
  // to the next update.
  EXPECT_FLOAT_EQ(music_->activeMusicSource()->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(music_->musicVolume(), 0.5f);
}

// Fades and timers that end after their owner went, and completions that destroy it.
TEST_F(MusicManagerTest, FadesAndTimersOutliveOrDestroyTheirManager) {
  // Each action ends the manager or its source at an awkward moment; the loop then lets the
  // remaining fades and timers run out against what is left.
  struct Case {
    const char* name;
    std::function<void(MusicManagerTest&)> act;
  };
  const Case cases[] = {
      {"destroyed during a fade-in",
       [](MusicManagerTest& t) {
         t.music_->PlayMusic();
         t.Frame();
         eng::DestroyImmediate(t.object_);
       }},
      {"the stop fade's unload destroys it",
       [](MusicManagerTest& t) {
         // The unload comes at the end of the stop fade, so the manager is destroyed from within a
         // tween's completion during a frame.
         t.provider_->onUnload = [&t] { eng::DestroyImmediate(t.object_); };
         t.music_->PlayMusic(false);
         t.music_->StopMusic();
       }},
      {"the source goes during a pause fade",
       [](MusicManagerTest& t) {
         t.music_->PlayMusic(false);
         t.music_->PauseMusic();
         t.Frame();
         // Only the source goes and the manager stays, so the pause fade loses its target. It
         // still has to finish, or the state would remain FadingOut.
         eng::DestroyImmediate(t.music_->activeMusicSource());
       }},
      {"destroyed while a song change waits",
       [](MusicManagerTest& t) {
         t.music_->SetCrossFadeTime(2.0f);
         t.music_->PlayMusic(false);
         // 3.5 s is inside the cross-fade from 3.0 to 5.0 s, when two sources, their fades and the
         // pending song change are all under way.
         t.RunUntil(3.5);
         eng::DestroyImmediate(t.object_);
       }},
      {"destroyed while a preview waits",
       [](MusicManagerTest& t) {
         t.music_->PreviewMusic(1);
         t.Frame();
         eng::DestroyImmediate(t.object_);
       }},
      {"stop without fade unloads and destroys it",
       [](MusicManagerTest& t) {
         t.provider_->onUnload = [&t] { eng::DestroyImmediate(t.object_); };
         t.music_->SetCrossFadeTime(2.0f);
         t.music_->PlayMusic(false);
         t.RunUntil(3.5);
         // Here the unload runs inside StopMusic itself, so the manager is destroyed before that
         // call has returned.
         t.music_->StopMusic(false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver_.Clock().Set(0.0);
    // Builds a new object and a new provider for every case, so an unload action set by an earlier
    // case cannot run in this one.
    MakeMusic();
    Start();
    c.act(*this);
    // Six seconds exceed the 5 s songs and the fades and waits used above.
    RunUntil(eng::AudioClock::Now() + 6.0);  // every fade and timer runs out
    if (alive_) {
      EXPECT_NE(music_->currentState(), State::FadingOut);
      // Removes a surviving manager, as the next case creates its own.
      eng::DestroyImmediate(object_);
    }
  }
}

}  // namespace
