// Attributes with data on record descriptions: which members carry one (derived attribute
// classes included, bases' members after the record's own, private ones skipped) and fields
// read by name.
#include "engine/runtime/member_attributes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace member_attributes_test {

struct Row : rt::Attribute {
  explicit Row(int order) : order(order) {}
  int order;
};
struct TierRow : Row {
  TierRow(int order, int tier) : Row(order), tier(tier) {}
  int tier;
};
struct Column : rt::Attribute {};

inline const Row kRowLevel{2};
inline const TierRow kRowBonus{1, 7};
inline const Column kColumn;
inline const Row kRowSecret{9};
inline const Row kRowBase{0};

struct BaseStats {
  int32_t base = 3;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.BaseStats"));
    v.Member(rt::Field("base", &BaseStats::base).Attribute(kRowBase));
  }
};

struct Stats : BaseStats {
  std::string name = "gold";
  int32_t level = 4;
  double bonus = 1.5;
  int32_t secret = 8;
  int32_t plain = 5;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.Stats").Base<BaseStats>());
    v.Member(rt::Field("name", &Stats::name).Attribute(kColumn));
    v.Member(rt::Field("level", &Stats::level).Attribute(kRowLevel));
    v.Member(rt::Field("bonus", &Stats::bonus).Attribute(kColumn).Attribute(kRowBonus));
    v.Member(rt::Field("secret", &Stats::secret).Private().Attribute(kRowSecret));
    v.Member(rt::Field("plain", &Stats::plain));
  }
};

TEST(MemberAttributesTest, MembersAreListedOwnFirstWithDerivedAttributeClassesAndNoPrivateOnes) {
  const auto rows = rt::MembersWithAttribute<Row, Stats>();
  std::vector<std::string> names;
  for (const auto& row : rows) names.emplace_back(row.name);
  EXPECT_EQ(names, (std::vector<std::string>{"level", "bonus", "base"}));
  EXPECT_EQ(rows[0].attribute->order, 2);
  const auto* tier = dynamic_cast<const TierRow*>(rows[1].attribute);
  ASSERT_NE(tier, nullptr);
  EXPECT_EQ(tier->tier, 7);
  EXPECT_EQ((rt::MembersWithAttribute<TierRow, Stats>().size()), 1u);
  EXPECT_EQ((rt::MembersWithAttribute<Column, Stats>().size()), 2u);
  EXPECT_TRUE((rt::MembersWithAttribute<Column, BaseStats>().empty()));
}

TEST(MemberAttributesTest, FieldsAreReadByNameAsBoxes) {
  Stats stats;
  stats.level = 12;
  EXPECT_EQ(rt::GetFieldValue(stats, "level").Get<int32_t>(), 12);
  EXPECT_EQ(rt::GetFieldValue(stats, "name").Get<std::string>(), "gold");
  EXPECT_EQ(rt::GetFieldValue(stats, "base").Get<int32_t>(), 3);
  EXPECT_TRUE(rt::GetFieldValue(stats, "missing").IsNull());
  EXPECT_TRUE(rt::GetFieldValue(stats, "secret").IsNull());
}

}  // namespace member_attributes_test
