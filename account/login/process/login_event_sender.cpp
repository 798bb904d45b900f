/*
 * Keeps a strong reference to each waiting sender in one process-wide list. Create enters a sender
 * in the list and then on the lobby cell; the first OnChanged takes it off the cell and then out
 * of the list.
 */
#include "account/login/process/login_event_sender.h"

#include <algorithm>
#include <vector>

#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Account {

namespace {

// Emptied with the client data on a reset.
std::vector<std::shared_ptr<ManageAccount::LoginEventSender>>& Pending() {
  static std::vector<std::shared_ptr<ManageAccount::LoginEventSender>> pending;
  // A function's static is initialised once, so the reset hook is registered on the first use of
  // the list and not again.
  static const bool registered = rt::StaticReset::Register([] { pending.clear(); });
  (void)registered;
  return pending;
}

}  // namespace

std::weak_ptr<ManageAccount::LoginEventSender> ManageAccount::LoginEventSender::Create() {
  Data::Info_User_Lobby& cell = Data::Manager_Client_Info::Instance().Info_User_Lobby();
  auto sender = std::make_shared<LoginEventSender>(&cell);
  // After Create returns, this entry is what keeps the sender alive, as the caller gets only a
  // weak pointer.
  Pending().push_back(sender);
  cell.AddObserver(sender);
  return sender;
}

std::size_t ManageAccount::LoginEventSender::PendingCount() {
  return Pending().size();
}

void ManageAccount::LoginEventSender::OnChanged(const rt::Ref<Shared::LobbyInfo>&) {
  if (done_) return;
  done_ = true;
  // Held across the removal: dropping it from the list may be the last reference.
  const std::shared_ptr<LoginEventSender> self = shared_from_this();
  cell_->RemoveObserver(self);
  auto& pending = Pending();
  pending.erase(std::remove(pending.begin(), pending.end(), self), pending.end());
}

}  // namespace Corvel::Account
