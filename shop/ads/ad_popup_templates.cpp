/*
 * Builds the three advert popups as object trees in code. Each builder makes a parentless panel
 * under its resource name, adds the popup component, hangs texts and buttons below it and returns
 * the root. Widgets the popup has to reach are stored in its fields here, so a new one must be
 * both created and assigned.
 */
#include "shop/ads/ad_popup_templates.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "shop/ads/popup_ui_advertisement.h"
#include "shop/ads/popup_ui_waiting_advertisement.h"
#include "shop/ads/popup_ui_waiting_interstiital.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::UI::Popup::Templates {

using eng::UiBuilder;
using UI::Templates::CloseButton;
using UI::Templates::FixedText;

eng::SceneObject* Advertisement() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, AdvertisementName);
  auto* popup = root->AddComponent<Popup_UI_Advertisement>();
  FixedText(root, "Text_Title", {0, 400}, {700, 100}, "Free reward");
  FixedText(root, "Text_Desc", {0, 260}, {700, 120}, "Watch a short video to get your reward.");
  eng::SceneObject* amount = UiBuilder::Node(root, "Amount", {0, 100}, {400, 100});
  // The currency component draws through its own icon and text children, so both are assigned
  // before the popup receives it.
  auto* currency = amount->AddComponent<UIKit::Amount_UI_Currency>();
  currency->Icon = UiBuilder::Child<eng::Image>(amount, "Icon", {-150, 0}, {80, 80});
  currency->Text = UiBuilder::Text(amount, "Text", {40, 0}, {300, 100});
  popup->CurrencyAmount = currency;
  // The popup binds its own press to the button.
  popup->ShowRewardedAdButton = UiBuilder::Button(root, "Button_Watch_Ad", {0, -120}, {500, 110});
  // The label is a child of the button with the same size, so it covers the button and moves with
  // it.
  FixedText(popup->ShowRewardedAdButton->GetSceneObject(), "Text", {0, 0}, {500, 110},
            "Watch video");
  CloseButton(root, popup, {320, 480});
  return root;
}

eng::SceneObject* WaitingAdvertisement() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, WaitingAdvertisementName);
  auto* popup = root->AddComponent<Popup_UI_Waiting_Advertisement>();
  FixedText(root, "Text_Title", {0, 400}, {700, 100}, "Loading video");
  // The countdown and description are handed to the popup to fill, unlike the fixed title.
  popup->CountText = UiBuilder::Text(root, "Text_Count", {0, 20}, {300, 100});
  popup->DescText = UiBuilder::Text(root, "Text_Desc", {0, -120}, {700, 150});
  // The failure's picture carries the close button: the popup can be closed only once it has
  // failed (a watched advert closes it by itself), so the button shows only then.
  eng::SceneObject* failure = UiBuilder::Node(root, "PlayImage", {0, 0}, {800, 1000});
  UiBuilder::Node(failure, "Picture", {0, 180}, {200, 200})->AddComponent<eng::Image>();
  UI::Templates::BoundButton(failure, "Button_Close", {320, 480}, {110, 110}, popup,
                             &Popup_UI_Waiting_Advertisement::OnClickClose);
  // Hidden after its children are attached. An inactive parent hides them too, so activating
  // PlayImage alone brings up picture and button together.
  failure->SetActive(false);
  popup->PlayImage = failure;
  return root;
}

eng::SceneObject* WaitingInterstitial() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, WaitingInterstitialName);
  // This popup gets no widget references and no close button from its template.
  root->AddComponent<Popup_UI_Waiting_Interstiital>();
  FixedText(root, "Text_Desc", {0, 0}, {700, 120}, "An advert will start shortly.");
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
