// The spin-and-go slot and screen: symbol looks before and after the reel's first spin, the
// sounds and animation states of the screen's two chains, the prize sums and groups, the
// reel resting on the picked component whatever the shuffle, the end of the sequence after
// its timings (also when the spin came too early or the result met a reel not yet
// spinning), a pick that names no component, and a screen destroyed while its chains wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/manager_table_data.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/runtime/guid.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/matching_windows.h"
#include "lobby/slot_spin_and_go.h"
#include "lobby/spin_and_go_templates.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace spin_and_go_test {

namespace L = Corvel::Lobby;
namespace R = Corvel::Slot::Render;
namespace S = Corvel::Shared;
using Corvel::UIKit::Manager_Sound;

S::Component_Spin_And_Go_Roulette Component(int idx, S::REWARD_TYPE type, int value) {
  S::Component_Spin_And_Go_Roulette component;
  component.idx = idx;
  component.reward = std::make_shared<S::ItemTypeValue>(type, rt::Decimal(value));
  component.probability = "0.1";
  return component;
}

// pickIdx is compared with a component's idx, not with its position in the list, and may name
// none. The winner defaults to GEM 10, so the expected sums in the tests are 10 plus the pick.
std::shared_ptr<S::Result_Res_Spin_And_Go> Result(
    std::vector<S::Component_Spin_And_Go_Roulette> components, int pickIdx,
    S::REWARD_TYPE winnerType = S::REWARD_TYPE::GEM, int winner = 10) {
  auto result = std::make_shared<S::Result_Res_Spin_And_Go>();
  result->spinAndGoResult = std::make_shared<S::Result_Spin_And_Go>();
  result->spinAndGoResult->components =
      rt::NList<S::Component_Spin_And_Go_Roulette>(std::move(components));
  result->spinAndGoResult->pickIdx = pickIdx;
  result->spinAndGoResult->winnerReward =
      std::make_shared<S::ItemTypeValue>(winnerType, rt::Decimal(winner));
  return result;
}

// Creates a new child each time; Deep is the one that looks up.
eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
  return eng::SceneObject::Create(name, parent);
}

// A descendant by name, active or not.
eng::SceneObject* Deep(eng::SceneObject* root, const std::string& name) {
  // Depth first, with the root itself left out. The first match wins, so a name used in two
  // branches gives the one in the earlier branch.
  for (eng::SceneObject* child : root->Children()) {
    if (child->Name() == name) return child;
    if (eng::SceneObject* found = Deep(child, name)) return found;
  }
  return nullptr;
}

Corvel::UIKit::Amount_UI_Currency* AmountUnder(eng::SceneObject* parent, const std::string& name) {
  auto* amount = Child(parent, name)->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
  // The amount writes into this label, and AmountText in the fixture reads it back, so both
  // objects have to exist.
  amount->Text = Child(amount->GetSceneObject(), "Text")->AddComponent<eng::Label>();
  return amount;
}

// Whether the screen's animator is in the state.
bool InState(L::Go_UI_League_Spin* screen, const std::string& state) {
  eng::Animator* animator = screen->WindowAnimator();
  // Without an animator the answer is false and not a crash. Only layer 0 is looked at.
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Registers the shipped symbol, reel and screen templates with small changes, each naming the guid
// of the one below it. A test opens the screen, gives it a result through Init and then moves
// time, reading sounds, animator states and active nodes.
class SpinAndGoTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The open clip's length on the screen's template; 0 for none.
  static float& OpenClipSeconds() {
    // A static, because the template's lambda reads it when a screen is built, long after SetUp. A
    // test must therefore set it before Open.
    static float seconds = 0.0f;
    return seconds;
  }
  // The template's ReelingDuration (read by the opened hook, which may run inside the entry).
  static float& ReelingSeconds() {
    static float seconds = 1.5f;
    return seconds;
  }

  void SetUp() override {
    WindowStackTest::SetUp();
    // Statics outlive a test, so both values are put back here, or one test's timing would leak
    // into the next.
    OpenClipSeconds() = 0.0f;
    ReelingSeconds() = 1.5f;
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    for (const char* code : {"S_SPINNGO_READY", "S_SPINNGO_GO", "S_SPINNGO_SPIN", "S_SPINNGO_REEL",
                             "S_SPINNGO_HIT", "S_SPINNGO_HITSMALL", "BGM_LOBBY"}) {
      // The clip is registered under the same path that the sound data carries, which lets a play
      // by code lead to a clip.
      const std::string path = std::string("Sound/") + code;
      eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
          path, std::make_shared<eng::AudioClip>(code, 2000, 1, 1000));
      auto sound = std::make_shared<Corvel::Data::SoundData>();
      sound->Code = code;
      sound->Path = path;
      sound->Type =
          std::string(code) == "BGM_LOBBY" ? Corvel::Data::Sound::Bgm : Corvel::Data::Sound::Sfx;
      sound->Volume = 1.0f;
      Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(sound);
    }
    // The shipped templates; the symbol with a second detailed look of the gem type, the gem
    // group with a second node, and the screen with the timings and open clip a test asks for.
    Template("g-sg-symbol", L::Templates::LeagueSpinSymbolName, [] {
      eng::SceneObject* root = L::Templates::LeagueSpinSymbol();
      auto* render = root->GetComponentInChildren<R::Render_Spin_And_Go_Symbol>(true);
      eng::SceneObject* again = Child(render->GetSceneObject(), "DetailGemAgain");
      // Starts hidden, so that if it is ever active, the symbol's own code has switched it on.
      again->SetActive(false);
      // Inserted right behind the first entry, so two looks for the gem type exist and a symbol
      // that shows every matching root, not just the first, is found out.
      render->SymbolRoots.insert(render->SymbolRoots.begin() + 1,
                                 {S::REWARD_TYPE::GEM, again, AmountUnder(again, "Amount")});
      return root;
    });
    Template("g-sg-reel", L::Templates::LeagueSpinReelName,
             [] { return L::Templates::LeagueSpinReel("g-sg-symbol"); });
    Template("g-spin", L::Templates::LeagueSpinScreenName, [] {
      eng::SceneObject* root = L::Templates::LeagueSpinScreen("g-sg-reel");
      // With a length of 0 no Open state is added at all, and the opened hook then runs inside the
      // entry. With a length, the timings count from the end of the clip.
      if (OpenClipSeconds() > 0.0f) {
        auto open = std::make_shared<eng::AnimationClip>("Open");
        // The curve holds the scale at 1 from start to end, so the clip changes nothing visible
        // and only its length matters.
        open->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                       eng::AnimationCurve::Linear(0.0f, 1.0f, OpenClipSeconds(), 1.0f));
        root->GetComponent<eng::Animator>()->RuntimeAnimatorController()->AddState("Open", open);
      }
      auto* screen = root->GetComponent<L::Go_UI_League_Spin>();
      eng::SceneObject* again = Child(root, "GemDecoAgain");
      again->SetActive(false);
      // A second node in the first group shows that a group switches all of its nodes, not just
      // one.
      screen->Group_Active_Transforms.front().Trs.emplace_back(again);
      screen->SpinDelay = 0.5f;
      screen->ReelingDuration = ReelingSeconds();
      screen->HitIdleDuration = 1.0f;
      return root;
    });
    Start();
    // Steps of 1/64 s are exact in binary, so frame counts can be stated exactly: a delay of 0.5 s
    // is 32 frames and 1.5 s is 96.
    driver_.SetStep(1.0 / 64);
  }

  L::Go_UI_League_Spin* Open() {
    return UIManager::Instance()->Add<L::Go_UI_League_Spin>("g-spin", eUILayer::SYSTEM);
  }

  static std::vector<std::string> Plays() {
    std::vector<std::string> plays;
    for (const std::string& request : Manager_Sound::Instance().Requests()) {
      // rfind with position 0 tests for a prefix, and substr(5) cuts off "play ". Music requests
      // are left out. The list keeps growing over the screens of one test, so tests that open
      // several look only at its last entry.
      if (request.rfind("play S_SPINNGO", 0) == 0) plays.push_back(request.substr(5));
    }
    return plays;
  }
  static bool Active(eng::SceneObject* root, const std::string& name) {
    eng::SceneObject* node = Deep(root, name);
    // A node that is not found also reads as inactive, so a false answer does not prove that the
    // name exists. ActiveSelf ignores the parents' state.
    return node && node->ActiveSelf();
  }
  static std::string AmountText(eng::SceneObject* root, const std::string& name) {
    eng::SceneObject* node = Deep(root, name);
    auto* amount =
        node ? node->GetComponentInChildren<Corvel::UIKit::Amount_UI_Currency>(true) : nullptr;
    return amount && amount->AmountText() ? amount->AmountText()->Text() : "";
  }
  static R::Reel_Spin_And_Go* ReelOf(L::Go_UI_League_Spin* screen) {
    auto reels = screen->Slot->Reels();
    // Only the first reel is looked at. It is null as long as the slot has created none.
    return reels.empty() ? nullptr : dynamic_cast<R::Reel_Spin_And_Go*>(reels[0]);
  }
  static std::vector<R::Symbol_Spin_And_Go*> SymbolsOf(L::Go_UI_League_Spin* screen) {
    std::vector<R::Symbol_Spin_And_Go*> symbols;
    if (R::Reel_Spin_And_Go* reel = ReelOf(screen)) {
      for (auto* symbol : reel->Symbols())
        symbols.push_back(dynamic_cast<R::Symbol_Spin_And_Go*>(symbol));
    }
    return symbols;
  }

  static std::vector<S::Component_Spin_And_Go_Roulette> Mixed() {
    // Each idx is one more than the position, so code that mixes up the two picks a wrong prize.
    // Both types occur, and the CASH 1 at idx 5 is the smallest prize for the hit tests.
    return {Component(1, S::REWARD_TYPE::GEM, 5), Component(2, S::REWARD_TYPE::CASH, 2),
            Component(3, S::REWARD_TYPE::GEM, 50), Component(4, S::REWARD_TYPE::GEM, 20),
            Component(5, S::REWARD_TYPE::CASH, 1)};
  }
};

TEST_F(SpinAndGoTest, TheEntryStopsTheMusicAndTheChainsPlayTheirSoundsAndStatesInOrder) {
  Manager_Sound::Instance().PlaySound("BGM_LOBBY", 1.0f);
  // Asserted first, because the later check that the music is off would prove nothing if it had
  // never played.
  ASSERT_TRUE(Manager_Sound::Instance().IsPlayingSound(true, "BGM_LOBBY"));
  L::Go_UI_League_Spin* screen = Open();
  ASSERT_NE(screen, nullptr);
  // The seed has to be set before Init, which shuffles the components.
  screen->SetShuffleSeed(7);
  screen->Init(Result(Mixed(), 3));
  EXPECT_FALSE(Manager_Sound::Instance().IsPlayingSound(true, "BGM_LOBBY"));
  EXPECT_EQ(Plays(),
            (std::vector<std::string>{"S_SPINNGO_READY", "S_SPINNGO_GO", "S_SPINNGO_SPIN"}));
  EXPECT_TRUE(InState(screen, "Reeling")) << "no open clip: the opened hook ran inside the entry";
  // 31 frames, one short of the 32 that make up SpinDelay, so the next tick pins the reel sound to
  // its exact frame.
  driver_.TickFor(0.5 - 1.0 / 64);
  EXPECT_EQ(Plays().size(), 3u);
  driver_.Tick();
  EXPECT_EQ(Plays().back(), "S_SPINNGO_REEL") << "after SpinDelay";
  // 63 more frames make 95 since the opening; the hit is due on the 96th. Both delays count from
  // the opening and are not added to each other.
  driver_.TickFor(1.0 - 1.0 / 64);  // 1.5 s less a frame
  EXPECT_EQ(Plays().size(), 4u);
  driver_.Tick();
  EXPECT_EQ(Plays().back(), "S_SPINNGO_HIT") << "50 is above the smallest prize";
  EXPECT_TRUE(InState(screen, "HitHigh"));
  EXPECT_TRUE(screen->IsHighReward());
}

TEST_F(SpinAndGoTest, TheWinnerAndThePickAddUpInTheWinnersTypeAndOnlyItsGroupShows) {
  L::Go_UI_League_Spin* screen = Open();
  screen->Init(
      Result({Component(1, S::REWARD_TYPE::GEM, 5), Component(2, S::REWARD_TYPE::GEM, 8)}, 1));
  eng::SceneObject* root = screen->GetSceneObject();
  EXPECT_TRUE(Active(root, "RewardGem"));
  EXPECT_FALSE(Active(root, "RewardCash"));
  EXPECT_EQ(AmountText(root, "RewardGem"), "10");
  EXPECT_TRUE(Active(root, "ResultGem"));
  EXPECT_FALSE(Active(root, "ResultCash"));
  EXPECT_EQ(AmountText(root, "ResultGem"), "15");
  EXPECT_TRUE(Active(root, "GemDeco"));
  EXPECT_TRUE(Active(root, "GemDecoAgain"));
  EXPECT_FALSE(Active(root, "CashDeco"));
}

TEST_F(SpinAndGoTest, ThePickedPrizeDecidesTheHit) {
  struct Case {
    const char* name;
    std::vector<S::Component_Spin_And_Go_Roulette> components;
    int pickIdx;
    bool high;
  };
  // The hit is high only if the pick is strictly above the smallest prize. A tie is low, and so is
  // a single component, which is its own smallest.
  const std::vector<Case> cases{
      {"the smallest", Mixed(), 5, false},
      {"tied with the smallest",
       {Component(1, S::REWARD_TYPE::GEM, 3), Component(2, S::REWARD_TYPE::GEM, 3)},
       2,
       false},
      {"above the smallest", Mixed(), 2, true},
      {"one component", {Component(9, S::REWARD_TYPE::GEM, 40)}, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    L::Go_UI_League_Spin* screen = Open();
    screen->Init(Result(c.components, c.pickIdx));
    // The end is due after 1.5 s of reeling and 1 s of idling, 160 frames, so 400 leave room
    // without hanging on a sequence that never ends.
    ASSERT_TRUE(driver_.TickUntil([&] { return screen->IsEndAnim(); }, 400));
    EXPECT_EQ(Plays().back(), c.high ? "S_SPINNGO_HIT" : "S_SPINNGO_HITSMALL");
    EXPECT_TRUE(InState(screen, c.high ? "HitHigh" : "HitLow"));
    // The second argument destroys the screen and does not just put it away, so each case begins
    // with a new one.
    UIManager::Instance()->Remove(screen, true);
    driver_.Tick();
  }
}

TEST_F(SpinAndGoTest, TheReelRestsOnThePickedComponentWhateverTheShuffle) {
  std::vector<std::vector<int>> orders;
  for (int32_t seed : {1, 2, 3, 99}) {
    SCOPED_TRACE(seed);
    L::Go_UI_League_Spin* screen = Open();
    screen->SetShuffleSeed(seed);
    screen->Init(Result(Mixed(), 4));
    std::vector<int> order;
    for (const auto& component : screen->Strip()) order.push_back(component.idx);
    orders.push_back(order);
    // StopIndex is -1 when nothing was picked, and the cast below would turn that into an index
    // far outside the strip.
    ASSERT_GE(screen->StopIndex(), 0);
    EXPECT_EQ(screen->Strip()[static_cast<size_t>(screen->StopIndex())].idx, 4);
    ASSERT_TRUE(driver_.TickUntil([&] { return screen->IsEndAnim(); }, 400));
    // The end of the sequence follows its timings and not the reel, which may still be rolling
    // out, so its rest is waited for separately.
    ASSERT_TRUE(driver_.TickUntil(
        [&] { return ReelOf(screen)->GetStateName() == "ReelState_Ready"; }, 200));
    const auto symbols = SymbolsOf(screen);
    // Five symbols are a window of three with one of padding on either side, which puts the origin
    // at index 1.
    ASSERT_EQ(symbols.size(), 5u);
    EXPECT_EQ(symbols[1]->CurrentValue().idx, 4) << "the picked component at the origin";
    // The detailed look of the picked prize (GEM 20) on the origin symbol.
    EXPECT_EQ(AmountText(symbols[1]->GetSceneObject(), "DetailGem"), "20");
    UIManager::Instance()->Remove(screen, true);
    driver_.Tick();
  }
  std::sort(orders.begin(), orders.end());
  // unique only joins equal neighbours, hence the sort before it. Single seeds may give the same
  // order by chance, so the test asks only for two different orders among the four.
  EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 1)
      << "the seeds shuffle differently";
}

// Without a seed of its own the wheel reseeds from the run's fresh seeds: a run seeded again
// (as CORVEL_TEST_SEED does for a test) shuffles the same strip again.
TEST_F(SpinAndGoTest, AnUnseededShuffleReplaysWithTheRunsSeed) {
  const auto shuffled = [this](std::uint64_t seed) {
    // Seeded before the screen opens, and SetShuffleSeed is deliberately not called, so the order
    // can depend only on the run's seed.
    rt::Guid::SeedNewGuids(seed);
    L::Go_UI_League_Spin* screen = Open();
    screen->Init(Result(Mixed(), 4));
    std::vector<int> order;
    for (const auto& component : screen->Strip()) order.push_back(component.idx);
    UIManager::Instance()->Remove(screen, true);
    driver_.Tick();
    return order;
  };
  std::vector<std::vector<int>> orders;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    const std::vector<int> order = shuffled(seed);
    // The same seed is used again after another screen has already drawn from the generator, so
    // state left over from the first run must not matter.
    EXPECT_EQ(shuffled(seed), order);
    orders.push_back(order);
  }
  std::sort(orders.begin(), orders.end());
  EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 1)
      << "the runs' seeds shuffle differently";
}

TEST_F(SpinAndGoTest, SymbolsShowTheirPlainLookUntilTheFirstSpinThenOnlyTheDetailedOne) {
  L::Go_UI_League_Spin* screen = Open();
  screen->SetShuffleSeed(5);
  screen->Init(Result(Mixed(), 1));
  // Two frames are enough for the symbols to exist, and far from the 32 frames of SpinDelay, so no
  // spin has touched them yet.
  driver_.Tick(2);
  auto symbols = SymbolsOf(screen);
  ASSERT_EQ(symbols.size(), 5u);
  for (R::Symbol_Spin_And_Go* symbol : symbols) {
    // The expected look is taken from each symbol's own value, which keeps the check independent
    // of the shuffle.
    const bool gem = R::RewardTypeOf(symbol->CurrentValue()) == S::REWARD_TYPE::GEM;
    eng::SceneObject* root = symbol->GetSceneObject();
    EXPECT_EQ(Active(root, "PlainGem"), gem);
    EXPECT_EQ(Active(root, "PlainCash"), !gem);
    EXPECT_FALSE(Active(root, "DetailGem"));
    EXPECT_FALSE(Active(root, "DetailCash"));
  }
  ASSERT_TRUE(driver_.TickUntil([&] { return ReelOf(screen)->IsSpinState(); }, 200));
  driver_.Tick(5);
  // Fetched anew, and each value is read again, because a moving reel gives its symbols other
  // strip elements.
  for (R::Symbol_Spin_And_Go* symbol : SymbolsOf(screen)) {
    const S::Component_Spin_And_Go_Roulette& value = symbol->CurrentValue();
    const bool gem = R::RewardTypeOf(value) == S::REWARD_TYPE::GEM;
    eng::SceneObject* root = symbol->GetSceneObject();
    EXPECT_TRUE(symbol->IsStarted());
    EXPECT_FALSE(Active(root, "PlainGem"));
    EXPECT_FALSE(Active(root, "PlainCash"));
    EXPECT_EQ(Active(root, "DetailGem"), gem);
    EXPECT_FALSE(Active(root, "DetailGemAgain")) << "only the first root of a type";
    EXPECT_EQ(Active(root, "DetailCash"), !gem);
    EXPECT_FALSE(AmountText(root, gem ? "DetailGem" : "DetailCash").empty())
        << "the amount is shown";
  }
}

TEST_F(SpinAndGoTest, TheSequenceEndsAfterItsTimingsFromTheOpenedHook) {
  struct Case {
    const char* name;
    float openClip;
    float spinDelay;
  };
  for (const Case& c : {Case{"no open clip", 0.0f, 0.5f}, Case{"open clip of 0.5 s", 0.5f, 0.5f},
                        Case{"a spin before the slot is ready", 0.0f, 0.0f}}) {
    SCOPED_TRACE(c.name);
    // Has to come before Open, since the template reads it while the screen is built.
    OpenClipSeconds() = c.openClip;
    L::Go_UI_League_Spin* screen = Open();
    screen->SpinDelay = c.spinDelay;
    screen->Init(Result(Mixed(), 2));
    bool ended = false;
    eng::task::Task<void> awaiting = screen->AwaitAnim();
    const double opened = c.openClip;
    // SpinDelay is not part of the sum, because the spin runs on a chain of its own beside this
    // one. The end is at 2.5 s, or at 3 s with the open clip.
    const double end = opened + screen->ReelingDuration + screen->HitIdleDuration;
    // Stops two frames early; the four ticks further down end two frames late. The end is thus
    // held to a narrow window and not to one exact frame.
    driver_.TickFor(end - 2.0 / 64);
    ended = awaiting.IsCompleted();
    EXPECT_FALSE(ended);
    driver_.Tick(4);
    EXPECT_TRUE(awaiting.IsCompleted());
    // With no delay the spin is asked for while the slot is still setting itself up. The reel
    // never moves, yet the sequence ends on time because it does not wait for the reel.
    if (c.spinDelay == 0.0f) {
      EXPECT_EQ(ReelOf(screen)->GetStateName(), "ReelState_Ready") << "the early spin was dropped";
      EXPECT_EQ(screen->Slot->GetStateName(), "SlotState_Ready");
    }
    UIManager::Instance()->Remove(screen, true);
    driver_.Tick();
  }
}

TEST_F(SpinAndGoTest, AResultMeetingAReelNotYetSpinningIsLoggedAndTheSequenceStillEnds) {
  eng::LogCapture logs;
  // The spin at 32 frames, the result two frames later: the slot has entered its spin and the
  // reel has taken the spin but not yet started it.
  ReelingSeconds() = 0.53125f;
  L::Go_UI_League_Spin* screen = Open();
  screen->SpinDelay = 0.5f;
  screen->Init(Result(Mixed(), 2));
  eng::task::Task<void> awaiting = screen->AwaitAnim();
  ASSERT_TRUE(driver_.TickUntil([&] { return awaiting.IsCompleted(); }, 400));
  // The reel's error is caught and logged on the way, so it does not break the chain, and the hit
  // sound and the end still come.
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "ReelState_Ready does not handle Result"));
  EXPECT_EQ(Plays().back(), "S_SPINNGO_HIT");
}

TEST_F(SpinAndGoTest, APickNamingNoComponentShowsTheWinnerAloneWithALowHit) {
  L::Go_UI_League_Spin* screen = Open();
  // The idx values run from 1 to 5, so 42 matches none. There is then no prize to add, and the
  // result stays at the winner's 10.
  screen->Init(Result(Mixed(), 42));
  EXPECT_EQ(screen->StopIndex(), -1);
  EXPECT_FALSE(screen->IsHighReward());
  EXPECT_EQ(AmountText(screen->GetSceneObject(), "ResultGem"), "10");
  ASSERT_TRUE(driver_.TickUntil([&] { return screen->IsEndAnim(); }, 400));
  EXPECT_EQ(Plays().back(), "S_SPINNGO_HITSMALL");
  EXPECT_TRUE(InState(screen, "HitLow"));
}

TEST_F(SpinAndGoTest, AScreenGoneWhileItsChainsWaitPlaysNothingMoreAndEndsTheWait) {
  struct Case {
    const char* name;
    double at;
    bool destroy;
  };
  // The times fall into the three waits: 0.2 s lies before the spin at 0.5 s, 1 s before the hit
  // at 1.5 s, and 2 s before the end at 2.5 s.
  for (const Case& c :
       {Case{"destroyed before the spin", 0.2, true}, Case{"destroyed while reeling", 1.0, true},
        Case{"put away during the idle time", 2.0, false}}) {
    SCOPED_TRACE(c.name);
    L::Go_UI_League_Spin* screen = Open();
    screen->Init(Result(Mixed(), 2));
    eng::task::Task<void> awaiting = screen->AwaitAnim();
    driver_.TickFor(c.at);
    // Counted before the removal, so that a sound played by the removal itself would be noticed
    // too.
    const size_t plays = Plays().size();
    UIManager::Instance()->Remove(screen, c.destroy);
    // Longer than the whole sequence of 2.5 s, so each sound still pending would have come due by
    // now.
    driver_.TickFor(3.0);
    EXPECT_EQ(Plays().size(), plays);
    // The wait is checked only for a destroyed screen; for one that was put away, the test states
    // just that no more sounds play.
    if (c.destroy) {
      EXPECT_TRUE(awaiting.IsCompleted()) << "canceled with the window";
    }
  }
}

}  // namespace spin_and_go_test
