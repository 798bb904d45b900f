// Toast templates as the shell's toast tests build them: layouts of a clickable strip with a
// label and an icon, and the events playfield button's toast with a portrait and a landscape
// layout, each with a left and a right side, over a hub that shows the button.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/shell/popups/controller_zvm_playfield_button_toast.h"
#include "meta/shell/popups/controller_zvm_toast.h"

namespace toast_test_scene {

inline eng::LayoutRect* Rect(eng::SceneObject* parent, const char* name, eng::Vector2 size) {
  auto* rect = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  return rect;
}

// One toast layout: a clickable strip (faded as a group) holding a label and an icon.
template <class ElementsT>
ElementsT* BuildLayout(eng::SceneObject* parent, KVX::KVXLayout layout) {
  eng::SceneObject* object = Rect(parent, "Toast", {1080, 200})->GetSceneObject();
  auto* elements = object->AddComponent<ElementsT>();
  elements->_layoutType = layout;
  eng::SceneObject* strip = Rect(object, "Clickable", {900, 160})->GetSceneObject();
  strip->AddComponent<eng::CanvasGroup>();
  elements->clickableArea = strip->AddComponent<KVX::KVXTMPButton>();
  elements->clickableArea->SetTargetGraphic(strip->AddComponent<eng::Image>());
  elements->toastLabel =
      Rect(strip, "Label", {600, 80})->GetSceneObject()->AddComponent<eng::Label>();
  eng::SceneObject* icon = Rect(strip, "Icon", {80, 80})->GetSceneObject();
  elements->toastIcon = icon->AddComponent<eng::RawImage>();
  elements->toastIconLayout = icon->AddComponent<eng::LayoutElement>();
  elements->toastIconLayout->SetPreferredHeight(40);
  return elements;
}

const KVX::KVXLayout kAnyPhone(KVX::KVXLayout::LayoutDevices::Phone,
                               KVX::KVXLayout::LayoutOrientations::Any,
                               KVX::KVXLayout::LayoutAspectRatios::Any);
const KVX::KVXLayout kPortrait(KVX::KVXLayout::LayoutDevices::Phone,
                               KVX::KVXLayout::LayoutOrientations::Portrait,
                               KVX::KVXLayout::LayoutAspectRatios::Any);
const KVX::KVXLayout kLandscape(KVX::KVXLayout::LayoutDevices::Phone,
                                KVX::KVXLayout::LayoutOrientations::Landscape,
                                KVX::KVXLayout::LayoutAspectRatios::Any);

// An inactive toast template with one layout of each given kind.
template <class ControllerT = ZVM::Shell::Controller_ZVM_Toast,
          class ElementsT = ZVM::Shell::Elements_ZVM_Toast>
ControllerT* BuildTemplate(std::vector<KVX::KVXLayout> layouts = {kAnyPhone}) {
  eng::SceneObject* root = eng::SceneObject::Create("ToastTemplate");
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>();
  auto* controller = root->AddComponent<ControllerT>();
  controller->_tweenDuration = 0.3f;
  for (const KVX::KVXLayout& layout : layouts)
    controller->layoutPrefabs.emplace_back(BuildLayout<ElementsT>(root, layout));
  return controller;
}

// A hub that shows the playfield button, on the side it is told.
class ShowingHub : public ZVM::Events::Manager_ZVM_Events_Hub {
 public:
  bool ShouldShowPlayfieldButton() override { return true; }
  bool ShouldShowPlayfieldButtonOnRight(const KVX::KVXLayout&, bool) override { return onRight; }
  bool onRight = true;
};

// The hub's playfield button under `parent`, showing its one portrait layout.
inline ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button* ShowPortraitButton(
    ZVM::Events::Manager_ZVM_Events_Hub* hub, eng::SceneObject* parent) {
  eng::SceneObject* templates = eng::SceneObject::Create("ButtonTemplates");
  templates->SetActive(false);
  auto* button = eng::SceneObject::Create("Button", parent)
                     ->AddComponent<ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button>();
  auto* buttonLayout = eng::SceneObject::Create("Portrait", templates)
                           ->AddComponent<ZVM::Events::UI::Elements_ZVM_Events_Playfield_Button>();
  buttonLayout->_layoutType = kPortrait;
  buttonLayout->buttonRoot = Rect(buttonLayout->GetSceneObject(), "Root", {100, 100});
  button->layoutPrefabs.emplace_back(buttonLayout);
  button->Init(kPortrait, KVX::KVXLayout());
  hub->eventsPlayfieldButton = button;
  return button;
}

// The playfield button's toast template: a portrait and a landscape layout with both sides.
inline ZVM::Shell::Controller_ZVM_Playfield_Button_Toast* BuildPlayfieldToastTemplate() {
  auto* playfieldTemplate =
      BuildTemplate<ZVM::Shell::Controller_ZVM_Playfield_Button_Toast,
                    ZVM::Shell::Element_ZVM_Event_Playfield_Button_Toast>({kPortrait, kLandscape});
  for (const auto& layout : playfieldTemplate->layoutPrefabs) {
    auto* element =
        static_cast<ZVM::Shell::Element_ZVM_Event_Playfield_Button_Toast*>(layout.Get());
    element->leftPosition = Rect(element->GetSceneObject(), "Left", {300, 80});
    element->rightPosition = Rect(element->GetSceneObject(), "Right", {300, 80});
  }
  return playfieldTemplate;
}

}  // namespace toast_test_scene
