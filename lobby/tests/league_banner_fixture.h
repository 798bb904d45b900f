// A league banner of the lobby's league list on the frame loop: the card built from its
// template with a recording listener, the server clock, haptics and texts the card reads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "data/tables/haptic_ports.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/list_ui_lobby_league.h"
#include "testing/animator_states.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/windows/gradient_controller.h"

namespace league_banner_fixture {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;

// The time is a plain field, so Pass can move it along with the frames and a test can create
// leagues relative to it.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime now = rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now; }
};

// Notes each key it is asked for and answers that there is no row. Tests can then tell whether a
// tap asked for a haptic without any haptic data.
struct Haptics final : Game::IHapticDataTable {
  std::vector<std::string> asked;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    asked.emplace_back(key);
    return std::nullopt;
  }
};

// The lock's and the capacity's texts; other keys read as themselves.
struct Texts final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override {
    if (key == "lobby_banner_lock_text") return "Level {0}";
    if (key == "lobby_banner_players_text") return "players";
    return std::string(key);
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Writes down the card's calls to its listener and then runs an optional hook. The note comes
// first, so a hook that destroys the card still leaves its call in the list.
class Recorder final : public L::LeagueList::IEventListener {
 public:
  explicit Recorder(testing_support::FrameDriver& frames) : frames_(frames) {}
  std::vector<std::string> calls;
  std::vector<double> at;
  std::function<void()> onStartRemove;
  std::function<void()> onRemove;
  std::function<void()> onUnlock;
  std::function<void()> onEnterGame;
  // Adds to both lists at once, so calls[i] happened at at[i]. A call reads like "OnRemove 5",
  // with -1 for a null league.
  void Note(const std::string& call, const std::shared_ptr<Corvel::Data::LeagueInfo>& league) {
    calls.push_back(call + " " + std::to_string(league ? league->Id() : -1));
    at.push_back(eng::Time::UnscaledTime());
  }
  void OnStartRemove(const std::shared_ptr<Corvel::Data::LeagueInfo>& l) override {
    Note("OnStartRemove", l);
    if (onStartRemove) onStartRemove();
  }
  void OnRemove(const std::shared_ptr<Corvel::Data::LeagueInfo>& l) override {
    Note("OnRemove", l);
    if (onRemove) onRemove();
  }
  void OnClicked_EnterGame(const std::shared_ptr<Corvel::Data::LeagueInfo>& l) override {
    Note("EnterGame", l);
    if (onEnterGame) onEnterGame();
  }
  void OnClicked_OpenLeaguePopup(const std::shared_ptr<Corvel::Data::LeagueInfo>& l) override {
    Note("OpenLeaguePopup", l);
  }
  void OnUnlock(const std::shared_ptr<Corvel::Data::LeagueInfo>& l) override {
    Note("OnUnlock", l);
    if (onUnlock) onUnlock();
  }
  void OnClicked_CreateRoom(const std::shared_ptr<Corvel::Data::LeagueInfo>& l) override {
    Note("CreateRoom", l);
  }
  void OnClicked_JoinRoom(const std::shared_ptr<Corvel::Data::LeagueInfo>& l) override {
    Note("JoinRoom", l);
  }

 private:
  testing_support::FrameDriver& frames_;
};

class LeagueBannerTest : public ::testing::Test {
 protected:
  // The clock and the haptic table are in place before the card exists, so it cannot pick up
  // earlier ones. The tick at the end gives the card one frame before a test binds a league.
  void SetUp() override {
    clock_ = std::make_shared<Clock>();
    Corvel::Util::FoundationPorts::SetServerClock(clock_);
    haptics_ = std::make_shared<Haptics>();
    Game::HapticPorts::SetHapticDataTable(haptics_);
    Game::Manager_Haptic::Instance().Enabled = true;
    recorder_ = std::make_shared<Recorder>(frames_);
    card_ = eng::SceneObject::Create("Card")->AddComponent<L::List_UI_Lobby_League>();
    frames_.Tick();
  }

  // A league ending `seconds` from now (none for 0: without a time limit).
  std::shared_ptr<Corvel::Data::LeagueInfo> League(int32_t id, int32_t seconds,
                                                   rt::DateTime created) {
    // The end is counted from created, not from the moment of the call: 10 seconds with a created
    // time 20 seconds back gives a league that ended 10 seconds ago.
    auto record = rt::New<S::League>();
    record->Id = id;
    record->RemainSec = seconds;
    return Corvel::Data::LeagueInfo::Create(record, created);
  }

  // The prize's currency icon with its two sprites.
  void GiveIcons() {
    // Needs card_, so it is called after SetUp. The sprites share a texture but are separate
    // objects, and comparing pointers is enough to tell which one is shown.
    card_->_iconRozedImage =
        eng::SceneObject::Create("Icon", card_->GetSceneObject())->AddComponent<eng::Image>();
    auto texture = std::make_shared<eng::Texture2D>(4, 4);
    card_->_iconRozedCash = eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4));
    card_->_iconRozedGem = eng::Sprite::Create(texture, eng::Rect(0, 0, 2, 2));
  }

  // Advances the server clock with the frames.
  void Pass(double seconds) {
    // The clock moves before the tick, so each frame sees its new time. The step must equal the
    // one given to frames_, or the two times drift apart. The small margin absorbs rounding in the
    // repeated additions: Pass(2.0) gives 40 frames, not 41.
    const double step = 0.05;
    for (double t = 0; t < seconds - 1e-9; t += step) {
      clock_->now = clock_->now.AddMilliseconds(step * 1000);
      frames_.Tick();
    }
  }

  // Declared before recorder_, which keeps a reference to it, so it is destroyed after the fixture
  // lets go of the recorder.
  testing_support::FrameDriver frames_{0.05};
  std::shared_ptr<Clock> clock_;
  std::shared_ptr<Haptics> haptics_;
  std::shared_ptr<Recorder> recorder_;
  // Not owned by the fixture: the card belongs to the scene object made in SetUp.
  L::List_UI_Lobby_League* card_ = nullptr;
};

}  // namespace league_banner_fixture
