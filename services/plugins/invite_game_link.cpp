/*
 * Reads a room invitation out of a deep link and asks the provider for new invitation links.
 * GetData fetches the code and then the path, checks both, and gives back either the whole link or
 * an empty one marked as refused. The request and the later lookup of the generated link use the
 * same settings key, so they must agree on it.
 */
#include "services/plugins/invite_game_link.h"

#include <algorithm>

#include "appcore/scenes/object_setting_scriptable.h"
#include "data/client/info_runtime.h"
#include "engine/core/log.h"
#include "services/plugins_provider.h"

namespace Corvel::Plugins::Deeplink {

namespace {

std::string CodeKey() {
  const auto settings = App::Object_Setting_Scriptable::Instance();
  return settings ? settings->OneLink_InviteGameCode_Key : std::string();
}

// Without a settings instance this takes the value a default-constructed settings object carries,
// whereas CodeKey gives an empty key.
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

bool InviteGameLink::IsWellFormedPath(std::string_view path) {
  if (path.size() > kMaxPathLength) return false;
  // Explicit ranges keep the test to ASCII whatever the locale, and bytes above 127 are refused
  // whether char is signed or not.
  const bool plain = std::all_of(path.begin(), path.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '.' || c == '_' || c == '~';
  });
  if (!plain) return false;
  // No segment may climb or stay ("." and ".."): the path names a place below the room's.
  std::size_t start = 0;
  // The bound includes size() so that an empty last segment is visited too. For "a/../b" the
  // segments are "a" and then "..", which refuses the path; "a/b" ends with start at 4, past its
  // size of 3. Names such as "a.b" or "..." pass, since only whole segments are compared.
  while (start <= path.size()) {
    // Without a further slash find gives npos; capping it at the size keeps end + 1 from wrapping
    // to 0 and starting over.
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string InviteGameLink::Key() const {
  return CodeKey();
}

eng::task::Task<InviteGameLink> InviteGameLink::GetData() {
  InviteGameLink link;
  link.Code = co_await DeeplinkValue(CodeKey());
  link.Path = co_await DeeplinkValue(PathKey());
  const bool codeWellFormed =
      link.Code.empty() || Data::Info_User_Friend_Battle::IsWellFormedInviteCode(link.Code);
  if (!codeWellFormed || !IsWellFormedPath(link.Path)) {
    // Only the lengths are logged: the text could forge a line or flood the log.
    eng::Log::Info("# InviteGameLink refused : code of " + std::to_string(link.Code.size()) +
                   " characters, path of " + std::to_string(link.Path.size()) + " characters");
    // A fresh object is returned so that a well-formed field does not survive beside a bad one.
    InviteGameLink refused;
    refused.Refused = true;
    co_return refused;
  }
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
  // The code key serves twice, as the parameter's name and as the link's type key in the request.
  std::map<std::string, std::string> parameters{{codeKey, inviteInfo->myInviteCode.Value()}};
  PluginsProvider::Instance()->RequestGenerateInviteLink(codeKey, parameters);
}

// Looks the link up under the key that the one-argument request uses.
std::string InviteGameLink::GetInviteGameLink() {
  PluginsProvider* provider = PluginsProvider::Instance();
  return provider ? provider->GetInviteLink(CodeKey()) : std::string();
}

}  // namespace Corvel::Plugins::Deeplink
