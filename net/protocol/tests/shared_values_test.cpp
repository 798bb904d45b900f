/*
 * Checks how shared value records copy, print and travel as MessagePack. The tests compare exact
 * bytes or feed hand-written ones, so they pin the wire form itself and not just that writing and
 * reading agree. They also fix what a short or nil message leaves behind, and which malformed
 * messages must throw instead of giving a half-filled record.
 */
#include "net/protocol/shared_values.h"

#include <gtest/gtest.h>

#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/culture.h"
#include "testing/hex_bytes.h"

namespace {

namespace S = Corvel::Shared;
using testing_support::FromHex;
using testing_support::Hex;

TEST(ItemTypeValueTest, CopyLosesTheAmountAndCloneKeepsIt) {
  S::ItemTypeValue item(S::REWARD_TYPE::ITEM, 1203, 2);
  item.before = rt::New<S::Currency_Info>();
  // The constructor from a pointer takes over type and value but resets amount to 0; Clone() is
  // the way to keep the 2.
  S::ItemTypeValue copied(&item);
  EXPECT_EQ(copied.type, S::REWARD_TYPE::ITEM);
  EXPECT_EQ(copied.value, rt::Decimal(1203));
  EXPECT_EQ(copied.amount, 0);
  S::ItemTypeValue cloned = item.Clone();
  EXPECT_EQ(cloned.amount, 2);
  EXPECT_EQ(cloned.before, nullptr);  // local slots are not copied
  // The cast gives the null a type, so the same pointer constructor as above is chosen and has to
  // throw.
  EXPECT_THROW(S::ItemTypeValue(static_cast<const S::ItemTypeValue*>(nullptr)),
               rt::NullReferenceException);
  EXPECT_EQ(S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal::Parse("12.50")).amount, 0);
}

TEST(ItemTypeValueTest, TextNamesTheTypeAndKeepsTheScale) {
  S::ItemTypeValue item(S::REWARD_TYPE::REAL_CASH, rt::Decimal::Parse("12.50"), 3);
  EXPECT_EQ(item.ToString(), "ItemTypeValue: Type:REAL_CASH Value:12.50 Amount:3");
}

TEST(ItemTypeValueTest, WireFormLeavesTheLocalSlotsOut) {
  S::ItemTypeValue item(S::REWARD_TYPE::ITEM, 1203, 2);
  item.after = rt::New<S::Currency_Info>();
  // 93 opens an array of three: 07 is the type, A4 31 32 30 33 the four-character text "1203", and
  // 02 the amount. The filled after slot adds nothing.
  EXPECT_EQ(Hex(eng::MessagePackSerializer::Serialize(item)), "93 07 A4 31 32 30 33 02");
  // An array of two is accepted: 02 is CASH, the text is "0.10" with its last zero kept, and the
  // missing amount stays 0.
  auto back =
      eng::MessagePackSerializer::Deserialize<S::ItemTypeValue>(FromHex("92 02 A4 30 2E 31 30"));
  EXPECT_EQ(back.type, S::REWARD_TYPE::CASH);
  EXPECT_EQ(back.value.ToString(), "0.10");
  EXPECT_EQ(back.amount, 0);
  // A decimal is a text on the wire; a number there fails the message.
  EXPECT_THROW(eng::MessagePackSerializer::Deserialize<S::ItemTypeValue>(FromHex("92 02 05")),
               eng::MessagePackException);
}

TEST(SharedValuesTest, NegativeTierAndNestedProfileMaps) {
  S::Profile_User profile;
  profile.vipTier = S::VIP_TIER::LOCK;
  auto bytes = eng::MessagePackSerializer::Serialize(profile);
  eng::MessagePackReader reader(bytes);
  ASSERT_EQ(reader.ReadArrayHeader(), 100u);  // keys up to 99
  // Skips keys 0 to 8, so the next element is key 9, the tier. As -1 it fits in a single byte.
  for (int i = 0; i < 9; ++i) reader.Skip();
  auto tier = reader.ReadRaw();
  ASSERT_EQ(tier.size(), 1u);
  EXPECT_EQ(tier[0], 0xFF);       // LOCK is -1
  EXPECT_EQ(bytes.back(), 0xC0);  // no rating table yet: nil

  rt::Dictionary<S::ENTRY_FEE_TYPE, int32_t> cash;
  cash.Add(S::ENTRY_FEE_TYPE::CASH, 1500);
  // eloInfo starts out empty and has to be given a table before anything can be added through it.
  profile.eloInfo.emplace();
  profile.eloInfo->Add(S::GameType::SOLITAIRE, cash);
  auto back = eng::MessagePackSerializer::Deserialize<S::Profile_User>(
      eng::MessagePackSerializer::Serialize(profile));
  ASSERT_TRUE(back.eloInfo.has_value());
  EXPECT_EQ(back.eloInfo->Get(S::GameType::SOLITAIRE).Get(S::ENTRY_FEE_TYPE::CASH), 1500);
  EXPECT_EQ(back.vipTier, S::VIP_TIER::LOCK);

  // A repeated key in a map fails the whole message.
  EXPECT_THROW(
      eng::MessagePackSerializer::Deserialize<S::Profile_User::EloTable>(FromHex("82 02 80 02 80")),
      eng::MessagePackException);
}

TEST(SharedValuesTest, DerivedProfileAndValueRecords) {
  S::Winner_Spin_And_Go_Top winner;
  winner.nickname = "ann";
  winner.reward = rt::New<S::ItemTypeValue>(S::REWARD_TYPE::GEM, 50);
  auto back = eng::MessagePackSerializer::Deserialize<S::Winner_Spin_And_Go_Top>(
      eng::MessagePackSerializer::Serialize(winner));
  EXPECT_EQ(back.nickname, "ann");
  ASSERT_NE(back.reward, nullptr);
  EXPECT_EQ(back.reward->value, rt::Decimal(50));

  // A managed value type cannot be nil.
  EXPECT_THROW(eng::MessagePackSerializer::Deserialize<S::UserInventory>(FromHex("C0")),
               eng::MessagePackException);
  // A one-element array holding nil: the record itself is present, and its list comes back null,
  // which is told apart from an empty list.
  auto items = eng::MessagePackSerializer::Deserialize<S::InfoItem>(FromHex("91 C0"));
  EXPECT_TRUE(items.changeItems.IsNull());
}

}  // namespace
