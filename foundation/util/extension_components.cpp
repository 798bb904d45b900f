#include "foundation/util/extension_components.h"

#include <algorithm>
#include <memory>

#include "engine/core/transform.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/runtime/exception.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/util/component_ports.h"

namespace Corvel::Util::Extension {

namespace extension_components_detail {

[[noreturn]] void ThrowNull() {
  throw rt::NullReferenceException("Object reference not set to an instance of an object.");
}

}  // namespace extension_components_detail

void SetOnClickListener(eng::Button* button, std::function<void()> action) {
  if (IsMissing(button)) return;
  auto& onClick = button->OnClick();
  onClick.RemoveAllListeners();
  if (action) onClick.AddListener(rt::Delegate<void()>(std::move(action)));
  eng::SceneObject* object = button->GetSceneObject();
  if (auto* sound = object->GetComponent<IPlayer_UI_Sound>()) {
    onClick.AddListener(rt::Bind(sound, &IPlayer_UI_Sound::PlaySound));
  }
  if (auto* haptic = object->GetComponent<IComponent_UI_Haptic>()) {
    onClick.AddListener(rt::Bind(haptic, &IComponent_UI_Haptic::PlayHaptic));
  }
}

void SetInteractableClicked(eng::Button* button, std::function<void(std::function<void()>)> action) {
  if (button == nullptr) extension_components_detail::ThrowNull();
  button->OnClick().RemoveAllListeners();
  const eng::ObjPtr<eng::Button> target(button);
  button->OnClick().AddListener(rt::Delegate<void()>([target, action = std::move(action)] {
    if (!target) return;
    target->SetInteractable(false);
    if (!action) return;
    action([target] {
      if (target) target->SetInteractable(true);  // the button may be gone by then
    });
  }));
}

void SetButtonEnable(eng::Button* button, bool enable, bool /*skipAnim*/) {
  if (IsMissing(button)) return;
  button->SetInteractable(enable);
}

void SetActive(std::span<eng::SceneObject* const> objects, bool active) {
  for (eng::SceneObject* object : objects) {
    if (object == nullptr) extension_components_detail::ThrowNull();
    object->SetActive(active);
  }
}

void SetEnable(eng::Behaviour* behaviour, bool enable) {
  if (IsMissing(behaviour)) return;
  if (behaviour->Enabled() != enable) behaviour->SetEnabled(enable);
}

void DestoryChild(eng::SceneObject* object) {
  if (IsMissing(object)) return;
  for (int i = object->ChildCount() - 1; i >= 0; --i) DettachAndDestory(object->GetChild(i));
}

void DettachAndDestory(eng::SceneObject* object) {
  if (IsMissing(object)) return;
  object->SetParent(nullptr, true);
  eng::Destroy(object);
}

void SetInit(eng::Transform* node) {
  if (node == nullptr) extension_components_detail::ThrowNull();
  node->SetLocalScale(eng::Vector3(1, 1, 1));
  node->SetLocalPosition(eng::Vector3(0, 0, 0));
}

void SetSortingOrder(eng::SceneObject* object, std::string_view sortingLayerName, int sortingOrder) {
  if (object == nullptr) extension_components_detail::ThrowNull();
  for (eng::MeshRenderer* renderer : object->GetComponentsInChildren<eng::MeshRenderer>(false)) {
    renderer->SetSortingLayerName(std::string(sortingLayerName));
    renderer->SetSortingOrder(sortingOrder);
  }
}

void SetValue(eng::Slider* slider, int curr, int total) {
  if (IsMissing(slider)) return;
  slider->SetValue(total != 0 ? static_cast<float>(curr) / static_cast<float>(total) : 0.0f);
}

float SetValue(eng::Slider* slider, float current, float max) {
  if (slider == nullptr) extension_components_detail::ThrowNull();
  const float r = current <= 0.0f || max <= 0.0f ? 0.0f : std::min(current / max, 1.0f);
  slider->SetValue(r);
  return r;
}

}  // namespace Corvel::Util::Extension
