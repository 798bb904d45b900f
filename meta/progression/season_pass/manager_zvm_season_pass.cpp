/*
 * Runs the life of a season pass: the current season gathers keys, climbs the tiers of its reward
 * table, may go on into a bonus bank, and moves to an archive once its end date is reached. The
 * update hooks drive the clock side, ending a season that is over and then trying to start the
 * next. AddKeys and SetKeys both hand over to CheckForNewTier, which turns keys into promotions.
 * Rewards reach the inventory either per tier from the current season or in one sweep from the
 * newest archived one. Methods that call out to hooks watch life_ and stop early where they would
 * otherwise touch an expired manager.
 */
#include "meta/progression/season_pass/manager_zvm_season_pass.h"

#include <utility>

#include "engine/runtime/nullable.h"
#include "engine/runtime/time_span.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"
#include "meta/progression/season_pass/port_zvm_season_pass_host.h"

namespace ZVM::Progression::SeasonPass {

namespace manager_zvm_season_pass {

rt::NStr Key(std::string_view key) {
  return rt::NStr(std::string(key));
}

// Pads to two digits and puts the sign in front of the padding: 7 becomes "07", -3 becomes "-03",
// and 123 stays "123". GetTimeRemainingString can pass negative parts when the end date has gone
// by but the season has not been ended yet.
std::string TwoDigits(int value) {
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

// Does nothing when there is no inventory instance, so callers need no check of their own. Both
// claim paths record their claims before they come here.
void GrantToInventory(const std::vector<Data_ZVM_Reward_Item>& items) {
  if (auto* inventory = Inventory::Manager_ZVM_Inventory::instance().Get())
    inventory->AddRewards(items);
}

// Gives the item id under which the bonus bank is paid out, and falls back to 1 when no inventory
// instance exists to ask.
int32_t CoinItemID() {
  if (auto* inventory = Inventory::Manager_ZVM_Inventory::instance().Get())
    return inventory->coinItemID();
  return 1;
}

// A missing tier counts as having no items, so the counting loops can pass the result of
// GetCurrentPassTierData straight in.
bool HasItems(const TierPtr& tier, ZVMSeasonPassRewardType type) {
  return tier && !tier->RewardItems(type).empty();
}

}  // namespace manager_zvm_season_pass

// The underscore after the number keeps entries apart: "seasonPassArchive1_" is not the start of
// "seasonPassArchive10_". SaveMyData and LoadMyData must build the same prefix, or stored seasons
// are no longer found.
std::string Manager_ZVM_Season_Pass::ArchiveKeyPrefix(int32_t index) {
  return "seasonPassArchive" + std::to_string(index) + "_";
}

// ---- Life cycle ----

void Manager_ZVM_Season_Pass::DoFirstUpdate() {
  // Starting a pass runs hooks that may end this manager's life. The watch tells afterwards
  // whether members can still be touched.
  const auto alive = life_.Watch();
  if (!currSeasonPassData) {
    AttemptToStartNewPass();
    if (alive.expired()) return;
  } else if (currSeasonPassData->definitionData.tierList.empty()) {
    // A season stored without its table takes the asset's whole table, as at its start.
    UpdateCurrentSeasonPassDefinitionData();
  }
  // A loaded season may have run out while the app was closed, so the end date is tested at once
  // and not left to the next update.
  AttemptToEndCurrPass();
}

void Manager_ZVM_Season_Pass::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  (void)argTimeVals;
  AttemptToEndCurrPass();
}

void Manager_ZVM_Season_Pass::AttemptToEndCurrPass() {
  // The end date itself already counts as over. The test uses the wall clock and not the time
  // values given to DoUpdate, so time spent outside the app counts too.
  if (currSeasonPassData && KVX::KVXDateTime::Now() >= currSeasonPassData->endDate) {
    EndCurrentPassAndAttemptToStartNewOne();
  }
}

// Fills the season's table up to the last tier index of the asset: with 30 tiers the index passed
// is 29. Needed after a start and after loading a season whose table is empty.
void Manager_ZVM_Season_Pass::UpdateCurrentSeasonPassDefinitionData() {
  if (!currSeasonPassData) return;
  _passDefinition.PopulateDefinitionData(currSeasonPassData->definitionData,
                                         _passDefinition.GetTierCount() - 1);
}

// Starts a season only when the feature is available and the slot is free. The new season gets its
// table before OnCurrPassStarted runs, so the host hook already sees complete data.
void Manager_ZVM_Season_Pass::AttemptToStartNewPass() {
  if (!IsFeatureAvailable() || currSeasonPassData) return;
  const auto alive = life_.Watch();
  std::unique_ptr<Data_ZVM_Season_Pass> created = CreateNewDataForActivePass();
  // The slot is tested a second time because creating the data may itself have led to a season
  // being started; overwriting that one would lose its progress.
  if (alive.expired() || !created || currSeasonPassData) return;
  currSeasonPassData = std::move(created);
  UpdateCurrentSeasonPassDefinitionData();
  OnCurrPassStarted(*currSeasonPassData);
  if (alive.expired()) return;
  // The season is checked again because the start hook could have ended it. The flag is cleared
  // before the unlock, since UnlockPaidRewardsInCurrentPass may set it anew for the following
  // season, and clearing it afterwards would wipe that out.
  if (autoUnlockPaidRewardsForNextPass && currSeasonPassData) {
    autoUnlockPaidRewardsForNextPass = false;
    UnlockPaidRewardsInCurrentPass(std::nullopt);
  }
}

// Resets the last viewed values so that the new season is not compared with the progress seen in
// the old one. The host is told last, when this state is already in place.
void Manager_ZVM_Season_Pass::OnCurrPassStarted(Data_ZVM_Season_Pass& season) {
  (void)season;
  pendingRollover = true;
  hasSeenPassUnlockAnimation = false;
  lastViewedTierIndex = 0;
  lastViewedBonusBankTierIndex = 0;
  lastViewedKeyAmount = 0;
  lastViewedBonusBankAmount = 0;
  if (auto* host = Port_ZVM_Season_Pass_Host::installed()) host->OnNewSeasonPassStarted();
}

void Manager_ZVM_Season_Pass::EndCurrentPassAndAttemptToStartNewOne() {
  if (!currSeasonPassData) return;
  const auto alive = life_.Watch();
  // The season leaves the current slot first, so no hook sees it as running.
  OnPassEnded(std::move(currSeasonPassData));
  // The season's end reaches the host, which may have ended this manager's life; starting a new
  // pass would then use dead members.
  if (alive.expired()) return;
  AttemptToStartNewPass();
}

void Manager_ZVM_Season_Pass::OnPassEnded(std::unique_ptr<Data_ZVM_Season_Pass> season) {
  // The frame ids are copied out first because the next step gives the season away and clears its
  // tier list. After the move, season is null.
  const std::vector<int32_t> frames =
      season ? season->definitionData.frameIds() : std::vector<int32_t>{};
  AddPassDataToArchive(std::move(season));
  if (auto* host = Port_ZVM_Season_Pass_Host::installed()) host->LockTimedFrames(frames);
}

void Manager_ZVM_Season_Pass::AddPassDataToArchive(std::unique_ptr<Data_ZVM_Season_Pass> passData) {
  if (!passData) {
    KVX::KVXLogger::LogError("passData is null");
    return;
  }
  // Archived seasons carry no tier table, which keeps the stored data small. RewardsFromTable
  // therefore looks up their rewards elsewhere.
  passData->definitionData.tierList.clear();
  seasonPassArchive.push_back(std::move(passData));
}

// ---- Keys and tiers ----

void Manager_ZVM_Season_Pass::AddKeys(int32_t numKeys) {
  if (!currSeasonPassData) return;
  currSeasonPassData->AddKeys(numKeys);
  CheckForNewTier();
}

void Manager_ZVM_Season_Pass::SetKeys(int32_t numKeys) {
  if (!currSeasonPassData) return;
  currSeasonPassData->SetKeys(numKeys);
  CheckForNewTier();
}

// Promotes one tier per round, so a large key gain can cross several tiers in one call, with the
// cost read afresh each time. The round limit bounds the loop even if promotions keep succeeding.
void Manager_ZVM_Season_Pass::CheckForNewTier() {
  for (int32_t round = 0; round < MAX_PROMOTIONS_PER_CHECK && currSeasonPassData; ++round) {
    if (IsPassComplete()) return;
    Data_ZVM_Season_Pass& season = *currSeasonPassData;
    const int32_t cost = GetCostForTierIndex(season.highestTierIndexUnlocked + 1);
    // The test for at least one key matters when the cost is 0: 0 keys against a cost of 0 would
    // pass the second test and promote without any key.
    if (season.numKeysEarnedToNextTier < 1 || season.numKeysEarnedToNextTier < cost) return;
    // The limit changes meaning with the season's state: it is the last tier index of the table
    // before the bonus bank and the number of bank steps once inside it.
    if (!season.PromoteToNextTier(cost, GetHighestTierIndexInCurrentPass())) return;
    // A promotion that leaves the bank index at 0 pays nothing. From index 1 on, each step adds
    // the fixed amount, so with 50 per step, reaching index 3 one step at a time adds 150.
    if (season.hasReachedBonusBank && season.highestBonusBankTierIndexUnlocked > 0) {
      season.AddToBonusBankAmount(season.definitionData.bonusBankRewardAmountPerTier);
    }
  }
}

int32_t Manager_ZVM_Season_Pass::GetCostForTierIndex(int32_t tierIndex) const {
  if (!currSeasonPassData) {
    KVX::KVXLogger::LogError("Current season pass is null, can't get cost for tier " +
                             std::to_string(tierIndex));
    return 0;
  }
  const Data_ZVM_Season_Pass& season = *currSeasonPassData;
  // Inside the bonus bank all steps cost the same, so the index is ignored. This must come before
  // the range checks, because callers then pass an index beyond the table.
  if (season.hasReachedBonusBank) return season.definitionData.bonusBankKeysPerTier;
  const int32_t highest = GetHighestTierIndexInCurrentPass();
  // Past the bank test, highest is the table's last index. Having unlocked it leaves nothing to
  // pay for, so 0 comes back without an error. Callers must not divide by the result unchecked.
  if (season.highestTierIndexUnlocked >= highest) return 0;
  if (tierIndex > highest) {
    KVX::KVXLogger::LogError("Attempting to get cost for tier " + std::to_string(tierIndex) +
                             " that doesn't exist in the current pass");
    return 0;
  }
  const TierPtr tier = GetCurrentPassTierData(tierIndex);
  if (!tier) {
    KVX::KVXLogger::LogError("No Tier Data exists for " + std::to_string(tierIndex));
    return 0;
  }
  return tier->cost();
}

int32_t Manager_ZVM_Season_Pass::GetCostForCurrentTier() const {
  return currSeasonPassData ? GetCostForTierIndex(currSeasonPassData->highestTierIndexUnlocked) : 0;
}

int32_t Manager_ZVM_Season_Pass::GetCostForNextTier() const {
  return currSeasonPassData ? GetCostForTierIndex(currSeasonPassData->highestTierIndexUnlocked + 1)
                            : 0;
}

// ---- Claims ----

bool Manager_ZVM_Season_Pass::ClaimReward(int32_t tierIndex, ZVMSeasonPassRewardType rewardType) {
  if (!currSeasonPassData) {
    KVX::KVXLogger::LogError("Manager_ZVM_Season_Pass.ClaimReward() Current season pass is null");
    return false;
  }
  // The season records the claim first and can refuse it; a refused claim is neither reported nor
  // granted. A tier claimed without items still returns true.
  if (!currSeasonPassData->ClaimReward(tierIndex, rewardType)) return false;
  const auto alive = life_.Watch();
  // Items are held in a local copy, so the reporting and granting below do not depend on the
  // season staying in its slot.
  const std::vector<Data_ZVM_Reward_Item> items = GetRewardItemsForTier(tierIndex, rewardType);
  ReportRewardClaimedAnalytics(items, rewardType == ZVMSeasonPassRewardType::Paid, tierIndex);
  manager_zvm_season_pass::GrantToInventory(items);
  (void)alive;
  return true;
}

// Serves archived seasons, whose own table has been cleared. With a current season its table is
// used, otherwise the asset's; an index outside the table gives an empty list in both cases.
std::vector<Data_ZVM_Reward_Item> Manager_ZVM_Season_Pass::RewardsFromTable(
    int32_t tierIndex, ZVMSeasonPassRewardType rewardType) const {
  if (currSeasonPassData) return GetRewardItemsForTier(tierIndex, rewardType);
  // Every season shares the asset's table.
  if (tierIndex < 0 || tierIndex >= _passDefinition.GetTierCount()) return {};
  const TierPtr& tier =
      _passDefinition.allTiersData().tierList[static_cast<std::size_t>(tierIndex)];
  return tier ? tier->RewardItems(rewardType) : std::vector<Data_ZVM_Reward_Item>{};
}

// Collects what is still unclaimed in the newest archived season. The order is mark, save, report,
// grant; older archive entries are left alone.
std::vector<Data_ZVM_Reward_Item> Manager_ZVM_Season_Pass::ClaimAndGetRewardsForPreviousPass() {
  std::vector<Data_ZVM_Reward_Item> result;
  if (seasonPassArchive.empty()) return result;
  const auto alive = life_.Watch();
  Data_ZVM_Season_Pass& previous = *seasonPassArchive.back();
  // Keeps one claimed side of one tier for analytics, so that reporting can wait until the save is
  // done and no longer needs the archive entry.
  struct Report {
    std::vector<Data_ZVM_Reward_Item> items;
    bool premium;
    int32_t tier;
  };
  std::vector<Report> reports;
  // The highest unlocked tier is included: with index 4, tiers 0 to 4 are swept. Tiers without
  // items are marked as claimed as well.
  for (int32_t tier = 0; tier <= previous.highestTierIndexUnlocked; ++tier) {
    if (!previous.HasClaimedReward(tier, ZVMSeasonPassRewardType::Free)) {
      auto items = RewardsFromTable(tier, ZVMSeasonPassRewardType::Free);
      result.insert(result.end(), items.begin(), items.end());
      previous.freeRewardTiersClaimed.insert(tier);
      reports.push_back({std::move(items), false, tier});
    }
    if (previous.paidRewardsUnlocked &&
        !previous.HasClaimedReward(tier, ZVMSeasonPassRewardType::Paid)) {
      auto items = RewardsFromTable(tier, ZVMSeasonPassRewardType::Paid);
      result.insert(result.end(), items.begin(), items.end());
      previous.paidRewardTiersClaimed.insert(tier);
      reports.push_back({std::move(items), true, tier});
    }
  }
  if (previous.paidRewardsUnlocked && previous.bonusBankAmount > 0) {
    result.emplace_back(manager_zvm_season_pass::CoinItemID(), previous.bonusBankAmount, false);
    // Paid once: the bank is emptied with the claims.
    previous.bonusBankAmount = 0;
  }
  // The claims are kept before anything is granted, so a second call (also after a restart)
  // pays nothing.
  if (auto* app = KVX::KVXAppManager::instance().Get())
    app->SaveApplicationState(true, false, true);
  // From here on only local data is used for the result. If the manager is gone, the items are
  // still returned to the caller but are not added to the inventory here.
  if (alive.expired()) return result;
  for (const Report& report : reports) {
    ReportRewardClaimedAnalytics(report.items, report.premium, report.tier);
    if (alive.expired()) return result;
  }
  manager_zvm_season_pass::GrantToInventory(result);
  return result;
}

void Manager_ZVM_Season_Pass::UnlockPaidRewardsInCurrentPass(
    std::optional<std::string> transactionID) {
  if (!currSeasonPassData) {
    KVX::KVXLogger::LogError(
        "Can't unlock paid rewards for current pass, current season pass data is null");
    return;
  }
  currSeasonPassData->UnlockPaidRewards(std::move(transactionID));
  // Judged at the moment of unlocking, since the rule depends on the time left and the tiers
  // reached right then. The flag is stored and used up when the next season starts.
  if (ShouldAutoUnlockPaidRewardsForNextPass()) autoUnlockPaidRewardsForNextPass = true;
  OnSeasonPassActivated(*currSeasonPassData);
}

void Manager_ZVM_Season_Pass::OnSeasonPassActivated(Data_ZVM_Season_Pass& season) {
  const std::vector<int32_t> frames = season.definitionData.frameIds();
  if (auto* host = Port_ZVM_Season_Pass_Host::installed()) host->UnlockTimedFrames(frames);
}

// Both conditions must hold: little time left and few tiers reached. The limits are inclusive, and
// the tier limit has one added: with a maximum of 3, a highest tier index of 4 still qualifies and
// 5 does not.
bool Manager_ZVM_Season_Pass::ShouldAutoUnlockPaidRewardsForNextPass() const {
  if (!currSeasonPassData) {
    KVX::KVXLogger::LogError("Null season pass data");
    return false;
  }
  const double hoursLeft =
      currSeasonPassData->endDate.Subtract(KVX::KVXDateTime::Now()).TotalHours();
  if (hoursLeft > static_cast<double>(autoActivationTimeWindowHours)) return false;
  return currSeasonPassData->highestTierIndexUnlocked <= autoActivationMaxTiersCompleted + 1;
}

// Takes a snapshot of the progress the player has now seen. The values are stored with the manager
// and set back to 0 when a season starts.
void Manager_ZVM_Season_Pass::OnSeasonPassScreenOpened() {
  if (!currSeasonPassData) {
    KVX::KVXLogger::LogError("Season pass screen opened without a current season pass");
    return;
  }
  lastViewedTierIndex = currSeasonPassData->highestTierIndexUnlocked;
  lastViewedBonusBankTierIndex = currSeasonPassData->highestBonusBankTierIndexUnlocked;
  lastViewedKeyAmount = currSeasonPassData->numKeysEarnedToNextTier;
  lastViewedBonusBankAmount = currSeasonPassData->bonusBankAmount;
}

// ---- Queries ----

bool Manager_ZVM_Season_Pass::IsCurrentPassActivated() const {
  return currSeasonPassData && currSeasonPassData->paidRewardsUnlocked;
}

// Returns null for no season, a negative index or one past the table. Loops elsewhere rely on this
// and simply skip such tiers.
TierPtr Manager_ZVM_Season_Pass::GetCurrentPassTierData(int32_t tierIndex) const {
  if (!currSeasonPassData) return nullptr;
  const auto& tiers = currSeasonPassData->definitionData.tierList;
  if (tierIndex < 0 || tierIndex >= static_cast<int32_t>(tiers.size())) return nullptr;
  return tiers[static_cast<std::size_t>(tierIndex)];
}

std::vector<Data_ZVM_Reward_Item> Manager_ZVM_Season_Pass::GetRewardItemsForTier(
    int32_t tierIndex, ZVMSeasonPassRewardType rewardType) const {
  const TierPtr tier = GetCurrentPassTierData(tierIndex);
  return tier ? tier->RewardItems(rewardType) : std::vector<Data_ZVM_Reward_Item>{};
}

// Answers on two scales: bank steps once the bonus bank is reached, table indexes before that.
// Code that needs the table's end in both states must take it from the definition, as
// HasCurrentPassUnlockedHighestTier does.
int32_t Manager_ZVM_Season_Pass::GetHighestTierIndexInCurrentPass() const {
  if (!currSeasonPassData) return 0;
  if (currSeasonPassData->hasReachedBonusBank)
    return currSeasonPassData->definitionData.bonusBankNumTiers;
  return _passDefinition.GetTierCount() - 1;
}

int32_t Manager_ZVM_Season_Pass::GetHighestUnlockedTierIndex() const {
  return currSeasonPassData ? currSeasonPassData->highestTierIndexUnlocked : 0;
}

// The result is a bank step inside the bonus bank and a tier index otherwise, so it can drop when
// the bank begins. Use GetHighestUnlockedTierIndex for table lookups.
int32_t Manager_ZVM_Season_Pass::GetTierIndexInCurrentPass() const {
  if (!currSeasonPassData) return 0;
  return currSeasonPassData->hasReachedBonusBank
             ? currSeasonPassData->highestBonusBankTierIndexUnlocked
             : currSeasonPassData->highestTierIndexUnlocked;
}

bool Manager_ZVM_Season_Pass::HasCurrentPassUnlockedHighestTier() const {
  return currSeasonPassData &&
         currSeasonPassData->highestTierIndexUnlocked >= _passDefinition.GetTierCount() - 1;
}

bool Manager_ZVM_Season_Pass::IsPassComplete() const {
  if (!HasCurrentPassUnlockedHighestTier()) return false;
  const int32_t steps = currSeasonPassData->definitionData.bonusBankNumTiers;
  // Without bank steps the last tier completes the pass. Otherwise the bank must be climbed too:
  // with 5 steps, bank index 4 is not yet complete and 5 is.
  return steps <= 0 || currSeasonPassData->highestBonusBankTierIndexUnlocked >= steps;
}

int32_t Manager_ZVM_Season_Pass::GetBonusBankKeysPerTier() const {
  return currSeasonPassData ? currSeasonPassData->definitionData.bonusBankKeysPerTier : 0;
}
int32_t Manager_ZVM_Season_Pass::GetBonusBankNumTiers() const {
  return currSeasonPassData ? currSeasonPassData->definitionData.bonusBankNumTiers : 0;
}
int32_t Manager_ZVM_Season_Pass::GetBonusBankRewardAmountPerTier() const {
  return currSeasonPassData ? currSeasonPassData->definitionData.bonusBankRewardAmountPerTier : 0;
}

// Adds the costs of the table's tiers to the full price of the bank. Costs of 10, 20 and 30 with 5
// bank steps of 40 keys give 60 + 200 = 260.
int32_t Manager_ZVM_Season_Pass::GetMaximumKeyCountForCurrentPass() const {
  if (!currSeasonPassData) return 0;
  int32_t total = 0;
  for (int32_t index = 0; index < _passDefinition.GetTierCount(); ++index) {
    if (const TierPtr tier = GetCurrentPassTierData(index)) total += tier->cost();
  }
  return total + GetBonusBankNumTiers() * GetBonusBankKeysPerTier();
}

float Manager_ZVM_Season_Pass::GetCurrentTierProgress() const {
  if (!currSeasonPassData) return 0.0f;
  // Completion is tested first because the next cost can be 0 at the end, which would show an
  // empty bar instead of a full one. The zero test below guards the division.
  if (IsPassComplete()) return 1.0f;
  const int32_t cost = GetCostForNextTier();
  return cost == 0 ? 0.0f
                   : static_cast<float>(currSeasonPassData->numKeysEarnedToNextTier) /
                         static_cast<float>(cost);
}

// Counts reward sides, not items: a tier with free and paid items adds 2 while paid rewards are
// unlocked and 1 otherwise. The given index is included, and whether those tiers are unlocked is
// left to the caller.
int32_t Manager_ZVM_Season_Pass::GetNumberOfUnlockedRewardsUpToTierIndex(
    int32_t argTierIndex) const {
  if (!currSeasonPassData) return 0;
  int32_t count = 0;
  for (int32_t index = 0; index <= argTierIndex; ++index) {
    const TierPtr tier = GetCurrentPassTierData(index);
    if (manager_zvm_season_pass::HasItems(tier, ZVMSeasonPassRewardType::Free)) ++count;
    if (currSeasonPassData->paidRewardsUnlocked &&
        manager_zvm_season_pass::HasItems(tier, ZVMSeasonPassRewardType::Paid))
      ++count;
  }
  return count;
}

int32_t Manager_ZVM_Season_Pass::GetNumberOfUnlockedRewards() const {
  return GetNumberOfUnlockedRewardsUpToTierIndex(GetHighestUnlockedTierIndex());
}

int32_t Manager_ZVM_Season_Pass::GetNumberOfUnlockedAndUnclaimedRewardsUpToTierIndex(
    int32_t argTierIndex) const {
  if (!currSeasonPassData) return 0;
  return GetNumberOfUnlockedRewardsUpToTierIndex(argTierIndex) -
         static_cast<int32_t>(currSeasonPassData->freeRewardTiersClaimed.size() +
                              currSeasonPassData->paidRewardTiersClaimed.size());
}

int32_t Manager_ZVM_Season_Pass::GetNumberOfUnlockedAndUnclaimedRewards() const {
  return GetNumberOfUnlockedAndUnclaimedRewardsUpToTierIndex(GetHighestUnlockedTierIndex());
}

// Counts each tier once, even when both its free and its paid side are waiting, unlike the reward
// counts above.
int32_t Manager_ZVM_Season_Pass::GetNumUnclaimedTiers() const {
  if (!currSeasonPassData) return 0;
  int32_t count = 0;
  for (int32_t index = 0; index <= currSeasonPassData->highestTierIndexUnlocked; ++index) {
    const bool paid =
        currSeasonPassData->paidRewardsUnlocked && ArePaidRewardsUnclaimedForTierIndex(index);
    if (AreFreeRewardsUnclaimedForTierIndex(index) || paid) ++count;
  }
  return count;
}

// Looks only at items and claims, not at whether the tier has been reached. GetNumUnclaimedTiers
// keeps its loop within the unlocked tiers for that reason.
bool Manager_ZVM_Season_Pass::AreFreeRewardsUnclaimedForTierIndex(int32_t argTierIndex) const {
  return currSeasonPassData &&
         manager_zvm_season_pass::HasItems(GetCurrentPassTierData(argTierIndex),
                                           ZVMSeasonPassRewardType::Free) &&
         !currSeasonPassData->freeRewardTiersClaimed.contains(argTierIndex);
}

// Does not test whether paid rewards are unlocked, so a caller that wants claimable rewards must
// check that itself, as GetNumUnclaimedTiers does.
bool Manager_ZVM_Season_Pass::ArePaidRewardsUnclaimedForTierIndex(int32_t argTierIndex) const {
  return currSeasonPassData &&
         manager_zvm_season_pass::HasItems(GetCurrentPassTierData(argTierIndex),
                                           ZVMSeasonPassRewardType::Paid) &&
         !currSeasonPassData->paidRewardTiersClaimed.contains(argTierIndex);
}

// Free rewards give 0. Paid ones start at 1 and go up by one for each earlier tier with at least
// two paid items. With 1, 2, 1 and 3 paid items in tiers 0 to 3, tier 1 gets 1, tier 2 gets 2 and
// tier 4 gets 3.
int32_t Manager_ZVM_Season_Pass::GetChestIDForTier(int32_t tierIndex,
                                                   ZVMSeasonPassRewardType rewardType) const {
  if (rewardType == ZVMSeasonPassRewardType::Free) return 0;
  int32_t chest = 1;
  for (int32_t index = 0; index < tierIndex; ++index) {
    const TierPtr tier = GetCurrentPassTierData(index);
    if (tier && tier->paidRewardItems().size() >= 2) ++chest;
  }
  return chest;
}

int32_t Manager_ZVM_Season_Pass::GetMaxTierWithClaimedRewards() const {
  if (!currSeasonPassData) return -1;
  int32_t highest = -1;
  for (const auto* set :
       {&currSeasonPassData->freeRewardTiersClaimed, &currSeasonPassData->paidRewardTiersClaimed}) {
    // The sets are ordered, so the last element is the largest claimed tier. The empty test is
    // needed before reading it, and -1 remains when nothing was claimed.
    if (!set->empty() && *set->rbegin() > highest) highest = *set->rbegin();
  }
  return highest;
}

std::string Manager_ZVM_Season_Pass::GetTimeRemainingString() const {
  if (!currSeasonPassData) return {};
  const rt::TimeSpan left = currSeasonPassData->endDate.Subtract(KVX::KVXDateTime::Now());
  // With a day or more left, minutes and seconds are dropped and hours are not padded, as in
  // "2d5h". Below that the form is "05:07:09".
  if (left.Days() >= 1)
    return std::to_string(left.Days()) + "d" + std::to_string(left.Hours()) + "h";
  return manager_zvm_season_pass::TwoDigits(left.Hours()) + ":" +
         manager_zvm_season_pass::TwoDigits(left.Minutes()) + ":" +
         manager_zvm_season_pass::TwoDigits(left.Seconds());
}

void Manager_ZVM_Season_Pass::CalculatePreviousTierStateBeforeKeysAwarded(
    int32_t argNumKeys, int32_t& prevTierIndex, int32_t& prevTierProgress,
    int32_t& prevTierCost) const {
  prevTierIndex = 0;
  prevTierProgress = 0;
  prevTierCost = 0;
  if (!currSeasonPassData) {
    KVX::KVXLogger::LogError(
        "Current season pass is null, can't calculate the state before keys were awarded");
    return;
  }
  // Walks back from the present state, taking the awarded keys away tier by tier. With tier 4
  // unlocked, 30 keys towards tier 5 and 50 awarded, the 30 go first and 20 remain. Stepping back
  // to tier 4 at a cost of 80 leaves 60 of 80.
  int32_t index = currSeasonPassData->highestTierIndexUnlocked + 1;
  int32_t cost = GetCostForTierIndex(index);
  int32_t progress = currSeasonPassData->numKeysEarnedToNextTier;
  int32_t keys = argNumKeys;
  while (keys > 0) {
    if (progress >= keys) {
      progress -= keys;
      break;
    }
    keys -= progress;
    --index;
    // More keys were awarded than the tiers can account for, so the result stops at the start of
    // tier 0 with no progress.
    if (index < 0) {
      index = 0;
      progress = 0;
      cost = GetCostForTierIndex(0);
      break;
    }
    cost = GetCostForTierIndex(index);
    // A tier that was passed had been paid in full, so going back into it starts from its whole
    // cost.
    progress = cost;
  }
  prevTierIndex = index;
  prevTierProgress = progress;
  prevTierCost = cost;
}

// ---- Storage ----

void Manager_ZVM_Season_Pass::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  // The same key serves as the flag and as the prefix of the season's own data. LoadMyData reads
  // the flag first and takes a missing one as no current season.
  if (currSeasonPassData) {
    argWriter->SetBool(manager_zvm_season_pass::Key(KEY_CURRENT), true);
    argWriter->SaveMyDataWithPrefix(currSeasonPassData.get(),
                                    manager_zvm_season_pass::Key(KEY_CURRENT));
  }
  argWriter->SetInt(manager_zvm_season_pass::Key(KEY_LAST_VIEWED_TIER), lastViewedTierIndex);
  argWriter->SetInt(manager_zvm_season_pass::Key(KEY_LAST_VIEWED_BANK_TIER),
                    lastViewedBonusBankTierIndex);
  argWriter->SetInt(manager_zvm_season_pass::Key(KEY_LAST_VIEWED_KEYS), lastViewedKeyAmount);
  argWriter->SetInt(manager_zvm_season_pass::Key(KEY_LAST_VIEWED_BANK_AMOUNT),
                    lastViewedBonusBankAmount);
  argWriter->SetBool(manager_zvm_season_pass::Key(KEY_PENDING_ROLLOVER), pendingRollover);
  argWriter->SetBool(manager_zvm_season_pass::Key(KEY_SEEN_UNLOCK), hasSeenPassUnlockAnimation);
  argWriter->SetBool(manager_zvm_season_pass::Key(KEY_AUTO_UNLOCK),
                     autoUnlockPaidRewardsForNextPass);
  // Entries are numbered without gaps from 0, oldest first. Loading depends on this, and so does
  // taking the last entry as the previous season.
  for (std::size_t index = 0; index < seasonPassArchive.size(); ++index) {
    argWriter->SaveMyDataWithPrefix(seasonPassArchive[index].get(),
                                    rt::NStr(ArchiveKeyPrefix(static_cast<int32_t>(index))));
  }
}

void Manager_ZVM_Season_Pass::LoadMyData(KVX::KVXIStorageReader* argReader) {
  currSeasonPassData.reset();
  if (argReader->HasKey(manager_zvm_season_pass::Key(KEY_CURRENT)) &&
      argReader->GetBool(manager_zvm_season_pass::Key(KEY_CURRENT), false)) {
    auto loaded = std::make_unique<Data_ZVM_Season_Pass>();
    argReader->LoadMyDataWithPrefix(loaded.get(), manager_zvm_season_pass::Key(KEY_CURRENT));
    // Validity is checked on a separate object, so the current slot only ever receives a usable
    // season. When it stays empty, DoFirstUpdate tries to start a new one.
    if (loaded->IsValid()) {
      currSeasonPassData = std::move(loaded);
    } else {
      // Archiving it would cut the archive at this entry on the next load.
      KVX::KVXLogger::LogError("The stored current season pass is not valid and is dropped");
    }
  }
  lastViewedTierIndex = argReader->GetInt(manager_zvm_season_pass::Key(KEY_LAST_VIEWED_TIER), 0);
  lastViewedBonusBankTierIndex =
      argReader->GetInt(manager_zvm_season_pass::Key(KEY_LAST_VIEWED_BANK_TIER), 0);
  lastViewedKeyAmount = argReader->GetInt(manager_zvm_season_pass::Key(KEY_LAST_VIEWED_KEYS), 0);
  lastViewedBonusBankAmount =
      argReader->GetInt(manager_zvm_season_pass::Key(KEY_LAST_VIEWED_BANK_AMOUNT), 0);
  pendingRollover = argReader->GetBool(manager_zvm_season_pass::Key(KEY_PENDING_ROLLOVER), false);
  hasSeenPassUnlockAnimation =
      argReader->GetBool(manager_zvm_season_pass::Key(KEY_SEEN_UNLOCK), false);
  autoUnlockPaidRewardsForNextPass =
      argReader->GetBool(manager_zvm_season_pass::Key(KEY_AUTO_UNLOCK), false);
  seasonPassArchive.clear();
  for (int32_t index = 0; index < MAX_ARCHIVE_ENTRIES_READ; ++index) {
    auto entry = std::make_unique<Data_ZVM_Season_Pass>();
    argReader->LoadMyDataWithPrefix(entry.get(), rt::NStr(ArchiveKeyPrefix(index)));
    // No count is stored: the first entry that does not load as valid marks the end of the
    // archive, and anything behind it is not read.
    if (!entry->IsValid()) break;
    seasonPassArchive.push_back(std::move(entry));
  }
}

}  // namespace ZVM::Progression::SeasonPass
