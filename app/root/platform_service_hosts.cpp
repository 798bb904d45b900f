#include "app/root/platform_service_hosts.h"

#include <memory>

#include "account/login/process/process_login.h"
#include "cash/missions/idle_rewards_manager.h"
#include "cash/missions/manager_cash_mission.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "services/notifications/application_local_notification.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::App {

namespace platform_service_hosts {

class AdvertisementHost final : public Plugins::IAdvertisementHost {
 public:
  void SetGameBgmMute(bool mute) override { UIKit::Manager_Sound::Instance().SetGameBgmMute(mute); }
  void CreditWatchedAdvertisement() override {
    if (Manager_CashMission::IsValidInstance()) {
      Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::WatchAdvertisementsDaily,
                                                         1, false);
    }
  }
};

class ReminderConditions final : public LocalNotification::IReminderConditions {
 public:
  bool IsIdleRewardReady() override { return IdleRewardsManager::HasShowRedPoint(); }
  // The base layer's window stack is not asked here yet.
  bool IsPaymentPopupOnTop() override { return false; }
};

}  // namespace platform_service_hosts

void RegisterPlatformServiceHosts() {
  Plugins::Manager_Advertisement::SetHost(
      std::make_shared<platform_service_hosts::AdvertisementHost>());
  Plugins::Manager_Analytics::SetLoginCompleteSource(
      [] { return Account::Process_Login::Instance().IsLoginComplete(); });
  LocalNotification::Application_Local_Notification::SetConditions(
      std::make_shared<platform_service_hosts::ReminderConditions>());
}

}  // namespace Corvel::App
