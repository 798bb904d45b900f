/*
 * Hands each received message to the registered listeners in turn. Every entry pairs a raw pointer
 * with a life token, so a destroyed listener is passed over. Adding and removing raise a version
 * number, which the delivery loop compares after each call.
 */
#include "app/state/manager_firebase_messaging_receive.h"

#include <algorithm>

#include "engine/runtime/exception.h"

namespace Corvel::App {

void Manager_Firebase_Messaging_Receive::AddListener(IFirebaseMessagingListener* listener) {
  if (listener == nullptr) return;
  const bool listed =
      std::any_of(_listeners.begin(), _listeners.end(),
                  [listener](const Entry& entry) { return entry.listener == listener; });
  // A repeated add leaves the version alone, so it does not disturb a delivery in progress.
  if (listed) return;
  _listeners.push_back(Entry{listener, listener->ListenerLife()});
  ++_version;
}

void Manager_Firebase_Messaging_Receive::RemoveListener(IFirebaseMessagingListener* listener) {
  auto found = std::find_if(_listeners.begin(), _listeners.end(),
                            [listener](const Entry& entry) { return entry.listener == listener; });
  if (found == _listeners.end()) return;
  _listeners.erase(found);
  ++_version;
}

void Manager_Firebase_Messaging_Receive::OnMessagingReceive(
    const void* sender, const MessageReceivedEventArgs& messageReceivedEventArgs) {
  const auto alive = life_.Watch();
  const unsigned version = _version;
  for (std::size_t i = 0; i < _listeners.size(); ++i) {
    // A copy, because the call may change the vector and invalidate a reference into it.
    const Entry entry = _listeners[i];
    if (entry.life.expired()) continue;
    entry.listener->OnReceive(sender, messageReceivedEventArgs);
    // The relay itself went with the call: nothing of it is touched.
    if (alive.expired()) return;
    // Checked after the last listener as well, so its change also throws, though everyone has been
    // called.
    if (_version != version) {
      throw rt::InvalidOperationException(
          "Collection was modified; enumeration operation may not execute.");
    }
  }
}

}  // namespace Corvel::App
