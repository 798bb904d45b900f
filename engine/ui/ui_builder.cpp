#include "engine/ui/ui_builder.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"

namespace eng {

SceneObject* UiBuilder::Node(SceneObject* parent, const std::string& name, const Vector2& at,
                             const Vector2& size, const UiAnchors& anchors) {
  SceneObject* object = SceneObject::Create(name, parent);
  object->AddComponent<LayoutRect>()->SetLayout(anchors.min, anchors.max, anchors.pivot, at, size);
  return object;
}

SceneObject* UiBuilder::Stretched(SceneObject* parent, const std::string& name) {
  return Node(parent, name, {0, 0}, {0, 0}, UiAnchors::Span());
}

SceneObject* UiBuilder::Panel(SceneObject* parent, const std::string& name) {
  SceneObject* object = Stretched(parent, name);
  object->AddComponent<Image>();
  return object;
}

Label* UiBuilder::Text(SceneObject* parent, const std::string& name, const Vector2& at,
                       const Vector2& size, const UiAnchors& anchors) {
  return Child<Label>(parent, name, at, size, anchors);
}

eng::Button* UiBuilder::Button(SceneObject* parent, const std::string& name, const Vector2& at,
                               const Vector2& size, const UiAnchors& anchors) {
  return MakeButton(Node(parent, name, at, size, anchors));
}

eng::Button* UiBuilder::MakeButton(SceneObject* object) {
  Image* image = object->AddComponent<Image>();
  eng::Button* button = object->AddComponent<eng::Button>();
  // Set now: an object built switched off finds its graphic only when first enabled.
  button->SetTargetGraphic(image);
  return button;
}

}  // namespace eng
