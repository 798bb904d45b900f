#include "app/root/platform_service_hosts.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "account/login/process/process_login.h"
#include "app/state/manager_firebase_messaging_receive.h"
#include "appcore/scenes/object_application_event.h"
#include "appcore/scenes/settings_misc.h"
#include "cash/mine/popup_ui_cash_mine.h"
#include "cash/missions/idle_rewards_manager.h"
#include "cash/missions/manager_cash_mission.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/info/league_info.h"
#include "engine/sdk/notification_sdk.h"
#include "foundation/ui/ui_manager.h"
#include "framework/core/base/debug_log.h"
#include "outgame/process_outgame.h"
#include "services/ads/manager_applovin.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "services/manager_local_notification.h"
#include "services/notifications/application_local_notification.h"
#include "services/plugins/plugins_log_settings.h"
#include "services/plugins_provider.h"
#include "shop/payment/popup_ui_shop_binding.h"
#include "shop/payment/popup_ui_shop_card_info.h"
#include "shop/payment/popup_ui_shop_payment.h"
#include "tournaments/leaderboard/popup_ui_cash_mine_leaderboard.h"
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

// The miscellaneous settings' colour of event lines, or the default one while no settings
// asset is loaded.
class PluginsLogSettings final : public Plugins::IPluginsLogSettings {
 public:
  std::optional<eng::Color> EventColor() override {
    const auto misc = Settings_Misc::Instance();
    return misc ? misc->EventColor : Settings_Misc().EventColor;
  }
};

class ReminderConditions final : public LocalNotification::IReminderConditions {
 public:
  // With the time since the shared state was last brought up to date.
  bool IsIdleRewardReady() override {
    IdleRewardsManager::CatchUpShared();
    return IdleRewardsManager::HasShowRedPoint();
  }
  // A payment in progress: the base layer's top window is the payment, card-information or
  // card-binding popup.
  bool IsPaymentPopupOnTop() override {
    if (!UIManager::IsValidInstance()) return false;
    UIBase* top = UIManager::Instance()->GetLast(eUILayer::BASE);
    return dynamic_cast<Shop::Popup_UI_Shop_Payment*>(top) ||
           dynamic_cast<Shop::Popup_UI_Shop_Card_Info*>(top) ||
           dynamic_cast<Shop::Popup_UI_Shop_Binding*>(top);
  }
  // The free-roll settlement of the infinite field while it cools down.
  std::optional<rt::DateTime> InfiniteFieldSettlementTime() override {
    const auto* leagues = Leagues();
    const auto field = leagues ? leagues->GetCurrentInfiniteFieldInCooling() : nullptr;
    if (!field || !field->Info_Free_Roll()) return std::nullopt;
    return field->Info_Free_Roll()->settlementDateTime;
  }
  // The player's next opening of the spin field while it cools down.
  std::optional<rt::DateTime> SpinFieldOpeningTime() override {
    const auto* leagues = Leagues();
    if (!leagues || !leagues->GetCurrentSpinFieldInCooling()) return std::nullopt;
    return Data::Manager_Client_Info::Instance().Info_User_Local().LeagueSpinGoNextOpenTime();
  }

 private:
  static const Data::Container_League_Info* Leagues() {
    if (!Data::Manager_Client_Info::IsValidInstance()) return nullptr;
    return Data::Manager_Client_Info::Instance().Container_League_Info().get();
  }
};

// The application-event hub's listeners of the platform services: the reminder rules (first),
// the notification manager's pause handling (after every other listener, so what the earlier
// ones queued in a pause is scheduled and saved in it) and the analytics leave report.
class ReminderRulesListener final : public IApplicationEvent {
 public:
  int32_t Order() const override { return order_; }
  void SetOrder(int32_t order) override { order_ = order; }
  void ApplicationFocus(bool) override {}
  void ApplicationPause(bool isPause) override {
    LocalNotification::Application_Local_Notification::Instance().ApplicationPause(isPause);
  }
  void ApplicationQuit() override {}

 private:
  int32_t order_ = LocalNotification::Application_Local_Notification::Instance().Order;
};

class NotificationManagerListener final : public IApplicationEvent {
 public:
  int32_t Order() const override { return order_; }
  void SetOrder(int32_t order) override { order_ = order; }
  void ApplicationFocus(bool) override {}
  void ApplicationPause(bool isPause) override {
    if (Plugins::Manager_Local_Notification::IsValidInstance())
      Plugins::Manager_Local_Notification::Instance().ApplicationPause(isPause);
  }
  void ApplicationQuit() override {}

 private:
  int32_t order_ = Plugins::Manager_Local_Notification::Instance().Order;
};

// The idle reward's shared state, kept up to date and saved at each pause and at the quit
// whether or not its panel is on screen.
class IdleRewardsListener final : public IApplicationEvent {
 public:
  int32_t Order() const override { return order_; }
  void SetOrder(int32_t order) override { order_ = order; }
  void ApplicationFocus(bool) override {}
  void ApplicationPause(bool isPause) override {
    if (isPause)
      IdleRewardsManager::SaveShared();
    else
      IdleRewardsManager::CatchUpShared();
  }
  void ApplicationQuit() override { IdleRewardsManager::SaveShared(); }

 private:
  int32_t order_ = 0;
};

// The leave report goes out when the application quits, each time it loses the focus and each
// time it is paused; a focus loss and a pause in one gesture make two reports, the second
// adding only the play time between them.
class AnalyticsQuitListener final : public IApplicationEvent {
 public:
  int32_t Order() const override { return order_; }
  void SetOrder(int32_t order) override { order_ = order; }
  void ApplicationFocus(bool hasFocus) override {
    if (!hasFocus) Plugins::Manager_Analytics::OnQuit();
  }
  void ApplicationPause(bool isPause) override {
    if (isPause) Plugins::Manager_Analytics::OnQuit();
  }
  void ApplicationQuit() override { Plugins::Manager_Analytics::OnQuit(); }

 private:
  int32_t order_ = 0;
};

}  // namespace platform_service_hosts

void RegisterPlatformServiceListeners() {
  // Kept for the whole run: the hub holds them by address.
  static platform_service_hosts::ReminderRulesListener rules;
  static platform_service_hosts::NotificationManagerListener notifications;
  static platform_service_hosts::AnalyticsQuitListener analytics;
  static platform_service_hosts::IdleRewardsListener idleRewards;
  Object_Application_Event* hub = Object_Application_Event::Instance();
  if (!hub) return;
  hub->AddListener(&rules);
  hub->AddListener(&notifications);
  hub->AddListener(&analytics);
  hub->AddListener(&idleRewards);
}

void ForwardPushMessages() {
  auto* plugins = Plugins::PluginsProvider::Instance();
  if (!plugins) return;
  std::shared_ptr<eng::sdk::NotificationSdk> service = plugins->GetPushMessageService();
  static std::weak_ptr<eng::sdk::NotificationSdk> hooked;
  if (!service || hooked.lock() == service) return;
  hooked = service;
  service->AddMessageListener([](const void* sender,
                                 const eng::sdk::NotificationSdk::Message& message) {
    MessageReceivedEventArgs args;
    args.Message.From = message.From;
    args.Message.MessageType = message.MessageType;
    if (message.Notification_) {
      args.Message.NotificationTitle = message.Notification_->Title;
      args.Message.NotificationBody = message.Notification_->Body;
    }
    Manager_Firebase_Messaging_Receive* receiver = Manager_Firebase_Messaging_Receive::Instance();
    if (!receiver) return;
    // A listener's failure ends this delivery only: the push service's other listeners are
    // still told.
    try {
      receiver->OnMessagingReceive(sender, args);
    } catch (const std::exception& failure) {
      DebugLog::LogError(std::string("[Manager_Firebase_Messaging_Receive] OnMessagingReceive : ") +
                         failure.what());
    }
  });
}

void InstallAdvertisementPlugin() {
  Plugins::Manager_Advertisement& ads = Plugins::Manager_Advertisement::instance();
  if (ads.HasPlugin()) return;
  ads.SetPlugin(
      Plugins::Factory_Advertisement_Plugin::Create(Plugins::AdvertisementType::AppLovin));
}

void RegisterPlatformServiceHosts() {
  Plugins::Manager_Advertisement::SetHost(
      std::make_shared<platform_service_hosts::AdvertisementHost>());
  // The start-up state starts it (Manager_Advertisement::InitializeAsync).
  InstallAdvertisementPlugin();
  Plugins::PluginsLogSettings::Set(std::make_shared<platform_service_hosts::PluginsLogSettings>());
  Plugins::Manager_Analytics::SetLoginCompleteSource(
      [] { return Account::Process_Login::Instance().IsLoginComplete(); });
  LocalNotification::Application_Local_Notification::SetConditions(
      std::make_shared<platform_service_hosts::ReminderConditions>());
  // The idle reward's gathered time, which the reminder rules ask about, from the start on.
  IdleRewardsManager::LoadShared();
  RegisterPlatformServiceListeners();
  ForwardPushMessages();
  // A prize won in a competition counts towards the cash missions.
  Outgame::Process_Outgame::SetCashMissionHost([] {
    if (Manager_CashMission::IsValidInstance()) {
      Manager_CashMission::Instance()->UpdateCashMission(
          CashMissionType::WinAnAwardInTheCompetition, 1, false);
    }
  });
  // The dig's result and the mine's leaderboard are the cash mine's own popups.
  Outgame::Process_Outgame::SetCashMinePopups(
      {[](int32_t usedPickaxeCount, int32_t score) -> UIKit::UICorvelPopup* {
         return Cash::Popup_UI_Cash_Mine_Mining_Result::Open(usedPickaxeCount, score);
       },
       [](int32_t mineIndex) -> UIKit::UICorvelPopup* {
         return Cash::Popup_UI_Cash_Mine_Leaderboard::Open(mineIndex);
       }});
}

}  // namespace Corvel::App
