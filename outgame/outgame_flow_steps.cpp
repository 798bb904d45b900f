/*
 * Gives the out-game flows a shared way to stop when no game server is connected. A flow awaits
 * the reachability check and goes on only when it answers true; a false answer comes after the
 * error box, so the caller need not show another.
 */
#include "outgame/outgame_flow_steps.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/network_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace Corvel::Outgame::flow_steps {

namespace {
// The gRPC status of a server that cannot be reached, as the lost-connection box shows it.
constexpr int kUnavailableStatus = 14;
}  // namespace

bool Connected() {
  using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
  // The instance is tested first, so Instance() is called only when there is one to ask.
  return Wrapper::IsValidInstance() && Wrapper::Instance()->IsValid();
}

eng::task::Task<bool> ServerReachable(std::string flow) {
  if (Connected()) co_return true;
  co_await ReportNoServer(std::move(flow));
  co_return false;
}

eng::task::Task<void> ReportNoServer(std::string flow) {
  eng::Log::Warning(flow + ": no connected game server; nothing was sent");
  // The text ends in the status in brackets: the localized sentence followed by "(14)".
  co_await Client::Network::NetworkPorts::ShowMessageBox(Client::Network::MessageBox(
      "System_Network_Error_Title",
      rt::Format("{0}({1})", Util::FoundationPorts::GetString("System_Network_Error_Text07"),
                 kUnavailableStatus)));
}

eng::task::Task<void> AwaitErrorBox(Shared::ErrorCode code) {
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true);
  // A missing box skips the wait, so the calling flow goes on at once.
  if (box) co_await box->GetResultAsync();
}

}  // namespace Corvel::Outgame::flow_steps
