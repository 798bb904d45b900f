// The one player of sound effects: hooks are played on pooled voices (audio sources on the
// manager's object), counted against their instance limits, delayed (handed to the audio
// clock in their last 0.5 s), repeated, and called back when they end; a clip's audio data
// is unloaded audioUnloadTimeoutDuration seconds after its last request ended.
//
// Completion callbacks may stop sounds, play new ones or destroy the manager: the manager
// touches nothing of itself after a callback that destroyed it.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/runtime/life_token.h"
#include "framework/core/kvx_pool.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/services/audio/kvx_audio_hook.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"

namespace KVX::Audio {

class KVXAudioManager : public KVXSingletonManagerBehaviour<KVXAudioManager> {
 public:
  static constexpr float DELAYED_AUDIO_SCHEDULE_TIME = 0.5f;

  KVXAudioManager() = default;
  KVXAudioManager(const KVXAudioManager& other);

  float audioUnloadTimeoutDuration = 5.0f;

  // A subclass may switch all sound effects off.
  virtual bool isAudioEnabled() const { return true; }

  KVXAudioRequestPtr PlayAudioHook(const KVXAudioHookPtr& argAudioHookToPlay,
                                   KVXAudioCallback argOnComplete = nullptr, float argDelay = 0.0f,
                                   int32_t argNumTimesToPlay = 1);
  template <class T>
  KVXAudioRequestPtr PlayAudioHookSet(
      const std::shared_ptr<KVXAudioHookSetBase<T>>& argAudioHookSetToPlay,
      KVXAudioCallback argOnComplete = nullptr, float argDelay = 0.0f,
      int32_t argNumTimesToPlay = 1) {
    if (isAudioEnabled() && CanPlayFromAudioHookSet(argAudioHookSetToPlay)) {
      const float spacing = GetCurrentMinimumDelayForAudioHookSet(argAudioHookSetToPlay);
      std::shared_ptr<T> member = argAudioHookSetToPlay->SelectNextElement();
      return PlayAudioHook(member, std::move(argOnComplete), std::max(argDelay, spacing),
                           argNumTimesToPlay);
    }
    if (argOnComplete) argOnComplete();
    return nullptr;
  }
  template <class T>
  KVXAudioRequestPtr PlayNextRandomAudioHook(
      const std::shared_ptr<std::vector<std::shared_ptr<T>>>& argAudioHookArray,
      bool argReshuffleOnRestart = true, KVXAudioCallback argOnComplete = nullptr,
      float argDelay = 0.0f, int32_t argNumTimesToPlay = 1) {
    std::shared_ptr<T> next =
        ArrayExtensions::GetNextRandomElement(argAudioHookArray, argReshuffleOnRestart, false);
    return PlayAudioHook(next, std::move(argOnComplete), argDelay, argNumTimesToPlay);
  }

  bool CanPlayAudioHook(const KVXAudioHookPtr& argAudioHook) const;
  template <class T>
  bool CanPlayFromAudioHookSet(
      const std::shared_ptr<KVXAudioHookSetBase<T>>& argAudioHookSet) const {
    if (!argAudioHookSet || argAudioHookSet->audioHooks().empty()) return false;
    if (!argAudioHookSet->limitInstances()) return true;
    return CountRequests([&](const KVXAudioHook* hook) { return argAudioHookSet->Holds(hook); },
                         argAudioHookSet->maxInstances()) < argAudioHookSet->maxInstances();
  }
  template <class T>
  float GetCurrentMinimumDelayForAudioHookSet(
      const std::shared_ptr<KVXAudioHookSetBase<T>>& argAudioHookSet) const {
    if (!argAudioHookSet || argAudioHookSet->audioHooks().empty() ||
        argAudioHookSet->minDelayBetweenInstances() <= 0.0f) {
      return 0.0f;
    }
    return SpacingDelay([&](const KVXAudioHook* hook) { return argAudioHookSet->Holds(hook); },
                        argAudioHookSet->minDelayBetweenInstances());
  }

  void PreloadAudioHook(const KVXAudioHookPtr& argHook, bool argLoadIfSoundDisabled = false);
  void UnloadAudioHook(const KVXAudioHookPtr& argHookToUnload);
  void StopRequest(const KVXAudioRequestPtr& argRequestToStop, bool argCallComplete = true);
  void StopRequestsForAudioHook(const KVXAudioHookPtr& argHookToStop, bool argCallComplete = true);
  void StopAllAudio(bool argCallComplete = true);

  void DoUpdate(KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  // What the manager holds, for callers that show it.
  const std::vector<KVXAudioRequestPtr>& activeRequests() const { return activeRequests_; }
  const std::vector<KVXAudioRequestPtr>& requestsToAdd() const { return requestsToAdd_; }
  // Whether the hook's clip waits to be unloaded.
  bool IsUnloadPending(const KVXAudioHookPtr& hook) const {
    return pendingTimeouts_.contains(hook);
  }
  int32_t VoiceCount() const { return voicesCreated_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  using HookTest = std::function<bool(const KVXAudioHook*)>;
  // Requests of activeRequests then requestsToAdd whose hook passes the test, counted up to
  // `limit` at most.
  int32_t CountRequests(const HookTest& test, int32_t limit) const;
  float SpacingDelay(const HookTest& test, float minDelay) const;
  void BuildPool();
  void DoPlayRequest(const KVXAudioRequestPtr& request);
  // Completes a request; false when a callback destroyed the manager.
  bool OnRequestCompleted(const KVXAudioRequestPtr& argCompletedRequest, bool argCallComplete);
  // Gives back the voice and disposes the request (steps 3 to 5 of completing).
  void SettleRequest(const KVXAudioRequestPtr& request);
  void GeneratePendingTimeoutKeys();
  bool IsToBeRemoved(const KVXAudioRequest* request) const;
  // StopRequest on each of a list, by index; false when the manager was destroyed.
  bool StopEach(const std::vector<KVXAudioRequestPtr>& list, const KVXAudioHookPtr& onlyHook,
                bool argCallComplete);

  KVXPool<KVXAudioVoice> audioSourcePool_;
  std::vector<KVXAudioRequestPtr> requestsToAdd_;
  std::vector<KVXAudioRequestPtr> activeRequests_;
  std::vector<KVXAudioRequestPtr> requestsToRemove_;
  std::unordered_map<KVXAudioHookPtr, std::vector<KVXAudioRequestPtr>> hookRequests_;
  std::unordered_map<KVXAudioHookPtr, float> pendingTimeouts_;
  std::vector<KVXAudioHookPtr> pendingTimeoutKeys_;
  int32_t voicesCreated_ = 0;
  rt::LifeToken life_;
};

template <class T>
KVXAudioRequestPtr KVXAudioHookSetBase<T>::Play(KVXAudioCallback argOnComplete, float argDelay,
                                                int32_t argNumTimesToPlay) {
  KVXAudioManager* manager = KVXAudioManager::instance().Get();
  if (manager == nullptr) {
    if (argOnComplete) argOnComplete();
    return nullptr;
  }
  return manager->PlayAudioHookSet(this->shared_from_this(), std::move(argOnComplete), argDelay,
                                   argNumTimesToPlay);
}

// Adds a sound to a tween sequence as one of its steps: it plays (on the manager of the
// moment) when the sequence starts, ends its step when it completes (at once when refused),
// and a cancelled sequence stops it with StopRequest.
void AddAudioHookToSequence(KVXTweenSequencer& sequence, const KVXAudioHookPtr& hook,
                            float argDelay = 0.0f, int32_t argNumTimesToPlay = 1);

// A component that plays a sound when its particle system's live count rises or falls (one
// sound a frame at most).
class KVXParticleAudioBase : public eng::Behaviour {
 public:
  eng::ObjPtr<eng::ParticleSystem> targetParticleSystem;
  std::vector<KVXAudioHookPtr> onBirthSoundsHooks;
  std::vector<KVXAudioHookPtr> onDeathSoundsHooks;
  int32_t lastUpdateParticleCount = 0;

 protected:
  KVXParticleAudioBase() = default;
  KVXParticleAudioBase(const KVXParticleAudioBase&) = default;
  // Fills the two arrays, once, when the component starts.
  virtual void AssignAudioHooks() = 0;
  virtual void PlayBirthSound();
  virtual void PlayDeathSound();
  void Start() override;
  void Update() override;

 private:
  static void PlayRandomOf(const std::vector<KVXAudioHookPtr>& hooks);
};

}  // namespace KVX::Audio
