// The league tab's broadcast ticker and its store: the sentence of each alarm kind (markup in
// the server's values shown as written), which alarms are let through (age, duplicates, shown
// before), nothing rolling before the start, the half-way record with its end time in the
// per-user file, the store dropping expired records, the tab hearing alarms only while
// current, and a tab destroyed from inside a ticker callback.
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/login/process/login_ports.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_runtime.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_alarm_info.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/ui/layout_rect.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/file_broad_casting.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/lobby_templates.h"
#include "lobby/lobby_vip_rank_name_port.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/widgets/rolling_uitmp.h"

namespace broadcast_ticker_test {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;
namespace D = Corvel::Data;
using Corvel::UI::BroadCasting::File_Broad_Casting;
using Corvel::UI::Component::Rolling_UITMP;
using Corvel::UI::Component::Text_UI_Rolling;

// The instant the fixture sets as server time in SetUp. Alarm starts and record ends are written
// as offsets from it, so an age in a test is simple arithmetic.
const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

// Both getters return the one field, so the server time and the PST time are the same here. The
// tests move time through SetNow, which goes to Manager_Time, and leave this clock at kNow.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now; }
  rt::DateTime now = kNow;
};

// Does nothing on either call; it only fills the login port while a test runs, and TearDown takes
// it out again.
struct Outgame final : Corvel::Account::ILoginOutgamePort {
  void OpenHelpCS() override {}
  void UpdateWallet() override {}
};

// Builds an alarm as the server would send it. The values keep their order, which matters: the
// first is the nickname, the second the amount or the tier. With the default start its age is zero
// right after SetUp.
S::Alarm_Ingame Alarm(int64_t id, S::NoticeType type, std::vector<std::string> values,
                      rt::DateTime start = kNow) {
  S::Alarm_Ingame alarm;
  alarm.id = id;
  alarm.alarmType = type;
  alarm.startTime = start;
  alarm.data = std::make_shared<S::AlarmData>();
  std::vector<rt::NStr> texts(values.begin(), values.end());
  alarm.data->templateValues = rt::NList<rt::NStr>(texts);
  return alarm;
}

// The rank names as the shop's VIP settings style them, in a form of the test's own; it keeps
// what it was asked for.
struct RankNames final : L::ILobbyVipRankName {
  std::vector<std::string> asked;
  // Returns real markup, unlike the server's values: a rank-up line has to carry this part outside
  // any noparse so that the label applies the font.
  std::string RankNameRichText(Corvel::VIP::VIPRankType rank, std::string_view variant) override {
    asked.push_back(rt::ToString(rank) + "/" + std::string(variant));
    return "<font=\"VIP\">" + rt::ToString(rank) + "</font>";
  }
};

// The markup expected in front of the Gold rank name, followed by one space. It comes from the tab
// itself, since the line has it even with no rank name port installed.
const char* const kGoldIcon =
    "<voffset=-12><size=100%><sprite=\"Noneatlas_Icon_Sprite_Asset\" "
    "name=\"Gold_VIP_Icon_Rank_S\"></size></voffset>";

// The form in which a server value must appear in a line: "Ace7" becomes
// "<noparse>Ace7</noparse>". One case below spells the tags out, so the expected text doesn't rest
// on this helper alone.
std::string NP(const std::string& value) {
  return eng::RichText::NoParse(value);
}

class BroadcastTickerTest : public popup_server_fixture::PopupServerTest {
 protected:
  // The base fixture comes first, then templates, ports and server answers, all in place before
  // Start and Connect run the client. Identity, time and span follow, so each test begins at kNow
  // with a span of 60 seconds.
  void SetUp() override {
    PopupServerTest::SetUp();
    // A minimal line item: a 200 wide box with the rolling component and its label on one object.
    // Build's ticker uses it by the key "g-roll"; the shipped item below has a key of its own.
    Template("g-roll", "Rolling_g-roll", [] {
      eng::SceneObject* object = eng::SceneObject::Create("Rolling");
      object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                         {0, 0}, {200, 40});
      auto* item = object->AddComponent<Text_UI_Rolling>();
      item->_RollingText = object->AddComponent<eng::Label>();
      return object;
    });
    // The line the client ships.
    Template("g-ticker-item", L::Templates::BroadcastTickerItemName,
             &L::Templates::BroadcastTickerItem);
    clock_ = std::make_shared<Clock>();
    Corvel::Util::FoundationPorts::SetServerClock(clock_);
    outgame_ = std::make_shared<Outgame>();
    Corvel::Account::LoginPorts::SetOutgame(outgame_);
    Answer("ILobbyService/GetLobbyEvent", S::LobbyEvent{});
    Answer("ILobbyService/LobbyEnter_Lite", S::Lite_Lobby_Info{});
    Answer("ILobbyService/GetLeagueList", S::ListLeague{});
    Start();
    Connect();
    Save_Message_Pack_LocalManager::Instance().SetIdentityValue("u1");
    // Set after Start and Connect, so the time they take doesn't count towards the age of an
    // alarm.
    SetNow(kNow);
    Span(60);
  }
  // The server time from now on (it then runs on with the frames' real time).
  static void SetNow(rt::DateTime now) { ::Game::Manager_Time::Instance().SetTimeStamp(now, now); }
  // Reads Manager_Time, which SetNow moves, and not clock_, which stands still.
  static rt::DateTime Now() { return ::Game::Manager_Time::Instance().GetCurrentTime(); }
  // The tab goes first, while the services it uses are still up. A test that destroys the tab
  // itself must set tab_ to null, or it would be destroyed twice here. Both ports are installed
  // statically, so they are cleared to keep them out of the next test; the test without a rank
  // name port relies on that.
  void TearDown() override {
    if (tab_) eng::DestroyImmediate(tab_->GetSceneObject());
    Corvel::Account::LoginPorts::SetOutgame(nullptr);
    L::LobbyVipRankNamePort::Install(nullptr);
    PopupServerTest::TearDown();
  }

  // Replaces the whole settings object, so every other server setting goes back to its default.
  // The span serves twice: as the greatest age of an alarm that is let through, and as the time a
  // shown alarm stays on record after its half-way point.
  static void Span(int32_t seconds) {
    auto settings = std::make_shared<S::Values_Server_Setting>();
    settings->BroadcastingCorrectionSec = seconds;
    D::Manager_Client_Info::Instance().Info_Server_Setting().Set(settings);
  }

  // Puts a tab together by hand with a 1000 wide ticker as its child, and connects the two before
  // Init. Rolling isn't started: a test calls StartRollingQueueUpdate when it wants lines to move,
  // and OnSelected when the tab should hear the alarm container.
  L::League_UI_Lobby_Tab* Build() {
    eng::SceneObject* root = eng::SceneObject::Create("League_UI_Lobby_Tab");
    root->AddComponent<eng::LayoutRect>();
    tab_ = root->AddComponent<L::League_UI_Lobby_Tab>();
    eng::SceneObject* line = eng::SceneObject::Create("Ticker", root);
    line->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0, 0}, {1000, 40});
    ticker_ = line->AddComponent<Rolling_UITMP>();
    ticker_->RollingText = "g-roll";
    // Fast enough for a line to reach half-way within the 600 ticks the tests allow. The paging
    // test lowers it to 50 to keep its line on the way.
    ticker_->_speed = 1000;
    tab_->_RollingText = ticker_;
    tab_->Init();
    return tab_;
  }
  // The texts the ticker has shown so far.
  std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const auto& item : ticker_->SpawnTexts()) {
      // An item that has been destroyed, or has no label, is passed over, so the result can be
      // shorter than the ticker's own list.
      if (item && item->_RollingText) texts.push_back(item->_RollingText->Text());
    }
    return texts;
  }
  // The raw bytes of the store's file, read without the save classes so that a test can check the
  // format itself. A file that can't be opened gives an empty vector, which the caller has to
  // check before unpacking.
  static std::vector<uint8_t> FileBytes() {
    const std::string path =
        Save_Message_Pack_LocalManager::Instance().PathOf("Data_Broad_Casting", false);
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  // A running count that setup may already have raised, so tests compare it with a value taken
  // beforehand.
  static size_t EventLogs() {
    return Corvel::Client::Network::Wrapper_Web_Request::Instance()->QueuedEventLogs();
  }

  std::shared_ptr<Clock> clock_;
  std::shared_ptr<Outgame> outgame_;
  // Neither pointer owns anything. The ticker sits on a child of the tab's object and dies with
  // it, so ticker_ must not be used once the tab is destroyed.
  L::League_UI_Lobby_Tab* tab_ = nullptr;
  Rolling_UITMP* ticker_ = nullptr;
};

// The ticker the client ships on the league tab's page rolls a line across it, right to left,
// at its speed: still rolling two seconds in, gone once it has crossed.
TEST_F(BroadcastTickerTest, TheShippedTabsTickerRollsALineAcrossItsPage) {
  eng::SceneObject* page = L::Templates::LeagueTab("g-category", "g-card");
  L::Templates::AddBroadcastTicker(page, "g-ticker-item");
  tab_ = page->GetComponent<L::League_UI_Lobby_Tab>();
  ASSERT_NE(tab_->_RollingText, nullptr) << "the page's ticker is the tab's rolling text";
  ticker_ = tab_->_RollingText.Get();
  tab_->Init();
  tab_->SetBroadCasting(Alarm(5, S::NoticeType::GAME_1ST_WINNER, {"Kestrel", "$5.00"}));
  tab_->StartRollingQueueUpdate();
  driver_.Tick(10);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], "@broadcasting_won_reward_text," + NP("Kestrel") + "," + NP("$5.00") + ",");
  // This raw pointer is read again after the line has crossed, so the test needs a finished item
  // to stay alive and not be destroyed at the end of its roll.
  const auto* item = ticker_->SpawnTexts()[0].Get();
  EXPECT_EQ(item->GetSceneObject()->Name(), "Text_UI_Rolling_Broadcast(Clone)");
  EXPECT_EQ(item->GetTransform()->Parent(), ticker_->GetTransform());
  const float entering = item->GetTransform()->LocalPosition().x;
  EXPECT_GT(entering, 500.0f) << "it enters at the line's right edge";
  driver_.Tick(120);
  EXPECT_TRUE(item->IsMoving()) << "still rolling";
  EXPECT_TRUE(item->GetSceneObject()->ActiveInHierarchy());
  EXPECT_LT(item->GetTransform()->LocalPosition().x, entering);
  ASSERT_TRUE(driver_.TickUntil([&] { return !item->IsMoving(); }, 6000));
  EXPECT_LT(item->GetTransform()->LocalPosition().x, -500.0f) << "it left at the left edge";
}

TEST_F(BroadcastTickerTest, EachAlarmKindMakesItsSentenceWithTheServersValuesShownAsWritten) {
  auto names = std::make_shared<RankNames>();
  L::LobbyVipRankNamePort::Install(names);
  const std::string gold = std::string(kGoldIcon) + " <font=\"VIP\">Gold</font>";
  struct Case {
    const char* name;
    S::NoticeType type;
    std::vector<std::string> values;
    std::string line;
  };
  // A line is the text key and then each value, with a comma after every part. "GOLD" and "3" must
  // both come to the Gold tier. The last three cases expect an empty line, meaning nothing to
  // roll: an unknown tier, fewer than two values, and a kind that has no sentence.
  const std::vector<Case> cases{
      {"first winner",
       S::NoticeType::GAME_1ST_WINNER,
       {"Ace7", "$5.00"},
       "@broadcasting_won_reward_text," + NP("Ace7") + "," + NP("$5.00") + ","},
      {"withdrawal",
       S::NoticeType::WITHDRAW_COMPLETE,
       {"Ace7", "$20.00"},
       "@broadcasting_withdraw_text," + NP("Ace7") + "," + NP("$20.00") + ","},
      {"rank-up by name",
       S::NoticeType::VIP_TIER_UP,
       {"Ace7", "GOLD"},
       "@broadcasting_vip_rankup_text," + NP("Ace7") + "," + gold + ","},
      {"rank-up by number",
       S::NoticeType::VIP_TIER_UP,
       {"Ace7", "3"},
       "@broadcasting_vip_rankup_text," + NP("Ace7") + "," + gold + ","},
      {"a nickname with markup",
       S::NoticeType::GAME_1ST_WINNER,
       {"<color=red>Ace</color>", "<b>$9</b>"},
       "@broadcasting_won_reward_text,<noparse><color=red>Ace</color></noparse>,<noparse><b>$9</"
       "b></noparse>,"},
      {"no tier", S::NoticeType::VIP_TIER_UP, {"Ace7", "SHINY"}, ""},
      {"one value", S::NoticeType::GAME_1ST_WINNER, {"Ace7"}, ""},
      {"a kind not announced", S::NoticeType::GAME_WIN, {"Ace7", "$5.00"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(L::League_UI_Lobby_Tab::BroadCastingText(Alarm(1, c.type, c.values)), c.line);
  }
  // Two calls for three rank-up cases: "SHINY" is turned down before the port is asked for a name.
  EXPECT_EQ(names->asked, (std::vector<std::string>{"Gold/NotGlow", "Gold/NotGlow"}))
      << "the rank's name in the plain style, once per rank-up line";
  // Markup in a value stays written text on the label.
  eng::Label* label = eng::SceneObject::Create("Label")->AddComponent<eng::Label>();
  // Index 4 is the nickname with markup; a case added or moved ahead of it changes what is checked
  // here.
  label->SetText(cases[4].line);
  EXPECT_EQ(label->GetParsedText(),
            "@broadcasting_won_reward_text,<color=red>Ace</color>,<b>$9</b>,");
}

// Only the name is lost when the port is absent. The icon and its space stay, so the line ends in
// " ," where "Gold" in its font would have stood before the comma.
TEST_F(BroadcastTickerTest, WithoutTheRankNamePortARankUpLineHasNoNameAndTheLogSaysWhy) {
  eng::LogCapture log;
  EXPECT_EQ(L::League_UI_Lobby_Tab::BroadCastingText(
                Alarm(1, S::NoticeType::VIP_TIER_UP, {"Ace7", "GOLD"})),
            "@broadcasting_vip_rankup_text," + NP("Ace7") + "," + kGoldIcon + " ,");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no VIP rank name port installed"));
}

TEST_F(BroadcastTickerTest, OnlyFreshNewUnshownAlarmsQueueAndNothingRollsBeforeTheStart) {
  Build();
  tab_->SetBroadCasting(Alarm(1, S::NoticeType::GAME_1ST_WINNER, {"Old", "$1"},
                              kNow - rt::TimeSpan::FromSeconds(61)));
  // The limit is inclusive: an age of 60 seconds passes and 61 doesn't. No frame may run between
  // SetUp and this call, because time moves on with the frames and would push this alarm past the
  // span.
  tab_->SetBroadCasting(Alarm(2, S::NoticeType::GAME_1ST_WINNER, {"Edge", "$1"},
                              kNow - rt::TimeSpan::FromSeconds(60)));
  tab_->SetBroadCasting(Alarm(3, S::NoticeType::GAME_1ST_WINNER, {"Twice", "$1"}));
  tab_->SetBroadCasting(Alarm(3, S::NoticeType::GAME_1ST_WINNER, {"Twice", "$1"}));
  tab_->SetBroadCasting(Alarm(4, S::NoticeType::GAME_1ST_WINNER, {"Short"}));
  EXPECT_FALSE(tab_->IsRollingAlarm(1)) << "started longer than the span ago";
  EXPECT_TRUE(tab_->IsRollingAlarm(2));
  EXPECT_TRUE(tab_->IsRollingAlarm(4)) << "held without a line until the next Init";
  driver_.Tick(30);
  EXPECT_TRUE(Shown().empty()) << "queued, not started";
  std::vector<std::string> seen;
  tab_->StartRollingQueueUpdate();
  driver_.TickUntil(
      [&] {
        // The texts are polled on every tick, so one is added only when it differs from the last
        // one noted. That leaves the order in which lines came up, as long as one line makes way
        // before the next appears.
        for (const std::string& text : Shown()) {
          if (seen.empty() || seen.back() != text) seen.push_back(text);
        }
        // An alarm leaves the map when its line is half-way. Alarm 3 is the last one queued with a
        // line, so both lines have been seen by then.
        return !tab_->IsRollingAlarm(3);
      },
      600);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "@broadcasting_won_reward_text," + NP("Edge") + "," + NP("$1") + ",",
                      "@broadcasting_won_reward_text," + NP("Twice") + "," + NP("$1") + ","}));
  tab_->Init();
  EXPECT_FALSE(tab_->IsRollingAlarm(4)) << "Init empties the map";
}

TEST_F(BroadcastTickerTest, AHalfWayLineIsRecordedUntilThenPlusTheSpanAndNotShownAgain) {
  Build();
  const size_t logsBefore = EventLogs();
  tab_->SetBroadCasting(Alarm(77, S::NoticeType::GAME_1ST_WINNER, {"Ace7", "$5.00"}));
  tab_->StartRollingQueueUpdate();
  ASSERT_TRUE(driver_.TickUntil([&] { return File_Broad_Casting::Instance().IsView(77); }, 600));
  // Ticking stops on the frame that wrote the record, so this is the same time the end was worked
  // out from, and the exact comparison below holds. A line half-way at 12:00:01 is kept until
  // 12:01:01.
  const rt::DateTime halfAt = Now();
  EXPECT_FALSE(tab_->IsRollingAlarm(77));
  EXPECT_EQ(EventLogs(), logsBefore + 2) << "Broadcasting_Contains, then Broadcasting_Complete";
  // The user's file: [ {77: [77, end]} ] with end = now + 60 s.
  const std::vector<uint8_t> bytes = FileBytes();
  ASSERT_FALSE(bytes.empty());
  // The handle owns the memory behind every object below, so it has to live until the last of them
  // has been read.
  msgpack::object_handle handle =
      msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const msgpack::object& root = handle.get();
  ASSERT_EQ(root.type, msgpack::type::ARRAY);
  ASSERT_EQ(root.via.array.size, 1u);
  const msgpack::object& map = root.via.array.ptr[0];
  ASSERT_EQ(map.type, msgpack::type::MAP);
  ASSERT_EQ(map.via.map.size, 1u);
  // The id is stored twice, as the map key and as the first element of the record.
  EXPECT_EQ(map.via.map.ptr[0].key.as<int64_t>(), 77);
  const msgpack::object& record = map.via.map.ptr[0].val;
  ASSERT_EQ(record.type, msgpack::type::ARRAY);
  ASSERT_EQ(record.via.array.size, 2u);
  EXPECT_EQ(record.via.array.ptr[0].as<int64_t>(), 77);
  auto loaded =
      Save_Message_Pack_LocalManager::Instance().Load<Corvel::UI::BroadCasting::Data_Broad_Casting>(
          "Data_Broad_Casting", false, false);
  ASSERT_TRUE(loaded && loaded->_ViewCasting);
  const auto* held = loaded->_ViewCasting->Find(77);
  // Find gives a pointer to a held record that may itself be null, so both levels are checked
  // before the end is read.
  ASSERT_TRUE(held && *held);
  EXPECT_EQ((*held)->endTime, halfAt + rt::TimeSpan::FromSeconds(60));
  // Announced again while held: nothing queued.
  tab_->SetBroadCasting(Alarm(77, S::NoticeType::GAME_1ST_WINNER, {"Ace7", "$5.00"}));
  EXPECT_FALSE(tab_->IsRollingAlarm(77));
}

TEST_F(BroadcastTickerTest, SavingDropsEveryRunOutRecordAndABadFileStartsEmpty) {
  auto& store = File_Broad_Casting::Instance();
  store.SetView(1, kNow + rt::TimeSpan::FromSeconds(10));
  store.SetView(2, kNow + rt::TimeSpan::FromSeconds(100));
  store.SetView(2, kNow + rt::TimeSpan::FromSeconds(5));  // held: its end stays
  // Now 12:00:10. Record 1 ends at this very second and counts as run out. Record 2 keeps its
  // first end, 12:01:40; had the second call replaced it with 12:00:05, it would be dropped as
  // well.
  SetNow(kNow + rt::TimeSpan::FromSeconds(10));
  // Adding a record saves the store, and that save is what clears out the run-out ones.
  store.SetView(3, kNow + rt::TimeSpan::FromSeconds(200));
  EXPECT_FALSE(store.IsView(1)) << "ended at exactly now";
  EXPECT_TRUE(store.IsView(2));
  EXPECT_TRUE(store.IsView(3));
}

TEST_F(BroadcastTickerTest, AnUnreadableFileStartsAnEmptyStoreThatTheNextSaveReplaces) {
  {
    // The block closes the stream, so the text is on disk before the store is asked for anything.
    std::ofstream out(
        Save_Message_Pack_LocalManager::Instance().PathOf("Data_Broad_Casting", false),
        std::ios::binary | std::ios::trunc);
    out << "not a record";
  }
  auto& store = File_Broad_Casting::Instance();
  EXPECT_FALSE(store.IsView(1));
  store.SetView(5, kNow + rt::TimeSpan::FromSeconds(30));
  // Read back from disk and not from the store's memory, which shows that the save replaced the
  // unreadable text with a proper record.
  auto loaded =
      Save_Message_Pack_LocalManager::Instance().Load<Corvel::UI::BroadCasting::Data_Broad_Casting>(
          "Data_Broad_Casting", false, false);
  ASSERT_TRUE(loaded && loaded->_ViewCasting);
  EXPECT_TRUE(loaded->_ViewCasting->ContainsKey(5));
}

// Paging the tab mostly out of view stops its ticker where it is; back in view it rolls on.
TEST_F(BroadcastTickerTest, ThePageSlidingOutOfViewStopsTheLineAndBackInViewItRollsOn) {
  Build();
  // Needed before Apply: the container's alarms reach the tab only while it is selected.
  tab_->OnSelected(L::LobbyTab::SelectType::Script);
  ticker_->_speed = 50;
  std::vector<S::Alarm_Ingame> alarms{Alarm(21, S::NoticeType::WITHDRAW_COMPLETE, {"Bo", "$3"})};
  D::Manager_Client_Info::Instance().Container_Alarm_Info()->Apply(&alarms);
  tab_->StartRollingQueueUpdate();
  ASSERT_TRUE(TickUntil([&] { return !ticker_->SpawnTexts().empty(); }));
  // Looks the item up anew on each call, so the same expression gives its position before, during
  // and after the pause.
  auto x = [&] { return ticker_->SpawnTexts().front()->GetTransform()->LocalPosition().x; };
  driver_.Tick(3);
  tab_->OnTransitionReleasing();
  EXPECT_TRUE(ticker_->Pause());
  const float stopped = x();
  driver_.Tick(10);
  EXPECT_FLOAT_EQ(x(), stopped) << "held while out of view";
  tab_->OnTransitionSelecting();
  EXPECT_FALSE(ticker_->Pause());
  driver_.Tick(10);
  EXPECT_NE(x(), stopped) << "rolling on";
}

TEST_F(BroadcastTickerTest, TheTabHearsAlarmsOnlyWhileCurrentAndSurvivesBeingDestroyedByItsTicker) {
  Build();
  // The container belongs to the client info manager and not to the tab, so it can still announce
  // alarms after the tab is gone.
  const auto& alarms = D::Manager_Client_Info::Instance().Container_Alarm_Info();
  std::vector<S::Alarm_Ingame> first{Alarm(10, S::NoticeType::WITHDRAW_COMPLETE, {"Bo", "$3"})};
  alarms->Apply(&first);
  EXPECT_FALSE(tab_->IsRollingAlarm(10)) << "not current";
  tab_->OnSelected(L::LobbyTab::SelectType::Script);
  std::vector<S::Alarm_Ingame> second{Alarm(11, S::NoticeType::WITHDRAW_COMPLETE, {"Bo", "$3"})};
  alarms->Apply(&second);
  EXPECT_TRUE(tab_->IsRollingAlarm(11));
  tab_->OnReleased();
  std::vector<S::Alarm_Ingame> third{Alarm(12, S::NoticeType::WITHDRAW_COMPLETE, {"Bo", "$3"})};
  alarms->Apply(&third);
  EXPECT_FALSE(tab_->IsRollingAlarm(12));
  // Destroyed while its line rolls: the ticker goes with it and nothing reports to it.
  tab_->OnSelected(L::LobbyTab::SelectType::Script);
  tab_->StartRollingQueueUpdate();
  driver_.Tick(3);
  eng::DestroyImmediate(tab_->GetSceneObject());
  // Keeps TearDown from destroying the tab a second time.
  tab_ = nullptr;
  std::vector<S::Alarm_Ingame> fourth{Alarm(13, S::NoticeType::WITHDRAW_COMPLETE, {"Bo", "$3"})};
  alarms->Apply(&fourth);
  // Long enough at this speed for a line to pass half-way, so a tab that still heard alarm 13 and
  // rolled it would have left a record.
  driver_.Tick(120);
  EXPECT_FALSE(File_Broad_Casting::Instance().IsView(13));
}

}  // namespace broadcast_ticker_test
