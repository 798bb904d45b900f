// The popup that settles a match against a coach: the player's avatar, score, time bonus, the
// margin over the coach, the total and the coach's score, a victory or defeat banner with its
// colours and sound, and either a confirm button (ends the game through the close action) or
// a retry button (the retry action, then the popup dismisses itself).
//
// Back and a dimmer tap dismiss the popup. Unless a button was pressed first, they take the
// confirm path on the way (the close action runs once), so a popup dismissed that way still
// ends the match: with retry offered the confirm button is hidden, and the close action is
// where the game reports its end. Either button disables both, so a second tap does nothing.
//
// The actions may destroy the popup: nothing of it is touched after one that did.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/runtime/dictionary.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "net/protocol/account_records.h"

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Account {
class UIAvatar;
}

namespace ZVM::Shell {

// The item worn in each slot of the player's look.
using ZVM_Avatar_Info = rt::Dictionary<Corvel::Shared::INVENTORY, int32_t>;

class Elements_UI_DisplayScore_Popup
    : public eng::Cloneable<Elements_UI_DisplayScore_Popup, KVX::KVXMultiLayoutElementBase> {
 public:
  using Action = std::function<void()>;

  // avatarInfo may be none (every slot 0).
  void Init(int32_t score, int32_t timeBonus, int32_t coachScore, const ZVM_Avatar_Info* avatarInfo,
            bool retry, Action closeAction, Action retryAction);
  // The confirm button: both buttons off, then the close action.
  void EndGame();
  // The retry button: both buttons off, then the retry action.
  void Retry();
  // Both buttons interactable without the spinner, not with it.
  void SetButtonSpinner(bool spinner);
  // A button was pressed since Init.
  bool buttonPressed() const { return buttonPressed_; }

  eng::ObjPtr<eng::Label> textMyScore, textYourScore, textTimeBonus, textTotalScore, textCoachScore,
      textMatchPointDifference;
  eng::ObjPtr<eng::Image> scoreBg;
  std::shared_ptr<eng::Sprite> spriteSettleScore, spriteSettleScoreGray;
  eng::ObjPtr<eng::Image> scoreBgRobot;
  std::shared_ptr<eng::Sprite> spriteSettleScoreRobot, spriteSettleScoreGrayRobot;
  eng::ObjPtr<Corvel::Account::UIAvatar> avatar;
  eng::ObjPtr<eng::SceneObject> specialEffects, victory, defeated, tipsText;
  eng::ObjPtr<eng::Button> comfirmBtn, retryBtn;
  eng::ObjPtr<eng::Label> textYouTitle, textRobotTitle;
  eng::Color winColor = eng::Color::White();
  eng::Color loseColor = eng::Color::White();
  Action _closeAction, _retryAction;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // The buttons call EndGame and Retry (once, at the first Init).
  void WireButtons();

  bool buttonPressed_ = false;
  bool wired_ = false;
};

class Controller_ZVM_DisplayScore
    : public eng::Cloneable<Controller_ZVM_DisplayScore,
                            KVX::KVXMultiLayoutUI<Elements_UI_DisplayScore_Popup>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  using Action = std::function<void()>;
  using KVXMultiLayoutUI::Init;

  // The layout on screen; retrying runs the caller's retry action, then dismisses the popup.
  void Init(int32_t score, int32_t timeBonus, int32_t coachScore, const ZVM_Avatar_Info* avatarInfo,
            bool retry, Action closeAction, Action retryAction);
  // Through the framework UI manager, whatever the view's state.
  void Dismiss();

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  // Dismisses (after the confirm path when no button was pressed); handled.
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return true; }
  void ViewDismissedByClickingDimmer() override { DismissFromOutside(); }
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

 private:
  void DismissFromOutside();
};

// Beside the popup: sets its own object active whenever it is enabled.
class IconEnable : public eng::Cloneable<IconEnable> {
 public:
  enum class GoType : int32_t { None = 0, Tutorial = 1 };
  GoType goType = GoType::None;

 protected:
  void OnEnable() override;
};

}  // namespace ZVM::Shell
