/*
 * Fills the experience header with its XP text and bonus lines and supplies the clip it plays.
 * SetExperienceBonusText decides from the priority bonus of the result whether lines show,
 * GetBonusXPString builds them, and ShowBonusLines puts the same block of text on the bonus labels
 * or hides their parent. CurrentClipLength measures whatever clip the player holds, so SetClipType
 * has to run before it.
 */
#include "meta/progression/levels/animation_zvm_experience.h"

#include <algorithm>
#include <cstdint>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"

namespace ZVM::Progression::Animations {

using BonusType = Result_ZVM_Game_Won_Exp::BonusType;

std::string Animation_ZVM_Experience::GetHeaderBonusText(BonusType bonusType) {
  const char* name = nullptr;
  switch (bonusType) {
    case BonusType::XpEvent:
      name = "ZVM_BONUS_EXP_EARNED_XP_EVENT";
      break;
    case BonusType::PerfectGame:
      name = "ZVM_BONUS_EXP_EARNED_PERFECT_GAME";
      break;
    case BonusType::FirstWinOfTheDay:
      name = "ZVM_BONUS_EXP_EARNED_FIRST_WIN_OF_THE_DAY";
      break;
    case BonusType::FifthWinOfTheDay:
      name = "ZVM_BONUS_EXP_EARNED_FIFTH_WIN_OF_THE_DAY";
      break;
    case BonusType::TenthWinOfTheDay:
      name = "ZVM_BONUS_EXP_EARNED_TENTH_WIN_OF_THE_DAY";
      break;
    default:
      break;
  }
  // A type without a case leaves the name null and falls back to INVALID_KEY, so the caller gets
  // that key's text.
  const auto key =
      name ? KVX::Localization::LocKeyFromName(name) : KVX::Localization::LocKey::INVALID_KEY;
  return KVX::Localization::LocStringExtentions::Get(key);
}

std::string Animation_ZVM_Experience::GetBonusXPString(const Result_ZVM_Game_Won_Exp& argResults) {
  std::vector<Result_ZVM_Game_Won_Exp::Bonus> sorted =
      argResults.bonusesApplied.value_or(std::vector<Result_ZVM_Game_Won_Exp::Bonus>{});
  // The sort works on a copy, so the result keeps its own order. Higher enum values come first,
  // and bonuses of equal type stay in the order they were applied. An absent bonus list becomes an
  // empty vector and gives an empty string.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return static_cast<int32_t>(a.type) > static_cast<int32_t>(b.type);
  });
  std::string text;
  for (const auto& bonus : sorted) {
    // A skipped bonus adds neither text nor a line break. Two accepted ones give "A\nB\n", with
    // the last break kept.
    if (!Result_ZVM_Game_Won_Exp::IsPriorityBonus(bonus.type)) continue;
    text += GetHeaderBonusText(bonus.type);
    text += '\n';
  }
  return text;
}

void Animation_ZVM_Experience::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_victoryAnimation);
  remap.Remap(headerLabel);
  remap.Remap(headerShadowLabel);
  remap.Remap(headerBackLabel);
  remap.Remap(xpBonusLabelParent);
  for (auto& label : xpBonusLabels) remap.Remap(label);
  remap.Remap(_particleSpawnPos);
}

const std::shared_ptr<eng::AnimationClip>& Animation_ZVM_Experience::GetClipForType(
    ClipType argClipType) const {
  return argClipType == ClipType::BonusLong ? bonusAnimationClip : standardAnimationClip;
}

void Animation_ZVM_Experience::SetClipType(ClipType argClipType) {
  if (_victoryAnimation) _victoryAnimation->SetClip(GetClipForType(argClipType));
}

float Animation_ZVM_Experience::CurrentClipLength() const {
  const eng::Animation* player = _victoryAnimation.Get();
  return player != nullptr && player->Clip() ? player->Clip()->Length() : 0.0f;
}

void Animation_ZVM_Experience::SetExperienceText(const std::string& experienceText,
                                                 int argMaxFontSize, int argMinFontSize) {
  SetExperienceFont(argMaxFontSize, argMinFontSize);
  for (const auto& label : {headerLabel, headerShadowLabel, headerBackLabel}) {
    if (label) label->SetText(experienceText);
  }
}

void Animation_ZVM_Experience::SetExperienceFont(int argMaxFontSize, int argMinFontSize) {
  // With the override off, the authored font sizes stay and both arguments are ignored.
  if (!shouldOverrideFontSize) return;
  for (const auto& label : {headerLabel, headerShadowLabel, headerBackLabel}) {
    if (!label) continue;
    label->SetFontSizeMax(static_cast<float>(argMaxFontSize));
    label->SetFontSizeMin(static_cast<float>(argMinFontSize));
    // The current size starts at the maximum: 200 and 100 give a maximum of 200, a minimum of 100
    // and a size of 200.
    label->SetFontSize(static_cast<float>(argMaxFontSize));
  }
}

void Animation_ZVM_Experience::SetExperienceBonusText(
    const std::optional<Result_ZVM_Game_Won_Exp>& argResults) {
  // The optional is tested first, because reading through an empty one is undefined.
  if (argResults && Result_ZVM_Game_Won_Exp::IsPriorityBonus(argResults->GetPriorityBonusType())) {
    ShowBonusLines(GetBonusXPString(*argResults));
  } else {
    ShowBonusLines(std::string());
  }
}

void Animation_ZVM_Experience::ShowBonusLines(const std::string& bonusText) {
  if (bonusText.empty()) {
    // The labels keep their old text while the parent is hidden; the next non-empty call
    // overwrites it.
    if (xpBonusLabelParent) xpBonusLabelParent->SetActive(false);
    return;
  }
  if (xpBonusLabelParent) xpBonusLabelParent->SetActive(true);
  for (const auto& label : xpBonusLabels) {
    if (label) label->SetText(bonusText);
  }
}

eng::Transform* Animation_ZVM_Experience::particleSpawnPos() const {
  if (_particleSpawnPos) return _particleSpawnPos.Get();
  return GetTransform();
}

}  // namespace ZVM::Progression::Animations
