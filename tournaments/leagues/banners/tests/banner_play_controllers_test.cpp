// The league banner's play button, lock and badge as the banner shows them: the free button
// waiting for the next advert entry, the spin-and-go cycle by league and advert count, the
// time-guaranteed wait, the advert-entry price, the lock by level or maintenance, and the
// badge by label, end and extra rooms with its unknown-question log.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/league_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "events/queue/manager_event.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_lobby_event.h"
#include "net/protocol/lobby_records.h"
#include "testing/event_queue_snapshot.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "tournaments/leagues/banners/banner_play_controllers.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/meta_corvel_image.h"

namespace banner_play_controllers_test {

namespace S = Corvel::Shared;
using namespace Corvel::UI::LeagueList;

// Stamps the game clock and is the default time for LeagueInfo::Create. The badge test moves the
// latter an hour back to get a league that has run out.
const rt::DateTime kNowUtc{2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc};

// Returns the key followed by its values, so "lobby_banner_lock_text" with the level 5 reads
// "lobby_banner_lock_text 5". Expected texts thus show both the key chosen and the value passed.
struct KeyStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override { return std::string(key); }
  std::string GetString(std::string_view key, std::span<const rt::FormatArg> values) override {
    std::string out(key);
    for (const rt::FormatArg& value : values)
      rt::FormatListTo(out, rt::Culture::Invariant(), " {0}", &value, 1);
    return out;
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Set takes a listener, but these tests read the controllers' state and parts, so the calls are
// dropped.
struct NoListener final : IEventListener {
  void OnStartRemove(const LeagueRef&) override {}
  void OnRemove(const LeagueRef&) override {}
  void OnClicked_EnterGame(const LeagueRef&) override {}
  void OnClicked_OpenLeaguePopup(const LeagueRef&) override {}
  void OnUnlock(const LeagueRef&) override {}
  void OnClicked_CreateRoom(const LeagueRef&) override {}
  void OnClicked_JoinRoom(const LeagueRef&) override {}
};

// A sprite table recording the names asked for; it lists none, so the image keeps its picture.
struct NamesAsked final : Corvel::Util::ISpritePathTable {
  std::string GetGUID(std::string_view name) const override {
    asked.emplace_back(name);
    return "";
  }
  // Mutable because GetGUID is const in the interface and still has to record the name.
  mutable std::vector<std::string> asked;
};

// Prepares the shared services that the controllers read: texts, clock, currency and the account's
// local keys. Several of them are single instances that outlive a test, so SetUp stamps the clock
// again and a test writes the keys it depends on itself.
class BannerPlayControllersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application is pointed at this test's temporary folder first, before the managers below
    // are used.
    eng::RunConfig config;
    config.data_folder = data_.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyStrings>());
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    Game::Manager_Time::Instance().SetTimeStamp(kNowUtc, rt::DateTime(2026, 3, 10, 13, 0, 0));
    // The account is applied before a test writes any local key, so the keys written later belong
    // to this account.
    S::Info_Account account;
    account.accountUlid = "01BANNER";
    Keys().ApplyInfo_Account(account);
    root_ = eng::SceneObject::Create("Banner");
    listener_ = std::make_shared<NoListener>();
    driver_.SetStep(0.1);
  }
  void TearDown() override { eng::DestroyImmediate(root_); }
  static Corvel::Data::Info_User_Local& Keys() {
    return Corvel::Data::Manager_Client_Info::Instance().Info_User_Local();
  }
  // The game clock's time. Deadlines are built from it, so "ten seconds from now" is measured on
  // the clock that the controllers compare with.
  static rt::DateTime Now() { return Game::Manager_Time::Instance().GetCurrentTime(); }

  // Costs 10 gems unless told otherwise, so a test of a cash or free league passes 0 for the gems.
  // Entry is marked available, which leaves the case under test as the reason for a button that is
  // off.
  static LeagueRef League(S::LEAGUE_CATEGORY category, int32_t id = 7,
                          rt::Decimal cash = rt::Decimal::Zero, int32_t gem = 10) {
    auto record = rt::New<S::League>();
    record->Id = id;
    record->Category = category;
    record->Capacity = 5;
    record->EntryFeeCash = cash;
    record->EntryFeeGem = gem;
    record->IsAvailableEntry = true;
    return Corvel::Data::LeagueInfo::Create(record, kNowUtc);
  }
  eng::SceneObject* Node(const char* name) { return eng::SceneObject::Create(name, root_); }
  // Makes an object under the root with a rect and a T, and returns the T. The object owns the
  // component, so a caller keeps only a pointer that is valid until TearDown or an earlier
  // destruction.
  template <class T>
  T* Part(const char* name) {
    eng::SceneObject* object = Node(name);
    object->AddComponent<eng::LayoutRect>();
    return object->AddComponent<T>();
  }
  // Fills in the play button's parts and has to run before Set, which writes to them. It may run
  // more than once in a test: each call makes new objects, and the controllers hold pointers and
  // do not look parts up by name.
  void Build(PlayButtonController& play) {
    play.Root = Node("Root");
    play.FreeButton = Part<eng::Button>("Free");
    play.FreeTimer = Part<Component_Corvel_Timer>("FreeTimer");
    play.CashButton = Part<eng::Button>("Cash");
    play.CashTimer = Part<Component_Corvel_Timer>("CashTimer");
    play.SpinGoCashTimer = Part<Component_Corvel_Timer>("SpinGoTimer");
    play.SpinGoCashTimerPanel = Node("SpinGoPanel");
    play.CashWatchAdButton = Node("WatchAd");
    play.CashWatchAdPrice = Part<eng::Label>("Price");
    play.GemButton = Part<eng::Button>("Gem");
    play.GemTimer = Part<Component_Corvel_Timer>("GemTimer");
  }

  // Declared first, so it is destroyed last and the folder outlasts the other members.
  testing_support::TempDataFolder data_;
  eng::SceneObject* root_ = nullptr;
  std::shared_ptr<NoListener> listener_;
  testing_support::FrameDriver driver_;
};

TEST_F(BannerPlayControllersTest, AUsedFreeEntryWaitsForTheNextAdvertAndLooksAgainASecondAfterIt) {
  PlayButtonController play;
  Build(play);
  auto league = League(S::LEAGUE_CATEGORY::FREE_ENTRY, 7, rt::Decimal::Zero, 0);
  auto entry = rt::New<S::Info_Free_Entry>();
  // The one free entry of the day is used (1 of 1). Three advert entries are allowed, but the next
  // opens only in ten seconds, so for now nothing can be entered and the status is NoFreeEntry.
  entry->freeEntryDaily = 1;
  entry->userFreeEntryCount = 1;
  entry->adsEntryDaily = 3;
  entry->nextAvilableAdsTime = Now() + rt::TimeSpan::FromSeconds(10);
  league->Value()->Info_Free_Entry = entry;
  play.Set(league, listener_);
  EXPECT_EQ(play.CurrentStatus, Status::NoFreeEntry);
  EXPECT_FALSE(play.FreeButton->Interactable());
  driver_.Tick(105);  // 10.5 s
  EXPECT_FALSE(play.FreeButton->Interactable()) << "the timer runs a second past the advert time";
  // The timer is set to 11 s for an advert time 10 s away: at 10.5 s it still runs, at 11.5 s it
  // has ended.
  driver_.Tick(10);  // 11.5 s
  // Nobody called Set again. The end of the timer makes the controller work out its status anew,
  // and now the advert entry is open.
  EXPECT_EQ(play.CurrentStatus, Status::AdsEntry);
  EXPECT_TRUE(play.FreeButton->Interactable());
}

TEST_F(BannerPlayControllersTest, TheSpinAndGoButtonFollowsItsLeaguesCountersAndAdverts) {
  struct Case {
    int32_t league;
    int32_t adverts;
    bool enabled;
    bool panel;
  };
  // With one battle counted, the button stays on for 0 or 1 adverts and goes off at 2. The time
  // panel shows in the first state and the wait timer in the second. The same limit is checked for
  // both leagues.
  for (const Case& c :
       {Case{2001016, 0, true, true}, Case{2001016, 1, true, true}, Case{2001016, 2, false, false},
        Case{2001017, 1, true, true}, Case{2001017, 2, false, false}}) {
    SCOPED_TRACE(std::to_string(c.league) + " adverts " + std::to_string(c.adverts));
    // League 2001016 reads the keys ending in 1001016, and league 2001017 those ending in 1001017.
    const bool two = c.league == 2001016;
    // The other league's set is full, so only the league's own counters can give the result.
    Keys().SetLeagueSpinGoBattleCountID1001016(two ? 1 : 0);
    Keys().SetLeagueSpinGoWatchAdCountID1001016(two ? c.adverts : 2);
    // An opening ten minutes ahead keeps the counts as written. One already passed would set them
    // back to 0 and turn the button on in each row.
    Keys().SetLeagueSpinGoNextOpenTimeID1001016(two ? Now() + rt::TimeSpan::FromMinutes(10)
                                                    : rt::DateTime::MinValue());
    // The mirror of the three keys above. All six are written in each row, because the keys keep
    // their values from one row to the next.
    Keys().SetLeagueSpinGoBattleCountID1001017(two ? 0 : 1);
    Keys().SetLeagueSpinGoWatchAdCountID1001017(two ? 2 : c.adverts);
    Keys().SetLeagueSpinGoNextOpenTimeID1001017(two ? rt::DateTime::MinValue()
                                                    : Now() + rt::TimeSpan::FromMinutes(10));
    PlayButtonController play;
    Build(play);
    play.Set(League(S::LEAGUE_CATEGORY::SPIN_N_GO, c.league, rt::Decimal(2), 0), listener_);
    EXPECT_EQ(play.CurrentStatus, Status::Cash);
    EXPECT_EQ(play.CashButton->Interactable(), c.enabled);
    EXPECT_EQ(play.SpinGoCashTimerPanel->ActiveSelf(), c.panel);
    EXPECT_EQ(play.CashTimer->GetSceneObject()->ActiveSelf(), !c.enabled)
        << "the wait timer while both adverts are used";
  }
}

TEST_F(BannerPlayControllersTest, APassedNextOpeningResetsBothSpinAndGoCounts) {
  Keys().SetLeagueSpinGoBattleCountID1001017(1);
  Keys().SetLeagueSpinGoWatchAdCountID1001017(2);
  // One battle and two adverts would turn the button off, as the previous test shows. The opening
  // a minute ago is what makes the difference here.
  Keys().SetLeagueSpinGoNextOpenTimeID1001017(Now() - rt::TimeSpan::FromMinutes(1));
  PlayButtonController play;
  Build(play);
  play.Set(League(S::LEAGUE_CATEGORY::SPIN_N_GO, 2001017, rt::Decimal(5), 0), listener_);
  // Read from the keys and not from the controller: Set has to store the zeros, not merely treat
  // the old counts as expired.
  EXPECT_EQ(Keys().LeagueSpinGoBattleCountID1001017(), 0);
  EXPECT_EQ(Keys().LeagueSpinGoWatchAdCountID1001017(), 0);
  EXPECT_TRUE(play.CashButton->Interactable());
}

TEST_F(BannerPlayControllersTest,
       ATimeGuaranteedLeagueWaitsOneSecondPastItsEndAndAnAdvertEntryShowsItsPrice) {
  PlayButtonController play;
  Build(play);
  auto league = League(S::LEAGUE_CATEGORY::TIME_GUARANTEED, 7, rt::Decimal(3), 0);
  // An end 90 s away gives a timer of 91 s. After 905 ticks (90.5 s) the button is still off, and
  // ten ticks later (91.5 s) it is on without another Set.
  league->FriendLeagueEndTimeUtc = Now() + rt::TimeSpan::FromSeconds(90);
  play.Set(league, listener_);
  EXPECT_FALSE(play.CashButton->Interactable());
  driver_.Tick(905);  // 90.5 s
  EXPECT_FALSE(play.CashButton->Interactable()) << "a timer of 91 s";
  driver_.Tick(10);
  EXPECT_TRUE(play.CashButton->Interactable());

  // A second controller with its own parts, so nothing the first one showed can satisfy these
  // checks.
  PlayButtonController ads;
  Build(ads);
  ads.Set(League(S::LEAGUE_CATEGORY::ADS_ENTRY, 8, rt::Decimal(2), 0), listener_);
  EXPECT_TRUE(ads.CashButton->Interactable());
  EXPECT_TRUE(ads.CashWatchAdButton->ActiveSelf());
  // The expected text comes from the same formatting helper, so this pins the amount that is shown
  // and leaves the format itself to the helper.
  EXPECT_EQ(ads.CashWatchAdPrice->Text(),
            Corvel::Util::Extension::ToCashText(rt::Decimal(2), true));
}

TEST_F(BannerPlayControllersTest, TheLockShowsBelowTheUnlockLevelAndForMaintenance) {
  struct Case {
    int32_t userLevel;
    bool maintenance;
    LockController::eLockState state;
    const char* icon;
  };
  // The unlock level is 5. A user at exactly 5 is let in and one at 4 is not. At level 9
  // maintenance still locks the league, so a sufficient level does not lift it.
  for (const Case& c :
       {Case{5, false, LockController::eLockState::None, ""},
        Case{4, false, LockController::eLockState::Level, "Lock_Common_Icon"},
        Case{9, true, LockController::eLockState::Maintenance, "Common_Icon_Maintenance"}}) {
    SCOPED_TRACE(c.userLevel);
    LockController lock;
    lock.Root = Node("Lock");
    lock.Text = Part<eng::Label>("LockText");
    lock.Icon = Part<eng::Image>("LockIcon");
    auto table = std::make_shared<NamesAsked>();
    // The icon's sprite is looked up through this component's table, so the recording table sees
    // the name the lock asks for.
    lock.Icon->GetSceneObject()
        ->AddComponent<Corvel::UIKit::Meta_Corvel_Image>()
        ->scriptableObject = table;
    // Given before Set, which compares it with the league's unlock level.
    lock.SetUserLevel(c.userLevel);
    auto league = League(S::LEAGUE_CATEGORY::BASIC);
    league->Value()->UnlockLevel = 5;
    league->Value()->IsMaintenance = c.maintenance;
    lock.Set(league, listener_);
    EXPECT_EQ(lock.LockState(), c.state);
    EXPECT_EQ(lock.IsLocked(), c.state != LockController::eLockState::None);
    if (c.state != LockController::eLockState::None) {
      EXPECT_EQ(lock.IconName(), c.icon);
      // The whole list is compared, so a second request or one for another icon would fail as
      // well.
      EXPECT_EQ(table->asked, std::vector<std::string>{c.icon}) << "the icon asked for its sprite";
    } else {
      EXPECT_TRUE(table->asked.empty());
    }
    if (c.state == LockController::eLockState::Level) {
      // The text names the level that is needed, 5, and not the user's own 4.
      EXPECT_EQ(lock.Text->Text(), "lobby_banner_lock_text 5");
      // CanUnlock judges the level it is handed. It answers for 5 while the lock itself still
      // stands at the user's level of 4.
      EXPECT_TRUE(lock.CanUnlock(5));
    }
  }
}

TEST_F(BannerPlayControllersTest, TheBadgeFollowsTheLabelTheEndAndTheExtraRooms) {
  struct Case {
    const char* name;
    int32_t label;
    int32_t extra;
    bool ended;
    Status status;
    std::string text;
  };
  // Labels 0 and 7 show nothing by themselves. With 3 extra rooms, the league with label 7 does
  // get a badge, which reads the room count. The "timer ended" row has label 1 and still shows
  // nothing, because its time is over.
  const Case cases[] = {
      {"label 7", 7, 0, false, Status::NoLabel, ""},
      {"label 0", 0, 0, false, Status::NoLabel, ""},
      {"timer ended", 1, 0, true, Status::NoLabel, ""},
      {"rookie", 2, 0, false, Status::NormalLabel, "lobby_banner_rookie_text"},
      {"extra rooms", 7, 3, false, Status::ExtraCountLabel, "lobby_banner_extra_text 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BadgeController badge;
    badge.Root = Node("Badge");
    badge.NormalRoot = Node("Normal");
    badge.ExtraCountRoot = Node("Extra");
    badge.NormalText = Part<eng::Label>("NormalText");
    badge.ExtraCountText = Part<eng::Label>("ExtraText");
    // Built here and not with the League helper, because the time handed to Create differs between
    // the rows.
    auto record = rt::New<S::League>();
    record->Id = 7;
    record->Category = S::LEAGUE_CATEGORY::BASIC;
    record->LableUi = c.label;
    record->ExtraRoomCount = c.extra;
    // Counted from the time given to Create. The ended league was created an hour ago, so its 60
    // seconds ran out 59 minutes ago; the others have the full minute left.
    record->RemainSec = 60;
    auto league = Corvel::Data::LeagueInfo::Create(
        record, c.ended ? kNowUtc - rt::TimeSpan::FromHours(1) : kNowUtc);
    badge.Set(league, listener_);
    EXPECT_EQ(badge.CurrentStatus, c.status);
    EXPECT_EQ(badge.Root->ActiveSelf(), c.status != Status::NoLabel);
    if (c.status == Status::NormalLabel) {
      EXPECT_EQ(badge.NormalText->Text(), c.text);
    }
    if (c.status == Status::ExtraCountLabel) {
      EXPECT_EQ(badge.ExtraCountText->Text(), c.text);
    }
  }
}

TEST_F(BannerPlayControllersTest, AQuestionOnABadgeWithoutADescriptionLogsTheLeague) {
  BadgeController badge;
  badge.Root = Node("Badge");
  // The id is 42 and not the default 7, so the logged message has to take it from this league.
  auto league = League(S::LEAGUE_CATEGORY::BASIC, 42);
  league->Value()->LableUi = 2;
  badge.Set(league, listener_);
  // Starts after Set, so the message found can only come from the press.
  eng::LogCapture logs;
  badge.OnClickedQuestion();
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "LeagueList : Confirm League Setting (ID=42)"));
}

// The cash button waits out the league's guaranteed second behind its timer: once the timer runs
// out, a controller still there turns the button on, and one gone before is not reached (the
// banner keeps what it showed).
TEST_F(BannerPlayControllersTest, AControllerGoneBeforeItsTimerEndsIsNotReached) {
  for (const bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "the controller kept" : "the controller gone");
    auto play = std::make_unique<PlayButtonController>();
    Build(*play);
    // The button belongs to the banner and not to the controller, so this pointer still reaches it
    // after the controller is gone.
    const eng::ObjPtr<eng::Button> cash = play->CashButton;
    auto league = League(S::LEAGUE_CATEGORY::TIME_GUARANTEED, 7, rt::Decimal(3), 0);
    // One second to the end gives a timer of two seconds. The 30 ticks below are three seconds,
    // enough for it to run out.
    league->FriendLeagueEndTimeUtc = Now() + rt::TimeSpan::FromSeconds(1);
    play->Set(league, listener_);
    ASSERT_FALSE(cash->Interactable()) << "the button waits behind its timer";
    // Destroys the controller alone. Its timers are components on the banner's objects and go on
    // running, so their end must not call back into the freed controller.
    if (!kept) play.reset();
    driver_.Tick(30);  // the timer on the banner runs out
    EXPECT_EQ(cash->Interactable(), kept);
  }
}

// A multi-round event running now whose league-play round earns 3 points in league 7.
void EventForLeagueSeven(bool showAmount, bool grandPrizeCollected = false) {
  // The event has two records: a master that holds the running time, the rounds and the grand
  // prize, and one round that names the league and its points. The round points at its master by
  // index 5.
  S::Mission_Event master;
  master.eventIndex = 5;
  master.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
  master.eventStartTime = kNowUtc.AddDays(-1);
  master.eventEndTime = kNowUtc.AddDays(1);
  // A collected grand prize means the last round is reached (3 of 3) and the master is marked
  // received. Otherwise the event is at round 1 of 3.
  master.multiRoundCurrent = grandPrizeCollected ? 3 : 1;
  master.multiRoundMax = 3;
  master.isReceived = grandPrizeCollected;
  master.resourceName = rt::NStr(std::string("Candy"));
  S::Mission_Event round;
  round.eventIndex = 51;
  round.masterEvent = 5;
  // The round's type decides whether the mark shows the points: a league-play round does, this
  // other type does not, although both carry the same reward of 3.
  round.eventType = showAmount ? S::EVENT_GOAL_TYPE::LEAGUEPLAY : S::EVENT_GOAL_TYPE::WIN_PRIZE_GEM;
  // The goal value is the league's id as text and matches the id 7 of the leagues these tests
  // build.
  round.goalValue = rt::NStr(std::string("7"));
  round.eventEndTime = kNowUtc.AddDays(1);
  S::ItemTypeValue points;
  points.type = S::REWARD_TYPE::EVENTPOINT;
  points.value = rt::Decimal(3);
  round.rewards = std::vector<S::ItemTypeValue>{points};
  const auto& missions =
      Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  // The container is shared by the whole run, so events from an earlier call are removed before
  // the new pair goes in.
  missions->Clear();
  const rt::NList<S::Mission_Event> list(std::vector<S::Mission_Event>{master, round});
  missions->Apply(&list);
  // Works out again which leagues belong to an event, now that the missions have changed. The
  // tests raise the announcement themselves.
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance().RefreshEventLeagueInfo(false);
}

// The mark shows for an event's league with its points when the event says so, follows the
// lobby-event service's refreshes from Set until Reset, hides its icon without an icon asset,
// and a press queues the event's popup at the head of the queue only while the grand prize
// is open.
TEST_F(BannerPlayControllersTest,
       TheMultiEventMarkShowsTheEventsPointsFollowsRefreshesAndQueuesItsPopup) {
  auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
  events->Init();
  events->SetCanRaiseEvent(true);
  auto& lobbyEvents = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance();
  // Drops what an earlier test left in the service, so the first Set really finds no event.
  lobbyEvents.ClearCachedInfo();
  MultiEventController mark;
  mark.Root = Node("Root");
  mark.Icon = Part<eng::Image>("Icon");
  mark.Text = Part<eng::Label>("Text");
  mark.OpenEventPopupButton = Part<eng::Button>("Open");
  // Hides the mark, as no event names this league, but subscribes it all the same. That is why the
  // announcement below can show it without another Set.
  mark.Set(League(S::LEAGUE_CATEGORY::BASIC, 7), listener_);
  EXPECT_FALSE(mark.Root->ActiveSelf()) << "no event yet";

  EventForLeagueSeven(true);
  lobbyEvents.OnRefreshEventLeagueInfo().Invoke();
  EXPECT_TRUE(mark.Root->ActiveSelf());
  // The master's index and not the round's 51: the popup is opened for the event as a whole.
  EXPECT_EQ(mark.EventIndex(), 5);
  EXPECT_TRUE(mark.Text->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(mark.Text->Text(), "x3");
  EXPECT_FALSE(mark.Icon->GetSceneObject()->ActiveSelf()) << "no icon asset";
  EXPECT_EQ(mark.IconResourceName(), "") << "a missing icon is looked for again";

  // Set again subscribes once: one announcement refreshes once (the amount follows it).
  mark.Set(League(S::LEAGUE_CATEGORY::BASIC, 7), listener_);
  EventForLeagueSeven(false);
  lobbyEvents.OnRefreshEventLeagueInfo().Invoke();
  EXPECT_FALSE(mark.Text->GetSceneObject()->ActiveSelf()) << "the event shows no amount";

  mark.OpenEventPopupButton->OnClick().Invoke();
  EXPECT_EQ(testing_support::QueuedEvents(),
            (std::vector<std::string>{"Popup_Reserve_Lobby_Event"}));
  // Empties the queue, so the check after the next press cannot see this popup.
  events->CancelAll();

  EventForLeagueSeven(true, true);
  mark.OnClickedOpenEventPopup();
  EXPECT_TRUE(testing_support::QueuedEvents().empty()) << "the grand prize is collected";

  // After Reset the mark no longer follows the service.
  EventForLeagueSeven(true);
  // The event for league 7 is open again, so a mark that still listened would turn its root on.
  // The root is switched off by hand first to make that visible.
  mark.Reset();
  mark.Root->SetActive(false);
  lobbyEvents.OnRefreshEventLeagueInfo().Invoke();
  EXPECT_FALSE(mark.Root->ActiveSelf());
  // The event manager is shared too, so raising events is turned off again for the tests that
  // follow.
  events->SetCanRaiseEvent(false);
}

// A mark destroyed by an earlier listener of the same announcement is not refreshed.
TEST_F(BannerPlayControllersTest, AMultiEventMarkDestroyedDuringAnAnnouncementIsLeftAlone) {
  auto& lobbyEvents = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance();
  EventForLeagueSeven(true);
  auto mark = std::make_unique<MultiEventController>();
  // Keeps the root within reach once the mark is gone.
  eng::ObjPtr<eng::SceneObject> root(Node("Root"));
  // Kept in a variable because removing it needs the same handler. It refers to the local `mark`,
  // so it must leave the shared event before this test ends.
  auto first = rt::Event<>::Handler([&] { mark.reset(); });
  // Added before the mark's Set subscribes, so it runs first and destroys the mark while the
  // announcement is still going round.
  lobbyEvents.OnRefreshEventLeagueInfo() += first;
  mark->Root = root;
  mark->Set(League(S::LEAGUE_CATEGORY::BASIC, 7), listener_);
  // The event would show the mark for league 7, so Set has turned the root on. Switched off here,
  // it would come on again if the destroyed mark were refreshed.
  root->SetActive(false);
  lobbyEvents.OnRefreshEventLeagueInfo().Invoke();
  EXPECT_EQ(mark, nullptr);
  EXPECT_FALSE(root->ActiveSelf()) << "the gone mark did nothing";
  lobbyEvents.OnRefreshEventLeagueInfo() -= first;
  // A second announcement, now without the handler, shows that the gone mark left nothing behind
  // in the event that would still be called.
  lobbyEvents.OnRefreshEventLeagueInfo().Invoke();
}

}  // namespace banner_play_controllers_test
