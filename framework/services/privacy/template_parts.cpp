/*
 * LabelIn and ButtonIn both build on Place, so the anchoring of template parts is decided in one
 * spot, and each helper returns a pointer to what it has just added to the scene.
 */
#include "framework/services/privacy/template_parts.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"

namespace ZVM::UserDataRights::template_parts {

eng::SceneObject* Place(eng::SceneObject* parent, const char* name, eng::Vector2 position,
                        eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  // With the three leading pairs all at one half, position is an offset from the parent's centre.
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     position, size);
  return object;
}

eng::Label* LabelIn(eng::SceneObject* parent, const char* name, eng::Vector2 position,
                    eng::Vector2 size) {
  return Place(parent, name, position, size)->AddComponent<eng::Label>();
}

eng::Button* ButtonIn(eng::SceneObject* parent, const char* name, eng::Vector2 position,
                      eng::Vector2 size) {
  eng::SceneObject* object = Place(parent, name, position, size);
  auto* image = object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<eng::Button>();
  // The image must exist before this call, which makes it the button's target graphic.
  button->SetTargetGraphic(image);
  return button;
}

}  // namespace ZVM::UserDataRights::template_parts
