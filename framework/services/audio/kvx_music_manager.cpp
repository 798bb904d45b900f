/*
 * Drives the background music from a per-frame update and from the completions of fades and
 * timers. OnCreate readies the sources, the first update puts a song on the active one and
 * PlayMusic starts it; while it plays, DoUpdate watches the time left and hands over to the other
 * source. Play, pause, stop and preview share fadeTweener_, while song changes use the two
 * cross-fade handles. Fade completions clear their handle, and those of fadeTweener_ also set
 * currentState_. Code that interrupts a fade either ends it with its completion or drops it
 * silently and carries on from the volume it had reached.
 */
#include "framework/services/audio/kvx_music_manager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_clock.h"
#include "engine/core/scene_object.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/collections/array_extensions.h"
#include "framework/ui/animation/kvx_tween_manager.h"

namespace KVX::Audio {

// ---- standard provider ----

std::shared_ptr<eng::AudioClip> KVXStandardMusicProviderSO::GetNextSong() {
  if (!songs || songs->empty()) return nullptr;
  if (songOrder == SongShuffleOrder::Shuffled) {
    ++songsPlayedInCurrentLoop;
    return ArrayExtensions::GetNextRandomElement(songs, true, false);
  }
  // The counter holds how many songs of this pass were given, so the modulo wraps it only when the
  // next pass begins. With 3 songs and a counter of 3, index is 0 and the counter becomes 1.
  const int32_t index = songsPlayedInCurrentLoop % static_cast<int32_t>(songs->size());
  songsPlayedInCurrentLoop = index + 1;
  return (*songs)[static_cast<size_t>(index)];
}

// In sequential order this turns true once the last song has been given and stays so until the
// next GetNextSong wraps the counter. A null or empty list counts as size 0, so it reports true at
// once.
bool KVXStandardMusicProviderSO::NoSongsLeftBeforeLooping() {
  return songsPlayedInCurrentLoop >= static_cast<int32_t>(songs ? songs->size() : 0);
}

void KVXStandardMusicProviderSO::UnloadAllMusicClips() {
  if (!songs) return;
  for (const auto& song : *songs) {
    if (song) song->UnloadAudioData();
  }
}

// ---- manager ----

namespace kvx_music_manager_detail {
constexpr const char* kNoProvider =
    "KVXMusicManager: No music provider set. You must set a music provider!";
}  // namespace kvx_music_manager_detail

// Copies the configuration and the volumes only. State, current song, fades, preview timer and
// life token start fresh, so the copy never holds a handle to a fade that drives the other
// manager; its active source is set in OnCreate.
KVXMusicManager::KVXMusicManager(const KVXMusicManager& other)
    : KVXSingletonManagerBehaviour<KVXMusicManager>(other),
      musicProvider(other.musicProvider),
      fadeTime(other.fadeTime),
      previewFadeTime(other.previewFadeTime),
      loop(other.loop),
      musicSourceA(other.musicSourceA),
      musicSourceB(other.musicSourceB),
      crossFadeTime_(other.crossFadeTime_),
      musicVolume_(other.musicVolume_) {}

void KVXMusicManager::OnCreate() {
  KVXSingletonManagerBehaviour<KVXMusicManager>::OnCreate();
  currentState_ = MusicState::Stopped;
  // Sources that were configured are kept; one is added only where none is set.
  if (!musicSourceA) musicSourceA = GetSceneObject()->AddComponent<eng::AudioSource>();
  if (!musicSourceB) musicSourceB = GetSceneObject()->AddComponent<eng::AudioSource>();
  musicSourceA->SetPlayOnAwake(false);
  musicSourceB->SetPlayOnAwake(false);
  activeMusicSource_ = musicSourceA;
  if (!musicProvider) KVXLogger::LogError(kvx_music_manager_detail::kNoProvider);
}

void KVXMusicManager::SetMusicVolume(float value) {
  musicVolume_ = value;
  // SongLevel multiplies the song's own volume by the music volume: 0.8 and 0.5 give 0.4.
  if (eng::AudioSource* source = activeMusicSource()) source->SetVolume(SongLevel());
}

// Starts a pooled linear tween on the source's volume and returns its handle, which the caller
// must store to be able to interrupt it. A null `done` means that nothing runs at the end, so the
// handle then stays set until other code drops it.
KVXMusicManager::Fade KVXMusicManager::StartFade(float from, float to, eng::AudioSource* source,
                                                 float duration, float delay,
                                                 void (KVXMusicManager::*done)()) {
  using Tweener = Animations::KVXAudioSourceVolumeTweener;
  Tweener::OnTweenCompletedCallback completion;
  if (done != nullptr) {
    // The token is tested before `this` is used, because the tween can outlive the manager.
    completion = [this, done, alive = life_.Watch()] {
      if (!alive.expired()) (this->*done)();
    };
  }
  Fade fade =
      Tweener::GetPooledTween(from, to, source, duration, delay, Tweener::TweenEasing::Linear,
                              std::move(completion), Tweener::PlayStyle::Once, nullptr);
  fade->Start();
  return fade;
}

// With argCallOnComplete the completion may run inside this call, changing currentState_ or even
// destroying the manager. Callers that go on to use members after such a call may therefore have
// to check the life token first. Without a tween manager the fade is ended directly.
void KVXMusicManager::RemoveFade(const Fade& fade, bool argTweenValueToEnd,
                                 bool argCallOnComplete) {
  const Fade held = fade;  // the completion may clear the member it came from
  if (KVXTweenManager* tweens = KVXTweenManager::instance().Get()) {
    tweens->RemoveTweener(held, argTweenValueToEnd, argCallOnComplete);
  } else if (held) {
    held->EndTween(argTweenValueToEnd, argCallOnComplete);
  }
}

void KVXMusicManager::FadeInDone() {
  fadeTweener_.reset();
  currentState_ = MusicState::Playing;
}

void KVXMusicManager::PauseFadeDone() {
  fadeTweener_.reset();
  currentState_ = MusicState::Paused;
  // Pausing waits until the fade has reached silence, and it keeps the song's position for a later
  // UnPause.
  if (eng::AudioSource* source = activeMusicSource()) source->Pause();
}

void KVXMusicManager::StopFadeDone() {
  fadeTweener_.reset();
  currentState_ = MusicState::Stopped;
  if (eng::AudioSource* source = activeMusicSource()) source->Stop();
  if (musicProvider) musicProvider->UnloadAllMusicClips();  // may destroy this manager: last
}

void KVXMusicManager::StopBoth() {
  if (musicSourceA) musicSourceA->Stop();
  if (musicSourceB) musicSourceB->Stop();
}

void KVXMusicManager::StopPreviewTimer() {
  if (previewFadeoutTimer_) {
    previewFadeoutTimer_->Stop();
    previewFadeoutTimer_.reset();
  }
}

void KVXMusicManager::HandleNextSongSetup() {
  if (!musicProvider || !musicProvider->GetNextSong()) return;
  currentSong_ = musicProvider->GetNextSong();
  currentSongVolume_ = musicProvider->GetNextVolume();
  // The song is only placed on the source here. PlayMusic refuses to start while the active source
  // has no clip.
  if (eng::AudioSource* source = activeMusicSource()) {
    source->SetClip(currentSong_);
    source->SetVolume(SongLevel());
  }
}

void KVXMusicManager::DoUpdate(KVXTimeVals) {
  eng::AudioSource* active = activeMusicSource();
  if (active == nullptr) return;
  const std::shared_ptr<eng::AudioClip>& clip = active->Clip();
  // A source that has stopped has nothing left to play: the next song starts at once (its
  // position reads 0 then, which would count as a whole song still to come).
  double remaining = 0.0;
  if (clip && clip->Frequency() > 0 && active->IsPlaying()) {
    // Samples left divided by the sample rate give seconds: 441000 samples at position 396900 and
    // 44100 Hz leave 1.0 s.
    remaining = static_cast<double>(clip->Samples() - active->TimeSamples()) / clip->Frequency();
  }
  if (currentState_ != MusicState::Playing || musicSourceTransitionScheduled_) return;
  // The extra 0.25 s lets the next song be loaded and scheduled before it is due. With a
  // cross-fade of 2 s the change is prepared at under 2.25 s left, and the fade itself still waits
  // until 2 s are left.
  if (!(remaining < crossFadeTime_ + 0.25 || !active->IsPlaying())) return;
  if (!musicProvider) return;

  musicSourceTransitionScheduled_ = true;
  // Must be asked before GetNextSong, which may wrap the provider's counter: after the last of 3
  // songs the counter is 3, but fetching again makes it 1 and the end of the list would go
  // unnoticed.
  bool finishingLastSong = !loop && musicProvider->NoSongsLeftBeforeLooping();
  currentSong_ = musicProvider->GetNextSong();
  currentSongVolume_ = musicProvider->GetNextVolume();
  if (!currentSong_) {
    KVXLogger::LogWarning("KVXMusicManager: the music provider gave no next song; the music stops");
    finishingLastSong = true;
  }
  eng::AudioSource* outgoing = active;
  // From here the other source is the active one, so pause, stop and volume changes act on the
  // incoming song while `outgoing` plays out.
  activeMusicSource_ = activeMusicSource_ == musicSourceA ? musicSourceB : musicSourceA;
  eng::AudioSource* next = activeMusicSource();
  if (next == nullptr) return;
  next->SetClip(currentSong_);
  if (currentSong_) currentSong_->LoadAudioData();
  next->SetTimeSamples(0);

  // The transition flag stays set until just after the outgoing song ends, which keeps later
  // frames from preparing a second change. For a last song, the state also stays Playing until
  // then.
  auto timer = std::make_shared<KVXCountdownTimer>(
      static_cast<float>(remaining + 0.05),
      [this, finishingLastSong, alive = life_.Watch()](KVXTimerBase*) {
        if (alive.expired()) return;
        musicSourceTransitionScheduled_ = false;
        if (finishingLastSong) currentState_ = MusicState::Stopped;
      });
  timer->Start();
  // The last song plays out alone. The other source already holds the following clip, if there was
  // one, so a later PlayMusic can start it.
  if (finishingLastSong) return;

  const float delay = static_cast<float>(std::max(remaining - crossFadeTime_, 0.0));
  if (crossFadeTime_ > 0.0f) {
    // An older cross-fade is completed first so that its completion clears the handle now; run
    // later, it would clear the handle of the new fade.
    if (crossFadeOutTweener_) RemoveFade(crossFadeOutTweener_, true, true);
    crossFadeOutTweener_ = StartFade(outgoing->Volume(), 0.0f, outgoing, crossFadeTime_, delay,
                                     &KVXMusicManager::CrossFadeOutDone);
    if (crossFadeInTweener_) RemoveFade(crossFadeInTweener_, true, true);
    next->SetVolume(0.0f);
    crossFadeInTweener_ = StartFade(0.0f, SongLevel(), next, crossFadeTime_, delay,
                                    &KVXMusicManager::CrossFadeInDone);
  } else {
    next->SetVolume(SongLevel());
  }
  // The start is set on the audio clock with the same delay as the fades, so sound and volume
  // begin together. Without a cross-fade the delay is the whole time left.
  next->PlayScheduled(eng::AudioClock::Now() + delay);
}

void KVXMusicManager::PlayMusic(bool argFadeIn, bool argStartFromBeginning) {
  eng::AudioSource* active = activeMusicSource();
  if (!isMusicEnabled() || active == nullptr || !active->Clip() ||
      currentState_ == MusicState::Playing)
    return;
  if (active->Clip()->LoadState() != eng::AudioDataLoadState::Loaded)
    active->Clip()->LoadAudioData();
  if (argStartFromBeginning) active->SetTime(0.0);
  // A source that is still sounding, as during a fade-out, is left running and only its volume is
  // turned around.
  if (currentState_ == MusicState::Paused) {
    active->UnPause();
  } else if (!active->IsPlaying()) {
    active->Play();
  }
  // Ending the fade-in through FadeInDone clears the handle, so the code below just sets the full
  // level.
  if (currentState_ == MusicState::FadingIn && !argFadeIn) RemoveFade(fadeTweener_, true, true);
  StopPreviewTimer();
  float startVolume = 0.0f;
  // Drops the running fade without its completion; otherwise a pause fade would still pause the
  // source after play was asked for. A fade-out caught at 0.4 turns into a fade-in from 0.4,
  // without a jump.
  if (fadeTweener_) {
    startVolume = fadeTweener_->value;
    RemoveFade(fadeTweener_, false, false);
    fadeTweener_.reset();
  }
  if (argFadeIn) {
    fadeTweener_ =
        StartFade(startVolume, SongLevel(), active, fadeTime, 0.0f, &KVXMusicManager::FadeInDone);
    currentState_ = MusicState::FadingIn;
  } else {
    active->SetVolume(SongLevel());
    currentState_ = MusicState::Playing;
  }
}

void KVXMusicManager::PauseMusic(bool argFadeOut) {
  PauseOrStop(false, argFadeOut);
}

void KVXMusicManager::StopMusic(bool argFadeOut) {
  PauseOrStop(true, argFadeOut);
}

// Shared path of pause and stop. A running cross-fade is wound down first, then the active source
// is either settled at once or faded, with the completion choosing the final state.
void KVXMusicManager::PauseOrStop(bool stop, bool argFadeOut) {
  const std::weak_ptr<const void> alive = life_.Watch();
  if (currentState_ == MusicState::Stopped) return;
  if (!stop && currentState_ == MusicState::Paused) return;
  // Nothing is left to fade when the music is paused, or when a fade-out must be cut short, so the
  // stop takes effect immediately.
  if (stop && (currentState_ == MusicState::Paused ||
               (currentState_ == MusicState::FadingOut && !argFadeOut))) {
    if (fadeTweener_) {
      RemoveFade(fadeTweener_, true, true);
      if (alive.expired()) return;
      fadeTweener_.reset();
    }
    currentState_ = MusicState::Stopped;
    if (eng::AudioSource* source = activeMusicSource()) source->Stop();
    if (musicProvider) musicProvider->UnloadAllMusicClips();
    return;
  }
  StopPreviewTimer();
  // Unloading comes last because it may destroy the manager.
  auto settleWithoutFade = [&] {
    if (stop) {
      currentState_ = MusicState::Stopped;
      StopBoth();
      if (musicProvider) musicProvider->UnloadAllMusicClips();
    } else {
      currentState_ = MusicState::Paused;
      if (eng::AudioSource* source = activeMusicSource()) source->Pause();
    }
  };
  float startVolume = SongLevel();
  if (crossFadeInTweener_) {
    startVolume = crossFadeInTweener_->value;
    // The incoming song keeps the volume it has reached, which becomes the start of the fade-out,
    // and the completion clears the handle.
    RemoveFade(crossFadeInTweener_, false, true);
    if (alive.expired()) return;
    if (!argFadeOut) {
      RemoveFade(crossFadeOutTweener_, true, true);
      if (alive.expired()) return;
      if (currentState_ == MusicState::FadingOut) {
        RemoveFade(fadeTweener_, true, true);
        return;
      }
      settleWithoutFade();
      return;
    }
    // The outgoing song gets a new fade lasting fadeTime, so both songs fall silent together.
    // Halfway through a 3 s cross-fade it would otherwise sound for 1.5 s more, against 0.5 s with
    // the default fadeTime.
    if (crossFadeOutTweener_) {
      const Fade old = crossFadeOutTweener_;
      eng::AudioSource* outgoing = old->target();
      Fade replacement;
      if (outgoing != nullptr) {
        replacement = StartFade(old->value, 0.0f, outgoing, fadeTime, 0.0f,
                                &KVXMusicManager::CrossFadeOutDone);
      }
      RemoveFade(old, false, true);
      if (alive.expired()) return;
      // Stored only after the old fade is removed, since that fade's completion resets this same
      // member.
      crossFadeOutTweener_ = replacement;
    }
    if (currentState_ == MusicState::FadingOut) return;
  } else {
    if (currentState_ == MusicState::FadingOut) {
      if (!argFadeOut) RemoveFade(fadeTweener_, true, true);
      return;
    }
    if (!argFadeOut) {
      settleWithoutFade();
      return;
    }
  }
  if (fadeTweener_) {
    startVolume = fadeTweener_->value;
    RemoveFade(fadeTweener_, false, false);
    fadeTweener_.reset();
  }
  eng::AudioSource* active = activeMusicSource();
  if (active == nullptr) return;
  fadeTweener_ = StartFade(startVolume, 0.0f, active, fadeTime, 0.0f,
                           stop ? &KVXMusicManager::StopFadeDone : &KVXMusicManager::PauseFadeDone);
  currentState_ = MusicState::FadingOut;
}

void KVXMusicManager::PreviewMusic(int32_t argSecondsToPreview) {
  if (!isMusicEnabled()) return;
  if (currentState_ != MusicState::Stopped && currentState_ != MusicState::FadingOut &&
      currentState_ != MusicState::Paused) {
    KVXLogger::LogError("Cannot preview music unless music has been stopped or paused");
    return;
  }
  eng::AudioSource* active = activeMusicSource();
  if (!currentSong_ || active == nullptr) return;
  // Read before the state changes to Previewing; it decides whether the preview ends stopped with
  // the clips unloaded, or paused at its position.
  previewStartedStopped_ = currentState_ == MusicState::Stopped;
  if (previewStartedStopped_) {
    currentSong_->LoadAudioData();
    active->SetClip(currentSong_);
    active->Play();
  } else {
    active->UnPause();
  }
  currentState_ = MusicState::Previewing;
  float startVolume = 0.0f;
  if (fadeTweener_) {
    startVolume = fadeTweener_->value;
    RemoveFade(fadeTweener_, false, false);
    fadeTweener_.reset();
  }
  fadeTweener_ = StartFade(startVolume, SongLevel(), active, previewFadeTime, 0.0f, nullptr);
  StopPreviewTimer();
  // The timer covers the fade-in plus the requested seconds: by default 0.25 + 4 = 4.25 s,
  // followed by a 0.25 s fade-out.
  previewFadeoutTimer_ = std::make_shared<KVXCountdownTimer>(
      previewFadeTime + static_cast<float>(argSecondsToPreview),
      [this, alive = life_.Watch()](KVXTimerBase*) {
        if (alive.expired()) return;
        previewFadeoutTimer_.reset();
        eng::AudioSource* source = activeMusicSource();
        if (source == nullptr) return;
        // The fade-in has no completion to clear its handle, so it is dropped here before the
        // fade-out takes its place.
        if (fadeTweener_) RemoveFade(fadeTweener_, false, false);
        fadeTweener_ = StartFade(source->Volume(), 0.0f, source, previewFadeTime, 0.0f,
                                 &KVXMusicManager::PreviewFadeOutDone);
      });
  previewFadeoutTimer_->Start();
}

void KVXMusicManager::PreviewFadeOutDone() {
  fadeTweener_.reset();
  eng::AudioSource* source = activeMusicSource();
  if (previewStartedStopped_) {
    if (source != nullptr) source->Stop();
    currentState_ = MusicState::Stopped;
    if (musicProvider) musicProvider->UnloadAllMusicClips();
  } else {
    if (source != nullptr) source->Pause();
    currentState_ = MusicState::Paused;
  }
}

void KVXMusicManager::AttemptToLoadMusicProvider(
    const std::shared_ptr<KVXMusicProviderBaseSO>& argMusicProviderBase) {
  if (!argMusicProviderBase) {
    KVXLogger::LogError(
        "KVXMusicManager: Music provider passed is null. You must send a music provider!");
    return;
  }
  if (!ShouldLoadMusicProvider(argMusicProviderBase)) return;
  const std::weak_ptr<const void> alive = life_.Watch();
  // Stopping without a fade makes the old provider unload its own clips while it is still set. A
  // fade would end later, when its completion would unload the clips of the new provider.
  StopMusic(false);
  if (alive.expired()) return;
  musicProvider = argMusicProviderBase;
  HandleNextSongSetup();
}

bool KVXMusicManager::ShouldLoadMusicProvider(
    const std::shared_ptr<KVXMusicProviderBaseSO>& argMusicProviderBase) const {
  if (!musicProvider) {
    KVXLogger::LogError(kvx_music_manager_detail::kNoProvider);
    return false;
  }
  // The provider already in use is not loaded again, so its music goes on undisturbed.
  return musicProvider != argMusicProviderBase;
}

}  // namespace KVX::Audio
