#include "data/manager_client_info.h"

namespace Corvel::Data {

std::string ClientInfoSignedInAccount::AccountUlid() {
  const auto& account = Manager_Client_Info::Instance().Info_User_Account();
  return account ? account->accountUlid : std::string();
}

void RegisterFoundationPorts() {
  Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<ClientInfoSignedInAccount>());
}

}  // namespace Corvel::Data
