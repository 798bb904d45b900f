// The views the season pass screen is built from: the three kinds of list cell (tier row,
// list header, bonus bank) on a common cell base, the reward view inside a tier row with the
// reward-type display it instantiates from a template, and their themes. Fields are the
// objects a template wires up; every missing optional object is skipped.
//
//   row->SetTierIndex(3);
//   row->UpdateRewardClaimedState(/*tierUnlocked*/ true, /*passActivated*/ false, false, false);
//   row->SetFreeRewardButtonPressed([](int tier, ZVMSeasonPassRewardType type,
//   View_ZVM_Season_Pass_Reward*) {...});
//
// Button callbacks and refresh listeners may destroy the cell; tweens the cells start are
// tracked and stop with CancelAllActiveTweeners.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/delegate.h"
#include "engine/ui/recycling_scroller.h"
#include "meta/progression/season_pass/data_zvm_season_pass.h"

namespace eng {
class Animation;
class AnimationClip;
class CanvasGroup;
class Image;
class Label;
class Material;
class SceneObject;
class Sprite;
}  // namespace eng

namespace KVX {
class KVXTweenTracker;
class KVXTweenerBase;
class KVXButton;
}  // namespace KVX

namespace ZVM::Progression::SeasonPass {

using TweenPtr = std::shared_ptr<KVX::KVXTweenerBase>;
using ClipPtr = std::shared_ptr<eng::AnimationClip>;

// A reward-type display (the template the repository picks): count text and icon.
class View_ZVM_Season_Pass_Reward_Type : public eng::Cloneable<View_ZVM_Season_Pass_Reward_Type> {
 public:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  eng::ObjPtr<eng::Label> rewardLabel;
  eng::ObjPtr<eng::Image> rewardIcon;
};

class View_ZVM_Season_Pass_Reward : public eng::Cloneable<View_ZVM_Season_Pass_Reward> {
 public:
  virtual void SetRewardText(const std::optional<std::string>& text);
  virtual void SetRewardSprite(std::shared_ptr<eng::Sprite> sprite);
  virtual void SetPadlockActive(bool active);
  virtual void SetClaimButtonActive(bool active);
  virtual void SetClaimedIconActive(bool active);
  // Replaces the display under rewardTypeRoot by a copy of the template; no template hides
  // the whole reward view.
  virtual void SetRewardTypeView(const std::string* templatePath);
  void SetRewardViewDimmedForRewardClaimed(bool claimed);
  // From the opacity now to the claimed opacity; an empty tween without a canvas group.
  TweenPtr GetDimForRewardClaimedTween(float delay);
  void SetTheme(const eng::Color& panelColor, std::shared_ptr<eng::Sprite> innerPanelSprite);
  void SetTheme(std::shared_ptr<eng::Material> panelMaterial);
  void RemapReferences(const eng::ObjectRemap& remap) override;

  eng::ObjPtr<eng::SceneObject> rewardTypeRoot;
  eng::ObjPtr<eng::SceneObject> padlockIcon;
  eng::ObjPtr<eng::SceneObject> claimedIcon;
  eng::ObjPtr<eng::SceneObject> claimButtonIcon;
  eng::ObjPtr<eng::CanvasGroup> canvasGroup;
  eng::ObjPtr<eng::Image> panel;
  eng::ObjPtr<eng::Image> innerPanel;
  eng::ObjPtr<View_ZVM_Season_Pass_Reward_Type> currentRewardTypeView;
};

class View_ZVM_Season_Pass_Scroller_Cell
    : public eng::Cloneable<View_ZVM_Season_Pass_Scroller_Cell, eng::RecyclingScrollerCell> {
 public:
  View_ZVM_Season_Pass_Scroller_Cell();
  // A copy tracks its own tweens.
  View_ZVM_Season_Pass_Scroller_Cell(const View_ZVM_Season_Pass_Scroller_Cell& other);
  // Called when the cell goes off screen.
  virtual void OnWillHide() {}
  void CancelAllActiveTweeners();
  // Tracks and starts the tween (null: nothing) and returns it.
  TweenPtr TrackAndStart(const TweenPtr& tween, float delay);

  float aspectRatio = 3.25f;
  std::shared_ptr<KVX::KVXTweenTracker> activeTweeners;
};

class View_ZVM_Season_Pass_Tier
    : public eng::Cloneable<View_ZVM_Season_Pass_Tier, View_ZVM_Season_Pass_Scroller_Cell> {
 public:
  // Compared by what it calls, so a listener added once can be taken out again by itself.
  using RowAction = rt::Delegate<void(View_ZVM_Season_Pass_Tier*)>;
  using RewardPressed =
      std::function<void(int32_t, ZVMSeasonPassRewardType, View_ZVM_Season_Pass_Reward*)>;
  // The star glyph of tier 0.
  static constexpr const char* STAR_SPRITE_TAG = "<sprite=\"Font_Star\" name=\"Star\">";

  void SetRefreshAction(RowAction action);
  void AddOnRefreshListener(RowAction action);
  // Takes out the last addition of that listener (the same delegate, or one bound to the same
  // object and member); the others stay, in their order.
  void RemoveOnRefreshListener(const RowAction& action);
  void RemoveOnRefreshListeners() { onRefresh.clear(); }
  void RefreshCellView() override;

  void SetTierIndex(int32_t index);
  void SetTierLocked(bool locked);
  void SetTierProgressBarFilled(bool filled);
  void SetTierProgressBarVisible(bool visible);
  void SetPremiumRewardLocked(bool locked);
  void SetRewardTypeViews(const std::string* freeTemplate, const std::string* paidTemplate);
  void SetRewardTexts(const std::optional<std::string>& freeText,
                      const std::optional<std::string>& paidText);
  void SetRewardSprites(std::shared_ptr<eng::Sprite> freeSprite,
                        std::shared_ptr<eng::Sprite> paidSprite);
  void SetFreeRewardButtonPressed(RewardPressed callback);
  void SetPaidRewardButtonPressed(RewardPressed callback);
  void UpdateRewardClaimedState(bool tierUnlocked, bool passActivated, bool freeRewardClaimed,
                                bool paidRewardClaimed);
  void SetTierHighlighted(bool highlighted);
  void SetTierWillBeUnlocked();

  TweenPtr GetTierActivateTween() { return ClipTween(activateClip); }
  TweenPtr PlayTierActivateTween(float delay) {
    return TrackAndStart(GetTierActivateTween(), delay);
  }
  TweenPtr GetTierDeactivateTween() { return ClipTween(deactivateClip); }
  TweenPtr PlayTierDeactivateTween(float delay) {
    return TrackAndStart(GetTierDeactivateTween(), delay);
  }
  TweenPtr GetTierDeactivateExtraTierTween() { return ClipTween(deactivateExtraTierClip); }
  TweenPtr PlayTierDeactivateExtraTierTween() {
    return TrackAndStart(GetTierDeactivateExtraTierTween(), 0.0f);
  }
  TweenPtr GetShowButtonsTween() { return ClipTween(showButtonsClip); }
  TweenPtr PlayShowButtonsTween(float delay) { return TrackAndStart(GetShowButtonsTween(), delay); }
  TweenPtr GetPulseTierBadgeTween() { return ClipTween(pulseTierBadgeClip); }
  TweenPtr PlayPulseTierBadgeTween(float delay) {
    return TrackAndStart(GetPulseTierBadgeTween(), delay);
  }
  // The bar's fill from 0 to 1 over the fill duration.
  TweenPtr GetTierFillTween();
  TweenPtr PlayTierFillTween(float delay) { return TrackAndStart(GetTierFillTween(), delay); }
  float GetActivateClipDuration() const { return ClipLength(activateClip); }
  float GetDeactivateClipDuration() const { return ClipLength(deactivateClip); }
  float GetDeactivateExtraTierClipDuration() const { return ClipLength(deactivateExtraTierClip); }
  float GetShowButtonsTweenDuration() const { return ClipLength(showButtonsClip); }
  float GetPulseTierBadgeTweenDuration() const { return ClipLength(pulseTierBadgeClip); }
  float GetTierFillTweenDuration() const;

  struct Theme {
    eng::Color panel, progress, line, lineShadow, cellHighlight, cellDivider, lockImage,
        premiumTrackBackground;
  };
  void SetTheme(const Theme& colors);
  void SetTheme(std::shared_ptr<eng::Material> material);
  void SetRewardViewTheme(const eng::Color& panelColor,
                          std::shared_ptr<eng::Sprite> innerPanelSprite);
  void SetRewardViewTheme(std::shared_ptr<eng::Material> panelMaterial);
  void RemapReferences(const eng::ObjectRemap& remap) override;

  int32_t tierIndex = 0;
  eng::ObjPtr<eng::SceneObject> tierProgressFillContainer;
  eng::ObjPtr<eng::Image> tierProgressFill;
  eng::ObjPtr<eng::Image> tierProgressBadgeFill;
  eng::ObjPtr<eng::SceneObject> lockedImage;
  eng::ObjPtr<eng::Label> tierLabel;
  eng::ObjPtr<View_ZVM_Season_Pass_Reward> freeRewardView;
  eng::ObjPtr<View_ZVM_Season_Pass_Reward> premiumRewardView;
  eng::ObjPtr<KVX::KVXButton> freeRewardButton;
  eng::ObjPtr<KVX::KVXButton> premiumRewardButton;
  eng::ObjPtr<eng::Image> panel, progressFace, progressBack, line, lineShadow, cellHighlight,
      cellDivider, lockImage, premiumTrackBackgroundImage;
  eng::ObjPtr<eng::Animation> tierActiveAnimations;
  ClipPtr onClip, offClip, activateClip, deactivateClip, deactivateExtraTierClip, showButtonsClip,
      pulseTierBadgeClip;
  std::vector<RowAction> onRefresh;

 private:
  TweenPtr ClipTween(const ClipPtr& clip);
  static float ClipLength(const ClipPtr& clip);
  void SampleClip(const ClipPtr& clip, bool atEnd);
  void WireButton(KVX::KVXButton* button, RewardPressed callback, ZVMSeasonPassRewardType type,
                  View_ZVM_Season_Pass_Reward* view);
};

class View_ZVM_Season_Pass_Tier_Header
    : public eng::Cloneable<View_ZVM_Season_Pass_Tier_Header, View_ZVM_Season_Pass_Scroller_Cell> {
 public:
  using HeaderAction = std::function<void(View_ZVM_Season_Pass_Tier_Header*)>;

  void SetRefreshAction(HeaderAction action) { onRefresh = std::move(action); }
  void RefreshCellView() override;
  void SetPremiumButtonAction(std::function<void()> action);
  void SetPremiumButtonInteractable(bool interactable);
  void SetTrackHeaderBackgroundTheme(const eng::Color& color);
  void SetFreeTicketTheme(const eng::Color& base, const eng::Color& highlight,
                          const eng::Color& indent, const eng::Color& text);
  void SetFreeTicketTheme(std::shared_ptr<eng::Material> baseMaterial, const eng::Color& text);
  void RemapReferences(const eng::ObjectRemap& remap) override;

  eng::ObjPtr<KVX::KVXButton> premiumButton;
  eng::ObjPtr<eng::Image> trackHeaderBackgroundImage, freeTicketBase, freeTicketHighlight,
      freeTicketIndent;
  eng::ObjPtr<eng::Label> freeTicketText;
  HeaderAction onRefresh;
};

class View_ZVM_Season_Pass_Bonus_Bank
    : public eng::Cloneable<View_ZVM_Season_Pass_Bonus_Bank, View_ZVM_Season_Pass_Scroller_Cell> {
 public:
  using BankAction = std::function<void(View_ZVM_Season_Pass_Bonus_Bank*)>;

  void SetRefreshAction(BankAction action) { onRefresh = std::move(action); }
  void RefreshCellView() override;
  void SetBankData(int32_t bankProgress, int32_t bankMax, bool passActivated,
                   bool reachedBonusBank);
  void SetBankDescriptionText(const std::string& text);
  void SetActivateButtonPressed(BankAction action);
  // One second, linear: fill and "{count}/{max}" from the last viewed amount to the progress.
  TweenPtr GetBonusBankMeterTween(int32_t argLastViewedAmount, int32_t argBankProgress,
                                  int32_t argBankMax);
  TweenPtr PlayBonusBankMeterTween(int32_t last, int32_t progress, int32_t max, float argDelay,
                                   std::function<void()> argOnComplete);
  void SetTheme(std::shared_ptr<eng::Sprite> bankSprite, const eng::Color& innerContainer,
                const eng::Color& lineColor, const eng::Color& lineShadowColor);
  void SetTheme(std::shared_ptr<eng::Material> lineMaterial);
  void RemapReferences(const eng::ObjectRemap& remap) override;

  eng::ObjPtr<KVX::KVXButton> bonusBankButton;
  eng::ObjPtr<eng::SceneObject> padlockImage, lockedImage, bankProgressContainer;
  eng::ObjPtr<eng::Label> bankProgressText, bankProgressCompleteText;
  eng::ObjPtr<eng::Image> bankFill;
  eng::ObjPtr<eng::SceneObject> inactiveAndLockedLabel, inactiveAndUnlockedLabel;
  eng::ObjPtr<eng::Label> descriptionLabel;
  eng::ObjPtr<eng::Image> line, lineShadow, innerContainer, bankImage;
  BankAction onBankButtonPressed;
  BankAction onRefresh;

 private:
  void ShowMeter(float fill, const std::string& text);
};

}  // namespace ZVM::Progression::SeasonPass
