// The fruit-slice game: a fruit turning with prize items on its rim and three knives thrown
// one per tap; a knife passing through an item wins it. A play costs the game's ticket price
// or one rewarded advert (five a day); after the last knife the server is told which item
// each knife won and its rewards are claimed through the advert claim popup. Cover popups
// hide the start and the end of a play.
//
//   Slice_UI_Fruit::Open();   // asks for the prizes, then the popup on the base layer
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "games/minigames/fruit_slice_playfield.h"
#include "games/minigames/ui_mini_game.h"
#include "net/protocol/minigame_records.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Animator;
class Button;
class CanvasGroup;
class LayoutRect;
class PointerEventData;
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {
class Block_Indicator;
class PingPongWithDelay;
}  // namespace Corvel::UIKit

namespace Corvel::MiniGame {

// The cover shown over the start and the end of a play.
class Wave_UI_Fruit : public UIKit::UICorvelPopup {
 public:
  eng::ObjPtr<UIKit::PingPongWithDelay> pingPongWithDelay;
  bool IgnoreTransparentBack() const override { return true; }
  void OnEnter() override { UICorvelPopup::OnEnter(); }
  // Completes when the cover has come (WaveFullComplete run meanwhile) and gone; at once when
  // a cover with an action is already playing.
  static eng::task::Task<void> DoWave(eng::ObjPtr<Wave_UI_Fruit> self,
                                      std::function<void()> WaveFullComplete);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Slice_UI_Fruit : public UIMiniGame, public IFruitSliceFlow {
 public:
  enum class FruitSliceParamType : int32_t { FRUIT_SLICE_COMPONENT = 0 };
  static constexpr const char* kComponentParam = "FRUIT_SLICE_COMPONENT";

  // Set on the template.
  eng::ObjPtr<Orange_UI_Fruit_Slice> _sliceOrange;
  eng::ObjPtr<Shooter_UI_Fruit_Slice_Knife> _knifeShooter;
  UI::UIText _Touch;
  eng::ObjPtr<eng::CanvasGroup> _TitleCanvasGroup, _BottomCanvasGroup;
  eng::ObjPtr<eng::Button> _gameStartBtn;
  UI::UIText _ticketText;
  eng::ObjPtr<eng::SceneObject> _fxBubble;
  std::vector<eng::ObjPtr<eng::LayoutRect>> _shakeTargets;
  eng::ObjPtr<eng::SceneObject> _RewardRoot;
  UI::UIText _RewardText, _RewardTextValue;
  std::string AdvertisingRewardCollectionPopup;
  eng::ObjPtr<eng::SceneObject> ticketBtn, ticketAdBtn;
  eng::ObjPtr<eng::Animator> PopupAnimator;

  Slice_UI_Fruit() { BgmCode = "M_MINIGAME_ORANGE"; }

  static void Open();

  void OnEnter() override;
  void OnExit() override;

  void OnGameStart();
  void OnClickedWatchAD();
  void OnShoot();
  void OnGameEnd();
  // IFruitSliceFlow.
  void ShootEnd(Knife_UI_Fruit_Slice* knife) override;
  std::vector<eng::ObjPtr<eng::LayoutRect>> ShakeTargets() const override { return _shakeTargets; }

  bool HasWatchAd() const;
  bool IsGamePlaying() const { return _isGamePlaying; }
  const std::vector<int32_t>& RewardItems() const { return _rewardItem; }
  void SetTicket(int32_t balance);

 protected:
  bool AllowBack() const override { return !_isGamePlaying; }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void PointerClick(eng::PointerEventData& data);
  void SetMaxReward();
  void SetEnable(bool enable);
  void SetTopBarInteractable(bool interactable);
  void StartCover();
  void EndCover();
  static eng::task::Task<void> GetMinigameFruitSlice();
  static eng::task::Task<void> MiniGameFruitSliceStart(eng::ObjPtr<Slice_UI_Fruit> self, bool isAd);
  static eng::task::Task<void> GetMinigameClear(eng::ObjPtr<Slice_UI_Fruit> self);
  static eng::task::Task<void> WaitCurrency(eng::ObjPtr<Slice_UI_Fruit> self,
                                            rt::Ref<Shared::Slice_Res_Minigame_Clear_Fruit> clear,
                                            int32_t delay, UIKit::Block_Indicator& block);
  static eng::task::Task<void> WatchAd(eng::ObjPtr<Slice_UI_Fruit> self);
  static eng::task::Task<bool> Cover(eng::ObjPtr<Slice_UI_Fruit> self, bool start);

  std::shared_ptr<Shared::Slice_Res_Minigame_Component_Fruit> _FruitSlice;
  std::vector<int32_t> _rewardItem;
  rt::Ref<Shared::Slice_Res_Minigame_Start_Fruit> _startFruitSlice;
  rt::Ref<Shared::Slice_Res_Minigame_Clear_Fruit> _clearFruitSlice;
  bool hasTicket = false;
  bool _isGamePlaying = false;
  bool _clearing = false;
  bool _listening = false;
};

}  // namespace Corvel::MiniGame
