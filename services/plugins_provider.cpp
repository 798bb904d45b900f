/*
 * Gives the game one place to reach its plug-ins and passes network code's requests on to it.
 * Attribution questions go to an installed source first and otherwise to the Appsflyer plug-in;
 * crash reports, push messages and sign-in have their own replaceable plug-ins. App-open listeners
 * live in the provider's list while a source is installed and in the plug-in otherwise.
 * PluginsNetworkPort looks up the current provider on each call and answers with a neutral value
 * when there is none.
 */
#include "services/plugins_provider.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/advertising_id.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_completion_source.h"
#include "services/plugins/appsflyer_plugin.h"
#include "services/plugins/firebase_plugins.h"

namespace Corvel::Plugins {

namespace {

// Lets a log line show that a value was present without showing it: "abcd" becomes "(4 chars)".
// The count is in bytes, so non-ASCII text counts higher than its letters.
std::string SizeOnly(const std::string& value) {
  return "(" + std::to_string(value.size()) + " chars)";
}

// Holds the plug-in, never the provider; the command's result is not read.
eng::task::Task<void> RequestPushToken(std::shared_ptr<::Plugins::INotificatinPlugin> plugin) {
  (void)co_await plugin->CommandAsync("GetTokenAsync");
}

// Holds the stand-in, never the plug-in.
eng::task::Task<::Plugins::ResultPtr> SendToService(
    std::shared_ptr<eng::sdk::NotificationSdk> service, std::string command) {
  co_await service->SendCommand(std::move(command));
  co_return ::Plugins::MakeResult(::Plugins::ResultCode::Success);
}

}  // namespace

// An exact match. SetCustomKey logs the length for this key and the full value for others, so a
// new key that holds an identifier must be added here.
bool PluginsProvider::IsIdentifierKey(const std::string& key) {
  return key == "gaid";
}

void PluginsProvider::SetCustomKey(const std::string& key, const std::string& value) {
  eng::Log::Write(eng::LogLevel::Info, rt::Format("(no send)Crashlytics Key:{0} Value:{1}", key,
                                                  IsIdentifierKey(key) ? SizeOnly(value) : value));
}

void PluginsProvider::SetUserId(const std::string& identifier) {
  eng::Log::Write(eng::LogLevel::Info,
                  rt::Format("(no send)Crashlytics UserId:{0}", SizeOnly(identifier)));
}

// Each answer comes from an installed attribution source, else from the attribution plug-in's
// device-info view (none when the instance under its class lacks it).
std::string PluginsProvider::GetDeviceID() {
  // Works on a local copy, so replacing the source during the call does not change which one
  // answers.
  if (const auto plugin = attribution_) return plugin->GetDeviceID();
  const auto view = GetDeviceInfoPlugin<::Plugins::AppsflyerPlugin>();
  return view ? view->GetDeviceID() : std::string();
}

std::string PluginsProvider::GetMediaSource() {
  if (const auto plugin = attribution_) return plugin->GetMediaSource();
  const auto view = GetDeviceInfoPlugin<::Plugins::AppsflyerPlugin>();
  return view ? view->GetMediaSource() : std::string();
}

std::string PluginsProvider::GetCampaign() {
  if (const auto plugin = attribution_) return plugin->GetCampaign();
  const auto view = GetDeviceInfoPlugin<::Plugins::AppsflyerPlugin>();
  return view ? view->GetCampaign() : std::string();
}

std::string PluginsProvider::GetAdgroupID() {
  if (const auto plugin = attribution_) return plugin->GetAdgroupID();
  const auto view = GetDeviceInfoPlugin<::Plugins::AppsflyerPlugin>();
  return view ? view->GetAdgroupID() : std::string();
}

bool PluginsProvider::IsOrganic() {
  if (const auto plugin = attribution_) return plugin->IsOrganic();
  const auto view = GetDeviceInfoPlugin<::Plugins::AppsflyerPlugin>();
  // With neither a source nor a view, the install counts as organic.
  if (!view) {
    eng::Log::Write(eng::LogLevel::Info, "# Appsflyer Plugin is null");
    return true;
  }
  return view->IsOrganic();
}

void PluginsProvider::ResetData_Conversion() {
  if (const auto plugin = attribution_) {
    eng::Log::Write(eng::LogLevel::Info, "# Appsflyer reset conversion");
    plugin->ResetData();
    return;
  }
  // Resetting belongs to the deep-link view, unlike the getters above, which use the device-info
  // view. An installed source takes the reset alone; the plug-in's data is then left as it was.
  const auto view = GetDeepLinkPlugin<::Plugins::AppsflyerPlugin>();
  if (!view) {
    eng::Log::Write(eng::LogLevel::Info, "# Appsflyer Plugin is null(reset conversion)");
    return;
  }
  eng::Log::Write(eng::LogLevel::Info, "# Appsflyer reset conversion");
  view->ResetData();
}

// Null when nothing is registered under the class, or when the object registered there is of
// another class. Callers must check.
std::shared_ptr<::Plugins::AppsflyerPlugin> PluginsProvider::Appsflyer() {
  return std::dynamic_pointer_cast<::Plugins::AppsflyerPlugin>(
      GetPlugin<::Plugins::AppsflyerPlugin>());
}

std::shared_ptr<ICrashReportPlugin> PluginsProvider::GetCrashReportPlugin() {
  if (crashReport_) return crashReport_;
  if (auto plugin = GetCrashReportPlugin<::Plugins::FirebaseCrashlyticsPlugin>()) return plugin;
  // The class entry was replaced with one that reports nothing.
  return std::make_shared<UnsupportedCrashReportPlugin>();
}

std::string PluginsProvider::GetLastData_Conversion() {
  // The raw text comes from the plug-in alone; with a source installed the answer is empty, even
  // if the plug-in has some.
  if (attribution_) return std::string();
  const auto plugin = Appsflyer();
  if (!plugin) {
    eng::Log::Write(eng::LogLevel::Info, "# Appsflyer Plugin is null");
    return std::string();
  }
  return plugin->GetLastData_Conversion();
}

std::string PluginsProvider::GetLastAppOpenAttribution() {
  if (attribution_) return std::string();
  const auto plugin = Appsflyer();
  if (!plugin) {
    eng::Log::Write(eng::LogLevel::Info, "# Appsflyer Plugin is null");
    return std::string();
  }
  return plugin->GetLastAppOpenAttribution();
}

// Where the listener goes depends on whether a source is installed at this moment. Remove it under
// the same condition, since RemoveListnerOpenAttribute looks in just one of the two places.
void PluginsProvider::AddListnerOpenAttribute(IAppsFlyerAppOpenAttribution* listener) {
  if (!attribution_) {
    // The attribution plug-in takes the listener (this build's never reports an app open).
    if (const auto plugin = Appsflyer())
      plugin->AddListner(listener);
    else
      eng::Log::Write(eng::LogLevel::Info, "# Appsflyer Plugin is null");
    return;
  }
  // The entry asks the listener for its life token, so null cannot be stored.
  if (listener == nullptr) return;
  // Drops entries of destroyed listeners, which keeps the list from growing when they were not
  // removed.
  std::erase_if(attributionListeners_,
                [](const AttributionListener& entry) { return entry.life.expired(); });
  // Duplicates are kept: a listener added twice is called twice and needs two removals.
  attributionListeners_.push_back({listener, listener->AttributionListenerLife()});
}

void PluginsProvider::RemoveListnerOpenAttribute(IAppsFlyerAppOpenAttribution* listener) {
  if (!attribution_) {
    if (const auto plugin = Appsflyer())
      plugin->RemoveListner(listener);
    else
      eng::Log::Write(eng::LogLevel::Info, "# Appsflyer Plugin is null");
    return;
  }
  // Must come before the search: a new listener can get the address of a destroyed one, and the
  // search compares addresses, so it could otherwise take out the dead entry and leave the live
  // one.
  std::erase_if(attributionListeners_,
                [](const AttributionListener& entry) { return entry.life.expired(); });
  // Takes out the first match alone, the counterpart of one add.
  const auto found = std::find_if(
      attributionListeners_.begin(), attributionListeners_.end(),
      [listener](const AttributionListener& entry) { return entry.listener == listener; });
  if (found != attributionListeners_.end()) attributionListeners_.erase(found);
}

void PluginsProvider::OnAppOpenAttribution(const std::string& attributionData) {
  // The list as it stands: a listener may add or remove listeners, or destroy the provider.
  const std::vector<AttributionListener> listeners = attributionListeners_;
  // The argument may refer to text owned by something a listener destroys, so the loop uses its
  // own copy.
  const std::string data = attributionData;
  // Expires with the provider, and being a local it can still be asked after the provider is gone.
  const auto alive = life_.Watch();
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    IAppsFlyerAppOpenAttribution* listener = listeners[i].listener;
    // Tested before the pointer is used, since an earlier listener may have destroyed this one.
    if (listeners[i].life.expired()) continue;
    // Still registered: an earlier listener's removal takes one of its occurrences.
    const auto same = [listener](const AttributionListener& entry) {
      return entry.listener == listener;
    };
    // Counts this listener's earlier places in the copy; it is called only if the current list
    // holds more than that. With A, B, A, where B removes A once, the last A has one earlier place
    // and one entry left: 1 <= 1, so it is skipped. Without the removal, 2 > 1 and it is called
    // again.
    const auto listedBefore =
        std::count_if(listeners.begin(), listeners.begin() + static_cast<std::ptrdiff_t>(i), same);
    if (std::count_if(attributionListeners_.begin(), attributionListeners_.end(), same) <=
        listedBefore)
      continue;
    listener->OnAppOpenAttribution(data);
    // Has to follow each call directly: the next round reads attributionListeners_, a member of
    // the provider.
    if (alive.expired()) return;
  }
}

namespace plugins_provider_detail {

// The value under key of a direct deep link's answer, "" without it. The link is anybody's
// text, checked only by whoever reads a value: the log has only its length.
std::string DeepLinkValue(const ::Plugins::DeepLinkResultPtr& link, const std::string& key) {
  eng::Log::Write(eng::LogLevel::Info, "[PluginsProvider] GetDeeplinkData DirectDeeplink : " +
                                           std::to_string(link ? link->TextData().size() : 0) +
                                           " characters");
  const auto data = link ? link->Data() : nullptr;
  if (link && link->IsSuccess() && data && data->contains(key)) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // a number stored under the key reads as an empty string.
    const auto* text = std::any_cast<std::string>(&data->at(key));
    return text ? *text : std::string();
  }
  // Logged when no value could be looked up. "True" for both means the link was fine but lacked
  // the key.
  eng::Log::Write(eng::LogLevel::Info, rt::Format("[PluginsProvider] IsSuccess : {0}, Data : {1}",
                                                  link && link->IsSuccess() ? "True" : "False",
                                                  data ? "True" : "False"));
  return std::string();
}

// An installed source's parameters as the plug-in answers them: a successful link whose data
// holds each parameter and whose text is the link's query.
::Plugins::DeepLinkResultPtr LinkOfParameters(const std::map<std::string, std::string>& values) {
  auto link = std::make_shared<::Plugins::DeepLinkResult>(::Plugins::ResultCode::Success);
  link->data = std::make_shared<::Plugins::DeepLinkData>();
  // The map runs in key order, so b=2 and a=1 give the text "a=1&b=2".
  for (const auto& [key, value] : values) {
    (*link->data)[key] = value;
    // Each pair adds at least its "=", so the text is empty only before the first one.
    if (!link->textData.empty()) link->textData += '&';
    link->textData += key + "=" + value;
  }
  return link;
}

}  // namespace plugins_provider_detail

// With a source installed the task is already complete; otherwise it completes when the plug-in
// answers.
eng::task::Task<std::string> PluginsProvider::GetDeeplinkData(std::string deeplinkKey) {
  const auto plugin = attribution_;
  if (!plugin) return DeeplinkDataOfPlugin(std::move(deeplinkKey));
  // Read as the plug-in's answer is read, through the same lines of the log.
  return eng::task::FromResult(plugins_provider_detail::DeepLinkValue(
      plugins_provider_detail::LinkOfParameters(plugin->GetDirectDeepLinkData()), deeplinkKey));
}

eng::task::Task<std::string> PluginsProvider::DeeplinkDataOfPlugin(std::string deeplinkKey) {
  auto view = GetDeepLinkPlugin<::Plugins::AppsflyerPlugin>();
  if (!view) return eng::task::FromResult(std::string());
  // The copy in the callback and this one share a single result, so the callback can complete the
  // returned task after this method has ended. It does not capture the provider. If the plug-in
  // does not call back, the task stays pending.
  eng::task::TaskCompletionSource<std::string> answer;
  view->GetDirectDeepLink([answer, deeplinkKey](const ::Plugins::DeepLinkResultPtr& link) mutable {
    answer.TrySetResult(plugins_provider_detail::DeepLinkValue(link, deeplinkKey));
  });
  return answer.Task();
}

std::shared_ptr<::Plugins::INotificatinPlugin> PluginsProvider::GetNotificationPlugin() {
  return GetNotificationPlugin<::Plugins::FirebaseMessagingPlugin>();
}

std::shared_ptr<eng::sdk::NotificationSdk> PluginsProvider::GetPushMessageService() {
  // A scripted plug-in brings its own service, the one its commands go to, so callers and plug-in
  // see the same messages. For other plug-ins the provider makes one on first use and keeps it.
  if (auto scripted =
          std::dynamic_pointer_cast<ScriptedNotificationPlugin>(GetNotificationPlugin())) {
    return scripted->service();
  }
  if (!pushMessages_) pushMessages_ = std::make_shared<eng::sdk::NotificationSdk>();
  return pushMessages_;
}

std::string PluginsProvider::GetPushToken() {
  const auto plugin = GetNotificationPlugin();
  return plugin ? plugin->Token() : std::string();
}

// Asks for a token only while there is none, so repeated calls are harmless once it has arrived.
// Completion means the command has ended, not that a token exists; read GetPushToken for that.
eng::task::Task<void> PluginsProvider::CreatePushToken() {
  auto plugin = GetNotificationPlugin();
  if (!plugin || !plugin->Token().empty()) return eng::task::CompletedTask();
  return RequestPushToken(std::move(plugin));
}

// No plug-in counts as no agreement.
bool PluginsProvider::GetPushAgreement() {
  const auto plugin = GetNotificationPlugin();
  return plugin && plugin->IsEnabled();
}

void PluginsProvider::SetPushAgreement(bool enabled) {
  // Without a plug-in the choice is dropped, not kept for one installed later.
  if (const auto plugin = GetNotificationPlugin()) plugin->SetEnable(enabled);
}

void ScriptedNotificationPlugin::Initialize(::Plugins::ResultCallback callback) {
  if (callback) callback(::Plugins::MakeResult(::Plugins::ResultCode::Success));
}

eng::task::Task<::Plugins::ResultPtr> ScriptedNotificationPlugin::InitializeAsync() {
  return eng::task::FromResult(::Plugins::MakeResult(::Plugins::ResultCode::Success));
}

eng::task::Task<void> ScriptedNotificationPlugin::InitializeCoroutine(
    ::Plugins::ResultCallback callback) {
  // The callback has run by the time the completed task is returned.
  Initialize(std::move(callback));
  return eng::task::CompletedTask();
}

eng::task::Task<::Plugins::ResultPtr> ScriptedNotificationPlugin::CommandAsync(
    std::string command) {
  // Answers Success once the service has handled the command, whatever the command was. The
  // coroutine owns the service, so the plug-in may go away meanwhile.
  return SendToService(service_, std::move(command));
}

void PluginsProvider::SetCrashReportPlugin(std::shared_ptr<ICrashReportPlugin> plugin) {
  // Null removes the replacement, and GetCrashReportPlugin goes back to the plug-in registered by
  // class.
  crashReport_ = std::move(plugin);
}

// Null both for a platform without a slot and for a slot not yet filled, so callers must check.
std::shared_ptr<ILoginPlugin> PluginsProvider::GetLoginPlugin(
    Shared::LOGIN_PLATFORM_TYPE platform) const {
  switch (platform) {
    case Shared::LOGIN_PLATFORM_TYPE::APPLE:
      return apple_;
    case Shared::LOGIN_PLATFORM_TYPE::GOOGLE:
      return google_;
    case Shared::LOGIN_PLATFORM_TYPE::FACEBOOK:
      return facebook_;
    default:
      return nullptr;
  }
}

// Null empties the platform's slot. A platform without a slot is ignored and the plug-in is
// released.
void PluginsProvider::SetLoginPlugin(Shared::LOGIN_PLATFORM_TYPE platform,
                                     std::shared_ptr<ILoginPlugin> plugin) {
  switch (platform) {
    case Shared::LOGIN_PLATFORM_TYPE::APPLE:
      apple_ = std::move(plugin);
      break;
    case Shared::LOGIN_PLATFORM_TYPE::GOOGLE:
      google_ = std::move(plugin);
      break;
    case Shared::LOGIN_PLATFORM_TYPE::FACEBOOK:
      facebook_ = std::move(plugin);
      break;
    // A new sign-in platform needs a case here and in GetLoginPlugin; with one of them missing, it
    // would be dropped or not found.
    default:
      break;
  }
}

void PluginsNetworkPort::SetCustomKey(std::string key, std::string value) {
  // Looked up on each call, not stored, so the port may outlive the provider. Without one the key
  // is dropped.
  if (auto* provider = PluginsProvider::Instance()) provider->SetCustomKey(key, value);
}

void PluginsNetworkPort::LogException(const std::exception& failure) {
  if (auto* provider = PluginsProvider::Instance()) {
    // Held across the call: the plug-in may be replaced from inside it.
    auto plugin = provider->GetCrashReportPlugin();
    plugin->LogException(failure);
  }
}

void PluginsNetworkPort::SetUserId(std::string id) {
  if (auto* provider = PluginsProvider::Instance()) provider->SetUserId(id);
}

std::string PluginsNetworkPort::GetDeviceID() {
  auto* provider = PluginsProvider::Instance();
  return provider ? provider->GetDeviceID() : std::string();
}

namespace {
// The identifier the logs carry when the platform has none to give (none asked off a phone,
// or tracking kept back).
constexpr const char* kNoAdvertisingId = "0000-0000-0000-0000";

// The answer on a later frame, as the platform's own would come.
eng::task::Task<void> AnswerLater(std::function<void(std::string)> answer, std::string id) {
  // Waiting a frame keeps the answer from running inside RequestAdvertisingId, so callers need not
  // be ready for a callback before that call returns.
  co_await eng::task::NextFrame();
  answer(std::move(id));
}
}  // namespace

// An empty callback asks for nothing. Otherwise the answer comes from the platform if it accepts
// the request, or on a later frame with kNoAdvertisingId if it does not.
void PluginsNetworkPort::RequestAdvertisingId(std::function<void(std::string)> answer) {
  if (!answer) return;
  // Shared because two paths need the same callback: the platform's lambda and the fallback below.
  auto pending = std::make_shared<std::function<void(std::string)>>(std::move(answer));
  // The tracking flag and the platform's error text are not the logs' concern.
  const bool asked =
      eng::AdvertisingId::Request([pending](const std::string& id, bool, const std::string&) {
        // A local copy stays valid if the call causes the lambda, and with it the shared callback,
        // to be destroyed.
        const std::function<void(std::string)> deliver = *pending;
        deliver(id.empty() ? std::string(kNoAdvertisingId) : id);
      });
  // Moving the callback out is right only here, where the request was refused; after an accepted
  // one the lambda still needs it.
  if (!asked) eng::task::Forget(AnswerLater(std::move(*pending), kNoAdvertisingId));
}

eng::task::Task<void> PluginsNetworkPort::CreatePushToken() {
  auto* provider = PluginsProvider::Instance();
  // A completed task stands in for the missing provider, so callers can await the result either
  // way.
  return provider ? provider->CreatePushToken() : eng::task::CompletedTask();
}

std::string PluginsNetworkPort::GetPushToken() {
  auto* provider = PluginsProvider::Instance();
  return provider ? provider->GetPushToken() : std::string();
}

std::string PluginsNetworkPort::GetLastAppOpenAttribution() {
  auto* provider = PluginsProvider::Instance();
  return provider ? provider->GetLastAppOpenAttribution() : std::string();
}

// Run before network code uses its plug-in port. The port has no state to set up, so the provider
// may be created afterwards.
void RegisterNetworkPorts() {
  Corvel::Client::Network::NetworkPorts::SetPlugins(std::make_shared<PluginsNetworkPort>());
}

}  // namespace Corvel::Plugins
