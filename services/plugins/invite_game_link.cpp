#include "services/plugins/invite_game_link.h"

#include "appcore/scenes/object_setting_scriptable.h"
#include "engine/core/log.h"
#include "services/plugins_provider.h"

namespace Corvel::Plugins::Deeplink {

namespace {

std::string CodeKey() {
  const auto settings = App::Object_Setting_Scriptable::Instance();
  return settings ? settings->OneLink_InviteGameCode_Key : std::string();
}

std::string PathKey() {
  const auto settings = App::Object_Setting_Scriptable::Instance();
  return settings ? settings->OneLink_Path_Key : App::Object_Setting_Scriptable().OneLink_Path_Key;
}

// The provider is asked again after each wait: it may be gone by then.
eng::task::Task<std::string> DeeplinkValue(std::string key) {
  PluginsProvider* provider = PluginsProvider::Instance();
  if (provider == nullptr) co_return std::string();
  co_return co_await provider->GetDeeplinkData(std::move(key));
}

}  // namespace

std::string InviteGameLink::Key() const {
  return CodeKey();
}

eng::task::Task<InviteGameLink> InviteGameLink::GetData() {
  InviteGameLink link;
  link.Code = co_await DeeplinkValue(CodeKey());
  link.Path = co_await DeeplinkValue(PathKey());
  // The code is the inviter's: it is never logged.
  eng::Log::Info(std::string("# InviteGameLink Code : ") +
                 (link.Code.empty() ? "none" : "present"));
  co_return link;
}

}  // namespace Corvel::Plugins::Deeplink

namespace Corvel::Plugins::Deeplink {

void InviteGameLink::RequestGenerateInviteGameLink(const Shared::InviteInfo* inviteInfo) {
  RequestGenerateInviteGameLink(inviteInfo, CodeKey());
}

void InviteGameLink::RequestGenerateInviteGameLink(const Shared::InviteInfo* inviteInfo,
                                                   const std::string& codeKey) {
  if (inviteInfo == nullptr || !PluginsProvider::IsValidInstance()) return;
  std::map<std::string, std::string> parameters{{codeKey, inviteInfo->myInviteCode.Value()}};
  PluginsProvider::Instance()->RequestGenerateInviteLink(codeKey, parameters);
}

std::string InviteGameLink::GetInviteGameLink() {
  PluginsProvider* provider = PluginsProvider::Instance();
  return provider ? provider->GetInviteLink(CodeKey()) : std::string();
}

}  // namespace Corvel::Plugins::Deeplink
