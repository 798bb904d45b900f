// The waiting popup of a rewarded advertisement (parameter "PLACEMENT", the boxed placement):
// its result is true once the video was watched to the end, false when it closed otherwise.
#pragma once

#include <cstdint>

#include "ui/kit/ui_corvel.h"

namespace Corvel::Shop {

class Popup_UI_Waiting_Advertisement : public UIKit::UICorvelPopupT<bool> {
 public:
  static constexpr const char* PLACEMENT = "PLACEMENT";

  void OnEnter() override;
  int32_t Placement() const { return _placement; }
  // The video ended watched: true, then closes.
  void OnWatched();
  void OnClickClose() { Remove(); }
  bool OnBackButton() override {
    OnClickClose();
    return true;
  }

 private:
  int32_t _placement = 0;
};

}  // namespace Corvel::Shop
