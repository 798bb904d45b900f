// A prize wheel of the roulettes: its wedge views built from the server's prizes, its resting
// angle, and the spin that stops on the server's wedge after some whole turns along a curve.
// The won wedge always comes to rest under the pointer (0 degrees): a wedge i stands at
// step x i (step = 360 / wedges, whole degrees), or at -step x i when the settings turn the
// wheels the other way, and the wheel turns by the opposite angle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/nullable.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Animator;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}  // namespace Corvel::UIKit

namespace Corvel::MiniGame {

class Reward_UI_Roulette : public eng::Cloneable<Reward_UI_Roulette, eng::Behaviour> {
 public:
  eng::ObjPtr<UIKit::Amount_UI_Currency> uICurrencyAmount;
  eng::ObjPtr<eng::SceneObject> Shiny;
  eng::ObjPtr<eng::SceneObject> GrandPrize;

  void Init(const Shared::ItemTypeValue& itemTypeValue, bool isShiny, bool isGrandPrize);
  const Shared::ItemTypeValue& ItemTypeValue() const { return _itemTypeValue; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Shared::ItemTypeValue _itemTypeValue;
};

class Machine_UI_Roulette : public eng::Cloneable<Machine_UI_Roulette, eng::Behaviour> {
 public:
  // Set on the template.
  std::vector<eng::ObjPtr<eng::LayoutRect>> SpinTargets;
  eng::ObjPtr<eng::Animator> Animator;
  eng::ObjPtr<eng::SceneObject> RewardRoot;
  std::string WinAnim, SpinAnim, IdleAnim;
  // The template of a wedge view (eng::Instantiate's name or GUID).
  std::string Reward_UI_RoulettePrefab;

  // Builds the wedges and rests the wheel at initIndex, or at the first TOP wedge for -1 (or
  // an index off the wheel), or a step before wedge 0 without one.
  void Init(const rt::NList<Shared::Component_Roulette>& compList, int32_t initIndex);
  static void ValidateInitIndex(int32_t& initIndex,
                                const rt::NList<Shared::Component_Roulette>& compList);
  // Degrees between wedges (whole degrees); 45 without wedges.
  int32_t GetAnglePerWedge() const;
  // The wheel angle that brings wedge index to the pointer.
  float RestAngle(int32_t index) const;
  void SetAngle(int32_t index);
  void SetAngle(float z);
  // The angle of the first spin target (0 to 360).
  float Angle() const;
  int32_t WedgeCount() const { return static_cast<int32_t>(uIRouletteRewards.size()); }
  const std::vector<eng::ObjPtr<Reward_UI_Roulette>>& Rewards() const { return uIRouletteRewards; }

  // The animator plays the state, then the settings' delay passes (scaled time).
  eng::task::Task<void> PlaySpinAnim();
  eng::task::Task<void> PlayWinAnim();
  void PlayIdleAnim();
  // Turns to the wedge with whole extra turns; an index off the wheel turns nothing (logged).
  eng::task::Task<void> Spin(int32_t target, eng::AnimationCurve curve);
  // A trial spin for tuning the wheel: a random wedge (mirrored with Reverse), logged at
  // error level so it stands out, turned to with a random curve of the settings, not awaited.
  // The wedge is drawn among the wheel's own (at most the first eight), so a smaller wheel
  // never turns to a wedge it does not have; nothing without wedges.
  void TestSpin();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> CoSpin(eng::ObjPtr<Machine_UI_Roulette> self, int32_t target,
                                      eng::AnimationCurve curve);
  static eng::task::Task<void> PlayAndWait(eng::ObjPtr<Machine_UI_Roulette> self, std::string state,
                                           float delay);
  std::vector<eng::ObjPtr<Reward_UI_Roulette>> uIRouletteRewards;
};

}  // namespace Corvel::MiniGame
