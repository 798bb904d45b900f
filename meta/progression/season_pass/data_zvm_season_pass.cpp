/*
 * Turns season pass tier tables and one season's progress into JSON text and back, and applies the
 * rules for earning keys, promoting and claiming. Keys enter through AddKeys or SetKeys,
 * PromoteToNextTier spends them one tier at a time, and ClaimReward accepts the tiers opened that
 * way. PopulateDefinitionData fills a season's table with pointers to the asset's own tier
 * records, so both see the same tiers. Saving nests the table as a JSON text inside the season's
 * JSON, and loading parses the two layers separately, so a malformed table doesn't discard the
 * progress.
 */
#include "meta/progression/season_pass/data_zvm_season_pass.h"

#include <charconv>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/runtime/culture.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/json.h"
#include "engine/runtime/nullable.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/collections/dictionary_extensions.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace ZVM::Progression::SeasonPass {

namespace data_zvm_season_pass {

// Writing and reading share this one format, so changing it makes dates already stored as text
// unreadable for TextToDate. Seconds are its finest unit: any fraction of a second is lost on a
// round trip.
constexpr const char* kDateFormat = "yyyy-MM-ddTHH:mm:ss";

rt::Json RewardToJson(const Data_ZVM_Reward_Item& item) {
  rt::JsonObject object;
  object.Set("itemID", rt::Json(item.itemID));
  object.Set("count", rt::Json(item.count));
  object.Set("countIsTimeMinutes", rt::Json(item.countIsTimeMinutes));
  return rt::Json(std::move(object));
}

rt::Json RewardsToJson(const std::vector<Data_ZVM_Reward_Item>& items) {
  rt::JsonArray array;
  for (const Data_ZVM_Reward_Item& item : items) array.push_back(RewardToJson(item));
  return rt::Json(std::move(array));
}

// The strict lookup used for tier tables: an absent member throws, whereas the Read helpers below
// keep a default. The returned reference points into the object, so the parsed document has to
// outlive it.
const rt::Json& Member(const rt::JsonObject& object, std::string_view name) {
  const rt::Json* value = object.Find(name);
  if (value == nullptr) throw rt::Exception("Missing member " + std::string(name));
  return *value;
}

int32_t Int(const rt::Json& value) {
  if (!value.IsInteger()) throw rt::Exception("Not a whole number");
  return static_cast<int32_t>(value.AsInt64());
}

// A single bad entry throws and abandons the whole list, so a caller never receives a partly read
// set of rewards.
std::vector<Data_ZVM_Reward_Item> RewardsFromJson(const rt::Json& value) {
  std::vector<Data_ZVM_Reward_Item> items;
  for (const rt::Json& entry : value.AsArray()) {
    const rt::JsonObject& object = entry.AsObject();
    Data_ZVM_Reward_Item item;
    item.itemID = Int(Member(object, "itemID"));
    item.count = Int(Member(object, "count"));
    item.countIsTimeMinutes = Member(object, "countIsTimeMinutes").AsBool();
    items.push_back(item);
  }
  return items;
}

// Each member read through the typed dictionary reads with the field's value as the default:
// missing, empty or not convertible keeps it; a text "42" or a floating 4.5 reads as a whole
// number, and one beyond 32 bits is refused rather than wrapped.
void ReadBool(const rt::JsonObject& object, std::string_view name, bool& field) {
  field = KVX::DictionaryExtensions::GetBoolValue(object, rt::NStr(std::string(name)), field);
}
void ReadInt(const rt::JsonObject& object, std::string_view name, int32_t& field) {
  field = KVX::DictionaryExtensions::GetIntValue(object, rt::NStr(std::string(name)), field);
}
// The dates are local: a read one is marked so.
void ReadDate(const rt::JsonObject& object, std::string_view name, rt::DateTime& field) {
  // The current value goes in as the default, so getting the same value back means nothing new was
  // read, and the field then keeps its kind as well.
  const rt::DateTime read =
      KVX::DictionaryExtensions::GetDateTimeValue(object, rt::NStr(std::string(name)), field);
  if (read != field) field = rt::DateTime::SpecifyKind(read, rt::DateTimeKind::Local);
}
// The text of the member; none when it is missing or empty.
std::optional<std::string> ReadText(const rt::JsonObject& object, std::string_view name) {
  const rt::NStr text =
      KVX::DictionaryExtensions::GetStringValue(object, rt::NStr(std::string(name)));
  if (text.IsNull()) return std::nullopt;
  return text.Value();
}

}  // namespace data_zvm_season_pass

std::string ToString(ZVMSeasonPassRewardType type) {
  switch (type) {
    case ZVMSeasonPassRewardType::Free:
      return "Free";
    case ZVMSeasonPassRewardType::Paid:
      return "Paid";
  }
  return std::to_string(static_cast<int32_t>(type));
}

// A null list reads as empty. The static vector gives the returned reference something to point at
// after the call; otherwise it refers to the shared list and lasts as long as that does.
const std::vector<int32_t>& Data_ZVM_Season_Pass_Definition::frameIds() const {
  static const std::vector<int32_t> empty;
  return unlockRewardTimedProfileFrameIds ? *unlockRewardTimedProfileFrameIds : empty;
}

std::string Data_ZVM_Season_Pass_Definition::ToJson() const {
  using namespace data_zvm_season_pass;
  rt::JsonArray tiers;
  for (const TierPtr& tier : tierList) {
    // A missing tier is written as a JSON null instead of being left out, because position is the
    // tier index: dropping entry 1 of 3 would turn tier 2 into tier 1 on reading.
    if (!tier) {
      tiers.push_back(rt::Json(nullptr));
      continue;
    }
    rt::JsonObject object;
    object.Set("_cost", rt::Json(tier->_cost));
    object.Set("_freeRewardItems", RewardsToJson(tier->_freeRewardItems));
    object.Set("_paidRewardItems", RewardsToJson(tier->_paidRewardItems));
    tiers.push_back(rt::Json(std::move(object)));
  }
  rt::JsonArray frames;
  // Going through frameIds() writes a null list as an empty array, so the member is present for
  // FromJson, which requires it.
  for (int32_t id : frameIds()) frames.push_back(rt::Json(id));
  rt::JsonObject object;
  object.Set("tierList", rt::Json(std::move(tiers)));
  object.Set("bonusBankKeysPerTier", rt::Json(bonusBankKeysPerTier));
  object.Set("bonusBankNumTiers", rt::Json(bonusBankNumTiers));
  object.Set("bonusBankRewardAmountPerTier", rt::Json(bonusBankRewardAmountPerTier));
  object.Set("unlockRewardTimedProfileFrameIds", rt::Json(std::move(frames)));
  return rt::Json(std::move(object)).ToString();
}

void Data_ZVM_Season_Pass_Definition::FromJson(std::string_view text) {
  using namespace data_zvm_season_pass;
  // Has to stay in scope for the whole method, since the object and member references below point
  // into it.
  const rt::Json parsed = rt::Json::Parse(text);
  const rt::JsonObject& object = parsed.AsObject();
  // Everything is read into locals and assigned only at the end. If any member is missing or has
  // the wrong type, the exception leaves this table exactly as it was.
  std::vector<TierPtr> tiers;
  for (const rt::Json& entry : Member(object, "tierList").AsArray()) {
    if (entry.IsNull()) {
      tiers.push_back(nullptr);
      continue;
    }
    const rt::JsonObject& tierObject = entry.AsObject();
    auto tier = std::make_shared<Data_ZVM_Season_Pass_Tier>();
    tier->_cost = Int(Member(tierObject, "_cost"));
    tier->_freeRewardItems = RewardsFromJson(Member(tierObject, "_freeRewardItems"));
    tier->_paidRewardItems = RewardsFromJson(Member(tierObject, "_paidRewardItems"));
    tiers.push_back(std::move(tier));
  }
  // Builds a new list instead of editing the present one, which may be shared with the asset after
  // PopulateDefinitionData; refilling it in place would change the asset's ids too.
  auto frames = std::make_shared<std::vector<int32_t>>();
  for (const rt::Json& id : Member(object, "unlockRewardTimedProfileFrameIds").AsArray())
    frames->push_back(Int(id));
  const int32_t keys = Int(Member(object, "bonusBankKeysPerTier"));
  const int32_t steps = Int(Member(object, "bonusBankNumTiers"));
  const int32_t amount = Int(Member(object, "bonusBankRewardAmountPerTier"));
  tierList = std::move(tiers);
  bonusBankKeysPerTier = keys;
  bonusBankNumTiers = steps;
  bonusBankRewardAmountPerTier = amount;
  unlockRewardTimedProfileFrameIds = std::move(frames);
}

TierPtr Definition_ZVM_Season_Pass::GetTierData(int32_t tierIndex) const {
  if (tierIndex < 0 || tierIndex >= GetTierCount()) {
    KVX::KVXLogger::LogError("Attempting to get tier data with invalid index: " +
                             std::to_string(tierIndex));
    return nullptr;
  }
  // Hands out the table's own record, not a copy, so a change made through the pointer shows up
  // for everyone holding that tier. The entry itself may be null.
  return _allTiersData.tierList[static_cast<std::size_t>(tierIndex)];
}

// The target must not be the asset's own table, because clearing it first would empty the source
// before anything is copied.
void Definition_ZVM_Season_Pass::PopulateDefinitionData(
    Data_ZVM_Season_Pass_Definition& definitionData, int32_t highestTierInCurrentPass) const {
  definitionData.tierList.clear();
  // The bound is inclusive: 2 copies tiers 0, 1 and 2, and a negative value leaves the list empty.
  // Each index past the asset's end logs an error and appends a null, so the list still has one
  // entry per index.
  for (int32_t index = 0; index <= highestTierInCurrentPass; ++index) {
    definitionData.tierList.push_back(GetTierData(index));
  }
  definitionData.bonusBankKeysPerTier = _allTiersData.bonusBankKeysPerTier;
  definitionData.bonusBankNumTiers = _allTiersData.bonusBankNumTiers;
  definitionData.bonusBankRewardAmountPerTier = _allTiersData.bonusBankRewardAmountPerTier;
  definitionData.unlockRewardTimedProfileFrameIds = _allTiersData.unlockRewardTimedProfileFrameIds;
}

// Keeps two counters in step: the total is the lifetime amount and isn't reduced by promotion,
// while the other holds the keys not yet spent and shrinks by each tier's cost.
void Data_ZVM_Season_Pass::AddKeys(int32_t numKeys) {
  numKeysEarnedTotal += numKeys;
  numKeysEarnedToNextTier += numKeys;
}

void Data_ZVM_Season_Pass::SetKeys(int32_t numKeys) {
  if (numKeys <= numKeysEarnedTotal) return;
  // Credits only the difference, and must run before the total is overwritten. With a total of 10
  // and 4 unspent keys, SetKeys(15) adds 5, giving 9 unspent and a total of 15.
  numKeysEarnedToNextTier += numKeys - numKeysEarnedTotal;
  numKeysEarnedTotal = numKeys;
}

bool Data_ZVM_Season_Pass::HasClaimedReward(int32_t tierIndex,
                                            ZVMSeasonPassRewardType rewardType) const {
  const auto& claimed =
      rewardType == ZVMSeasonPassRewardType::Paid ? paidRewardTiersClaimed : freeRewardTiersClaimed;
  return claimed.contains(tierIndex);
}

// Records the claim and nothing more; granting the items is left to the caller, who should do so
// only on true. The tier must be unlocked, not yet claimed on that track and, for the paid track,
// activated; each refusal logs an error and changes nothing. The highest unlocked tier itself can
// be claimed.
bool Data_ZVM_Season_Pass::ClaimReward(int32_t tierIndex, ZVMSeasonPassRewardType rewardType) {
  if (tierIndex > highestTierIndexUnlocked) {
    KVX::KVXLogger::LogError(
        "Manager_ZVM_Season_Pass.ClaimReward() attempting to claim reward for tier that is not "
        "unlocked,"
        "highest tier unlocked = " +
        std::to_string(highestTierIndexUnlocked) +
        ", requested reward tier = " + std::to_string(tierIndex));
    return false;
  }
  if (HasClaimedReward(tierIndex, rewardType)) {
    KVX::KVXLogger::LogError("Attempting to claim reward that is already claimed, tierIndex = " +
                             std::to_string(tierIndex) +
                             ", rewardType = " + SeasonPass::ToString(rewardType));
    return false;
  }
  if (rewardType == ZVMSeasonPassRewardType::Paid && !paidRewardsUnlocked) {
    KVX::KVXLogger::LogError(
        "Attempting to claim paid reward without being activated, tierIndex = " +
        std::to_string(tierIndex));
    return false;
  }
  (rewardType == ZVMSeasonPassRewardType::Paid ? paidRewardTiersClaimed : freeRewardTiersClaimed)
      .insert(tierIndex);
  return true;
}

// Buys at most one tier per call, so callers loop until it returns false. With 25 unspent keys, a
// cost of 10, tier 3 unlocked and a highest index of 5, the first call reaches tier 4 with 15 keys
// left, the second reaches tier 5, enters the bonus bank and leaves 5, and the third returns
// false.
bool Data_ZVM_Season_Pass::PromoteToNextTier(int32_t nextTierCost, int32_t highestTierIndex) {
  // Refusing a cost of zero or less is what ends such a loop: a free tier would take no keys and
  // succeed forever.
  if (numKeysEarnedToNextTier <= 0 || numKeysEarnedToNextTier < nextTierCost ||
      highestTierIndex <= 0 || nextTierCost <= 0) {
    return false;
  }
  if (hasReachedBonusBank) {
    // The counter stops at highestTierIndex, but the cost is still deducted below and the call
    // still returns true.
    if (highestBonusBankTierIndexUnlocked < highestTierIndex) ++highestBonusBankTierIndexUnlocked;
  } else {
    ++highestTierIndexUnlocked;
    if (highestTierIndexUnlocked >= highestTierIndex) hasReachedBonusBank = true;
  }
  numKeysEarnedToNextTier -= nextTierCost;
  return true;
}

// Catches up the flag without spending keys, for progress that already stands at or above the
// given index. It never clears the flag, so a later call with a larger index doesn't take the
// season out of the bonus bank.
void Data_ZVM_Season_Pass::CheckIfReachedBonusBank(int32_t highestTierIndex) {
  if (!hasReachedBonusBank && highestTierIndexUnlocked >= highestTierIndex)
    hasReachedBonusBank = true;
}

// Replaces any earlier transaction ID, even with none. From here on paid claims are accepted, and
// unclaimed paid rewards count in GetLowestUnclaimedTierIndex.
void Data_ZVM_Season_Pass::UnlockPaidRewards(std::optional<std::string> transactionID) {
  activationTransactionID = std::move(transactionID);
  paidRewardsUnlocked = true;
}

// Amounts offered before the bonus bank is reached are dropped, not kept for later.
void Data_ZVM_Season_Pass::AddToBonusBankAmount(int32_t amount) {
  if (hasReachedBonusBank) bonusBankAmount += amount;
}

// Looks for the first tier below the highest unlocked one that still has something to collect.
// With tier 3 unlocked, free rewards on every tier and free claims {0, 1}, the answer is 2. A tier
// with an empty track has nothing to claim there and is passed over, as are null tiers and, until
// activation, paid rewards. The highest unlocked tier needs no check, being the answer when
// nothing earlier is found.
int32_t Data_ZVM_Season_Pass::GetLowestUnclaimedTierIndex() const {
  const int32_t count = static_cast<int32_t>(definitionData.tierList.size());
  for (int32_t index = 0; index < highestTierIndexUnlocked && index < count; ++index) {
    const TierPtr& tier = definitionData.tierList[static_cast<std::size_t>(index)];
    if (!tier) continue;
    if (!tier->_freeRewardItems.empty() && !freeRewardTiersClaimed.contains(index)) return index;
    if (paidRewardsUnlocked && !tier->_paidRewardItems.empty() &&
        !paidRewardTiersClaimed.contains(index))
      return index;
  }
  return highestTierIndexUnlocked;
}

bool Data_ZVM_Season_Pass::HasClaimedAnyRewardsPastTier(int32_t tierIndex) const {
  // upper_bound looks strictly above the index: with claims {0, 3}, index 2 finds 3, while index 3
  // finds nothing.
  if (freeRewardTiersClaimed.upper_bound(tierIndex) != freeRewardTiersClaimed.end()) return true;
  return paidRewardsUnlocked;
}

std::string Data_ZVM_Season_Pass::SerializeTierSet(const std::set<int32_t>& tiers) {
  std::string text;
  for (int32_t tier : tiers) text += std::to_string(tier) + " ";
  return text;
}

std::set<int32_t> Data_ZVM_Season_Pass::DeserializeTierSet(std::string_view text) {
  std::set<int32_t> tiers;
  std::size_t start = 0;
  // Equality is allowed so that the end of the text is handled as a last, empty piece. For "0 3 7
  // ", of length 6, start reaches 6, the empty piece is skipped, and start becomes 7, which ends
  // the loop before substr could be given a position past the end.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(start, end - start);
    if (!piece.empty()) {
      int32_t value = 0;
      const auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value);
      // from_chars stops at the first foreign character and still reports success, so "3x" would
      // pass as 3 without the pointer check. Text that overflows 32 bits also becomes 0, and
      // repeated values merge in the set.
      if (result.ec != std::errc() || result.ptr != piece.data() + piece.size()) value = 0;
      tiers.insert(value);
    }
    start = end + 1;
  }
  return tiers;
}

std::string Data_ZVM_Season_Pass::DateToText(rt::DateTime value) {
  return value.ToString(data_zvm_season_pass::kDateFormat, rt::Culture::Invariant());
}

std::optional<rt::DateTime> Data_ZVM_Season_Pass::TextToDate(std::string_view text) {
  rt::DateTime parsed;
  if (!rt::DateTime::TryParseExact(text, data_zvm_season_pass::kDateFormat,
                                   rt::Culture::Invariant(), rt::DateTimeStyles::None, parsed)) {
    return std::nullopt;
  }
  return rt::DateTime::SpecifyKind(parsed, rt::DateTimeKind::Local);
}

// One builder serves both saving and logging, so a new field shows up in both. Its member names
// must match those read in FromJson, where an unknown name is simply ignored and the field keeps
// its default.
std::string Data_ZVM_Season_Pass::BuildJson(bool forLog) const {
  rt::JsonObject object;
  object.Set("paidRewardsUnlocked", rt::Json(paidRewardsUnlocked));
  object.Set("activationTransactionID",
             activationTransactionID ? rt::Json(*activationTransactionID) : rt::Json(nullptr));
  object.Set("startDate", rt::Json(DateToText(startDate)));
  object.Set("endDate", rt::Json(DateToText(endDate)));
  object.Set("highestTierIndexUnlocked", rt::Json(highestTierIndexUnlocked));
  object.Set("numKeysEarnedTotal", rt::Json(numKeysEarnedTotal));
  object.Set("numKeysEarnedToNextTier", rt::Json(numKeysEarnedToNextTier));
  object.Set("freeRewardTiersClaimed", rt::Json(SerializeTierSet(freeRewardTiersClaimed)));
  object.Set("paidRewardTiersClaimed", rt::Json(SerializeTierSet(paidRewardTiersClaimed)));
  object.Set("hasReachedBonusBank", rt::Json(hasReachedBonusBank));
  object.Set("highestBonusBankTierIndexUnlocked", rt::Json(highestBonusBankTierIndexUnlocked));
  object.Set("bonusBankAmount", rt::Json(bonusBankAmount));
  // The table is stored as a string holding JSON, not as a nested object, which is why FromJson
  // reads it as text and parses it again. The log form leaves it out to stay short.
  object.Set("definitionData", forLog ? rt::Json("not null") : rt::Json(definitionData.ToJson()));
  return rt::Json(std::move(object)).ToString();
}

std::string Data_ZVM_Season_Pass::ToJson() const {
  return BuildJson(false);
}

// Members are read one by one over the present values, so a text from a save lacking some of them
// still loads, and the absent ones keep what the record held.
bool Data_ZVM_Season_Pass::FromJson(std::string_view text) {
  using namespace data_zvm_season_pass;
  std::optional<rt::Json> parsed;
  try {
    parsed = rt::Json::Parse(text);
  } catch (const std::exception& ex) {
    KVX::KVXLogger::LogExceptionWithDetails(
        LOG_TAG, "Exception while attempting to deserialize json", ex, false);
    return false;
  }
  if (!parsed->IsObject()) return false;
  const rt::JsonObject& object = parsed->AsObject();
  ReadBool(object, "paidRewardsUnlocked", paidRewardsUnlocked);
  if (std::optional<std::string> id = ReadText(object, "activationTransactionID"))
    activationTransactionID = std::move(*id);
  ReadDate(object, "startDate", startDate);
  ReadDate(object, "endDate", endDate);
  ReadInt(object, "highestTierIndexUnlocked", highestTierIndexUnlocked);
  ReadInt(object, "numKeysEarnedTotal", numKeysEarnedTotal);
  ReadInt(object, "numKeysEarnedToNextTier", numKeysEarnedToNextTier);
  // Unlike the other members, the claim sets are always replaced: a missing or empty text means no
  // claims, since an empty set is saved as an empty text.
  for (auto [name, set] : {std::pair{"freeRewardTiersClaimed", &freeRewardTiersClaimed},
                           std::pair{"paidRewardTiersClaimed", &paidRewardTiersClaimed}}) {
    const std::optional<std::string> text = ReadText(object, name);
    *set = text ? DeserializeTierSet(*text) : std::set<int32_t>{};
  }
  ReadBool(object, "hasReachedBonusBank", hasReachedBonusBank);
  ReadInt(object, "highestBonusBankTierIndexUnlocked", highestBonusBankTierIndexUnlocked);
  ReadInt(object, "bonusBankAmount", bonusBankAmount);
  const std::optional<std::string> definition = ReadText(object, "definitionData");
  if (definition && !definition->empty()) {
    try {
      definitionData.FromJson(*definition);
    } catch (const std::exception& ex) {
      KVX::KVXLogger::LogError("Exception while trying to decode data string " + *definition +
                               ", exception " + ex.what());
      // Only the tiers need clearing, as a failed read leaves the table's previous content in
      // place. The progress read above is kept, and the method still reports success.
      definitionData.tierList.clear();
    }
  }
  return true;
}

// If serializing fails, an empty text is stored in place of the old one, and LoadMyData treats
// that as nothing saved.
void Data_ZVM_Season_Pass::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  std::string text;
  try {
    text = ToJson();
  } catch (const std::exception& ex) {
    KVX::KVXLogger::LogExceptionWithDetails(LOG_TAG, "Exception while attempting to serialize json",
                                            ex, false);
    text.clear();
  }
  argWriter->SetString(rt::NStr(std::string(KEY_SERIALIZED_DATA)), rt::NStr(text));
}

void Data_ZVM_Season_Pass::LoadMyData(KVX::KVXIStorageReader* argReader) {
  const rt::NStr stored =
      argReader->GetString(rt::NStr(std::string(KEY_SERIALIZED_DATA)), rt::NStr(std::string()));
  // With nothing stored, the record keeps its current values.
  if (stored.IsNull() || stored.Value().empty()) return;
  FromJson(stored.Value());
}

std::string Data_ZVM_Season_Pass::ToString() const {
  const std::string json = BuildJson(true);
  std::string text = "[Data_ZVM_Season_Pass]\n";
  // Breaks the line after every comma to make the log readable, including commas inside string
  // values, so the result is for reading and not for parsing back.
  for (char c : json) {
    text += c;
    if (c == ',') text += '\n';
  }
  return text + "\n";
}

}  // namespace ZVM::Progression::SeasonPass
