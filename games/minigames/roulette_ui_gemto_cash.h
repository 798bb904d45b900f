// The event roulette, turning gems into cash for one lobby event: up to three wheels (kinds)
// of the event, one shown at a time and swapped with a scale animation; a spin pays the kind's
// gem fee, turns the wheel to the server's wedge and collects the prize at once, without a
// claim popup. An expired event shows a notice and closes the popup.
//
//   auto* roulette = Roulette_UI_Gemto_Cash::Open(eventIndex);   // callers may await it
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/tasks/task.h"
#include "games/minigames/roulette_machine.h"
#include "net/protocol/event_records.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Button;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {
class Popup_UI_Tool_Tip;
}  // namespace Corvel::UI

namespace Corvel::MiniGame {

class Roulette_UI_Gemto_Cash : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* kEventIndexParam = "EventIndex";

  struct Transfom_Machine {
    int32_t Kind = 0;
    eng::ObjPtr<MiniGame::Machine_UI_Roulette> Machine_UI_Roulette;
    eng::ObjPtr<eng::SceneObject> Deco;
    eng::ObjPtr<eng::Button> SpinButton;
    eng::ObjPtr<eng::SceneObject> Active;
    eng::ObjPtr<eng::SceneObject> Deactive;
    void SetActive(bool isActive) const;
    void SetSpinButon(bool interactable) const;
  };
  struct Define_Button {
    int32_t Kind = 0;
    eng::ObjPtr<eng::Button> Button;
    eng::ObjPtr<eng::SceneObject> Selected;
  };

  // Set on the template.
  std::vector<Transfom_Machine> Transfom_Machines;
  std::vector<Define_Button> Define_Buttons;
  UI::UIText RequireText;
  eng::ObjPtr<eng::LayoutRect> InfoButtonRect;
  eng::Color LackColor{1, 0, 0, 1};

  // Opens the roulette of the event from the mini-games' EventRoulette asset key and sets it
  // up; none when the key, the window stack or the event is missing.
  static Roulette_UI_Gemto_Cash* Open(int32_t eventIndex);
  // The kind of the dearest fee the player can pay, else the cheapest; sorts the list in place,
  // dearest first.
  static int32_t GetPlayableHighestRouletteId(
      rt::NList<Shared::Kind_Event_Mission_Roulette>& kinds);
  static int32_t GetRequireValue(const Shared::Kind_Event_Mission_Roulette* kind);

  void Init(int32_t eventindex, int32_t selectedKind,
            std::shared_ptr<Shared::Roulette_Event_Mission> event);
  void OnClickButtonBronze() { ChangeMachine(1); }
  void OnClickButtonSilver() { ChangeMachine(2); }
  void OnClickButtonGold() { ChangeMachine(3); }
  void ChangeMachine(int32_t kind);
  void UpdateSpinButton();
  void SetTicket(int32_t required);
  void OnClickSpin();
  void OnClickGuide();
  void RemoveTooltip();

  int32_t EventIndex() const { return _eventIndex; }
  int32_t SelectedKind() const { return _seletedKind; }
  const Shared::Kind_Event_Mission_Roulette* SelectedInfo_Roulette() const;
  const Transfom_Machine* SelectedMachineTrasnform() const;
  const Transfom_Machine* FindMachine(int32_t kind) const;
  MiniGame::Machine_UI_Roulette* GetMachine(int32_t kind) const;
  const Define_Button* GetButtonDef(int32_t kind) const;

  void OnEnter() override;
  void OnExit() override;
  // The gems may change while the popup stands (the wallet answered after it opened, a
  // purchase): the cost line and the spin button follow them.
  void OnUpdate(float deltaTime) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ChangeUI(int32_t oldKind, int32_t newKind);
  void StartSwipe(int32_t oldKind, int32_t newKind, bool isInit);
  static eng::task::Task<void> SwapAnim(eng::ObjPtr<Roulette_UI_Gemto_Cash> self,
                                        int32_t previousKind, int32_t selectedKind, bool isInit);
  static eng::task::Task<void> SpinTask(eng::ObjPtr<Roulette_UI_Gemto_Cash> self,
                                        int32_t selectedKind);
  static int64_t Gems();

  int32_t _eventIndex = 0;
  int32_t _seletedKind = 1;
  // The gem count the cost line and the spin button last showed; -1 before they showed any.
  int64_t _shownGems = -1;
  std::shared_ptr<Shared::Roulette_Event_Mission> _event;
  eng::ObjPtr<UI::Popup_UI_Tool_Tip> _tooltip;
};

}  // namespace Corvel::MiniGame
