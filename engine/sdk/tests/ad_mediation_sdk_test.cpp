#include "engine/sdk/ad_mediation_sdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/static_reset.h"

namespace ad_mediation_sdk_test {

using eng::sdk::AdMediationSdk;
using Format = AdMediationSdk::Format;

class AdMediationSdkTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::StaticReset::ResetAll(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }
};

TEST_F(AdMediationSdkTest, CallsAreRecordedAndDeliveriesReachOnlyTheirFormat) {
  std::vector<std::string> seen;
  AdMediationSdk::Callbacks rewarded;
  rewarded.loaded = [&](const std::string& unit, const eng::sdk::MediationAdInfo&) {
    seen.push_back("loaded " + unit);
  };
  rewarded.hidden = [&](const std::string& unit, const eng::sdk::MediationAdInfo&) {
    seen.push_back("hidden " + unit);
  };
  AdMediationSdk::Subscribe(Format::Rewarded, rewarded);
  AdMediationSdk::LoadRewardedAd("r1");
  // Loading alone does not make the ad ready; the loaded delivery does.
  EXPECT_FALSE(AdMediationSdk::IsRewardedAdReady("r1"));
  AdMediationSdk::DeliverLoaded(Format::Rewarded, "r1");
  // The only subscriber listens to Rewarded, so this interstitial delivery must add nothing to the
  // list.
  AdMediationSdk::DeliverLoaded(Format::Interstitial, "i1");
  EXPECT_TRUE(AdMediationSdk::IsRewardedAdReady("r1"));
  AdMediationSdk::ShowRewardedAd("r1");
  // Showing uses up the ad: it stops being ready at the show, before the hidden delivery.
  EXPECT_FALSE(AdMediationSdk::IsRewardedAdReady("r1"));
  AdMediationSdk::DeliverHidden(Format::Rewarded, "r1");
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded r1", "hidden r1"}));
  AdMediationSdk::CreateBanner("b1", AdMediationSdk::BannerPosition::BottomCenter);
  AdMediationSdk::SetBannerBackgroundColor("b1", 0, 0, 0, 1);
  EXPECT_EQ(AdMediationSdk::Calls(),
            (std::vector<std::string>{"LoadRewardedAd:r1", "ShowRewardedAd:r1",
                                      "CreateBanner:b1:BottomCenter",
                                      "SetBannerBackgroundColor:b1:0,0,0,1"}));
}

TEST_F(AdMediationSdkTest, ASubscriberRemovedByAnEarlierOneIsNotToldAndMayRemoveItself) {
  std::vector<int> told;
  // Captured by reference because the id is known only once the second subscription has been made,
  // after the first handler is written.
  int second = 0;
  AdMediationSdk::Callbacks first;
  first.loadFailed = [&](const std::string&, const eng::sdk::MediationError&) {
    told.push_back(1);
    AdMediationSdk::Unsubscribe(second);
  };
  const int firstId = AdMediationSdk::Subscribe(Format::Interstitial, first);
  AdMediationSdk::Callbacks other;
  other.loadFailed = [&](const std::string&, const eng::sdk::MediationError&) {
    told.push_back(2);
  };
  second = AdMediationSdk::Subscribe(Format::Interstitial, other);
  AdMediationSdk::DeliverLoadFailed(Format::Interstitial, "i1", "no fill");
  // The first handler removes the second while the delivery is still under way, so the second must
  // be skipped in this same round.
  EXPECT_EQ(told, std::vector<int>{1});
  AdMediationSdk::Unsubscribe(firstId);
  AdMediationSdk::DeliverLoadFailed(Format::Interstitial, "i1", "no fill");
  // With both removed, the list still holds the single 1 from the first delivery.
  EXPECT_EQ(told, std::vector<int>{1});
}

TEST_F(AdMediationSdkTest, TheStartReportSetsTheStartedStateAndTellsItsHandlers) {
  std::vector<bool> reports;
  AdMediationSdk::SubscribeSdkInitialized([&](bool ok) { reports.push_back(ok); });
  EXPECT_FALSE(AdMediationSdk::IsInitialized());
  AdMediationSdk::ReportSdkInitialized(true);
  EXPECT_TRUE(AdMediationSdk::IsInitialized());
  EXPECT_EQ(reports, std::vector<bool>{true});
}

}  // namespace ad_mediation_sdk_test
