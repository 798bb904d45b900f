// Every record's array length is the highest key of the record and its bases plus one; the
// table holds the lengths the layouts state. (The codec writes that length: see the fixtures.)
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "net/protocol/account_records.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/tests/record_layout_rows.h"
#include "net/protocol/tour_records.h"
#include "net/protocol/vip_records.h"

namespace {

using namespace record_layout_rows;
namespace S = Corvel::Shared;

// Each row carries a measure() callback that yields the name and length a record describes for
// itself, and the test compares both with the row's own values. SCOPED_TRACE adds the row name to
// a failure, which would otherwise not say which record it came from.
TEST(RecordLayoutTest, EveryRecordHasTheArrayLengthOfItsLayout) {
  std::vector<LayoutRow> rows = FirstRows();
  for (LayoutRow& row : SecondRows()) rows.push_back(std::move(row));
  // A record without a row would go unchecked in silence, so the total of 148 is pinned. Adding or
  // dropping a row means changing this sum with it.
  EXPECT_EQ(std::size(rows), 108u + 20u + 20u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Layout layout = row.measure();
    // Rows hold the bare record name, so the namespace prefix is put in front here.
    EXPECT_EQ(layout.described_name, std::string("Corvel.Shared.") + row.name);
    EXPECT_EQ(layout.described_length, row.length);
  }
}

// Holds both sides of one comparison: the first four fields are what the table expects, and the
// two described ones are read from the enum's runtime information when the row is built.
struct EnumRow {
  const char* name;
  std::size_t count;
  const char* last_name;
  int32_t last_value;
  std::size_t described_count;
  std::string described_last;
};

// Its member count and the name of its highest value, as the enum describes them.
template <class E>
EnumRow EnumRowOf(const char* name, std::size_t count, const char* last_name, int32_t last_value) {
  // The cast does not check that last_value is a member. A wrong number shows up as a text that
  // differs from last_name: 300 for EVENT_GOAL_TYPE has to come out as "ROULETTE".
  return {name,
          count,
          last_name,
          last_value,
          rt::EnumInfoOf<E>().count,
          rt::ToString(static_cast<E>(last_value))};
}

// Count and last value are stated apart because neither follows from the other: TutorialStep has 5
// members and ends at 5, EVENT_GOAL_TYPE has 20 and ends at 300. A member added in a gap changes
// only the count, while a renumbered last member changes only the text.
TEST(RecordLayoutTest, EveryEnumHasItsMembers) {
  const EnumRow rows[] = {
      EnumRowOf<S::INVENTORY>("INVENTORY", 6, "MAX", 5),
      EnumRowOf<S::ITEM_TYPE>("ITEM_TYPE", 2, "COLLECTION", 1),
      EnumRowOf<S::LOGIN_PLATFORM_TYPE>("LOGIN_PLATFORM_TYPE", 7, "MAX", 6),
      EnumRowOf<S::PLATFORM_TYPE>("PLATFORM_TYPE", 2, "IOS", 1),
      EnumRowOf<S::TutorialStep>("TutorialStep", 5, "MISSION_TAB_TUTORIAL", 5),
      EnumRowOf<S::PURCHASE_TYPE>("PURCHASE_TYPE", 9, "APPLE_USBANK", 8),
      EnumRowOf<S::PURCHASEDETAIL_TYPE>("PURCHASEDETAIL_TYPE", 7, "PURCHASE_POPUP_CLOSE", 6),
      EnumRowOf<S::PURCHASEDETAIL_RESULT>("PURCHASEDETAIL_RESULT", 3, "FAILURE", 2),
      EnumRowOf<S::CREDITCARD_TYPE>("CREDITCARD_TYPE", 14, "Visa", 13),
      EnumRowOf<S::WITHDRAWAL_TYPE>("WITHDRAWAL_TYPE", 5, "CHECK", 4),
      EnumRowOf<S::WITHDRAWAL_STATUS>("WITHDRAWAL_STATUS", 10, "CANCEL", 9),
      EnumRowOf<S::TRANSACTION_TYPE>("TRANSACTION_TYPE", 58, "CUSTOM_GIFT", 57),
      EnumRowOf<S::EVENT_GOAL_TYPE>("EVENT_GOAL_TYPE", 20, "ROULETTE", 300),
      EnumRowOf<S::LOG_EVENT_TYPE>("LOG_EVENT_TYPE", 9, "WIN_PRIZE", 9),
      EnumRowOf<S::QUEST_TYPE>("QUEST_TYPE", 6, "SEASONAL", 10),
      EnumRowOf<S::QUEST_GOAL_TYPE>("QUEST_GOAL_TYPE", 54, "YACHT_FOUR_SAME", 302),
      EnumRowOf<S::QuestSubMissionType>("QuestSubMissionType", 2, "Seasonal", 1),
      EnumRowOf<S::SCENE_ID>("SCENE_ID", 4, "RESULTS", 3),
      EnumRowOf<S::RAFFLE_REWARD_TYPE>("RAFFLE_REWARD_TYPE", 3, "OFFLINE", 2),
      EnumRowOf<S::MINIGAME_ID>("MINIGAME_ID", 7, "BUMBLEBEE_7_19", 6),
      EnumRowOf<S::MINIGAME_TYPE>("MINIGAME_TYPE", 5, "FRUITSLICE", 4),
      EnumRowOf<S::MINIGAME_RULE>("MINIGAME_RULE", 5, "FRUITSLICE", 4),
      EnumRowOf<S::GACHA_INIT_POSITION>("GACHA_INIT_POSITION", 2, "TOP", 1),
      EnumRowOf<S::GACHA_EFFECT_TYPE>("GACHA_EFFECT_TYPE", 2, "TWINKLE", 1),
      EnumRowOf<S::BUMBLEBEE_COMPONENT_TYPE>("BUMBLEBEE_COMPONENT_TYPE", 4, "CASH", 3),
      EnumRowOf<S::GPS_CERT_LOCATION>("GPS_CERT_LOCATION", 6, "GEM_SPINNGO", 5),
      EnumRowOf<S::VIP_UNLOCK_TYPE>("VIP_UNLOCK_TYPE", 2, "LEVELUP", 1),
      EnumRowOf<S::CASH_BOUNCE_BACK_CLAIM_TYPE>("CASH_BOUNCE_BACK_CLAIM_TYPE", 2, "DEPOSIT", 1),
      EnumRowOf<S::ADS_CATEGORY>("ADS_CATEGORY", 1, "ADS_FREE_ENTRY", 0),
      EnumRowOf<S::PlayerStatus>("PlayerStatus", 6, "VERIFICATION_IN_PROGRESS", 5),
      EnumRowOf<S::GameRoomStatus>("GameRoomStatus", 7, "INVALID_GAME", 6),
      EnumRowOf<S::TUTORIAL_TYPE>("TUTORIAL_TYPE", 2, "T2", 2),
      EnumRowOf<S::QUEST_GAME_ATTAIN>("QUEST_GAME_ATTAIN", 65, "PENTROLL_FOUR_SAME_6", 412),
  };
  // Pins the table at 33 rows, so an enum cannot drop out of it unnoticed.
  EXPECT_EQ(std::size(rows), 28u + 5u);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.described_count, row.count);
    // One side is a std::string, so this compares characters and not pointers.
    EXPECT_EQ(row.described_last, row.last_name);
  }
}

}  // namespace
