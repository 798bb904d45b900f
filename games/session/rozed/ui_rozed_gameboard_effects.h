// The timed presentations of the Rozed board screen, on a component beside it: the opening
// pattern sweep over the card, the daub and bingo effects from the object pool, the
// cell-by-cell bingo steps and the full-house step on the board's presentation queue, the
// eased energy gauge with its full markers, and the vibrations of the clock and the board.
//
// Every wait runs on this component's frame updates (scaled time), so closing the board ends
// them; queued steps hold only a liveness handle to it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class SceneObject;
class Slider;
class Transform;
}  // namespace eng

namespace Corvel::GameLogic::Rozed {
struct GameCache;
struct OnRozed;
struct House_On_Full;
struct Energy_On_Change;
}  // namespace Corvel::GameLogic::Rozed

namespace Corvel::Util {
class Queue_Acting;
}

namespace Game::Rozed::GameData {
struct Option_Vibration;
}

namespace Corvel::Game::Rozed {
class UI_Rozed_Board;
}

namespace Corvel::Game::Rozed::UI {

class UI_Rozed_Gameboard_Effects : public eng::Behaviour {
 public:
  static constexpr const char* RozedTileAnim = "RozedTileAnim";
  static constexpr const char* RozedEnergyAnim = "RozedEnergyAnim";
  static constexpr const char* kHapticRozed = "InGame_Rozed_Number_Rozed";
  static constexpr const char* kHapticFullHouse = "InGame_Rozed_Fullhouse";

  // One entry of the opening pattern sweep.
  struct AnimInfo {
    int32_t Order = 0;
    int32_t StartDelayMs = 0;
    int32_t PerDelyMs = 0;
    int32_t WaitMs = 0;
    int32_t EndDelayMs = 0;
    std::vector<int32_t> Indicies;
  };

  // Set up by the board screen.
  std::vector<eng::ObjPtr<UI_Rozed_Board>> _rozedTileList;  // the 25 cells, by card index
  std::string FxMarkCorrect, FxRozedEffect;                 // object-pool keys
  eng::ObjPtr<eng::SceneObject> RozedTileFxRoot;
  eng::ObjPtr<eng::SceneObject> FullHouse;
  eng::ObjPtr<eng::Slider> EnergySlider;
  std::vector<eng::ObjPtr<eng::SceneObject>> EnergyFull;
  std::shared_ptr<const GameLogic::Rozed::GameCache> gameCache;
  // The board's sound controller.
  std::function<void(std::string_view code)> playSound;
  // The board's presentation queue; `owner` is the object whose life bounds the queue's.
  void SetQueue(Util::Queue_Acting* queue, const eng::Object* owner);

  // The sweep entries of the settings, in the order they play.
  static std::vector<AnimInfo> BuildAnimInfos();
  void PlayRozedBoardAnim();
  bool IsBoardAnimPlaying() const { return !_boardAnim.empty(); }
  void PlayFxMarkCorrect(UI_Rozed_Board* cell);
  void PlayRozedEffect(UI_Rozed_Board* cell);
  eng::Transform* CreateCorrectEffect();
  eng::Transform* CreateRozedEffect();
  // The number of effects still shown.
  int RunningEffects() const { return static_cast<int>(_effects.size()); }

  void OnRozed(const GameLogic::Rozed::OnRozed& e);
  void OnHouseFull(const GameLogic::Rozed::House_On_Full& e);
  void OnEnergyChange(const GameLogic::Rozed::Energy_On_Change& e);
  // Once per frame: the energy updates of the frame (two: both; otherwise only the last).
  void UpdateGameEvent();
  void SetEnergy(float value, bool initial);
  void SetSlider(eng::Slider* slider, float value);
  void StartEnergyAnim(float value, float seconds);
  void SetFullEnergy(float value);
  bool IsEnergyAnimRunning() const { return _energy.running; }

  // For each vibration option, vibrates when `justBecame(option.Seconds)` holds.
  void PlayVibration(const std::function<bool(int32_t seconds)>& justBecame);
  void Vibration(std::string_view key);
  void Vibration(const ::Game::Rozed::GameData::Option_Vibration* option);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Timed {
    double atMs;
    std::function<void()> action;
  };
  struct Effect {
    eng::ObjPtr<eng::Transform> object;
    float leftMs;
  };
  struct EnergyAnim {
    bool running = false;
    double start = 0;
    float value = 0;
    float seconds = 0;
  };
  bool Immediately() const;
  void PlayEffect(eng::Transform* effect, UI_Rozed_Board* cell, float seconds);
  void AllCells(const std::function<void(UI_Rozed_Board&)>& fn);
  void StepSlider();
  // Runs the sweep's steps due after advancing its clock.
  void RunBoardAnim(double advanceMs);

  Util::Queue_Acting* _actingQueue = nullptr;
  eng::ObjPtr<eng::Object> _queueOwner;
  std::vector<Timed> _boardAnim;
  double _boardAnimElapsedMs = 0;
  std::vector<Effect> _effects;
  std::vector<std::function<void()>> list;
  EnergyAnim _energy;
};

}  // namespace Corvel::Game::Rozed::UI
