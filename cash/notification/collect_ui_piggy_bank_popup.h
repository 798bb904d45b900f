// The short piggy-bank collect popup shown at game entry while a held rakeback product is still
// filling: it plays its collect sound as it enters and closes itself `DelaySec` seconds later
// (whole milliseconds, on the frame clock).
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Cash {

class Collect_UI_Special_Product_Popup_Piggy_Bank
    : public eng::Cloneable<Collect_UI_Special_Product_Popup_Piggy_Bank, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* kCollectSound = "S_BONUSHIT_PIGGYBANK_COLLECT";

  // Set on the template.
  float DelaySec = 0.0f;

  // Opens on the base layer.
  static Collect_UI_Special_Product_Popup_Piggy_Bank* Open();

  void OnEnter() override;

 private:
  static eng::task::Task<void> CloseLater(
      eng::ObjPtr<Collect_UI_Special_Product_Popup_Piggy_Bank> self, int32_t milliseconds,
      int32_t entry);

  int32_t _entry = 0;
};

}  // namespace Corvel::Cash
