// The slot reel framework through its integer variant: strip wrapping, the slot's and the
// reels' state timelines frame by frame, where a stop lands under fixed and varying frame
// steps, the errors of inputs a reel state does not take, frozen time, a slot without reels,
// and owners destroyed from inside their own calls and while their routines wait.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/runtime/exception.h"
#include "lobby/slot_spin_and_go.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace slot_reel_test {

namespace R = Corvel::Slot::Render;

// The integer slot with its reel factory: reels under the slot, placed as the framework says.
class TestSlot : public eng::Cloneable<TestSlot, R::Int::Slot> {
 protected:
  // Returns null when the instantiation fails or when the prefab has no integer reel on it. The
  // null checks come before any use, so such an index ends here without a position or an Init.
  R::IReel_T<int>* CreateReel(int index, const eng::ObjectTemplate& prefab) override {
    eng::SceneObject* copy =
        eng::Instantiate(prefab, GetRealRoot(index) ? GetRealRoot(index) : GetSceneObject());
    auto* reel = copy ? copy->GetComponent<R::Int::Reel>() : nullptr;
    if (!reel) return nullptr;
    copy->GetTransform()->SetLocalPosition(GetReelPosition(index));
    reel->Init(this);
    return reel;
  }
};

// Strips given per reel index.
class Strips : public R::IProvider_Symbol<int> {
 public:
  explicit Strips(std::vector<std::vector<int>> strips) : strips_(std::move(strips)) {}
  std::vector<int> GetSymbols(int reelIndex) override {
    // at() turns a bad index into std::out_of_range. A negative index becomes a huge size_t in the
    // cast and throws as well, so a slot asking for a reel beyond the given strips fails loudly.
    return strips_.at(static_cast<size_t>(reelIndex));
  }

 private:
  std::vector<std::vector<int>> strips_;
};

// A symbol whose state entry runs a hook (to destroy owners from inside).
class HookSymbol : public eng::Cloneable<HookSymbol, R::Int::Symbol> {
 public:
  // One hook shared by all symbols, because the reel template creates them and a test has no
  // instance to hand a callback to. It is usually a lambda over a test's locals, so it must be
  // cleared before those locals are gone.
  static std::function<void(const std::string&)>& Hook() {
    static std::function<void(const std::string&)> hook;
    return hook;
  }
  void OnEnter(const std::string& stateName) override {
    // Calling an empty std::function throws, so symbols of tests that set no hook pass through
    // here silently.
    if (Hook()) Hook()(stateName);
  }
};

// Registers a symbol template and a reel template by guid; a slot from MakeSlot names the reel
// guid, and the reel names the symbol guid. Tests then move time with driver_ and read states,
// symbol values and the root's position.
class SlotReelTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    HookSymbol::Hook() = nullptr;
    Template("g-int-symbol", "IntSymbol", [] {
      eng::SceneObject* root = eng::SceneObject::Create("IntSymbol");
      root->AddComponent<HookSymbol>();
      return root;
    });
    Template("g-int-reel", "IntReel", [] {
      eng::SceneObject* root = eng::SceneObject::Create("IntReel");
      auto* reel = root->AddComponent<R::Int::Reel>();
      // The reel moves this child and not its own object. RootY reads the child's local y, which
      // is 0 when the reel rests.
      reel->SymbolRoot = eng::SceneObject::Create("Symbols", root);
      reel->SymbolPrefabGuid = "g-int-symbol";
      return root;
    });
    Start();
  }
  void TearDown() override {
    // Cleared before the base tears the scene down, so that no symbol entry during it can run a
    // lambda whose captured locals died with the test body.
    HookSymbol::Hook() = nullptr;
    WindowStackTest::TearDown();
  }

  // A slot of reelCount reels, window symbolCount, paddingCount before and after; a start of
  // 0.3 s and a stop of 0.5 s, both linear.
  TestSlot* MakeSlot(std::vector<std::vector<int>> strips, int symbolCount = 3,
                     int paddingCount = 1) {
    auto* slot = eng::SceneObject::Create("Slot")->AddComponent<TestSlot>();
    slot->ReelPrefabGuid = "g-int-reel";
    // The count is read here because strips is moved into the provider below and must not be used
    // after that. The two have to agree: a higher ReelCount would make the provider throw.
    slot->SlotData_.ReelCount = static_cast<int32_t>(strips.size());
    slot->ReelData_.SymbolCount = symbolCount;
    slot->ReelData_.PaddingCount = paddingCount;
    slot->ReelData_.SymbolPadding = 100.0f;
    slot->ReelData_.StartCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 0.3f, -1.0f);
    slot->ReelData_.EndCurve = eng::AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 0.0f);
    slot->Init(std::make_shared<Strips>(std::move(strips)));
    return slot;
  }

  // Gives null for an index without a reel and for a reel of another type, so a test that is
  // unsure asserts the count first.
  static R::Int::Reel* ReelAt(TestSlot* slot, size_t i) {
    auto reels = slot->Reels();
    return i < reels.size() ? dynamic_cast<R::Int::Reel*>(reels[i]) : nullptr;
  }
  // Values come in list order, padding included. With a PaddingCount of 1, entry 0 lies before the
  // origin and entry 1 on it, which is why the tests look at index 1 for the stop.
  static std::vector<int> Shown(R::Int::Reel* reel) {
    std::vector<int> values;
    for (R::ISymbol<int>* symbol : reel->Symbols()) values.push_back(symbol->CurrentValue());
    return values;
  }
  // Strip elements StopIndex - PaddingCount + i, wrapped, for each list position i.
  static std::vector<int> Expected(const std::vector<int>& strip, int stopIndex, int paddingCount,
                                   int symbols) {
    std::vector<int> values;
    // The strip needs at least one element, since c is the divisor. C++ keeps the sign in %, so c
    // is added and the remainder taken again: stop 0, padding 1 and i 0 give -1, then 4 in a strip
    // of five. Stop 3 on the strip 1 to 5 gives the indices 2, 3, 4, 0, 1.
    const int c = static_cast<int>(strip.size());
    for (int i = 0; i < symbols; ++i)
      values.push_back(strip[static_cast<size_t>(((stopIndex - paddingCount + i) % c + c) % c)]);
    return values;
  }
  // Ticks until the slot is ready again after a spin, at most frames.
  bool TickUntilReady(TestSlot* slot, int frames = 600) {
    // Only meaningful once the slot has left its ready state, because a slot still resting there
    // meets the condition without having spun. The result is false when the frames run out.
    return driver_.TickUntil([&] { return slot->GetStateName() == "SlotState_Ready"; }, frames);
  }
  static float RootY(R::Int::Reel* reel) {
    return reel->SymbolRoot->GetTransform()->LocalPosition().y;
  }
};

TEST_F(SlotReelTest, TheStripIndexWrapsAndAnEmptyStripReadsNoElement) {
  // A bare reel without slot or ticks is enough, since the index functions are checked against
  // ReelStrip alone.
  auto* reel = eng::SceneObject::Create("Reel")->AddComponent<R::Int::Reel>();
  reel->ReelStrip = {10, 11, 12, 13, 14};
  struct Case {
    int i;
    int index;
  };
  // Covers both ends and more than one turn: -6 is one step before -5, which wraps to 0, so it
  // reads index 4, and 12 is two turns of five plus 2. Each element is 10 plus its index, so the
  // value check follows from the index.
  for (const Case c :
       {Case{-1, 4}, Case{7, 2}, Case{0, 0}, Case{5, 0}, Case{-5, 0}, Case{-6, 4}, Case{12, 2}}) {
    SCOPED_TRACE(c.i);
    EXPECT_EQ(reel->GetReelStripIndex(c.i), c.index);
    EXPECT_EQ(reel->GetSymbolData(c.i), 10 + c.index);
  }
  // A plain remainder would divide by zero here, so the empty strip needs its own answer, index 0.
  reel->ReelStrip.clear();
  EXPECT_EQ(reel->GetReelStripIndex(3), 0);
  EXPECT_EQ(reel->GetReelStripIndex(-1), 0);
  EXPECT_EQ(reel->GetSymbolData(3), 0) << "a default value, no element read";
}

TEST_F(SlotReelTest, TheSlotIsReadyOnItsThirdFrameAndDropsASpinAskedBefore) {
  // Capturing starts before the slot exists, so that the lines written in its first states are
  // included.
  eng::LogCapture logs;
  TestSlot* slot = MakeSlot({{1, 2, 3, 4, 5}});
  EXPECT_FALSE(slot->CanSpinStart());
  driver_.Tick();
  EXPECT_EQ(slot->GetStateName(), "SlotState_Init");
  // Stops the test if no reel was made, because the reel pointer taken next is used without a null
  // check.
  ASSERT_EQ(slot->Reels().size(), 1u);
  R::Int::Reel* reel = ReelAt(slot, 0);
  EXPECT_EQ(reel->GetStateName(), "") << "a reel first steps the frame after its creation";
  driver_.Tick();
  EXPECT_EQ(slot->GetStateName(), "SlotState_PreProcess");
  EXPECT_EQ(reel->GetStateName(), "ReelState_Init");
  EXPECT_EQ(reel->ReelStrip, (std::vector<int>{1, 2, 3, 4, 5}))
      << "the strip arrived before the symbols were built";
  EXPECT_EQ(reel->Symbols().size(), 5u) << "SymbolCount + 2 x PaddingCount";
  EXPECT_EQ(Shown(reel), (std::vector<int>{5, 1, 2, 3, 4})) << "indices -1 .. 3";
  EXPECT_FALSE(slot->CanSpinStart());
  // Asked in the second frame, one before the slot is ready. The thirty frames further down would
  // show the slot leaving its ready state if the request had been kept for later.
  slot->SpinStart();
  driver_.Tick();
  EXPECT_EQ(slot->GetStateName(), "SlotState_Ready");
  EXPECT_TRUE(slot->CanSpinStart());
  EXPECT_EQ(reel->GetStateName(), "ReelState_Ready");
  driver_.Tick(30);
  EXPECT_EQ(slot->GetStateName(), "SlotState_Ready") << "the early spin was dropped";
  EXPECT_FALSE(slot->IsReeling());
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "[SlotState] SlotState_Init"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "[ReelState] ReelState_Init"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, R"("NextReelSets":[[1,2,3,4,5]])"));
}

TEST_F(SlotReelTest, TwoReelsStopOneSecondApartAndRestOnTheirStopIndices) {
  const std::vector<int> strip0{1, 2, 3, 4, 5};
  // Its length differs from the first strip's, and 200 occurs only as the last element, so a reel
  // stopped with the wrong strip or length is noticed. Stop 6 reads the indices 5, 6, 0, 1, 2,
  // that is 12, 200, 2, 12, 2.
  const std::vector<int> strip1{2, 12, 2, 12, 2, 12, 200};
  TestSlot* slot = MakeSlot({strip0, strip1});
  driver_.Tick(3);
  ASSERT_TRUE(slot->CanSpinStart());
  R::Int::Reel* reel0 = ReelAt(slot, 0);
  R::Int::Reel* reel1 = ReelAt(slot, 1);
  EXPECT_EQ(reel1->GetSceneObject()->GetTransform()->LocalPosition().x, 200.0f)
      << "ReelPadding x index";
  slot->SpinStart();
  ASSERT_TRUE(driver_.TickUntil([&] { return slot->IsSpinState(); }, 120));
  EXPECT_EQ(slot->GetStateName(), "SlotState_Spin");
  // Steps of 1/64 s add up exactly: 64 of them are one second of game time.
  driver_.SetStep(1.0 / 64);
  driver_.Tick(10);
  // One stop index per reel, in reel order: index 3 for the first and 6 for the second.
  slot->SetResult({3, 6});
  // A state change takes two updates: the first sets NextState, and the next one enters it. The
  // checks therefore look at NextState first and at the state name a tick later.
  driver_.Tick();
  EXPECT_NE(reel0->Updater_State.NextState(), nullptr)
      << "reel 0 leaves its spin at its next update";
  EXPECT_EQ(reel1->Updater_State.NextState(), nullptr);
  driver_.Tick();
  EXPECT_EQ(reel0->GetStateName(), "ReelState_SpinEnd");
  // Reel 1 leaves on the first update that finds a second of game time counted since the result.
  driver_.Tick(62);
  EXPECT_EQ(reel1->GetStateName(), "ReelState_Spin");
  EXPECT_EQ(reel1->Updater_State.NextState(), nullptr) << "63/64 s counted";
  driver_.Tick();
  EXPECT_NE(reel1->Updater_State.NextState(), nullptr) << "1 s counted";
  driver_.Tick();
  EXPECT_EQ(reel1->GetStateName(), "ReelState_SpinEnd");
  ASSERT_TRUE(TickUntilReady(slot));
  EXPECT_EQ(Shown(reel0), Expected(strip0, 3, 1, 5));
  EXPECT_EQ(Shown(reel1), Expected(strip1, 6, 1, 5));
  EXPECT_EQ(Shown(reel0)[1], 4) << "strip index 3 at the origin";
  EXPECT_EQ(Shown(reel1)[1], 200);
  EXPECT_EQ(RootY(reel0), 0.0f);
  EXPECT_EQ(RootY(reel1), 0.0f);
  EXPECT_EQ(reel0->GetStateName(), "ReelState_Ready");
}

TEST_F(SlotReelTest, AThreeElementStripLandsOnItsStopIndexUnderAnyFrameSteps) {
  // With a window of 1 and a padding of 1 the reel has three symbols, as many as the strip has
  // elements. The whole strip is visible at rest, and stop 0 must read the indices -1, 0, 1, that
  // is 9, 7, 8.
  const std::vector<int> strip{7, 8, 9};
  struct Case {
    const char* name;
    std::vector<double> steps;
    int spinFrames;
  };
  for (const Case& c :
       {Case{"fixed 60 fps", {1.0 / 60}, 20},
        Case{"varying", {0.013, 0.041, 0.007, 0.033, 0.021}, 17}, Case{"slow", {0.1, 0.19}, 5},
        Case{"at once after the start", {1.0 / 30}, 0}}) {
    SCOPED_TRACE(c.name);
    TestSlot* slot = MakeSlot({strip}, 1, 1);
    driver_.Tick(3);
    ASSERT_TRUE(slot->CanSpinStart());
    R::Int::Reel* reel = ReelAt(slot, 0);
    slot->SpinStart();
    size_t step = 0;
    // The counter runs on through start, spin and stop, so a varying pattern is not restarted at a
    // phase change. Five steps repeat from the sixth tick on.
    auto tick = [&] { driver_.TickWith(c.steps[step++ % c.steps.size()]); };
    // The loops are bounded so that a slot stuck in a state fails the assertion after them and
    // does not hang the run.
    for (int i = 0; i < 300 && !slot->IsSpinState(); ++i) tick();
    ASSERT_TRUE(slot->IsSpinState());
    for (int i = 0; i < c.spinFrames; ++i) tick();
    slot->SetResult({0});
    for (int i = 0; i < 600 && slot->GetStateName() != "SlotState_Ready"; ++i) tick();
    ASSERT_EQ(slot->GetStateName(), "SlotState_Ready");
    const std::vector<int> shown = Shown(reel);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], 7) << "element 0 at the origin";
    EXPECT_EQ(shown[0], 9) << "the last element before it";
    EXPECT_EQ(shown[2], 8);
    EXPECT_EQ(RootY(reel), 0.0f);
    // Removed at once, so that the slot of one case is not ticked along with the next.
    eng::DestroyImmediate(slot->GetSceneObject());
  }
}

TEST_F(SlotReelTest, AResultDuringTheStartStopsRightAfterItWithoutTheSpin) {
  const std::vector<int> strip{1, 2, 3, 4, 5};
  TestSlot* slot = MakeSlot({strip});
  driver_.Tick(3);
  R::Int::Reel* reel = ReelAt(slot, 0);
  std::vector<std::string> states;
  HookSymbol::Hook() = [&](const std::string& state) {
    // Each symbol of the reel reports the same state entry, so only a change from the last
    // recorded name is kept. The list then reads as the reel's path, and a visit to ReelState_Spin
    // would stand between the start and the end.
    if (states.empty() || states.back() != state) states.push_back(state);
  };
  slot->SpinStart();
  ASSERT_TRUE(driver_.TickUntil([&] { return reel->GetStateName() == "ReelState_SpinStart"; }, 10));
  // The slot takes results once its update has seen the reel reeling.
  driver_.Tick();
  slot->SetResult({2});
  ASSERT_TRUE(TickUntilReady(slot));
  EXPECT_EQ(states, (std::vector<std::string>{"ReelState_SpinStart", "ReelState_SpinEnd",
                                              "ReelState_Ready"}));
  EXPECT_EQ(Shown(reel), Expected(strip, 2, 1, 5));
}

TEST_F(SlotReelTest, AReelStateRaisesForTheInputsItDoesNotTake) {
  TestSlot* slot = MakeSlot({{1, 2, 3}});
  // One tick creates the reel but does not step it yet, which leaves it in its Init state for the
  // first group of inputs.
  driver_.Tick();
  R::Int::Reel* reel = ReelAt(slot, 0);
  struct Case {
    const char* state;
    const char* input;
    std::function<void()> send;
  };
  // Passes only when the call throws the not-supported error with exactly this text. Another
  // exception type is not caught here and fails the test.
  auto expectRaise = [&](const std::string& message, const std::function<void()>& send) {
    try {
      send();
      ADD_FAILURE() << "no error for " << message;
    } catch (const rt::NotSupportedException& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  };
  // Before its first step the reel's current state is its Init.
  expectRaise("ReelState_Init does not handle Spin", [&] { reel->SpinStart(); });
  expectRaise("ReelState_Init does not handle Result", [&] { reel->SetResult({0, 0.0f}); });
  reel->ChangeReelStrip(std::vector<int>{4, 5, 6});
  EXPECT_EQ(reel->ReelStrip, (std::vector<int>{4, 5, 6})) << "Init takes a strip";
  reel->ChangeReelStrip(std::vector<int>{});
  EXPECT_EQ(reel->ReelStrip, (std::vector<int>{4, 5, 6}))
      << "an empty strip leaves the current one";
  driver_.Tick(2);
  ASSERT_EQ(reel->GetStateName(), "ReelState_Ready");
  expectRaise("ReelState_Ready does not handle Result", [&] { reel->SetResult({0, 0.0f}); });
  reel->SpinStart();
  ASSERT_TRUE(driver_.TickUntil([&] { return reel->GetStateName() == "ReelState_Spin"; }, 120));
  expectRaise("ReelState_Spin does not handle Spin", [&] { reel->SpinStart(); });
  expectRaise("ReelState_Spin does not handle ReelStrip",
              [&] { reel->ChangeReelStrip(std::vector<int>{1}); });
  // The slot drops what its state does not take.
  slot->SpinStart();
  TestSlot* idle = MakeSlot({{1, 2, 3}});
  // No tick has run for this slot, so the result meets its first state. Unlike the reel it must
  // not throw, and its state stays as it was.
  idle->SetResult({1});
  EXPECT_EQ(idle->GetStateName(), "SlotState_Init");
}

TEST_F(SlotReelTest, StopValuesAddUpToTheDistanceWhateverTheSteps) {
  auto* reel = eng::SceneObject::Create("Reel")->AddComponent<R::Int::Reel>();
  reel->ReelData_.EndCurve = eng::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.7f, 0.0f);
  reel->ReelData_.StartCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 0.4f, -1.0f);
  // The step lists cover frames much shorter than the 0.7 s curve, uneven ones, and frames so long
  // that only a few fit into it.
  for (const std::vector<double>& steps :
       {std::vector<double>{1.0 / 60}, std::vector<double>{0.011, 0.093, 0.0371, 0.2},
        std::vector<double>{0.3}}) {
    for (float distance : {500.0f, 437.25f, 0.5f}) {
      eng::task::LazySequence<float> values = reel->GetEndEaseValue(distance);
      float sum = 0.0f;
      int pulls = 0;
      size_t step = 0;
      // Time moves before each MoveNext, because a value depends on the time passed since the last
      // one. The sequence is lazy and works it out only when pulled.
      for (driver_.TickWith(steps[step++ % steps.size()]); values.MoveNext();
           driver_.TickWith(steps[step++ % steps.size()])) {
        sum += values.Current();
        ++pulls;
      }
      // Compares within a few units of float rounding, as a sum of many small parts rarely matches
      // the distance bit for bit.
      EXPECT_FLOAT_EQ(sum, distance);
      EXPECT_GE(pulls, 2) << "at least one eased value and the closing one";
    }
  }
  // The start has no closing value: a frame past its end makes it stop.
  eng::task::LazySequence<float> start = reel->GetStartEaseValue(100.0f);
  int pulls = 0;
  // Four frames of 0.1 s fit into the 0.4 s curve; the frame after them ends the sequence without
  // a further value.
  for (driver_.TickWith(0.1); start.MoveNext(); driver_.TickWith(0.1)) ++pulls;
  EXPECT_EQ(pulls, 4);
}

TEST_F(SlotReelTest, FrozenTimeMovesNoReel) {
  const std::vector<int> strip{1, 2, 3, 4, 5};
  TestSlot* slot = MakeSlot({strip});
  driver_.Tick(3);
  R::Int::Reel* reel = ReelAt(slot, 0);
  slot->SpinStart();
  ASSERT_TRUE(driver_.TickUntil([&] { return reel->IsSpinState(); }, 120));
  driver_.Tick(3);
  eng::Time::SetTimeScale(0.0f);
  const float y = RootY(reel);
  const std::vector<int> shown = Shown(reel);
  // 250 is two and a half times the SymbolPadding of 100, so a move that got through would show in
  // the root's position or in the symbols.
  reel->ReelTranslate(250.0f, false);
  // The result is given while time stands still. It must not be lost: after the scale is back at
  // 1, the reel rests on index 4 with no second call.
  slot->SetResult({4});
  driver_.Tick(200);
  EXPECT_EQ(RootY(reel), y);
  EXPECT_EQ(Shown(reel), shown);
  EXPECT_NE(slot->GetStateName(), "SlotState_Ready");
  eng::Time::SetTimeScale(1.0f);
  ASSERT_TRUE(TickUntilReady(slot));
  EXPECT_EQ(Shown(reel), Expected(strip, 4, 1, 5));
}

TEST_F(SlotReelTest, ASlotWithoutReelsEndsItsSpinAtOnceAndIsReadyAgain) {
  TestSlot* slot = MakeSlot({});
  driver_.Tick(3);
  // With no reels the spin check holds while the reeling check does not, so neither can be read as
  // the opposite of the other.
  EXPECT_TRUE(slot->IsSpinState());
  EXPECT_FALSE(slot->IsReeling());
  slot->SpinStart();
  // Nothing spins, so nothing waits for a result: the spin ends and the slot comes round again.
  std::vector<std::string> seen;
  // The emptiness test must come before back(), which is undefined on an empty vector. Ten frames
  // are the limit for the way round.
  for (int frame = 0; frame < 10 && (seen.empty() || seen.back() != "SlotState_Ready"); ++frame) {
    driver_.Tick();
    seen.push_back(slot->GetStateName());
  }
  ASSERT_EQ(seen.back(), "SlotState_Ready") << "the spin ended";
  EXPECT_TRUE(slot->CanSpinStart());
  // Carries an index for a reel that does not exist, and must pass without an error.
  slot->SetResult({0});
}

TEST_F(SlotReelTest, OwnersDestroyedFromInsideTheirCallsOrWhileTheirRoutinesWait) {
  struct Case {
    const char* name;
    std::string atState;  // symbol state entry that destroys
    bool immediate;
  };
  for (const Case& c :
       {Case{"slot destroyed from a symbol's spin entry", "ReelState_Spin", false},
        Case{"slot destroyed from a symbol's stop entry", "ReelState_SpinEnd", false},
        Case{"slot destroyed at once while the start routine waits", "", true}}) {
    SCOPED_TRACE(c.name);
    TestSlot* slot = MakeSlot({{1, 2, 3, 4, 5}});
    // These pointers turn false once their object is destroyed, so they can be asked afterwards,
    // which the raw slot and reel pointers must not be.
    eng::ObjPtr<eng::SceneObject> object(slot->GetSceneObject());
    driver_.Tick(3);
    R::Int::Reel* reel = ReelAt(slot, 0);
    eng::ObjPtr<R::Int::Reel> reelAlive(reel);
    HookSymbol::Hook() = [&](const std::string& state) {
      if (state == c.atState && object) eng::Destroy(object.Get());
    };
    slot->SpinStart();
    if (c.immediate) {
      ASSERT_TRUE(
          driver_.TickUntil([&] { return reel->GetStateName() == "ReelState_SpinStart"; }, 10));
      driver_.Tick();
      eng::DestroyImmediate(object.Get());
    } else {
      // The object is checked first, and the short circuit keeps slot from being touched after its
      // destruction. The slot that is to die on its stop entry is still there at this point and
      // needs a result to get that far.
      driver_.TickUntil([&] { return !object || slot->IsSpinState(); }, 120);
      if (object) slot->SetResult({1});
    }
    // Runs well past the 0.3 s start and the 0.5 s stop, so that a routine still waiting would
    // have resumed on the destroyed owner.
    driver_.Tick(120);
    EXPECT_FALSE(object) << "gone, and no routine touched it after";
    EXPECT_FALSE(reelAlive);
    // The hook refers to this pass's object and case, which go out of scope here.
    HookSymbol::Hook() = nullptr;
  }
}

TEST_F(SlotReelTest, TheDummyProviderGivesItsFixedStrips) {
  R::Int::Provider_Dummy_Symbol provider;
  EXPECT_EQ(provider.GetSymbols(0), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(provider.GetSymbols(1), (std::vector<int>{2, 12, 2, 12, 2, 12, 200}));
  // Indices other than 0 and 1 share the third strip; the negative one shows that there is no
  // lower bound check that throws.
  for (int other : {2, 3, 17, -1}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(provider.GetSymbols(other), (std::vector<int>{3, 13, 3, 13, 3, 13, 200}));
  }
}

}  // namespace slot_reel_test
