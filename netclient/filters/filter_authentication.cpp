/*
 * Rewrites the call's metadata before handing the context to the next filter, reading the version
 * from the settings and the rest from the application and the network ports.
 */
#include "netclient/filters/filter_authentication.h"

#include "engine/platform/application.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/utf16.h"
#include "netclient/settings/settings_network.h"
#include "netclient/wrapper/network_ports.h"

namespace Corvel::Client::Network {

// Erasing before adding leaves exactly one entry per key, even if the header came in with several
// spellings: Game_Type and game_type both go, and one game_type is added at the end.
void Filter_Authentication::ReplaceEntry(eng::RpcMetadata& header, std::string key,
                                         std::string value) {
  key = rt::u16::ToLowerInvariant(std::move(key));
  std::erase_if(header,
                [&](const auto& entry) { return rt::u16::ToLowerInvariant(entry.first) == key; });
  header.emplace_back(std::move(key), std::move(value));
}

eng::task::Task<Corvel::Wire::ResponseContext> Filter_Authentication::SendAsync(
    Corvel::Wire::RequestContext context, Next next) {
  const std::string& appVersion = Settings_Network::Instance()->appVersion;
  auto& header = context.CallOptions.metadata;
  ReplaceEntry(header, "clientVersion",
               appVersion.empty() ? eng::Application::version() : appVersion);
  // Read anew for each call, so a changed session key takes effect from the next call on.
  ReplaceEntry(header, "sessionKey", NetworkPorts::SessionKey());
  ReplaceEntry(header, "game_type", rt::ToString(NetworkPorts::GameType()));
  ReplaceEntry(header, "app_bundle_id", eng::Application::identifier());
  return next(std::move(context));
}

}  // namespace Corvel::Client::Network
