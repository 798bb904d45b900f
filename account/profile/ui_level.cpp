#include "account/profile/ui_level.h"

#include <algorithm>
#include <string>

#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"

namespace Corvel::Account {

float UILevel::ExpRatio(const Shared::InfoLevel& infoLevel) {
  if (infoLevel.maxExp <= 0) return 0.0f;
  return std::clamp(static_cast<float>(infoLevel.curExp) / static_cast<float>(infoLevel.maxExp), 0.0f, 1.0f);
}

void UILevel::Set(const Shared::InfoLevel& infoLevel) {
  if (eng::Label* text = LevelText.Get()) text->SetText(std::to_string(infoLevel.level));
  if (eng::Slider* gauge = ExpGauge.Get()) gauge->SetValue(ExpRatio(infoLevel));
}

eng::TweenPtr UILevel::DoUpdateExp(const Shared::InfoLevel& infoLevel) {
  if (eng::Label* text = LevelText.Get()) text->SetText(std::to_string(infoLevel.level));
  eng::Slider* gauge = ExpGauge.Get();
  if (!gauge) return nullptr;
  return eng::UiTweens::Value(gauge, ExpRatio(infoLevel), ExpDuration);
}

void UILevel::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(LevelText);
  remap.Remap(ExpGauge);
}

}  // namespace Corvel::Account
