// The push-messaging service's stand-in: it holds the device's push token and answers the
// commands the notification plug-in sends it. Nothing leaves the device; a test scripts what a
// command does (the token it leaves behind, how long it takes, a failure). An unscripted
// command completes at once and changes nothing, as a platform without push messages would.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace eng::sdk {

class NotificationSdk {
 public:
  struct CommandScript {
    // The token held once the command has completed; "" keeps the current one.
    std::string tokenAfter;
    // Game time the command takes before it completes.
    double delaySeconds = 0;
    // When not empty, the command fails with this message (rt::Exception).
    std::string failure;
  };

  // A received push message: its type, its sender and, when it carries one, the
  // notification part with its title and body.
  struct Notification {
    std::string Title;
    std::string Body;
  };
  struct Message {
    std::string MessageType;
    std::string From;
    std::optional<Notification> Notification_;
  };
  // sender: the stand-in that received the message.
  using MessageListener = std::function<void(const void* sender, const Message& message)>;

  NotificationSdk();

  // Listeners of received messages, told in the order they were added; the id removes one.
  // A listener may add or remove listeners (itself too) and drop the stand-in while it is
  // told: a removed listener is not told again, one added meanwhile waits for the next message.
  int AddMessageListener(MessageListener listener);
  void RemoveMessageListener(int id);
  // What the platform does when a message arrives: every listener is told.
  void ReceiveMessage(const Message& message);

  // The current push token; "" while none has been obtained.
  const std::string& Token() const;
  void SetToken(std::string token);

  void ScriptCommand(const std::string& command, CommandScript script);
  // Sends a command by name and completes when the service has answered. The stand-in may be
  // dropped while a command waits; the command still completes.
  task::Task<void> SendCommand(std::string command);
  // The commands sent so far, oldest first.
  std::vector<std::string> Commands() const;

  // Shared with the commands under way, which outlive the stand-in.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace eng::sdk
