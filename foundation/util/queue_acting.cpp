#include "foundation/util/queue_acting.h"

#include <algorithm>
#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/ui/selectable.h"

namespace Corvel::Util {

Queue_Acting::Key* Queue_Acting::Find(std::string_view key) {
  auto it = std::find_if(keys_.begin(), keys_.end(), [&](const Key& k) { return k.name == key; });
  return it == keys_.end() ? nullptr : &*it;
}
const Queue_Acting::Key* Queue_Acting::Find(std::string_view key) const {
  auto it = std::find_if(keys_.begin(), keys_.end(), [&](const Key& k) { return k.name == key; });
  return it == keys_.end() ? nullptr : &*it;
}

void Queue_Acting::Add(std::string_view key, std::function<void()> action, float lenth) {
  if (immediately_) {
    if (action) action();
    return;
  }
  Key* entry = Find(key);
  if (entry == nullptr) entry = &keys_.emplace_back(Key{std::string(key), {}, {}});
  entry->queue.push_back(ActingInfo{std::move(action), false, lenth});
}

void Queue_Acting::Update() {
  const auto alive = life_.Watch();
  const float frame = eng::Time::DeltaTime();
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    Key& key = keys_[i];
    if (key.queue.empty()) continue;
    ActingInfo& head = key.queue.front();
    if (head.ActingDone) {
      if (key.timer.OnTime()) {
        key.queue.pop_front();
      } else {
        key.timer.Update(frame);
      }
      continue;
    }
    head.ActingDone = true;
    const float lenth = head.Lenth;
    if (head.Action) {
      const std::function<void()> action = head.Action;  // the action may add to this queue
      action();
      if (alive.expired()) return;
    }
    key.timer.Reset();
    key.timer.SetReqTime(lenth);
  }
}

bool Queue_Acting::IsPlaying() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Key& k) { return !k.queue.empty(); });
}

int Queue_Acting::GetQueueCount(std::string_view key) const {
  const Key* entry = Find(key);
  return entry == nullptr ? 0 : static_cast<int>(entry->queue.size());
}

eng::task::Task<void> Ex_Tween_Awaiter::ToAwaiter(const eng::TweenPtr& tween,
                                                  eng::task::CancellationToken cancellationToken) {
  if (!tween) throw rt::ArgumentNullException("Value cannot be null. (Parameter 'tween')");
  if (!tween->IsPlaying()) {
    if (cancellationToken.IsCancellationRequested()) return eng::task::Task<void>::FromCanceled();
    return eng::task::Task<void>::CompletedTask();
  }
  eng::task::TaskCompletionSource<void> done;
  auto registration = std::make_shared<eng::task::CancellationTokenRegistration>();
  std::function<void()> earlier = tween->OnKillCallback();
  tween->OnKill([earlier = std::move(earlier), done, registration, cancellationToken]() mutable {
    registration->Dispose();
    if (earlier) earlier();
    if (cancellationToken.IsCancellationRequested()) {
      done.TrySetCanceled();
    } else {
      done.TrySetResult();
    }
  });
  const std::weak_ptr<eng::Tween> weak = tween;
  *registration = cancellationToken.Register([weak] {
    if (const auto t = weak.lock()) t->Kill(true);
  });
  return done.Task();
}

eng::task::CancellationToken SetInteractableTokenProvider::GetCancellationToken(
    eng::Selectable* control) {
  if (control == nullptr)
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  return control->GetSceneObject()
      ->GetOrAddComponent<SetInteractableTokenProvider>()
      ->CancellationToken();
}

eng::task::CancellationToken SetInteractableTokenProvider::CancellationToken() {
  Cancel();
  _cts.emplace();
  return _cts->Token();
}

void SetInteractableTokenProvider::Cancel() {
  if (!_cts) return;
  eng::task::CancellationTokenSource source = *_cts;
  _cts.reset();
  if (!source.IsCancellationRequested()) source.Cancel();
  source.Dispose();
}

void SetInteractableTokenProvider::OnDestroy() {
  Cancel();
}

}  // namespace Corvel::Util
