// The league banner: its object name per league, its end timer on real time with the removal
// it starts, a re-enabled card's timer, and taps that open the league popup.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/haptic_ports.h"
#include "app/services/manager_haptic.h"
#include "data/info/league_info.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "ui/kit/windows/gradient_controller.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/list_ui_lobby_league.h"
#include "testing/frame_driver.h"

namespace league_banner_test {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;

struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime now = rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now; }
};

struct Haptics final : Game::IHapticDataTable {
  std::vector<std::string> asked;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    asked.emplace_back(key);
    return std::nullopt;
  }
};

class Recorder final : public L::LeagueList::IEventListener {
 public:
  explicit Recorder(testing_support::FrameDriver& frames) : frames_(frames) {}
  std::vector<std::string> calls;
  std::vector<double> at;
  std::function<void()> onStartRemove;
  void Note(const std::string& call, const std::shared_ptr<Corvel::Data::LeagueInfo>& league) {
    calls.push_back(call + " " + std::to_string(league ? league->Id() : -1));
    at.push_back(eng::Time::UnscaledTime());
  }
  void OnStartRemove(const std::shared_ptr<Corvel::Data::LeagueInfo>& l) override {
    Note("OnStartRemove", l);
    if (onStartRemove) onStartRemove();
  }
  void OnRemove(const std::shared_ptr<Corvel::Data::LeagueInfo>& l) override { Note("OnRemove", l); }
  void OnClicked_EnterGame(const std::shared_ptr<Corvel::Data::LeagueInfo>& l) override { Note("EnterGame", l); }
  void OnClicked_OpenLeaguePopup(const std::shared_ptr<Corvel::Data::LeagueInfo>& l) override {
    Note("OpenLeaguePopup", l);
  }
  void OnUnlock(const std::shared_ptr<Corvel::Data::LeagueInfo>&) override {}
  void OnClicked_CreateRoom(const std::shared_ptr<Corvel::Data::LeagueInfo>&) override {}
  void OnClicked_JoinRoom(const std::shared_ptr<Corvel::Data::LeagueInfo>&) override {}

 private:
  testing_support::FrameDriver& frames_;
};

class LeagueBannerTest : public ::testing::Test {
 protected:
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
  std::shared_ptr<Corvel::Data::LeagueInfo> League(int32_t id, int32_t seconds, rt::DateTime created) {
    auto record = rt::New<S::League>();
    record->Id = id;
    record->RemainSec = seconds;
    return Corvel::Data::LeagueInfo::Create(record, created);
  }

  // The prize's currency icon with its two sprites.
  void GiveIcons() {
    card_->_iconRozedImage = eng::SceneObject::Create("Icon", card_->GetSceneObject())->AddComponent<eng::Image>();
    auto texture = std::make_shared<eng::Texture2D>(4, 4);
    card_->_iconRozedCash = eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4));
    card_->_iconRozedGem = eng::Sprite::Create(texture, eng::Rect(0, 0, 2, 2));
  }

  // Advances the server clock with the frames.
  void Pass(double seconds) {
    const double step = 0.05;
    for (double t = 0; t < seconds - 1e-9; t += step) {
      clock_->now = clock_->now.AddMilliseconds(step * 1000);
      frames_.Tick();
    }
  }

  testing_support::FrameDriver frames_{0.05};
  std::shared_ptr<Clock> clock_;
  std::shared_ptr<Haptics> haptics_;
  std::shared_ptr<Recorder> recorder_;
  L::List_UI_Lobby_League* card_ = nullptr;
};

TEST_F(LeagueBannerTest, TheCardIsNamedAfterItsLeague) {
  card_->SetData(League(42, 100, clock_->now), recorder_, 1);
  EXPECT_EQ(card_->GetSceneObject()->Name(), "List_UI_Lobby_League_42");
  card_->GetSceneObject()->SetName("Renamed");
  card_->SetData(League(42, 100, clock_->now), recorder_, 1);
  EXPECT_EQ(card_->GetSceneObject()->Name(), "Renamed") << "the same league keeps the name";
  card_->SetData(League(7, 100, clock_->now), recorder_, 1);
  EXPECT_EQ(card_->GetSceneObject()->Name(), "List_UI_Lobby_League_7");
}

TEST_F(LeagueBannerTest, AnEndedLeagueStartsItsRemovalWhileBinding) {
  struct Case {
    const char* name;
    float clip;
    double gap;
  };
  for (const Case c : {Case{"a short clip waits out the delay", 0.4f, 1.0}, Case{"a long clip", 1.5f, 1.5}}) {
    SCOPED_TRACE(c.name);
    recorder_->calls.clear();
    recorder_->at.clear();
    card_->RemoveClipSeconds = c.clip;
    card_->SetData(League(5, 10, clock_->now.AddSeconds(-20)), recorder_, 1);
    ASSERT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5"}));
    Pass(3.0);
    ASSERT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5", "OnRemove 5"}));
    EXPECT_NEAR(recorder_->at[1] - recorder_->at[0], c.gap, 0.11);
  }
}

TEST_F(LeagueBannerTest, TheEndTimerRemovesTheCardWhenTheLeagueEnds) {
  card_->SetData(League(5, 2, clock_->now), recorder_, 1);
  EXPECT_FLOAT_EQ(card_->WaitForRemoveTimeSec(), 2.0f);
  Pass(1.9);
  EXPECT_TRUE(recorder_->calls.empty());
  Pass(0.2);
  EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5"}));
}

// Enabled again, the card counts the time left to the league's end, not the full duration.
TEST_F(LeagueBannerTest, AReEnabledCardCountsTheTimeLeftToTheLeaguesEnd) {
  card_->SetData(League(5, 10, clock_->now), recorder_, 1);
  card_->GetSceneObject()->SetActive(false);
  Pass(8.0);
  card_->GetSceneObject()->SetActive(true);
  Pass(2.1);
  EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5"})) << "ten seconds after binding";

  recorder_->calls.clear();
  card_->SetData(League(6, 10, clock_->now), recorder_, 1);
  card_->GetSceneObject()->SetActive(false);
  Pass(12.0);
  card_->GetSceneObject()->SetActive(true);
  EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 6"})) << "past its end: at once";
}

TEST_F(LeagueBannerTest, ACardMarkedForRemovalRunsNoTimerAndIgnoresTaps) {
  card_->SetData(League(5, 1, clock_->now), recorder_, 1, true);
  EXPECT_FALSE(card_->IsEndTimerRunning());
  eng::PointerEventData tap;
  card_->OnPointerClick(tap);
  Pass(2.0);
  EXPECT_TRUE(recorder_->calls.empty());
}

TEST_F(LeagueBannerTest, ATapOpensTheLeaguePopupUnlessTheCardIsLocked) {
  eng::SceneObject* lock = eng::SceneObject::Create("Lock", card_->GetSceneObject());
  card_->LockImage = lock;
  card_->SetData(League(5, 100, clock_->now), recorder_, 1);
  eng::PointerEventData tap;
  card_->OnPointerClick(tap);
  EXPECT_TRUE(recorder_->calls.empty()) << "locked";
  EXPECT_TRUE(haptics_->asked.empty());
  lock->SetActive(false);
  card_->OnPointerClick(tap);
  EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"OpenLeaguePopup 5"}));
  EXPECT_EQ(haptics_->asked, (std::vector<std::string>{"Lobby_League_Category_Btn_ListControl"}));
}

TEST_F(LeagueBannerTest, ThePrizesTypeColoursTheCard) {
  eng::SceneObject* root = card_->GetSceneObject();
  GiveIcons();
  auto* prize = eng::SceneObject::Create("Prize", root)->AddComponent<GradientController>();
  prize->targetText = prize->GetSceneObject()->AddComponent<eng::Label>();
  card_->PrizeText = prize;
  card_->GameDescText = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
  card_->GamePlayerText = eng::SceneObject::Create("Players", root)->AddComponent<eng::Label>();
  card_->GamePlayerText->SetOutlineWidth(0.3f);
  struct Case {
    S::REWARD_TYPE type;
    bool cashIcon;
    eng::Color32 top, bottom, desc, players, outline;
  };
  const Case cases[] = {
      {S::REWARD_TYPE::CASH, true, {215, 246, 219, 255}, {143, 225, 191, 255}, {8, 66, 42, 255}, {208, 255, 227, 255},
       {8, 66, 42, 255}},
      {S::REWARD_TYPE::REAL_CASH, true, {254, 242, 200, 255}, {252, 207, 155, 255}, {137, 100, 48, 255},
       {255, 251, 233, 255}, {108, 79, 38, 255}},
      {S::REWARD_TYPE::GEM, false, {254, 242, 200, 255}, {252, 207, 155, 255}, {137, 100, 48, 255},
       {255, 251, 233, 255}, {108, 79, 38, 255}},
  };
  int id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.type));
    auto league = League(id++, 100, clock_->now);
    league->PrizePool = S::ItemTypeValue(c.type, rt::Decimal(5));
    card_->SetData(league, recorder_, 1);
    EXPECT_EQ(card_->_iconRozedImage->GetSprite(), c.cashIcon ? card_->_iconRozedCash : card_->_iconRozedGem);
    const auto& gradient = prize->targetText->ColorGradient();
    EXPECT_EQ(eng::Color32(gradient.topLeft), c.top);
    EXPECT_EQ(eng::Color32(gradient.bottomRight), c.bottom);
    EXPECT_EQ(eng::Color32(card_->GameDescText->GetColor()), c.desc);
    EXPECT_EQ(eng::Color32(card_->GamePlayerText->GetColor()), c.players);
    EXPECT_EQ(eng::Color32(card_->GamePlayerText->OutlineColor()), c.outline);
    EXPECT_FLOAT_EQ(card_->GamePlayerText->OutlineWidth(), 0.3f) << "the outline keeps its thickness";
  }
}

// A spin-and-go league shows the type of its up-to reward, not of its prize pool.
TEST_F(LeagueBannerTest, ASpinAndGoLeagueShowsItsUpToRewardsType) {
  GiveIcons();
  auto record = rt::New<S::League>();
  record->Id = 9;
  record->RemainSec = 100;
  record->Category = S::LEAGUE_CATEGORY::SPIN_N_GO;
  record->Info_Spin_And_Go = rt::New<S::Info_Spin_And_Go>();
  record->Info_Spin_And_Go->upToReward = rt::New<S::ItemTypeValue>(S::REWARD_TYPE::CASH, rt::Decimal(50));
  auto league = Corvel::Data::LeagueInfo::Create(record, clock_->now);
  league->PrizePool = S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(5));
  card_->SetData(league, recorder_, 1);
  EXPECT_EQ(card_->_iconRozedImage->GetSprite(), card_->_iconRozedCash);
  EXPECT_EQ(L::LeagueList::GetShownPrize(league.get()), record->Info_Spin_And_Go->upToReward.get());
  record->Category = S::LEAGUE_CATEGORY::BASIC;
  EXPECT_EQ(L::LeagueList::GetShownPrize(league.get()), &league->PrizePool) << "any other league shows its pool";
  EXPECT_EQ(L::LeagueList::GetShownPrize(nullptr), nullptr);
}

// A listener that destroys the card when its removal starts stops the removal there.
TEST_F(LeagueBannerTest, AListenerDestroyingTheCardFromInsideItsRemovalStopsIt) {
  for (int bindings = 0; bindings < 2; ++bindings) {
    SCOPED_TRACE(bindings);
    recorder_->calls.clear();
    auto* card = eng::SceneObject::Create("Card2")->AddComponent<L::List_UI_Lobby_League>();
    eng::SceneObject* object = card->GetSceneObject();
    recorder_->onStartRemove = [object, this] {
      recorder_->onStartRemove = nullptr;
      eng::DestroyImmediate(object);
    };
    if (bindings == 0) {
      card->SetData(League(9, 10, clock_->now.AddSeconds(-20)), recorder_, 1);
    } else {
      card->SetData(League(9, 1, clock_->now), recorder_, 1);
    }
    Pass(3.0);
    EXPECT_EQ(recorder_->calls.front(), "OnStartRemove 9");
  }
}

}  // namespace league_banner_test
