/*
 * Reads a promotion code out of the pending deep link and passes it on only when its form is
 * right. The settings name the link parameter, the plug-in provider is awaited for that
 * parameter's value, and the value is checked before the caller sees it.
 */
#include "services/reward_fan_page_link.h"

#include <algorithm>

#include "appcore/scenes/object_setting_scriptable.h"
#include "engine/core/log.h"
#include "services/plugins_provider.h"

namespace Corvel::Plugins::Deeplink {

std::string Reward_Fan_PageLink::Key() const {
  const auto settings = App::Object_Setting_Scriptable::Instance();
  return settings ? settings->OneLink_FanPageCode_Key : std::string();
}

eng::task::Task<Reward_Fan_PageLink> Reward_Fan_PageLink::GetData() {
  Reward_Fan_PageLink link;
  const std::string key = link.Key();
  PluginsProvider* provider = PluginsProvider::Instance();
  // Without a provider or a key nothing is awaited and the code stays empty, which counts as no
  // link, not as a refused one.
  if (provider && !key.empty()) link.Code = co_await provider->GetDeeplinkData(key);
  if (!link.Code.empty() && !IsWellFormedCode(link.Code)) {
    // Only the length is logged: the text could forge a line or flood the log.
    eng::Log::Info("# Reward_Fan_PageLink refused : code of " + std::to_string(link.Code.size()) +
                   " characters");
    // A fresh object goes back, so the rejected text does not travel on in Code.
    Reward_Fan_PageLink refused;
    refused.Refused = true;
    co_return refused;
  }
  co_return link;
}

bool Reward_Fan_PageLink::IsWellFormedCode(std::string_view code) {
  if (code.empty() || code.size() > kMaxCodeLength) return false;
  // Spelled-out ranges keep the test independent of the locale.
  return std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

}  // namespace Corvel::Plugins::Deeplink
