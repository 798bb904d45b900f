// The cash lists' test set-up: a vertical recycling list (viewport, scroll view, list view
// and controller) and its cell templates, registered by name as built-in templates.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace cash_list_templates {

inline eng::Label* AddText(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

// The system resources' tooltip: a 200 x 80 bubble with its text.
inline eng::SceneObject* BuildTooltip() {
  eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
  root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                   {200, 80});
  auto* tip = root->AddComponent<Corvel::UI::Popup_UI_Tool_Tip>();
  tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
  return root;
}

// A cell template of the given height, its cell component filled by `fill`.
inline std::shared_ptr<eng::ObjectTemplate> CellTemplate(
    const std::string& name, float height, std::function<void(eng::SceneObject*)> fill) {
  eng::TemplateRegistry::Register(name, [name, height, fill] {
    eng::SceneObject* cell = eng::SceneObject::Create(name);
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, height});
    if (fill) fill(cell);
    return cell;
  });
  return std::make_shared<eng::ObjectTemplate>("Assets/UI/" + name + ".prefab", name);
}

// A vertical list from the top under parent, viewport 400 × height; Controller is added last
// (it finds the list view when created).
template <class Controller>
Controller* List(eng::SceneObject* parent, float height,
                 std::vector<std::shared_ptr<eng::ObjectTemplate>> cells) {
  eng::SceneObject* object = eng::SceneObject::Create("List", parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, height});
  object->AddComponent<eng::ScrollView>();
  auto* view = object->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  view->m_StartAnchor = InfinityScrollView::eAnchor::UpperLeft;
  view->m_Prefabs = std::move(cells);
  return object->AddComponent<Controller>();
}

// The live cells of a list by index, as their cell type.
template <class Cell>
std::vector<Cell*> LiveCells(const InfinityScrollViewController& list) {
  std::vector<Cell*> cells;
  if (!list.ScrollView()) return cells;
  for (const auto& [index, cell] : list.ScrollView()->DrawObject()) {
    if (auto* typed = dynamic_cast<Cell*>(cell.Get())) cells.push_back(typed);
  }
  return cells;
}

}  // namespace cash_list_templates
