// Counts, per loaded object, how many handles are alive, so that one loaded object serves
// every caller and is freed only when the last handle has gone and a grace period of real
// time has passed; a load within the grace period revives the waiting object.
//
// Each loader keeps one counter per kind of reference: a record type deriving from
// KVXAssetReferenceBase with what the loader needs to free it, and a free function.
//
//   KVXAssetReferenceCounter<FileRef> counter(&FreeFile, 0.1f, false);
//   if (auto ref = counter.GetReferenceAndIncrementForKey(key)) ... else
//   counter.AddReferenceForKey(key, made); counter.DecrementReferenceForKey(key);  // freed by a
//   sweep >= 0.1 s later
//
// Sweeps run from a repeating interval timer on the framework's timer manager (or at once
// when there is none). Whenever the timer goes idle its next firing is put one grace period
// ahead, so the first sweep after a release comes one grace period later however long the
// counter has been busy. A free function that throws is logged and its reference dropped;
// the later ones are still swept. The timer's callback holds only a weak reference to the
// counter, so a counter destroyed while its timer waits (or inside its own free function)
// is never touched again. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/runtime/dictionary.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"

namespace KVX::AssetManagement {

class KVXAssetReferenceBase {
 public:
  virtual ~KVXAssetReferenceBase() = default;

  int32_t refCount = 0;
  std::string refKey;
  float destroyTimestamp = 0.0f;
};

template <class T>
class KVXAssetReferenceCounter {
 public:
  using KVXAssetReferenceBase = AssetManagement::KVXAssetReferenceBase;
  using Reference = std::shared_ptr<T>;
  using DestroyHandler = std::function<void(const Reference&)>;

  static constexpr float DEFAULT_FRAME_BEFORE_DESTRUCTION = 0.1f;

  KVXAssetReferenceCounter(DestroyHandler argOnDestroyReferenceHandler, float argDestroyFrameDelay,
                           bool debugLogCounts)
      : state_(std::make_shared<State>()) {
    state_->doDestroyDelegate = std::move(argOnDestroyReferenceHandler);
    state_->timeBeforeReferenceDestruction = argDestroyFrameDelay;
    state_->logReferenceCounts = debugLogCounts;
    std::weak_ptr<State> weak = state_;
    state_->destructionCheckTimer =
        std::make_shared<KVXIntervalTimer>(argDestroyFrameDelay, [weak](KVXTimerBase* timer) {
          if (std::shared_ptr<State> state = weak.lock()) Sweep(state, timer);
        });
  }
  ~KVXAssetReferenceCounter() {
    // The manager drops a stopped timer; its callback can no longer reach this counter, and
    // a sweep under way (this counter destroyed by its own free function) stops.
    state_->destroyed = true;
    state_->destructionCheckTimer->Stop();
  }
  KVXAssetReferenceCounter(const KVXAssetReferenceCounter&) = delete;
  KVXAssetReferenceCounter& operator=(const KVXAssetReferenceCounter&) = delete;

  float timeBeforeReferenceDestruction() const { return state_->timeBeforeReferenceDestruction; }
  const std::shared_ptr<KVXIntervalTimer>& destructionCheckTimer() const {
    return state_->destructionCheckTimer;
  }
  const std::vector<Reference>& oldAssetReferences() const { return state_->oldAssetReferences; }

  // The reference under the key with its count raised by one; null when there is none.
  Reference GetReferenceAndIncrementForKey(const std::string& argKey) {
    Reference* found = state_->assetReferences.Find(argKey);
    if (found == nullptr) return nullptr;
    (*found)->refCount += 1;
    return *found;
  }
  // Registers the reference with count 1, unless the key is taken (then nothing changes).
  void AddReferenceForKey(const std::string& argKey, Reference argNewReference) {
    if (!argNewReference || state_->assetReferences.ContainsKey(argKey)) return;
    argNewReference->refKey = argKey;
    argNewReference->refCount = 1;
    state_->assetReferences.Add(argKey, std::move(argNewReference));
  }
  void DecrementReferenceForKey(const std::string& argKey) {
    std::shared_ptr<State> state = state_;
    Reference* found = state->assetReferences.Find(argKey);
    if (found == nullptr) return;
    Reference reference = *found;
    reference->refCount -= 1;
    if (reference->refCount != 0) return;
    reference->destroyTimestamp =
        static_cast<float>(eng::Time::UnscaledTime()) + state->timeBeforeReferenceDestruction;
    auto& waiting = state->oldAssetReferences;
    std::erase(waiting, reference);
    waiting.push_back(reference);
    KVXTimerManager* manager = KVXTimerManager::instance().Get();
    if (manager == nullptr) {
      Sweep(state, state->destructionCheckTimer.get());
      return;
    }
    StartTimer(*state, manager);
  }
  int32_t Count() const { return state_->assetReferences.Count(); }
  void ExecuteForEachReference(
      const std::function<void(const Reference&)>& argMethodToExecute) const {
    if (!argMethodToExecute) return;
    for (const auto& [key, reference] : state_->assetReferences) argMethodToExecute(reference);
  }
  void DestructionTimerHandler(KVXTimerBase* argTimer) { Sweep(state_, argTimer); }

 private:
  struct State {
    float timeBeforeReferenceDestruction = DEFAULT_FRAME_BEFORE_DESTRUCTION;
    std::shared_ptr<KVXIntervalTimer> destructionCheckTimer;
    std::vector<Reference> oldAssetReferences;
    rt::Dictionary<std::string, Reference> assetReferences;
    DestroyHandler doDestroyDelegate;
    bool logReferenceCounts = false;
    // The manager the timer was handed to; a new manager (the old one destroyed) gets it anew.
    eng::ObjPtr<KVXTimerManager> timerManager;
    bool destroyed = false;
  };

  static void StartTimer(State& state, KVXTimerManager* manager) {
    KVXIntervalTimer& timer = *state.destructionCheckTimer;
    if (state.timerManager.Get() != manager) {
      timer.SetTimerState(KVXTimerBase::States::NotStarted);
      state.timerManager = manager;
    }
    timer.Start();
  }

  // Frees every waiting reference that is due, in due order, up to the first that is not.
  static void Sweep(const std::shared_ptr<State>& state, KVXTimerBase*) {
    const float now = static_cast<float>(eng::Time::UnscaledTime());
    auto& waiting = state->oldAssetReferences;
    while (!waiting.empty()) {
      Reference first = waiting.front();
      if (first && first->refCount < 1) {
        if (now < first->destroyTimestamp) break;
        // Taken off both lists before the free function runs, so whatever it loads or
        // releases meets a consistent counter.
        waiting.erase(waiting.begin());
        if (Reference* registered = state->assetReferences.Find(first->refKey);
            registered && *registered == first) {
          state->assetReferences.Remove(first->refKey);
        }
        try {
          if (state->doDestroyDelegate) state->doDestroyDelegate(first);
        } catch (const std::exception& failure) {
          KVXLogger::LogExceptionWithDetails("KVXAssetReferenceCounter",
                                             "Failed to free the asset of key " + first->refKey,
                                             failure, true);
        }
        if (state->destroyed) return;
        continue;
      }
      waiting.erase(waiting.begin());
    }
    if (waiting.empty()) {
      KVXIntervalTimer& timer = *state->destructionCheckTimer;
      timer.Pause();
      timer.SetTime(state->timeBeforeReferenceDestruction);
      timer.nextIntervalTime = state->timeBeforeReferenceDestruction * 2.0f;
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace KVX::AssetManagement
