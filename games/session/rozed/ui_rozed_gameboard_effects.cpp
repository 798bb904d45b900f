/*
 * Runs the board's timed presentations on two kinds of clock. Update advances the pattern sweep,
 * the placed effects and the energy slide by frame time, while bingo, full-house and energy steps
 * first go through the shared acting queue. An energy change travels furthest: it is stored in a
 * list, UpdateGameEvent hands it to SetEnergy, the queue starts the slide and StepSlider moves it.
 * SetQueue has to come first, since queued steps are dropped without a queue and owner.
 */
#include "games/session/rozed/ui_rozed_gameboard_effects.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "appcore/services/manager_haptic.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/queue_acting.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_board_spotlight.h"

namespace Corvel::Game::Rozed::UI {

namespace GD = ::Game::Rozed::GameData;
using Pool = ::Util::ObjectPool::Manager_Game_Object_Pool;

namespace {

std::shared_ptr<GD::RozedGameSetting> Settings() {
  return GD::RozedGameSetting::InstanceOrDefaults();
}

// Card indices of a constant-table value "0,4,20,24"; pieces that are no number are skipped.
std::vector<int32_t> ParseIndices(const std::string& text) {
  std::vector<int32_t> indices;
  std::stringstream stream(text);
  std::string piece;
  while (std::getline(stream, piece, ',')) {
    try {
      std::size_t used = 0;
      // Parsing stops at the first character that is no digit, so "4x" gives 4; an empty piece or
      // one too large for int throws and is dropped.
      const int value = std::stoi(piece, &used);
      indices.push_back(value);
    } catch (const std::exception&) {
    }
  }
  return indices;
}

}  // namespace

// The owner is kept only to be tested: the code here uses the queue just while both are set.
void UI_Rozed_Gameboard_Effects::SetQueue(Util::Queue_Acting* queue, const eng::Object* owner) {
  _actingQueue = queue;
  _queueOwner = const_cast<eng::Object*>(owner);
}

bool UI_Rozed_Gameboard_Effects::Immediately() const {
  return _actingQueue && _queueOwner && _actingQueue->Immediately();
}

void UI_Rozed_Gameboard_Effects::AllCells(const std::function<void(UI_Rozed_Board&)>& fn) {
  for (const auto& cell : _rozedTileList) {
    if (cell) fn(*cell);
  }
}

std::vector<UI_Rozed_Gameboard_Effects::AnimInfo> UI_Rozed_Gameboard_Effects::BuildAnimInfos() {
  std::vector<AnimInfo> infos;
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  // Held: without an asset the settings are a fresh record that would die before the loop.
  const auto settings = Settings();
  for (const GD::Info_Patten_Anim& entry : settings->Info_Patten_AnimList) {
    AnimInfo info{entry.Order,  entry.StartDelayMs, entry.PerDelyMs,
                  entry.WaitMs, entry.EndDelayMs,   {}};
    // Without the constant table, or without a value under the name, the entry lights no cell but
    // still adds its delays to the sweep.
    if (constants) {
      const rt::NStr value = constants->GetString(entry.Patten);
      if (!value.IsNull()) info.Indicies = ParseIndices(value.Value());
    }
    infos.push_back(std::move(info));
  }
  // Stable, so entries that share an Order keep the sequence they have in the settings.
  std::stable_sort(infos.begin(), infos.end(),
                   [](const AnimInfo& a, const AnimInfo& b) { return a.Order < b.Order; });
  return infos;
}

// With StartDelayMs 100, PerDelyMs 50, WaitMs 300 and cells 0, 4, 20, 24, the cells light at 100,
// 150, 200 and 250 ms. The delay also follows the last cell, so the wait counts from 300 and the
// lights go out at 600. A new call replaces whatever is left of a running sweep.
void UI_Rozed_Gameboard_Effects::PlayRozedBoardAnim() {
  // The whole sweep as a timeline of steps at their times from now.
  _boardAnim.clear();
  _boardAnimElapsedMs = 0;
  double at = 0;
  auto add = [&](std::function<void()> action) { _boardAnim.push_back({at, std::move(action)}); };
  add([this] {
    AllCells([](UI_Rozed_Board& c) {
      if (c.Spotlight) c.Spotlight->SetDim(true);
    });
  });
  for (const AnimInfo& info : BuildAnimInfos()) {
    // Delays below 1 are ignored, so step times never go backwards; RunBoardAnim relies on that
    // order when it stops at the first step not yet due.
    if (info.StartDelayMs >= 1) at += info.StartDelayMs;
    for (int32_t index : info.Indicies) {
      add([this, index] {
        // The index comes from table text, so it is checked against the cells present when the
        // step runs.
        if (index < 0 || index >= static_cast<int32_t>(_rozedTileList.size())) return;
        UI_Rozed_Board* cell = _rozedTileList[static_cast<std::size_t>(index)].Get();
        if (!cell || !cell->Spotlight) return;
        cell->Spotlight->SetLight(true);
        // The colour follows the column, five cells to each: cell 4 gives 0 and cell 20 gives 4.
        cell->Spotlight->SetColor(index / 5);
      });
      if (info.PerDelyMs >= 1) at += info.PerDelyMs;
    }
    if (info.WaitMs >= 1) at += info.WaitMs;
    add([this] {
      AllCells([](UI_Rozed_Board& c) {
        if (!c.Spotlight) return;
        c.Spotlight->SetColor(-1);
        c.Spotlight->SetLight(false);
      });
    });
    if (info.EndDelayMs >= 1) at += info.EndDelayMs;
  }
  add([this] {
    AllCells([](UI_Rozed_Board& c) {
      if (!c.Spotlight) return;
      c.Spotlight->SetColor(-1);
      c.Spotlight->SetLight(false);
      c.Spotlight->SetDim(false);
    });
  });
  // The steps due now run at once.
  RunBoardAnim(0.0);
}

// Runs the steps that have come due, in order, and keeps the rest. A long frame may run several at
// once, and an advance of 0 runs those set at time 0. The elapsed time returns to 0 when the last
// step is done.
void UI_Rozed_Gameboard_Effects::RunBoardAnim(double advanceMs) {
  if (_boardAnim.empty()) return;
  _boardAnimElapsedMs += advanceMs;
  std::vector<Timed> steps = std::move(_boardAnim);
  _boardAnim.clear();
  std::size_t done = 0;
  for (; done < steps.size() && steps[done].atMs <= _boardAnimElapsedMs; ++done)
    steps[done].action();
  _boardAnim.assign(std::make_move_iterator(steps.begin() + static_cast<std::ptrdiff_t>(done)),
                    std::make_move_iterator(steps.end()));
  if (_boardAnim.empty()) _boardAnimElapsedMs = 0;
}

eng::Transform* UI_Rozed_Gameboard_Effects::CreateCorrectEffect() {
  Pool* pool = Pool::Instance();
  return pool && !FxMarkCorrect.empty() ? pool->Get<eng::Transform>(FxMarkCorrect) : nullptr;
}

eng::Transform* UI_Rozed_Gameboard_Effects::CreateRozedEffect() {
  Pool* pool = Pool::Instance();
  return pool && !FxRozedEffect.empty() ? pool->Get<eng::Transform>(FxRozedEffect) : nullptr;
}

// A null effect, from a missing pool or asset name, is ignored. The lifetime is kept in whole
// milliseconds, so 0.75 s becomes 750, and Update counts it down.
void UI_Rozed_Gameboard_Effects::PlayEffect(eng::Transform* effect, UI_Rozed_Board* cell,
                                            float seconds) {
  if (!effect) return;
  eng::SceneObject* object = effect->GetSceneObject();
  object->SetActive(true);
  if (RozedTileFxRoot) object->SetParent(RozedTileFxRoot.Get(), false);
  // Placed after the change of parent, so that moving under the effect root cannot shift it off
  // the cell.
  if (cell) effect->SetPosition(cell->GetTransform()->Position());
  _effects.push_back({effect, std::floor(seconds * 1000.0f)});
}

void UI_Rozed_Gameboard_Effects::PlayFxMarkCorrect(UI_Rozed_Board* cell) {
  PlayEffect(CreateCorrectEffect(), cell, Settings()->RozedFxCorrectDelay);
}

void UI_Rozed_Gameboard_Effects::PlayRozedEffect(UI_Rozed_Board* cell) {
  PlayEffect(CreateRozedEffect(), cell, Settings()->RozedEffectDelay);
}

// Queues one step per cell, leaving out the excepted ones. For cells 0, 6, 12, 18, 24 with 12
// excepted, four steps are queued and the hit sound belongs to cell 0, the first that remains.
void UI_Rozed_Gameboard_Effects::OnRozed(const GameLogic::Rozed::OnRozed& e) {
  if (!_actingQueue || !_queueOwner) return;
  const float delay = Settings()->RozedTileDelay;
  eng::ObjPtr<UI_Rozed_Gameboard_Effects> self(this);
  bool first = true;
  for (int32_t index : e.Indicies) {
    if (std::find(e.AnimExceptIndicies.begin(), e.AnimExceptIndicies.end(), index) !=
        e.AnimExceptIndicies.end()) {
      continue;
    }
    const bool firstSound = first;
    first = false;
    _actingQueue->Add(
        RozedTileAnim,
        [self, index, firstSound] {
          if (!self) return;
          if (index < 0 || index >= static_cast<int32_t>(self->_rozedTileList.size())) return;
          eng::ObjPtr<UI_Rozed_Board> cell = self->_rozedTileList[static_cast<std::size_t>(index)];
          if (firstSound && self->playSound) self->playSound("S_ROZED_BINGOHIT");
          // The sound callback leaves this object, which may be gone when it returns, so both
          // pointers are tested again.
          if (!self || !cell) return;
          // Read when the step runs, not when it is queued, so a pause that begins in between
          // still turns the change immediate, without effect or vibration.
          const bool immediately = self->Immediately();
          cell->SetState(UI_Rozed_Board::State::Rozed, immediately);
          if (immediately) return;
          self->PlayRozedEffect(cell.Get());
          self->Vibration(kHapticRozed);
        },
        delay);
  }
}

void UI_Rozed_Gameboard_Effects::OnHouseFull(const GameLogic::Rozed::House_On_Full&) {
  if (!_actingQueue || !_queueOwner) return;
  eng::ObjPtr<UI_Rozed_Gameboard_Effects> self(this);
  // Shares the cells' queue key, RozedTileAnim. The object is tested again after each sound, as
  // the callback may end it.
  _actingQueue->Add(
      RozedTileAnim,
      [self] {
        if (!self) return;
        self->Vibration(kHapticFullHouse);
        if (self->playSound) self->playSound("V_ROZED_FULLHOUSE");
        if (self && self->playSound) self->playSound("S_ROZED_FULLHOUSE");
        if (self && self->FullHouse) self->FullHouse->SetActive(true);
      },
      Settings()->FullHouseAnimLen);
}

void UI_Rozed_Gameboard_Effects::OnEnergyChange(const GameLogic::Rozed::Energy_On_Change& e) {
  // The progress is read now because the stored update runs later, when the event may no longer
  // exist.
  const float value = e.GetProgress();
  list.push_back([this, value] { SetEnergy(value, false); });
}

// Exactly two waiting updates both run, in order, so 1.0 followed by 0.2 shows the full gauge
// before the drop. With any other count only the newest runs: of 0.4, 0.6 and 0.8, just 0.8 is
// shown.
void UI_Rozed_Gameboard_Effects::UpdateGameEvent() {
  // Emptied before anything runs, so an update added meanwhile waits for the next call.
  std::vector<std::function<void()>> updates = std::move(list);
  list.clear();
  if (updates.empty()) return;
  if (updates.size() == 2) {
    updates[0]();
    updates[1]();
  } else {
    updates.back()();
  }
}

// The initial value goes straight to the slider; later ones are queued as slides. A slide takes
// half the time when another energy step is already queued or the target is exactly 1, so a 0.6 s
// delay becomes 0.3 s.
void UI_Rozed_Gameboard_Effects::SetEnergy(float value, bool initial) {
  if (initial) {
    SetSlider(EnergySlider.Get(), value);
    return;
  }
  if (!_actingQueue || !_queueOwner) return;
  float delay = Settings()->RozedEnergyDelay;
  if (_actingQueue->GetQueueCount(RozedEnergyAnim) > 0 || value == 1.0f) delay /= 2;
  eng::ObjPtr<UI_Rozed_Gameboard_Effects> self(this);
  _actingQueue->Add(
      RozedEnergyAnim,
      [self, value, delay] {
        if (self) self->StartEnergyAnim(value, delay);
      },
      delay);
}

void UI_Rozed_Gameboard_Effects::SetSlider(eng::Slider* slider, float value) {
  if (slider) slider->SetValue(value);
  SetFullEnergy(value);
}

void UI_Rozed_Gameboard_Effects::StartEnergyAnim(float value, float seconds) {
  _energy = EnergyAnim{true, eng::Time::TimeSinceStart(), value, seconds};
}

// Each frame closes a share of the remaining gap, the share being the elapsed part of the
// duration. From 0 to 1 over one second, frames at 0.25 and 0.5 s give 0.25 and then 0.25 + 0.75 *
// 0.5 = 0.625. The share reaches 1 at the end, which lands the slider on its target.
void UI_Rozed_Gameboard_Effects::StepSlider() {
  if (!_energy.running) return;
  eng::Slider* slider = EnergySlider.Get();
  const double now = eng::Time::TimeSinceStart();
  if (slider && _energy.seconds > 0) {
    const float factor =
        std::clamp(static_cast<float>((now - _energy.start) / static_cast<double>(_energy.seconds)),
                   0.0f, 1.0f);
    const float current = slider->Value();
    slider->SetValue(current + (_energy.value - current) * factor);
  }
  if (_energy.seconds > 0 && now < _energy.start + _energy.seconds) return;
  _energy.running = false;
  if (slider) {
    if (eng::LayoutRect* handle = slider->HandleRect()) {
      // The handle is hidden at the ends of the gauge, and this is settled only once the slide has
      // finished.
      const float v = slider->Value();
      handle->GetSceneObject()->SetActive(v > 0.01f && v < 1.0f);
    }
  }
  SetFullEnergy(_energy.value);
}

// The markers depend on CanCreateItem being false, not on the value, which decides only whether
// the full-gauge sound plays.
void UI_Rozed_Gameboard_Effects::SetFullEnergy(float value) {
  if (!gameCache || gameCache->CanCreateItem) return;
  for (const auto& marker : EnergyFull) {
    if (marker) marker->SetActive(true);
  }
  if (std::fabs(value - 1.0f) <= 1e-6f && playSound) playSound("S_ROZED_GAUGEFULL");
}

// The caller's predicate tells whether the clock has just reached an option's seconds; each option
// it accepts plays its own haptic.
void UI_Rozed_Gameboard_Effects::PlayVibration(const std::function<bool(int32_t)>& justBecame) {
  if (!justBecame) return;
  // Held: without an asset the settings are a fresh record that would die before the loop.
  const auto settings = Settings();
  for (const GD::Option_Vibration& option : settings->Option_Vibrations) {
    if (justBecame(option.Seconds)) Vibration(&option);
  }
}

// Vibrations started here all pass this check, so immediate presentation silences them in one
// place.
void UI_Rozed_Gameboard_Effects::Vibration(std::string_view key) {
  if (key.empty() || Immediately()) return;
  ::Game::Manager_Haptic::Instance().PlayHapticData(key);
}

void UI_Rozed_Gameboard_Effects::Vibration(const GD::Option_Vibration* option) {
  if (option) Vibration(option->HapticKey);
}

void UI_Rozed_Gameboard_Effects::Update() {
  RunBoardAnim(static_cast<double>(eng::Time::DeltaTime()) * 1000.0);
  // Effects whose time is up go back to the pool.
  if (!_effects.empty()) {
    const float step = eng::Time::DeltaTime() * 1000.0f;
    std::vector<eng::Transform*> due;
    for (Effect& effect : _effects) {
      effect.leftMs -= step;
      if (effect.leftMs <= 0 && effect.object) due.push_back(effect.object.Get());
    }
    // Entries leave the list before their objects return to the pool; an effect destroyed
    // elsewhere is dropped without a release.
    std::erase_if(_effects, [](const Effect& e) { return e.leftMs <= 0 || !e.object; });
    if (Pool* pool = Pool::Instance()) {
      for (eng::Transform* effect : due) pool->Release(effect);
    }
  }
  StepSlider();
}

// The sweep steps and stored energy updates hold a plain this, so they are cleared here. Steps
// still in the acting queue hold an object pointer and test it themselves.
void UI_Rozed_Gameboard_Effects::OnDestroy() {
  _boardAnim.clear();
  list.clear();
  _energy.running = false;
  if (Pool::IsValidInstance()) {
    if (Pool* pool = Pool::Instance()) {
      for (const Effect& effect : _effects) {
        if (effect.object) pool->Release(effect.object.Get());
      }
    }
  }
  _effects.clear();
}

}  // namespace Corvel::Game::Rozed::UI
