// The start-up road to the signed-in session: the lobby's reservations, point notices, the
// logout's reset and unseen rooms' leaderboards. The resource preload, the device activation,
// attributions and invitations are in startup_road_attribution_test.cpp.
#include <gtest/gtest.h>

#include "app/state/tests/startup_road_fixture.h"

namespace {

using namespace startup_road_fixture;

struct RozedCode final : Corvel::Util::IGameSettings {
  std::string Code() override { return "Rozed"; }
};

// The lobby's reservations and the session resets, as the queue's handlers, the scheduled
// notifications, the badges and the stored values show them; the signed-in account and the
// game code reach the lower layers as the application gives them.
class SessionTest : public StartEventTest {
 protected:
  SessionTest() {
    Corvel::Data::RegisterFoundationPorts();
    Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<RozedCode>());
  }
  std::shared_ptr<std::vector<std::string>> RecordLobbyEvents() {
    auto handled = RecordStartEvents();
    for (const char* name : {"Popup_Reserve_Lobby_Event", "Reward_Personal_Cash_Back"}) {
      Ev::Manager_Event::RegisterHandlerClass(
          std::string("Corvel.Outgame.Event.Handler_") + name,
          [handled] { return std::make_shared<RecordingHandler>(handled); });
    }
    return handled;
  }
  // A lobby event of every lobby, running from long ago for a long time yet.
  static Sh::Mission_Event Running(int32_t index, int32_t order) {
    Sh::Mission_Event mission;
    mission.eventIndex = index;
    mission.order = order;
    mission.eventType = Sh::EVENT_GOAL_TYPE::PLAY;
    mission.targetValue = 10;
    mission.eventStartTime = rt::DateTime(2000, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
    mission.eventEndTime = rt::DateTime(2200, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
    return mission;
  }
  void WriteTable(const std::string& name, const std::string& json) {
    const std::filesystem::path tables =
        PackageFolder() / "Assets/TableData/Resources/Data_Resources";
    std::filesystem::create_directories(tables);
    std::ofstream(tables / name) << json;
  }
  static Sh::Response_Login SignedInAs(const char* ulid) {
    Sh::Response_Login login = SignedIn();
    login.accountInfo = GuestAccount();
    login.accountInfo->accountUlid = rt::NStr(ulid);
    return login;
  }
};

struct ReservationCase {
  const char* name;
  bool cashBan;
  std::vector<std::string> popups;  // the reserved event popups, in queue order
};

class LobbyReservationTest : public SessionTest,
                             public ::testing::WithParamInterface<ReservationCase> {};

// After the level-up come the popups of the running event missions (larger order first; not
// those finished and collected, nor one already opened this session), then the entry rewards
// with one personal cash-back reward per record.
TEST_P(LobbyReservationTest, TheLobbyReservesItsEventMissionPopupsAndCashBackRewardsInOrder) {
  const ReservationCase& c = GetParam();
  auto handled = RecordLobbyEvents();
  if (c.cashBan) {
    Sh::Response_Login login = SignedIn();
    login.blockInfo = rt::New<Sh::BlockInfo>();
    login.blockInfo->blockType = 3;
    Answer("IAccountService/SigninLastDevice", login);
  }
  Sh::LobbyInfo lobby;
  lobby.lobbyEvent = rt::New<Sh::LobbyEvent>();
  Sh::Mission_Event collected = Running(23, 7);
  collected.currentValue = 10;
  collected.isReceived = true;
  Sh::Mission_Event grandPrize = Running(24, 8);
  grandPrize.eventType = Sh::EVENT_GOAL_TYPE::MULTI_EVENT;
  grandPrize.multiRoundCurrent = 3;
  grandPrize.multiRoundMax = 3;
  grandPrize.isReceived = true;
  Sh::Mission_Event ended = Running(26, 6);
  ended.eventEndTime = rt::DateTime(2001, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  lobby.lobbyEvent->eventList = rt::NList<Sh::Mission_Event>{
      Running(21, 5), Running(22, 9), collected, grandPrize, Running(25, 1), ended};
  Sh::Payback_User cashback;
  cashback.paybackId = 31;
  lobby.lobbyEvent->personalPayback = rt::NList<Sh::Payback_User>{cashback};
  Answer("ILobbyService/LobbyEnter", lobby);
  Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(
      Corvel::Data::LobbyEventPopupType::Mission_Event, 25);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Contains(*handled, "VIPNotice"); }, 10))
      << handled->size();
  driver_.Tick(5);
  std::vector<std::string> expected{"Event_Level_Up"};
  expected.insert(expected.end(), c.popups.begin(), c.popups.end());
  for (const char* name :
       {"Reward_Attendance(today)", "Reward_Invitee", "Reward_Fan_Page", "Reward_Inviter",
        "Reward_Personal_Cash_Back(31)", "Pooling_Start_In_Game_Notice", "Complete_Achieve",
        "Start_Rolling", "VIPNotice"}) {
    expected.push_back(name);
  }
  EXPECT_EQ(*handled, expected);
  EXPECT_EQ(log_.Contains(eng::LogLevel::Info, "弹窗"), !c.cashBan);
}

INSTANTIATE_TEST_SUITE_P(Reservations, LobbyReservationTest,
                         ::testing::Values(ReservationCase{"Running",
                                                           false,
                                                           {"Popup_Reserve_Lobby_Event(22)",
                                                            "Popup_Reserve_Lobby_Event(21)"}},
                                           ReservationCase{"CashBanned", true, {}}),
                         [](const ::testing::TestParamInfo<ReservationCase>& info) {
                           return std::string(info.param.name);
                         });

struct PointNoticeCase {
  const char* name;
  int32_t earned;     // the lobby's earned tour points
  bool enabled;       // the notification table's tour entry
  const char* title;  // the tour notice then scheduled: "old" the one from before, "" none
};

constexpr int32_t kTourNotice = 100000006;  // the notification id of the tour-point notice

class PointNoticeTest : public SessionTest,
                        public ::testing::WithParamInterface<PointNoticeCase> {};

TEST_P(PointNoticeTest, EarnedTourPointsReplaceTheScheduledTourNotice) {
  const PointNoticeCase& c = GetParam();
  WriteTable(
      "Data_Local_Notification.json",
      std::string(
          R"([{"ID":1,"NotificationType":100000006,"Code":"Rozed","TITLE":"tour_title","SHORT_MSG":"tour_text",)") +
          R"("IntervalTime":"01:00:00","Enable":)" + (c.enabled ? "true" : "false") + "}]");
  auto handled = RecordLobbyEvents();
  Sh::LobbyInfo lobby;
  lobby.addDDPoint = c.earned;
  Answer("ILobbyService/LobbyEnter", lobby);
  // A tour notice from before, scheduled once the sign-in has cleared the notifications.
  Watch([](const std::shared_ptr<St::Base_App_State>&,
           const std::shared_ptr<St::Base_App_State>& next) {
    if (next && next->TypeName() == "AppState_LoadLobby") {
      Corvel::Plugins::Manager_Local_Notification::Instance().SendNotification(kTourNotice, "old",
                                                                               "old", 60.0, false);
    }
  });
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Contains(*handled, "VIPNotice"); }, 10));
  std::vector<Corvel::Plugins::Local_Notification> tour;
  for (const auto& pending : Corvel::Plugins::Manager_Local_Notification::Instance().Pending()) {
    if (pending.Id == kTourNotice) tour.push_back(pending);
  }
  if (!*c.title) {
    EXPECT_TRUE(tour.empty());
    return;
  }
  ASSERT_EQ(tour.size(), 1u);
  EXPECT_EQ(tour[0].Title, c.title);
  if (std::string(c.title) != "old") {
    EXPECT_EQ(tour[0].Body, "<tour_text>");
    EXPECT_DOUBLE_EQ(tour[0].DelaySeconds, 3600.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Points, PointNoticeTest,
                         ::testing::Values(PointNoticeCase{"PointsEarned", 5, true, "<tour_title>"},
                                           PointNoticeCase{"NoPoints", 0, true, "old"},
                                           PointNoticeCase{"EntryDisabled", 5, false, ""}),
                         [](const ::testing::TestParamInfo<PointNoticeCase>& info) {
                           return std::string(info.param.name);
                         });

struct LogoutCase {
  const char* name;
  bool attribution;            // an attribution plug-in is installed
  const char* conversionLine;  // what the conversion reset writes
};

class LogoutResetTest : public SessionTest, public ::testing::WithParamInterface<LogoutCase> {};

// What the logout leaves for the next account: no lit badge or saved badge data, no lobby-event
// memories, the conversion data reset, and the quest marks read for the new account while the
// previous account's stay stored.
TEST_P(LogoutResetTest, TheLogoutLeavesNoBadgeQuestMarkOrLobbyEventMemoryToTheNextAccount) {
  const LogoutCase& c = GetParam();
  auto attribution = std::make_shared<Corvel::Plugins::ScriptedAttributionPlugin>();
  if (c.attribution)
    Corvel::Plugins::PluginsProvider::Instance()->SetAttributionPlugin(attribution);
  Sh::LobbyInfo lobby;
  lobby.nextMidnightRemainSec = 0;
  lobby.getAttandance = rt::New<Sh::Attendance_Basic>();
  Answer("ILobbyService/LobbyEnter", lobby);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  auto* dots = Corvel::RedDot::Helper_Red_Dot::Instance();
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return dots->GetCount("RedDotRoot/Side/Attendance") == 1; }, 5));
  dots->SaveData().SetUlid("A");
  dots->SaveData().UpdateData("RedDotRoot/Item/New/Deco/AVATAR/1001",
                              Corvel::RedDot::eRedDotType::COUNT, 1,
                              rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc));
  auto& quests = Corvel::Outgame::Manager_Lobby_Quest_Mission::Instance();
  quests.SetUnlockNoticeCheck(5);
  ASSERT_TRUE(quests.IsUnlockNoticeQuest(5));
  auto& lobbyEvents = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::Instance();
  auto& popups = Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance();
  const Sh::Mission_Event shown = Running(7, 1);
  lobbyEvents.SetLastMission_EventInfo(&shown);
  popups.SetOpenedPopup(Corvel::Data::LobbyEventPopupType::Mission_Event, 7);
  SettleCalls();

  // Seen as the logout is left: its work is done, the next sign-in not begun.
  std::optional<int32_t> dot;
  std::optional<int> saved, resets;
  std::optional<bool> missionRemembered, popupRemembered;
  Watch([&](const std::shared_ptr<St::Base_App_State>& previous,
            const std::shared_ptr<St::Base_App_State>&) {
    if (!previous || previous->TypeName() != "AppState_Logout") return;
    dot = dots->GetCount("RedDotRoot/Side/Attendance");
    saved = dots->SaveData().Count();
    missionRemembered = lobbyEvents.GetLastMission_EventInfo(7) != nullptr;
    popupRemembered = popups.IsOpenedPopup(Corvel::Data::LobbyEventPopupType::Mission_Event, 7, 0);
    resets = attribution->resets;
  });
  Answer("IAccountService/SigninLastDevice", SignedInAs("B"));
  App::AppUpdater_State::Logout();
  ASSERT_TRUE(TickUntilState("AppState_Logout", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(dot, std::optional<int32_t>(0));
  EXPECT_EQ(saved, std::optional<int>(0));
  EXPECT_EQ(missionRemembered, std::optional<bool>(false));
  EXPECT_EQ(popupRemembered, std::optional<bool>(false));
  EXPECT_EQ(resets, std::optional<int>(c.attribution ? 1 : 0));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, c.conversionLine)) << c.conversionLine;
  // Account B has seen nothing; A's marks stay stored for A.
  EXPECT_FALSE(quests.IsUnlockNoticeQuest(5));
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("UnlockMission_QuestNotice_A"), "5;");
}

INSTANTIATE_TEST_SUITE_P(
    Logout, LogoutResetTest,
    ::testing::Values(LogoutCase{"WithAttribution", true, "# Appsflyer reset conversion"},
                      // No installed source: the attribution plug-in itself is reset.
                      LogoutCase{"WithoutAttribution", false, "# Appsflyer reset conversion"}),
    [](const ::testing::TestParamInfo<LogoutCase>& info) { return std::string(info.param.name); });

// A restart signs in again without a logout: the badges of the run before are switched off as
// the sign-in begins, not carried into it.
TEST_F(SessionTest, TheSignInStartsWithNoBadgeOfTheRunBefore) {
  Sh::LobbyInfo lobby;
  lobby.nextMidnightRemainSec = 0;
  lobby.getAttandance = rt::New<Sh::Attendance_Basic>();
  Answer("ILobbyService/LobbyEnter", lobby);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  auto* dots = Corvel::RedDot::Helper_Red_Dot::Instance();
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return dots->GetCount("RedDotRoot/Side/Attendance") == 1; }, 5));
  dots->SetDot("RedDotRoot/Side/Mail", true, false);
  SettleCalls();
  std::optional<int32_t> attendance;
  std::optional<bool> mail;
  Watch([&](const std::shared_ptr<St::Base_App_State>& previous,
            const std::shared_ptr<St::Base_App_State>&) {
    if (!previous || previous->TypeName() != "AppState_Login") return;
    attendance = dots->GetCount("RedDotRoot/Side/Attendance");
    mail = Corvel::RedDot::Manager_Red_Dot::DotReading(
        *Corvel::RedDot::Manager_Red_Dot::Instance()->AddChild("RedDotRoot/Side/Mail"));
  });
  App::AppUpdater_State::Restart();
  ASSERT_TRUE(TickUntilState("AppState_Initialize", 5));
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  EXPECT_EQ(attendance, std::optional<int32_t>(0));
  EXPECT_EQ(mail, std::optional<bool>(false));
}

}  // namespace

namespace {

using namespace startup_road_fixture;

using Corvel::UI::Popup::Popup_UI_Leaderboard;

struct LeaderboardCase {
  const char* name;
  bool isTutorial;  // the unseen room's flag: no close mark
  int answerCode;   // the room detail's answer
};

// A room whose result the player has not seen: the server is told it is seen, its leaderboard
// opens before any start event is handled, and the start events follow once it has closed.
class UnseenRoomFixture : public SessionTest {
 protected:
  void ScriptUnseenRoom(bool isTutorial, int answerCode) {
    InstallWindowAssets();
    Sh::LobbyInfo lobby;
    lobby.noticeRoom = rt::New<Sh::NoticeRoom>();
    lobby.noticeRoom->roomId = rt::NStr("R9");
    lobby.noticeRoom->isTutorial = isTutorial;
    Answer("ILobbyService/LobbyEnter", lobby);
    Answer("ILobbyService/Result_Game_RoomNoticeCompleted", Sh::Base_Response{});
    Sh::Detail_Game_Room_Result detail;
    detail.errorCode = static_cast<Sh::ErrorCode>(answerCode);
    detail.roomId = rt::NStr("R9");
    detail.roomCapacity = 5;
    Answer("ILobbyService/Detail_Game_Room_Result", detail);
  }
  static Popup_UI_Leaderboard* OpenLeaderboard() {
    if (!UIManager::IsValidInstance()) return nullptr;
    return UIManager::Instance()->GetUIBase<Popup_UI_Leaderboard>(eUILayer::BASE);
  }
};

class UnseenRoomTest : public UnseenRoomFixture,
                       public ::testing::WithParamInterface<LeaderboardCase> {};

TEST_P(UnseenRoomTest, AnUnseenRoomsLeaderboardComesBeforeTheStartEvents) {
  const LeaderboardCase& c = GetParam();
  auto handled = RecordLobbyEvents();
  ScriptUnseenRoom(c.isTutorial, c.answerCode);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return !CallsTo("/ILobbyService/Detail_Game_Room_Result").empty(); }, 10))
      << Calls();
  const auto noticed = CallsTo("/ILobbyService/Result_Game_RoomNoticeCompleted");
  ASSERT_EQ(noticed.size(), 1u);
  EXPECT_TRUE(HasBytes(noticed[0].body, {0xa2, 'R', '9'}));
  const auto asked = CallsTo("/ILobbyService/Detail_Game_Room_Result");
  ASSERT_EQ(asked.size(), 1u);
  // Room R9, page 1.
  EXPECT_TRUE(HasBytes(asked[0].body, {0x92, 0xa2, 'R', '9', 0x01})) << asked[0].body.size();
  if (c.answerCode != 0) {
    Corvel::UIKit::Ok_UI_Message_Box_2Core* box = nullptr;
    ASSERT_TRUE(driver_.TickUntilWithin(
        [&] { return (box = OpenBox("error_popup_title")) != nullptr; }, 5));
    // The refusal's own text (the test strings echo its key).
    EXPECT_EQ(box->MessageText(), "<NOT_FOUND_ROOM>");
    EXPECT_EQ(OpenLeaderboard(), nullptr);
    driver_.Tick(5);
    EXPECT_TRUE(handled->empty());
    box->PressOk();
  } else {
    Popup_UI_Leaderboard* popup = nullptr;
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenLeaderboard()) != nullptr; }, 5))
        << Problems() << OpenBoxTexts();
    ASSERT_TRUE(popup->Detail());
    EXPECT_EQ(popup->Detail()->roomId.Value(), "R9");
    EXPECT_EQ(popup->Detail()->roomCapacity, 5);
    EXPECT_TRUE(popup->OpenedByGameEnd());
    EXPECT_EQ(popup->IsCloseButtonHidden(), c.isTutorial);
    EXPECT_EQ(popup->CloseWindowButton.Get()->ActiveSelf(), !c.isTutorial);
    driver_.Tick(10);
    EXPECT_TRUE(handled->empty());
    // The back key closes it only with its close mark.
    EXPECT_TRUE(popup->OnBackButton());
    driver_.Tick(2);
    if (c.isTutorial) {
      ASSERT_EQ(OpenLeaderboard(), popup);
      EXPECT_TRUE(handled->empty());
      popup->OnClickClose();
    }
  }
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Contains(*handled, "VIPNotice"); }, 10))
      << handled->size();
  EXPECT_EQ(handled->front(), "Event_Level_Up");
  EXPECT_EQ(OpenLeaderboard(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rooms, UnseenRoomTest,
                         ::testing::Values(LeaderboardCase{"WithCloseMark", false, 0},
                                           LeaderboardCase{"TutorialRoom", true, 0},
                                           LeaderboardCase{"DetailRefused", false, 602}),
                         [](const ::testing::TestParamInfo<LeaderboardCase>& info) {
                           return std::string(info.param.name);
                         });

struct LeaderboardTeardownCase {
  const char* name;
  bool destroyMachine;  // else the leaderboard goes
};

class LeaderboardTeardownTest : public UnseenRoomFixture,
                                public ::testing::WithParamInterface<LeaderboardTeardownCase> {};

// The lobby waits on the leaderboard: the machine or the popup destroyed meanwhile ends the wait
// without touching what is gone.
TEST_P(LeaderboardTeardownTest, WhatGoesWhileTheLeaderboardIsOpenEndsTheWaitSafely) {
  auto handled = RecordLobbyEvents();
  ScriptUnseenRoom(false, 0);
  Start();
  Popup_UI_Leaderboard* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenLeaderboard()) != nullptr; }, 20))
      << Calls();
  if (GetParam().destroyMachine) {
    eng::DestroyImmediate(Machine().GetSceneObject());
    driver_.Tick(3);
    popup->OnClickClose();
    driver_.Tick(20);
    EXPECT_TRUE(handled->empty());
  } else {
    eng::DestroyImmediate(popup->GetSceneObject());
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return Contains(*handled, "VIPNotice"); }, 10))
        << handled->size();
    EXPECT_EQ(CurrentName(), "AppState_Lobby");
  }
}

INSTANTIATE_TEST_SUITE_P(Teardown, LeaderboardTeardownTest,
                         ::testing::Values(LeaderboardTeardownCase{"MachineDestroyed", true},
                                           LeaderboardTeardownCase{"PopupDestroyed", false}),
                         [](const ::testing::TestParamInfo<LeaderboardTeardownCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
