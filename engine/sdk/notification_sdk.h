// The push-messaging service's stand-in: it holds the device's push token and answers the
// commands the notification plug-in sends it. Nothing leaves the device; a test scripts what a
// command does (the token it leaves behind, how long it takes, a failure). An unscripted
// command completes at once and changes nothing, as a platform without push messages would.
#pragma once

#include <memory>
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

  NotificationSdk();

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
