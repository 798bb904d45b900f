// The league banner: its object name per league, its end timer on real time with the removal
// it starts, a re-enabled card's timer, taps that open the league popup, what its controllers
// show for a locked and an unlocked league, its pause when the tab is left, and the spin-and-go
// button event it follows; also with the card destroyed from inside each of their callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "cash/missions/lobby_spin_go_button_port_cash.h"
#include "cash/missions/manager_cash_mission.h"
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
#include "tournaments/leagues/banners/league_banner_controllers.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/windows/gradient_controller.h"

namespace league_banner_test {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;

// The tests use now both as the creation time of their leagues and as the time the card reads, so
// the two agree to the tick until Pass moves it.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime now = rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now; }
};

// The length of asked is what the tap test compares: one lookup for a tap that opens the popup,
// none for a tap on a locked card.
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

// The four hooks are empty unless a test sets them. They run inside the card's own call, which is
// how the tests rebind or destroy the card in the middle of its work.
class Recorder final : public L::LeagueList::IEventListener {
 public:
  explicit Recorder(testing_support::FrameDriver& frames) : frames_(frames) {}
  std::vector<std::string> calls;
  std::vector<double> at;
  std::function<void()> onStartRemove;
  std::function<void()> onRemove;
  std::function<void()> onUnlock;
  std::function<void()> onEnterGame;
  // The time is the unscaled one. Subtracting two entries of at gives the real gap between two
  // calls, such as from OnStartRemove to OnRemove.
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
  // Room calls are not recorded here, so an empty call list says nothing about them.
  void OnClicked_CreateRoom(const std::shared_ptr<Corvel::Data::LeagueInfo>&) override {}
  void OnClicked_JoinRoom(const std::shared_ptr<Corvel::Data::LeagueInfo>&) override {}

 private:
  testing_support::FrameDriver& frames_;
};

class LeagueBannerTest : public ::testing::Test {
 protected:
  // LeagueCardTest runs its own preparation before this, because the card made here picks up its
  // controllers from what is registered by then.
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
    // Passing an earlier created time is how the tests bind a league that is already over. With
    // the present time the league ends the given seconds later.
    auto record = rt::New<S::League>();
    record->Id = id;
    record->RemainSec = seconds;
    return Corvel::Data::LeagueInfo::Create(record, created);
  }

  // The prize's currency icon with its two sprites.
  void GiveIcons() {
    card_->_iconRozedImage =
        eng::SceneObject::Create("Icon", card_->GetSceneObject())->AddComponent<eng::Image>();
    auto texture = std::make_shared<eng::Texture2D>(4, 4);
    card_->_iconRozedCash = eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4));
    card_->_iconRozedGem = eng::Sprite::Create(texture, eng::Rect(0, 0, 2, 2));
  }

  // Advances the server clock with the frames.
  void Pass(double seconds) {
    // Both times advance by the same 0.05 s in each round. Moving only the frames would leave the
    // card's view of the league's end standing still.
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

// The name changes with the league's id, not with each binding. The second league 42 is a new
// object with the same id, so "Renamed" survives; id 7 then replaces it.
TEST_F(LeagueBannerTest, TheCardIsNamedAfterItsLeague) {
  card_->SetData(League(42, 100, clock_->now), recorder_, 1);
  EXPECT_EQ(card_->GetSceneObject()->Name(), "List_UI_Lobby_League_42");
  card_->GetSceneObject()->SetName("Renamed");
  card_->SetData(League(42, 100, clock_->now), recorder_, 1);
  EXPECT_EQ(card_->GetSceneObject()->Name(), "Renamed") << "the same league keeps the name";
  card_->SetData(League(7, 100, clock_->now), recorder_, 1);
  EXPECT_EQ(card_->GetSceneObject()->Name(), "List_UI_Lobby_League_7");
}

// Without controllers there is no clip: the remove delay alone.
TEST_F(LeagueBannerTest, WithoutControllersAnEndedLeagueIsRemovedAfterTheDelay) {
  // Created 20 s ago with 10 s to run, the league is 10 s past its end, so OnStartRemove comes
  // from inside SetData before any frame passes.
  card_->SetData(League(5, 10, clock_->now.AddSeconds(-20)), recorder_, 1);
  ASSERT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5"}));
  Pass(3.0);
  ASSERT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5", "OnRemove 5"}));
  // The removal's delay is one second. The tolerance leaves room for two frames of 0.05 s, as each
  // call falls on a frame boundary.
  EXPECT_NEAR(recorder_->at[1] - recorder_->at[0], 1.0, 0.11);
}

// Nothing is called at 1.9 s and the removal has started by 2.1 s. The second call, OnRemove, is
// not in the list yet because the delay after the start still runs.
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
  // 8 s disabled and 2.1 s enabled make 10.1 s since binding. A timer that began again from the
  // full 10 s would not have fired before 18 s.
  Pass(8.0);
  card_->GetSceneObject()->SetActive(true);
  Pass(2.1);
  EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5"}))
      << "ten seconds after binding";

  // Here the end passes while the card is off: 12 s of a 10 s league. Enabling alone must report
  // it, with no frame in between. The exact list also shows that the removal still waiting for
  // league 5 was dropped by the new binding.
  recorder_->calls.clear();
  card_->SetData(League(6, 10, clock_->now), recorder_, 1);
  card_->GetSceneObject()->SetActive(false);
  Pass(12.0);
  card_->GetSceneObject()->SetActive(true);
  EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 6"}))
      << "past its end: at once";
}

TEST_F(LeagueBannerTest, ACardMarkedForRemovalRunsNoTimerAndIgnoresTaps) {
  // The last argument marks the card as being removed. The league would end after 1 s, so 2 s
  // without a call shows that no timer was left running.
  card_->SetData(League(5, 1, clock_->now), recorder_, 1, true);
  EXPECT_FALSE(card_->IsEndTimerRunning());
  eng::PointerEventData tap;
  card_->OnPointerClick(tap);
  Pass(2.0);
  EXPECT_TRUE(recorder_->calls.empty());
}

TEST_F(LeagueBannerTest, ThePrizesTypeColoursTheCard) {
  eng::SceneObject* root = card_->GetSceneObject();
  GiveIcons();
  auto* prize = eng::SceneObject::Create("Prize", root)->AddComponent<GradientController>();
  prize->targetText = prize->GetSceneObject()->AddComponent<eng::Label>();
  card_->PrizeText = prize;
  card_->GameDescText = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
  card_->GamePlayerText = eng::SceneObject::Create("Players", root)->AddComponent<eng::Label>();
  // Set before binding, because applying the outline colour must leave the width alone. Each case
  // checks for this same 0.3 afterwards.
  card_->GamePlayerText->SetOutlineWidth(0.3f);
  struct Case {
    S::REWARD_TYPE type;
    bool cashIcon;
    eng::Color32 top, bottom, desc, players, outline;
  };
  // REAL_CASH and GEM share all their colours and differ in the icon, while the two cash types
  // share the icon and differ in colours. Icon and colours are therefore chosen separately from
  // the type.
  const Case cases[] = {
      {S::REWARD_TYPE::CASH,
       true,
       {215, 246, 219, 255},
       {143, 225, 191, 255},
       {8, 66, 42, 255},
       {208, 255, 227, 255},
       {8, 66, 42, 255}},
      {S::REWARD_TYPE::REAL_CASH,
       true,
       {254, 242, 200, 255},
       {252, 207, 155, 255},
       {137, 100, 48, 255},
       {255, 251, 233, 255},
       {108, 79, 38, 255}},
      {S::REWARD_TYPE::GEM,
       false,
       {254, 242, 200, 255},
       {252, 207, 155, 255},
       {137, 100, 48, 255},
       {255, 251, 233, 255},
       {108, 79, 38, 255}},
  };
  int id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.type));
    auto league = League(id++, 100, clock_->now);
    league->PrizePool = S::ItemTypeValue(c.type, rt::Decimal(5));
    card_->SetData(league, recorder_, 1);
    EXPECT_EQ(card_->_iconRozedImage->GetSprite(),
              c.cashIcon ? card_->_iconRozedCash : card_->_iconRozedGem);
    const auto& gradient = prize->targetText->ColorGradient();
    // The label holds its colours in another form, so they are turned into Color32 first and
    // compared exactly in whole steps from 0 to 255.
    EXPECT_EQ(eng::Color32(gradient.topLeft), c.top);
    EXPECT_EQ(eng::Color32(gradient.bottomRight), c.bottom);
    EXPECT_EQ(eng::Color32(card_->GameDescText->GetColor()), c.desc);
    EXPECT_EQ(eng::Color32(card_->GamePlayerText->GetColor()), c.players);
    EXPECT_EQ(eng::Color32(card_->GamePlayerText->OutlineColor()), c.outline);
    EXPECT_FLOAT_EQ(card_->GamePlayerText->OutlineWidth(), 0.3f)
        << "the outline keeps its thickness";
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
  record->Info_Spin_And_Go->upToReward =
      rt::New<S::ItemTypeValue>(S::REWARD_TYPE::CASH, rt::Decimal(50));
  auto league = Corvel::Data::LeagueInfo::Create(record, clock_->now);
  // The pool is given the opposite type to the up-to reward, so the cash icon below can come only
  // from the reward.
  league->PrizePool = S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(5));
  card_->SetData(league, recorder_, 1);
  EXPECT_EQ(card_->_iconRozedImage->GetSprite(), card_->_iconRozedCash);
  EXPECT_EQ(L::LeagueList::GetShownPrize(league.get()), record->Info_Spin_And_Go->upToReward.get());
  // The league still reads the record it was made from, so changing the category here changes the
  // answer without a new binding. The addresses are compared: GetShownPrize returns the prize
  // itself, not a copy, and null for a null league.
  record->Category = S::LEAGUE_CATEGORY::BASIC;
  EXPECT_EQ(L::LeagueList::GetShownPrize(league.get()), &league->PrizePool)
      << "any other league shows its pool";
  EXPECT_EQ(L::LeagueList::GetShownPrize(nullptr), nullptr);
}

// A listener that destroys the card when its removal starts stops the removal there.
TEST_F(LeagueBannerTest, AListenerDestroyingTheCardFromInsideItsRemovalStopsIt) {
  // The two rounds reach the same call by different ways: first from inside SetData for a league
  // already over, then from the end timer a second after binding.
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
    // Just the first call is compared, since destroying a card during its removal can add a notice
    // of its own after it.
    EXPECT_EQ(recorder_->calls.front(), "OnStartRemove 9");
  }
}

// The fold layout's moves scale the card: to its folded or unfolded scale over the move when
// the curve has keys, at once without; an unfold from rest starts at the folded scale; a
// cancelled move stays where it is and a release jumps to the end and forgets the league.
TEST_F(LeagueBannerTest, FoldMovesScaleTheCardAlongItsCurves) {
  card_->_foldScale = 0.8f;
  card_->_unfoldScale = 1.0f;
  // Reads x alone, which is enough because the tests set the same value on all three axes.
  const auto scale = [&] { return card_->GetSceneObject()->GetTransform()->LocalScale().x; };
  struct Case {
    const char* name;
    bool fold;
    bool curve;
    float start;  // the scale before the move
    float first;  // the scale when the move starts
    float end;
  };
  // The third row is the special one: the card stands at 1.0, yet the unfold puts it to 0.8 first
  // so that there is something to unfold. Without a curve, the first and end scales are the same,
  // because the move jumps at once.
  const Case cases[] = {{"a fold along its curve", true, true, 1.0f, 1.0f, 0.8f},
                        {"a fold without a curve", true, false, 1.0f, 0.8f, 0.8f},
                        {"an unfold from rest starts folded", false, true, 1.0f, 0.8f, 1.0f},
                        {"an unfold without a curve", false, false, 0.8f, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    card_->_foldScaleCurve =
        c.curve ? eng::AnimationCurve::Linear(0, 0, 1, 1) : eng::AnimationCurve();
    card_->_unfoldScaleCurve = card_->_foldScaleCurve;
    card_->GetSceneObject()->GetTransform()->SetLocalScale(eng::Vector3(c.start, c.start, c.start));
    card_->OnCreate();
    card_->OnStartMove(c.fold, 0.5f);
    EXPECT_FALSE(card_->FoldMoveComplete());
    EXPECT_FLOAT_EQ(scale(), c.first);
    // Half of the 0.5 s move. On the straight curve a fold from 1.0 to 0.8 is near 0.9 here, clear
    // of both ends, which is what the two checks ask for.
    Pass(0.25);
    if (c.curve) {
      EXPECT_GT(std::abs(scale() - c.end), 0.02f) << "still on its way";
      EXPECT_LT(std::abs(scale() - c.end), std::abs(c.first - c.end));
    }
    // Brings the total to 0.65 s, past the move's end, so the scale has to sit exactly on its
    // target. The move still counts as complete only after OnCompleteMove.
    Pass(0.4);
    EXPECT_FLOAT_EQ(scale(), c.end);
    card_->OnCompleteMove();
    EXPECT_TRUE(card_->FoldMoveComplete());
  }

  // Cancelled halfway, the scale holds; released halfway, it jumps to the end.
  card_->_foldScaleCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
  // A league is bound so that the release at the end has one to forget. The released round comes
  // last, because the check after the loop depends on it.
  card_->SetData(League(5, 100, clock_->now), recorder_, 1);
  for (const bool release : {false, true}) {
    SCOPED_TRACE(release ? "released" : "cancelled");
    card_->GetSceneObject()->GetTransform()->SetLocalScale(eng::Vector3(1, 1, 1));
    card_->OnStartMove(true, 1.0f);
    Pass(0.5);
    const float halfway = scale();
    ASSERT_GT(halfway, 0.8f);
    ASSERT_LT(halfway, 1.0f);
    if (release) {
      card_->OnRelease();
    } else {
      card_->OnCancelMove();
    }
    // Runs past the end of the one second move. A move still alive would carry the cancelled card
    // on to 0.8, so an unchanged halfway value shows that it has stopped.
    Pass(0.6);
    EXPECT_FLOAT_EQ(scale(), release ? 0.8f : halfway);
  }
  EXPECT_EQ(card_->League(), nullptr) << "the released card forgets its league";
}

// The card with its eight controllers, made by the league list's factory on first use.
class LeagueCardTest : public LeagueBannerTest {
 protected:
  // The texts, the currency port, the account and the controller factory are registered before the
  // base SetUp makes the card. The time stamp comes last because it reads clock_, which the base
  // creates.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = data_.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Texts>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    S::Info_Account account;
    account.accountUlid = "01CARD";
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().ApplyInfo_Account(account);
    Corvel::UI::LeagueList::RegisterLeagueBannerControllers();
    Corvel::Cash::RegisterLobbySpinGoButtonPort();
    LeagueBannerTest::SetUp();
    Game::Manager_Time::Instance().SetTimeStamp(clock_->now, clock_->now.AddHours(-8));
  }

  // A gem league of `capacity` players opening at `unlockLevel`.
  std::shared_ptr<Corvel::Data::LeagueInfo> Versus(
      int32_t id, int32_t unlockLevel, int32_t capacity,
      S::LEAGUE_CATEGORY category = S::LEAGUE_CATEGORY::BASIC) {
    // The 100 seconds outlast every test that uses this league, so the end timer does not
    // interfere. The gem fee gives the card its gem button; a test that wants a cash or free
    // league sets it to 0 first.
    auto record = rt::New<S::League>();
    record->Id = id;
    record->RemainSec = 100;
    record->Category = category;
    record->Capacity = capacity;
    record->UnlockLevel = unlockLevel;
    record->EntryFeeGem = 10;
    record->IsAvailableEntry = true;
    return Corvel::Data::LeagueInfo::Create(record, clock_->now);
  }
  // The card's parts named so, anywhere below it.
  static void Collect(eng::SceneObject* object, const std::string& name,
                      std::vector<eng::SceneObject*>& out) {
    // Adds a child before looking below it, so in each branch the outer part comes before an inner
    // one of the same name. The starting object itself is not compared.
    for (eng::SceneObject* child : object->Children()) {
      if (child->Name() == name) out.push_back(child);
      Collect(child, name, out);
    }
  }
  static std::vector<eng::SceneObject*> Parts(L::List_UI_Lobby_League* card,
                                              const std::string& name) {
    std::vector<eng::SceneObject*> found;
    Collect(card->GetSceneObject(), name, found);
    return found;
  }
  static eng::SceneObject* Part(L::List_UI_Lobby_League* card, const std::string& name) {
    const auto found = Parts(card, name);
    return found.empty() ? nullptr : found.front();
  }
  // Asks for the state through all parents, so a part under a hidden parent is not shown. A part
  // that does not exist also reads as not shown.
  static bool Shown(L::List_UI_Lobby_League* card, const std::string& name) {
    eng::SceneObject* part = Part(card, name);
    return part && part->ActiveInHierarchy();
  }
  static std::string TextOf(L::List_UI_Lobby_League* card, const std::string& name) {
    eng::SceneObject* part = Part(card, name);
    eng::Label* label = part ? part->GetComponent<eng::Label>() : nullptr;
    // The marker keeps a missing part or label apart from a label whose text is empty.
    return label ? label->Text() : "<none>";
  }
  static Corvel::UI::LeagueList::League_Banner_Controllers* Owner(L::List_UI_Lobby_League* card) {
    // Called for its effect: the controllers are made on first use, so without this the lookup on
    // a fresh card could find nothing.
    card->Controllers();
    return card->GetSceneObject()
        ->GetComponent<Corvel::UI::LeagueList::League_Banner_Controllers>();
  }
  // An animation holder on `object` whose keys play clips of those names and lengths.
  static Corvel::Holder_Animation_Clip* Clips(
      eng::SceneObject* object, std::initializer_list<std::pair<const char*, float>> clips) {
    auto* animator = object->AddComponent<eng::Animator>();
    auto controller = std::make_shared<eng::AnimatorController>("Card");
    auto* holder = object->AddComponent<Corvel::Holder_Animation_Clip>();
    for (const auto& [name, length] : clips) {
      auto clip = std::make_shared<eng::AnimationClip>(name);
      // The curve stays at 1 from start to end, so the clip has the wanted length but changes
      // nothing on the card. The tests need its duration and name, not its movement.
      clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                     eng::AnimationCurve::Linear(0, 1, length, 1));
      controller->AddState(name, clip, false);
      // The holder's key and the animator's state share one name, so a test can compare the state
      // name with the key the card asked for.
      holder->ClipPairContainer.push_back({name, name});
    }
    animator->SetRuntimeAnimatorController(controller);
    return holder;
  }

  testing_support::TempDataFolder data_;
};

TEST_F(LeagueCardTest, ALockedLeagueShowsItsLockAndHidesThePlayButtonBackgroundAndBadge) {
  struct Case {
    const char* name;
    int32_t userLevel;
    bool locked;
  };
  // The league opens at level 5. Level 3 is locked and level 5 itself is open, which fixes the
  // limit as inclusive.
  for (const Case& c :
       {Case{"below the league's level", 3, true}, Case{"at the league's level", 5, false}}) {
    SCOPED_TRACE(c.name);
    recorder_->calls.clear();
    haptics_->asked.clear();
    auto league = Versus(5, 5, 4);
    league->Value()->LableUi = 2;
    card_->SetData(league, recorder_, c.userLevel);
    EXPECT_EQ(card_->IsLocked(), c.locked);
    EXPECT_EQ(Shown(card_, "Lock"), c.locked);
    EXPECT_EQ(Shown(card_, "PlayButton"), !c.locked);
    EXPECT_EQ(Shown(card_, "Badge"), !c.locked) << "a rookie badge";
    // Checks the gem button in the unlocked case alone; when locked the expression is true
    // whatever the button does.
    EXPECT_TRUE(Shown(card_, "GemButtonRoot") || c.locked) << "a gem league's button";
    EXPECT_FALSE(Shown(card_, "CashButtonRoot"));
    if (c.locked) {
      // "Level {0}" from the test's texts with the league's unlock level 5 put in. The user's
      // level, 3, must not appear here.
      EXPECT_EQ(TextOf(card_, "LockText"), "Level 5");
    }
    EXPECT_EQ(TextOf(card_, "CapacityText"), "4 players");
    // The text table returns unknown keys unchanged, so seeing the key shows which text was looked
    // up.
    EXPECT_EQ(TextOf(card_, "NormalText"), "lobby_banner_rookie_text");
    EXPECT_EQ(TextOf(card_, "PrizePoolTitle"), "lobby_banner_prizepool_text");
    // A tap opens the league popup only while the lock does not show.
    eng::PointerEventData tap;
    card_->OnPointerClick(tap);
    EXPECT_EQ(recorder_->calls, c.locked ? std::vector<std::string>{}
                                         : std::vector<std::string>{"OpenLeaguePopup 5"});
    // The haptic belongs to an accepted tap: one lookup when the popup opens, none when the lock
    // swallows the tap.
    EXPECT_EQ(haptics_->asked.size(), c.locked ? 0u : 1u);
  }
}

// Bound twice, the card shows the second league only and keeps one set of controllers.
TEST_F(LeagueCardTest, ASecondBindingShowsTheNewLeagueWithTheSameParts) {
  // Unlock level 9 against user level 1 gives a locked first league. The second opens at level 1,
  // so everything the lock hid must come back.
  card_->SetData(Versus(5, 9, 5), recorder_, 1);
  ASSERT_TRUE(Shown(card_, "Lock"));
  auto cash = Versus(8, 1, 2);
  // With the gem fee at 0 and a cash fee set, the league counts as a cash one and gets the cash
  // button and background. Its capacity of 2 reads "1 vs 1" instead of "2 players".
  cash->Value()->EntryFeeGem = 0;
  cash->Value()->EntryFeeCash = rt::Decimal(1);
  card_->SetData(cash, recorder_, 1);
  EXPECT_EQ(card_->GetSceneObject()->Name(), "List_UI_Lobby_League_8");
  EXPECT_FALSE(Shown(card_, "Lock"));
  EXPECT_TRUE(Shown(card_, "PlayButton"));
  EXPECT_TRUE(Shown(card_, "CashButtonRoot"));
  EXPECT_FALSE(Shown(card_, "GemButtonRoot"));
  EXPECT_TRUE(Shown(card_, "Background_Cash"));
  EXPECT_EQ(TextOf(card_, "CapacityText"), "1 vs 1");
  int owners = 0;
  // Goes through all components and counts by type, because a plain lookup would return one owner
  // even if a second had been added.
  for (eng::Component* component : card_->GetSceneObject()->GetComponents<eng::Component>()) {
    if (dynamic_cast<Corvel::UI::LeagueList::League_Banner_Controllers*>(component)) ++owners;
  }
  EXPECT_EQ(owners, 1);
  EXPECT_EQ(Parts(card_, "PlayButton").size(), 1u) << "the parts are built once";
}

// A copy of a card that has its controllers draws its own parts, not the original's.
TEST_F(LeagueCardTest, ACopiedCardDrawsItsOwnParts) {
  card_->SetData(Versus(5, 9, 5), recorder_, 1);
  // The copy is made after the controllers and parts exist, so they are copied too. The copied
  // controllers must then work on the copy's children; if they still pointed at the first card,
  // binding the twin would unlock the original.
  eng::SceneObject* copy = eng::Instantiate(card_->GetSceneObject());
  auto* twin = copy->GetComponent<L::List_UI_Lobby_League>();
  ASSERT_NE(twin, nullptr);
  twin->SetData(Versus(6, 1, 2), recorder_, 1);
  EXPECT_FALSE(Shown(twin, "Lock"));
  EXPECT_EQ(TextOf(twin, "CapacityText"), "1 vs 1");
  EXPECT_TRUE(Shown(card_, "Lock")) << "the original keeps its lock";
  EXPECT_EQ(TextOf(card_, "CapacityText"), "5 players");
  // One play button means that the twin took over the copied parts instead of building another set
  // beside them.
  EXPECT_EQ(Parts(twin, "PlayButton").size(), 1u);
  eng::DestroyImmediate(copy);
}

// An ended league's removal runs through the background: its remove clip, then the rest of the
// delay; it tells the league just bound.
TEST_F(LeagueCardTest, AnEndedLeagueStartsItsRemovalWhileBinding) {
  struct Case {
    const char* name;
    float clip;
    double gap;
  };
  // The gap from start to end is the longer of the clip and the one second delay: a 0.4 s clip is
  // followed by 0.6 s of waiting, while a 1.5 s clip leaves nothing to wait for.
  for (const Case c :
       {Case{"a short clip waits out the delay", 0.4f, 1.0}, Case{"a long clip", 1.5f, 1.5}}) {
    SCOPED_TRACE(c.name);
    auto* card = eng::SceneObject::Create("Card")->AddComponent<L::List_UI_Lobby_League>();
    Corvel::Holder_Animation_Clip* holder = Clips(
        Part(card, "Background_Cash") ? Part(card, "Background_Cash") : card->GetSceneObject(),
        {{"None", 1.0f}, {"Remove", c.clip}});
    // Assigned before SetData, because the league is already over and its removal asks for the
    // clip while binding.
    Owner(card)->m_Background.AnimationHolder = holder;
    recorder_->calls.clear();
    recorder_->at.clear();
    card->SetData(League(5, 10, clock_->now.AddSeconds(-20)), recorder_, 1);
    ASSERT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5"}));
    // Still in the Remove state after SetData has returned, so the rest of the binding did not put
    // the background back to its resting clip.
    EXPECT_EQ(holder->CachedAnimator()->GetCurrentAnimatorStateInfo(0).name, "Remove")
        << "not redrawn over";
    Pass(3.0);
    ASSERT_EQ(recorder_->calls, (std::vector<std::string>{"OnStartRemove 5", "OnRemove 5"}));
    EXPECT_NEAR(recorder_->at[1] - recorder_->at[0], c.gap, 0.11);
    // The removal has finished here, so destroying the card must add no further OnRemove.
    // Destroyed in the middle of a removal, a card does send one, as the last test shows.
    eng::DestroyImmediate(card->GetSceneObject());
    EXPECT_EQ(recorder_->calls.size(), 2u) << "a removed card is not removed again when destroyed";
  }
}

// Leaving the tab pauses the controllers: the lock holds its clip.
TEST_F(LeagueCardTest, LeavingTheTabPausesTheCardsControllers) {
  card_->SetData(Versus(5, 9, 5), recorder_, 1);
  Corvel::Holder_Animation_Clip* holder =
      Clips(Part(card_, "Lock"), {{"Idle", 1.0f}, {"Paused", 1.0f}});
  // The parts exist after the binding, so the holder can sit on the lock itself. The tick lets the
  // lock choose its resting clip before the pause is tried.
  Owner(card_)->m_Lock.AnimationHolder = holder;
  frames_.Tick();
  EXPECT_EQ(holder->CachedAnimator()->GetCurrentAnimatorStateInfo(0).name, "Idle");
  // Not the same as OnRelease: this call pauses the controllers when the tab is left, while
  // OnRelease makes the card forget its league.
  card_->OnReleased();
  frames_.Tick();
  EXPECT_EQ(holder->CachedAnimator()->GetCurrentAnimatorStateInfo(0).name, "Paused");
}

// Unlocking shows the play button at once; the background's and badge's turn comes after the
// lock's clip, shown only when the lock has gone (here the list binds the new level on OnUnlock).
TEST_F(LeagueCardTest, AnUnlockShowsThePlayButtonAtOnceAndTheBadgeOnceTheLockHasGone) {
  // The first round lets the listener bind the same league at level 3, which takes the lock away.
  // In the second nothing rebinds, so the lock stays and the badge must stay hidden even though
  // the clip has ended.
  for (const bool rebinds : {true, false}) {
    SCOPED_TRACE(rebinds ? "the list binds the new level" : "the lock stays");
    recorder_->calls.clear();
    auto league = Versus(5, 3, 5);
    league->Value()->LableUi = 2;
    card_->SetData(league, recorder_, 1);
    // The card was bound at level 1 and the league opens at 3, so it is locked now and can be
    // unlocked by a user who has reached 3.
    ASSERT_TRUE(card_->CanUnlock(3));
    ASSERT_FALSE(Shown(card_, "Badge"));
    Owner(card_)->m_Lock.AnimationHolder = Clips(Part(card_, "Lock"), {{"Unlock", 0.5f}});
    recorder_->onUnlock = [this, league, rebinds] {
      if (rebinds) card_->SetData(league, recorder_, 3);
    };
    // The coroutine runs up to its first wait before Forget returns. That is why the play button
    // can be checked on the next line, without a frame.
    eng::task::Forget(card_->coUnlock(3));
    EXPECT_TRUE(Shown(card_, "PlayButton"));
    EXPECT_TRUE(recorder_->calls.empty()) << "the clip plays first";
    // Longer than the 0.5 s clip, with some frames to spare for OnUnlock and what follows it.
    Pass(0.7);
    EXPECT_EQ(recorder_->calls, std::vector<std::string>{"OnUnlock 5"});
    EXPECT_EQ(Shown(card_, "Lock"), !rebinds);
    EXPECT_EQ(Shown(card_, "Badge"), rebinds);
    // Emptied before the next round, whose first binding must start without a hook from this one.
    recorder_->onUnlock = nullptr;
  }
}

// Pooled, the card forgets its league: a tap does nothing until it is bound again.
TEST_F(LeagueCardTest, AReleasedCardForgetsItsLeague) {
  card_->SetData(Versus(5, 1, 5), recorder_, 1);
  card_->OnRelease();
  EXPECT_EQ(card_->League(), nullptr);
  // The controllers keep a league of their own, so clearing the card's alone would leave the play
  // button acting for the old one.
  EXPECT_EQ(Owner(card_)->m_PlayButton.LeagueInfo, nullptr);
  eng::PointerEventData tap;
  card_->OnPointerClick(tap);
  EXPECT_TRUE(recorder_->calls.empty());
}

// While the lobby shows a spin-and-go button, an enabled card redraws a spin-and-go league's
// play button when the cash missions announce it; a disabled card does not follow.
TEST_F(LeagueCardTest, ASpinAndGoCardsPlayButtonFollowsTheCashMissionsAnnouncement) {
  auto& keys = Corvel::Data::Manager_Client_Info::Instance().Info_User_Local();
  Corvel::Manager_CashMission* missions = Corvel::Manager_CashMission::Instance();
  // Registered before the new card is made, because a card takes up the announcement only if a
  // spin-and-go button exists by then. The fixture's card_ was made earlier and so does not
  // follow.
  const int lobbyButton = missions->AddRefreshSpinGoButtonEvent([] {});
  auto* card = eng::SceneObject::Create("SpinGo")->AddComponent<L::List_UI_Lobby_League>();
  auto league = Versus(2001016, 1, 3, S::LEAGUE_CATEGORY::SPIN_N_GO);
  league->Value()->EntryFeeGem = 0;
  league->Value()->EntryFeeCash = rt::Decimal(2);
  card->SetData(league, recorder_, 1);
  auto* button = Part(card, "CashButton")->GetComponent<eng::Button>();
  ASSERT_TRUE(button->Interactable());
  EXPECT_TRUE(card->FollowsSpinGoButton());
  EXPECT_FALSE(card_->FollowsSpinGoButton()) << "bound before any spin-and-go button showed";
  // Both games of the cycle played, both adverts watched: the button waits for the next opening.
  keys.SetLeagueSpinGoBattleCountID1001016(1);
  keys.SetLeagueSpinGoWatchAdCountID1001016(2);
  // Ten minutes ahead of the clock, so the next opening has not come and a redrawn button has to
  // be off.
  keys.SetLeagueSpinGoNextOpenTimeID1001016(clock_->now.AddMinutes(10));
  // The first announcement falls while the card is disabled. Enabling it again does not redraw the
  // button by itself; the second announcement does, and only then does the button go off.
  card->GetSceneObject()->SetActive(false);
  missions->RefreshLobbySpinGoButtonInfo();
  card->GetSceneObject()->SetActive(true);
  EXPECT_TRUE(button->Interactable()) << "not followed while disabled";
  missions->RefreshLobbySpinGoButtonInfo();
  EXPECT_FALSE(button->Interactable());
  eng::DestroyImmediate(card->GetSceneObject());
  // With the lobby's own entry removed, an entry left behind by the destroyed card would be the
  // one thing keeping HasLobbySpinGoButton true.
  missions->RemoveRefreshSpinGoButtonEvent(lobbyButton);
  EXPECT_FALSE(missions->HasLobbySpinGoButton()) << "the destroyed card follows no more";
}

// The card destroyed from inside each call-out of its controllers and of the spin-and-go
// announcement: nothing of it is touched afterwards.
TEST_F(LeagueCardTest, ACardDestroyedInsideItsCallbacksStopsThere) {
  enum class Inside { StartRemove, Remove, Unlock, EnterGame, SpinGoBefore, SpinGoAfter };
  struct Case {
    const char* name;
    Inside inside;
  };
  const Case cases[] = {{"the removal's start", Inside::StartRemove},
                        {"the removal's end", Inside::Remove},
                        {"the unlock", Inside::Unlock},
                        {"the free play button", Inside::EnterGame},
                        {"a spin-and-go follower before the card", Inside::SpinGoBefore},
                        {"a spin-and-go follower after the card", Inside::SpinGoAfter}};
  Corvel::Manager_CashMission* missions = Corvel::Manager_CashMission::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder_->calls.clear();
    eng::ObjPtr<eng::SceneObject> object(eng::SceneObject::Create("Doomed"));
    // Holds the watching pointer by value and asks it each time, so calling it again after the
    // object has gone does nothing.
    auto destroy = [object] {
      if (eng::SceneObject* live = object.Get()) eng::DestroyImmediate(live);
    };
    // This entry has two uses. It is the lobby button that makes the card follow, and, being added
    // before the card, it is called ahead of the card's own handler.
    const int before = missions->AddRefreshSpinGoButtonEvent(
        c.inside == Inside::SpinGoBefore ? std::function<void()>(destroy) : [] {});
    auto* card = object->AddComponent<L::List_UI_Lobby_League>();
    // The hooks are set in every round, to null where the case does not use them, so none is left
    // from the round before.
    recorder_->onStartRemove =
        c.inside == Inside::StartRemove ? std::function<void()>(destroy) : nullptr;
    recorder_->onRemove = c.inside == Inside::Remove ? std::function<void()>(destroy) : nullptr;
    recorder_->onUnlock = c.inside == Inside::Unlock ? std::function<void()>(destroy) : nullptr;
    recorder_->onEnterGame =
        c.inside == Inside::EnterGame ? std::function<void()>(destroy) : nullptr;
    switch (c.inside) {
      case Inside::StartRemove:
      case Inside::Remove:
        card->SetData(League(5, 10, clock_->now.AddSeconds(-20)), recorder_, 1);
        // From the destroying call on, card may point to a destroyed object. The code after it
        // therefore asks object and the recorder, not card.
        Pass(2.0);
        break;
      case Inside::Unlock: {
        card->SetData(Versus(5, 3, 5), recorder_, 1);
        card->SetUserLevel(3);
        ASSERT_TRUE(card->CanUnlock(3));
        // The 0.3 s clip puts a wait between the start of the unlock and OnUnlock, so the card is
        // destroyed in a later frame by a resumed coroutine.
        Owner(card)->m_Lock.AnimationHolder = Clips(Part(card, "Lock"), {{"Unlock", 0.3f}});
        eng::task::Forget(card->coUnlock(3));
        Pass(1.0);
        break;
      }
      case Inside::EnterGame: {
        auto league = Versus(5, 1, 5, S::LEAGUE_CATEGORY::FREE_ROLL);
        // No fee and one play left give a free league an active free button. Pressing it calls the
        // listener, and so the destruction, from inside the button's own click.
        league->Value()->EntryFeeGem = 0;
        league->Value()->Info_Free_Roll = rt::New<S::Info_Free_Roll>();
        league->Value()->Info_Free_Roll->enablePlayCount = 1;
        card->SetData(league, recorder_, 1);
        Part(card, "FreeButton")->GetComponent<eng::Button>()->Press();
        break;
      }
      case Inside::SpinGoBefore:
      case Inside::SpinGoAfter: {
        card->SetData(Versus(2001016, 1, 3, S::LEAGUE_CATEGORY::SPIN_N_GO), recorder_, 1);
        // Added after the binding, so this follower comes behind the card's. In the SpinGoAfter
        // case the card has just redrawn itself when it is destroyed.
        const int after = missions->AddRefreshSpinGoButtonEvent(
            c.inside == Inside::SpinGoAfter ? std::function<void()>(destroy) : [] {});
        missions->RefreshLobbySpinGoButtonInfo();
        // The second announcement goes out with the card already gone; its handler must not be
        // called any more.
        missions->RefreshLobbySpinGoButtonInfo();
        missions->RemoveRefreshSpinGoButtonEvent(after);
        break;
      }
    }
    EXPECT_FALSE(object.IsAlive());
    missions->RemoveRefreshSpinGoButtonEvent(before);
    EXPECT_FALSE(missions->HasLobbySpinGoButton()) << "the card's following ended with it";
    // The two spin-and-go cases reach no listener call, so they have no expected entry and end
    // with the checks above.
    const std::string expected = c.inside == Inside::StartRemove ? "OnStartRemove 5"
                                 : c.inside == Inside::Remove    ? "OnRemove 5"
                                 : c.inside == Inside::Unlock    ? "OnUnlock 5"
                                 : c.inside == Inside::EnterGame ? "EnterGame 5"
                                                                 : "";
    if (!expected.empty()) {
      // After the call that destroyed it, only the destruction's own removal notice, once.
      const auto at = std::find(recorder_->calls.begin(), recorder_->calls.end(), expected);
      ASSERT_NE(at, recorder_->calls.end());
      const std::vector<std::string> after(at + 1, recorder_->calls.end());
      // A card destroyed before its removal has ended reports OnRemove once while going. The
      // unlock case leaves "OnUnlock 5" and then "OnRemove 5". When OnRemove itself destroyed the
      // card, nothing may follow.
      EXPECT_EQ(after, c.inside == Inside::Remove ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"OnRemove 5"});
    }
  }
}

}  // namespace league_banner_test
