#include "data/manager_client_info.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/data_country.h"
#include "data/lobby_event_banner_type.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "foundation/util/extension_checks.h"
#include "foundation/util/extension_collections.h"
#include "foundation/util/util.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data {

TEST(ClientInfoPortTest, AccountScopedSavesFollowTheSignedInAccount) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  RegisterFoundationPorts();

  Corvel::Util::Util::SetLocalSaveValue("popups", "x");
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("popups_"), "x");

  auto account = std::make_shared<Corvel::Data::Info_User_Account>();
  account->accountUlid = "01J0ACCOUNT";
  Manager_Client_Info::Instance().SetInfo_User_Account(account);
  EXPECT_FALSE(Corvel::Util::Util::GetLocalSaveValue("popups", ',').has_value());
  Corvel::Util::Util::SetLocalSaveValue("popups", "a,b");
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("popups_01J0ACCOUNT"), "a,b");
}

TEST(LobbyEventBannerTypeTest, ExactlyTheFourProductKinds) {
  namespace ex = Corvel::Util::Extension;
  for (LobbyEventBannerType type : rt::GetValues<LobbyEventBannerType>()) {
    SCOPED_TRACE(rt::ToString(type));
    const bool product = type == LobbyEventBannerType::SpecialProduct ||
                         type == LobbyEventBannerType::Rakeback ||
                         type == LobbyEventBannerType::BundleOffer ||
                         type == LobbyEventBannerType::Back_Personal_Cash;
    EXPECT_EQ(ex::IsProductBannerType(type), product);
    const auto attribute = ex::GetEnumAttribute<Attr_Lobby_Event_Banner_Type>(type);
    EXPECT_EQ(attribute.has_value(), product);
  }
  EXPECT_EQ(rt::GetValues<LobbyEventBannerType>().size(), 9u);
}

TEST(DataCountryTest, FullPhoneNumberUsesTheDialCode) {
  Data_Country uk;
  uk.Code = "GB";
  uk.Dial = "44";
  EXPECT_EQ(Corvel::Util::Extension::GetFullPhoneNumber(&uk, "07700 900123"), "+447700900123");
}

}  // namespace Corvel::Data
