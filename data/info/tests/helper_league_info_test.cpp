/*
 * Checks the league helper against real settings in a temporary folder, a fixed date and the
 * shared client info manager. Leagues and ad extensions are put into the manager's containers, the
 * static helper functions are called, and their results are compared with return values, log lines
 * or the settings file read afresh. The covered rules are the daily reset of ad counters, how many
 * rewarded ads are left, where a league is looked up and which leagues may be shown at the
 * player's location. The last tests turn to the manager itself: what a reset replaces, also in
 * mid-announcement, and which lobby counts as the current one.
 */
#include "data/info/helper_league_info.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/info/tests/info_test_support.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data {
namespace {

using namespace testing_info;
using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;
using Shared::LEAGUE_CATEGORY;

// Points the application at a folder of its own before a test touches the settings, so counters
// from one test do not reach the next.
class HelperLeagueInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    InstallClock();
    SetToday(rt::DateTime(2026, 3, 10, 9, 0, 0));
  }
  // Fixes the date that the daily check compares with the stored one. It is marked as UTC so that
  // the machine's time zone cannot shift the day.
  static void SetToday(rt::DateTime now) {
    rt::DateTime::SetFixedNow(rt::DateTime::SpecifyKind(now, rt::DateTimeKind::Utc));
  }
  static eng::StoredSettings& Store() { return eng::StoredSettings::Shared(); }
  // What a new run reads from the settings file.
  std::unique_ptr<eng::StoredSettings> Reopen() const {
    // Builds a second settings object from the file instead of asking the shared one, so a value
    // is found only if it was really written to disk.
    return std::make_unique<eng::StoredSettings>(
        (folder.Path() / std::string(eng::StoredSettings::kFileName)).string());
  }
  // The list is a local passed by address, so it is valid only during the call.
  static void ApplyLeagues(std::initializer_list<int32_t> ids, Lobby lobby) {
    const auto list = Leagues(ids);
    Manager_Client_Info::Instance().LeagueContainer()->Apply(&list, lobby);
  }
  static void ApplyAds(int32_t id, bool hasAds, int32_t count) {
    auto record = std::make_shared<Shared::LeagueAds>();
    record->Id = id;
    record->HasRewardedAds = hasAds;
    record->RewardedAdsCount = count;
    const std::vector<rt::Ref<Shared::LeagueAds>> list = {record};
    Manager_Client_Info::Instance().LeagueExtensionContainer()->Apply(&list);
  }
  // Constructed before SetUp, which needs its path, and destroyed together with the fixture.
  testing_support::TempDataFolder folder;
};

TEST_F(HelperLeagueInfoTest, DailyRenewal) {
  struct Case {
    std::string name;
    std::optional<std::string> stored;  // "LastLoginDate" before the check; none: absent
    bool countersKept;
    std::string storedAfter;
    eng::LogLevel level;
    std::string line;
  };
  // Only a stored date earlier than today starts a new day. A later one, such as 2026-03-11 on
  // 2026-03-10, keeps the counters, yet the stored date is still rewritten to today. A missing or
  // unreadable date counts as a new day. The texts are looked up in the log as they stand, so
  // rewording them in the helper means changing them here too.
  const std::vector<Case> cases = {
      {"first run", std::nullopt, false, "2026-03-10", eng::LogLevel::Info, "首次运行，视为新一天"},
      {"same day", "2026-03-10", true, "2026-03-10", eng::LogLevel::Info, "今天已经签到过了"},
      {"clock set back a day", "2026-03-11", true, "2026-03-10", eng::LogLevel::Info,
       "今天已经签到过了"},
      {"unreadable date", "10/03/2026 x", false, "2026-03-10", eng::LogLevel::Warning,
       "日期解析失败，重置"},
      {"a new day", "2026-03-09", false, "2026-03-10", eng::LogLevel::Info,
       "新的一天！上次: 2026-03-09, 今天: 2026-03-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset has to come first, because it replaces the containers that the next two calls
    // fill.
    Manager_Client_Info::Instance().Reset();
    // One league in each lobby shows that the clearing covers the lists of both.
    ApplyLeagues({12}, Lobby::CASH);
    ApplyLeagues({13}, Lobby::GEM);
    Store().DeleteAll();
    Store().SetInt("REWARDEDADSCOUNTSTR_12", 1);
    Store().SetInt("REWARDEDADSCOUNTSTR_13", 2);
    Store().SetInt("REWARDEDADSCOUNTSTR_99", 3);  // a league no longer listed
    if (c.stored) Store().SetString("LastLoginDate", *c.stored);

    // Has to exist before the check runs in order to catch its log line.
    eng::LogCapture log;
    Helper_League_Info::CheckIfNewDay();
    EXPECT_TRUE(log.Contains(c.level, c.line));

    const auto reread = Reopen();
    EXPECT_EQ(reread->GetString("LastLoginDate"), c.storedAfter);
    EXPECT_EQ(reread->HasKey("REWARDEDADSCOUNTSTR_12"), c.countersKept);
    EXPECT_EQ(reread->HasKey("REWARDEDADSCOUNTSTR_13"), c.countersKept);
    // Counters are cleared for the listed leagues, not for every key with the prefix, so this one
    // survives even on a new day.
    EXPECT_TRUE(reread->HasKey("REWARDEDADSCOUNTSTR_99"));
  }
}

TEST_F(HelperLeagueInfoTest, CountedAdsRunOutAfterTheExtensionCount) {
  // No counter is stored yet, so the first answer, 3, comes from the extension. Each save then
  // takes one off, giving 3, 2 and 1 inside the loop and 0 after it.
  ApplyAds(12, true, 3);
  for (int watched = 0; watched < 3; ++watched) {
    SCOPED_TRACE(watched);
    EXPECT_TRUE(Helper_League_Info::HasRewardedAdsCount(12));
    EXPECT_EQ(Helper_League_Info::RewardedAdsCount(12), 3 - watched);
    Helper_League_Info::SaveRewardedAdsCount(12);
  }
  EXPECT_FALSE(Helper_League_Info::HasRewardedAdsCount(12));
  Helper_League_Info::SaveRewardedAdsCount(12);
  // The count is not held at zero: a fourth save stores -1. The fallback of 100 keeps a missing
  // key from passing for a stored value.
  EXPECT_EQ(Reopen()->GetInt("REWARDEDADSCOUNTSTR_12", 100), -1);
}

TEST_F(HelperLeagueInfoTest, AdsAllowedByTheExtension) {
  struct Case {
    std::string name;
    bool hasExtension;
    bool hasAds;
    int32_t count;
    std::optional<int32_t> counter;
    bool allowed;
    int32_t remaining;
  };
  // Whether ads are allowed and how many remain are separate answers. An extension with ads and a
  // count of 0 sets no limit: allowed, with 1 remaining, even when the counter is 0. With ads
  // switched off, the remaining number still follows the counter, here 2. Without an extension
  // nothing is allowed and 1 is reported, whatever the counter says.
  const std::vector<Case> cases = {
      {"uncounted ads", true, true, 0, 0, true, 1},
      {"uncounted ads, no counter", true, true, 0, std::nullopt, true, 1},
      {"no ads, counter left", true, false, 3, 2, false, 2},
      {"no ads, counter spent", true, false, 3, 0, false, 0},
      {"no extension", false, true, 3, 2, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager_Client_Info::Instance().Reset();
    Store().DeleteAll();
    // Without an extension, the ads flag and count of the case are not used at all.
    if (c.hasExtension) ApplyAds(20, c.hasAds, c.count);
    if (c.counter) Store().SetInt("REWARDEDADSCOUNTSTR_20", *c.counter);
    EXPECT_EQ(Helper_League_Info::HasRewardedAdsCount(20), c.allowed);
    EXPECT_EQ(Helper_League_Info::RewardedAdsCount(20), c.remaining);
  }
}

TEST_F(HelperLeagueInfoTest, QuickMatchingLeagueIsFoundWhenNoContainerHoldsIt) {
  ApplyLeagues({1}, Lobby::CASH);
  const auto picked = LeagueInfo::Create(League(77), kServerNow);
  Manager_Client_Info::Instance().QuickMatchingLeague()->Apply(picked);
  // League 77 was given only to the quick matching holder, and the very same object must come
  // back. League 1 comes from the lobby container, and 5, held by neither, gives null.
  EXPECT_EQ(Helper_League_Info::GetLeagueInfo(77), picked);
  EXPECT_EQ(Helper_League_Info::GetLeagueInfo(1)->Id(), 1);
  EXPECT_EQ(Helper_League_Info::GetLeagueInfo(5), nullptr);
}

TEST_F(HelperLeagueInfoTest, AnUnknownLocationShowsGemSpinAndGoButNoCashSpinAndGo) {
  const auto gemSpin = LeagueInfo::Create(League(1, LEAGUE_CATEGORY::SPIN_N_GO), kServerNow);
  auto cashRecord = League(2, LEAGUE_CATEGORY::SPIN_N_GO);
  // The cash prize is the only thing besides the id that sets this league apart from the gem one,
  // and it is what makes it cash content.
  cashRecord->PrizeCash = rt::Decimal(5);
  const auto cashSpin = LeagueInfo::Create(cashRecord, kServerNow);
  auto allowance = std::make_shared<RecordingAllowance>();
  allowance->locationKnown = false;
  // The test keeps its own reference to the allowance, so changing a field later changes the next
  // answer without installing it again.
  ClientPorts::SetLocationAllowance(allowance);
  EXPECT_TRUE(Helper_League_Info::CanShowLeagueInfo(gemSpin.get()));
  EXPECT_FALSE(Helper_League_Info::CanShowLeagueInfo(cashSpin.get()))
      << "cash content needs a location that allows it";
  allowance->locationKnown = true;
  EXPECT_TRUE(Helper_League_Info::CanShowLeagueInfo(cashSpin.get()));
}

TEST_F(HelperLeagueInfoTest, SpinAndGoLeaguesAskTheLocationAllowance) {
  auto allowance = std::make_shared<RecordingAllowance>();
  ClientPorts::SetLocationAllowance(allowance);
  const auto gemSpin = LeagueInfo::Create(League(1, LEAGUE_CATEGORY::SPIN_N_GO), kServerNow);
  auto cashRecord = League(2, LEAGUE_CATEGORY::SPIN_N_GO);
  cashRecord->PrizeCash = rt::Decimal(5);
  const auto cashSpin = LeagueInfo::Create(cashRecord, kServerNow);
  const auto basic = LeagueInfo::Create(League(3), kServerNow);

  EXPECT_TRUE(Helper_League_Info::CanShowLeagueInfo(basic.get()));
  // An ordinary league is shown without a question to the allowance; only the Spin and Go category
  // leads to one.
  EXPECT_TRUE(allowance->asked.empty());
  EXPECT_TRUE(Helper_League_Info::CanShowLeagueInfo(gemSpin.get()));
  allowance->answer = false;
  EXPECT_FALSE(Helper_League_Info::CanShowLeagueInfo(cashSpin.get()));
  // One question per league, in call order, with the kind chosen by the prize: gem first, then
  // cash.
  EXPECT_EQ(allowance->asked,
            (std::vector<AllowLocationContentsType>{AllowLocationContentsType::GemSpinGo,
                                                    AllowLocationContentsType::CashSpinGo}));
  EXPECT_FALSE(Helper_League_Info::CanShowLeagueInfo(nullptr));

  // The lobby's sorted list leaves out what may not be shown.
  const std::vector<rt::Ref<Shared::League>> list = {League(1, LEAGUE_CATEGORY::SPIN_N_GO),
                                                     League(3)};
  // The allowance still answers false at this point, so the gem Spin and Go league is left out and
  // league 3 remains.
  Manager_Client_Info::Instance().LeagueContainer()->Apply(&list, Lobby::GEM);
  const auto groups =
      Manager_Client_Info::Instance().LeagueContainer()->GetSortedLeagueList(Lobby::GEM, 1);
  // An assertion that ends the test, since the next line would index a group that is not there.
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0][0]->Id(), 3);
}

TEST_F(HelperLeagueInfoTest, ManagerResetGivesNewEmptyLeagueObjects) {
  Manager_Client_Info& manager = Manager_Client_Info::Instance();
  ApplyLeagues({1}, Lobby::CASH);
  auto listener = std::make_shared<LeagueListener>();
  // Holding the old container keeps it alive past the reset, so the new one cannot reuse its
  // address and the pointer comparison below means something.
  const auto old = manager.LeagueContainer();
  old->AddObserver(listener);
  manager.Reset();
  EXPECT_NE(manager.LeagueContainer(), old);
  EXPECT_EQ(manager.LeagueContainer()->GetLeagueInfo(1), nullptr);
  ApplyLeagues({2}, Lobby::CASH);
  // Observers stay with the old container and are not carried over, so a screen has to register
  // again after a reset.
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_EQ(manager.QuickMatchingLeague()->Get(), nullptr);
}

// A screen resets the client info manager while it is told of a league of the list.
TEST_F(HelperLeagueInfoTest, ManagerResetFromInsideALeagueAnnouncement) {
  Manager_Client_Info& manager = Manager_Client_Info::Instance();
  auto listener = std::make_shared<LeagueListener>();
  // Runs on both announcements, so the manager is reset twice during a single update.
  listener->onHeard = [&manager] { manager.Reset(); };
  manager.LeagueContainer()->AddObserver(listener);
  auto response = std::make_shared<Shared::ListLeague>();
  Shared::League a;
  a.Id = 1;
  Shared::League b;
  b.Id = 2;
  response->listLeagues = rt::NList<Shared::League>(std::vector<Shared::League>{a, b});
  // The response goes in through the manager, not the container, because it is the manager that
  // must keep the old container alive until the update ends.
  manager.Apply(response, Lobby::CASH);
  // The update finishes on the old container, held across it; the new one stays empty.
  EXPECT_EQ(listener->heard, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(manager.LeagueContainer()->GetLeagueInfo(1), nullptr);
}

}  // namespace
}  // namespace Corvel::Data

namespace Corvel::Data {
namespace {

// Before any sign-in the player's lobby is the cash lobby.
TEST_F(HelperLeagueInfoTest, TheManagersLeagueListsFollowTheLocalLobbyKey) {
  const auto container = Manager_Client_Info::Instance().LeagueContainer();
  // Called for its effect, not its result: asking for a lobby's list is what marks it as loaded.
  // The gem list does not count for a player in the cash lobby, while the cash list does, although
  // no league was applied here.
  container->GetLeagueList(Shared::LOBBY_CLASSIFICATION_TYPE::GEM);
  EXPECT_FALSE(container->IsLoadedCurrentLobby());
  container->GetLeagueList(Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  EXPECT_TRUE(container->IsLoadedCurrentLobby());
  // With no Spin and Go league stored, there is none to be cooling down, and the answer is null.
  EXPECT_EQ(container->GetCurrentSpinFieldInCooling(), nullptr);
}

}  // namespace
}  // namespace Corvel::Data
