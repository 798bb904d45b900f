// The ticket roulette: three prize wheels of rising value (bronze, silver, gold) standing on
// an arc. The player picks one with its tab, pays its ticket cost (or, on the two cheaper
// wheels, watches an advert a few times a day) and spins; the server picks the wedge and the
// rewards, the wheel turns to it and the prize is claimed through the advert claim popup.
// The wheel of each machine rests at its last result for the run of the app.
//
//   Game_UI_Roulette::Open();   // asks for the three machines, then the popup
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "games/minigames/roulette_machine.h"
#include "games/minigames/ui_mini_game.h"
#include "net/protocol/minigame_records.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Animator;
class Button;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {
class Popup_UI_Tool_Tip;
}  // namespace Corvel::UI

namespace Corvel::MiniGame {

class Game_UI_Roulette : public UIMiniGame {
 public:
  using MachineMap =
      std::map<Shared::MINIGAME_ID, rt::Ref<Shared::Roulette_Res_Minigame_Component>>;
  struct Transfom_Machine {
    Shared::MINIGAME_ID MINIGAME_ID = Shared::MINIGAME_ID::NONE;
    eng::ObjPtr<MiniGame::Machine_UI_Roulette> Machine_UI_Roulette;
  };
  struct Define_Button {
    Shared::MINIGAME_ID MINIGAME_ID = Shared::MINIGAME_ID::NONE;
    eng::ObjPtr<eng::Button> Button;
    eng::ObjPtr<eng::SceneObject> Selected;
  };

  // Set on the template.
  std::string AdvertisingRewardCollectionPopup;
  std::vector<Transfom_Machine> Transfom_Machines;
  std::vector<Define_Button> Define_Buttons;
  UI::UIText TicketText;
  eng::ObjPtr<eng::Animator> Animator;
  eng::ObjPtr<eng::LayoutRect> InfoButtonRect;
  eng::ObjPtr<eng::SceneObject> ticketBtn, ticketAdBtn;
  UI::UIText maxRewardText;

  static void Open();
  // The dearest machine costing at most the player's tickets and at most 2, else the cheapest.
  static Shared::MINIGAME_ID GetPlayableHighestRouletteId(const MachineMap& map);
  // The last won wedge of each machine in this run.
  static std::map<Shared::MINIGAME_ID, int32_t>& LastResults();

  void Init(Shared::MINIGAME_ID selectedID, MachineMap map);
  void OnClickButtonBronze() { ChangeMachine(Shared::MINIGAME_ID::ROULETTE_BRONZE); }
  void OnClickButtonSilver() { ChangeMachine(Shared::MINIGAME_ID::ROULETTE_SILVER); }
  void OnClickButtonGold() { ChangeMachine(Shared::MINIGAME_ID::ROULETTE_GOLD); }
  void ChangeMachine(Shared::MINIGAME_ID id);
  void UpdateSpinButton(Shared::MINIGAME_ID id);
  void SetTicket(int32_t cost);
  void SetMaxReward(Shared::MINIGAME_ID id);
  void OnClickSpin();
  void OnClickedWatchAD();
  void OnClickGuide();
  void RemoveTooltip();
  bool HasWatchAd() const;

  Shared::MINIGAME_ID SelectedID() const { return _seletedID; }
  MiniGame::Machine_UI_Roulette* GetMachine(Shared::MINIGAME_ID id) const;
  const Define_Button* GetButtonDef(Shared::MINIGAME_ID id) const;
  // The local position of the arc slot i.
  eng::Vector3 GetMachinePosition(float radians) const;
  float GetMachineRad(int32_t i) const;

  bool IgnoreTransparentBack() const override { return true; }
  void OnEnter() override;
  void OnExit() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ChangeUI(Shared::MINIGAME_ID oldID, Shared::MINIGAME_ID newID);
  void StartSwipe(Shared::MINIGAME_ID oldID, Shared::MINIGAME_ID newID, bool isInit);
  int32_t Cost(Shared::MINIGAME_ID id) const;
  void SetTopBarInteractable(bool interactable);
  struct TopBarBack;
  bool TopBarInteractable();
  static eng::task::Task<void> GetMinigameRoulette(Shared::MINIGAME_ID selectedID);
  static eng::task::Task<void> SwipeTransform(eng::ObjPtr<Game_UI_Roulette> self, bool isInit,
                                              eng::ObjPtr<eng::Transform> transform, int32_t diff,
                                              int32_t currIndex);
  static eng::task::Task<void> SpinTask(eng::ObjPtr<Game_UI_Roulette> self,
                                        Shared::MINIGAME_ID selectedID, bool watchedAds);
  static eng::task::Task<void> WatchAd(eng::ObjPtr<Game_UI_Roulette> self);

  Shared::MINIGAME_ID _seletedID = Shared::MINIGAME_ID::ROULETTE_BRONZE;
  MachineMap _rouletteInfoContainer;
  eng::ObjPtr<UI::Popup_UI_Tool_Tip> _tooltip;
};

}  // namespace Corvel::MiniGame
