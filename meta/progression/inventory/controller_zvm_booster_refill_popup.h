// The booster refill popup: offers a number of one item for a price (header, body, quantity,
// price, the item's icon) with a close and a purchase button. It buys nothing itself: the
// opener registers purchase callbacks, buys when the button is pressed and, on success, calls
// OnPurchaseSuccessful, which flies the icons out of the preview image and closes. While it
// shows, the music is paused (faded) and the shell may show its inventory header.
//
//   auto* popup = ui->InstantiateMultiLayoutUI(popupTemplate);
//   popup->SetupForItemPurchase(boosterId, 3, 150);
//   popup->AddOnPurchaseListener([popup] { if (TryBuy()) popup->OnPurchaseSuccessful(); });
//   ui->ShowView(popup);
//
// An item that does not resolve shows no icon and flies none. Callbacks may destroy the popup.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class CanvasGroup;
class Image;
class Label;
class Sprite;
}  // namespace eng

namespace KVX {
class KVXButton;
}

namespace ZVM::Progression::Inventory {

class Elements_ZVM_Booster_Refill_Popup
    : public eng::Cloneable<Elements_ZVM_Booster_Refill_Popup, KVX::KVXMultiLayoutElementBase> {
 public:
  void SetDismissButtonCallback(std::function<void()> action);
  void SetPurchaseButtonCallback(std::function<void()> action);
  void SetHeaderText(const std::string& text);
  void SetBodyText(const std::string& text);
  void SetQuantityText(const std::string& text);
  void SetPriceText(const std::string& text);
  // None hides the preview image.
  void SetItemSprite(std::shared_ptr<eng::Sprite> sprite);
  eng::Image* GetPreviewImageTarget() const { return previewPowerUpViewImage.Get(); }

  eng::ObjPtr<eng::Label> headerText, bodyText, quantityText, priceText;
  eng::ObjPtr<KVX::KVXButton> closeButton, purchaseButton;
  eng::ObjPtr<eng::Image> previewPowerUpViewImage;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Booster_Refill_Popup
    : public eng::Cloneable<Controller_ZVM_Booster_Refill_Popup,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Booster_Refill_Popup>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  static constexpr const char* POPUP_NAME_FOR_ANALYTICS = "BoosterRefill";

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void DoFirstUpdate() override {}

  void SetupForItemPurchase(int32_t itemID, int32_t quantity, int32_t price);
  void AddOnPurchaseListener(std::function<void()> callback);
  // Every purchase callback, in the order added, after the tap sound.
  void OnPurchaseButtonPressed();
  void OnPurchaseSuccessful();
  void OnExitButtonPressed();
  void Dismiss();
  void SetCanvasGroupInteractable(bool interactable);

  virtual std::string GetPopupNameForAnalytics() const { return POPUP_NAME_FOR_ANALYTICS; }
  virtual std::string GetHeaderTextForItemID(int32_t itemID) const;
  virtual std::string GetBodyTextForItemID(int32_t itemID) const;
  virtual void OnPurchaseAnimationCompleted();
  virtual eng::Vector3 GetCollectEndPosForItemID(int32_t itemID) const {
    (void)itemID;
    return eng::Vector3(0.0f, 0.0f, 0.0f);
  }

  void ViewWillBeShown() override;
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return false; }

  eng::ObjPtr<eng::CanvasGroup> canvasGroup;
  std::vector<std::function<void()>> onPurchaseEvent;
  int32_t purchaseItemID = -1;
  int32_t purchaseQuantity = 0;
  std::string multiplesPrefix = "<b>\xC3\x97</b>";

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Progression::Inventory
