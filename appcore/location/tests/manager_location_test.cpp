// The location allowance: actions are allowed at once; listed contents follow the saved
// location record and the allowed-location table read from a real table file.
#include "appcore/location/manager_location.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appcore/location/client_data_ports.h"
#include "data/client/client_ports.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/platform/application.h"
#include "engine/platform/device_location.h"
#include "engine/platform/run_config.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Util::Location {
namespace {

namespace fs = std::filesystem;
using Checker::CheckGPSAllowed;
using Checker::GPSAllowType;
using T = Data::AllowLocationContentsType;

// The list is public and read again on each call, so a test can change codes after the settings
// have been handed to the checker.
class FixedLocationSettings : public Checker::ILocationSettings {
 public:
  std::vector<std::string> codes;
  std::vector<std::string> AdditionalLocationCode() override { return codes; }
};

// Only the two codes are filled in, as the allowance cases below differ in nothing else; the names
// of the place keep their defaults.
Data_Reverse_Geocode Place(std::string country, std::string subdivision) {
  Data_Reverse_Geocode place;
  place.countryCode = std::move(country);
  place.principalSubdivisionCode = std::move(subdivision);
  return place;
}

// Gives each test a small allowed-location table loaded from disk, an account, and additional
// codes it can edit. The table and the settings sit behind process-wide managers, so SetUp
// installs them again for every test.
class ManagerLocationTest : public ::testing::Test {
 protected:
  // Order matters here: the table file must exist and the folders must be configured before the
  // table manager loads, and the account is applied before a test saves a location record.
  void SetUp() override {
    const fs::path content = folder_.Path() / "package";
    const fs::path tables = content / "Assets/TableData/Data_Bundle";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load reads the file. The rows are chosen to differ: US grants Cash alone, US-NJ adds SpinGo
    // as a subdivision, GB grants only GemSpinGo.
    fs::create_directories(tables);
    fs::create_directories(folder_.Path() / "data");
    std::ofstream(tables / "Data_Allow_Location_.json") << R"([
      {"LocationCode":"US","Contents":"Cash"},
      {"LocationCode":"US-NJ","Contents":"Cash,SpinGo"},
      {"LocationCode":"GB","Contents":"GemSpinGo"},
      {"LocationCode":"CA","Contents":"Cash,SpinGo"},
      {"LocationCode":"KR","Contents":"Cash,SpinGo"}
    ])";
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = content.string();
    eng::Application::Configure(config);
    eng::Application::SetIdentifier("com.corvel.test");
    auto& tablesManager = Data::Manager_Table_Data::Instance();
    tablesManager.Init();
    tablesManager.Container_Allow_Location_Data()->Load();
    // The fixture keeps its own pointer to the settings, which lets a test fill codes later
    // without installing them again.
    settings_ = std::make_shared<FixedLocationSettings>();
    CheckGPSAllowed::SetLocationSettings(settings_);
    Shared::Info_Account account;
    account.accountUlid = "A";
    Local().ApplyInfo_Account(account);
  }

  static Data::Info_User_Local& Local() {
    return Data::Manager_Client_Info::Instance().Info_User_Local();
  }
  // The flag lives in the shared runtime info and not in the fixture, so tests that depend on it
  // set it themselves.
  static void UseAdditionalCodes(bool on) {
    Data::Manager_Client_Info::Instance().Info_Runtime_Static().SetUseAdditionalLocationCode(on);
  }
  // Replaces the saved record. The time is fixed, so records differ only by place and usability;
  // std::nullopt saves a record that exists but has no place, which is a different case from no
  // record at all.
  static void Save(std::optional<Data_Reverse_Geocode> place, bool usable = true) {
    auto record = Data_Location::Create(rt::DateTime(2026, 12, 30, 0, 0, 0, rt::DateTimeKind::Utc));
    record.CanUseForCheckContents = usable;
    record.Data_Reverse_Geocode = std::move(place);
    Local().SetGeoInfo(record);
  }

  // A member, so that the folder lasts for the whole test and not just for SetUp.
  testing_support::TempDataFolder folder_;
  std::shared_ptr<FixedLocationSettings> settings_;
};

// The allowance reads the device (scripted here as on a phone): cash content is allowed only
// where the device's place is allowed, and never without a reading. Nothing is kept.
TEST_F(ManagerLocationTest, TheAllowanceFollowsTheDevicesPlaceAndRefusesWithoutAReading) {
  using Status = eng::DeviceLocationReading::Status;
  // MX has no row in the table, so only the additional codes can allow it.
  settings_->codes = {"MX"};
  UseAdditionalCodes(true);
  struct Case {
    const char* name;
    bool device;
    Status status;
    const char* country;
    const char* subdivision;
    bool cash;
    bool spinGo;
  };
  // The cases without a usable reading still name US, which the table allows for Cash, so they
  // would pass if the status were ignored. For US with US-NY, the country row grants Cash, but
  // CashSpinGo needs SpinGo too and US-NY has no row, giving true and false. For GB with US-NJ,
  // the country row lacks Cash and the subdivision row grants both.
  for (const Case& c :
       {Case{"no location service", false, Status::Located, "US", "", false, false},
        Case{"permission refused", true, Status::PermissionDenied, "US", "", false, false},
        Case{"no fix", true, Status::Unavailable, "US", "", false, false},
        Case{"an allowed country", true, Status::Located, "US", "US-NY", true, false},
        Case{"an allowed subdivision", true, Status::Located, "GB", "US-NJ", true, true},
        Case{"a place the table lacks", true, Status::Located, "FR", "FR-75", false, false},
        Case{"an additional code", true, Status::Located, "mx", "", true, true}}) {
    SCOPED_TRACE(c.name);
    // A saved record that could allow nothing: if the allowance used it in place of the device's
    // answer, the allowed cases would fail. It also serves as the value that must be unchanged at
    // the end.
    Save(Place("XX", "YY"), false);
    const auto savedBefore = Local().GeoInfo();
    if (c.device) {
      eng::DeviceLocationReading reading;
      reading.status = c.status;
      reading.latitude = 40.7;
      reading.longitude = -74.0;
      reading.country_code = c.country;
      reading.subdivision_code = c.subdivision;
      eng::DeviceLocation::SetProvider(eng::DeviceLocation::Scripted(reading));
    } else {
      // No provider at all stands for a device without a location service, and must be refused in
      // the same way as a reading that failed.
      eng::DeviceLocation::SetProvider(nullptr);
    }
    std::vector<Shared::ErrorCode> told;
    Manager_Location::SetRefusalNotice([&told](Shared::ErrorCode code) { told.push_back(code); });
    // Each refusal is told once: without a reading as uncertified, otherwise as a place that
    // does not allow the content.
    const Shared::ErrorCode refusal = c.device && c.status == Status::Located
                                          ? Shared::ErrorCode::GEO_ILEGAL
                                          : Shared::ErrorCode::GEO_NOT_CERTIFICATED;
    // Grows by one for each refused request, so the final comparison checks count and order as
    // well as the code. FR collects four GEO_ILEGAL entries, US with US-NY only one, from the
    // SpinGo request.
    std::vector<Shared::ErrorCode> expected;
    auto& manager = Manager_Location::Instance();
    for (auto content :
         {Shared::GPS_CERT_LOCATION::WALLET, Shared::GPS_CERT_LOCATION::ENTER_LEAGUE}) {
      auto task = manager.GetLocationAllowanceProcessAsync(content, T::Cash);
      // The scripted device answers at once, so the task must already be finished here; GetResult
      // is read without running any frames.
      ASSERT_TRUE(task.IsCompletedSuccessfully());
      EXPECT_EQ(task.GetResult(), c.cash);
      if (!c.cash) expected.push_back(refusal);
    }
    auto spinGo = manager.GetLocationAllowanceProcessAsync(Shared::GPS_CERT_LOCATION::CASH_SPINNGO,
                                                           T::CashSpinGo);
    ASSERT_TRUE(spinGo.IsCompletedSuccessfully());
    EXPECT_EQ(spinGo.GetResult(), c.spinGo);
    if (!c.spinGo) expected.push_back(refusal);
    // A purchase names no contents type, yet it is expected to follow the Cash result, also where
    // SpinGo is refused.
    auto purchase = manager.GetLocationAllowanceProcessAsync(Shared::PURCHASE_TYPE::CARD, 17);
    ASSERT_TRUE(purchase.IsCompletedSuccessfully());
    EXPECT_EQ(purchase.GetResult(), c.cash);
    if (!c.cash) expected.push_back(refusal);
    EXPECT_EQ(told, expected);
    EXPECT_EQ(Local().GeoInfo(), savedBefore);
    // The notice refers to this pass's local list, so it is taken down before that list goes out
    // of scope.
    Manager_Location::SetRefusalNotice(nullptr);
  }
}

// A notice that takes itself down while it tells a refusal (the box it opens replaces the
// start-up's notice) still tells that refusal, and the next one finds no notice.
TEST_F(ManagerLocationTest, ANoticeRemovedFromInsideItselfStillTellsItsRefusal) {
  eng::DeviceLocation::SetProvider(nullptr);
  // Held by shared pointer and captured by value, so the list does not depend on the notice
  // staying installed.
  auto told = std::make_shared<std::vector<Shared::ErrorCode>>();
  Manager_Location::SetRefusalNotice([told](Shared::ErrorCode code) {
    // Removal comes first on purpose: the next line still uses the capture, so the manager has to
    // keep the running notice alive until it returns.
    Manager_Location::SetRefusalNotice(nullptr);
    told->push_back(code);
  });
  auto& manager = Manager_Location::Instance();
  for (int i = 0; i < 2; ++i) {
    auto task =
        manager.GetLocationAllowanceProcessAsync(Shared::GPS_CERT_LOCATION::WALLET, T::Cash);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(task.GetResult());
  }
  // Two requests were refused but one code was told, since the second found the notice gone.
  EXPECT_EQ(*told, std::vector<Shared::ErrorCode>{Shared::ErrorCode::GEO_NOT_CERTIFICATED});
}

TEST_F(ManagerLocationTest, ContentsFollowTheSavedRecord) {
  auto& manager = Manager_Location::Instance();
  // With no record saved yet, the answer is simply the second argument. Once a record exists the
  // record decides, which is why the cases below pass true and still expect false.
  EXPECT_TRUE(manager.CanUseLocationCheckContentsUI(T::CashSpinGo, true));
  EXPECT_FALSE(manager.CanUseLocationCheckContentsUI(T::CashSpinGo, false));

  struct Case {
    const char* what;
    std::optional<Data_Reverse_Geocode> place;
    bool usable;
    T type;
    bool additionalFlag;
    bool expected;
  };
  // A place is allowed when its country row or its subdivision row grants every requested bit. US
  // with US-XX fails CashSpinGo because US has Cash alone; US with US-NJ passes through the
  // subdivision. GB fails SpinGo because GemSpinGo is only part of it. Table codes match by exact
  // case, so "ca" finds no row, while the additional code CA matches it once the flag is on.
  const std::vector<Case> cases = {
      {"record not usable for contents", Place("KR", ""), false, T::Cash, false, false},
      {"record without a place", std::nullopt, true, T::Cash, false, false},
      {"country granted", Place("KR", "nowhere"), true, T::CashSpinGo, false, true},
      {"country grants Cash only, no subdivision row", Place("US", "US-XX"), true, T::CashSpinGo,
       false, false},
      {"country grants Cash only, subdivision grants", Place("US", "US-NJ"), true, T::CashSpinGo,
       false, true},
      {"all bits are needed", Place("GB", ""), true, T::SpinGo, false, false},
      {"table code case counts", Place("ca", ""), true, T::Cash, false, false},
      {"additional code ignores case", Place("ca", ""), true, T::Cash, true, true},
  };
  settings_->codes = {"CA"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UseAdditionalCodes(c.additionalFlag);
    Save(c.place, c.usable);
    EXPECT_EQ(manager.CanUseLocationCheckContentsUI(c.type, true), c.expected);
  }
}

TEST_F(ManagerLocationTest, AllowTypeOfCodesAndPlaces) {
  settings_->codes = {"CA", "ZZ"};
  struct Case {
    const char* code;
    T type;
    bool flag;
    GPSAllowType expected;
  };
  // The table is asked before the additional codes: CA with the flag on gives Allow, not
  // ForceAllowed, although it is in both. ZZ has no row, so "zz" can be allowed only by force, and
  // then for any type asked here. An empty code is refused even with the flag on.
  const std::vector<Case> cases = {
      {"GB", T::SpinGo, false, GPSAllowType::Disallow},
      {"GB", T::GemSpinGo, false, GPSAllowType::Allow},
      {"CA", T::Cash, false, GPSAllowType::Allow},
      {"ca", T::Cash, false, GPSAllowType::Disallow},
      {"ca", T::Cash, true, GPSAllowType::ForceAllowed},
      {"zz", T::SpinGo, true, GPSAllowType::ForceAllowed},
      {"", T::Cash, true, GPSAllowType::Disallow},
      {"CA", T::Cash, true, GPSAllowType::Allow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.flag ? " flag on" : ""));
    UseAdditionalCodes(c.flag);
    EXPECT_EQ(CheckGPSAllowed::GetAllowType(c.code, c.type), c.expected);
  }
  UseAdditionalCodes(false);
  // The cast selects the overload that takes a place; a missing place is an ordinary refusal
  // there.
  EXPECT_EQ(
      CheckGPSAllowed::GetAllowType(static_cast<const Data_Reverse_Geocode*>(nullptr), T::Cash),
      GPSAllowType::Disallow);
  // A granted country is enough, so the unknown subdivision does not turn the answer into a
  // refusal.
  const auto granted = Place("KR", "unlisted");
  EXPECT_EQ(CheckGPSAllowed::GetAllowType(&granted, T::Cash), GPSAllowType::Allow);
}

TEST_F(ManagerLocationTest, TheDataModelAsksTheAllowanceThroughItsPort) {
  App::RegisterClientDataPorts();
  // Set after the registration, so that the fixture's settings are the ones in force whatever the
  // registration installs.
  CheckGPSAllowed::SetLocationSettings(settings_);
  EXPECT_TRUE(Data::ClientPorts::CanUseLocationCheckContentsUI(T::Cash, true));  // no record
  // Each default passed to the port is the opposite of the expected answer, so a port that merely
  // returned its default would fail both checks.
  Save(Place("KR", ""), false);
  EXPECT_FALSE(Data::ClientPorts::CanUseLocationCheckContentsUI(T::Cash, true));
  Save(Place("KR", ""), true);
  EXPECT_TRUE(Data::ClientPorts::CanUseLocationCheckContentsUI(T::Cash, false));
}

// Needs no fixture, as the text form uses neither the table nor the account. The round trip is
// checked with and without a place, because the place is optional in the text too.
TEST(DataLocationTest, TextFormReadsBackAndOtherTextReadsAsNone) {
  auto record =
      Data_Location::Create(rt::DateTime(2026, 12, 30, 11, 22, 33, rt::DateTimeKind::Utc));
  record.Latitude = 40.7128;
  record.Longitude = -74.006;
  record.CanUseForCheckContents = true;
  record.Data_Reverse_Geocode = Data_Reverse_Geocode{"US", "United States", "New Jersey", "US-NJ"};
  EXPECT_EQ(Data_Location::Parse(record.ToString()), record);
  auto placeless = record;
  placeless.Data_Reverse_Geocode.reset();
  EXPECT_EQ(Data_Location::Parse(placeless.ToString()), placeless);

  // One member of the wrong type rejects the whole text instead of falling back to a default for
  // that member. A number is not taken as a flag, so CanUseForCheckContents given as 1 fails.
  for (const char* text :
       {"", "not json", "[1,2]", R"({"Latitude":"north"})", R"({"CanUseForCheckContents":1})",
        R"({"CurrentTime":"yesterday"})", R"({"Data_Reverse_Geocode":5})",
        R"({"Data_Reverse_Geocode":{"countryCode":7}})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Data_Location::Parse(text).has_value());
  }
  // Absent members are accepted, unlike malformed ones: they keep their defaults, here not usable
  // for contents and no place.
  const auto sparse = Data_Location::Parse(R"({"Latitude":1.5})");
  ASSERT_TRUE(sparse.has_value());
  EXPECT_EQ(sparse->Latitude, 1.5);
  EXPECT_FALSE(sparse->CanUseForCheckContents);
  EXPECT_FALSE(sparse->Data_Reverse_Geocode.has_value());
}

}  // namespace
}  // namespace Corvel::Util::Location
