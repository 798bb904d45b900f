// Plays a timeline asset on the frame loop: its time runs with the game's delta while
// playing; at the end it stops (None), holds the last frame (Hold) or starts over (Loop).
// The played, paused and stopped events tell listeners, which may destroy the director:
// nothing of it is touched after an event is raised.
//
//   director->played += rt::Bind(this, &Cutscene::OnPlayed);
//   director->Play(timeline, eng::DirectorWrapMode::None);
#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/timeline.h"
#include "engine/core/component.h"
#include "engine/runtime/event.h"

namespace eng {

class PlayableDirector;

enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class PlayState { Paused = 0, Playing = 1 };

class PlayableDirector : public Cloneable<PlayableDirector, Behaviour> {
 public:
  PlayableDirector() = default;
  PlayableDirector(const PlayableDirector& other);

  rt::Event<PlayableDirector*> played;
  rt::Event<PlayableDirector*> paused;
  rt::Event<PlayableDirector*> stopped;

  const std::shared_ptr<TimelineAsset>& PlayableAsset() const { return asset_; }
  void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) { asset_ = std::move(asset); }
  DirectorWrapMode ExtrapolationMode() const { return wrap_mode_; }
  void SetExtrapolationMode(DirectorWrapMode mode) { wrap_mode_ = mode; }
  double Time() const { return time_; }
  void SetTime(double time) { time_ = time; }
  double Duration() const { return asset_ ? asset_->Duration() : 0.0; }
  PlayState State() const { return state_; }

  // Plays the current asset from the current time; nothing without an asset.
  void Play();
  void Play(std::shared_ptr<TimelineAsset> asset);
  void Play(std::shared_ptr<TimelineAsset> asset, DirectorWrapMode mode);
  // Playing → paused (time kept).
  void Pause();
  // Paused with a graph → playing.
  void Resume();
  // Back to time 0, paused, graph released.
  void Stop();
  // Samples the asset at the current time (counted in EvaluationCount).
  void Evaluate();
  // Builds the graph again from the asset's tracks (after tracks or curves changed).
  void RebuildGraph();
  int EvaluationCount() const { return evaluations_; }
  int GraphBuildCount() const { return graph_builds_; }
  // A property's value on a track at the current time (fallback without a curve).
  float SampleTrack(const TrackAsset& track, const char* property, float fallback) const;

 protected:
  // Time runs only while the director is enabled.
  void Update() override;

 private:
  void Raise(const rt::Event<PlayableDirector*>& event);

  std::shared_ptr<TimelineAsset> asset_;
  DirectorWrapMode wrap_mode_ = DirectorWrapMode::Hold;
  PlayState state_ = PlayState::Paused;
  double time_ = 0.0;
  bool graph_ = false;
  int evaluations_ = 0;
  int graph_builds_ = 0;
};

}  // namespace eng
