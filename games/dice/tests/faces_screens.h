// The plus game's face screens for tests: the face wheel page (with a registered segment
// template), the unlock popup and the face customisation screen from their product templates,
// and the customisation's dummy die. Each is made under the given parent (none: a root of its
// own) and initialised for the layout given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "framework/ui/views/kvx_layout.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/bots/view_roll_mere_wheel.h"
#include "games/dice/screens/faces/button_roll_mere_die_face.h"
#include "games/dice/screens/faces/controller_roll_mere_customization.h"
#include "games/dice/screens/faces/controller_roll_mere_unlock_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_wheel_page.h"
#include "games/dice/screens/faces/template_roll_mere_faces.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace faces_screens {

template <class C>
C* Part(eng::SceneObject* parent, const std::string& name) {
  auto* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<C>();
}

// A face button with every part: button, value, background, wild overlay, dimmer.
inline Rollmere::Button_Roll_Mere_Die_Face* FaceButton(eng::SceneObject* parent,
                                                       const std::string& name) {
  auto* face = Part<Rollmere::Button_Roll_Mere_Die_Face>(parent, name);
  eng::SceneObject* object = face->GetSceneObject();
  face->button = object->AddComponent<eng::Button>();
  face->valueImage = Part<eng::Image>(object, "Value");
  face->backgroundImage = Part<eng::Image>(object, "Background");
  face->wildOverlayImage = Part<eng::Image>(object, "Wild");
  face->dimmerImage = Part<eng::Image>(object, "Dimmer");
  return face;
}

// A face as the wheel shows it: value, wild overlay and a fading group, no button.
inline Rollmere::Button_Roll_Mere_Die_Face* WheelFaceButton(eng::SceneObject* parent,
                                                            const std::string& name) {
  auto* face = Part<Rollmere::Button_Roll_Mere_Die_Face>(parent, name);
  face->valueImage = Part<eng::Image>(face->GetSceneObject(), "Value");
  face->wildOverlayImage = Part<eng::Image>(face->GetSceneObject(), "Wild");
  face->canvasGroup = face->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  return face;
}

// A multi-layout screen's controller on its root and its one layout, for the phone, under the
// root's inactive layouts holder; not initialised.
template <class Controller, class Elements>
struct Bare {
  Controller* controller = nullptr;
  Elements* layout = nullptr;
  eng::SceneObject* object = nullptr;  // the layout's
};

template <class Controller, class Elements>
Bare<Controller, Elements> BareScreen(const char* name, const KVX::KVXLayout& phone,
                                      eng::SceneObject* parent = nullptr) {
  auto* root = eng::SceneObject::Create(name, parent);
  root->AddComponent<eng::LayoutRect>();
  auto* layouts = eng::SceneObject::Create("Layouts", root);
  layouts->SetActive(false);
  Bare<Controller, Elements> made;
  made.controller = root->AddComponent<Controller>();
  made.layout = Part<Elements>(layouts, "Phone");
  made.layout->_layoutType = phone;
  made.object = made.layout->GetSceneObject();
  made.controller->layoutPrefabs.emplace_back(made.layout);
  return made;
}

inline constexpr const char* kWheelSegmentTemplate = "WheelPageTestSegment";

// Registers the wheel's segment template under kWheelSegmentTemplate and names it in the
// animation parameters.
inline void RegisterWheelSegment(Rollmere::Parameters_Roll_Mere_Animations& parameters) {
  parameters.wheelSegmentTemplate = kWheelSegmentTemplate;
  eng::TemplateRegistry::Register(kWheelSegmentTemplate, [] {
    auto* root = eng::SceneObject::Create("Segment");
    root->AddComponent<eng::LayoutRect>();
    auto* segment = root->AddComponent<Rollmere::Segment_Roll_Mere_Wheel>();
    segment->spokeImage = Part<eng::Image>(root, "Spoke");
    segment->highlightImage = Part<eng::Image>(root, "Highlight");
    segment->dimmerImage = Part<eng::Image>(root, "Dimmer");
    segment->dieFaceButton = WheelFaceButton(root, "Face");
    return root;
  });
}

inline void UnregisterWheelSegment() {
  eng::TemplateRegistry::Unregister(kWheelSegmentTemplate);
}

// The product template's root under the parent (none: a root of its own), its one layout
// taken for the phone layout, and the screen initialised for it and switched off.
template <class Controller>
Controller* Placed(eng::SceneObject* root, const KVX::KVXLayout& phone, eng::SceneObject* parent) {
  if (parent != nullptr) root->GetTransform()->SetParent(parent->GetTransform(), false);
  auto* templ = root->GetComponent<Controller>();
  templ->layoutPrefabs.front()->_layoutType = phone;
  templ->Init(phone, KVX::KVXLayout());
  // Switched off until shown, as the UI manager keeps the screens it makes at its first update.
  root->SetActive(false);
  return templ;
}

inline Rollmere::Controller_Roll_Mere_Wheel_Page* MakeWheelPage(
    const KVX::KVXLayout& phone, eng::SceneObject* parent = nullptr) {
  eng::SceneObject* root = Rollmere::Template_Roll_Mere_Faces::BuildWheel();
  // The hub sits below the pivot, so the pointers' and the hub's places differ.
  root->GetComponent<Rollmere::Controller_Roll_Mere_Wheel_Page>()
      ->layoutPrefabs.front()
      ->wheelCenter->GetTransform()
      ->SetLocalPosition(eng::Vector3(0, -50, 0));
  return Placed<Rollmere::Controller_Roll_Mere_Wheel_Page>(root, phone, parent);
}

inline Rollmere::Controller_Roll_Mere_Unlock_Popup* MakeUnlockPopup(
    const KVX::KVXLayout& phone, eng::SceneObject* parent = nullptr) {
  return Placed<Rollmere::Controller_Roll_Mere_Unlock_Popup>(
      Rollmere::Template_Roll_Mere_Faces::BuildUnlock(), phone, parent);
}

inline Rollmere::Controller_Roll_Mere_Customization* MakeCustomizationScreen(
    const KVX::KVXLayout& phone, eng::SceneObject* parent = nullptr) {
  return Placed<Rollmere::Controller_Roll_Mere_Customization>(
      Rollmere::Template_Roll_Mere_Faces::BuildCustomization(), phone, parent);
}

// The dummy die of the customisation's completion: four unchanged sides, three new-face and
// old-face slots, wild effects per slot, a completion clip per count of faces (0.5 s for one,
// 0.8 s for two).
struct Dummy {
  std::vector<eng::SpriteRenderer*> unchanged, fresh, old;
  std::vector<eng::SceneObject*> wild;
  eng::SceneObject* object = nullptr;
};

inline Dummy AddDummy(Rollmere::Elements_Roll_Mere_Customization* layout) {
  Dummy dummy;
  // In place of the template's own dummy die, whose slots the test does not hold.
  layout->customizedFaceSpriteRenderers.clear();
  layout->newFaceSpriteRenderers.clear();
  layout->oldFaceSpriteRenderers.clear();
  layout->customizationCompleteOptionalWildEffects.clear();
  eng::SceneObject* holder = eng::SceneObject::Create("Completion", layout->GetSceneObject());
  layout->customizationCompleteAnimation = holder->AddComponent<eng::Animation>();
  layout->singleFaceReplacementClip = std::make_shared<eng::AnimationClip>("OneFace");
  layout->singleFaceReplacementClip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                                              eng::AnimationCurve::Linear(0, 0, 0.5f, 1));
  layout->twoFaceReplacementClip = std::make_shared<eng::AnimationClip>("TwoFaces");
  layout->twoFaceReplacementClip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                                           eng::AnimationCurve::Linear(0, 0, 0.8f, 1));
  dummy.object = eng::SceneObject::Create("DummyDie", holder);
  layout->customizationCompleteFinalDummyObject = dummy.object;
  for (int i = 0; i < 4; ++i) {
    dummy.unchanged.push_back(
        eng::SceneObject::Create("Unchanged", dummy.object)->AddComponent<eng::SpriteRenderer>());
    layout->customizedFaceSpriteRenderers.emplace_back(dummy.unchanged.back());
  }
  for (int i = 0; i < 3; ++i) {
    dummy.fresh.push_back(
        eng::SceneObject::Create("New", dummy.object)->AddComponent<eng::SpriteRenderer>());
    layout->newFaceSpriteRenderers.emplace_back(dummy.fresh.back());
    dummy.old.push_back(
        eng::SceneObject::Create("Old", dummy.object)->AddComponent<eng::SpriteRenderer>());
    layout->oldFaceSpriteRenderers.emplace_back(dummy.old.back());
  }
  for (int i = 0; i < 4; ++i) {
    dummy.wild.push_back(eng::SceneObject::Create("Wild", dummy.object));
    layout->customizationCompleteOptionalWildEffects.emplace_back(dummy.wild.back());
  }
  return dummy;
}

}  // namespace faces_screens
