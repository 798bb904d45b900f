/*
 * Plays sounds through pooled audio sources and follows each one from request to completion.
 * PlayAudioHook borrows a voice, wraps hook, voice and callback in a request and queues it in
 * requestsToAdd_. DoUpdate moves queued requests into activeRequests_, starts delayed ones, ends
 * loops and notices when a source has stopped. Completion runs the callback, gives the voice back
 * and queues the request in requestsToRemove_, so the lists keep their order until the next
 * update. Callbacks may start or stop sounds or even destroy the manager, so code that runs them
 * checks a life_ watch before touching members again.
 */
#include "framework/services/audio/kvx_audio_manager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/audio/audio_clock.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX::Audio {

// ---- hooks ----

KVXAudioRequestPtr KVXAudioHook::Play(KVXAudioCallback argOnComplete, float argDelay,
                                      int32_t argNumTimesToPlay) {
  KVXAudioManager* manager = KVXAudioManager::instance().Get();
  if (manager == nullptr) {
    if (argOnComplete) argOnComplete();
    return nullptr;
  }
  // shared_from_this needs the hook to be owned by a shared_ptr already; on a stack or plain
  // member hook it throws std::bad_weak_ptr.
  return manager->PlayAudioHook(shared_from_this(), std::move(argOnComplete), argDelay,
                                argNumTimesToPlay);
}

void KVXAudioHook::Preload(bool argLoadIfSoundDisabled) {
  if (KVXAudioManager* manager = KVXAudioManager::instance().Get()) {
    manager->PreloadAudioHook(shared_from_this(), argLoadIfSoundDisabled);
  }
}

// Goes through the virtual clip(), so a subclass that supplies its clip another way is loaded
// correctly. A load already in progress is not requested twice, because IsClipLoaded counts
// Loading as loaded.
void KVXAudioHook::LoadClip() {
  if (clip() && !IsClipLoaded()) clip()->LoadAudioData();
}

bool KVXAudioHook::IsClipLoaded() const {
  if (!clip()) return false;
  const eng::AudioDataLoadState state = clip()->LoadState();
  return state == eng::AudioDataLoadState::Loaded || state == eng::AudioDataLoadState::Loading;
}

void KVXAudioHook::UnloadClip() {
  if (clip()) clip()->UnloadAudioData();
}

KVXAudioRequestPtr KVXAudioHookExtensions::PlayNullCheck(const KVXAudioHookPtr& argHook,
                                                         KVXAudioCallback argOnComplete,
                                                         float argDelay,
                                                         int32_t argNumTimesToPlay) {
  if (!argHook) return nullptr;
  return argHook->Play(std::move(argOnComplete), argDelay, argNumTimesToPlay);
}

KVXAudioRequestPtr KVXAudioHookArrayExtensions::PlayNextRandom(
    const std::shared_ptr<std::vector<KVXAudioHookPtr>>& array, bool argReshuffleOnRestart,
    KVXAudioCallback argOnComplete, float argDelay, int32_t argNumTimesToPlay) {
  KVXAudioManager* manager = KVXAudioManager::instance().Get();
  if (manager == nullptr) {
    if (argOnComplete) argOnComplete();
    return nullptr;
  }
  return manager->PlayNextRandomAudioHook(array, argReshuffleOnRestart, std::move(argOnComplete),
                                          argDelay, argNumTimesToPlay);
}

KVXAudioRequestPtr KVXAudioHookArrayExtensions::PlayNextRandom(
    const std::shared_ptr<std::vector<KVXAudioHookPtr>>& array, KVXAudioCallback argOnComplete,
    float argDelay, int32_t argNumTimesToPlay) {
  // The explicit bool selects the other overload; without it the call would resolve to this
  // function again and recurse.
  return PlayNextRandom(array, true, std::move(argOnComplete), argDelay, argNumTimesToPlay);
}

void KVXAudioHookArrayExtensions::PreloadAll(const std::vector<KVXAudioHookPtr>& array,
                                             bool argLoadIfSoundDisabled) {
  for (const KVXAudioHookPtr& hook : array) {
    // Empty slots in the array are skipped.
    if (hook) hook->Preload(argLoadIfSoundDisabled);
  }
}

// ---- requests ----

void KVXAudioRequest::StopWithCompletion() {
  if (KVXAudioManager* manager = KVXAudioManager::instance().Get())
    manager->StopRequest(shared_from_this(), true);
}

std::shared_ptr<Animations::KVXGenericTweener> KVXAudioRequest::GetVolumeFadeOutTween(
    float argDuration) {
  using Tweener = Animations::KVXGenericTweener;
  if (source() == nullptr) return std::make_shared<Tweener>();
  // The starting volume is read when the tween is created, not when it starts, so later volume
  // changes are overwritten by the fade.
  const float startVolume = source()->Volume();
  // Weak references keep a tween that outlives the sound from holding the request or its voice
  // alive.
  std::weak_ptr<KVXAudioRequest> request = weak_from_this();
  std::weak_ptr<KVXAudioVoice> voice = usedAudioSource;
  return std::make_shared<Tweener>(
      [request, voice, startVolume](float lerp, bool) {
        // Only while this request still holds the voice: a voice given back may already
        // play another sound.
        const std::shared_ptr<KVXAudioRequest> owner = request.lock();
        const std::shared_ptr<KVXAudioVoice> held = voice.lock();
        if (!owner || !held || owner->usedAudioSource != held) return;
        if (eng::AudioSource* source = held->source.Get()) {
          // With a start volume of 0.8, a lerp of 0.25 gives 0.8 * 0.75 = 0.6. The clamp keeps a
          // lerp above 1 from producing a negative volume.
          source->SetVolume(startVolume * (1.0f - std::clamp(lerp, 0.0f, 1.0f)));
        }
      },
      argDuration, 0.0f, Tweener::TweenEasing::Linear, nullptr, Tweener::PlayStyle::Once, nullptr,
      Tweener::NO_RUNTIME_LIMIT);
}

// ---- manager ----

KVXAudioManager::KVXAudioManager(const KVXAudioManager& other)
    : KVXSingletonManagerBehaviour<KVXAudioManager>(other),
      audioUnloadTimeoutDuration(other.audioUnloadTimeoutDuration) {}

void KVXAudioManager::OnCreate() {
  KVXSingletonManagerBehaviour<KVXAudioManager>::OnCreate();
  BuildPool();
}

void KVXAudioManager::OnDestroy() {
  // Clears the singleton only if it still points here, so destroying a second manager leaves the
  // current one registered.
  if (instance().Get() == this) SetInstance(nullptr);
}

void KVXAudioManager::BuildPool() {
  // Returns a voice to a neutral state: stopped, without a clip, full volume, normal pitch, no
  // loop. This drops the reference to the last clip and any volume a fade left behind. A voice
  // whose source has been destroyed is left alone.
  auto clean = [](const std::shared_ptr<KVXAudioVoice>& voice) {
    if (eng::AudioSource* source = voice->source.Get()) {
      source->Stop();
      source->SetClip(nullptr);
      source->SetVolume(1.0f);
      source->SetPitch(1.0f);
      source->SetLoop(false);
    }
  };
  audioSourcePool_.Init(
      [this] {
        auto voice = std::make_shared<KVXAudioVoice>();
        // Sources are components on the manager's own scene object, so they share its lifetime;
        // voices refer to them through an ObjPtr, which is why users test source() for null.
        eng::AudioSource* source = GetSceneObject()->AddComponent<eng::AudioSource>();
        source->SetPlayOnAwake(false);
        voice->source = source;
        ++voicesCreated_;
        return voice;
      },
      [](const std::shared_ptr<KVXAudioVoice>& voice) { eng::Destroy(voice->source); }, clean,
      clean);
}

// A completed request stays in its list until the next DoUpdate, so loops over the lists use this
// to pass over it.
bool KVXAudioManager::IsToBeRemoved(const KVXAudioRequest* request) const {
  return std::any_of(requestsToRemove_.begin(), requestsToRemove_.end(),
                     [request](const KVXAudioRequestPtr& r) { return r.get() == request; });
}

// Counts both running and just queued requests, so several plays within one frame respect the
// limit. Disposed requests have no hook and do not count. Counting stops at limit, since callers
// only need to know whether it was reached.
int32_t KVXAudioManager::CountRequests(const HookTest& test, int32_t limit) const {
  int32_t count = 0;
  for (const auto* list : {&activeRequests_, &requestsToAdd_}) {
    for (const KVXAudioRequestPtr& request : *list) {
      if (request->requestedHook && test(request->requestedHook.get()) && ++count >= limit)
        return count;
    }
  }
  return count;
}

// Delay a new sound needs to keep minDelay from others matching test. Queued requests are spaced
// in steps: with minDelay 0.1 and two queued, the result is 0.2. Otherwise the most recently
// started source decides: at playback time 0.03 the result is 0.07, and 0 once minDelay has passed
// or nothing matches.
float KVXAudioManager::SpacingDelay(const HookTest& test, float minDelay) const {
  int32_t starting = 0;
  for (const KVXAudioRequestPtr& request : requestsToAdd_) {
    if (request->requestedHook && test(request->requestedHook.get())) ++starting;
  }
  if (starting > 0) return minDelay * static_cast<float>(starting);
  double smallest = std::numeric_limits<double>::max();
  bool found = false;
  for (const KVXAudioRequestPtr& request : activeRequests_) {
    eng::AudioSource* source = request->source();
    if (request->requestedHook && test(request->requestedHook.get()) && source != nullptr) {
      smallest = std::min(smallest, source->Time());
      found = true;
    }
  }
  return found ? std::max(minDelay - static_cast<float>(smallest), 0.0f) : 0.0f;
}

bool KVXAudioManager::CanPlayAudioHook(const KVXAudioHookPtr& argAudioHook) const {
  if (!argAudioHook || !argAudioHook->clip()) return false;
  if (!argAudioHook->limitInstances()) return true;
  const KVXAudioHook* hook = argAudioHook.get();
  return CountRequests([hook](const KVXAudioHook* h) { return h == hook; },
                       argAudioHook->maxInstances()) < argAudioHook->maxInstances();
}

KVXAudioRequestPtr KVXAudioManager::PlayAudioHook(const KVXAudioHookPtr& argAudioHookToPlay,
                                                  KVXAudioCallback argOnComplete, float argDelay,
                                                  int32_t argNumTimesToPlay) {
  // A refused play still runs the callback, at once, so a caller waiting for the end of the sound
  // is not left hanging. This covers disabled audio, a missing hook or clip, and a reached
  // instance limit.
  if (!isAudioEnabled() || !CanPlayAudioHook(argAudioHookToPlay)) {
    if (argOnComplete) argOnComplete();
    return nullptr;
  }
  // The hook is in use again, so its unload countdown is cancelled; otherwise DoUpdate could
  // unload the clip while it plays.
  if (pendingTimeouts_.erase(argAudioHookToPlay) > 0) GeneratePendingTimeoutKeys();
  std::shared_ptr<KVXAudioVoice> voice = audioSourcePool_.Fetch();
  auto request = std::make_shared<KVXAudioRequest>(
      argAudioHookToPlay, std::move(voice), argNumTimesToPlay, std::move(argOnComplete), argDelay);
  // This per-hook list lets SettleRequest recognise the hook's last request and start the unload
  // countdown.
  hookRequests_[argAudioHookToPlay].push_back(request);
  requestsToAdd_.push_back(request);
  // Without a delay the sound starts here instead of waiting for the next update; a delayed
  // request is started by DoUpdate.
  if (request->remainingDelay <= 0.0f) DoPlayRequest(request);
  return request;
}

// Configures the voice from the hook and starts it, either now or at a time on the audio clock.
// Does nothing for a disposed request or a destroyed source.
void KVXAudioManager::DoPlayRequest(const KVXAudioRequestPtr& request) {
  const KVXAudioHookPtr& hook = request->requestedHook;
  eng::AudioSource* source = request->source();
  if (!hook || source == nullptr) return;
  const std::shared_ptr<eng::AudioClip>& clip = hook->clip();
  if (clip && !hook->IsClipLoaded()) clip->LoadAudioData();
  const double startTime = eng::AudioClock::Now() + std::max(request->remainingDelay, 0.0f);
  source->SetClip(clip);
  source->SetLoop(request->timesToPlay == KVXAudioRequest::INFINITE_LOOP ||
                  request->timesToPlay > 1);
  if (request->timesToPlay > 1) {
    // The loop is cleared half-way through the last repetition. A delay still to wait is
    // added (the countdown runs from now), never taken away.
    const double length = clip ? clip->Length() : 0.0;
    // Three plays of a 2 second clip give 2 * 2.5 = 5 seconds, midway through the third play,
    // which spans seconds 4 to 6. Clearing the loop there leaves half a clip of margin for uneven
    // frame times on either side.
    request->timeRemainingUntilLoopClear = static_cast<float>(
        std::max(request->remainingDelay, 0.0f) + length * (request->timesToPlay - 0.5));
  }
  source->SetVolume(hook->volume());
  source->SetPitch(hook->pitch());
  if (request->remainingDelay > 0.0f) {
    source->PlayScheduled(startTime);
    // Zeroing the delay marks the request as started; otherwise the next update would count down
    // and schedule it again.
    request->remainingDelay = 0.0f;
  } else {
    source->Play();
  }
}

void KVXAudioManager::PreloadAudioHook(const KVXAudioHookPtr& argHook,
                                       bool argLoadIfSoundDisabled) {
  if (argHook && (isAudioEnabled() || argLoadIfSoundDisabled)) argHook->LoadClip();
}

void KVXAudioManager::UnloadAudioHook(const KVXAudioHookPtr& argHookToUnload) {
  if (argHookToUnload) argHookToUnload->UnloadClip();
}

void KVXAudioManager::StopRequest(const KVXAudioRequestPtr& argRequestToStop,
                                  bool argCallComplete) {
  if (!argRequestToStop) return;
  if (eng::AudioSource* source = argRequestToStop->source();
      source != nullptr && source->IsPlaying())
    source->Stop();
  // Runs even if the source was already silent, so a request that is still waiting for its delay
  // is also completed and its voice returned.
  OnRequestCompleted(argRequestToStop, argCallComplete);
}

// Stops the requests in list, or just those of onlyHook when it is given. Returns false when a
// callback destroyed the manager; list is then gone too and the caller must not touch any member.
bool KVXAudioManager::StopEach(const std::vector<KVXAudioRequestPtr>& list,
                               const KVXAudioHookPtr& onlyHook, bool argCallComplete) {
  const std::weak_ptr<const void> alive = life_.Watch();
  // Goes by index and copies the pointer, because a callback may play a sound and grow
  // requestsToAdd_, which would invalidate iterators and references.
  for (size_t i = 0; i < list.size(); ++i) {
    const KVXAudioRequestPtr request = list[i];
    if (onlyHook && request->requestedHook != onlyHook) continue;
    StopRequest(request, argCallComplete);
    if (alive.expired()) return false;
  }
  return true;
}

void KVXAudioManager::StopRequestsForAudioHook(const KVXAudioHookPtr& argHookToStop,
                                               bool argCallComplete) {
  if (!argHookToStop) return;
  // The second list is only visited if the manager survived the callbacks of the first.
  if (StopEach(requestsToAdd_, argHookToStop, argCallComplete))
    StopEach(activeRequests_, argHookToStop, argCallComplete);
}

void KVXAudioManager::StopAllAudio(bool argCallComplete) {
  if (StopEach(requestsToAdd_, nullptr, argCallComplete))
    StopEach(activeRequests_, nullptr, argCallComplete);
}

// Completes a request at most once; one already disposed or queued for removal is ignored. Returns
// false only when the callback destroyed the manager. The callback runs before the request is
// settled, so during it the request still holds its voice and counts towards its hook's instance
// limit.
bool KVXAudioManager::OnRequestCompleted(const KVXAudioRequestPtr& argCompletedRequest,
                                         bool argCallComplete) {
  if (!argCompletedRequest || argCompletedRequest->IsDisposed() ||
      IsToBeRemoved(argCompletedRequest.get())) {
    return true;
  }
  if (argCallComplete && argCompletedRequest->onAudioHookPlayed) {
    // The callback is taken out first: a second completion from inside it finds none.
    const KVXAudioCallback callback =
        std::exchange(argCompletedRequest->onAudioHookPlayed, nullptr);
    const std::weak_ptr<const void> alive = life_.Watch();
    callback();
    if (alive.expired()) return false;
    // The callback may have completed the request itself (StopRequest on it).
    if (argCompletedRequest->IsDisposed() || IsToBeRemoved(argCompletedRequest.get())) return true;
  }
  SettleRequest(argCompletedRequest);
  return true;
}

void KVXAudioManager::SettleRequest(const KVXAudioRequestPtr& request) {
  // A copy, since Dispose clears the request's own pointer while the hook is still needed as a
  // key.
  const KVXAudioHookPtr hook = request->requestedHook;
  if (auto found = hookRequests_.find(hook); found != hookRequests_.end()) {
    std::vector<KVXAudioRequestPtr>& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), request), list.end());
    if (list.empty() && !hook->keepInMemory()) {
      // Nothing plays this hook any more, so its unload countdown starts from zero. Hooks marked
      // to stay in memory never enter it.
      pendingTimeouts_[hook] = 0.0f;
      GeneratePendingTimeoutKeys();
    }
  }
  audioSourcePool_.Return(std::move(request->usedAudioSource));
  request->Dispose();
  // Only queued here: erasing from activeRequests_ now would shift elements under a loop in
  // DoUpdate or StopEach.
  requestsToRemove_.push_back(request);
}

// DoUpdate walks this copy of the keys so that it can erase from the map on the way. It has to be
// rebuilt whenever a hook enters or leaves pendingTimeouts_.
void KVXAudioManager::GeneratePendingTimeoutKeys() {
  pendingTimeoutKeys_.clear();
  for (const auto& [hook, seconds] : pendingTimeouts_) pendingTimeoutKeys_.push_back(hook);
}

// Advances unload countdowns, then merges the queued additions and removals, then steps the active
// requests. Additions come before removals so that a request both queued and finished since the
// last update is taken out again.
void KVXAudioManager::DoUpdate(KVXTimeVals argTimeVals) {
  const float dt = argTimeVals.deltaRealTime();
  if (!pendingTimeoutKeys_.empty()) {
    bool removed = false;
    for (const KVXAudioHookPtr& hook : pendingTimeoutKeys_) {
      auto found = pendingTimeouts_.find(hook);
      if (found == pendingTimeouts_.end()) continue;
      found->second += dt;
      if (found->second > audioUnloadTimeoutDuration) {
        UnloadAudioHook(hook);
        pendingTimeouts_.erase(found);
        removed = true;
      }
    }
    if (removed) GeneratePendingTimeoutKeys();
  }
  for (KVXAudioRequestPtr& request : requestsToAdd_) {
    if (std::find(activeRequests_.begin(), activeRequests_.end(), request) ==
        activeRequests_.end()) {
      activeRequests_.push_back(std::move(request));
    }
  }
  requestsToAdd_.clear();
  for (const KVXAudioRequestPtr& request : requestsToRemove_) {
    activeRequests_.erase(std::remove(activeRequests_.begin(), activeRequests_.end(), request),
                          activeRequests_.end());
  }
  requestsToRemove_.clear();

  const std::weak_ptr<const void> alive = life_.Watch();
  // Callbacks add to requestsToAdd_, not to this list, so sounds they start are first stepped in
  // the next update. Requests that an earlier callback finished are still listed and are skipped
  // below.
  for (size_t i = 0; i < activeRequests_.size(); ++i) {
    const KVXAudioRequestPtr request = activeRequests_[i];
    if (request->IsDisposed() || IsToBeRemoved(request.get())) continue;
    try {
      if (request->remainingDelay > 0.0f) {
        request->remainingDelay -= dt;
        // Once the remaining wait is short enough, the start is handed to the audio clock, so it
        // does not depend on when the next frame falls. If the frame overshot the delay, the sound
        // starts immediately.
        if (request->remainingDelay > DELAYED_AUDIO_SCHEDULE_TIME) continue;
        DoPlayRequest(request);
      }
      // An endless request never reaches the check for a stopped source; it runs until something
      // stops it.
      if (request->timesToPlay == KVXAudioRequest::INFINITE_LOOP) continue;
      if (request->timesToPlay >= 2) {
        request->timeRemainingUntilLoopClear -= dt;
        if (request->timeRemainingUntilLoopClear < std::numeric_limits<float>::min()) {
          if (eng::AudioSource* source = request->source()) source->SetLoop(false);
          // From here the request counts as a single play: it skips the loop branch and completes
          // when the source falls silent.
          request->timesToPlay = 0;
          continue;
        }
      }
      eng::AudioSource* source = request->source();
      // The end of a sound is found by polling, so its callback runs in the first update after the
      // source stops. A destroyed source also completes the request.
      if (source == nullptr || !source->IsPlaying()) {
        if (!OnRequestCompleted(request, true)) return;
      }
    } catch (const std::exception& failure) {
      // The exception may come from a callback that also destroyed the manager, so this is checked
      // before any member is used.
      if (alive.expired()) return;
      KVXLogger::LogError(failure.what());
      // The request leaves with its voice given back, so neither the voice nor the hook's
      // count is lost.
      if (!request->IsDisposed() && !IsToBeRemoved(request.get())) SettleRequest(request);
    }
  }
}

// ---- sequences ----

void AddAudioHookToSequence(KVXTweenSequencer& sequence, const KVXAudioHookPtr& hook,
                            float argDelay, int32_t argNumTimesToPlay) {
  // The request exists only once the step starts, so both lambdas share this holder. Stopping a
  // step before then, or after a refused play, passes an empty request, which StopRequest ignores.
  auto request = std::make_shared<KVXAudioRequestPtr>();
  sequence.AddStep(
      [hook, argDelay, argNumTimesToPlay, request](std::function<void()> done) {
        KVXAudioManager* manager = KVXAudioManager::instance().Get();
        if (manager == nullptr) {
          // Reports the step as done so that the sequence moves on without sound.
          done();
          return;
        }
        *request = manager->PlayAudioHook(
            hook, [done] { done(); }, argDelay, argNumTimesToPlay);
      },
      [request](bool argCallComplete) {
        if (KVXAudioManager* manager = KVXAudioManager::instance().Get())
          manager->StopRequest(*request, argCallComplete);
      });
}

// ---- particle sounds ----

void KVXParticleAudioBase::Start() {
  // A particle system assigned beforehand is kept; otherwise the one on the same object is used.
  if (!targetParticleSystem) targetParticleSystem = GetComponent<eng::ParticleSystem>();
  AssignAudioHooks();
}

// Infers births and deaths from the change in particle count since the last update, so at most one
// sound plays per update. Going from 10 to 15 plays one birth sound; 3 births and 5 deaths in one
// update leave 8 and play only a death sound.
void KVXParticleAudioBase::Update() {
  eng::ParticleSystem* particles = targetParticleSystem.Get();
  if (particles == nullptr) return;
  const int32_t count = particles->ParticleCount();
  if (!onBirthSoundsHooks.empty() && count > lastUpdateParticleCount) {
    PlayBirthSound();
  } else if (!onDeathSoundsHooks.empty() && count < lastUpdateParticleCount) {
    PlayDeathSound();
  }
  lastUpdateParticleCount = count;
}

void KVXParticleAudioBase::PlayBirthSound() {
  PlayRandomOf(onBirthSoundsHooks);
}
void KVXParticleAudioBase::PlayDeathSound() {
  PlayRandomOf(onDeathSoundsHooks);
}

void KVXParticleAudioBase::PlayRandomOf(const std::vector<KVXAudioHookPtr>& hooks) {
  KVXAudioManager* manager = KVXAudioManager::instance().Get();
  // The empty check must come before the draw, as there would be no valid index to pick.
  if (manager == nullptr || hooks.empty()) return;
  const int32_t index = eng::Random::Range(0, static_cast<int32_t>(hooks.size()));
  manager->PlayAudioHook(hooks[static_cast<size_t>(index)]);
}

}  // namespace KVX::Audio
