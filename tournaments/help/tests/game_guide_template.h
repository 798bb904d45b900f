// The game guide's template for the help tests: a stretched popup with the title, a
// horizontal page list filling it (scroll area, content, snapping pages with a pagination
// group), a hidden page-dot template, and the next, last-page and tutorial buttons.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/snap_page_view.h"
#include "engine/ui/toggle.h"
#include "tournaments/help/popup_ui_game_guide.h"

namespace game_guide_template {

// Anchors at opposite corners with a zero size make the rectangle exactly as large as its parent.
// An existing LayoutRect is reused, so it can be called on an object that already has one.
inline eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

// Returns the scene object, not its button component, because the guide's fields hold objects it
// can show and hide. Anchored at the parent's bottom centre, 200 by 100 with its centre 100 up, it
// covers heights 50 to 150. Buttons made here share that one rectangle, so tell them apart by name
// or field, not by position.
inline eng::SceneObject* Button(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 100}, {200, 100});
  object->AddComponent<eng::Button>();
  return object;
}

inline eng::SceneObject* Build() {
  eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Game_Guide");
  Stretch(root);
  auto* guide = root->AddComponent<Corvel::UI::Popup_UI_Game_Guide>();
  guide->_textTitle = eng::SceneObject::Create("Title", root)->AddComponent<eng::Label>();
  eng::SceneObject* area = eng::SceneObject::Create("GuideScroll", root);
  Stretch(area);
  area->AddComponent<eng::Image>();
  auto* scroll = area->AddComponent<eng::ScrollView>();
  scroll->SetVertical(false);
  // The content starts at the size of the scroll area and without any pages.
  scroll->SetContent(Stretch(eng::SceneObject::Create("Content", area)));
  guide->_scrollRect = scroll;
  auto* snap = area->AddComponent<eng::SnapPageView>();
  guide->_scrollSnap = snap;
  eng::SceneObject* dots = eng::SceneObject::Create("Pagination", root);
  snap->SetPagination(dots->AddComponent<eng::ToggleGroup>());
  eng::SceneObject* dot = eng::SceneObject::Create("PageDot", root);
  dot->AddComponent<eng::Toggle>();
  // The dot is a pattern for the page dots, so it stays hidden. It sits under the root and not
  // under Pagination, which keeps it from being a child of the group's object.
  dot->SetActive(false);
  guide->_paginationPrefab = dot->GetComponent<eng::Toggle>();
  guide->_buttonNextPage = Button("Next", root);
  guide->_buttonLastPage = Button("Last", root);
  guide->TutorialButton = Button("Tutorial", root);
  return root;
}

}  // namespace game_guide_template
