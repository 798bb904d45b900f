// The automatic rate-us prompt on the real queue: the account's record in its stored setting,
// the prompts it lets open in a day, and what leaves the record untouched.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/rate_us/rate_us_popups.h"
#include "app/event_handlers/tests/handler_fixture.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/client/rate_us_data.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "events/queue/event_catalogue.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"

namespace rate_us_handler_test {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Corvel::Events::RateUsData;
using handler_fixture::HandlerTest;

constexpr const char* kAccount = "01HACCOUNTULID";

class RateUsHandlerTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // The template object carries no component of its own; its id g-rate is what the prefab path
    // below resolves to.
    Template("g-rate", "Popup_UI_Rate_Us_Open",
             [] { return eng::SceneObject::Create("Popup_UI_Rate_Us_Open"); });
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Rate_Us_Open": "g-rate"})");
    StartQueue();
    auto& client = Manager_Client_Info::Instance();
    S::Info_Account account;
    account.accountUlid = rt::NStr(kAccount);
    // Key() ends in this account's id, so the account must be in place before a test reads or
    // raises anything.
    client.Info_User_Local().ApplyInfo_Account(account);
    // 10:00 UTC on a fixed day.
    Corvel::App::Manager_Time::Instance().SetTimeStamp(rt::DateTime(2026, 3, 14, 10, 0, 0),
                                                       rt::DateTime(2026, 3, 14, 3, 0, 0));
    // Server flag and level both permit the prompt from here on. The daily maximum stays unset: a
    // test that expects a prompt calls DailyMaximum first, and the last test relies on its
    // absence.
    ShowRateUs(true);
    Level(3);
  }

  // Must match the key the client writes under. With a different key Stored() would read an empty
  // string and the record checks would fail.
  static std::string Key() {
    return eng::Application::identifier() + "." + Corvel::Data::Info_User_Local::BuildType() +
           ".RateUs." + kAccount;
  }
  static std::string Stored() { return eng::StoredSettings::Shared().GetString(Key()); }
  // Parsed from the stored text, so expectations see what was persisted and not a copy held in
  // memory.
  static RateUsData Record() { return RateUsData::Parse(Stored()); }
  static void ShowRateUs(bool show) {
    auto lobby = std::make_shared<S::LobbyInfo>();
    lobby->isShowRateUs = show;
    Manager_Client_Info::Instance().Info_User_Lobby().Apply(lobby);
  }
  static void Level(int32_t level) {
    auto info = std::make_shared<S::InfoLevel>();
    info->level = level;
    Manager_Client_Info::Instance().Info_User_Level().Apply(info);
  }
  static void DailyMaximum(int32_t value) {
    auto record = std::make_shared<Corvel::Data::Data_Constant>();
    record->Key = "Outgame_RateUs_Count_Max";
    record->Value = rt::NStr(std::to_string(value));
    Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
  }
  // The offset is in minutes: one day adds 1440, which moves the clock from 10:00 on 14 March to
  // 10:00 on 15 March.
  static void DaysLater(int days) {
    Corvel::App::Manager_Time::Instance().offerTime += days * 24.0 * 60.0;
  }

  // The rate-us popup on the base layer, when open.
  static Corvel::Account::Popup_UI_Rate_Us_Open* Prompt() {
    auto* popup =
        UIManager::Instance()->GetUIBase<Corvel::Account::Popup_UI_Rate_Us_Open>(eUILayer::BASE);
    return popup && popup->IsOpened() ? popup : nullptr;
  }
  // Raises one event, closing the prompt when it opens; true when it opened.
  bool Raise() {
    auto event = std::make_shared<Ev::Event_Auto_Rate_Us>();
    event->RoomId = "room-ignored";
    EXPECT_TRUE(Events().RaiseEventFirst(event));
    bool opened = false;
    EXPECT_TRUE(driver_.TickUntil(
        [&] {
          // The event stays incomplete while the prompt is open, so it has to be closed inside the
          // wait or the 30 ticks would run out.
          if (auto* prompt = Prompt()) {
            opened = true;
            ++prompts_;
            prompt->OnClickClose();
          }
          return event->IsComplete();
        },
        30));
    return opened;
  }
  int prompts_ = 0;
};

TEST_F(RateUsHandlerTest, TheAccountsRecordIsStoredUnderItsKeyAndAnEmptyOneReadsAsZeros) {
  EXPECT_EQ(Stored(), "");
  // Reading is what creates the entry: the setting is empty before this call and holds five zeros
  // after it.
  const RateUsData read = Manager_Client_Info::Instance().Info_User_Local().RateUs();
  EXPECT_EQ(read, RateUsData());
  EXPECT_EQ(Stored(), "0,0,0,0,0");
}

TEST_F(RateUsHandlerTest, TwoPromptsADayThenOnlyTheRolloverAndTheNextDayAgain) {
  DailyMaximum(2);
  EXPECT_TRUE(Raise());
  EXPECT_TRUE(Raise());
  const RateUsData afterTwo = Record();
  EXPECT_EQ(afterTwo.DayAutoCount, 2);
  // Only the date is kept: the clock says 10:00, the record says midnight of the same day.
  EXPECT_EQ(afterTwo.LastCreateTime, rt::DateTime(2026, 3, 14));
  EXPECT_FALSE(Raise());
  // A refused raise on the same day leaves the whole record equal, not just the count.
  EXPECT_EQ(Record(), afterTwo);
  DaysLater(1);
  EXPECT_TRUE(Raise());
  // The new day restarts the count before the prompt is added, so 2 becomes 1 and not 3.
  EXPECT_EQ(Record().DayAutoCount, 1);
  EXPECT_EQ(Record().LastCreateTime, rt::DateTime(2026, 3, 15));
  // Two openings on the first day, none for the refused raise, one on the next day.
  EXPECT_EQ(prompts_, 3);
}

TEST_F(RateUsHandlerTest, APromptCountsBeforeItOpensSoADismissedOneCounts) {
  DailyMaximum(1);
  auto event = std::make_shared<Ev::Event_Auto_Rate_Us>();
  // Raised directly because Raise() would close the prompt, and the record has to be read while it
  // is still open.
  Events().RaiseEvent(event);
  driver_.Tick(3);
  EXPECT_FALSE(event->IsComplete());
  EXPECT_EQ(Record().DayAutoCount, 1);  // already counted while the prompt is open
  ASSERT_NE(Prompt(), nullptr);
  Prompt()->OnClickClose();  // closed without rating
  ASSERT_TRUE(Completes(event));
  // The dismissed prompt used up the maximum of 1.
  EXPECT_FALSE(Raise());
}

TEST_F(RateUsHandlerTest, NothingChangesTheRecordWhenThePromptMayNotShow) {
  struct Case {
    const char* name;
    bool showRateUs;
    bool visitedStore;
    int32_t level;
    bool constant;
  };
  // Each row breaks one condition and keeps the others met, so a refusal has a single cause. Level
  // 2 is refused while the level 3 from SetUp gets prompts in the other tests, which puts the
  // limit between them.
  const Case cases[] = {
      {"ServerHidesIt", false, false, 5, true},
      {"AfterAStoreVisit", true, true, 5, true},
      {"LevelTwo", true, false, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RateUsData start;
    // Dated 13 days before the clock. A rollover would move the date to 14 March and clear the
    // count, so an unchanged string shows that the rollover was not reached either.
    start.LastCreateTime = rt::DateTime(2026, 3, 1);
    start.DayAutoCount = 1;
    if (c.visitedStore) start.UpdateLogTime(rt::DateTime(2026, 3, 2, 9, 0, 0));
    Manager_Client_Info::Instance().Info_User_Local().SetRateUs(start);
    ShowRateUs(c.showRateUs);
    Level(c.level);
    // The starting count of 1 is well under 5, so the maximum cannot be what stops the prompt.
    if (c.constant) DailyMaximum(5);
    EXPECT_FALSE(Raise());
    EXPECT_EQ(Stored(), start.ToString());
  }
}

TEST_F(RateUsHandlerTest, WithoutTheDailyMaximumNoPromptOpens) {
  EXPECT_FALSE(Raise());
  // The rollover still ran: today's counters.
  EXPECT_EQ(Record().LastCreateTime, rt::DateTime(2026, 3, 14));
  // Zero because no prompt was counted. Unlike the refusals in the test above, this one comes
  // after the record has been brought to today.
  EXPECT_EQ(Record().DayAutoCount, 0);
}

}  // namespace rate_us_handler_test
