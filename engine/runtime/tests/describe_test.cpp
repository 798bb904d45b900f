/*
 * Checks the compile-time descriptions through which record types expose their members. Each type
 * has a static Describe template that hands its name, base, fields, properties or union variants
 * to a visitor, and the tests walk these with ForEachMember and ForEachUnionCase or read a summary
 * through RecordInfo. ListMembers turns a walk into text to check order and flags, while
 * SizeCounter and the setter test read and write real values through the same descriptions. The
 * chain Root, BaseRecord, Reward mixes visibilities, markers and key kinds so that each filter has
 * something to act on.
 */
#include "engine/runtime/describe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/dictionary.h"
#include "engine/runtime/hash_set.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"

namespace Corvel::DescribeTest {

// Keys start at 200 here, at 100 in BaseRecord and at 0 in Reward, so a listed key shows which
// level it came from.
struct Root {
  int32_t version = 1;
  int32_t hidden = 7;  // private in the managed class: bases' private members are not reflected

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.DescribeTest.Root"));
    v.Member(rt::Field("version", &Root::version).Key(200));
    v.Member(rt::Field("hidden", &Root::hidden).Key(201).Private());
  }
};

struct BaseRecord : Root {
  int32_t id = 0;
  rt::NStr code;
  int64_t secret = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.DescribeTest.BaseRecord").Base<Root>().Marker("contract"));
    v.Member(rt::Field("id", &BaseRecord::id).Key(100).Marker("member"));
    v.Member(rt::Field("code", &BaseRecord::code).Key(101).Marker("member"));
    // Protected and without a marker, unlike its two neighbours; the visibility and marker test
    // depends on both differences.
    v.Member(rt::Field("secret", &BaseRecord::secret).Key(102).Protected());
  }
};

// Counts as 2 + 8 = 10 bytes in the size test, because members are added one by one and padding
// plays no part.
struct Item {
  int16_t count = 0;
  double weight = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.DescribeTest.Item"));
    v.Member(rt::Field("count", &Item::count).Key(0));
    v.Member(rt::Field("weight", &Item::weight).Key(1));
  }
};

class Reward : public BaseRecord {
 public:
  uint8_t kind = 0;
  std::vector<Item> items;
  rt::NList<int32_t> tags;
  std::optional<int32_t> bonus;
  int32_t Total() const { return static_cast<int32_t>(items.size()) + kind; }
  int32_t Level() const { return level_; }
  // The factor of 10 shows which way a write went: setting 3 through the property stores 30, while
  // a direct write to level_ would store 3.
  void SetLevel(int32_t level) { level_ = level * 10; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.DescribeTest.Reward").Base<BaseRecord>().Marker("contract"));
    v.Member(rt::Field("kind", &Reward::kind).Key(0).Marker("member"));
    v.Member(rt::Field("items", &Reward::items).Key(1).Array().Marker("member"));
    v.Member(rt::Field("tags", &Reward::tags).Key("tags"));
    v.Member(rt::Field("bonus", &Reward::bonus).Key(3));
    // Has no key and is ignored, yet it is still visited: listings show it, and visitors must skip
    // it themselves.
    v.Member(rt::Field("cache_", &Reward::cache_).Private().Ignored());
    // With a getter alone the property counts as computed. Level below also has a setter, so it is
    // treated like a stored member.
    v.Member(rt::Property("Total", &Reward::Total).Key(4));
    v.Member(rt::Property("Level", &Reward::Level, &Reward::SetLevel).Key(5));
  }

 private:
  std::string cache_;
  int32_t level_ = 0;
};

}  // namespace Corvel::DescribeTest

namespace {

using Corvel::DescribeTest::BaseRecord;
using Corvel::DescribeTest::Item;
using Corvel::DescribeTest::Reward;
using Corvel::DescribeTest::Root;

// Visitor 1: the member list as a codec sees it, "name=key" with the declaring type for
// inherited members.
template <class T>
std::vector<std::string> ListMembers(rt::MemberOrder order) {
  std::vector<std::string> out;
  rt::ForEachMember<T>(order, [&](const auto& m) {
    using M = std::decay_t<decltype(m)>;
    std::string text(m.Name());
    // Inherited members get their declaring type as a prefix; the type's own members appear bare.
    if (!std::is_same_v<typename M::DeclaringType, T>) text = m.DeclaringTypeName() + "." + text;
    // A key is a number, a text or absent. An absent one passes both tests and adds nothing, as in
    // "cache_ ignored".
    if (m.Key().IsNumber()) text += "=" + std::to_string(m.Key().Number());
    if (m.Key().IsText()) text += "=\"" + std::string(m.Key().Text()) + "\"";
    if (m.IsComputed()) text += " computed";
    if (m.IsIgnored()) text += " ignored";
    if (m.Rank() > 0) text += " array";
    out.push_back(text);
  });
  return out;
}

// Visitor 2: a packet-like byte count of a value, recursing into nested records; ignored and
// computed members are outside the count, null references count nothing.
struct SizeCounter {
  std::size_t total = 0;

  template <class T>
  void Add(const T& value) {
    if constexpr (rt::IsRecord<T>) {
      rt::ForEachMember<T>(rt::MemberOrder::BaseFirst, [&](const auto& m) {
        // This is a run-time test, so Add must still compile for the types of skipped members,
        // such as the std::string of cache_.
        if (m.IsIgnored() || m.IsComputed()) return;
        Add(m.Get(value));
      });
    } else if constexpr (std::is_same_v<T, rt::NStr>) {
      // Null adds nothing, while an empty but non-null string would still add its 4-byte length.
      if (!value.IsNull()) total += 4 + value.size();
    } else if constexpr (requires {
                           value.IsNull();
                           value.Items();
                         }) {
      // Unwraps a nullable list and lets the container branch below count it, so a null list lacks
      // even the 4-byte count.
      if (!value.IsNull()) Add(value.Items());
    } else if constexpr (requires {
                           value.begin();
                           value.size();
                         }) {
      total += 4;
      for (const auto& element : value) Add(element);
    } else if constexpr (requires { value.has_value(); }) {
      // The presence byte is counted even when there is no value.
      total += 1;
      if (value) Add(*value);
    } else {
      // A type that no earlier branch handles stops the build here instead of being counted by its
      // sizeof.
      static_assert(std::is_arithmetic_v<T>);
      total += sizeof(T);
    }
  }
};

TEST(DescribeTest, BaseFirstOrderWalksFromTheDeepestBase) {
  const std::vector<std::string> expected = {
      "Corvel.DescribeTest.Root.version=200",
      "Corvel.DescribeTest.Root.hidden=201",
      "Corvel.DescribeTest.BaseRecord.id=100",
      "Corvel.DescribeTest.BaseRecord.code=101",
      "Corvel.DescribeTest.BaseRecord.secret=102",
      "kind=0",
      "items=1 array",
      "tags=\"tags\"",
      "bonus=3",
      "cache_ ignored",
      "Total=4 computed",
      "Level=5",
  };
  // Each level keeps the order of its Describe calls. Root.hidden is listed although private,
  // since this order does not filter by visibility.
  EXPECT_EQ(ListMembers<Reward>(rt::MemberOrder::BaseFirst), expected);
}

TEST(DescribeTest, ReflectionOrderListsOwnMembersThenNonPrivateInheritedOnes) {
  // Type.GetFields(Instance | Public | NonPublic): own members (private ones included), then
  // the base's non-private members, then its base's; Root.hidden (private) is not listed.
  const std::vector<std::string> expected = {
      "kind=0",
      "items=1 array",
      "tags=\"tags\"",
      "bonus=3",
      "cache_ ignored",
      "Total=4 computed",
      "Level=5",
      "Corvel.DescribeTest.BaseRecord.id=100",
      "Corvel.DescribeTest.BaseRecord.code=101",
      "Corvel.DescribeTest.BaseRecord.secret=102",
      "Corvel.DescribeTest.Root.version=200",
  };
  EXPECT_EQ(ListMembers<Reward>(rt::MemberOrder::Reflection), expected);
  // Asked directly, Root does list hidden: a private member drops out only when seen from a
  // derived type.
  EXPECT_EQ(ListMembers<Root>(rt::MemberOrder::Reflection),
            (std::vector<std::string>{"version=200", "hidden=201"}));
  // Declared order stops at the type's own members, so nothing from Root appears.
  EXPECT_EQ(ListMembers<BaseRecord>(rt::MemberOrder::Declared),
            (std::vector<std::string>{"id=100", "code=101", "secret=102"}));
}

TEST(DescribeTest, SizeVisitorReadsValuesThroughTheSameDescription) {
  Reward reward;
  const std::size_t base_size = 4 + 4 + 4 + 8;  // version, hidden, id, secret; code is null
  // kind, items count, bonus presence, Level (a settable property counts; Total is computed)
  const std::size_t empty = base_size + 1 + 4 + 1 + 4;
  // The sum is 20 + 10 = 30. The tags list starts null and so adds nothing, unlike the empty items
  // vector with its count of 4.
  SizeCounter counter;
  counter.Add(reward);
  EXPECT_EQ(counter.total, empty);

  reward.code = "abc";
  reward.items = {Item{1, 2.0}, Item{3, 4.0}};
  reward.tags = {5, 6, 7};
  reward.bonus = 9;
  // Needs a fresh counter because total accumulates. The result is 30 + 7 + 20 + 16 + 4 = 77: the
  // count of items and the presence byte of bonus are already in the 30, but the count of tags is
  // new.
  SizeCounter filled;
  filled.Add(reward);
  EXPECT_EQ(filled.total, empty + (4 + 3) + 2 * (2 + 8) + (4 + 3 * 4) + 4);
}

TEST(DescribeTest, MembersWriteFieldsAndCallSetters) {
  Reward reward;
  rt::ForEachMember<Reward>(rt::MemberOrder::BaseFirst, [&](const auto& m) {
    using M = std::decay_t<decltype(m)>;
    using T = typename M::ValueType;
    // Tested at compile time, so Set is not even instantiated for a member that cannot be set. The
    // optional bonus is not an int32_t and stays untouched.
    if constexpr (std::is_same_v<T, int32_t> && M::kCanSet) {
      if (!m.IsComputed()) m.Set(reward, 3);
    }
    // Ref reaches the field inside the object itself. The string starts null, and Mutable() lets
    // it be assigned all the same.
    if constexpr (M::kIsField && std::is_same_v<T, rt::NStr>) m.Ref(reward).Mutable() = "set";
  });
  EXPECT_EQ(reward.version, 3);
  EXPECT_EQ(reward.hidden, 3);
  EXPECT_EQ(reward.id, 3);
  EXPECT_EQ(reward.Level(), 30);  // through SetLevel
  EXPECT_EQ(reward.code, "set");
}

// These hold at compile time. The negated lines check that similar types stay apart, so an NList
// does not pass for a std::vector.
static_assert(rt::IsStdVector<std::vector<Item>>);
static_assert(!rt::IsStdVector<rt::NList<int>>);
static_assert(rt::IsNList<rt::NList<int>>);
static_assert(rt::IsOptional<std::optional<int32_t>>);
static_assert(rt::IsRef<rt::Ref<Item>>);
static_assert(rt::IsDictionary<rt::Dictionary<std::string, Item>>);
static_assert(rt::IsHashSet<rt::HashSet<int>>);
static_assert(!rt::IsDictionary<std::vector<int>>);

TEST(DescribeTest, RecordLevelInformation) {
  const rt::RecordSummary info = rt::RecordInfo<Reward>();
  EXPECT_EQ(info.name, "Corvel.DescribeTest.Reward");
  EXPECT_TRUE(info.markers.Has("contract"));
  EXPECT_TRUE(info.has_base);
  EXPECT_EQ(info.base_name, "Corvel.DescribeTest.BaseRecord");
  EXPECT_FALSE(rt::RecordInfo<Root>().has_base);
  EXPECT_FALSE(rt::RecordInfo<Root>().markers.Has("contract"));
  EXPECT_TRUE(rt::IsRecord<Reward>);
  EXPECT_FALSE(rt::IsRecord<int>);
  EXPECT_FALSE(rt::IsRecord<rt::NStr>);
}

// The flags start at the opposite of what is expected, so a walk that never meets the member fails
// the test instead of passing by default.
struct MemberMarkers {
  std::string kind_marker;
  bool code_has_member = false;
  bool secret_has_member = true;
};

TEST(DescribeTest, MemberMarkersAndVisibility) {
  MemberMarkers seen;
  rt::ForEachMember<Reward>(rt::MemberOrder::BaseFirst, [&](const auto& m) {
    if (m.Name() == "kind") seen.kind_marker = std::string(m.Markers().begin()->name);
    if (m.Name() == "code") seen.code_has_member = m.HasMarker("member");
    if (m.Name() == "secret") {
      seen.secret_has_member = m.HasMarker("member");
      EXPECT_EQ(m.Visibility(), rt::Visibility::Protected);
    }
  });
  EXPECT_EQ(seen.kind_marker, "member");
  EXPECT_TRUE(seen.code_has_member);
  EXPECT_FALSE(seen.secret_has_member);
}

// A union base lists its variants with their keys.
struct Shape {
  virtual ~Shape() = default;
  template <class V>
  static void Describe(V& v);
};
struct Circle : Shape {
  float radius = 0;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.DescribeTest.Circle").Base<Shape>());
    v.Member(rt::Field("radius", &Circle::radius).Key(0));
  }
};
struct Square : Shape {
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.DescribeTest.Square").Base<Shape>());
  }
};
template <class V>
void Shape::Describe(V& v) {
  v.Type(rt::RecordType("Corvel.DescribeTest.Shape").Marker("union"));
  v.Union(rt::Case<Circle>(0));
  // The gap between 0 and 7 shows that a variant's key is the stated number, not its position.
  v.Union(rt::Case<Square>(7));
}

TEST(DescribeTest, UnionCasesInDeclarationOrder) {
  std::vector<std::string> cases;
  // The key is a run-time value, but the variant is known only through the type of c, which
  // therefore differs from call to call.
  rt::ForEachUnionCase<Shape>([&](const auto& c) {
    using Variant = typename std::decay_t<decltype(c)>::Type;
    cases.push_back(std::to_string(c.key) + ":" + rt::TypeName<Variant>());
  });
  EXPECT_EQ(cases, (std::vector<std::string>{"0:Corvel.DescribeTest.Circle",
                                             "7:Corvel.DescribeTest.Square"}));
  // Square describes no members and neither does its base: union cases are not reported as
  // members.
  EXPECT_EQ(ListMembers<Square>(rt::MemberOrder::BaseFirst), std::vector<std::string>{});
}

}  // namespace
