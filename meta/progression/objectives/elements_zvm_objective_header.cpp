#include "meta/progression/objectives/elements_zvm_objective_header.h"

#include "engine/core/scene_object.h"
#include "framework/core/base/kvx_logger.h"
#include "meta/progression/objectives/goal_zvm_objective.h"
#include "meta/progression/objectives/zvm_objective_header_display.h"

namespace ZVM::Objectives {

namespace {

void ShowDecoration(eng::Image* image, const eng::SpritePtr& sprite) {
  if (image == nullptr) return;
  image->SetSprite(sprite);
  image->GetSceneObject()->SetActive(sprite != nullptr);
}

}  // namespace

void Elements_ZVM_Objective_Header::CollectObjectiveHeaders() {
  collected_ = true;
  objectiveHeaders.clear();
  const std::vector<eng::Component*> all = GetSceneObject()->CollectComponents(
      [](const eng::Component* c) { return dynamic_cast<const ZVMIObjectiveHeaderDisplay*>(c) != nullptr; },
      eng::Component::Scope::Children, true);
  objectiveHeaders.assign(all.begin(), all.end());
  const std::vector<eng::ObjPtr<eng::Component>> found = objectiveHeaders;
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  for (const auto& component : found) {
    if (!component) continue;
    dynamic_cast<ZVMIObjectiveHeaderDisplay*>(component.Get())->SetActive(false);
    // Hiding a display runs its disable hooks, which may take this strip away.
    if (!self) return;
  }
}

void Elements_ZVM_Objective_Header::SetObjectiveHeaderType(const Goal_ZVM_Objective* goal) {
  if (goal == nullptr) return;
  if (!collected_) CollectObjectiveHeaders();
  SO_ZVM_Objective_Header_Display_Base* asset = goal->objectiveHeaderDisplaySO.get();
  if (asset == nullptr) {
    KVX::KVXLogger::LogError("Objective goal: " + goal->name + " requires an ObjectiveHeaderDisplayBaseSo");
    KVX::KVXLogger::LogError("Add a type of ObjectiveHeaderDisplayBaseSo to display this Objective goal: " + goal->name);
    return;
  }
  if (ZVMIObjectiveHeaderDisplay* active = activeDisplay(); active != nullptr && active->GetHeaderDisplaySO() == asset) {
    return;
  }
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  if (ZVMIObjectiveHeaderDisplay* active = activeDisplay()) {
    active->SetActive(false);
    if (!self) return;
  }
  for (const auto& component : objectiveHeaders) {
    auto* display = dynamic_cast<ZVMIObjectiveHeaderDisplay*>(component.Get());
    if (display == nullptr || display->GetHeaderDisplaySO() != asset) continue;
    activeObjectiveHeader = component;
    display->SetActive(true);
    return;
  }
  KVX::KVXLogger::LogErrorFormat("Objective header: {0} not found for {1}", asset->name, goal->name);
}

void Elements_ZVM_Objective_Header::ConfigureObjectiveDisplay(const Goal_ZVM_Objective* goal, bool argIsAchieved) {
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  SetObjectiveHeaderType(goal);
  if (!self || activeDisplay() == nullptr) return;
  activeDisplay()->ConfigureObjectiveDisplay(goal);
  if (!self || activeDisplay() == nullptr) return;
  activeDisplay()->SetObjectiveDisplayAchievedState(argIsAchieved);
}

ZVMIObjectiveHeaderDisplay* Elements_ZVM_Objective_Header::activeDisplay() const {
  return dynamic_cast<ZVMIObjectiveHeaderDisplay*>(activeObjectiveHeader.Get());
}

void Elements_ZVM_Objective_Header::UpdateObjectiveProgressDisplay(const Goal_ZVM_Objective* goal) {
  if (ZVMIObjectiveHeaderDisplay* active = activeDisplay()) active->UpdateObjectiveProgressDisplay(goal);
}

void Elements_ZVM_Objective_Header::SetObjectiveDisplayAchievedState(bool argIsAchieved) {
  if (ZVMIObjectiveHeaderDisplay* active = activeDisplay()) active->SetObjectiveDisplayAchievedState(argIsAchieved);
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
  for (auto& display : objectiveHeaders) remap.Remap(display);
  remap.Remap(activeObjectiveHeader);
}

}  // namespace ZVM::Objectives
