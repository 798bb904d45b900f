// The quest screens as the player sees them: the row's buttons, bar, reward and background, its
// claim behind the blocker, the normal page's order and gauge, the category buttons' marks, the
// list's pages and pacing, and every claim as the loopback game server receives it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/quest_flows/quest_screen_flows.h"
#include "app/quest_flows/tests/quest_screens_fixture.h"
#include "appcore/services/manager_time.h"
#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/withdrawal_task_widgets.h"
#include "data/client/info_user_login.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/ui/ui_picture.h"
#include "lobby/lobby_activity_ports.h"
#include "lobby/lobby_menus.h"
#include "quests/missions/tests/argument_texts.h"
#include "quests/quest/quest_ui_lobby_tab.h"
#include "quests/seasonal/tests/seasonal_templates.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/ui_corvel.h"

namespace quest_screens_test {

using namespace quest_screens_fixture;
using Row = Q::Renewal_UI_Quest_Sub_Component;

// Logs claims as "main,sub", with ",ads" appended for a doubled one, so sub-quest 2 of quest 5
// reads "5,2" or "5,2,ads". Entry i of both vectors belongs to the same call. MakeRow takes it as
// a raw pointer, so it is declared before the row and has to live until the claim has been told.
struct Claims final : Row::IListener {
  std::vector<std::string> calls;
  std::vector<bool> blockedWhenTold;
  void OnClickCompleteSub(int32_t main, int32_t sub, bool ads) override {
    calls.push_back(std::to_string(main) + "," + std::to_string(sub) + (ads ? ",ads" : ""));
    // The blocker is sampled inside the call because the row lets it go once the listener has
    // returned; a look from the test body afterwards would find it gone already.
    blockedWhenTold.push_back(Corvel::UIKit::Manager_Indicator::IsShown());
  }
};

// The quest screens with the lobby's bottom bar (built in code: it keeps the tab it is moved
// to) and a plain popup to open over them; the main icon's sound codes play.
class LobbyQuestTest : public QuestScreensTest {
 protected:
  void SetUp() override {
    // Templates go in ahead of the base SetUp and the sound codes after it. SeasonalListTest keeps
    // the same order, with its templates first and its own ports last.
    Template("g-lobby-bar", "Bottom_Common_Menu", [] {
      eng::SceneObject* root = Child("Bottom_Common_Menu", nullptr);
      root->AddComponent<Corvel::Lobby::Bottom_Common_Menu>();
      return root;
    });
    Template("g-plain-popup", "Plain_Popup", [] {
      eng::SceneObject* root = Child("Plain_Popup", nullptr);
      root->AddComponent<Corvel::UIKit::UICorvelPopup>();
      return root;
    });
    QuestScreensTest::SetUp();
    for (const char* code : {"S_MAIN_COLLECT", "S_MAIN_COMPLETE", "S_MAIN_LOCK"})
      Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
  }
  // The lobby's bottom bar, open on the base layer at that tab.
  static void LobbyAt(Corvel::Lobby::eLobbyTabType tab) {
    // A bar that is already open is reused, so a test may call this before each of its cases and
    // still move one bar instead of stacking several.
    auto* bar = Corvel::Lobby::Bottom_Common_Menu::Opened();
    if (!bar)
      bar = UIManager::Instance()->Add<Corvel::Lobby::Bottom_Common_Menu>("g-lobby-bar",
                                                                          eUILayer::BASE, nullptr);
    bar->MoveToTab(tab);
  }
  // The main icon's sound requests since the last call ("play S_MAIN_LOCK", "stop ...").
  std::vector<std::string> MainSounds() {
    // Reads from the cursor to the end of the request log and moves the cursor past what it saw,
    // including requests for other sounds. Two calls in a row therefore never return the same
    // request, and a call with its result ignored serves to discard what has piled up. This counts
    // on the log only growing: were it cleared, nothing would be returned until it had grown past
    // the cursor again.
    std::vector<std::string> sounds;
    const auto& requests = Corvel::UIKit::Manager_Sound::Instance().Requests();
    for (; heardSounds_ < requests.size(); ++heardSounds_) {
      if (requests[heardSounds_].find("S_MAIN_") != std::string::npos)
        sounds.push_back(requests[heardSounds_]);
    }
    return sounds;
  }
  // Index of the first request not yet read. It starts at 0 in every test, since gtest builds a
  // new fixture object for each, so the first MainSounds() call returns whatever the log already
  // holds.
  std::size_t heardSounds_ = 0;
};

class QuestRowTest : public LobbyQuestTest {};

TEST_F(QuestRowTest, TheRowOffersTheButtonOfItsStateWithItsBarAndName) {
  // The flags name the one state of the row's four button roots in the order collect, advert, go,
  // complete. After them come the collect layout's minimum height, the reward animator's state,
  // the bar's fraction and the progress text.
  struct Case {
    const char* name;
    S::QuestSubs goal;
    bool collect, ad, go, complete;
    float height;
    const char* state;
    float bar;
    const char* progress;
  };
  // Goal takes quest, sub-quest, current, target, received, advert rewards. The bar is current
  // over target, held at 1: 3 of 5 gives 0.6, 7 of 5 would be 1.4 and shows 1, and a target of 0
  // is divided by 1, so 2 also shows 1. The text keeps the raw numbers, "7/5" and "2/0". Advert
  // rewards matter only for a goal that is reached and not yet received, which is the one case
  // with two buttons and the lower height of 74.
  const Case cases[] = {
      {"reached with advert rewards", Goal(5, 1, 5, 5, false, true), true, true, false, false, 74,
       "Progress", 1, "5/5"},
      {"reached without them", Goal(5, 1, 5, 5), true, false, false, false, 92, "Progress", 1,
       "5/5"},
      {"below the target", Goal(5, 1, 3, 5, false, true), false, false, true, false, 92, "Progress",
       0.6f, "3/5"},
      {"received", Goal(5, 1, 5, 5, true, true), false, false, false, true, 92, "Received", 1,
       "5/5"},
      {"above the target fills the bar", Goal(5, 1, 7, 5), true, false, false, false, 92,
       "Progress", 1, "7/5"},
      {"a target of 0 divides by 1", Goal(5, 1, 2, 0), true, false, false, false, 92, "Progress", 1,
       "2/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row gets its own copy of the goal, so nothing it does can reach the const table or the
    // next case.
    Row* row = MakeRow(std::make_shared<S::QuestSubs>(c.goal));
    EXPECT_EQ(Shown(row->CollectButtonRoot), c.collect);
    EXPECT_EQ(Shown(row->DoubleAdButtonRoot), c.ad);
    EXPECT_EQ(Shown(row->ShortCutButtonRoot), c.go);
    EXPECT_EQ(Shown(row->Complete), c.complete);
    EXPECT_FLOAT_EQ(row->CollectRootLayout->MinHeight(), c.height);
    EXPECT_EQ(StateOf(row->RewardAnim.Get()), c.state);
    EXPECT_FLOAT_EQ(row->ProgressBar->Value(), c.bar);
    EXPECT_EQ(row->ProgressText->Text(), c.progress);
    EXPECT_EQ(row->GetSceneObject()->Name(), "Renewal_UI_Quest_Sub_Component_PLAY");
    // The count suffix appears for targets above 1 alone: a target of 5 reads "Play 5 games x5",
    // while a target of 0 reads "Play 0 games" with nothing after it.
    const std::string target = std::to_string(c.goal.targetValue);
    EXPECT_EQ(row->DescText->Text(),
              "Play " + target + " games" + (c.goal.targetValue > 1 ? " x" + target : ""));
    // The doubled amount is checked just where its button shows; 20 is twice the reward of 10
    // checked below.
    if (c.ad) {
      EXPECT_EQ(row->DoubleAdCountText->Text(), "20");
    }
    // The goal's reward, beside its bar.
    ASSERT_NE(row->CurrencyRewardAmount.Get(), nullptr);
    EXPECT_TRUE(ShownOf(row->CurrencyRewardAmount));
    ASSERT_NE(row->CurrencyRewardAmount->Text.Get(), nullptr);
    EXPECT_EQ(row->CurrencyRewardAmount->Text->Text(), "10");
  }
}

TEST_F(QuestRowTest, RowsTakeTheBackgroundOfTheirPlaceAndSeasonalGoalsTheirPoints) {
  auto bgShown = [](Row* row) { return quest_row_template::BackgroundOf(*row); };
  Row* single = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 1, 1, 5)));
  // Place 0 in a list of 1 is both first and last and has a background of its own, "Single", which
  // is entry 3 of BgLayoutList.
  single->SetBgLayout(0, 1, true);
  EXPECT_EQ(bgShown(single), "Single");
  EXPECT_TRUE(Shown(single->BgLayoutList[3].NormalRewardBg));
  EXPECT_FALSE(Shown(single->BgLayoutList[3].SeasonalRewardBg));
  std::vector<std::string> places;
  // In a list of three, place 0 takes "Top", place 1 "Middle" and place 2 "Bottom". The names are
  // gathered first and compared together, so a failure prints the whole sequence.
  for (int i = 0; i < 3; ++i) {
    Row* row = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, i, 1, 5)));
    row->SetBgLayout(i, 3, false);
    places.push_back(bgShown(row));
  }
  EXPECT_EQ(places, (std::vector<std::string>{"Top", "Middle", "Bottom"}));

  // A seasonal goal hides the currency reward and shows the event points instead. A single point
  // leaves the number blank while its root still shows; 3 points read "3". The step text comes
  // from the goal's phase, here 2.
  for (int points : {1, 3}) {
    auto goal = std::make_shared<S::Subs_Quest_Season>();
    goal->goalType = S::QUEST_GOAL_TYPE::PLAY;
    goal->targetValue = 2;
    goal->phase = 2;
    goal->reward_point = points;
    Row* row = MakeRow(goal);
    EXPECT_EQ(row->SeasonalEventRewardText->Text(), points == 1 ? "" : "3");
    EXPECT_TRUE(Shown(row->SeasonalEventRewardRoot));
    EXPECT_FALSE(Shown(row->CurrencyRewardRoot));
    EXPECT_EQ(row->QuestStepText->Text(), "Step 2");
  }
}

// The claim: the blocker, the clip's length (0.1 s), the listener, the release; a received
// goal claims nothing, and a row that goes mid-way still tells its listener.
TEST_F(QuestRowTest, AClaimPlaysTheRowsClipBehindTheBlockerThenTellsTheListener) {
  Claims claims;
  Row* row = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 2, 5, 5)), &claims);
  // The next three checks run before any frame passes, so the blocker and the clip have to start
  // inside the press itself. A blocker that came a frame later would leave room for a second
  // press.
  row->CollectButton->Press();
  EXPECT_TRUE(Corvel::UIKit::Manager_Indicator::IsShown()) << "blocked at once";
  EXPECT_EQ(StateOf(row->RewardAnim.Get()), "ClickComplete");
  EXPECT_TRUE(claims.calls.empty()) << "not before the clip";
  // The listener is told from a later frame, after the clip. The recorded true shows the blocker
  // was still up during the call, and the check after that shows it was let go afterwards.
  ASSERT_TRUE(RunUntil([&] { return !claims.calls.empty(); }, 5));
  EXPECT_EQ(claims.calls, std::vector<std::string>{"5,2"});
  EXPECT_EQ(claims.blockedWhenTold, std::vector<bool>{true});
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown()) << "released after the listener";

  Claims none;
  Row* received = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 3, 5, 5, true)), &none);
  // Called directly because a received row offers no collect button to press. The guard against
  // claiming twice therefore has to sit in the method and cannot rest on the button being hidden.
  received->OnClickCompleteSub();
  Settle(5);
  EXPECT_TRUE(none.calls.empty());

  Claims late;
  Row* going = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 4, 5, 5)), &late);
  going->OnClickCompleteSub();
  // The row goes while its clip is still running. The claim must still reach the listener as "5,4"
  // and the blocker must still be released, or it would stay over the screen with no row left to
  // lift it. The row pointer is dead from here on, so the checks look at the listener and the
  // indicator alone.
  eng::DestroyImmediate(going->GetSceneObject());
  ASSERT_TRUE(RunUntil([&] { return !late.calls.empty(); }, 5));
  EXPECT_EQ(late.calls, std::vector<std::string>{"5,4"});
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
}

// The go button runs the shortcut of the goal's type: "PLAY" moves the lobby to the league
// tab; a goal type without a shortcut does nothing.
TEST_F(QuestRowTest, TheGoButtonRunsTheShortcutOfItsGoalType) {
  // The ports and the shortcut are in place before any row is pressed. The shortcut's Key is the
  // name of the goal type, PLAY, and its activity moves the lobby to the tab named in its value,
  // League.
  Corvel::Lobby::RegisterLobbyActivityPorts();
  auto shortcut = std::make_shared<Corvel::Data::Data_Shortcut>();
  shortcut->Key = "PLAY";
  shortcut->ActivityType = "MoveTab";
  shortcut->ActivityValue = "League";
  Corvel::Data::Manager_Table_Data::Instance().Container_Shortcut_Data()->AddData(shortcut);
  struct Case {
    S::QUEST_GOAL_TYPE goalType;
    Corvel::Lobby::eLobbyTabType after;
  };
  // WIN_CASH has no row in the shortcut table, so the tab stays where it was. Both cases start
  // from the Quest tab: League afterwards proves a move, and Quest afterwards proves that none was
  // made.
  for (const Case& c : {Case{S::QUEST_GOAL_TYPE::WIN_CASH, Corvel::Lobby::eLobbyTabType::Quest},
                        Case{S::QUEST_GOAL_TYPE::PLAY, Corvel::Lobby::eLobbyTabType::League}}) {
    SCOPED_TRACE(rt::ToString(c.goalType));
    LobbyAt(Corvel::Lobby::eLobbyTabType::Quest);
    // At 1 of 5 the goal is below its target, which is what makes the row offer the go button. The
    // goal type is replaced before the row is made.
    S::QuestSubs goal = Goal(5, 1, 1, 5);
    goal.goalType = c.goalType;
    Row* row = MakeRow(std::make_shared<S::QuestSubs>(goal));
    ASSERT_TRUE(Shown(row->ShortCutButtonRoot));
    row->ShortCutButton->Press();
    // The frames give the shortcut time to run, and in the WIN_CASH case they give an unwanted
    // move time to show itself.
    Settle(3);
    EXPECT_EQ(Corvel::Lobby::Bottom_Common_Menu::GetCurrentTabType(), c.after);
  }
}

// The flows with a waiting-for-advertisement popup that the player leaves without the reward.
struct NoWaitingAdvert final : Q::QuestScreenFlows {
  // The placements the popup was asked for, in order. The test keeps its own shared pointer to the
  // flows, so it can read this after handing them to the screens' port.
  std::vector<int32_t> asked;
  eng::task::Task<bool> ShowWaitingAdPopup(int32_t placement) override {
    asked.push_back(placement);
    // Ends without waiting for a frame. False stands for a player who closed the popup before
    // earning the reward.
    co_return false;
  }
};

TEST_F(QuestRowTest, TheDoubledClaimAsksForTheMissionAdvertAndWithoutItClaimsNothing) {
  Claims claims;
  // One scripted advert result: the advert is watched to its end, so the doubled claim goes
  // through with its advert flag set.
  ads_->rewardedResults = {true};
  Row* row = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 2, 5, 5, false, true)), &claims);
  row->DoubleAdButton->Press();
  ASSERT_TRUE(RunUntil([&] { return !claims.calls.empty(); }, 5));
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{3}) << "complete_mission";
  EXPECT_EQ(claims.calls, std::vector<std::string>{"5,2,ads"});

  // From here the screens' port is answered by flows whose waiting popup yields no reward. They
  // have to be set before the click, since the failed advert below is what leads to that popup.
  auto flows = std::make_shared<NoWaitingAdvert>();
  Q::QuestScreenPorts::SetFlows(flows);
  ads_->rewardedResults = {false};
  Claims none;
  Row* unwatched = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 3, 5, 5, false, true)), &none);
  // The capture starts before the click so that it catches the error the failed advert logs.
  eng::LogCapture logs;
  unwatched->OnClickDoubleAdSub();
  ASSERT_TRUE(RunUntil([&] { return !flows->asked.empty(); }, 5));
  // The popup was asked for a moment ago; the extra frames let a claim that wrongly followed its
  // refusal arrive before the listener is checked.
  Settle(10);
  EXPECT_EQ(flows->asked, std::vector<int32_t>{3}) << "the waiting popup for the same placement";
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "[任务奖励翻倍] 播放广告失败"));
  EXPECT_TRUE(none.calls.empty());
  EXPECT_TRUE(Shown(unwatched->DoubleAdButtonRoot)) << "both buttons are still offered";
  EXPECT_TRUE(Shown(unwatched->CollectButtonRoot));
}

class NormalPageTest : public LobbyQuestTest {
 protected:
  // Lists one quest on the server, builds a fresh list and runs frames until it has a page. The
  // result is null when no page came or when it is not the normal page, so callers assert on it
  // before use. EXPECT_TRUE is used inside because gtest's ASSERT macros need a function returning
  // void. The list stays alive after the call; callers that must destroy it take it through the
  // second argument.
  Q::Page_UI_Quest_Normal_Tab* ShowPage(const S::Mission_Quest& quest,
                                        Q::Renewal_UI_Quest_List** made = nullptr) {
    ListQuests({quest});
    Q::Renewal_UI_Quest_List* list = MakeList();
    list->Init(nullptr);
    EXPECT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
    if (made) *made = list;
    return dynamic_cast<Q::Page_UI_Quest_Normal_Tab*>(list->CurrentTabPage());
  }
};

TEST_F(NormalPageTest, GoalsAreSortedUnreceivedThenReachedThenByIndex) {
  // Goal 1 is received and goes last. Of the rest, 2 (3 of 3) and 4 (5 of 5) are reached and stand
  // in index order, then comes 3 (1 of 5), which gives 2, 4, 3, 1.
  auto* page = ShowPage(
      Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5,
            {Goal(5, 1, 5, 5, true), Goal(5, 2, 3, 3), Goal(5, 3, 1, 5), Goal(5, 4, 5, 5)}));
  ASSERT_NE(page, nullptr);
  std::vector<int32_t> order;
  for (const auto& row : page->Rows()) order.push_back(row->SubIndex());
  EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 3, 1}));
  EXPECT_EQ(page->MainQuestDescText->Text(), "Daily quests");
  EXPECT_EQ(page->CompleteRewardBox->GetSprite(), page->DescDaily);

  // Neither goal has any progress, so received and reached cannot tell them apart and the index
  // decides, unless the tutorial flag is set. The same vector is sorted in place twice: the second
  // call brings goal 3 back to the front, so the result does not depend on the order left by the
  // first.
  std::vector<S::QuestSubs> tutorial = {Goal(1, 3, 0, 5), Goal(1, 4, 0, 5)};
  Q::Page_UI_Quest_Normal_Tab::SortSubQuest(tutorial, true);
  EXPECT_EQ(tutorial.front().subIndex, 4) << "the mission tutorial shows goal 4 first";
  Q::Page_UI_Quest_Normal_Tab::SortSubQuest(tutorial, false);
  EXPECT_EQ(tutorial.front().subIndex, 3);
}

TEST_F(NormalPageTest, TheMainRewardLocksBelowItsTargetAndIsClaimedWithItsQuestIndexWhenReached) {
  S::Complete_Lobby_Quest answer;
  // The answer is scripted before the press below the target too, so the empty call list there
  // comes from the locked icon and not from a server with nothing to say.
  script_->Answer(kComplete, answer);
  auto* page = ShowPage(Quest(5, S::QUEST_TYPE::WEEKLY, 1, 3, 5));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->MainQuestDescText->Text(), "Weekly quests");
  EXPECT_EQ(page->CompleteRewardBox->GetSprite(), page->DescWeekly);
  // The main reward icon shows the quest's reward.
  ASSERT_NE(page->MainRewardIcon->RewardAmount.Get(), nullptr);
  ASSERT_NE(page->MainRewardIcon->RewardAmount->Text.Get(), nullptr);
  EXPECT_EQ(page->MainRewardIcon->RewardAmount->Text->Text(), "50");
  eng::Animator* icon = page->MainRewardIcon->RewardAnim.Get();
  EXPECT_EQ(StateOf(icon), "Progress");
  // At 3 of 5 the press still works as a button, but it just switches the icon to its lock. The
  // frames after it would let a wrongly sent claim reach the server before the calls are checked.
  page->MainRewardIcon->CollectMainRewardButton->Press();
  EXPECT_EQ(StateOf(icon), "Lock");
  Settle(10);
  EXPECT_TRUE(script_->CallsOf("Complete_Lobby_Quest_V2").empty())
      << "nothing is claimed below the target";

  auto* reached = ShowPage(Quest(7, S::QUEST_TYPE::DAILY, 1, 5, 5));
  ASSERT_NE(reached, nullptr);
  // Loading the second page asked the server for the quest list as well. Clearing here makes the
  // one GetLobbyQuest awaited below the reload that follows the claim.
  script_->ClearCalls();
  reached->MainRewardIcon->CollectMainRewardButton->Press();
  EXPECT_EQ(StateOf(reached->MainRewardIcon->RewardAnim.Get()), "Press");
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("GetLobbyQuest").size() == 1; }));
  // A main reward is claimed with sub-quest 0, unlike a row, which sends its own index, and
  // collect all, which sends -1. The badge clear goes first and the reload comes last, after the
  // claim.
  EXPECT_EQ(script_->Calls(),
            (std::vector<std::string>{"ClearReddot(2)", "Complete_Lobby_Quest_V2(7,0,false)",
                                      "GetLobbyQuest()"}));
}

// The main icon's sounds: the lock sound only when the lock is not already showing; the
// complete clip's sound only while the quest tab shows without a popup over it, let go when
// the page is drawn again, when the tab is about to be left and when the press starts, which
// plays the collect sound.
TEST_F(NormalPageTest, TheMainIconsSoundsFollowTheLockTheQuestTabAndThePopups) {
  script_->Answer(kComplete, S::Complete_Lobby_Quest{});
  LobbyAt(Corvel::Lobby::eLobbyTabType::Quest);
  Q::Renewal_UI_Quest_List* list = nullptr;
  auto* locked = ShowPage(Quest(5, S::QUEST_TYPE::DAILY, 1, 3, 5), &list);
  ASSERT_NE(locked, nullptr);
  // Whatever was requested while the page was being built is drained here, so that the two presses
  // below are heard alone.
  Settle(3);
  MainSounds();
  locked->MainRewardIcon->CollectMainRewardButton->Press();
  EXPECT_EQ(MainSounds(), std::vector<std::string>{"play S_MAIN_LOCK"});
  locked->MainRewardIcon->CollectMainRewardButton->Press();
  EXPECT_TRUE(MainSounds().empty()) << "the lock already shows";
  // The list is destroyed so that its page cannot add sounds to the cases that follow.
  eng::DestroyImmediate(list->GetSceneObject());

  struct Case {
    const char* name;
    Corvel::Lobby::eLobbyTabType tab;
    bool popup;
    bool heard;
  };
  const Case cases[] = {{"the quest tab shows", Corvel::Lobby::eLobbyTabType::Quest, false, true},
                        {"another tab shows", Corvel::Lobby::eLobbyTabType::League, false, false},
                        {"a popup is open", Corvel::Lobby::eLobbyTabType::Quest, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tab and the popup are set before the page is built, because the complete clip starts as
    // the page is drawn and its sound depends on what is on show then. The requests made by this
    // preparation are thrown away before the page is made.
    LobbyAt(c.tab);
    UIBase* popup = c.popup ? UIManager::Instance()->Add<Corvel::UIKit::UICorvelPopup>(
                                  "g-plain-popup", eUILayer::BASE, nullptr)
                            : nullptr;
    MainSounds();
    auto* page = ShowPage(Quest(7, S::QUEST_TYPE::DAILY, 1, 5, 5), &list);
    ASSERT_NE(page, nullptr);
    // The icon reaches its complete state in all three cases; the tab and the popup decide about
    // the sound, not about the animation.
    EXPECT_EQ(StateOf(page->MainRewardIcon->RewardAnim.Get()), "Complete");
    Settle(5);
    EXPECT_EQ(MainSounds(), c.heard ? std::vector<std::string>{"play S_MAIN_COMPLETE"}
                                    : std::vector<std::string>{});
    // The popup has to go before the next round, or it would still lie over that round's quest
    // tab.
    if (popup) UIManager::Instance()->Remove(popup);
    eng::DestroyImmediate(list->GetSceneObject());
  }

  // Let go on each of the three occasions.
  LobbyAt(Corvel::Lobby::eLobbyTabType::Quest);
  // One way of ending the complete sound: the action, given the list and its page, and the exact
  // requests it must cause, in order.
  struct Release {
    const char* name;
    std::function<void(Q::Renewal_UI_Quest_List*, Q::Page_UI_Quest_Normal_Tab*)> act;
    std::vector<std::string> heard;
  };
  // The press has to stop the complete sound before it plays the collect sound; the expected lists
  // are compared in order, so the two swapped would fail.
  const Release releases[] = {
      {"drawn again",
       [](auto* shown, auto*) { shown->RefreshCurrentQuestTab(); },
       {"stop S_MAIN_COMPLETE"}},
      {"the tab is about to be left",
       [](auto* shown, auto*) { shown->OnPreRelease(); },
       {"stop S_MAIN_COMPLETE"}},
      {"the press starts",
       [](auto*, auto* page) { page->MainRewardIcon->CollectMainRewardButton->Press(); },
       {"stop S_MAIN_COMPLETE", "play S_MAIN_COLLECT"}}};
  for (const Release& r : releases) {
    SCOPED_TRACE(r.name);
    auto* page = ShowPage(Quest(7, S::QUEST_TYPE::DAILY, 1, 5, 5), &list);
    ASSERT_NE(page, nullptr);
    // The condition itself consumes the log: once it has seen the complete sound, that request is
    // used up. What is read after the action is therefore just what the action caused.
    ASSERT_TRUE(RunUntil([&] { return !MainSounds().empty(); }, 5)) << "the complete sound plays";
    r.act(list, page);
    EXPECT_EQ(MainSounds(), r.heard);
    // Late sounds get a few frames, the list goes, and what is left in the log is dropped, so the
    // next occasion starts from a quiet log.
    Settle(5);
    eng::DestroyImmediate(list->GetSceneObject());
    MainSounds();
  }
}

TEST_F(NormalPageTest, TheGaugeRisesWithItsTextCountingAndStopsAtTheTarget) {
  // A fine frame step is needed to see the text count up; with a coarse one the rise could pass a
  // number between two frames.
  driver_.SetStep(0.02);
  auto* page = ShowPage(Quest(5, S::QUEST_TYPE::DAILY, 1, 2, 5));
  ASSERT_NE(page, nullptr);
  EXPECT_FLOAT_EQ(page->ProgressGauge->Value(), 0.4f);
  std::vector<std::string> texts;
  bool done = false;
  // From 2 to 4 of 5 the gauge moves from 0.4 to 0.8. At one second for a full gauge that takes
  // 0.4 s, about 20 frames of 0.02 s.
  page->IncreaseMainProgress_Quest(4, [&] { done = true; });
  double seconds = 0;
  // The limit of two seconds turns a rise that never completes into a failed assertion instead of
  // an endless loop.
  while (!done && seconds < 2) {
    // A text is kept when it differs from the last one kept, so many frames showing "3/5" give one
    // entry. The sample is taken before the frame runs, which means "4/5" has to be on show before
    // the frame that completes the rise.
    if (texts.empty() || texts.back() != page->ProgressText->Text())
      texts.push_back(page->ProgressText->Text());
    Frame();
    seconds += driver_.Step();
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(texts, (std::vector<std::string>{"2/5", "3/5", "4/5"}));
  EXPECT_FLOAT_EQ(page->ProgressGauge->Value(), 0.8f);
  EXPECT_NEAR(seconds, 0.4, 0.15) << "a duration of 1 per full gauge";

  done = false;
  // Asked for 9 with a target of 5, both the gauge and the text stop at the target: "5/5" and 1.0,
  // not "9/5".
  page->IncreaseMainProgress_Quest(9, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }, 5));
  EXPECT_EQ(page->ProgressText->Text(), "5/5");
  EXPECT_FLOAT_EQ(page->ProgressGauge->Value(), 1.0f);

  // The page already shows the value: the caller goes on at once.
  bool atOnce = false;
  // No frame runs between the call and the check, so the callback comes from inside the call. A
  // caller must have its state ready before asking for a rise and cannot count on the completion
  // coming later.
  page->IncreaseMainProgress_Quest(2, [&] { atOnce = true; });
  EXPECT_TRUE(atOnce);

  // The gauge-rise event waits for its completion: a page that goes mid-rise still runs it.
  int ran = 0;
  // A counter instead of a flag, so that a completion run twice would show as well. The page is
  // destroyed one frame into the rise, and the 30 frames afterwards leave room for a missing or a
  // second run to appear.
  page->IncreaseMainProgress_Quest(4, [&] { ++ran; });
  Frame();
  eng::DestroyImmediate(page->GetSceneObject());
  Settle(30);
  EXPECT_EQ(ran, 1);
}

class QuestListTest : public QuestScreensTest {};

TEST_F(QuestListTest,
       BeforeAnyDataNothingShowsThenTheFirstCategoryAndSwitchingReusesTheNormalPage) {
  // The server gives no answer to the quest list request, so neither Init nor the selection has
  // anything to build from: no page, no category buttons and a hidden collect-all button.
  script_->None(kGetLobbyQuest);
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  list->OnSelected();
  Settle(10);
  EXPECT_EQ(list->CurrentTabPage(), nullptr);
  EXPECT_TRUE(list->CategoryTabButtonGroup->TabButtons().empty());
  EXPECT_FALSE(ShownOf(list->CollectAllButton));

  // The weekly quest is listed first but has order 2, the daily one order 1. DAILY being selected
  // shows that the display order decides and not the order in which the server lists them.
  ListQuests({Quest(6, S::QUEST_TYPE::WEEKLY, 2, 1, 5), Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5)});
  list->RefreshQuestList();
  list->OnSelected();
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::DAILY) << "first in display order";
  ASSERT_EQ(list->CategoryTabButtonGroup->TabButtons().size(), 2u);
  Q::Page_UI_Quest_Base_Tab* daily = list->CurrentTabPage();

  // The page pointer and the single child under the root show that a normal category refills the
  // page already there. Seasonal quests differ: they get a page for each quest.
  list->SelectMissionCategoryTab(S::QUEST_TYPE::WEEKLY);
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::WEEKLY);
  EXPECT_EQ(list->CurrentTabPage(), daily) << "one page for every normal category";
  EXPECT_EQ(list->QuestComponentRoot->GetTransform()->ChildCount(), 1);
  list->SelectMissionCategoryTab(S::QUEST_TYPE::ACHIEVE);
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::WEEKLY)
      << "no category of that type: nothing changes";
}

// The tutorial's callback may destroy the list it waits on; a claim's failure may come after
// the list has gone.
TEST_F(QuestListTest, AListDestroyedFromItsBuiltCallbackOrBeforeAClaimEndsIsLeftAlone) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5, {Goal(5, 2, 5, 5)})});
  Q::Renewal_UI_Quest_List* list = MakeList();
  eng::ObjPtr<Q::Renewal_UI_Quest_List> held(list);
  int built = 0;
  // The callback is stored in the very list it destroys. The code that calls it must keep the
  // callable alive through the call and use nothing of the list afterwards. The weak pointer is
  // captured by value, and its turning empty is the proof that the list has gone.
  list->InitializeCallback = [held, &built] {
    ++built;
    eng::DestroyImmediate(held->GetSceneObject());
  };
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return built == 1; }));
  EXPECT_FALSE(held);

  Q::Renewal_UI_Quest_List* claiming = MakeList();
  claiming->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return claiming->CurrentTabPage() != nullptr; }));
  // Without an answer the claim ends on its failure path, the one that redraws the row when the
  // list is still there.
  script_->None(kComplete);
  script_->ClearCalls();
  claiming->OnClickCompleteSub(Corvel::Data::Mission_QuestTabType::Normal, 5, 2, false);
  // The list goes before a single frame has passed, so everything after the start of the claim
  // runs without it. The claim must still be sent, and the last frames let its failure come back;
  // the check there is that nothing touches the destroyed list.
  eng::DestroyImmediate(claiming->GetSceneObject());
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("Complete_Lobby_Quest_V2").size() == 1; }));
  Settle(20);
}

TEST_F(QuestListTest, AReloadKeepsTheSelectedCategoryOnceTheMissionTutorialIsOver) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5), Quest(6, S::QUEST_TYPE::WEEKLY, 2, 1, 5)});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  list->SelectMissionCategoryTab(S::QUEST_TYPE::WEEKLY);
  script_->ClearCalls();
  // OnSelected has to mark the load as running before it returns; otherwise the wait below would
  // be satisfied at once and the category would be checked before the reload.
  list->OnSelected();
  ASSERT_TRUE(RunUntil([&] { return !list->IsRequestRefresh(); }));
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::WEEKLY);

  // The tutorial step sits in shared client data, so it is set after the first half: with it
  // already in place, the earlier reload would have gone back to DAILY too. The selection before
  // this second reload is WEEKLY, which makes the change visible.
  Manager_Client_Info::Instance().Info_User_Tutorial().Set(S::TutorialStep::T2_END);
  script_->ClearCalls();
  list->OnSelected();
  ASSERT_TRUE(RunUntil([&] { return !list->IsRequestRefresh(); }));
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::DAILY)
      << "the mission tutorial shows the first category";
}

TEST_F(QuestListTest, PageUpdatesComeEveryHalfSecondAndATimerDuringALoadStartsNoOther) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5)});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CanUpdateUI(); }));
  std::vector<int> updates;
  // Steps of 0.2 s bring the held time to 0.6 on the third call without an update; the fourth call
  // makes it and the count starts over, so the next one comes on the eighth. At this step the half
  // second therefore works out as one update in four calls.
  for (int i = 0; i < 8; ++i) {
    list->OnUpdate(0.2f);
    updates.push_back(list->PageUpdates());
  }
  EXPECT_EQ(updates, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2}));

  script_->ClearCalls();
  // The load mark is raised by hand, so the test needs no real load in flight. While it is up,
  // RequestRefresh sends nothing; EndRequestRefresh has to take it down again, or the list would
  // never reload.
  list->StartRequestRefresh();
  list->RequestRefresh();
  Settle(10);
  EXPECT_TRUE(script_->CallsOf("GetLobbyQuest").empty()) << "a load is in flight";
  list->EndRequestRefresh();
  list->RequestRefresh();
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("GetLobbyQuest").size() == 1; }));
}

// The shipped quest tab as a player sees it once the server has listed a daily quest: the
// category button, each goal's text and progress with its reward, and a collect button on the
// goal reached alone; a press on it sends that goal's claim.
TEST_F(QuestListTest, TheShippedTabShowsTheListedGoalsAndTheReachedGoalsCollectSendsItsClaim) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 2, {Goal(5, 1, 2, 3), Goal(5, 2, 1, 1)})});
  // The test owns this root and destroys it at the end. The tab is initialised first and selected
  // afterwards, and the list is reached through the tab instead of being made by the fixture.
  eng::SceneObject* root = Q::Templates::QuestTab(kPageGuid, kTabGuid);
  auto* tab = root->GetComponent<Q::Quest_UI_Lobby_Tab>();
  tab->Init();
  tab->OnSelected();
  Q::Renewal_UI_Quest_List* list = tab->UiQuestListRenewal();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  Settle(10);
  // The goal reached stands first, the main reward shows its amount; the category button ends
  // with its countdown.
  const std::string picture = eng::UiPicture::Of(*root);
  // The category button is named after its category: quest 5 of the normal tab.
  const std::string buttonName = "[Button_UI_Quest_Category_Tab_Normal_5]";
  // The comparison stops at the category button, because the countdown behind it changes with the
  // clock. Goal 2 at 1 of 1 stands ahead of goal 1 at 2 of 3, and has the collect button where the
  // other has the go button. If the button were missing, the whole picture would be compared, and
  // the assertion after it would name the cause.
  EXPECT_EQ(picture.substr(0, picture.find(buttonName)),
            "\"Daily quests\"\n[Gauge]\n\"1/2\"\n"
            "[Bar]\n\"1/1\"\n\"Play 1 games\"\n\"10\"\n[Collect]\n\"10\"\n"
            "[Bar]\n\"2/3\"\n\"Play 3 games x3\"\n\"10\"\n[Go]\n\"10\"\n"
            "\"50\"\n[CollectMain]\n")
      << picture;
  const std::size_t button = picture.find(buttonName);
  ASSERT_NE(button, std::string::npos) << picture;
  // The 9 extra characters are the title with its quotes and a space on both sides: 5 letters, 2
  // quotes and 2 spaces. The countdown starts right after them and is left out.
  EXPECT_EQ(picture.substr(button, buttonName.size() + 9), buttonName + " \"DAILY\" ") << picture;
  auto* page = dynamic_cast<Q::Page_UI_Quest_Normal_Tab*>(list->CurrentTabPage());
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Rows().size(), 2u);
  Q::Renewal_UI_Quest_Sub_Component* reached = page->Rows()[0].Get();
  ASSERT_EQ(reached->SubIndex(), 2);
  script_->ClearCalls();
  reached->CollectButton->Press();
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("Complete_Lobby_Quest_V2").size() == 1; }));
  EXPECT_EQ(script_->CallsOf("Complete_Lobby_Quest_V2"), std::vector<std::string>{"5,2,false"});
  // The rest of the claim is allowed to finish before the screen it works on is destroyed.
  Settle(20);
  eng::DestroyImmediate(root);
}

// Claims as the server receives them: the badge clear first, then the claim, sent once; a
// refused claim re-renders the row from the client data; collect all asks for sub-quest -1.
TEST_F(QuestListTest, ClaimsReachTheServerOnceAfterTheBadgeClearAndARefusalRedrawsTheRow) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5, {Goal(5, 2, 5, 5)})});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  auto* page = dynamic_cast<Q::Page_UI_Quest_Normal_Tab*>(list->CurrentTabPage());
  ASSERT_EQ(page->Rows().size(), 1u);
  script_->ClearCalls();
  script_->None(kComplete);  // no answer: a claim is never sent again
  page->Rows()[0]->OnClickCompleteSub();
  EXPECT_FALSE(Shown(page->Rows()[0]->CollectButtonRoot)) << "the claim animation hides the button";
  // The call alone is not enough to wait for, as the row is redrawn after the claim has failed.
  // The row count is tested before the first row is indexed, so an empty list during the redraw
  // cannot be read past its end.
  ASSERT_TRUE(RunUntil([&] {
    return script_->CallsOf("Complete_Lobby_Quest_V2").size() == 1 && page->Rows().size() == 1 &&
           Shown(page->Rows()[0]->CollectButtonRoot);
  }));
  // A claim sent again would turn up in these frames and break the exact comparison of calls
  // below. Sending it twice could hand out a reward twice, so a missing answer counts as a failure
  // and not as a reason to retry.
  Settle(20);
  EXPECT_EQ(script_->Calls(),
            (std::vector<std::string>{"ClearReddot(2)", "Complete_Lobby_Quest_V2(5,2,false)"}));

  script_->ClearCalls();
  S::Complete_Lobby_Quest refused;
  refused.errorCode = S::ErrorCode::INVALID_PARAM;
  // A refusal carries the quests as the server holds them: the goal is still to be claimed.
  refused.questList = rt::NList<S::Mission_Quest>(
      std::vector<S::Mission_Quest>{Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5, {Goal(5, 2, 5, 5)})});
  script_->Answer(kComplete, refused);
  // The button is switched on by hand so that its going away on the click can be seen.
  list->CollectAllButton->GetSceneObject()->SetActive(true);
  list->OnClickCollectAll();
  EXPECT_FALSE(ShownOf(list->CollectAllButton));
  // Checked before any frame runs: the rows switch to received ahead of the server's answer. That
  // is why a refusal has to redraw them, or the goal would look claimed while it is still open.
  EXPECT_EQ(StateOf(page->Rows()[0]->RewardAnim.Get()), "Received")
      << "every reached row shows received at once";
  ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }));
  EXPECT_EQ(script_->CallsOf("Complete_Lobby_Quest_V2"), std::vector<std::string>{"5,-1,false"});
  // The refusal's box comes first and the redraw may follow it, so the row is awaited separately
  // before its state is read.
  ASSERT_TRUE(RunUntil([&] { return Shown(page->Rows()[0]->CollectButtonRoot); }));
  EXPECT_EQ(StateOf(page->Rows()[0]->RewardAnim.Get()), "Progress")
      << "redrawn from the client data";
}

// A seasonal claim: the badge clear, the claim sent once, then its answer applied through the
// seasonal reward collection (a refusal shows its box and draws the selection again).
TEST_F(QuestListTest, ASeasonalClaimGoesToTheSeasonalRewardCollection) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5)});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  S::Complete_Lobby_Seasonal refused;
  refused.errorCode = S::ErrorCode::INVALID_PARAM;
  script_->Answer("ILobbyService/Complete_Lobby_Seasonal", refused);
  script_->ClearCalls();
  // Quest 3 is not among the listed quests, and the claim is sent all the same: the list passes
  // the two indexes on without looking the quest up first.
  list->OnClickCompleteSub(Corvel::Data::Mission_QuestTabType::Seasonal, 3, 2, false);
  ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }));
  Settle(10);
  // The wallet is asked for last, after a refused claim as well. The claim stands once in the
  // list, so a refusal does not lead to a second try.
  EXPECT_EQ(script_->Calls(),
            (std::vector<std::string>{"ClearReddot(2)", "Complete_Lobby_Seasonal(3,2)",
                                      "GetMyWallet()"}));
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::DAILY)
      << "the selection is drawn again";

  // A claim that got no answer: nothing is applied, nothing more is sent, no box.
  script_->ClearCalls();
  // The box of the refusal above is still recorded and has to go, or the check for no box would
  // fail. The collection is then started directly, with null in the place of an answer.
  boxes_.clear();
  auto task = list->CollectSeasonalEventReward(nullptr);
  ASSERT_TRUE(Run(task));
  Settle(5);
  EXPECT_TRUE(script_->Calls().empty());
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::DAILY);
}

TEST_F(QuestListTest, SelectingANewlyUnlockedCategoryMarksItSeenALockedOneChangesNothing) {
  // Order 3 puts this quest last, so it is button 2 below. Its unlock level of 20 is what the
  // button shows as its title, "Lv.20", in place of the category's name.
  auto locked = Quest(7, S::QUEST_TYPE::WEEKLY, 3, 0, 5);
  locked.unlockLevel = 20;
  ListQuests(
      {Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5), Quest(6, S::QUEST_TYPE::WEEKLY, 2, 1, 5), locked});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  auto& quests = Corvel::Outgame::Manager_Lobby_Quest_Mission::Instance();
  const auto& buttons = list->CategoryTabButtonGroup->TabButtons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_TRUE(Shown(buttons[1]->UnlockNoticeIcon));
  EXPECT_TRUE(Shown(buttons[2]->LockIcon));
  EXPECT_EQ(buttons[2]->TabButton()->OnText(), "Lv.20");

  buttons[1]->SetOn(true, true);
  EXPECT_FALSE(Shown(buttons[1]->UnlockNoticeIcon)) << "the mark goes at once";
  // True here means that the unlock has been noticed by the player, not that a notice is still
  // due. It turns true at the moment the icon disappears.
  EXPECT_TRUE(quests.IsUnlockNoticeQuest(6));
  EXPECT_EQ(list->SelectedTabQuestIndex(), 6);
  EXPECT_EQ(buttons[1]->TabButton()->OnText(), "WEEKLY");

  // The same call on a locked category must not record it as seen; otherwise its mark would be
  // missing on the day it really unlocks.
  buttons[2]->SetOn(true, true);
  EXPECT_FALSE(quests.IsUnlockNoticeQuest(7)) << "a locked category is not marked";
  EXPECT_FALSE(ShownOf(buttons[2]->TimerText));
}

// The withdrawal task button: pressed, every category looks off and the task view shows; a
// rebuild while it is the selection opens it again; choosing a category returns to the quests.
TEST_F(QuestListTest, TheWithdrawalTaskButtonSwapsTheQuestViewForTheTaskView) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5), Quest(6, S::QUEST_TYPE::WEEKLY, 2, 1, 5)});
  Q::Renewal_UI_Quest_List* list = MakeList();
  Q::Group_UI_Quest_Category_Tab_Button* group = list->CategoryTabButtonGroup.Get();
  // The task button, its two looks and the task view are put together by hand before Init, so that
  // the group finds them when it first builds its buttons.
  eng::SceneObject* taskButton = Child("WithdrawalTask", group->GetSceneObject());
  auto* task = taskButton->AddComponent<Corvel::Button_WithdrawalTask>();
  task->btnOn = Child("TaskOn", taskButton);
  task->btnOff = Child("TaskOff", taskButton);
  group->Button_WithdrawalTask = taskButton;
  group->UIWithdrawalTaskGroup = Child("TaskView", group->GetSceneObject());
  group->UIWithdrawalTaskGroup->AddComponent<Corvel::UI_WithdrawalTask_Group>();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  EXPECT_TRUE(Shown(group->ListRoot));
  EXPECT_FALSE(Shown(group->UIWithdrawalTaskGroup));

  group->PressWithdrawalTask();
  EXPECT_TRUE(Shown(task->btnOn));
  EXPECT_FALSE(Shown(group->ListRoot));
  EXPECT_TRUE(Shown(group->UIWithdrawalTaskGroup));
  for (const auto& button : group->TabButtons()) EXPECT_FALSE(Shown(button->Btn_On));
  EXPECT_EQ(group->TabButtons()[0]->TabButton()->OnText(), "DAILY") << "titles keep their texts";

  // Neither a redraw nor a rebuild may take the player out of the task view. The rebuild even
  // names quest 5 as the category to select, and the task view still wins.
  list->RefreshCurrentQuestTab();
  EXPECT_TRUE(Shown(group->UIWithdrawalTaskGroup)) << "still the selection";
  group->Init(
      list, Corvel::Outgame::Manager_Lobby_Quest_Mission::Instance().GetAllInfo_Quest_MissionList(),
      5, Corvel::Data::Mission_QuestTabType::Normal);
  EXPECT_TRUE(Shown(group->UIWithdrawalTaskGroup)) << "a rebuild opens the task view again";

  ASSERT_EQ(group->TabButtons().size(), 2u);
  // The buttons are fetched from the group again after the rebuild, with their number checked
  // first, instead of relying on ones held from before it.
  group->TabButtons()[1]->SetOn(true, true);
  // The mark of the selected task lives in the cash mission manager and not in the group, so it
  // outlasts a rebuild of the buttons. Choosing a category has to clear it as well as swap the
  // views.
  EXPECT_FALSE(Corvel::Manager_CashMission::Instance()->_selectedButton_WithdrawalIndex);
  EXPECT_TRUE(Shown(group->ListRoot));
  EXPECT_FALSE(Shown(group->UIWithdrawalTaskGroup));
  EXPECT_TRUE(Shown(task->btnOff));
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::WEEKLY);
}

// The shipped quest list with the withdrawal task attached as the composition root ships it: the
// player's unfinished cash missions show the tab; its press shows the list with the level's
// block and the current phase's mission rows in place of the quest pages.
TEST_F(QuestListTest, TheShippedWithdrawalTaskTabShowsThePlayersCashMissions) {
  using Corvel::CashExchangeManager;
  using Corvel::CashMissionConfigsManager;
  using Corvel::CashMissionType;
  // The first three numbers agree with the records below as mission id, target and phase: the
  // third mission has a target of 4 and belongs to phase 2.
  CashMissionConfigsManager::SetConfiguration({{{1, 1, 1, CashMissionType::FinishBattle, "k1"},
                                                {2, 2, 2, CashMissionType::FinishBattle, "k2"},
                                                {3, 4, 2, CashMissionType::FinishBattle, "k3"}},
                                               {5},
                                               {}});
  // Finished follows from the numbers: 2 of 2 is finished, 1 of 4 is not. Phase 1 is complete and
  // mission 3 is still open, which makes phase 2 the current one and keeps the tab on show.
  const auto record = [](int id, int phase, int target, int progress) {
    Corvel::Data_CashExchange made;
    made.correlationMissionId = id;
    made.phase = phase;
    made.targetValue = target;
    made.progress = progress;
    made.finish = progress >= target;
    made.cash = 5;
    return made;
  };
  CashExchangeManager::GetExchangeList() = {record(1, 1, 1, 1), record(2, 2, 2, 2),
                                            record(3, 2, 4, 1)};
  ASSERT_NE(Corvel::Manager_CashMission::Instance(), nullptr);
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5), Quest(6, S::QUEST_TYPE::WEEKLY, 2, 1, 5)});
  Q::Renewal_UI_Quest_List* list = MakeList();
  // The task is attached between making the list and Init, the same point at which the previous
  // test puts its own pieces in.
  Corvel::Quest::AttachWithdrawalTask(list->GetSceneObject());
  Q::Group_UI_Quest_Category_Tab_Button* group = list->CategoryTabButtonGroup.Get();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  ASSERT_TRUE(group->WithdrawalTaskButton);
  EXPECT_TRUE(Shown(group->WithdrawalTaskButton)) << "the missions of level 5 are not all done";
  EXPECT_FALSE(Shown(group->UIWithdrawalTaskGroup));

  // The press goes through the button component of the attached object, so the wiring between the
  // button and the group is tested too, not just the group's own method.
  auto* press = group->WithdrawalTaskButton->GetComponent<eng::Button>();
  ASSERT_NE(press, nullptr);
  press->Press();
  auto* tab = group->Button_WithdrawalTask->GetComponent<Corvel::Button_WithdrawalTask>();
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(Shown(tab->btnOn));
  EXPECT_FALSE(Shown(tab->btnOff));
  EXPECT_FALSE(Shown(group->ListRoot));
  ASSERT_TRUE(Shown(group->UIWithdrawalTaskGroup));
  auto* tasks = group->UIWithdrawalTaskGroup->GetComponent<Corvel::UI_WithdrawalTask_Group>();
  ASSERT_NE(tasks, nullptr);
  ASSERT_EQ(tasks->Blocks().size(), 1u);
  Corvel::UI_Quest_Withdrawal_Task_Display* block = tasks->Blocks()[0].Get();
  // Active in the hierarchy is asked for instead of the block's own flag, because a block under a
  // hidden parent would pass the weaker check without being seen.
  EXPECT_TRUE(block->GetSceneObject()->ActiveInHierarchy());
  EXPECT_FALSE(block->cashText->Text().empty());
  // Missions 2 and 3 belong to phase 2; mission 1 of the finished phase 1 gets no row. The rows
  // keep the order of the records, with the finished mission first.
  ASSERT_EQ(block->Rows().size(), 2u) << "the second phase's two missions";
  EXPECT_EQ(block->Rows()[0]->progressText->Text(), "2/2");
  EXPECT_TRUE(block->Rows()[0]->completed->ActiveSelf());
  EXPECT_EQ(block->Rows()[1]->progressText->Text(), "1/4");
  EXPECT_FALSE(block->Rows()[1]->completed->ActiveSelf());

  // Another category brings the quests back.
  ASSERT_EQ(group->TabButtons().size(), 2u);
  group->TabButtons()[1]->SetOn(true, true);
  EXPECT_TRUE(Shown(group->ListRoot));
  EXPECT_FALSE(Shown(group->UIWithdrawalTaskGroup));
  EXPECT_TRUE(Shown(tab->btnOff));
}

// A category that has ended shows no countdown and never asks for a reload.
TEST_F(QuestListTest, AnEndedCategoryShowsAnEmptyCountdownAndAsksNothing) {
  auto ended = Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5);
  // The end lies a day back, so the countdown has nothing to count when the button is built: its
  // text is empty and it does not run.
  ended.initTime = rt::DateTime::UtcNow().AddDays(-1);
  ListQuests({ended});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  const auto& button = list->CategoryTabButtonGroup->TabButtons().at(0);
  EXPECT_EQ(button->TimerText->_RemainTime->Text(), "");
  EXPECT_FALSE(button->TimerText->IsRunning());
  script_->ClearCalls();
  // The server would list the same ended quest again, so a reload asked for at zero would lead to
  // another and another. The frames after the clearing would show the first of them.
  Settle(30);
  EXPECT_TRUE(script_->CallsOf("GetLobbyQuest").empty());
}

constexpr const char* kPageFolder = "Assets/Bundles/Common/Prefab_Bundle/";

// The list with seasonal quests: the seasonal page of the "Winter" event and the page every
// event without its own uses, both in the content bundle under their art's names.
class SeasonalListTest : public QuestScreensTest {
 protected:
  void SetUp() override {
    // Template belongs to the fixture, so the builders are passed through a lambda that holds it.
    seasonal_templates::AddTemplates([this](const char* guid, const char* name, auto builder) {
      Template(guid, name, std::move(builder));
    });
    // The bundle path ends in the name of the event's art. "Spring" gets no template here, which
    // is what sends it to the "Seasonal" page. Renaming the root lets the tests tell which
    // template a page came from. The art name is captured by value, so a builder run after the
    // loop still has its own.
    for (const char* art : {"Winter", "Seasonal"}) {
      BundledTemplate(std::string("g-page-") + art,
                      std::string(kPageFolder) + "UI_Quest_Tab_Page_" + art, [art] {
                        Corvel::UI::Page_UI_Quest_Seasonal_Tab* page = seasonal_templates::Page();
                        page->GetSceneObject()->SetName(std::string(art) + "Page");
                        return page->GetSceneObject();
                      });
    }
    QuestScreensTest::SetUp();
    // The key is registered with 2 arguments, so the point text comes out as the key followed by
    // the current and the full points, as in "<mission_seasonal_point_progress>|150|300".
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<argument_texts::Texts>(
        std::map<std::string, int>{{"mission_seasonal_point_progress", 2}}));
    flows_.Install();
  }
  void TearDown() override {
    // The recorder is a member of this fixture and dies with it, so the default flows go back in
    // before that happens.
    Corvel::UI::SeasonalRewardFlows::SetDefaults();
    QuestScreensTest::TearDown();
  }

  // The Winter quest's page on show.
  Corvel::UI::Page_UI_Quest_Seasonal_Tab* ShowWinter(Q::Renewal_UI_Quest_List*& list) {
    // The list first shows the daily category; the press on button 21 then brings the seasonal
    // page. Quest 21 has to be listed on the server beforehand, as Button returns null for an
    // index it does not find and the result is used unchecked.
    list = MakeList();
    list->Init(nullptr);
    EXPECT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
    Button(list, 21)->SetOn(true, true);
    return dynamic_cast<Corvel::UI::Page_UI_Quest_Seasonal_Tab*>(list->CurrentTabPage());
  }

  seasonal_templates::FlowRecorder flows_;

  // A quest ready for a claim: 150 of 300 points, the step at 100 received, those at 200 and 300
  // open, and one goal at 3 of 3 in a chapter that began yesterday. The art name doubles as the
  // title and as the resource name that picks the page.
  static S::Seasonal_Quest Seasonal(int32_t index, const char* art, int32_t order) {
    S::Seasonal_Quest quest;
    quest.questIndex = index;
    quest.title = art;
    quest.order = order;
    quest.currentCollectPoint = 150;
    quest.maxCollrectPoint = 300;
    quest.lstRewards = {seasonal_templates::Step(100, true), seasonal_templates::Step(200),
                        seasonal_templates::Step(300)};
    S::Chapter_Quest_Season chapter;
    chapter.chapter = 1;
    chapter.chapterStart = Corvel::App::Manager_Time::Instance().GetCurrentTime().AddDays(-1);
    quest.chapterTime = {chapter};
    S::Subs_Quest_Season sub;
    sub.questIndex = index;
    sub.subIndex = 1;
    sub.chapter = 1;
    sub.goalType = S::QUEST_GOAL_TYPE::PLAY;
    sub.targetValue = 3;
    sub.currentValue = 3;
    quest.lstSubs = {sub};
    quest.questEndTime = rt::DateTime::UtcNow().AddDays(3);
    quest.resourceName = art;
    return quest;
  }
  // The category button of that quest index.
  static Q::Button_UI_Quest_Category_Tab* Button(Q::Renewal_UI_Quest_List* list, int32_t index) {
    // Empty entries are skipped, and the search goes by quest index because positions shift with
    // the number and order of the listed quests.
    for (const auto& button : list->CategoryTabButtonGroup->TabButtons())
      if (button && button->QuestIndex() == index) return button.Get();
    return nullptr;
  }
};

// Each seasonal quest has a page of its own, made once; after a reload the selected seasonal
// quest comes back with its page's scroll position (once the mission tutorial is over a
// reload shows the first category instead); a refresh of the selection puts the scroll at its
// start.
TEST_F(SeasonalListTest, TwoSeasonalQuestsShowTwoPagesAndAReloadKeepsTheSeasonalScrollPosition) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5)},
             {Seasonal(21, "Winter", 1), Seasonal(22, "Spring", 2)});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  ASSERT_EQ(list->CategoryTabButtonGroup->TabButtons().size(), 3u);
  eng::Transform* root = list->QuestComponentRoot->GetTransform();
  EXPECT_EQ(root->ChildCount(), 1) << "the normal page";

  Button(list, 21)->SetOn(true, true);
  auto* winter = dynamic_cast<Corvel::UI::Page_UI_Quest_Seasonal_Tab*>(list->CurrentTabPage());
  ASSERT_NE(winter, nullptr);
  EXPECT_NE(winter->GetSceneObject()->Name().find("WinterPage"), std::string::npos);
  ASSERT_EQ(winter->Chapters().size(), 1u);
  EXPECT_EQ(winter->Chapters()[0]->Rows().size(), 1u);

  Button(list, 22)->SetOn(true, true);
  auto* spring = dynamic_cast<Corvel::UI::Page_UI_Quest_Seasonal_Tab*>(list->CurrentTabPage());
  ASSERT_NE(spring, nullptr);
  EXPECT_NE(spring, winter) << "a page for each seasonal quest";
  EXPECT_NE(spring->GetSceneObject()->Name().find("SeasonalPage"), std::string::npos)
      << "the page of the events without their own";
  // The page left behind is hidden, not destroyed. With the normal page and two seasonal ones the
  // root now holds three children, and going back to Winter below adds no fourth.
  EXPECT_FALSE(winter->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(root->ChildCount(), 3);

  Button(list, 21)->SetOn(true, true);
  EXPECT_EQ(list->CurrentTabPage(), winter) << "made once";
  EXPECT_TRUE(winter->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(root->ChildCount(), 3);

  eng::LayoutRect* content = winter->ScrollView->Content();
  EXPECT_EQ(content->LocalPosition(), eng::Vector3(-500, 0, 0)) << "shown from its start";
  // The content is moved by hand to stand for a player who has scrolled. The reload must leave it
  // there, since it comes without the player asking; a redraw of the selection puts it back at x
  // -500, y 0.
  content->SetLocalPosition(eng::Vector3(-500, 640, 0));
  list->OnSelected();
  ASSERT_TRUE(RunUntil([&] { return !list->IsRequestRefresh(); }));
  EXPECT_EQ(list->CurrentTabPage(), winter);
  EXPECT_EQ(list->SelectedTabQuestIndex(), 21);
  EXPECT_EQ(content->LocalPosition(), eng::Vector3(-500, 640, 0))
      << "the reload keeps the scroll position";

  list->RefreshCurrentQuestTab();
  EXPECT_EQ(content->LocalPosition(), eng::Vector3(-500, 0, 0))
      << "a refresh of the selection starts it again";

  content->SetLocalPosition(eng::Vector3(-500, 640, 0));
  // The step is set last because it changes what a reload does: before it the seasonal selection
  // came back, now the daily category takes its place.
  Manager_Client_Info::Instance().Info_User_Tutorial().Set(S::TutorialStep::T2_END);
  list->OnSelected();
  ASSERT_TRUE(RunUntil([&] { return !list->IsRequestRefresh(); }));
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::DAILY)
      << "the mission tutorial shows the first category";
}

// A seasonal claim from the row: the badge clear and the claim are sent once; the points fly,
// the track advances and hands out the step at 200, then the answer is applied and the page
// drawn again from it. A refused one shows its box and moves nothing.
TEST_F(SeasonalListTest, ASeasonalClaimFliesThePointsAdvancesTheTrackThenAppliesAndRedraws) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5)}, {Seasonal(21, "Winter", 1)});
  Q::Renewal_UI_Quest_List* list = nullptr;
  auto* page = ShowWinter(list);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->SeasonalReward->EventPointText->Text(),
            "<mission_seasonal_point_progress>|150|300");

  S::Complete_Lobby_Seasonal answer;
  answer.collectPoint = 100;
  // The state the server reports after the claim: 150 and the 100 collected make 250, the step at
  // 200 has been received, and the chapter's one goal is closed, which completes the chapter.
  S::Seasonal_Quest after = Seasonal(21, "Winter", 1);
  after.currentCollectPoint = 250;
  after.lstRewards = {seasonal_templates::Step(100, true), seasonal_templates::Step(200, true),
                      seasonal_templates::Step(300)};
  after.lstSubs.Mutable()[0].isClosed = true;
  answer.seasonalList = rt::NList<S::Seasonal_Quest>(std::vector<S::Seasonal_Quest>{after});
  script_->Answer("ILobbyService/Complete_Lobby_Seasonal", answer);
  script_->ClearCalls();
  // What the client data holds while the track hands its step out: not yet the answer.
  int32_t heldWhenRewarded = -1;
  // Runs while the track hands out its step and notes the points the client data holds then. The
  // start value -1 would mean that it never ran, and -2 that the quest was not found as a seasonal
  // one; the expected 150 shows the old state was still in place. Applied earlier, the answer
  // would leave the track nothing to advance from.
  flows_.onReward = [&] {
    const auto held =
        Corvel::Outgame::Manager_Lobby_Quest_Mission::Instance().GetInfo_Quest_Mission(
            Corvel::Data::Mission_QuestTabType::Seasonal, 21);
    auto* seasonal = dynamic_cast<const Corvel::Data::Info_Quest_Seasonal_Mission*>(held.get());
    heldWhenRewarded = seasonal ? seasonal->currentCollectPoint : -2;
  };
  page->Chapters()[0]->Rows()[0]->CollectButton->Press();
  ASSERT_TRUE(RunUntil(
      [&] {
        // The page is looked up anew on each try and the chapters are tested for being empty
        // before the first is read, since the page is drawn again during the wait. The points and
        // the completed chapter together mark that the answer has been applied and shown.
        auto* shown = dynamic_cast<Corvel::UI::Page_UI_Quest_Seasonal_Tab*>(list->CurrentTabPage());
        return shown && shown->SeasonalInfo() &&
               shown->SeasonalInfo()->currentCollectPoint == 250 && !shown->Chapters().empty() &&
               shown->Chapters()[0]->State() ==
                   Corvel::UI::Component_UI_Quest_Seasonal_Chapter::ChapterState::Complete;
      },
      30));
  EXPECT_EQ(script_->Calls(),
            (std::vector<std::string>{"ClearReddot(2)", "Complete_Lobby_Seasonal(21,1)"}));
  // Going from 150 to 250 crosses the step at 200 and not the one at 300, so one reward is handed
  // out after the points have flown.
  EXPECT_EQ(flows_.calls, (std::vector<std::string>{"points 150 +100 = 250", "rewards 10"}));
  EXPECT_EQ(heldWhenRewarded, 150) << "the answer is applied after the track";
  EXPECT_EQ(page->SeasonalReward->EventPointText->Text(),
            "<mission_seasonal_point_progress>|250|300")
      << "drawn again from the applied answer";

  // Refused: the box, nothing flies, the track stays.
  flows_.calls.clear();
  S::Complete_Lobby_Seasonal refused;
  refused.errorCode = S::ErrorCode::INVALID_PARAM;
  script_->Answer("ILobbyService/Complete_Lobby_Seasonal", refused);
  boxes_.clear();
  // The claim goes straight to the list, as the goal is closed by now and its row has nothing left
  // to collect.
  list->OnClickCompleteSub(Corvel::Data::Mission_QuestTabType::Seasonal, 21, 1, false);
  ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }));
  // Waiting for the box proves the refusal came through; the frames after it would let points fly
  // if the refusal were taken for a success.
  Settle(5);
  EXPECT_TRUE(flows_.calls.empty());
  EXPECT_EQ(page->SeasonalReward->EventPointText->Text(),
            "<mission_seasonal_point_progress>|250|300");
}

// While a seasonal page shows, a main-gauge rise only draws the selection again and goes on
// at once, and a main reward claim of a seasonal quest is not sent.
TEST_F(SeasonalListTest,
       WhileASeasonalPageShowsTheMainGaugeRiseCompletesAtOnceAndNoMainClaimIsSent) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5)}, {Seasonal(21, "Winter", 1)});
  Q::Renewal_UI_Quest_List* list = nullptr;
  auto* page = ShowWinter(list);
  ASSERT_NE(page, nullptr);
  eng::LayoutRect* content = page->ScrollView->Content();
  // The scroll offset serves as a marker: a redraw of the selection puts it back to the start, so
  // its return proves that the redraw took place.
  content->SetLocalPosition(eng::Vector3(-500, 640, 0));
  const S::Mission_Quest daily = Quest(5, S::QUEST_TYPE::DAILY, 1, 3, 5);
  bool completed = false;
  // The normal page and its gauge are not on show, so there is nothing to animate. The callback
  // must run all the same, or a caller that waits for the rise to end would never go on.
  list->IncreaseNormalProgress_Quest(&daily, [&] { completed = true; });
  EXPECT_TRUE(completed) << "at once";
  EXPECT_EQ(content->LocalPosition(), eng::Vector3(-500, 0, 0)) << "the selection drawn again";
  EXPECT_EQ(list->CurrentTabPage(), page);

  script_->ClearCalls();
  // Seasonal rewards come from the point track, so this tab type has no main claim. The whole call
  // list is checked, which means that not even the badge clear goes out.
  list->OnClickCompleteMain(Corvel::Data::Mission_QuestTabType::Seasonal, 21);
  Settle(10);
  EXPECT_TRUE(script_->Calls().empty());
}

}  // namespace quest_screens_test
