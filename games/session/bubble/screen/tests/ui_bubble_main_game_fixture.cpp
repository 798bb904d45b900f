// The bubble game screen tests' shared set-up, compiled once for the test executable.
#include "games/session/bubble/screen/tests/ui_bubble_main_game_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "appcore/services/manager_game_option.h"
#include "appcore/settings/settings_game.h"
#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "foundation/ui/resolution_manager.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/bubble/screen/tests/bubble_scene.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/game_impl/game_impl.h"
#include "net/protocol/game_room_records.h"
#include "services/manager_local_notification.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/sound_limits.h"
#include "ui/kit/widgets/timer_ui_remain.h"

namespace ui_bubble_main_game_fixture {

namespace {

// The server clock the continue popup counts down on.
struct ServerClock final : Corvel::Util::IServerClock {
  // The clock stands still at noon, one hour before the expireDate that SetUp gives the room, so
  // the room has not expired however long a test ticks.
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 12, 31, 12, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime(); }
};

}  // namespace

UIBubbleMainGameTest::UIBubbleMainGameTest() = default;
UIBubbleMainGameTest::~UIBubbleMainGameTest() = default;

// The mode is left unset here: a test calls Match() or sets its own mode before Open(), and some
// open the window with none set.
void UIBubbleMainGameTest::SetUp() {
  impl_ = std::make_shared<Corvel::App::BubbleGameImpl>();
  Context_Game::Instance().SetGameImpl(impl_);
  auto start = std::make_shared<Corvel::Shared::GameStart>();
  // The same room id is used by PlayedAndSaved() for the local save and by the replay tests for
  // their mode, so the three must be changed together.
  start->roomId = "room-9";
  start->expireDate = rt::DateTime(2026, 12, 31, 13, 0, 0);
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<ServerClock>());
  start->gameOption = std::make_shared<Corvel::Shared::GameOption>();
  // Fixed values make a game's course repeatable. They run 17, 7936, 15855 and so on up to 599 *
  // 7919 + 17 = 4743498, well inside an int32_t.
  std::vector<int32_t> values;
  for (int32_t i = 0; i < 600; ++i) values.push_back(i * 7919 + 17);
  start->gameOption->gameValues = rt::NList<int32_t>(values);
  Context_Game::Instance().GameStart().SetGameStartResponse(start);
}

void UIBubbleMainGameTest::Match() {
  Context_Game::Instance().SetMode(
      std::make_shared<Corvel::Game::Match>(Corvel::Shared::LEAGUE_CATEGORY::BASIC, nullptr));
}

// Builds the window by hand, without a prefab: references and Params first, OnEnter() last, so
// that OnEnter() finds them in place. A caller who must add components or keep the object inactive
// passes its own object; otherwise a new one is made. Fields not set here, such as the finger or
// the settings button, are the caller's to fill.
UIBubbleMainGame* UIBubbleMainGameTest::Open(int minutes, eng::SceneObject* object) {
  if (!object) object = eng::SceneObject::Create("BubbleMainGame");
  auto* window = object->AddComponent<UIBubbleMainGame>();
  window->bubbleMap = eng::ObjPtr<BubbleMap>(scene_.map);
  window->bubbleShooter = eng::ObjPtr<BubbleShooter>(scene_.shooter);
  eng::SceneObject* remain = eng::SceneObject::Create("RemainTime", object);
  remainText_ = remain->AddComponent<eng::Label>();
  window->_RemainTimer = eng::ObjPtr<Game::Common::UI::Timer_UI_Remain>(
      remain->AddComponent<Game::Common::UI::Timer_UI_Remain>());
  pointText_ = eng::SceneObject::Create("Point", object)->AddComponent<eng::Label>();
  window->_PointText = eng::ObjPtr<eng::Label>(pointText_);
  // Two heart images are enough for ShownHP() to tell the count shown from the number there are.
  for (const char* name : {"HP1", "HP2"}) {
    window->_HPImage.push_back(
        eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create(name, object)));
  }
  UIParams params;
  params.Add(UIBubbleMainGame::GAME_TIME_MIN, rt::Box(minutes));
  window->Params = std::move(params);
  object->AddComponent<FrameFeed>()->window = eng::ObjPtr<UIBubbleMainGame>(window);
  window->OnEnter();
  return window;
}

// A point 300 units from (0, kShooterY), with the angle counted from the right-hand side upwards.
// Aim(90) lies straight above the shooter, Aim(80) about 52 to the right and 295 up, Aim(5) almost
// level with it.
eng::Vector3 UIBubbleMainGameTest::Aim(double degrees) {
  const double r = degrees * 3.14159265358979323846 / 180.0;
  return eng::Vector3(static_cast<float>(std::cos(r) * 300.0),
                      static_cast<float>(kShooterY + std::sin(r) * 300.0), 0.0f);
}

// Names the sent logs in list order. Logs of other kinds are skipped, so the result can be shorter
// than GameLogList and its indexes need not match.
std::vector<std::string> UIBubbleMainGameTest::LogKinds() const {
  std::vector<std::string> kinds;
  for (const auto& log : impl_->BubbleLocalGameData->GameLogList) {
    if (std::dynamic_pointer_cast<Bb::BubbleShootDragBeginLog>(log))
      kinds.push_back("aim");
    else if (std::dynamic_pointer_cast<Bb::BubbleShootLog>(log))
      kinds.push_back("shot");
    else if (std::dynamic_pointer_cast<Bb::BubbleChangeLog>(log))
      kinds.push_back("change");
    else if (std::dynamic_pointer_cast<Bb::BubbleGameExitLog>(log))
      kinds.push_back("exit");
  }
  return kinds;
}

std::shared_ptr<Data::BubbleGameData> UIBubbleMainGameTest::PlayedAndSaved() {
  UIBubbleMainGame* first = Open(2);
  // EXPECT is used and not ASSERT because the function returns a value, and a fatal gtest
  // assertion compiles only in a function returning void.
  EXPECT_TRUE(scene_.driver.TickUntil([&] { return first->Initialized(); }, 10));
  // The game ignores its clock for a start delay of 0.5 s; 0.6 s gets past it before the shot.
  scene_.driver.TickFor(0.6);
  first->OnPointerDown(Aim(80.0));
  first->OnPointerUp(Aim(80.0));
  EXPECT_TRUE(scene_.driver.TickUntil([&] { return !first->IsShooting(); }, 60 * 10));
  scene_.driver.TickFor(1.5);
  first->SaveGame();
  eng::DestroyImmediate(first->GetSceneObject());
  // The played data is dropped first, so what is returned comes from SetData_Continue() and not
  // from memory. It also stays in impl_, which makes the next Open() a continued game; tests may
  // edit it before that.
  impl_->BubbleLocalGameData.reset();
  impl_->SetData_Continue("room-9");
  return impl_->BubbleLocalGameData;
}

Corvel::Game::Popup_Continue_Game* UIBubbleMainGameTest::ContinuePopup() {
  return UIManager::Instance()->GetUIBase<Corvel::Game::Popup_Continue_Game>(eUILayer::BASE);
}

// Compares the whole request text, "play " and the code, so a request of another kind for the same
// sound does not count.
bool UIBubbleMainGameTest::Played(const std::string& code) {
  const auto& requests = Corvel::UIKit::Manager_Sound::Instance().Requests();
  return std::find(requests.begin(), requests.end(), "play " + code) != requests.end();
}

int UIBubbleMainGameTest::ShownHP(UIBubbleMainGame* window) const {
  int shown = 0;
  for (const auto& image : window->_HPImage) shown += image->ActiveSelf() ? 1 : 0;
  return shown;
}

}  // namespace ui_bubble_main_game_fixture
