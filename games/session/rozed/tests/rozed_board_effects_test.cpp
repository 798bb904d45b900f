// The Rozed board's timed presentations: the opening sweep, the bingo and full-house steps on
// the presentation queue, the effects from the pool, the energy gauge and the vibrations.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_haptic.h"
#include "appcore/settings/settings_game.h"
#include "data/tables/haptic_ports.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/util/queue_acting.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_board_spotlight.h"
#include "games/session/rozed/ui_rozed_gameboard_effects.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace {

namespace GD = ::Game::Rozed::GameData;
namespace R = Corvel::GameLogic::Rozed;
using Corvel::Game::Rozed::UI_Rozed_Board;
using Corvel::Game::Rozed::UI_Rozed_Board_Spotlight;
using Corvel::Game::Rozed::UI::UI_Rozed_Gameboard_Effects;
using State = UI_Rozed_Board::State;

// Keeps the requested vibration keys in order. Returning no row means that a test sees the request
// and needs no haptic data.
class HapticKeys : public Game::IHapticDataTable {
 public:
  std::vector<std::string> keys;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    keys.emplace_back(key);
    return std::nullopt;
  }
};

// Adds one text row to the shared constant table. The sweep settings name such a row by its key,
// and its value lists cell indices, as in "0,6".
void Constant(const std::string& key, const std::string& value) {
  auto record = std::make_shared<Corvel::Data::Data_Constant>();
  record->Key = key;
  record->Value = rt::NStr(value);
  Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
}

// Builds a board of 25 cells around the effects component. Tests call the component directly and
// read the results from the cells, the queue and the recorded sounds and keys.
class RozedBoardEffectsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
    GD::RegisterRozedSettingsAssets();
    Template("g-fx-correct", "Fx_Correct", [] { return eng::SceneObject::Create("Fx_Correct"); });
    Template("g-fx-rozed", "Fx_Rozed", [] { return eng::SceneObject::Create("Fx_Rozed"); });
    // The entry with Order 2 is listed first on purpose, so the sweep shows whether it sorts. The
    // entry with Order 1 waits 50 ms per cell, while the other has no wait per cell and lights its
    // three cells together.
    Settings<GD::RozedGameSetting>(
        R"({"Info_Patten_AnimList": [)"
        R"({"Patten": "Pattern_Second", "Order": 2, "StartDelayMs": 100, "PerDelyMs": 0, "WaitMs": 100, "EndDelayMs": 0},)"
        R"({"Patten": "Pattern_First", "Order": 1, "StartDelayMs": 0, "PerDelyMs": 50, "WaitMs": 100, "EndDelayMs": 100}],)"
        R"("Option_Vibrations": [{"Seconds": 10, "HapticKey": "Time_10"}, {"Seconds": 3, "HapticKey": "Time_3"}]})");
    Start();
    Constant("Pattern_First", "0,6");
    Constant("Pattern_Second", "20,21,22");
    haptics_ = std::make_shared<HapticKeys>();
    Game::HapticPorts::SetHapticDataTable(haptics_);
    Game::Manager_Haptic::Instance().Enabled = true;

    board_ = eng::SceneObject::Create("Board");
    effects_ = board_->AddComponent<UI_Rozed_Gameboard_Effects>();
    // The component receives a pointer to the fixture's own queue, which lets tests inspect the
    // queue or switch it to immediate mode.
    effects_->SetQueue(&queue_, board_);
    effects_->FxMarkCorrect = "g-fx-correct";
    effects_->FxRozedEffect = "g-fx-rozed";
    effects_->RozedTileFxRoot = eng::SceneObject::Create("FxRoot", board_);
    effects_->FullHouse = eng::SceneObject::Create("FullHouse", board_);
    effects_->FullHouse->SetActive(false);
    // Sounds are recorded and not played, in the order in which they were asked for.
    effects_->playSound = [this](std::string_view code) { sounds_.emplace_back(code); };
    // Cells are numbered down the columns: i / 5 is the column and i % 5 the row. Index 6 lies at
    // (100, 100) and index 13 at (200, 300).
    for (int i = 0; i < 25; ++i) {
      eng::SceneObject* object = eng::SceneObject::Create("Cell" + std::to_string(i), board_);
      object->GetTransform()->SetLocalPosition(
          {static_cast<float>(i / 5) * 100, static_cast<float>(i % 5) * 100, 0});
      auto* cell = object->AddComponent<UI_Rozed_Board>();
      // The order matters, because one test reads the Rozed view by its position, index 3.
      for (State state :
           {State::Normal, State::Marking, State::Joker, State::Rozed, State::Disable}) {
        cell->Transform_States.push_back(
            {state, eng::SceneObject::Create(rt::ToString(state), object)});
      }
      cell->SetActiveState(State::Normal);
      auto* spotlight = object->AddComponent<UI_Rozed_Board_Spotlight>();
      spotlight->Dim = eng::SceneObject::Create("Dim", object);
      spotlight->Light = eng::SceneObject::Create("Light", object);
      // One colour object for each of the five columns. The sweep test expects cell 6 to use
      // colour 1, since 6 / 5 = 1.
      for (int c = 0; c < 5; ++c)
        spotlight->Color.emplace_back(
            eng::SceneObject::Create("Color" + std::to_string(c), object));
      spotlight->SetDim(false);
      spotlight->SetLight(false);
      // No colour has index -1, so the cell starts with none chosen.
      spotlight->SetColor(-1);
      cell->Spotlight = spotlight;
      // Numbers start at 1 while indices start at 0, so the cell at index 13 carries number 14.
      cell->SetNumber(i + 1);
      effects_->_rozedTileList.emplace_back(cell);
      cells_.push_back(cell);
    }
    // The board screen runs its queue each frame.
    queueRunner_ = board_->AddComponent<QueueRunner>();
    queueRunner_->queue = &queue_;
  }
  // The haptic table outlives the fixture unless it is cleared, so this comes before the base
  // teardown.
  void TearDown() override {
    Game::HapticPorts::SetHapticDataTable(nullptr);
    WindowStackTest::TearDown();
  }

  // Advances the queue once per frame from within the scene. The pointer is set after the
  // component is added, which is why it may still be null in Update.
  struct QueueRunner : eng::Behaviour {
    Corvel::Util::Queue_Acting* queue = nullptr;
    void Update() override {
      if (queue) queue->Update();
    }
  };

  // The index is not checked, so it must lie between 0 and 24.
  UI_Rozed_Board& CellAt(int index) { return *cells_[static_cast<std::size_t>(index)]; }
  // Lists lit cells by rising index and not in the order they lit up. Tests that care about timing
  // have to sample it frame by frame.
  std::vector<int> Lit() {
    std::vector<int> lit;
    for (int i = 0; i < 25; ++i) {
      if (CellAt(i).Spotlight->Light->ActiveSelf()) lit.push_back(i);
    }
    return lit;
  }
  // Also sorted by index, so the result tells which cells are in the state but not when they
  // entered it.
  std::vector<int> InState(State state) {
    std::vector<int> cells;
    for (int i = 0; i < 25; ++i) {
      if (CellAt(i).CurrentState() == state) cells.push_back(i);
    }
    return cells;
  }
  std::size_t Count(const std::vector<std::string>& list, const std::string& key) const {
    return static_cast<std::size_t>(std::count(list.begin(), list.end(), key));
  }

  std::shared_ptr<HapticKeys> haptics_;
  Corvel::Util::Queue_Acting queue_;
  eng::SceneObject* board_ = nullptr;
  UI_Rozed_Gameboard_Effects* effects_ = nullptr;
  QueueRunner* queueRunner_ = nullptr;
  std::vector<std::string> sounds_;
  std::vector<UI_Rozed_Board*> cells_;
};

TEST_F(RozedBoardEffectsTest, TheOpeningSweepPlaysItsEntriesByOrderAndEndsWithEverythingOff) {
  // The settings are turned into cell indices here, sorted by Order, with the constant "0,6"
  // becoming the list 0 and 6.
  const auto infos = UI_Rozed_Gameboard_Effects::BuildAnimInfos();
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos[0].Indicies, (std::vector<int32_t>{0, 6}));
  EXPECT_EQ(infos[1].Indicies, (std::vector<int32_t>{20, 21, 22}));

  driver_.SetStep(0.01);
  // The first entry has no start delay, so its first cell is lit before any frame has run, and the
  // cells that are not lit are already dimmed.
  effects_->PlayRozedBoardAnim();
  EXPECT_TRUE(CellAt(13).Spotlight->Dim->ActiveSelf());
  EXPECT_EQ(Lit(), std::vector<int>{0});  // the Order 1 entry first
  EXPECT_TRUE(CellAt(0).Spotlight->Color[0]->ActiveSelf());
  // Just past the 50 ms step from the first cell to the second.
  driver_.TickFor(0.055);
  EXPECT_EQ(Lit(), (std::vector<int>{0, 6}));
  EXPECT_TRUE(CellAt(6).Spotlight->Color[1]->ActiveSelf());  // its column's colour
  // Cell 0 takes 50 ms, cell 6 another 50 and the entry's wait 100, so the lights go out at about
  // 200 ms. This wait ends shortly after that.
  driver_.TickFor(0.16);  // past the wait after its last cell and its own wait
  EXPECT_TRUE(Lit().empty());
  std::vector<int> firstLit;
  // The end delay of the first entry and the start delay of the second, 100 ms each, leave a dark
  // gap. The first lit frame after it must show the whole second pattern.
  ASSERT_TRUE(driver_.TickUntil([&] { return !(firstLit = Lit()).empty(); }, 100));
  EXPECT_EQ(firstLit, (std::vector<int>{20, 21, 22}));  // no per-cell wait: all in one frame
  driver_.TickFor(0.2);
  EXPECT_FALSE(effects_->IsBoardAnimPlaying());
  EXPECT_TRUE(Lit().empty());
  for (int i = 0; i < 25; ++i) EXPECT_FALSE(CellAt(i).Spotlight->Dim->ActiveSelf()) << i;
}

TEST_F(RozedBoardEffectsTest, BingoStepsTurnThePatternCellByCellWithTheSoundOnEachPatternsFirst) {
  R::OnRozed corners;
  corners.Indicies = {0, 4, 12, 20, 24};
  // The centre belongs to the pattern but is excepted from the animation, so this bingo turns four
  // cells and the next one five, nine in all.
  corners.AnimExceptIndicies = {12};
  R::OnRozed row;
  row.Indicies = {1, 6, 11, 16, 21};
  for (int i : {0, 4, 20, 24, 1, 6, 11, 16, 21}) CellAt(i).SetState(State::Marking, true);
  effects_->OnRozed(corners);
  effects_->OnRozed(row);
  // At 0.025 s a frame, the 0.1 s between two cells is four frames, which is the gap checked
  // below.
  driver_.SetStep(0.025);
  // The frame in which each cell turned.
  std::vector<int> order;
  std::vector<int> frames;
  // Ends as soon as nine cells have turned, with a limit of 200 frames, or 5 s.
  for (int frame = 0; frame < 200 && order.size() < 9; ++frame) {
    driver_.Tick();
    // The list is sorted by index, so the real order comes from looking every frame and noting
    // just the cells not seen before.
    for (int i : InState(State::Rozed)) {
      if (std::find(order.begin(), order.end(), i) == order.end()) {
        order.push_back(i);
        frames.push_back(frame);
      }
    }
  }
  // The second pattern starts after the first is done, although both were queued in the same
  // frame.
  EXPECT_EQ(order, (std::vector<int>{0, 4, 20, 24, 1, 6, 11, 16, 21}));
  for (std::size_t i = 1; i < frames.size(); ++i)
    EXPECT_GE(frames[i] - frames[i - 1], 4) << i;       // 0.1 s apart
  EXPECT_EQ(CellAt(12).CurrentState(), State::Normal);  // the centre keeps its look
  // The sound plays once for each pattern, while the vibration below comes once for each turned
  // cell: 4 + 5 = 9.
  EXPECT_EQ(Count(sounds_, "S_ROZED_BINGOHIT"), 2u);
  EXPECT_EQ(Count(haptics_->keys, "InGame_Rozed_Number_Rozed"), 9u);
  EXPECT_GT(effects_->RunningEffects(), 0);
  driver_.TickFor(1.3);  // RozedEffectDelay: the effects go back to the pool
  EXPECT_EQ(effects_->RunningEffects(), 0);
  EXPECT_FALSE(queue_.IsPlaying());
}

TEST_F(RozedBoardEffectsTest, InImmediateModeBingoStepsChangeAtOnceWithoutEffectsOrVibrations) {
  queue_.SetImmediately(true);
  R::OnRozed row;
  row.Indicies = {2, 7, 12, 17, 22};
  effects_->OnRozed(row);
  // No frame has run since the event, so the cells must have changed inside the call.
  EXPECT_EQ(InState(State::Rozed), (std::vector<int>{2, 7, 12, 17, 22}));
  EXPECT_EQ(effects_->RunningEffects(), 0);
  EXPECT_TRUE(haptics_->keys.empty());
  EXPECT_FALSE(queue_.IsPlaying());  // the end of the game is not held back
  // Index 3 is the Rozed view in the order in which SetUp adds the states.
  for (int i : {2, 7, 12, 17, 22}) EXPECT_TRUE(CellAt(i).Transform_States[3].view->ActiveSelf());
}

TEST_F(RozedBoardEffectsTest, TheFullHouseStepFollowsTheQueuedBingoSteps) {
  R::OnRozed row;
  row.Indicies = {0, 5, 10, 15, 20};
  effects_->OnRozed(row);
  effects_->OnHouseFull(R::House_On_Full{});
  driver_.SetStep(0.025);
  // The limit is 200 frames of 0.025 s, or 5 s, well beyond the half second that five bingo steps
  // take.
  ASSERT_TRUE(driver_.TickUntil([&] { return effects_->FullHouse->ActiveSelf(); }, 200));
  EXPECT_EQ(InState(State::Rozed), (std::vector<int>{0, 5, 10, 15, 20}));  // after every bingo step
  // The bingo has already added its own sound, so just the last two entries are compared: the
  // voice first, then the effect.
  EXPECT_EQ(std::vector<std::string>(sounds_.end() - 2, sounds_.end()),
            (std::vector<std::string>{"V_ROZED_FULLHOUSE", "S_ROZED_FULLHOUSE"}));
  EXPECT_EQ(Count(haptics_->keys, "InGame_Rozed_Fullhouse"), 1u);
  // The full-house step keeps the queue busy for its full 3 s, and whatever waits for the queue to
  // empty waits as long.
  EXPECT_TRUE(queue_.IsPlaying());
  driver_.TickFor(3.1);  // FullHouseAnimLen
  EXPECT_FALSE(queue_.IsPlaying());
}

TEST_F(RozedBoardEffectsTest, TheDaubEffectStandsAtTheCellForItsTime) {
  UI_Rozed_Board& cell = CellAt(13);
  effects_->PlayFxMarkCorrect(&cell);
  ASSERT_EQ(effects_->RozedTileFxRoot->ChildCount(), 1);
  eng::SceneObject* fx = effects_->RozedTileFxRoot->GetChild(0);
  EXPECT_TRUE(fx->ActiveSelf());
  // Cell 13 has different x and y offsets, 200 and 300, so swapped axes would be noticed.
  EXPECT_FLOAT_EQ(fx->GetTransform()->Position().x, cell.GetTransform()->Position().x);
  EXPECT_FLOAT_EQ(fx->GetTransform()->Position().y, cell.GetTransform()->Position().y);
  // The checks at 0.9 s and about 1.1 s stand on either side of the one-second life of the effect.
  driver_.TickFor(0.9);
  EXPECT_EQ(effects_->RunningEffects(), 1);
  driver_.TickFor(0.2);  // RozedFxCorrectDelay 1 s
  EXPECT_EQ(effects_->RunningEffects(), 0);
  // The effect object is switched off and not destroyed, so the pointer can still be read after
  // its return to the pool.
  EXPECT_FALSE(fx->ActiveInHierarchy());

  effects_->FxMarkCorrect.clear();  // no pooled object: skipped
  effects_->PlayFxMarkCorrect(&cell);
  EXPECT_EQ(effects_->RunningEffects(), 0);
}

TEST_F(RozedBoardEffectsTest, EnergyUpdatesOfOneFrameMoveTheGaugeAsTheyCame) {
  auto* slider = eng::SceneObject::Create("Gauge", board_)->AddComponent<eng::Slider>();
  effects_->EnergySlider = slider;
  auto cache = std::make_shared<R::GameCache>();
  // A free item slot means that a full bar is about to be spent, so the full markers and their
  // sound must stay off.
  cache->CanCreateItem = true;
  effects_->gameCache = cache;
  // Puts the gauge at zero at once, so that the moves below start from a known value.
  effects_->SetEnergy(0.0f, true);
  driver_.SetStep(0.01);

  // A daub that fills the bar and the item made from it: full, then empty, half the delay each.
  R::Energy_On_Change full;
  full.Curr = 10;
  full.Max = 10;
  R::Energy_On_Change reset;
  reset.Curr = 0;
  reset.Max = 10;
  effects_->OnEnergyChange(full);
  effects_->OnEnergyChange(reset);
  // The change events are just collected until this call, which turns the updates of one frame
  // into queue steps.
  effects_->UpdateGameEvent();
  // A full bar followed by a reset keeps both steps, so the player sees it fill before it empties.
  EXPECT_EQ(queue_.GetQueueCount(UI_Rozed_Gameboard_Effects::RozedEnergyAnim), 2);
  driver_.TickFor(0.06);  // 0.05 s to full
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  ASSERT_TRUE(driver_.TickUntil(
      [&] { return !queue_.IsPlaying() && !effects_->IsEnergyAnimRunning(); }, 100));
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);

  // Three in one frame: only the last moves it.
  for (int curr : {3, 7, 4}) {
    // The values would be 0.3, 0.7 and 0.4. None of them fills the bar, so they become a single
    // step to 0.4.
    R::Energy_On_Change e;
    e.Curr = curr;
    e.Max = 10;
    effects_->OnEnergyChange(e);
  }
  effects_->UpdateGameEvent();
  EXPECT_EQ(queue_.GetQueueCount(UI_Rozed_Gameboard_Effects::RozedEnergyAnim), 1);
  driver_.TickFor(0.2);
  EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
  EXPECT_TRUE(sounds_.empty());  // a free slot: no full markers, no sound
}

TEST_F(RozedBoardEffectsTest, AFullGaugeWithBothSlotsTakenShowsItsMarkersAndSounds) {
  auto* slider = eng::SceneObject::Create("Gauge", board_)->AddComponent<eng::Slider>();
  effects_->EnergySlider = slider;
  effects_->EnergyFull = {eng::SceneObject::Create("Full1", board_),
                          eng::SceneObject::Create("Full2", board_)};
  // The markers start switched off, so finding them on later proves that the full gauge did it.
  for (auto& marker : effects_->EnergyFull) marker->SetActive(false);
  auto cache = std::make_shared<R::GameCache>();
  // With no slot free the energy cannot be spent, which is the case in which the markers and the
  // sound appear.
  cache->CanCreateItem = false;
  effects_->gameCache = cache;
  R::Energy_On_Change full;
  full.Curr = 5;
  full.Max = 5;
  effects_->OnEnergyChange(full);
  effects_->UpdateGameEvent();
  driver_.TickFor(0.2);
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  for (auto& marker : effects_->EnergyFull) EXPECT_TRUE(marker->ActiveSelf());
  // The gauge is at 5 / 5 = 1, and becoming full is announced once.
  EXPECT_EQ(Count(sounds_, "S_ROZED_GAUGEFULL"), 1u);
}

TEST_F(RozedBoardEffectsTest, ClockVibrationsFireWhenTheShownSecondBecomesTheirs) {
  // Starts equal to the first shown second, so that second does not count as a change.
  int previous = 12;
  for (int shown : {12, 11, 10, 10, 9, 4, 3, 3, 2}) {
    // The condition is tested against the seconds of each vibration option. The first 10 follows
    // 11 and fires, the second follows 10 and does not, and the same holds for the two 3s.
    effects_->PlayVibration([&](int32_t seconds) { return shown != previous && shown == seconds; });
    previous = shown;
  }
  EXPECT_EQ(haptics_->keys, (std::vector<std::string>{"Time_10", "Time_3"}));
  // An empty key and a missing option ask for nothing. In the next line the cast picks the
  // overload that takes an option.
  effects_->Vibration("");
  effects_->Vibration(static_cast<const GD::Option_Vibration*>(nullptr));
  // Immediate mode silences even a valid key, so the count stays at the two from the clock.
  queue_.SetImmediately(true);
  effects_->Vibration("InGame_Rozed_Item");
  EXPECT_EQ(haptics_->keys.size(), 2u);
}

TEST_F(RozedBoardEffectsTest, StepsQueuedForADestroyedBoardRunNothing) {
  R::OnRozed row;
  row.Indicies = {3, 8, 13, 18, 23};
  effects_->OnRozed(row);
  effects_->OnHouseFull(R::House_On_Full{});
  // With the sweep and the daub effect started as well, the component is destroyed with queued
  // steps, a running sweep and a running effect all outstanding.
  effects_->PlayRozedBoardAnim();
  effects_->PlayFxMarkCorrect(&CellAt(3));
  eng::ObjPtr<UI_Rozed_Gameboard_Effects> alive(effects_);
  // Destroys just the component. The board, its cells and the queue runner live on, so the cells
  // can still be examined afterwards.
  eng::DestroyImmediate(eng::ObjPtr<UI_Rozed_Gameboard_Effects>(effects_));
  EXPECT_FALSE(alive.IsAlive());
  // Drains the queue by hand as well as through the runner, for at most 200 rounds, so that
  // leftover steps get their turn and would show if they still touched the board.
  for (int i = 0; i < 200 && queue_.IsPlaying(); ++i) queue_.Update(), driver_.Tick();
  EXPECT_TRUE(InState(State::Rozed).empty());
  // The list is empty from the start, so queuing the steps made no sound before the destruction
  // either.
  EXPECT_TRUE(sounds_.empty());
}

}  // namespace
