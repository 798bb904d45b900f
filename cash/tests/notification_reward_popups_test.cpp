// The notification-permission reward popup opened through the window stack against a loopback
// game server: the claim at opening with notifications allowed, no claim while they stay
// denied, the claimed flag closing it at once, one claim however often focus comes back while
// one is out, a refused claim tried again with one entry, a lost answer not tried again in the
// same popup, and the popup destroyed from inside its own call-outs. The piggy-bank popup: its
// sound and its close after the delay, also destroyed while it waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "cash/notification/collect_ui_piggy_bank_popup.h"
#include "cash/notification/common_notification_permission_popup.h"
#include "cash/notification/notification_templates.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/sdk/local_notification_sdk.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "net/protocol/reward_records.h"
#include "services/manager_local_notification.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace notification_reward_popups_test {

using Corvel::Cash::Collect_UI_Special_Product_Popup_Piggy_Bank;
using Corvel::Cash::Common_Notification_Permission_Popup;
using Corvel::Plugins::Manager_Local_Notification;
namespace S = Corvel::Shared;

// The same path scripts the server through Answer and Fail and counts what arrived through
// Requests, so a changed value here moves both sides together.
constexpr const char* kClaim = "ILobbyService/ClaimGiftReward";

// Rewards and the changed currency are filled for SUCCESS alone. With another code, such as
// UNKNOWN, the answer carries just the code, so a refused claim gives the popup nothing to
// collect.
S::Res_Claim_Gift_Reward Claimed(S::ErrorCode code) {
  S::Res_Claim_Gift_Reward answer;
  answer.errorCode = code;
  if (code == S::ErrorCode::SUCCESS) {
    answer.rewards = rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{
        S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal::Parse("5.09"))});
    answer.changedCurrency = rt::New<S::Currency_Info>();
  }
  return answer;
}

class NotificationRewardPopupsTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    Template("g-notify", "Common_Notification_Permission_Popup",
             &Corvel::Cash::Templates::NotificationPermissionPopup);
    Template("g-piggy", "UIRakebackAccumPopup", &Corvel::Cash::Templates::PiggyBankCollectPopup);
    // The ids in this table have to match those given to Template above, as the popups' own Open()
    // takes no id from the test.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_Account": {"Common_Notification_Permission_Popup": "g-notify"}, "UIRakebackAccumPopup": "g-piggy"})");
    Start();
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    Corvel::UIKit::Manager_Sound::Instance().AddSound(
        Collect_UI_Special_Product_Popup_Piggy_Bank::kCollectSound);
    // One frame is a tenth of a second, so the two frames in OpenPopup cover 0.2 s.
    driver_.SetStep(0.1);
    ASSERT_NE(UIManager::Instance(), nullptr);
    Manager_Local_Notification::Instance().Initialize();
    // The SDK switch is static and outlives a single test, so it is put back to denied here. A
    // test that wants the claim at opening has to call Allowed(true) before it opens the popup.
    Allowed(false);
    Connect();
  }
  static void Allowed(bool on) { eng::sdk::LocalNotificationSdk::SetNotificationsEnabled(on); }
  static Common_Notification_Permission_Popup* Shown() {
    return UIManager::Instance()->GetUIBase<Common_Notification_Permission_Popup>(eUILayer::BASE);
  }
  // The pointer is taken before the two frames run. A popup that closes within them leaves it
  // stale, so tests that expect a close ask Shown() afterwards instead of using the result.
  Common_Notification_Permission_Popup* OpenPopup() {
    auto* popup = Common_Notification_Permission_Popup::Open();
    driver_.Tick(2);
    return popup;
  }
  // Just the gain of focus is sent, which is the signal the popup gets when the player returns
  // from the system settings.
  void BackFromSettings() { eng::Engine::SendApplicationFocus(true); }
  // Ticks until every claim sent so far has been answered and its popup has settled.
  bool Settled(std::size_t sent) {
    return TickUntil([&] {
      const Common_Notification_Permission_Popup* popup = Shown();
      return Requests(kClaim).size() >= sent && (!popup || !popup->IsClaiming());
    });
  }
  // The once-only flag as the protected store's file holds it: 1 claimed, -1 none.
  static int Flag() {
    // A store opened anew for the read looks at what was written out, without relying on the
    // instance the popup code uses.
    const eng::ProtectedStore store(eng::Application::persistentDataPath());
    return store.GetString(Common_Notification_Permission_Popup::kClaimKey) == "1" ? 1 : -1;
  }
  // rfind with position 0 is a prefix test, so a collection counts whatever its arguments are. The
  // comparison adds 1 or 0 to the sum.
  int Collected() const {
    int collected = 0;
    for (const auto& call : outgame_->calls) collected += call.rfind("Reward_Collect", 0) == 0;
    return collected;
  }
};

TEST_F(NotificationRewardPopupsTest,
       AllowedAtOpeningClaimsFiveOhNineOnceSetsTheFlagShowsTheRewardAndCloses) {
  Answer(kClaim, Claimed(S::ErrorCode::SUCCESS));
  Allowed(true);
  int refreshed = 0;
  Manager_Local_Notification::Instance().RefreshClaimState += [&] { ++refreshed; };
  OpenPopup();
  ASSERT_TRUE(Settled(1));
  ASSERT_TRUE(TickUntil([] { return Shown() == nullptr; }));
  const std::vector<std::string> claims = Requests(kClaim);
  ASSERT_EQ(claims.size(), 1u);
  // The amount travels in the request itself, so the client's 5.09 is checked on the way out and
  // not just in the scripted answer.
  EXPECT_NE(claims[0].find("5.09"), std::string::npos) << claims[0];
  EXPECT_EQ(Flag(), 1);
  EXPECT_EQ(outgame_->calls, (std::vector<std::string>{"Reward_Collect(1, sequential)"}));
  EXPECT_EQ(refreshed, 1);
  // With the popup closed and the flag set, a further return of focus must find nothing left that
  // would claim again.
  BackFromSettings();
  driver_.Tick(3);
  EXPECT_EQ(Requests(kClaim).size(), 1u);
}

TEST_F(NotificationRewardPopupsTest,
       StillDeniedAfterTheSettingsSendsNothingAndTheAmountStaysShown) {
  Answer(kClaim, Claimed(S::ErrorCode::SUCCESS));
  Common_Notification_Permission_Popup* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->cashNumText->Text(), "$5.09");
  popup->GoToSetNotificationPermission();
  // Focus returns while notifications are still off, so the popup has to look at the permission
  // again and not take the visit to the settings as consent.
  BackFromSettings();
  driver_.Tick(5);
  EXPECT_TRUE(Requests(kClaim).empty());
  EXPECT_EQ(Shown(), popup);
  EXPECT_EQ(Flag(), -1);
  // The same popup, still open, must claim once the permission is there. No new opening happens
  // between the two halves of this test.
  Allowed(true);
  BackFromSettings();
  ASSERT_TRUE(Settled(1));
  EXPECT_TRUE(TickUntil([] { return Shown() == nullptr; }));
  EXPECT_EQ(Flag(), 1);
}

TEST_F(NotificationRewardPopupsTest,
       AClaimedFlagClosesThePopupWithoutARequestUntilTheDebugPanelDeletesIt) {
  Answer(kClaim, Claimed(S::ErrorCode::SUCCESS));
  Allowed(true);
  Common_Notification_Permission_Popup::SetClaimed();
  OpenPopup();
  EXPECT_TRUE(TickUntil([] { return Shown() == nullptr; }));
  EXPECT_TRUE(Requests(kClaim).empty());
  // Deleting the flag has to make the reward claimable again: the next opening sends the first
  // request of this test.
  Common_Notification_Permission_Popup::DeleteClaimData();
  EXPECT_EQ(Flag(), -1);
  OpenPopup();
  EXPECT_TRUE(Settled(1));
  EXPECT_EQ(Requests(kClaim).size(), 1u);
}

TEST_F(NotificationRewardPopupsTest, FocusComingBackWhileAClaimIsOutSendsNothingMore) {
  Answer(kClaim, Claimed(S::ErrorCode::SUCCESS));
  Allowed(true);
  OpenPopup();
  // Both returns of focus come without a frame between them, so the guard against a second claim
  // must already hold within one frame.
  BackFromSettings();
  BackFromSettings();
  ASSERT_TRUE(Settled(1));
  // The extra frames give a wrongly sent second claim time to reach the server before the requests
  // are counted.
  driver_.Tick(5);
  EXPECT_EQ(Requests(kClaim).size(), 1u);
  EXPECT_EQ(Collected(), 1);
}

TEST_F(NotificationRewardPopupsTest, ARefusedClaimLeavesTheFlagAndTheNextTrySendsOneEntryAgain) {
  Answer(kClaim, Claimed(S::ErrorCode::UNKNOWN));
  Allowed(true);
  OpenPopup();
  ASSERT_TRUE(Settled(1));
  EXPECT_EQ(Flag(), -1);
  EXPECT_NE(Shown(), nullptr);
  EXPECT_EQ(Collected(), 0);
  // The scripted answer is swapped before focus comes back, so the retry meets SUCCESS while the
  // first claim has met UNKNOWN.
  Answer(kClaim, Claimed(S::ErrorCode::SUCCESS));
  BackFromSettings();
  ASSERT_TRUE(Settled(2));
  const std::vector<std::string> claims = Requests(kClaim);
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_EQ(claims[1], claims[0]);  // the same single entry, not two
  EXPECT_EQ(Flag(), 1);
  EXPECT_TRUE(TickUntil([] { return Shown() == nullptr; }));
}

// An older build's plain flag still counts, and moves off the plain settings file at once.
TEST_F(NotificationRewardPopupsTest, AnOlderBuildsPlainFlagMovesToTheProtectedStoreAndStillCounts) {
  Answer(kClaim, Claimed(S::ErrorCode::SUCCESS));
  Allowed(true);
  // The old flag sits under the same key as the protected one, in the plain settings. Saving puts
  // it in the file, which is where the later check looks.
  eng::StoredSettings::Shared().SetInt(Common_Notification_Permission_Popup::kClaimKey, 1);
  eng::StoredSettings::Shared().Save();
  // Asking is what triggers the move: right after this call the protected store holds the flag and
  // the plain key is gone, before a popup has opened.
  EXPECT_TRUE(Common_Notification_Permission_Popup::IsClaimed());
  EXPECT_EQ(Flag(), 1);
  // A second settings object over the same file shows that the key was removed on disk too, and
  // not just in the shared instance.
  EXPECT_EQ(eng::StoredSettings(eng::StoredSettings::Shared().FilePath())
                .HasKey(Common_Notification_Permission_Popup::kClaimKey),
            false);
  OpenPopup();
  EXPECT_TRUE(TickUntil([] { return Shown() == nullptr; }));
  EXPECT_TRUE(Requests(kClaim).empty());
}

TEST_F(NotificationRewardPopupsTest, ALostAnswerIsNotClaimedAgainInThatPopupOnlyInANewOpening) {
  // The call fails instead of bringing an error code. Unlike a refusal, this leaves the client not
  // knowing whether the server granted the reward, so the popup must not repeat the claim by
  // itself.
  Fail(kClaim, 14);
  Allowed(true);
  Common_Notification_Permission_Popup* popup = OpenPopup();
  ASSERT_TRUE(Settled(1));
  // The popup is no longer claiming at this point, so the guard for a claim still out cannot be
  // what stops these three returns of focus.
  for (int i = 0; i < 3; ++i) BackFromSettings();
  driver_.Tick(5);
  EXPECT_EQ(Requests(kClaim).size(), 1u);
  EXPECT_EQ(Shown(), popup);
  EXPECT_EQ(Flag(), -1);
  popup->Remove();
  ASSERT_TRUE(TickUntil([] { return Shown() == nullptr; }));
  Answer(kClaim, Claimed(S::ErrorCode::SUCCESS));
  OpenPopup();
  // The lost claim counts as the first request, so the one from the new opening is the second.
  ASSERT_TRUE(Settled(2));
  EXPECT_EQ(Flag(), 1);
}

// The moments at which the popup is destroyed: while the reward is being collected, while the
// claim-state listeners run, or while the request is still unanswered.
enum class Inside { TheRewardCollection, TheClaimStateListeners, TheCallBeingOut };

// GoogleTest appends this to the test name, where letters, digits and underscores are allowed, so
// the names hold no spaces.
std::string InsideName(const ::testing::TestParamInfo<Inside>& info) {
  switch (info.param) {
    case Inside::TheRewardCollection:
      return "TheRewardCollection";
    case Inside::TheClaimStateListeners:
      return "TheClaimStateListeners";
    default:
      return "TheCallBeingOut";
  }
}

class NotificationPopupDestroyedInsideTest : public NotificationRewardPopupsTest,
                                             public ::testing::WithParamInterface<Inside> {};

TEST_P(NotificationPopupDestroyedInsideTest,
       ThePopupDestroyedFromInsideItsCallOutsStillKeepsTheClaim) {
  Answer(kClaim, Claimed(S::ErrorCode::SUCCESS));
  Allowed(true);
  // The popup is looked up at the time of the call, so running this again after it has gone does
  // nothing.
  auto destroy = [] {
    if (Common_Notification_Permission_Popup* popup = Shown())
      eng::DestroyImmediate(popup->GetSceneObject());
  };
  if (GetParam() == Inside::TheRewardCollection) outgame_->onCollect = destroy;
  if (GetParam() == Inside::TheClaimStateListeners)
    Manager_Local_Notification::Instance().RefreshClaimState += destroy;
  if (GetParam() == Inside::TheCallBeingOut) {
    // Destroyed in the frame its claim went out, before any answer can come back.
    ASSERT_NE(Common_Notification_Permission_Popup::Open(), nullptr);
    // OpenPopup would run two frames, and the answer might be back by then. One frame is enough to
    // send the claim, which IsClaiming confirms below.
    driver_.Tick();
    ASSERT_NE(Shown(), nullptr);
    ASSERT_TRUE(Shown()->IsClaiming());
    destroy();
  } else {
    OpenPopup();
  }
  // Settled would be true as soon as the request arrived, since a missing popup counts as settled.
  // The flag shows that the answer was handled as well.
  ASSERT_TRUE(TickUntil([&] { return Flag() == 1 && Shown() == nullptr; }));
  driver_.Tick(5);
  EXPECT_EQ(Requests(kClaim).size(), 1u);
  // Destroyed before the answer, the popup has nobody left to show the reward, so nothing is
  // collected although the flag is set. In the other cases the collection has already begun.
  EXPECT_EQ(Collected(), GetParam() == Inside::TheCallBeingOut ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Owners, NotificationPopupDestroyedInsideTest,
                         ::testing::Values(Inside::TheRewardCollection,
                                           Inside::TheClaimStateListeners, Inside::TheCallBeingOut),
                         InsideName);

TEST_F(NotificationRewardPopupsTest,
       ThePiggyBankPlaysItsSoundAndClosesOneAndAHalfSecondsAfterOpening) {
  // Finer frames of 0.05 s put the close at 1.5 s, frame 30, between the checks after 28 and 32
  // frames.
  driver_.SetStep(0.05);
  ASSERT_NE(Collect_UI_Special_Product_Popup_Piggy_Bank::Open(), nullptr);
  // No frame has run yet, so the sound must have been requested during Open itself.
  bool heard = false;
  for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
    heard = heard || request == std::string("play ") +
                                    Collect_UI_Special_Product_Popup_Piggy_Bank::kCollectSound;
  EXPECT_TRUE(heard);
  auto shown = [] {
    return UIManager::Instance()->GetUIBase<Collect_UI_Special_Product_Popup_Piggy_Bank>(
        eUILayer::BASE);
  };
  driver_.TickFor(1.4);
  EXPECT_NE(shown(), nullptr);
  driver_.TickFor(0.2);
  EXPECT_EQ(shown(), nullptr);
}

TEST_F(NotificationRewardPopupsTest, APiggyBankDestroyedWhileItWaitsIsLeftAlone) {
  auto* popup = Collect_UI_Special_Product_Popup_Piggy_Bank::Open();
  ASSERT_NE(popup, nullptr);
  driver_.Tick();
  eng::DestroyImmediate(popup->GetSceneObject());
  // Two seconds go past the 1.5 s delay, so a wait that outlived its popup would have fired by
  // now.
  driver_.TickFor(2.0);
  EXPECT_EQ(
      UIManager::Instance()->GetUIBase<Collect_UI_Special_Product_Popup_Piggy_Bank>(eUILayer::BASE),
      nullptr);
  // A second opening shows that the destroyed popup left neither the window stack nor the delayed
  // close stuck.
  EXPECT_NE(Collect_UI_Special_Product_Popup_Piggy_Bank::Open(), nullptr);
  driver_.TickFor(2.0);
  EXPECT_EQ(
      UIManager::Instance()->GetUIBase<Collect_UI_Special_Product_Popup_Piggy_Bank>(eUILayer::BASE),
      nullptr);
}

}  // namespace notification_reward_popups_test
