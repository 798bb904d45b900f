// The client's store of what the server has told it about the signed-in user. So far it
// holds the account record, and it answers the foundation's question for the signed-in
// account through ClientInfoSignedInAccount.
#pragma once

#include <memory>
#include <string>

#include "data/info_user_account.h"
#include "foundation/core/singleton.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

class Manager_Client_Info : public ::Util::Runtime::Singleton<Manager_Client_Info> {
 public:
  // The signed-in account's record, or nullptr.
  const std::shared_ptr<Corvel::Data::Info_User_Account>& Info_User_Account() const {
    return info_user_account_;
  }
  void SetInfo_User_Account(std::shared_ptr<Corvel::Data::Info_User_Account> value) {
    info_user_account_ = std::move(value);
  }

 private:
  friend class ::Util::Runtime::Singleton<Manager_Client_Info>;
  Manager_Client_Info() = default;

  std::shared_ptr<Corvel::Data::Info_User_Account> info_user_account_;
};

// The foundation's signed-in-account port, answered from Manager_Client_Info.
class ClientInfoSignedInAccount : public Corvel::Util::ISignedInAccount {
 public:
  std::string AccountUlid() override;
};

// Fills the foundation's ports that the data model answers.
void RegisterFoundationPorts();

}  // namespace Corvel::Data
