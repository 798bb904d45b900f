/*
 * Pins the bytes that eng::MessagePackSerializer writes and the input it accepts or refuses, for
 * scalars, timestamps, records, unions, collections and engine vectors. The sample records state
 * their layout in a Describe template, which hands a visitor the record type, its members and
 * their keys; integer keys give an array on the wire, text keys a map. Writing is mostly checked
 * as hex text through Encode, and reading by passing FromHex bytes to Deserialize, so neither
 * direction relies on the other being right. Bad input has to surface as a MessagePackException,
 * in some cases with a fixed text.
 */
#include "engine/net/message_pack_serializer.h"

#include "engine/net/message_pack_engine_types.h"

#include <gtest/gtest.h>

#include "testing/hex_bytes.h"

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using testing_support::FromHex;
using testing_support::Hex;

template <class T>
std::string Encode(const T& value) {
  return Hex(eng::MessagePackSerializer::Serialize(value));
}

// The values reach different integer forms, since an enum goes out as its underlying number: 5 and
// -1 fit in one byte, while 999 needs the CD form with two payload bytes.
enum class Color : int32_t { None = 0, Red = 5, Far = 999, Minus = -1 };

// The keys start at 100, so they share one array with the low keys of a derived record without
// clashing, and 102 to 105 are left free to exercise gaps inside the base's own range.
struct ResponseBase {
  int32_t error_code = 0;
  rt::NStr message;
  int64_t server_time = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.ResponseBase"));
    v.Member(rt::Field("error_code", &ResponseBase::error_code).Key(100));
    v.Member(rt::Field("message", &ResponseBase::message).Key(101));
    v.Member(rt::Field("server_time", &ResponseBase::server_time).Key(106));
  }
};

struct Reward {
  int32_t id = 0;
  Color color = Color::None;
  rt::Decimal amount;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.Reward"));
    v.Member(rt::Field("id", &Reward::id).Key(0));
    v.Member(rt::Field("color", &Reward::color).Key(1));
    v.Member(rt::Field("amount", &Reward::amount).Key(2));
  }
  friend bool operator==(const Reward& a, const Reward& b) {
    return a.id == b.id && a.color == b.color && a.amount == b.amount;
  }
};

// Base and derived members end up in a single array: keys 0, 2 and 3 from here, and 100, 101 and
// 106 from the base. Key 1 is deliberately unassigned, so the wire needs a nil there.
struct RewardResponse : ResponseBase {
  rt::NList<Reward> rewards;
  int32_t level = 7;  // constructor default kept when the element is missing
  int32_t Doubled() const { return level * 2; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.RewardResponse").Base<ResponseBase>());
    v.Member(rt::Field("rewards", &RewardResponse::rewards).Key(0));
    v.Member(rt::Field("level", &RewardResponse::level).Key(2));
    // Doubled is a const getter with nothing to store into, so its element is written but passed
    // over when reading.
    v.Member(rt::Property("Doubled", &RewardResponse::Doubled).Key(3));
  }
};

TEST(MessagePackSerializerTest, ScalarsMatchTheWireForms) {
  EXPECT_EQ(Encode(int32_t{-1}), "FF");
  EXPECT_EQ(Encode(int32_t{128}), "CC 80");
  EXPECT_EQ(Encode(int64_t{65536}), "CE 00 01 00 00");
  EXPECT_EQ(Encode(Color::Far), "CD 03 E7");
  EXPECT_EQ(Encode(Color::Red), "05");
  EXPECT_EQ(Encode(Color::Minus), "FF");
  EXPECT_EQ(Encode(std::string()), "A0");
  // A null string is nil, while the empty string above is a zero-length string; the two must stay
  // distinct on the wire.
  EXPECT_EQ(Encode(rt::NStr()), "C0");
  EXPECT_EQ(Encode(1.5f), "CA 3F C0 00 00");
  // Decimals travel as text and keep their scale: "0.10" is four characters (A4) and "0.1" is
  // three (A3).
  EXPECT_EQ(Encode(rt::Decimal::Parse("0.10")), "A4 30 2E 31 30");
  EXPECT_EQ(Encode(rt::Decimal::Parse("0.1")), "A3 30 2E 31");
  // A tuple is an array of its elements; 3 fits in one byte, but 200 is above 127 and takes the CC
  // form.
  EXPECT_EQ(Encode(std::make_tuple(int32_t{3}, int32_t{200})), "92 03 CC C8");
}

TEST(MessagePackSerializerTest, InstantsUseTheTimestampExtension) {
  rt::DateTime new_year(2024, 1, 1, rt::DateTimeKind::Utc);
  // Whole seconds that fit in 32 bits use the four-byte payload: 0x65920080 is 1704067200, the
  // Unix time of 2024-01-01. FF is extension type -1, the timestamp type.
  EXPECT_EQ(Encode(new_year), "D6 FF 65 92 00 80");
  // A fraction forces the eight-byte payload, whose top 30 bits hold the nanoseconds: 500000000
  // shifted left by 2 is 2000000000, or 77 35 94 00.
  EXPECT_EQ(Encode(new_year.AddMilliseconds(500)), "D7 FF 77 35 94 00 65 92 00 80");
  // Tick 0 is the start of year 1, long before 1970, so the seconds are negative and need the
  // twelve-byte payload: four bytes of nanoseconds, then signed 64-bit seconds.
  EXPECT_EQ(Encode(rt::DateTime()), "C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00");

  auto back = eng::MessagePackSerializer::Deserialize<rt::DateTime>(
      FromHex("D7 FF 77 35 94 00 65 92 00 80"));
  EXPECT_EQ(back.Ticks(), new_year.AddMilliseconds(500).Ticks());
  EXPECT_EQ(back.Kind(), rt::DateTimeKind::Utc);
  EXPECT_EQ(eng::MessagePackSerializer::Deserialize<rt::DateTime>(
                FromHex("C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00"))
                .Ticks(),
            0);
}

TEST(MessagePackSerializerTest, RecordsAreArraysUpToTheHighestKeyWithNilGaps) {
  RewardResponse response;
  response.error_code = 3;
  response.message = "ok";
  response.rewards = rt::NList<Reward>({Reward{1, Color::Red, rt::Decimal::Parse("12.50")}});
  auto bytes = eng::MessagePackSerializer::Serialize(response);

  // The bytes are walked with the plain reader first, so the layout is proved without Deserialize.
  // The highest key is 106, which makes 107 elements.
  eng::MessagePackReader reader(bytes);
  ASSERT_EQ(reader.ReadArrayHeader(), 107u);
  ASSERT_EQ(reader.ReadArrayHeader(), 1u);  // element 0: the rewards
  ASSERT_EQ(reader.ReadArrayHeader(), 3u);
  EXPECT_EQ(reader.ReadInt32(), 1);
  EXPECT_EQ(reader.ReadInt32(), 5);
  EXPECT_EQ(reader.ReadString(), "12.50");
  EXPECT_TRUE(reader.TryReadNil());   // element 1: no member
  EXPECT_EQ(reader.ReadInt32(), 7);   // element 2: level
  EXPECT_EQ(reader.ReadInt32(), 14);  // element 3: the computed value is written
  for (int i = 4; i < 100; ++i) ASSERT_TRUE(reader.TryReadNil()) << i;
  EXPECT_EQ(reader.ReadInt32(), 3);
  EXPECT_EQ(reader.ReadString(), "ok");
  for (int i = 102; i < 106; ++i) ASSERT_TRUE(reader.TryReadNil()) << i;
  EXPECT_EQ(reader.ReadInt64(), 0);
  EXPECT_TRUE(reader.End());

  auto back = eng::MessagePackSerializer::Deserialize<RewardResponse>(bytes);
  EXPECT_EQ(back.error_code, 3);
  EXPECT_EQ(back.message, "ok");
  ASSERT_EQ(back.rewards.size(), 1u);
  EXPECT_EQ(back.rewards[0], response.rewards[0]);
  // The text is compared as well, so the trailing zero of 12.50 is checked in its own right.
  EXPECT_EQ(back.rewards[0].amount.ToString(), "12.50");
}

TEST(MessagePackSerializerTest, ReadingToleratesShorterAndLongerLayouts) {
  // [ [], nil, 9, 99, "extra" ]: level 9; the computed element and the extra are skipped,
  // the base's members keep their defaults.
  auto longer = eng::MessagePackSerializer::Deserialize<RewardResponse>(
      FromHex("95 90 C0 09 63 A5 65 78 74 72 61"));
  EXPECT_EQ(longer.level, 9);
  EXPECT_TRUE(longer.rewards.empty());
  // An empty array yields a list that is empty but not null; only nil yields a null list, as the
  // one-element case below shows.
  EXPECT_FALSE(longer.rewards.IsNull());
  EXPECT_TRUE(longer.message.IsNull());

  // A single element: everything else keeps the constructor's defaults.
  auto shorter = eng::MessagePackSerializer::Deserialize<RewardResponse>(FromHex("91 C0"));
  EXPECT_EQ(shorter.level, 7);
  EXPECT_TRUE(shorter.rewards.IsNull());

  // Nil in place of a whole referenced record gives a null pointer, not a record filled with
  // defaults.
  auto absent = eng::MessagePackSerializer::Deserialize<rt::Ref<RewardResponse>>(FromHex("C0"));
  EXPECT_EQ(absent, nullptr);
}

TEST(MessagePackSerializerTest, StrictReadsFailTheMessage) {
  // In the rows starting with 93 C0 C0, the third element lands on key 2, so level is the member
  // that fails; rewards accepts nil and element 1 has no member. DC 00 6B announces 107 elements
  // but a single byte follows. The last row nests a record, a rewards list and a Reward whose
  // amount is the text "abc".
  struct Case {
    const char* name;
    std::string hex;
    std::string message;  // expected text, or "" for any failure
  } cases[] = {
      {"nil for an integer member", "93 C0 C0 C0", ""},
      {"string for an integer member", "93 C0 C0 A1 78", ""},
      {"integer too wide", "93 C0 C0 CF 00 00 00 01 00 00 00 00", ""},
      {"map instead of a record array", "81 A1 61 01", ""},
      {"body ends early", "DC 00 6B C0", ""},
      {"decimal that is no number", "91 91 93 01 05 A3 61 62 63",
       "Can't parse to decimal, input string was not in a correct format."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      eng::MessagePackSerializer::Deserialize<RewardResponse>(FromHex(c.hex));
      // Reached only if nothing was thrown. It is a non-fatal failure, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const eng::MessagePackException& failure) {
      if (!c.message.empty()) {
        EXPECT_EQ(failure.Message(), c.message);
      }
    }
  }
}

TEST(MessagePackSerializerTest, CollectionsAndTuples) {
  rt::Dictionary<int32_t, int32_t> small;
  small.Add(2, 20);
  small.Add(1, 10);
  // Entries keep insertion order, not key order: 2 was added first and is written first.
  EXPECT_EQ(Encode(small), "82 02 14 01 0A");
  rt::Dictionary<int32_t, int32_t> big;
  for (int i = 0; i < 16; ++i) big.Add(i, i);
  // Sixteen is the first count beyond the one-byte header, which holds up to 15. Eight characters
  // of hex text are three bytes, exactly the longer header.
  EXPECT_EQ(Encode(big).substr(0, 8), "DE 00 10");
  EXPECT_EQ(Encode(std::vector<int32_t>(16, 1)).substr(0, 8), "DC 00 10");
  EXPECT_EQ(Encode(rt::NList<int32_t>()), "C0");

  using IntMap = rt::Dictionary<int32_t, int32_t>;
  // Two entries with the same key 1: a duplicate is refused, not overwritten.
  EXPECT_THROW(eng::MessagePackSerializer::Deserialize<IntMap>(FromHex("82 01 01 01 02")),
               eng::MessagePackException);
  try {
    eng::MessagePackSerializer::Deserialize<std::tuple<int32_t, int32_t>>(FromHex("91 01"));
    ADD_FAILURE() << "accepted";
  } catch (const eng::MessagePackException& failure) {
    EXPECT_EQ(failure.Message(), "Invalid ValueTuple count");
  }
  using One = std::tuple<int32_t>;
  // A tuple is a value, so nil cannot stand for it, unlike a list or a reference.
  EXPECT_THROW(eng::MessagePackSerializer::Deserialize<One>(FromHex("C0")),
               eng::MessagePackException);
}

// Each node is a record array holding a list array, so one node costs two levels of nesting.
struct Node {
  rt::NList<rt::Ref<Node>> children;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.Node"));
    v.Member(rt::Field("children", &Node::children).Key(0));
  }
};

TEST(MessagePackSerializerTest, NestingDeeperThanTheLimitFails) {
  // [[[...]]] 300 nodes deep is 600 levels of records and lists.
  Bytes nodes;
  // Each pass appends a record with one member and then a list with one child. The closing 0x90 is
  // a last node with no elements, so the input is well formed and depth is the only reason to
  // fail.
  for (int i = 0; i < 300; ++i) {
    nodes.push_back(0x91);
    nodes.push_back(0x91);
  }
  nodes.push_back(0x90);
  try {
    eng::MessagePackSerializer::Deserialize<Node>(nodes);
    ADD_FAILURE() << "accepted";
  } catch (const eng::MessagePackException& failure) {
    EXPECT_EQ(failure.Message(),
              "This msgpack sequence has an object graph that exceeds the maximum depth allowed "
              "of 500.");
  }
}

// The virtual destructor makes the type polymorphic, which the dynamic_pointer_cast checks below
// need. Describe is only declared here because its body names the two variants, which are defined
// further down.
struct LogEntry {
  virtual ~LogEntry() = default;
  template <class V>
  static void Describe(V& v);
};
struct MoveLog : LogEntry {
  int32_t from = 0;
  int32_t to = 0;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.MoveLog").Base<LogEntry>());
    v.Member(rt::Field("from", &MoveLog::from).Key(0));
    v.Member(rt::Field("to", &MoveLog::to).Key(1));
  }
};
struct ScoreLog : LogEntry {
  int64_t score = 0;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.ScoreLog").Base<LogEntry>());
    v.Member(rt::Field("score", &ScoreLog::score).Key(0));
  }
};
template <class V>
void LogEntry::Describe(V& v) {
  v.Type(rt::RecordType("Test.LogEntry"));
  // The number is the key that goes on the wire: a union value is the two-element array [key,
  // body].
  v.Union(rt::Case<MoveLog>(0));
  v.Union(rt::Case<ScoreLog>(1));
}

TEST(MessagePackSerializerTest, UnionsCarryTheirKeyInTheFullIntForm) {
  auto move = std::make_shared<MoveLog>();
  move->from = 1;
  move->to = 2;
  rt::Ref<LogEntry> entry = move;
  // Key 0 would fit in one byte but is written as D2 with four payload bytes. Reading is laxer:
  // the input below carries the key as a plain 00.
  EXPECT_EQ(Encode(entry), "92 D2 00 00 00 00 92 01 02");
  rt::Ref<LogEntry> score = std::make_shared<ScoreLog>();
  EXPECT_EQ(Encode(score), "92 D2 00 00 00 01 91 00");
  EXPECT_EQ(Encode(std::make_shared<LogEntry>()), "C0");  // not one of the variants

  auto back = eng::MessagePackSerializer::Deserialize<rt::Ref<LogEntry>>(FromHex("92 00 92 05 06"));
  auto as_move = std::dynamic_pointer_cast<MoveLog>(back);
  ASSERT_NE(as_move, nullptr);
  EXPECT_EQ(as_move->to, 6);
  // The first entry has key 7, which no variant claims. Its three-element body must be skipped
  // whole and the entry left null, or the second entry would be read from the wrong byte.
  auto unknown = eng::MessagePackSerializer::Deserialize<std::vector<rt::Ref<LogEntry>>>(
      FromHex("92 92 07 93 01 02 03 92 01 91 05"));
  ASSERT_EQ(unknown.size(), 2u);
  EXPECT_EQ(unknown[0], nullptr);
  ASSERT_NE(std::dynamic_pointer_cast<ScoreLog>(unknown[1]), nullptr);
  // Three elements, or no array at all: one refusal text.
  for (const char* hex : {"93 00 90 90", "05", "81 00 90", "A1 61"}) {
    SCOPED_TRACE(hex);
    try {
      eng::MessagePackSerializer::Deserialize<rt::Ref<LogEntry>>(FromHex(hex));
      ADD_FAILURE() << "accepted";
    } catch (const eng::MessagePackException& failure) {
      EXPECT_EQ(failure.Message(), "Invalid Union data was detected. Type:global::Test.LogEntry");
    }
  }
}

// std::vector<bool> hands out proxy objects instead of bool references, so a generic element loop
// does not automatically cover it.
TEST(MessagePackSerializerTest, BoolListsReadBack) {
  const std::vector<bool> flags{true, false, false, true};
  const auto bytes = eng::MessagePackSerializer::Serialize(flags);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x94, 0xC3, 0xC2, 0xC2, 0xC3}));
  EXPECT_EQ(eng::MessagePackSerializer::Deserialize<std::vector<bool>>(bytes), flags);
  // The integer 1 is not accepted as true; only C2 and C3 are booleans.
  EXPECT_THROW(
      eng::MessagePackSerializer::Deserialize<std::vector<bool>>(std::vector<uint8_t>{0x91, 0x01}),
      eng::MessagePackException);
}

// The keys differ from the field names, so the expected bytes show that the key is what gets
// written. The default size of -1 lets a missing entry be told apart from a zero that was read.
struct BundleEntry {
  rt::NStr name;
  int64_t size = -1;
  int32_t version = 0;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.BundleEntry"));
    v.Member(rt::Field("name", &BundleEntry::name).Key("Name"));
    v.Member(rt::Field("size", &BundleEntry::size).Key("FileSize"));
    v.Member(rt::Field("version", &BundleEntry::version).Key("PatchVersion"));
  }
};

TEST(MessagePackSerializerTest, TextKeyedRecordsAreMapsInDeclarationOrder) {
  BundleEntry entry{"ui", 70000, 3};
  EXPECT_EQ(Encode(entry),
            "83 A4 4E 61 6D 65 A2 75 69 A8 46 69 6C 65 53 69 7A 65 CE 00 01 11 70 AC 50 61 74 "
            "63 68 56 65 72 73 69 6F 6E 03");
  // Unknown keys are skipped and missing ones keep their defaults.
  auto partial = eng::MessagePackSerializer::Deserialize<BundleEntry>(
      FromHex("82 A5 4F 74 68 65 72 92 01 02 A4 4E 61 6D 65 A1 78"));
  EXPECT_EQ(partial.name, "x");
  EXPECT_EQ(partial.size, -1);
  // An array is another family for a map record.
  EXPECT_THROW(eng::MessagePackSerializer::Deserialize<BundleEntry>(FromHex("91 01")),
               eng::MessagePackException);
}

TEST(MessagePackSerializerTest, EngineVectorsAreFloatArrays) {
  EXPECT_EQ(Encode(eng::Vector2(1.5f, -2.0f)), "92 CA 3F C0 00 00 CA C0 00 00 00");
  // A short array leaves the missing components at 0; a long one skips the extras; a number
  // of any form is taken as a component.
  auto short_one = eng::MessagePackSerializer::Deserialize<eng::Vector3>(FromHex("91 01"));
  EXPECT_EQ(short_one.x, 1.0f);
  EXPECT_EQ(short_one.z, 0.0f);
  // The surplus third element is a string, which shows that extras are skipped whatever their
  // type.
  auto long_one = eng::MessagePackSerializer::Deserialize<eng::Vector2>(FromHex("93 01 02 A1 78"));
  EXPECT_EQ(long_one.y, 2.0f);
  EXPECT_THROW(eng::MessagePackSerializer::Deserialize<eng::Vector2>(FromHex("C0")),
               eng::MessagePackException);
}

}  // namespace
