/*
 * Builds the scene trees of the offer popups in code and connects each created node to the field
 * of the popup component that uses it. Shared helpers make the prize row, the common event parts
 * and the newer one-offer form; the public builders combine them and return the root. A popup
 * component is added to its root before its parts are made, since the parts are stored in its
 * fields. Prize contents stay hidden or empty here and are for the popups to fill.
 */
#include "shop/offers/popups/offer_popup_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "events/popups/multi_event_themes.h"
#include "shop/offers/popups/popup_ui_offer_bundle.h"
#include "shop/offers/popups/popup_ui_offer_product.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/popups/popup_ui_base_event.h"
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

namespace Corvel::UI::Popup::Templates {

namespace offer_popup_templates_detail {

using eng::UiBuilder;

// A prize row of five entries laid out side by side: each its icon holder, plus sign, title
// and amount.
Prize_UI_Special_Product_Common* PrizeRow(eng::SceneObject* parent, eng::Vector2 at) {
  // The entries stand at x = -360, -180, 0, 180 and 360. Each is 170 wide, which leaves a gap of
  // 10 and keeps the row inside its 900.
  eng::SceneObject* root = UiBuilder::Node(parent, "Prize", at, {900, 160});
  auto* row = root->AddComponent<Prize_UI_Special_Product_Common>();
  row->Root = root->GetComponent<eng::LayoutRect>();
  for (int i = 0; i < 5; ++i) {
    eng::SceneObject* entry =
        UiBuilder::Node(root, "Entry" + std::to_string(i), {-360.0f + 180.0f * i, 0}, {170, 160});
    Currency_UI_Special_Product_Comon_Prize prize;
    prize.PlusRoot = UiBuilder::Text(entry, "Plus", {-80, 0}, {20, 40})->GetSceneObject();
    prize.PlusRoot->GetComponent<eng::Label>()->SetText("+");
    // Hidden until an offer's prizes fill the entry.
    prize.PlusRoot->SetActive(false);
    prize.IconRoot = UiBuilder::Node(entry, "Icon", {0, 40}, {60, 60});
    prize.CurrencyTitle = UiBuilder::Text(entry, "Title", {0, -60}, {170, 40});
    eng::SceneObject* amount = UiBuilder::Node(entry, "Amount", {0, -10}, {170, 50});
    auto* widget = amount->AddComponent<UIKit::Amount_UI_Currency>();
    // The amount widget spans two places: its image sits under the entry's icon holder, while its
    // label is on the amount node itself. Hiding IconRoot therefore hides the image but not the
    // number.
    widget->Icon = UiBuilder::Child<eng::Image>(prize.IconRoot.Get(), "Image", {0, 0}, {60, 60});
    widget->Text = amount->AddComponent<eng::Label>();
    prize.CurrencyAmount = widget;
    // The list takes a copy, so each handle has to be set in prize before this line.
    row->PrizeCurrencyList.push_back(prize);
  }
  return row;
}

// The time left, the terms link and the close button every offer popup has.
void EventParts(Popup_UI_Base_Event& popup, eng::SceneObject* root) {
  popup.RemainTimeRoot = UiBuilder::Node(root, "RemainTimeRoot", {0, 560}, {600, 60});
  popup.RemainTimeText =
      UiBuilder::Text(popup.RemainTimeRoot.Get(), "RemainTime", {0, 0}, {600, 60});
  popup.TermsLinkText = UiBuilder::Text(root, "Terms", {0, -620}, {800, 40});
  // The click handler holds a handle instead of a pointer, so a click that arrives after the popup
  // is gone does nothing.
  const eng::ObjPtr<Popup_UI_Base_Event> held(&popup);
  UiBuilder::Button(root, OfferCloseButtonName, {420, 620}, {110, 110}, [held] {
    if (Popup_UI_Base_Event* live = held.Get()) live->Remove();
  });
}

// The one-offer popup of the newer form, its class Popup_UI_Special_Product_Common or derived.
template <class T>
eng::SceneObject* CommonPopup(const char* name) {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, name);
  auto* popup = root->AddComponent<T>();
  popup->SaleValueRoot = UiBuilder::Node(root, "Sale", {320, 420}, {160, 80});
  popup->SaleValueText = UiBuilder::Text(popup->SaleValueRoot.Get(), "SaleText", {0, 0}, {160, 80});
  popup->Prize = PrizeRow(root, {0, 200});
  popup->AvailableText = UiBuilder::Text(root, "Available", {0, 20}, {600, 50});
  popup->BuyButton = UiBuilder::Button(root, OfferBuyButtonName, {0, -200}, {420, 110});
  // The word template is needed because the type of popup depends on T; without it the compiler
  // would read the angle bracket as a comparison.
  popup->BuyButtonRect =
      popup->BuyButton->GetSceneObject()->template GetComponent<eng::LayoutRect>();
  popup->BuyButtonText =
      UiBuilder::Text(popup->BuyButton->GetSceneObject(), "Label", {0, 0}, {420, 110});
  // The base position repeats the y at which the button was built above, so the two must change
  // together. With the cashback ribbon the button sits 30 higher, at -170.
  popup->BaseButtonPosY = -200.0f;
  popup->EnableCashbackButtonPosY = -170.0f;
  return root;
}

}  // namespace offer_popup_templates_detail

eng::SceneObject* SpecialProductPopup() {
  using namespace offer_popup_templates_detail;
  eng::SceneObject* root = CommonPopup<Popup_UI_Special_Product_Common>(SpecialProductPopupName);
  // The component is fetched by its base type, which finds the derived popup that CommonPopup has
  // just added.
  EventParts(*root->GetComponent<Popup_UI_Base_Event>(), root);
  return root;
}

// Builds the time left and the terms itself instead of calling EventParts, which would add a close
// button that removes the popup directly. The positions and sizes are the same as there, so a
// change to one belongs in both.
eng::SceneObject* SecretPackPopup() {
  using namespace offer_popup_templates_detail;
  eng::SceneObject* root =
      CommonPopup<Popup_UI_Special_Product_Secret_Pack>("UI_Special_Product_Popup_SecretPack");
  auto* popup = root->GetComponent<Popup_UI_Special_Product_Secret_Pack>();
  popup->RemainTimeRoot = UiBuilder::Node(root, "RemainTimeRoot", {0, 560}, {600, 60});
  popup->RemainTimeText =
      UiBuilder::Text(popup->RemainTimeRoot.Get(), "RemainTime", {0, 0}, {600, 60});
  popup->TermsLinkText = UiBuilder::Text(root, "Terms", {0, -620}, {800, 40});
  // The secret pack's close asks first.
  const eng::ObjPtr<Popup_UI_Special_Product_Secret_Pack> held(popup);
  UiBuilder::Button(root, OfferCloseButtonName, {420, 620}, {110, 110}, [held] {
    if (Popup_UI_Special_Product_Secret_Pack* live = held.Get()) live->OnClickClose();
  });
  return root;
}

eng::SceneObject* ClassicProductPopup(bool vip) {
  using namespace offer_popup_templates_detail;
  eng::SceneObject* root = UiBuilder::Panel(
      nullptr, vip ? "UI_Special_Product_Popup_VIP" : "UI_Special_Product_Popup_Classic");
  // Both branches end up as a pointer to the plain class, so the rest of the function fills the
  // same fields for either kind.
  Popup_UI_Special_Product* popup = vip ? root->AddComponent<Popup_UI_Special_VIP_Product>()
                                        : root->AddComponent<Popup_UI_Special_Product>();
  popup->SaleValueRoot = UiBuilder::Node(root, "Sale", {320, 420}, {160, 80});
  popup->SaleValueText = UiBuilder::Text(popup->SaleValueRoot.Get(), "SaleText", {0, 0}, {160, 80});
  // One prepared layout for each number of prizes.
  for (int slots = 1; slots <= 5; ++slots) {
    eng::SceneObject* layoutRoot =
        UiBuilder::Node(root, "Layout_" + std::to_string(slots), {0, 200}, {900, 200});
    Prize_UI_Special_Product layout;
    layout.Root = layoutRoot->GetComponent<eng::LayoutRect>();
    for (int s = 0; s < slots; ++s) {
      eng::SceneObject* slotRoot = UiBuilder::Node(layoutRoot, "Slot" + std::to_string(s),
                                                   {-360.0f + 180.0f * s, 0}, {170, 200});
      auto* slot = slotRoot->AddComponent<Component_UI_Special_Product_Prize>();
      // Fills two fields of the slot through references: the holder node and the label inside it.
      // The five holders of a slot overlap and start inactive, so a slot shows nothing until one
      // of them is switched on.
      const auto holder = [slotRoot](const char* name, eng::ObjPtr<eng::SceneObject>& at,
                                     eng::ObjPtr<eng::Label>& text) {
        at = UiBuilder::Node(slotRoot, name, {0, 0}, {170, 200});
        text = UiBuilder::Text(at.Get(), "Text", {0, -60}, {170, 50});
        at->SetActive(false);
      };
      holder("Cash", slot->CashRoot, slot->CashText);
      holder("Bonus", slot->BonusCashRoot, slot->BonusCashText);
      holder("Gem", slot->GemRoot, slot->GemText);
      holder("Exp", slot->ExpRoot, slot->ExpText);
      holder("Ticket", slot->TicketRoot, slot->TicketText);
      layout.PrizeComponentList.emplace_back(slot);
    }
    // A copy goes into the list, so it is added once its slots are complete. The order of adding
    // matters, as the index stands for the number of prizes.
    popup->PrizeList.push_back(layout);
  }
  popup->AvailableText = UiBuilder::Text(root, "Available", {0, 20}, {600, 50});
  popup->BuyButton = UiBuilder::Button(root, OfferBuyButtonName, {0, -200}, {420, 110});
  popup->BuyButtonText =
      UiBuilder::Text(popup->BuyButton->GetSceneObject(), "Label", {0, 0}, {420, 110});
  EventParts(*popup, root);
  return root;
}

eng::SceneObject* PickoneBundlePopup() {
  using namespace offer_popup_templates_detail;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, PickoneBundlePopupName);
  auto* popup = root->AddComponent<Popup_UI_Special_Pickone_Product>();
  for (int i = 0; i < 2; ++i) {
    // The two choices are 320 apart and 300 high, at y = 300 and y = -20, which leaves a gap of
    // 20.
    eng::SceneObject* slot =
        UiBuilder::Node(root, "Pickone_" + std::to_string(i), {0, 300.0f - 320.0f * i}, {900, 300});
    Product_UI_Popup_Pickone choice;
    choice.SaleTagRoot = UiBuilder::Node(slot, "Sale", {380, 100}, {120, 60});
    choice.SaleValueText = UiBuilder::Text(choice.SaleTagRoot.Get(), "SaleText", {0, 0}, {120, 60});
    choice.Prize = PrizeRow(slot, {0, 40});
    // Both choices give their button the same name, so a search by name has to start from the slot
    // and not from the popup's root.
    choice.BuyButton = UiBuilder::Button(slot, OfferBuyButtonName, {0, -100}, {360, 90});
    choice.BuyButtonText =
        UiBuilder::Text(choice.BuyButton->GetSceneObject(), "Label", {0, 0}, {360, 90});
    // The choice is a plain record copied into the list, not a component on the slot, so its
    // handles must be set before this.
    popup->PrizeList.push_back(choice);
  }
  popup->AvailableText = UiBuilder::Text(root, "Available", {0, -560}, {600, 50});
  EventParts(*popup, root);
  return root;
}

eng::SceneObject* SequentialBundlePopup() {
  using namespace offer_popup_templates_detail;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, SequentialBundlePopupName);
  auto* popup = root->AddComponent<Popup_UI_Special_Sequential_Product>();
  for (int i = 0; i < 3; ++i) {
    // Three steps fit below each other at y = 300, -20 and -340. Their order in ProductList is the
    // order from top to bottom.
    eng::SceneObject* slot = UiBuilder::Node(root, "Sequential_" + std::to_string(i),
                                             {0, 300.0f - 320.0f * i}, {900, 300});
    // Unlike a choice of the pick-one popup, a step is a component on its slot; the list holds a
    // handle to it, and fields set later would still be seen.
    auto* step = slot->AddComponent<Product_UI_Sequential>();
    step->Prize = PrizeRow(slot, {0, 40});
    step->BuyButton = UiBuilder::Button(slot, OfferBuyButtonName, {0, -100}, {360, 90});
    step->BuyButtonText =
        UiBuilder::Text(step->BuyButton->GetSceneObject(), "Label", {0, 0}, {360, 90});
    step->BuyButtonStringKey = "offer_maindeal_button_01";
    step->AvailableText = UiBuilder::Text(slot, "Available", {-300, -100}, {240, 40});
    // These five names must match the states given to AddStateAnimator below, letter for letter. A
    // name changed in one place alone would ask the animator for a state it does not have.
    step->CanNotPurchasableAnimation = "CannotPurchase";
    step->PurchasableAnimation = "Purchasable";
    step->PurchasedAnimation = "Purchased";
    step->LockedAnimation = "Locked";
    step->UnlockAnimation = "Unlock";
    step->ProductAnimator = eng::AddStateAnimator(
        slot, {"CannotPurchase", "Purchasable", "Purchased", "Locked", "Unlock"});
    step->LockedSoundCode = "UI_BUTTON_NEGATIVE";
    step->UnlockedSoundCode = "S_BONUSHIT";
    step->LockedButton = UiBuilder::Button(slot, OfferLockedButtonName, {300, -100}, {120, 90});
    step->SaleValueRoot = UiBuilder::Node(slot, "Sale", {380, 100}, {120, 60});
    step->SaleValueText = UiBuilder::Text(step->SaleValueRoot.Get(), "SaleText", {0, 0}, {120, 60});
    popup->ProductList.emplace_back(step);
  }
  // This line belongs to the popup itself and comes in addition to the one each step has beside
  // its buy button.
  popup->AvailableText = UiBuilder::Text(root, "Available", {0, -560}, {600, 50});
  EventParts(*popup, root);
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
