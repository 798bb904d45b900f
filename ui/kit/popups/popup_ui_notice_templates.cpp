#include "ui/kit/popups/popup_ui_notice_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "ui/kit/popups/popup_ui_notice.h"

namespace Corvel::UI::Templates {

namespace notice_popup_templates_detail {

eng::SceneObject* Sized(const std::string& name, eng::SceneObject* parent, eng::Vector2 at,
                        eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

void Close(::UI::Popup::Popup_UI_Notice& popup) {
  popup.OnBackButton();
}

}  // namespace notice_popup_templates_detail

eng::SceneObject* NoticePopup() {
  namespace detail = notice_popup_templates_detail;
  using ::UI::Popup::Popup_UI_Notice;
  eng::SceneObject* root = eng::SceneObject::Create(NoticePopupName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Popup_UI_Notice>();
  popup->_URLImg = detail::Sized("Picture", root, {0, 300}, {600, 400})->AddComponent<eng::Image>();
  popup->_Description =
      detail::Sized("Description", root, {0, -20}, {700, 200})->AddComponent<eng::Label>();
  eng::SceneObject* toggle = detail::Sized("Toggle_NotToday", root, {0, -250}, {500, 80});
  toggle->AddComponent<eng::Image>();
  popup->_Toggle = toggle->AddComponent<eng::Toggle>();
  eng::SceneObject* close = detail::Sized("Button_Notice_Close", root, {420, 620}, {110, 110});
  close->AddComponent<eng::Image>();
  const eng::ObjPtr<Popup_UI_Notice> held(popup);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup_UI_Notice* live = held.Get()) detail::Close(*live);
  });
  return root;
}

}  // namespace Corvel::UI::Templates
