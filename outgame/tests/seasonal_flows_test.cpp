// The seasonal quest flows: the completion calls, applying their answers, and the reward
// track's local records and collect.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/profile/popup_ui_achievement_unlock.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/info/quest_containers.h"
#include "events/queue/lobby_start_events.h"
#include "net/protocol/quest_records.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "ui/kit/manager_indicator.h"

namespace seasonal_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;

// Answers are scripted under the service and method name together, while the recorded calls read
// back with the method name alone, as in "Complete_Lobby_Seasonal(0,0)".
constexpr const char* kSeasonal = "ILobbyService/Complete_Lobby_Seasonal";

// The quest 31 is in the list whatever the code, so a refusal carries it too. Whether the client
// holds quest 31 afterwards then tells if an answer was applied.
S::Complete_Lobby_Seasonal Answer(S::ErrorCode code) {
  S::Complete_Lobby_Seasonal answer;
  answer.errorCode = code;
  S::Seasonal_Quest quest;
  quest.questIndex = 31;
  answer.seasonalList = {quest};
  return answer;
}

// The meaning of the value depends on the type: for a currency or experience it is the quantity,
// for an item it is the item id, and the amount is then the count. It is parsed from text so that
// fractions such as 2.5 stay exact decimals.
S::ItemTypeValue Reward(S::REWARD_TYPE type, const char* value, int32_t amount = 0) {
  S::ItemTypeValue reward;
  reward.type = type;
  reward.value = rt::Decimal::Parse(value);
  reward.amount = amount;
  return reward;
}

class SeasonalFlowsTest : public OutgameFlowTest {
 protected:
  // The popup template is registered under the same guid that the settings passed to Start name,
  // or the unlock popup could not be found. The two scripted answers serve requests the flows make
  // on their own: the red-dot clearing ahead of a tab collect and the wallet refresh after a
  // refusal.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    PopupTemplate("g-unlock", "Popup_UI_Achievement_Unlock");
    Start(R"({"achievement": {"Achievement_UIUnlock": "g-unlock"}})");
    script_->Answer("ILobbyService/ClearReddot", S::Base_Response{});
    script_->Answer("ILobbyService/GetMyWallet", S::MyWallet{});
  }
  // A container that is still null counts as not holding the quest, so this can be asked before an
  // answer was ever applied.
  static bool SeasonalHeld(int32_t index) {
    const auto& quests = Manager_Client_Info::Instance().Container_Quest_Seasonal_Mission_Info();
    return quests && quests->GetData(index) != nullptr;
  }
  // Replaces the whole currency record. The total is not derived here, so callers pass a cash that
  // equals real plus bonus, as 10 = 6 + 4.
  static void Currency(const char* cash, const char* real, const char* bonus, int64_t gem) {
    auto currency = rt::New<S::Currency_Info>();
    currency->cash = rt::Decimal::Parse(cash);
    currency->cash_real = rt::Decimal::Parse(real);
    currency->cash_bonus = rt::Decimal::Parse(bonus);
    currency->gem = gem;
    Manager_Client_Info::Instance().Info_User_Currency().Set(currency);
  }
  static void Level(int32_t level, int32_t curExp, int32_t maxExp) {
    auto info = rt::New<S::InfoLevel>();
    info->level = level;
    info->curExp = curExp;
    info->maxExp = maxExp;
    Manager_Client_Info::Instance().Info_User_Level().Set(info);
  }
};

// Complete_Lobby_Seasonal(0,0) is the form that asks for every quest at once. The answer is handed
// back as the task's result and the client data is left alone, so the caller has to apply it.
TEST_F(SeasonalFlowsTest, TheTabCollectSendsEverySeasonalQuestAndAppliesNothing) {
  script_->Answer(kSeasonal, Answer(S::ErrorCode::SUCCESS));
  auto task = Outgame().LobbySeasonalTabComplete();
  ASSERT_TRUE(Run(task));
  ASSERT_NE(task.GetResult(), nullptr);
  // The whole call list is compared, which fixes the order, red dot first, and would also catch an
  // extra request.
  EXPECT_EQ(script_->Calls(),
            (std::vector<std::string>{"ClearReddot(2)", "Complete_Lobby_Seasonal(0,0)"}));
  EXPECT_FALSE(SeasonalHeld(31));
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(boxes_.empty());
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
}

TEST_F(SeasonalFlowsTest, AnAppliedCompletionCallsBackThenQueuesTheLevelUpCheck) {
  script_->Answer(kSeasonal, Answer(S::ErrorCode::SUCCESS));
  auto request = Outgame().RequestComplete_Lobby_Seasonal(31, 2);
  ASSERT_TRUE(Run(request));
  // The queue is copied inside the callback because its final content would be the same in either
  // order. An empty copy followed by a filled queue shows that the callback ran first.
  std::vector<std::string> queuedAtCallback;
  auto apply = Outgame().ApplyComplete_Lobby_SeasonalReward(
      request.GetResult(), [&queuedAtCallback] { queuedAtCallback = Queued(); });
  ASSERT_TRUE(Run(apply));
  EXPECT_TRUE(queuedAtCallback.empty());
  EXPECT_EQ(Queued(), std::vector<std::string>{"Event_Level_Up"});
  EXPECT_TRUE(SeasonalHeld(31));
  EXPECT_EQ(script_->CallsOf("Complete_Lobby_Seasonal"), std::vector<std::string>{"31,2"});
}

// A refusal takes the same path as a success up to a point: its quest list is stored and the
// callback runs. It then differs by showing an error box, asking for the wallet again and queueing
// no level-up check.
TEST_F(SeasonalFlowsTest, ARefusedCompletionIsAppliedResyncsTheWalletAndCallsBackBeforeItsBox) {
  std::vector<std::string> seen;
  auto apply = Outgame().ApplyComplete_Lobby_SeasonalReward(
      rt::New<S::Complete_Lobby_Seasonal>(Answer(S::ErrorCode::INVALID_PARAM)), [&seen] {
        // Looks at the popup manager at the moment of the call, since after the flow has ended the
        // box has been shown either way.
        seen.push_back(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty() ? "before the box"
                                                                            : "after the box");
      });
  ASSERT_TRUE(Run(apply));
  EXPECT_EQ(seen, std::vector<std::string>{"before the box"});
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
  EXPECT_TRUE(SeasonalHeld(31));
  EXPECT_TRUE(Queued().empty());
  // The flow does not hand out its wallet request, so the request is waited for by pumping until
  // the script has recorded it.
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("GetMyWallet").size() == 1; }));

  int none = 0;
  // Without an answer there is nothing to apply or wait for: the task is complete on return, with
  // no frame run, and the callback still fires once so that a waiting screen can go on.
  auto missing = Outgame().ApplyComplete_Lobby_SeasonalReward(nullptr, [&none] { ++none; });
  ASSERT_TRUE(missing.IsCompleted());
  EXPECT_EQ(none, 1);
}

TEST_F(SeasonalFlowsTest, TheCompletionHandsAnyAnswerToTheCollectActionAndNoAnswerToOnComplete) {
  struct Case {
    const char* name;
    bool answered;
    S::ErrorCode code;
  };
  // The code of the "no answer" row is never read, as that row scripts no answer at all.
  const Case cases[] = {{"success", true, S::ErrorCode::SUCCESS},
                        {"refused", true, S::ErrorCode::INVALID_PARAM},
                        {"no answer", false, S::ErrorCode::SUCCESS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.answered) {
      script_->Answer(kSeasonal, Answer(c.code));
    } else {
      script_->None(kSeasonal);
    }
    // Both callbacks write to one list. Comparing it with a single expected entry proves that one
    // of them ran, once, and that the other did not.
    std::vector<std::string> called;
    auto task = Outgame().Complete_Lobby_Seasonal(
        31, 1,
        [&called](rt::Ref<S::Complete_Lobby_Seasonal> answer) {
          called.push_back("collect " + std::to_string(static_cast<int>(answer->errorCode)));
          return true;
        },
        [&called] { called.push_back("complete"); });
    ASSERT_TRUE(Run(task));
    const std::string expected =
        c.answered ? "collect " + std::to_string(static_cast<int>(c.code)) : "complete";
    EXPECT_EQ(called, std::vector<std::string>{expected});
    // Even the refused answer shows no box and stores no quest here. Judging the code and applying
    // the list are left to the collect action.
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(SeasonalHeld(31));
  }
}

// The builders return a changed copy of the current record and do not store it. That is why the
// second cash reward again starts from 10 and ends at 12.5, not at 15.
TEST_F(SeasonalFlowsTest, TrackRewardsBuildTheirRecordsFromTheCurrentValues) {
  Currency("10", "6", "4", 7);
  Level(3, 20, 1000);
  const S::ItemTypeValue bonusCash = Reward(S::REWARD_TYPE::CASH, "2.5");
  const auto cash = Process_Outgame::CreateSeasonalRewardChangedCurrencyInfo(&bonusCash);
  ASSERT_NE(cash, nullptr);
  // Plain cash goes to the bonus part: 10 + 2.5 = 12.5 in total and 4 + 2.5 = 6.5 bonus, with the
  // real part still 6.
  EXPECT_EQ(cash->cash, rt::Decimal::Parse("12.5"));
  EXPECT_EQ(cash->cash_bonus, rt::Decimal::Parse("6.5"));
  EXPECT_EQ(cash->cash_real, rt::Decimal::Parse("6"));
  // Real cash raises the total by the same 2.5 but lands in the real part, 6 + 2.5 = 8.5, and
  // leaves the bonus at 4.
  const S::ItemTypeValue realCash = Reward(S::REWARD_TYPE::REAL_CASH, "2.5");
  const auto real = Process_Outgame::CreateSeasonalRewardChangedCurrencyInfo(&realCash);
  EXPECT_EQ(real->cash, rt::Decimal::Parse("12.5"));
  EXPECT_EQ(real->cash_real, rt::Decimal::Parse("8.5"));
  EXPECT_EQ(real->cash_bonus, rt::Decimal::Parse("4"));
  const S::ItemTypeValue gems = Reward(S::REWARD_TYPE::GEM, "5");
  EXPECT_EQ(Process_Outgame::CreateSeasonalRewardChangedCurrencyInfo(&gems)->gem, 12);
  // A type that is neither currency nor experience gives null from both builders, so a caller must
  // check the result before using it.
  const S::ItemTypeValue vip = Reward(S::REWARD_TYPE::VIP_POINT, "5");
  EXPECT_EQ(Process_Outgame::CreateSeasonalRewardChangedCurrencyInfo(&vip), nullptr);
  EXPECT_EQ(Process_Outgame::CreateSeasonalRewardChangedLevelInfo(&vip), nullptr);

  // The percentage is taken of the level's maxExp, not of the experience already gained: 10% of
  // 1000 is 100, and 20 + 100 = 120.
  const S::ItemTypeValue tenPercent = Reward(S::REWARD_TYPE::EXP_PER, "10");
  const auto level = Process_Outgame::CreateSeasonalRewardChangedLevelInfo(&tenPercent);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->curExp, 120);
  EXPECT_EQ(level->level, 3);
  Level(3, 20, 150);
  // 0.5% of 150 is 0.75, and the fraction is dropped, so the experience stays at 20. Rounding to
  // the nearest number would give 21.
  const S::ItemTypeValue halfPercent = Reward(S::REWARD_TYPE::EXP_PER, "0.5");
  EXPECT_EQ(Process_Outgame::CreateSeasonalRewardChangedLevelInfo(&halfPercent)->curExp, 20);
  // 20 + 500 = 520 passes the maxExp of 150 and is kept as it is, without a carry into the next
  // level.
  const S::ItemTypeValue exp = Reward(S::REWARD_TYPE::EXP, "500");
  const auto over = Process_Outgame::CreateSeasonalRewardChangedLevelInfo(&exp);
  EXPECT_EQ(over->curExp, 520) << "the level is not raised here";
  EXPECT_EQ(over->level, 3);

  const S::ItemTypeValue item = Reward(S::REWARD_TYPE::ITEM, "1203", 2);
  const auto change = Process_Outgame::CreateSeasonalRewardChangedItemInfo(&item);
  ASSERT_NE(change, nullptr);
  ASSERT_EQ(change->changeItems.size(), 1u);
  EXPECT_EQ(change->changeItems[0].itemId, 1203);
  EXPECT_EQ(change->changeItems[0].changeValue, 2);
  EXPECT_EQ(Process_Outgame::CreateSeasonalRewardChangedItemInfo(&gems), nullptr);
}

// The missing second entry stops the walk along the track: the item before it is shown, the gems
// behind it are never reached.
TEST_F(SeasonalFlowsTest, AnItemOnTheTrackShowsTheUnlockPopupAndAMissingEntryEndsTheCollection) {
  Currency("10", "6", "4", 7);
  auto task = Outgame().CollectSeasonalReward(
      {Reward(S::REWARD_TYPE::ITEM, "1203", 2), std::nullopt, Reward(S::REWARD_TYPE::GEM, "50")});
  Frame();
  ASSERT_EQ(popups_.OpenedClasses(), std::vector<std::string>{"Popup_UI_Achievement_Unlock"});
  const auto& opened = popups_.Opened()[0];
  EXPECT_EQ(opened.layer, eUILayer::SYSTEM);
  EXPECT_EQ(opened.guid, "g-unlock");
  auto* popup = UIManager::Instance()->GetUIBase<Corvel::Account::Popup_UI_Achievement_Unlock>(
      eUILayer::SYSTEM);
  ASSERT_NE(popup, nullptr);
  // On the track the popup opens on the system layer with its shortcut skipped, unlike the showing
  // of gained items, which uses the base layer and keeps the shortcut.
  EXPECT_TRUE(popup->SkipShortcut());
  ASSERT_EQ(popup->Items().size(), 1u);
  EXPECT_EQ(popup->Items()[0]->itemId, 1203);
  EXPECT_EQ(popup->Items()[0]->changeValue, 2);
  EXPECT_FALSE(task.IsCompleted()) << "waits for the popup";
  popup->OnClickClose();
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 7)
      << "the gems after the gap are not collected";
  // The item was passed to the popup directly, so it must not remain among the newly gained items,
  // which a later unlock popup would show.
  EXPECT_TRUE(Manager_Client_Info::Instance().Container_Item_Info()->GetCachedAddItems().empty());
}

TEST_F(SeasonalFlowsTest, ACurrencyOnTheTrackIsAppliedBeforeItFlies) {
  Currency("10", "6", "4", 7);
  auto task = Outgame().CollectSeasonalReward(
      {Reward(S::REWARD_TYPE::GEM, "50"), Reward(S::REWARD_TYPE::CASH, "1")});
  ASSERT_TRUE(Run(task));
  // 7 + 50 = 57 gems and 10 + 1 = 11 cash: with no gap between them both entries are collected in
  // one run, and neither opens a popup.
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 57);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Cash(), rt::Decimal::Parse("11"));
  EXPECT_TRUE(popups_.Opened().empty());
}

// The unlock popup torn down while the collection waits for it.
TEST_F(SeasonalFlowsTest, AnUnlockPopupDestroyedWhileTheCollectionWaitsEndsIt) {
  // Neither way goes through OnClickClose, so the collection has to notice by itself that its
  // popup is gone. Otherwise it would wait forever.
  for (const bool clearStack : {false, true}) {
    SCOPED_TRACE(clearStack ? "stack cleared" : "destroyed");
    auto task = Outgame().CollectSeasonalReward({Reward(S::REWARD_TYPE::ITEM, "1203", 1)});
    Frame();
    auto* popup = UIManager::Instance()->GetUIBase<Corvel::Account::Popup_UI_Achievement_Unlock>(
        eUILayer::SYSTEM);
    ASSERT_NE(popup, nullptr);
    if (clearStack) {
      UIManager::Instance()->Clear(true);
    } else {
      eng::Destroy(popup->GetSceneObject());
    }
    EXPECT_TRUE(Run(task, 5.0));
  }
}

// The items gained since the last showing, after an answer brought them.
TEST_F(SeasonalFlowsTest, TheUnlockPopupShowsTheItemsGainedSinceItsLastShowingAndOnlyThem) {
  // The gains are recorded through the item container, as an answer would do it. Their order
  // matters, because the popup lists 1203 before 1204.
  for (const int32_t id : {1203, 1204}) {
    S::ChangeItem change;
    change.itemId = id;
    change.changeValue = 1;
    Manager_Client_Info::Instance().Container_Item_Info()->OnChangeItem(&change);
  }
  auto task = Outgame().OpenAchievementUnlockPopup();
  Frame();
  auto* popup = UIManager::Instance()->GetUIBase<Corvel::Account::Popup_UI_Achievement_Unlock>(
      eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Items().size(), 2u);
  EXPECT_EQ(popup->Items()[0]->itemId, 1203);
  EXPECT_EQ(popup->Items()[1]->itemId, 1204);
  EXPECT_FALSE(popup->SkipShortcut());
  EXPECT_FALSE(task.IsCompleted()) << "waits for the popup";
  popup->OnClickClose();
  ASSERT_TRUE(Run(task));

  // The first showing used up the gained items, so the second call finds none and finishes without
  // a popup. The list of opened classes therefore still has one entry.
  auto again = Outgame().OpenAchievementUnlockPopup();
  ASSERT_TRUE(Run(again)) << "nothing new: ends at once";
  EXPECT_EQ(popups_.OpenedClasses(), std::vector<std::string>{"Popup_UI_Achievement_Unlock"});
}

}  // namespace seasonal_flows_test
