// The level-up screen: "You've reached level N!", the reward picture (the default one when
// there is none) and the reward text (hidden when empty), a celebration on a significant
// level, and, a short delay after it is shown, the bar's title refreshed with its sound. The
// shell creates it, hands it its data (SetData) and dismisses it when the player presses Done
// or Back, which runs the done callback; the callback may destroy the screen. Dismissed, the
// screen releases its picture and destroys itself. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "framework/core/kvx_timer.h"
#include "framework/services/localization/loc_key.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Image;
class Label;
class SceneObject;
class Texture2D;
}  // namespace eng

namespace KVX {
class KVXBackgroundDimmer;
class KVXButton;
}  // namespace KVX

namespace KVX::Localization {
class LocalizeText;
}

namespace ZVM::Progression::UI {

class Elements_ZVM_Level_Up
    : public eng::Cloneable<Elements_ZVM_Level_Up, KVX::KVXMultiLayoutElementBase> {
 public:
  void LoadData(uint32_t levelEarned, bool isSignificantLevel,
                std::shared_ptr<eng::Texture2D> argTexture, const std::string& rewardText);
  // Both level labels show the key with the level.
  void OverrideLevelText(uint32_t levelEarned, KVX::Localization::LocKey levelUpText);
  void StopSignificantLevelCelebration();
  void SetCloseCallback(std::function<void()> callback) { onCloseCallback = std::move(callback); }
  // The Done button.
  void HandleDoneButtonCallback();

  eng::ObjPtr<KVX::Localization::LocalizeText> txtLevel;
  eng::ObjPtr<KVX::Localization::LocalizeText> txtLevelShadow;
  eng::ObjPtr<eng::Label> txtReward;
  eng::ObjPtr<eng::Image> customRewardImage;
  eng::ObjPtr<eng::SceneObject> defaultRewardImage;
  eng::ObjPtr<eng::SceneObject> levelTextParent;
  eng::ObjPtr<eng::SceneObject> graphicParent;
  bool reorderContentsForImageType = false;
  eng::ObjPtr<eng::SceneObject> significantLevelObject;
  float significantLevelAnimationLength = 7.0f;
  eng::ObjPtr<KVX::KVXButton> doneButton;
  std::function<void()> onCloseCallback;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool doneWired_ = false;
};

class Controller_ZVM_Level_Up
    : public eng::Cloneable<Controller_ZVM_Level_Up, KVX::KVXMultiLayoutUI<Elements_ZVM_Level_Up>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  Controller_ZVM_Level_Up() = default;
  Controller_ZVM_Level_Up(const Controller_ZVM_Level_Up& other);
  ~Controller_ZVM_Level_Up() override;

  void SetData(uint32_t argLevel, std::shared_ptr<eng::Texture2D> argRewardTexture,
               std::string argRewardText, std::function<void()> argOnDone);
  void OverrideLevelText(uint32_t argLevelEarned, KVX::Localization::LocKey argLevelUpText);
  // The player opened the title list from the bar: the celebration stops.
  void TitleListShown();
  // Done: the done callback, which may destroy this screen.
  void HandleDialogCloseClicked();
  void OnDoneButtonPressed() { HandleDialogCloseClicked(); }
  // The delayed refresh of the bar's title, with the level-up sounds.
  void HandleRefreshUITitle();

  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  // Back closes the screen as Done does.
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  KVX::KVXBackgroundDimmer* dimmer() const { return bgDim.Get(); }
  // True while the screen exists.
  bool FrameRateBlocker() const { return true; }

  eng::ObjPtr<KVX::KVXBackgroundDimmer> bgDim;
  float delayBeforeAutoProgressionRefresh = 1.0f;
  uint32_t level = 0;
  std::shared_ptr<eng::Texture2D> rewardTexture;
  std::string rewardText;
  std::function<void()> handleDismissedCallback;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void StopCountdown();
  void RemoveBlocker();

  std::shared_ptr<KVX::KVXTimerBase> countdownNewTitle;
  bool blockerAdded_ = false;
};

}  // namespace ZVM::Progression::UI
