// Screen templates as code builds them. A multi-layout screen's template is its controller on
// a root covering its parent, with one layout for every device waiting switched off under
// "Layouts" (covering the root too): the controller shows a copy of it. The pieces a layout is
// made of are placed at their own share of the layout, so that a touch at a piece's centre
// lands on that piece whatever the screen's size.
#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "framework/ui/widgets/kvx_button.h"

namespace KVX {

template <class Controller, class Elements>
struct KVXLayoutTemplate {
  eng::SceneObject* root = nullptr;
  Controller* controller = nullptr;
  Elements* layout = nullptr;
  // The layout's own object.
  eng::SceneObject* object = nullptr;
};

template <class Controller, class Elements>
KVXLayoutTemplate<Controller, Elements> MakeLayoutTemplate(const std::string& name) {
  KVXLayoutTemplate<Controller, Elements> made;
  made.root = eng::UiBuilder::Stretched(nullptr, name);
  made.controller = made.root->template AddComponent<Controller>();
  eng::SceneObject* layouts = eng::UiBuilder::Stretched(made.root, "Layouts");
  layouts->SetActive(false);
  made.object = eng::UiBuilder::Stretched(layouts, "Any");
  made.layout = made.object->template AddComponent<Elements>();
  made.controller->layoutPrefabs.emplace_back(made.layout);
  return made;
}

// The share of the parent centred at (x, y) of the parent's unit square, w and h wide and high
// (as shares too).
inline eng::UiAnchors LayoutShare(float x, float y, float w, float h) {
  return eng::UiAnchors::Span({x - w / 2, y - h / 2}, {x + w / 2, y + h / 2});
}

// A child at its share of the parent.
inline eng::SceneObject* SharedNode(eng::SceneObject* parent, const std::string& name, float x,
                                    float y, float w, float h) {
  return eng::UiBuilder::Node(parent, name, {0, 0}, {0, 0}, LayoutShare(x, y, w, h));
}

// A label at its share of the parent.
inline eng::Label* SharedText(eng::SceneObject* parent, const std::string& name, float x, float y,
                              float w = 0.8f, float h = 0.06f) {
  return SharedNode(parent, name, x, y, w, h)->AddComponent<eng::Label>();
}

// A button of type B (the engine's or a framework button) at its share of the parent, drawn by
// an image of its own, which takes the touches; framework buttons get a caption label.
template <class B = eng::Button>
B* SharedButton(eng::SceneObject* parent, const std::string& name, float x, float y, float w = 0.3f,
                float h = 0.06f) {
  eng::SceneObject* object = SharedNode(parent, name, x, y, w, h);
  auto* image = object->AddComponent<eng::Image>();
  B* button = object->AddComponent<B>();
  button->SetTargetGraphic(image);
  if constexpr (requires { button->label; }) {
    button->label = eng::UiBuilder::Stretched(object, "Caption")->AddComponent<eng::Label>();
  }
  return button;
}

}  // namespace KVX
