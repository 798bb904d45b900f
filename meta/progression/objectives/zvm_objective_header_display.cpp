/*
 * Puts an objective's text, picture and progress into the header's widgets. A display component
 * hands its widget and the objective to its settings asset, and the asset decides what is written
 * there. Progress reads either as a count or as time left, depending on which asset class supplies
 * the update. Widgets can be missing or can vanish while they are being shown, so pointers are
 * tested before use and again after an activation.
 */
#include "meta/progression/objectives/zvm_objective_header_display.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/services/localization/kvx_localization.h"
#include "meta/progression/objectives/goal_zvm_objective.h"

namespace ZVM::Objectives {

namespace objective_display_detail {

std::string CountText(int32_t value) {
  return rt::Format("{0}", value);
}

// With a maximum of 0 and a count of 7 the text is 7; with a maximum of 10 it is 7/10. The
// alwaysCurrent flag matters only in the second form, since the plain count passes true
// regardless.
std::string ProgressText(const Goal_ZVM_Objective& objective, bool alwaysCurrent) {
  const int32_t max = objective.GetProgressMaxValue();
  if (max < 1) return CountText(objective.GetProgressCurValue(true));
  return rt::Format("{0}/{1}", objective.GetProgressCurValue(alwaysCurrent), max);
}

void Show(eng::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace objective_display_detail

namespace display_detail = objective_display_detail;

void Description_ZVM_Objective_Header::SetText(const std::string& text) {
  eng::Label* label = descriptionCentered.Get();
  if (label == nullptr) return;
  // Activating the object can run enable hooks that destroy the label, so a tracked pointer is
  // taken first and tested before the text is set.
  const eng::ObjPtr<eng::Label> live(label);
  label->GetSceneObject()->SetActive(true);
  if (live) live->SetText(text);
}

void Description_ZVM_Objective_Header::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(descriptionCentered);
}

void Image_ZVM_Objective_Header::SetImage(const std::shared_ptr<eng::Texture2D>& texture) {
  // This path returns before the image component is touched, so it keeps its previous texture
  // while hidden.
  if (!texture) {
    GetSceneObject()->SetActive(false);
    return;
  }
  // imageComponent is a member, so this object has to be alive after the activation before the
  // field may be read.
  const eng::ObjPtr<Image_ZVM_Objective_Header> self(this);
  GetSceneObject()->SetActive(true);
  if (!self) return;
  if (eng::RawImage* image = imageComponent.Get()) image->SetTexture(texture);
}

void Image_ZVM_Objective_Header::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(imageComponent);
}

void SO_ZVM_Objective_Header_Display_Base::SetText(Description_ZVM_Objective_Header* description,
                                                   const Goal_ZVM_Objective* objective) {
  // With no objective the label keeps its earlier text and visibility; nothing is cleared.
  if (description == nullptr || objective == nullptr) return;
  // The text comes from a virtual call, so a derived asset can change the wording without
  // repeating how the label is shown.
  description->SetText(GetGoalDisplayDescription(objective));
}

std::string SO_ZVM_Objective_Header_Display_Base::GetGoalDisplayDescription(
    const Goal_ZVM_Objective* objective) {
  return objective != nullptr ? objective->GetGoalDisplayDescription(false) : std::string();
}

void SO_ZVM_Objective_Header_Display_Image::SetImage(Image_ZVM_Objective_Header* image,
                                                     const Goal_ZVM_Objective* objective) {
  if (image == nullptr) return;
  // A null objective takes the same path as one without a picture: a null texture goes on and the
  // object is hidden.
  image->SetImage(objective != nullptr ? objective->GetImage() : nullptr);
}

void SO_ZVM_Objective_Header_Display_Image_Stat::UpdateObjectiveProgressDisplay(
    eng::Label* label, const Goal_ZVM_Objective* objective) {
  if (objective == nullptr) return;
  // Passing false lets an achieved objective settle at its maximum: a target of 10 passed at 12
  // reads 10/10, where the plain stat asset passes true and reads 12/10.
  display_detail::Show(label, display_detail::ProgressText(*objective, false));
}

void SO_ZVM_Objective_Header_Display_Image_Time::UpdateObjectiveProgressDisplay(
    eng::Label* label, const Goal_ZVM_Objective* objective) {
  if (objective == nullptr) return;
  display_detail::Show(label, ObjectiveTimeLeftText(objective));
}

void SO_ZVM_Objective_Header_Display_Stat::UpdateObjectiveProgressDisplay(
    eng::Label* label, const Goal_ZVM_Objective* objective) {
  if (objective == nullptr) return;
  display_detail::Show(label, display_detail::ProgressText(*objective, true));
}

void SO_ZVM_Objective_Header_Display_Time::UpdateObjectiveProgressDisplay(
    eng::Label* label, const Goal_ZVM_Objective* objective) {
  if (objective == nullptr) return;
  display_detail::Show(label, ObjectiveTimeLeftText(objective));
}

// A target of 90 with 30 counted leaves 60; with 100 counted the difference is -10 and the clamp
// makes it 0. The objective must not be null, which both time assets test before calling.
std::string ObjectiveTimeLeftText(const Goal_ZVM_Objective* objective) {
  const int32_t left = objective->GetProgressMaxValue() - objective->GetProgressCurValue(true);
  return KVX::Localization::KVXLocalization::ToTimeString(std::max(0, left));
}

void Stat_ZVM_Objective_Header_Display::UpdateObjectiveProgressDisplay(
    const Goal_ZVM_Objective* objective) {
  // Without a settings asset the label stays as it is. A label that is gone arrives as null, which
  // Show ignores.
  if (objectiveHeaderDisplaySO)
    objectiveHeaderDisplaySO->UpdateObjectiveProgressDisplay(objectiveProgressLabel.Get(),
                                                             objective);
}

void Stat_ZVM_Objective_Header_Display::RemapReferences(const eng::ObjectRemap& remap) {
  // The base call covers the inherited description pointer; the label is this class's own and
  // needs its own line, or a clone would write to the original's label.
  Cloneable::RemapReferences(remap);
  remap.Remap(objectiveProgressLabel);
}

void Stat_ZVM_Objective_Header_Display_Image::UpdateObjectiveProgressDisplay(
    const Goal_ZVM_Objective* objective) {
  if (objectiveHeaderDisplaySO)
    objectiveHeaderDisplaySO->UpdateObjectiveProgressDisplay(objectiveProgressLabel.Get(),
                                                             objective);
}

void Stat_ZVM_Objective_Header_Display_Image::RemapReferences(const eng::ObjectRemap& remap) {
  // Two inherited pointers are covered by the base call here, the description and the image.
  Cloneable::RemapReferences(remap);
  remap.Remap(objectiveProgressLabel);
}

}  // namespace ZVM::Objectives
