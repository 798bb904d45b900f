/*
 * Plays scripted answers to commands and hands incoming messages to registered listeners. The
 * object is a thin handle on a shared state block, which running commands and message delivery
 * also hold, so both can finish after the handle is gone. A script stays in force for each later
 * send of its command until it is replaced.
 */
#include "engine/sdk/notification_sdk.h"

#include <map>

#include "engine/runtime/exception.h"
#include "engine/tasks/frame_waits.h"

namespace eng::sdk {

struct NotificationSdk::State {
  std::string token;
  std::map<std::string, CommandScript, std::less<>> scripts;
  std::vector<std::string> commands;
  std::vector<std::pair<int, MessageListener>> listeners;
  int nextListener = 1;
};

namespace {

// Holds the state, never the stand-in: the owner may go while this waits.
task::Task<void> RunCommand(std::shared_ptr<NotificationSdk::State> state,
                            NotificationSdk::CommandScript script) {
  if (script.delaySeconds > 0) co_await task::Delay(script.delaySeconds);
  // The failure is thrown after the delay and before the token changes: a script with a 2 second
  // delay, a failure and a new token waits, throws and keeps the old token.
  if (!script.failure.empty()) throw rt::Exception(script.failure);
  if (!script.tokenAfter.empty()) state->token = script.tokenAfter;
}

}  // namespace

NotificationSdk::NotificationSdk() : state_(std::make_shared<State>()) {}

const std::string& NotificationSdk::Token() const {
  return state_->token;
}
void NotificationSdk::SetToken(std::string token) {
  state_->token = std::move(token);
}

void NotificationSdk::ScriptCommand(const std::string& command, CommandScript script) {
  state_->scripts[command] = std::move(script);
}

task::Task<void> NotificationSdk::SendCommand(std::string command) {
  // This method is not a coroutine, so the command is recorded at the call itself, whether or not
  // the task is awaited.
  state_->commands.push_back(command);
  const auto found = state_->scripts.find(command);
  if (found == state_->scripts.end()) return task::CompletedTask();
  // The script is passed by value, so scripting the command again does not alter one under way.
  return RunCommand(state_, found->second);
}

std::vector<std::string> NotificationSdk::Commands() const {
  return state_->commands;
}

int NotificationSdk::AddMessageListener(MessageListener listener) {
  // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
  // listener.
  const int id = state_->nextListener++;
  state_->listeners.emplace_back(id, std::move(listener));
  return id;
}

void NotificationSdk::RemoveMessageListener(int id) {
  auto& listeners = state_->listeners;
  for (auto it = listeners.begin(); it != listeners.end(); ++it) {
    if (it->first == id) {
      listeners.erase(it);
      return;
    }
  }
}

void NotificationSdk::ReceiveMessage(const Message& message) {
  // The state is held across the call-outs: a listener may drop the stand-in.
  const std::shared_ptr<State> state = state_;
  const void* sender = this;
  // The ids are copied first because listeners may change the list while being told. With 1, 2, 3
  // registered, if 1 removes 2 and adds 4, this message reaches 1 and 3.
  std::vector<int> ids;
  for (const auto& entry : state->listeners) ids.push_back(entry.first);
  for (int id : ids) {
    // Calling a copy keeps the function alive even when the listener removes itself or an addition
    // reallocates the vector.
    MessageListener listener;
    for (const auto& entry : state->listeners) {
      if (entry.first == id) listener = entry.second;
    }
    // Removed by an earlier listener: skipped.
    if (listener) listener(sender, message);
  }
}

}  // namespace eng::sdk
