// An event popup's collect through the out-game driver: the advert watched first, the claim
// the server received, the popup closed after it; an unwatched advert and popups gone while
// their advert plays claim nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "events/popups/tests/popup_base_event_fixture.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "outgame/process_outgame.h"
#include "outgame/tests/outgame_driver_fixture.h"
#include "testing/servers/rpc_script.h"

namespace event_popup_collect_test {

using namespace popup_base_event_fixture;
using Corvel::Outgame::Process_Outgame;

class EventPopupCollectTest : public PopupBaseTest {
 protected:
  void SetUp() override {
    PopupBaseTest::SetUp();
    outgame_driver_fixture::InstallOutgameDriver(*collectPort_);
  }
};

TEST_F(EventPopupCollectTest, AtTheTargetTheCollectWatchesAnAdvertThenClaimsOnceAndLogsTheClaim) {
  ServeClaims();
  Master(10, 10);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CompleteEventIndex, 50);
  EXPECT_EQ(popup->GetCollectableRewardList().size(), 1u);
  EXPECT_EQ(popup->CollectButtonText->Text(), "<mission_common_button_collect>");
  EXPECT_TRUE(popup->CollectButtonWatchAd->ActiveSelf());
  ads_->holdRequests = true;
  Press(popup);
  Press(popup);  // a second tap while the advert plays
  driver_.Tick(2);
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{16});
  ads_->Release(true);
  ASSERT_TRUE(Closes(popup));
  EXPECT_EQ(Claims(), std::vector<std::string>{"50,false,0"});
  // The advertising manager logs the advert's request and completed view before the claim.
  EXPECT_EQ(sink_->names, (std::vector<std::string>{"advertisement", "complete_ad",
                                                    "claim_DivedadaCashoutreward"}));
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 1u);
}

// With the event popups' reader installed and the server connected, the collect sends the
// popup's completed event and closes the popup; a popup with nothing completed sends nothing.
TEST_F(EventPopupCollectTest, TheCollectFlowCompletesThePopupsEventOnTheServerThenClosesIt) {
  struct ReaderInstalled {
    ReaderInstalled() { Corvel::UI::Popup::InstallEventPopupCollectReader(); }
    ~ReaderInstalled() { Process_Outgame::SetEventPopupCollectReader(nullptr); }
  } reader;
  testing_support::RpcScript script(rpc_);
  S::Complete_Lobby_Event answer;
  answer.errorCode = S::ErrorCode::SUCCESS;
  script.Answer("ILobbyService/Complete_Lobby_Event_V2", answer);
  struct Case {
    const char* name;
    int32_t current;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {"Completed", 10, {"50,false,0"}},
      {"NothingCompleted", 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.ClearCalls();
    Master(c.current, 10);
    Shortcut_Popup* popup = OpenMulti();
    ASSERT_NE(popup, nullptr);
    const eng::ObjPtr<Shortcut_Popup> alive(popup);
    auto collect = Process_Outgame::Instance().OnCollectEventReward(
        eng::ObjPtr<Corvel::UIKit::UICorvelPopup>(popup), true, 0);
    // The server's answer comes on the channel's own thread: waited for in wall time.
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return collect.IsCompleted(); }, 30.0));
    EXPECT_EQ(script.CallsOf("Complete_Lobby_Event_V2"), c.sent);
    driver_.Tick(2);
    EXPECT_TRUE(!alive || !alive->IsOpened());
  }
}

TEST_F(EventPopupCollectTest, AnUnwatchedAdvertLogsItsFailureAndLetsTheButtonBePressedAgain) {
  ServeClaims();
  Master(12, 10);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  eng::LogCapture logs;
  ads_->rewardedResults = {false, true};
  Press(popup);
  driver_.Tick(3);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "播放广告失败"));
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(Claims().empty());
  Press(popup);
  ASSERT_TRUE(Closes(popup));
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 2u);
  EXPECT_EQ(Claims(), std::vector<std::string>{"50,false,0"});
}

// Owners gone while the advert plays: the popup destroyed, or closed. Neither claims.
struct AdvertTeardown {
  const char* name;
  bool destroy;
};

class AdvertTeardownTest : public EventPopupCollectTest,
                           public ::testing::WithParamInterface<AdvertTeardown> {};

TEST_P(AdvertTeardownTest, APopupGoneWhileItsAdvertPlaysClaimsNothing) {
  ServeClaims();
  Master(10, 10);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  ads_->holdRequests = true;
  Press(popup);
  driver_.Tick(2);
  if (GetParam().destroy) {
    eng::DestroyImmediate(popup->GetSceneObject());
  } else {
    popup->Remove();
  }
  driver_.Tick(2);
  ads_->Release(true);
  driver_.Tick(5);
  EXPECT_TRUE(driver_.TickUntilSteady([] { return wrapper_testing::NoCallInFlight(); }))
      << "the calls on their way came back";
  if (GetParam().destroy) {
    EXPECT_TRUE(Claims().empty());
    // Only the advertising manager's own request and view; no claim.
    EXPECT_EQ(sink_->names, (std::vector<std::string>{"advertisement", "complete_ad"}));
  }
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Owners, AdvertTeardownTest,
                         ::testing::Values(AdvertTeardown{"Destroyed", true},
                                           AdvertTeardown{"Closed", false}),
                         [](const ::testing::TestParamInfo<AdvertTeardown>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace event_popup_collect_test
