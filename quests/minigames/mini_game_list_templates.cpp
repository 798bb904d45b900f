/*
 * Builds in code the two object trees the mini-game strip is made from: the strip itself and one
 * icon. Each builder creates a root, adds the component that will drive it and stores child nodes
 * in that component's fields, leaving player data to the component's later Init. The strip gets
 * only the id of the icon template, so its icon row starts empty. Nodes, animation curves and
 * states are tied together by plain strings, which have to change together.
 */
#include "quests/minigames/mini_game_list_templates.h"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/utf16.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "quests/minigames/renewal_ui_mini_game_list.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::Quest::Templates {

using eng::UiBuilder;

// Wires the strip's component to the nodes made here; its Init reads these fields to show the
// tickets and attach the button handlers. The amount component and its label share one node.
eng::SceneObject* MiniGameList(const std::string& iconGuid) {
  eng::SceneObject* root = eng::SceneObject::Create(MiniGameListName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, -180}, {0, 260});
  auto* list = root->AddComponent<Renewal_UI_Mini_Game_List>();
  list->MiniGameListRoot.Root = eng::LayoutRect::Of(root);
  eng::SceneObject* tickets = UiBuilder::Node(root, "Text_MiniGame_Tickets", {-420, 90}, {200, 60});
  auto* amount = tickets->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Text = tickets->AddComponent<eng::Label>();
  list->MiniGameListRoot.TicketAmount = amount;
  list->Info_Mini_GameButton =
      UiBuilder::MakeButton(UiBuilder::Node(root, "Button_MiniGame_Info", {420, 90}, {80, 80}));
  list->DiceGameButton =
      UiBuilder::MakeButton(UiBuilder::Node(root, "Button_MiniGame_Dice", {300, 90}, {120, 80}));
  eng::SceneObject* row = UiBuilder::Node(root, "MiniGame_Icons", {0, -30}, {1000, 180});
  auto* layout = row->AddComponent<eng::HorizontalLayoutGroup>();
  layout->SetSpacing(20);
  list->MiniGameListRoot.IconRoot = row;
  list->MiniGameListRoot.IconPrefab = iconGuid;
  return root;
}

// Whatever depends on the game starts neutral: the marks are off, and no sprite or price text is
// set until the icon's Init or InitDefaultIcon runs.
eng::SceneObject* MiniGameIcon() {
  eng::SceneObject* root = eng::SceneObject::Create(MiniGameIconName);
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({180, 180});
  auto* icon = root->AddComponent<Component_UI_Mini_Game_Normal_Icon>();
  // A tap on a game answers with the positive click, one on a coming-soon slot with the negative.
  icon->MiniGameClickSoundCode = "UI_BUTTON_POSITIVE";
  icon->ComingSoonClickSoundCode = "UI_BUTTON_NEGATIVE";
  eng::Button* button = UiBuilder::MakeButton(root);
  // The click listener goes through a handle and tests it on each click, so it does not rely on a
  // raw pointer to the icon staying valid.
  const eng::ObjPtr<Component_UI_Mini_Game_Normal_Icon> held(icon);
  button->OnClick().AddListener([held] {
    if (Component_UI_Mini_Game_Normal_Icon* live = held.Get()) live->OnClick();
  });
  icon->IconImage = UiBuilder::Node(root, "Icon", {0, 10}, {160, 140})->AddComponent<eng::Image>();
  icon->IconImage->SetRaycastTarget(false);
  icon->InactiveImage =
      UiBuilder::Node(root, "Icon_Inactive", {0, 10}, {160, 140})->AddComponent<eng::Image>();
  icon->InactiveImage->SetRaycastTarget(false);
  // ShowEntryType later compares the stored type with the icon's record and shows the matching
  // mark, so each entry must pair a mark with its own game.
  for (Shared::MINIGAME_TYPE type :
       {Shared::MINIGAME_TYPE::ROULETTE, Shared::MINIGAME_TYPE::LUCKYCARD,
        Shared::MINIGAME_TYPE::BUMBLEBEE, Shared::MINIGAME_TYPE::FRUITSLICE}) {
    eng::SceneObject* mark =
        UiBuilder::Node(root, std::string("MiniGame_") + rt::ToString(type), {0, 10}, {160, 140});
    mark->SetActive(false);
    icon->entryTypeGames.push_back({type, mark});
  }
  icon->TicketBgImage = UiBuilder::Node(root, "TicketBg", {0, -70}, {120, 40});
  icon->TicketAmountRoot = UiBuilder::Node(root, "TicketAmount", {0, -70}, {120, 40});
  icon->TicketAmountText =
      UiBuilder::Node(icon->TicketAmountRoot.Get(), "Text_MiniGame_Price", {0, 0}, {120, 40})
          ->AddComponent<eng::Label>();
  // The icon's motions: the highlight of each game (played in turn along the strip) swells its
  // picture, a tap on a game presses the picture in and out, one on a coming-soon slot shakes it.
  auto* animator = root->AddComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>("UI_MiniGame_IconComponent");
  controller->AddState("UI_MiniGame_IconComponent_Idle", nullptr);
  for (Shared::MINIGAME_TYPE type :
       {Shared::MINIGAME_TYPE::ROULETTE, Shared::MINIGAME_TYPE::LUCKYCARD,
        Shared::MINIGAME_TYPE::BUMBLEBEE, Shared::MINIGAME_TYPE::FRUITSLICE}) {
    // ShowAnimator builds its key with the same pattern and lowercasing, for example roulette for
    // ROULETTE; if the two differed, the highlight would be asked for under a name no state has.
    const std::string name = rt::Format(Component_UI_Mini_Game_Base_Icon::AnimationName,
                                        rt::u16::ToLowerInvariant(rt::ToString(type)));
    auto highlight = std::make_shared<eng::AnimationClip>(name);
    for (auto axis : {eng::AnimatedProperty::LocalScaleX, eng::AnimatedProperty::LocalScaleY}) {
      // Linear keys raise the scale from 1 to 1.12 at 0.3 and bring it back by 0.6, passing 1.06
      // at 0.15. "Icon" must stay the name of the IconImage node, which the curve addresses.
      highlight->SetCurve(
          "Icon", axis,
          eng::AnimationCurve::LinearKeys({{0.0f, 1.0f}, {0.3f, 1.12f}, {0.6f, 1.0f}}));
    }
    controller->AddState(name, highlight);
  }
  // One key names the clip, the state and what OnClick hands to PlayAnimation, so it is set before
  // the clip and state are made from it.
  icon->OnClickAnimKey = "UI_MiniGame_IconComponent_Click";
  auto press = std::make_shared<eng::AnimationClip>(icon->OnClickAnimKey);
  for (auto axis : {eng::AnimatedProperty::LocalScaleX, eng::AnimatedProperty::LocalScaleY}) {
    press->SetCurve("Icon", axis,
                    eng::AnimationCurve::LinearKeys({{0.0f, 1.0f}, {0.1f, 0.9f}, {0.25f, 1.0f}}));
  }
  controller->AddState(icon->OnClickAnimKey, press);
  icon->OnClickComingSoonAnimKey = "UI_MiniGame_IconComponent_ComingSoon";
  auto shake = std::make_shared<eng::AnimationClip>(icon->OnClickComingSoonAnimKey);
  // The picture's node is placed at x 0, so the swing to -8 and 8 begins and ends at its resting
  // place; its y offset of 10 has no curve.
  shake->SetCurve("Icon", eng::AnimatedProperty::LocalPositionX,
                  eng::AnimationCurve::LinearKeys(
                      {{0.0f, 0.0f}, {0.08f, -8.0f}, {0.16f, 8.0f}, {0.24f, 0.0f}}));
  controller->AddState(icon->OnClickComingSoonAnimKey, shake);
  animator->SetRuntimeAnimatorController(controller);
  icon->ButtonAnim = animator;
  return root;
}

}  // namespace Corvel::Quest::Templates
