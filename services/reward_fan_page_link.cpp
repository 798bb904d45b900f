#include "services/reward_fan_page_link.h"

#include "appcore/scenes/object_setting_scriptable.h"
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
  if (provider && !key.empty()) link.Code = co_await provider->GetDeeplinkData(key);
  co_return link;
}

}  // namespace Corvel::Plugins::Deeplink
