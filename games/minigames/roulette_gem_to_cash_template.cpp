/*
 * Builds the scene tree of a popup with three prize wheels, stacked at one spot, and wires its
 * Roulette_UI_Gemto_Cash component to the parts. Each pass of the loop makes one wheel with its
 * spin button, plus the tab that selects it, and records both under the same kind number. The
 * popup later finds wheels and tabs by that number and shows one wheel at a time. No wedges are
 * made here: the machine gets only the wedge template's name and builds them when its Init runs.
 */
#include "games/minigames/roulette_gem_to_cash_template.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_builder.h"
#include "games/minigames/roulette_machine.h"
#include "games/minigames/roulette_ui_gemto_cash.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::MiniGame::Templates {

using eng::UiBuilder;
using UI::Templates::BoundButton;
using UI::Templates::FixedText;

eng::SceneObject* GemToCashRoulette(const std::string& wedgeTemplate) {
  using Popup = Roulette_UI_Gemto_Cash;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, GemToCashRouletteName);
  auto* popup = root->AddComponent<Popup>();
  FixedText(root, "Text_Title", {0, 860}, {700, 100}, "Gem roulette");
  // The kind numbers must match those the popup's Init and SpinSound use: 1 bronze, 2 silver, 3
  // gold.
  const struct {
    int32_t kind;
    const char* name;
    void (Popup::*press)();
    float x;
  } kinds[] = {{1, "Bronze", &Popup::OnClickButtonBronze, -300},
               {2, "Silver", &Popup::OnClickButtonSilver, 0},
               {3, "Gold", &Popup::OnClickButtonGold, 300}};
  for (const auto& kind : kinds) {
    eng::SceneObject* object =
        UiBuilder::Node(root, std::string("Machine_Gemto_Cash_") + kind.name, {0, 250}, {800, 800});
    auto* machine = object->AddComponent<Machine_UI_Roulette>();
    eng::SceneObject* wheel = UiBuilder::Node(object, "Wheel", {0, 0}, {800, 800});
    machine->SpinTargets = {eng::LayoutRect::Of(wheel)};
    // The wedge root hangs under the wheel, the only spin target, so the wedges turn with it while
    // Deco, Active and Deactive stay still.
    machine->RewardRoot = UiBuilder::Node(wheel, "Rewards", {0, 0}, {800, 800});
    machine->Reward_UI_RoulettePrefab = wedgeTemplate;
    Popup::Transfom_Machine entry;
    entry.Kind = kind.kind;
    entry.Machine_UI_Roulette = machine;
    entry.Deco = UiBuilder::Node(object, "Deco", {0, 0}, {800, 800});
    entry.Active = UiBuilder::Node(object, "Active", {0, 0}, {800, 800});
    entry.Deactive = UiBuilder::Node(object, "Deactive", {0, 0}, {800, 800});
    // The three spin buttons share one handler, which spins whichever kind is selected at the
    // click.
    entry.SpinButton =
        UI::Templates::CaptionedButton(object, std::string("Button_Gemto_Cash_Spin_") + kind.name,
                                       {0, -520}, {400, 130}, "Spin", popup, &Popup::OnClickSpin);
    popup->Transfom_Machines.push_back(entry);
    Popup::Define_Button tab;
    tab.Kind = kind.kind;
    tab.Button =
        UI::Templates::CaptionedButton(root, std::string("Button_Gemto_Cash_") + kind.name,
                                       {kind.x, -600}, {260, 110}, kind.name, popup, kind.press);
    tab.Selected = UiBuilder::Stretched(tab.Button->GetSceneObject(), "Selected");
    // Starts unlit; the popup's ChangeUI lights the chosen tab.
    tab.Selected->SetActive(false);
    popup->Define_Buttons.push_back(tab);
  }
  popup->RequireText.SetComponent(
      UiBuilder::Text(root, "Text_Gemto_Cash_Cost", {0, -760}, {600, 80}));
  eng::Button* guide = BoundButton(root, "Button_Gemto_Cash_Info", {-440, 860}, {90, 90}, popup,
                                   &Popup::OnClickGuide);
  popup->InfoButtonRect = eng::LayoutRect::Of(guide->GetSceneObject());
  UI::Templates::RemovingCloseButton(root, popup, {440, 860});
  return root;
}

}  // namespace Corvel::MiniGame::Templates
