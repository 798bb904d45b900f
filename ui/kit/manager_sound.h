// Sounds by table code. A code's entry (its type, volume, delay, loop, per-code limit and the
// music volume it asks for) comes from the sound data table, or from entries added here; its
// clip is the built-in audio clip at the entry's path. Music plays on the one music player;
// every other type plays as a one-shot effect on a pooled voice.
//
// Each started sound is its own Player_Sound handle: releasing it gives its voice back, and
// a released handle controls nothing any more, so a caller holding an old handle cannot stop
// a later sound that reuses the voice. Effects that ran out are released on the next call to
// the manager.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/lookup_tables.h"
#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace Corvel::UIKit {

class Manager_Sound;

// One started sound.
class Player_Sound : public Corvel::Util::IPlayingSound {
 public:
  ~Player_Sound() override;
  const std::string& Code() const { return data_.Code; }
  const Data::SoundData& SoundData() const { return data_; }
  Data::Sound Type() const { return data_.Type; }
  // Stops the sound and gives its voice back (restoring the music volume it lowered); a
  // second release does nothing.
  void Release();
  void Stop() override { Release(); }
  void SetPitch(float pitch);
  float Pitch() const;
  float Volume() const;
  // Not released, and its voice plays (or waits for its delayed start).
  bool IsPlaying() const;
  bool IsReleased() const { return voice_ == nullptr; }
  // The audio-clock time at which it starts; negative once released.
  double StartTime() const;

 private:
  friend class Manager_Sound;
  Player_Sound(Data::SoundData data, std::shared_ptr<eng::AudioSource> voice)
      : data_(std::move(data)), voice_(std::move(voice)) {}

  // Releases; `asked` false for an effect that ran out by itself.
  void Retire(bool asked);

  Data::SoundData data_;
  std::shared_ptr<eng::AudioSource> voice_;
  // Set while this effect holds the music at its entry's music volume.
  bool lowersMusic_ = false;
};

class Manager_Sound : public ::Util::Runtime::Singleton<Manager_Sound> {
 public:
  static constexpr int kDefaultMaxOneShots = 16;

  ~Manager_Sound();

  // An entry of the manager's own, found before the table's. With no clip the entry's clip is
  // the built-in audio clip at its path.
  void AddSound(Data::SoundData data, std::shared_ptr<eng::AudioClip> clip = nullptr);
  // A one-shot effect of that code with a silent one-second clip of its own.
  void AddSound(std::string code);
  // The entry of a code: the manager's own, else the sound data table's.
  std::optional<Data::SoundData> FindSoundData(std::string_view code) const;

  // Plays the code's entry after its delay × delayScale; empty when nothing plays (no entry,
  // which logs "Not Found Sound Data Code ({0})"; no clip; the code at its limit; all one-shot
  // voices busy).
  std::shared_ptr<Player_Sound> PlaySound(std::string_view code, float delayScale = 1.0f);
  // Plays "{code}_{index}": index 1, then one more for each call made less than `seconds`
  // after the previous call of the code, back to 1 after maxIndex or after a pause.
  std::shared_ptr<Player_Sound> ContinuePlaySound(std::string_view code, int maxIndex, float seconds);
  // Run each time a sound of the code starts playing; replaces an earlier one; empty clears.
  void SetPlaySoundAction(std::string code, std::function<void()> action);

  // Whether a sound of the code plays (case ignored): the music with `music`, else one of the
  // effects. False for an empty code.
  bool IsPlayingSound(bool music, std::string_view code);
  // With true the music stops; with false every effect stops and is released.
  void Stop(bool music);
  // Every effect of the code stops and is released.
  void StopEfx(std::string_view code);

  // The volume of a channel (the sound types), held to 0..1; every sound of the channel plays
  // at its entry's volume times this. Playing sounds follow a change at once.
  void SetVolume(Data::Sound channel, float volume);
  float GetVolume(Data::Sound channel) const;

  // Music switched off keeps the music player silent and its volume unlowered.
  void SetMusicOn(bool on);
  bool IsMusicOn() const { return musicOn_; }
  // The volume the music player has now (0 without music).
  float MusicVolume() const;
  // The playing music, or empty.
  std::shared_ptr<Player_Sound> MusicPlayer();
  // The playing effects, oldest first.
  std::vector<std::shared_ptr<Player_Sound>> PlayingEffects();
  void SetMaxOneShots(int count) { maxOneShots_ = count; }

  // "play <code>" for each start and "stop <code>" for each release asked for, in order.
  const std::vector<std::string>& Requests() const { return requests_; }

 private:
  friend class ::Util::Runtime::Singleton<Manager_Sound>;
  friend class Player_Sound;
  Manager_Sound();

  struct Entry {
    Data::SoundData data;
    std::shared_ptr<eng::AudioClip> clip;
  };
  struct Continuation {
    int index = 0;
    double lastCall = 0;
  };

  std::shared_ptr<eng::AudioClip> ClipOf(const Data::SoundData& data) const;
  void Sweep();
  void OnReleased(Player_Sound& player, std::shared_ptr<eng::AudioSource> voice, bool asked);
  void ApplyMusicVolume();
  std::shared_ptr<eng::AudioSource> TakeVoice();

  std::vector<Entry> entries_;
  std::map<std::string, std::function<void()>, std::less<>> actions_;
  std::map<std::string, Continuation, std::less<>> continuations_;
  std::shared_ptr<Player_Sound> music_;
  std::vector<std::shared_ptr<Player_Sound>> effects_;
  std::vector<std::shared_ptr<eng::AudioSource>> freeVoices_;
  std::shared_ptr<eng::AudioSource> musicVoice_;
  int maxOneShots_ = kDefaultMaxOneShots;
  bool musicOn_ = true;
  float volumes_[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<std::string> requests_;
};

// The foundation's sound requests, answered by the manager.
class SoundRequestsPort final : public Corvel::Util::ISoundRequests {
 public:
  std::shared_ptr<Corvel::Util::IPlayingSound> PlaySound(std::string_view code, float delayScale) override {
    return Manager_Sound::Instance().PlaySound(code, delayScale);
  }
};

}  // namespace Corvel::UIKit
