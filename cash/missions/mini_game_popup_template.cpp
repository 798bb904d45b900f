/*
 * Builds the offer popup's object tree in code: a root panel carrying the popup component, the
 * banners and prize label stored in its fields, and two buttons that call back into it. The tree
 * is returned without a parent.
 */
#include "cash/missions/mini_game_popup_template.h"

#include <string>

#include "cash/missions/mini_game_popup_manager.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"

namespace Corvel::Templates {

namespace mini_game_popup_template {

using eng::UiBuilder;

}  // namespace mini_game_popup_template

using namespace mini_game_popup_template;

eng::SceneObject* MiniGamePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, MiniGamePopupName);
  auto* popup = root->AddComponent<Mini_Game_Popup>();
  // The four banners share one position and size, and none is hidden here; the popup's SetBanner
  // leaves a single one active when the popup is entered.
  popup->UnderseaBanner = UiBuilder::Node(root, "Banner_MiniGame_Undersea", {0, 200}, {900, 500});
  popup->TurntableBanner = UiBuilder::Node(root, "Banner_MiniGame_Turntable", {0, 200}, {900, 500});
  popup->FlipCardBanner = UiBuilder::Node(root, "Banner_MiniGame_FlipCard", {0, 200}, {900, 500});
  popup->CutFruitBanner = UiBuilder::Node(root, "Banner_MiniGame_CutFruit", {0, 200}, {900, 500});
  popup->MaxRewardCount = UiBuilder::Node(root, "Text_MiniGame_Max_Reward", {0, -150}, {700, 80})
                              ->AddComponent<eng::Label>();
  // The click listeners hold this ObjPtr and ask it for the popup on each click, so a click after
  // the popup is destroyed does nothing.
  const eng::ObjPtr<Mini_Game_Popup> held(popup);
  eng::SceneObject* claim = UiBuilder::Node(root, MiniGameClaimButtonName, {0, -350}, {400, 120});
  claim->AddComponent<eng::Image>();
  claim->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Mini_Game_Popup* live = held.Get()) live->OnClickedClaim();
  });
  eng::SceneObject* close = UiBuilder::Node(root, MiniGameCloseButtonName, {400, 500}, {100, 100});
  close->AddComponent<eng::Image>();
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Mini_Game_Popup* live = held.Get()) live->OnClickedClose();
  });
  return root;
}

}  // namespace Corvel::Templates
