#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/core/log.h"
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

void CanvasGroup::OnEnable() {
  canvas_group_detail::Live().Add(this);
  NotifyChanged();
}

void CanvasGroup::OnDisable() {
  canvas_group_detail::Live().Remove(this);
  NotifyChanged();
}

void CanvasGroup::SetAlpha(float value) {
  value = Mathf::Clamp01(value);
  if (value == alpha_) return;
  alpha_ = value;
  NotifyChanged();
}

void CanvasGroup::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (value == blocks_raycasts_) return;
  blocks_raycasts_ = value;
  NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (value == ignore_parent_groups_) return;
  ignore_parent_groups_ = value;
  NotifyChanged();
}

void CanvasGroup::NotifyChanged() {
  SceneObject* root = GetSceneObject();
  // A tree on its way out tells nothing: what is below goes with it.
  if (root == nullptr || !root->ActiveInHierarchy() || root->IsBeingDestroyed()) return;
  // The handlers as they stand now; each call may change or destroy the tree.
  std::vector<ObjPtr<Component>> handlers;
  std::vector<SceneObject*> pending{root};
  while (!pending.empty()) {
    SceneObject* object = pending.back();
    pending.pop_back();
    if (!object->ActiveInHierarchy() || object->IsBeingDestroyed()) continue;
    for (int i = 0; i < object->ComponentCount(); ++i) {
      Component* component = object->GetComponentAt(i);
      if (dynamic_cast<ICanvasGroupChangedHandler*>(component) != nullptr)
        handlers.emplace_back(component);
    }
    for (int i = object->ChildCount(); i-- > 0;) pending.push_back(object->GetChild(i));
  }
  for (const ObjPtr<Component>& handler : handlers) {
    Component* component = handler.Get();
    if (component == nullptr || !component->IsActiveAndEnabled()) continue;
    CatchAndLog([component] {
      dynamic_cast<ICanvasGroupChangedHandler*>(component)->OnCanvasGroupChanged();
    });
  }
}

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
