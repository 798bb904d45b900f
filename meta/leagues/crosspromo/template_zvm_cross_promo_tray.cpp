#include "meta/leagues/crosspromo/template_zvm_cross_promo_tray.h"

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_builder.h"
#include "framework/ui/views/kvx_layout_template.h"
#include "meta/leagues/crosspromo/controller_zvm_cross_promo_tray.h"
#include "meta/leagues/crosspromo/elements_zvm_cross_promo_tray.h"

namespace ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray {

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
  tray->trayButtonsLayoutGroup =
      eng::UiBuilder::Stretched(content, "Buttons")->AddComponent<eng::HorizontalLayoutGroup>();
  return made.root;
}

void Register() {
  eng::AssetRegistry::RegisterTemplate(Name, [] { return Build(); });
}

}  // namespace ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray
