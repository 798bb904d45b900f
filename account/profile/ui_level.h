// The player level widget: the level number and the experience gauge of a level record. The
// kit's experience counter sets it and animates its gauge (UIKit::IUILevel).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/currency_gauge_ports.h"

namespace eng {
class Label;
class Slider;
}  // namespace eng

namespace Corvel::Account {

class UILevel : public eng::Cloneable<UILevel>, public UIKit::IUILevel {
 public:
  static constexpr float ExpDuration = 0.5f;

  // Set on the template.
  eng::ObjPtr<eng::Label> LevelText;
  eng::ObjPtr<eng::Slider> ExpGauge;

  // The level and the share of the level's experience (empty at the maximum level).
  void Set(const Shared::InfoLevel& infoLevel) override;
  // The gauge moves to the record's share over ExpDuration; the level shows at once.
  eng::TweenPtr DoUpdateExp(const Shared::InfoLevel& infoLevel) override;

  static float ExpRatio(const Shared::InfoLevel& infoLevel);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::Account
