#include "outgame/process_outgame.h"

#include "data/client/manager_client_info.h"
#include "net/wrapper/wrapper_magic_onion_service.h"

namespace Corvel::Outgame {

namespace {
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

template <class T>
bool IsSuccess(const rt::Ref<T>& response) {
  return response && response->errorCode == Shared::ErrorCode::SUCCESS;
}
}  // namespace

eng::task::Task<bool> Process_Outgame::GetVIPInfo() {
  auto response = co_await Wrapper::Instance()->VipInfo();
  if (!IsSuccess(response)) co_return false;
  Data::Manager_Client_Info::Instance().Apply(response);
  co_return true;
}

eng::task::Task<void> Process_Outgame::GetInfo_Exchange() {
  auto response = co_await Wrapper::Instance()->GetInfo_Exchange();
  if (IsSuccess(response)) Data::Manager_Client_Info::Instance().Apply(response);
}

eng::task::Task<void> Process_Outgame::UpdateWallet() { return RefreshWallet(_state); }

eng::task::Task<void> Process_Outgame::RefreshWallet(std::shared_ptr<State> state) {
  if (state->isRefreshingWallet) co_return;
  state->isRefreshingWallet = true;
  // A call that throws leaves the flag set, as the refresh was never finished.
  auto response = co_await Wrapper::Instance()->GetMyWallet();
  if (IsSuccess(response)) Data::Manager_Client_Info::Instance().Apply(response);
  state->isRefreshingWallet = false;
}

eng::task::Task<void> Process_Outgame::GetLeagueInfo(Shared::LOBBY_CLASSIFICATION_TYPE lobbyType) {
  auto response = co_await Wrapper::Instance()->LobbyEnter_Lite(lobbyType);
  if (IsSuccess(response)) Data::Manager_Client_Info::Instance().Apply(response, lobbyType);
}

}  // namespace Corvel::Outgame
