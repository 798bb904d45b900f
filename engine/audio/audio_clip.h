// A sound asset without a device (headless): what a clip is made of (sample frames,
// channels, sample rate, hence its length) and whether its audio data is in memory.
//
// Load states follow an engine's: a clip starts Unloaded; LoadAudioData brings its data in
// (at once here, there being no decoder to wait for) and UnloadAudioData drops it. A clip
// whose data cannot be had (made without any) reaches Failed instead of Loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

enum class AudioDataLoadState : int32_t { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

class AudioClip {
 public:
  // `samples` is the number of sample frames (one frame holds a sample of every channel).
  // A clip with `has_data` false stands for a clip whose audio data is missing.
  AudioClip(std::string name, int64_t samples, int32_t channels, int32_t frequency,
            bool has_data = true);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int64_t Samples() const { return samples_; }
  int32_t Channels() const { return channels_; }
  int32_t Frequency() const { return frequency_; }
  // Seconds: Samples() / Frequency(); 0 for a clip without a rate.
  double Length() const;

  AudioDataLoadState LoadState() const { return load_state_; }
  // Whether the data is now loaded.
  bool LoadAudioData();
  void UnloadAudioData();
  // How often LoadAudioData and UnloadAudioData changed the state (what a test reads to see
  // that a clip was brought in or dropped).
  int LoadCount() const { return load_count_; }
  int UnloadCount() const { return unload_count_; }

 private:
  std::string name_;
  int64_t samples_;
  int32_t channels_;
  int32_t frequency_;
  bool has_data_;
  AudioDataLoadState load_state_ = AudioDataLoadState::Unloaded;
  int load_count_ = 0;
  int unload_count_ = 0;
};

}  // namespace eng
