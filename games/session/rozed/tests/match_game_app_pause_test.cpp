// A live Rozed game on the scene instance over real files and the loopback game server: the
// come-back reminder an app pause schedules, and an app pause before the notification service
// is set up.
#include "rozed_fixture.h"

#include <memory>

#include "appcore/services/manager_localize.h"
#include "appcore/settings/settings_game.h"
#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/time.h"
#include "engine/net/message_pack_serializer.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/game_instances.h"
#include "games/session/common/local_game_save.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/common/save_game_data.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/rozed/game_base.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "services/manager_local_notification.h"

namespace {

using namespace rozed_fixture;

// The local-notification table's rows: one come-back entry of this game (enabled or not, with
// an interval or without) beside one of another game.
void NotificationTable(bool enabled, const std::string& interval) {
  (void)Corvel::Data::Manager_Client_Info::Instance();
  const auto& table = Corvel::Data::Manager_Table_Data::Instance().Container_Local_Notification();
  table->Clear();
  auto row = [](int32_t id, std::string code, std::string title, std::string interval,
                bool enabled) {
    auto record = std::make_shared<Corvel::Data::Data_Local_Notification>();
    record->ID = id;
    record->Code = std::move(code);
    record->TITLE = title;
    record->SHORT_MSG = "m_" + title;
    record->IntervalTime = std::move(interval);
    record->Repeat = true;
    record->Enable = enabled;
    return record;
  };
  table->AddData(row(1, "rozed", "t_back", interval, enabled));
  table->AddData(row(2, "solitaire", "other game", "01:00:00", true));
}

// The server clock the app always runs with: a pause opens the continue popup, which counts
// down to the game's expiry on it.
struct FixedServerClock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 12, 31, 12, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime(); }
};

void UseServerClock() {
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedServerClock>());
}

TEST_F(MatchGameTest, AnAppPauseSavesThePauseAndSchedulesTheComeBackReminderInPlaceOfAPendingOne) {
  Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
  UseServerClock();
  struct Case {
    const char* name;
    bool enabled;
    const char* interval;
    bool scheduled;  // else the pending one is cancelled and nothing replaces it
  };
  const std::vector<Case> cases{
      {"enabled with an interval", true, "02:00:00", true},
      {"disabled", false, "02:00:00", false},
      {"without an interval", true, "", false},
      {"with an interval that does not read", true, "soon", false},
  };
  auto game = StartMatch();
  driver.SetStep(0.25);
  TickUntilReady(game);
  driver.SetStep(0.1);
  driver.Tick(10);
  auto& notifications = Corvel::Plugins::Manager_Local_Notification::Instance();
  notifications.Initialize();
  auto& continueGame = *G::Object_Continue_Game::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NotificationTable(c.enabled, c.interval);
    notifications.CancelAllNotifications();
    notifications.SendNotification(RZ::MatchGame::ComeBackNotificationType, "old", "old", 60.0,
                                   false);
    const int32_t now = GameTime(game);
    continueGame.Pause(true);
    // The pause form of the game is on disk at the time the app went away.
    const auto saved = G::RozedSave_Game_Data::Store().GetLocalGameData(kRoom);
    ASSERT_TRUE(saved.has_value());
    const R::GameData data = R::DecodeGameData(saved->GameData.Items());
    ASSERT_FALSE(data.GameLogList.empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<R::SetPause>(data.GameLogList.back()));
    EXPECT_EQ(data.GameLogList.back()->TimeMs(), now);
    if (c.scheduled) {
      ASSERT_EQ(notifications.Pending().size(), 1u);
      const auto& reminder = notifications.Pending().front();
      EXPECT_EQ(reminder.Id, 100000000);
      EXPECT_EQ(reminder.Title, Corvel::App::Manager_Localize::Instance().GetString("t_back"));
      EXPECT_EQ(reminder.Body, Corvel::App::Manager_Localize::Instance().GetString("m_t_back"));
      EXPECT_NE(reminder.Title, "old");
      EXPECT_DOUBLE_EQ(reminder.DelaySeconds, 7200.0);
      EXPECT_TRUE(reminder.Repeat);
    } else {
      EXPECT_TRUE(notifications.Pending().empty());
    }
    // Paused: the clock stands still until the resume.
    driver.Tick(5);
    EXPECT_EQ(GameTime(game), now);
    continueGame.OnResume();
    driver.Tick(3);
    EXPECT_GT(GameTime(game), now);
  }
}

TEST_F(MatchGameTest, AnAppPauseBeforeTheNotificationServiceIsSetUpStillPausesAndSaves) {
  Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
  UseServerClock();
  NotificationTable(true, "02:00:00");
  auto game = StartMatch();
  driver.SetStep(0.25);
  TickUntilReady(game);
  driver.SetStep(0.1);
  driver.Tick(10);
  ASSERT_FALSE(Corvel::Plugins::Manager_Local_Notification::Instance().IsInitialized());
  const int32_t now = GameTime(game);
  EXPECT_NO_THROW(G::Object_Continue_Game::Instance()->Pause(true));
  const auto saved = G::RozedSave_Game_Data::Store().GetLocalGameData(kRoom);
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(std::dynamic_pointer_cast<R::SetPause>(
      R::DecodeGameData(saved->GameData.Items()).GameLogList.back()));
  driver.Tick(5);
  EXPECT_EQ(GameTime(game), now);
  EXPECT_TRUE(Corvel::Plugins::Manager_Local_Notification::Instance().Pending().empty());
}

}  // namespace
