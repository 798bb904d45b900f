// The analytics manager as the analytics, crash-report and conversion services see it: the
// start-up queue, the super parameters, the once-only events and properties, the game, ad and
// revenue counters, and the player's consent over what identifies them.
#include "services/manager_analytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "data/info_user_account.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/analytics_sdk.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "net/protocol/game_room_records.h"
#include "services/analytics_defines.h"
#include "testing/temp_data_folder.h"

namespace manager_analytics_test {

namespace P = Corvel::Plugins;
using Sdk = eng::sdk::AnalyticsSdk;
using Conversion = eng::sdk::ConversionSdk;
using Flags = KVX::UserDataRights::KVXUserDataRightsFlagHandler;

// Gives the parameter names in the order the service received them, so a test can pin the order as
// well as the set of names.
std::vector<std::string> Keys(const Sdk::Event& event) {
  std::vector<std::string> keys;
  for (const auto& parameter : event.parameters) keys.push_back(parameter.name);
  return keys;
}

// Returns the first event of that name in sending order, or null when none was sent. When a name
// goes out several times the earliest one is checked. The pointer leads into the SDK's own list,
// so read what you need from it before more events are logged or the run is reset.
const Sdk::Event* Find(const std::string& name) {
  for (const Sdk::Event& event : Sdk::Events()) {
    if (event.name == name) return &event;
  }
  return nullptr;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Names come in the order the properties were set, and a property set twice appears twice. An
// exact comparison against this list therefore also catches a repeated send.
std::vector<std::string> PropertyNames() {
  std::vector<std::string> names;
  for (const auto& property : Sdk::UserProperties()) names.push_back(property.name);
  return names;
}

// The manager, the SDKs and the client data are reached through statics, so each test starts from
// a full reset and ends with one. What has to outlast a run goes through the temporary data
// folder, which belongs to the fixture object and so lives as long as one test.
class ManagerAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  // A fresh run on the same install.
  void Reset() {
    // Statics are cleared before the configuration is set. The same folder is then handed over
    // again, so values stored by an earlier run of the same test are found by the next one, as
    // after an app restart.
    rt::StaticReset::ResetAll();
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    // The version and the device identifier are fixed here because tests compare them literally,
    // as APP_VERSION, reg_appversion and device_id.
    eng::Application::SetVersion("1.2.3");
    eng::DeviceInfo::SetDeviceUniqueIdentifier("device-7788");
  }
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // Puts the player under GDPR first, so that the answer given next counts as a decision under
  // that regime. This changes the flags only; a test that wants held-back data sent at that moment
  // calls RefreshConsent itself.
  static void Consent(bool given) {
    Flags::instance().currentUserDataRightsDesignation =
        KVX::UserDataRights::UserDataRightsDesignation::GDPR;
    if (given) {
      Flags::instance().UserConsentApproved();
    } else {
      Flags::instance().UserConsentRevoked();
    }
  }
  // A signed-in player with a profile registered days ago, a level and balances.
  static void SignIn(int days = 3) {
    auto& client = Corvel::Data::Manager_Client_Info::Instance();
    auto account = std::make_shared<Corvel::Data::Info_User_Account>();
    account->accountUlid = "ACC-ULID-1";
    client.SetInfo_User_Account(account);
    auto profile = rt::New<Corvel::Shared::Profile_User>();
    profile->accountUlid = "ACC-ULID-1";
    profile->nickname = "Nick Name";
    // The date is counted back from now in UTC, so the default of 3 days comes out as a
    // current_lifetime of "3" on whatever day the test runs.
    profile->accountRegDate = rt::DateTime::UtcNow().AddDays(-days);
    client.Info_User_Profile().Set(profile);
    auto level = rt::New<Corvel::Shared::InfoLevel>();
    level->level = 7;
    client.Info_User_Level().Set(level);
    auto currency = rt::New<Corvel::Shared::Currency_Info>();
    // This amount does not fit in 32 bits, so a narrowing anywhere between the balance and the
    // current_diamond text would change the digits.
    currency->gem = 1234567890123;
    currency->cash = rt::Decimal::Parse("12.5");
    // The ticket balance is what events report as current_gold, which is why the tests expect "9"
    // there.
    currency->ticket = 9;
    client.Info_User_Currency().Set(currency);
    // The manager asks this callback whether the login is complete. Here it answers yes at once,
    // so no real login flow has to run.
    P::Manager_Analytics::SetLoginCompleteSource([] { return true; });
  }
  // Cash amounts are passed as text and parsed into decimals, which keeps them exact. Mind the
  // argument order: gem before cash for the fee, and again for the prize.
  static std::shared_ptr<Corvel::Data::LeagueInfo> League(int id, int entryGem,
                                                          const char* entryCash, int prizeGem,
                                                          const char* prizeCash) {
    auto record = rt::New<Corvel::Shared::League>();
    record->Id = id;
    record->EntryFeeGem = entryGem;
    record->EntryFeeCash = rt::Decimal::Parse(entryCash);
    record->PrizeGem = prizeGem;
    record->PrizeCash = rt::Decimal::Parse(prizeCash);
    return Corvel::Data::LeagueInfo::Create(record, rt::DateTime::UtcNow());
  }

  testing_support::TempDataFolder folder_;
};

// Covers the path from queue to service. Calls made before the start are kept, the dependency
// check is answered, events leave in arrival order, and the properties queued by callers go ahead
// of those the start sets itself.
TEST_F(ManagerAnalyticsTest,
       WhatArrivesBeforeTheStartGoesOutAfterItInArrivalOrderThenThePropertySets) {
  Consent(true);
  // With the check held, Initialize returns while the start is still unanswered. That opens the
  // gap in which nothing may reach the service yet.
  Sdk::SetHoldDependencyCheck(true);
  P::Manager_Analytics::LogEvent("first", {{"k", "v"}});
  P::Manager_Analytics::UserSet({{"queued_property", "1"}});
  P::Manager_Analytics::LogEvent("second");
  P::Manager_Analytics::Initialize();
  // The repeated call must not start anything twice. A second start would show below as another
  // check to release or as doubled events and properties.
  P::Manager_Analytics::Initialize();
  EXPECT_TRUE(Sdk::Events().empty());
  EXPECT_TRUE(Sdk::UserProperties().empty());
  ASSERT_TRUE(Sdk::ReleaseDependencyCheck());
  // False means no further check is waiting, so the two Initialize calls left one start between
  // them.
  EXPECT_FALSE(Sdk::ReleaseDependencyCheck());
  EXPECT_EQ(Sdk::EventNames(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(PropertyNames(), (std::vector<std::string>{"queued_property", "device_id",
                                                       "APP_VERSION", "system", "IS_DEBUG"}));
  EXPECT_EQ(Sdk::UserPropertyValue("IS_DEBUG"), "False");
  // The event's own parameter comes first and the super parameters follow. Nobody is signed in
  // here, so the account, level and balance parameters are absent although consent was given.
  EXPECT_EQ(Keys(Sdk::Events()[0]), (std::vector<std::string>{"k", "APP_VERSION", "IS_DEBUG"}));
  EXPECT_EQ(Sdk::Events()[0].Text("IS_DEBUG"), "False");
  EXPECT_EQ(Sdk::Events()[0].Text("APP_VERSION"), "1.2.3");
  // Sent at once after the start.
  P::Manager_Analytics::LogEvent("third");
  EXPECT_EQ(Sdk::EventNames().back(), "third");
}

TEST_F(ManagerAnalyticsTest, SuperParametersComeInTheirOrderAndWinAKeyClash) {
  Consent(true);
  SignIn();
  P::Manager_Analytics::Initialize();
  eng::LogCapture log;
  // Role_level is also a super parameter, so the caller's "mine" collides with the player's level
  // of 7.
  P::Manager_Analytics::LogEvent("clash", {{"own", int32_t{1}}, {"Role_level", "mine"}});
  const Sdk::Event* event = Find("clash");
  ASSERT_NE(event, nullptr);
  // The clashing key appears once and stays where the caller put it, in second place. Its value is
  // replaced by the super parameter's, so the service gets "7" and never sees "mine".
  EXPECT_EQ(Keys(*event),
            (std::vector<std::string>{"own", "Role_level", "account_id", "current_lifetime",
                                      "current_diamond", "current_cash", "current_gold",
                                      "APP_VERSION", "IS_DEBUG"}));
  EXPECT_EQ(event->Text("Role_level"), "7");
  EXPECT_EQ(event->Text("account_id"), "ACC-ULID-1");
  EXPECT_EQ(event->Text("current_lifetime"), "3");
  EXPECT_EQ(event->Text("current_diamond"), "1234567890123");
  EXPECT_EQ(event->Text("current_gold"), "9");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "[Firebase] have same key in event parameters: Role_level"));
  // The account's id reaches no log line.
  for (const eng::LogEntry& entry : log.Entries())
    EXPECT_EQ(entry.message.find("ACC-ULID-1"), std::string::npos);
}

// Covers both sides of a failed start: "before" is already queued when the check fails, while
// "after" and the property arrive once the state is Failed. Neither group may reach the service.
TEST_F(ManagerAnalyticsTest, AFailedStartLogsTheStatusAndSendsNothingThenOrLater) {
  Sdk::SetDependencyStatus("UnavailableDisabled");
  P::Manager_Analytics::LogEvent("before");
  eng::LogCapture log;
  // No hold is set, so the check is answered within this call and the error and the Failed state
  // can be tested straight after it.
  P::Manager_Analytics::Initialize();
  P::Manager_Analytics::LogEvent("after");
  P::Manager_Analytics::UserSet({{"p", "1"}});
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "[Firebase] Failed: UnavailableDisabled"));
  EXPECT_EQ(P::Manager_Analytics::State(), P::Manager_Analytics::InitState::Failed);
  EXPECT_TRUE(Sdk::Events().empty());
  EXPECT_TRUE(Sdk::UserProperties().empty());
}

// The queue is bounded, so a start that never gets its answer cannot make it grow without end.
// When it is full the newest events are dropped and the oldest are kept.
TEST_F(ManagerAnalyticsTest, TheStartUpQueueHoldsAThousandEventsAndWarnsOnceAboutTheRest) {
  Sdk::SetHoldDependencyCheck(true);
  P::Manager_Analytics::Initialize();
  eng::LogCapture log;
  // Events e0 to e999 fill the thousand places. The five from e1000 to e1004 are turned away, yet
  // together they may cause one warning, not five.
  for (int i = 0; i < 1005; ++i) P::Manager_Analytics::LogEvent("e" + std::to_string(i));
  int warnings = 0;
  for (const eng::LogEntry& entry : log.Entries()) {
    if (entry.level == eng::LogLevel::Warning &&
        entry.message.find("[Firebase] queue full") != std::string::npos)
      ++warnings;
  }
  EXPECT_EQ(warnings, 1);
  ASSERT_TRUE(Sdk::ReleaseDependencyCheck());
  ASSERT_EQ(Sdk::Events().size(), 1000u);
  // The last event sent is e999, which shows that the overflow was cut from the end and did not
  // push out earlier events.
  EXPECT_EQ(Sdk::Events().back().name, "e999");
}

// The mark that an event was used up is stored when the call is made, not when the event is sent.
// The first call therefore returns true and the second false even though the service has not
// started.
TEST_F(ManagerAnalyticsTest, AnEventOnceIsTrueOncePerInstallEvenWhileOnlyQueued) {
  EXPECT_TRUE(P::Manager_Analytics::LogEventOnce("once_event"));
  EXPECT_FALSE(P::Manager_Analytics::LogEventOnce("once_event"));
  P::Manager_Analytics::Initialize();
  EXPECT_FALSE(P::Manager_Analytics::LogEventOnce("once_event"));
  EXPECT_EQ(Sdk::EventNames(), (std::vector<std::string>{"once_event"}));
  // Survives the run.
  Reset();
  // The new run has an empty event list but the same data folder, so the stored mark still blocks
  // the event and nothing is sent.
  P::Manager_Analytics::Initialize();
  EXPECT_FALSE(P::Manager_Analytics::LogEventOnce("once_event"));
  EXPECT_TRUE(Sdk::Events().empty());
}

// Pins how each value type reaches the service: int64 stays an integer and double stays a number,
// while int32, bool, float and decimal travel as text. Dashboards that read these parameters
// depend on the kind as well as the value.
TEST_F(ManagerAnalyticsTest, ValuesGoAsIntegersNumbersOrTextAndAnAbsentValueAsAFormatError) {
  P::Manager_Analytics::Initialize();
  eng::LogCapture log;
  P::Manager_Analytics::LogEvent("typed", {{"big", int64_t{5000000000}},
                                           {"real", 0.25},
                                           {"small", int32_t{3}},
                                           {"flag", true},
                                           {"single", 1.5f},
                                           {"cash", rt::Decimal::Parse("2.50")}});
  const Sdk::Event* typed = Find("typed");
  ASSERT_NE(typed, nullptr);
  // The parameters can be read by index because the caller's own come first, in the order they
  // were given.
  EXPECT_EQ(std::get<int64_t>(typed->parameters[0].value), 5000000000);
  EXPECT_DOUBLE_EQ(std::get<double>(typed->parameters[1].value), 0.25);
  EXPECT_EQ(std::get<std::string>(typed->parameters[2].value), "3");
  EXPECT_EQ(std::get<std::string>(typed->parameters[3].value), "True");
  EXPECT_EQ(std::get<std::string>(typed->parameters[4].value), "1.5");
  // The decimal keeps its trailing zero, so 2.50 arrives as "2.50" and not as "2.5".
  EXPECT_EQ(std::get<std::string>(typed->parameters[5].value), "2.50");

  // Without a league there is no id to send. The event still goes out, with a marker text in place
  // of level_id, and an error naming the event and the parameter is logged.
  P::Manager_Analytics::LogEvent_GameStart(nullptr);
  const Sdk::Event* start = Find("level_start");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->Text("level_type"), "Undefinded");
  EXPECT_EQ(start->Text("level_id"), "格式错误");
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "[Firebase] event format error: level_start - level_id"));
}

// A cash fee alone gives Cash whatever the prizes are, and both fees together give no known type.
// With a gem fee, a gem prize alone gives Gem, a cash prize alone GemCash, and both or neither
// give no type. Without a fee the prizes decide, with gem ahead of cash: prizes of 1 gem and 2
// cash give Gem.
TEST_F(ManagerAnalyticsTest, TheGameTypeFollowsTheEntryFeesAndPrizes) {
  // Here the cash fee comes before the gem fee, the reverse of League's parameters, so the call
  // below has to swap them.
  struct Case {
    const char* entryCash;
    int entryGem;
    int prizeGem;
    const char* prizeCash;
    const char* type;
  };
  const Case cases[] = {
      {"1", 0, 5, "3", "Cash"},    {"1", 1, 0, "0", "Undefinded"}, {"0", 1, 1, "0", "Gem"},
      {"0", 1, 0, "2", "GemCash"}, {"0", 1, 1, "2", "Undefinded"}, {"0", 1, 0, "0", "Undefinded"},
      {"0", 0, 1, "2", "Gem"},     {"0", 0, 0, "2", "Cash"},       {"0", 0, 0, "0", "Undefinded"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(P::Manager_Analytics::GetGameType(
                  League(1, c.entryGem, c.entryCash, c.prizeGem, c.prizeCash)),
              c.type)
        << c.entryCash << " " << c.entryGem << " " << c.prizeGem << " " << c.prizeCash;
  }
  EXPECT_EQ(P::Manager_Analytics::GetGameType(nullptr), "Undefinded");
}

TEST_F(ManagerAnalyticsTest, GameStartsAreCountedAndTheThirdEndSendsItsNumberedEvent) {
  P::Manager_Analytics::Initialize();
  // A fee of 1 gem and a prize of 3 gems with no cash on either side, which makes the level_type
  // "Gem".
  auto league = League(41, 1, "0", 3, "0");
  Corvel::Shared::GameEnd end;
  end.leagueId = 41;
  for (int game = 1; game <= 4; ++game) {
    P::Manager_Analytics::LogEvent_GameStart(league);
    // The count is taken after the start event, so the names collected below are those sent by
    // this game's end alone.
    const std::size_t before = Sdk::Events().size();
    P::Manager_Analytics::LogEvent_GameEnd(end);
    std::vector<std::string> names;
    for (std::size_t i = before; i < Sdk::Events().size(); ++i)
      names.push_back(Sdk::Events()[i].name);
    // The numbered event belongs to the third end exactly. The fourth game is played to show that
    // it does not come again once the count has passed 3.
    if (game == 3) {
      EXPECT_EQ(names, (std::vector<std::string>{"level_completed", "level_completed_3"}));
    } else {
      EXPECT_EQ(names, (std::vector<std::string>{"level_completed"})) << game;
    }
  }
  // The fourth game sent one start and one end, so its start is the last event but one. Both must
  // report 4, which shows that starts and ends are counted in step.
  const Sdk::Event& lastStart = Sdk::Events()[Sdk::Events().size() - 2];
  EXPECT_EQ(lastStart.name, "level_start");
  EXPECT_EQ(lastStart.Text("game_times"), "4");
  EXPECT_EQ(lastStart.Text("level_type"), "Gem");
  EXPECT_EQ(lastStart.Text("level_id"), "41");
  EXPECT_EQ(Sdk::Events().back().Text("game_times"), "4");
}

// One run of 15 ads crosses every threshold tested here. The analytics service hears at 5, 7, 10
// and 15, while the conversion service hears at 3 and 5 and gets a second event along with each.
TEST_F(ManagerAnalyticsTest, CompletedAdsRaiseTheLifetimeAndFirstDayCountEvents) {
  P::Manager_Analytics::Initialize();
  // The sign-up records the registration time on this device. Without it the first-day counts
  // would not reach the conversion service, as the next test shows.
  P::Manager_Analytics::LogEvent_SignUp();
  for (int ad = 1; ad <= 15; ++ad)
    P::Manager_Analytics::LogEvent_ShowAdCompleted("game_end", 2.0f, P::ShowAdsType::reward);
  std::vector<std::string> counts;
  for (const std::string& name : Sdk::EventNames()) {
    if (name.rfind("watchad_", 0) == 0) counts.push_back(name);
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"watchad_5times", "watchad_7times", "watchad_10times",
                                              "watchad_15times"}));
  EXPECT_EQ(Conversion::EventNames(),
            (std::vector<std::string>{"watchad_3times", "EVENT_KEY_INAPP_EVENT", "watchad_5times",
                                      "EVENT_KEY_INAPP_EVENT1"}));
  // Index 3 is the event that accompanies the fifth ad, with its attributes in a fixed order:
  // first 1, then the count of 5.
  const auto& pair = *Conversion::Events()[3].attributes;
  EXPECT_EQ(std::get<int32_t>(pair[0].second), 1);
  EXPECT_EQ(std::get<int32_t>(pair[1].second), 5);
  EXPECT_EQ(Sdk::UserPropertyValue("total_ad_num"), "15");
  EXPECT_EQ(Sdk::UserPropertyValue("reward_ad_num"), "15");
  // Watching time is summed over the ads: 15 ads of 2 seconds each give 30, sent without a decimal
  // part.
  EXPECT_EQ(Sdk::UserPropertyValue("total_ad_time"), "30");
}

TEST_F(ManagerAnalyticsTest,
       WithoutASignUpOnThisDeviceOrAfterItsFirstDayNoConversionCountsAreSent) {
  P::Manager_Analytics::Initialize();
  for (int ad = 1; ad <= 5; ++ad)
    P::Manager_Analytics::LogEvent_ShowAdCompleted("game_end", 1.0f, P::ShowAdsType::interstitial);
  // The registration time is stored as UTC ticks in text form. Going back 25 hours puts it outside
  // the first day, whether that is measured in hours or by calendar date.
  eng::StoredSettings::Shared().SetString(
      P::Manager_Analytics::Key_Register_Time,
      std::to_string(rt::DateTime::UtcNow().AddHours(-25).Ticks()));
  for (int ad = 1; ad <= 5; ++ad)
    P::Manager_Analytics::LogEvent_ShowAdCompleted("game_end", 1.0f, P::ShowAdsType::interstitial);
  EXPECT_TRUE(Conversion::Events().empty());
  // The ten ads were counted across both halves, so the empty conversion list comes from the
  // registration rule and not from ads that went unnoticed.
  EXPECT_EQ(Sdk::UserPropertyValue("inter_ad_num"), "10");
}

TEST_F(ManagerAnalyticsTest, SmallRevenuesAreBatchedUntilTheyReachOneCent) {
  P::Manager_Analytics::Initialize();
  // Each impression is worth 0.004. Two make 0.008, still below the 0.01 limit, and the third
  // brings the batch to 0.012, so exactly one total is due after three.
  const P::AdRevenueInfo info{0.004, "exact", "NetworkA", "REWARDED", "unit-1"};
  for (int impression = 0; impression < 3; ++impression) P::Manager_Analytics::LogAdRevenue(info);
  std::vector<const Sdk::Event*> totals;
  for (const Sdk::Event& event : Sdk::Events()) {
    if (event.name == "Total_Ads_Revenue_001") totals.push_back(&event);
  }
  ASSERT_EQ(totals.size(), 1u);
  // The whole batch of 0.012 is sent, not just the cent that triggered it. The comparison is
  // approximate because the cache is kept as a float.
  EXPECT_NEAR(std::get<double>(totals[0]->parameters[0].value), 0.012, 1e-6);
  EXPECT_EQ(totals[0]->Text("currency"), "USD");
  // The fallback of -1 tells a cache that was emptied to zero from one that was never written.
  EXPECT_FLOAT_EQ(eng::StoredSettings::Shared().GetFloat("TaichiTroasCache", -1), 0.0f);
  EXPECT_FLOAT_EQ(eng::StoredSettings::Shared().GetFloat("SingularRevenueCache", -1), 0.0f);
  EXPECT_EQ(Conversion::EventNames(), (std::vector<std::string>{"purchase"}));
  // Each impression is also reported to the conversion service by itself, so batching affects the
  // purchase event but not these three entries.
  EXPECT_EQ(Conversion::AdRevenues().size(), 3u);
  // The impression of the third batch is the last of the six per-impression events.
  EXPECT_EQ(Sdk::EventNames(),
            (std::vector<std::string>{
                "Ad_Impression_Revenue", "ad_impression", "Ad_Impression_Revenue", "ad_impression",
                "Ad_Impression_Revenue", "Total_Ads_Revenue_001", "ad_impression"}));
}

// Walks one player through refusal, approval and withdrawal. Ordinary events and properties flow
// throughout, while the account's id, user name and device identifier wait for consent and are
// then sent without the caller repeating anything.
TEST_F(ManagerAnalyticsTest,
       BeforeConsentNothingIdentifyingReachesAServiceAndItIsSentOnceConsentIsGiven) {
  Consent(false);
  SignIn();
  P::Manager_Analytics::Initialize();
  P::Manager_Analytics::LogEvent_DeviceActiviate();
  P::Manager_Analytics::LogEvent_Login(true);
  P::Manager_Analytics::LogEvent("plain");
  // Quitting is included because it is one more path on which held-back data could slip out.
  P::Manager_Analytics::OnQuit();
  using T = Sdk::ConsentType;
  for (T type : {T::AnalyticsStorage, T::AdStorage, T::AdPersonalization, T::AdUserData}) {
    EXPECT_EQ(Sdk::Consent(type), Sdk::ConsentStatus::Denied);
  }
  EXPECT_FALSE(Sdk::AnalyticsCollectionEnabled());
  EXPECT_FALSE(Contains(PropertyNames(), "device_id"));
  EXPECT_FALSE(Contains(PropertyNames(), "user_name"));
  // The level does not identify the player, so it is set even without consent. This also proves
  // that the login properties were processed and just the identifying ones were withheld.
  EXPECT_TRUE(Contains(PropertyNames(), "role_level"));
  EXPECT_TRUE(Sdk::UserIds().empty());
  EXPECT_TRUE(eng::sdk::CrashReportSdk::UserIds().empty());
  // The whole activation event is held back, since its main parameter is the device identifier.
  // The plain event goes out at once, without account_id.
  EXPECT_EQ(Find("device_activiate"), nullptr);
  ASSERT_NE(Find("plain"), nullptr);
  for (const Sdk::Event& event : Sdk::Events()) {
    EXPECT_FALSE(event.Text("account_id").has_value()) << event.name;
    // This parameter carries the device identifier whatever its name suggests, so it is checked
    // alongside account_id.
    EXPECT_FALSE(event.Text("device_activate_time").has_value()) << event.name;
  }

  Consent(true);
  // Approval alone changes the flags; this call makes the manager act on them, opening the four
  // consent types and sending the properties, user ids and activation event held until now.
  P::Manager_Analytics::RefreshConsent();
  for (T type : {T::AnalyticsStorage, T::AdStorage, T::AdPersonalization, T::AdUserData}) {
    EXPECT_EQ(Sdk::Consent(type), Sdk::ConsentStatus::Granted);
  }
  EXPECT_TRUE(Sdk::AnalyticsCollectionEnabled());
  EXPECT_EQ(Sdk::UserPropertyValue("device_id"), "device-7788");
  EXPECT_EQ(Sdk::UserPropertyValue("user_name"), "Nick Name");
  // The exact list shows that the id is sent once when consent arrives, to the analytics and
  // crash-report services alike.
  EXPECT_EQ(Sdk::UserIds(), std::vector<std::string>{"ACC-ULID-1"});
  EXPECT_EQ(eng::sdk::CrashReportSdk::UserIds(), std::vector<std::string>{"ACC-ULID-1"});
  const Sdk::Event* activation = Find("device_activiate");
  ASSERT_NE(activation, nullptr);
  EXPECT_EQ(activation->Text("device_activate_time"), "device-7788");
  EXPECT_EQ(activation->Text("account_id"), "ACC-ULID-1");
  P::Manager_Analytics::LogEvent("later");
  EXPECT_EQ(Find("later")->Text("account_id"), "ACC-ULID-1");

  // No RefreshConsent follows this time. The withdrawal must already hold for the very next event,
  // which loses its account_id and leaves collection switched off.
  Consent(false);
  P::Manager_Analytics::LogEvent("revoked");
  EXPECT_EQ(Sdk::Consent(T::AdUserData), Sdk::ConsentStatus::Denied);
  EXPECT_FALSE(Sdk::AnalyticsCollectionEnabled());
  EXPECT_FALSE(Find("revoked")->Text("account_id").has_value());
}

// Separates what happens once from what repeats. Two sign-ups give one analytics register event;
// two logins give one conversion register, sent ahead of the first login's events, but launch_app
// and login both times.
TEST_F(ManagerAnalyticsTest, TheLoginSendsItsConversionEventsOnceFirstAndItsPropertiesEachTime) {
  Consent(true);
  SignIn();
  P::Manager_Analytics::Initialize();
  P::Manager_Analytics::LogEvent_SignUp();
  P::Manager_Analytics::LogEvent_SignUp();
  P::Manager_Analytics::LogEvent_Login(true);
  P::Manager_Analytics::LogEvent_Login(true);
  EXPECT_EQ(Conversion::EventNames(),
            (std::vector<std::string>{"register", "launch_app", "login", "launch_app", "login"}));
  const std::vector<std::string> names = Sdk::EventNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "register"), 1);
  EXPECT_EQ(Find("login")->Text("first_login"), "True");
  EXPECT_EQ(Sdk::UserPropertyValue("total_login"), "2");
  EXPECT_EQ(Sdk::UserPropertyValue("reg_appversion"), "1.2.3");
  EXPECT_TRUE(Sdk::UserPropertyValue("first_login_time").has_value());
  // The running total is kept as a number that can be read back, and the property sent to the
  // service is its text, "2".
  EXPECT_EQ(P::Manager_Analytics::GetUserAddValue("total_login"), 2.0f);
}

TEST_F(ManagerAnalyticsTest, AFailingPropertyStopsItsSetAndIsLogged) {
  P::Manager_Analytics::Initialize();
  // Makes the service refuse this one property, placed between two good ones to show where the set
  // stops.
  Sdk::FailUserProperty("b", "refused");
  eng::LogCapture log;
  P::Manager_Analytics::UserSet({{"a", "1"}, {"b", "2"}, {"c", "3"}}, true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "[Firebase] SetUserProperty Error: refused"));
  // What was sent before the failure stays set, and nothing after it is tried: a arrives, c does
  // not.
  EXPECT_TRUE(Sdk::UserPropertyValue("a").has_value());
  EXPECT_FALSE(Sdk::UserPropertyValue("c").has_value());
  // Once mode skips what was set before.
  const std::size_t before = Sdk::UserProperties().size();
  P::Manager_Analytics::UserSet({{"a", "9"}}, true);
  EXPECT_EQ(Sdk::UserProperties().size(), before);
}

// A sink that destroys itself from inside its own calls, and a start answered after the run
// it belonged to was reset.
TEST_F(ManagerAnalyticsTest, OwnersDestroyedFromInsideTheirCallbacksAreNotTouchedAgain) {
  // Removes itself from the manager inside one of its own calls, either when told of the start or
  // when told of an event. The manager must keep the sink alive until that call returns.
  struct SelfRemovingSink final : P::IAnalyticsSink {
    bool onStart = false;
    void Initialize() override {
      if (onStart) P::Manager_Analytics::SetSink(nullptr);
    }
    void Send(const P::AnalyticsEvent&) override { P::Manager_Analytics::SetSink(nullptr); }
  };
  struct Case {
    const char* where;
    bool onStart;
  };
  for (const Case& c : {Case{"sink removed while told of the start", true},
                        Case{"sink removed while told of an event", false}}) {
    // Each case needs an empty event list and no leftover sink, since the expected names are
    // compared exactly.
    Reset();
    auto sink = std::make_shared<SelfRemovingSink>();
    sink->onStart = c.onStart;
    P::Manager_Analytics::SetSink(sink);
    // The test gives up its own reference, so the sink's life now depends on the manager. Keeping
    // it here would hide a use after destruction.
    sink.reset();
    P::Manager_Analytics::Initialize();
    P::Manager_Analytics::LogEvent("one");
    P::Manager_Analytics::LogEvent("two");
    // Losing the sink midway must not disturb the analytics service: both events arrive, including
    // the one logged with no sink left.
    EXPECT_EQ(Sdk::EventNames(), (std::vector<std::string>{"one", "two"})) << c.where;
  }
  Reset();
  Sdk::SetHoldDependencyCheck(true);
  P::Manager_Analytics::Initialize();
  P::Manager_Analytics::LogEvent("old run");
  Reset();
  // The hold has to be set again because the reset cleared it along with the first run's check.
  Sdk::SetHoldDependencyCheck(true);
  P::Manager_Analytics::Initialize();
  P::Manager_Analytics::LogEvent("new run");
  // The stand-in was reset with the first run's check; the second run's answer starts it.
  EXPECT_TRUE(Sdk::ReleaseDependencyCheck());
  // The event queued in the first run is gone with that run. Had its queue survived the reset,
  // "old run" would be sent ahead of this one.
  EXPECT_EQ(Sdk::EventNames(), std::vector<std::string>{"new run"});
}

// Stores copies of the events, so they can be examined after the calls that delivered them have
// returned.
struct RecordingSink final : P::IAnalyticsSink {
  void Send(const P::AnalyticsEvent& event) override { sent.push_back(event); }
  std::vector<P::AnalyticsEvent> sent;
};

TEST_F(ManagerAnalyticsTest, AnAttributionEventCarriesItsParametersInTheirOrder) {
  auto sink = std::make_shared<RecordingSink>();
  P::Manager_Analytics::SetSink(sink);
  // Initialize is never called in this test, so attribution events reach the sink without waiting
  // for the analytics start.
  P::Manager_Analytics::LogAttributionEvent("af_purchase",
                                            {{"af_revenue", rt::Decimal::Parse("-10.25")},
                                             {"af_currency", "USD"},
                                             {"af_content_id", int64_t{4242}},
                                             {"af_order_id", ""}});
  P::Manager_Analytics::LogAttributionEvent("af_level_up");
  ASSERT_EQ(sink->sent.size(), 2u);
  EXPECT_EQ(sink->sent[0].name, "af_purchase");
  EXPECT_TRUE(sink->sent[0].attribution);
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  // Everything is text here, even the int64 that LogEvent would send as an integer. The negative
  // amount keeps its sign, the empty order id stays as an empty value, and no super parameters are
  // added.
  EXPECT_EQ(sink->sent[0].parameters, (Parameters{{"af_revenue", "-10.25"},
                                                  {"af_currency", "USD"},
                                                  {"af_content_id", "4242"},
                                                  {"af_order_id", ""}}));
  EXPECT_EQ(sink->sent[1].name, "af_level_up");
  EXPECT_TRUE(sink->sent[1].parameters.empty());
  // Attribution goes to no analytics service.
  EXPECT_EQ(Find("af_purchase"), nullptr);
}

}  // namespace manager_analytics_test

namespace manager_analytics_test {

// Each operation of the catalogue sends the catalogue's name, to the analytics or to the
// conversion service.
TEST_F(ManagerAnalyticsTest, TheDomainOperationsSendTheCataloguesNames) {
  using D = P::AnalyticsDefines;
  using M = P::Manager_Analytics;
  struct Case {
    std::function<void()> call;
    std::vector<std::string_view> analytics;
    std::vector<std::string_view> conversion;
  };
  // The cases run in this order in a single run, so they share stored counters and once-only
  // marks. Login sends its first-time events because no earlier case logs in; a second login entry
  // would need a shorter list.
  const std::vector<Case> cases = {
      {[] { M::LogEvent_ClaimReward(); }, {D::CLAIM_REWARD}, {}},
      {[] { M::LogEvent_ClaimDivedadaCashoutReward(); }, {D::CLAIM_DIVEDADACASHOUTREWARD}, {}},
      {[] { M::LogEvent_ClaimLevelUpFirstReward(); }, {D::CLAIM_LEVELUPEWARDFIRST}, {}},
      {[] { M::LogEvent_ClaimLevelUpSecondReward(); }, {D::CLAIM_LEVELUPEWARDSECOND}, {}},
      {[] { M::LogEvent_ClaimLevelUpThirdReward(); }, {D::CLAIM_LEVELUPEWARDTHIRD}, {}},
      {[] { M::LogEvent_Cashout_Begin(10, 1); }, {D::CASHOUT_BEGIN}, {}},
      {[] { M::LogEvent_Cashout_Complete(10, 1); }, {D::CASHOUT_COMPLETE}, {}},
      {[] { M::LogEvent_LevelUp(2); }, {D::LEVEL_UP}, {D::SINGULAR_ACHIEVE_LEVEL}},
      {[] { M::LogEvent_CompleteTutorial("first_tutorialgame_skip"); },
       {D::COMPLETE_GUIDE},
       {D::SINGULAR_COMPLETE_TUTORIAL}},
      {[] { M::LogEvent_ShowAd("game_end", P::ShowAdsType::interstitial); },
       {D::ADVERTISEMENT},
       {}},
      {[] { M::LogEvent_SignUp(); }, {D::REGISTER}, {}},
      {[] { M::LogEvent_Login(true); },
       {D::FIRST_LAUNCH, D::LOGIN},
       {D::SINGULAR_REGISTER, D::SINGULAR_LAUNCH_APP, D::SINGULAR_LOGIN}},
  };
  P::Manager_Analytics::Initialize();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Both list lengths are noted before the call, so each case is judged by what it added and not
    // by the events of the cases before it.
    const std::size_t analytics = Sdk::Events().size();
    const std::size_t conversion = Conversion::Events().size();
    cases[i].call();
    std::vector<std::string> sent;
    for (std::size_t e = analytics; e < Sdk::Events().size(); ++e)
      sent.push_back(Sdk::Events()[e].name);
    std::vector<std::string> converted;
    for (std::size_t e = conversion; e < Conversion::Events().size(); ++e)
      converted.push_back(Conversion::EventNames()[e]);
    EXPECT_EQ(sent, std::vector<std::string>(cases[i].analytics.begin(), cases[i].analytics.end()))
        << "case " << i;
    EXPECT_EQ(converted,
              std::vector<std::string>(cases[i].conversion.begin(), cases[i].conversion.end()))
        << "case " << i;
  }
}

// The conversion service's revenue share batches in its own cache, apart from the analytics
// service's.
TEST_F(ManagerAnalyticsTest, TheConversionRevenueShareBatchesInItsOwnCache) {
  P::Manager_Analytics::Initialize();
  // At 0.006 per impression the first stays below the 0.01 limit and is cached. The second makes
  // 0.012, which is sent as one purchase and empties the cache.
  const P::AdRevenueInfo info{0.006, "exact", "NetworkA", "INTER", "unit-2"};
  P::Manager_Analytics::LogAppEvent_Singular_tROAS(info);
  EXPECT_TRUE(Conversion::Events().empty());
  EXPECT_NEAR(eng::StoredSettings::Shared().GetFloat("SingularRevenueCache", -1), 0.006, 1e-6);
  P::Manager_Analytics::LogAppEvent_Singular_tROAS(info);
  ASSERT_EQ(Conversion::EventNames(),
            std::vector<std::string>{std::string(P::AnalyticsDefines::SINGULAR_PURCHASE)});
  const auto& revenue = *Conversion::Events()[0].attributes;
  EXPECT_EQ(revenue[0].first, "revenue");
  EXPECT_NEAR(std::get<double>(revenue[0].second), 0.012, 1e-6);
  EXPECT_FLOAT_EQ(eng::StoredSettings::Shared().GetFloat("SingularRevenueCache", -1), 0.0f);
  // The analytics service's batch and the lifetime total are not touched by this share.
  EXPECT_FLOAT_EQ(eng::StoredSettings::Shared().GetFloat("TaichiTroasCache", -1), -1.0f);
  EXPECT_FLOAT_EQ(eng::StoredSettings::Shared().GetFloat("AdCashEarnings", -1), -1.0f);
  EXPECT_FALSE(Find(std::string(P::AnalyticsDefines::TOTAL_ADS_REVENUE_001)));
}

}  // namespace manager_analytics_test
