// Settings shared by a subtree: alpha multiplies down the tree, and interaction and hits can
// be switched off for everything below. A group that ignores parent groups starts afresh.
//
// Change notice: when a group's settings change, or it comes into or goes out of play, every
// live component on its object and below that implements ICanvasGroupChangedHandler is told,
// in hierarchy order. A handler may destroy anything, the group included: the ones it put out
// of play are skipped.
#pragma once

#include "engine/core/component.h"

namespace eng {

class SceneObject;

class ICanvasGroupChangedHandler {
 public:
  virtual ~ICanvasGroupChangedHandler() = default;
  virtual void OnCanvasGroupChanged() = 0;
};

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  CanvasGroup() = default;

  float Alpha() const { return alpha_; }
  void SetAlpha(float value);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool BlocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool value);
  bool IgnoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool value);

  // What the live groups on the object and above it allow.
  static bool AllowsInteraction(const SceneObject* object);
  static bool AllowsRaycasts(const SceneObject* object);
  static float EffectiveAlpha(const SceneObject* object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void NotifyChanged();

  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace eng
