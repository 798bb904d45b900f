// The attendance handler on the real queue over the loopback game server: who sees the
// calendar and when its event completes, the VIP calendar, the claim as the server receives
// it with the state updated in place and the receive times stored, the special box, a claim
// the player may not receive, a refused claim, calendars closed while a claim runs, and the
// shipped calendar's buttons pressed as a player does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/event_handlers/rewards/attendance_handlers.h"
#include "app/event_handlers/tests/handler_fixture.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "events/queue/lobby_start_events.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"
#include "netclient/calls/tests/calls_fixture.h"
#include "services/manager_advertisement.h"
#include "shop/ads/advertising_reward_collection.h"
#include "shop/ads/advertising_reward_collection_templates.h"
#include "testing/thread_gate.h"
#include "tournaments/rewards/attendance_box_reward.h"
#include "tournaments/rewards/attendance_templates.h"
#include "tournaments/rewards/popup_ui_attendance.h"
#include "tournaments/rewards/popup_ui_vip_attendance.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/reward_data.h"

namespace attendance_handler_test {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Corvel::UI::Popup_UI_Attendance;
using Corvel::UI::Popup::AdvertisingRewardCollection;
using Corvel::UI::Popup::VIP::Popup_UI_Vip_Attendance;
using Ev::Handler_Reward_Attendance;

// The claim's route without a leading slash, as Reply and Received take it. A handler set directly
// on rpc_ needs the slash in front.
constexpr const char* kClaim = "ILobbyService/GetReward_Attendance_V2";

// Builds one reward entry; the whole number is turned into the Decimal the record holds.
S::ItemTypeValue Item(S::REWARD_TYPE type, int value) {
  S::ItemTypeValue item;
  item.type = type;
  item.value = rt::Decimal(value);
  return item;
}

// Gives each test a running queue, a fixed clock, scripted adverts and the shipped calendar
// templates. A test normally holds an attendance state, scripts the claim's answer, raises the
// event and then drives the popups, ticking frames until the event completes. The state it holds
// is the same object the handler changes, so results are read straight from it.
class AttendanceHandlerTest : public handler_fixture::HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // The calendar and its claim popup as the client ships them.
    Template("g-attendance", "Popup_UI_Attendance",
             [] { return Corvel::UI::Templates::AttendanceCalendar("g-claim"); });
    Template("g-vip", "Popup_UI_Vip_Attendance",
             [] { return Corvel::UI::Templates::VipAttendanceCalendar("g-claim"); });
    Template("g-claim", "AdvertisingRewardCollection",
             &Corvel::UI::Popup::Templates::RewardClaimPopup);
    Template("g-box", "Box", &Corvel::UI::Templates::AttendanceSpecialBox);
    // Maps the prefab names to the ids registered above. The ids must match, or the calendar and
    // the box would not find their templates.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"Popup_UI_Attendance": "g-attendance", "UIAttendanceSpecialBoxPopup": "g-box",)"
        R"( "m_VIP": {"UIVIPAttendancePopup": "g-vip"}})");
    StartQueue();
    ::Game::Manager_Time::Instance().SetTimeStamp(
        rt::DateTime(2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc),
        rt::DateTime(2026, 3, 10, 13, 0, 0));
    S::Info_Account account;
    account.accountUlid = "01ATTEND";
    Manager_Client_Info::Instance().Info_User_Local().ApplyInfo_Account(account);
    ads_ = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
    // Scripted results stand in for real adverts, so a collect that shows an advert first can go
    // on to the claim popup.
    ads_->rewardedResults = {true, true, true};
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
    // The special box test counts the play requests for this sound.
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT_SPECIALBONUS");
  }

  // Day `today` of template 2, cycle 1, with special rewards after 7, 14 and 28 days.
  static std::shared_ptr<S::Attendance_Basic> Hold(int today, int received, bool enableReceive,
                                                   bool cashToday = false) {
    auto state = std::make_shared<S::Attendance_Basic>();
    state->attandanceTemplate = 2;
    state->attandanceIndex = 1;
    state->attandanceDay = today;
    state->enableReceive = enableReceive;
    // Days received before today's claim. A successful claim adds one: 2 becomes 3, and 13 becomes
    // 14, which is a special reward's key.
    state->specialRewardDays = received;
    state->rewardsInfo.emplace();
    for (int day = 1; day <= 5; ++day) {
      // Days 1 to 5 hold 10 gems each. With cashToday, only today's entry becomes cash: for day 3
      // that leaves gems on days 1, 2, 4 and 5.
      state->rewardsInfo->Add(day, rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{
                                       cashToday && day == today ? Item(S::REWARD_TYPE::CASH, 1)
                                                                 : Item(S::REWARD_TYPE::GEM, 10)}));
    }
    // Left without entries, so an entry for day 3 after a claim can only have come from that
    // claim.
    state->rewardReceived.emplace();
    state->specialRewards.emplace();
    for (int key : {7, 14, 28}) {
      state->specialRewards->Add(key, rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{
                                          Item(S::REWARD_TYPE::GEM, 100)}));
    }
    // The client's data and the test share this one object, which lets a test see changes made in
    // place through the returned pointer.
    Manager_Client_Info::Instance().Info_User_Attendance().Set(state);
    return state;
  }
  // Scripts the reply to the next claim for day 3, the day these tests hold. The rewards are
  // filled in whatever the code is, so a refused claim also proves that they are ignored.
  void AnswerClaim(S::ErrorCode code, bool special = false) {
    S::Reward_Basic_Attendance answer;
    answer.errorCode = code;
    answer.attandanceDay = 3;
    answer.rewards = {Item(S::REWARD_TYPE::GEM, 10)};
    answer.changedCurrency = rt::New<S::Currency_Info>();
    answer.changedCurrency->gem = 510;
    // Only a claim that reaches a special reward carries these; they are what the box shows.
    if (special) answer.specialRewards = {Item(S::REWARD_TYPE::GEM, 100)};
    Reply(kClaim, answer);
  }
  // Raises the event and runs two frames, enough for the calendar to open or for the event to
  // complete when there is nothing to show. Tests therefore look at Shown or IsComplete directly
  // afterwards.
  std::shared_ptr<Ev::Reward_Attendance> Raise(bool todayReceiveCheck) {
    auto event = std::make_shared<Ev::Reward_Attendance>();
    event->TodayReceiveCheck = todayReceiveCheck;
    Events().RaiseEvent(event);
    driver_.Tick(2);
    return event;
  }
  // Null when no calendar is open on the base layer, which tests use as proof that nothing was
  // shown.
  static Popup_UI_Attendance* Shown() {
    return UIManager::Instance()->GetUIBase<Popup_UI_Attendance>(eUILayer::BASE);
  }
  static AdvertisingRewardCollection* Claim() {
    return UIManager::Instance()->GetUIBase<AdvertisingRewardCollection>(eUILayer::BASE);
  }
  // Ticks frames until the condition holds and returns false when the limit is reached. The
  // condition is evaluated repeatedly, so some tests also press buttons inside it.
  bool Until(const std::function<bool()>& condition) {
    return driver_.TickUntilWithin(condition, 20.0);
  }
  // Collects today's reward from the shown calendar through the claim popup.
  bool Collect(bool doubled = false) {
    // Returns false when no calendar is open or the claim popup does not appear in time. It
    // returns once the claim has been pressed, not once it has been answered, so callers wait for
    // the outcome themselves. The doubled flag ends up as the last value of the request.
    Popup_UI_Attendance* calendar = Shown();
    if (!calendar) return false;
    calendar->OnClicked_Collect();
    if (!Until([] { return Claim() != nullptr; })) return false;
    Claim()->Claim(doubled);
    return true;
  }
  // Each claim is rendered as its list of values: template, cycle, day, given up, doubled. So
  // [2,1,3,false,true] is a doubled claim for day 3 of template 2, cycle 1, that is not given up.
  std::vector<std::string> ClaimsSent() {
    std::vector<std::string> sent;
    for (const auto& body : Received(kClaim)) sent.push_back(calls_testing::Render(body));
    return sent;
  }

  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
};

TEST_F(AttendanceHandlerTest, WhoSeesTheCalendarAndWhenItsEventCompletes) {
  // Nothing can be received today, so the lobby entry's check, which Raise(true) switches on, ends
  // the event without a calendar.
  Hold(3, 2, false);
  auto entry = Raise(true);
  EXPECT_TRUE(entry->IsComplete()) << "lobby entry with nothing to receive shows nothing";
  EXPECT_EQ(Shown(), nullptr);

  auto menu = Raise(false);
  ASSERT_NE(Shown(), nullptr) << "the menu opens the calendar whatever today holds";
  EXPECT_FALSE(menu->IsComplete());
  // Removing the calendar is what completes the event; until then it must still be in progress.
  Shown()->Remove();
  EXPECT_TRUE(Until([&] { return menu->IsComplete(); }));

  auto block = rt::New<S::BlockInfo>();
  block->blockType = 3;
  Manager_Client_Info::Instance().Info_User_Block().Set(block);
  // Today's reward can be received and the lobby check is off, so the block alone explains why no
  // calendar opens.
  Hold(3, 2, true);
  auto banned = Raise(false);
  EXPECT_TRUE(banned->IsComplete());
  EXPECT_EQ(Shown(), nullptr) << "a cash-banned user never sees the calendar";
}

TEST_F(AttendanceHandlerTest, TheBookLevelBenefitOpensTheVipCalendar) {
  // The record's own book level drives the looks checked below, while the benefit set next decides
  // that the VIP calendar opens.
  Hold(3, 2, true)->bookLevel = 2;
  auto& vip = Manager_Client_Info::Instance().Info_User_Vip();
  vip.Tier = S::VIP_TIER::GOLD;
  auto benefits = rt::New<S::Benefits_Vip>();
  benefits->attendanceBookLv = 2;
  // The benefits are stored under GOLD, the tier the player was just given, so they are the ones
  // that apply.
  vip.Benefits.Set(S::VIP_TIER::GOLD, benefits);
  S::RedDotInfo dot;
  dot.reddotType = S::RedDotType::VIP_ATTENDANCE_CHANGE;
  // The dot starts at 1, so the 0 expected at the end shows that opening the calendar cleared it.
  dot.reddot = 1;
  Manager_Client_Info::Instance().Apply(std::vector<S::RedDotInfo>{dot});
  Raise(true);
  auto* calendar = UIManager::Instance()->GetUIBase<Popup_UI_Vip_Attendance>(eUILayer::BASE);
  ASSERT_NE(calendar, nullptr);
  // The book level of the record (2): its text, its ribbon and the decoration.
  EXPECT_EQ(calendar->_BookLvText.GetText(), "@vip_attendance_popup_LV2");
  // The ribbons are counted from zero: level 2 lights index 1 and leaves index 0 dark.
  EXPECT_FALSE(calendar->_LevelRibonObjects[0]->ActiveSelf());
  EXPECT_TRUE(calendar->_LevelRibonObjects[1]->ActiveSelf());
  EXPECT_TRUE(calendar->_LevelDecoObject->ActiveSelf());
  EXPECT_EQ(Manager_Client_Info::Instance().Container_Red_Dot_Info()->GetRedDot(
                S::RedDotType::VIP_ATTENDANCE_CHANGE),
            0)
      << "entering clears the attendance-change dot";
}

TEST_F(AttendanceHandlerTest, AClaimUpdatesTheStateInPlaceAndStoresTheReceiveTimes) {
  auto state = Hold(3, 2, true);
  // Sets up the new items' check that ends a collect chain, so NewItemChecked can later tell
  // whether the collect effect ran.
  NewItemWaiting();
  AnswerClaim(S::ErrorCode::SUCCESS);
  auto event = Raise(true);
  ASSERT_TRUE(Collect(true));
  EXPECT_TRUE(Until([&] { return event->IsComplete(); })) << "the claim closes the calendar";
  // The last value is true because the reward was claimed doubled; the fourth is false because the
  // player may receive it.
  EXPECT_EQ(ClaimsSent(), std::vector<std::string>{"[2,1,3,false,true]"});
  EXPECT_FALSE(state->enableReceive);
  EXPECT_EQ(state->attandanceDay, 3);
  // Two days had been received before, and the successful claim makes it three.
  EXPECT_EQ(state->specialRewardDays, 3);
  EXPECT_TRUE(state->rewardReceived->GetValueOrDefault(3, false));
  // Compares the pointers, not the contents: replacing the state with an equal copy would fail
  // here, since other holders of the old object would miss the update.
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Attendance().Get(), state)
      << "the held state is the one changed";
  auto& keys = Manager_Client_Info::Instance().Info_User_Local();
  EXPECT_EQ(keys.AttendanceReceivePSTTime().Date(), rt::DateTime(2026, 3, 10));
  EXPECT_EQ(keys.AttendanceReceiveTime().Date(), rt::DateTime(2026, 3, 10));
  // The collected reward runs its chain, which ends in the new items' check.
  ASSERT_TRUE(
      Until([&] { return Events().CurrentEvent() == nullptr && Events().Stored().empty(); }));
  EXPECT_TRUE(NewItemChecked());
}

TEST_F(AttendanceHandlerTest, TheBoxLevelIsThePositionOfTheDaysReceived) {
  struct Case {
    int daysAfterClaim;
    int level;
  };
  // The keys are 7, 14 and 28, so 14 days give position 1. 15 matches no key and gives 3, the
  // number of keys.
  const Case cases[] = {{7, 0}, {14, 1}, {28, 2}, {15, 3}};
  for (const Case& c : cases) {
    auto state = Hold(3, c.daysAfterClaim, true);
    EXPECT_EQ(Handler_Reward_Attendance::GetBoxLevel(*state), c.level) << c.daysAfterClaim;
  }
  // With 13 days received, this claim brings the count to 14, the second key, and so opens the
  // special box.
  auto state = Hold(3, 13, true);
  AnswerClaim(S::ErrorCode::SUCCESS, true);
  NewItemWaiting();
  auto event = Raise(true);
  ASSERT_TRUE(Collect());
  EXPECT_TRUE(Until([&] { return event->IsComplete(); }));
  EXPECT_EQ(state->specialRewardDays, 14);
  // The day's reward, then the box's: each collect's chain ends in the new items' check.
  ASSERT_TRUE(
      Until([&] { return Events().CurrentEvent() == nullptr && Events().Stored().empty(); }));
  EXPECT_TRUE(NewItemChecked());
  int boxes = 0;
  // Counts each request for the box's sound, so a box played twice fails as surely as one not
  // played at all.
  for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) {
    boxes += request == "play S_BONUSHIT_SPECIALBONUS" ? 1 : 0;
  }
  EXPECT_EQ(boxes, 1);
}

TEST_F(AttendanceHandlerTest, AClaimThePlayerMayNotReceiveIsSkippedAndOffersNothingMoreToday) {
  // Today's reward is cash here, which is what the later ban makes unreceivable; gems would not
  // bring out this case.
  auto state = Hold(3, 2, true, true);
  NewItemWaiting();
  AnswerClaim(S::ErrorCode::SUCCESS);
  auto event = Raise(true);
  ASSERT_NE(Shown(), nullptr);
  // The cash ban comes after the calendar opened: today's cash may not be received.
  auto block = rt::New<S::BlockInfo>();
  block->blockType = 3;
  Manager_Client_Info::Instance().Info_User_Block().Set(block);
  ASSERT_TRUE(Collect());
  // Presses OK on each open box at every check, because a box left open would keep the event from
  // completing.
  EXPECT_TRUE(Until([&] {
    for (auto* box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) box->PressOk();
    return event->IsComplete();
  }));
  // The fourth value is true: the claim is still sent, but as given up.
  EXPECT_EQ(ClaimsSent(), std::vector<std::string>{"[2,1,3,true,false]"});
  EXPECT_FALSE(NewItemChecked()) << "a skipped claim shows no collect effect";
  // A given-up claim does not count as a received day, so the count stays at 2 although the day is
  // closed.
  EXPECT_EQ(state->specialRewardDays, 2);
  EXPECT_FALSE(state->enableReceive) << "the day was answered";

  // The calendar opened again from the held state offers the day no more.
  Manager_Client_Info::Instance().Info_User_Block().Set(nullptr);
  Raise(false);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_FALSE(Shown()->CanGetReward());
  Shown()->OnClicked_Collect();
  // A few frames give a claim popup the time to appear, so its absence below means something.
  driver_.Tick(5);
  EXPECT_EQ(Claim(), nullptr);
  EXPECT_EQ(ClaimsSent().size(), 1u) << "no second claim";
}

TEST_F(AttendanceHandlerTest, ARefusedClaimShowsItsBoxAndStoresNothing) {
  auto state = Hold(3, 2, true);
  auto& keys = Manager_Client_Info::Instance().Info_User_Local();
  // Sets a known starting value, so the comparison at the end shows that the refused claim did not
  // write a receive time.
  keys.SetAttendanceReceiveTime(rt::DateTime::MinValue());
  AnswerClaim(S::ErrorCode::UNKNOWN);
  auto event = Raise(true);
  ASSERT_TRUE(Collect());
  bool boxShown = false;
  // Notes that a box appeared before pressing it away; after the press it could no longer be
  // found.
  EXPECT_TRUE(Until([&] {
    for (auto* box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) {
      boxShown = true;
      box->PressOk();
    }
    return event->IsComplete();
  }));
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(keys.AttendanceReceiveTime(), rt::DateTime::MinValue());
  // The reward can still be received after a refusal, so the player may try the claim again.
  EXPECT_TRUE(state->enableReceive);
  EXPECT_EQ(state->specialRewardDays, 2);
}

TEST_F(AttendanceHandlerTest, ACalendarClosedWhileItsClaimRunsLetsTheClaimFinish) {
  auto state = Hold(3, 2, true);
  NewItemWaiting();
  S::Reward_Basic_Attendance answer;
  // No error code is set here; the expectations below show that this answer is taken as a success.
  answer.attandanceDay = 3;
  answer.rewards = {Item(S::REWARD_TYPE::GEM, 10)};
  // The server answers late, once the player has closed the calendar.
  auto closed = std::make_shared<testing_support::Gate>();
  // Opens the gate when the test ends, even when an ASSERT returns early, so the server's handler
  // is not left waiting. Declared after the gate, it is destroyed before the test's own reference
  // to it.
  testing_support::OpenOnExit release(*closed);
  // The gate is captured by shared reference and the answer is serialized in advance, so the
  // handler does not depend on the test's locals while it waits.
  rpc_.Handle(std::string("/") + kClaim, [closed, body = eng::MessagePackSerializer::Serialize(
                                                      answer)](const testing_support::RpcRequest&) {
    closed->Wait();
    return testing_support::RpcReply{0, "", body};
  });
  auto event = Raise(true);
  Popup_UI_Attendance* calendar = Shown();
  ASSERT_NE(calendar, nullptr);
  // The raw pointer must not be used once the calendar is destroyed; this reference can still be
  // asked whether the object exists.
  eng::ObjPtr<Popup_UI_Attendance> alive(calendar);
  ASSERT_TRUE(Collect());
  // The request must have reached the server before the calendar goes, or the test would close it
  // before the claim rather than during it.
  ASSERT_TRUE(Until([&] { return ClaimsSent().size() == 1; }));
  // Destroys the calendar at once, before the gate opens, so the answer is certain to arrive when
  // the calendar no longer exists.
  eng::DestroyImmediate(calendar->GetSceneObject());
  closed->Open();
  // Waits for the claim's own effects, since the event's completion alone would not show that the
  // claim had finished.
  EXPECT_TRUE(Until([&] { return !state->enableReceive && NewItemChecked(); }));
  EXPECT_EQ(state->specialRewardDays, 3) << "the claim's update and collect effect still run";
  EXPECT_TRUE(Until([&] { return event->IsComplete(); }));
  EXPECT_FALSE(alive);
}

// The shipped calendar as a player meets it: today's cell shows its day and reward, the collect
// button opens the claim popup, whose normal claim (shown a moment after the doubled one)
// sends today's claim; the calendar then closes and its event completes.
TEST_F(AttendanceHandlerTest, TheShippedCalendarsCollectAndClaimButtonsSendTodaysClaim) {
  Hold(3, 2, true);
  NewItemWaiting();
  AnswerClaim(S::ErrorCode::SUCCESS);
  auto event = Raise(true);
  Popup_UI_Attendance* calendar = Shown();
  ASSERT_NE(calendar, nullptr);
  eng::SceneObject* root = calendar->GetSceneObject();
  eng::SceneObject* today = root->FindChild("Day3");
  ASSERT_NE(today, nullptr);
  EXPECT_TRUE(today->ActiveSelf());
  // The label shows the amount of day 3's entry, the 10 gems that Hold put there.
  EXPECT_EQ(today->FindChild("Reward")->GetComponent<eng::Label>()->Text(), "10");
  // Each day and special box takes the looks of its receive state; a box names its day.
  const auto state = [](const eng::SceneObject* object, const char* name) {
    const auto* animator = object ? object->GetComponent<eng::Animator>() : nullptr;
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(name);
  };
  EXPECT_TRUE(state(today, "CanReceive"));
  // Day 1 lies before today, day 3, and shows as received although the state's rewardReceived has
  // no entries.
  EXPECT_TRUE(state(root->FindChild("Day1"), "AlreadyReceived"));
  ASSERT_FALSE(calendar->_uiAttendanceSpecialRewardItems.empty());
  const auto& box = calendar->_uiAttendanceSpecialRewardItems[0];
  ASSERT_FALSE(box->_DayText.empty());
  EXPECT_FALSE(box->_DayText[0]->Text().empty());
  // Accepts each of the three looks: the point is that the box has taken on a receive state at
  // all, not which one.
  EXPECT_TRUE(state(box->GetSceneObject(), "Unlock") || state(box->GetSceneObject(), "Lock") ||
              state(box->GetSceneObject(), "CanReceive"));
  // The template has a cell for day 6, but the held state has rewards for days 1 to 5 only.
  EXPECT_FALSE(root->FindChild("Day6")->ActiveSelf())
      << "a day the calendar does not hold is hidden";
  eng::SceneObject* collect = root->FindChild("BtnCollectAds");
  ASSERT_TRUE(collect->ActiveInHierarchy())
      << "past the first day the collect shows an advert first";
  EXPECT_FALSE(root->FindChild("BtnCollectTimer")->ActiveSelf());
  collect->GetComponent<eng::Button>()->Press();
  ASSERT_TRUE(Until([] { return Claim() != nullptr; }));
  eng::SceneObject* claimButton = Claim()->GetSceneObject()->FindChild("Button_Claim");
  // The popup exists before its normal claim button is visible, so finding the popup is not enough
  // to press the button.
  ASSERT_TRUE(Until([&] { return claimButton->ActiveInHierarchy(); }));
  claimButton->GetComponent<eng::Button>()->Press();
  EXPECT_TRUE(Until([&] { return event->IsComplete(); })) << "the claim closes the calendar";
  // The last value is false because the normal button was pressed, not the doubled one.
  EXPECT_EQ(ClaimsSent(), std::vector<std::string>{"[2,1,3,false,false]"});
}

// The close button removes the calendar from inside its own press; the event completes and
// nothing is claimed.
TEST_F(AttendanceHandlerTest, TheShippedCalendarsCloseButtonClosesItFromItsOwnPress) {
  // Today's reward can be received, so the empty list of claims at the end shows that closing does
  // not collect it.
  Hold(3, 2, true);
  auto event = Raise(true);
  Popup_UI_Attendance* calendar = Shown();
  ASSERT_NE(calendar, nullptr);
  calendar->GetSceneObject()->FindChild("Button_Close")->GetComponent<eng::Button>()->Press();
  EXPECT_TRUE(Until([&] { return event->IsComplete(); }));
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(ClaimsSent().empty());
}

// The shipped special box as a claim reaching a special reward opens it: the reward's gems
// on its first amount with the gem mark, the other amounts and marks hidden; it then closes
// by itself.
TEST_F(AttendanceHandlerTest, TheShippedSpecialBoxShowsTheSpecialRewardAndClosesByItself) {
  // The amounts fit together: 500 gems before and the reward's 100 make 600.
  auto currency = rt::New<S::Currency_Info>();
  currency->prev_gem = 500;
  currency->gem = 600;
  UIParams params;
  params.Set("Reward", Corvel::UIKit::RewardData::Create(
                           rt::NList<S::ItemTypeValue>{Item(S::REWARD_TYPE::GEM, 100)}, currency,
                           nullptr, nullptr));
  // Level 1 is the position of key 14 among 7, 14 and 28, the level a claim reaching 14 days would
  // give.
  params.Set("BoxLevel", 1);
  using Box = Corvel::UI::Popup_UI_Attendance_Special_Box_Reward;
  Box* box = UIManager::Instance()->Add<Box>("g-box", eUILayer::BASE, &params);
  ASSERT_NE(box, nullptr);
  eng::SceneObject* root = box->GetSceneObject();
  EXPECT_EQ(root->FindChild("Amount1")->GetComponent<eng::Label>()->Text(), "100");
  EXPECT_TRUE(root->FindChild("Amount1")->ActiveSelf());
  EXPECT_FALSE(root->FindChild("Amount2")->ActiveSelf());
  EXPECT_TRUE(root->FindChild("Gem")->ActiveSelf());
  EXPECT_FALSE(root->FindChild("Cash")->ActiveSelf());
  EXPECT_FALSE(root->FindChild("RealCash")->ActiveSelf());
  // Nothing is pressed here, so the box can only have closed by itself.
  EXPECT_TRUE(
      Until([] { return UIManager::Instance()->GetUIBase<Box>(eUILayer::BASE) == nullptr; }));
}

}  // namespace attendance_handler_test
