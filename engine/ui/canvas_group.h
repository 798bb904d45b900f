// Settings shared by a subtree: alpha multiplies down the tree, and interaction and hits can
// be switched off for everything below. A group that ignores parent groups starts afresh.
#pragma once

#include "engine/core/component.h"

namespace eng {

class SceneObject;

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  CanvasGroup() = default;

  float Alpha() const { return alpha_; }
  void SetAlpha(float value);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool BlocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool value) { blocks_raycasts_ = value; }
  bool IgnoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool value) { ignore_parent_groups_ = value; }

  // What the live groups on the object and above it allow.
  static bool AllowsInteraction(const SceneObject* object);
  static bool AllowsRaycasts(const SceneObject* object);
  static float EffectiveAlpha(const SceneObject* object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace eng
