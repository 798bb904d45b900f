// The player level widget: the level number, the experience bar with its percentage, the
// amount of a pending level-up reward, an animated fill for experience gains, and a tool tip
// with the exact experience on tap (not while the bar animates). The kit's experience counter
// sets it and animates its bar (UIKit::IUILevel).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/currency_gauge_ports.h"

namespace eng {
class Label;
class LayoutRect;
class Slider;
}  // namespace eng

namespace Corvel::UIKit {
class Text_UI_Currency;
}

namespace Corvel::Account {

class UILevel : public eng::Cloneable<UILevel>, public UIKit::IUILevel {
 public:
  // Set on the template; each may be absent.
  eng::ObjPtr<eng::Label> LevelText;
  eng::ObjPtr<eng::Slider> ExpGauge;
  eng::ObjPtr<eng::Label> ExpText;
  eng::ObjPtr<eng::LayoutRect> ExpTooltipRoot;
  eng::ObjPtr<UIKit::Text_UI_Currency> Reward_Level_UpText;
  // Bar fractions a second of the gain animation; 0 or less: no animation time.
  float SliderExpSpeed = 2.0f;
  // The slider value of a full bar.
  float SliderMaxValue = 1.0f;
  // The handle shows for slider values in [include, exclude).
  float MinExpValueShowHandleInclude = 0.0f;
  float MaxExpValueShowHandleExclude = 1.0f;
  // A format key for the level text; empty shows the bare number.
  std::string FormatLevelLocalKey;

  // The record's level and experience (a full bar at the maximum level).
  void Set(const Shared::InfoLevel& infoLevel) override;
  // With no record: level 0, an empty bar and 0 per cent. The rewards go to the reward text.
  void Set(const Shared::InfoLevel* infoLevel, const std::vector<Shared::ItemTypeValue>& rewards);
  // The level with an empty bar.
  void SetUp_Post_Level(const Shared::InfoLevel& infoLevel);
  // The bar moves to the record's share; the level shows at once. No tool tip until it ends.
  eng::TweenPtr DoUpdateExp(const Shared::InfoLevel& infoLevel) override;
  // The experience tool tip of the signed-in player's level, unless the bar is animating.
  void OnClicked_ExpBar();

  bool CanShowExpTooltip() const { return _canShowExpTooltip; }
  // The share of a record's level experience, 0..1 (0 without a maximum).
  static float ExpRatio(const Shared::InfoLevel& infoLevel);
  static bool IsMaxLevel(const Shared::InfoLevel& infoLevel) {
    return infoLevel.curExp == 0 && infoLevel.maxExp == 0;
  }

 protected:
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ShowLevel(int32_t level);
  void ShowExp(float current, float maximum);
  void ShowRate(float rate);
  void ShowHandle(float value);
  void OnSliderMoved(float value);

  bool _canShowExpTooltip = false;
};

}  // namespace Corvel::Account
