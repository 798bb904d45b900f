// The game screen on a real scene and the real rules: the clock of the rules against real
// time, shots and their logs, the replay's log order and restart, the records of the
// game-end answer, and the window destroyed while its routines wait.
#include "games/session/bubble/screen/ui_bubble_main_game.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/scenes/game_impl/game_impl.h"
#include "app/state/settings_game.h"
#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "foundation/ui/resolution_manager.h"
#include "games/session/common/object_continue_game.h"
#include "services/manager_local_notification.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "engine/core/time.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/common/context_game.h"
#include "games/session/bubble/screen/tests/bubble_scene.h"
#include "app/services/manager_game_option.h"
#include "engine/text/label.h"
#include "ui/kit/widgets/timer_ui_remain.h"
#include "net/protocol/game_room_records.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/sound_limits.h"

namespace {

using namespace bubble_scene;

// The server clock the continue popup counts down on.
struct ServerClock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 12, 31, 12, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime(); }
};
namespace Bb = Corvel::GameLogic::Bubble;
using Game::Bubble::UIBubbleMainGame;
using Corvel::Game::Context_Game;

class UIBubbleMainGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    impl_ = std::make_shared<Corvel::App::BubbleGameImpl>();
    Context_Game::Instance().SetGameImpl(impl_);
    auto start = std::make_shared<Corvel::Shared::GameStart>();
    start->roomId = "room-9";
    start->expireDate = rt::DateTime(2026, 12, 31, 13, 0, 0);
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<ServerClock>());
    start->gameOption = std::make_shared<Corvel::Shared::GameOption>();
    std::vector<int32_t> values;
    for (int32_t i = 0; i < 600; ++i) values.push_back(i * 7919 + 17);
    start->gameOption->gameValues = rt::NList<int32_t>(values);
    Context_Game::Instance().GameStart().SetGameStartResponse(start);
  }
  void Match() {
    Context_Game::Instance().SetMode(std::make_shared<Corvel::Game::Match>(Corvel::Shared::LEAGUE_CATEGORY::BASIC, nullptr));
  }
  UIBubbleMainGame* Open(int minutes = 2, eng::SceneObject* object = nullptr) {
    if (!object) object = eng::SceneObject::Create("BubbleMainGame");
    auto* window = object->AddComponent<UIBubbleMainGame>();
    window->bubbleMap = eng::ObjPtr<BubbleMap>(scene_.map);
    window->bubbleShooter = eng::ObjPtr<BubbleShooter>(scene_.shooter);
    eng::SceneObject* remain = eng::SceneObject::Create("RemainTime", object);
    remainText_ = remain->AddComponent<eng::Label>();
    window->_RemainTimer = eng::ObjPtr<Game::Common::UI::Timer_UI_Remain>(remain->AddComponent<Game::Common::UI::Timer_UI_Remain>());
    pointText_ = eng::SceneObject::Create("Point", object)->AddComponent<eng::Label>();
    window->_PointText = eng::ObjPtr<eng::Label>(pointText_);
    for (const char* name : {"HP1", "HP2"}) {
      window->_HPImage.push_back(eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create(name, object)));
    }
    UIParams params;
    params.Add(UIBubbleMainGame::GAME_TIME_MIN, rt::Box(minutes));
    window->Params = std::move(params);
    object->AddComponent<FrameFeed>()->window = eng::ObjPtr<UIBubbleMainGame>(window);
    window->OnEnter();
    return window;
  }
  static eng::Vector3 Aim(double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    return eng::Vector3(static_cast<float>(std::cos(r) * 300.0), static_cast<float>(kShooterY + std::sin(r) * 300.0), 0.0f);
  }
  std::vector<std::string> LogKinds() const {
    std::vector<std::string> kinds;
    for (const auto& log : impl_->BubbleLocalGameData->GameLogList) {
      if (std::dynamic_pointer_cast<Bb::BubbleShootDragBeginLog>(log)) kinds.push_back("aim");
      else if (std::dynamic_pointer_cast<Bb::BubbleShootLog>(log)) kinds.push_back("shot");
      else if (std::dynamic_pointer_cast<Bb::BubbleChangeLog>(log)) kinds.push_back("change");
      else if (std::dynamic_pointer_cast<Bb::BubbleGameExitLog>(log)) kinds.push_back("exit");
    }
    return kinds;
  }

  // A game played a little, saved to its local save and closed; then the data of the save.
  std::shared_ptr<Data::BubbleGameData> PlayedAndSaved() {

    UIBubbleMainGame* first = Open(2);
    EXPECT_TRUE(scene_.driver.TickUntil([&] { return first->Initialized(); }, 10));
    scene_.driver.TickFor(0.6);
    first->OnPointerDown(Aim(80.0));
    first->OnPointerUp(Aim(80.0));
    EXPECT_TRUE(scene_.driver.TickUntil([&] { return !first->IsShooting(); }, 60 * 10));
    scene_.driver.TickFor(1.5);
    first->SaveGame();
    eng::DestroyImmediate(first->GetSceneObject());
    impl_->BubbleLocalGameData.reset();
    impl_->SetData_Continue("room-9");
    return impl_->BubbleLocalGameData;
  }
  static Corvel::Game::Popup_Continue_Game* ContinuePopup() {
    return UIManager::Instance()->GetUIBase<Corvel::Game::Popup_Continue_Game>(eUILayer::BASE);
  }
  static bool Played(const std::string& code) {
    const auto& requests = Corvel::UIKit::Manager_Sound::Instance().Requests();
    return std::find(requests.begin(), requests.end(), "play " + code) != requests.end();
  }

  int ShownHP(UIBubbleMainGame* window) const {
    int shown = 0;
    for (const auto& image : window->_HPImage) shown += image->ActiveSelf() ? 1 : 0;
    return shown;
  }

  BubbleScene scene_;
  std::shared_ptr<Corvel::App::BubbleGameImpl> impl_;
  eng::Label* remainText_ = nullptr;
  eng::Label* pointText_ = nullptr;
};

TEST_F(UIBubbleMainGameTest, ATwoMinuteGameLastsTwoMinutesOfRealTimeAfterTheStartDelay) {
  Match();
  UIBubbleMainGame* window = Open(2);
  ASSERT_NE(window->Game(), nullptr);
  const double started = eng::Time::RealtimeSinceStartup();
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Game()->IsEnd(); }, 60 * 200));
  const double lasted = eng::Time::RealtimeSinceStartup() - started;
  // 0.5 s of start delay, then 120 s of play, within a frame.
  EXPECT_NEAR(lasted, 120.5, 2.0 / 60.0);
  EXPECT_EQ(impl_->BubbleLocalGameData->_timePassedMs, 120000);
  EXPECT_EQ(impl_->BubbleLocalGameData->gameCheck, Bb::eGameCheck::TIME_OUT);
}

TEST_F(UIBubbleMainGameTest, AReleaseInTheConeSendsOneAimAndOneShotAfterTheFlightLandsAndChangesWaitForIt) {
  Match();
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  EXPECT_EQ(pointText_->Text(), "0");
  EXPECT_EQ(remainText_->Text(), "02:00");
  EXPECT_EQ(ShownHP(window), 1);
  scene_.driver.TickFor(0.6);
  // Below the cone: no shot, no log.
  window->OnPointerDown(Aim(5.0));
  window->OnPointerUp(Aim(5.0));
  scene_.driver.Tick(3);
  EXPECT_FALSE(window->IsShooting());
  EXPECT_TRUE(LogKinds().empty());
  // Two touches down: ignored.
  window->OnPointerDown(Aim(80.0), 2);
  window->OnPointerUp(Aim(80.0), 2);
  EXPECT_FALSE(window->IsShooting());

  window->OnPointerDown(Aim(80.0));
  scene_.driver.Tick(6);
  const int64_t pressed = impl_->BubbleLocalGameData->_timePassedMs - 100;
  window->OnPointerUp(Aim(80.0));
  ASSERT_TRUE(window->IsShooting());
  window->OnBallChange();
  window->OnBallChange();
  scene_.driver.Tick(2);
  EXPECT_TRUE(LogKinds().empty()) << "the logs wait for the landing";
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return !window->IsShooting(); }, 60 * 10));
  EXPECT_EQ(LogKinds(), (std::vector<std::string>{"aim", "shot"}));
  scene_.driver.TickFor(1.5);
  EXPECT_EQ(pointText_->Text(), std::to_string(window->CurrentPoint()));
  EXPECT_EQ(window->CurrentPoint(), impl_->BubbleLocalGameData->_Score);
  EXPECT_EQ(ShownHP(window), impl_->BubbleLocalGameData->_hp);
  const int64_t left = 120000 - impl_->BubbleLocalGameData->_timePassedMs;
  char clock[8];
  std::snprintf(clock, sizeof clock, "%02d:%02d", static_cast<int>(left / 60000), static_cast<int>(left / 1000 % 60));
  EXPECT_EQ(remainText_->Text(), clock);
  const auto aim = std::dynamic_pointer_cast<Bb::BubbleShootDragBeginLog>(impl_->BubbleLocalGameData->GameLogList[0]);
  const auto shot = std::dynamic_pointer_cast<Bb::BubbleShootLog>(impl_->BubbleLocalGameData->GameLogList[1]);
  EXPECT_NEAR(static_cast<double>(aim->TimeMs()), static_cast<double>(pressed), 20.0);
  EXPECT_EQ(aim->TimeMs() + static_cast<int64_t>(aim->_duration), shot->TimeMs());
  window->OnBallChange();
  scene_.driver.Tick(2);
  EXPECT_EQ(LogKinds(), (std::vector<std::string>{"aim", "shot", "change"}));
}

TEST_F(UIBubbleMainGameTest, AReplayAppliesItsLogsInTimeOrderKeepingTheRecordedOrderOfEqualTimes) {
  auto recorded = std::make_shared<Bb::GameData>();
  recorded->Data_Initialize = std::make_shared<Bb::Data_Initialize>();
  recorded->Data_Initialize->gameTimeStr = "00:02:00";
  recorded->Data_Initialize->bubbleZoneSize = {2 * kHalfWidth, 2 * kTop};
  recorded->Data_Initialize->bubbleSize = kRadius;
  recorded->Data_Initialize->ReplayTimeMs = 9000;
  for (int32_t i = 0; i < 400; ++i) recorded->Data_Initialize->RandomValues.push_back(i * 31 + 5);
  auto at = [](std::shared_ptr<Bb::Base_Game_Log> log, int64_t ms) {
    log->SetTimeMs(ms);
    log->SetProceed(true);
    return log;
  };
  // As recorded, latest first: thirty aims each sharing its time with its shot.
  std::vector<std::shared_ptr<Bb::Base_Game_Log>> expected(60);
  for (int i = 0; i < 30; ++i) {
    const int64_t ms = 8000 - i * 250;
    auto aim = at(std::make_shared<Bb::BubbleShootDragBeginLog>(), ms);
    auto shot = at(std::make_shared<Bb::BubbleShootLog>(), ms);
    recorded->GameLogList.push_back(aim);
    recorded->GameLogList.push_back(shot);
    expected[static_cast<size_t>((29 - i) * 2)] = aim;
    expected[static_cast<size_t>((29 - i) * 2 + 1)] = shot;
  }
  impl_->BubbleGameData = recorded;
  Context_Game::Instance().SetMode(std::make_shared<Corvel::Game::Replay>("room-9"));
  UIBubbleMainGame* window = Open();
  ASSERT_NE(window->Game(), nullptr);
  const auto& queue = window->Game()->ReplayQueue();
  const std::vector<std::shared_ptr<Bb::Base_Game_Log>> order(queue.begin(), queue.end());
  EXPECT_EQ(order, expected) << "each aim stays before its shot";
  for (const auto& log : order) EXPECT_FALSE(log->Proceed());
  EXPECT_EQ(window->GetRemainTimeSec(), 9);

  // The restart stops the loop: nothing more is applied.
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  scene_.driver.TickFor(0.7);
  const auto played = impl_->BubbleLocalGameData;
  const size_t appliedBefore = played->GameLogList.size();
  int reloads = 0;
  UIBubbleMainGame::SetReloadGameInput([&reloads] { ++reloads; });
  window->OnBackToFront();
  EXPECT_EQ(reloads, 1) << "the scene is reloaded to play it again from the start";
  EXPECT_EQ(window->Game(), nullptr);
  EXPECT_EQ(window->GetRemainTimeSec(), 0);
  scene_.driver.TickFor(4.0);
  EXPECT_EQ(played->GameLogList.size(), appliedBefore);
  EXPECT_EQ(played->_timePassedMs < 1000, true) << "the replay did not go on";
}

TEST_F(UIBubbleMainGameTest, TheReplayBarsExitLeavesTheReplayWhileTheWindowsCloseOnlyStopsItsRoutines) {
  auto recorded = std::make_shared<Bb::GameData>();
  recorded->Data_Initialize = std::make_shared<Bb::Data_Initialize>();
  recorded->Data_Initialize->gameTimeStr = "00:02:00";
  recorded->Data_Initialize->ReplayTimeMs = 5000;
  for (int32_t i = 0; i < 100; ++i) recorded->Data_Initialize->RandomValues.push_back(i * 13 + 1);
  impl_->BubbleGameData = recorded;
  Context_Game::Instance().SetMode(std::make_shared<Corvel::Game::Replay>("room-9"));
  UIBubbleMainGame* window = Open();
  ASSERT_NE(window->Game(), nullptr);
  static_cast<UIBase*>(window)->OnExit();
  EXPECT_NE(window->Game(), nullptr) << "closing the window keeps the game for its owner";
  static_cast<Corvel::Game::Bar_UI_Replay_Control::IListener*>(window)->OnExit();
  EXPECT_EQ(window->Game(), nullptr);
  EXPECT_FLOAT_EQ(window->CurrentProgress(), 0.0f);
}

TEST_F(UIBubbleMainGameTest, RecordsAnsweredBeforeTheResultPopupShowWhenItOpens) {
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  Corvel::Game::Info_World_Record world;
  world.WorldRankerId = "ace";
  world.WorldRankerScore = 123456;
  Corvel::Game::Info_Personal_Record personal;
  personal.IsDailyBestRecord = true;
  personal.DailyBestRecordScore = 4200;
  personal.AlltimeBestRecordScore = 98000;
  window->ShowRecordScore(world, personal);
  EXPECT_EQ(window->ResultPopup(), nullptr);
  window->OnExitConfirmed();
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->ResultPopup() != nullptr; }, 60 * 5));
  auto* popup = window->ResultPopup();
  EXPECT_TRUE(popup->WorldRecordRoot->ActiveSelf());
  EXPECT_EQ(popup->WorldRankerIdText->Text(), "ace");
  EXPECT_EQ(popup->WorldRankerScore->Text(), "123,456");
  EXPECT_TRUE(popup->DailyBestScoreNewImage->ActiveSelf());
  EXPECT_FALSE(popup->AllTimeBestScoreNewImage->ActiveSelf());
  EXPECT_EQ(popup->AllTimeBestScoreText->Text(), "98,000");
  // A plain exit shows "-" for both bonuses.
  EXPECT_EQ(popup->Scores[1]->Text(), "-");
  EXPECT_EQ(popup->Scores[2]->Text(), "-");
  // An answer after it opened goes straight in.
  world.WorldRankerId = "bee";
  window->ShowRecordScore(world, personal);
  EXPECT_EQ(popup->WorldRankerIdText->Text(), "bee");
}

TEST_F(UIBubbleMainGameTest, PointerEventsOnTheWindowAimAndShoot) {
  Match();
  UIBubbleMainGame* window = Open(2);
  window->GetSceneObject()->AddComponent<eng::LayoutRect>();
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  scene_.driver.TickFor(0.6);
  auto at = [&](eng::Vector3 world, eng::SceneObject* hit) {
    eng::PointerEventData data;
    data.position = {world.x, world.y};
    data.pointerCurrentRaycast.object = hit;
    return data;
  };
  // A press taken by something above the window does not aim.
  auto blocked = at(Aim(80.0), scene_.map->GetSceneObject());
  window->OnPointerDown(blocked);
  auto release = at(Aim(80.0), window->GetSceneObject());
  window->OnPointerUp(release);
  EXPECT_FALSE(window->IsShooting());
  auto press = at(Aim(30.0), window->GetSceneObject());
  window->OnPointerDown(press);
  auto moved = at(Aim(80.0), window->GetSceneObject());
  window->OnDrag(moved);
  scene_.driver.Tick(1);
  // The guide follows the finger.
  ASSERT_TRUE(scene_.shooter->BubblePath());
  EXPECT_NEAR(scene_.shooter->PathWorldPos().y, Aim(80.0).y, 1e-3f);
  window->OnPointerUp(moved);
  EXPECT_TRUE(window->IsShooting());
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return !window->IsShooting(); }, 60 * 10));
  EXPECT_EQ(LogKinds(), (std::vector<std::string>{"aim", "shot"}));
}

TEST_F(UIBubbleMainGameTest, TheExitBoxEndsTheGameOnlyOnOkAndADecisionClosesItUnanswered) {
  Match();
  UIBubbleMainGame* window = Open(1);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  window->OnClickExit();
  ASSERT_NE(window->ExitPopup(), nullptr);
  EXPECT_EQ(window->ExitPopup()->NoKey(), "ingame_endgame_popup_no_button");
  window->ExitPopup()->PressNo();
  scene_.driver.Tick(3);
  EXPECT_EQ(window->ExitPopup(), nullptr);
  EXPECT_TRUE(LogKinds().empty());
  EXPECT_FALSE(window->OnBackButton()) << "the back key reports itself as not handled";
  auto box = window->ExitPopup();
  ASSERT_NE(box, nullptr);
  window->SetLock(static_cast<int32_t>(UIBubbleMainGame::eLockType::EXIT));
  // The clock runs on while the box is open: the time-out decides the game.
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->ResultPopup() != nullptr; }, 60 * 70));
  EXPECT_FALSE(box->IsOpen()) << "closed by the decision";
  EXPECT_EQ(window->ExitPopup(), nullptr);
  box->PressOk();
  window->OnExitConfirmed();
  scene_.driver.Tick(3);
  EXPECT_TRUE(LogKinds().empty()) << "an exit after the decision sends no exit log";
  EXPECT_EQ(impl_->BubbleLocalGameData->gameCheck, Bb::eGameCheck::TIME_OUT);
}

TEST_F(UIBubbleMainGameTest, ThePatternSwitchOfTheSettingsRedrawsTheOpenBoard) {
  auto option = Corvel::Manager_Game_Option::Instance()->GameOption();
  option->BUBBLE_PATTERN = false;
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  auto red = BubbleScene::Ball({Data::eBubbleType::Red});
  red->pos = {5, 17};
  scene_.map->GenerateBubblesLine({red});
  Bubble* shown = scene_.map->FindBubble({5, 17});
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->BubbleImage()->GetSprite()->Name(), "bubble/sprites/Bubble_Red");
  auto* settings = eng::SceneObject::Create("Settings")->AddComponent<Corvel::UI::Popup_UI_Settings>();
  settings->OnClicked_Bubble_Pattern_On();
  EXPECT_EQ(shown->BubbleImage()->GetSprite()->Name(), "bubble/sprites/Bubble_Red_Pattern");
  static_cast<UIBase*>(window)->OnExit();
  settings->OnClicked_Bubble_Pattern_Off();
  EXPECT_EQ(shown->BubbleImage()->GetSprite()->Name(), "bubble/sprites/Bubble_Red_Pattern") << "a closed window is not told";
}

TEST_F(UIBubbleMainGameTest, TheScriptedTutorialWaitsBehindItsIntroPanelAndPlaysTheTutorialValues) {
  Context_Game::Instance().SetMode(Corvel::Game::Tutorial::CreateTutorial(false));
  ASSERT_TRUE(Context_Game::Instance().IsTutorial());
  eng::SceneObject* panel = eng::SceneObject::Create("WithDrawPanel");
  eng::SceneObject* settingsButton = eng::SceneObject::Create("SettingBtn");
  eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
  auto* window = object->AddComponent<UIBubbleMainGame>();
  window->bubbleMap = eng::ObjPtr<BubbleMap>(scene_.map);
  window->bubbleShooter = eng::ObjPtr<BubbleShooter>(scene_.shooter);
  window->WithDrawPanel = eng::ObjPtr<eng::SceneObject>(panel);
  window->_SettingBtn = eng::ObjPtr<eng::SceneObject>(settingsButton);
  auto* banner = eng::SceneObject::Create("Banner", panel)->AddComponent<eng::Image>();
  window->WithDrawBannerIcon = eng::ObjPtr<eng::Image>(banner);
  Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"ko-KR", 1.0f, "$", "USD"}});
  auto regional = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), {0, 0, 4, 4});
  regional->SetName("ui_Gameplay_bannerkr");
  Corvel::UIKit::Manager_Currency::Instance().SetLanguageIcons({regional});
  object->AddComponent<FrameFeed>()->window = eng::ObjPtr<UIBubbleMainGame>(window);
  window->OnEnter();
  ASSERT_NE(window->Game(), nullptr);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(banner->GetSprite(), regional) << "the banner of the player's region";
  EXPECT_FALSE(settingsButton->ActiveSelf());
  EXPECT_TRUE(window->IsPaused());
  const auto& init = *impl_->BubbleLocalGameData->_Data_Initialize;
  const auto settings = Corvel::Game::BubbleGameSetting::InstanceOrDefaults();
  EXPECT_EQ(init.mapSeedCount, static_cast<int32_t>(settings->GetMapTutorialSeed().size()));
  EXPECT_EQ(init.initBubbleType,
            (std::vector<Data::eBubbleType>{Data::eBubbleType::Red, Data::eBubbleType::Yellow, Data::eBubbleType::Violet}));
  scene_.driver.TickFor(3.0);
  EXPECT_EQ(impl_->BubbleLocalGameData->_timePassedMs, 0) << "the panel's time is not counted";
  window->SetWithDrawPanel();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(window->IsPaused());
  scene_.driver.TickFor(0.4);
  EXPECT_EQ(impl_->BubbleLocalGameData->_timePassedMs, 0) << "the start delay runs again";
  scene_.driver.TickFor(1.0);
  EXPECT_NEAR(static_cast<double>(impl_->BubbleLocalGameData->_timePassedMs), 900.0, 40.0);
}

TEST_F(UIBubbleMainGameTest, AWindowDestroyedDuringAFlightStopsItsShotQuietly) {
  Match();
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  scene_.driver.TickFor(0.6);
  window->OnPointerDown(Aim(70.0));
  window->OnPointerUp(Aim(70.0));
  ASSERT_TRUE(window->IsShooting());
  auto data = impl_->BubbleLocalGameData;
  scene_.driver.Tick(2);
  eng::DestroyImmediate(window->GetSceneObject());
  scene_.driver.TickFor(2.0);
  EXPECT_TRUE(data->GameLogList.empty()) << "a shot cancelled mid-way leaves its logs unsent";
}

TEST_F(UIBubbleMainGameTest, AContinuedGameOpensPausedBehindItsPopupWithoutStartDelayOrThePopupsTime) {
  Match();
  const auto saved = PlayedAndSaved();
  ASSERT_NE(saved, nullptr);
  const int64_t savedMs = saved->_timePassedMs;
  ASSERT_GT(savedMs, 1000);
  EXPECT_EQ(ContinuePopup(), nullptr);

  UIBubbleMainGame* window = Open(2);
  scene_.driver.Tick(2);
  EXPECT_TRUE(window->IsPaused());
  auto* popup = ContinuePopup();
  ASSERT_NE(popup, nullptr) << "the game opens behind the continue popup";
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(pointText_->Text(), std::to_string(saved->_Score)) << "the saved board and score are shown";
  EXPECT_EQ(impl_->BubbleLocalGameData->_timePassedMs, savedMs);
  scene_.driver.TickFor(4.0);
  EXPECT_EQ(impl_->BubbleLocalGameData->_timePassedMs, savedMs) << "the popup's time is not counted";
  popup->OnClickResume();
  EXPECT_FALSE(window->IsPaused());
  scene_.driver.TickFor(0.3);
  EXPECT_NEAR(static_cast<double>(impl_->BubbleLocalGameData->_timePassedMs), static_cast<double>(savedMs) + 300.0, 40.0)
      << "no start delay";
  // The continue object's next pause asks for the same popup again.
  Corvel::Game::Object_Continue_Game::Instance()->Pause(true);
  EXPECT_TRUE(window->IsPaused());
  EXPECT_TRUE(ContinuePopup() && ContinuePopup()->IsOpen());
}

TEST_F(UIBubbleMainGameTest, APauseSchedulesTheComeBackReminderInPlaceOfAPendingOne) {
  Corvel::BuildScript::Settings_Game::Instance()->Code = "Bubble";
  const auto table = scene_.Package() / "Assets/TableData/Resources/Data_Resources/Data_Local_Notification.json";
  std::filesystem::create_directories(table.parent_path());
  std::ofstream(table) << R"([
    {"ID":1,"NotificationType":100000000,"Code":"bubble","TITLE":"t_back","SHORT_MSG":"m_back","IntervalTime":"03:00:00","Repeat":true,"Enable":true},
    {"ID":2,"NotificationType":100000000,"Code":"rozed","TITLE":"other game","SHORT_MSG":"x","IntervalTime":"01:00:00","Enable":true}])";
  Corvel::Data::Manager_Table_Data::Instance().Container_Local_Notification()->Load();
  (void)Corvel::Data::Manager_Client_Info::Instance();
  auto& notifications = Corvel::Plugins::Manager_Local_Notification::Instance();
  notifications.Initialize();
  notifications.SendNotification(100000000, "old", "old", 60.0, false);
  Match();
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  EXPECT_EQ(notifications.Pending().front().Title, "old") << "nothing before the pause";
  Corvel::Game::Object_Continue_Game::Instance()->Pause(true);
  EXPECT_TRUE(window->IsPaused());
  ASSERT_EQ(notifications.Pending().size(), 1u);
  const auto& reminder = notifications.Pending().front();
  EXPECT_EQ(reminder.Id, 100000000);
  EXPECT_EQ(reminder.Title, "@t_back");
  EXPECT_EQ(reminder.Body, "@m_back");
  EXPECT_DOUBLE_EQ(reminder.DelaySeconds, 10800.0);
  EXPECT_TRUE(reminder.Repeat);
}

TEST_F(UIBubbleMainGameTest, ABoardClearingShotOpensTheClearPopupAndOnlyAfterItTheResultWithTheWholeTotal) {
  Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BUBBLE_WIN");
  sound_limits::Allow();
  Match();
  const auto saved = PlayedAndSaved();
  ASSERT_NE(saved, nullptr);
  // One red row at the top, nothing else; both deck balls red.
  for (int y = 0; y < Data::BubbleGameData::HEIGHT; ++y) {
    for (int x = 0; x < Data::BubbleGameData::WIDTH; ++x) saved->bubbleMap.Put({x, y}, nullptr);
  }
  for (int x = 0; x < Data::BubbleGameData::WIDTH; ++x) {
    if (saved->bubbleMap.RowParity(0) && x == Data::BubbleGameData::WIDTH - 1) continue;
    auto red = BubbleScene::Ball({Data::eBubbleType::Red});
    red->pos = {x, 0};
    red->even = saved->bubbleMap.RowParity(0);
    saved->bubbleMap.Put(red->pos, red);
  }
  for (auto& ball : saved->shooterBubbleDatas) ball->bubbleTypes = {Data::eBubbleType::Red};
  saved->bubbleMap.SetCurrentExistTypes();
  const int32_t scoreBefore = saved->_Score;

  UIBubbleMainGame* window = Open(2);
  scene_.driver.Tick(2);
  ASSERT_TRUE(window->IsPaused());
  ASSERT_NE(ContinuePopup(), nullptr);
  ContinuePopup()->OnClickResume();
  window->OnPointerDown(Aim(90.0));
  window->OnPointerUp(Aim(90.0));
  ASSERT_TRUE(window->IsShooting());
  Game::Bubble::UIBubbleClearPopup* clear = nullptr;
  ASSERT_TRUE(scene_.driver.TickUntil([&] {
    clear = UIManager::Instance()->GetUIBase<Game::Bubble::UIBubbleClearPopup>(eUILayer::BASE);
    return clear != nullptr;
  }, 60 * 10));
  EXPECT_EQ(saved->gameCheck, Bb::eGameCheck::GAME_WIN);
  EXPECT_EQ(window->ResultPopup(), nullptr) << "the result waits for the clear popup";
  EXPECT_FALSE(Played("S_BUBBLE_WIN"));
  scene_.driver.TickFor(1.0);
  EXPECT_EQ(clear->_ClearBonusPoint->Text(), std::to_string(saved->_ClearBonus)) << "the bonus counted up";
  EXPECT_EQ(window->ResultPopup(), nullptr);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->ResultPopup() != nullptr; }, 60 * 5));
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Game::Bubble::UIBubbleClearPopup>(eUILayer::BASE), nullptr);
  EXPECT_TRUE(Played("S_BUBBLE_WIN"));
  scene_.driver.TickFor(1.5);
  auto* popup = window->ResultPopup();
  ASSERT_GT(saved->_ClearBonus, 0);
  ASSERT_GT(saved->_TimeBonus, 0);
  EXPECT_GT(saved->_Score, scoreBefore);
  EXPECT_EQ(popup->Scores[0]->Text(), std::to_string(saved->_Score));
  EXPECT_EQ(popup->Scores[1]->Text(), std::to_string(saved->_ClearBonus));
  EXPECT_EQ(popup->Scores[2]->Text(), std::to_string(saved->_TimeBonus));
  EXPECT_EQ(popup->Scores[3]->Text(), std::to_string(saved->_Score + saved->_ClearBonus + saved->_TimeBonus));
}

TEST_F(UIBubbleMainGameTest, TheFirstGamesAimGuideSweepsUntilATouchAndFollowsTheLayoutOnAScreenSizeChange) {
  eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({1080.0f, 1920.0f});
  object->GetTransform()->SetPosition({0.0f, 960.0f, 0.0f});  // bottom 0, top 1920
  eng::SceneObject* finger = eng::SceneObject::Create("Finger");
  eng::SceneObject* settingsButton = eng::SceneObject::Create("SettingBtn");
  settingsButton->AddComponent<eng::LayoutRect>()->SetSizeDelta({100.0f, 100.0f});
  object->SetActive(false);
  UIBubbleMainGame* window = Open(2, object);
  window->_tutorialFingerObject = eng::ObjPtr<eng::SceneObject>(finger);
  window->_SettingBtn = eng::ObjPtr<eng::SceneObject>(settingsButton);
  object->SetActive(true);
  EXPECT_FALSE(window->IsTutorialGuideRunning()) << "not before the game asks for it";
  scene_.driver.Tick(1);
  ASSERT_TRUE(window->IsTutorialGuideRunning());
  // Outside the scripted tutorial a tooltip tells of the pattern switch.
  auto* tip = UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::BASE);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Desc->Text(), "@Tutorial_Bubbles_00_Text");
  // Across the zone less a fifth of its width at each side, at 35 hundredths of the window.
  const float margin = 2.0f * kHalfWidth * 0.2f;
  const float y = 1920.0f * 0.35f;
  EXPECT_TRUE(finger->ActiveSelf());
  EXPECT_NEAR(finger->GetTransform()->Position().x, -kHalfWidth + margin, 15.0f);
  EXPECT_FLOAT_EQ(finger->GetTransform()->Position().y, y);
  ASSERT_TRUE(scene_.shooter->BubblePath()) << "the aim line follows the finger";
  EXPECT_NEAR(scene_.shooter->PathWorldPos().x, finger->GetTransform()->Position().x, 1e-3f);
  const float duration = Corvel::Game::BubbleGameSetting::InstanceOrDefaults()->BubbleTutorialDuration;
  scene_.driver.TickFor(duration);
  EXPECT_NEAR(finger->GetTransform()->Position().x, kHalfWidth - margin, 15.0f);
  scene_.driver.TickFor(duration + 0.1);
  EXPECT_FALSE(finger->ActiveSelf()) << "hidden for the rest after one sweep there and back";
  scene_.driver.TickFor(UIBubbleMainGame::TutorialGuideRest);
  EXPECT_TRUE(finger->ActiveSelf()) << "and again";

  // The window moved: only the screen-size change lays the guide out again.
  object->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
  scene_.driver.Tick(2);
  EXPECT_FLOAT_EQ(finger->GetTransform()->Position().y, y);
  RenderManager::Runtime::Render::Common::ResolutionManager::ScreenSizeChangedCallback().Invoke();
  scene_.driver.Tick(1);
  EXPECT_NEAR(finger->GetTransform()->Position().y, 0.0f, 1e-3f);
  EXPECT_NEAR(finger->GetTransform()->Position().x, -kHalfWidth + margin, 15.0f) << "started again";

  // A touch dismisses it for good.
  window->OnPointerDown(Aim(5.0));
  EXPECT_FALSE(window->IsTutorialGuideRunning());
  EXPECT_TRUE(window->IsTutorialGuideComplete());
  EXPECT_FALSE(finger->ActiveSelf());
  window->OnPointerUp(Aim(5.0));
  RenderManager::Runtime::Render::Common::ResolutionManager::ScreenSizeChangedCallback().Invoke();
  scene_.driver.TickFor(duration * 3 + UIBubbleMainGame::TutorialGuideRest);
  EXPECT_FALSE(finger->ActiveSelf());
  EXPECT_FALSE(window->IsTutorialGuideRunning());
}

TEST_F(UIBubbleMainGameTest, AWindowDestroyedByAnEarlierListenerOfTheScreenSizeChangeOrDuringItsGuideIsNotCalled) {
  using RenderManager::Runtime::Render::Common::ResolutionManager;
  UIBubbleMainGame* window = nullptr;
  ResolutionManager::ScreenSizeChangedCallback() += rt::Delegate<void()>([&window] {
    if (window) eng::DestroyImmediate(window->GetSceneObject());
    window = nullptr;
  });
  eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080.0f, 1920.0f});
  eng::SceneObject* finger = eng::SceneObject::Create("Finger");
  window = Open(2, object);
  window->_tutorialFingerObject = eng::ObjPtr<eng::SceneObject>(finger);
  scene_.driver.Tick(1);
  ASSERT_TRUE(window->IsTutorialGuideRunning());
  EXPECT_NO_THROW(ResolutionManager::ScreenSizeChangedCallback().Invoke());
  EXPECT_EQ(window, nullptr);
  const eng::Vector3 at = finger->GetTransform()->Position();
  scene_.driver.TickFor(1.0);
  EXPECT_EQ(finger->GetTransform()->Position(), at) << "the guide stopped with its window";
}

TEST_F(UIBubbleMainGameTest, TheResultsOkLeavesTheGameOnceEvenWhenLeavingDestroysTheWindow) {
  UIBubbleMainGame* window = Open(2);
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
  window->OnExitConfirmed();
  ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->ResultPopup() != nullptr; }, 60 * 5));
  eng::ObjPtr<Game::Bubble::UIBubbleGameResult> popup(window->ResultPopup());
  int exits = 0;
  UIBubbleMainGame::SetExitGameInput([&exits, window] {
    ++exits;
    eng::DestroyImmediate(window->GetSceneObject());
  });
  popup->OnClickOK();
  EXPECT_EQ(exits, 1);
  ASSERT_TRUE(popup);
  popup->OnClickOK();
  EXPECT_EQ(exits, 1) << "the window is gone: nothing to leave";
}

// The first game's pattern tooltip: it opens with the aim guide, with the text of its key, and closes by its own timer; a touch does not bring it back.
TEST_F(UIBubbleMainGameTest, ThePatternTooltipOpensWithTheGuideShowingItsTextAndClosesByItsTimer) {
  using Corvel::UI::Popup_UI_Tool_Tip;
  const auto shownTip = [] { return UIManager::Instance()->GetUIBase<Popup_UI_Tool_Tip>(eUILayer::BASE); };
  eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080.0f, 1920.0f});
  eng::SceneObject* settingsButton = eng::SceneObject::Create("SettingBtn");
  settingsButton->AddComponent<eng::LayoutRect>()->SetSizeDelta({100.0f, 100.0f});
  object->SetActive(false);
  UIBubbleMainGame* window = Open(2, object);
  window->_SettingBtn = eng::ObjPtr<eng::SceneObject>(settingsButton);
  object->SetActive(true);
  EXPECT_EQ(shownTip(), nullptr) << "not before the game asks for the guide";
  scene_.driver.Tick(1);
  ASSERT_TRUE(window->IsTutorialGuideRunning());
  Popup_UI_Tool_Tip* tip = shownTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->GetSceneObject()->ActiveInHierarchy());
  EXPECT_EQ(tip->Desc->Text(), std::string("@") + UIBubbleMainGame::PatternTooltipKey);

  // Open for its timer, then its closing time; gone after both.
  scene_.driver.TickFor(tip->TimerTime - 0.1);
  ASSERT_EQ(shownTip(), tip);
  EXPECT_FALSE(tip->IsClosing());
  scene_.driver.TickFor(0.2);
  ASSERT_EQ(shownTip(), tip);
  EXPECT_TRUE(tip->IsClosing());
  scene_.driver.TickFor(tip->duration + 0.1);
  EXPECT_EQ(shownTip(), nullptr) << "closed by its timer";

  window->OnPointerDown(Aim(80.0));
  window->OnPointerUp(Aim(80.0));
  scene_.driver.TickFor(1.0);
  EXPECT_EQ(shownTip(), nullptr) << "once a game";
}

// The screen holds no callback of the tooltip: destroyed by a listener of the tooltip's own
// timer, the tooltip still closes and the screen is not called.
TEST_F(UIBubbleMainGameTest, AScreenDestroyedFromInsideItsPatternTooltipsTimerLeavesTheTooltipToClose) {
  using Corvel::UI::Popup_UI_Tool_Tip;
  eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080.0f, 1920.0f});
  eng::SceneObject* settingsButton = eng::SceneObject::Create("SettingBtn", object);
  settingsButton->AddComponent<eng::LayoutRect>()->SetSizeDelta({100.0f, 100.0f});
  object->SetActive(false);
  UIBubbleMainGame* window = Open(2, object);
  window->_SettingBtn = eng::ObjPtr<eng::SceneObject>(settingsButton);
  object->SetActive(true);
  scene_.driver.Tick(1);
  eng::ObjPtr<Popup_UI_Tool_Tip> tip(UIManager::Instance()->GetUIBase<Popup_UI_Tool_Tip>(eUILayer::BASE));
  ASSERT_TRUE(tip);
  eng::ObjPtr<UIBubbleMainGame> live(window);
  int calls = 0;
  tip->OnTimerComplete().AddListener([&calls, live] {
    ++calls;
    if (live) eng::DestroyImmediate(live->GetSceneObject());
  });
  scene_.driver.TickFor(tip->TimerTime + tip->duration + 0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(live) << "the screen went inside the call-out";
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Tool_Tip>(eUILayer::BASE), nullptr) << "and the tooltip closed";
  scene_.driver.TickFor(1.0);
}

}  // namespace
