// The templates every window-stack test registers: "g-uiroot" (the root with a camera, the
// event system and one canvas per layer: 0, 1, 2 and the system layer 100) and "g-canvas".
// The fixture's own registration function is handed in, so each fixture keeps its map.
#pragma once

#include <string>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rect.h"

namespace window_root_templates {

template <class AddTemplate>
void AddWindowRootTemplates(AddTemplate&& add) {
  add("g-uiroot", "UIRoot", [] {
    eng::SceneObject* root = eng::SceneObject::Create("UIRoot");
    eng::SceneObject::Create("UICamera", root)->AddComponent<eng::Camera>();
    eng::SceneObject::Create("EventSystem", root)->AddComponent<eng::EventSystem>();
    for (int layer : {0, 1, 2, 100}) {
      eng::SceneObject* canvas = eng::SceneObject::Create("Canvas_" + std::to_string(layer), root);
      canvas->AddComponent<eng::LayoutRect>();
      canvas->AddComponent<eng::Canvas>()->SetSortingOrder(layer);
    }
    return root;
  });
  add("g-canvas", "Canvas", [] {
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::LayoutRect>();
    canvas->AddComponent<eng::Canvas>();
    return canvas;
  });
}

}  // namespace window_root_templates
