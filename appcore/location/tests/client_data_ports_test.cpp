// The out-game settings' default fold flag reaches the user's local keys through the port.
#include "appcore/location/client_data_ports.h"

#include <memory>

#include <gtest/gtest.h>

#include "appcore/scenes/settings_outgame.h"
#include "data/client/info_user_local.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "testing/temp_data_folder.h"

namespace Corvel::App {
namespace {

TEST(ClientDataPortsTest, DefaultFoldFlagComesFromTheOutgameSettings) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);

  std::shared_ptr<Settings_Outgame> outgame;
  Data::ClientPorts::SetLeagueFoldSettings(
      std::make_shared<OutgameLeagueFoldSettings>([&] { return outgame; }));
  Data::Info_User_Local local;
  Shared::Info_Account account;
  account.accountUlid = "A";
  local.ApplyInfo_Account(account);

  EXPECT_FALSE(
      local.IsLeagueGroupFold(Data::LeagueType::Cash, Data::LeagueGroup::Versus));  // no asset
  outgame = std::make_shared<Settings_Outgame>();
  outgame->League.DefaultFoldValue = true;
  EXPECT_TRUE(local.IsLeagueGroupFold(Data::LeagueType::Gem, Data::LeagueGroup::Versus));
  // A group asked once keeps the flag it was given.
  outgame->League.DefaultFoldValue = false;
  EXPECT_TRUE(local.IsLeagueGroupFold(Data::LeagueType::Gem, Data::LeagueGroup::Versus));
}

}  // namespace
}  // namespace Corvel::App
