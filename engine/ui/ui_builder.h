// Building blocks for code that builds a screen's object tree: child objects with a layout
// rectangle placed in their parent, and such objects carrying a label, a button, an input field
// or a panel.
//
// Placement follows LayoutRect: `at` is the pivot's offset from the anchors' reference point
// and `size` the size delta. The anchors default to a point at the parent's centre with the
// pivot there too, so `at` is the offset from the parent's centre and `size` the object's size.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace eng {

class Label;

// Where a built rectangle hangs in its parent: its anchors (points in the parent's unit
// square) and its pivot (a point in its own unit square).
struct UiAnchors {
  Vector2 min{0.5f, 0.5f};
  Vector2 max{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};

  // Anchored at the parent's centre, pivot at the rectangle's centre.
  static UiAnchors Centred() { return {}; }
  // Anchored at one point of the parent's unit square, pivot at the rectangle's centre.
  static UiAnchors Point(const Vector2& point) { return {point, point, {0.5f, 0.5f}}; }
  // Stretched over the box between two points of the parent's unit square (the whole parent
  // with the defaults), pivot at the rectangle's centre.
  static UiAnchors Span(const Vector2& from = {0, 0}, const Vector2& to = {1, 1}) {
    return {from, to, {0.5f, 0.5f}};
  }
};

class UiBuilder {
 public:
  // A child object (a root when parent is nullptr) with a layout rectangle placed as above.
  static SceneObject* Node(SceneObject* parent, const std::string& name, const Vector2& at,
                           const Vector2& size, const UiAnchors& anchors = UiAnchors::Centred());
  // A child object covering its parent exactly.
  static SceneObject* Stretched(SceneObject* parent, const std::string& name);
  // A child covering its parent with an image, which takes the touches that land on it (a
  // popup's root blocks what lies behind it so).
  static SceneObject* Panel(SceneObject* parent, const std::string& name);
  // A placed child with a component of type T.
  template <class T>
  static T* Child(SceneObject* parent, const std::string& name, const Vector2& at,
                  const Vector2& size, const UiAnchors& anchors = UiAnchors::Centred()) {
    return Node(parent, name, at, size, anchors)->AddComponent<T>();
  }
  // A placed child with a label.
  static eng::Label* Text(SceneObject* parent, const std::string& name, const Vector2& at,
                          const Vector2& size, const UiAnchors& anchors = UiAnchors::Centred());
  // A placed child with an image and a button, whose target graphic is that image.
  static eng::Button* Button(SceneObject* parent, const std::string& name, const Vector2& at,
                             const Vector2& size, const UiAnchors& anchors = UiAnchors::Centred());
  // The same, its click running on_click.
  template <std::invocable OnClick>
  static eng::Button* Button(SceneObject* parent, const std::string& name, const Vector2& at,
                             const Vector2& size, OnClick on_click,
                             const UiAnchors& anchors = UiAnchors::Centred()) {
    eng::Button* button = Button(parent, name, at, size, anchors);
    button->OnClick().AddListener(std::move(on_click));
    return button;
  }
  // A placed input field of type Field on an image, showing its text in a child "Text" of the
  // same size.
  template <class Field>
  static Field* InputField(SceneObject* parent, const std::string& name, const Vector2& at,
                           const Vector2& size, const UiAnchors& anchors = UiAnchors::Centred()) {
    SceneObject* object = Node(parent, name, at, size, anchors);
    object->AddComponent<Image>();
    auto* field = object->AddComponent<Field>();
    field->SetTextComponent(Text(object, "Text", {0, 0}, size));
    return field;
  }
  // Makes an existing object a button: an image, then the button drawn by it.
  static eng::Button* MakeButton(SceneObject* object);
};

}  // namespace eng
