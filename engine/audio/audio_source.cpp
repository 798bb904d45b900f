/*
 * Works out the playback position on demand from an anchor, a clip position paired with the clock
 * time it was reached, so nothing is advanced per frame. Setters that change speed or looping call
 * Settle first, which counts the time already played under the old values. Const reads leave the
 * flags of a finished run alone until the next Settle.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clock.h"
#include "engine/math/mathf.h"

namespace eng {

void AudioSource::SetVolume(float value) {
  volume_ = Mathf::Clamp01(value);
}

void AudioSource::SetPriority(int value) {
  priority_ = std::clamp(value, 0, 256);
}

void AudioSource::SetSpatialBlend(float value) {
  spatial_blend_ = Mathf::Clamp01(value);
}

double AudioSource::ClipLength() const {
  return clip_ ? clip_->Length() : 0.0;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
  anchor_position_ = 0.0;
}

void AudioSource::SetPitch(float value) {
  Settle();
  pitch_ = std::max(value, 0.0f);
}

void AudioSource::SetLoop(bool value) {
  Settle();
  loop_ = value;
}

double AudioSource::RawPosition(double now) const {
  // An anchor still in the future is a scheduled start, so the position holds until the clock
  // reaches it.
  if (!running_ || paused_ || now <= anchor_clock_) return anchor_position_;
  return anchor_position_ + (now - anchor_clock_) * pitch_;
}

bool AudioSource::RanOut(double now) const {
  if (!running_) return false;
  const double length = ClipLength();
  // Without a clip or with an empty one even a looping run is over.
  if (length <= 0.0) return true;
  return !loop_ && RawPosition(now) >= length;
}

double AudioSource::Time() const {
  const double now = AudioClock::Now();
  if (RanOut(now)) return 0.0;
  const double length = ClipLength();
  double position = RawPosition(now);
  if (loop_ && length > 0.0) position = std::fmod(position, length);
  return position;
}

int64_t AudioSource::TimeSamples() const {
  if (!clip_) return 0;
  // The small addend keeps a product that rounding left just short of a whole frame, such as
  // 249.9999999999, from being floored to 249.
  return static_cast<int64_t>(std::floor(Time() * clip_->Frequency() + 1e-9));
}

void AudioSource::Settle() {
  const double now = AudioClock::Now();
  if (RanOut(now)) {
    running_ = false;
    paused_ = false;
    anchor_position_ = 0.0;
    return;
  }
  if (!running_ || paused_ || now <= anchor_clock_) return;
  // Time() has to be read before the anchor clock moves. It also wraps a loop's position into the
  // clip, so clearing the loop later does not end the run at once.
  anchor_position_ = Time();
  anchor_clock_ = now;
}

void AudioSource::SetTime(double seconds) {
  Settle();
  const double length = ClipLength();
  anchor_position_ = std::clamp(seconds, 0.0, length);
  // Taking the later time keeps a scheduled start in the future when the position is set before
  // it.
  anchor_clock_ = std::max(anchor_clock_, AudioClock::Now());
}

void AudioSource::SetTimeSamples(int64_t samples) {
  if (!clip_ || clip_->Frequency() <= 0) return;
  SetTime(static_cast<double>(samples) / clip_->Frequency());
}

void AudioSource::Play() {
  PlayScheduled(AudioClock::Now());
}

void AudioSource::PlayScheduled(double audio_clock_time) {
  Settle();
  if (!clip_) return;
  if (clip_->LoadState() != AudioDataLoadState::Loaded && !clip_->LoadAudioData()) return;
  const double now = AudioClock::Now();
  // A stopped or paused source starts from its stored position, unless that lies at the clip's
  // end.
  if (!running_ || paused_) {
    if (anchor_position_ >= ClipLength()) anchor_position_ = 0.0;
  } else {
    anchor_position_ = 0.0;  // a running source starts its clip again
  }
  running_ = true;
  paused_ = false;
  start_clock_ = std::max(audio_clock_time, now);
  anchor_clock_ = start_clock_;
  ++play_count_;
}

void AudioSource::Pause() {
  Settle();
  if (!running_ || paused_) return;
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!running_ || !paused_) return;
  paused_ = false;
  // Moving the anchor to now leaves the paused time out of the position.
  anchor_clock_ = std::max(anchor_clock_, AudioClock::Now());
}

void AudioSource::Stop() {
  running_ = false;
  paused_ = false;
  anchor_position_ = 0.0;
}

bool AudioSource::IsPlaying() const {
  return running_ && !paused_ && !RanOut(AudioClock::Now());
}

}  // namespace eng
