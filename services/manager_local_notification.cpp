#include "services/manager_local_notification.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/exception.h"
#include "engine/sdk/local_notification_sdk.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/util/foundation_ports.h"
#include "services/notifications/application_local_notification.h"

namespace Corvel::Plugins {

namespace manager_local_notification {

using Service = eng::sdk::LocalNotificationSdk;
namespace N = CorvelNotification;

rt::TimeSpan MinimumTime() {
  return rt::TimeSpan::FromSeconds(Manager_Local_Notification::MinimumNotificationTimeSeconds);
}

// 32-bit FNV-1a of the text, top bit cleared.
int32_t GeneratedId(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash & 0x7FFFFFFFu);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

template <class State>
eng::task::Task<void> WaitForAnswer(std::shared_ptr<State> state) {
  // Holds the permission state, never the manager: the manager may go while this waits.
  while (state->status == Manager_Local_Notification::ePermissionStatus::Asking)
    co_await eng::task::NextFrame();
}

}  // namespace manager_local_notification

namespace mln = manager_local_notification;

Manager_Local_Notification::Manager_Local_Notification() = default;
Manager_Local_Notification::~Manager_Local_Notification() {
  if (_frameHook != 0) eng::Engine::RemovePhaseCallback(_frameHook);
}

void Manager_Local_Notification::Initialize() {
  using Channel = CorvelNotification::GameNotificationChannel;
  Initialize({Channel(ChannelId, "Default Game Channel", "Generic notifications"),
              Channel(NewsChannelId, "News Channel", "News feed notifications"),
              Channel(ReminderChannelId, "Reminder Channel", "Reminder notifications")});
}

void Manager_Local_Notification::Initialize(
    const std::vector<CorvelNotification::GameNotificationChannel>& channels) {
  if (_initialized)
    throw rt::InvalidOperationException("NotificationsManager already initialized.");
  _initialized = true;
  pendings_.clear();
  platform_ = std::make_unique<CorvelNotification::Platform_Android_Notifications>();
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const auto& channel = channels[i];
    if (i == 0) platform_->DefaultChannelId = channel.Id;
    mln::Service::Channel registered;
    registered.id = channel.Id;
    registered.name = channel.Name;
    registered.description = channel.Description;
    registered.importance = static_cast<int32_t>(channel.Style);
    registered.canBypassDnd = channel.HighPriority;
    registered.canShowBadge = channel.ShowsBadge;
    registered.enableLights = channel.ShowLights;
    registered.enableVibration = channel.Vibrates;
    if (channel.VibrationPattern) {
      registered.vibrationPattern.emplace(channel.VibrationPattern->begin(),
                                          channel.VibrationPattern->end());
    }
    registered.lockScreenVisibility = static_cast<int32_t>(channel.Privacy);
    mln::Service::RegisterChannel(registered);
  }
  platform_->NotificationReceived =
      [this, alive = life_.Watch()](
          const std::shared_ptr<CorvelNotification::IGameNotification>& delivered) {
        if (!alive.expired()) OnNotificationReceived(delivered);
      };
  if (_frameHook == 0) {
    _frameHook =
        eng::Engine::AddPhaseCallback(eng::FramePhase::Update, [this, alive = life_.Watch()] {
          if (!alive.expired()) Update();
        });
  }
  if (!serializer_) {
    // Without a data folder (a run not configured for saving) nothing survives a restart.
    std::string folder;
    try {
      folder = eng::Application::persistentDataPath();
    } catch (const std::exception& failure) {
      eng::Log::Warning(std::string("[Notification] no data folder: ") + failure.what());
    }
    if (!folder.empty()) {
      serializer_ = std::make_shared<CorvelNotification::Serializer_Default>(
          (std::filesystem::path(folder) / DefaultFilename).string());
    }
  }
  OnForegrounding();
  // The start reports the notification that opened the application.
  LocalNotification::Application_Local_Notification::Instance().PushCheck(false);
}

void Manager_Local_Notification::RequireInitialized() const {
  if (!_initialized) throw rt::InvalidOperationException("Must call Initialize() first.");
}

eng::task::Task<void> Manager_Local_Notification::NotificationAuthorizationRequest() {
  ++_authorizationRequests;
  const std::shared_ptr<Permission> state = permission_;
  if (mln::Service::HasUserAuthorizedPermission(PERMISSION_NOTIFICATION)) {
    state->status = ePermissionStatus::Granted;
    return eng::task::CompletedTask();
  }
  state->status = ePermissionStatus::Asking;
  const std::weak_ptr<Permission> weak = state;
  auto answer = [weak](ePermissionStatus status) {
    return [weak, status](const std::string&) {
      if (const auto alive = weak.lock()) alive->status = status;
    };
  };
  mln::Service::RequestUserPermission(
      PERMISSION_NOTIFICATION,
      {answer(ePermissionStatus::Granted), answer(ePermissionStatus::Denied),
       answer(ePermissionStatus::DontAskAgain)});
  return mln::WaitForAnswer(state);
}

bool Manager_Local_Notification::IsAndroidVersionAbove(int32_t apiLevel) {
  if (eng::Application::platform() != eng::RuntimePlatform::Android) return false;
  return eng::AndroidJavaClass("android.os.Build$VERSION").GetStatic<int32_t>("SDK_INT") >=
         apiLevel;
}

void Manager_Local_Notification::GotoNotificationSetting() {
  if (eng::Application::platform() != eng::RuntimePlatform::Android) {
    // Only Android has a page of the application's notification settings to open.
    eng::Log::Info("[Notification] OpenNotification Settings: no settings page on this platform.");
    return;
  }
  try {
    const auto activity = eng::AndroidJavaClass(eng::kAndroidPlayerClass)
                              .GetStatic<eng::AndroidJavaObject>("currentActivity");
    const std::string packageName = activity.Call<std::string>("getPackageName");
    std::optional<eng::AndroidJavaObject> intent;
    if (IsAndroidVersionAbove(26)) {
      intent.emplace("android.content.Intent",
                     std::string("android.settings.APP_NOTIFICATION_SETTINGS"));
      intent->Call<eng::AndroidJavaObject>(
          "putExtra", std::string("android.provider.extra.APP_PACKAGE"), packageName);
    } else {
      const auto uri =
          eng::AndroidJavaClass("android.net.Uri")
              .CallStatic<eng::AndroidJavaObject>("fromParts", std::string("package"), packageName,
                                                  eng::AndroidJavaObject());
      intent.emplace("android.content.Intent",
                     std::string("android.settings.APPLICATION_DETAILS_SETTINGS"), uri);
    }
    activity.Call("startActivity", *intent);
    eng::Log::Info("[Notification] OpenNotification Settings Completed.");
  } catch (const rt::Exception& e) {
    eng::Log::Error(std::string("[Notification] OpenNotification Settings Error: ") +
                    std::string(e.Message()));
  }
}

bool Manager_Local_Notification::IsNotificationEnabled() {
  return platform_ && platform_->IsNotificationEnabled();
}

bool Manager_Local_Notification::ContainNotification(int32_t id) const {
  return std::any_of(pendings_.begin(), pendings_.end(),
                     [id](const auto& pending) { return pending.Notification->Id() == id; });
}

void Manager_Local_Notification::CancelNotification(int32_t id) {
  RequireInitialized();
  if (!platform_) return;
  platform_->CancelNotification(id);
  const auto found = std::find_if(pendings_.begin(), pendings_.end(), [id](const auto& pending) {
    return pending.Notification->Id() == id;
  });
  if (found != pendings_.end()) pendings_.erase(found);
}

void Manager_Local_Notification::CancelAllNotifications() {
  RequireInitialized();
  if (!platform_) return;
  platform_->CancelAllScheduledNotifications();
  pendings_.clear();
}

void Manager_Local_Notification::DismissNotification(int32_t id) {
  RequireInitialized();
  if (platform_) platform_->DismissNotification(id);
}

void Manager_Local_Notification::DismissAllNotifications() {
  RequireInitialized();
  if (platform_) platform_->DismissAllDisplayedNotifications();
}

std::shared_ptr<CorvelNotification::IGameNotification>
Manager_Local_Notification::GetLastNotification() {
  RequireInitialized();
  return platform_ ? platform_->GetLastNotification() : nullptr;
}

int32_t Manager_Local_Notification::SendNotification(std::optional<int32_t> id, std::string title,
                                                     std::string body,
                                                     std::optional<double> delaySeconds,
                                                     bool repeat) {
  return SendNotification(id, std::move(title), std::move(body), delaySeconds, repeat, std::nullopt,
                          true, true);
}

int32_t Manager_Local_Notification::SendNotification(
    std::optional<int32_t> id, std::string title, std::string body,
    std::optional<double> delaySeconds, bool repeat, std::optional<int32_t> badgeNumber,
    bool shouldAutoCancel, bool reschedule, std::string channelId, std::string smallIcon,
    std::string largeIcon) {
  RequireInitialized();
  if (id && ContainNotification(*id)) id.reset();
  if (!platform_) return -1;
  const std::shared_ptr<CorvelNotification::IGameNotification> notification =
      platform_->CreateNotification();
  if (!notification) return -1;
  if (id) notification->SetId(id);
  notification->SetTitle(std::move(title));
  notification->SetBody(std::move(body));
  notification->SetGroup(channelId.empty() ? std::string(ChannelId) : std::move(channelId));
  notification->SetStartTime(rt::DateTime::Now());
  notification->SetShouldAutoCancel(shouldAutoCancel);
  std::optional<rt::TimeSpan> time;
  if (delaySeconds) time = rt::TimeSpan::FromSeconds(*delaySeconds);
  if (!time || *time < mln::MinimumTime()) time = mln::MinimumTime() + rt::TimeSpan::FromSeconds(1);
  notification->SetNotificationTime(time);
  notification->SetRepeat(repeat);
  const std::string game = mln::Lower(Util::FoundationPorts::GameCode());
  notification->SetSmallIcon(smallIcon.empty() ? "small_" + game : std::move(smallIcon));
  notification->SetLargeIcon(largeIcon.empty() ? "large_" + game : std::move(largeIcon));
  if (badgeNumber) notification->SetBadgeNumber(*badgeNumber);
  notification->SetData({});
  if (CorvelNotification::Notification_Pending* pending = ScheduleNotification(notification)) {
    pending->Reschedule = reschedule;
  }
  return notification->Id().value_or(-1);
}

CorvelNotification::Notification_Pending* Manager_Local_Notification::ScheduleNotification(
    const std::shared_ptr<CorvelNotification::IGameNotification>& notification) {
  if (!notification || !platform_) return nullptr;
  if ((mode & Queue) == 0 || !notification->DeliveryTime()) {
    platform_->ScheduleNotification(notification);
    return nullptr;
  }
  if (!notification->Id()) {
    int32_t id = mln::GeneratedId(
        rt::DateTime::Now().ToString("yyMMddHHmmssffffff", rt::Culture::Invariant()));
    // Two sends within one clock tick hash alike: the later one takes the next free id, so
    // the platform does not replace the first with it.
    while (ContainNotification(id)) id = (id + 1) & 0x7FFFFFFF;
    notification->SetId(id);
  }
  pendings_.emplace_back(notification);
  return &pendings_.back();
}

const std::vector<Local_Notification>& Manager_Local_Notification::Pending() const {
  view_.clear();
  for (const auto& pending : pendings_) {
    const auto& n = *pending.Notification;
    view_.push_back({n.Id().value_or(-1), n.Title(), n.Body(),
                     n.NotificationTime() ? n.NotificationTime()->TotalSeconds() : 0.0,
                     n.Repeat()});
  }
  return view_;
}

void Manager_Local_Notification::OnNotificationReceived(
    const std::shared_ptr<CorvelNotification::IGameNotification>& delivered) {
  if (!_inForeground || !delivered) return;
  const auto found = std::find_if(pendings_.begin(), pendings_.end(), [&](const auto& pending) {
    return pending.Notification->Id() == delivered->Id();
  });
  if (found == pendings_.end()) return;
  // Off the list before the call-out: a handler may change the list or drop the manager.
  const CorvelNotification::Notification_Pending entry = *found;
  pendings_.erase(found);
  LocalNotificationDelivered.Invoke(entry);
}

void Manager_Local_Notification::Update() {
  if ((mode & Queue) == 0 || pendings_.empty()) return;
  const auto alive = life_.Watch();
  const rt::DateTime now = rt::DateTime::Now();
  for (auto i = pendings_.size(); i-- > 0;) {
    if (i >= pendings_.size()) {
      // A handler shortened the list meanwhile.
      if (pendings_.empty()) return;
      i = pendings_.size();
      continue;
    }
    const auto delivery = pendings_[i].Notification->DeliveryTime();
    if (!delivery || !(*delivery < now)) continue;
    const CorvelNotification::Notification_Pending entry = pendings_[i];
    pendings_.erase(pendings_.begin() + static_cast<long>(i));
    eng::Log::Info("Manager_Local_Notification Remove!!!!!!!");
    LocalNotificationExpired.Invoke(entry);
    if (alive.expired()) return;
  }
}

void Manager_Local_Notification::RefreshClaimStateEvent() {
  if (!RefreshClaimState.IsEmpty()) RefreshClaimState.Invoke();
}

void Manager_Local_Notification::ApplicationPause(bool isPause) {
  if (!_initialized || !platform_) return;
  _inForeground = !isPause;
  if (isPause) {
    OnBackgrounding();
  } else {
    OnForegrounding();
  }
}

void Manager_Local_Notification::OnBackgrounding() {
  platform_->OnBackground();
  if (mode & Queue) {
    const rt::DateTime now = rt::DateTime::Now();
    for (auto i = pendings_.size(); i-- > 0;) {
      const auto& n = *pendings_[i].Notification;
      if (n.Scheduled()) continue;
      const auto delivery = n.DeliveryTime();
      if (delivery && *delivery - now < mln::MinimumTime())
        pendings_.erase(pendings_.begin() + static_cast<long>(i));
    }
    const bool badgeFree = std::none_of(pendings_.begin(), pendings_.end(), [](const auto& p) {
      return p.Notification->BadgeNumber().has_value();
    });
    if (badgeFree && autoBadging) {
      std::stable_sort(pendings_.begin(), pendings_.end(), [](const auto& a, const auto& b) {
        const auto da = a.Notification->DeliveryTime();
        const auto db = b.Notification->DeliveryTime();
        if (!da || !db) return da.has_value() && !db.has_value();
        return *da < *db;
      });
      int32_t badge = 1;
      for (auto& pending : pendings_) {
        if (pending.Notification->DeliveryTime() && !pending.Notification->Scheduled()) {
          pending.Notification->SetBadgeNumber(badge++);
        }
      }
    }
    for (auto i = pendings_.size(); i-- > 0;) {
      if (!pendings_[i].Notification->Scheduled())
        platform_->ScheduleNotification(pendings_[i].Notification);
    }
    if (badgeFree && autoBadging) {
      for (auto& pending : pendings_) {
        if (pending.Notification->DeliveryTime())
          pending.Notification->SetBadgeNumber(std::nullopt);
      }
    }
  }
  std::vector<CorvelNotification::Notification_Pending> chosen;
  for (const auto& pending : pendings_) {
    const auto& n = *pending.Notification;
    if (mode & ClearOnForegrounding) {
      if ((mode & RescheduleAfterClearing) && pending.Reschedule && n.Scheduled() &&
          n.DeliveryTime()) {
        chosen.push_back(pending);
      }
    } else if (n.Scheduled()) {
      chosen.push_back(pending);
    }
  }
  if (serializer_) serializer_->Serialize(chosen);
}

void Manager_Local_Notification::OnForegrounding() {
  pendings_.clear();
  platform_->OnForeground();
  std::optional<std::vector<std::shared_ptr<CorvelNotification::IGameNotification>>> loaded;
  if (serializer_) loaded = serializer_->Deserialize(*platform_);
  const rt::DateTime now = rt::DateTime::Now();
  if (mode & ClearOnForegrounding) {
    platform_->CancelAllScheduledNotifications();
    if ((mode & RescheduleAfterClearing) && loaded) {
      for (const auto& n : *loaded) {
        const auto delivery = n->DeliveryTime();
        if (!delivery || *delivery <= now) continue;
        if (auto* pending = ScheduleNotification(n)) pending->Reschedule = true;
      }
    }
  } else if (loaded) {
    for (const auto& n : *loaded) {
      const auto delivery = n->DeliveryTime();
      if (delivery && *delivery > now) pendings_.emplace_back(n);
    }
  }
}

}  // namespace Corvel::Plugins
