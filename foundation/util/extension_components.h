// Button wiring and tolerant helpers for scene objects, components and sliders: most accept a
// missing (null or destroyed) target and then do nothing, so screens can call them on
// optional parts of a layout.
//
//   Ext::SetOnClickListener(okButton, [this] { Close(); });   // action, then sound, then haptic
//   Ext::SetActive(badge, hasNews);
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {
class AnimationClip;
class Animator;
class Button;
class Slider;
class Transform;
}  // namespace eng

class InfinityScrollViewController;

namespace Corvel::Util::Extension {

// Null, or an engine object that was destroyed (asked within the frame it was destroyed in or
// through a handle).
inline bool IsMissing(const eng::Object* object) {
  return object == nullptr || !object->IsAlive();
}

// Replaces the button's run-time click listeners by action, then the click sound and the
// haptic pattern of the button's object when it has them.
void SetOnClickListener(eng::Button* button, std::function<void()> action);
// Replaces the run-time click listeners by one that makes the button non-interactable and
// runs action with a callback that makes it interactable again. A null button throws
// rt::NullReferenceException.
void SetInteractableClicked(eng::Button* button, std::function<void(std::function<void()>)> action);
// Sets the button's interactable flag. With skipAnim and an animator with a controller on the
// button, waits (once per Update phase) until the animator's layer 0 is out of its
// transition and then jumps to the end of "Normal" (enable) or "Disabled" on all layers.
// Only the latest call's wait per button survives; a button or animator gone meanwhile
// ends the wait quietly.
void SetButtonEnable(eng::Button* button, bool enable, bool skipAnim);

// A handle reads as missing once its component is destroyed; a raw pointer must be alive or
// null.
template <class T>
requires std::is_base_of_v<eng::Component, T>
void SetActive(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}
template <class T>
requires std::is_base_of_v<eng::Component, T>
void SetActive(T* component, bool active) {
  SetActive(eng::ObjPtr<T>(component), active);
}
template <class T>
requires std::is_base_of_v<eng::Component, T>
bool GetActive(const eng::ObjPtr<T>& component) {
  return component && component->GetSceneObject()->ActiveSelf();
}
template <class T>
requires std::is_base_of_v<eng::Component, T>
bool GetActive(T* component) {
  return GetActive(eng::ObjPtr<T>(component));
}
// A null element throws rt::NullReferenceException.
void SetActive(std::span<eng::SceneObject* const> objects, bool active);
void SetEnable(eng::Behaviour* behaviour, bool enable);
inline void SetEnable(eng::Behaviour* behaviour) {
  SetEnable(behaviour, true);
}
inline void SetDisable(eng::Behaviour* behaviour) {
  SetEnable(behaviour, false);
}
template <class T>
T* GetComponentAuto(eng::SceneObject* object) {
  return object->GetOrAddComponent<T>();
}
// Detaches (keeping world placement) and destroys every child, last first; the child count
// drops at once.
void DestoryChild(eng::SceneObject* object);
void DettachAndDestory(eng::SceneObject* object);
// Local scale 1 and local position 0; rotation unchanged.
void SetInit(eng::Transform* node);
inline eng::Vector2 ToVec2(const eng::Vector3& v) {
  return eng::Vector2(v.x, v.y);
}
inline eng::Vector3 ToVec3(const eng::Vector2& v, float z) {
  return eng::Vector3(v.x, v.y, z);
}
// The node's object and then each child, depth first, move to the layer named name. A name
// no layer has logs an error and changes nothing. A null node throws
// rt::NullReferenceException.
void ChangeLayersRecursively(eng::Transform* node, std::string_view name);
// Every mesh renderer of the object and its active descendants.
void SetSortingOrder(eng::SceneObject* object, std::string_view sortingLayerName, int sortingOrder);

// The slider value at the node's position along the slider's direction within the fill
// rectangle's parent: the slider minimum at the start edge, the maximum at the far edge
// (clamped). 0 when the node, the slider, its fill rectangle or that rectangle's parent
// rectangle is missing.
float GetValue(eng::Slider* slider, eng::Transform* node);
void SetValue(eng::Slider* slider, eng::Transform* node);

// Layout rebuilt at once for the component's (or object's) layout rectangle; missing: nothing.
void ForceRebuildLayoutImmediate(eng::Component* component);
void ForceRebuildLayoutImmediate(eng::SceneObject* object);
// Always empty.
inline std::string GetHierarchy(eng::Transform* /*node*/) {
  return {};
}

// Refills the controller's list, then moves the content along x by half of (view width −
// content width): right for a list starting at a left corner, left for one at a right
// corner, so a narrower content sits in the middle. A missing controller: nothing.
void ReloadAndMoveCenter(InfinityScrollViewController* controller, bool resetPosition);

// Animator queries on layer 0. A missing animator or controller gives 0 / "" / false.
// The length of the first clip of the controller named exactly clipName, else 0.
float GetClipLength(eng::Animator* animator, std::string_view clipName);
// The name of the first clip playing on layer 0 ("" when that entry has no clip).
std::string GetCurrentClipName(eng::Animator* animator);
// Whether layer 0's current state is named stateName.
bool IsPlaying(eng::Animator* animator, std::string_view stateName);
// Whether one of the clip's events calls the function named name; false for no clip.
bool IsContainEvent(const eng::AnimationClip* clip, std::string_view name);

// curr / total (0 when total is 0); a missing slider: nothing.
void SetValue(eng::Slider* slider, int curr, int total);
// min(current / max, 1), 0 when either is not above 0; set and returned. A null slider
// throws rt::NullReferenceException.
float SetValue(eng::Slider* slider, float current, float max);

}  // namespace Corvel::Util::Extension
