#include "meta/progression/objectives/elements_zvm_objective_header.h"

#include "engine/core/scene_object.h"

namespace ZVM::Objectives {

namespace {

void ShowDecoration(eng::Image* image, const eng::SpritePtr& sprite) {
  if (image == nullptr) return;
  image->SetSprite(sprite);
  image->GetSceneObject()->SetActive(sprite != nullptr);
}

}  // namespace

void Elements_ZVM_Objective_Header::ConfigureObjectiveDisplay(const Goal_ZVM_Objective* goal, bool argIsAchieved) {
  UpdateObjectiveProgressDisplay(goal);
  SetObjectiveDisplayAchievedState(argIsAchieved);
}

void Elements_ZVM_Objective_Header::SetObjectiveDecorationImages(const eng::SpritePtr& left,
                                                                 const eng::SpritePtr& right) {
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  ShowDecoration(objectiveLeftDecoration.Get(), left);
  // Showing an object runs its enable hooks, which may take this strip away.
  if (!self) return;
  ShowDecoration(objectiveRightDecoration.Get(), right);
}

void Elements_ZVM_Objective_Header::SetObjectiveDecorationColors(const eng::Color& left, const eng::Color& right) {
  if (eng::Image* image = objectiveLeftDecoration.Get()) image->SetColor(left);
  if (eng::Image* image = objectiveRightDecoration.Get()) image->SetColor(right);
}

void Elements_ZVM_Objective_Header::SetObjectiveContainerVisibility(bool argIsVisible) {
  eng::LayoutRect* container = objectiveContainer.Get();
  (container != nullptr ? container->GetSceneObject() : GetSceneObject())->SetActive(argIsVisible);
}

void Elements_ZVM_Objective_Header::PlayObjectiveCompleteAnimation(KVX::KVXBackgroundDimmer* dimmer,
                                                                   Action argOnComplete) {
  (void)dimmer;
  if (argOnComplete) argOnComplete();
}

float Elements_ZVM_Objective_Header::GetHeight() const {
  const eng::LayoutRect* bar = objectiveHeaderBarContainer.Get();
  return bar != nullptr ? bar->GetRect().height : 0.0f;
}

void Elements_ZVM_Objective_Header::HandleScreenSizeChanged(const KVX::KVXLayout& layout, Action onChanged) {
  (void)layout;
  if (onChanged) onChanged();
}

void Elements_ZVM_Objective_Header::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(objectiveContainer);
  remap.Remap(objectiveHeaderBarContainer);
  remap.Remap(objectiveLeftDecoration);
  remap.Remap(objectiveRightDecoration);
}

}  // namespace ZVM::Objectives
