// The ad offer popup: it shows the reward of one placement and plays that placement's rewarded
// video when its button is pressed, then calls the opener's success callback, or its failure
// callback with the placement. It never closes itself (its back key does); the button stays
// disabled after a press.
//
// Parameters: "PLACEMENT" (the boxed placement), "SUCCESS_CALLBACK" (std::function<void()>),
// "FAILED_CALLBACK" (std::function<void(Plugins::RewardedAdPlacement)>), "REWARD" (a vector
// of rewards; the first one is shown).
#pragma once

#include <cstdint>
#include <functional>

#include "data/client/ad_placements.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
}

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI::Popup {

class Popup_UI_Advertisement : public eng::Cloneable<Popup_UI_Advertisement, UIKit::UICorvelPopup> {
 public:
  static constexpr const char* SUCCESS_CALLBACK = "SUCCESS_CALLBACK";
  static constexpr const char* FAILED_CALLBACK = "FAILED_CALLBACK";
  static constexpr const char* REWARD = "REWARD";
  static constexpr const char* PLACEMENT = "PLACEMENT";

  using SuccessAction = std::function<void()>;
  using FailedAction = std::function<void(Plugins::RewardedAdPlacement)>;

  // Set on the template; either may be absent.
  eng::ObjPtr<eng::Button> ShowRewardedAdButton;
  eng::ObjPtr<UIKit::Amount_UI_Currency> CurrencyAmount;

  // Reads the parameters without the popup base's entry step. A "FAILED_CALLBACK" of another
  // type is an error (rt::InvalidCastException).
  void OnEnter() override;
  // Closes the popup, then the base back step.
  bool OnBackButton() override;
  // The show button: started without waiting.
  void OnClicked_ShowRewardedAd();

  Plugins::RewardedAdPlacement Placement() const { return _placement; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> ShowRewardedAd(eng::ObjPtr<Popup_UI_Advertisement> self);

  SuccessAction _successAction;
  FailedAction _failedAction;
  Plugins::RewardedAdPlacement _placement = Plugins::RewardedAdPlacement::etc;
};

}  // namespace Corvel::UI::Popup
