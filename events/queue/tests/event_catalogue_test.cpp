// Every record of the lobby's queue: whether a second one of its class is refused while the
// first waits, and which handler class the queue hands it to (by the handler's name, through
// its event class, the queue's own, or none).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_end_game.h"
#include "events/queue/event_records.h"
#include "events/queue/general_events.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/quest_events.h"
#include "testing/frame_driver.h"

namespace event_catalogue_test {

namespace Ev = Corvel::Outgame::Event;

// Decides what the test registers for a row and what it expects afterwards. ByName registers the
// probe under the handler's full class name, ByEvent under the event's class name. Own and None
// register nothing and differ in the outcome: with Own the record completes without the "class not
// found." warning, with None it completes with it.
enum class Found { ByName, ByEvent, Own, None };

// One record class with its type erased, so that one loop can run them all. make builds a new
// record on each call, because a row needs several of the same class: one to wait, one that may be
// refused and one to be handled.
struct Row {
  std::string name;
  std::function<std::shared_ptr<Ev::IEvent>()> make;
  bool unique;
  Found found;
  // The name without the "Corvel.Outgame.Event." in front. For ByName it is completed and
  // registered; for ByEvent it has to differ from "Handler_" + name, or the row belongs under
  // ByName.
  std::string handler;

  template <class T>
  static Row Of(bool unique, Found found, std::string handler) {
    // Takes what follows the last dot: "Corvel.Outgame.Event.AddItems" gives "AddItems". A name
    // without a dot would stay whole, since npos + 1 wraps to 0.
    std::string full = T::kClassName;
    return Row{full.substr(full.rfind('.') + 1), [] { return std::make_shared<T>(); }, unique,
               found, std::move(handler)};
  }
};

// Takes whatever it is handed and completes it.
class Probe : public Ev::IHandler {
 public:
  // Class names in the order handled. The test compares the whole list, so a record handed over
  // twice fails as surely as one that never arrives.
  std::vector<std::string> handled;
  void HandleEvent(const std::shared_ptr<Ev::IEvent>& iEvent) override {
    handled.push_back(iEvent->ClassName());
    // Completing inside the call frees the queue for the next record; without it the record would
    // stay in process and the completion checks would fail.
    iEvent->SetComplete();
  }
};

// A new record needs a row here and a higher count in the test below. To choose between ByName and
// ByEvent, put "Handler_" before the record's name: AddItems gives Handler_AddItems, its handler,
// so ByName; Reward_Personal_Cash_Back gives Handler_Reward_Personal_Cash_Back while its handler
// is Handler_Personal_Cash_Back_Reward, so ByEvent.
std::vector<Row> Catalogue() {
  return {
      Row::Of<Ev::Account_Post_Save>(true, Found::ByName, "Handler_Account_Post_Save"),
      Row::Of<Ev::AddItems>(false, Found::ByName, "Handler_AddItems"),
      Row::Of<Ev::Back_Personal_Cash>(true, Found::ByName, "Handler_Back_Personal_Cash"),
      Row::Of<Ev::Callback_Event>(false, Found::Own, "Handler_Callback_Event"),
      Row::Of<Ev::Collect_Cash_Back>(true, Found::None, ""),
      Row::Of<Ev::Collect_Personal_Cash_Back>(true, Found::ByEvent,
                                              "Handler_Personal_Cash_Back_Collect"),
      Row::Of<Ev::Collect_Request_Cash_Mine>(false, Found::ByEvent,
                                             "Handler_Request_Cash_Mine_Collect"),
      Row::Of<Ev::Compancation>(false, Found::ByName, "Handler_Compancation"),
      Row::Of<Ev::Complete_Achieve>(true, Found::ByName, "Handler_Complete_Achieve"),
      Row::Of<Ev::Complete_Lobby_Level_Up_Event>(false, Found::ByName,
                                                 "Handler_Complete_Lobby_Level_Up_Event"),
      Row::Of<Ev::Complete_Lobby_Multi_Event>(false, Found::ByName,
                                              "Handler_Complete_Lobby_Multi_Event"),
      Row::Of<Ev::Draw_Personal_Cash_Back>(true, Found::ByEvent, "Handler_Personal_Cash_Back_Draw"),
      Row::Of<Ev::Event_Auto_Rate_Us>(false, Found::ByName, "Handler_Event_Auto_Rate_Us"),
      Row::Of<Ev::Event_End_Game>(false, Found::ByName, "Handler_Event_End_Game"),
      Row::Of<Ev::Event_Enter_Game>(true, Found::ByName, "Handler_Event_Enter_Game"),
      Row::Of<Ev::Event_Enter_Lobby>(false, Found::ByName, "Handler_Event_Enter_Lobby"),
      Row::Of<Ev::Event_Level_Up>(false, Found::ByName, "Handler_Event_Level_Up"),
      Row::Of<Ev::Event_Message_Box_Popup_OK>(false, Found::ByName,
                                              "Handler_Event_Message_Box_Popup_OK"),
      Row::Of<Ev::Event_Open_Popup>(false, Found::ByName, "Handler_Event_Open_Popup"),
      Row::Of<Ev::Event_Refresh_Lobby>(false, Found::ByName, "Handler_Event_Refresh_Lobby"),
      Row::Of<Ev::Event_Vip_Cash_Bounce_Back>(true, Found::ByEvent,
                                              "Handler_Vip_Cash_Bounce_Back_Event"),
      Row::Of<Ev::Event_Wait_Until>(false, Found::Own, "Handler_Wait_Until_Event"),
      Row::Of<Ev::Exp_Collect_Game>(false, Found::ByName, "Handler_Exp_Collect_Game"),
      Row::Of<Ev::Game_Quick_Start>(true, Found::ByName, "Handler_Game_Quick_Start"),
      Row::Of<Ev::Gauge_Increase_Lobby_Tab_Event>(false, Found::ByName,
                                                  "Handler_Gauge_Increase_Lobby_Tab_Event"),
      Row::Of<Ev::Gauge_Increase_Normal_Quest>(false, Found::ByName,
                                               "Handler_Gauge_Increase_Normal_Quest"),
      Row::Of<Ev::Info_Get_Notice>(false, Found::ByName, "Handler_Info_Get_Notice"),
      Row::Of<Ev::Main_Open_Vip>(true, Found::ByName, "Handler_Main_Open_Vip"),
      Row::Of<Ev::Mining_Request_Cash_Mine>(false, Found::ByEvent,
                                            "Handler_Request_Cash_Mine_Mining"),
      Row::Of<Ev::Point_Reserve_Collect_Multi_Event>(false, Found::ByName,
                                                     "Handler_Point_Reserve_Collect_Multi_Event"),
      Row::Of<Ev::Pooling_Start_In_Game_Notice>(false, Found::ByName,
                                                "Handler_Pooling_Start_In_Game_Notice"),
      Row::Of<Ev::Popup_Lobby_Mini_Game>(false, Found::ByName, "Handler_Popup_Lobby_Mini_Game"),
      Row::Of<Ev::Popup_Lobby_Notice>(false, Found::ByName, "Handler_Popup_Lobby_Notice"),
      Row::Of<Ev::Popup_Open_Cash_Mine_Leaderboard>(false, Found::ByEvent,
                                                    "Handler_Open_Cash_Mine_Leaderboard_Popup"),
      Row::Of<Ev::Popup_Reserve_Corvel_Tour>(false, Found::ByName,
                                             "Handler_Popup_Reserve_Corvel_Tour"),
      Row::Of<Ev::Popup_Reserve_Corvel_Tour_Leaderboard>(
          false, Found::ByName, "Handler_Popup_Reserve_Corvel_Tour_Leaderboard"),
      Row::Of<Ev::Popup_Reserve_Cash_Mine_Event>(false, Found::ByName,
                                                 "Handler_Popup_Reserve_Cash_Mine_Event"),
      Row::Of<Ev::Popup_Reserve_Cash_Mine_Result>(false, Found::ByEvent,
                                                  "Handler_Reserve_Cash_Mine_Result_Popup"),
      Row::Of<Ev::Popup_Reserve_Event_Roulette>(false, Found::ByName,
                                                "Handler_Popup_Reserve_Event_Roulette"),
      Row::Of<Ev::Popup_Reserve_Leaderboard>(false, Found::ByName,
                                             "Handler_Popup_Reserve_Leaderboard"),
      Row::Of<Ev::Popup_Reserve_Lobby_Event>(false, Found::ByName,
                                             "Handler_Popup_Reserve_Lobby_Event"),
      Row::Of<Ev::Popup_Reserve_Multi_Event_Complete_Round>(
          false, Found::ByName, "Handler_Popup_Reserve_Multi_Event_Complete_Round"),
      Row::Of<Ev::Popup_Reserve_Recommend_Push>(false, Found::ByName,
                                                "Handler_Popup_Reserve_Recommend_Push"),
      Row::Of<Ev::Popup_Reserve_Special_Product>(false, Found::ByName,
                                                 "Handler_Popup_Reserve_Special_Product"),
      Row::Of<Ev::Popup_Reserve_Special_Product_Payment>(
          false, Found::ByName, "Handler_Popup_Reserve_Special_Product_Payment"),
      Row::Of<Ev::Reward_Attendance>(false, Found::ByName, "Handler_Reward_Attendance"),
      Row::Of<Ev::Reward_Collect>(false, Found::ByName, "Handler_Reward_Collect"),
      Row::Of<Ev::Reward_Fan_Page>(true, Found::ByName, "Handler_Reward_Fan_Page"),
      Row::Of<Ev::Reward_Invitee>(false, Found::ByName, "Handler_Reward_Invitee"),
      Row::Of<Ev::Reward_Inviter>(false, Found::ByName, "Handler_Reward_Inviter"),
      Row::Of<Ev::Reward_Personal_Cash_Back>(true, Found::ByEvent,
                                             "Handler_Personal_Cash_Back_Reward"),
      Row::Of<Ev::Room_Enter_Invited>(true, Found::ByName, "Handler_Room_Enter_Invited"),
      Row::Of<Ev::Start_Rolling>(true, Found::ByName, "Handler_Start_Rolling"),
      Row::Of<Ev::Up_Post_Level>(false, Found::ByName, "Handler_Up_Post_Level"),
      Row::Of<Ev::Up_Recommend_Sign>(true, Found::Own, "Handler_Up_Recommend_Sign"),
      Row::Of<Ev::VIPNotice>(true, Found::ByEvent, "Handler_NoticeVIPNotice"),
      Row::Of<Ev::WinnersTip>(true, Found::ByName, "Handler_WinnersTip"),
  };
}

class EventCatalogueTest : public ::testing::Test {
 protected:
  static Ev::Manager_Event& Events() { return *Ev::Manager_Event::Instance(); }
  testing_support::FrameDriver driver_;
};

// Each row goes through two stages: two records raised with no frame run in between settle the
// uniqueness, then, with the queue emptied, a fresh one is run through the frame loop to see where
// it ends up.
TEST_F(EventCatalogueTest, EveryRecordIsUniqueAsListedAndReachesItsHandlerClass) {
  const std::vector<Row> rows = Catalogue();
  ASSERT_EQ(rows.size(), 57u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Events().Init();
    Events().SetCanRaiseEvent(true);
    auto first = row.make();
    // row.name was cut from kClassName, so this pins the part before the last dot and that
    // ClassName() returns the constant.
    EXPECT_EQ(first->ClassName(), "Corvel.Outgame.Event." + row.name);
    EXPECT_EQ(first->Type(), Ev::EventType::Default);
    ASSERT_TRUE(Events().RaiseEvent(first));
    // No frame has run since the first raise, so the first record still waits and a unique class
    // must refuse this one: unique true expects false.
    EXPECT_EQ(Events().RaiseEvent(row.make()), !row.unique);
    // A class that is not unique has two records waiting now. They would be handled ahead of the
    // record under test and reach the probe as well.
    Events().CancelAll();

    // New for each row, so a record that went to an earlier row's probe would leave this one empty
    // and fail. The factories capture the pointer and hand out this same object, which lets the
    // test read what it was given.
    auto probe = std::make_shared<Probe>();
    if (row.found == Found::ByName) {
      Ev::Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event." + row.handler,
                                              [probe] { return probe; });
    } else if (row.found == Found::ByEvent) {
      // Named apart from the pattern: the name the queue builds finds nothing.
      eng::LogCapture logs;
      // Has to run before the registration below, which would give the record a handler and leave
      // no warning to see. For VIPNotice the name looked up is Handler_VIPNotice, while the row
      // lists Handler_NoticeVIPNotice.
      auto unregistered = row.make();
      Events().RaiseEvent(unregistered);
      Events().StartHandleEvent();
      driver_.Tick(1);
      EXPECT_TRUE(unregistered->IsComplete());
      EXPECT_TRUE(logs.Contains(
          eng::LogLevel::Warning,
          "[Manager_Event] Corvel.Outgame.Event.Handler_" + row.name + " class not found."));
      EXPECT_NE(row.handler, "Handler_" + row.name);
      Events().StopHandleEvent();
      driver_.Tick(1);
      Ev::Manager_Event::RegisterHandlerClassFor(first->ClassName(), [probe] { return probe; });
    }
    // A second capture, begun after the warning provoked above for ByEvent; with that one in it,
    // warned would be true for a row that must not warn.
    eng::LogCapture logs;
    auto handled = row.make();
    // The wait ends only once its condition holds, so the bare record from make gets one that is
    // true from the start. The other records are handled as built.
    if (auto* wait = dynamic_cast<Ev::Event_Wait_Until*>(handled.get()))
      wait->IsFinished = [] { return true; };
    ASSERT_TRUE(Events().RaiseEvent(handled));
    Events().StartHandleEvent();
    driver_.Tick(2);
    EXPECT_TRUE(handled->IsComplete());
    // Matches just the common ending, so the warning counts whichever class name it carries.
    const bool warned = logs.Contains(eng::LogLevel::Warning, "class not found.");
    switch (row.found) {
      case Found::ByName:
      case Found::ByEvent:
        EXPECT_EQ(probe->handled, std::vector<std::string>{handled->ClassName()});
        EXPECT_FALSE(warned);
        break;
      case Found::Own:
        // Nothing was registered for this row, so completing without the warning shows that the
        // queue had a handler of its own.
        EXPECT_FALSE(warned);
        break;
      case Found::None:
        EXPECT_TRUE(warned);
        break;
    }
  }
}

// The refusal goes by class here: tips for two different rooms still count as duplicates. Handling
// is never started, so the first tip waits through the whole test.
TEST_F(EventCatalogueTest, AWinnersTipRaisedTwiceBeforeItIsHandledIsStoredOnce) {
  Events().SetCanRaiseEvent(true);
  auto first = std::make_shared<Ev::WinnersTip>();
  first->RoomId = "room-1";
  auto second = std::make_shared<Ev::WinnersTip>();
  second->RoomId = "room-2";
  EXPECT_TRUE(Events().RaiseEvent(first));
  EXPECT_FALSE(Events().RaiseEvent(second));
  ASSERT_EQ(Events().Stored().size(), 1u);
  EXPECT_EQ(Events().Stored().front(), first);
}

// An unhandled record still costs its frame. Frame one takes cashBack, finds no handler class,
// warns and completes it; frame two hands next to the probe.
TEST_F(EventCatalogueTest, ACashBackCollectionCompletesUnhandledInItsFrameAndTheNextFollows) {
  auto probe = std::make_shared<Probe>();
  Ev::Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event.Handler_AddItems",
                                          [probe] { return probe; });
  Events().SetCanRaiseEvent(true);
  auto cashBack = std::make_shared<Ev::Collect_Cash_Back>();
  auto next = std::make_shared<Ev::AddItems>();
  Events().RaiseEvents({cashBack, next});
  Events().StartHandleEvent();
  eng::LogCapture logs;
  driver_.Tick(1);
  EXPECT_TRUE(cashBack->IsComplete());
  EXPECT_TRUE(logs.Contains(
      eng::LogLevel::Warning,
      "[Manager_Event] Corvel.Outgame.Event.Handler_Collect_Cash_Back class not found."));
  EXPECT_TRUE(probe->handled.empty());
  driver_.Tick(1);
  EXPECT_EQ(probe->handled, std::vector<std::string>{Ev::AddItems::kClassName});
}

}  // namespace event_catalogue_test
