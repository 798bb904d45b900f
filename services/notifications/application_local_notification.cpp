#include "services/notifications/application_local_notification.h"

#include <optional>

#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "foundation/util/foundation_ports.h"
#include "services/manager_local_notification.h"

namespace Corvel::LocalNotification {

namespace {

using Type = Data::Data_Local_Notification::eNotificationType;

Data::Container_Local_Notification::Record Pick(Type type) {
  const auto& table = Data::Manager_Table_Data::Instance().Container_Local_Notification();
  return table ? table->GetRandomNotificationData(type, Util::FoundationPorts::GameCode()) : nullptr;
}

// Cancels the pending notification of the type's id; false when the manager cannot be used.
bool CancelPending(Type type) {
  auto& notifications = Plugins::Manager_Local_Notification::Instance();
  if (!notifications.IsInitialized()) return false;
  const auto id = static_cast<int32_t>(type);
  if (notifications.ContainNotification(id)) notifications.CancelNotification(id);
  return true;
}

void Send(Type type, const Data::Data_Local_Notification& row, bool repeat) {
  std::optional<double> delay;
  if (auto interval = row.GetIntervalTime()) delay = interval->TotalSeconds();
  Plugins::Manager_Local_Notification::Instance().SendNotification(
      static_cast<int32_t>(type), Util::FoundationPorts::GetString(row.TITLE),
      Util::FoundationPorts::GetString(row.SHORT_MSG), delay, repeat);
}

}  // namespace

void Application_Local_Notification::ApplicationPause(bool isPause) {
  eng::Log::Info("ApplicationPause");
  GameInvite(isPause);
  GameTipLocalNotification(isPause);
}

void Application_Local_Notification::GameInvite(bool isPause) {
  if (isPause || !Data::Manager_Client_Info::IsValidInstance()) return;
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  if (!account || account->accountUlid.empty()) return;
  auto row = Pick(Type::Invite);
  if (!row || !CancelPending(Type::Invite) || !row->Enable) return;
  Send(Type::Invite, *row, false);
}

void Application_Local_Notification::GameTipLocalNotification(bool isPause) {
  if (!isPause) return;
  auto row = Pick(Type::GameTIP);
  if (!row || !CancelPending(Type::GameTIP) || !row->Enable) return;
  Send(Type::GameTIP, *row, row->Repeat);
}

}  // namespace Corvel::LocalNotification
