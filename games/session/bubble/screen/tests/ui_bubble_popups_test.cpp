// The clear and result popups opened through the window stack from their templates.
#include "games/session/bubble/screen/ui_bubble_popups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/bubble/screen/tests/bubble_scene.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/sound_limits.h"

namespace {

using namespace bubble_scene;
using Game::Bubble::ResultKey;
using Game::Bubble::ResultMap;
using Game::Bubble::UIBubbleClearPopup;
using Game::Bubble::UIBubbleGameResult;

// Each test gets its own scene, because the test framework builds a new fixture object for every
// TEST_F. The sound manager is reached through a singleton instead, so sounds are compared with a
// count taken inside the test.
class UIBubblePopupsTest : public ::testing::Test {
 protected:
  BubbleScene scene_;
};

TEST_F(UIBubblePopupsTest, TheClearPopupCountsItsBonusUpThenClosesItself) {
  auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
  sounds.AddSound("S_BUBBLE_SCORE");
  sound_limits::Allow();
  // Requests may already be in the shared sound manager, so the test checks growth from this mark
  // and not an absolute count.
  const size_t heard = sounds.Requests().size();
  UIParams params;
  params.Add(UIBubbleClearPopup::ClearBonusParam, rt::Box(1500));
  auto* popup = UIManager::Instance()->Add<UIBubbleClearPopup>("g-clear", eUILayer::BASE, &params);
  ASSERT_NE(popup, nullptr);
  auto closed = popup->Await();
  EXPECT_EQ(sounds.Requests().size(), heard + 1);
  scene_.driver.TickFor(0.25);
  // A quarter of a second in, the label must be partway. The band from 500 to 1000 is one to two
  // thirds of 1500, which leaves room for frame steps.
  const int shown = std::stoi(popup->_ClearBonusPoint->Text());
  EXPECT_GT(shown, 500);
  EXPECT_LT(shown, 1000);
  scene_.driver.TickFor(0.3);
  EXPECT_EQ(popup->_ClearBonusPoint->Text(), "1500");
  EXPECT_FALSE(closed.IsCompleted()) << "it stays two seconds";
  // This brings the total to 2.55 seconds: the count has finished by 0.55, and the two-second stay
  // has run out as well.
  scene_.driver.TickFor(2.0);
  EXPECT_TRUE(closed.IsCompleted());
}

TEST_F(UIBubblePopupsTest, AClearPopupWithoutItsBonusPlaysNothingAndStays) {
  auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
  sounds.AddSound("S_BUBBLE_SCORE");
  sound_limits::Allow();
  const size_t heard = sounds.Requests().size();
  auto* popup = UIManager::Instance()->Add<UIBubbleClearPopup>("g-clear", eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  auto closed = popup->Await();
  // Three seconds is longer than the 2.55 after which the popup with a bonus has closed, so an
  // open popup here means that no closing was started.
  scene_.driver.TickFor(3.0);
  EXPECT_FALSE(closed.IsCompleted());
  EXPECT_EQ(sounds.Requests().size(), heard);
}

TEST_F(UIBubblePopupsTest, TheResultShowsDashesForZerosCountsTheTotalAndFillsTheRecordAreas) {
  auto* popup = UIManager::Instance()->Add<UIBubbleGameResult>("g-result", eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  ResultMap lost;
  lost.Add(ResultKey::SCORE, 340);
  lost.Add(ResultKey::CLEAR_TEXT, 0);
  lost.Add(ResultKey::TIME_BONUS_TEXT, 0);
  lost.Add(ResultKey::TOTAL_TEXT, 340);
  popup->Open(nullptr, lost);
  EXPECT_EQ(popup->Scores[0]->Text(), "340");
  EXPECT_EQ(popup->Scores[1]->Text(), "-");
  EXPECT_EQ(popup->Scores[2]->Text(), "-");
  scene_.driver.TickFor(0.5);
  const int counting = std::stoi(popup->Scores[3]->Text());
  EXPECT_GT(counting, 0);
  EXPECT_LT(counting, 340) << "the total counts up over a second";
  // The total is now 1.1 seconds into its one-second count, so it must show the exact end value.
  scene_.driver.TickFor(0.6);
  EXPECT_EQ(popup->Scores[3]->Text(), "340");

  ResultMap nothing;
  nothing.Add(ResultKey::TOTAL_TEXT, 0);
  // The same popup takes a second result. A zero total becomes a dash at once, so no time is
  // ticked before the check.
  popup->SetGameResult(nothing);
  EXPECT_EQ(popup->Scores[3]->Text(), "-");

  popup->SetWorldRecord(std::nullopt);
  EXPECT_FALSE(popup->WorldRecordRoot->ActiveSelf());
  Corvel::Game::Info_World_Record unnamed;
  unnamed.WorldRankerScore = 10;
  popup->SetWorldRecord(unnamed);
  EXPECT_FALSE(popup->WorldRecordRoot->ActiveSelf()) << "a record without a holder is not valid";
  // The record leaves its new-best marks at their defaults, so both images must stay hidden while
  // the area itself shows. The scores also check the thousands separators.
  Corvel::Game::Info_Personal_Record plain;
  plain.DailyBestRecordScore = 1200;
  plain.AlltimeBestRecordScore = 56000;
  popup->SetPersonalRecord(plain);
  EXPECT_TRUE(popup->PersonalRecordRoot->ActiveSelf());
  EXPECT_FALSE(popup->DailyBestScoreNewImage->ActiveSelf());
  EXPECT_FALSE(popup->AllTimeBestScoreNewImage->ActiveSelf());
  EXPECT_EQ(popup->DailyBestScoreText->Text(), "1,200");
  EXPECT_EQ(popup->AllTimeBestScoreText->Text(), "56,000");
  popup->SetPersonalRecord(std::nullopt);
  EXPECT_FALSE(popup->PersonalRecordRoot->ActiveSelf());
  EXPECT_FALSE(popup->OnBackButton());
}

}  // namespace
