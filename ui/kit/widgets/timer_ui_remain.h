// A remaining-time display: "mm:ss" of the span (hours not shown), red in its last seconds and
// pulsing in scale from its threshold down.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/runtime/time_span.h"

namespace eng {
class Label;
class Tween;
}  // namespace eng

namespace Game::Common::UI {

class Timer_UI_Remain : public eng::Cloneable<Timer_UI_Remain> {
 public:
  Timer_UI_Remain() = default;
  Timer_UI_Remain(const Timer_UI_Remain& other);
  ~Timer_UI_Remain() override;

  eng::Color _color{1, 0, 0, 1};
  int remainRedSecond = 30;
  eng::Vector3 TenSecondScale{1, 1.2f, 1};
  float scaleDuration = 0.2f;

  void SetRemainTime(const rt::TimeSpan& remain);
  // Whether the pulse runs.
  bool IsPulsing() const;

 protected:
  void OnDestroy() override;

 private:
  eng::Label* TimerText();

  eng::ObjPtr<eng::Label> _timerText;
  std::shared_ptr<eng::Tween> _tweener;
};

}  // namespace Game::Common::UI
