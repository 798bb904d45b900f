// A locked seasonal item's inventory cell, with the item quest port filled from the client
// info manager's seasonal quests: the lock marks and a running timer show, and when the
// timer ends the timer mark hides while the lock marks stay.
#include <gtest/gtest.h>

#include <memory>

#include "data/client/manager_client_info.h"
#include "data/items/item_ports.h"
#include "data/tables/manager_version_data.h"
#include "engine/core/scene_object.h"
#include "foundation/util/foundation_ports.h"
#include "item_views_fixture.h"
#include "net/protocol/quest_records.h"
#include "quests/quest/item_quest_ports.h"

namespace {

namespace S = Corvel::Shared;
using namespace item_views_fixture;

const rt::DateTime kNow(2026, 5, 1, 9, 0, 0, rt::DateTimeKind::Utc);
constexpr int kSeasonalAvatar = 1004;

// The clock stands still for the whole test, so a countdown seen to run here is moved by the
// driver's ticks and not by this clock.
class FixedClock final : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return kNow; }
  rt::DateTime GetCurrentTimePST() override { return kNow.AddHours(-7); }
};

// The id doubles as display order, so rows sort in id order. An item without an unlock condition
// leaves getLoc out.
S::Base_Metadata_Item Row(int id, S::INVENTORY slot, bool isDefault, const char* getLoc = "") {
  S::Base_Metadata_Item item;
  item.item_id = id;
  item.inventory_slot = slot;
  item.default_item = isDefault ? 1 : 0;
  item.is_active = 1;
  item.display_order = id;
  item.get_loc = getLoc;
  return item;
}

class SeasonalCellTest : public ItemViewsTest {
 protected:
  void SetUp() override {
    // The base set-up saves an item table whose rows have no get_loc, so the table with the
    // seasonal avatar is saved and reloaded after it.
    ItemViewsTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedClock>());
    auto& versions = Corvel::Data::Manager_Version_Data::Instance();
    versions.Container_Item_Data()->Save(
        2, rt::NList<S::Base_Metadata_Item>(
               {Row(kDefaultAvatar, S::INVENTORY::AVATAR, true),
                Row(kSeasonalAvatar, S::INVENTORY::AVATAR, false, "SEASONAL:Spring Cup")}));
    versions.Reload();
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    Corvel::Quest::RegisterItemQuestPorts();
  }
  void TearDown() override {
    // The port and the manager's quests are cleared before the base class takes its own set-up
    // down, so neither reaches the next test.
    Corvel::Item::ItemPorts::SetQuests(nullptr);
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    ItemViewsTest::TearDown();
  }

  // Applies one season ending that many seconds from kNow; a negative count gives one already
  // over, so -5 ended five seconds ago. The title must match the avatar's get_loc, or the item
  // finds no quest.
  static void SeasonEndsIn(int seconds) {
    auto quests = rt::New<S::LobbyQuest>();
    quests->listSeasonal_Quest = rt::NList<S::Seasonal_Quest>::Empty();
    S::Seasonal_Quest season;
    season.questIndex = 3;
    season.title = "Spring Cup";
    season.questEndTime = kNow.AddSeconds(seconds);
    quests->listSeasonal_Quest.Add(season);
    Corvel::Data::Manager_Client_Info::Instance().Apply(quests);
  }
};

TEST_F(SeasonalCellTest, TheTimerMarkHidesWhenTheSeasonEndsAndTheLockMarksStay) {
  SeasonEndsIn(60);
  Cell cell = MakeCell(screen_);
  cell.slot->Set(kSeasonalAvatar);
  // Without this check an empty list would let both loops over the locks pass without testing
  // anything.
  ASSERT_FALSE(cell.locks.empty());
  for (eng::SceneObject* lock : cell.locks) EXPECT_TRUE(lock->ActiveSelf());
  EXPECT_TRUE(cell.timerRoot->ActiveSelf());

  driver_.TickWith(30.0);
  EXPECT_TRUE(cell.timerRoot->ActiveSelf());
  // 30 and 31 seconds make 61, just past the 60 the season had left, while the first tick alone
  // stops halfway.
  driver_.TickWith(31.0);
  EXPECT_FALSE(cell.timerRoot->ActiveSelf());
  for (eng::SceneObject* lock : cell.locks) EXPECT_TRUE(lock->ActiveSelf());
}

TEST_F(SeasonalCellTest, NoTimerWithoutARunningSeasonOrForAnOwnedItem) {
  struct Case {
    const char* name;
    int endsIn;  // 0: no seasonal quest
    bool owned;
  };
  for (const Case c :
       {Case{"no seasonal quest", 0, false}, Case{"a season that has ended", -5, false},
        Case{"an owned item", 60, true}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty manager, otherwise the season applied for the second case
    // would still be there for the third.
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    if (c.endsIn != 0) SeasonEndsIn(c.endsIn);
    if (c.owned) Own({kSeasonalAvatar});
    Cell cell = MakeCell(screen_);
    cell.slot->Set(kSeasonalAvatar);
    EXPECT_FALSE(cell.timerRoot->ActiveSelf());
    // Locks follow ownership alone: they show in the first two cases though no timer does, and are
    // hidden for the owned item though its season has 60 seconds to go.
    for (eng::SceneObject* lock : cell.locks) EXPECT_EQ(lock->ActiveSelf(), !c.owned);
  }
}

}  // namespace
