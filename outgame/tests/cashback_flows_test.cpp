// The driver's personal cash-back flows over the loopback game server and the window stack:
// the draw and its collect, the queued popups after a purchase, and the cash-back popups.
#include <gtest/gtest.h>

#include "engine/core/log.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/tasks/forget.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_records.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/vip_records.h"
#include "outgame/tests/outgame_flow_fixture.h"

namespace cashback_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;

// The full route is what the scripted server answers on; the recorded calls are looked up by the
// last part alone, Payback_PersonalReq.
constexpr const char* kDraw = "ILobbyService/Payback_PersonalReq";
constexpr const char* kPrefabs =
    R"({"m_Cashback": {"Popup_UI_Cash_Back": "g-event", "Popup_UI_Cash_Back_Collect": "g-collect",
  "Popup_UI_Cash_Back_Choose_Bonus": "g-choose", "Popup_UI_Cash_Back_Bonus_Ready": "g-ready",
  "Popup_UI_Cash_Back_Reconfirm": "g-reconfirm"}})";

// A payback that can be collected now (running, with an amount added since the last look).
S::Payback_User Collectable(int32_t id, const rt::DateTime& now) {
  // One id fills both paybackId and orderId, so a test can tell paybacks apart by a single number.
  S::Payback_User payback;
  payback.paybackId = id;
  payback.orderId = id;
  payback.paybackStep = static_cast<int32_t>(Corvel::Data::CashbackState::Progress);
  // Both ends lie five hours after the given time, so the payback is still running however many
  // frames a test needs.
  payback.endDatetime = now.AddHours(5);
  payback.endDisplayTime = now.AddHours(5);
  // The three amounts agree with each other: 5 before plus 5 added makes 10. Keep that sum when
  // changing one of them.
  payback.mileage = rt::Decimal(10);
  payback.mileagePrev = rt::Decimal(5);
  payback.mileageAdded = rt::Decimal(5);
  return payback;
}

class CashbackFlowsTest : public OutgameFlowTest {
 protected:
  // The templates are registered before Start, and the clock is set before now_ is read. Each test
  // builds its paybacks from now_, so reading it earlier would give them end times unrelated to
  // the fixed clock.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    // These GUIDs are the values in kPrefabs. A popup added there needs its GUID here too, or it
    // has no template to open.
    for (const char* guid : {"g-event", "g-collect", "g-choose", "g-ready", "g-reconfirm"})
      PopupTemplate(guid, guid);
    Start(kPrefabs);
    // A fixed clock keeps the end times independent of the day the tests run. The two stamps are
    // eight hours apart on the same date.
    Corvel::App::Manager_Time::Instance().SetTimeStamp(rt::DateTime(2026, 12, 31, 10, 0, 0),
                                                       rt::DateTime(2026, 12, 31, 2, 0, 0));
    now_ = Corvel::App::Manager_Time::Instance().GetCurrentTime();
    // Every popup closes as soon as it is seen, as a player's tap would.
    popups_.SetScript("UICorvelPopup", [](UIBase& window) { window.Remove(); });
  }
  // Puts the paybacks straight into the client's container without a server call. Tests pass an
  // empty list to reach the state where nothing can be collected.
  static void Hold(const std::vector<S::Payback_User>& paybacks) {
    Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->Apply(
        rt::NList<S::Payback_User>(paybacks));
  }
  // The opened popups as "guid:params".
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& opened : popups_.Opened()) {
      std::string line = opened.guid;
      // Each parameter follows the GUID after one space, in recorded order, as in "g-collect
      // PaybackId=7 PopupType=1". The expected strings therefore depend on the order in which an
      // opener sets its parameters.
      for (const auto& param : opened.params) line += " " + param;
      shown.push_back(line);
    }
    return shown;
  }
  // The queued events with their payback.
  static std::vector<std::string> QueuedPaybacks() {
    // Events of another type become "other" instead of being dropped, so the list still shows
    // their place in the queue.
    return testing_support::QueuedEvents([](const Ev::IEvent& event) -> std::string {
      if (auto* collect = dynamic_cast<const Ev::Collect_Personal_Cash_Back*>(&event)) {
        return "collect " + std::to_string(collect->PayBackId);
      }
      if (auto* popup = dynamic_cast<const Ev::Back_Personal_Cash*>(&event))
        return "event " + std::to_string(popup->payBackId);
      return "other";
    });
  }
  rt::DateTime now_;
};

TEST_F(CashbackFlowsTest, ADrawAppliesShowsTheDrawingPopupThenCollectsWhatIsDue) {
  // Each case varies the request's installment flag and the answer's mileage and installment
  // count. Only the follow-up collect differs between outcomes: the draw succeeds and its popup is
  // shown in all five.
  struct Case {
    const char* name;
    bool installments;
    const char* mileage;
    int32_t countAfter;  // the installment due once the answer is applied
    bool collects;
  };
  // The answer below lists installments 1 and 2. With the flag set, a count of 2 finds an entry
  // and collects, while 0 and 3 find none. With the flag off, a count of 0 does not matter.
  const std::vector<Case> cases = {
      {"mileage", false, "3.5", 0, true},
      {"a mileage of 0 is still collected", false, "0", 0, true},
      {"the due installment", true, "3.5", 2, true},
      {"an installment out of range", true, "3.5", 0, false},
      {"an installment past the list", true, "3.5", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so the queue, the recorded calls and the popups are emptied
    // first. Otherwise the AddItems event of one case would be counted in the next.
    Ev::Manager_Event::Instance()->CancelAll();
    script_->ClearCalls();
    popups_ = testing_support::PopupRecorder();
    // The new recorder has no script, so the closing one from SetUp is set again. Without it the
    // popup would stay open and the awaited draw would not finish.
    popups_.SetScript("UICorvelPopup", [](UIBase& window) { window.Remove(); });
    S::Payback_Personal answer;
    answer.paybackedInfo = rt::New<S::Payback_User>(Collectable(7, now_));
    // Replaces the helper's mileage of 10, so the check on the held payback proves that the value
    // came from this answer.
    answer.paybackedInfo->mileage = rt::Decimal::Parse(c.mileage);
    answer.paybackedInfo->installmentInfo = rt::NList<std::tuple<int32_t, rt::Decimal>>(
        std::vector<std::tuple<int32_t, rt::Decimal>>{{1, rt::Decimal(4)}, {2, rt::Decimal(6)}});
    answer.paybackedInfo->currentInstallmentCount = c.countAfter;
    script_->Answer(kDraw, answer);
    auto task = Outgame().GetPayback_Personal(7, c.installments);
    ASSERT_TRUE(Run(task));
    EXPECT_TRUE(task.GetResult());
    // The request carries the id and the flag, for example "7,true" for an installment draw.
    EXPECT_EQ(script_->CallsOf("Payback_PersonalReq"),
              std::vector<std::string>{std::string("7,") + (c.installments ? "true" : "false")});
    // The draw opens the collect popup with type 1, even in the cases where no collect follows.
    EXPECT_EQ(Shown(), std::vector<std::string>{"g-collect PaybackId=7 PopupType=1"});
    const auto held =
        Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->GetData(7);
    ASSERT_NE(held, nullptr) << "the answer is applied";
    EXPECT_EQ(held->mileage, rt::Decimal::Parse(c.mileage));
    // A collect ends with the new items' check.
    EXPECT_EQ(Queued(),
              c.collects ? std::vector<std::string>{"AddItems"} : std::vector<std::string>{});
    // A missing installment ends quietly: no box is shown and the task still returns true.
    EXPECT_TRUE(boxes_.empty());
  }
  // The last case left payback 7 with a count of 3 against a list of two, so the amount falls back
  // to 0. An id that is not held gives 0 for both parts.
  EXPECT_EQ(std::get<1>(Process_Outgame::GetCashbackInstallmentsInfo(7)), rt::Decimal(0));
  EXPECT_EQ(Process_Outgame::GetCashbackInstallmentsInfo(99),
            (std::tuple<int32_t, rt::Decimal>{0, rt::Decimal(0)}));
  // A zero amount still makes one cash reward instead of an empty list.
  const auto reward = Process_Outgame::CreateCashbackRewardData(rt::Decimal(0));
  ASSERT_EQ(reward.size(), 1u);
  EXPECT_EQ(reward[0].type, S::REWARD_TYPE::CASH);
  EXPECT_EQ(reward[0].value, rt::Decimal(0));
}

TEST_F(CashbackFlowsTest, ARefusedOrLostDrawAppliesAndShowsNothingButTheRefusalsBox) {
  // The server answers with an error code here, which brings up one box on the SYSTEM layer and
  // leaves the container without payback 7.
  script_->Code<S::Payback_Personal>(kDraw, S::ErrorCode::INVALID_PARAM);
  auto refused = Outgame().GetPayback_Personal(7, false);
  ASSERT_TRUE(Run(refused));
  EXPECT_FALSE(refused.GetResult());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
  EXPECT_TRUE(popups_.Opened().empty());
  EXPECT_EQ(Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->GetData(7),
            nullptr);

  // Now no answer arrives at all. boxes_ is not cleared in between, so the count of 1 below is
  // still the refusal's box.
  script_->None(kDraw);
  auto lost = Outgame().GetPayback_Personal(7, false);
  ASSERT_TRUE(Run(lost));
  EXPECT_FALSE(lost.GetResult());
  EXPECT_EQ(boxes_.size(), 1u) << "no box of its own";
  EXPECT_TRUE(Queued().empty());
}

TEST_F(CashbackFlowsTest,
       AfterAPurchaseEachCollectablePaybackQueuesItsCollectAndAnUnseenEventPopup) {
  Hold({Collectable(1, now_), Collectable(2, now_)});
  // Payback 2's event popup is recorded as opened, so it is not the unseen one; payback 1's is.
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(
      Corvel::Data::LobbyEventPopupType::Back_Personal_Cash, 2);
  // An unrelated event is queued first to show that the refresh appends and does not jump ahead.
  auto waiting = std::make_shared<Ev::Popup_Reserve_Recommend_Push>();
  Ev::Manager_Event::Instance()->RaiseEvent(waiting);
  Process_Outgame::RefreshCollect_Cash_Back();
  // Behind what was waiting, in the container's order. A collect waits once per payback, so the
  // second payback's collect is kept; the event popup shows one payback at a time.
  EXPECT_EQ(QueuedPaybacks(),
            (std::vector<std::string>{"other", "collect 1", "event 1", "collect 2"}));

  // A refresh while they wait queues no second collect of either payback.
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(
      Corvel::Data::LobbyEventPopupType::Back_Personal_Cash, 1);
  Process_Outgame::RefreshCollect_Cash_Back();
  EXPECT_EQ(QueuedPaybacks(),
            (std::vector<std::string>{"other", "collect 1", "event 1", "collect 2"}));

  // Nothing collectable: nothing queued.
  Ev::Manager_Event::Instance()->CancelAll();
  // The queue was cancelled first, so whatever it held now would have come from this refresh
  // alone.
  Hold({});
  Process_Outgame::RefreshCollect_Cash_Back();
  EXPECT_TRUE(Queued().empty());
}

TEST_F(CashbackFlowsTest, EachOpenerPassesItsParametersAndEndsWhenItsPopupCloses) {
  struct Case {
    const char* name;
    // The opener is stored as a function and called inside the loop, so that each popup opens only
    // after the recorder has been replaced.
    std::function<eng::task::Task<void>()> open;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"event", [] { return Outgame().OpenCashBackEventPopup(5, true); },
       "g-event EventIndex=5 SkipShortCut=true"},
      {"choose bonus", [] { return Outgame().OpenCashBackChooseBonusPopup(5); },
       "g-choose PaybackId=5"},
      {"bonus ready", [] { return Outgame().OpenReceiveCashBackPopup(5); }, "g-ready PaybackId=5"},
      {"collect", [] { return Outgame().OpenCollect_Cash_BackPopup(5, 0); },
       "g-collect PaybackId=5 PopupType=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popups_ = testing_support::PopupRecorder();
    bool closed = false;
    // The script refers to the local flag, so it must not outlive this pass. The next pass, or the
    // reset after the loop, replaces the recorder before another popup opens.
    popups_.SetScript("UICorvelPopup", [&](UIBase& window) {
      closed = true;
      window.Remove();
    });
    auto task = c.open();
    // Checked before any frame is run: an opener that did not wait for its popup would already be
    // complete here.
    EXPECT_FALSE(task.IsCompleted()) << "waits for the close";
    ASSERT_TRUE(Run(task));
    EXPECT_TRUE(closed);
    EXPECT_EQ(Shown(), std::vector<std::string>{c.shown});
  }
  // The confirmation is not awaited and carries the callback.
  popups_ = testing_support::PopupRecorder();
  int confirmed = 0;
  Outgame().OpenCashBackReconfirmPopup(5, [&] { ++confirmed; });
  // There is no task to run to its end, so frames are run until the popup appears. The fresh
  // recorder has no script, which leaves the window open for reading its parameter.
  ASSERT_TRUE(RunUntil([&] { return !popups_.Opened().empty(); }));
  const auto& opened = popups_.Opened().front();
  EXPECT_EQ(opened.guid, "g-reconfirm");
  // The parameter is read back as the exact function type, and the assert stops the test before an
  // empty function could be called.
  auto callback = opened.window->GetParam<std::function<void()>>("OnCollectImmediately");
  ASSERT_TRUE(callback);
  callback();
  EXPECT_EQ(confirmed, 1);
}

TEST_F(CashbackFlowsTest, EveryCollectablePaybackGetsItsCollectPopupOneAfterTheOther) {
  Hold({Collectable(1, now_), Collectable(2, now_), Collectable(3, now_)});
  // One popup at a time: the next opens only once the open one is closed. (Closed here each
  // frame, since the stack may show the same window again.)
  popups_.SetScript("UICorvelPopup", nullptr);
  std::vector<std::string> seen;
  std::size_t openAtOnce = 0;
  auto task = Outgame().OpenCollect_Cash_BackPopup();
  EXPECT_FALSE(task.IsCompleted());
  // The condition does the player's part: on each check it notes and closes whatever is open,
  // until the task is done. The highest number of windows seen together shows whether two ever
  // overlapped.
  ASSERT_TRUE(RunUntil([&] {
    const std::vector<UIBase*> open = UIManager::Instance()->GetOpenedPopup();
    openAtOnce = std::max(openAtOnce, open.size());
    for (UIBase* window : open) {
      // Payback id and popup type, so "1:0" is payback 1 with type 0, unlike the draw's type 1.
      seen.push_back(std::to_string(window->GetParam<int32_t>("PaybackId")) + ":" +
                     std::to_string(window->GetParam<int32_t>("PopupType")));
      window->Remove();
    }
    return task.IsCompleted();
  }));
  EXPECT_EQ(seen, (std::vector<std::string>{"1:0", "2:0", "3:0"}));
  EXPECT_EQ(openAtOnce, 1u);

  // None collectable: done at once.
  Hold({});
  // With nothing to show the task must be complete on return, without a single frame.
  auto none = Outgame().OpenCollect_Cash_BackPopup();
  EXPECT_TRUE(none.IsCompleted());
}

TEST_F(CashbackFlowsTest, ACollectPopupThatCannotOpenIsSkipped) {
  // The collect popup now points to a GUID for which SetUp registered no template, so opening it
  // fails.
  Settings<Corvel::App::Path_Outgame_Prefab>(
      R"({"m_Cashback": {"Popup_UI_Cash_Back_Collect": "g-missing"}})");
  Hold({Collectable(1, now_), Collectable(2, now_)});
  // The capture has to exist before the task starts, because the failed attempts can only be
  // counted from the log.
  eng::LogCapture log;
  auto task = Outgame().OpenCollect_Cash_BackPopup();
  ASSERT_TRUE(Run(task));
  EXPECT_TRUE(popups_.Opened().empty());
  // Each payback's popup was tried once; the first failing did not stop the second.
  std::size_t tried = 0;
  // Only errors starting with "Not Prefab" count, one per failed attempt, so two paybacks give 2.
  for (const auto& entry : log.Entries()) {
    if (entry.level == eng::LogLevel::Error && entry.message.starts_with("Not Prefab")) ++tried;
  }
  EXPECT_EQ(tried, 2u);
}

}  // namespace cashback_flows_test
