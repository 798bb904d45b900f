/*
 * Keeps a clock and a play state for a timeline asset and raises an event when playback starts,
 * pauses or stops. Update moves the clock by the frame's delta and applies the wrap mode once the
 * duration is reached. The graph is a flag with a build counter: Play sets it if it is missing,
 * Stop clears it, and Resume does nothing without it.
 */
#include "engine/anim/playable_director.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

// Only the asset and the wrap mode are copied. A copy of a playing director starts paused at time
// 0, with no graph, zero counters and no listeners.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Cloneable<PlayableDirector, Behaviour>(other),
      asset_(other.asset_),
      wrap_mode_(other.wrap_mode_) {}

void PlayableDirector::Raise(const rt::Event<PlayableDirector*>& event) {
  CatchAndLog([&] { event.Invoke(this); });
}

void PlayableDirector::Play() {
  if (!asset_) return;
  if (!graph_) RebuildGraph();
  state_ = PlayState::Playing;
  Raise(played);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
  asset_ = std::move(asset);
  // Clearing the flag makes Play build again, even when the same asset is passed.
  graph_ = false;
  Play();
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset, DirectorWrapMode mode) {
  wrap_mode_ = mode;
  Play(std::move(asset));
}

void PlayableDirector::Pause() {
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  Raise(paused);
}

void PlayableDirector::Resume() {
  if (state_ == PlayState::Playing || !graph_) return;
  state_ = PlayState::Playing;
  Raise(played);
}

void PlayableDirector::Stop() {
  // Read before the fields are reset. A paused director that still has a graph raises stopped too,
  // while a second Stop in a row raises nothing.
  const bool was_live = graph_ || state_ == PlayState::Playing;
  state_ = PlayState::Paused;
  time_ = 0.0;
  graph_ = false;
  if (was_live) Raise(stopped);
}

void PlayableDirector::Evaluate() {
  ++evaluations_;
}

void PlayableDirector::RebuildGraph() {
  graph_ = asset_ != nullptr;
  if (graph_) ++graph_builds_;
}

float PlayableDirector::SampleTrack(const TrackAsset& track, const char* property,
                                    float fallback) const {
  const auto& curves = track.Curves();
  return curves ? curves->Evaluate(property, static_cast<float>(time_), fallback) : fallback;
}

void PlayableDirector::Update() {
  if (state_ != PlayState::Playing || !asset_) return;
  time_ += Time::DeltaTime();
  const double duration = asset_->Duration();
  if (time_ < duration) return;
  switch (wrap_mode_) {
    case DirectorWrapMode::Loop:
      // Keeps the overshoot, however many lengths a long frame skips: time 5.25 with duration 2
      // becomes 5.25 - 2 * 2 = 1.25. A zero duration stays at 0 and is never divided by.
      time_ = duration > 0.0 ? time_ - duration * static_cast<int64_t>(time_ / duration) : 0.0;
      break;
    case DirectorWrapMode::Hold:
      // The state remains Playing, so later frames clamp here again and no stopped event is
      // raised.
      time_ = duration;
      break;
    case DirectorWrapMode::None:
      Stop();
      break;
  }
}

}  // namespace eng
