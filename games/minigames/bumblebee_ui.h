// The bee game: a ticket-paid board of covered cells over the lobby. The player touches a cell
// and releases it; the client pays (tickets, or a watched advert), sends the cell's coordinate
// and reveals what the server answers: gems, cash or the bee. The bee ends the stage: its
// reward popup offers the prize plainly or multiplied by an advert, then the next stage is
// fetched and built. The server decides the stage, the cells, the cost and every prize.
//
//   Bumblebee_UI::Open();   // fetches the stage, then the board on the base layer
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "games/minigames/bumblebee_views.h"
#include "games/minigames/ui_mini_game.h"
#include "net/protocol/minigame_records.h"

namespace eng {
class Animator;
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
class Block_Indicator;
}  // namespace Corvel::UIKit

namespace Corvel::MiniGame {

class Bumblebee_UI : public UIMiniGame, public Cell_Bumblebee::IListener {
 public:
  struct StageInfo {
    int32_t Stage = 0;
    std::vector<eng::ObjPtr<Cell_Bumblebee>> Cells;  // coordinate = index + 1
  };
  static constexpr int kBoardLayer = 1;

  // Set on the template.
  std::vector<StageInfo> StageInfos;
  std::string GuidePopup;
  std::string BeePopup;
  eng::ObjPtr<UIKit::Amount_UI_Currency> StageReward;
  eng::ObjPtr<eng::Animator> BoardAnimator;
  UI::UIText TicketText;
  eng::ObjPtr<eng::SceneObject> TicketLack;
  eng::ObjPtr<eng::SceneObject> Deco7Cell;
  eng::ObjPtr<MiniGame::CellFx> CellFx;
  float SelectDelaySec = 0;
  float BeeSelectDelaySec = 0;
  float BeeRewardDelaySec = 0;
  std::string AdvertisingRewardCollectionPopup;
  eng::ObjPtr<eng::SceneObject> normalCost;
  eng::ObjPtr<eng::SceneObject> AdCost;

  // Starts the opening without waiting: the stage asked for behind a loading block, then the
  // board; nothing opens on a missing answer, an error code shows its box.
  static void Open();

  void OnClickGuide();
  void OnClickedWatchAD();

  void OnEnter() override;
  void OnExit() override;

  // Cell_Bumblebee::IListener.
  void OnPointerEnter(Cell_Bumblebee* cell) override;
  void OnPointerExit(Cell_Bumblebee* cell) override;
  void OnPointerDown(Cell_Bumblebee* cell) override;
  void OnPointerUp(Cell_Bumblebee* cell) override;

  void InitStage(rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble> component);
  void UpdateCell(int32_t stage, int32_t count,
                  const rt::NList<Shared::Component_Bumble_Bee>& components);
  void SetTicket(int32_t ticket);
  bool IsEnoughTicket() const;
  bool HasWatchAd() const;
  bool IsLack() const { return isLack; }
  bool HasAdTicket() const { return currentAdTciket; }
  const rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble>& Component() const {
    return _resMinigameComponent;
  }
  // The stage's cells, or none for a stage the layout lacks.
  const StageInfo* FindStage(int32_t stage) const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> OpenAsync(Shared::MINIGAME_ID id);
  static eng::task::Task<void> Init(eng::ObjPtr<Bumblebee_UI> self, Shared::MINIGAME_ID id,
                                    rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble> component);
  static eng::task::Task<void> ProcPointUp(eng::ObjPtr<Bumblebee_UI> self,
                                           eng::ObjPtr<Cell_Bumblebee> cell);
  static eng::task::Task<rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble>> ReqPlayBumbleBee(
      eng::ObjPtr<Bumblebee_UI> self, int32_t coordinate);
  static eng::task::Task<void> MinigamePlayBumbleBee(
      eng::ObjPtr<Bumblebee_UI> self, eng::ObjPtr<Cell_Bumblebee> cell,
      rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble> resPlay);
  // False when the board went away meanwhile.
  static eng::task::Task<bool> ProcSelect(eng::ObjPtr<Bumblebee_UI> self,
                                          eng::ObjPtr<Cell_Bumblebee> cell,
                                          rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble> resPlay,
                                          UIKit::Block_Indicator& block);
  static eng::task::Task<rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble>> ProcNextStage(
      eng::ObjPtr<Bumblebee_UI> self, rt::Ref<Shared::Bee_Res_Minigame_Play_Bumble> resPlay);
  static eng::task::Task<void> WatchAdTicket(eng::ObjPtr<Bumblebee_UI> self);

  void OnSelect(Cell_Bumblebee* cell, bool active);
  void OnSelectedFx(Cell_Bumblebee* cell);
  void PlayClickSound(Cell_Bumblebee* cell);
  void PlayBoardState(const std::string& state);
  void PlayStageClear(int32_t stage);

  Shared::MINIGAME_ID _currenctMinigameId = Shared::MINIGAME_ID::BUMBLEBEE_7_19;
  rt::Ref<Shared::Bee_Res_Minigame_Component_Bumble> _resMinigameComponent;
  bool isLack = false;
  bool currentAdTciket = false;
  bool _isDown = false;
  eng::ObjPtr<Cell_Bumblebee> _selected;
};

}  // namespace Corvel::MiniGame
