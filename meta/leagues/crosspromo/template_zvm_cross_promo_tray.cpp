/*
 * Builds two object trees in code and registers a factory for each one. Both put promotion buttons
 * in a row through PromoButton, which also sets the button fields that the rest of the code reads.
 * The results tree holds four inactive strips under one root; the tray on that root later makes
 * working copies of the strips it needs, so what is set here is the starting state of those
 * copies. Values on the tray itself, such as the bounce settings, are handed to a copy when it is
 * made.
 */
#include "meta/leagues/crosspromo/template_zvm_cross_promo_tray.h"

#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "framework/ui/views/kvx_layout_template.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/crosspromo/button_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/controller_zvm_cross_promo_tray.h"
#include "meta/leagues/crosspromo/elements_zvm_cross_promo_tray.h"
#include "meta/leagues/crosspromo/tray_zvm_cross_promo_result_screen.h"

namespace ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray {

namespace {

// The picture and the row are sized from this: a picture of 180 by 140, and a results row of 3 x
// 200 = 600.
constexpr float kButtonSize = 200.0f;

// A promotion button of the row: the pressable picture with its title under it. It stays hidden
// until the manager has a promotion for its tag.
UI::Button_ZVM_Cross_Promo* PromoButton(eng::SceneObject* row, const std::string& tag) {
  eng::SceneObject* object =
      eng::UiBuilder::Node(row, "CrossPromo_" + tag, {0, 0}, {kButtonSize, kButtonSize});
  auto* promo = object->AddComponent<UI::Button_ZVM_Cross_Promo>();
  // The results strip's Init puts its own prefix before this, so "tray0" stays as it is in the
  // toolbar tray and becomes "results-tray0" on the results screen.
  promo->crossPromoTag = tag;
  promo->button = object->AddComponent<KVX::KVXTMPButton>();
  promo->button->SetTargetGraphic(object->AddComponent<eng::Image>());
  promo->image =
      eng::UiBuilder::Node(object, "Image", {0, 20}, {kButtonSize - 20, kButtonSize - 60})
          ->AddComponent<eng::RawImage>();
  promo->button->label = eng::UiBuilder::Text(object, "Title", {0, -80}, {kButtonSize, 40});
  return promo;
}

// One results variant: the strip's background, the touch catcher used while its buttons
// bounce, the scrolling row of buttons and the page markers; a template, kept hidden.
Element_ZVM_Cross_Promo_Tray_Scrolling_Results* ResultsVariant(eng::SceneObject* parent,
                                                               const std::string& name) {
  eng::SceneObject* object =
      eng::UiBuilder::Node(parent, name, {0, 0}, {0, 160}, eng::UiAnchors::Span({0, 0}, {1, 0}));
  object->SetActive(false);
  object->AddComponent<eng::CanvasGroup>();
  auto* tray = object->AddComponent<Element_ZVM_Cross_Promo_Tray_Scrolling_Results>();
  tray->trayRootContainer = eng::LayoutRect::Of(object);
  // The strip is 160 tall, so 400 down takes it fully out of its opened place. The opened place is
  // only a start value, as UpdateTrayOpenedPosition sets it again on the visible copy.
  tray->closedPosition = eng::Vector2(0.0f, -400.0f);
  tray->openedPosition = eng::Vector2(0.0f, 0.0f);
  tray->trayBackground = eng::UiBuilder::Stretched(object, "Background");
  tray->trayBackgroundImg = tray->trayBackground->AddComponent<eng::Image>();
  eng::SceneObject* content = eng::UiBuilder::Stretched(object, "Content");
  tray->trayContentContainer = content;
  tray->trayContentRect = eng::LayoutRect::Of(content);
  eng::SceneObject* scroll = eng::UiBuilder::Stretched(content, "Scroll");
  auto* view = scroll->AddComponent<eng::ScrollView>();
  view->SetHorizontal(true);
  view->SetVertical(false);
  // The opening scroll starts a quarter of this width to the left, so a row of 600 starts at -150.
  eng::SceneObject* row =
      eng::UiBuilder::Node(scroll, "Row", {0, 0}, {kButtonSize * kResultsButtons, 160});
  view->SetContent(eng::LayoutRect::Of(row));
  tray->scrollView = view;
  tray->scrollingContent = eng::LayoutRect::Of(row);
  tray->trayButtonsLayoutGroup = row->AddComponent<eng::HorizontalLayoutGroup>();
  for (int i = 0; i < kResultsButtons; ++i)
    tray->crossPromoButtons.emplace_back(PromoButton(row, "tray" + std::to_string(i)));
  // Init drops pipParent when this is false, so the markers below depend on it.
  tray->pipsEnabled = true;
  tray->pipParent = eng::UiBuilder::Node(object, "Pips", {0, -70}, {120, 20});
  // The markers sit at -40, 0 and 40, centred on their parent.
  for (int i = 0; i < 3; ++i) {
    eng::UiBuilder::Node(tray->pipParent.Get(), "Pip_" + std::to_string(i),
                         {static_cast<float>(i - 1) * 40.0f, 0}, {16, 16})
        ->AddComponent<eng::Image>();
  }
  // Over everything, off but while the buttons bounce: a touch then is reported, not passed on.
  eng::SceneObject* blocker = eng::UiBuilder::Stretched(object, "InputBlocker");
  tray->inputBlocker = blocker->AddComponent<KVX::KVXNonDrawableGraphic>();
  // Init looks for this Button on the blocker's object and binds the touch report to it; without
  // it a touch during the bounce would go unreported.
  blocker->AddComponent<eng::Button>()->SetTargetGraphic(tray->inputBlocker.Get());
  tray->inputBlocker->SetEnabled(false);
  return tray;
}

}  // namespace

// The layout's fields are wired by hand after the helper has made the controller and layout pair.
// The caller gets made.root, while the visible nodes hang under made.object.
eng::SceneObject* Build() {
  auto made =
      KVX::MakeLayoutTemplate<Controller_ZVM_Cross_Promo_Tray, UI::Elements_ZVM_Cross_Promo_Tray>(
          "CrossPromoTray");
  UI::Elements_ZVM_Cross_Promo_Tray* tray = made.layout;
  eng::SceneObject* container = KVX::SharedNode(made.object, "Tray", 0.5f, 0.15f, 1.0f, 0.1f);
  tray->trayRootContainer = eng::LayoutRect::Of(container);
  // Closed below the screen's bottom edge, opened just above the toolbar.
  tray->closedPosition = eng::Vector2(0.0f, -400.0f);
  tray->openedPosition = eng::Vector2(0.0f, 0.0f);
  eng::SceneObject* content = eng::UiBuilder::Stretched(container, "Content");
  content->AddComponent<eng::Image>();
  tray->trayContentContainer = content;
  tray->trayContentRect = eng::LayoutRect::Of(content);
  eng::SceneObject* buttons = eng::UiBuilder::Stretched(content, "Buttons");
  tray->trayButtonsLayoutGroup = buttons->AddComponent<eng::HorizontalLayoutGroup>();
  for (int i = 0; i < kTrayButtons; ++i)
    tray->crossPromoButtons.emplace_back(PromoButton(buttons, "tray" + std::to_string(i)));
  return made.root;
}

eng::SceneObject* BuildResultsTray() {
  eng::SceneObject* root = eng::UiBuilder::Stretched(nullptr, "ResultsCrossPromoTray");
  auto* tray = root->AddComponent<Tray_ZVM_Cross_Promo_Result_Screen>();
  // The four strips come from the same function and differ in name alone, so a change for one
  // screen shape has to be made on the returned strip.
  tray->scrollingTrayPhonePortraitPrefab = ResultsVariant(root, "PhonePortrait");
  tray->scrollingTrayPhoneLandscapePrefab = ResultsVariant(root, "PhoneLandscape");
  tray->scrollingTrayTabletPrefab = ResultsVariant(root, "Tablet");
  tray->scrollingTrayTabletLandscapePrefab = ResultsVariant(root, "TabletLandscape");
  // Each of the first five buttons hops twice, half a second after the one before.
  tray->bounce.startAnimDelay = 0.3f;
  tray->bounce.buttonAnimHeight1 = 30.0f;
  tray->bounce.buttonAnimHeight2 = 12.0f;
  tray->bounce.buttonDropHeight = 6.0f;
  tray->bounce.buttonAnimUp1Duration = 0.2f;
  tray->bounce.buttonAnimUp2Duration = 0.15f;
  tray->bounce.buttonAnimDropDuration = 0.12f;
  // Button i starts at 0.3 + i x 0.5 seconds, so three buttons start at 0.3, 0.8 and 1.3.
  // MakeVariant copies these settings over those of the strip.
  tray->bounce.buttonAnimInBetweenDelay = 0.5f;
  return root;
}

// Nothing is built here; a tree is made when the registry calls the lambda.
void Register() {
  eng::AssetRegistry::RegisterTemplate(Name, [] { return Build(); });
  eng::AssetRegistry::RegisterTemplate(ResultsName, [] { return BuildResultsTray(); });
}

}  // namespace ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray
