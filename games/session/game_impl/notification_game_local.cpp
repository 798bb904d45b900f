#include "games/session/game_impl/notification_game_local.h"

#include "appcore/services/manager_localize.h"
#include "appcore/settings/settings_game.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "framework/core/base/debug_log.h"
#include "services/manager_local_notification.h"

namespace Corvel::App {

namespace {

using Type = Data::Data_Local_Notification::eNotificationType;

Data::Container_Local_Notification::Record Pick(Type group) {
  const auto& table = Data::Manager_Table_Data::Instance().Container_Local_Notification();
  return table
             ? table->GetRandomNotificationData(group, BuildScript::Settings_Game::Instance()->Code)
             : nullptr;
}

void CancelGroup(Type group) {
  auto& notifications = Plugins::Manager_Local_Notification::Instance();
  const auto id = static_cast<int32_t>(group);
  if (notifications.ContainNotification(id)) notifications.CancelNotification(id);
}

void Reschedule(Type group, const Data::Data_Local_Notification& record) {
  CancelGroup(group);
  if (!record.Enable) return;
  std::optional<double> delay;
  if (auto interval = record.GetIntervalTime()) delay = interval->TotalSeconds();
  Plugins::Manager_Local_Notification::Instance().SendNotification(
      static_cast<int32_t>(group), Manager_Localize::Instance().GetString(record.TITLE),
      Manager_Localize::Instance().GetString(record.SHORT_MSG), delay, record.Repeat);
}

}  // namespace

void Notification_Game_Local::NotificationGameResult() {
  if (!Plugins::Manager_Local_Notification::Instance().IsInitialized()) {
    DebugLog::LogWarning("NotificationGameResult: local notifications are not initialised");
    return;
  }
  for (Type group : {Type::GameResult, Type::GetPrize}) {
    if (auto record = Pick(group)) Reschedule(group, *record);
  }
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  if (account && account->IsMember()) {
    CancelGroup(Type::Register);
    return;
  }
  if (auto record = Pick(Type::Register)) Reschedule(Type::Register, *record);
}

void Notification_Game_Local::NotificationContinueGame() {
  // A pause (a switch to the background) must never fail: nothing without the service or
  // the tables.
  auto& notifications = Plugins::Manager_Local_Notification::Instance();
  if (!notifications.IsInitialized() ||
      !::Util::Runtime::Singleton<Data::Manager_Table_Data>::IsValidInstance())
    return;
  const auto record = Pick(Type::ContinueGame);
  if (!record) return;
  CancelGroup(Type::ContinueGame);
  // The reminder is only worth sending after the entry's interval.
  const std::optional<rt::TimeSpan> interval = record->GetIntervalTime();
  if (!interval || !record->Enable) return;
  notifications.SendNotification(static_cast<int32_t>(Type::ContinueGame),
                                 Manager_Localize::Instance().GetString(record->TITLE),
                                 Manager_Localize::Instance().GetString(record->SHORT_MSG),
                                 interval->TotalSeconds(), record->Repeat);
}

}  // namespace Corvel::App
