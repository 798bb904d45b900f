#include "engine/sdk/analytics_sdk.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace analytics_sdk_test {

using eng::sdk::AnalyticsSdk;
using eng::sdk::ConversionSdk;

class AnalyticsSdkTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::StaticReset::ResetAll(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }
};

TEST_F(AnalyticsSdkTest, TheDependencyCheckAnswersTheScriptedStatusNowOrAtRelease) {
  struct Case {
    const char* status;
    bool hold;
  };
  for (const Case& c :
       {Case{"Available", false}, Case{"UnavailableDisabled", false}, Case{"Available", true}}) {
    // The cases share one test, so a hold or status left by the case before has to be cleared
    // here.
    rt::StaticReset::ResetAll();
    AnalyticsSdk::SetDependencyStatus(c.status);
    AnalyticsSdk::SetHoldDependencyCheck(c.hold);
    std::string answered;
    AnalyticsSdk::CheckAndFixDependencies([&](const std::string& status) { answered = status; });
    // A held check has answered nothing yet, so the string is still empty; an unheld one has
    // already filled it.
    EXPECT_EQ(answered, c.hold ? "" : c.status) << c.status;
    // The result tells whether a check was waiting: false when the answer was given at once.
    EXPECT_EQ(AnalyticsSdk::ReleaseDependencyCheck(), c.hold);
    EXPECT_EQ(answered, c.status);
  }
}

TEST_F(AnalyticsSdkTest, AHeldCheckMayDestroyItsAskerFromItsAnswer) {
  struct Asker {
    std::string status;
  };
  auto asker = std::make_unique<Asker>();
  AnalyticsSdk::SetHoldDependencyCheck(true);
  // The handler goes through the owning pointer, which lives outside the asker, so it can destroy
  // the asker and still return normally.
  std::unique_ptr<Asker>* holder = &asker;
  AnalyticsSdk::CheckAndFixDependencies([holder](const std::string& status) {
    (*holder)->status = status;
    holder->reset();
  });
  EXPECT_TRUE(AnalyticsSdk::ReleaseDependencyCheck());
  EXPECT_EQ(asker, nullptr);
  // The first release used up the held check, so a second finds nothing to answer.
  EXPECT_FALSE(AnalyticsSdk::ReleaseDependencyCheck());
}

TEST_F(AnalyticsSdkTest, ConsentAndCollectionStartDeniedAndKeepWhatWasSet) {
  using T = AnalyticsSdk::ConsentType;
  using S = AnalyticsSdk::ConsentStatus;
  for (T type : {T::AnalyticsStorage, T::AdStorage, T::AdPersonalization, T::AdUserData}) {
    EXPECT_EQ(AnalyticsSdk::Consent(type), S::Denied);
  }
  EXPECT_FALSE(AnalyticsSdk::AnalyticsCollectionEnabled());
  AnalyticsSdk::SetConsent({{T::AdStorage, S::Granted}});
  // A second call with another type must merge with the first: AdStorage stays Granted although
  // this map does not name it.
  AnalyticsSdk::SetConsent({{T::AnalyticsStorage, S::Granted}});
  EXPECT_EQ(AnalyticsSdk::Consent(T::AdStorage), S::Granted);
  EXPECT_EQ(AnalyticsSdk::Consent(T::AnalyticsStorage), S::Granted);
  EXPECT_EQ(AnalyticsSdk::Consent(T::AdUserData), S::Denied);
  AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
  EXPECT_TRUE(AnalyticsSdk::AnalyticsCollectionEnabled());
}

TEST_F(AnalyticsSdkTest, EventsKeepTheirTypedParametersAndPropertiesTheirOrder) {
  AnalyticsSdk::LogEvent(
      "level_start",
      {{"game_times", int64_t{4}}, {"value", 0.5}, {"level_type", std::string("Gem")}});
  ASSERT_EQ(AnalyticsSdk::Events().size(), 1u);
  const AnalyticsSdk::Event& event = AnalyticsSdk::Events()[0];
  EXPECT_EQ(std::get<int64_t>(event.parameters[0].value), 4);
  EXPECT_DOUBLE_EQ(std::get<double>(event.parameters[1].value), 0.5);
  EXPECT_EQ(event.Text("level_type"), "Gem");
  // Text also turns a whole number into a string, here the int64 4 into "4"; a name that is not
  // there gives no value rather than an empty string.
  EXPECT_EQ(event.Text("game_times"), "4");
  EXPECT_EQ(event.Text("missing"), std::nullopt);

  AnalyticsSdk::SetUserProperty("a", "1");
  AnalyticsSdk::SetUserProperty("b", "2");
  AnalyticsSdk::SetUserProperty("a", "3");
  // The list is a log of the settings, not a map: "a" appears twice, and the value lookup below
  // takes the later one, "3".
  EXPECT_EQ(AnalyticsSdk::UserProperties(),
            (std::vector<AnalyticsSdk::UserProperty>{{"a", "1"}, {"b", "2"}, {"a", "3"}}));
  EXPECT_EQ(AnalyticsSdk::UserPropertyValue("a"), "3");
  // From here setting "b" throws, and the refused "4" must leave the stored "2" in place.
  AnalyticsSdk::FailUserProperty("b", "refused");
  EXPECT_THROW(AnalyticsSdk::SetUserProperty("b", "4"), rt::Exception);
  EXPECT_EQ(AnalyticsSdk::UserPropertyValue("b"), "2");
}

TEST_F(AnalyticsSdkTest, TheConversionServiceRecordsEventsWithOrWithoutAttributesAndRevenue) {
  ConversionSdk::SendEvent("login");
  ConversionSdk::SendEvent("watchad_3times", {{"kwai_key_event_action_type", 1}});
  ConversionSdk::SendAdRevenue({"Applovin", "USD", 0.25});
  ASSERT_EQ(ConversionSdk::Events().size(), 2u);
  // An event sent without attributes is told apart from one with an empty list: it has no
  // attributes at all.
  EXPECT_FALSE(ConversionSdk::Events()[0].attributes.has_value());
  ASSERT_TRUE(ConversionSdk::Events()[1].attributes.has_value());
  // The plain literal 1 is kept as an int32, so reading it as another type would throw.
  EXPECT_EQ(std::get<int32_t>((*ConversionSdk::Events()[1].attributes)[0].second), 1);
  EXPECT_EQ(ConversionSdk::EventNames(), (std::vector<std::string>{"login", "watchad_3times"}));
  ASSERT_EQ(ConversionSdk::AdRevenues().size(), 1u);
  EXPECT_EQ(ConversionSdk::AdRevenues()[0].network, "Applovin");
  eng::sdk::CrashReportSdk::SetUserId("u");
  EXPECT_EQ(eng::sdk::CrashReportSdk::UserIds().size(), 1u);
}

}  // namespace analytics_sdk_test
