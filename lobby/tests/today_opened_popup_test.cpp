// The popups opened today, as the stored settings keep them for the signed-in account: the
// Pacific date and the day's keys, a new day starting the list over, unreadable values counted
// as empty, other accounts kept apart, and logout leaving the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/shared_values.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace today_opened_popup_test {

using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup;
namespace S = Corvel::Shared;

// The Pacific time is the one stored value and the other clock runs 8 hours ahead of it. At the
// default 23:30 on 12-30 the server time is already 07:30 on 12-31, so a date taken from the wrong
// clock shows up in the stored text.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime pst = rt::DateTime(2026, 12, 30, 23, 30, 0);
  rt::DateTime GetCurrentTime() override { return pst.AddHours(8); }
  rt::DateTime GetCurrentTimePST() override { return pst; }
};

// The account id can be changed in the middle of a test, which stands for another player signing
// in.
struct Account final : Corvel::Util::ISignedInAccount {
  std::string ulid = "01ACC";
  std::string AccountUlid() override { return ulid; }
};

class TodayOpenedPopupTest : public ::testing::Test {
 protected:
  // The data folder is configured before the settings are touched, and the settings are emptied
  // last, so a test begins with no stored list.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetServerClock(clock_);
    Corvel::Util::FoundationPorts::SetSignedInAccount(account_);
    eng::StoredSettings::Shared().DeleteAll();
  }
  // Reads the raw text from the account's own settings key, so the tests pin the stored format as
  // well as the manager's answers.
  static std::string Stored(const std::string& ulid) {
    return eng::StoredSettings::Shared().GetString("TodayOpenedPopup_" + ulid);
  }
  static Manager_Lobby_Event_Popup& Popups() { return Manager_Lobby_Event_Popup::Instance(); }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
  // The fixture keeps its own pointers to the clock and the account it hands to the ports, so a
  // test can change them after SetUp.
  std::shared_ptr<Clock> clock_ = std::make_shared<Clock>();
  std::shared_ptr<Account> account_ = std::make_shared<Account>();
};

TEST_F(TodayOpenedPopupTest, TheDaysKeysAreStoredUnderThePacificDateForTheAccount) {
  EXPECT_FALSE(Popups().IsTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::GEM, 3));
  Popups().SaveTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::GEM, 3);
  Popups().SaveTodayOpenedCashMinePopup(3);
  // The date comes first as month-day-year, then a semicolon, then the keys joined by underscores
  // in the order they were opened. Here they are "7|GEM|Entry" and "CashMine|3"; the tour's popup
  // number 3 is written as Entry.
  EXPECT_EQ(Stored("01ACC"), "12-30-2026;7|GEM|Entry_CashMine|3");
  EXPECT_TRUE(Popups().IsTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::GEM, 3));
  EXPECT_TRUE(Popups().IsTodayOpenedCashMinePopup(3));
  // The tour id, the fee type and the popup each belong to the key, so changing one of them is
  // enough to miss.
  EXPECT_FALSE(Popups().IsTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::GEM, 1))
      << "another popup of the tour";
  EXPECT_FALSE(Popups().IsTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::CASH, 3));
  EXPECT_FALSE(Popups().IsTodayOpenedCashMinePopup(33)) << "keys match whole";

  Popups().ClearCachedInfo();
  EXPECT_TRUE(Popups().IsTodayOpenedCashMinePopup(3)) << "logout leaves the daily list";

  // The new id leads to the settings key "TodayOpenedPopup_01OTHER", which holds nothing yet.
  account_->ulid = "01OTHER";
  EXPECT_FALSE(Popups().IsTodayOpenedCashMinePopup(3)) << "another account has its own list";
}

TEST_F(TodayOpenedPopupTest, AKeyOpenedAgainTheSameDayIsRecordedOnce) {
  Popups().SaveTodayOpenedCashMinePopup(3);
  Popups().SaveTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::GEM, 3);
  // Both keys are saved again in the same order; the text keeps one of each, in the order of their
  // first opening.
  Popups().SaveTodayOpenedCashMinePopup(3);
  Popups().SaveTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::GEM, 3);
  EXPECT_EQ(Stored("01ACC"), "12-30-2026;CashMine|3_7|GEM|Entry");
}

TEST_F(TodayOpenedPopupTest, ANewPacificDayStartsTheListOverWithOnlyTheNewKey) {
  Popups().SaveTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::GEM, 3);
  // The server time goes from 07:30 to 08:30 on the same date, so a list dated by it would still
  // count yesterday's key.
  clock_->pst =
      clock_->pst.AddHours(1);  // 00:30 Pacific on the 31st; still the 31st's morning in UTC
  EXPECT_FALSE(Popups().IsTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::GEM, 3))
      << "yesterday's key";
  Popups().SaveTodayOpenedCashMinePopup(3);
  // The earlier tour key is gone from the text: the save replaces the old day's list instead of
  // adding to it.
  EXPECT_EQ(Stored("01ACC"), "12-31-2026;CashMine|3");
}

TEST_F(TodayOpenedPopupTest, AnUnreadableValueCountsAsEmptyAndIsOverwritten) {
  // The three values are keys without a date, a date written year first, and today's date with no
  // keys after it.
  for (const char* value : {"7|GEM|Entry", "2026-12-30;CashMine|3", "12-30-2026;"}) {
    // Writing the value afresh removes the key that the previous pass saved, so the passes do not
    // depend on one another.
    eng::StoredSettings::Shared().SetString("TodayOpenedPopup_01ACC", value);
    EXPECT_FALSE(Popups().IsTodayOpenedCashMinePopup(3)) << value;
    EXPECT_FALSE(Popups().IsTodayOpenedCorvelTourPopup(7, S::ENTRY_FEE_TYPE::GEM, 3)) << value;
    Popups().SaveTodayOpenedCashMinePopup(3);
    EXPECT_EQ(Stored("01ACC"), "12-30-2026;CashMine|3") << value;
  }
  Popups().SaveTodayOpenedCashMinePopup(3);
  EXPECT_EQ(Stored("01ACC"), "12-30-2026;CashMine|3") << "a key already listed is not added again";
}

}  // namespace today_opened_popup_test
