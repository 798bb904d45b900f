// Passes push messages received from the push-messaging service on to the listeners that
// want them, in the order they were added. A listener throwing, or adding or removing
// listeners while it is called, ends the delivery with a failure that reaches the caller of
// OnMessagingReceive; a destroyed listener is never called.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/life_token.h"
#include "foundation/core/singleton_mono.h"

namespace Corvel::App {

// The push-messaging plug-in's received-message record.
struct FirebaseMessage {
  std::string From;
  std::string MessageType;
  std::string NotificationTitle;
  std::string NotificationBody;
};
struct MessageReceivedEventArgs {
  FirebaseMessage Message;
};

class IFirebaseMessagingListener {
 public:
  virtual ~IFirebaseMessagingListener() = default;
  // sender: the object that raised the message event.
  virtual void OnReceive(const void* sender,
                         const MessageReceivedEventArgs& messageReceivedEventArgs) = 0;

  std::weak_ptr<const void> ListenerLife() const { return life_.Watch(); }

 private:
  rt::LifeToken life_;
};

class Manager_Firebase_Messaging_Receive
    : public ::Util::Runtime::SingletonMono<Manager_Firebase_Messaging_Receive> {
 public:
  // Appends the listener unless it is listed already.
  void AddListener(IFirebaseMessagingListener* listener);
  // Removes its first occurrence; nothing when absent.
  void RemoveListener(IFirebaseMessagingListener* listener);
  // The message-received handler: OnReceive on every listener, in list order. Throws what a
  // listener throws, and rt::InvalidOperationException when a listener changed the list.
  void OnMessagingReceive(const void* sender,
                          const MessageReceivedEventArgs& messageReceivedEventArgs);

  std::size_t ListenerCount() const { return _listeners.size(); }

 private:
  struct Entry {
    IFirebaseMessagingListener* listener = nullptr;
    std::weak_ptr<const void> life;
  };
  std::vector<Entry> _listeners;
  // Counts the changes of the list, so a walk knows the list changed under it.
  unsigned _version = 0;
  rt::LifeToken life_;
};

}  // namespace Corvel::App
