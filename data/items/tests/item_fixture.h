// The item tests' set-up: a temporary data folder holding the tests' own item catalogue
// (one default item per slot, locked avatars of each unlock kind), a localization service
// answering from a small table, and a badge service with scripted collect times.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/items/item_ports.h"
#include "data/tables/manager_version_data.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "foundation/util/foundation_ports.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Item::testing_items {

using Shared::INVENTORY;

// Default items, one per slot.
inline constexpr int32_t kAvatar = 1001;
// An id's first digit tells its slot: 1 avatar, 2 border, 3 background, 4 ceremony, 5 special
// ceremony.
inline constexpr int32_t kBorder = 2001;
inline constexpr int32_t kBackground = 3001;
inline constexpr int32_t kCeremony = 4001;
inline constexpr int32_t kCeremonySpecial = 5001;
// Locked avatars, by their unlock condition.
inline constexpr int32_t kVipGold = 1002;
// These tier values test how a condition is read: MAX is a name with no rank text of its own, 1004
// has no value after the kind, 1006 names tier 42 and 1008 writes GOLD as the number 3.
inline constexpr int32_t kVipMax = 1003;
inline constexpr int32_t kVipNoValue = 1004;
inline constexpr int32_t kSeasonal = 1005;
inline constexpr int32_t kVipUnknownTier = 1006;
inline constexpr int32_t kAchieve = 1007;
inline constexpr int32_t kVipByNumber = 1008;
inline constexpr int32_t kAchieveNotNumber = 1009;
inline constexpr int32_t kSummer = 1010;
// Not default, no condition.
inline constexpr int32_t kPlainBorder = 2002;

// The condition has the form kind:value. Left empty, it gives the item the default condition's
// texts, even when the item is not a default one.
inline Shared::Base_Metadata_Item Row(int32_t id, INVENTORY slot, bool isDefault, int32_t order,
                                      const char* loc = "") {
  Shared::Base_Metadata_Item row;
  row.item_id = id;
  row.inventory_slot = slot;
  row.default_item = isDefault ? 1 : 0;
  row.display_order = order;
  row.get_loc = loc;
  row.is_active = 1;
  return row;
}

// Display orders deliberately differ from id order, so a sort that ignores them shows up in the
// tests. Items 1005 and 1006 share order 3, which leaves the id to decide between them. Changing
// an order here changes the sequences the inventory order test expects.
inline std::vector<Shared::Base_Metadata_Item> CatalogueRows() {
  return {
      Row(kAvatar, INVENTORY::AVATAR, true, 5),
      Row(kVipGold, INVENTORY::AVATAR, false, 9, "VIP:GOLD"),
      Row(kVipMax, INVENTORY::AVATAR, false, 8, "VIP:MAX"),
      Row(kVipNoValue, INVENTORY::AVATAR, false, 1, "VIP"),
      Row(kSeasonal, INVENTORY::AVATAR, false, 3, "SEASONAL:Spring Quest"),
      Row(kVipUnknownTier, INVENTORY::AVATAR, false, 3, "VIP:42"),
      Row(kAchieve, INVENTORY::AVATAR, false, 2, "ACHIEVE:3"),
      Row(kVipByNumber, INVENTORY::AVATAR, false, 7, "VIP:3"),
      Row(kAchieveNotNumber, INVENTORY::AVATAR, false, 4, "ACHIEVE:x"),
      Row(kSummer, INVENTORY::AVATAR, false, 6, "SEASONAL:Summer Quest"),
      Row(kBorder, INVENTORY::BORDER, true, 1),
      Row(kPlainBorder, INVENTORY::BORDER, false, 2),
      Row(kBackground, INVENTORY::BACKGROUND, true, 1),
      Row(kCeremony, INVENTORY::CEREMONY, true, 1),
      Row(kCeremonySpecial, INVENTORY::CEREMONY_SPECIAL, true, 1),
  };
}

class TableStrings : public Util::ILocalizedStrings {
 public:
  // The transparent comparison std::less<> lets find take a string_view without building a string.
  // The texts with {0} get the type or rank name put in: item_loc_vip_text with vip_rank_gold
  // reads "Reach Gold".
  std::map<std::string, std::string, std::less<>> texts = {
      {"item_loc_default", "Free"},
      {"item_loc_default_text", "Everybody has this {0}"},
      {"item_type_avatar", "avatar"},
      {"item_type_border", "border"},
      {"item_loc_vip", "VIP"},
      {"item_loc_vip_text", "Reach {0}"},
      {"vip_rank_gold", "Gold"},
      {"vip_rank_normal", "Normal"},
      {"item_loc_unknown", "Unknown"},
      {"item_loc_seasonal_1005", "Spring"},
      {"item_loc_seasonal_1005_text", "Finish the spring quest"},
  };
  // A missing key comes back as "@" and the key, so a test can see which key was asked for.
  std::string GetString(std::string_view key) override {
    const auto found = texts.find(key);
    return found == texts.end() ? "@" + std::string(key) : found->second;
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override { return rt::Culture::Get(""); }
};

class ScriptedBadges : public IItemBadges {
 public:
  std::map<int32_t, rt::DateTime> collected;
  std::map<INVENTORY, int32_t> lit;
  std::vector<INVENTORY> cleared;
  // An item without a scripted time gets a default DateTime, the earliest value, and so sorts
  // behind collected ones.
  rt::DateTime GetItemRedDotTime(const Data::ItemData& item) override {
    const auto found = collected.find(item.Id());
    return found == collected.end() ? rt::DateTime() : found->second;
  }
  // operator[] adds a count of 0 for a slot that was not scripted.
  int32_t GetInventoryRedDotCount(INVENTORY inventory) override { return lit[inventory]; }
  // Setting the count to 0 makes a second visit find nothing lit, and the list shows how often
  // clearing was asked for.
  void SetInventoryClear(INVENTORY inventory) override {
    cleared.push_back(inventory);
    lit[inventory] = 0;
  }
};

// Quest answers by seasonal title and achievement index.
class ScriptedQuests : public IItemQuests {
 public:
  std::map<std::string, rt::DateTime, std::less<>> seasonalEnds;
  std::map<int32_t, ItemAchieveGoal> goals;
  std::vector<int32_t> askedGoals;
  // No value means that no such quest exists, which differs from a quest whose end has passed.
  std::optional<rt::DateTime> SeasonalQuestEndTime(std::string_view title) override {
    const auto found = seasonalEnds.find(title);
    if (found == seasonalEnds.end()) return std::nullopt;
    return found->second;
  }
  std::optional<ItemAchieveGoal> AchieveSubGoal(int32_t index) override {
    // Noted before the lookup, so indexes without a goal are recorded too.
    askedGoals.push_back(index);
    const auto found = goals.find(index);
    if (found == goals.end()) return std::nullopt;
    return found->second;
  }
};

class FixedClock : public Util::IServerClock {
 public:
  // Time stands still at noon, so tests can set quest ends relative to it and expect exact
  // seconds. The PST answer is a fixed eight hours earlier, 04:00 here.
  rt::DateTime now{2026, 3, 1, 12, 0, 0};
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now.AddHours(-8); }
};

class ItemTest : public ::testing::Test {
 protected:
  // The data folder must be configured before Reload, so that the tables work in the temporary
  // folder, and the catalogue is saved after it. No quests are set here; a test that needs them
  // sets its own.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    Data::Manager_Version_Data::Instance().Reload();
    Data::Manager_Version_Data::Instance().Container_Item_Data()->Save(
        1, rt::NList<Shared::Base_Metadata_Item>(CatalogueRows()));
    Util::FoundationPorts::SetLocalizedStrings(strings_);
    ItemPorts::SetBadges(badges_);
    Util::FoundationPorts::SetServerClock(clock_);
  }

  // Declared first and so destroyed last, after the scripted services below. The test keeps its
  // own pointers to those, so it can change their answers after they are handed over.
  testing_support::TempDataFolder folder_;
  std::shared_ptr<TableStrings> strings_ = std::make_shared<TableStrings>();
  std::shared_ptr<ScriptedBadges> badges_ = std::make_shared<ScriptedBadges>();
  std::shared_ptr<FixedClock> clock_ = std::make_shared<FixedClock>();
};

}  // namespace Corvel::Item::testing_items
