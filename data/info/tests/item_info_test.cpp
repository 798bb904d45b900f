// The user's owned items: what applying full lists, changes and reward lists leaves in the
// container, what observers hear and in which order, and the gains kept for reward popups.
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/info/tests/info_test_support.h"
#include "data/items/item_extension.h"
#include "data/items/item_helper.h"
#include "data/tables/manager_version_data.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data {
namespace {

using Shared::ChangeItem;
using Shared::INVENTORY;
using Shared::REWARD_TYPE;

// What an observer heard, in order: an item (id and count as told) or a change.
struct Heard {
  bool isItem;
  int32_t id;
  int32_t value;
  // Lets EXPECT_EQ compare whole vectors of what was heard, so a wrong order fails just as a wrong
  // value does.
  bool operator==(const Heard&) const = default;
};
Heard ItemHeard(int32_t id, int32_t count) {
  return {true, id, count};
}
Heard ChangeHeard(int32_t id, int32_t change) {
  return {false, id, change};
}

// GoogleTest finds this by argument-dependent lookup and prints a failed entry as "item 1001:5"
// instead of raw bytes.
void PrintTo(const Heard& h, std::ostream* os) {
  *os << (h.isItem ? "item " : "change ") << h.id << ":" << h.value;
}

// Observes both announcement types with one object and writes them to one vector, since two
// separate lists would lose the order between an item and its change.
class ItemListener : public IObserverGeneric<ItemInfoRef>, public IObserverGeneric<ChangeItem> {
 public:
  std::vector<Heard> heard;
  std::function<void()> onItem;
  std::function<void()> onChange;
  // The count is copied at the moment of the call. Keeping the reference would show a later count,
  // because the container goes on updating the same item. The hook runs last, so the entry is
  // there even when the hook destroys the container.
  void OnChanged(const ItemInfoRef& item) override {
    heard.push_back(ItemHeard(item->Id(), item->Count()));
    if (onItem) onItem();
  }
  void OnChanged(const ChangeItem& change) override {
    heard.push_back(ChangeHeard(change.itemId, change.changeValue));
    if (onChange) onChange();
  }
};

// Matches a part of the message at error level. Callers end the text with a space, as in "item 7
// ", so that an error on item 70 is not counted.
std::size_t ErrorsContaining(const eng::LogCapture& logs, std::string_view text) {
  std::size_t count = 0;
  for (const auto& entry : logs.Entries()) {
    if (entry.level == eng::LogLevel::Error && entry.message.find(text) != std::string::npos)
      ++count;
  }
  return count;
}

Shared::UserItem Owned(int32_t id, int32_t count, const char* ulid = "01ITEM") {
  return {ulid, id, count};
}

// An empty vector gives a record with an empty list, which is a different input from a fresh
// record whose changeItems is null; the tests use both.
rt::Ref<Shared::InfoItem> Changes(std::vector<ChangeItem> changes) {
  auto record = rt::New<Shared::InfoItem>();
  record->changeItems = rt::NList<ChangeItem>(std::move(changes));
  return record;
}

// Sorted by id, so the expected contents do not depend on how the container orders its values.
std::vector<std::pair<int32_t, int32_t>> Contents(const Container_Item_Info& items) {
  std::vector<std::pair<int32_t, int32_t>> contents;
  for (const auto& item : items.GetValueList()) contents.emplace_back(item->Id(), item->Count());
  std::sort(contents.begin(), contents.end());
  return contents;
}

// Left unsorted on purpose of the checks: the order of first gain is part of what the cases
// expect.
std::vector<std::pair<int32_t, int32_t>> Gains(const Container_Item_Info& items) {
  std::vector<std::pair<int32_t, int32_t>> gains;
  for (const auto& entry : items.GetCachedAddItems())
    gains.emplace_back(entry->itemId, entry->changeValue);
  return gains;
}

// Stackable is set to 1 so that a joined row can be told from the false that an item without a row
// reports.
Shared::Base_Metadata_Item Row(int32_t id, INVENTORY slot, int32_t order, Shared::ITEM_TYPE type) {
  Shared::Base_Metadata_Item row;
  row.item_id = id;
  row.inventory_slot = slot;
  row.display_order = order;
  row.item_type = type;
  row.stackable = 1;
  row.is_active = 1;
  return row;
}

class ItemInfoTest : public ::testing::Test {
 protected:
  // The data folder is configured before the version data is reloaded and written, so the
  // catalogue works on this test's temporary folder. Rows exist for 1001 and 2001 alone; the other
  // ids in these tests, such as 7, 1002, 4242 and 9999, stand for items the catalogue does not
  // know.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    // The lobby answer's countdowns start from the server clock.
    clock_ = Corvel::Data::testing_info::InstallClock();
    Manager_Version_Data::Instance().Reload();
    Manager_Version_Data::Instance().Container_Item_Data()->Save(
        1, rt::NList<Shared::Base_Metadata_Item>(
               {Row(1001, INVENTORY::AVATAR, 4, Shared::ITEM_TYPE::COLLECTION),
                Row(2001, INVENTORY::BORDER, 2, Shared::ITEM_TYPE::EQUIPMENT)}));
  }

  // Declared first and therefore destroyed last, after the clock reference and the log capture.
  testing_support::TempDataFolder folder_;
  std::shared_ptr<Corvel::Data::testing_info::FixedServerClock> clock_;
  // Built with the fixture, before SetUp runs, so errors logged during setup count as well; the
  // checks therefore search for a specific item id.
  eng::LogCapture logs_;
};

// The order of the two announcements depends on ownership. An owned item tells the change first
// and then the item with its new count, while an item that was not owned is told as a new item
// first and then as a change.
TEST_F(ItemInfoTest, ChangesOfOneItemLeaveTheContainerAndTellObserversInOrder) {
  struct Case {
    const char* name;
    std::vector<Shared::UserItem> owned;
    std::vector<ChangeItem> changes;
    std::vector<std::pair<int32_t, int32_t>> contents;
    std::vector<Heard> heard;
    std::vector<std::pair<int32_t, int32_t>> gains;
  };
  // Traced for the two-item case: 2001 starts at 1, +2 makes 3, then 1001 arrives with 1, then +3
  // makes 6. The gains are 2 + 3 = 5 for 2001, listed ahead of 1001 because 2001 gained first. The
  // starting 1 is owned stock and does not count as a gain.
  const std::vector<Case> cases = {
      {"owned 3, change -5: told the change and the item at 0, then gone",
       {Owned(1001, 3)},
       {{1001, -5}},
       {},
       {ChangeHeard(1001, -5), ItemHeard(1001, 0)},
       {}},
      {"owned 3, change -1",
       {Owned(1001, 3)},
       {{1001, -1}},
       {{1001, 2}},
       {ChangeHeard(1001, -1), ItemHeard(1001, 2)},
       {}},
      {"owned, zero change: told, kept, no gain",
       {Owned(1001, 3)},
       {{1001, 0}},
       {{1001, 3}},
       {ChangeHeard(1001, 0), ItemHeard(1001, 3)},
       {}},
      {"not owned, +2: the new item, then the change",
       {},
       {{1001, 2}},
       {{1001, 2}},
       {ItemHeard(1001, 2), ChangeHeard(1001, 2)},
       {{1001, 2}}},
      {"gains +1 then +4 sum in one entry",
       {},
       {{1001, 1}, {1001, 4}},
       {{1001, 5}},
       {ItemHeard(1001, 1), ChangeHeard(1001, 1), ChangeHeard(1001, 4), ItemHeard(1001, 5)},
       {{1001, 5}}},
      {"gains of two items keep one entry each, in first-gain order",
       {Owned(2001, 1)},
       {{2001, 2}, {1001, 1}, {2001, 3}},
       {{1001, 1}, {2001, 6}},
       {ChangeHeard(2001, 2), ItemHeard(2001, 3), ItemHeard(1001, 1), ChangeHeard(1001, 1),
        ChangeHeard(2001, 3), ItemHeard(2001, 6)},
       {{2001, 5}, {1001, 1}}},
      {"a loss of an unowned item is refused and the gain after it applies",
       {},
       {{7, -1}, {1001, 2}},
       {{1001, 2}},
       {ItemHeard(1001, 2), ChangeHeard(1001, 2)},
       {{1001, 2}}},
      {"a zero change of an unowned item is refused and the gain after it applies",
       {Owned(2001, 1)},
       {{7, 0}, {2001, 1}},
       {{2001, 2}},
       {ChangeHeard(2001, 1), ItemHeard(2001, 2)},
       {{2001, 1}}},
      {"no changes", {Owned(1001, 3)}, {}, {{1001, 3}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new container per case, because gains accumulate until they are cleared and would
    // otherwise leak into the next case.
    Container_Item_Info items;
    const rt::NList<Shared::UserItem> owned(c.owned);
    // The owned items go in before the observer is added; a full list is announced too and would
    // otherwise stand at the head of what was heard.
    items.Apply(&owned);
    auto listener = std::make_shared<ItemListener>();
    items.AddObserver(listener);
    items.Apply(Changes(c.changes));
    EXPECT_EQ(Contents(items), c.contents);
    EXPECT_EQ(listener->heard, c.heard);
    EXPECT_EQ(Gains(items), c.gains);
  }
}

// Neither a loss nor a zero change may create an item. Both are refused with one error each, and
// the second is still examined after the first has been refused.
TEST_F(ItemInfoTest, ARefusedChangeIsLoggedWithTheItemIdAndTheItemStaysUnowned) {
  Container_Item_Info items;
  items.Apply(Changes({{7, -3}, {8, 0}}));
  EXPECT_EQ(items.GetData(7), nullptr);
  EXPECT_EQ(items.GetData(8), nullptr);
  EXPECT_EQ(ErrorsContaining(logs_, "item 7 "), 1u);
  EXPECT_EQ(ErrorsContaining(logs_, "item 8 "), 1u);
}

// Covers the life of the gain entries across separate Apply calls: they add up, they can be read
// more than once, and clearing them starts a new sum without touching entries a caller already
// holds.
TEST_F(ItemInfoTest, AGainedItemIsNewWithAnEmptyUlidAndTheGainsStayUntilEmptied) {
  Container_Item_Info items;
  items.Apply(Changes({{1001, 1}}));
  items.Apply(Changes({{1001, 4}}));
  const ItemInfoRef item = items.GetData(1001);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Ulid(), "");
  // The string type tells null from empty, and a gained item must carry the empty one, so
  // comparing with "" is not enough here.
  EXPECT_FALSE(item->Ulid().IsNull());
  const auto cached = items.GetCachedAddItems();
  // Two Apply calls on the same item leave one entry with 1 + 4 = 5.
  ASSERT_EQ(cached.size(), 1u);
  EXPECT_EQ(cached[0]->changeValue, 5);
  // The list is a copy; the entries are shared until emptied.
  EXPECT_EQ(items.GetCachedAddItems()[0], cached[0]);
  // Drops the container's references. The vector taken earlier still owns its entry, so its 5 must
  // remain readable and unchanged.
  items.ClearCachedAddItems();
  EXPECT_TRUE(items.GetCachedAddItems().empty());
  EXPECT_EQ(cached[0]->changeValue, 5);
  // The sum restarts at 2 and not at 7, although the item itself now counts 7.
  items.Apply(Changes({{1001, 2}}));
  EXPECT_EQ(Gains(items), (std::vector<std::pair<int32_t, int32_t>>{{1001, 2}}));
}

// Goes through the forms of "nothing": a null record, a record with a null list, an empty list and
// a null reward list. Each must leave the count at 3 and announce nothing.
TEST_F(ItemInfoTest, AnAbsentRecordOrListChangesNothingAndTellsNobody) {
  Container_Item_Info items;
  const rt::NList<Shared::UserItem> owned({Owned(1001, 3)});
  items.Apply(&owned);
  auto listener = std::make_shared<ItemListener>();
  items.AddObserver(listener);
  items.Apply(rt::Ref<Shared::InfoItem>());
  items.Apply(rt::New<Shared::InfoItem>());  // changeItems is null
  items.Apply(Changes({}));
  // The cast chooses the overload for reward lists; a bare nullptr would fit several Apply
  // overloads.
  items.Apply(static_cast<const rt::NList<Shared::ItemTypeValue>*>(nullptr));
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_EQ(Contents(items), (std::vector<std::pair<int32_t, int32_t>>{{1001, 3}}));
}

// A full list overwrites the items it names and leaves the others in place, so it acts as an
// update by id and not as a replacement of the whole container.
TEST_F(ItemInfoTest, AFullListReplacesByIdAndJoinsTheCatalogueRow) {
  Container_Item_Info items;
  auto listener = std::make_shared<ItemListener>();
  items.AddObserver(listener);
  const rt::NList<Shared::UserItem> first(
      {Owned(1001, 3, "U1"), Owned(2001, 1, "U2"), Owned(9999, 1, "U3")});
  items.Apply(&first);
  // Names 1001 alone: its count goes from 3 to 7 and its ulid from U1 to U4, while 2001 and 9999
  // keep what the first list gave them.
  const rt::NList<Shared::UserItem> second({Owned(1001, 7, "U4")});
  items.Apply(&second);
  EXPECT_EQ(Contents(items),
            (std::vector<std::pair<int32_t, int32_t>>{{1001, 7}, {2001, 1}, {9999, 1}}));
  EXPECT_EQ(items.GetData(1001)->Ulid(), "U4");
  EXPECT_EQ(listener->heard, (std::vector<Heard>{ItemHeard(1001, 3), ItemHeard(2001, 1),
                                                 ItemHeard(9999, 1), ItemHeard(1001, 7)}));
  EXPECT_TRUE(items.GetCachedAddItems().empty());  // a full list is no gain

  struct Case {
    int32_t id;
    Shared::ITEM_TYPE type;
    INVENTORY slot;
    int32_t order;
    bool stackable;
  };
  // An item without a row still answers each query with a default. Its type reads EQUIPMENT, the
  // same as the real row of 2001, so the type cannot show that the row is missing; the slot MAX
  // can.
  const std::vector<Case> cases = {
      {1001, Shared::ITEM_TYPE::COLLECTION, INVENTORY::AVATAR, 4, true},
      {2001, Shared::ITEM_TYPE::EQUIPMENT, INVENTORY::BORDER, 2, true},
      {9999, Shared::ITEM_TYPE::EQUIPMENT, INVENTORY::MAX, 0, false},  // no row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const ItemInfoRef item = items.GetData(c.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Type(), c.type);
    EXPECT_EQ(item->Slot(), c.slot);
    EXPECT_EQ(item->Order(), c.order);
    EXPECT_EQ(item->Stackable(), c.stackable);
    EXPECT_FALSE(item->IsDefault());
    // The slot stands in for "has a row" here, which works because neither catalogue row uses MAX.
    EXPECT_EQ(item->ItemData() != nullptr, c.slot != INVENTORY::MAX);
  }
}

// Uses no fixture, so this test saves no catalogue rows. The item must still be created and
// counted, with defaults in place of the joined values.
TEST(ItemInfoWithoutCatalogueTest, AnItemAppliedBeforeTheCatalogueHasNoRow) {
  Container_Item_Info items;
  items.Apply(Changes({{1001, 1}}));
  const ItemInfoRef item = items.GetData(1001);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->ItemData(), nullptr);
  EXPECT_EQ(item->Slot(), INVENTORY::MAX);
  EXPECT_EQ(item->Type(), Shared::ITEM_TYPE::EQUIPMENT);
  EXPECT_EQ(item->Order(), 0);
}

// The result is held within 0 and INT32_MAX: 3 - 5 gives 0, INT32_MAX + 1 stays at INT32_MAX, and
// 0 plus INT32_MIN gives 0. Plain 32-bit addition would overflow in the INT32_MAX case, which is
// undefined behaviour in C++.
TEST(ItemInfoUpdateTest, TheCountNeverGoesBelowZeroNorWraps) {
  struct Case {
    int32_t count, change, after;
  };
  const std::vector<Case> cases = {
      {3, -5, 0}, {3, 2, 5}, {0, INT32_MIN, 0}, {INT32_MAX, 1, INT32_MAX}, {5, -5, 0}, {1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " + " << c.change);
    auto item = ItemInfo::Create(std::make_shared<Shared::UserItem>("U", 1, c.count));
    item->Update(c.change);
    EXPECT_EQ(item->Count(), c.after);
    // Empty means below 1, so an item that has been clamped to 0 counts as empty.
    EXPECT_EQ(item->IsEmpty(), c.after < 1);
  }
}

// For an ITEM reward the value carries the item id and the amount the count; for the GEM rewards
// here the value is the 100 itself and the amount is 0. The type must therefore be checked before
// the value is read as an id.
Shared::ItemTypeValue Reward(REWARD_TYPE type, int32_t value, int32_t amount) {
  return {type, rt::Decimal(value), amount};
}

TEST_F(ItemInfoTest, RewardListsBecomeItemChanges) {
  // Only item rewards change items; the others are dropped.
  Container_Item_Info items;
  auto listener = std::make_shared<ItemListener>();
  items.AddObserver(listener);
  // The cash reward carries 2001 as its value on purpose. Were it taken for an item, 2001 would
  // end at 5 + 1 = 6 instead of 1.
  const rt::NList<Shared::ItemTypeValue> rewards(
      {Reward(REWARD_TYPE::GEM, 100, 0), Reward(REWARD_TYPE::ITEM, 1001, 2),
       Reward(REWARD_TYPE::CASH, 2001, 5), Reward(REWARD_TYPE::ITEM, 2001, 1)});
  items.Apply(&rewards);
  EXPECT_EQ(Contents(items), (std::vector<std::pair<int32_t, int32_t>>{{1001, 2}, {2001, 1}}));
  EXPECT_EQ(Gains(items), (std::vector<std::pair<int32_t, int32_t>>{{1001, 2}, {2001, 1}}));
}

// Conversion to changes keeps every item reward, even one of zero or below, and filters by type.
// Conversion to gains also drops amounts that are not positive, so 1002 x 0 and 1001 x -1 are
// changes but no gains.
TEST(ItemExtensionTest, RewardsTurnIntoChangesAndGains) {
  struct Case {
    const char* name;
    std::vector<Shared::ItemTypeValue> rewards;
    std::vector<std::pair<int32_t, int32_t>> changes;
    std::vector<std::pair<int32_t, int32_t>> gains;
  };
  const std::vector<Case> cases = {
      {"gem 100; item 1001 x 2; item 1002 x 0",
       {Reward(REWARD_TYPE::GEM, 100, 0), Reward(REWARD_TYPE::ITEM, 1001, 2),
        Reward(REWARD_TYPE::ITEM, 1002, 0)},
       {{1001, 2}, {1002, 0}},
       {{1001, 2}}},
      {"a loss is a change but no gain", {Reward(REWARD_TYPE::ITEM, 1001, -1)}, {{1001, -1}}, {}},
      {"empty", {}, {}, {}},
      {"no item rewards",
       {Reward(REWARD_TYPE::CASH, 1001, 3), Reward(REWARD_TYPE::BOX, 1, 1)},
       {},
       {}},
  };
  // Reduces changes to id and value pairs so both conversions can be compared with the expected
  // lists.
  auto pairs = [](const std::vector<ChangeItem>& list) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& change : list) out.emplace_back(change.itemId, change.changeValue);
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const rt::NList<Shared::ItemTypeValue> rewards(c.rewards);
    const auto record = Item::Extension::ToInfoItem(&rewards);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(pairs(record->changeItems.Items()), c.changes);
    EXPECT_EQ(pairs(Item::Extension::ToAddItems(rewards)), c.gains);
    // The overload that starts from the converted record must give the same gains as the one that
    // starts from the rewards.
    EXPECT_EQ(pairs(Item::Extension::ToAddItems(record)), c.gains);
  }
  // A null pointer and a null list give no record, whereas the empty list in the cases above gives
  // a record without changes. Callers can tell the two apart.
  EXPECT_EQ(Item::Extension::ToInfoItem(nullptr), nullptr);
  const rt::NList<Shared::ItemTypeValue> nullList;
  EXPECT_EQ(Item::Extension::ToInfoItem(&nullList), nullptr);
  EXPECT_TRUE(Item::Extension::ToAddItems(rt::Ref<Shared::InfoItem>()).empty());
  // An item id no 32-bit number holds names no item.
  Shared::ItemTypeValue huge(REWARD_TYPE::ITEM, rt::Decimal(int64_t{1} << 40), 1);
  EXPECT_FALSE(Item::Extension::ToChangeItem(huge).has_value());
}

TEST_F(ItemInfoTest, TheSlotOfARewardIsThatOfTheItemItNames) {
  struct Case {
    const char* name;
    std::optional<Shared::ItemTypeValue> reward;
    INVENTORY slot;
  };
  // The second gem case holds 1001, which has a row with the AVATAR slot. The answer is still MAX,
  // because the number names an item in an ITEM reward only.
  const std::vector<Case> cases = {
      {"gem", Reward(REWARD_TYPE::GEM, 100, 0), INVENTORY::MAX},
      {"gem whose value is an item id", Reward(REWARD_TYPE::GEM, 1001, 1), INVENTORY::MAX},
      {"item 2001", Reward(REWARD_TYPE::ITEM, 2001, 1), INVENTORY::BORDER},
      {"unknown item", Reward(REWARD_TYPE::ITEM, 4242, 1), INVENTORY::MAX},
      {"none", std::nullopt, INVENTORY::MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pointer refers into the case table, which outlives the call; a case without a reward
    // passes null and expects MAX.
    EXPECT_EQ(Item::ItemHelper::GetItemInventoryType(c.reward ? &*c.reward : nullptr), c.slot);
  }
}

// The manager's item answers: a refused change no longer leaves the answer early.
TEST_F(ItemInfoTest, TheManagerAppliesTheGainAfterARefusedLoss) {
  // The manager is one object for the whole process, so what is applied here would be seen by
  // later tests until the Reset at the end.
  auto& manager = Manager_Client_Info::Instance();
  manager.Apply(Changes({{7, -1}, {1001, 2}}));
  const auto item = manager.Container_Item_Info()->GetData(1001);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Count(), 2);
  EXPECT_EQ(manager.Container_Item_Info()->GetData(7), nullptr);
  // The helper is given no container, so this also shows that it answers from the one the manager
  // holds.
  EXPECT_TRUE(Item::ItemHelper::HasItem(1001));
  EXPECT_FALSE(Item::ItemHelper::HasItem(7));
  EXPECT_EQ(ErrorsContaining(logs_, "item 7 "), 1u);

  auto response = rt::New<Shared::Response_User_Item>();
  response->userItems = rt::NList<Shared::UserItem>({Owned(2001, 4)});
  manager.Apply(response);
  EXPECT_EQ(Contents(*manager.Container_Item_Info()),
            (std::vector<std::pair<int32_t, int32_t>>{{1001, 2}, {2001, 4}}));
  // The lobby answer brings the full list too; items missing from it stay.
  auto lobby = rt::New<Shared::LobbyInfo>();
  // 2001 goes from 4 to 5, 1002 is added, and 1001 keeps its 2 although this list does not name
  // it.
  lobby->userItems = rt::NList<Shared::UserItem>({Owned(2001, 5), Owned(1002, 1)});
  manager.Apply(lobby, Shared::LOBBY_CLASSIFICATION_TYPE::ALL);
  EXPECT_EQ(Contents(*manager.Container_Item_Info()),
            (std::vector<std::pair<int32_t, int32_t>>{{1001, 2}, {1002, 1}, {2001, 5}}));
  // Reset leaves a container that can be asked at once and holds nothing.
  manager.Reset();
  EXPECT_TRUE(Contents(*manager.Container_Item_Info()).empty());
}

// Observers that let the container go from inside an announcement: the rest of the list goes
// to the container the manager held when the answer came, or stops when nobody holds it.
TEST_F(ItemInfoTest, AnObserverResettingTheManagerDuringAnAnnouncementEndsCleanly) {
  struct Case {
    const char* name;
    bool onItem;  // else on the change
    std::vector<Shared::UserItem> owned;
    std::vector<ChangeItem> changes;
  };
  // The cases cover the four points at which an observer can be running: the item and the change
  // announcement, for a new item and for an owned one. The second change, 2001 +1, shows whether
  // the rest of the list is still processed after the reset.
  const std::vector<Case> cases = {
      {"told of a new item", true, {}, {{1001, 1}, {2001, 1}}},
      {"told of the change of a new item", false, {}, {{1001, 1}, {2001, 1}}},
      {"told of an owned item that empties", true, {Owned(1001, 1)}, {{1001, -1}, {2001, 1}}},
      {"told of the change of an owned item", false, {Owned(1001, 1)}, {{1001, -1}, {2001, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& manager = Manager_Client_Info::Instance();
    // Starts from an empty manager, since the items and observers of the previous case would
    // distort the count of calls.
    manager.Reset();
    const rt::NList<Shared::UserItem> owned(c.owned);
    manager.Container_Item_Info()->Apply(&owned);
    // Weak, so the test does not itself keep the container alive; a shared reference here would
    // make the expiry check below meaningless.
    const std::weak_ptr<Container_Item_Info> old = manager.Container_Item_Info();
    auto listener = std::make_shared<ItemListener>();
    int resets = 0;
    // Counts every call but resets on the first alone. In the first case, 1001 triggers the reset
    // and 2001 raises the count to 2.
    auto reset = [&] {
      if (resets++ == 0) manager.Reset();
    };
    (c.onItem ? listener->onItem : listener->onChange) = reset;
    manager.Container_Item_Info()->AddObserver(listener);
    manager.Apply(Changes(c.changes));
    EXPECT_EQ(resets, 2);  // the old container told of the later change too
    // Whatever kept the old container alive during the announcements must have let it go by the
    // time Apply returns.
    EXPECT_TRUE(old.expired());
    // The later change went to the old container, so the new one must not hold 2001.
    EXPECT_TRUE(Contents(*manager.Container_Item_Info()).empty());
  }
}

// Here nothing but the test owns the container, so the observer's reset destroys it in the middle
// of Apply. After the announcement returns, Apply must not touch its members and must drop the
// remaining changes.
TEST_F(ItemInfoTest, AContainerDestroyedByItsObserverStopsApplying) {
  for (bool onItem : {true, false}) {
    SCOPED_TRACE(onItem ? "on the item" : "on the change");
    // Sole owner, unlike the manager's container, which is still told of the later change after a
    // reset.
    auto holder = std::make_unique<Container_Item_Info>();
    const rt::NList<Shared::UserItem> owned({Owned(1001, 2)});
    holder->Apply(&owned);
    auto listener = std::make_shared<ItemListener>();
    (onItem ? listener->onItem : listener->onChange) = [&] { holder.reset(); };
    holder->AddObserver(listener);
    // The first change empties 1001, so the item is announced at 0 on its way out; the second
    // would add 2001 if Apply carried on. The record is held by this local and outlives the
    // container.
    const auto changes = Changes({{1001, -2}, {2001, 1}});
    holder->Apply(changes);
    EXPECT_EQ(holder, nullptr);
    // The change is told first, then the item; nothing of the second change.
    EXPECT_EQ(listener->heard.size(), onItem ? 2u : 1u);
  }
}

}  // namespace
}  // namespace Corvel::Data
