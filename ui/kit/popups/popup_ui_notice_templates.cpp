/*
 * Builds the object tree of the notice popup and links the picture, message and toggle to the
 * fields that OnEnter fills. The close button is wired here, while the toggle gets its listener
 * from the popup itself on entry.
 */
#include "ui/kit/popups/popup_ui_notice_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/popups/popup_ui_notice.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

namespace notice_popup_templates_detail {

// The button takes the same way as the back key, so the popup base's back handling runs before the
// removal.
void Close(::UI::Popup::Popup_UI_Notice& popup) {
  popup.OnBackButton();
}

}  // namespace notice_popup_templates_detail

eng::SceneObject* NoticePopup() {
  namespace detail = notice_popup_templates_detail;
  using ::UI::Popup::Popup_UI_Notice;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, NoticePopupName);
  auto* popup = root->AddComponent<Popup_UI_Notice>();
  popup->_URLImg =
      UiBuilder::Node(root, "Picture", {0, 300}, {600, 400})->AddComponent<eng::Image>();
  popup->_Description =
      UiBuilder::Node(root, "Description", {0, -20}, {700, 200})->AddComponent<eng::Label>();
  eng::SceneObject* toggle = UiBuilder::Node(root, "Toggle_NotToday", {0, -250}, {500, 80});
  toggle->AddComponent<eng::Image>();
  popup->_Toggle = toggle->AddComponent<eng::Toggle>();
  eng::SceneObject* close = UiBuilder::Node(root, "Button_Notice_Close", {420, 620}, {110, 110});
  close->AddComponent<eng::Image>();
  // The listener outlives this function, so it captures a handle and looks the popup up at each
  // press.
  const eng::ObjPtr<Popup_UI_Notice> held(popup);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup_UI_Notice* live = held.Get()) detail::Close(*live);
  });
  return root;
}

}  // namespace Corvel::UI::Templates
