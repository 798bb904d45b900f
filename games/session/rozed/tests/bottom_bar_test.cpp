// The board's notices, clock warnings, item slots, ball gauge and bottom-bar colours as the
// rules' events arrive, with the pooled views they take and the logs the player's taps make.
#include "rozed_fixture.h"

#include "appcore/settings/settings_game.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/rules/rozed/rozed_item.h"
#include "games/session/rozed/icon_ui_item.h"
#include "games/session/rozed/progress_ui_ball.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/ui_item.h"
#include "games/session/rozed/ui_notice.h"
#include "games/session/rozed/ui_rozed_choice_ball.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/rozed/ui_rozed_gameboard_bottom.h"
#include "games/session/rozed/ui_rozed_gameboard_effects.h"
#include "games/session/rozed/ui_rozed_item_guide.h"
#include "games/session/rozed/ui_time.h"
#include "games/session/rozed/unit_ui_ball.h"
#include "games/session/widgets/game_widgets.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_sound.h"

namespace {

using namespace rozed_fixture;

// The logs the board hands to its game.
struct LogInput final : RZ::ILogInput {
  // Kept in the order they arrive, so a test can read the first tap's log at index 0 and check
  // that a refused tap leaves the size unchanged.
  std::vector<std::shared_ptr<RZ::Log>> logs;
  void AddLog(std::shared_ptr<RZ::Log> log) override { logs.push_back(std::move(log)); }
};

// Gives its tests a board wired to a router, a cache and a log sink. Tests drive it by dispatching
// events, by writing the cache and ticking, or by calling the board directly, then read the scene
// tree and the sound requests.
class BottomBarTest : public RozedTest {
 protected:
  // The base set-up runs first because the board comes from the UI manager. The null check stops
  // the set-up before the board is dereferenced.
  void SetUp() override {
    RozedTest::SetUp();
    router = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
    board = UIManager::Instance()->AddWithParam<RUI::UI_Rozed_Gameboard>(
        "g-board", [](UIParams& params) { params.Set(RUI::UI_Rozed_Gameboard::Version, 5); });
    ASSERT_NE(board, nullptr);
    board->SetEventRouter(router);
    cache = std::make_shared<R::GameCache>();
    // Two minutes in milliseconds. The clock test derives its elapsed times from this same figure,
    // so the two must change together.
    cache->LimitTimeMs = 120000;
    board->SetGameCache(cache);
    input = std::make_shared<LogInput>();
    board->SetGameLogInput(input);
    // Registers the codes whose play requests the tests count. A test that counts a further sound
    // should have its code added here.
    for (const char* code :
         {"S_ROZED_HIT_TIER_3", "S_ROZED_HIT_TIER_2", "S_ROZED_HIT_TIER_1", "V_ROZED_ROZED",
          "S_ROZED_TOUCHMISS", "S_ROZED_BUTTONMISS", "S_ROZED_TIMEBONUS", "V_ROZED_ITEM_TIMEBONUS",
          "V_ROZED_ITEM_DOUBLE", "S_ROZED_TOUCHSKILL", "S_ROZED_POPUPSKILL_FREEDAUB",
          "S_ROZED_POPUPSKILL_CHOICE", "S_ROZED_ITEMACTIVE"}) {
      Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
    }
  }
  // The active children of a root that carry T.
  template <class T>
  static std::vector<T*> Shown(const eng::ObjPtr<eng::SceneObject>& root) {
    // The false argument leaves inactive objects out, so a view that has been switched off is not
    // counted even if it still hangs under the root.
    std::vector<T*> found;
    for (T* view : root->GetComponentsInChildren<T>(false)) found.push_back(view);
    return found;
  }
  // Joins the names of the active direct children in child order, as in "On,Num", and gives an
  // empty string when none is active. Deeper descendants are not looked at.
  static std::string ActiveLooks(eng::SceneObject* root) {
    std::string names;
    for (int i = 0; i < root->ChildCount(); ++i) {
      eng::SceneObject* child = root->GetChild(i);
      if (child->ActiveSelf()) names += (names.empty() ? "" : ",") + child->Name();
    }
    return names;
  }
  // Counts exact "play <code>" entries over the whole request list, which is not cleared between
  // steps. Tests therefore compare with an earlier count or rely on a code not having played
  // before.
  int Plays(const std::string& code) const {
    int n = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      n += request == "play " + code;
    return n;
  }
  // The tests check the result straight after this call with no frame between, so they rely on the
  // router delivering the event at once.
  void Notice(R::OnNotice::Type type) {
    R::OnNotice e;
    e.Notice = type;
    router->Dispatch(e);
  }
  R::OnGenItem Gen(int32_t uid, int32_t slot, R::ItemType type) {
    R::OnGenItem e;
    e.Uid = uid;
    e.SlotIndex = slot;
    e.ItemType = type;
    router->Dispatch(e);
    return e;
  }
  // The item is named by both uid and slot, so a test can aim a use at a slot that holds nothing.
  void Use(int32_t uid, int32_t slot, R::ItemType type, bool activated = true) {
    R::OnUseItem e;
    e.Uid = uid;
    e.SlotIndex = slot;
    e.ItemType = type;
    e.IsActivated = activated;
    router->Dispatch(e);
  }

  std::shared_ptr<Corvel::GameLogic::Router_Game_Event> router;
  RUI::UI_Rozed_Gameboard* board = nullptr;
  std::shared_ptr<R::GameCache> cache;
  std::shared_ptr<LogInput> input;
};

TEST_F(BottomBarTest, EachNoticeShowsItsOwnLookAndSoundAndTheBingoVoiceIsNotDoubled) {
  using T = R::OnNotice::Type;
  // The expected look needs no column of its own: it is the text form of the type.
  struct Case {
    T type;
    const char* sound;
  };
  for (const Case& c : std::vector<Case>{{T::Amazing, "S_ROZED_HIT_TIER_3"},
                                         {T::Great, "S_ROZED_HIT_TIER_2"},
                                         {T::Good, "S_ROZED_HIT_TIER_1"},
                                         {T::BonusScore, "S_ROZED_HIT_TIER_1"},
                                         {T::NotCalled, "S_ROZED_TOUCHMISS"},
                                         {T::NoRozed, "S_ROZED_BUTTONMISS"},
                                         {T::TimeBonus, "S_ROZED_TIMEBONUS"},
                                         {T::Rozed, "V_ROZED_ROZED"}}) {
    SCOPED_TRACE(std::string(rt::ToString(c.type)));
    // Good and BonusScore share a sound, so by the BonusScore row the count already stands at 1
    // and must become 2. A fixed expectation of 1 would fail there.
    const int before = Plays(c.sound);
    Notice(c.type);
    auto notices = Shown<RUI::UI_Notice>(board->NoticeRoot);
    ASSERT_FALSE(notices.empty());
    // The newest notice is taken as the last active child of the root.
    RUI::UI_Notice* notice = notices.back();
    EXPECT_EQ(ActiveLooks(notice->GetSceneObject()), std::string(rt::ToString(c.type)));
    EXPECT_EQ(Plays(c.sound), before + 1);
    // Ends the notice by hand instead of waiting for its clip. It goes inactive, so the next row
    // does not find it among the shown ones.
    notice->OnEndAnimation();
    EXPECT_FALSE(notice->GetSceneObject()->ActiveSelf());
  }
  // The voice of the last bingo still plays: a second bingo notice shows without it.
  Notice(T::Rozed);
  // Rozed is the table's last row and no frame has passed since, so its voice counts as still
  // playing. The 1 is that row's play.
  EXPECT_EQ(Plays("V_ROZED_ROZED"), 1);
  EXPECT_EQ(Shown<RUI::UI_Notice>(board->NoticeRoot).size(), 1u);
  // In immediate mode no notice shows.
  board->OnEvent(true);
  Notice(T::Great);
  // The one notice counted here is the second bingo's, still active; Great would have made it two.
  EXPECT_EQ(Shown<RUI::UI_Notice>(board->NoticeRoot).size(), 1u);
}

TEST_F(BottomBarTest, ThirtyAndTenSecondWarningsComeFromThePoolWithTheirLook) {
  // Remaining time runs 31500, 30500, 29500 and so on down to 9500, so it steps over 30000 and
  // 10000 without landing on either. A warning must therefore react to crossing its mark, not to
  // an exact value.
  for (int32_t remain = 31500; remain >= 9500; remain -= 1000) {
    cache->TimeMs = 120000 - remain;
    // Called by hand after each cache change, so the test needs no frames to move the clock.
    board->SetTimes();
  }
  auto warnings = Shown<RUI::UI_Time>(board->TimeRoot);
  // Neither warning has been ended, so both are still active. More than two would mean that one
  // was repeated on a later step below its mark.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(ActiveLooks(warnings[0]->GetSceneObject()), "Remain30");
  EXPECT_EQ(ActiveLooks(warnings[1]->GetSceneObject()), "Remain10");
}

TEST_F(BottomBarTest, AnItemTapMakesOneUseLogUnlessLockedAndItsUseGivesTheViewBack) {
  Gen(7, 1, R::ItemType::Choice);
  RUI::UI_Item* item = board->ItemIn(1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetSceneObject()->Parent(), board->ItemSlot[1].Get());
  EXPECT_EQ(ActiveLooks(item->GetSceneObject()), "Icon_Choice");
  // Presses the icon's own button, so the whole way from the tap to the log input is covered.
  item->CurrentIcon()->Button->Press();
  ASSERT_EQ(input->logs.size(), 1u);
  // The cast gives null for any other kind of log, which the next check turns into a failure
  // before Uid is read.
  auto use = std::dynamic_pointer_cast<R::UseItem>(input->logs[0]);
  ASSERT_TRUE(use);
  EXPECT_EQ(use->Uid, 7);
  // The lock is tested on the same item and button that just made a log, so the lock alone
  // explains the unchanged count.
  board->SetItemLock();
  item->CurrentIcon()->Button->Press();
  EXPECT_EQ(input->logs.size(), 1u);
  board->ReleaseItemLock();
  // The end of the appear animation: the item sound and the icon's shine.
  ASSERT_TRUE(driver.TickUntilWithin([&] { return item->CurrentIcon()->IsShining(); }))
      << "the appear clip never ended";
  EXPECT_EQ(Plays("S_ROZED_ITEMACTIVE"), 1);
  EXPECT_TRUE(item->CurrentIcon()->IsShining());
  // A use of an empty slot does nothing; the slot's use gives the view back with its sound
  // and hides the full-gauge marker.
  board->Effects->EnergyFull[0]->SetActive(true);
  // Uid 9 was not generated and slot 0 is empty, so not even the item's sound may play.
  Use(9, 0, R::ItemType::FreeDaub);
  EXPECT_EQ(Plays("S_ROZED_POPUPSKILL_FREEDAUB"), 0);
  Use(7, 1, R::ItemType::Choice);
  EXPECT_EQ(board->ItemIn(1), nullptr);
  // The view is switched off rather than destroyed, which is why the old pointer can still be read
  // here.
  EXPECT_FALSE(item->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Plays("S_ROZED_POPUPSKILL_CHOICE"), 1);
  // The marker at index 0 goes out although the used item sat in slot 1.
  EXPECT_FALSE(board->Effects->EnergyFull[0]->ActiveSelf());
}

TEST_F(BottomBarTest, UsedItemsPlayTheirSoundsAndTimeAndScoreItemsTheirNotice) {
  struct Case {
    R::ItemType type;
    bool activated;
    const char* sound;
    // An empty string means that the item shows no notice.
    const char* notice;
  };
  for (const Case& c :
       std::vector<Case>{{R::ItemType::BonusTime, true, "V_ROZED_ITEM_TIMEBONUS", "TimeBonus"},
                         {R::ItemType::BonusScore, false, "V_ROZED_ITEM_DOUBLE", "BonusScore"},
                         {R::ItemType::FreeDaub, false, "S_ROZED_TOUCHSKILL", ""},
                         {R::ItemType::Choice, true, "S_ROZED_POPUPSKILL_CHOICE", ""}}) {
    SCOPED_TRACE(c.sound);
    // Slot 0 and uid 3 serve all the rows, which works because the use at the end of each row
    // empties the slot again.
    Gen(3, 0, c.type);
    // Taken after the item is generated, so a sound made by its arrival would not be counted as
    // the sound of its use.
    const int before = Plays(c.sound);
    // Notices are not ended in this test, so they pile up: 0 to 1 for BonusTime, 1 to 2 for
    // BonusScore, then 2 for the last two rows.
    const std::size_t notices = Shown<RUI::UI_Notice>(board->NoticeRoot).size();
    Use(3, 0, c.type, c.activated);
    EXPECT_EQ(Plays(c.sound), before + 1);
    auto shown = Shown<RUI::UI_Notice>(board->NoticeRoot);
    if (*c.notice) {
      ASSERT_EQ(shown.size(), notices + 1);
      EXPECT_EQ(ActiveLooks(shown.back()->GetSceneObject()), c.notice);
    } else {
      EXPECT_EQ(shown.size(), notices);
    }
  }
}

TEST_F(BottomBarTest, TheViewsFollowAChosenBallOrAFreeDaubAndTheTutorialDimsTheBar) {
  struct Case {
    bool choice, freeDaub;
  };
  // The last row clears both flags, which checks that the hidden views come back and not just that
  // they go away.
  for (const Case& c : std::vector<Case>{{true, false}, {false, true}, {false, false}}) {
    cache->IsOnPickABall = c.choice;
    cache->IsOnFreeDaub = c.freeDaub;
    // The flags are plain cache values with no event behind them, so the board needs a frame to
    // pick them up.
    driver.Tick(1);
    EXPECT_EQ(board->RozedBallRootPickABall->ActiveSelf(), c.choice);
    EXPECT_EQ(board->HideWhenChoice[0]->ActiveSelf(), !c.choice);
    EXPECT_EQ(board->HideWhenFreeDaub[0]->ActiveSelf(), !c.freeDaub);
    // Either state hides the bottom bar, whereas the two lists above each answer to their own
    // flag.
    EXPECT_EQ(board->TransformBottm->ActiveSelf(), !c.choice && !c.freeDaub);
  }
  auto* bottom = board->UI_Rozed_Gameboard_Bottom.Get();
  board->SetTutorialDim();
  // Each entry is the address of a member that itself points to a list, hence the double
  // dereference. The first element stands for its list.
  for (auto* list : {&bottom->Gauge, &bottom->Slot1, &bottom->Slot2, &bottom->RozedButton}) {
    EXPECT_EQ((**list)[0]->GetColor(), bottom->Dim);
  }
  // Brings back the gauge's colour alone; the slots must stay dim until their own call.
  board->SetNormalGauge();
  EXPECT_EQ((*bottom->Gauge)[0]->GetColor(), bottom->Normal);
  EXPECT_EQ((*bottom->Slot1)[0]->GetColor(), bottom->Dim);
  board->SetNormalSlot();
  // Slot1 was seen dim after the gauge call and Slot2 is checked here, while the button must stay
  // dim through both calls.
  EXPECT_EQ((*bottom->Slot2)[0]->GetColor(), bottom->Normal);
  EXPECT_EQ((*bottom->RozedButton)[0]->GetColor(), bottom->Dim);
}

TEST_F(BottomBarTest, TheRowKeepsSixCalledBallsAndOneChosenBall) {
  auto call = [&](int32_t num, bool picked) {
    R::OnGenRozedBall e;
    e.Num = num;
    e.IsPickABall = picked;
    router->Dispatch(e);
  };
  // Seven calls against a row of six: ball 1 drops out at the front and 2 to 7 remain in call
  // order.
  for (int32_t num = 1; num <= 7; ++num) call(num, false);
  std::vector<int> numbers;
  for (RZ::Unit_UI_Ball* ball : board->Balls()) numbers.push_back(ball->Number());
  EXPECT_EQ(numbers, (std::vector<int>{2, 3, 4, 5, 6, 7}));
  // Frames pass before the lookup because the dropped ball's object need not leave the world in
  // the same frame. Objects are found by a name ending in their number.
  driver.Tick(2);
  EXPECT_EQ(eng::SceneObject::FindInWorld("Unit_UI_Ball_1"), nullptr);
  // Chosen balls are kept apart from the row: 41 replaces 40, and the row still holds its six.
  call(40, true);
  call(41, true);
  ASSERT_EQ(board->PickedBalls().size(), 1u);
  EXPECT_EQ(board->PickedBalls()[0]->Number(), 41);
  EXPECT_EQ(board->Balls().size(), 6u);
}

TEST_F(BottomBarTest, AScoreChangeShowsItsDifferenceAtTheTopExceptInImmediateMode) {
  R::Score_On_Change e;
  e.Pre = 100;
  e.Curr = 250;
  e.ChangeType = R::Score_On_Change::Type::Daub;
  router->Dispatch(e);
  // The base class's Shown reads a label's text. It needs its full name because the template of
  // the same name in this fixture hides it.
  EXPECT_EQ(rozed_fixture::RozedTest::Shown(board->ScoreText), "250");
  auto popups = Shown<Corvel::App::UI_Rozed_Score>(board->ScoreRoot);
  ASSERT_EQ(popups.size(), 1u);
  // The popup carries the change, 250 - 100 = 150, not the new total.
  EXPECT_EQ(rozed_fixture::RozedTest::Shown(popups[0]->texts[0]), "150");
  EXPECT_TRUE(popups[0]->texts[0]->GetSceneObject()->ActiveSelf());
  // A gain uses the first text, and the second must stay off so that the two do not overlap.
  EXPECT_FALSE(popups[0]->texts[1]->GetSceneObject()->ActiveSelf());
  popups[0]->OnEndAnimation();
  EXPECT_TRUE(Shown<Corvel::App::UI_Rozed_Score>(board->ScoreRoot).empty());
  board->OnEvent(true);
  // A loss of 50 in immediate mode: the total must still move to 200, but no popup may appear.
  e.Pre = 250;
  e.Curr = 200;
  router->Dispatch(e);
  EXPECT_EQ(rozed_fixture::RozedTest::Shown(board->ScoreText), "200");
  EXPECT_TRUE(Shown<Corvel::App::UI_Rozed_Score>(board->ScoreRoot).empty());
}

TEST_F(BottomBarTest, TheHistoryHoldsTheSeventyFiveNumbersHiddenUntilItsButton) {
  EXPECT_FALSE(board->HistoryRoot->ActiveSelf());
  // Both ends of the range and its middle; 76 is the first number past the end and must give null.
  for (int32_t number : {1, 38, 75}) {
    ASSERT_NE(board->History(number), nullptr);
    EXPECT_EQ(board->History(number)->Number(), number);
  }
  EXPECT_EQ(board->History(76), nullptr);
  // A called number's entry turns to its called look; the others keep the not-called one.
  R::OnGenRozedBall called;
  called.Num = 38;
  router->Dispatch(called);
  // The number label is active in both looks, so the called state shows in On or Off alone.
  EXPECT_EQ(ActiveLooks(board->History(38)->GetSceneObject()), "On,Num");
  EXPECT_EQ(ActiveLooks(board->History(1)->GetSceneObject()), "Off,Num");
  // The same click opens and closes the history, so it is called twice.
  board->OnClickHistory();
  EXPECT_TRUE(board->HistoryRoot->ActiveSelf());
  board->OnClickHistory();
  EXPECT_FALSE(board->HistoryRoot->ActiveSelf());
}

TEST_F(BottomBarTest, AChoiceOpensItsWindowReplacingAnEarlierOneAndAPickedNumberIsOnePickLog) {
  cache->PickNumbers = {5, 6, 7};
  // The remaining time is in the cache before the begin event and is taken out before the end
  // event, so the window finds matching state both times.
  cache->ItemRemainTimes.Set(R::ItemType::Choice, R::GameCache::ItemDuration{5000, 5000});
  R::Operation_On_Begin begin;
  begin.ItemType = R::ItemType::Choice;
  router->Dispatch(begin);
  RZ::UI_Rozed_ChoiceBall* first = board->ChoiceBall();
  ASSERT_NE(first, nullptr);
  // The board and the choice window; the count falls back to 1 once the choice ends.
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 2);
  // A second begin with no end between them must not stack another window on top.
  router->Dispatch(begin);
  RZ::UI_Rozed_ChoiceBall* second = board->ChoiceBall();
  ASSERT_NE(second, nullptr);
  // The earlier window left the stack first: one choice window is open.
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 2);
  // One ball for each entry of the cache's pick numbers.
  EXPECT_EQ(second->Balls().size(), 3u);
  second->OnClick(6);
  ASSERT_EQ(input->logs.size(), 1u);
  auto pick = std::dynamic_pointer_cast<R::PickNumber>(input->logs[0]);
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->Num, 6);
  EXPECT_TRUE(board->CanBackButton());
  cache->ItemRemainTimes.Remove(R::ItemType::Choice);
  R::Operation_On_End end;
  end.ItemType = R::ItemType::Choice;
  router->Dispatch(end);
  EXPECT_EQ(board->ChoiceBall(), nullptr);
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 1);
}

TEST_F(BottomBarTest, TheBallGaugeFollowsTheNewestBallsTimeLeft) {
  // With no ball called yet the target is 0, not a full gauge.
  EXPECT_FLOAT_EQ(board->Progress_UI_Ball->Target(), 0.0f);
  for (int32_t num : {3, 9}) {
    R::OnGenRozedBall e;
    e.Num = num;
    router->Dispatch(e);
  }
  // The two balls get different progress so that the result tells which one is followed: 9, the
  // newest, gives 1 - 0.25 = 0.75, while 3 would give 0.1.
  cache->DrawBallProgressContainer.Set(3, 0.9f);
  cache->DrawBallProgressContainer.Set(9, 0.25f);
  driver.Tick(1);
  EXPECT_FLOAT_EQ(board->Progress_UI_Ball->Target(), 0.75f);
}

TEST_F(BottomBarTest, ARebindHandsTheClickToTheNewLooksIconAndShinesWithItsShine) {
  eng::SceneObject* first = RZ::Templates::Item();
  eng::SceneObject* second = RZ::Templates::Item();
  // The true argument includes inactive objects, so the icon is found even if its look is switched
  // off in the template.
  RUI::Icon_UI_Item* icon = first->GetComponentInChildren<RUI::Icon_UI_Item>(true);
  RUI::Icon_UI_Item* fresh = second->GetComponentInChildren<RUI::Icon_UI_Item>(true);
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(fresh, nullptr);
  int clicks = 0;
  icon->SetCallback([&clicks] { ++clicks; });

  // Nothing to take over: under no icon, or under the icon itself.
  eng::SceneObject* bare = eng::SceneObject::Create("Bare");
  // These three calls must leave the icon on its own button: pressing the other item's button does
  // nothing, and pressing its own still counts one click.
  icon->Rebind(bare);
  icon->Rebind(nullptr);
  icon->Rebind(icon->GetSceneObject());
  fresh->Button->Press();
  EXPECT_EQ(clicks, 0);
  icon->Button->Press();
  EXPECT_EQ(clicks, 1);

  // Now the second item's button runs the callback that was given to the first icon.
  icon->Rebind(second);
  fresh->Button->Press();
  EXPECT_EQ(clicks, 2);
  // Switched off first, so that finding it active after Play proves that Play did it through the
  // shine taken over.
  fresh->UIShiny->SetActive(false);
  EXPECT_EQ(icon->UIShiny.Get(), fresh->UIShiny.Get());
  icon->Play();
  EXPECT_TRUE(fresh->UIShiny->ActiveSelf());

  eng::Destroy(first);
  eng::Destroy(second);
  eng::Destroy(bare);
}

TEST_F(BottomBarTest, TheItemTooltipShowsOnlyWhenEverySlotHoldsAnItemUnusedForHalfASecond) {
  RUI::UI_Rozed_ItemGuide* guide = board->UIBottomItemGuide.Get();
  ASSERT_EQ(guide->GuideType(), RUI::RozedItemGuideType::Tooltip);
  auto* tooltip = guide->CurrentGuide();
  ASSERT_NE(tooltip, nullptr);
  driver.SetStep(0.1);
  Gen(1, 0, R::ItemType::Choice);
  // Longer than the half second, but slot 1 is still empty, so the wait alone must not bring up
  // the tooltip.
  driver.TickFor(0.7);
  EXPECT_FALSE(tooltip->ItemSlot[0]->ActiveSelf() && tooltip->ItemSlot[1]->ActiveSelf());
  Gen(2, 1, R::ItemType::FreeDaub);
  // Both slots are now full, but the second item has waited just 0.2 s.
  driver.TickFor(0.2);
  EXPECT_FALSE(tooltip->ItemSlot[1]->ActiveSelf() && tooltip->IsAlarmPlaying());
  // Brings the second item's wait to 0.7 s, past the half second, while the first has waited 1.4
  // s.
  driver.TickFor(0.5);
  EXPECT_TRUE(tooltip->ItemSlot[0]->ActiveSelf());
  EXPECT_TRUE(tooltip->ItemSlot[1]->ActiveSelf());
}

TEST(ProgressUiBallTest, LargeChangesJumpAndSmallOnesEase) {
  // This test has no fixture, so it makes its own frame driver before it creates any scene object.
  testing_support::FrameDriver frames;
  eng::SceneObject* object = eng::SceneObject::Create("Progress_UI_Ball");
  auto* gauge = object->AddComponent<RUI::Progress_UI_Ball>();
  gauge->Slider = eng::SceneObject::Create("Slider", object)->AddComponent<eng::Image>();
  gauge->Slider->SetFillAmount(0.05f);
  // A change of 0.9 is past the jump limit, so one short step must land exactly on the target.
  gauge->SetProgress(0.95f);
  gauge->Step(0.016f);
  EXPECT_FLOAT_EQ(gauge->Slider->FillAmount(), 0.95f);
  gauge->Slider->SetFillAmount(0.50f);
  gauge->SetProgress(0.55f);
  gauge->Step(0.1f);
  const float first = gauge->Slider->FillAmount();
  EXPECT_GT(first, 0.50f);
  EXPECT_LT(first, 0.55f);
  // The step covers 0.3 of the remaining 0.05 in 0.1 s, a rate of 3 per second, and lands on
  // 0.515.
  EXPECT_NEAR(first, 0.50f + 0.05f * 0.3f, 1e-5f);
  gauge->Step(0.1f);
  EXPECT_GT(gauge->Slider->FillAmount(), first);
  EXPECT_LT(gauge->Slider->FillAmount(), 0.55f);
}

// The gauge's jump limit and easing rate are the presentation settings' own: with a limit of 0.5
// and a rate of 10 a change of 0.4 eases (half of it in a frame of 0.05 s), one of 0.6 jumps.
class ProgressUiBallSettingsTest : public rozed_fixture::RozedTest {
 protected:
  // The game code is set and the settings assets are registered before the JSON values are
  // supplied, so the gauge finds them when the test runs.
  void BeforeBundle() override {
    Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
    ::Game::Rozed::GameData::RegisterRozedSettingsAssets();
    Settings<::Game::Rozed::GameData::RozedGameSetting>(
        R"({"RozedGaugeDiffLimit": 0.5, "RozedGaugeMulti": 10})");
  }
};

TEST_F(ProgressUiBallSettingsTest, TheJumpLimitAndTheEasingRateComeFromTheSettings) {
  ASSERT_NE(::Game::Rozed::GameData::RozedGameSetting::Instance(), nullptr);
  eng::SceneObject* object = eng::SceneObject::Create("Progress_UI_Ball");
  auto* gauge = object->AddComponent<RUI::Progress_UI_Ball>();
  gauge->Slider = eng::SceneObject::Create("Slider", object)->AddComponent<eng::Image>();
  gauge->Slider->SetFillAmount(0.1f);
  gauge->SetProgress(0.5f);
  gauge->Step(0.05f);
  // Rate 10 over 0.05 s covers half of the 0.4 gap, so the fill goes from 0.1 to 0.3.
  EXPECT_NEAR(gauge->Slider->FillAmount(), 0.1f + 0.4f * 0.5f, 1e-5f) << "eases";
  // 10 times 0.2 s is 2, more than the whole gap. The share must stop at 1, or the fill would run
  // past 0.5.
  gauge->Step(0.2f);
  EXPECT_FLOAT_EQ(gauge->Slider->FillAmount(), 0.5f) << "a rate of 10 over 0.2 s arrives";
  gauge->SetProgress(1.0f);
  gauge->Slider->SetFillAmount(0.4f);
  // The gap is 0.6, over the limit of 0.5. The frame is kept short because easing would cover just
  // a tenth of the gap, so arriving proves a jump.
  gauge->Step(0.01f);
  EXPECT_FLOAT_EQ(gauge->Slider->FillAmount(), 1.0f) << "past the limit it jumps";
  eng::DestroyImmediate(object);
}

}  // namespace

namespace {

using namespace rozed_fixture;

// Kept apart from the bottom-bar fixture because the test opens a new board for each draw instead
// of sharing one from the set-up.
class BoardMusicTest : public RozedTest {};

TEST_F(BoardMusicTest, TheCardsDrawChoosesTheMusicWhichStartsOnce) {
  struct Case {
    int32_t misc;
    const char* music;
  };
  for (const Case& c : std::vector<Case>{{42, "M_ROZED_MAIN"}, {17, "M_ROZED_MAINALT"}}) {
    SCOPED_TRACE(c.misc);
    auto router = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
    auto* board = UIManager::Instance()->AddWithParam<RUI::UI_Rozed_Gameboard>(
        "g-board", [](UIParams& params) { params.Set(RUI::UI_Rozed_Gameboard::Version, 5); });
    ASSERT_NE(board, nullptr);
    board->SetEventRouter(router);
    // The draw must reach the board before its first start, since that is when the music is
    // picked.
    R::Board_On_Init init;
    init.MiscRandValue = c.misc;
    router->Dispatch(init);
    // Remembers where the request list ends, so that sounds from the previous row or from opening
    // the board are left out.
    const auto before = Corvel::UIKit::Manager_Sound::Instance().Requests().size();
    // Started three times in a row; the later calls must not request the music again.
    board->OnStart();
    board->OnStart();
    board->OnStart();
    const auto& requests = Corvel::UIKit::Manager_Sound::Instance().Requests();
    std::vector<std::string> started(requests.begin() + static_cast<std::ptrdiff_t>(before),
                                     requests.end());
    // Drops requests that do not begin with "play M_", so other sounds made at the start do not
    // matter.
    std::erase_if(started, [](const std::string& r) { return r.rfind("play M_", 0) != 0; });
    // Comparing the whole list checks two things at once: the right track, and a single request
    // for it.
    EXPECT_EQ(started, std::vector<std::string>{std::string("play ") + c.music});
    // Takes the board down before the next row opens another under the same key.
    UIManager::Instance()->Remove(board, true);
  }
}

}  // namespace
