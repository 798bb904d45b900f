// The background music: two audio sources that alternate so that one song can cross-fade
// into the next, a provider (a configuration asset) that gives the songs and their volumes,
// and play, pause, stop and preview with volume fades under a small state machine.
//
// Fades are pooled volume tweens run by the tween manager; song changes and the end of a
// preview are framework timers. Their completions find the manager through a liveness
// token: a fade or timer that ends after the manager was destroyed does nothing, and a
// completion that destroys the manager (a provider unloading its songs, say) ends there.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/runtime/life_token.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"

namespace KVX::Audio {

class KVXMusicProviderBaseSO {
 public:
  virtual ~KVXMusicProviderBaseSO() = default;
  // The next song, or none.
  virtual std::shared_ptr<eng::AudioClip> GetNextSong() = 0;
  // The volume of the song last given.
  virtual float GetNextVolume() { return 1.0f; }
  virtual bool NoSongsLeftBeforeLooping() = 0;
  virtual void UnloadAllMusicClips() = 0;
};

class KVXStandardMusicProviderSO : public KVXMusicProviderBaseSO {
 public:
  enum class SongShuffleOrder : int32_t { Sequential = 0, Shuffled = 1 };

  SongShuffleOrder songOrder = SongShuffleOrder::Sequential;
  std::shared_ptr<std::vector<std::shared_ptr<eng::AudioClip>>> songs =
      std::make_shared<std::vector<std::shared_ptr<eng::AudioClip>>>();
  int32_t songsPlayedInCurrentLoop = 0;

  std::shared_ptr<eng::AudioClip> GetNextSong() override;
  bool NoSongsLeftBeforeLooping() override;
  void UnloadAllMusicClips() override;
};

class KVXMusicManager : public KVXSingletonManagerBehaviour<KVXMusicManager> {
 public:
  enum class MusicState : int32_t {
    Stopped = 0,
    FadingIn = 1,
    Playing = 2,
    FadingOut = 3,
    Paused = 4,
    Previewing = 5
  };
  using Fade = std::shared_ptr<Animations::KVXAudioSourceVolumeTweener>;

  KVXMusicManager() = default;
  KVXMusicManager(const KVXMusicManager& other);

  // Configured.
  std::shared_ptr<KVXMusicProviderBaseSO> musicProvider;
  float fadeTime = 0.5f;
  float previewFadeTime = 0.25f;
  bool loop = true;
  eng::ObjPtr<eng::AudioSource> musicSourceA;
  eng::ObjPtr<eng::AudioSource> musicSourceB;

  MusicState currentState() const { return currentState_; }
  virtual bool isMusicEnabled() const { return true; }
  bool isPlaying() const {
    return currentState_ == MusicState::FadingIn || currentState_ == MusicState::Playing ||
           currentState_ == MusicState::Previewing;
  }
  float musicVolume() const { return musicVolume_; }
  void SetMusicVolume(float value);
  float crossFadeTime() const { return crossFadeTime_; }
  void SetCrossFadeTime(float argCrossFadeTime) { crossFadeTime_ = argCrossFadeTime; }
  const std::shared_ptr<eng::AudioClip>& currentSong() const { return currentSong_; }
  float currentSongVolume() const { return currentSongVolume_; }
  eng::AudioSource* activeMusicSource() const { return activeMusicSource_.Get(); }
  bool musicSourceTransitionScheduled() const { return musicSourceTransitionScheduled_; }
  const Fade& fadeTweener() const { return fadeTweener_; }

  void PlayMusic(bool argFadeIn = true, bool argStartFromBeginning = false);
  void PauseMusic(bool argFadeOut = true);
  virtual void StopMusic(bool argFadeOut = true);
  void PreviewMusic(int32_t argSecondsToPreview = 4);
  void AttemptToLoadMusicProvider(
      const std::shared_ptr<KVXMusicProviderBaseSO>& argMusicProviderBase);
  bool ShouldLoadMusicProvider(
      const std::shared_ptr<KVXMusicProviderBaseSO>& argMusicProviderBase) const;
  virtual void HandleNextSongSetup();

  void DoUpdate(KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override { HandleNextSongSetup(); }
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  void SetInitialMusicVolume(float value) { musicVolume_ = value; }

 protected:
  void OnCreate() override;

 private:
  enum class FadeEnd { FadeIn, Pause, Stop };
  float SongLevel() const { return currentSongVolume_ * musicVolume_; }
  // A started fade of the source with a completion that runs while the manager lives.
  Fade StartFade(float from, float to, eng::AudioSource* source, float duration, float delay,
                 void (KVXMusicManager::*done)());
  // RemoveTweener of the tween manager on a copy of the handle.
  static void RemoveFade(const Fade& fade, bool argTweenValueToEnd, bool argCallOnComplete);
  void PauseOrStop(bool stop, bool argFadeOut);
  void StopPreviewTimer();
  void FadeInDone();
  void PauseFadeDone();
  void StopFadeDone();
  void CrossFadeOutDone() { crossFadeOutTweener_.reset(); }
  void CrossFadeInDone() { crossFadeInTweener_.reset(); }
  void PreviewFadeOutDone();
  void StopBoth();

  MusicState currentState_ = MusicState::Stopped;
  float crossFadeTime_ = 0.0f;
  std::shared_ptr<eng::AudioClip> currentSong_;
  float currentSongVolume_ = 1.0f;
  eng::ObjPtr<eng::AudioSource> activeMusicSource_;
  bool musicSourceTransitionScheduled_ = false;
  Fade fadeTweener_;
  Fade crossFadeInTweener_;
  Fade crossFadeOutTweener_;
  std::shared_ptr<KVXTimerBase> previewFadeoutTimer_;
  bool previewStartedStopped_ = false;
  float musicVolume_ = 1.0f;
  rt::LifeToken life_;
};

}  // namespace KVX::Audio
