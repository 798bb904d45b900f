/*
 * Checks that the shared Manager_Client_Info instance serves the foundation and network layers
 * through registered ports: local saves take the account's id into their key, and a server answer
 * ends up in the instance's alarms, red dots, reset time and settings. The ports have to be
 * registered before a test goes through them. Two smaller tests cover the product banner types and
 * full phone numbers.
 */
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
#include "net/wrapper/wrapper_magic_onion_service.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data {

TEST(ClientInfoPortTest, AccountScopedSavesFollowTheSignedInAccount) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  RegisterFoundationPorts();

  // Without an account id the suffix is empty but the underscore stays, hence "popups_". This
  // expects that no account has been set on the shared instance yet.
  Corvel::Util::Util::SetLocalSaveValue("popups", "x");
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("popups_"), "x");

  auto account = std::make_shared<Corvel::Data::Info_User_Account>();
  account->accountUlid = "01J0ACCOUNT";
  Manager_Client_Info::Instance().SetInfo_User_Account(account);
  // The lookup now uses "popups_01J0ACCOUNT", which has not been written, so the value saved
  // before sign-in must not show through.
  EXPECT_FALSE(Corvel::Util::Util::GetLocalSaveValue("popups", ',').has_value());
  Corvel::Util::Util::SetLocalSaveValue("popups", "a,b");
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("popups_01J0ACCOUNT"), "a,b");
}

TEST(LobbyEventBannerTypeTest, ExactlyTheFourProductKinds) {
  namespace ex = Corvel::Util::Extension;
  // Going through all the enumerators ties the check function to the attribute: a product type
  // needs both, the other five neither. The count of 9 below makes an added type fail here until
  // someone decides which group it belongs to.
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
  // The leading zero and the space go before the dial code is put in front: 07700 900123 with 44
  // becomes +447700900123.
  EXPECT_EQ(Corvel::Util::Extension::GetFullPhoneNumber(&uk, "07700 900123"), "+447700900123");
}

}  // namespace Corvel::Data

namespace Corvel::Data {

// A server clock that stands still at the given time. Its PST is a plain eight hours behind,
// without daylight saving.
class FixedServerClock : public Corvel::Util::IServerClock {
 public:
  explicit FixedServerClock(rt::DateTime now) : now_(now) {}
  rt::DateTime GetCurrentTime() override { return now_; }
  rt::DateTime GetCurrentTimePST() override { return now_.AddHours(-8); }

 private:
  rt::DateTime now_;
};

TEST(ClientInfoNetworkPortTest, AnswersAreAppliedToTheClientDataAndResetClearsThem) {
  RegisterNetworkPorts();
  auto& info = Manager_Client_Info::Instance();
  // The instance outlives each test, so data left by another one is cleared before the session key
  // and game type are set.
  info.Reset();
  info.SetSessionKey("key-42");
  info.SetGameType(Shared::GameType::BUBBLE);
  rt::DateTime::SetFixedNow(rt::DateTime(2026, 12, 30, 10, 0, 0, rt::DateTimeKind::Utc));
  // The server clock runs two hours behind the device; the reset time follows the server.
  const rt::DateTime serverNow(2026, 12, 30, 8, 0, 0, rt::DateTimeKind::Utc);
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedServerClock>(serverNow));

  Shared::Base_Response response;
  response.alarms.resize(2);
  response.redDots = {Shared::RedDotInfo{Shared::RedDotType::QUEST_COMPLETE, 3}};
  response.nextMidnightRemainSec = 90;
  auto settings = rt::New<Shared::Values_Server_Setting>();
  settings->QuickResultRequestSec = 7;
  response.SetSettingValues(settings);
  Corvel::Client::Network::Wrapper_Magic_Onion_Service::HandleAlrams(&response);

  // Set on the instance but read through the ports, which shows that registration connects the
  // two.
  EXPECT_EQ(Corvel::Client::Network::NetworkPorts::SessionKey(), "key-42");
  EXPECT_EQ(Corvel::Client::Network::NetworkPorts::GameType(), Shared::GameType::BUBBLE);
  EXPECT_EQ(info.Alarms().size(), 2u);
  ASSERT_EQ(info.RedDots().size(), 1u);
  EXPECT_EQ(info.RedDots()[0].reddot, 3);
  // 08:00:00 plus 90 seconds is 08:01:30; counting from the device clock would give 10:01:30.
  EXPECT_EQ(info.ResetTime().LeagueResetTime, serverNow.AddSeconds(90));
  ASSERT_NE(info.ServerSetting().Get(), nullptr);
  EXPECT_EQ(info.ServerSetting().Get()->QuickResultRequestSec, 7);

  // An answer without settings keeps the last ones.
  response.SetSettingValues(nullptr);
  Corvel::Client::Network::Wrapper_Magic_Onion_Service::HandleAlrams(&response);
  EXPECT_EQ(info.ServerSetting().Get()->QuickResultRequestSec, 7);

  // Called through the port and checked on the instance, so it also proves that both are the same
  // client data.
  Corvel::Client::Network::NetworkPorts::ClientData()->Reset();
  EXPECT_EQ(info.GetSessionKey(), "");
  EXPECT_TRUE(info.Alarms().empty());
  EXPECT_TRUE(info.RedDots().empty());
  EXPECT_EQ(info.ServerSetting().Get(), nullptr);
}

}  // namespace Corvel::Data
