/*
 * Shows one achievement line in one of two states, in progress or reached, with every widget
 * optional. SetAchieve picks the state from the quest record's numbers, while SetTitleOnly is told
 * it and never shows a bar. Both set the bar's visibility and the alpha anew, so a line reused for
 * another entry keeps neither from before.
 */
#include "account/profile/achievement_ui.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "net/protocol/quest_records.h"
#include "quests/quest/extension.h"

namespace Corvel::Account {

void Achievement_UI::SetAchieve(const Shared::IMission_QuestSubInfo& questSubs) {
  if (DescText) DescText->SetText(Quest::Extension::GetDescText(questSubs));
  // A target of 0 with a current value of 0 counts as reached, since 0 < 0 is false, and so does a
  // value past its target.
  const bool inProgress = questSubs.CurrentValue() < questSubs.TargetValue();
  ShowProgressBar(inProgress);
  if (inProgress) SetProgressBar(questSubs.CurrentValue(), questSubs.TargetValue());
  SetDescAlpha(inProgress ? 1.0f : CompleteAlpha);
}

void Achievement_UI::SetTitleOnly(bool isComplete, const std::string& title) {
  ShowProgressBar(false);
  if (DescText) DescText->SetText(title);
  SetDescAlpha(isComplete ? CompleteAlpha : 1.0f);
}

void Achievement_UI::SetProgressBar(int32_t current, int32_t target) {
  float value = 0.0f;
  if (target != 0) {
    // 3 of 4 gives 0.75, and 7 of 5 gives 1.4, which is cut to 1.
    value = std::clamp(
        static_cast<float>(static_cast<double>(current) / static_cast<double>(target)), 0.0f, 1.0f);
  } else {
    // Nothing to reach: done unless the current value is below zero.
    value = current >= 0 ? 1.0f : 0.0f;
  }
  if (ProgressBar) ProgressBar->SetValueWithoutNotify(value);
  if (ProgressText) ProgressText->SetText(rt::Format("{0}/{1}", current, target));
}

void Achievement_UI::ShowProgressBar(bool shown) {
  if (ProgressBar) ProgressBar->GetSceneObject()->SetActive(shown);
}

void Achievement_UI::SetDescAlpha(float alpha) {
  if (DescText) DescText->SetAlpha(alpha);
}

void Achievement_UI::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(ProgressBar);
  remap.Remap(ProgressText);
  remap.Remap(DescText);
}

}  // namespace Corvel::Account
