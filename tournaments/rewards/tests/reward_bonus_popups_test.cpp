// The give-up question with the amount at stake, and the shop's daily-bonus row over the
// loopback game server: the calendar's event raised from the held state, or after fetching
// the state once the day has turned, and a refused fetch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "net/protocol/reward_records.h"
#include "shop/tab/shop_tab_templates.h"
#include "tournaments/rewards/reward_bonus_popups.h"
#include "tournaments/rewards/reward_give_up_template.h"
#include "tournaments/rewards/shop_daily_bonus_template.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace reward_bonus_popups_test {

namespace S = Corvel::Shared;
using Corvel::UI::Popup_UI_Reward_Give_Up;
using Corvel::UI::Reward_UI_Shop_Bonus_DailyBonus;

// Tests the give-up popup through its amount text and its awaited answer, and the daily-bonus row
// through the events it leaves in the queue. The row works on the attendance holder of
// Manager_Client_Info: with Reset false it raises the calendar from the held record, with Reset
// true it first asks the server. Answer scripts the server's reply and Requests lists the calls
// that arrived, so a test can tell the two paths apart. Replies and events arrive over several
// frames, hence the waiting with TickUntil.
S::ItemTypeValue Item(S::REWARD_TYPE type, int value) {
  S::ItemTypeValue item;
  item.type = type;
  item.value = rt::Decimal(value);
  return item;
}

// Turns the popup's answer into a number the test can poll: the caller starts with -1, and 1 or 0
// means answered. The shared pointer is taken by value, so the number stays alive as long as the
// coroutine does.
eng::task::Task<void> AwaitResult(Popup_UI_Reward_Give_Up* popup, std::shared_ptr<int> out) {
  *out = (co_await popup->GetResultAsync()) ? 1 : 0;
}

class RewardBonusPopupsTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    Template("g-giveup", "Popup_UI_Reward_Give_Up", [] {
      eng::SceneObject* root = Corvel::UI::Templates::RewardGiveUpPopup();
      // A marker text, so the test can recognise a display that the popup left alone.
      root->GetComponent<Popup_UI_Reward_Give_Up>()->_uiCurrency->Text->SetText("template");
      return root;
    });
    Start();
    Connect();
    Events().SetCanRaiseEvent(true);
  }
  static Corvel::Outgame::Event::Manager_Event& Events() {
    return *Corvel::Outgame::Event::Manager_Event::Instance();
  }
  // Counts the stored attendance events whose TodayReceiveCheck is false; for other event types
  // the cast gives null and they add nothing. Events stay in the queue, so the count grows over a
  // test: 1 after the first calendar, 2 after the second.
  static int RaisedCalendars() {
    int count = 0;
    for (const auto& event : Events().Stored()) {
      auto* attendance = dynamic_cast<Corvel::Outgame::Event::Reward_Attendance*>(event.get());
      count += attendance && !attendance->TodayReceiveCheck ? 1 : 0;
    }
    return count;
  }
};

TEST_F(RewardBonusPopupsTest, TheGiveUpQuestionShowsTheKindGroupsAmount) {
  struct Case {
    const char* name;
    bool withCount;
    const char* amount;  // a part of the amount text
  };
  // The reward holds 2 of CASH and 3 of REAL_CASH. Asking for CASH takes both as one group, 2 + 3
  // = 5, and a count of 2 doubles that to 10. Neither expected text occurs in the other, so a
  // search for a part is enough.
  const Case cases[] = {{"counted twice", true, "10"}, {"summed", false, "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIParams params;
    params.Set("Reward",
               std::make_shared<const std::vector<S::ItemTypeValue>>(std::vector<S::ItemTypeValue>{
                   Item(S::REWARD_TYPE::CASH, 2), Item(S::REWARD_TYPE::REAL_CASH, 3)}));
    params.Set("RewardType", S::REWARD_TYPE::CASH);
    // The summed case leaves the key out, which must act as a count of one.
    if (c.withCount) params.Set("Count", 2);
    auto* popup =
        UIManager::Instance()->Add<Popup_UI_Reward_Give_Up>("g-giveup", eUILayer::BASE, &params);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->_uiCurrency->Text->Text().find(c.amount), std::string::npos)
        << popup->_uiCurrency->Text->Text();
    // Clears the layer, so the next case opens its own popup and doesn't meet the previous one.
    eng::DestroyImmediate(popup->GetSceneObject());
  }
  // Opened with no parameters at all, which must neither fail nor overwrite the marker text.
  auto* none = UIManager::Instance()->Add<Popup_UI_Reward_Give_Up>("g-giveup", eUILayer::BASE);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->_uiCurrency->Text->Text(), "template") << "without rewards the display stays";
  eng::DestroyImmediate(none->GetSceneObject());
}

TEST_F(RewardBonusPopupsTest, OnlyTheGiveUpButtonAnswersTrue) {
  for (bool giveUp : {true, false}) {
    SCOPED_TRACE(giveUp);
    auto* popup = UIManager::Instance()->Add<Popup_UI_Reward_Give_Up>("g-giveup", eUILayer::BASE);
    auto result = std::make_shared<int>(-1);
    // The wait begins before the button is pressed, so the popup already has someone waiting when
    // it answers.
    eng::task::Forget(AwaitResult(popup, result));
    // Remove stands for closing the popup without the give-up button. It has to complete the wait
    // with false; otherwise the number stays -1 and TickUntil runs out.
    giveUp ? popup->OnClicked_GiveUp() : popup->Remove();
    EXPECT_TRUE(TickUntil([&] { return *result >= 0; }, 5.0));
    EXPECT_EQ(*result, giveUp ? 1 : 0);
  }
}

TEST_F(RewardBonusPopupsTest, TheDailyBonusRowFetchesTheStateOnlyAfterTheDayTurned) {
  // A reference into a singleton that outlives the test, so both the record and the Reset flag are
  // set here instead of relying on what an earlier test left.
  auto& attendance = Corvel::Data::Manager_Client_Info::Instance().Info_User_Attendance();
  attendance.Set(std::make_shared<S::Attendance_Basic>());
  attendance.Reset = false;
  eng::SceneObject* row = eng::SceneObject::Create("DailyBonus");
  auto* bonus = row->AddComponent<Reward_UI_Shop_Bonus_DailyBonus>();
  bonus->OnClicked_Attendance();
  EXPECT_TRUE(TickUntil([] { return RaisedCalendars() == 1; }, 5.0));
  EXPECT_TRUE(Requests("ILobbyService/GetAttendanceInfo").empty()) << "fresh data needs no request";

  // Day 4 marks the server's record, so the check below can tell it from the default record held
  // so far.
  S::Attendance_Basic fresh;
  fresh.attandanceDay = 4;
  fresh.enableReceive = true;
  Answer("ILobbyService/GetAttendanceInfo", fresh);
  // Marks the held record as out of date, as after a change of day; the next press has to fetch
  // before it raises the calendar.
  attendance.Reset = true;
  bonus->OnClicked_Attendance();
  // Two, because the first calendar is still in the queue.
  EXPECT_TRUE(TickUntil([] { return RaisedCalendars() == 2; }));
  EXPECT_EQ(Requests("ILobbyService/GetAttendanceInfo").size(), 1u);
  ASSERT_TRUE(attendance.Get());
  EXPECT_EQ(attendance.Get()->attandanceDay, 4) << "the calendar opens on the fetched state";
  // The successful fetch clears the flag, so another press would use the held record again.
  EXPECT_FALSE(attendance.Reset);

  S::Attendance_Basic refused;
  refused.errorCode = S::ErrorCode::UNKNOWN;
  Answer("ILobbyService/GetAttendanceInfo", refused);
  // Has to be set again, since the fetch before cleared it; otherwise the press would open the
  // calendar without reaching the refusing server.
  attendance.Reset = true;
  bonus->OnClicked_Attendance();
  EXPECT_TRUE(TickUntil([&] { return !boxes_.empty(); }));
  // Three more frames after the message box give a calendar raised late the chance to show up
  // before the count is checked.
  driver_.Tick(3);
  EXPECT_EQ(RaisedCalendars(), 2) << "a refused fetch opens no calendar";
}

// The shop page as the client builds it carries the daily-bonus row after its free-bonus row;
// its button opens the calendar from the held state.
TEST_F(RewardBonusPopupsTest, TheShopPageCarriesTheDailyBonusRowWhoseButtonOpensTheCalendar) {
  auto& attendance = Corvel::Data::Manager_Client_Info::Instance().Info_User_Attendance();
  attendance.Set(std::make_shared<S::Attendance_Basic>());
  attendance.Reset = false;
  // Builds the page from its template with no window stack around it, which is why the test
  // destroys it itself at the end.
  eng::SceneObject* page = Corvel::UI::LobbyTab::Shop::Templates::ShopTab("card-guid");
  ASSERT_NE(Corvel::UI::Templates::AddShopDailyBonus(page), nullptr);
  eng::SceneObject* content = page->Find("Scroll/Content");
  ASSERT_NE(content, nullptr);
  eng::SceneObject* bonusRow = content->FindChild("Bonus_UI_Shop");
  eng::SceneObject* dailyRow = content->FindChild(Corvel::UI::Templates::ShopDailyBonusName);
  ASSERT_NE(bonusRow, nullptr);
  ASSERT_NE(dailyRow, nullptr);
  // Directly after the free-bonus row, not merely somewhere below it.
  EXPECT_EQ(dailyRow->SiblingIndex(), bonusRow->SiblingIndex() + 1);
  eng::SceneObject* button = dailyRow->FindChild(Corvel::UI::Templates::ShopDailyBonusButtonName);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->GetComponent<eng::Button>(), nullptr);
  // Goes through the button's own click event instead of calling the row's method, so the link
  // between button and row is tested as well.
  button->GetComponent<eng::Button>()->OnClick().Invoke();
  EXPECT_TRUE(TickUntil([] { return RaisedCalendars() == 1; }, 5.0));
  EXPECT_TRUE(Requests("ILobbyService/GetAttendanceInfo").empty());
  // A page without the free-bonus row gets none.
  eng::SceneObject* bare = eng::SceneObject::Create("Bare");
  // The bare object has no "Scroll/Content" either; the call must return null and not fail on the
  // missing parts.
  EXPECT_EQ(Corvel::UI::Templates::AddShopDailyBonus(bare), nullptr);
  eng::DestroyImmediate(page);
  eng::DestroyImmediate(bare);
}

}  // namespace reward_bonus_popups_test
