// The login's one-shot watcher of the lobby record: made at each completed sign-in, it
// registers itself on the lobby cell and takes itself off at the first lobby record the cell
// announces. It keeps itself alive in a list of its own while registered (the cell holds its
// observers weakly), so nothing has to own it.
#pragma once

#include <cstddef>
#include <memory>

#include "account/login/process/manage_account.h"
#include "data/client/user_info.h"
#include "engine/runtime/ref.h"
#include "net/protocol/lobby_records.h"

namespace Corvel::Data {
class Info_User_Lobby;
}

namespace Corvel::Account {

class ManageAccount::LoginEventSender final
    : public Data::IObserverGeneric<rt::Ref<Shared::LobbyInfo>>,
      public std::enable_shared_from_this<LoginEventSender> {
 public:
  // Registers a new sender on the client data's lobby cell.
  static std::weak_ptr<LoginEventSender> Create();
  // The senders still waiting for their first lobby record.
  static std::size_t PendingCount();

  // The first record takes it off the cell and ends it; a record announced while it is being
  // taken off (a nested announcement) finds it done and does nothing.
  void OnChanged(const rt::Ref<Shared::LobbyInfo>& changeValue) override;

  explicit LoginEventSender(Data::Info_User_Lobby* cell) : cell_(cell) {}

 private:
  // Only touched from inside the cell's own announcements, when the cell is alive.
  Data::Info_User_Lobby* cell_;
  bool done_ = false;
};

}  // namespace Corvel::Account
