// The one call the profile popups make into the event queue, which sits above the account
// screens: a shortcut that leaves the popup for another screen first drops the queued and the
// running events, so none of them opens over the screen the player asked for. The composition
// root fills the port at start-up.
#pragma once

#include <memory>

namespace Corvel::Account {

class IEventQueuePort {
 public:
  virtual ~IEventQueuePort() = default;
  // Drops every queued event and cancels the running one.
  virtual void CancelAll() = 0;
};

class EventQueuePort {
 public:
  EventQueuePort() = delete;
  static void Set(std::shared_ptr<IEventQueuePort> port);
  // Null until filled.
  static IEventQueuePort* Get();

  // The port's CancelAll; without a port nothing is cancelled: false, with a logged error.
  static bool CancelAll();
};

}  // namespace Corvel::Account
