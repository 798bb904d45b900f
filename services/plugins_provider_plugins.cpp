// The provider's plug-ins by class: deep links, invitation links and attribution events
// through the attribution plug-in.
#include <any>

#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/format.h"
#include "engine/runtime/json.h"
#include "engine/tasks/task_completion_source.h"
#include "foundation/util/foundation_ports.h"
#include "services/plugins/appsflyer_plugin.h"
#include "services/plugins_provider.h"

namespace Corvel::Plugins {

namespace plugins_provider_plugins {

using ::Plugins::DeepLinkResultPtr;

// Reaches the attribution plug-in through the instance held under AppsflyerPlugin, and gives an
// empty answer or writes a log line when that instance lacks the needed view. The link getters
// hand the plug-in's task to free coroutines, which check the provider's life token before they
// use the provider after a wait. Invitation parameters are completed from the constants table
// before the plug-in is asked for the link. Event parameters become JSON for the log only; the
// plug-in gets them in their own types.
void Write(const std::string& line) {
  eng::Log::Write(eng::LogLevel::Info, line);
}

// Yields "" while there is no constants container; the invitation helpers take "" as no constant
// and add nothing.
std::string ConstantString(const std::string& key) {
  const auto& constants = Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  if (!constants) return {};
  return constants->GetString(key, rt::NStr(std::string())).Value();
}

// A null result and an unsuccessful one both become "", so callers can't tell a failure from a
// link without text.
eng::task::Task<std::string> TextOf(eng::task::Task<DeepLinkResultPtr> link) {
  DeepLinkResultPtr result = co_await link;
  co_return result && result->IsSuccess() ? result->TextData() : std::string();
}

// Takes the provider as a bare pointer, which does not keep it alive; the watch on its life token
// tells whether the pointer may still be used after the wait.
eng::task::Task<std::string> Conversion(eng::task::Task<std::string> deferredLink,
                                        PluginsProvider* provider,
                                        std::weak_ptr<const void> alive) {
  const std::string deferred = co_await deferredLink;
  std::string direct;
  // The provider may have gone while the deferred link was awaited; the direct link then stays "".
  // It is asked for even when the deferred link has text, because both are logged.
  if (!alive.expired()) direct = co_await provider->GetDirectDeepLink();
  Write("# deferredDeeplink: " + deferred);
  Write("# deeplink: " + direct);
  // With deferred "" and direct "a" the answer is "a"; with "b" and "a" it is "b".
  co_return deferred.empty() ? direct : deferred;
}

eng::task::Task<std::shared_ptr<::Plugins::DeepLinkData>> ParsedData(
    eng::task::Task<DeepLinkResultPtr> link) {
  DeepLinkResultPtr result = co_await link;
  // The data pointer is tested before its content, since a successful result may hold none. The
  // returned map is shared with the result, not copied.
  if (result && result->IsSuccess() && result->Data() && !result->Data()->empty())
    co_return result->Data();
  // Callers get a map of their own here, never null, so they can read it without a check.
  co_return std::make_shared<::Plugins::DeepLinkData>();
}

// any_cast matches the exact stored type and converts nothing, so each supported type needs its
// own branch. A new parameter type without one is logged as null.
rt::Json ToJson(const std::any& value) {
  if (const auto* text = std::any_cast<std::string>(&value)) return rt::Json(*text);
  // A null character pointer becomes "", because building a std::string from null is undefined.
  if (const auto* chars = std::any_cast<const char*>(&value))
    return rt::Json(std::string(*chars ? *chars : ""));
  if (const auto* flag = std::any_cast<bool>(&value)) return rt::Json(*flag);
  if (const auto* number = std::any_cast<int>(&value)) return rt::Json(*number);
  if (const auto* number = std::any_cast<int64_t>(&value)) return rt::Json(*number);
  if (const auto* number = std::any_cast<double>(&value)) return rt::Json(*number);
  if (const auto* number = std::any_cast<float>(&value))
    return rt::Json(static_cast<double>(*number));
  // Going through double can drop digits of a long decimal; this affects the logged text only.
  if (const auto* number = std::any_cast<rt::Decimal>(&value))
    return rt::Json(rt::Decimal::ToDouble(*number));
  // Reached by an empty value or an unlisted type; the key still appears in the logged object,
  // with null.
  return rt::Json();
}

// Null parameters give "", while an empty map gives an empty JSON object, so the log tells the two
// apart.
std::string JsonText(const ::Plugins::EventParameters* parameters) {
  if (!parameters) return {};
  rt::Json object = rt::Json::NewObject();
  for (const auto& [key, value] : *parameters) object.Set(key, ToJson(value));
  return object.ToString();
}

}  // namespace plugins_provider_plugins

namespace ppp = plugins_provider_plugins;

eng::task::Task<std::string> PluginsProvider::GetDeferredDeepLink() {
  auto view = GetDeepLinkPlugin<::Plugins::AppsflyerPlugin>();
  if (!view) return eng::task::FromResult(std::string());
  return ppp::TextOf(view->GetDeferredDeepLinkAsync());
}

eng::task::Task<std::string> PluginsProvider::GetDirectDeepLink() {
  auto view = GetDeepLinkPlugin<::Plugins::AppsflyerPlugin>();
  if (!view) return eng::task::FromResult(std::string());
  return ppp::TextOf(view->GetDirectDeepLinkAsync());
}

eng::task::Task<std::string> PluginsProvider::GetData_Conversion() {
  // The deferred request starts here, while the provider is certainly alive; the direct one waits
  // until the deferred answer is in.
  return ppp::Conversion(GetDeferredDeepLink(), this, life_.Watch());
}

eng::task::Task<std::shared_ptr<::Plugins::DeepLinkData>> PluginsProvider::GetDeepLinkParsedData() {
  auto view = GetDeepLinkPlugin<::Plugins::AppsflyerPlugin>();
  if (!view) return eng::task::FromResult(std::make_shared<::Plugins::DeepLinkData>());
  return ppp::ParsedData(view->GetDirectDeepLinkAsync());
}

// For game code "X" the constant read is "X_OneLink_Invite_URIScheme". The test is for the key's
// presence, so even an empty "af_dp" from the caller is kept.
void PluginsProvider::AddInviteLinkScheme(std::map<std::string, std::string>& parameters,
                                          const std::string& gameCode) {
  if (parameters.contains("af_dp")) return;
  const std::string scheme = ppp::ConstantString(gameCode + "_OneLink_Invite_URIScheme");
  // Without a constant the key stays absent instead of being sent with an empty value.
  if (!scheme.empty()) parameters["af_dp"] = scheme;
}

void PluginsProvider::AddInviteLinkWebLink(std::map<std::string, std::string>& parameters,
                                           const std::string& gameCode) {
  if (parameters.contains("af_web_dp")) return;
  const std::string link = ppp::ConstantString(gameCode + "_OneLink_Invite_WebLink");
  if (!link.empty()) parameters["af_web_dp"] = link;
}

// Unlike the scheme and web link, this replaces a value the caller gave.
void PluginsProvider::AddForceDeepLink(std::map<std::string, std::string>& parameters) {
  parameters["af_force_deeplink"] = "true";
}

void PluginsProvider::AddAdditionalInviteLinkParams(
    std::map<std::string, std::string>* parameters) {
  if (!parameters) return;
  // A code set with SetGameCode wins over the build's; it is read on each call, so a later change
  // applies to the next link.
  const std::string gameCode =
      gameCode_.empty() ? Corvel::Util::FoundationPorts::GameCode() : gameCode_;
  AddInviteLinkScheme(*parameters, gameCode);
  AddInviteLinkWebLink(*parameters, gameCode);
  AddForceDeepLink(*parameters);
}

// Changes the caller's map in place, so the added entries remain in it afterwards. Without the
// plug-in it returns before touching the map.
void PluginsProvider::RequestGenerateInviteLink(const std::string& key,
                                                std::map<std::string, std::string>& parameters) {
  auto plugin = std::dynamic_pointer_cast<::Plugins::AppsflyerPlugin>(
      GetPlugin<::Plugins::AppsflyerPlugin>());
  if (!plugin) {
    ppp::Write("# Appsflyer Plugin is null");
    return;
  }
  AddAdditionalInviteLinkParams(&parameters);
  plugin->GenerateUserInviteLink(key, parameters);
}

std::string PluginsProvider::GetInviteLink(const std::string& key) {
  auto plugin = std::dynamic_pointer_cast<::Plugins::AppsflyerPlugin>(
      GetPlugin<::Plugins::AppsflyerPlugin>());
  if (!plugin) {
    ppp::Write("# Appsflyer Plugin is null");
    return {};
  }
  return plugin->GetInviteLink(key);
}

// With an empty key the value is logged but not sent, as there is no name to send it under.
void PluginsProvider::AddAFEvent(const std::string& eventName, const std::string& key,
                                 const std::string& value) {
  auto view = GetAppEventPlugin<::Plugins::AppsflyerPlugin>();
  if (!view) {
    ppp::Write("# Failed add AF event. " + eventName);
    return;
  }
  ppp::Write(rt::Format("# AF event: {0} ({1}, {2})", eventName, key, value));
  if (key.empty()) {
    view->AddEvent(eventName, nullptr);
    return;
  }
  // The map lives only until this method returns, so the pointer handed over is valid just for the
  // duration of the call.
  const ::Plugins::EventParameters parameters{{key, std::any(value)}};
  view->AddEvent(eventName, &parameters);
}

// Passes the caller's pointer on unchanged, null included; the JSON text is made for the log line
// alone.
void PluginsProvider::AddAFEvent(const std::string& eventName,
                                 const ::Plugins::EventParameters* parameters) {
  auto view = GetAppEventPlugin<::Plugins::AppsflyerPlugin>();
  if (!view) {
    ppp::Write("# Failed add AF event." + eventName);
    return;
  }
  ppp::Write(rt::Format("# AF event: {0} ({1})", eventName, ppp::JsonText(parameters)));
  view->AddEvent(eventName, parameters);
}

}  // namespace Corvel::Plugins
