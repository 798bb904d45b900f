// The one place through which application code reaches the platform plug-ins: one
// instance of each plug-in class, made on first request (GetPlugin<T> and its typed views);
// the crash-report keys and user, the crash-report plug-in for caught failures, the
// attribution plug-in's answers (device identifier, media source, campaign, ad group,
// organic install, last app-open attribution), deep links, invitation links and attribution
// events, and the notification plug-in's push token and the user's push consent for the
// sign-in calls. On this platform the crash-report path sends nothing and only writes what
// it would have sent; identifiers (the user id, the "gaid" key) are written by size, never
// by value.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/runtime/life_token.h"
#include "engine/sdk/notification_sdk.h"
#include "engine/tasks/task.h"
#include "foundation/core/singleton_mono.h"
#include "net/protocol/account_records.h"
#include "netclient/wrapper/network_ports.h"
#include "services/plugins/app_open_attribution.h"
#include "services/plugins/plugin_interfaces.h"

namespace Plugins {
class AppsflyerPlugin;
}

namespace Corvel::Plugins {

using ::Plugins::ICrashReportPlugin;
using ::Plugins::ILoginPlugin;

// The crash-report plug-in where the crash-report service is not supported: drops everything.
class UnsupportedCrashReportPlugin final : public ICrashReportPlugin {
 public:
  bool SetCustomKey(const std::string&, const std::string&) override { return true; }
  void Log(const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void LogException(const std::exception&) override {}
};

// The attribution service's answers about this install.
class IAttributionPlugin {
 public:
  virtual ~IAttributionPlugin() = default;
  virtual std::string GetDeviceID() = 0;
  virtual std::string GetMediaSource() = 0;
  virtual std::string GetCampaign() = 0;
  virtual std::string GetAdgroupID() = 0;
  virtual bool IsOrganic() = 0;
  // Forgets the conversion data of the install (the attribution of the last sign-in).
  virtual void ResetData() {}
  // The parameters of the direct deep link the application was opened with; none without one.
  virtual std::map<std::string, std::string> GetDirectDeepLinkData() { return {}; }
};

// The attribution plug-in whose answers are set beforehand (tests, and a headless run that
// pretends to an attributed install).
class ScriptedAttributionPlugin final : public IAttributionPlugin {
 public:
  std::string GetDeviceID() override { return deviceId; }
  std::string GetMediaSource() override { return mediaSource; }
  std::string GetCampaign() override { return campaign; }
  std::string GetAdgroupID() override { return adgroupId; }
  bool IsOrganic() override { return organic; }
  void ResetData() override { ++resets; }
  std::map<std::string, std::string> GetDirectDeepLinkData() override { return deepLink; }

  std::string deviceId;
  std::string mediaSource;
  std::string campaign;
  std::string adgroupId;
  bool organic = true;
  // How often the conversion data was reset.
  int resets = 0;
  // The direct deep link's parameters.
  std::map<std::string, std::string> deepLink;
};

// A push-message plug-in over the push service's stand-in (engine/sdk/notification_sdk.h), for
// tests and a headless run that pretends to a device with push messages: the token is the
// stand-in's, a command goes to the stand-in (failing as it fails) and then answers Success,
// and the user's push preference is a plain value (off until set).
class ScriptedNotificationPlugin final : public ::Plugins::INotificatinPlugin {
 public:
  explicit ScriptedNotificationPlugin(std::shared_ptr<eng::sdk::NotificationSdk> service)
      : service_(std::move(service)) {}

  bool IsSupported() override { return true; }
  bool IsInitialized() override { return true; }
  void Initialize(::Plugins::ResultCallback callback) override;
  eng::task::Task<::Plugins::ResultPtr> InitializeAsync() override;
  eng::task::Task<void> InitializeCoroutine(::Plugins::ResultCallback callback) override;
  void Register(::Plugins::PluginArgs) override {}
  // The command's answer holds the stand-in, so it outlives the plug-in.
  eng::task::Task<::Plugins::ResultPtr> CommandAsync(std::string command) override;
  std::string Token() override { return service_->Token(); }
  bool IsEnabled() override { return enabled; }
  void SetEnable(bool enable) override { enabled = enable; }

  const std::shared_ptr<eng::sdk::NotificationSdk>& service() const { return service_; }
  bool enabled = false;

 private:
  std::shared_ptr<eng::sdk::NotificationSdk> service_;
};

class PluginsProvider final : public ::Util::Runtime::SingletonMono<PluginsProvider> {
 public:
  // Writes "(no send)Crashlytics Key:{0} Value:{1}"; an identifier key's value by size only.
  void SetCustomKey(const std::string& key, const std::string& value);
  // Writes "(no send)Crashlytics UserId:" with the identifier's size only.
  void SetUserId(const std::string& identifier);
  // The attribution answers: from an installed attribution source (SetAttributionPlugin),
  // else from the attribution plug-in's views (GetDeviceInfoPlugin<AppsflyerPlugin>,
  // GetDeepLinkPlugin<AppsflyerPlugin>). The device identifier, media source, campaign and
  // ad-group id are "" each without a view.
  std::string GetDeviceID();
  std::string GetMediaSource();
  std::string GetCampaign();
  std::string GetAdgroupID();
  // Whether the install is organic; true, with the line "# Appsflyer Plugin is null",
  // without a view.
  bool IsOrganic();
  // Resets the conversion data, writing "# Appsflyer reset conversion"; without a view it
  // writes "# Appsflyer Plugin is null(reset conversion)".
  void ResetData_Conversion();
  // Never null: the one installed with SetCrashReportPlugin, else the crash-report plug-in
  // (FirebaseCrashlyticsPlugin, unsupported here: it drops everything).
  std::shared_ptr<ICrashReportPlugin> GetCrashReportPlugin();

  // The attribution plug-in's last conversion data and last app-open attribution ("" in this
  // build; also "" from an installed source); when the instance under AppsflyerPlugin is no
  // AppsflyerPlugin each writes "# Appsflyer Plugin is null" and yields "".
  std::string GetLastData_Conversion();
  std::string GetLastAppOpenAttribution();
  // The app-open attribution listeners of an installed attribution source, told in the order
  // added; a listener added twice is told twice, one removal removes one occurrence. Without
  // an installed source they go to the attribution plug-in (whose listeners are never told in
  // this build); when the instance under AppsflyerPlugin is no AppsflyerPlugin both write
  // "# Appsflyer Plugin is null" and change nothing.
  void AddListnerOpenAttribute(IAppsFlyerAppOpenAttribution* listener);
  void RemoveListnerOpenAttribute(IAppsFlyerAppOpenAttribution* listener);
  // The attribution plug-in's report that the application was opened through a link: every
  // listener registered when the report comes is told, unless it was removed or destroyed
  // by an earlier one meanwhile; the provider may be destroyed by a listener.
  void OnAppOpenAttribution(const std::string& attributionData);

  // The named parameter of the direct deep link: "" when there is none (no link, or a link
  // without it). The attribution plug-in's direct link is asked (or an installed source's
  // parameters are read as its answer), writing "[PluginsProvider] GetDeeplinkData
  // DirectDeeplink : {n} characters" (the link is anybody's text: only its length) and,
  // without the value, "[PluginsProvider] IsSuccess : {0}, Data : {1}". Completes at once.
  eng::task::Task<std::string> GetDeeplinkData(std::string deeplinkKey);

  // The notification plug-in's current push token ("" while it holds none).
  std::string GetPushToken();
  // Completes at once when a push token is held; otherwise sends "GetTokenAsync" to the
  // notification plug-in, ignores its result and completes when that command has (failing as
  // it fails). The provider may be destroyed while it waits.
  eng::task::Task<void> CreatePushToken();
  // The push-message plug-in (FirebaseMessagingPlugin, whose class entry a test may replace
  // with SetPlugin<FirebaseMessagingPlugin>); null only when that entry does not implement the
  // interface.
  std::shared_ptr<::Plugins::INotificatinPlugin> GetNotificationPlugin();
  // The push service's stand-in that received push messages come from: the scripted plug-in's
  // service when that plug-in is the notification plug-in, otherwise one the provider holds
  // (never null).
  std::shared_ptr<eng::sdk::NotificationSdk> GetPushMessageService();
  // Whether the user lets the application show push notifications: the notification plug-in's
  // IsEnabled (false without one); the setter hands the answer to its SetEnable.
  bool GetPushAgreement();
  void SetPushAgreement(bool enabled);

  // Null returns to the crash-report plug-in.
  void SetCrashReportPlugin(std::shared_ptr<ICrashReportPlugin> plugin);
  // The sign-in plug-in registered for a provider platform; null for any other platform and
  // while none is registered (this platform has none of its own).
  std::shared_ptr<ILoginPlugin> GetLoginPlugin(Shared::LOGIN_PLATFORM_TYPE platform) const;
  void SetLoginPlugin(Shared::LOGIN_PLATFORM_TYPE platform, std::shared_ptr<ILoginPlugin> plugin);

  // Null: no attribution plug-in.
  void SetAttributionPlugin(std::shared_ptr<IAttributionPlugin> plugin) {
    attribution_ = std::move(plugin);
  }

  // ---- the plug-ins by class: one instance of each, made on first request ----

  // The instance under T, made (with T's default constructor) when there is none or the
  // entry is null. Every view of one class is the same object.
  template <class T>
  std::shared_ptr<::Plugins::IPlugin> GetPlugin() {
    auto& entry = plugins_[std::type_index(typeid(T))];
    if (!entry) entry = std::make_shared<T>();
    return entry;
  }
  // The instance under T seen as the interface; null when it does not implement it.
  template <class T>
  std::shared_ptr<::Plugins::IAppEventPlugin> GetAppEventPlugin() {
    return std::dynamic_pointer_cast<::Plugins::IAppEventPlugin>(GetPlugin<T>());
  }
  template <class T>
  std::shared_ptr<::Plugins::ICrashReportPlugin> GetCrashReportPlugin() {
    return std::dynamic_pointer_cast<::Plugins::ICrashReportPlugin>(GetPlugin<T>());
  }
  template <class T>
  std::shared_ptr<::Plugins::IDeepLinkPlugin> GetDeepLinkPlugin() {
    return std::dynamic_pointer_cast<::Plugins::IDeepLinkPlugin>(GetPlugin<T>());
  }
  template <class T>
  std::shared_ptr<::Plugins::IDeviceInfoPlugin> GetDeviceInfoPlugin() {
    return std::dynamic_pointer_cast<::Plugins::IDeviceInfoPlugin>(GetPlugin<T>());
  }
  template <class T>
  std::shared_ptr<::Plugins::ILoginPlugin> GetLoginPlugin() {
    return std::dynamic_pointer_cast<::Plugins::ILoginPlugin>(GetPlugin<T>());
  }
  template <class T>
  std::shared_ptr<::Plugins::INotificatinPlugin> GetNotificationPlugin() {
    return std::dynamic_pointer_cast<::Plugins::INotificatinPlugin>(GetPlugin<T>());
  }
  // Replaces the entry under T (tests; null leaves a null entry, replaced on the next request).
  template <class T>
  void SetPlugin(std::shared_ptr<::Plugins::IPlugin> plugin) {
    plugins_[std::type_index(typeid(T))] = std::move(plugin);
  }

  // ---- deep links through the attribution plug-in (completing on the frame loop) ----

  // The deferred (direct) link's text when the answer is a success, else "".
  eng::task::Task<std::string> GetDeferredDeepLink();
  eng::task::Task<std::string> GetDirectDeepLink();
  // The deferred link when not empty, else the direct one; writes "# deferredDeeplink: {0}"
  // and "# deeplink: {0}".
  eng::task::Task<std::string> GetData_Conversion();
  // The direct link's data when it holds at least one entry; else a new empty map.
  eng::task::Task<std::shared_ptr<::Plugins::DeepLinkData>> GetDeepLinkParsedData();

  // ---- invitation links ----

  // Adds the scheme and web link of the game's constants (unless the caller gave them) and
  // "af_force_deeplink" "true", then asks the attribution plug-in for the link.
  void RequestGenerateInviteLink(const std::string& key,
                                 std::map<std::string, std::string>& parameters);
  void AddAdditionalInviteLinkParams(std::map<std::string, std::string>* parameters);
  static void AddInviteLinkScheme(std::map<std::string, std::string>& parameters,
                                  const std::string& gameCode);
  static void AddInviteLinkWebLink(std::map<std::string, std::string>& parameters,
                                   const std::string& gameCode);
  static void AddForceDeepLink(std::map<std::string, std::string>& parameters);
  // The generated link for the key; "" without one.
  std::string GetInviteLink(const std::string& key);
  // The game code the invitation links' constants are read for; unset, the build's game code
  // (the foundation's game-settings port).
  void SetGameCode(std::string code) { gameCode_ = std::move(code); }

  // ---- attribution events ----

  // Writes "# AF event: {0} ({1}, {2})" and sends the event with {key: value}, or with no
  // parameters when the key is empty; "# Failed add AF event. " + name without the plug-in.
  void AddAFEvent(const std::string& eventName, const std::string& key, const std::string& value);
  // Writes "# AF event: {0} ({1})" with the parameters' JSON text ("" for none) and sends them.
  void AddAFEvent(const std::string& eventName, const ::Plugins::EventParameters* parameters);
  // Does nothing.
  void AddEvent(const std::string&, const ::Plugins::EventParameters*) {}

  // Keys whose values identify the device or the person and are never written out.
  static bool IsIdentifierKey(const std::string& key);
  // Writes "### AddEvent:{0}{1}" ({1}: ":" key ":" value, nothing when both are empty);
  // sends nothing.
  void AddEvent(const std::string& eventName, const std::string& key, const std::string& value);

 private:
  std::shared_ptr<ICrashReportPlugin> crashReport_;
  std::shared_ptr<eng::sdk::NotificationSdk> pushMessages_;
  struct AttributionListener {
    IAppsFlyerAppOpenAttribution* listener = nullptr;
    std::weak_ptr<const void> life;
  };
  std::shared_ptr<IAttributionPlugin> attribution_;
  std::vector<AttributionListener> attributionListeners_;
  std::shared_ptr<ILoginPlugin> apple_, google_, facebook_;
  // The direct link's value through the attribution plug-in's view (logged when absent).
  eng::task::Task<std::string> DeeplinkDataOfPlugin(std::string deeplinkKey);
  // The instance under AppsflyerPlugin when it is one; null otherwise.
  std::shared_ptr<::Plugins::AppsflyerPlugin> Appsflyer();
  std::map<std::type_index, std::shared_ptr<::Plugins::IPlugin>> plugins_;
  std::string gameCode_;
  rt::LifeToken life_;
};

// The network wrapper's plug-in port, answered by the shared provider each time it is asked
// (nothing happens once the provider has gone at shutdown). The advertising identifier is
// the platform layer's (eng::AdvertisingId), answered once on a later frame; without one (the
// platform cannot be asked, or gives none) the answer is "0000-0000-0000-0000".
class PluginsNetworkPort final : public Corvel::Client::Network::IPluginsPort {
 public:
  void SetCustomKey(std::string key, std::string value) override;
  void LogException(const std::exception& failure) override;
  void SetUserId(std::string id) override;
  std::string GetDeviceID() override;
  void RequestAdvertisingId(std::function<void(std::string)> answer) override;
  eng::task::Task<void> CreatePushToken() override;
  std::string GetPushToken() override;
  std::string GetLastAppOpenAttribution() override;
};

// Fills the network wrapper's plug-in port.
void RegisterNetworkPorts();

}  // namespace Corvel::Plugins
