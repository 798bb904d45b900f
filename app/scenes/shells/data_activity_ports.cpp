/*
 * Installs two functions in the shared activities ports that read the client data at each call, so
 * later changes of league kind or account show without registering again.
 */
#include "app/scenes/shells/data_activity_ports.h"

#include "appcore/scenes/activities_ports.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"

namespace Corvel::Data {

void RegisterDataActivityPorts() {
  auto& ports = App::ActivityPorts::Current();
  ports.storedLeagueType = [] {
    // Every stored kind other than Gem is reported as Cash.
    return Manager_Client_Info::Instance().Info_User_Local().LeagueType() == LeagueType::Gem
               ? App::ActivityLeagueType::Gem
               : App::ActivityLeagueType::Cash;
  };
  ports.isMember = [] {
    const auto& account = Manager_Client_Info::Instance().Info_User_Account();
    // A missing account record counts as not being a member.
    return account && account->IsMember();
  };
}

}  // namespace Corvel::Data
