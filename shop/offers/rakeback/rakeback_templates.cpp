/*
 * Builds the rakeback popup, its bank picture and its guide as object trees, node by node, and
 * fills the public fields of the component on each root with the nodes just made. The popup does
 * not contain the other two: it carries only their GUIDs, pigGuid in each state entry and
 * guideGuid in GuidePopup. A parent is made before its children, since each child's builder call
 * takes it. Handlers attached here reach their component through an ObjPtr.
 */
#include "shop/offers/rakeback/rakeback_templates.h"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "shop/offers/rakeback/popup_ui_rakeback_product.h"

namespace Corvel::UI::Popup::Templates {

namespace rakeback_templates_detail {

using eng::UiBuilder;
using State = Popup_UI_Rakeback_Product::State;

// Returns the transform because the popup's part fields and lists are filled with transforms,
// while the builder hands back a scene object.
eng::Transform* Part(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                     eng::Vector2 size) {
  return UiBuilder::Node(parent, name, at, size)->GetTransform();
}

}  // namespace rakeback_templates_detail

eng::SceneObject* RakebackPopup(const std::string& pigGuid, const std::string& guideGuid) {
  using namespace rakeback_templates_detail;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, RakebackPopupName);
  auto* popup = root->AddComponent<Popup_UI_Rakeback_Product>();
  popup->PigRoot = UiBuilder::Node(root, "PigRoot", {0, 260}, {400, 400});
  // The whole and the broken look lie on the same spot at the same size, so the crack only has to
  // swap which one is active.
  popup->DeactiveOnCrack.emplace_back(Part(popup->PigRoot.Get(), "WholePig", {0, 0}, {400, 400}));
  popup->ActiveOnCrack.emplace_back(Part(popup->PigRoot.Get(), "Shards", {0, 0}, {400, 400}));
  // Equal delays make the shards appear as the whole pig goes; both fall well inside the 0.6 of
  // CrackAnimationDelay, so the swap is seen before the popup closes.
  popup->OnCrackActiveDelay = 0.2f;
  popup->OnCrackDeactiveDelay = 0.2f;
  int index = 0;
  // The index follows the order of this list, giving Deco_0 for Empty, Deco_1 for Half and Deco_2
  // for Full. The picture is the same for all three, so only the decoration tells the states
  // apart.
  for (State state : {State::Empty, State::Half, State::Full}) {
    Popup_UI_Rakeback_Product::Trasnform_State entry;
    entry.State = state;
    entry.Prefab = pigGuid;
    entry.Decos.emplace_back(
        Part(root, "Deco_" + std::to_string(index++), {-300, 260}, {100, 100}));
    popup->Trasnform_States.push_back(entry);
  }
  eng::SceneObject* gauge = UiBuilder::Node(root, "Gauge", {0, 0}, {700, 50});
  popup->Gauge = gauge->AddComponent<eng::Image>();
  popup->Gauge->SetType(eng::Image::Type::Filled);
  popup->Gauge->SetFillMethod(eng::Image::FillMethod::Horizontal);
  popup->PercentText = UiBuilder::Text(gauge, "Percent", {0, 0}, {700, 50});
  popup->BonusCashValueText = UiBuilder::Text(root, "Cap", {0, -70}, {700, 50});
  popup->VipGrade = Part(root, "VipGrade", {-300, -200}, {100, 100});
  popup->BuyButton = UiBuilder::Button(root, RakebackBuyButtonName, {0, -200}, {420, 110});
  eng::SceneObject* buy = popup->BuyButton->GetSceneObject();
  // Each look has its own label as a child, so hiding a look hides its text too; the popup has to
  // fill both labels.
  popup->ButtonActive = Part(buy, "Active", {0, 0}, {420, 110});
  popup->ButtonDisable = Part(buy, "Disabled", {0, 0}, {420, 110});
  popup->BuyButtonText =
      UiBuilder::Text(popup->ButtonActive->GetSceneObject(), "Label", {0, 0}, {420, 110});
  popup->InActiveBuyButtonText =
      UiBuilder::Text(popup->ButtonDisable->GetSceneObject(), "Label", {0, 0}, {420, 110});
  // Both keys of a pair are equal, so here a VIP condition does not change which text is used;
  // only the free flag does.
  popup->BuyButtonLocalizeKey = "offer_rakeback_button_01";
  popup->BuyButtonLocalizeKeyAtBronze = "offer_rakeback_button_01";
  popup->BuyButtonLocalizeKeyFree = "offer_rakeback_text_06";
  popup->BuyButtonLocalizeKeyFreeAtBronze = "offer_rakeback_text_06";
  // Must match the state name that PiggyPicture adds to its controller. The clip there lasts 0.5,
  // so it ends before the 0.6 delay is over.
  popup->CrackAnimationKey = "Crack";
  popup->CrackAnimationDelay = 0.6f;
  popup->CrackSoundCode = "S_BONUSHIT";
  popup->ShakeTargets.emplace_back(
      UiBuilder::Node(root, "Shaken", {0, 0}, {900, 1200})->GetComponent<eng::LayoutRect>());
  popup->GuidePopup = guideGuid;
  popup->InfoPopupButton = UiBuilder::Button(root, RakebackInfoButtonName, {-420, 620}, {110, 110});
  popup->RemainTimeRoot = UiBuilder::Node(root, "RemainTimeRoot", {0, 560}, {600, 60});
  popup->RemainTimeText =
      UiBuilder::Text(popup->RemainTimeRoot.Get(), "RemainTime", {0, 0}, {600, 60});
  popup->TermsLinkText = UiBuilder::Text(root, "Terms", {0, -620}, {800, 40});
  // The handler may be called after the popup is gone; the ObjPtr then gives null and the press
  // does nothing.
  const eng::ObjPtr<Popup_UI_Rakeback_Product> held(popup);
  UiBuilder::Button(root, RakebackCloseButtonName, {420, 620}, {110, 110}, [held] {
    if (Popup_UI_Rakeback_Product* live = held.Get()) live->OnClickClose();
  });
  return root;
}

eng::SceneObject* PiggyPicture() {
  using eng::UiBuilder;
  eng::SceneObject* root = UiBuilder::Node(nullptr, PiggyPictureName, {0, 0}, {400, 400});
  auto* pig = root->AddComponent<UI::UIPiggy>();
  auto controller = std::make_shared<eng::AnimatorController>(PiggyPictureName);
  controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"), true);
  auto crack = std::make_shared<eng::AnimationClip>("Crack");
  // The curve goes from 0 to 0, so it moves nothing; it gives the clip its length of 0.5.
  crack->SetCurve("", eng::AnimatedProperty::LocalPositionZ,
                  eng::AnimationCurve::Linear(0, 0, 0.5f, 0));
  controller->AddState("Crack", crack);
  pig->PigAnimator = root->AddComponent<eng::Animator>();
  pig->PigAnimator->SetRuntimeAnimatorController(controller);
  pig->Desc1 = UiBuilder::Text(root, "Desc1", {0, -120}, {400, 50});
  pig->Desc2 = UiBuilder::Text(root, "Desc2", {0, -170}, {400, 50});
  return root;
}

eng::SceneObject* RakebackGuide() {
  using eng::UiBuilder;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, RakebackGuideName);
  auto* guide = root->AddComponent<Popup_UI_Rakeback_Guide>();
  guide->Left = UiBuilder::Node(root, "Left", {-420, 0}, {80, 80});
  guide->Right = UiBuilder::Node(root, "Right", {420, 0}, {80, 80});
  guide->Desc1 = UiBuilder::Text(root, "Desc1", {0, 100}, {800, 60});
  guide->Desc2 = UiBuilder::Text(root, "Desc2", {0, 0}, {800, 60});
  guide->PageText = UiBuilder::Text(root, "Page", {0, -200}, {200, 50});
  // The last two flags show the left and the right arrow: the first page has only the right one,
  // the last page only the left one.
  guide->Pages = {{"", 1, "offer_rakeback_text_01", "offer_rakeback_text_05", false, true},
                  {"", 2, "offer_rakeback_progressive_02", "offer_rakeback_text_06", true, false}};
  const eng::ObjPtr<Popup_UI_Rakeback_Guide> held(guide);
  // The same button serves every page, since OnClickButton goes back to the first page after the
  // last.
  UiBuilder::Button(root, "Button_Guide_Next", {0, -400}, {300, 100}, [held] {
    if (Popup_UI_Rakeback_Guide* live = held.Get()) live->OnClickButton();
  });
  UiBuilder::Button(root, "Button_Guide_Close", {420, 620}, {110, 110}, [held] {
    if (Popup_UI_Rakeback_Guide* live = held.Get()) live->OnBackButton();
  });
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
