// A sound source on a scene object (a playback voice). Headless there is no audio device: a
// source keeps what playback code sets and works out from the audio clock (audio_clock.h)
// where its clip would be, so callers and tests can read what plays: whether it plays, its
// position in seconds and in sample frames, and when a scheduled start happens.
//
// A source runs its clip at `pitch` times real speed from its position; with `loop` it wraps
// at the clip's end, without it stops there (position back to 0). A start scheduled on the
// audio clock counts as playing from the call on, as a device's does. Setting another clip
// stops the source. Play loads a clip whose audio data is not loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace eng {

class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioSource() = default;

  // 0 (silent) to 1 (full); values outside are clamped, as a device's mixer does.
  float Volume() const { return volume_; }
  void SetVolume(float value);

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip);
  // Playback speed factor; negative values are taken as 0 (a paused head).
  float Pitch() const { return pitch_; }
  void SetPitch(float value);
  bool Loop() const { return loop_; }
  void SetLoop(bool value);
  // Whether Play runs when the source is created; kept for callers, headless sources never
  // start by themselves.
  bool PlayOnAwake() const { return play_on_awake_; }
  void SetPlayOnAwake(bool value) { play_on_awake_ = value; }
  // The mixer's settings of the source, kept for the device: its priority among the voices
  // (0 the highest, 256 the lowest; 128 unless set, values outside clamped), how far it is
  // placed in space (0 plain stereo, 1 fully positioned; values outside clamped) and the name
  // of the mixer group it plays through ("" the master output).
  int Priority() const { return priority_; }
  void SetPriority(int value);
  float SpatialBlend() const { return spatial_blend_; }
  void SetSpatialBlend(float value);
  const std::string& OutputGroup() const { return output_group_; }
  void SetOutputGroup(std::string group) { output_group_ = std::move(group); }

  // Position in the clip, seconds and sample frames; setting it moves the head (clamped to
  // the clip).
  double Time() const;
  void SetTime(double seconds);
  int64_t TimeSamples() const;
  void SetTimeSamples(int64_t samples);

  // Starts now from the current position (restarts a paused source from where it was).
  void Play();
  // Starts at an audio-clock time; a time already past starts at once.
  void PlayScheduled(double audio_clock_time);
  void Pause();
  void UnPause();
  void Stop();
  // Playing, or scheduled to start; false once a clip without loop has run out.
  bool IsPlaying() const;
  // The audio-clock time of the current run's start (scheduled or begun); negative when the
  // source is not running.
  double StartTime() const { return running_ ? start_clock_ : -1.0; }
  // How many runs were started (Play, PlayScheduled, UnPause not counted).
  int PlayCount() const { return play_count_; }

 private:
  // Clip position at an audio-clock time, unwrapped (may exceed the clip length without loop).
  double RawPosition(double now) const;
  bool RanOut(double now) const;
  // Brings the stored state up to the present (a run that ran out becomes stopped) and
  // re-anchors the position at now, so that a change from here on applies from now.
  void Settle();
  double ClipLength() const;

  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool play_on_awake_ = true;
  int priority_ = 128;
  float spatial_blend_ = 0.0f;
  std::string output_group_;
  std::shared_ptr<AudioClip> clip_;
  bool running_ = false;
  bool paused_ = false;
  double start_clock_ = 0.0;   // when the current run starts (or started)
  double anchor_clock_ = 0.0;  // position anchor_position_ was reached at this time
  double anchor_position_ = 0.0;
  int play_count_ = 0;
};

}  // namespace eng
