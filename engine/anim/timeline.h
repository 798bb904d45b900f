// Timelines as data: an asset with output tracks, each track optionally carrying curves of
// named float properties (an audio track's "volume", say). A director plays them (see
// playable_director.h); drawing and mixing are a view's job, so a track here is what code
// reads and writes of it.
//
//   auto timeline = std::make_shared<eng::TimelineAsset>("Intro", 4.0);
//   auto music = timeline->AddTrack<eng::AudioTrack>("Music");
//   music->CreateCurves("nameOfAnimationClip");
//   music->Curves()->SetCurve("volume", eng::AnimationCurve::Constant(0, 4, 0.5f));
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tween/ease.h"

namespace eng {

// The curves of one track, by property name.
class TrackCurves {
 public:
  explicit TrackCurves(std::string clipName) : clip_name_(std::move(clipName)) {}
  const std::string& ClipName() const { return clip_name_; }
  // Replaces the curve of that property.
  void SetCurve(std::string_view property, AnimationCurve curve);
  // Null when the property has no curve.
  const AnimationCurve* Curve(std::string_view property) const;
  // The curve's value at time, or fallback without a curve.
  float Evaluate(std::string_view property, float time, float fallback) const;

 private:
  std::string clip_name_;
  std::map<std::string, AnimationCurve, std::less<>> curves_;
};

class TrackAsset {
 public:
  explicit TrackAsset(std::string name = {}) : name_(std::move(name)) {}
  virtual ~TrackAsset() = default;
  const std::string& Name() const { return name_; }
  // Creates the track's curves when it has none (an existing set is kept).
  void CreateCurves(std::string clipName);
  const std::shared_ptr<TrackCurves>& Curves() const { return curves_; }

 private:
  std::string name_;
  std::shared_ptr<TrackCurves> curves_;
};

class AudioTrack : public TrackAsset {
 public:
  using TrackAsset::TrackAsset;
};

class TimelineAsset {
 public:
  explicit TimelineAsset(std::string name = {}, double duration = 0.0)
      : name_(std::move(name)), duration_(duration) {}
  const std::string& Name() const { return name_; }
  double Duration() const { return duration_; }
  void SetDuration(double duration) { duration_ = duration; }

  template <class T, class... A>
  std::shared_ptr<T> AddTrack(A&&... args) {
    auto track = std::make_shared<T>(std::forward<A>(args)...);
    tracks_.push_back(track);
    return track;
  }
  // The tracks that output something, in the order they were added.
  const std::vector<std::shared_ptr<TrackAsset>>& GetOutputTracks() const { return tracks_; }

 private:
  std::string name_;
  double duration_;
  std::vector<std::shared_ptr<TrackAsset>> tracks_;
};

}  // namespace eng
