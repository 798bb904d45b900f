// The waiting popup of a rewarded video and the ad offer popup, on the real window stack
// with the frame driver and the scripted advertising stand-in: the countdown of
// "waiting_ad_popup_delay_time", load retries one at a time cut after 3 s, the video after a
// load, the failure end that only the player closes, and popups that go away while an
// advert is out.
#include "shop/ads/popup_ui_waiting_advertisement.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/ui/ui_manager.h"
#include "shop/ads/ad_popup_templates.h"
#include "shop/ads/popup_ui_advertisement.h"
#include "shop/ads/tests/ads_popup_fixture.h"
#include "ui/kit/manager_sound.h"

namespace waiting_advertisement_test {

using Corvel::Plugins::RewardedAdPlacement;
using Corvel::UI::Popup::Popup_UI_Advertisement;
using Corvel::UI::Popup::Popup_UI_Waiting_Advertisement;
using State = Popup_UI_Waiting_Advertisement::WaitingState;

// Both popups are built from their code templates and opened through UIManager, so the tests act
// on real window objects. The base fixture supplies the frame driver, the scripted adverts behind
// ads_ and helpers such as Constant, Tap and Shown.
class WaitingAdPopupTest : public ads_popup_fixture::AdsPopupTest {
 public:
  // The base is set up first, and both templates are registered before Start, so the ids g-wait
  // and g-offer are known by the time a test opens a popup with them.
  void SetUp() override {
    AdsPopupTest::SetUp();
    Template("g-wait", "Popup_UI_Waiting_Advertisement",
             &Corvel::UI::Popup::Templates::WaitingAdvertisement);
    Template("g-offer", "Popup_UI_Advertisement", &Corvel::UI::Popup::Templates::Advertisement);
    Start();
    // Frames of 0.1 s let a test stop close to either side of a limit: 2.9 s is still inside the 3
    // s load cut, and 0.3 s more is past it.
    driver_.SetStep(0.1);
    Corvel::UIKit::Manager_Sound::Instance().AddSound("UI_BUTTON_NEGATIVE");
  }

  // The placement travels boxed as an int32_t. The returned pointer is not owned by the caller:
  // once a test destroys the popup, it may read the result task but not this pointer.
  Popup_UI_Waiting_Advertisement* Open(int32_t placement = 7) {
    UIParams params;
    params.Set(Popup_UI_Waiting_Advertisement::PLACEMENT, rt::Box(placement));
    return UIManager::Instance()->Add<Popup_UI_Waiting_Advertisement>("g-wait", eUILayer::BASE,
                                                                      &params);
  }
  static std::string Count(const Popup_UI_Waiting_Advertisement* popup) {
    return popup->CountText->Text();
  }
  static std::string Desc(const Popup_UI_Waiting_Advertisement* popup) {
    return popup->DescText->Text();
  }
  // The shipped window's close button.
  static eng::SceneObject* Close(const Popup_UI_Waiting_Advertisement* popup) {
    // The button hangs below PlayImage, so ActiveInHierarchy follows that parent: while PlayImage
    // is hidden the close button is gone too.
    return popup->GetSceneObject()->Find("PlayImage/Button_Close");
  }
};

TEST_F(WaitingAdPopupTest,
       TheCountdownRunsWhileRetriesFailOneAfterAnotherAndALoadedVideoClosesItWithTrue) {
  Constant("waiting_ad_popup_delay_time", 10);
  ads_->rewardedReady = false;  // every load answers "not loaded" (after the manager's 1 s)
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The task is taken before the first frame, so the test holds it whatever ends the popup later.
  auto result = popup->GetResultAsync();
  EXPECT_EQ(Count(popup), "10");
  EXPECT_EQ(Desc(popup), "<gifts_ads_loading>");
  EXPECT_FALSE(Shown(popup->PlayImage.Get()));
  ASSERT_NE(Close(popup), nullptr);
  EXPECT_FALSE(Close(popup)->ActiveInHierarchy()) << "nothing to close while it loads";
  EXPECT_FALSE(popup->IsBackButton()) << "the countdown runs";
  driver_.TickFor(1.05);
  EXPECT_EQ(Count(popup), "9");
  EXPECT_EQ(ads_->loadRequests, 1) << "one retry at a time";
  // About 4.05 s have now passed, so the count is 10 - 4 = 6. With 1 s for each failed load, three
  // or four requests fit in; the range leaves room for the frames between two retries.
  driver_.TickFor(3.0);
  EXPECT_GE(ads_->loadRequests, 3) << "a failed retry starts the next";
  EXPECT_LE(ads_->loadRequests, 4);
  EXPECT_EQ(Count(popup), "6");

  // A load succeeds: the countdown stops where it is and the video plays.
  ads_->rewardedReady = true;
  // Holding requests keeps the video's answer back until Release, which gives the test time to
  // look at the popup while the video is out.
  ads_->holdRequests = true;
  ASSERT_TRUE(driver_.TickUntil([&] { return !ads_->rewardedPlacementsRequested.empty(); }, 60));
  // Count returns a copy of the text, so the later comparison is with the value at the moment the
  // video was requested.
  const std::string frozen = Count(popup);
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{7});
  // Two seconds are longer than one step of the countdown, so a countdown still running would have
  // changed the text.
  driver_.TickFor(2.0);
  EXPECT_EQ(Count(popup), frozen) << "frozen while the video plays";
  EXPECT_FALSE(popup->OnBackButton()) << "no back key while the video plays";
  Tap();
  EXPECT_TRUE(popup->IsOpened()) << "no tap closes it either";
  EXPECT_TRUE(ads_->Release(true));
  driver_.Tick(3);
  // Completion is asserted before GetResult, so the result is read from a finished task.
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_TRUE(result.GetResult());
  EXPECT_FALSE(popup->IsOpened());
}

// Two limits run side by side here: the 3 s cut of one load and the 5 s countdown. The checks fall
// at 2.9 s (load still out), 3.2 s (load cut, countdown still running) and 5.7 s (countdown over).
TEST_F(WaitingAdPopupTest,
       EachRetryIsCutAfterThreeSecondsAndNoneLoadedEndsInTheFailureTextThatOnlyThePlayerCloses) {
  Constant("waiting_ad_popup_delay_time", 5);
  ads_->holdRequests = true;  // the first load never answers
  auto* popup = Open(5);
  auto result = popup->GetResultAsync();
  driver_.TickFor(2.9);
  EXPECT_EQ(popup->State(), State::WaitingRetry);
  driver_.TickFor(0.3);
  EXPECT_NE(popup->State(), State::WaitingRetry) << "cut after 3 s";
  EXPECT_FALSE(popup->OnBackButton());
  driver_.TickFor(2.5);
  // The countdown is over: the failure text, closable only now.
  EXPECT_EQ(Desc(popup), "<error_popup_adsfail_text>");
  EXPECT_TRUE(Shown(popup->PlayImage.Get()));
  EXPECT_TRUE(Close(popup)->ActiveInHierarchy()) << "the close button shows with the failure";
  EXPECT_FALSE(Shown(popup->CountText->GetSceneObject()));
  EXPECT_TRUE(popup->IsBackButton());
  EXPECT_TRUE(ads_->rewardedPlacementsRequested.empty()) << "no video without a load";
  EXPECT_TRUE(popup->IsOpened()) << "the player closes it";
  popup->OnClickClose();
  driver_.Tick(2);
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_FALSE(result.GetResult());
  // Release returning true shows that the load was still held, although the popup had given up on
  // it and closed.
  EXPECT_TRUE(ads_->Release(false));  // the late answer of the held load touches nothing
  driver_.Tick(2);
}

TEST_F(WaitingAdPopupTest,
       WithoutTheConstantTheFailureShowsAtTheFirstFrameAndATapClosesItWithFalse) {
  auto* popup = Open();
  auto result = popup->GetResultAsync();
  // The text starts at 1, but that is no wait of one second: a single frame of 0.1 s already
  // brings the failure text, with no load requested.
  EXPECT_EQ(Count(popup), "1");
  EXPECT_FALSE(popup->CanClosePopup());
  driver_.Tick();
  EXPECT_EQ(Desc(popup), "<error_popup_adsfail_text>");
  EXPECT_EQ(ads_->loadRequests, 0);
  Tap();
  driver_.Tick(2);
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_FALSE(result.GetResult());
}

TEST_F(WaitingAdPopupTest, AVideoThatFailsEndsInTheFailureText) {
  Constant("waiting_ad_popup_delay_time", 10);
  ads_->rewardedReady = true;
  // The load works and the scripted outcome of the video is false, so the failure text is reached
  // by way of a video that was really requested, unlike in the tests where no load succeeds.
  ads_->rewardedResults = {false};
  auto* popup = Open(9);
  auto result = popup->GetResultAsync();
  // CanClosePopup turns true with the failure end, so it serves as the signal to wait for. The
  // back key then closes the popup with false, as the close button and the tap do in the tests
  // above.
  ASSERT_TRUE(driver_.TickUntil([&] { return popup->CanClosePopup(); }, 100));
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{9});
  EXPECT_EQ(Desc(popup), "<error_popup_adsfail_text>");
  EXPECT_TRUE(popup->IsOpened());
  popup->OnBackButton();
  driver_.Tick(2);
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_FALSE(result.GetResult());
}

// The popup goes while its load or its video is out, or its opener destroys it from inside
// the close: the late answers touch nothing.
TEST_F(WaitingAdPopupTest, APopupClosedOrDestroyedWhileAnAdvertIsOutIsNotTouchedAgain) {
  struct Case {
    const char* name;
    bool video;  // the video is out, not a load
    std::function<void(Popup_UI_Waiting_Advertisement*)> end;
  };
  // The first row takes the popup away through the window manager; the other two destroy its scene
  // object directly, without asking the popup to close.
  const Case cases[] = {
      {"load, stack cleared", false, [](auto*) { UIManager::Instance()->Clear(true); }},
      {"load, destroyed", false,
       [](auto* popup) { eng::DestroyImmediate(popup->GetSceneObject()); }},
      {"video, destroyed", true,
       [](auto* popup) { eng::DestroyImmediate(popup->GetSceneObject()); }},
  };
  Constant("waiting_ad_popup_delay_time", 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A load row holds requests from the start with nothing ready, so the load stays out. The
    // video row starts with a ready advert and begins to hold only after Open, so that it is the
    // video that stays out.
    ads_->holdRequests = !c.video;
    ads_->rewardedReady = c.video;
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto result = popup->GetResultAsync();
    if (c.video) {
      ads_->holdRequests = true;
      ASSERT_TRUE(driver_.TickUntil([&] { return popup->State() == State::WatchingAds; }, 60));
    } else {
      driver_.Tick(2);
    }
    c.end(popup);
    driver_.Tick(2);
    // The result has to complete even though the popup is gone, or an opener awaiting it would
    // wait forever. It is false, and the true answer released below comes too late to count.
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_FALSE(result.GetResult());
    EXPECT_TRUE(ads_->Release(true));
    // Two more seconds of frames give leftover timers or retries the chance to run against the
    // destroyed popup.
    driver_.TickFor(2.0);
    // The manager is shared between the rows, so it is dropped and a new one gets the same plugin;
    // otherwise a request left from one row could reach the next.
    Corvel::Plugins::Manager_Advertisement::DestroyInstance();
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
  }
}

TEST_F(WaitingAdPopupTest, TheOfferPopupCallsItsCallbacksAndKeepsItsButtonDisabled) {
  struct Case {
    bool watched;
    std::vector<std::string> calls;
  };
  // The failure callback receives the placement the popup was opened with: free_ticket has the
  // number 8, hence "failed 8".
  const Case cases[] = {{true, {"success"}}, {false, {"failed 8"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watched);
    // The callbacks refer to this vector, which lives for one turn of the loop, so they must not
    // run after the turn ends.
    std::vector<std::string> calls;
    UIParams params;
    params.Set(Popup_UI_Advertisement::PLACEMENT,
               rt::Box(static_cast<int32_t>(RewardedAdPlacement::free_ticket)));
    params.Set(Popup_UI_Advertisement::SUCCESS_CALLBACK,
               Popup_UI_Advertisement::SuccessAction([&] { calls.push_back("success"); }));
    params.Set(Popup_UI_Advertisement::FAILED_CALLBACK,
               Popup_UI_Advertisement::FailedAction([&](RewardedAdPlacement p) {
                 calls.push_back("failed " + std::to_string(static_cast<int32_t>(p)));
               }));
    auto* popup =
        UIManager::Instance()->Add<Popup_UI_Advertisement>("g-offer", eUILayer::BASE, &params);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ShowRewardedAdButton->Interactable());
    ads_->rewardedResults = {c.watched};
    popup->ShowRewardedAdButton->OnClick().Invoke();
    driver_.Tick(2);
    EXPECT_EQ(calls, c.calls);
    // The button stays disabled after a watched video as well as after a failed one, and the popup
    // stays on top until the back key removes it.
    EXPECT_FALSE(popup->ShowRewardedAdButton->Interactable());
    EXPECT_EQ(UIManager::Instance()->GetLastUIBase(), popup) << "the callbacks decide what follows";
    popup->OnBackButton();
    driver_.Tick(2);
    EXPECT_NE(UIManager::Instance()->GetLastUIBase(), popup);
  }
}

// The failure callback closes and destroys the popup, as an opener that moves on to the
// waiting popup does: nothing touches it afterwards.
TEST_F(WaitingAdPopupTest, TheOfferPopupMayBeDestroyedFromInsideItsCallback) {
  // Declared ahead of the callback because the callback captures it by reference: it is still null
  // when the callback is built and is filled by Add before the callback can run.
  Popup_UI_Advertisement* popup = nullptr;
  int failed = 0;
  UIParams params;
  params.Set(Popup_UI_Advertisement::PLACEMENT,
             rt::Box(static_cast<int32_t>(RewardedAdPlacement::refund)));
  params.Set(Popup_UI_Advertisement::FAILED_CALLBACK,
             Popup_UI_Advertisement::FailedAction([&](RewardedAdPlacement) {
               ++failed;
               eng::DestroyImmediate(popup->GetSceneObject());
             }));
  popup = UIManager::Instance()->Add<Popup_UI_Advertisement>("g-offer", eUILayer::BASE, &params);
  // With the request held, the answer comes from Release and not from within the click, so the
  // popup is destroyed while its own answer is being handled.
  ads_->holdRequests = true;
  popup->OnClicked_ShowRewardedAd();
  EXPECT_TRUE(ads_->Release(false));
  driver_.Tick(2);
  EXPECT_EQ(failed, 1);
}

}  // namespace waiting_advertisement_test
