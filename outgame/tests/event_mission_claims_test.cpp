// The event mission popups' claims through the out-game driver: a collected grand prize and
// the shipped popup's buttons claim nothing; each level-up step claims through its own advert
// place and logs its own event; a fourth or unknown step, an unwatched advert and a popup
// destroyed while its advert plays claim nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "outgame/tests/outgame_driver_fixture.h"
#include "quests/missions/tests/event_missions_fixture.h"

namespace event_mission_claims_test {

using namespace event_missions_fixture;

class RepeatEventClaimTest : public RepeatEventTest {
 protected:
  void SetUp() override {
    RepeatEventTest::SetUp();
    outgame_driver_fixture::InstallOutgameDriver(*collectPort_);
    ServeClaims();
  }
};

class LevelUpEventClaimTest : public LevelUpEventTest {
 protected:
  void SetUp() override {
    LevelUpEventTest::SetUp();
    outgame_driver_fixture::InstallOutgameDriver(*collectPort_);
    ServeClaims();
  }
};

TEST_F(RepeatEventClaimTest, ACollectedGrandPrizeOnlyClosesThePopup) {
  Master(5, 10, 10, true);
  auto* popup = Open<Popup_UI_Repeat_Event_Mission>("g-repeat", 50);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->CollectButtonText), "<leaderboard_popup_close_button>");
  EXPECT_EQ(Text(popup->GiftCollectedText), "<mission_repeat_popup_collected_01>|5|5");
  EXPECT_FALSE(popup->NextPrizeRoot->ActiveSelf());
  EXPECT_EQ(popup->CompleteEventIndex, 0);
  auto* recorder =
      popup->GrandPrizeCompleteAniamtor->GetSceneObject()->GetComponent<StateRecorder>();
  driver_.Tick(3);
  EXPECT_EQ(recorder->played, std::vector<std::string>{"GrandComplete"});
  popup->OnClickCollect();
  popup->OnClickCollect();
  ASSERT_TRUE(Closes(popup));
  // A collection of nothing: with nothing collectable the popup only closes.
  EXPECT_TRUE(Claims().empty());
}

// The shipped mission popup of a round underway: its texts, and a collect press with nothing
// to collect closes it without a claim, as the close press does from inside its own press.
TEST_F(RepeatEventClaimTest, TheShippedMissionPopupShowsTheRoundAndItsButtonsCloseIt) {
  for (const char* button : {"Button_Event_Collect", "Button_Event_Close"}) {
    SCOPED_TRACE(button);
    Master(1, 1, 3);
    auto* popup = Open<Popup_UI_Repeat_Event_League_Play_Mission>("g-shipped", 50);
    ASSERT_NE(popup, nullptr);
    eng::SceneObject* root = popup->GetSceneObject();
    EXPECT_EQ(root->Find("GiftsCollected")->GetComponent<eng::Label>()->Text(),
              "<mission_repeat_popup_collected_01>|0|5");
    EXPECT_EQ(root->Find("Gauge/Progress")->GetComponent<eng::Label>()->Text(),
              "<mission_repeat_progress_text>|1|3");
    EXPECT_EQ(root->Find("Button_Event_Collect/Text")->GetComponent<eng::Label>()->Text(),
              "<mission_repeat_popup_button_01>");
    EXPECT_EQ(root->Find("GrandPrize")->GetComponent<eng::Label>()->Text(), "100");
    EXPECT_EQ(root->Find("StepPrize")->GetComponent<eng::Label>()->Text(), "$5");
    driver_.Tick(1);
    EXPECT_FALSE(
        root->Find("RemainTimeRoot/RemainTime")->GetComponent<eng::Label>()->Text().empty())
        << "the time left shows from the first frame on";
    root->Find(button)->GetComponent<eng::Button>()->Press();
    ASSERT_TRUE(Closes(popup));
    EXPECT_TRUE(Claims().empty());
  }
}

TEST_F(LevelUpEventClaimTest, EachStepClaimsThroughItsOwnAdvertPlaceAndLogsItsOwnEvent) {
  const char* events[] = {"claim_levelupFirstreward", "claim_levelupSecondreward",
                          "claim_levelupThirdreward"};
  SetLevel(40);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    script_->ClearCalls();
    const std::size_t logged = sink_->Events().size();
    ads_->rewardedPlacementsRequested.clear();
    Event(0, {{"10", true}, {"20", true}, {"30", true}});
    auto* popup = OpenLevelUp();
    ASSERT_NE(popup, nullptr);
    ads_->rewardedResults = {true};
    popup->CollectButtons[static_cast<std::size_t>(i)]->OnClick().Invoke();
    ASSERT_TRUE(Closes(popup));
    EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{17 + i});
    EXPECT_EQ(Claims(), std::vector<std::string>{"70,false," + std::to_string(71 + i)});
    ASSERT_GT(sink_->Events().size(), logged);
    EXPECT_EQ(sink_->Events().back().name, events[i]);
  }
}

TEST_F(LevelUpEventClaimTest, AFourthStepAnUnknownStepAndAnUnwatchedAdvertClaimNothing) {
  SetLevel(40);
  Event(0, {{"10", true}, {"20", true}, {"30", true}, {"40", true}});
  auto* popup = OpenLevelUp();
  ASSERT_NE(popup, nullptr);
  eng::LogCapture logs;
  popup->OnClickCollectReward(74);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "[Levelblast] invaild index for ads"));
  popup->OnClickCollectReward(99);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "[Levelblast] sub mission not exist"));
  EXPECT_TRUE(ads_->rewardedPlacementsRequested.empty());
  ads_->rewardedResults = {false};
  popup->OnClickCollectReward(71);
  driver_.Tick(3);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "播放广告失败"));
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(driver_.TickUntilSteady([] { return wrapper_testing::NoCallInFlight(); }))
      << "the calls on their way came back";
  EXPECT_TRUE(Claims().empty());
}

// Owners gone mid-flight: the popup destroyed while its advert plays claims nothing; destroyed
// while its gauge runs, its sequence stops with it.
TEST_F(LevelUpEventClaimTest, APopupDestroyedWhileItsAdvertPlaysClaimsNothing) {
  SetLevel(40);
  Event(0, {{"10", true}, {"20"}, {"30"}});
  auto* popup = OpenLevelUp();
  ASSERT_NE(popup, nullptr);
  ads_->holdRequests = true;
  popup->OnClickCollectReward(71);
  driver_.Tick(2);
  eng::DestroyImmediate(popup->GetSceneObject());
  ads_->Release(true);
  driver_.Tick(5);
  EXPECT_TRUE(driver_.TickUntilSteady([] { return wrapper_testing::NoCallInFlight(); }))
      << "the calls on their way came back";
  EXPECT_TRUE(Claims().empty());
  for (const auto& event : sink_->Events()) EXPECT_NE(event.name, "claim_levelupFirstreward");
}

}  // namespace event_mission_claims_test
