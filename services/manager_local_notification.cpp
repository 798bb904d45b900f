#include "services/manager_local_notification.h"

#include <algorithm>

#include "engine/runtime/exception.h"
#include "engine/tasks/frame_waits.h"

namespace Corvel::Plugins {

eng::task::Task<void> Manager_Local_Notification::NotificationAuthorizationRequest() {
  ++_authorizationRequests;
  co_await eng::task::NextFrame();
}

void Manager_Local_Notification::RequireInitialized() const {
  if (!_initialized) throw rt::InvalidOperationException("Must call Initialize() first.");
}

bool Manager_Local_Notification::ContainNotification(int32_t id) const {
  RequireInitialized();
  return std::any_of(_pending.begin(), _pending.end(), [id](const Local_Notification& n) { return n.Id == id; });
}

void Manager_Local_Notification::CancelNotification(int32_t id) {
  RequireInitialized();
  std::erase_if(_pending, [id](const Local_Notification& n) { return n.Id == id; });
}

void Manager_Local_Notification::CancelAllNotifications() {
  RequireInitialized();
  _pending.clear();
}

int32_t Manager_Local_Notification::SendNotification(std::optional<int32_t> id, std::string title, std::string body,
                                                     std::optional<double> delaySeconds, bool repeat) {
  RequireInitialized();
  if (title.empty() && body.empty()) return -1;
  const int32_t useId = id.value_or(_nextId++);
  std::erase_if(_pending, [useId](const Local_Notification& n) { return n.Id == useId; });
  _pending.push_back({useId, std::move(title), std::move(body), delaySeconds.value_or(0.0), repeat});
  return useId;
}

}  // namespace Corvel::Plugins
