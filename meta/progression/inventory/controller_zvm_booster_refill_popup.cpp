/*
 * Drives the refill popup from setup to removal. SetupForItemPurchase stores the offer and fills
 * every layout; the purchase button only runs the registered callbacks, and the opener reports
 * success through OnPurchaseSuccessful, which starts the icon flight and calls Dismiss. Sounds,
 * the inventory header and the displayed charge count go through the installed host, which may be
 * absent. Outside calls can destroy the popup, so methods that go on using it afterwards check a
 * self pointer first.
 */
#include "meta/progression/inventory/controller_zvm_booster_refill_popup.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/services/audio/kvx_music_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/inventory/data_zvm_reward_item.h"
#include "meta/progression/inventory/effect_zvm_collect_item.h"
#include "meta/progression/inventory/port_zvm_inventory_host.h"

namespace ZVM::Progression::Inventory {

namespace controller_zvm_booster_refill_popup {

void AddClick(const eng::ObjPtr<KVX::KVXButton>& button, std::function<void()> action) {
  if (!button || !action) return;
  button->OnClick().AddListener([action = std::move(action)] {
    // Runs a copy held on the stack: the action may destroy the button, and with it the listener
    // that holds the original.
    const std::function<void()> call = action;
    call();
  });
}

void SetText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Looked up at each use and not stored, since the host can be absent; callers test for null.
Port_ZVM_Inventory_Host* Host() {
  return Port_ZVM_Inventory_Host::installed();
}

// The item's icon; none when the item does not resolve.
std::shared_ptr<eng::Sprite> ItemSprite(int32_t itemID) {
  Data_ZVM_Reward_Item reward;
  reward.itemID = itemID;
  const auto info = reward.itemInfo();
  return info ? info->inventoryItemSprite : nullptr;
}

}  // namespace controller_zvm_booster_refill_popup

// ---- Elements ----

void Elements_ZVM_Booster_Refill_Popup::SetDismissButtonCallback(std::function<void()> action) {
  // Adds a listener and does not replace one: a second call makes one click run both actions. The
  // purchase setter works the same way.
  controller_zvm_booster_refill_popup::AddClick(closeButton, std::move(action));
}

void Elements_ZVM_Booster_Refill_Popup::SetPurchaseButtonCallback(std::function<void()> action) {
  controller_zvm_booster_refill_popup::AddClick(purchaseButton, std::move(action));
}

void Elements_ZVM_Booster_Refill_Popup::SetHeaderText(const std::string& text) {
  controller_zvm_booster_refill_popup::SetText(headerText, text);
}
void Elements_ZVM_Booster_Refill_Popup::SetBodyText(const std::string& text) {
  controller_zvm_booster_refill_popup::SetText(bodyText, text);
}
void Elements_ZVM_Booster_Refill_Popup::SetQuantityText(const std::string& text) {
  controller_zvm_booster_refill_popup::SetText(quantityText, text);
}
void Elements_ZVM_Booster_Refill_Popup::SetPriceText(const std::string& text) {
  controller_zvm_booster_refill_popup::SetText(priceText, text);
}

void Elements_ZVM_Booster_Refill_Popup::SetItemSprite(std::shared_ptr<eng::Sprite> sprite) {
  if (!previewPowerUpViewImage) return;
  // The null test has to come before the move on the next line, which leaves sprite empty.
  previewPowerUpViewImage->GetSceneObject()->SetActive(sprite != nullptr);
  previewPowerUpViewImage->SetSprite(std::move(sprite));
}

// Passes on each object reference this class declares, after the base has done its own. A new
// ObjPtr field needs its line here, or a copy of the element would keep the reference it was
// copied with.
void Elements_ZVM_Booster_Refill_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  for (auto* label : {&headerText, &bodyText, &quantityText, &priceText}) remap.Remap(*label);
  remap.Remap(closeButton);
  remap.Remap(purchaseButton);
  remap.Remap(previewPowerUpViewImage);
}

// ---- Controller ----

void Controller_ZVM_Booster_Refill_Popup::Init(const KVX::KVXLayout& currentLayout,
                                               const KVX::KVXLayout& supportedLayouts) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Booster_Refill_Popup>::Init(currentLayout, supportedLayouts);
  // The button listeners capture this pointer and not a bare this, so a click that arrives after
  // the popup is destroyed does nothing. Every layout has its own buttons, hence the wiring for
  // each.
  eng::ObjPtr<Controller_ZVM_Booster_Refill_Popup> self(this);
  ForEachLayout([&](Elements_ZVM_Booster_Refill_Popup* elements) {
    elements->SetDismissButtonCallback([self] {
      if (self) self->OnExitButtonPressed();
    });
    elements->SetPurchaseButtonCallback([self] {
      if (self) self->OnPurchaseButtonPressed();
    });
  });
}

// The id is ignored here, so all items share one header; it is passed for the sake of overrides,
// and the body text works the same way.
std::string Controller_ZVM_Booster_Refill_Popup::GetHeaderTextForItemID(int32_t itemID) const {
  (void)itemID;
  return KVX::Localization::LocStringExtentions::Get(
      KVX::Localization::LocKeyFromName("ZVM_PURCHASING_SHOP_POWERUP_HEADER"));
}

std::string Controller_ZVM_Booster_Refill_Popup::GetBodyTextForItemID(int32_t itemID) const {
  (void)itemID;
  return KVX::Localization::LocStringExtentions::Get(
      KVX::Localization::LocKeyFromName("ZVM_PURCHASING_SHOP_POWERUP_BODY"));
}

void Controller_ZVM_Booster_Refill_Popup::SetupForItemPurchase(int32_t itemID, int32_t quantity,
                                                               int32_t price) {
  // Kept for OnPurchaseSuccessful, which needs the item and the number of icons after the sale.
  purchaseItemID = itemID;
  purchaseQuantity = quantity;
  const std::string header = GetHeaderTextForItemID(itemID);
  const std::string body = GetBodyTextForItemID(itemID);
  // Quantity 3 shows as multiplesPrefix followed by 3, and price 150 as plain 150, with no
  // currency sign or digit grouping.
  const std::string quantityText = multiplesPrefix + std::to_string(quantity);
  const std::string priceText = std::to_string(price);
  const std::shared_ptr<eng::Sprite> icon = controller_zvm_booster_refill_popup::ItemSprite(itemID);
  // Fills the layouts that are not displayed as well, so a change of layout shows the same offer.
  ForEachLayout([&](Elements_ZVM_Booster_Refill_Popup* elements) {
    elements->SetHeaderText(header);
    elements->SetBodyText(body);
    elements->SetQuantityText(quantityText);
    elements->SetPriceText(priceText);
    elements->SetItemSprite(icon);
  });
}

void Controller_ZVM_Booster_Refill_Popup::AddOnPurchaseListener(std::function<void()> callback) {
  // An empty function is dropped because calling it would throw. Callbacks add up, and
  // SetupForItemPurchase does not clear them.
  if (callback) onPurchaseEvent.push_back(std::move(callback));
}

void Controller_ZVM_Booster_Refill_Popup::OnPurchaseButtonPressed() {
  eng::ObjPtr<Controller_ZVM_Booster_Refill_Popup> self(this);
  if (auto* host = controller_zvm_booster_refill_popup::Host()) host->PlayButtonShortTapSound();
  if (!self) return;
  // Iterates over a copy: a callback may add another, or destroy the popup together with its list.
  // One added during the run waits for the next press.
  const std::vector<std::function<void()>> callbacks = onPurchaseEvent;
  for (const std::function<void()>& callback : callbacks) {
    callback();
    // Once the popup is gone, the remaining callbacks are not run.
    if (!self) return;
  }
}

// To be called while the popup still exists, since the flight starts at the displayed layout's
// preview image. Without an effect instance or an icon, the popup simply closes.
void Controller_ZVM_Booster_Refill_Popup::OnPurchaseSuccessful() {
  Effect_ZVM_Collect_Item* effect = Effect_ZVM_Collect_Item::GetEffectInstance();
  const std::shared_ptr<eng::Sprite> icon =
      controller_zvm_booster_refill_popup::ItemSprite(purchaseItemID);
  Elements_ZVM_Booster_Refill_Popup* current = currentlyDisplayedElement();
  if (effect != nullptr && icon) {
    effect->SetItemSpriteImage(icon);
    CollectEffect::TweenPtr play = effect->GetEffectTweener(
        purchaseQuantity, current != nullptr ? current->GetPreviewImageTarget() : nullptr,
        GetCollectEndPosForItemID(purchaseItemID), eng::Vector3(0.0f, 0.0f, 0.0f), nullptr,
        nullptr);
    // Adds to whatever delay the tweener already has: 0.5 becomes 0.75.
    play->SetDelay(play->delay() + 0.25f);
    // The icons keep flying after the popup has gone: the completion needs no popup.
    const int32_t itemID = purchaseItemID;
    // Captures the id by value and looks the host up again on completion, so the callback reads
    // nothing from the popup, which may be destroyed by then.
    play->AddOnTweenCompleted(KVX::KVXTweenerBase::OnTweenCompletedCallback([itemID] {
      if (auto* host = controller_zvm_booster_refill_popup::Host())
        host->SyncDisplayedChargeCountForItemID(itemID);
    }));
    play->Start();
  }
  // Comes last: the tweener has been given the preview image by now, and nothing after this may
  // rely on the popup.
  Dismiss();
}

void Controller_ZVM_Booster_Refill_Popup::OnPurchaseAnimationCompleted() {
  if (auto* host = controller_zvm_booster_refill_popup::Host())
    host->SyncDisplayedChargeCountForItemID(purchaseItemID);
}

// The tap sound is a call into the host, so the popup's survival is checked before Dismiss is
// called on it.
void Controller_ZVM_Booster_Refill_Popup::OnExitButtonPressed() {
  eng::ObjPtr<Controller_ZVM_Booster_Refill_Popup> self(this);
  if (auto* host = controller_zvm_booster_refill_popup::Host()) host->PlayButtonShortTapSound();
  if (self) Dismiss();
}

bool Controller_ZVM_Booster_Refill_Popup::HandleBackButtonPressed() {
  OnExitButtonPressed();
  // Returned without touching a member, as the popup may already be gone. The back button thus
  // acts just like the close button, sound included.
  return true;
}

// Starts the music that ViewWillBeShown paused, plays the closing sound and hands the popup to the
// UI manager. Music and sound come first because the popup may not outlive DismissView. Without a
// UI manager the view stays up.
void Controller_ZVM_Booster_Refill_Popup::Dismiss() {
  eng::ObjPtr<Controller_ZVM_Booster_Refill_Popup> self(this);
  if (auto* music = KVX::Audio::KVXMusicManager::instance().Get()) music->PlayMusic(true, false);
  if (auto* host = controller_zvm_booster_refill_popup::Host()) host->PlayWindowOutSound();
  if (!self) return;
  if (auto* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

void Controller_ZVM_Booster_Refill_Popup::SetCanvasGroupInteractable(bool interactable) {
  if (canvasGroup) canvasGroup->SetInteractable(interactable);
}

// The pause here is undone in Dismiss, not in ViewWillBeDismissed, so code that takes the popup
// down without Dismiss must restart the music itself.
void Controller_ZVM_Booster_Refill_Popup::ViewWillBeShown() {
  eng::ObjPtr<Controller_ZVM_Booster_Refill_Popup> self(this);
  if (auto* host = controller_zvm_booster_refill_popup::Host()) host->PlayWindowInSound();
  if (auto* music = KVX::Audio::KVXMusicManager::instance().Get()) music->PauseMusic(true);
  if (!self) return;
  // Fetched again, not kept from above: the calls in between may have changed which host is
  // installed.
  if (auto* host = controller_zvm_booster_refill_popup::Host())
    host->ShowInventoryHeaderForPopup(this);
}

void Controller_ZVM_Booster_Refill_Popup::ViewWillBeDismissed() {
  // Input goes off before anything else, so the buttons take no second press while the popup is
  // closing.
  SetCanvasGroupInteractable(false);
  if (auto* host = controller_zvm_booster_refill_popup::Host())
    host->DismissInventoryHeaderForPopup(this);
}

void Controller_ZVM_Booster_Refill_Popup::ViewWasDismissed() {
  // Each popup serves one showing: the scene object goes once the view is dismissed, so an opener
  // must not keep a plain pointer beyond that.
  eng::Destroy(GetSceneObject());
}

const KVX::KVXPresentationParams* Controller_ZVM_Booster_Refill_Popup::GetPresentationParams() {
  Elements_ZVM_Booster_Refill_Popup* current = currentlyDisplayedElement();
  // Null when no layout is displayed, as in GetPresentationTarget, so callers have to cope with
  // that.
  return current != nullptr ? current->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Booster_Refill_Popup::GetPresentationTarget() {
  Elements_ZVM_Booster_Refill_Popup* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationTarget() : nullptr;
}

void Controller_ZVM_Booster_Refill_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Booster_Refill_Popup>::RemapReferences(remap);
  remap.Remap(canvasGroup);
}

}  // namespace ZVM::Progression::Inventory
