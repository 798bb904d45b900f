/*
 * Fills and animates the cells of the season pass list: reward panels, tier rows, the header and
 * the bonus bank. The owner hands in callbacks; RefreshCellView calls them with the cell, and the
 * setters here then write the data into its widgets, skipping widgets that are not wired. Button
 * taps leave through callbacks in the same way. The Get methods for tweens build one without
 * starting it, while TrackAndStart registers a tween with the cell's tracker and starts it, which
 * is what lets CancelAllActiveTweeners stop it later. After a cell is copied from a template,
 * RemapReferences moves its references over to the copy's own objects.
 */
#include "meta/progression/season_pass/view_zvm_season_pass_cells.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tessel_animation_tweener.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/season_pass/parameters_zvm_season_pass_animation.h"

namespace ZVM::Progression::SeasonPass {

namespace view_zvm_season_pass_cells {

using Generic = KVX::Animations::KVXGenericTweener;

// Uses the installed asset when there is one and the struct's default values otherwise. The
// reference may point into the installed asset, so read what is needed at once rather than keep it
// across a SetInstance.
const Parameters_ZVM_Season_Pass_Animation& Params() {
  static const Parameters_ZVM_Season_Pass_Animation defaults;
  const auto& installed = Parameters_ZVM_Season_Pass_Animation::instance();
  return installed ? *installed : defaults;
}

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetComponentActive(const eng::ObjPtr<T>& component, bool active) {
  // Switches the whole scene object the component sits on, so its children and sibling components
  // go with it.
  if (component) component->GetSceneObject()->SetActive(active);
}

void SetColor(const eng::ObjPtr<eng::Image>& image, const eng::Color& color) {
  if (image) image->SetColor(color);
}

void SetMaterial(const eng::ObjPtr<eng::Image>& image,
                 const std::shared_ptr<eng::Material>& material) {
  if (image) image->SetMaterial(material);
}

std::string CountText(int32_t count, int32_t max) {
  return std::to_string(count) + "/" + std::to_string(max);
}

}  // namespace view_zvm_season_pass_cells

// ---- Reward view ----

void View_ZVM_Season_Pass_Reward::SetRewardText(const std::optional<std::string>& text) {
  // Writes into the view that SetRewardTypeView made last, so it has no effect before that call or
  // after one without a template. An absent text clears the label, which keeps a reused cell from
  // showing an earlier reward's count.
  if (currentRewardTypeView && currentRewardTypeView->rewardLabel) {
    currentRewardTypeView->rewardLabel->SetText(text.value_or(std::string()));
  }
}

void View_ZVM_Season_Pass_Reward::SetRewardSprite(std::shared_ptr<eng::Sprite> sprite) {
  // A null sprite leaves the icon that the template came with.
  if (sprite && currentRewardTypeView && currentRewardTypeView->rewardIcon) {
    currentRewardTypeView->rewardIcon->SetSprite(std::move(sprite));
  }
}

void View_ZVM_Season_Pass_Reward::SetPadlockActive(bool active) {
  view_zvm_season_pass_cells::SetActive(padlockIcon, active);
}
void View_ZVM_Season_Pass_Reward::SetClaimButtonActive(bool active) {
  view_zvm_season_pass_cells::SetActive(claimButtonIcon, active);
}
void View_ZVM_Season_Pass_Reward::SetClaimedIconActive(bool active) {
  view_zvm_season_pass_cells::SetActive(claimedIcon, active);
}

// Rebuilds the reward's inner view from a template path. The text and sprite setters write into
// the view made here, so they have to follow this call.
void View_ZVM_Season_Pass_Reward::SetRewardTypeView(const std::string* templatePath) {
  if (rewardTypeRoot) {
    // The old views go before the new one is made under the same root; in the other order this
    // loop would destroy the new one as well.
    for (eng::SceneObject* child : rewardTypeRoot->Children()) eng::DestroyImmediate(child);
  }
  // Cleared ahead of the early return and the instantiation, so when no new view results, the text
  // and sprite setters find nothing to write to.
  currentRewardTypeView = {};
  if (templatePath == nullptr) {
    // Without a template the entire reward is hidden, not just its inner view. The activation
    // further down undoes this when a reused cell gets a reward again.
    GetSceneObject()->SetActive(false);
    return;
  }
  GetSceneObject()->SetActive(true);
  eng::SceneObject* made =
      eng::Instantiate(*templatePath, rewardTypeRoot ? rewardTypeRoot.Get() : GetSceneObject());
  // An unknown path or a template without the view component leaves currentRewardTypeView empty.
  if (made != nullptr) {
    currentRewardTypeView = eng::ObjPtr<View_ZVM_Season_Pass_Reward_Type>(
        made->GetComponent<View_ZVM_Season_Pass_Reward_Type>());
  }
}

// Sets the end state of the claim fade at once. The unclaimed case has to write full opacity,
// because a reused cell may still be dimmed from its last reward.
void View_ZVM_Season_Pass_Reward::SetRewardViewDimmedForRewardClaimed(bool claimed) {
  if (canvasGroup)
    canvasGroup->SetAlpha(claimed ? view_zvm_season_pass_cells::Params().rewardViewClaimedAlpha
                                  : 1.0f);
}

TweenPtr View_ZVM_Season_Pass_Reward::GetDimForRewardClaimedTween(float delay) {
  // Returns an empty tween rather than null, so the result can be used without a check.
  if (!canvasGroup) return std::make_shared<view_zvm_season_pass_cells::Generic>();
  const Parameters_ZVM_Season_Pass_Animation& params = view_zvm_season_pass_cells::Params();
  // The start value is read when the tween is built, not when it starts, so a change of alpha
  // during the delay is overwritten by the first step.
  const float from = canvasGroup->Alpha();
  const float to = params.rewardViewClaimedAlpha;
  // The step holds the canvas group rather than this view, and tests it each time because the
  // tween can outlast the cell.
  eng::ObjPtr<eng::CanvasGroup> group = canvasGroup;
  auto tween = std::make_shared<view_zvm_season_pass_cells::Generic>(
      view_zvm_season_pass_cells::Generic::PerformTweenFunction(
          [group, from, to](float t, bool finished) {
            // With from at 1 and to at 0.75, half way gives 1 + (0.75 - 1) * 0.5 = 0.875. The
            // finished step writes the target itself, whatever t is.
            if (group) group->SetAlpha(finished ? to : from + (to - from) * t);
          }),
      params.rewardViewClaimDimDuration, delay, params.rewardViewClaimDimTweenEasing, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
  return tween;
}

void View_ZVM_Season_Pass_Reward::SetTheme(const eng::Color& panelColor,
                                           std::shared_ptr<eng::Sprite> innerPanelSprite) {
  view_zvm_season_pass_cells::SetColor(panel, panelColor);
  // A null sprite keeps the current one; the panel colour is applied either way.
  if (innerPanel && innerPanelSprite) innerPanel->SetSprite(std::move(innerPanelSprite));
}

void View_ZVM_Season_Pass_Reward::SetTheme(std::shared_ptr<eng::Material> panelMaterial) {
  view_zvm_season_pass_cells::SetMaterial(panel, panelMaterial);
}

// ---- Cell base ----

View_ZVM_Season_Pass_Scroller_Cell::View_ZVM_Season_Pass_Scroller_Cell()
    : activeTweeners(KVX::KVXTweenTracker::Create()) {}

void View_ZVM_Season_Pass_Scroller_Cell::CancelAllActiveTweeners() {
  // Held across the stop: a tween's end may destroy this cell.
  std::shared_ptr<KVX::KVXTweenTracker> tracker = activeTweeners;
  if (tracker) tracker->StopAllTweens(false, false, false);
}

// Starts a tween under this cell's tracker. The delay given here replaces the one the tween was
// built with. Null goes in and comes out, so a missing clip's tween from ClipTween can be passed
// straight on.
TweenPtr View_ZVM_Season_Pass_Scroller_Cell::TrackAndStart(const TweenPtr& tween, float delay) {
  if (!tween) return nullptr;
  tween->SetDelay(delay);
  if (!activeTweeners) activeTweeners = KVX::KVXTweenTracker::Create();
  // Tracked before it starts, so the tween is never running out of reach of
  // CancelAllActiveTweeners.
  activeTweeners->TrackTweener(tween);
  tween->Start();
  return tween;
}

// ---- Tier row ----

void View_ZVM_Season_Pass_Tier::SetRefreshAction(RowAction action) {
  // Drops every listener, including those from AddOnRefreshListener, so extra listeners must be
  // added after this call. An empty action just clears the list.
  onRefresh.clear();
  if (action) onRefresh.push_back(std::move(action));
}

void View_ZVM_Season_Pass_Tier::AddOnRefreshListener(RowAction action) {
  if (action) onRefresh.push_back(std::move(action));
}

// Removes one registration per call, the latest equal one: from A, B, A, removing A leaves A, B.
void View_ZVM_Season_Pass_Tier::RemoveOnRefreshListener(const RowAction& action) {
  if (!action) return;
  for (auto it = onRefresh.rbegin(); it != onRefresh.rend(); ++it) {
    if (*it == action) {
      // A reverse iterator's base() lies one past its element. For the element at index 2,
      // it.base() is index 3 and next(it).base() is index 2, the one to erase.
      onRefresh.erase(std::next(it).base());
      return;
    }
  }
}

// Calls the listeners in the order they were added. They may change the listener list or destroy
// the row, so the loop runs over a copy and tests the row before each call. A listener removed
// during the pass is still called in that pass, and one added during it waits for the next
// refresh.
void View_ZVM_Season_Pass_Tier::RefreshCellView() {
  eng::ObjPtr<View_ZVM_Season_Pass_Tier> self(this);
  const std::vector<RowAction> listeners = onRefresh;
  for (const RowAction& listener : listeners) {
    if (!self) return;
    listener(this);
  }
}

// Tier 0 shows the star sprite instead of a number. The stored index is also what the reward
// buttons report, so it has to be set even when the row has no label.
void View_ZVM_Season_Pass_Tier::SetTierIndex(int32_t index) {
  tierIndex = index;
  if (tierLabel)
    tierLabel->SetText(index == 0 ? std::string(STAR_SPRITE_TAG) : std::to_string(index));
}

void View_ZVM_Season_Pass_Tier::SetTierLocked(bool locked) {
  if (!tierProgressBadgeFill) return;
  // Only the alpha changes: the badge fill turns invisible while locked and keeps its own colour
  // for when it is shown again.
  eng::Color color = tierProgressBadgeFill->GetColor();
  color.a = locked ? 0.0f : 1.0f;
  tierProgressBadgeFill->SetColor(color);
}

void View_ZVM_Season_Pass_Tier::SetTierProgressBarFilled(bool filled) {
  if (tierProgressFill) tierProgressFill->SetFillAmount(filled ? 1.0f : 0.0f);
}

void View_ZVM_Season_Pass_Tier::SetTierProgressBarVisible(bool visible) {
  view_zvm_season_pass_cells::SetActive(tierProgressFillContainer, visible);
}

void View_ZVM_Season_Pass_Tier::SetPremiumRewardLocked(bool locked) {
  if (premiumRewardView) premiumRewardView->SetPadlockActive(locked);
}

// Call this before SetRewardTexts and SetRewardSprites: it replaces the inner views they write to,
// so values set earlier would be lost.
void View_ZVM_Season_Pass_Tier::SetRewardTypeViews(const std::string* freeTemplate,
                                                   const std::string* paidTemplate) {
  if (freeRewardView) freeRewardView->SetRewardTypeView(freeTemplate);
  if (premiumRewardView) premiumRewardView->SetRewardTypeView(paidTemplate);
}

void View_ZVM_Season_Pass_Tier::SetRewardTexts(const std::optional<std::string>& freeText,
                                               const std::optional<std::string>& paidText) {
  if (freeRewardView) freeRewardView->SetRewardText(freeText);
  if (premiumRewardView) premiumRewardView->SetRewardText(paidText);
}

void View_ZVM_Season_Pass_Tier::SetRewardSprites(std::shared_ptr<eng::Sprite> freeSprite,
                                                 std::shared_ptr<eng::Sprite> paidSprite) {
  if (freeRewardView) freeRewardView->SetRewardSprite(std::move(freeSprite));
  if (premiumRewardView) premiumRewardView->SetRewardSprite(std::move(paidSprite));
}

// Binds one reward button to a callback, for both the free and the paid side.
void View_ZVM_Season_Pass_Tier::WireButton(KVX::KVXButton* button, RewardPressed callback,
                                           ZVMSeasonPassRewardType type,
                                           View_ZVM_Season_Pass_Reward* view) {
  if (button == nullptr) return;
  // Rows are wired again when reused; without this, one tap would also run the callbacks of
  // earlier wirings.
  button->OnClick().RemoveAllListeners();
  eng::ObjPtr<View_ZVM_Season_Pass_Tier> self(this);
  eng::ObjPtr<View_ZVM_Season_Pass_Reward> reward(view);
  // The tier index is read at the tap, so a row given a new index reports it without being wired
  // again. The reward type and the reward view are fixed at wiring.
  button->OnClick().AddListener([self, reward, type, callback = std::move(callback)] {
    if (!self || !callback) return;
    const RewardPressed call = callback;  // the tap may destroy the row and this listener
    call(self->tierIndex, type, reward.Get());
  });
}

void View_ZVM_Season_Pass_Tier::SetFreeRewardButtonPressed(RewardPressed callback) {
  WireButton(freeRewardButton.Get(), std::move(callback), ZVMSeasonPassRewardType::Free,
             freeRewardView.Get());
}

void View_ZVM_Season_Pass_Tier::SetPaidRewardButtonPressed(RewardPressed callback) {
  WireButton(premiumRewardButton.Get(), std::move(callback), ZVMSeasonPassRewardType::Paid,
             premiumRewardView.Get());
}

// Sets icon, button and dimming from the claim state. With the tier unlocked, nothing claimed and
// the pass not activated, the free side offers its claim button and the paid side does not;
// activation adds the paid one. The padlock is separate and follows SetPremiumRewardLocked.
void View_ZVM_Season_Pass_Tier::UpdateRewardClaimedState(bool tierUnlocked, bool passActivated,
                                                         bool freeRewardClaimed,
                                                         bool paidRewardClaimed) {
  if (freeRewardView) {
    freeRewardView->SetClaimedIconActive(freeRewardClaimed);
    freeRewardView->SetClaimButtonActive(tierUnlocked && !freeRewardClaimed);
    freeRewardView->SetRewardViewDimmedForRewardClaimed(freeRewardClaimed);
  }
  if (premiumRewardView) {
    // The paid icon also needs an unlocked tier, while the free icon and the dimming on both sides
    // follow the claim flags alone.
    premiumRewardView->SetClaimedIconActive(tierUnlocked && paidRewardClaimed);
    premiumRewardView->SetClaimButtonActive(tierUnlocked && !paidRewardClaimed && passActivated);
    premiumRewardView->SetRewardViewDimmedForRewardClaimed(paidRewardClaimed);
  }
}

// Poses the animated object at the first or last frame of a clip without playing it. With no
// animation component or no clip the current pose stays.
void View_ZVM_Season_Pass_Tier::SampleClip(const ClipPtr& clip, bool atEnd) {
  if (!tierActiveAnimations || !clip) return;
  clip->SampleAnimation(tierActiveAnimations->GetSceneObject()->GetTransform(),
                        atEnd ? clip->Length() : 0.0f);
}

void View_ZVM_Season_Pass_Tier::SetTierHighlighted(bool highlighted) {
  // The last frame is the state the clip leaves behind once played, so a row can show it at once,
  // without the animation.
  SampleClip(highlighted ? onClip : offClip, true);
}

void View_ZVM_Season_Pass_Tier::SetTierWillBeUnlocked() {
  // Takes the first frame, the pose from which this clip starts when it is played.
  SampleClip(deactivateExtraTierClip, false);
}

// Gives null when the row lacks the animation component or the clip, so check the result or pass
// it through TrackAndStart.
TweenPtr View_ZVM_Season_Pass_Tier::ClipTween(const ClipPtr& clip) {
  if (!tierActiveAnimations || !clip) return nullptr;
  return KVX::Animations::KVXTesselAnimationTweener::GetPooledTween(tierActiveAnimations.Get(),
                                                                    clip);
}

float View_ZVM_Season_Pass_Tier::ClipLength(const ClipPtr& clip) {
  // A missing clip counts as zero seconds, so it adds nothing to a summed duration.
  return clip ? clip->Length() : 0.0f;
}

float View_ZVM_Season_Pass_Tier::GetTierFillTweenDuration() const {
  return view_zvm_season_pass_cells::Params().tierViewMeterFillDuration;
}

// The fill amount is t itself, so the bar runs from empty to full whatever it showed before.
// Before the first step the bar is left as it was; use SetTierProgressBarFilled to empty it ahead
// of a delayed start.
TweenPtr View_ZVM_Season_Pass_Tier::GetTierFillTween() {
  eng::ObjPtr<eng::Image> fill = tierProgressFill;
  return std::make_shared<view_zvm_season_pass_cells::Generic>(
      view_zvm_season_pass_cells::Generic::PerformTweenFunction([fill](float t, bool) {
        if (fill) fill->SetFillAmount(t);
      }),
      GetTierFillTweenDuration(), 0.0f, KVX::KVXITweener::TweenEasing::Linear, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

void View_ZVM_Season_Pass_Tier::SetTheme(const Theme& colors) {
  view_zvm_season_pass_cells::SetColor(panel, colors.panel);
  // One theme colour serves both the front and the back of the progress bar.
  view_zvm_season_pass_cells::SetColor(progressFace, colors.progress);
  view_zvm_season_pass_cells::SetColor(progressBack, colors.progress);
  view_zvm_season_pass_cells::SetColor(line, colors.line);
  view_zvm_season_pass_cells::SetColor(lineShadow, colors.lineShadow);
  view_zvm_season_pass_cells::SetColor(cellHighlight, colors.cellHighlight);
  view_zvm_season_pass_cells::SetColor(cellDivider, colors.cellDivider);
  view_zvm_season_pass_cells::SetColor(lockImage, colors.lockImage);
  view_zvm_season_pass_cells::SetColor(premiumTrackBackgroundImage, colors.premiumTrackBackground);
}

// Replaces the material on three images only; the colours set through the other overload are not
// touched here.
void View_ZVM_Season_Pass_Tier::SetTheme(std::shared_ptr<eng::Material> material) {
  view_zvm_season_pass_cells::SetMaterial(panel, material);
  view_zvm_season_pass_cells::SetMaterial(lineShadow, material);
  view_zvm_season_pass_cells::SetMaterial(progressBack, material);
}

void View_ZVM_Season_Pass_Tier::SetRewardViewTheme(const eng::Color& panelColor,
                                                   std::shared_ptr<eng::Sprite> innerPanelSprite) {
  // Only the free reward takes this theme; the premium one is left unchanged.
  if (freeRewardView) freeRewardView->SetTheme(panelColor, std::move(innerPanelSprite));
}

void View_ZVM_Season_Pass_Tier::SetRewardViewTheme(std::shared_ptr<eng::Material> panelMaterial) {
  if (freeRewardView) freeRewardView->SetTheme(std::move(panelMaterial));
}

// ---- Header ----

void View_ZVM_Season_Pass_Tier_Header::RefreshCellView() {
  // Runs a copy, because the action may replace onRefresh or destroy the header while it is still
  // executing.
  if (const HeaderAction action = onRefresh) action(this);
}

void View_ZVM_Season_Pass_Tier_Header::SetPremiumButtonAction(std::function<void()> action) {
  if (!premiumButton) return;
  // Clears earlier listeners so that setting the action again replaces it instead of adding a
  // second one.
  premiumButton->OnClick().RemoveAllListeners();
  premiumButton->OnClick().AddListener([action = std::move(action)] {
    // The copy keeps the callable alive if the tap removes this listener. An empty action makes
    // the tap do nothing.
    if (const std::function<void()> call = action) call();
  });
}

void View_ZVM_Season_Pass_Tier_Header::SetPremiumButtonInteractable(bool interactable) {
  if (premiumButton) premiumButton->SetInteractable(interactable);
}

void View_ZVM_Season_Pass_Tier_Header::SetTrackHeaderBackgroundTheme(const eng::Color& color) {
  view_zvm_season_pass_cells::SetColor(trackHeaderBackgroundImage, color);
}

void View_ZVM_Season_Pass_Tier_Header::SetFreeTicketTheme(const eng::Color& base,
                                                          const eng::Color& highlight,
                                                          const eng::Color& indent,
                                                          const eng::Color& text) {
  view_zvm_season_pass_cells::SetColor(freeTicketBase, base);
  view_zvm_season_pass_cells::SetColor(freeTicketHighlight, highlight);
  view_zvm_season_pass_cells::SetColor(freeTicketIndent, indent);
  if (freeTicketText) freeTicketText->SetColor(text);
}

// The material goes on the ticket's base alone, so highlight and indent keep their present look;
// the text is coloured in both overloads.
void View_ZVM_Season_Pass_Tier_Header::SetFreeTicketTheme(
    std::shared_ptr<eng::Material> baseMaterial, const eng::Color& text) {
  view_zvm_season_pass_cells::SetMaterial(freeTicketBase, baseMaterial);
  if (freeTicketText) freeTicketText->SetColor(text);
}

// ---- Bonus bank ----

void View_ZVM_Season_Pass_Bonus_Bank::RefreshCellView() {
  if (const BankAction action = onRefresh) action(this);
}

// The progress label and the complete label get the same text, so they agree whichever of them is
// visible. The meter tween also writes through here on each step.
void View_ZVM_Season_Pass_Bonus_Bank::ShowMeter(float fill, const std::string& text) {
  if (bankFill) bankFill->SetFillAmount(fill);
  if (bankProgressText) bankProgressText->SetText(text);
  if (bankProgressCompleteText) bankProgressCompleteText->SetText(text);
}

// Shows the bank at rest. Once it is reached, the progress container and the description appear
// and both inactive labels are hidden; before that, exactly one inactive label shows, chosen by
// whether the pass is activated. The padlock depends on activation alone, so a reached bank can
// still carry it.
void View_ZVM_Season_Pass_Bonus_Bank::SetBankData(int32_t bankProgress, int32_t bankMax,
                                                  bool passActivated, bool reachedBonusBank) {
  // A bank with no maximum shows an empty meter instead of dividing by zero. Progress 150 of 600
  // gives a fill of 0.25 and the text "150/600".
  const float fill =
      bankMax != 0 ? static_cast<float>(bankProgress) / static_cast<float>(bankMax) : 0.0f;
  ShowMeter(fill, view_zvm_season_pass_cells::CountText(bankProgress, bankMax));
  view_zvm_season_pass_cells::SetActive(bankProgressContainer, reachedBonusBank);
  view_zvm_season_pass_cells::SetActive(inactiveAndLockedLabel,
                                        !reachedBonusBank && !passActivated);
  view_zvm_season_pass_cells::SetActive(inactiveAndUnlockedLabel,
                                        passActivated && !reachedBonusBank);
  view_zvm_season_pass_cells::SetComponentActive(descriptionLabel, reachedBonusBank);
  view_zvm_season_pass_cells::SetActive(padlockImage, !passActivated);
}

void View_ZVM_Season_Pass_Bonus_Bank::SetBankDescriptionText(const std::string& text) {
  if (descriptionLabel) descriptionLabel->SetText(text);
}

void View_ZVM_Season_Pass_Bonus_Bank::SetActivateButtonPressed(BankAction action) {
  // Stored even when there is no button, and read again at each tap, so replacing the member later
  // takes effect without new wiring.
  onBankButtonPressed = std::move(action);
  if (!bonusBankButton) return;
  bonusBankButton->OnClick().RemoveAllListeners();
  eng::ObjPtr<View_ZVM_Season_Pass_Bonus_Bank> self(this);
  bonusBankButton->OnClick().AddListener([self] {
    if (!self) return;
    // Calls a copy, since the action may destroy the bank view or set another action while it
    // runs.
    if (const BankAction call = self->onBankButtonPressed) call(self.Get());
  });
}

// Builds the one-second count from the last viewed amount to the present one. Besides returning
// the tween, it moves the meter to the starting amount right away, so build it only when it is
// about to be played.
TweenPtr View_ZVM_Season_Pass_Bonus_Bank::GetBonusBankMeterTween(int32_t argLastViewedAmount,
                                                                 int32_t argBankProgress,
                                                                 int32_t argBankMax) {
  eng::ObjPtr<View_ZVM_Season_Pass_Bonus_Bank> self(this);
  const float max = static_cast<float>(argBankMax);
  // Captured by value into the tween, which runs after this method has returned; a zero maximum
  // gives an empty meter.
  auto fillOf = [max](float value) { return max != 0.0f ? value / max : 0.0f; };
  auto tween = std::make_shared<view_zvm_season_pass_cells::Generic>(
      view_zvm_season_pass_cells::Generic::PerformTweenFunction(
          [self, argLastViewedAmount, argBankProgress, argBankMax, fillOf](float t, bool finished) {
            if (!self) return;
            // The last step uses the integer progress directly, so rounding in the interpolation
            // cannot leave the text one short.
            if (finished) {
              self->ShowMeter(fillOf(static_cast<float>(argBankProgress)),
                              view_zvm_season_pass_cells::CountText(argBankProgress, argBankMax));
              return;
            }
            // From 100 to 300 with a maximum of 400, half way gives 100 + 200 * 0.5 = 200: fill
            // 0.5 and text "200/400". The cast cuts the fraction off the text, while the fill
            // keeps it and moves smoothly.
            const float value = static_cast<float>(argLastViewedAmount) +
                                static_cast<float>(argBankProgress - argLastViewedAmount) * t;
            self->ShowMeter(fillOf(value), view_zvm_season_pass_cells::CountText(
                                               static_cast<int32_t>(value), argBankMax));
          }),
      1.0f, 0.0f, KVX::KVXITweener::TweenEasing::Linear, nullptr, KVX::KVXITweener::PlayStyle::Once,
      nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
  // Shows the old amount during the delay, before the tween's first step; otherwise the meter
  // could show the new amount and then jump back.
  ShowMeter(fillOf(static_cast<float>(argLastViewedAmount)),
            view_zvm_season_pass_cells::CountText(argLastViewedAmount, argBankMax));
  return tween;
}

TweenPtr View_ZVM_Season_Pass_Bonus_Bank::PlayBonusBankMeterTween(
    int32_t last, int32_t progress, int32_t max, float argDelay,
    std::function<void()> argOnComplete) {
  TweenPtr tween = GetBonusBankMeterTween(last, progress, max);
  // The completion callback is attached before the start, so it is in place however soon the tween
  // ends. An empty one is not added, as calling it would throw.
  if (argOnComplete) {
    tween->AddOnTweenCompleted(
        KVX::KVXTweenerBase::OnTweenCompletedCallback([argOnComplete] { argOnComplete(); }));
  }
  return TrackAndStart(tween, argDelay);
}

void View_ZVM_Season_Pass_Bonus_Bank::SetTheme(std::shared_ptr<eng::Sprite> bankSprite,
                                               const eng::Color& innerContainerColor,
                                               const eng::Color& lineColor,
                                               const eng::Color& lineShadowColor) {
  // A null sprite keeps the bank's current picture; the colours are applied regardless.
  if (bankImage && bankSprite) bankImage->SetSprite(std::move(bankSprite));
  view_zvm_season_pass_cells::SetColor(innerContainer, innerContainerColor);
  view_zvm_season_pass_cells::SetColor(line, lineColor);
  view_zvm_season_pass_cells::SetColor(lineShadow, lineShadowColor);
}

// Here the line takes the material along with its shadow, unlike in the tier row's material theme.
void View_ZVM_Season_Pass_Bonus_Bank::SetTheme(std::shared_ptr<eng::Material> lineMaterial) {
  view_zvm_season_pass_cells::SetMaterial(line, lineMaterial);
  view_zvm_season_pass_cells::SetMaterial(lineShadow, lineMaterial);
}

// ---- Copies from templates ----

View_ZVM_Season_Pass_Scroller_Cell::View_ZVM_Season_Pass_Scroller_Cell(
    const View_ZVM_Season_Pass_Scroller_Cell& other)
    : eng::Cloneable<View_ZVM_Season_Pass_Scroller_Cell, eng::RecyclingScrollerCell>(other),
      aspectRatio(other.aspectRatio),
      activeTweeners(KVX::KVXTweenTracker::Create()) {}

// A copied view's references still point at the template's objects until they are remapped. A
// newly added reference field needs its line here, or the copy would write to the template's
// widget.
void View_ZVM_Season_Pass_Reward_Type::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(rewardLabel);
  remap.Remap(rewardIcon);
}

void View_ZVM_Season_Pass_Reward::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(rewardTypeRoot);
  remap.Remap(padlockIcon);
  remap.Remap(claimedIcon);
  remap.Remap(claimButtonIcon);
  remap.Remap(canvasGroup);
  remap.Remap(panel);
  remap.Remap(innerPanel);
  // Covers a template that already holds a reward type view when it is copied, so the copy does
  // not write its texts into the template's one.
  remap.Remap(currentRewardTypeView);
}

void View_ZVM_Season_Pass_Tier::RemapReferences(const eng::ObjectRemap& remap) {
  // The base class remaps its own references; an override that leaves this call out would skip
  // them.
  View_ZVM_Season_Pass_Scroller_Cell::RemapReferences(remap);
  remap.Remap(tierProgressFillContainer);
  remap.Remap(tierProgressFill);
  remap.Remap(tierProgressBadgeFill);
  remap.Remap(lockedImage);
  remap.Remap(tierLabel);
  remap.Remap(freeRewardView);
  remap.Remap(premiumRewardView);
  remap.Remap(freeRewardButton);
  remap.Remap(premiumRewardButton);
  // The list holds the members' addresses, so Remap changes the fields themselves; a list of
  // values would remap temporary copies.
  for (auto* image : {&panel, &progressFace, &progressBack, &line, &lineShadow, &cellHighlight,
                      &cellDivider, &lockImage, &premiumTrackBackgroundImage}) {
    remap.Remap(*image);
  }
  remap.Remap(tierActiveAnimations);
}

void View_ZVM_Season_Pass_Tier_Header::RemapReferences(const eng::ObjectRemap& remap) {
  View_ZVM_Season_Pass_Scroller_Cell::RemapReferences(remap);
  remap.Remap(premiumButton);
  for (auto* image :
       {&trackHeaderBackgroundImage, &freeTicketBase, &freeTicketHighlight, &freeTicketIndent}) {
    remap.Remap(*image);
  }
  remap.Remap(freeTicketText);
}

void View_ZVM_Season_Pass_Bonus_Bank::RemapReferences(const eng::ObjectRemap& remap) {
  View_ZVM_Season_Pass_Scroller_Cell::RemapReferences(remap);
  remap.Remap(bonusBankButton);
  // These are scene objects and the list further down holds images; a braced list needs one
  // element type, hence two loops.
  for (auto* object : {&padlockImage, &lockedImage, &bankProgressContainer, &inactiveAndLockedLabel,
                       &inactiveAndUnlockedLabel}) {
    remap.Remap(*object);
  }
  remap.Remap(bankProgressText);
  remap.Remap(bankProgressCompleteText);
  remap.Remap(bankFill);
  remap.Remap(descriptionLabel);
  for (auto* image : {&line, &lineShadow, &innerContainer, &bankImage}) remap.Remap(*image);
}

}  // namespace ZVM::Progression::SeasonPass
