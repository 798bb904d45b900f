#include "foundation/util/extension_collections.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/runtime/json_record.h"

namespace Corvel::Tests {

namespace ex = Corvel::Util::Extension;

TEST(CollectionsTest, MissingCollectionsCountAsEmpty) {
  const std::vector<int>* missing = nullptr;
  const rt::NList<int> null_list;
  EXPECT_EQ(ex::COUNT(missing), 0);
  EXPECT_EQ(ex::COUNT(null_list), 0);
  int calls = 0;
  ex::ForEach(missing, [&](const int&) { ++calls; });
  ex::ForEach(null_list, [&](const int&) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(ex::Find(missing, [](const int&) { return true; }), 0);
  EXPECT_EQ(ex::IndexOf(missing, 3), -1);
  EXPECT_EQ(ex::Random(missing), 0);
  const rt::Dictionary<std::string, int> map{{"a", 1}, {"b", 2}};
  EXPECT_EQ(ex::COUNT(&map), 2);
}

TEST(CollectionsTest, FindStopsAtTheFirstMatchAndCannotTellAFoundZero) {
  const std::vector<int> numbers{0, 5, 8, 5};
  int looked_at = 0;
  EXPECT_EQ(ex::Find(&numbers,
                     [&](const int& n) {
                       ++looked_at;
                       return n > 4;
                     }),
            5);
  EXPECT_EQ(looked_at, 2);
  EXPECT_EQ(ex::Find(&numbers, [](const int& n) { return n > 100; }), 0);
  EXPECT_EQ(ex::Find(&numbers, [](const int& n) { return n == 0; }), 0);
  EXPECT_EQ(ex::Find(&numbers, std::function<bool(const int&)>()), 0);
  EXPECT_EQ(ex::IndexOf(&numbers, 5), 1);
  EXPECT_EQ(ex::IndexOf(&numbers, 9), -1);
}

TEST(CollectionsTest, ForEachWithoutActionWalksAndAFailingActionStopsTheWalk) {
  const std::vector<int> numbers{1, 2, 3};
  ex::ForEach(&numbers, std::function<void(const int&)>());
  std::vector<int> seen;
  EXPECT_THROW(ex::ForEach(&numbers,
                           [&](const int& n) {
                             seen.push_back(n);
                             if (n == 2) throw rt::InvalidOperationException("stop");
                           }),
               rt::InvalidOperationException);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

// Draws scripted values, checking that each lies in the range asked for.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
  int Next(int min, int max) {
    EXPECT_LT(next_, draws_.size());
    const int value = draws_.at(next_++);
    EXPECT_GE(value, min);
    EXPECT_LT(value, max);
    asked.emplace_back(min, max);
    return value;
  }
  std::vector<std::pair<int, int>> asked;

 private:
  std::vector<int> draws_;
  std::size_t next_ = 0;
};

TEST(ShuffleTest, FirstDrawPicksPositionZeroFromTheWholeList) {
  std::vector<std::string> two{"a", "b"};
  ScriptedRandom rnd({1, 1});
  ex::Shuffle(two, rnd);
  EXPECT_EQ(two, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(rnd.asked, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
  std::vector<int> empty;
  ScriptedRandom none({});
  ex::Shuffle(empty, none);
  EXPECT_TRUE(none.asked.empty());
}

// The swap-with-position-0 shuffle makes some orders of three more likely than others
// (27 equally likely draw sequences over 6 orders); every order must come out equally often
// when each draw sequence is taken once.
TEST(ShuffleTest, EveryOrderIsEquallyLikely) {
  std::map<std::vector<int>, int> counts;
  int sequences = 0;
  for (int a = 0; a < 3; ++a) {
    for (int b = 1; b < 3; ++b) {
      std::vector<int> list{0, 1, 2};
      ScriptedRandom rnd({a, b, 2});
      ex::Shuffle(list, rnd);
      ++counts[list];
      ++sequences;
    }
  }
  EXPECT_EQ(sequences, 6);
  EXPECT_EQ(counts.size(), 6u);
  for (const auto& [order, count] : counts) EXPECT_EQ(count, 1);
}

TEST(RandomPickTest, PicksEveryElementAndFailsOnEmpty) {
  eng::Random::InitState(1234);
  const std::vector<char> letters{'x', 'y', 'z'};
  std::map<char, int> seen;
  for (int i = 0; i < 300; ++i) ++seen[ex::Random(&letters)];
  EXPECT_EQ(seen.size(), 3u);
  const std::vector<char> empty;
  EXPECT_THROW(ex::Random(&empty), rt::IndexOutOfRangeException);
}

struct Profile {
  int32_t level = 0;
  std::string name;
  std::vector<int32_t> scores;
  int32_t secret = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Tests.Profile"));
    v.Member(rt::Field("level", &Profile::level));
    v.Member(rt::Field("name", &Profile::name));
    v.Member(rt::Field("scores", &Profile::scores));
    v.Member(rt::Field("secret", &Profile::secret).Private());
  }
};
RT_JSON_DECLARE(Profile)
RT_JSON_DEFINE(Profile)

TEST(JsonCopyTest, CloneCarriesWhatTheWriterWrites) {
  Profile original{3, "ann", {1, 2}, 5};
  // Private members are not written, so the copy does not get them.
  EXPECT_EQ(ex::ToJson(original), R"({"level":3,"name":"ann","scores":[1,2]})");
  Profile copy = ex::Clone(original);
  EXPECT_EQ(copy.level, 3);
  EXPECT_EQ(copy.name, "ann");
  EXPECT_EQ(copy.scores, original.scores);
  EXPECT_EQ(copy.secret, 0);
  copy.scores.push_back(9);
  EXPECT_EQ(original.scores.size(), 2u);
}

struct ServerUser {
  int32_t gem = 0;
  std::string nick;
  int64_t cash = 0;
  int32_t extra = 0;
  int32_t Level() const { return level_; }
  void SetLevel(int32_t v) { level_ = v; }
  int32_t level_ = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Tests.ServerUser"));
    v.Member(rt::Field("gem", &ServerUser::gem));
    v.Member(rt::Field("nick", &ServerUser::nick));
    v.Member(rt::Field("cash", &ServerUser::cash));
    v.Member(rt::Field("extra", &ServerUser::extra));
    v.Member(rt::Property("Level", &ServerUser::Level, &ServerUser::SetLevel));
  }
};

struct ClientUser {
  int32_t gem = 1;
  std::string nick = "old";
  int32_t kept = 7;
  int32_t Level() const { return level_; }
  void SetLevel(int32_t v) { level_ = v; }
  int32_t level_ = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Tests.ClientUser"));
    v.Member(rt::Field("gem", &ClientUser::gem));
    v.Member(rt::Field("nick", &ClientUser::nick));
    v.Member(rt::Field("kept", &ClientUser::kept));
    v.Member(rt::Property("Level", &ClientUser::Level, &ClientUser::SetLevel));
  }
};

struct WrongShape {
  std::vector<int> gem;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Tests.WrongShape"));
    v.Member(rt::Field("gem", &WrongShape::gem));
  }
};

TEST(FieldUpdateTest, CopiesNamesakesAndLeavesTheRest) {
  ServerUser server{40, "neo", 9, 5, 12};
  ClientUser client;
  ex::FieldUpdate(client, server);
  EXPECT_EQ(client.gem, 40);
  EXPECT_EQ(client.nick, "neo");
  EXPECT_EQ(client.kept, 7);
  EXPECT_EQ(client.Level(), 12);
  WrongShape wrong;
  wrong.gem = {1};
  EXPECT_THROW(ex::FieldUpdate(client, wrong), rt::ArgumentException);
}

RT_FLAGS_ENUM(Perk, int32_t,
              (None, 0)(Fast, 1, {"Attr_Perk", "swift"})(Strong, 2, {"Attr_Perk", "mighty"})(Plain,
                                                                                             4))

struct Attr_Perk {
  static constexpr std::string_view kAttributeName = "Attr_Perk";
  explicit Attr_Perk(std::string_view value) : word(value) {}
  std::string word;
};

TEST(EnumAttributeTest, OnlySingleMembersWithTheAttributeHaveOne) {
  EXPECT_EQ(ex::GetEnumAttribute<Attr_Perk>(Perk::Fast)->word, "swift");
  EXPECT_FALSE(ex::GetEnumAttribute<Attr_Perk>(Perk::Plain).has_value());
  EXPECT_FALSE(ex::GetEnumAttribute<Attr_Perk>(Perk::Fast | Perk::Strong).has_value());
  EXPECT_FALSE(ex::GetEnumAttribute<Attr_Perk>(static_cast<Perk>(64)).has_value());
}

TEST(DictionaryTextTest, ParsesAndWritesPairs) {
  const auto parsed = ex::ConvertStringToDictionary("a=1, b=2");
  EXPECT_EQ(parsed.Count(), 2);
  EXPECT_EQ(parsed.Get("a"), "1");
  EXPECT_EQ(parsed.Get("b"), "2");
  const auto spaced = ex::ConvertStringToDictionary("a = 1");
  EXPECT_EQ(spaced.Get("a "), " 1");
  EXPECT_EQ(ex::ConvertStringToDictionary("").Count(), 0);
  EXPECT_EQ(ex::ConvertStringToDictionary("k=v=w").Get("k"), "v");
  EXPECT_THROW(ex::ConvertStringToDictionary("x=1,"), rt::IndexOutOfRangeException);
  EXPECT_THROW(ex::ConvertStringToDictionary("x=1,x=2"), rt::ArgumentException);

  const rt::Dictionary<std::string, int> one{{"x", 1}};
  EXPECT_EQ(ex::ConvertDictionaryToString(&one), "x=1");
  const rt::Dictionary<std::string, int> two{{"a", 1}, {"b", 2}};
  EXPECT_EQ(ex::ConvertDictionaryToString(&two), "a=1,b=2");
  const auto round_trip = ex::ConvertStringToDictionary(ex::ConvertDictionaryToString(&two));
  EXPECT_EQ(round_trip.Get("b"), "2");
  const rt::Dictionary<std::string, int> empty;
  EXPECT_EQ(ex::ConvertDictionaryToString(&empty), "");
  EXPECT_EQ(ex::ToLog(&empty), "");
  EXPECT_EQ(ex::ToLog(&two), "{a:1}{b:2}");
  const rt::Dictionary<std::string, int>* missing = nullptr;
  EXPECT_THROW(ex::ToLog(missing), rt::NullReferenceException);
  EXPECT_THROW(ex::ConvertDictionaryToString(missing), rt::NullReferenceException);
}

TEST(DebugTextTest, CollectionStringAndContainsIgnoreCase) {
  const std::vector<int> numbers{1, 2};
  EXPECT_EQ(ex::ToCollectionString(&numbers),
            "System.Collections.Generic.List`1[System.Int32]:{1}{2}");
  const std::vector<int>* missing = nullptr;
  EXPECT_EQ(ex::ToCollectionString(missing), "");
  struct Case {
    const char* target;
    const char* word;
    bool expected;
  };
  const Case cases[] = {{"Hello World", " WORLD ", true},
                        {"Hello World", "planet", false},
                        {"Hello", "   ", true},
                        {"Hello", "", true},
                        {"", "a", false},
                        {"Straße", "SSE", false},
                        {"ÄPFEL", "äpf", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + "|" + c.word);
    EXPECT_EQ(ex::ContainsIgnoreCase(c.target, c.word), c.expected);
  }
}

TEST(IsNullTest, APlainReferenceTest) {
  int value = 0;
  EXPECT_FALSE(ex::IsNull(&value));
  EXPECT_TRUE(ex::IsNull(static_cast<int*>(nullptr)));
}

}  // namespace Corvel::Tests
