/*
 * Runs the season pass screen in two layers: an elements object per layout that draws and feeds
 * the recycling list, and a controller that drives the layouts together. Cells hold no season
 * state of their own; each refresh reads the manager and current season again, so a reload is
 * enough to show a change. Taps travel from a cell to the handler stored on the elements, then to
 * the controller, which claims through the manager. The lowest unclaimed tier decides where the
 * list opens, and the manager's last-viewed values decide whether the opening transition plays.
 * Calls that may destroy the screen are followed by a check of a tracked pointer before members
 * are used again.
 */
#include "meta/progression/season_pass/controller_zvm_season_pass_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/season_pass/manager_zvm_season_pass.h"
#include "meta/progression/season_pass/parameters_zvm_season_pass_animation.h"
#include "meta/progression/season_pass/port_zvm_season_pass_host.h"
#include "meta/progression/season_pass/repository_zvm_season_pass_reward_type_display.h"
#include "meta/progression/season_pass/view_zvm_season_pass_timer.h"

namespace ZVM::Progression::SeasonPass {

namespace controller_zvm_season_pass_screen {

Manager_ZVM_Season_Pass* Manager() {
  return Manager_ZVM_Season_Pass::instance().Get();
}

// Null both when there is no manager and when the manager has no current pass, so callers need a
// single check for either case.
Data_ZVM_Season_Pass* Season() {
  Manager_ZVM_Season_Pass* manager = Manager();
  return manager != nullptr ? manager->GetCurrentPassData() : nullptr;
}

void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetComponentActive(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}

// Adds a listener and leaves earlier ones in place, so wiring the same button twice runs both
// actions. A missing button or an empty action is ignored, which lets a layout leave out optional
// buttons.
void AddClick(const eng::ObjPtr<KVX::KVXButton>& button, const std::function<void()>& action) {
  if (!button || !action) return;
  button->OnClick().AddListener([action] {
    // The action may destroy the button, and with it this listener and its captured copy. The
    // local copy keeps the function alive until the call returns.
    const std::function<void()> call = action;
    call();
  });
}

}  // namespace controller_zvm_season_pass_screen

// ---- Elements ----

void Elements_ZVM_Season_Pass_Screen::Init() {
  UpdateTimer();
  if (scroller) {
    scroller->SetDataSource(this);
    scroller->SetScrollerDelegate(this);
    scroller->ReloadData();
  }
  ResetTierViewPresentationStateData();
}

void Elements_ZVM_Season_Pass_Screen::UpdateTimer() {
  if (timerView) timerView->TryUpdateTimer();
}

// Brings the displayed unlock level and bank amount level with the season. They are kept apart
// from the season's own values so that the list can go on showing an older state while a
// transition plays. Without a season the previous values stay.
void Elements_ZVM_Season_Pass_Screen::ResetTierViewPresentationStateData() {
  if (Data_ZVM_Season_Pass* season = controller_zvm_season_pass_screen::Season()) {
    highestTierIndexToShowUnlocked = season->highestTierIndexUnlocked;
    bonusBankProgressToShow = season->bonusBankAmount;
  }
}

// Shows exactly one of the two objects: the button that offers activation, or the marker that the
// pass is already active.
void Elements_ZVM_Season_Pass_Screen::SetActivateButtonMode(bool isActivated) {
  controller_zvm_season_pass_screen::SetComponentActive(activateButton, !isActivated);
  controller_zvm_season_pass_screen::SetActive(activatedButton, isActivated);
}

void Elements_ZVM_Season_Pass_Screen::UpdateTitleText(const std::string& title) {
  if (titleLabel) titleLabel->SetText(title);
}

void Elements_ZVM_Season_Pass_Screen::UpdateKeyIcon(std::shared_ptr<eng::Sprite> sprite) {
  if (keyIcon) keyIcon->SetSprite(std::move(sprite));
}

void Elements_ZVM_Season_Pass_Screen::SetCloseButtonPressed(std::function<void()> action) {
  controller_zvm_season_pass_screen::AddClick(closeButton, action);
}

void Elements_ZVM_Season_Pass_Screen::SetActivateButtonPressed(std::function<void()> action) {
  controller_zvm_season_pass_screen::AddClick(activateButton, action);
}

// The same action is attached to the info button and to the overlay itself, and it isn't told
// which one was tapped. An action meant to open and close the overlay must therefore track the
// current state itself.
void Elements_ZVM_Season_Pass_Screen::AddOnInfoButtonPressed(std::function<void()> action) {
  controller_zvm_season_pass_screen::AddClick(infoButton, action);
  controller_zvm_season_pass_screen::AddClick(infoOverlayRoot, action);
}

void Elements_ZVM_Season_Pass_Screen::ShowInfoOverlay(bool show) {
  controller_zvm_season_pass_screen::SetComponentActive(infoOverlayRoot, show);
}

// Bends the fill around the middle while 0, 0.5 and 1 stay where they are. With a centering of
// 0.7, an input of 0.75 gives v = 0.5, then 0.5^(1/0.7) = about 0.37, and a fill of about 0.69; an
// input of 0.25 mirrors that at about 0.31.
void Elements_ZVM_Season_Pass_Screen::SetKeyMeterFillPercent(float argFillValue) {
  if (!keyMeterFill) return;
  const float v = (argFillValue - 0.5f) * 2.0f;
  // The power is taken of |v|, since a negative base with a fractional exponent gives NaN. The
  // sign is put back afterwards to choose the half of the meter.
  const float sign = v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
  const float c = keyMeterFillAccurateCentering;
  keyMeterFill->SetFillAmount(0.5f + 0.5f * sign * std::pow(std::fabs(v), 1.0f / c));
}

std::string Elements_ZVM_Season_Pass_Screen::GetKeyMeterText(int32_t keysTowardsTier,
                                                             int32_t keyAmountForTierUnlock) {
  return std::to_string(keysTowardsTier) + "/" + std::to_string(keyAmountForTierUnlock);
}

void Elements_ZVM_Season_Pass_Screen::SetKeyMeterProgressLabels(int32_t keys, int32_t cost,
                                                                int32_t tier) {
  if (keyMeterLabel) keyMeterLabel->SetText(GetKeyMeterText(keys, cost));
  if (keyMeterTierLabel) keyMeterTierLabel->SetText(std::to_string(tier));
}

void Elements_ZVM_Season_Pass_Screen::SetKeyMeterState(int32_t keys, int32_t cost, int32_t tier) {
  // Both operands are cast because an integer division would drop the fraction: 3 keys of 4 must
  // give 0.75, not 0.
  SetKeyMeterFillPercent(static_cast<float>(keys) / static_cast<float>(cost));
  SetKeyMeterProgressLabels(keys, cost, tier);
}

// Swaps coins and badge. It is independent of the complete state, so callers set both, as
// SyncKeyMeter does.
void Elements_ZVM_Season_Pass_Screen::SetKeyMeterBonusBankMode(bool argShowCoins) {
  controller_zvm_season_pass_screen::SetActive(keyMeterCoins, argShowCoins);
  controller_zvm_season_pass_screen::SetActive(keyMeterBadge, !argShowCoins);
}

// Replaces the progress parts, including the fill and the key count, with the completed root.
// Passing false restores them, so the call works in both directions.
void Elements_ZVM_Season_Pass_Screen::SetKeyMeterPassComplete(bool argIsComplete) {
  controller_zvm_season_pass_screen::SetActive(keyMeterCompleteRoot, argIsComplete);
  controller_zvm_season_pass_screen::SetActive(keyMeterProgressRoot, !argIsComplete);
  controller_zvm_season_pass_screen::SetActive(keyMeterFillContainer, !argIsComplete);
  controller_zvm_season_pass_screen::SetComponentActive(keyMeterLabel, !argIsComplete);
}

// Takes a zero-based position that runs on through the bank ranks after the last tier, and shows
// it plus one: position 4 is labelled 5.
void Elements_ZVM_Season_Pass_Screen::UpdateKeyMeterState(
    const Data_ZVM_Season_Pass& argFinalPassData, int32_t argCurrentTierCost,
    int32_t argCurrentTierWithBonusRank) {
  SetKeyMeterState(argFinalPassData.numKeysEarnedToNextTier, argCurrentTierCost,
                   argCurrentTierWithBonusRank + 1);
}

void Elements_ZVM_Season_Pass_Screen::RefreshScroller() {
  if (scroller) scroller->ReloadData(0.0f);
}

// Does nothing while the scroller is inactive in the hierarchy, so a call made for every layout
// moves the ones on display. An index outside the tiers is a valid request for the end of the
// list: with 10 tiers, 10 goes to the bank cell.
void Elements_ZVM_Season_Pass_Screen::JumpToTierImmediate(int32_t tierIndex) {
  if (!scroller || !scroller->GetSceneObject()->ActiveInHierarchy()) return;
  Manager_ZVM_Season_Pass* manager = controller_zvm_season_pass_screen::Manager();
  const int32_t tiers = manager != nullptr ? manager->GetNumTiersInDefinition() : 0;
  if (tierIndex >= 0 && tierIndex < tiers) {
    scroller->JumpToDataIndex(DataIndexFromTierIndex(tierIndex), 0.0f,
                              tierIndex == 0 ? -1.0f : 0.0f, true);
    return;
  }
  scroller->JumpToDataIndex(GetNumberOfCells(*scroller) - 1, 0.0f, 0.0f, true);
  scroller->ReloadData(1.0f);
}

// Null when the scroller has no cell for that tier at the moment, which is normal for a tier
// scrolled out of view, so callers must check.
View_ZVM_Season_Pass_Tier* Elements_ZVM_Season_Pass_Screen::GetShowingTierView(
    int32_t tierIndex) const {
  if (!scroller) return nullptr;
  return dynamic_cast<View_ZVM_Season_Pass_Tier*>(
      scroller->GetCellViewAtDataIndex(DataIndexFromTierIndex(tierIndex)));
}

View_ZVM_Season_Pass_Bonus_Bank* Elements_ZVM_Season_Pass_Screen::GetShowingBonusBankView() const {
  if (!scroller) return nullptr;
  eng::RecyclingScrollerCell* cell =
      scroller->GetCellViewAtDataIndex(scroller->NumberOfCells() - 1);
  if (cell == nullptr) {
    // A missing bank cell triggers a refresh of the active cells, but this call still returns
    // null. A caller that needs the view has to ask again.
    scroller->RefreshActiveCells();
    return nullptr;
  }
  return dynamic_cast<View_ZVM_Season_Pass_Bonus_Bank*>(cell);
}

// Stops the sequence first and the row tweens second. Each is held by a local shared pointer, so
// it outlives its own cancel call even if the field is cleared meanwhile.
void Elements_ZVM_Season_Pass_Screen::CancelCurrentTierTransitionSequence() {
  eng::ObjPtr<Elements_ZVM_Season_Pass_Screen> self(this);
  if (std::shared_ptr<KVX::KVXTweenSequencer> sequence = activeTierTransitionSequence) {
    sequence->CancelSequence(false, false);
    // Cancelling can end up destroying this object, and the tracker below is a member, so it must
    // not be read after that.
    if (!self) return;
  }
  if (std::shared_ptr<KVX::KVXTweenTracker> tracker = activeSequenceTierViewTweenTracker) {
    tracker->StopAllTweens(false, false, false);
  }
}

// Opens the purchase popup unless the paid rewards are already unlocked. An absent season counts
// as not unlocked, matching the interactable state set in RefreshHeaderView.
void Elements_ZVM_Season_Pass_Screen::OnHeaderPremiumTicketButtonPressed() {
  Data_ZVM_Season_Pass* season = controller_zvm_season_pass_screen::Season();
  if (season != nullptr && season->paidRewardsUnlocked) return;
  if (auto* host = Port_ZVM_Season_Pass_Host::installed()) host->ShowSeasonPassIAPPopup();
}

void Elements_ZVM_Season_Pass_Screen::RefreshHeaderView(View_ZVM_Season_Pass_Tier_Header* header) {
  eng::ObjPtr<Elements_ZVM_Season_Pass_Screen> self(this);
  header->SetPremiumButtonAction([self] {
    if (self) self->OnHeaderPremiumTicketButtonPressed();
  });
  Data_ZVM_Season_Pass* season = controller_zvm_season_pass_screen::Season();
  header->SetPremiumButtonInteractable(season == nullptr || !season->paidRewardsUnlocked);
}

void Elements_ZVM_Season_Pass_Screen::RefreshBankView(View_ZVM_Season_Pass_Bonus_Bank* bank) {
  Manager_ZVM_Season_Pass* manager = controller_zvm_season_pass_screen::Manager();
  Data_ZVM_Season_Pass* season = controller_zvm_season_pass_screen::Season();
  // Passes the displayed amount, not the season's bonusBankAmount, so a refresh in the middle of a
  // transition doesn't jump to the final number.
  bank->SetBankData(bonusBankProgressToShow,
                    manager != nullptr ? manager->GetBonusBankMaxAmount() : 0,
                    season != nullptr && season->paidRewardsUnlocked,
                    season != nullptr && season->hasReachedBonusBank);
  bank->SetBankDescriptionText(GetBonusBankText());
  eng::ObjPtr<Elements_ZVM_Season_Pass_Screen> self(this);
  bank->SetActivateButtonPressed([self](View_ZVM_Season_Pass_Bonus_Bank* pressed) {
    if (!self) return;
    // The handler is looked up at tap time, so replacing it also affects cells already built. The
    // local copy survives the handler destroying the screen.
    if (const BankPressed call = self->onBonusBankPressed) call(pressed);
  });
}

// Fills a row for the tier given by its dataIndex, which must be set beforehand. Rows are recycled
// between tiers, so highlight, lock, claim and progress state all have to be written again here.
void Elements_ZVM_Season_Pass_Screen::RefreshTierView(View_ZVM_Season_Pass_Tier* row) {
  const int32_t t = GetTierIndex(row->dataIndex);
  // A recycled row may still be running tweens from the tier it showed before, and those would
  // overwrite the values set below.
  row->CancelAllActiveTweeners();
  Manager_ZVM_Season_Pass* manager = controller_zvm_season_pass_screen::Manager();
  Data_ZVM_Season_Pass* season = controller_zvm_season_pass_screen::Season();
  const auto& repository = Repository_ZVM_Season_Pass_Reward_Type_Display::instance();
  if (repository && manager != nullptr) {
    const auto freeItems = manager->GetRewardItemsForTier(t, ZVMSeasonPassRewardType::Free);
    const auto paidItems = manager->GetRewardItemsForTier(t, ZVMSeasonPassRewardType::Paid);
    row->SetRewardTypeViews(
        repository->GetRewardTypeView(&freeItems, 0),
        repository->GetRewardTypeView(
            &paidItems, manager->GetChestIDForTier(t, ZVMSeasonPassRewardType::Paid)));
    row->SetRewardTexts(repository->GetRewardString(&freeItems),
                        repository->GetRewardString(&paidItems));
  } else {
    KVX::KVXLogger::LogError(
        "Unable to get reward type displays from repository. Check the "
        "SeasonPassRewardTypeDisplayRepository in the "
        "Manager_ZVM_Standard_UI.");
  }
  row->SetTierIndex(t);
  const int32_t highestUnlocked = season != nullptr ? season->highestTierIndexUnlocked : 0;
  if (t == highlightedTierIndex) {
    row->SetTierHighlighted(true);
  } else {
    row->SetTierHighlighted(false);
    // Marks tiers between the highlight and the real unlock level. With highlight 3 and highest
    // unlocked 5, rows 4 and 5 are marked and row 6 is not. A highlight of -1 means no tier is
    // highlighted, so nothing is marked.
    if (highlightedTierIndex != -1 && highlightedTierIndex < t && t <= highestUnlocked)
      row->SetTierWillBeUnlocked();
  }
  if (season != nullptr) {
    row->SetPremiumRewardLocked(!season->paidRewardsUnlocked);
    // The claim state follows the season's real unlock level, while the lock and progress bar
    // below follow the displayed one.
    row->UpdateRewardClaimedState(t <= highestUnlocked, season->paidRewardsUnlocked,
                                  season->HasClaimedReward(t, ZVMSeasonPassRewardType::Free),
                                  season->HasClaimedReward(t, ZVMSeasonPassRewardType::Paid));
    // With a displayed level of 3, rows 4 and up look locked, rows 0 to 2 have a filled bar, and
    // row 3 is unlocked with its bar still unfilled, because the bar leads on to the next tier.
    row->SetTierLocked(t > highestTierIndexToShowUnlocked);
    row->SetTierProgressBarFilled(t < highestTierIndexToShowUnlocked);
  }
  const int32_t tiers = manager != nullptr ? manager->GetNumTiersInDefinition() : 0;
  // The last tier has no following tier to lead to, so its bar is hidden.
  row->SetTierProgressBarVisible(t != tiers - 1);
  eng::ObjPtr<Elements_ZVM_Season_Pass_Screen> self(this);
  auto pressed = [self](int32_t tier, ZVMSeasonPassRewardType type,
                        View_ZVM_Season_Pass_Reward* view) {
    if (!self) return;
    if (const RewardPressed call = self->onRewardButtonPressed) call(tier, type, view);
  };
  row->SetFreeRewardButtonPressed(pressed);
  row->SetPaidRewardButtonPressed(pressed);
}

// Adds the header and the bank to the tiers: 10 tiers make 12 cells, with rows at 1 to 10 and the
// bank at 11. Without a manager the two fixed cells remain.
int Elements_ZVM_Season_Pass_Screen::GetNumberOfCells(eng::RecyclingScroller& scroller) {
  (void)scroller;
  Manager_ZVM_Season_Pass* manager = controller_zvm_season_pass_screen::Manager();
  return (manager != nullptr ? manager->GetNumTiersInDefinition() : 0) + 2;
}

// Derives the cell size from the scroll area's width and the template's width-to-height ratio: a
// width of 1080 and a ratio of 4 give 270. The index tests must agree with those in GetCellView,
// or a cell gets the size of another kind.
float Elements_ZVM_Season_Pass_Screen::GetCellViewSize(eng::RecyclingScroller& scroller,
                                                       int dataIndex) {
  const int last = GetNumberOfCells(scroller) - 1;
  const View_ZVM_Season_Pass_Scroller_Cell* templ = nullptr;
  if (dataIndex == 0) {
    templ = zvmSeasonPassHeaderTemplate.Get();
  } else if (dataIndex == last) {
    templ = zvmSeasonPassBonusBankTemplate.Get();
  } else {
    templ = zvmSeasonPassRowTemplate.Get();
  }
  const float ratio = templ != nullptr ? templ->aspectRatio : 0.0f;
  // Catches a missing template as well as an unset ratio, and returns a small nonzero size instead
  // of dividing by zero.
  if (ratio == 0.0f) {
    KVX::KVXLogger::LogError("rowAspectRatio is not defined for dataIndex: " +
                             std::to_string(dataIndex));
    return 1.0f;
  }
  const eng::LayoutRect* rect = scroller.scrollRect();
  const float width = rect != nullptr ? rect->GetRect().width : 0.0f;
  return width / ratio;
}

// Picks the template by position, obtains a cell from the scroller, installs its refresh action
// and fills it at once. A missing template or a cell of the wrong type ends in the logged null
// result.
eng::RecyclingScrollerCell* Elements_ZVM_Season_Pass_Screen::GetCellView(
    eng::RecyclingScroller& scroller, int dataIndex, int cellIndex) {
  (void)cellIndex;
  const int last = GetNumberOfCells(scroller) - 1;
  eng::ObjPtr<Elements_ZVM_Season_Pass_Screen> self(this);
  eng::RecyclingScrollerCell* made = nullptr;
  if (dataIndex == 0 && zvmSeasonPassHeaderTemplate) {
    auto* header = dynamic_cast<View_ZVM_Season_Pass_Tier_Header*>(
        scroller.GetCellView(*zvmSeasonPassHeaderTemplate));
    if (header != nullptr) {
      header->SetRefreshAction([self](View_ZVM_Season_Pass_Tier_Header* cell) {
        if (self) self->RefreshHeaderView(cell);
      });
      header->RefreshCellView();
    }
    made = header;
  } else if (dataIndex == last && zvmSeasonPassBonusBankTemplate) {
    auto* bank = dynamic_cast<View_ZVM_Season_Pass_Bonus_Bank*>(
        scroller.GetCellView(*zvmSeasonPassBonusBankTemplate));
    if (bank != nullptr) {
      bank->SetRefreshAction([self](View_ZVM_Season_Pass_Bonus_Bank* cell) {
        if (self) self->RefreshBankView(cell);
      });
      bank->RefreshCellView();
    }
    made = bank;
  } else if (dataIndex > 0 && dataIndex < last && zvmSeasonPassRowTemplate) {
    auto* row =
        dynamic_cast<View_ZVM_Season_Pass_Tier*>(scroller.GetCellView(*zvmSeasonPassRowTemplate));
    if (row != nullptr) {
      // Must come before RefreshCellView, because RefreshTierView works out the tier from this
      // index and a recycled row still carries its old one.
      row->dataIndex = dataIndex;
      row->SetRefreshAction([self](View_ZVM_Season_Pass_Tier* cell) {
        if (self) self->RefreshTierView(cell);
      });
      row->RefreshCellView();
    }
    made = row;
  }
  if (made == nullptr) {
    KVX::KVXLogger::LogError("No season pass cell could be created or recycled for data index " +
                             std::to_string(dataIndex));
  }
  return made;
}

void Elements_ZVM_Season_Pass_Screen::CellViewVisibilityChanged(eng::RecyclingScroller& scroller,
                                                                eng::RecyclingScrollerCell& cell) {
  (void)scroller;
  // Cells that become visible were already filled in GetCellView, so the hook is for those being
  // hidden.
  if (cell.active) return;
  if (auto* seasonCell = dynamic_cast<View_ZVM_Season_Pass_Scroller_Cell*>(&cell))
    seasonCell->OnWillHide();
}

// Redirects the object references through the given remap, after the base class has done its own.
// A new ObjPtr field that is set up on the template needs a line here, or it keeps its old target.
void Elements_ZVM_Season_Pass_Screen::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(titleLabel);
  remap.Remap(timerView);
  remap.Remap(keyIcon);
  remap.Remap(keyMeterLabel);
  remap.Remap(keyMeterFillContainer);
  remap.Remap(keyMeterFill);
  remap.Remap(keyMeterTierLabel);
  remap.Remap(keyMeterBadge);
  remap.Remap(keyMeterCoins);
  remap.Remap(keyMeterCompleteRoot);
  remap.Remap(keyMeterProgressRoot);
  remap.Remap(closeButton);
  remap.Remap(infoButton);
  remap.Remap(activateButton);
  remap.Remap(activatedButton);
  remap.Remap(scroller);
  remap.Remap(zvmSeasonPassHeaderTemplate);
  remap.Remap(zvmSeasonPassRowTemplate);
  remap.Remap(zvmSeasonPassBonusBankTemplate);
  remap.Remap(infoOverlayRoot);
}

// ---- Controller ----

void Controller_ZVM_Season_Pass_Screen::Init(const KVX::KVXLayout& currentLayout,
                                             const KVX::KVXLayout& supportedLayouts) {
  // Sets up the base before anything else, then wires each layout the same way, so whichever one
  // is displayed has its handlers and state ready.
  KVX::KVXMultiLayoutUI<Elements_ZVM_Season_Pass_Screen>::Init(currentLayout, supportedLayouts);
  eng::ObjPtr<Controller_ZVM_Season_Pass_Screen> self(this);
  Data_ZVM_Season_Pass* season = controller_zvm_season_pass_screen::Season();
  ForEachLayout([&](Elements_ZVM_Season_Pass_Screen* elements) {
    elements->Init();
    // Without a season the highlight is -1, which RefreshTierView treats as no highlighted tier.
    elements->SetHighlightedTier(season != nullptr ? season->highestTierIndexUnlocked : -1);
    elements->SetRewardButtonPressed(
        [self](int32_t tier, ZVMSeasonPassRewardType type, View_ZVM_Season_Pass_Reward* view) {
          if (self) self->OnRewardButtonPressed(tier, type, view);
        });
    elements->SetCloseButtonPressed([self] {
      if (self) self->OnCloseButtonPressed();
    });
    elements->SetActivateButtonPressed([self] {
      if (self) self->OnActivateButtonPressed();
    });
    elements->SetBonusBankPressedAction([self](View_ZVM_Season_Pass_Bonus_Bank* bank) {
      if (self) self->OnBonusBankPressed(bank);
    });
    elements->SetActivateButtonMode(season != nullptr && season->paidRewardsUnlocked);
  });
  SyncKeyMeter();
}

// Writes the meter of every layout from the live season. It leaves the meter untouched when there
// is no manager or season.
void Controller_ZVM_Season_Pass_Screen::SyncKeyMeter() {
  Manager_ZVM_Season_Pass* manager = controller_zvm_season_pass_screen::Manager();
  Data_ZVM_Season_Pass* season = controller_zvm_season_pass_screen::Season();
  if (manager == nullptr || season == nullptr) return;
  const int32_t cost = manager->GetCostForNextTier();
  const int32_t keys = season->numKeysEarnedToNextTier;
  const bool complete = manager->IsPassComplete();
  // A finished pass wins over the bank, so coins show while the bank is still filling and not once
  // everything is complete.
  const bool coins = season->hasReachedBonusBank && !complete;
  const int32_t tier = season->highestTierIndexUnlocked + 1;
  ForEachLayout([&](Elements_ZVM_Season_Pass_Screen* elements) {
    elements->SetKeyMeterState(keys, cost, tier);
    elements->SetKeyMeterBonusBankMode(coins);
    elements->SetKeyMeterPassComplete(complete);
  });
}

// Transitions are cancelled in all layouts first, so that no running tween overwrites the meter
// and list values set afterwards. The displayed list is then rebuilt and moved to the lowest
// unclaimed tier.
void Controller_ZVM_Season_Pass_Screen::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Season_Pass_Screen>::HandleLayoutChanged(currentLayout);
  ForEachLayout([](Elements_ZVM_Season_Pass_Screen* elements) {
    elements->CancelCurrentTierTransitionSequence();
  });
  SyncKeyMeter();
  if (Elements_ZVM_Season_Pass_Screen* current = currentlyDisplayedElement())
    current->RefreshScroller();
  if (Data_ZVM_Season_Pass* season = controller_zvm_season_pass_screen::Season())
    JumpToTier(season->GetLowestUnclaimedTierIndex());
}

void Controller_ZVM_Season_Pass_Screen::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Season_Pass_Screen>::DoUpdate(argTimeVals);
  ForEachLayout([](Elements_ZVM_Season_Pass_Screen* elements) { elements->UpdateTimer(); });
}

void Controller_ZVM_Season_Pass_Screen::ViewWillBeShown() {
  if (auto* host = Port_ZVM_Season_Pass_Host::installed())
    host->SetInventoryHeaderShown(false, false);
}

void Controller_ZVM_Season_Pass_Screen::ViewWasShown() {
  eng::ObjPtr<Controller_ZVM_Season_Pass_Screen> self(this);
  // Runs before the manager is told about the opening, because the transition starts from the
  // manager's last-viewed values.
  PerformTierTransitionSequence();
  if (!self) return;
  if (Manager_ZVM_Season_Pass* manager = controller_zvm_season_pass_screen::Manager();
      manager != nullptr && manager->GetCurrentPassData() != nullptr) {
    manager->OnSeasonPassScreenOpened();
  }
}

// Ends the life of the screen: restores the inventory header, stops sounds and transitions,
// reports the dismissal and destroys the scene object. To show the screen again, a new instance is
// needed.
void Controller_ZVM_Season_Pass_Screen::ViewWasDismissed() {
  eng::ObjPtr<Controller_ZVM_Season_Pass_Screen> self(this);
  if (auto* host = Port_ZVM_Season_Pass_Host::installed())
    host->SetInventoryHeaderShown(true, true);
  if (!self) return;
  ForEachLayout([](Elements_ZVM_Season_Pass_Screen* elements) {
    elements->CancelTierHighlightSound();
    elements->CancelKeyLoopSound();
    elements->CancelKeyCapSound();
    elements->CancelTierUnlockedSound();
    elements->CancelCurrentTierTransitionSequence();
  });
  // Called through a copy, since the callback may destroy the screen and the stored function with
  // it. The check after it avoids destroying the object a second time.
  if (const std::function<void()> call = onDismissCallback) call();
  if (!self) return;
  eng::Destroy(GetSceneObject());
}

// Goes straight to DismissView, so an override of OnCloseButtonPressed doesn't affect the back
// button.
bool Controller_ZVM_Season_Pass_Screen::HandleBackButtonPressed() {
  DismissView();
  return true;
}

const KVX::KVXPresentationParams* Controller_ZVM_Season_Pass_Screen::GetPresentationParams() {
  Elements_ZVM_Season_Pass_Screen* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Season_Pass_Screen::GetPresentationTarget() {
  Elements_ZVM_Season_Pass_Screen* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationTarget() : nullptr;
}

// Scrolls to the given tier but highlights the one after the last viewed tier: with a last viewed
// index of 2, tier 3 is highlighted whatever argTier is.
void Controller_ZVM_Season_Pass_Screen::JumpToTier(int32_t argTier) {
  Manager_ZVM_Season_Pass* manager = controller_zvm_season_pass_screen::Manager();
  const int32_t highlight = manager != nullptr ? manager->lastViewedTierIndex + 1 : 0;
  ForEachLayout([&](Elements_ZVM_Season_Pass_Screen* elements) {
    elements->JumpToTierImmediate(argTier);
    elements->SetHighlightedTier(highlight);
  });
}

// Drops taps on rewards already claimed. Whether the tier can be claimed at all is left to
// ClaimReward in the next step.
void Controller_ZVM_Season_Pass_Screen::OnRewardButtonPressed(
    int32_t index, ZVMSeasonPassRewardType rewardType, View_ZVM_Season_Pass_Reward* rewardView) {
  Data_ZVM_Season_Pass* season = controller_zvm_season_pass_screen::Season();
  if (season == nullptr) {
    KVX::KVXLogger::LogError("Season pass data is null, " + std::to_string(index) + ", " +
                             ToString(rewardType));
    return;
  }
  if (season->HasClaimedReward(index, rewardType)) return;
  OnRewardButtonPressedClaim(index, rewardType, rewardView);
}

void Controller_ZVM_Season_Pass_Screen::OnRewardButtonPressedClaim(
    int32_t index, ZVMSeasonPassRewardType rewardType, View_ZVM_Season_Pass_Reward* rewardView) {
  Manager_ZVM_Season_Pass* manager = controller_zvm_season_pass_screen::Manager();
  if (manager == nullptr) return;
  eng::ObjPtr<Controller_ZVM_Season_Pass_Screen> self(this);
  eng::ObjPtr<View_ZVM_Season_Pass_Reward> view(rewardView);
  // A refused claim leaves the view as it was. Claiming may also destroy the screen, so self is
  // tested before going on.
  if (!manager->ClaimReward(index, rewardType) || !self) return;
  // The reward view can disappear independently of the screen. In that case the visual update is
  // skipped, but the claimed items are still reported below.
  if (view) {
    view->SetClaimButtonActive(false);
    view->SetClaimedIconActive(true);
    AnimateClaimedReward(index, rewardType, view.Get());
    if (!self) return;
  }
  if (Manager_ZVM_Season_Pass* still = controller_zvm_season_pass_screen::Manager())
    OnRewardClaimed(still->GetRewardItemsForTier(index, rewardType));
}

void Controller_ZVM_Season_Pass_Screen::OnActivateButtonPressed() {
  if (auto* host = Port_ZVM_Season_Pass_Host::installed()) host->ShowSeasonPassIAPPopup();
}

// Positions every layout, then decides whether the displayed one has progress to replay.
void Controller_ZVM_Season_Pass_Screen::PerformTierTransitionSequence() {
  Data_ZVM_Season_Pass* season = controller_zvm_season_pass_screen::Season();
  Manager_ZVM_Season_Pass* manager = controller_zvm_season_pass_screen::Manager();
  if (season == nullptr || manager == nullptr) return;
  const int32_t lowest = season->GetLowestUnclaimedTierIndex();
  const int32_t tiers = manager->GetNumTiersInDefinition();
  // Opens one row early so the tier before the target stays in sight. With 10 tiers, a lowest
  // unclaimed index of 4 opens at 3 and 0 stays at 0, while 9 gives 10, which JumpToTierImmediate
  // takes as the end of the list.
  const int32_t target = lowest < tiers - 1 ? std::max(lowest - 1, 0) : tiers;
  ForEachLayout(
      [&](Elements_ZVM_Season_Pass_Screen* elements) { elements->JumpToTierImmediate(target); });
  // Adds tier and bank rank into one running position, so last tier 9 with bank rank 2 is 11. A
  // sum of -1 skips the replay.
  const int32_t previous = manager->lastViewedTierIndex + manager->lastViewedBonusBankTierIndex;
  if (previous == -1) return;
  const bool complete = manager->IsPassComplete();
  // On a finished pass, having viewed the current position already means there is nothing new to
  // replay. An unfinished pass goes on even at the same position, since the key count may have
  // changed.
  if (complete &&
      previous >= season->highestTierIndexUnlocked + season->highestBonusBankTierIndexUnlocked)
    return;
  Elements_ZVM_Season_Pass_Screen::Args_ZVM_Season_Pass_Tier_Transition args;
  args.isPassComplete = complete;
  args.previousTier = previous;
  args.previousKeyAmount = manager->lastViewedKeyAmount;
  args.currentPassData = season;
  // Static because args holds a plain pointer to the parameters, which must stay valid after this
  // function returns.
  static const Parameters_ZVM_Season_Pass_Animation defaults;
  args.animationParameters = Parameters_ZVM_Season_Pass_Animation::instance()
                                 ? Parameters_ZVM_Season_Pass_Animation::instance().get()
                                 : &defaults;
  args.lastViewedBonusBankAmount = manager->lastViewedBonusBankAmount;
  if (Elements_ZVM_Season_Pass_Screen* current = currentlyDisplayedElement())
    current->PerformTierTransitionSequence(args);
}

void Controller_ZVM_Season_Pass_Screen::ShowView() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->ShowView(this, nullptr, nullptr, true, true);
}

void Controller_ZVM_Season_Pass_Screen::DismissView() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) {
    ui->DismissView(this, nullptr, nullptr, true, true, true);
  }
}

// Rebuilds the lists so that rows and header read paidRewardsUnlocked again. The season must
// therefore already be unlocked when this is called; the button switches to activated without
// checking it.
void Controller_ZVM_Season_Pass_Screen::PlayPremiumUnlockAnimation() {
  ForEachLayout([](Elements_ZVM_Season_Pass_Screen* elements) {
    elements->RefreshScroller();
    elements->SetActivateButtonMode(true);
  });
  if (Manager_ZVM_Season_Pass* manager = controller_zvm_season_pass_screen::Manager())
    manager->OnPremiumUnlockAnimationPlayed();
}

}  // namespace ZVM::Progression::SeasonPass
