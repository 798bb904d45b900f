// The league tab against a loopback game server: the league type and its locked switches, the
// serialised refreshes of its elements, the periodic and daily-reset refresh, the switch taps
// with their touch block, pull to refresh and the return to the application; then the league
// list's categories: banners per group, fold memory and shadows, the fold event, removals with
// their one refresh, the league popups and entering a game; and owners destroyed from inside.
#include <gtest/gtest.h>

#include "lobby/tests/league_tab_fixture.h"

namespace league_tab_test {

using namespace league_tab_fixture;

// --- the tab ---

TEST_F(LeagueTabTest, SidewaysDragsOnTheTabsListGoToTheTabContainersPageScroll) {
  auto* pages = eng::SceneObject::Create("Pages")->AddComponent<eng::ScrollView>();
  eng::ScrollView* listScroll = nullptr;
  // The list's scroll object needs the tab as its parent, so it can only be made inside Build's
  // callback; listScroll is captured by reference to bring it out to the checks below.
  Build([&](L::League_UI_Lobby_Tab* tab) {
    listScroll = eng::SceneObject::Create("LeagueScroll", tab->GetSceneObject())
                     ->AddComponent<eng::ScrollView>();
    tab->ScrollView = listScroll;
    tab->SetParentScrollRect(pages);
  });
  auto* conflict =
      listScroll->GetSceneObject()->GetComponent<Corvel::UIKit::Manager_UI_Scroll_Conflict>();
  ASSERT_NE(conflict, nullptr);
  EXPECT_EQ(conflict->ParentScrollRect(), pages);
  // The pages object has no parent, so destroying the tab would not take it along; the test
  // removes it itself.
  eng::DestroyImmediate(pages->GetSceneObject());
}

TEST_F(LeagueTabTest, WithoutTheRefreshConstantTheListRefreshesEvery3000SecondsWhileShown) {
  Build();
  tab_->OnSelected(L::LobbyTab::SelectType::Script);
  ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
  ClearRequests();
  // The steps are chosen around the 3000 second period: 2999 and 0.5 leave half a second, 0.6
  // carries the countdown past its end without a request, and the small step after that sends it.
  // The request therefore belongs to the first update that finds the countdown already over.
  tab_->OnUpdate(2999.0f);
  tab_->OnUpdate(0.5f);
  EXPECT_TRUE(Requests(kList).empty());
  tab_->OnUpdate(0.6f);  // reaches 0
  EXPECT_TRUE(Requests(kList).empty());
  tab_->OnUpdate(0.01f);  // the first frame after it
  ASSERT_TRUE(Settles([&] { return Requests(kList).size() == 1; }));
  // Released, the countdown stops and starts over.
  tab_->OnReleased();
  // 4000 seconds exceed a whole period, and the second update stands for the frame after the end
  // that would send the request. Were the countdown still running on a released tab, these two
  // calls would bring the count to two.
  tab_->OnUpdate(4000.0f);
  tab_->OnUpdate(1.0f);
  // The extra frames give a wrongly sent request time to reach the server; without them an
  // unchanged count would prove little.
  Frames(0.3);
  EXPECT_EQ(Requests(kList).size(), 1u);
}

TEST_F(LeagueTabTest, APassedDailyResetRefreshesTheListOncePerResetTime) {
  Build();
  tab_->OnSelected(L::LobbyTab::SelectType::Script);
  ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
  ClearRequests();
  // One second in the past makes the reset already due at the next update, without waiting for
  // real time to pass.
  D::Manager_Client_Info::Instance().Info_Reset_Time().LeagueResetTime =
      Game::Manager_Time::Instance().GetCurrentTime().AddSeconds(-1);
  tab_->OnUpdate(0.01f);
  ASSERT_TRUE(Settles([&] { return Requests(kList).size() == 1; }));
  // The reset time still lies in the past during these frames, so the count stays at one only if a
  // reset time that has been handled is not handled again.
  Frames(0.3);
  EXPECT_EQ(Requests(kList).size(), 1u);
}

TEST_F(LeagueTabTest, ALockedCashSwitchStoresGemAsksForTheGemLobbyAndShowsTheGemSwitch) {
  // The value 0 switches the cash leagues off. It is set before Build because the lock mark is
  // expected right after building, before the tab is selected.
  Dashboard({{"CASH_LEAGUE_TAB", 0}});
  Build();
  EXPECT_TRUE(tab_->_CashLeagueLockObjs[0]->ActiveSelf());
  tab_->OnSelected(L::LobbyTab::SelectType::Script);
  // The stored type changes to gem within the selection itself, before the server answers. The
  // request depends on this order: it carries the stored type, so a later change would ask for the
  // cash lobby.
  EXPECT_EQ(D::Manager_Client_Info::Instance().Info_User_Local().LobbyClassificationType(),
            S::LOBBY_CLASSIFICATION_TYPE::GEM);
  // While the refresh is out neither switch takes a tap, the unlocked gem switch included; it
  // becomes usable again further down, once the answer is in.
  EXPECT_FALSE(tab_->GemButton->IsInteractable());
  EXPECT_FALSE(tab_->CashButton->IsInteractable());
  ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
  const auto asked = Requests(kLite);
  ASSERT_EQ(asked.size(), 1u);
  // The lobby request carries the classification type as a number: 1 asks for the gem lobby and 2
  // for the cash lobby, as the other tests here show.
  EXPECT_EQ(asked[0], "1");
  EXPECT_TRUE(tab_->GemButtonRoot->ActiveSelf());
  EXPECT_FALSE(tab_->CashButtonRoot->ActiveSelf());
  EXPECT_TRUE(tab_->GemButton->IsInteractable());
  EXPECT_EQ(
      Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().CurrentLobbyClassificationType(),
      S::LOBBY_CLASSIFICATION_TYPE::GEM);
}

TEST_F(LeagueTabTest, EachSwitchShowsItsLockMarkExactlyWhileItsLeaguesAreSwitchedOff) {
  struct Case {
    int gemOn, cashOn;
  };
  // The tab is built anew for each pair after the dashboard values are set. For example, {0, 1}
  // must show the gem mark and hide the cash mark, and {1, 1} must hide both, so neither mark may
  // follow the other's constant.
  for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{1, 1}}) {
    SCOPED_TRACE(testing::Message() << "gem " << c.gemOn << ", cash " << c.cashOn);
    Dashboard({{"GEM_LEAGUE_TAB", c.gemOn}, {"CASH_LEAGUE_TAB", c.cashOn}});
    Build();
    // The size is asserted first because the checks below index element 0, which would be out of
    // range on an empty list.
    ASSERT_EQ(tab_->_GemLeagueLockObjs.size(), 1u);
    ASSERT_EQ(tab_->_CashLeagueLockObjs.size(), 1u);
    EXPECT_EQ(tab_->_GemLeagueLockObjs[0]->ActiveSelf(), c.gemOn == 0);
    EXPECT_EQ(tab_->_CashLeagueLockObjs[0]->ActiveSelf(), c.cashOn == 0);
  }
}

TEST_F(LeagueTabTest, AGemTapBlocksTouchesAndTheSwitchesUntilItsRefreshEnds) {
  Build();
  tab_->OnSelected(L::LobbyTab::SelectType::Script);
  ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
  ClearRequests();
  // The counter is read before the tap, so the later check measures the tap's own call, whatever
  // building and selecting the tab added before.
  const int wallets = outgame_->wallets;
  tab_->GemButton->OnClick().Invoke();
  // No frame has run since the click, so the indicator, the two locked switches and the wallet
  // call must all come from the click handler itself. If the block came a frame later, a second
  // tap could slip in between.
  EXPECT_TRUE(Corvel::UIKit::Manager_Indicator::IsShown());
  EXPECT_FALSE(tab_->GemButton->IsInteractable());
  EXPECT_FALSE(tab_->CashButton->IsInteractable());
  EXPECT_EQ(outgame_->wallets, wallets + 1);
  ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
  const auto asked = Requests(kLite);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "1");
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
  EXPECT_TRUE(tab_->GemButtonRoot->ActiveSelf());
  EXPECT_TRUE(tab_->CashButton->IsInteractable());
  // Coming back to the tab after another one shows the cash leagues again.
  tab_->OnReleased();
  tab_->OnSelected(L::LobbyTab::SelectType::Drag);
  ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
  // The requests were not cleared after the gem tap, so the record now holds that tap's 1 followed
  // by the 2 of the return; back() picks the newer one.
  EXPECT_EQ(Requests(kLite).back(), "2");
  EXPECT_TRUE(tab_->CashButtonRoot->ActiveSelf());
}

TEST_F(LeagueTabTest, ARefreshAskedWhileItsElementRefreshesCompletesAtOnceAndSendsNothing) {
  Build();
  std::vector<std::string> done;
  // The first call starts the refresh and holds its completion until the answer. The second finds
  // the element busy and completes inside its own call, so the order is second, then first, with
  // one request for both. A caller must therefore not take a completion as proof that fresh data
  // has arrived.
  tab_->RefreshAll([&] { done.push_back("first"); });
  tab_->RefreshAll([&] { done.push_back("second"); });
  EXPECT_EQ(done, std::vector<std::string>{"second"});
  ASSERT_TRUE(Settles([&] { return done.size() == 2; }));
  EXPECT_EQ(done.back(), "first");
  EXPECT_EQ(Requests(kLite).size(), 1u);
}

// A level-up step refreshes the whole tab: the light lobby record is asked for, and the step's
// completion waits until its answer has come and every element is redrawn.
TEST_F(LeagueTabTest, ALevelUpStepAsksForTheLightLobbyAndCompletesAfterItsAnswer) {
  Build();
  // Clearing here makes the count below cover the level-up step alone.
  ClearRequests();
  bool done = false;
  tab_->OnUp_Post_LevelProcess([&] { done = true; });
  EXPECT_FALSE(done) << "not before the answer";
  EXPECT_TRUE(tab_->IsRefreshing());
  ASSERT_TRUE(Settles([&] { return done; }));
  EXPECT_EQ(Requests(kLite).size(), 1u);
  EXPECT_FALSE(tab_->IsRefreshing());
}

TEST_F(LeagueTabTest, APullPlaysItsHapticOncePerDragAndRunsOneRefresh) {
  Build();
  auto* view = tab_->RefreshScrollView.Get();
  // Each round reports false once and then true twice, which makes four true reports over two
  // drags but just two haptics. The first true of a drag plays it, and the next begin of a drag
  // arms it again.
  for (int drag = 0; drag < 2; ++drag) {
    view->OnBeginDrag().Invoke();
    view->OnDrag().Invoke(false);
    view->OnDrag().Invoke(true);
    view->OnDrag().Invoke(true);
  }
  EXPECT_EQ(std::count(haptics_->asked.begin(), haptics_->asked.end(), "Refreshing_Common"), 2);
  view->OnHoldBeginIndicator().Invoke();
  view->OnHoldBeginIndicator().Invoke();  // while it refreshes: let go at once
  ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
  EXPECT_EQ(Requests(kLite).size(), 1u);
}

TEST_F(LeagueTabTest, AReturnToTheApplicationMarksTheBannersAsksForTheStoredLobbyAndRebuilds) {
  LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2)});
  Build();
  tab_->OnSelected(L::LobbyTab::SelectType::Script);
  ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
  EXPECT_EQ(Banners(LeagueGroup::Free), (std::vector<std::string>{"List_UI_Lobby_League_1"}));
  ClearRequests();
  // The answer swaps league 1 for 2 and league 5 for 6. A banner named after league 2 can then
  // come only from the new answer, not from a redraw of the data loaded before.
  AnswerLeagues({LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
                 LeagueRecord(6, S::LEAGUE_CATEGORY::BASIC, 2)});
  // Going into the pause sends nothing; the refresh belongs to the return, which is the call with
  // false.
  tab_->ApplicationPause(true);
  EXPECT_TRUE(Requests(kLite).empty());
  tab_->ApplicationPause(false);
  // This is checked before waiting for the refresh, so the mark on the banners must be set by the
  // return itself while the lobby request is still out.
  EXPECT_TRUE(
      Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().ShowsBannerRefreshIcon());
  ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
  const auto asked = Requests(kLite);
  ASSERT_EQ(asked.size(), 1u);
  // The 2 is the cash lobby, the type stored at this point, so the return keeps the user's league
  // type instead of choosing one.
  EXPECT_EQ(asked[0], "2");
  EXPECT_EQ(Banners(LeagueGroup::Free), (std::vector<std::string>{"List_UI_Lobby_League_2"}));
  EXPECT_EQ(Banners(LeagueGroup::Versus).size(), 1u);
}

// Before the tab was ever selected the first switch tap draws the data in hand: the switch shows
// at once and no touch block is left behind for its full expiry.
TEST_F(LeagueTabTest, ASwitchTapDrawingTheDataInHandLeavesNoTouchBlock) {
  Build();
  tab_->GemButton->OnClick().Invoke();
  EXPECT_TRUE(tab_->GemButtonRoot->ActiveSelf());
  EXPECT_FALSE(tab_->CashButtonRoot->ActiveSelf());
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
  // The indicator is shared, while this asks the tab itself. Both are checked so that a hidden
  // indicator cannot cover up a block the tab still holds.
  EXPECT_FALSE(tab_->HasTouchBlock());
  Frames(0.2);
  EXPECT_TRUE(Requests(kLite).empty());
}

// Another account: the event area's memory goes, and a frame later the current tab draws the
// cash leagues from the data in hand; a tab gone within that frame is left alone.
TEST_F(LeagueTabTest, AnAccountChangeForgetsTheEventMemoryAndRedrawsTheCurrentTabAFrameLater) {
  auto& events = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance();
  Build();
  tab_->OnSelected(L::LobbyTab::SelectType::Script);
  ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
  // The tab is moved to gem first, because a redraw that ends on cash would otherwise change
  // nothing that the checks could see.
  tab_->GemButton->OnClick().Invoke();
  ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
  ASSERT_TRUE(tab_->GemButtonRoot->ActiveSelf());
  S::Mission_Event remembered;
  remembered.eventIndex = 3;
  events.SetLastMission_EventInfo(&remembered);
  ClearRequests();
  // The rebuild counter is read just before the account change, so a higher value afterwards can
  // be put down to that change.
  const int rebuilt = events.UiRefreshCount();
  tab_->OnChangedInfo_Account();
  EXPECT_EQ(events.GetLastMission_EventInfo(3), nullptr);
  // The event memory is gone at once, but the switch still shows gem, because the redraw waits for
  // a later frame. Code that runs right after the account change still meets the old look.
  EXPECT_TRUE(tab_->GemButtonRoot->ActiveSelf());
  driver_.Tick(2);
  EXPECT_TRUE(tab_->CashButtonRoot->ActiveSelf());
  EXPECT_GT(events.UiRefreshCount(), rebuilt);
  Frames(0.2);
  EXPECT_TRUE(Requests(kLite).empty());

  tab_->OnChangedInfo_Account();
  // The tab is destroyed while its redraw is still waiting. The ticks below run past the frame in
  // which it would have drawn, so the delayed step has to notice that its tab no longer exists.
  eng::DestroyImmediate(tab_->GetSceneObject());
  tab_ = nullptr;
  driver_.Tick(3);
  EXPECT_TRUE(Requests(kLite).empty());
}

// A league that ends inside a folded stack stays in place, marked and locked, until its removal;
// the category's other banners do not move.
TEST_F(LeagueTabTest, AnEndingLeagueInAFoldedStackIsMarkedInPlaceUntilItGoes) {
  LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(3, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2)});
  Build();
  auto* free = list_->FindCategory(LeagueGroup::Free);
  ASSERT_NE(free, nullptr);
  // The marking applies to folded categories only, so the fold comes first. The immediate form
  // avoids a tween that could still be moving the banners when the position is read.
  free->FoldLayout->FoldImmediately();
  ASSERT_TRUE(free->HasShadow());
  auto* first = dynamic_cast<L::List_UI_Lobby_League*>(free->FoldLayout->GetAt(0));
  ASSERT_NE(first, nullptr);
  const auto league = first->League();
  const eng::Vector2 at = first->RectTransform()->AnchoredPosition();
  // The list hands out a weak reference; locking it into a local keeps the listener alive for all
  // the calls below.
  auto listener = list_->Listener().lock();
  listener->OnStartRemove(league);
  ASSERT_EQ(free->UnderRemoveItems().size(), 1u);
  L::List_UI_Lobby_League* marked = free->UnderRemoveItems()[0].Get();
  EXPECT_EQ(marked, first);
  EXPECT_TRUE(marked->IsUnderRemove());
  EXPECT_FALSE(marked->IsEndTimerRunning());
  EXPECT_EQ(marked->RectTransform()->AnchoredPosition(), at);
  listener->OnRemove(league);
  // The actual removal takes the league out of the category's container as well as its layout:
  // three banners less one leaves two.
  EXPECT_EQ(free->LeagueContainer().count(league->Id()), 0u);
  EXPECT_EQ(free->FoldLayout->ItemCount(), 2);
  // Unfolded, a category takes no marks: nothing happens at the start of a removal.
  free->FoldLayout->UnfoldImmediately();
  // With the first league removed, index 0 now holds a banner that has not been marked, which is
  // what the unfolded case needs.
  auto* second = dynamic_cast<L::List_UI_Lobby_League*>(free->FoldLayout->GetAt(0));
  ASSERT_NE(second, nullptr);
  // The count is compared with its value just before the call, so the check does not depend on
  // whether the removed league's entry has already left the list.
  const std::size_t marks = free->UnderRemoveItems().size();
  listener->OnStartRemove(second->League());
  EXPECT_EQ(free->UnderRemoveItems().size(), marks);
  EXPECT_FALSE(second->IsUnderRemove());
}

// --- the event area's server refresh ---

TEST_F(LeagueTabTest, TheEventRefreshAppliesThenWaitsForTheQueueAndClosedPopupsBeforeItsNotice) {
  auto& area = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance();
  auto* events = Ev::Manager_Event::Instance();
  // Two things hold the notice back in this test, the closed event queue and the open popup. They
  // are lifted one after the other to show that one alone is not enough.
  events->SetCanRaiseEvent(false);
  Build();
  int notices = 0;
  area.OnRefreshEventInfo() += rt::Delegate<void()>([&notices] { ++notices; });
  Kept* popup = UIManager::Instance()->Add<Kept>("g-reward");
  ASSERT_NE(popup, nullptr);
  int done = 0;
  area.Refresh(false, [&done] { ++done; });
  ASSERT_TRUE(Settles([&] { return Requests(kEvents).size() == 1; }));
  Frames(0.3);
  // The answer has had time to arrive, yet the refresh still counts as under way, because it ends
  // after the waiting and not with the answer.
  EXPECT_TRUE(area.IsRequestRefresh());
  area.OnRequestRefresh(false);  // dropped while the refresh is under way
  events->SetCanRaiseEvent(true);
  // The queue runs from here while the popup is still open, so both the notice and the completion
  // must stay away.
  events->StartHandleEvent();
  Frames(0.3);
  EXPECT_EQ(notices, 0);
  EXPECT_EQ(done, 0);
  UIManager::Instance()->Remove(popup, true);
  ASSERT_TRUE(Settles([&] { return done == 1; }));
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(area.IsRequestRefresh());
  // One request in total shows that the call made during the refresh was dropped for good and not
  // kept to be sent afterwards.
  EXPECT_EQ(Requests(kEvents).size(), 1u);

  // From the data in hand: drawn at once, nothing sent, the completion never called.
  const int drawn = area.UiRefreshCount();
  area.Refresh(true, [&done] { ++done; });
  EXPECT_EQ(area.UiRefreshCount(), drawn + 1);
  Frames(0.3);
  // The count is still the 1 of the server refresh. A caller that passes true must not wait for
  // its completion, since it does not come on this path.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Requests(kEvents).size(), 1u);
}

TEST_F(LeagueTabTest, DuringAPurchaseTheEventRefreshOnlyMarksTheProductOpened) {
  auto& area = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance();
  // With the queue open and no popup added, nothing but the payment can hold the notice back here.
  Ev::Manager_Event::Instance()->SetCanRaiseEvent(true);
  Ev::Manager_Event::Instance()->StartHandleEvent();
  Build();
  int notices = 0;
  area.OnRefreshEventInfo() += rt::Delegate<void()>([&notices] { ++notices; });
  auto& payment = D::Manager_Client_Info::Instance().Status_Payment_Process();
  // The payment has to be running before the refresh is asked for. Product 42 is then recorded as
  // opened, the completion is still called and the notice is left out.
  payment.StartPayment(42);
  int done = 0;
  area.Refresh(false, [&done] { ++done; });
  ASSERT_TRUE(Settles([&] { return done == 1; }));
  payment.EndPayment();
  EXPECT_TRUE(Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().IsOpenedPopup(
      D::LobbyEventPopupType::SpecialProduct, 42, 0));
  EXPECT_EQ(notices, 0);
  EXPECT_FALSE(area.IsRequestRefresh());
}

TEST_F(LeagueTabTest, ARefusedEventRefreshEndsWithoutItsNoticeAndAllowsTheNext) {
  auto& area = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance();
  Ev::Manager_Event::Instance()->SetCanRaiseEvent(true);
  Ev::Manager_Event::Instance()->StartHandleEvent();
  Build();
  int notices = 0;
  area.OnRefreshEventInfo() += rt::Delegate<void()>([&notices] { ++notices; });
  // The error code makes the server's answer a refusal. The completion must be called all the
  // same, or a caller waiting on it would be stuck.
  S::LobbyEvent refused;
  refused.errorCode = S::ErrorCode::NOT_FOUND_ROOM;
  Answer(kEvents, refused);
  int done = 0;
  area.Refresh(false, [&done] { ++done; });
  ASSERT_TRUE(Settles([&] { return done == 1; }));
  EXPECT_EQ(notices, 0);
  // The flag has to be cleared on failure too: a request made while a refresh is under way is
  // dropped, so a flag left set would block every later refresh.
  EXPECT_FALSE(area.IsRequestRefresh());
  Answer(kEvents, S::LobbyEvent{});
  area.OnRequestRefresh(false);
  ASSERT_TRUE(Settles([&] { return notices == 1; }));
  // Two requests, the refused one and the one after it, show that the second call was really sent,
  // and its notice is the only one counted.
  EXPECT_EQ(Requests(kEvents).size(), 2u);
}

// --- the categories ---

TEST_F(LeagueTabTest, EachShownGroupGetsACategoryWithItsTitlesAndOtherGroupsNone) {
  LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2),
               LeagueRecord(9, S::LEAGUE_CATEGORY::PRACTICE)});
  // Three groups have leagues here, but the practice group must get no category, even though
  // league 9 is in the data.
  Build();
  auto* free = list_->FindCategory(LeagueGroup::Free);
  auto* versus = list_->FindCategory(LeagueGroup::Versus);
  ASSERT_TRUE(free && versus);
  EXPECT_EQ(list_->FindCategory(LeagueGroup::Practice), nullptr);
  EXPECT_EQ(free->TitleText->Text(), "@lobby_league_group_free");
  EXPECT_EQ(free->BannerTitleText->Text(), "@GAME_Type_Title_01");
  EXPECT_EQ(versus->TitleText->Text(), "@lobby_league_group_versus");
  EXPECT_EQ(versus->BannerTitleText->Text(), "@GAME_Type_Title_02");
  // The sibling index sets the order in the list, so the free group stands before the versus
  // group.
  EXPECT_LT(free->GetSceneObject()->SiblingIndex(), versus->GetSceneObject()->SiblingIndex());
  // The tab's lookup gives the category's layout rectangle rather than the category component,
  // hence the comparison with the component on the same object.
  EXPECT_EQ(tab_->FindGroupCategory(LeagueGroup::Versus),
            versus->GetSceneObject()->GetComponent<eng::LayoutRect>());
  const auto& asked = IconTable()->asked;
  EXPECT_NE(std::find(asked.begin(), asked.end(), "League_Icon_TitleFree"), asked.end());
  EXPECT_NE(std::find(asked.begin(), asked.end(), "League_Icon_TitleVersus"), asked.end());
}

TEST_F(LeagueTabTest, AFoldTapSendsTheFoldEventRemembersTheFoldAndShowsAShadowPerFoldedBanner) {
  LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(3, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2)});
  Build();
  auto* free = list_->FindCategory(LeagueGroup::Free);
  ASSERT_NE(free, nullptr);
  // This sets a known starting state, whatever fold the category was built with, so that the tap
  // below really changes it.
  free->FoldLayout->UnfoldImmediately();
  EXPECT_TRUE(free->FoldButton->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(free->UnfoldButton->GetSceneObject()->ActiveSelf());
  free->FoldButton->OnClick().Invoke();
  // The fold movement and the event request end independently of each other, so the wait covers
  // both.
  ASSERT_TRUE(Settles([&] {
    return free->FoldLayout->GetState() == State::Fold && !Requests(kFoldEvent).empty();
  }));
  const auto sent = Requests(kFoldEvent);
  ASSERT_EQ(sent.size(), 1u);
  // The check looks for the tail of the payload, the handler's name and the group, and leaves the
  // fields before it open.
  EXPECT_NE(sent[0].find("\"OnClicked_FoldButton\",\"Free\"]"), std::string::npos) << sent[0];
  // The memory is kept per league type and group, so folding the free group under cash says
  // nothing about the same group under gem.
  EXPECT_TRUE(D::Manager_Client_Info::Instance().Info_User_Local().IsLeagueGroupFold(
      LeagueType::Cash, LeagueGroup::Free));
  // Three banners over a minimum of one: two folded, two shadows.
  EXPECT_TRUE(free->Shadows[0]->ActiveSelf());
  EXPECT_TRUE(free->Shadows[1]->ActiveSelf());
  EXPECT_TRUE(free->UnfoldButton->GetSceneObject()->ActiveSelf());
  // A category with one banner shows neither button nor shadow.
  auto* versus = list_->FindCategory(LeagueGroup::Versus);
  // One banner is no more than the minimum that stays visible, so there is nothing to fold.
  EXPECT_FALSE(versus->FoldButton->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(versus->UnfoldButton->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(versus->HasShadow());
  // Rebuilt, the category starts folded as remembered.
  tab_->RefreshUI();
  EXPECT_EQ(free->FoldLayout->GetState(), State::Fold);
}

// Folding carries the stack's bottom edge up past the shadows' and plays the fold completion;
// unfolding carries it down past them for the unfold completion; a fold or unfold without a
// movement settles on its idle state, and a completion is kept when its movement ends.
TEST_F(LeagueTabTest, TheShadowsPlayTheirCompletionOnceTheStackPassesThemAndIdleWithoutAMovement) {
  LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(3, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2)});
  Build();
  auto* free = list_->FindCategory(LeagueGroup::Free);
  ASSERT_NE(free, nullptr);
  // Half a second spreads each movement over many frames. The checks below need to catch the stack
  // in the middle of its way, which a very short tween would skip.
  for (auto* option : {&free->FoldLayout->FoldTweenOption, &free->FoldLayout->UnfoldTweenOption}) {
    option->BaseDuration = 0.5f;
  }
  driver_.Tick();  // the layout's own start
  free->FoldLayout->UnfoldImmediately();
  EXPECT_EQ(ShadowState(*free), "UnfoldIdle");
  EXPECT_FALSE(free->IsShadowAnimationPending());
  auto* stack = eng::LayoutRect::Of(free->FoldLayout->GetSceneObject());
  // Corner 0 gives the bottom edge, and y grows upwards: a smaller value means the stack reaches
  // further down, and folding makes the value rise.
  const auto stackBottom = [&] { return stack->WorldCorners()[0].y; };
  // The shadows' edge is read once before the fold, and every comparison below uses this fixed
  // value.
  const float shadowBottom = free->ShadowRoot->WorldCorners()[0].y;
  ASSERT_LT(stackBottom(), shadowBottom) << "unfolded, the stack reaches below the shadows";

  free->FoldLayout->Fold();
  // The pending flag is raised by the call to Fold itself, before a frame has run; the completion
  // is then left to the checks of later frames.
  EXPECT_TRUE(free->IsShadowAnimationPending());
  // Frames alone, without the tab's update: the stack moves by its tween.
  const auto frames = [&](const std::function<bool()>& until) {
    // The limit of 600 frames keeps a completion that does not come from hanging the test. The
    // condition is asked before each tick and once more after the last one, so a change in the
    // final frame still counts.
    for (int i = 0; i < 600; ++i) {
      if (until()) return true;
      driver_.Tick();
    }
    return until();
  };
  int framesPastWithoutCompletion = 0;
  ASSERT_TRUE(frames([&] {
    if (ShadowState(*free) == "FoldComplete") return true;
    // This counts the frames in which the stack is already past the shadows but the completion has
    // not played. One is allowed, because the position can change after that frame's check; a
    // second would mean the completion waits for something else.
    if (stackBottom() > shadowBottom) ++framesPastWithoutCompletion;
    return false;
  }));
  EXPECT_LE(framesPastWithoutCompletion, 1)
      << "the completion plays at the next frame's check once the stack is past";
  EXPECT_GT(stackBottom(), shadowBottom);
  // The completion is tied to the stack's position and not to the end of the tween, so the layout
  // is still folding when it plays.
  EXPECT_EQ(free->FoldLayout->GetState(), State::Folding) << "while the stack still moves";
  ASSERT_TRUE(Settles([&] { return free->FoldLayout->GetState() == State::Fold; }));
  EXPECT_EQ(ShadowState(*free), "FoldComplete") << "no idle state after the completion";

  free->FoldLayout->Unfold();
  ASSERT_TRUE(Settles([&] { return free->FoldLayout->GetState() == State::Unfold; }));
  EXPECT_EQ(ShadowState(*free), "UnfoldComplete");
  EXPECT_FALSE(free->IsShadowAnimationPending());

  // An immediate fold moves nothing past the shadows, so no completion can be triggered and the
  // idle state has to be set directly.
  free->FoldLayout->FoldImmediately();
  EXPECT_EQ(ShadowState(*free), "FoldIdle");
}

// Without a sprite table of its own the icon takes the group icons' table of the out-game
// resources, once, and shows the group's sprite from it.
class LeagueTabGroupIconsTest : public LeagueTabTest {
 protected:
  void BeforeStart() override {
    // The fixture's own icon table is turned off, so the lookup has to go the long way: the
    // settings name a key, the map turns the key into an asset path, and the registry holds the
    // table under that path.
    presetIconTable_ = false;
    table_ = std::make_shared<Corvel::App::Object_Sprite_Path_Scriptable>();
    // The two lists belong together by index: League_Icon_TitleFree leads to g-free-icon and
    // League_Icon_TitleVersus to g-versus-icon. An entry added to one needs its partner at the
    // same place in the other.
    table_->GUIDKeys = {"League_Icon_TitleFree", "League_Icon_TitleVersus"};
    table_->Sprites = {"g-free-icon", "g-versus-icon"};
    eng::AssetRegistry::RegisterBuiltIn<Corvel::App::Object_Sprite_Path_Scriptable>(
        "tables/leaguegroupicons", table_);
    // The registry key is the map's path without the leading assets/resources/ and without the
    // extension. For this table that leaves tables/leaguegroupicons, and the two spellings must
    // agree or the load finds nothing.
    map_.AddModify("g-group-icons",
                   AssetDataMP{"assets/resources/tables/leaguegroupicons.asset", "", "", false});
    // The keys built here must match the table's sprite entries: the name free gives g-free-icon,
    // mapped to icons/free. The order of the names also fixes the order of sprites_, with free at
    // 0 and versus at 1.
    for (const char* name : {"free", "versus"}) {
      auto sprite =
          eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
      eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(std::string("icons/") + name, sprite);
      map_.AddModify(
          std::string("g-") + name + "-icon",
          AssetDataMP{std::string("assets/resources/icons/") + name + ".png", "", "", false});
      sprites_.push_back(sprite);
    }
    Settings<Corvel::App::Resources_Outgame>(R"({"LeagueGroupIcons": "g-group-icons"})");
  }
  // The table and the sprites are kept as members so that the test can compare the very objects
  // the category ends up with, not just their names.
  std::shared_ptr<Corvel::App::Object_Sprite_Path_Scriptable> table_;
  std::vector<std::shared_ptr<eng::Sprite>> sprites_;
};

TEST_F(LeagueTabGroupIconsTest, TheIconComesFromTheGroupIconTableOfTheOutgameResources) {
  LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2)});
  Build();
  auto* free = list_->FindCategory(LeagueGroup::Free);
  auto* versus = list_->FindCategory(LeagueGroup::Versus);
  ASSERT_TRUE(free && versus);
  EXPECT_EQ(free->TitleIconImage->GetSprite(), sprites_[0]);
  EXPECT_EQ(versus->TitleIconImage->GetSprite(), sprites_[1]);
  // The icon's meta component must point at the shared table, which shows where the sprite came
  // from and not merely that the right one is shown.
  auto* meta =
      free->TitleIconImage->GetSceneObject()->GetComponent<Corvel::UIKit::Meta_Corvel_Image>();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->scriptableObject, table_);
}

// Out-game resources that name no group icon table: each category shows with its template's
// icon, and the list goes on to the next category.
class LeagueTabNoGroupIconsTest : public LeagueTabTest {
 protected:
  void BeforeStart() override { presetIconTable_ = false; }
};

TEST_F(LeagueTabNoGroupIconsTest, WithoutAGroupIconTableEveryCategoryStillShowsItsBanners) {
  LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2)});
  Build();
  EXPECT_EQ(Banners(LeagueGroup::Free), std::vector<std::string>{"List_UI_Lobby_League_1"});
  EXPECT_EQ(Banners(LeagueGroup::Versus), std::vector<std::string>{"List_UI_Lobby_League_5"});
  auto* free = list_->FindCategory(LeagueGroup::Free);
  ASSERT_NE(free, nullptr);
  // The sprite stays empty because no table supplied one, while the banners above still appear; a
  // missing icon must not stop the category from being filled.
  EXPECT_EQ(free->TitleIconImage->GetSprite(), nullptr);
}

class LeagueTabFixedUnfoldTest : public LeagueTabTest {
 protected:
  // Both settings are on at once, so the test also shows that the fixed unfold wins over a default
  // of folded.
  void BeforeStart() override {
    Settings<Corvel::App::Settings_Outgame>(
        R"({"League": {"FixUnfold": true, "DefaultFoldValue": true}})");
  }
};

TEST_F(LeagueTabFixedUnfoldTest, EveryCategoryShowsUnfoldedWithoutButtonsOrShadows) {
  LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(3, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2)});
  Build();
  auto* free = list_->FindCategory(LeagueGroup::Free);
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->FoldLayout->GetState(), State::Unfold);
  EXPECT_EQ(Banners(LeagueGroup::Free).size(), 3u);
  // Three banners would normally bring a fold button, as the fold tests show; with the fixed
  // unfold neither button appears.
  EXPECT_FALSE(free->FoldButton->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(free->UnfoldButton->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(free->HasShadow());
  // Unfolding a category that is already open must not wake the shadows: their animator stays in
  // the state it started in and nothing is left pending.
  free->FoldLayout->Unfold();
  driver_.Tick();
  EXPECT_EQ(ShadowState(*free), "Start") << "no completion or idle state";
  EXPECT_FALSE(free->IsShadowAnimationPending());
}

TEST_F(LeagueTabTest, TwoRemovalsHalfASecondApartGiveOneListRefreshASecondAfterTheSecond) {
  LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2)});
  Build();
  const auto& leagues = D::Manager_Client_Info::Instance().LeagueContainer();
  auto listener = list_->Listener().lock();
  ASSERT_NE(listener, nullptr);
  listener->OnRemove(leagues->GetLeagueInfo(1));
  Frames(0.5);
  listener->OnRemove(leagues->GetLeagueInfo(5));
  // The emptied versus category went back to the pool at once.
  EXPECT_EQ(list_->FindCategory(LeagueGroup::Versus), nullptr);
  EXPECT_EQ(leagues->GetLeagueInfo(5), nullptr);
  // Counted from the first removal, this reaches about 1.4 seconds. A refresh tied to the first
  // removal would have gone out at 1.0, but the second at 0.5 moved it to 1.5, which the next 0.3
  // seconds pass.
  Frames(0.9);
  EXPECT_TRUE(Requests(kList).empty());
  Frames(0.3);
  ASSERT_TRUE(Settles([&] { return Requests(kList).size() == 1; }));
  // This is longer than the one second delay, so a second refresh left over from either removal
  // would show up in the count.
  Frames(1.5);
  EXPECT_EQ(Requests(kList).size(), 1u);
}

// The lobby torn down around its shown league cards (the tab destroyed with its cards, as a scene
// change destroys it; the object pool's copies destroyed while the tab still lives) leaves every
// league in the client data: only a card's own removal takes a league out.
TEST_F(LeagueTabTest, TheLobbysTeardownLeavesEveryLeagueInTheClientData) {
  struct Case {
    const char* name;
    std::function<void(LeagueTabTest&)> teardown;
  };
  const Case cases[] = {
      {"the tab destroyed",
       [](LeagueTabTest& t) {
         // The pointers are cleared along with the tab, because the loop's end tests tab_ to
         // decide whether there is still something to destroy.
         eng::DestroyImmediate(t.tab_->GetSceneObject());
         t.tab_ = nullptr;
         t.list_ = nullptr;
       }},
      {"the pool's copies destroyed first",
       [](LeagueTabTest& t) {
         // A refresh gives the cards back to the pool and takes them again; showing one
         // league fewer leaves a copy waiting in the pool, the one that showed league 2.
         t.LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
                        LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2),
                        LeagueRecord(6, S::LEAGUE_CATEGORY::BASIC, 2)});
         t.tab_->RefreshUI();
         // All four leagues go back into the client data without a redraw. League 2 must be there
         // for the final check to mean anything, and its spare card must stay in the pool to be
         // destroyed there.
         t.LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
                        LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
                        LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2),
                        LeagueRecord(6, S::LEAGUE_CATEGORY::BASIC, 2)});
         eng::SceneObject* pool =
             Util::ObjectPool::Manager_Game_Object_Pool::Instance()->GetSceneObject();
         // Four cards were shown and three are now in use, so one is left in the pool; the
         // argument true includes inactive objects. A failed assert here leaves just this lambda,
         // not the whole test.
         ASSERT_EQ(pool->GetComponentsInChildren<L::List_UI_Lobby_League>(true).size(), 1u);
         eng::DestroyImmediate(pool);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
                 LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
                 LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2),
                 LeagueRecord(6, S::LEAGUE_CATEGORY::BASIC, 2)});
    Build();
    tab_->OnSelected(L::LobbyTab::SelectType::Script);
    ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
    ASSERT_EQ(Banners(LeagueGroup::Free).size(), 2u);
    ASSERT_EQ(Banners(LeagueGroup::Versus).size(), 2u);
    c.teardown(*this);
    // The ticks let work that the teardown put off to a later frame run before the client data is
    // looked at.
    driver_.Tick(2);
    const auto& leagues = D::Manager_Client_Info::Instance().LeagueContainer();
    for (int32_t id : {1, 2, 5, 6}) EXPECT_NE(leagues->GetLeagueInfo(id), nullptr) << id;
    // In the pool case the tab is still alive and has to go before the next round builds another;
    // in the first case the pointer is already null.
    if (tab_) eng::DestroyImmediate(tab_->GetSceneObject());
    tab_ = nullptr;
    list_ = nullptr;
  }
}

TEST_F(LeagueTabTest, EachLeagueKindOpensItsPopupAndTheFirstFriendsActionShowsTheRules) {
  Build();
  struct Case {
    const char* name;
    S::LEAGUE_CATEGORY category;
    const char* popup;
    bool withListener;
  };
  // The table splits the kinds in two: practice and friends open the shared rules popup without
  // listener or data, while the other three open popups of their own with both.
  const Case cases[] = {
      {"practice", S::LEAGUE_CATEGORY::PRACTICE, "g-rules", false},
      {"friends", S::LEAGUE_CATEGORY::FRIENDS, "g-rules", false},
      {"spin and go", S::LEAGUE_CATEGORY::SPIN_N_GO, "g-spin", true},
      {"free roll", S::LEAGUE_CATEGORY::FREE_ROLL, "g-freeroll", true},
      {"basic", S::LEAGUE_CATEGORY::BASIC, "g-reward", true},
  };
  auto listener = list_->Listener().lock();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag is reset in every round, so finding it true afterwards proves that this round's
    // popup set it. Practice sets it too, although the flag is named after friends battles.
    D::Manager_Client_Info::Instance().Info_User_Local().SetIsFriendsBattleUse(false);
    auto league = D::LeagueInfo::Create(rt::New<S::League>(LeagueRecord(7, c.category)),
                                        rt::DateTime::UtcNow());
    listener->OnClicked_OpenLeaguePopup(league);
    auto popups = UIManager::Instance()->GetOpenedPopup();
    ASSERT_EQ(popups.size(), 1u);
    // A find result of 0 means the name starts with the expected key, which leaves room for
    // anything appended to it.
    EXPECT_EQ(popups[0]->GetSceneObject()->Name().find(c.popup), 0u);
    const UIParams& params = *popups[0]->Params;
    EXPECT_EQ(params.ContainsKey("OnClickListener"), c.withListener);
    EXPECT_EQ(params.ContainsKey("Data"), c.withListener);
    if (!c.withListener) {
      EXPECT_EQ(params["Command"].Get<L::LeagueList::RulesCommand>(),
                L::LeagueList::RulesCommand::None);
      EXPECT_EQ(params["RuleType"].Get<S::LEAGUE_CATEGORY>(), c.category);
      EXPECT_TRUE(D::Manager_Client_Info::Instance().Info_User_Local().IsFriendsBattleUse());
    }
    // The popups are cleared so that the next round again finds exactly one open.
    UIManager::Instance()->Clear(true);
  }
  // Creating a room: the rules first, the room popup next time.
  D::Manager_Client_Info::Instance().Info_User_Local().SetIsFriendsBattleUse(false);
  auto friends = D::LeagueInfo::Create(
      rt::New<S::League>(LeagueRecord(8, S::LEAGUE_CATEGORY::FRIENDS)), rt::DateTime::UtcNow());
  // The same call is made twice with the same league. The first finds the flag unset, shows the
  // rules and sets it; the second therefore goes straight to the room popup.
  for (const char* popup : {"g-rules", "g-create"}) {
    SCOPED_TRACE(popup);
    listener->OnClicked_CreateRoom(friends);
    auto popups = UIManager::Instance()->GetOpenedPopup();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->GetSceneObject()->Name().find(popup), 0u);
    EXPECT_TRUE(popups[0]->Params->ContainsKey("Data"));
    UIManager::Instance()->Clear(true);
  }
  // Joining a room: the rules first (command JoinRoom), then the join popup, for friends leagues
  // only.
  D::Manager_Client_Info::Instance().Info_User_Local().SetIsFriendsBattleUse(false);
  auto practice = D::LeagueInfo::Create(
      rt::New<S::League>(LeagueRecord(9, S::LEAGUE_CATEGORY::PRACTICE)), rt::DateTime::UtcNow());
  // A practice league is used on purpose: the rules come before the check of the category, so with
  // the flag unset even a league without rooms shows them. The second call, with the flag set,
  // reaches that check and opens nothing.
  listener->OnClicked_JoinRoom(practice);
  auto rules = UIManager::Instance()->GetOpenedPopup();
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0]->GetSceneObject()->Name().find("g-rules"), 0u);
  const UIParams& ruleParams = *rules[0]->Params;
  EXPECT_EQ(ruleParams["Command"].Get<L::LeagueList::RulesCommand>(),
            L::LeagueList::RulesCommand::JoinRoom);
  EXPECT_EQ(ruleParams["RuleType"].Get<S::LEAGUE_CATEGORY>(), S::LEAGUE_CATEGORY::PRACTICE);
  UIManager::Instance()->Clear(true);
  listener->OnClicked_JoinRoom(practice);
  EXPECT_TRUE(UIManager::Instance()->GetOpenedPopup().empty())
      << "a practice league has no room to join";
  listener->OnClicked_JoinRoom(friends);
  auto join = UIManager::Instance()->GetOpenedPopup();
  ASSERT_EQ(join.size(), 1u);
  EXPECT_EQ(join[0]->GetSceneObject()->Name().find("g-join"), 0u);
  EXPECT_TRUE(join[0]->Params->ContainsKey("OnClickListener"));
  UIManager::Instance()->Clear(true);
}

TEST_F(LeagueTabTest, PlayRaisesTheEnterGameEventFromTheLeagueTab) {
  auto handler = std::make_shared<EnterGame>();
  auto* events = Ev::Manager_Event::Instance();
  // The queue has to accept and handle events, with the handler registered, before the banner is
  // tapped; otherwise the enter event would not reach the handler.
  events->SetCanRaiseEvent(true);
  events->RegisterEventHandler(Ev::Event_Enter_Game::kClassName, handler);
  events->StartHandleEvent();
  LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
               LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2)});
  Build();
  auto* category = list_->FindCategory(LeagueGroup::Versus);
  ASSERT_NE(category, nullptr);
  auto* banner = dynamic_cast<L::List_UI_Lobby_League*>(category->FoldLayout->GetAt(0));
  ASSERT_NE(banner, nullptr);
  banner->OnClicked_EnterGame();
  // The event travels through the queue, so the handler is waited for instead of being checked
  // right after the tap.
  ASSERT_TRUE(Settles([&] { return !handler->entered.empty(); }));
  // The entry joins the league's id and the place the game was entered from; league 5 is the only
  // banner of the versus group.
  EXPECT_EQ(handler->entered, std::vector<std::string>{"5 LeagueTab"});
}

// --- owners destroyed from inside ---

TEST_F(LeagueTabTest, ATabDestroyedFromInsideItsCallsOrWhileItRefreshesStopsThere) {
  struct Case {
    const char* name;
    // Each case receives the destroy step and decides when it runs, directly or from a callback
    // the tab itself calls. In the second kind the tab's code is still on the call stack when the
    // tab goes.
    std::function<void(LeagueTabTest&, std::function<void()> destroy)> run;
  };
  const Case cases[] = {
      {"in a refresh's completion",
       [](LeagueTabTest& t, std::function<void()> destroy) { t.tab_->RefreshAll(destroy); }},
      {"while the light lobby record is out",
       [](LeagueTabTest& t, std::function<void()> destroy) {
         t.tab_->RefreshAll(nullptr);
         destroy();
       }},
      {"in the league type's listener",
       [](LeagueTabTest& t, std::function<void()> destroy) {
         t.tab_->OnLeagueTypeChanged().AddListener([destroy](LeagueType) { destroy(); });
         t.tab_->GemButton->OnClick().Invoke();
       }},
      {"while the league list's removal refresh is out",
       [](LeagueTabTest& t, std::function<void()> destroy) {
         auto listener = t.list_->Listener().lock();
         listener->OnRemove(D::Manager_Client_Info::Instance().LeagueContainer()->GetLeagueInfo(1));
         // 1.2 seconds pass the one second delay after a removal, so the list's request has been
         // started by the time the tab is destroyed.
         t.Frames(1.2);
         destroy();
       }},
      {"in a fold state listener while the list rebuilds",
       [](LeagueTabTest& t, std::function<void()> destroy) {
         // The listener sits on the fold layout, so the rebuild itself triggers the destruction:
         // the list disappears while RefreshUI is still working through its categories.
         t.list_->FindCategory(LeagueGroup::Free)
             ->FoldLayout->OnStateChanged()
             .AddListener([destroy](State) { destroy(); });
         t.tab_->RefreshUI();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
                 LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
                 LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2)});
    Build();
    tab_->OnSelected(L::LobbyTab::SelectType::Script);
    ASSERT_TRUE(Settles([&] { return !tab_->IsRefreshing(); }));
    // The watching pointer turns false once its object is destroyed, which a raw pointer could not
    // show.
    eng::ObjPtr<L::League_UI_Lobby_Tab> watched(tab_);
    bool destroyed = false;
    c.run(*this, [this, &destroyed] {
      // A listener can fire more than once, and the teardown may raise it again, so the flag is
      // set before the destruction and later calls return at once.
      if (destroyed || !tab_) return;
      destroyed = true;
      eng::DestroyImmediate(tab_->GetSceneObject());
      tab_ = nullptr;
      list_ = nullptr;
    });
    EXPECT_TRUE(TickUntil([&] { return destroyed; }));
    EXPECT_FALSE(watched);
    // Answers still on their way now arrive for a tab that is gone. Waiting for them here makes a
    // callback that still touches the tab fail in this round and not in a later one.
    EXPECT_TRUE(Settle()) << "the calls out when the tab went come back";
    // The tap in the listener case put up a touch block, and no refresh is left to end it, so it
    // has to go with the tab.
    EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
    tab_ = nullptr;
  }
}

}  // namespace league_tab_test

namespace league_tab_test {

// The first opening of a special product's or a bundle's popup is reported to the server once;
// other kinds and later openings report nothing.
TEST_F(LeagueTabTest, TheFirstOpeningOfAProductPopupIsReportedOnce) {
  Answer("ILobbyService/ProductExposure", S::Base_Response{});
  Answer("ILobbyService/ProductBundleExposure", S::Base_Response{});
  auto& info = D::Manager_Client_Info::Instance();
  // The product gets id 31 and the bundle id 32. Both are opened below under the same popup type,
  // so the id alone decides which of the two reports is sent.
  S::dashboard_product product;
  product.product_id = 31;
  info.Container_Special_Product_Info()->Apply(rt::New<S::dashboard_product>(product));
  S::dashboard_product_bundle bundle;
  bundle.bundle_id = 32;
  bundle.bundle_type = S::PRODUCT_BUNDLE_TYPE::SEQUENTIAL;
  S::bundle_element bought, next;
  // The bundle is sequential: product 5 is already bought and product 6 is the one that can be
  // bought next. The report must name that next one, so it reads [32,6] and not [32,5].
  bought.product_id = 5;
  bought.sequential_status = S::PURCHASE_STATUS::PURCHASED;
  next.product_id = 6;
  next.sequential_status = S::PURCHASE_STATUS::PURCHASABLE;
  bundle.bundleElement = rt::NList<S::bundle_element>(std::vector<S::bundle_element>{bought, next});
  info.Container_Special_Bundle_Offer_Info()->Apply(rt::New<S::dashboard_product_bundle>(bundle));
  auto& popups = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance();
  // Openings remembered from before would count as earlier ones and suppress the reports, so the
  // memory is emptied first.
  popups.ClearCachedInfo();
  for (int i = 0; i < 2; ++i) {
    popups.SetOpenedPopup(D::LobbyEventPopupType::SpecialProduct, 31);
    popups.SetOpenedPopup(D::LobbyEventPopupType::SpecialProduct, 32);
    // This reuses id 31 under another popup type. If the type were ignored, the product would be
    // reported again or by the wrong kind of opening.
    popups.SetOpenedPopup(D::LobbyEventPopupType::Mission_Event, 31);
  }
  ASSERT_TRUE(Settles([&] {
    return !Requests("ILobbyService/ProductExposure").empty() &&
           !Requests("ILobbyService/ProductBundleExposure").empty();
  }));
  // The wait above ends as soon as both reports are in; these frames leave time for a duplicate
  // from the second round to arrive before the exact lists are compared.
  Frames(0.3);
  EXPECT_EQ(Requests("ILobbyService/ProductExposure"), std::vector<std::string>{"31"});
  EXPECT_EQ(Requests("ILobbyService/ProductBundleExposure"), std::vector<std::string>{"[32,6]"});
}

}  // namespace league_tab_test
