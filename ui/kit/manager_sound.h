// Sounds by table code. A code's entry (its type, volume, delay, loop and the
// music volume it asks for) comes from the sound data table, or from entries added here; its
// clip is the built-in audio clip at the entry's path. Music plays on the one music player;
// every other type plays as a one-shot effect on a pooled voice.
//
// Volumes: a sound plays at its entry's volume times the base volume of its type, 0 while the
// type's switch (music, or effects for every other type) of the stored game options is off.
// The base volumes start from the stored options; SetVolume holds them to the maximum of the
// constant table. An effect that asks for another music volume lowers the music until the
// first such effect ends, which brings the music back to the level it had before; a muted
// music (SetGameBgmMute) is left alone and comes back to that level when unmuted.
//
// Clips: an entry's path is looked up below the current game's sound bundle, then the common
// one, then the built-in sound resources (by asset GUID), else as a built-in path itself.
// Effect clips are cached by path; music clips are loaded each time.
//
// Voices: each sound plays on a voice, an object with an audio source made from the sound player
// template the system-resource catalogue names (AudioSourcePrefab), instantiated under the
// manager's own object (kept across scene loads), so every voice carries the template's mixer
// settings (priority, spatial blend, output group). The music has one voice of its own
// ("BGMSound"); effects take idle voices, and a new one is made when none is idle. A voice given
// back is cleared, stopped and deactivated; at most kMaxIdleVoices are kept idle, a voice given
// back beyond them is destroyed. Without the template the manager makes plain voices, telling it
// once: a note for a catalogue without the entry, a warning for a named template that does not
// load or carries no audio source.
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
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"

namespace eng {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {

class Manager_Sound;

// One started sound.
class Player_Sound : public Corvel::Util::IPlayingSound,
                     public std::enable_shared_from_this<Player_Sound> {
 public:
  ~Player_Sound() override;
  const std::string& Code() const { return data_.Code; }
  const Data::SoundData& SoundData() const { return data_; }
  Data::Sound Type() const { return data_.Type; }
  // Stops the sound and gives its voice back (restoring the music volume it lowered); a
  // second release does nothing.
  void Release();
  // Release, under the name an animation event of a one-shot effect ends it by.
  void OneShotPlayEnd() { Release(); }
  void Stop() override { Release(); }
  void SetPitch(float pitch);
  float Pitch() const;
  // After `delay` seconds of game time, lowers the volume to 0 over `fadeTime` seconds (of
  // frame time) from its level, then releases the sound.
  void SetFadeOut(float delay, float fadeTime) { FadeOut(delay, fadeTime); }
  void FadeOut(float delay, float fadeTime);
  // After `delay` seconds of game time, starts the clip again from 0 volume and raises it by
  // 0.2 per `fadeTime` seconds up to its level (so a level of 1 takes 5 × fadeTime). It
  // neither runs the code's start action nor ends the sound. A later fade or a release ends
  // a running fade.
  void FadeIn(float delay, float fadeTime);
  float Volume() const;
  // The voice's audio source while the sound is not released, else null.
  eng::AudioSource* AudioSource() const { return voice_.Get(); }
  // Not released, and its voice plays (or waits for its delayed start).
  bool IsPlaying() const;
  bool IsReleased() const { return retired_ || !voice_; }
  // The audio-clock time at which it starts; negative once released.
  double StartTime() const;

 private:
  friend class Manager_Sound;
  Player_Sound(Data::SoundData data, eng::ObjPtr<eng::AudioSource> voice)
      : data_(std::move(data)), voice_(std::move(voice)) {}

  // Releases; `asked` false for an effect that ran out by itself.
  void Retire(bool asked);
  // Runs over frames on a weak handle: ends once the player is gone, released or another
  // fade started.
  static eng::task::Task<void> RunFade(std::weak_ptr<Player_Sound> weak, int generation, bool in,
                                       float delay, float fadeTime);
  static std::shared_ptr<Player_Sound> Fading(const std::weak_ptr<Player_Sound>& weak,
                                              int generation);
  // Waits over frames for a delayed clip to begin, then tells the manager; a sound released
  // or emptied before it begins tells nothing.
  static eng::task::Task<void> AwaitStart(std::weak_ptr<Player_Sound> weak, double startAt);
  float Level() const;

  Data::SoundData data_;
  eng::ObjPtr<eng::AudioSource> voice_;
  // Set while this effect holds the music at its entry's music volume.
  bool lowersMusic_ = false;
  // Counts fades and releases: a fade runs while it is the latest.
  int fadeGeneration_ = 0;
  // Released (its voice given back, or lost with the manager's object).
  bool retired_ = false;
};

class Manager_Sound : public ::Util::Runtime::Singleton<Manager_Sound> {
 public:
  static constexpr const char* SoundBundleRoot = "Assets/Bundles/{0}/Sound_bundle";
  static constexpr const char* SoundBundleCommonRoot = "Assets/Bundles/Common/Sound_bundle";
  static constexpr const char* SoundResourceRoot = "Assets/Resources/Sound";
  // Voices made at set-up, and the most idle voices kept.
  static constexpr int kInitialVoices = 10;
  static constexpr int kMaxIdleVoices = 20;
  // The names of the manager's object and of the music's voice.
  static constexpr const char* ObjectName = "Manager_Sound";
  static constexpr const char* MusicVoiceName = "BGMSound";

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
  std::shared_ptr<Player_Sound> ContinuePlaySound(std::string_view code, int maxIndex,
                                                  float seconds);
  // Run each time a sound of the code starts playing (a delayed one when its clip begins);
  // replaces an earlier one; empty clears.
  void SetPlaySoundAction(std::string code, std::function<void()> action);
  // A sound of the code has begun: its start action runs.
  void OnPlaySound(std::string_view code);

  // Whether a sound of the code plays (case ignored): the music with `music`, else one of the
  // effects. False for an empty code.
  bool IsPlayingSound(bool music, std::string_view code);
  // With true the music stops; with false every effect stops and is released.
  void Stop(bool music);
  // Every effect of the code stops and is released.
  void StopEfx(std::string_view code);

  // The base volume of a type, held to 0..GetMaxVol; playing sounds follow at once.
  void SetVolume(Data::Sound channel, float volume);
  // Stores a base volume as given, without changing playing sounds.
  void SetBaseVolume(Data::Sound channel, float volume);
  // The stored base volume, 0 while the type's switch is off.
  float GetBaseVolume(Data::Sound channel) const;
  float GetVolume(Data::Sound channel) const { return GetBaseVolume(channel); }
  // "SoundBgmMaxVol" for the music, "SoundSfxMaxVol" for the effect types (1 when the
  // constant table has no such key).
  float GetMaxVol(Data::Sound channel) const;
  // Playing sounds of the type take the volume (times their entry's volume).
  void ChangeVolume(Data::Sound channel, float volume);
  // Silences the music (while the music switch is on) and brings back its earlier level.
  void SetGameBgmMute(bool isMute);

  // The music switch (BGM) and the effects switch (SFX) of the stored game options.
  void SetMusicOn(bool on);
  bool IsMusicOn() const;
  void SetEffectsOn(bool on);
  bool IsEffectsOn() const;

  // "SoundSameTimeMaxCount" and "OneShotSoundMaxCount" of the constant table, 0 without the
  // key: then no effect plays (music does).
  int GetSameTimeMaxCount() const;
  int GetOneShotSoundMaxCount() const;
  // The code's copies (waiting ones included, case kept) have reached their limit.
  bool IsSameMaxSound(std::string_view code) const;

  // The asset GUID of a sound path below the three roots, the first found; empty if none.
  std::string PathToGuid(std::string_view path) const;
  static std::string GetGuid(std::string_view rootPath, std::string_view path);
  // The clip of a path: music loaded each time, effects cached by path. Null when none.
  std::shared_ptr<eng::AudioClip> GetOrAddAudioClip(const std::string& path, Data::Sound type);
  // Every sound stops (the music too); Clear also forgets the cached clips.
  void AllStop();
  void Clear();
  int IdleVoiceCount() const;
  // The manager's object, the parent of every voice (made again when it was destroyed).
  eng::SceneObject* GetSceneObject();
  // The volume the music player has now (0 without music).
  float MusicVolume() const;
  // The playing music, or empty.
  std::shared_ptr<Player_Sound> MusicPlayer();
  std::shared_ptr<Player_Sound> GetBGMPlayer_Sound() { return MusicPlayer(); }
  // The code of the music now playing (as its entry spells it); "" without music. A screen
  // that plays its own music keeps it to play the earlier music again when it closes.
  std::string CurrentBgmCode();
  // The playing effects, oldest first.
  std::vector<std::shared_ptr<Player_Sound>> PlayingEffects();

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

  std::shared_ptr<eng::AudioClip> ClipOf(const Data::SoundData& data);
  void LowerMusic(float volume);
  void RestoreMusic();
  void Sweep();
  void OnReleased(Player_Sound& player, eng::ObjPtr<eng::AudioSource> voice, bool asked);
  void ApplyMusicVolume();
  // A voice for an effect: an idle one, else a new one.
  eng::ObjPtr<eng::AudioSource> TakeVoice();
  // The music's voice, made on first need.
  eng::ObjPtr<eng::AudioSource> MusicVoice();
  // A new voice under the manager's object, copied from the sound player template.
  eng::ObjPtr<eng::AudioSource> MakeVoice();
  // A voice given back: stopped, cleared and deactivated, kept idle or destroyed.
  void GiveBack(eng::ObjPtr<eng::AudioSource> voice);

  std::vector<Entry> entries_;
  std::map<std::string, std::function<void()>, std::less<>> actions_;
  std::map<std::string, Continuation, std::less<>> continuations_;
  std::shared_ptr<Player_Sound> music_;
  std::vector<std::shared_ptr<Player_Sound>> effects_;
  eng::ObjPtr<eng::SceneObject> object_;
  std::vector<eng::ObjPtr<eng::AudioSource>> freeVoices_;
  eng::ObjPtr<eng::AudioSource> musicVoice_;
  bool warnedTemplate_ = false;
  std::map<std::string, std::shared_ptr<eng::AudioClip>, std::less<>> cachedClips_;
  float volumes_[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // The music level kept while an effect lowers the music or the music is muted.
  std::optional<float> savedMusicLevel_;
  bool musicMuted_ = false;
  std::vector<std::string> requests_;
};

// The foundation's sound requests, answered by the manager.
class SoundRequestsPort final : public Corvel::Util::ISoundRequests {
 public:
  std::shared_ptr<Corvel::Util::IPlayingSound> PlaySound(std::string_view code,
                                                         float delayScale) override {
    return Manager_Sound::Instance().PlaySound(code, delayScale);
  }
};

}  // namespace Corvel::UIKit
