// The settings of one sound (an audio hook), sets of hooks, and the handle of a playing
// sound (an audio request). Hooks are shared objects: the manager keys its bookkeeping by
// hook, so screens hold them as std::shared_ptr.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/runtime/delegate.h"
#include "framework/core/collections/array_extensions.h"
#include "framework/core/collections/list_extensions.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"

namespace KVX::Audio {

class KVXAudioRequest;
using KVXAudioCallback = rt::Delegate<void()>;
using KVXAudioRequestPtr = std::shared_ptr<KVXAudioRequest>;

class KVXAudioHook : public std::enable_shared_from_this<KVXAudioHook> {
 public:
  KVXAudioHook() = default;
  KVXAudioHook(std::shared_ptr<eng::AudioClip> argClip, bool argKeepInMemory)
      : _clip(std::move(argClip)), _keepInMemory(argKeepInMemory) {}
  virtual ~KVXAudioHook() = default;

  std::shared_ptr<eng::AudioClip> _clip;
  float _volume = 1.0f;
  float _pitchShift = 0.0f;
  int32_t _maxInstances = 0;
  bool _keepInMemory = false;

  virtual const std::shared_ptr<eng::AudioClip>& clip() const { return _clip; }
  float volume() const { return _volume; }
  float pitch() const { return 1.0f + _pitchShift; }
  int32_t maxInstances() const { return _maxInstances; }
  bool limitInstances() const { return _maxInstances > 0; }
  bool keepInMemory() const { return _keepInMemory; }
  void SetKeepInMemory(bool value) { _keepInMemory = value; }

  // After loading from the serialized form: a volume of exactly 0 becomes 1.
  void OnAfterDeserialize() {
    if (_volume == 0.0f) _volume = 1.0f;
  }

  // The manager's PlayAudioHook for this hook (none without a manager; the callback then
  // runs at once).
  KVXAudioRequestPtr Play(KVXAudioCallback argOnComplete = nullptr, float argDelay = 0.0f,
                          int32_t argNumTimesToPlay = 1);
  void Preload(bool argLoadIfSoundDisabled = false);
  void LoadClip();
  // A clip exists and its audio data is loaded or being loaded.
  bool IsClipLoaded() const;
  void UnloadClip();
};

using KVXAudioHookPtr = std::shared_ptr<KVXAudioHook>;

namespace KVXAudioHookExtensions {
// None for an empty hook (the callback is not called); else the hook's Play.
KVXAudioRequestPtr PlayNullCheck(const KVXAudioHookPtr& argHook,
                                 KVXAudioCallback argOnComplete = nullptr, float argDelay = 0.0f,
                                 int32_t argNumTimesToPlay = 1);
}  // namespace KVXAudioHookExtensions

enum class KVXAudioHookSetPlayMode : int32_t { Random = 0, RandomNoRepeat = 1, Sequence = 2 };

template <class T = KVXAudioHook>
class KVXAudioHookSetBase : public std::enable_shared_from_this<KVXAudioHookSetBase<T>> {
 public:
  using Member = std::shared_ptr<T>;

  KVXAudioHookSetPlayMode _playMode = KVXAudioHookSetPlayMode::Random;
  int32_t _maxInstances = 0;
  float _minDelayBetweenInstances = 0.0f;
  // Shared so that the choice order kept per array (framework core) follows this set.
  std::shared_ptr<std::vector<Member>> _audioHooks = std::make_shared<std::vector<Member>>();

  KVXAudioHookSetPlayMode playMode() const { return _playMode; }
  int32_t maxInstances() const { return _maxInstances; }
  bool limitInstances() const { return _maxInstances > 0; }
  float minDelayBetweenInstances() const { return _minDelayBetweenInstances; }
  const std::vector<Member>& audioHooks() const { return *_audioHooks; }
  const Member& operator[](size_t index) const { return (*_audioHooks)[index]; }
  bool Holds(const KVXAudioHook* hook) const {
    for (const Member& member : *_audioHooks) {
      if (member.get() == hook) return true;
    }
    return false;
  }

  KVXAudioRequestPtr Play(KVXAudioCallback argOnComplete = nullptr, float argDelay = 0.0f,
                          int32_t argNumTimesToPlay = 1);

  Member SelectNextElement() {
    if (_audioHooks->size() == 1) return _audioHooks->front();
    switch (_playMode) {
      case KVXAudioHookSetPlayMode::Random:
        return ArrayExtensions::GetNextRandomElement(_audioHooks, false, false);
      case KVXAudioHookSetPlayMode::RandomNoRepeat:
        return ArrayExtensions::GetNextRandomElement(_audioHooks, true, false);
      case KVXAudioHookSetPlayMode::Sequence:
        return ListExtensions::GetNextElement(_audioHooks);
    }
    return nullptr;
  }
  void ResetPlaySequence() {
    if (_playMode == KVXAudioHookSetPlayMode::Sequence) {
      ListExtensions::ResetGetNextElement(_audioHooks);
    } else {
      ArrayExtensions::ResetGetNextRandomElement(_audioHooks);
    }
  }
};

using KVXAudioHookSet = KVXAudioHookSetBase<KVXAudioHook>;

// A pooled voice: the audio source the manager lends to one request at a time.
struct KVXAudioVoice {
  eng::ObjPtr<eng::AudioSource> source;
};

class KVXAudioRequest : public std::enable_shared_from_this<KVXAudioRequest>,
                        public KVXISequenceAudioRequest {
 public:
  static constexpr int32_t INFINITE_LOOP = -1;

  KVXAudioRequest(KVXAudioHookPtr argHook, std::shared_ptr<KVXAudioVoice> argSource,
                  int32_t argNumTimesToPlay, KVXAudioCallback argOnPlayed, float argDelay)
      : requestedHook(std::move(argHook)),
        usedAudioSource(std::move(argSource)),
        timesToPlay(argNumTimesToPlay),
        onAudioHookPlayed(std::move(argOnPlayed)),
        remainingDelay(argDelay) {}

  KVXAudioHookPtr requestedHook;
  std::shared_ptr<KVXAudioVoice> usedAudioSource;
  int32_t timesToPlay = 1;
  float timeRemainingUntilLoopClear = 0.0f;
  KVXAudioCallback onAudioHookPlayed;
  float remainingDelay = 0.0f;

  // The voice's audio source while the request holds a live one.
  eng::AudioSource* source() const {
    return usedAudioSource ? usedAudioSource->source.Get() : nullptr;
  }
  bool IsDisposed() const { return requestedHook == nullptr; }
  void Dispose() {
    requestedHook.reset();
    usedAudioSource.reset();
    onAudioHookPlayed = nullptr;
    timesToPlay = 0;
    remainingDelay = 0.0f;
  }

  // A tween (not started) that fades the voice from its volume now to silence over
  // argDuration; it leaves the voice alone once the request has given it back. Without a
  // voice, an idle tweener.
  std::shared_ptr<Animations::KVXGenericTweener> GetVolumeFadeOutTween(float argDuration);

  // A tween sequence this request is attached to stops it through the audio manager, with
  // its completion (nothing without a manager).
  float RemainingStartDelay() const override { return remainingDelay; }
  void StopWithCompletion() override;
};

namespace KVXAudioHookArrayExtensions {
KVXAudioRequestPtr PlayNextRandom(const std::shared_ptr<std::vector<KVXAudioHookPtr>>& array,
                                  bool argReshuffleOnRestart = true,
                                  KVXAudioCallback argOnComplete = nullptr, float argDelay = 0.0f,
                                  int32_t argNumTimesToPlay = 1);
// The same with reshuffling on.
KVXAudioRequestPtr PlayNextRandom(const std::shared_ptr<std::vector<KVXAudioHookPtr>>& array,
                                  KVXAudioCallback argOnComplete, float argDelay = 0.0f,
                                  int32_t argNumTimesToPlay = 1);
void PreloadAll(const std::vector<KVXAudioHookPtr>& array, bool argLoadIfSoundDisabled = false);
}  // namespace KVXAudioHookArrayExtensions

}  // namespace KVX::Audio
