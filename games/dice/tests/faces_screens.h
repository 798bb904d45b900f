// The plus game's face screens for tests, built the way their templates are, one layout each:
// the face wheel page (with its registered segment template), the unlock popup and the face
// customisation screen (rows of eight face buttons, the largest die), and the customisation's
// dummy die. Each is made under the given parent (none: a root of its own) and initialised.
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

inline Rollmere::Controller_Roll_Mere_Wheel_Page* MakeWheelPage(
    const KVX::KVXLayout& phone, eng::SceneObject* parent = nullptr) {
  const auto [templ, layout, object] =
      BareScreen<Rollmere::Controller_Roll_Mere_Wheel_Page,
                 Rollmere::Elements_Roll_Mere_Wheel_Page>("WheelPage", phone, parent);
  layout->wheelPivot = Part<eng::LayoutRect>(object, "Pivot")->GetTransform();
  auto* spinMode = eng::SceneObject::Create("SpinMode", object);
  auto* claim = eng::SceneObject::Create("Claim", object);
  auto* ftue = eng::SceneObject::Create("FtueButtons", object);
  layout->wheelSpinModeTransforms.emplace_back(spinMode);
  layout->diceFaceClaimTransforms.emplace_back(claim);
  layout->ftueButtonTransforms.emplace_back(ftue);
  layout->keepOneButton = Part<eng::Button>(claim, "KeepOne");
  layout->keepBothButton = Part<eng::Button>(claim, "KeepBoth");
  layout->keepBothRVIcon = Part<eng::Image>(layout->keepBothButton->GetSceneObject(), "VideoIcon");
  layout->ftueKeepOneButton = Part<eng::Button>(ftue, "FtueKeepOne");
  layout->fadeInButtons.emplace_back(claim->AddComponent<eng::CanvasGroup>());
  layout->keepOneItems.emplace_back(WheelFaceButton(claim, "KeepOneItem"));
  layout->keepBothItems.emplace_back(WheelFaceButton(claim, "KeepBothMine"));
  layout->keepBothItems.emplace_back(WheelFaceButton(claim, "KeepBothTheirs"));
  layout->ftueKeepOneItems.emplace_back(WheelFaceButton(ftue, "FtueItem"));
  layout->wheelContainerCanvasGroup = Part<eng::CanvasGroup>(object, "Backing");
  layout->playerAvatarCanvasGroup = Part<eng::CanvasGroup>(object, "PlayerAvatar");
  layout->opponentAvatarCanvasGroup = Part<eng::CanvasGroup>(object, "OpponentAvatar");
  layout->playerAvatar =
      Part<eng::Image>(layout->playerAvatarCanvasGroup->GetSceneObject(), "Picture");
  layout->opponentAvatar =
      Part<eng::Image>(layout->opponentAvatarCanvasGroup->GetSceneObject(), "Picture");
  layout->playerPointer = Part<eng::Image>(object, "PlayerPointer");
  layout->opponentPointer = Part<eng::Image>(object, "OpponentPointer");
  layout->wheelCenter = Part<eng::Image>(object, "Hub");
  layout->wheelCenter->GetTransform()->SetLocalPosition(eng::Vector3(0, -50, 0));
  layout->spinButtonHighlight = Part<eng::Image>(object, "SpinHighlight");
  layout->spinButtonHighlight->GetSceneObject()->SetActive(false);
  auto* banner = Part<Rollmere::Banner_Roll_Mere_Modular_Hint>(object, "CollectHint");
  banner->hintTextTMP = Part<eng::Label>(banner->GetSceneObject(), "Text");
  banner->hintFadeTarget = banner->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  layout->hintBanner = banner;
  layout->autoReplaceAnimationContainer = eng::SceneObject::Create("AutoReplace", object);
  layout->autoReplaceAnimation =
      layout->autoReplaceAnimationContainer->AddComponent<eng::Animation>();
  layout->autoReplaceAnimationClip = std::make_shared<eng::AnimationClip>("AutoReplace");
  layout->autoReplaceAnimationClip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                                             eng::AnimationCurve::Linear(0, 1, 0.4f, 1));
  layout->autoReplaceAnimationDiceObject =
      eng::SceneObject::Create("AutoReplaceDie", layout->autoReplaceAnimationContainer.Get());
  layout->nextUnlockTransform = eng::SceneObject::Create("NextUnlock", object);
  layout->nextUnlockText = Part<eng::Label>(layout->nextUnlockTransform.Get(), "Text");
  templ->Init(phone, KVX::KVXLayout());
  return templ;
}

inline Rollmere::Controller_Roll_Mere_Unlock_Popup* MakeUnlockPopup(
    const KVX::KVXLayout& phone, eng::SceneObject* parent = nullptr) {
  const auto [templ, layout, object] =
      BareScreen<Rollmere::Controller_Roll_Mere_Unlock_Popup,
                 Rollmere::Elements_Roll_Mere_Unlock_Popup>("Unlock", phone, parent);
  layout->titleTMP = Part<eng::Label>(object, "Title");
  layout->descriptionText = Part<eng::Label>(object, "Description");
  layout->closeButton = Part<eng::Button>(object, "Close");
  layout->infoImage = Part<eng::Image>(object, "Info");
  layout->diceBodyImage = Part<eng::Image>(object, "DiceBody");
  layout->diceValueImage = Part<eng::Image>(layout->diceBodyImage->GetSceneObject(), "Value");
  layout->wildFX = eng::SceneObject::Create("WildFX", object);
  layout->howToPlayAnim = Part<eng::Animation>(object, "HowTo");
  layout->animWheel = std::make_shared<eng::AnimationClip>("Wheel");
  layout->animCustomize = std::make_shared<eng::AnimationClip>("Customize");
  templ->Init(phone, KVX::KVXLayout());
  return templ;
}

inline Rollmere::Controller_Roll_Mere_Customization* MakeCustomizationScreen(
    const KVX::KVXLayout& phone, eng::SceneObject* parent = nullptr) {
  using Elements = Rollmere::Elements_Roll_Mere_Customization;
  const auto [templ, layout, object] =
      BareScreen<Rollmere::Controller_Roll_Mere_Customization, Elements>("Customization", phone,
                                                                         parent);
  layout->headerText = Part<eng::Label>(object, "Header");
  layout->submitButton = Part<eng::Button>(object, "Submit");
  layout->submitButtonHighlight =
      Part<eng::Image>(layout->submitButton->GetSceneObject(), "Highlight");
  auto row = [&](const char* name, Elements::FaceRow& list, eng::ObjPtr<eng::LayoutRect>& rect,
                 eng::ObjPtr<eng::CanvasGroup>& group) {
    rect = Part<eng::LayoutRect>(object, name);
    group = rect->GetSceneObject()->AddComponent<eng::CanvasGroup>();
    for (int i = 0; i < 8; ++i)
      list.emplace_back(FaceButton(rect->GetSceneObject(), name + std::to_string(i)));
  };
  row("Original", layout->originalFaceButtons, layout->originalFaceButtonsRectTransform,
      layout->originalFaceButtonsCanvasGroup);
  row("First", layout->firstReplacementFaceButtons,
      layout->firstReplacementFaceButtonsRectTransform,
      layout->firstReplacementFaceButtonsCanvasGroup);
  row("Second", layout->secondReplacementFaceButtons,
      layout->secondReplacementFaceButtonsRectTransform,
      layout->secondReplacementFaceButtonsCanvasGroup);
  layout->slider = Part<eng::Slider>(object, "Slider");
  layout->sliderCanvasGroup = layout->slider->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  layout->sliderSnapHandler =
      layout->slider->GetSceneObject()->AddComponent<Rollmere::Handler_Roll_Mere_Slider_Snap>();
  layout->sliderArrow = Part<eng::Image>(object, "Arrow");
  layout->sliderDiceImage = Part<eng::Image>(layout->slider->GetSceneObject(), "Dice");
  layout->ghostSlider = Part<eng::Slider>(object, "Ghost");
  layout->ghostSliderCanvasGroup =
      layout->ghostSlider->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  layout->firstFaceButton = FaceButton(object, "HeaderFirst");
  layout->secondFaceButton = FaceButton(object, "HeaderSecond");
  layout->secondFaceButtonObject = layout->secondFaceButton->GetSceneObject();
  layout->firstFaceCheckboxTransform = Part<eng::Image>(object, "FirstCheck")->GetTransform();
  layout->secondFaceCheckboxTransform = Part<eng::Image>(object, "SecondCheck")->GetTransform();
  auto* banner = Part<Rollmere::Banner_Roll_Mere_Modular_Hint>(object, "HintBanner");
  banner->hintTextTMP = Part<eng::Label>(banner->GetSceneObject(), "Text");
  banner->hintFadeTarget = banner->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  layout->hintBanner = banner;
  templ->Init(phone, KVX::KVXLayout());
  return templ;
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
