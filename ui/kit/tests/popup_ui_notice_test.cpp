// The notice marks kept per account in the stored settings on disk, and the lobby's notice
// list that reads them.
#include "ui/kit/popups/popup_ui_notice.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/info/info_ports.h"
#include "data/info/notice_red_dot_containers.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "foundation/core/player_prefs.h"
#include "foundation/util/foundation_ports.h"
#include "testing/temp_data_folder.h"

namespace UI::Popup {
namespace {

using Marks = std::map<std::string, std::string>;

// 2026-03-01 12:00 UTC: the Pacific date is 20260301.
const rt::DateTime kNow(2026, 3, 1, 12, 0, 0);

class Clock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return kNow; }
  // A fixed eight-hour offset turns 12:00 into 04:00 of the same day, so both times carry the date
  // 20260301.
  rt::DateTime GetCurrentTimePST() override { return kNow.AddHours(-8); }
};

// The id ends the settings key: account "A" reads and writes "UserInfo_NoticeNotOpen_A".
class Account : public Corvel::Util::ISignedInAccount {
 public:
  explicit Account(std::string ulid) : ulid_(std::move(ulid)) {}
  std::string AccountUlid() override { return ulid_; }

 private:
  std::string ulid_;
};

// The clock, the account and the settings are reached through static state. Each test therefore
// builds it in Start and drops it in TearDown, while folder_ belongs to the fixture and keeps the
// settings file across a Restart.
class PopupUiNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // Runs again after each reset, since the reset takes the ports and the configuration with it.
  // The data folder stays the same, so the file saved before is found again.
  void Start() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<Account>("A"));
    RegisterNoticeMarksPort();
  }
  // Saves the stored settings to their file and starts again on it.
  void Restart() {
    // Saving comes before the reset, so the text set by Store is in the file when the settings are
    // loaded again.
    eng::StoredSettings::SaveShared();
    rt::StaticReset::ResetAll();
    Start();
  }
  static void Store(const std::string& key, const std::string& text) {
    ::Util::Runtime::PlayerPrefsString(key, "").SetValue(text);
  }

  testing_support::TempDataFolder folder_;
};

TEST_F(PopupUiNoticeTest, StoredTextBecomesTheMarksOfTheSignedInAccount) {
  struct Case {
    std::string name;
    std::string stored;
    Marks marks;
  };
  // Entries are split at commas, trimmed, and dropped when they have no "=". From
  // ",7=20260301,,junk, " just 7 is left. "7=" has its sign, so it is kept with an empty date, and
  // a repeated id takes the date of its last entry.
  const std::vector<Case> cases = {
      {"nothing stored", "", {}},
      {"one entry", "7=20260301", {{"7", "20260301"}}},
      {"entries trimmed", " 7=20260301 ,  9=20260228", {{"7", "20260301"}, {"9", "20260228"}}},
      {"empty and malformed entries skipped", ",7=20260301,,junk, ", {{"7", "20260301"}}},
      {"an empty date", "7=", {{"7", ""}}},
      {"a later entry of an id wins", "7=20260228,7=20260301", {{"7", "20260301"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store("UserInfo_NoticeNotOpen_A", c.stored);
    Restart();
    // The raw text comes back exactly as stored, blanks and malformed entries included; the
    // cleaning happens in the map.
    EXPECT_EQ(Popup_UI_Notice::GetNoticePrefs(), c.stored);
    EXPECT_EQ(Popup_UI_Notice::GetNoticePrefsDic(), c.marks);
    // The same map must come through the port registered in Start, by which the data side gets at
    // the marks.
    EXPECT_EQ(Corvel::Data::InfoPorts::GetNoticePrefsDic(), c.marks);
  }
}

TEST_F(PopupUiNoticeTest, MarksOfAnotherAccountAreNotRead) {
  EXPECT_EQ(Popup_UI_Notice::GetNoticePlayerPrefs(), "UserInfo_NoticeNotOpen_A");
  Store("UserInfo_NoticeNotOpen_B", "7=20260301");
  Restart();
  EXPECT_TRUE(Popup_UI_Notice::GetNoticePrefsDic().empty());
  // The account changes without a restart and the result follows at once, so the key has to be
  // built from the current account at each call and not remembered.
  Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<Account>("B"));
  EXPECT_EQ(Popup_UI_Notice::GetNoticePrefsDic(), (Marks{{"7", "20260301"}}));
}

TEST_F(PopupUiNoticeTest, TheLobbyLeavesOutANoticeHiddenToday) {
  struct Case {
    std::string name;
    std::string stored;
    std::vector<int32_t> listed;
    std::string day7;
  };
  const std::vector<Case> cases = {
      {"hidden today", "7=20260301", {8}, "20260301"},
      {"hidden yesterday", "7=20260228", {7, 8}, "20260228"},
      {"nothing hidden", "", {7, 8}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store("UserInfo_NoticeNotOpen_A", c.stored);
    Restart();
    Corvel::Shared::NoticeList list;
    // Notice 7 is the one the cases mark. Notice 8 never has a mark and must be listed each time.
    std::vector<Corvel::Shared::Notice> notices(2);
    notices[0].notice_id = 7;
    notices[1].notice_id = 8;
    list.noticeList = notices;
    Corvel::Data::Container_Notice_Info container;
    container.Apply(list);
    std::vector<int32_t> listed;
    // Called with true, the list leaves out a notice whose mark equals today's Pacific date. A
    // mark of 20260228 is a day old, so notice 7 is listed again.
    for (const auto& notice : container.GetNoticeList(true)) listed.push_back(notice->notice_id);
    EXPECT_EQ(listed, c.listed);
    // The container keeps a hidden notice and its mark; just the filtered list skips it. In the
    // first case the list is {8}, yet the first entry here is still notice 7.
    EXPECT_EQ(container.Notices()[0]->not_Open_Day.Value(), c.day7);
  }
}

}  // namespace
}  // namespace UI::Popup
