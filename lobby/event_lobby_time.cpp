/*
 * Turns frame updates into spaced day checks and passes a day change on to the observers. Start
 * sets the baseline day, Update lets a frame through to Check once the interval has run out, and
 * Check hands the old and new day to Notify. The observer list may hold entries whose object is
 * gone; Notify clears them.
 */
#include "lobby/event_lobby_time.h"

#include <algorithm>

#include "appcore/services/manager_time.h"
#include "engine/core/time.h"
#include "framework/core/base/debug_log.h"

namespace Corvel::App {

namespace {

rt::DateTime CurrentPstDay() {
  return ::Game::Manager_Time::Instance().GetCurrentTimePST().Date();
}

// An expired entry locks to null, so it matches no live observer. The pointer test also tells
// apart two pointers that share one owner but point to different parts of it.
bool Same(const std::weak_ptr<Data::IObserver>& entry,
          const std::shared_ptr<Data::IObserver>& observer) {
  return !entry.owner_before(observer) && !observer.owner_before(entry) && entry.lock() == observer;
}

}  // namespace

void Event_Lobby_Time::AddObserver(const std::shared_ptr<Data::IObserver>& observer) {
  if (!observer) return;
  const bool present = std::any_of(
      _observers.begin(), _observers.end(),
      [&](const std::weak_ptr<Data::IObserver>& entry) { return Same(entry, observer); });
  if (!present) _observers.push_back(observer);
}

void Event_Lobby_Time::RemoveObserver(const std::shared_ptr<Data::IObserver>& observer) {
  auto it = std::find_if(
      _observers.begin(), _observers.end(),
      [&](const std::weak_ptr<Data::IObserver>& entry) { return Same(entry, observer); });
  if (it != _observers.end()) _observers.erase(it);
}

void Event_Lobby_Time::Start() {
  // With zero here, the first Update checks at once if the engine has already run for more than a
  // second.
  _lastCheckTime = 0.0;
  _lastTimePstDay = CurrentPstDay();
}

void Event_Lobby_Time::Update() {
  const double now = eng::Time::TimeSinceStart();
  if (now - _lastCheckTime <= intervalTimeSec) return;
  _lastCheckTime = now;
  Check();
}

void Event_Lobby_Time::Check() {
  const rt::DateTime today = CurrentPstDay();
  const rt::DateTime previous = _lastTimePstDay;
  // Stored before Notify, so an observer that reads LastTimePstDay or calls Check again sees the
  // new day and sets off no second round.
  _lastTimePstDay = today;
  if ((today - previous).Days() > 0) {
    DebugLog::Log("OnChangeDays::" + previous.ToString() + "->" + today.ToString());
    Notify({previous, today});
  }
}

void Event_Lobby_Time::Notify(const OnChangeDays& change) {
  // Dead entries go first; then each live observer, newest first, from a copy taken now.
  std::erase_if(_observers,
                [](const std::weak_ptr<Data::IObserver>& entry) { return entry.expired(); });
  // These strong references keep each observer alive through the loop, even one that an earlier
  // observer removes. The loop touches no member, so the watcher itself may go meanwhile.
  std::vector<std::shared_ptr<Data::IObserver>> told;
  for (auto it = _observers.rbegin(); it != _observers.rend(); ++it) {
    if (auto observer = it->lock()) told.push_back(std::move(observer));
  }
  for (const auto& observer : told) {
    if (auto* days = dynamic_cast<Data::IObserverGeneric<OnChangeDays>*>(observer.get()))
      days->OnChanged(change);
  }
}

}  // namespace Corvel::App
