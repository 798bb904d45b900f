// The user's local keys on disk: real stored-settings and protected-store files in a
// temporary data folder; a restart is new stores reading those files.
#include "data/client/info_user_local.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/client_ports.h"
#include "data/client/manager_client_info.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "foundation/core/util.h"
#include "foundation/util/foundation_ports.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data {
namespace {

using Shared::LOBBY_CLASSIFICATION_TYPE;
using Shared::LOGIN_PLATFORM_TYPE;

constexpr const char* kPackage = "com.corvel.test";

// Supplies the flag that a league group gets when nothing usable has been saved for it.
class FoldSettings : public ILeagueFoldSettings {
 public:
  explicit FoldSettings(bool value) : value_(value) {}
  bool DefaultFoldValue() override { return value_; }

 private:
  bool value_;
};

// Reads the bytes unchanged. A file that does not exist gives empty text, so a check that
// something is absent also passes when nothing was written.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream out;
  out << file.rdbuf();
  return out.str();
}

class InfoUserLocalTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  // Configures the run on the data folder, as a start of the application does.
  void Start(bool defaultFold = false) {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetIdentifier(kPackage);
    // A restart clears the process-wide ports, so the fold settings are handed over again on every
    // start.
    ClientPorts::SetLeagueFoldSettings(std::make_shared<FoldSettings>(defaultFold));
  }

  // Saves as the platform does when the application quits, forgets everything in memory and
  // starts again on the same files.
  void Restart(bool defaultFold = false) {
    // The save has to come first: values that exist only in memory are lost with the reset.
    eng::StoredSettings::SaveShared();
    rt::StaticReset::ResetAll();
    Start(defaultFold);
  }

  std::string Prefix() const { return std::string(kPackage) + "." + Info_User_Local::BuildType(); }
  // This reads the disk and not the store in memory, so it shows only what has been saved so far.
  std::string PlainFile() const { return Slurp(folder_.Path() / eng::StoredSettings::kFileName); }
  // The store is asked for on each call, because a restart replaces it and a kept reference would
  // point to the old one.
  eng::StoredSettings& Plain() { return eng::StoredSettings::Shared(); }

  // The keys follow the platform order GUEST, PHONE, EMAIL, APPLE, GOOGLE, FACEBOOK, one text for
  // each, with empty text for a platform that is not linked.
  static Shared::Response_Login Login(const std::string& session, const std::string& account,
                                      std::vector<std::string> keys) {
    Shared::Response_Login response;
    response.sessionKey = session;
    response.accountInfo = std::make_shared<Shared::Info_Account>();
    response.accountInfo->accountUlid = account;
    auto status = rt::NList<rt::NStr>::Empty();
    for (auto& k : keys) status.Add(rt::NStr(k));
    response.accountInfo->loginStatus = status;
    return response;
  }

  // Only the id is needed: applying this account makes the user's records read and write the keys
  // that end in it.
  static Shared::Info_Account Account(const std::string& id) {
    Shared::Info_Account account;
    account.accountUlid = id;
    return account;
  }

  // The folder belongs to the fixture, so each test gets its own and it stays in place across a
  // restart within the test.
  testing_support::TempDataFolder folder_;
};

TEST_F(InfoUserLocalTest, SignInSurvivesARestartWithSecretsOnlyInTheProtectedStore) {
  // The key prefix is the package id and the build type's name.
  const std::string buildType = ::Util::Runtime::Util::GetBuildType();
  EXPECT_TRUE(buildType == "Development" || buildType == "QA" || buildType == "Live") << buildType;
  const std::string sessionName = std::string(kPackage) + "." + buildType + ".SessionKeyV2";
  // The prefix is checked against a name put together by hand, since the rest of the tests find
  // their keys through it.
  ASSERT_EQ(sessionName, Prefix() + ".SessionKeyV2");
  const std::string platformName = Prefix() + ".LoginPlatform";
  {
    Info_User_Local local;
    EXPECT_FALSE(local.HasSignedIn());
    local.Apply(Login("SESSION-S", "ACC-A", {"K", "", "", "", "", ""}), LOGIN_PLATFORM_TYPE::GUEST);
    EXPECT_EQ(eng::ProtectedStore::Shared().GetString(sessionName), "SESSION-S");
    // The record is the platform's name followed by the six keys, joined with bars. With only the
    // guest key set, five empty fields follow K.
    EXPECT_EQ(eng::ProtectedStore::Shared().GetString(platformName), "GUEST|K|||||");
    local.SetRateUs(Events::RateUsData::Parse("10,20,30,4,5"));
    local.SetLeagueGroupFold(LeagueType::Cash, LeagueGroup::Versus, true);
    local.SetLeagueCollectCount(3);
    local.SetLeagueSpinGoWatchAdCountID1001017(1);
  }
  Restart();
  const std::string plain = PlainFile();
  EXPECT_EQ(plain.find("SESSION-S"), std::string::npos);
  EXPECT_EQ(plain.find("SessionKeyV2"), std::string::npos);
  EXPECT_EQ(plain.find("LoginPlatform"), std::string::npos);
  // Finding this key shows that the plain file was really written, so the missing secrets above
  // are not just the result of an empty file.
  EXPECT_NE(plain.find(Prefix() + ".RateUs.ACC-A"), std::string::npos);
  const std::string secrets = Slurp(folder_.Path() / eng::ProtectedStore::kFileName);
  // The protected file is expected on disk as well, but the session key must not be readable in
  // it.
  EXPECT_EQ(secrets.find("SESSION-S"), std::string::npos);

  Info_User_Local local;
  // The session key and the login record are not tied to an account, so they answer right after
  // the restart. The counters and the rate-us record need the account first.
  EXPECT_TRUE(local.HasSignedIn());
  LOGIN_PLATFORM_TYPE platform{};
  std::string info;
  local.GetLastLoginInfo(platform, info);
  EXPECT_EQ(platform, LOGIN_PLATFORM_TYPE::GUEST);
  EXPECT_EQ(info, "K");
  EXPECT_EQ(local.LeagueCollectCount(), 0);  // not bound yet
  local.ApplyInfo_Account(Account("ACC-A"));
  EXPECT_EQ(local.RateUs().ToString(), "10,20,30,4,5");
  EXPECT_TRUE(local.IsLeagueGroupFold(LeagueType::Cash, LeagueGroup::Versus));
  EXPECT_EQ(local.LeagueCollectCount(), 3);
  EXPECT_EQ(local.LeagueSpinGoWatchAdCountID1001017(), 1);
}

// A secret left in the plain settings by an older client is read, moved and wiped.
TEST_F(InfoUserLocalTest, PlainSecretsAreMovedToTheProtectedStore) {
  struct Case {
    const char* suffix;
    const char* value;
  };
  // Each secret is tried by itself. In the second value the address is the fourth field: the
  // platform name comes first, then the guest and phone keys, both empty.
  for (const Case& c : {Case{".SessionKeyV2", "OLD-SESSION"},
                        Case{".LoginPlatform", "EMAIL|||me@example.com|||"}}) {
    SCOPED_TRACE(c.suffix);
    const std::string name = Prefix() + c.suffix;
    Plain().SetString(name, c.value);
    // Saving and restarting puts the value on disk as an existing installation would have it,
    // before any user object exists.
    Plain().Save();
    Restart();
    // Confirms the starting state. Without it the later check that the value is gone could pass
    // because it was never there.
    ASSERT_NE(PlainFile().find(c.value), std::string::npos);

    // Creating the object is enough to move the secret; no getter has been called when the stores
    // are checked.
    Info_User_Local local;
    EXPECT_EQ(eng::ProtectedStore::Shared().GetString(name), c.value);
    EXPECT_FALSE(Plain().HasKey(name));
    EXPECT_EQ(PlainFile().find(c.value), std::string::npos);  // gone from disk at once
    if (std::string(c.suffix) == ".SessionKeyV2") {
      EXPECT_TRUE(local.HasSignedIn());
    } else {
      EXPECT_TRUE(local.IsLastLoginStatusContains(LOGIN_PLATFORM_TYPE::EMAIL));
    }
    // Removes the session key and the login record, so the second row does not start with what the
    // first one moved.
    local.SignOut();
  }
}

// The player's position is personal data: it is kept in the protected store, and a record an
// older client left in the plain settings moves there once and leaves the disk at once.
TEST_F(InfoUserLocalTest, TheLocationRecordIsKeptInTheProtectedStoreAndAnOldPlainOneMoves) {
  // The location is stored under the account id, so it can be read and moved only after that
  // account is applied.
  const std::string name = Prefix() + ".GeoInfo.ACC-A";
  Corvel::Util::Location::Data_Location record;
  record.Latitude = 40.7128;
  record.Longitude = -74.006;
  record.CanUseForCheckContents = true;
  {
    Info_User_Local local;
    local.ApplyInfo_Account(Account("ACC-A"));
    local.SetGeoInfo(record);
  }
  Restart();
  EXPECT_EQ(PlainFile().find("GeoInfo"), std::string::npos);
  // The coordinate is searched for as well as the key name, in case the value had been written
  // under another name.
  EXPECT_EQ(PlainFile().find("40.7128"), std::string::npos);
  // The text in the protected store is parsed directly, which shows that it holds a complete
  // record without going through the user object.
  ASSERT_TRUE(
      Corvel::Util::Location::Data_Location::Parse(eng::ProtectedStore::Shared().GetString(name))
          .has_value());
  {
    Info_User_Local local;
    local.ApplyInfo_Account(Account("ACC-A"));
    const auto read = local.GeoInfo();
    ASSERT_TRUE(read.has_value());
    EXPECT_DOUBLE_EQ(read->Latitude, 40.7128);
    EXPECT_DOUBLE_EQ(read->Longitude, -74.006);
    // Clearing the user deletes the protected record too. This also prepares the second half,
    // where only a plain record may exist.
    local.ClearUserInfo();
    EXPECT_FALSE(eng::ProtectedStore::Shared().HasKey(name));
  }

  Plain().SetString(name, record.ToString());
  Plain().Save();
  Restart();
  ASSERT_NE(PlainFile().find("GeoInfo"), std::string::npos);
  Info_User_Local local;
  local.ApplyInfo_Account(Account("ACC-A"));
  // By the time this call has answered, the old record has moved: the plain file on disk no longer
  // has the key and the protected store does.
  const auto moved = local.GeoInfo();
  ASSERT_TRUE(moved.has_value());
  EXPECT_DOUBLE_EQ(moved->Latitude, 40.7128);
  EXPECT_EQ(PlainFile().find("GeoInfo"), std::string::npos) << "gone from disk at once";
  EXPECT_TRUE(eng::ProtectedStore::Shared().HasKey(name));
}

// After signing out the rate-us record reads as zero although its text is still stored under the
// account, so it is there for the next sign-in. The collect count still answers 7, and the last
// login reads as a guest without a key.
TEST_F(InfoUserLocalTest, SignOutDeletesOnlyTheSessionKeyAndLoginRecord) {
  Info_User_Local local;
  local.Apply(Login("S", "A", {"K", "", "", "", "", ""}), LOGIN_PLATFORM_TYPE::GUEST);
  local.SetRateUs(Events::RateUsData::Parse("1,2,3,4,5"));
  local.SetLeagueCollectCount(7);
  local.SignOut();

  EXPECT_FALSE(local.HasSignedIn());
  EXPECT_FALSE(eng::ProtectedStore::Shared().HasKey(Prefix() + ".SessionKeyV2"));
  EXPECT_FALSE(eng::ProtectedStore::Shared().HasKey(Prefix() + ".LoginPlatform"));
  EXPECT_EQ(local.RateUs(), Events::RateUsData{});
  EXPECT_EQ(Plain().GetString(Prefix() + ".RateUs.A"), "1,2,3,4,5");
  EXPECT_EQ(local.LeagueCollectCount(), 7);
  LOGIN_PLATFORM_TYPE platform{};
  // Starts with some text to show that the call overwrites it with an empty value.
  std::string info = "x";
  local.GetLastLoginInfo(platform, info);
  EXPECT_EQ(platform, LOGIN_PLATFORM_TYPE::GUEST);
  EXPECT_EQ(info, "");
}

TEST_F(InfoUserLocalTest, LoginRecordReading) {
  struct Case {
    const char* stored;
    LOGIN_PLATFORM_TYPE platform;
    const char* info;
    bool containsEmail;
  };
  // The info is the key in the place of the named platform. An unknown name such as NOPE reads as
  // GUEST and so gives K, while its fourth field still counts as an email. FACEBOOK|K is too short
  // for that platform's field, so the info is empty.
  const std::vector<Case> cases = {
      {"", LOGIN_PLATFORM_TYPE::GUEST, "", false},
      {"GUEST|K|||||", LOGIN_PLATFORM_TYPE::GUEST, "K", false},
      {"EMAIL|||me@x.com|||", LOGIN_PLATFORM_TYPE::EMAIL, "me@x.com", true},
      {"NOPE|K|p|e", LOGIN_PLATFORM_TYPE::GUEST, "K", true},
      {"FACEBOOK|K", LOGIN_PLATFORM_TYPE::FACEBOOK, "", false},
  };
  Info_User_Local local;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The text is changed behind the object's back, and one object serves all rows, so the login
    // record must be read from the store on each call.
    eng::ProtectedStore::Shared().SetString(Prefix() + ".LoginPlatform", c.stored);
    LOGIN_PLATFORM_TYPE platform{};
    std::string info;
    local.GetLastLoginInfo(platform, info);
    EXPECT_EQ(platform, c.platform);
    EXPECT_EQ(info, c.info);
    EXPECT_EQ(local.IsLastLoginStatusContains(LOGIN_PLATFORM_TYPE::EMAIL), c.containsEmail);
  }
}

// The address is the fourth field. "EMAIL|a|b" has three and is left unchanged, because writing
// would mean adding a field. Longer records have that one field replaced and keep the rest,
// including empty fields at the end.
TEST_F(InfoUserLocalTest, ChangedEmailNeedsMoreThanThreeFields) {
  struct Case {
    const char* stored;
    const char* after;
  };
  const std::vector<Case> cases = {
      {"EMAIL|a|b", "EMAIL|a|b"},
      {"EMAIL|a|b|old", "EMAIL|a|b|new@x.com"},
      {"EMAIL|||old|||", "EMAIL|||new@x.com|||"},
  };
  Info_User_Local local;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    eng::ProtectedStore::Shared().SetString(Prefix() + ".LoginPlatform", c.stored);
    local.ApplyChangedEmail("new@x.com");
    EXPECT_EQ(eng::ProtectedStore::Shared().GetString(Prefix() + ".LoginPlatform"), c.after);
  }
}

TEST_F(InfoUserLocalTest, BeforeAnySignInGettersGiveDefaultsAndSettersStoreNothing) {
  // The default is set to folded so that the answer below can be told from a plain false.
  ClientPorts::SetLeagueFoldSettings(std::make_shared<FoldSettings>(true));
  Info_User_Local local;
  EXPECT_EQ(local.LobbyClassificationType(), LOBBY_CLASSIFICATION_TYPE::CASH);
  EXPECT_EQ(local.LeagueCollectCount(), 0);
  EXPECT_EQ(local.MiniGameWatchAdCount(Info_User_Local::MiniGame::FlipCard), 0);
  EXPECT_TRUE(local.IsLeagueGroupFold(LeagueType::Gem, LeagueGroup::Event));
  EXPECT_EQ(local.RateUs(), Events::RateUsData{});
  // Without an account there is no key to store under, so these calls must have no effect, neither
  // in what the getters say nor on disk.
  local.SetLeagueCollectCount(9);
  local.SetLobbyClassificationType(LOBBY_CLASSIFICATION_TYPE::GEM);
  local.SetRateUs(Events::RateUsData::Parse("1,2,3,4,5"));
  local.SetAttendanceReceiveTime(rt::DateTime(12345));
  local.SetLeagueGroupFold(LeagueType::Cash, LeagueGroup::Rumble, false);
  EXPECT_EQ(local.LeagueCollectCount(), 0);
  EXPECT_EQ(local.AttendanceReceiveTime(), rt::DateTime::MinValue());
  // Saving first makes the check meaningful: a value waiting in memory would reach the file here
  // and be found.
  eng::StoredSettings::SaveShared();
  EXPECT_EQ(PlainFile().find(Prefix()), std::string::npos);
}

TEST_F(InfoUserLocalTest, ClassificationAndLeagueType) {
  struct Case {
    int32_t stored;
    LOBBY_CLASSIFICATION_TYPE reads;
    int32_t storedAfter;
  };
  // The stored numbers are ALL 0, GEM 1 and CASH 2. Anything else, here 7 and -1, reads as CASH,
  // and the stored value is corrected to 2.
  const std::vector<Case> cases = {
      {7, LOBBY_CLASSIFICATION_TYPE::CASH, 2},
      {-1, LOBBY_CLASSIFICATION_TYPE::CASH, 2},
      {1, LOBBY_CLASSIFICATION_TYPE::GEM, 1},
      {0, LOBBY_CLASSIFICATION_TYPE::ALL, 0},
  };
  const std::string key = Prefix() + ".LobbyClassificationType.A";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Plain().SetInt(key, c.stored);
    Info_User_Local local;
    local.ApplyInfo_Account(Account("A"));
    EXPECT_EQ(local.LobbyClassificationType(), c.reads);
    EXPECT_EQ(Plain().GetInt(key), c.storedAfter);
    EXPECT_EQ(local.LeagueType(), LeagueType::Cash);  // whatever is stored
  }
  Info_User_Local local;
  local.ApplyInfo_Account(Account("A"));
  // The setter writes to the same key as the classification, 1 for Gem and 2 for Cash, but the
  // getter answers Cash either way.
  local.SetLeagueType(LeagueType::Gem);
  EXPECT_EQ(Plain().GetInt(key), 1);
  EXPECT_EQ(local.LeagueType(), LeagueType::Cash);
  local.SetLeagueType(LeagueType::Cash);
  EXPECT_EQ(Plain().GetInt(key), 2);
}

// Each index looks at its own counter and needs an ad while that is below 2: index 1 uses 1016 and
// index 2 uses 1017, so {1, 1, 5} needs one although the other counter is at 5. Other indexes need
// none. The collect ad works the other way round and is due from a count of 5.
TEST_F(InfoUserLocalTest, AdCounterThresholds) {
  Info_User_Local unbound;
  // With no account both counters read 0, so index 1 asks for an ad.
  EXPECT_TRUE(unbound.NeedLeagueSpinGoCollectAd(1));
  EXPECT_FALSE(unbound.NeedLeagueSpinGoCollectAd(3));

  Info_User_Local local;
  local.ApplyInfo_Account(Account("A"));
  struct SpinCase {
    int index;
    int32_t count1016, count1017;
    bool need;
  };
  for (const auto& c : std::vector<SpinCase>{{3, 0, 0, false},
                                             {0, 0, 0, false},
                                             {1, 1, 5, true},
                                             {1, 2, 0, false},
                                             {2, 0, 1, true},
                                             {2, 9, 2, false}}) {
    SCOPED_TRACE(c.index);
    local.SetLeagueSpinGoWatchAdCountID1001016(c.count1016);
    local.SetLeagueSpinGoWatchAdCountID1001017(c.count1017);
    EXPECT_EQ(local.NeedLeagueSpinGoCollectAd(c.index), c.need);
  }
  for (const auto& [count, need] :
       std::vector<std::pair<int32_t, bool>>{{0, false}, {4, false}, {5, true}, {9, true}}) {
    local.SetLeagueCollectCount(count);
    EXPECT_EQ(local.NeedLeagueCollectAd(), need) << count;
  }
}

TEST_F(InfoUserLocalTest, FoldListReadsLeniently) {
  const std::string key = Prefix() + ".LeagueGroupFoldV2.A";
  // An entry is type, group and flag. The middle one has a group that cannot be read and is
  // dropped; the last has no flag and takes the default, which is false after the normal start.
  Plain().SetString(key, "0,5,True|1,x,True|1,2");
  Info_User_Local local;
  local.ApplyInfo_Account(Account("A"));
  const auto& list = local.CachedLeagueGroupFold();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ToString(), "0,5,True");
  EXPECT_EQ(list[1].ToString(), "1,2,False");
  // Cash and Rumble are stored as 0 and 5, so this changes the first entry in its place. The whole
  // list is written back, and the unreadable entry disappears from the store with it.
  local.SetLeagueGroupFold(LeagueType::Cash, LeagueGroup::Rumble, false);
  EXPECT_EQ(Plain().GetString(key), "0,5,False|1,2,False");
  // A group never saved answers the default flag and is not stored.
  EXPECT_FALSE(local.IsLeagueGroupFold(LeagueType::Gem, LeagueGroup::Event));
  EXPECT_EQ(Plain().GetString(key), "0,5,False|1,2,False");
}

TEST_F(InfoUserLocalTest, UnreadableRateUsGivesTheZeroRecordWrittenBack) {
  const std::string key = Prefix() + ".RateUs.A";
  // One bad field spoils the whole record: in the last text four fields are fine, but the fifth
  // does not fit in 32 bits. The zero record then replaces the stored text, so the next read
  // succeeds.
  for (const char* stored : {"1,2", "", "a,b,c,d,e", "1,2,3,4,99999999999"}) {
    SCOPED_TRACE(stored);
    Plain().SetString(key, stored);
    Info_User_Local local;
    local.ApplyInfo_Account(Account("A"));
    EXPECT_EQ(local.RateUs(), Events::RateUsData{});
    EXPECT_EQ(Plain().GetString(key), "0,0,0,0,0");
  }
}

TEST_F(InfoUserLocalTest, ClearUserInfoDeletesTheAccountsRecords) {
  Info_User_Local local;
  local.ApplyInfo_Account(Account("A"));
  local.SetRateUs(Events::RateUsData::Parse("1,2,3,4,5"));
  local.SetLastSignUpTooltipCash(rt::Decimal::Parse("2.5"));
  local.SetLeagueCollectCount(2);
  EXPECT_EQ(local.LastSignUpTooltipCash(), rt::Decimal::Parse("2.5"));
  local.ClearUserInfo();
  EXPECT_FALSE(Plain().HasKey(Prefix() + ".RateUs.A"));
  // The tooltip amount is stored under this key, whose name differs from that of its setter. The
  // collect count below is not among the records that are cleared and stays 2.
  EXPECT_FALSE(Plain().HasKey(Prefix() + ".Up_Recommend_Sign.A"));
  EXPECT_EQ(Plain().GetInt(Prefix() + ".LeagueCollectCount.A"), 2);
}

TEST_F(InfoUserLocalTest, FreshAccountMarksTheNewestDecidedRoomAsShown) {
  auto results = std::make_shared<Shared::List_Game_Room_Result_Info>();
  results->gameRoomResultInfoList = rt::NList<Shared::Info_Game_Room_Result>::Empty();
  // Adds to the list that the lobby shares through its pointer, so a room added after the first
  // Apply is seen by the next one.
  auto add = [&](const char* id, Shared::GameRoomStatus status, int64_t ended) {
    Shared::Info_Game_Room_Result r;
    r.room_id = id;
    r.gameRoomStatus = status;
    r.ended_at = rt::DateTime(ended);
    results->gameRoomResultInfoList.Add(r);
  };
  add("old-closed", Shared::GameRoomStatus::CLOSE, 100);
  add("newest-pending", Shared::GameRoomStatus::PENDING, 900);
  add("new-collected", Shared::GameRoomStatus::COLLECT, 500);
  add("refund", Shared::GameRoomStatus::REFUND, 800);
  Shared::LobbyInfo lobby;
  lobby.roomResults = results;

  Info_User_Local local;
  local.ApplyInfo_Account(Account("A"));
  local.Apply(&lobby);
  // Of the four rooms only the closed one (100) and the collected one (500) are decided. The
  // pending room at 900 and the refund at 800 are later but do not count, so the collected one is
  // marked.
  EXPECT_TRUE(local.DidShowWinnersTip("new-collected"));
  // Once a room is stored, later lobbies keep it.
  add("newer", Shared::GameRoomStatus::NONE, 1000);
  local.Apply(&lobby);
  EXPECT_TRUE(local.DidShowWinnersTip("new-collected"));
  // An explicit save replaces the stored room, unlike a lobby load, which leaves an existing one
  // alone.
  local.SaveShowWinnersTip("newer");
  EXPECT_TRUE(local.DidShowWinnersTip("newer"));
}

// The winners tip at lobby load marks the newest decided room only for an account that has
// none stored yet.
TEST_F(InfoUserLocalTest, WinnersTipAtLobbyLoad) {
  using S = Shared::GameRoomStatus;
  struct Room {
    const char* id;
    S status;
    int64_t ended;
  };
  struct Case {
    std::string name;
    bool bound;
    std::string storedBefore;
    std::optional<std::vector<Room>> rooms;  // none: the lobby carries no result list
    std::string storedAfter;
  };
  // NONE, CLOSE and COLLECT count as decided; PENDING, REFUND and FAILED_TO_FIND do not. In the
  // mixed row the lost room at 900 is passed over and NONE at 300 wins against 200 and 100. With
  // equal end times the first room stays, so a later one has to be strictly newer.
  const std::vector<Case> cases = {
      {"no result list", true, "", std::nullopt, ""},
      {"an empty list", true, "", std::vector<Room>{}, ""},
      {"nothing decided yet", true, "",
       std::vector<Room>{{"p", S::PENDING, 9}, {"r", S::REFUND, 8}}, ""},
      {"newest decided of each kind", true, "",
       std::vector<Room>{{"none", S::NONE, 300},
                         {"close", S::CLOSE, 100},
                         {"lost", S::FAILED_TO_FIND, 900},
                         {"collect", S::COLLECT, 200}},
       "none"},
      {"equal end times keep the list order", true, "",
       std::vector<Room>{{"first", S::CLOSE, 5}, {"second", S::COLLECT, 5}}, "first"},
      {"a stored room is kept", true, "kept", std::vector<Room>{{"close", S::CLOSE, 100}}, "kept"},
      {"no account bound", false, "", std::vector<Room>{{"close", S::CLOSE, 100}}, ""},
  };
  const std::string key = Prefix() + ".WinnersTip.A";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one store, so the key is removed first; otherwise the room marked by one row
    // would count as already stored in the next.
    Plain().DeleteKey(key);
    if (!c.storedBefore.empty()) Plain().SetString(key, c.storedBefore);
    Shared::LobbyInfo lobby;
    if (c.rooms) {
      lobby.roomResults = std::make_shared<Shared::List_Game_Room_Result_Info>();
      lobby.roomResults->gameRoomResultInfoList = rt::NList<Shared::Info_Game_Room_Result>::Empty();
      for (const Room& room : *c.rooms) {
        Shared::Info_Game_Room_Result r;
        r.room_id = room.id;
        r.gameRoomStatus = room.status;
        r.ended_at = rt::DateTime(room.ended);
        lobby.roomResults->gameRoomResultInfoList.Add(r);
      }
    }
    Info_User_Local local;
    if (c.bound) local.ApplyInfo_Account(Account("A"));
    local.Apply(&lobby);
    EXPECT_EQ(Plain().GetString(key), c.storedAfter);
    if (c.bound && !c.storedAfter.empty()) {
      EXPECT_TRUE(local.DidShowWinnersTip(c.storedAfter));
    }
  }
  Info_User_Local local;
  // A null lobby is ignored. The cast states which pointer type is meant.
  local.Apply(static_cast<const Shared::LobbyInfo*>(nullptr));
  EXPECT_FALSE(local.DidShowWinnersTip(""));
}

// The fold list read with either default flag; groups asked but never set answer the default
// and are saved only with the next change.
TEST_F(InfoUserLocalTest, FoldListTakesTheDefaultFlagWhereTheTextHasNone) {
  struct Case {
    bool defaultFold;
    const char* stored;
    std::vector<std::string> reads;
    const char* afterSet;  // after SetLeagueGroupFold(Cash, Rumble, false)
  };
  // Names are accepted as well as numbers, so Gem and Versus read as 1 and 4. Empty pieces between
  // bars are skipped, and "maybe" is no flag, so the default is used. Setting a group that the
  // list does not have adds it at the end, as in "1,4,True|0,5,False".
  const std::vector<Case> cases = {
      {false, "0,5,True|1,x,True|1,2", {"0,5,True", "1,2,False"}, "0,5,False|1,2,False"},
      {true, "0,5,True|1,x,True|1,2", {"0,5,True", "1,2,True"}, "0,5,False|1,2,True"},
      {true, "||Gem,Versus,maybe|", {"1,4,True"}, "1,4,True|0,5,False"},
      {false, "", {}, "0,5,False"},
  };
  const std::string key = Prefix() + ".LeagueGroupFoldV2.A";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored + std::string(c.defaultFold ? " (default folded)" : ""));
    // The default is set before the list is read, because reading uses it to fill in missing
    // flags.
    ClientPorts::SetLeagueFoldSettings(std::make_shared<FoldSettings>(c.defaultFold));
    Plain().SetString(key, c.stored);
    Info_User_Local local;
    local.ApplyInfo_Account(Account("A"));
    std::vector<std::string> reads;
    for (const auto& entry : local.CachedLeagueGroupFold()) reads.push_back(entry.ToString());
    EXPECT_EQ(reads, c.reads);
    local.SetLeagueGroupFold(LeagueType::Cash, LeagueGroup::Rumble, false);
    EXPECT_EQ(Plain().GetString(key), c.afterSet);
    EXPECT_EQ(local.IsLeagueGroupFold(LeagueType::Gem, LeagueGroup::Event), c.defaultFold);
    // Asking for a group that was not saved leaves the stored text as it was.
    EXPECT_EQ(Plain().GetString(key), c.afterSet);
    local.SetLeagueGroupFold(LeagueType::Cash, LeagueGroup::Rumble, true);
    const std::string saved = Plain().GetString(key);
    // The group asked for above, 1 and 7, is now written together with the changed one and carries
    // the default flag of this row.
    EXPECT_NE(saved.find(c.defaultFold ? "1,7,True" : "1,7,False"), std::string::npos) << saved;
  }
}

class FixedServerClock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override {
    return rt::DateTime(2026, 12, 30, 8, 0, 0, rt::DateTimeKind::Utc);
  }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime().AddHours(-8); }
};

TEST_F(InfoUserLocalTest, SpinGoNextOpeningFollowsTheContainersSpinGoLeague) {
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedServerClock>());
  auto& manager = Manager_Client_Info::Instance();
  // The manager's own object is used because the next opening depends on the league list that is
  // applied to that manager.
  Info_User_Local& local = manager.Info_User_Local();
  local.ApplyInfo_Account(Account("A"));
  const rt::DateTime at1016(2026, 12, 30, 9, 0, 0, rt::DateTimeKind::Utc);
  const rt::DateTime at1017(2026, 12, 30, 10, 0, 0, rt::DateTimeKind::Utc);
  local.SetLeagueSpinGoNextOpenTimeID1001016(at1016);
  // The second counter's time is the given start plus 60 minutes: 09:00 becomes 10:00. Index 2
  // sets only the 1017 time and leaves the other one alone.
  local.SetDebugSpinGoTimer(2, 60, rt::DateTime(2026, 12, 30, 9, 0, 0, rt::DateTimeKind::Utc));
  EXPECT_EQ(local.LeagueSpinGoNextOpenTimeID1001017(), at1017);
  EXPECT_EQ(local.LeagueSpinGoNextOpenTime(), rt::DateTime::MinValue());  // no spin-and-go league

  struct Case {
    int32_t leagueId;
    rt::DateTime expected;
  };
  // The two-dollar league id selects the 1016 time. The other two ids, including the unrelated 12,
  // give the 1017 time, so that one serves as the fallback.
  for (const Case& c :
       {Case{Info_User_Local::RozedLeagueSpinGoTwoDollars, at1016},
        Case{Info_User_Local::RozedLeagueSpinGoFiveDollars, at1017}, Case{12, at1017}}) {
    SCOPED_TRACE(c.leagueId);
    auto list = std::make_shared<Shared::ListLeague>();
    Shared::League league;
    league.Id = c.leagueId;
    league.Category = Shared::LEAGUE_CATEGORY::SPIN_N_GO;
    list->listLeagues = rt::NList<Shared::League>{league};
    manager.Apply(list, LOBBY_CLASSIFICATION_TYPE::CASH);
    EXPECT_EQ(local.LeagueSpinGoNextOpenTime(), c.expected);
  }
}

// The manager returns the same object until it is reset. The object made after that has no account
// and reads 0, but the count of 4 is in the stored settings and returns once account A is applied
// again.
TEST_F(InfoUserLocalTest, TheClientInfoManagerHoldsOneAndMakesItAgainAfterReset) {
  auto& manager = Manager_Client_Info::Instance();
  Info_User_Local& first = manager.Info_User_Local();
  first.ApplyInfo_Account(Account("A"));
  first.SetLeagueCollectCount(4);
  EXPECT_EQ(&manager.Info_User_Local(), &first);
  manager.Reset();
  // The manager is asked again here instead of using first, because the reset dropped the object
  // that first refers to.
  EXPECT_EQ(manager.Info_User_Local().LeagueCollectCount(), 0);  // no account bound any more
  manager.Info_User_Local().ApplyInfo_Account(Account("A"));
  EXPECT_EQ(manager.Info_User_Local().LeagueCollectCount(), 4);
}

}  // namespace
}  // namespace Corvel::Data
