// The season pass screen: title, season timer, key meter (keys toward the next tier and its
// number, coins in the bonus bank, or complete), close, info and activate buttons, and one
// vertical recycling list of a header cell, one row per tier and the bonus-bank cell last.
// Tapping an unlocked, unclaimed reward claims it through the manager. On showing, the
// screen opens just before the first tier with something to claim.
//
//   auto* screen = ui->InstantiateMultiLayoutUI(screenTemplate);   // Init runs there
//   screen->SetOnDismissedCallback([] { ... });
//   screen->ShowView();
//
// Cell layout: data index 0 is the header, tier t sits at t + 1, the bank is last. The screen
// reads the current season throughout. Callbacks (taps, dismissal) may destroy the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/recycling_scroller.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/progression/season_pass/data_zvm_season_pass.h"
#include "meta/progression/season_pass/view_zvm_season_pass_cells.h"

namespace eng {
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace eng

namespace KVX {
class KVXButton;
class KVXTweenSequencer;
}  // namespace KVX

namespace ZVM::Progression::SeasonPass {

class View_ZVM_Season_Pass_Timer;
class Parameters_ZVM_Season_Pass_Animation;

class Elements_ZVM_Season_Pass_Screen
    : public eng::Cloneable<Elements_ZVM_Season_Pass_Screen, KVX::KVXMultiLayoutElementBase>,
      public eng::IRecyclingScrollerDataSource,
      public eng::IRecyclingScrollerDelegate {
 public:
  using RewardPressed = View_ZVM_Season_Pass_Tier::RewardPressed;
  using BankPressed = View_ZVM_Season_Pass_Bonus_Bank::BankAction;

  // What the opening animation replays: the meter's position and keys when last viewed, and
  // the season now.
  struct Args_ZVM_Season_Pass_Tier_Transition {
    bool isPassComplete = false;
    int32_t previousTier = 0;
    int32_t previousKeyAmount = 0;
    const Data_ZVM_Season_Pass* currentPassData = nullptr;
    const Parameters_ZVM_Season_Pass_Animation* animationParameters = nullptr;
    int32_t lastViewedBonusBankAmount = 0;
    // Logs one error per problem.
    bool Validate() const;
  };

  static int32_t DataIndexFromTierIndex(int32_t tierIndex) { return tierIndex + 1; }
  static int32_t GetTierIndex(int32_t dataIndex) { return dataIndex - 1; }

  void Init();
  void UpdateTimer();
  void ResetTierViewPresentationStateData();
  void SetActivateButtonMode(bool isActivated);
  void UpdateTitleText(const std::string& title);
  void UpdateKeyIcon(std::shared_ptr<eng::Sprite> sprite);
  void SetHighlightedTier(int32_t tier) { highlightedTierIndex = tier; }
  void SetRewardButtonPressed(RewardPressed action) { onRewardButtonPressed = std::move(action); }
  void SetBonusBankPressedAction(BankPressed action) { onBonusBankPressed = std::move(action); }
  void SetCloseButtonPressed(std::function<void()> action);
  void SetActivateButtonPressed(std::function<void()> action);
  void AddOnInfoButtonPressed(std::function<void()> action);
  void ShowInfoOverlay(bool show);

  // Fill with the accurate centering: 0.5 + 0.5 sign(v) |v|^(1/c), v = (value - 0.5) 2.
  void SetKeyMeterFillPercent(float argFillValue);
  void SetKeyMeterProgressLabels(int32_t keys, int32_t cost, int32_t tier);
  void SetKeyMeterState(int32_t keys, int32_t cost, int32_t tier);
  void SetKeyMeterBonusBankMode(bool argShowCoins);
  void SetKeyMeterPassComplete(bool argIsComplete);
  void UpdateKeyMeterState(const Data_ZVM_Season_Pass& argFinalPassData, int32_t argCurrentTierCost,
                           int32_t argCurrentTierWithBonusRank);
  static std::string GetKeyMeterText(int32_t keysTowardsTier, int32_t keyAmountForTierUnlock);

  void RefreshScroller();
  void JumpToTierImmediate(int32_t tierIndex);
  View_ZVM_Season_Pass_Tier* GetShowingTierView(int32_t tierIndex) const;
  View_ZVM_Season_Pass_Bonus_Bank* GetShowingBonusBankView() const;
  void CancelCurrentTierTransitionSequence();
  // The opening animation: the meter fills tier by tier (badge pulses on full tiers), the list
  // scrolls from the old tier to the new one while the passed rows fill and unlock; then the
  // next tier activates, the new rows show their buttons and the bank counts up.
  void PerformTierTransitionSequence(const Args_ZVM_Season_Pass_Tier_Transition& args);
  std::shared_ptr<KVX::KVXTweenSequencer> GetTierTransitionScrollSequence(
      const Args_ZVM_Season_Pass_Tier_Transition* args, std::function<void()> onScrollComplete);
  std::shared_ptr<KVX::KVXTweenSequencer> GetTierTransitionPostScrollSequence(
      const Args_ZVM_Season_Pass_Tier_Transition& args);
  // Labels of meter position q (count/cost, number q + 1) and its coin or completed state.
  void ShowKeyMeterPosition(int32_t position, int32_t count, int32_t cost);
  void OnHeaderPremiumTicketButtonPressed();

  virtual void RefreshHeaderView(View_ZVM_Season_Pass_Tier_Header* header);
  virtual void RefreshBankView(View_ZVM_Season_Pass_Bonus_Bank* bank);
  virtual void RefreshTierView(View_ZVM_Season_Pass_Tier* row);
  virtual std::string GetBonusBankText() { return {}; }
  // Sounds of a game's screen.
  virtual void PlayTierHighlightSound() {}
  virtual void CancelTierHighlightSound() {}
  virtual void PlayKeyLoopSound() {}
  virtual void CancelKeyLoopSound() {}
  virtual void PlayKeyCapSound() {}
  virtual void CancelKeyCapSound() {}
  virtual void PlayTierUnlockedSound() {}
  virtual void CancelTierUnlockedSound() {}
  virtual void PlayTierUnhighlightSound() {}
  virtual void CancelTierUnhighlightSound() {}

  // The scroller's data source and delegate.
  int GetNumberOfCells(eng::RecyclingScroller& scroller) override;
  float GetCellViewSize(eng::RecyclingScroller& scroller, int dataIndex) override;
  eng::RecyclingScrollerCell* GetCellView(eng::RecyclingScroller& scroller, int dataIndex,
                                          int cellIndex) override;
  void CellViewVisibilityChanged(eng::RecyclingScroller& scroller,
                                 eng::RecyclingScrollerCell& cell) override;

  eng::ObjPtr<eng::Label> titleLabel;
  eng::ObjPtr<View_ZVM_Season_Pass_Timer> timerView;
  eng::ObjPtr<eng::Image> keyIcon;
  eng::ObjPtr<eng::Label> keyMeterLabel;
  eng::ObjPtr<eng::SceneObject> keyMeterFillContainer;
  eng::ObjPtr<eng::Image> keyMeterFill;
  eng::ObjPtr<eng::Label> keyMeterTierLabel;
  eng::ObjPtr<eng::SceneObject> keyMeterBadge;
  eng::ObjPtr<eng::SceneObject> keyMeterCoins;
  eng::ObjPtr<eng::SceneObject> keyMeterCompleteRoot;
  eng::ObjPtr<eng::SceneObject> keyMeterProgressRoot;
  float keyMeterFillAccurateCentering = 0.7f;
  eng::ObjPtr<KVX::KVXButton> closeButton;
  eng::ObjPtr<KVX::KVXButton> infoButton;
  eng::ObjPtr<KVX::KVXButton> activateButton;
  eng::ObjPtr<eng::SceneObject> activatedButton;
  bool scrollerBlockDuringTransition = false;
  eng::ObjPtr<eng::RecyclingScroller> scroller;
  eng::ObjPtr<View_ZVM_Season_Pass_Tier_Header> zvmSeasonPassHeaderTemplate;
  eng::ObjPtr<View_ZVM_Season_Pass_Tier> zvmSeasonPassRowTemplate;
  eng::ObjPtr<View_ZVM_Season_Pass_Bonus_Bank> zvmSeasonPassBonusBankTemplate;
  eng::ObjPtr<KVX::KVXButton> infoOverlayRoot;

  RewardPressed onRewardButtonPressed;
  BankPressed onBonusBankPressed;
  int32_t highlightedTierIndex = -1;
  int32_t highestTierIndexToShowUnlocked = 0;
  int32_t bonusBankProgressToShow = 0;
  std::shared_ptr<KVX::KVXTweenTracker> activeSequenceTierViewTweenTracker;
  std::shared_ptr<KVX::KVXTweenSequencer> activeTierTransitionSequence;
  std::optional<Args_ZVM_Season_Pass_Tier_Transition> currentTierTransitionArgs;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Season_Pass_Screen
    : public eng::Cloneable<Controller_ZVM_Season_Pass_Screen,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Season_Pass_Screen>>,
      public KVX::KVXIPresentableUIView {
 public:
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}

  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;

  void SetOnDismissedCallback(std::function<void()> action) {
    onDismissCallback = std::move(action);
  }
  void SyncKeyMeter();
  void JumpToTier(int32_t argTier);
  static std::string GetKeyMeterText(int32_t keys, int32_t cost) {
    return Elements_ZVM_Season_Pass_Screen::GetKeyMeterText(keys, cost);
  }

  virtual void OnRewardButtonPressed(int32_t index, ZVMSeasonPassRewardType rewardType,
                                     View_ZVM_Season_Pass_Reward* rewardView);
  void OnRewardButtonPressedClaim(int32_t index, ZVMSeasonPassRewardType rewardType,
                                  View_ZVM_Season_Pass_Reward* rewardView);
  // Hooks of a game's screen.
  virtual void OnRewardClaimed(const std::vector<Data_ZVM_Reward_Item>& items) { (void)items; }
  virtual void AnimateClaimedReward(int32_t index, ZVMSeasonPassRewardType rewardType,
                                    View_ZVM_Season_Pass_Reward* rewardView) {
    (void)index;
    (void)rewardType;
    (void)rewardView;
  }
  virtual void OnCloseButtonPressed() { DismissView(); }
  virtual void OnActivateButtonPressed();
  virtual void OnBonusBankPressed(View_ZVM_Season_Pass_Bonus_Bank* bank) { (void)bank; }
  // Opens on the tier before the first with something to claim (the end when none is left).
  virtual void PerformTierTransitionSequence();
  virtual void ShowView();
  virtual void DismissView();
  virtual void PlayPremiumUnlockAnimation();

  std::function<void()> onDismissCallback;
};

}  // namespace ZVM::Progression::SeasonPass
