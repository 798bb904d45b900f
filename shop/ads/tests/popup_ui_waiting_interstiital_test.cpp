// The interstitial popup on the real window stack with the advertising stand-in scripted: its
// sequence of interstitials one frame apart, its result, its opening through the client
// data's popup port, the league entry gate that opens it, and openers and stacks that go away
// while it shows.
#include "shop/ads/popup_ui_waiting_interstiital.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/client/client_ports.h"
#include "data/client/game_info.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "engine/tasks/forget.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "services/client_data_ports.h"
#include "services/manager_advertisement.h"
#include "shop/ads/ad_popup_templates.h"
#include "shop/ads/tests/ads_popup_fixture.h"

namespace Corvel::UI::Popup {
namespace {

using Plugins::InterstitialAdPlacement;

// A clock that stands still, so the league gate does not depend on the day the test runs. Pacific
// time is taken as a plain eight hours behind: 08:00 UTC gives 00:00 on the same date.
class FixedServerClock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override {
    return rt::DateTime(2026, 12, 30, 8, 0, 0, rt::DateTimeKind::Utc);
  }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime().AddHours(-8); }
};

class WaitingInterstitialTest : public ads_popup_fixture::AdsPopupTest {
 protected:
  void SetUp() override {
    AdsPopupTest::SetUp();
    // The GUID is the link between template and opener: Open below and the ports built in the
    // tests must all use "g-window" to find this asset.
    Template("g-window", "Popup_UI_Waiting_Interstiital",
             &Corvel::UI::Popup::Templates::WaitingInterstitial);
    Start();
  }
  static UIManager& Manager() { return *UIManager::Instance(); }

  Popup_UI_Waiting_Interstiital* Open(InterstitialAdPlacement placement, int32_t count) {
    UIParams params;
    params.Set(Popup_UI_Waiting_Interstiital::PLACEMENT, placement);
    params.Set(Popup_UI_Waiting_Interstiital::SHOWCOUNT, count);
    return Manager().Add<Popup_UI_Waiting_Interstiital>("g-window", eUILayer::BASE, &params);
  }
  // Compares addresses without reading the popup, so it can also be asked about one that has
  // closed. It is true only for the topmost window; a popup covered by another would count as not
  // open.
  bool IsOpen(const Popup_UI_Waiting_Interstiital* popup) {
    return popup && Manager().GetLastUIBase() == popup;
  }

 public:
  UIManager& Stack() { return Manager(); }
};

TEST_F(WaitingInterstitialTest, ItShowsItsCountOneFrameApartAndClosesWithTrue) {
  struct Case {
    int count;
    std::deque<bool> shown;  // the stand-in's answers; a failed one still counts
  };
  const Case cases[] = {{0, {}}, {1, {true}}, {2, {true, true}}, {3, {false, true, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ads_->results = c.shown;
    ads_->placementsRequested.clear();
    auto* popup = Open(InterstitialAdPlacement::enter_cash_league, c.count);
    ASSERT_NE(popup, nullptr);
    auto result = popup->GetResultAsync();
    // With a count of 0 the loop below does not run, so this tick is what lets the yielded task go
    // on to the close.
    if (c.count == 0) driver_.Tick();  // closes at the next task run
    // The first interstitial is requested inside Open, before any tick, and each tick brings the
    // next. With a count of 3, frames 0, 1 and 2 therefore see 1, 2 and 3 requests.
    for (int frame = 0; frame < c.count; ++frame) {
      EXPECT_EQ(ads_->placementsRequested.size(), static_cast<std::size_t>(frame + 1))
          << "frame " << frame;
      EXPECT_TRUE(IsOpen(popup));
      EXPECT_FALSE(result.IsCompleted());
      driver_.Tick();
    }
    ASSERT_TRUE(driver_.TickUntil([&] { return result.IsCompleted(); }, 5));
    EXPECT_TRUE(result.GetResult());
    EXPECT_FALSE(IsOpen(popup));
    // The parentheses build c.count copies of 4; a count of 0 gives an empty list, so no advert
    // may have been requested.
    EXPECT_EQ(ads_->placementsRequested, std::vector<int32_t>(c.count, 4));
  }
}

TEST_F(WaitingInterstitialTest, TheBackKeyNeverClosesIt) {
  // The advert is held so that the popup has a reason to stay open; otherwise it could close by
  // itself and hide what the back key does.
  ads_->holdRequests = true;
  auto* popup = Open(InterstitialAdPlacement::enter_gem_league, 1);
  Manager().SendBackButtonsUIBase();
  driver_.Tick();
  EXPECT_TRUE(IsOpen(popup));
  EXPECT_TRUE(ads_->Release(true));
  driver_.Tick();
  EXPECT_FALSE(IsOpen(popup));
  EXPECT_TRUE(popup->Result());
}

TEST_F(WaitingInterstitialTest, ThePortOpensItWithThePlacementAndCountAndAnswersItsResult) {
  ads_->holdRequests = true;
  WaitingInterstitialPopupPort port([] { return std::string("g-window"); });
  auto result = port.Open(InterstitialAdPlacement::enter_gem_league, 2);
  auto* popup = Manager().GetLastUIBase<Popup_UI_Waiting_Interstiital>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetParam<InterstitialAdPlacement>("PLACEMENT"),
            InterstitialAdPlacement::enter_gem_league);
  EXPECT_EQ(popup->GetParam<int32_t>("SHOWCOUNT"), 2);
  // One request only, although the count is 2: the second waits until the first has been answered,
  // even if that answer is false.
  EXPECT_EQ(ads_->placementsRequested, (std::vector<int32_t>{3}));
  EXPECT_TRUE(ads_->Release(false));
  driver_.Tick();
  EXPECT_TRUE(ads_->Release(true));
  driver_.Tick();
  ASSERT_TRUE(driver_.TickUntil([&] { return result.IsCompleted(); }, 5));
  EXPECT_TRUE(result.GetResult());

  // No asset behind the catalogue entry: nothing opens and the answer is false.
  WaitingInterstitialPopupPort missing([] { return std::string("g-none"); });
  auto none = missing.Open(InterstitialAdPlacement::enter_gem_league, 1);
  ASSERT_TRUE(none.IsCompleted()) << "at once";
  EXPECT_FALSE(none.GetResult());
}

// The league entry gate, on the real popup and the real platform services.
TEST_F(WaitingInterstitialTest, ALevelFourPlayerSeesTheInterstitialsBeforeTheEntry) {
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedServerClock>());
  Plugins::RegisterClientDataPorts();
  // Set after the platform services are registered, so that the port with the test's GUID is the
  // one in force when the gate opens the popup.
  Data::ClientPorts::SetWaitingInterstitialPopup(
      std::make_shared<WaitingInterstitialPopupPort>([] { return std::string("g-window"); }));
  auto& manager = Data::Manager_Client_Info::Instance();
  // The client info is a shared instance, so anything left by an earlier test is dropped before
  // the level and the currency are applied.
  manager.Reset();
  auto level = rt::New<Shared::InfoLevel>();
  level->level = 4;
  manager.Info_User_Level().Apply(level);
  auto currency = rt::New<Shared::Currency_Info>();
  // 50 gems cover the entry fee of 10, so a lack of gems cannot be what holds back the entry.
  currency->gem = 50;
  manager.Info_User_Currency().Apply(currency);
  auto record = rt::New<Shared::League>();
  record->Id = 1001;
  record->Category = Shared::LEAGUE_CATEGORY::BASIC;
  record->EntryFeeGem = 10;
  auto league =
      Data::LeagueInfo::Create(record, rt::DateTime(2026, 12, 30, 8, 0, 0, rt::DateTimeKind::Utc));

  int entered = 0;
  ads_->holdRequests = true;
  manager.GameInfo().InterstitialAdvertisement([&] { ++entered; }, league, {});
  auto* popup = Manager().GetLastUIBase<Popup_UI_Waiting_Interstiital>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetParam<InterstitialAdPlacement>("PLACEMENT"),
            InterstitialAdPlacement::enter_gem_league);
  EXPECT_EQ(popup->GetParam<int32_t>("SHOWCOUNT"), 1);
  // The entry callback must not run while the advert is still held; it is expected only after the
  // release and the close.
  EXPECT_EQ(entered, 0);
  EXPECT_TRUE(ads_->Release(true));
  EXPECT_TRUE(driver_.TickUntil([&] { return entered == 1; }, 5)) << "entered after the close";
  EXPECT_FALSE(IsOpen(popup));
}

// Both parameters are taken by value so that they live in the coroutine's own frame; references
// could dangle once the caller has gone on during the wait.
eng::task::Task<void> AwaitThen(eng::task::Task<bool> result, std::function<void()> then) {
  co_await std::move(result);
  then();
}

// The opener runs once the popup has closed; it may clear the stack, destroy the popup or
// the window stack itself.
TEST_F(WaitingInterstitialTest, TheOpenerMayDestroyThePopupOrTheStackFromInsideTheClose) {
  struct Case {
    const char* name;
    std::function<void(WaitingInterstitialTest&, Popup_UI_Waiting_Interstiital*)> inClose;
  };
  // The row that destroys the stack comes last, because every row opens its popup through that
  // stack.
  const Case cases[] = {
      {"clears the stack", [](WaitingInterstitialTest& t, auto*) { t.Stack().Clear(true); }},
      {"destroys the popup", [](WaitingInterstitialTest&,
                                auto* popup) { eng::DestroyImmediate(popup->GetSceneObject()); }},
      {"destroys the stack", [](WaitingInterstitialTest& t,
                                auto*) { eng::DestroyImmediate(t.Stack().GetSceneObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_->holdRequests = true;
    auto* popup = Open(InterstitialAdPlacement::enter_cash_league, 1);
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    // The callback refers to closed and c by reference, so the loop waits for closed to reach 1
    // before either goes out of scope.
    eng::task::Forget(AwaitThen(popup->GetResultAsync(), [&, popup] {
      ++closed;
      c.inClose(*this, popup);
    }));
    EXPECT_TRUE(ads_->Release(true));
    EXPECT_TRUE(driver_.TickUntil([&] { return closed == 1; }, 5));
    // One more tick lets whatever is left of the close run after the popup or the stack has been
    // destroyed under it.
    driver_.Tick();
  }
}

// The stack closes the popup while an interstitial shows: the sequence ends there, the opener
// hears false, and the late answer of the interstitial touches nothing.
TEST_F(WaitingInterstitialTest, APopupClosedWhileAnInterstitialShowsEndsItsSequence) {
  ads_->holdRequests = true;
  // The count of 2 matters: after the late release a sequence still alive would ask for a second
  // advert, and the request count would become 2 instead of 1.
  auto* popup = Open(InterstitialAdPlacement::enter_cash_league, 2);
  auto result = popup->GetResultAsync();
  Manager().Clear(true);
  driver_.Tick();
  ASSERT_TRUE(driver_.TickUntil([&] { return result.IsCompleted(); }, 5));
  EXPECT_FALSE(result.GetResult());
  EXPECT_TRUE(ads_->Release(true));
  driver_.Tick(3);
  EXPECT_EQ(ads_->placementsRequested.size(), 1u);
}

// Destroyed while still on the stack, without a close: the opener hears false instead of
// waiting for ever.
TEST_F(WaitingInterstitialTest, APopupDestroyedWhileOpenStillAnswersItsOpener) {
  ads_->holdRequests = true;
  auto* popup = Open(InterstitialAdPlacement::enter_cash_league, 1);
  // The result task must be taken before the popup is destroyed, since the pointer cannot be used
  // afterwards.
  auto result = popup->GetResultAsync();
  eng::DestroyImmediate(popup->GetSceneObject());
  ASSERT_TRUE(driver_.TickUntil([&] { return result.IsCompleted(); }, 5));
  EXPECT_FALSE(result.GetResult());
  // The late answer resumes ShowAd, whose liveness handle is now empty, so it returns before it
  // touches the count.
  EXPECT_TRUE(ads_->Release(true));
  driver_.Tick(2);
}

}  // namespace
}  // namespace Corvel::UI::Popup
