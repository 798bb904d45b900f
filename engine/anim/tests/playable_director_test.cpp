// Playing timelines: states and their events, time and wrap modes, tracks and their curves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/playable_director.h"
#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace playable_director_test {

using eng::DirectorWrapMode;
using eng::PlayableDirector;
using eng::PlayState;

class PlayableDirectorTest : public ::testing::Test {
 protected:
  // Logs the three events by name so tests can compare their order. One test calls this again to
  // get a fresh director, so it must work more than once on the same fixture.
  void SetUp() override {
    director = eng::SceneObject::Create("Cutscene")->AddComponent<PlayableDirector>();
    director->played += rt::Event<PlayableDirector*>::Handler(
        [this](PlayableDirector*) { log.push_back("played"); });
    director->paused += rt::Event<PlayableDirector*>::Handler(
        [this](PlayableDirector*) { log.push_back("paused"); });
    director->stopped += rt::Event<PlayableDirector*>::Handler(
        [this](PlayableDirector*) { log.push_back("stopped"); });
    timeline = std::make_shared<eng::TimelineAsset>("Intro", 1.0);
  }

  // Ten steps of 0.1 s make up the timeline's 1 s.
  testing_support::FrameDriver frames{0.1};
  PlayableDirector* director = nullptr;
  std::shared_ptr<eng::TimelineAsset> timeline;
  std::vector<std::string> log;
};

TEST_F(PlayableDirectorTest, PlayPauseResumeAndStopRaiseTheirEventsInOrder) {
  director->Play(timeline, DirectorWrapMode::Hold);
  frames.Tick(3);
  director->Pause();
  const double paused_at = director->Time();
  frames.Tick(3);
  EXPECT_DOUBLE_EQ(director->Time(), paused_at);
  // Resume raises "played" a second time, and Stop raises "stopped" without a "paused" before it.
  // State reads Paused after Stop as well, so a stop shows in its event and in the time going back
  // to 0.
  director->Resume();
  director->Stop();
  EXPECT_EQ(director->State(), PlayState::Paused);
  EXPECT_DOUBLE_EQ(director->Time(), 0.0);
  EXPECT_EQ(log, (std::vector<std::string>{"played", "paused", "played", "stopped"}));
}

TEST_F(PlayableDirectorTest, AtTheEndTheWrapModeDecides) {
  struct Case {
    DirectorWrapMode mode;
    PlayState state;
    bool stopped;
  };
  const Case cases[] = {
      {DirectorWrapMode::None, PlayState::Paused, true},
      {DirectorWrapMode::Hold, PlayState::Playing, false},
      {DirectorWrapMode::Loop, PlayState::Playing, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    log.clear();
    // Ends what the previous case left playing. The clear that follows drops the event this may
    // raise, so the log starts with the case's own Play.
    director->Stop();
    log.clear();
    director->Play(timeline, c.mode);
    // 1.3 s run over the timeline's 1 s. None stops, Hold stays Playing with the time fixed at
    // 1.0, and Loop wraps to 0.3. The steps of 0.1 s don't add up exactly, hence the tolerance in
    // the loop check.
    frames.Tick(13);  // 1.3 s
    EXPECT_EQ(director->State(), c.state);
    EXPECT_EQ(!log.empty() && log.back() == "stopped", c.stopped);
    if (c.mode == DirectorWrapMode::Hold) {
      EXPECT_DOUBLE_EQ(director->Time(), 1.0);
    }
    if (c.mode == DirectorWrapMode::Loop) {
      EXPECT_NEAR(director->Time(), 0.3, 1e-6);
    }
  }
}

TEST_F(PlayableDirectorTest, WithoutAnAssetPlayDoesNothing) {
  director->Play();
  EXPECT_EQ(director->State(), PlayState::Paused);
  EXPECT_TRUE(log.empty());
}

TEST_F(PlayableDirectorTest, TrackCurvesAreSampledAtTheDirectorsTime) {
  auto music = timeline->AddTrack<eng::AudioTrack>("Music");
  timeline->AddTrack<eng::TrackAsset>("Other");
  ASSERT_EQ(timeline->GetOutputTracks().size(), 2u);
  EXPECT_FLOAT_EQ(director->SampleTrack(*music, "volume", 1.0f), 1.0f);  // no curves yet
  music->CreateCurves("nameOfAnimationClip");
  auto curves = music->Curves();
  // A second call must keep the existing set. A new one would leave `curves` pointing at an object
  // the track no longer uses, and the volume set below would not be found.
  music->CreateCurves("again");  // kept
  EXPECT_EQ(music->Curves(), curves);
  curves->SetCurve("volume", eng::AnimationCurve::Constant(0, 1, 0.35f));
  director->Play(timeline);
  director->RebuildGraph();
  frames.Tick(5);
  EXPECT_FLOAT_EQ(director->SampleTrack(*music, "volume", 1.0f), 0.35f);
  // Play builds the graph once and RebuildGraph once more.
  EXPECT_EQ(director->GraphBuildCount(), 2);
}

TEST_F(PlayableDirectorTest, AListenerMayDestroyTheDirector) {
  for (int i = 0; i < 3; ++i) {
    // Each round takes a new director, because the one before was destroyed by its listener.
    SetUp();
    eng::ObjPtr<PlayableDirector> alive(director);
    eng::SceneObject* object = director->GetSceneObject();
    rt::Event<PlayableDirector*>* events[] = {&director->played, &director->paused,
                                              &director->stopped};
    *events[i] += rt::Event<PlayableDirector*>::Handler(
        [object](PlayableDirector*) { eng::DestroyImmediate(object); });
    // The rounds destroy the director from played, paused and stopped in turn. After each call
    // `director` may dangle, so the handle is asked before the next one.
    director->Play(timeline, DirectorWrapMode::None);
    if (alive.IsAlive()) director->Pause();
    if (alive.IsAlive()) director->Stop();
    EXPECT_FALSE(alive.IsAlive()) << i;
  }
}

}  // namespace playable_director_test
