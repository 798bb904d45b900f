// A whole bubble match through its screen against the loopback game server, played with
// touches through the UI driver: two shots (one off a side wall), a tap on the shooter that
// changes the ball, and the exit button with its box confirmed; the result popup; the one game end
// the server receives, decoded with the client's own codec; the local save removed on
// success; and the replay of the sent game ending with the same total. A match shot through
// until the rules decide it, with the decision's sound, result popup, game end and replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/selectable.h"
#include "foundation/save/message_pack_save.h"
#include "games/rules/bubble/bubble_game.h"
#include "games/rules/bubble/bubble_records.h"
#include "games/session/bubble/data/bubble_save_game_data.h"
#include "games/session/bubble/screen/tests/bubble_scene.h"
#include "games/session/bubble/screen/ui_bubble_main_game.h"
#include "games/session/common/context_game.h"
#include "games/session/game_impl/game_impl.h"
#include "net/protocol/game_room_records.h"
#include "netclient/calls/tests/calls_fixture.h"
#include "testing/ui_driver.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/sound_limits.h"

namespace {

using namespace bubble_scene;
namespace Bb = Corvel::GameLogic::Bubble;
namespace S = Corvel::Shared;
using Corvel::Game::Context_Game;
using Game::Bubble::UIBubbleMainGame;

using GameEndArgs = std::tuple<rt::NStr, int32_t, rt::Ref<S::GameData>, int32_t,
                               std::optional<rt::Dictionary<int32_t, int32_t>>,
                               std::optional<rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>>>;

std::vector<uint8_t> SuccessfulEnd() {
  S::GameEnd record;
  record.errorCode = S::ErrorCode::SUCCESS;
  return eng::MessagePackSerializer::Serialize(record);
}

class BubbleGameEndTest : public calls_testing::CallsFixture {
 protected:
  void SetUp() override {
    Save_Message_Pack_Local::Instance().SetIdentityValue("_p1");
    impl_ = std::make_shared<Corvel::App::BubbleGameImpl>();
    Context_Game::SetGameImplMaker([impl = impl_] { return impl; });
    Context_Game::SetEnterGameHook([] {});
    Context_Game::Instance().SetGameImpl(impl_);
  }
  // The screen as a world-space canvas seen by an orthographic camera on the board's centre:
  // its own area takes the presses, the shooter's ball and the exit button are buttons.
  UIBubbleMainGame* Open() {
    if (!camera_) {
      eng::SceneObject* eye = eng::SceneObject::Create("Camera");
      eye->GetTransform()->SetPosition({0.0f, 0.0f, -100.0f});
      camera_ = eye->AddComponent<eng::Camera>();
      camera_->SetOrthographic(true);
      camera_->SetOrthographicSize(1000.0f);
      eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    }
    eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({4000.0f, 4000.0f});
    auto* canvas = object->AddComponent<eng::Canvas>();
    canvas->SetRenderMode(eng::RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera_);
    object->AddComponent<eng::Image>();
    auto* window = object->AddComponent<UIBubbleMainGame>();
    eng::ObjPtr<UIBubbleMainGame> target(window);
    const auto button = [object](const char* name, eng::Vector3 at, std::function<void()> click) {
      eng::SceneObject* control = eng::SceneObject::Create(name, object);
      control->AddComponent<eng::LayoutRect>()->SetSizeDelta({2.0f * kRadius, 2.0f * kRadius});
      control->GetTransform()->SetPosition(at);
      control->AddComponent<eng::Image>();
      control->AddComponent<eng::Button>()->OnClick().AddListener(std::move(click));
    };
    button("BallChange", scene_.shooter->GetTransform()->Position(), [target] {
      if (UIBubbleMainGame* live = target.Get()) live->OnBallChange();
    });
    button("ExitBtn", {400.0f, 900.0f, 0.0f}, [target] {
      if (UIBubbleMainGame* live = target.Get()) live->OnClickExit();
    });
    window->bubbleMap = eng::ObjPtr<BubbleMap>(scene_.map);
    window->bubbleShooter = eng::ObjPtr<BubbleShooter>(scene_.shooter);
    UIParams params;
    params.Add(UIBubbleMainGame::GAME_TIME_MIN, rt::Box(2));
    window->Params = std::move(params);
    object->AddComponent<FrameFeed>()->window = eng::ObjPtr<UIBubbleMainGame>(window);
    window->OnEnter();
    return window;
  }
  static eng::Vector3 Aim(double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    return eng::Vector3(static_cast<float>(std::cos(r) * 300.0),
                        static_cast<float>(kShooterY + std::sin(r) * 300.0), 0.0f);
  }
  eng::Vector2 Screen(const eng::Vector3& world) const {
    return eng::RectUtility::WorldToScreenPoint(camera_, world);
  }
  // Touches the screen 15 degrees short of the aim, drags to it, holds, releases and waits for
  // the landing; the entries of the path the shot took, as the aim guide showed it while held.
  void Shoot(UIBubbleMainGame* window, double degrees, size_t* entries) {
    const eng::Vector2 at = Screen(Aim(degrees));
    bool held = false;
    ui_.Drag(Screen(Aim(degrees - 15.0)), at, 4, [&] {
      held = scene_.shooter->BubblePath().has_value();
      if (held) *entries = scene_.shooter->BubblePath()->paths.size();
    });
    ASSERT_TRUE(held) << "the touch aims";
    ASSERT_TRUE(window->IsShooting());
    ASSERT_TRUE(scene_.driver.TickUntil([&] { return !window->IsShooting(); }, 60 * 10));
  }
  // A connected client whose game end the server accepts, and a match of the room "room-77"
  // started with the fixture's game values and the missions 301 and 303.
  void StartMatch() {
    Connected();
    Answer("ILobbyService/GameEnd", SuccessfulEnd());
    auto start = std::make_shared<S::GameStart>();
    start->roomId = "room-77";
    start->expireDate = rt::DateTime(2026, 12, 31, 23, 0, 0);
    start->gameOption = std::make_shared<S::GameOption>();
    std::vector<int32_t> values;
    for (int32_t i = 0; i < 600; ++i) values.push_back((i * 104729 + 7) % 1000003);
    start->gameOption->gameValues = rt::NList<int32_t>(values);
    start->gameQuestCheck = rt::NList<S::QUEST_GAME_ATTAIN>(
        {static_cast<S::QUEST_GAME_ATTAIN>(301), static_cast<S::QUEST_GAME_ATTAIN>(303)});
    Context_Game::Instance().StartMatch(S::LEAGUE_CATEGORY::BASIC, nullptr, start);
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BUBBLE_WIN");
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BUBBLE_BUBBLEOVER");
    sound_limits::Allow();
  }
  // The game-end requests the server received.
  std::vector<testing_support::RpcRequest> GameEnds() const {
    std::vector<testing_support::RpcRequest> ends;
    for (auto& request : server.Requests()) {
      if (request.method == "/ILobbyService/GameEnd") ends.push_back(request);
    }
    return ends;
  }
  bool LocalSaveExists() const {
    return Save_Message_Pack_Local::Instance().Contains(
        Corvel::Game::Bubble::BubbleSave_Game_Data::BUBBLE_LOCAL_GAME_DATA, false);
  }
  // The match started and its screen open, ready for the first touch.
  void OpenMatch(UIBubbleMainGame*& window) {
    StartMatch();
    window = Open();
    ASSERT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
    scene_.driver.TickFor(0.6);
  }
  // Until the game end has gone out, and the result popup has counted up.
  void AwaitGameEndSent() {
    ASSERT_TRUE(scene_.driver.TickUntilWithin(
        [&] { return !Context_Game::Instance().IsSendingGameEnd(); }, 20.0));
    scene_.driver.TickFor(1.2);
  }
  // The one game end the server received: the room, the total, no continue, no result
  // attributes, and the game data of the bubble type and version with its initial data.
  void ExpectOneGameEnd(int32_t total, GameEndArgs& args, Bb::GameData& sent) {
    const std::vector<testing_support::RpcRequest> ends = GameEnds();
    ASSERT_EQ(ends.size(), 1u);
    args = eng::MessagePackSerializer::Deserialize<GameEndArgs>(ends[0].body);
    EXPECT_EQ(std::get<0>(args).Value(), "room-77");
    EXPECT_EQ(std::get<1>(args), total);
    EXPECT_EQ(std::get<3>(args), 0) << "continue count";
    EXPECT_FALSE(std::get<4>(args).has_value()) << "no result attributes";
    const auto& shared = std::get<2>(args);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->gameType, S::GameType::BUBBLE);
    EXPECT_EQ(shared->version, 2);
    sent = Bb::DecodeGameData(std::span<const uint8_t>(shared->gameData.Items()));
    ASSERT_TRUE(sent.Data_Initialize);
  }
  // The accepted end has deleted the continue record, and the result's OK leaves the game.
  void ExpectOkLeaves(UIBubbleMainGame* window) {
    EXPECT_FALSE(LocalSaveExists()) << "an accepted end deletes the continue record";
    int exits = 0;
    UIBubbleMainGame::SetExitGameInput([&exits] { ++exits; });
    window->ResultPopup()->OnClickOK();
    EXPECT_EQ(exits, 1) << "OK leaves the game";
    UIBubbleMainGame::SetExitGameInput({});
  }
  // The played screen gone, the sent game replayed on a new one until its result popup.
  void ReplayUntilResult(UIBubbleMainGame* window, const S::GameData& shared) {
    eng::DestroyImmediate(window->GetSceneObject());
    if (auto* popup = eng::FindFirstObjectByType<Game::Bubble::UIBubbleGameResult>())
      eng::DestroyImmediate(popup->GetSceneObject());
    impl_->BubbleLocalGameData.reset();
    ASSERT_TRUE(Context_Game::Instance().StartReplay(shared, "room-77"));
    UIBubbleMainGame* replay = Open();
    ASSERT_NE(replay->Game(), nullptr);
    ASSERT_TRUE(scene_.driver.TickUntil([&] { return replay->ResultPopup() != nullptr; }, 60 * 60));
  }

  BubbleScene scene_;
  testing_support::UiDriver ui_{scene_.driver};
  eng::Camera* camera_ = nullptr;
  std::shared_ptr<Corvel::App::BubbleGameImpl> impl_;
};

TEST_F(BubbleGameEndTest, AMatchSendsOneGameEndAndItsReplayEndsWithTheSameTotal) {
  UIBubbleMainGame* window = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenMatch(window));
  size_t offTheWall = 0, straight = 0;
  Shoot(window, 45.0, &offTheWall);
  Shoot(window, 95.0, &straight);
  EXPECT_EQ(offTheWall, straight + 1) << "the first shot bounces off the right wall";
  const size_t logsBeforeChange = impl_->BubbleLocalGameData->GameLogList.size();
  ASSERT_TRUE(ui_.Tap("BallChange"));
  scene_.driver.Tick(2);
  EXPECT_EQ(impl_->BubbleLocalGameData->GameLogList.size(), logsBeforeChange + 1)
      << "the tap changed the ball";
  window->SaveGame();
  ASSERT_TRUE(LocalSaveExists());
  const size_t sounds = Corvel::UIKit::Manager_Sound::Instance().Requests().size();
  ASSERT_TRUE(ui_.Tap("ExitBtn"));
  ASSERT_NE(window->ExitPopup(), nullptr);
  EXPECT_EQ(window->ExitPopup()->TitleKey(), "ingame_endgame_popup_title");
  window->ExitPopup()->PressOk();
  ASSERT_TRUE(
      scene_.driver.TickUntilWithin([&] { return window->ResultPopup() != nullptr; }, 20.0));
  EXPECT_EQ(Corvel::UIKit::Manager_Sound::Instance().Requests().size(), sounds)
      << "an exit plays no result sound";
  ASSERT_NO_FATAL_FAILURE(AwaitGameEndSent());
  const int32_t total = impl_->BubbleLocalGameData->GetTotalScore();
  EXPECT_EQ(window->ResultPopup()->Scores[3]->Text(), total == 0 ? "-" : std::to_string(total))
      << "the popup's total";

  GameEndArgs args;
  Bb::GameData sent;
  ASSERT_NO_FATAL_FAILURE(ExpectOneGameEnd(total, args, sent));
  ASSERT_TRUE(std::get<5>(args).has_value());
  std::vector<int32_t> missionKeys;
  for (const auto& [kind, count] : *std::get<5>(args))
    missionKeys.push_back(static_cast<int32_t>(kind));
  EXPECT_EQ(missionKeys, (std::vector<int32_t>{301, 303}));
  EXPECT_EQ(sent.Data_Initialize->gameTimeStr.Value(), "00:02:00");
  EXPECT_EQ(sent.Data_Initialize->ReplayTimeMs, impl_->BubbleLocalGameData->_timePassedMs);
  std::vector<std::string> kinds;
  for (const auto& log : sent.GameLogList) {
    if (std::dynamic_pointer_cast<Bb::BubbleShootDragBeginLog>(log))
      kinds.push_back("aim");
    else if (std::dynamic_pointer_cast<Bb::BubbleShootLog>(log))
      kinds.push_back("shot");
    else if (std::dynamic_pointer_cast<Bb::BubbleChangeLog>(log))
      kinds.push_back("change");
    else if (std::dynamic_pointer_cast<Bb::BubbleGameExitLog>(log))
      kinds.push_back("exit");
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"aim", "shot", "aim", "shot", "change", "exit"}));
  ASSERT_NO_FATAL_FAILURE(ExpectOkLeaves(window));

  // The replay of what was sent.
  ASSERT_NO_FATAL_FAILURE(ReplayUntilResult(window, *std::get<2>(args)));
  EXPECT_EQ(impl_->BubbleLocalGameData->GetTotalScore(), total);
}

// The whole match with touches until the rules decide it: shots up the middle and off both
// walls until the board reaches the bottom line (or is cleared); the decided shot's sound and
// result popup, whose total is the score the one game end carries with every aim and shot in
// order; the local save gone; and the replay of the sent game reaching the same total.
TEST_F(BubbleGameEndTest, AMatchShotUntilTheRulesDecideItEndsAtItsResultAndOneGameEnd) {
  UIBubbleMainGame* window = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenMatch(window));
  const auto& sounds = Corvel::UIKit::Manager_Sound::Instance().Requests();
  const size_t soundsBefore = sounds.size();
  const double aims[] = {90.0, 60.0, 120.0, 75.0, 105.0, 40.0, 140.0};
  int shots = 0;
  while (!window->Game()->IsEnd() && shots < 80) {
    size_t entries = 0;
    Shoot(window, aims[shots % 7], &entries);
    ASSERT_FALSE(HasFatalFailure()) << "shot " << shots;
    ++shots;
  }
  ASSERT_TRUE(window->Game()->IsEnd()) << "the rules decide the match within " << shots << " shots";
  const auto decision = impl_->BubbleLocalGameData->gameCheck;
  ASSERT_TRUE(decision == Bb::eGameCheck::GAME_OVER || decision == Bb::eGameCheck::GAME_WIN)
      << static_cast<int>(decision);
  ASSERT_TRUE(
      scene_.driver.TickUntilWithin([&] { return window->ResultPopup() != nullptr; }, 20.0));
  ASSERT_NO_FATAL_FAILURE(AwaitGameEndSent());
  const std::string expectedSound =
      decision == Bb::eGameCheck::GAME_OVER ? "play S_BUBBLE_BUBBLEOVER" : "play S_BUBBLE_WIN";
  EXPECT_EQ(std::count(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore), sounds.end(),
                       expectedSound),
            1)
      << "the decision's one sound";
  const int32_t total = impl_->BubbleLocalGameData->GetTotalScore();
  EXPECT_GT(total, 0) << "some shots popped bubbles";
  EXPECT_EQ(window->ResultPopup()->Scores[3]->Text(), std::to_string(total)) << "the popup's total";

  GameEndArgs args;
  Bb::GameData sent;
  ASSERT_NO_FATAL_FAILURE(ExpectOneGameEnd(total, args, sent));
  // The replay lasts until the deciding shot landed (the rules' clock takes the step of that
  // frame after the decision).
  ASSERT_FALSE(sent.GameLogList.empty());
  EXPECT_GE(sent.Data_Initialize->ReplayTimeMs, sent.GameLogList.back()->TimeMs());
  EXPECT_LE(sent.Data_Initialize->ReplayTimeMs, impl_->BubbleLocalGameData->_timePassedMs);
  std::vector<std::string> kinds, expected;
  for (const auto& log : sent.GameLogList) {
    if (std::dynamic_pointer_cast<Bb::BubbleShootDragBeginLog>(log))
      kinds.push_back("aim");
    else if (std::dynamic_pointer_cast<Bb::BubbleShootLog>(log))
      kinds.push_back("shot");
    else
      kinds.push_back("other");
  }
  for (int i = 0; i < shots; ++i) expected.insert(expected.end(), {"aim", "shot"});
  EXPECT_EQ(kinds, expected) << "every touch's aim and shot, and no exit";
  ASSERT_NO_FATAL_FAILURE(ExpectOkLeaves(window));

  // The replay of what was sent decides the match the same way.
  ASSERT_NO_FATAL_FAILURE(ReplayUntilResult(window, *std::get<2>(args)));
  EXPECT_EQ(impl_->BubbleLocalGameData->gameCheck, decision);
  EXPECT_EQ(impl_->BubbleLocalGameData->GetTotalScore(), total);
  EXPECT_EQ(GameEnds().size(), 1u) << "a replay sends no end";
}

}  // namespace
