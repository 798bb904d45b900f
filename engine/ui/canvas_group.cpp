#include "engine/ui/canvas_group.h"

#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/detail/component_kind.h"
#include "engine/ui/detail/ui_registry.h"

namespace eng {

namespace canvas_group_detail {

ui_detail::LiveList<CanvasGroup>& Live() {
  static ui_detail::LiveList<CanvasGroup> list;
  return list;
}

template <class Visit>
void ForEachGroup(const SceneObject* object, Visit visit) {
  // Most trees have no group at all: skip the walk up.
  if (Live().Items().empty()) return;
  for (const SceneObject* o = object; o; o = o->Parent()) {
    int count = o->ComponentCount();
    bool stop = false;
    for (int i = 0; i < count; ++i) {
      Component* component = o->GetComponentAt(i);
      if (!(ui_detail::KindOf(component) & ui_detail::kCanvasGroup)) continue;
      auto* group = static_cast<CanvasGroup*>(component);
      if (!group->IsActiveAndEnabled()) continue;
      if (!visit(*group)) return;
      if (group->IgnoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace canvas_group_detail

void CanvasGroup::OnEnable() { canvas_group_detail::Live().Add(this); }
void CanvasGroup::OnDisable() { canvas_group_detail::Live().Remove(this); }

void CanvasGroup::SetAlpha(float value) { alpha_ = Mathf::Clamp01(value); }

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
  bool allowed = true;
  canvas_group_detail::ForEachGroup(object, [&](const CanvasGroup& group) {
    allowed = group.Interactable();
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
  bool allowed = true;
  canvas_group_detail::ForEachGroup(object, [&](const CanvasGroup& group) {
    allowed = group.BlocksRaycasts();
    return allowed;
  });
  return allowed;
}

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
  float alpha = 1.0f;
  canvas_group_detail::ForEachGroup(object, [&](const CanvasGroup& group) {
    alpha *= group.Alpha();
    return true;
  });
  return alpha;
}

}  // namespace eng
