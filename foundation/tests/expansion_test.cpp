#include "foundation/core/expansion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/named_enum.h"
#include "foundation/util/foundation_ports.h"
#include "testing/frame_driver.h"

namespace {

RT_ENUM(Suit, uint8_t, (Spades, 3)(Hearts, 1)(Clubs, 200)(Diamonds, 2))

using Corvel::Util::FoundationPorts;
using DX::Expansion;

class ServerNow : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override {
    return rt::DateTime(2030, 3, 4, 5, 6, 7, rt::DateTimeKind::Utc);
  }
  rt::DateTime GetCurrentTimePST() override { return rt::DateTime(2030, 3, 3, 21, 6, 7); }
};

class Dollars : public Corvel::Util::ICurrencyExchange {
 public:
  std::string MonetarySymbol() override { return "$"; }
  rt::Decimal ExchangeRateConversion(const rt::Decimal& value) override { return value; }
};

TEST(ExpansionTest, ServerDatesAreReadInEveryFormTheyComeIn) {
  FoundationPorts::SetServerClock(std::make_shared<ServerNow>());
  struct Case {
    const char* text;
    rt::DateTime utc;
  };
  const rt::DateTime at(2026, 1, 2, 3, 4, 5, rt::DateTimeKind::Utc);
  const Case cases[] = {
      {"2026-01-02T03:04:05.0000000Z", at},       // round trip, UTC
      {"2026-01-02T12:04:05.0000000+09:00", at},  // round trip with an offset
      {"2026-01-02 03:04:05Z", at},
      {"2026-01-02 03:04:05", at},  // no zone: UTC
      {"2026/01/02 03:04:05", at},
      {"01/02/2026 03:04:05", at},      // month first, as written back
      {"2 January 2026 03:04:05", at},  // free reading
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rt::DateTime result;
    EXPECT_TRUE(Expansion::TryParseUtcTime(c.text, result));
    EXPECT_EQ(result, c.utc);
    EXPECT_EQ(result.Kind(), rt::DateTimeKind::Utc);
  }
  rt::DateTime result;
  EXPECT_FALSE(Expansion::TryParseUtcTime("not a date", result));
  EXPECT_EQ(result, rt::DateTime(2030, 3, 4, 5, 6, 7, rt::DateTimeKind::Utc));
  EXPECT_EQ(Expansion::FromEpochSeconds(""), result);
}

TEST(ExpansionTest, WrittenTextsReadBackAndIgnoreTheCurrentCulture) {
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  const rt::DateTime time(2026, 11, 5, 17, 8, 9, rt::DateTimeKind::Utc);
  const std::string text = Expansion::ToEpochSecondsStr(time);
  EXPECT_EQ(text, "11/05/2026 17:08:09");
  rt::DateTime back;
  EXPECT_TRUE(Expansion::TryParseUtcTime(text, back));
  EXPECT_EQ(back, time);
  rt::Culture::SetCurrent(nullptr);
}

TEST(ExpansionTest, DaysBeforeTodayAndCashOfWholeAmounts) {
  const rt::DateTime today = rt::DateTime::Today();
  const std::string yesterday = Expansion::ToEpochSecondsStr(today.AddDays(-1).AddHours(12));
  const std::string twoDaysAgo = Expansion::ToEpochSecondsStr(today.AddDays(-2).AddHours(12));
  const std::string later = Expansion::ToEpochSecondsStr(today.AddHours(12));
  EXPECT_TRUE(Expansion::IsYesterday(yesterday));
  EXPECT_FALSE(Expansion::MoreThanADay(yesterday));
  EXPECT_TRUE(Expansion::MoreThanADay(twoDaysAgo));
  EXPECT_FALSE(Expansion::IsYesterday(later));

  FoundationPorts::SetCurrencyExchange(std::make_shared<Dollars>());
  EXPECT_EQ(Expansion::FormatDividedValue(1500, "ignored"), "$1500");
  EXPECT_EQ(Expansion::FormatDollarInExchange(12345678), "$12.34M");
}

TEST(ExpansionListTest, IsStartWithRemovesTheMatchesAndWantsDigitsLeft) {
  struct Case {
    const char* text;
    const char* target;
    bool expected;
  };
  const Case cases[] = {
      {"Item_12", "Item", true},
      {"Item12", "Item", true},
      {"Item_A", "Item", false},
      {"Item", "Item", true},        // equal
      {"Gem_3", "Item", false},      // no match at all
      {"Item_", "Item", false},      // an underscore without digits
      {"ItemItem_7", "Item", true},  // every match removed
      {"Box_12", "B.x", true},       // the target is an expression
      {"", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Expansion::IsStartWith(c.text, c.target), c.expected) << c.text << " " << c.target;
  EXPECT_THROW(Expansion::IsStartWith("Item_1", "Item("), rt::ArgumentException);
}

TEST(ExpansionListTest, AbsentListsElementsAndIndexes) {
  testing_support::FrameDriver driver;
  const std::vector<int> numbers{4, 5};
  EXPECT_TRUE(Expansion::IsNullOrEmpty<int>(nullptr));
  EXPECT_TRUE(Expansion::IsNullOrEmpty(&std::as_const(*std::make_unique<std::vector<int>>())));
  EXPECT_FALSE(Expansion::IsNullOrEmpty(&numbers));
  int value = -1;
  EXPECT_TRUE(Expansion::IsOnIndex(&numbers, 1, value));
  EXPECT_EQ(value, 5);
  for (int index : {-1, 2}) {
    EXPECT_FALSE(Expansion::IsOnIndex(&numbers, index, value)) << index;
    EXPECT_EQ(value, 0);
  }
  EXPECT_FALSE(Expansion::IsOnIndex<int>(nullptr, 0));

  std::string a = "a";
  std::string b = "b";
  const std::vector<std::string*> texts{&a, nullptr, &b};
  EXPECT_FALSE(Expansion::IsOnIndex(&texts, 1));
  std::vector<std::string> seen;
  auto note = [&seen](std::string* t) { seen.push_back(*t); };
  Expansion::CheckNoEmpty(&texts, note);
  Expansion::CheckNoEmpty(&texts, 1, note);  // null element: nothing
  Expansion::CheckNoEmpty(&texts, 5, note);
  Expansion::CheckNoEmpty(&texts, 2, note);
  Expansion::CheckNoEmptyAll(&texts, note);
  Expansion::CheckNoEmpty<std::string*>(nullptr, note);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "b", "a", "b"}));

  // Destroyed engine objects count as missing for the single value and the list, not for
  // the sequence.
  eng::SceneObject* live = eng::SceneObject::Create("Live");
  eng::SceneObject* gone = eng::SceneObject::Create("Gone");
  const std::vector<eng::ObjPtr<eng::SceneObject>> objects{live, gone};
  eng::DestroyImmediate(gone);
  int calls = 0;
  auto count = [&calls](const auto&) { ++calls; };
  Expansion::CheckNoEmpty(&objects, count);
  EXPECT_EQ(calls, 1);
  Expansion::CheckNoEmptyAll(&objects, count);
  EXPECT_EQ(calls, 3);
  Expansion::CheckNoEmpty(objects[1], count);
  Expansion::CheckNoEmpty(objects[0], count);
  Expansion::CheckNoEmpty(objects[0], std::function<void(const eng::ObjPtr<eng::SceneObject>&)>());
  EXPECT_EQ(calls, 4);
}

TEST(ExpansionListTest, SearchRandomAndTexts) {
  const std::vector<int> numbers{3, 8, 8};
  EXPECT_EQ(Expansion::FindIndex(&numbers, [](int n) { return n == 8; }), 1);
  EXPECT_EQ(Expansion::FindIndex(&numbers, [](int n) { return n == 9; }), -1);
  EXPECT_EQ(Expansion::FindIndex<int>(nullptr, [](int) { return true; }), -1);
  for (int i = 0; i < 20; ++i) {
    const int drawn = Expansion::GetRandom(numbers);
    EXPECT_TRUE(drawn == 3 || drawn == 8);
  }
  EXPECT_THROW(Expansion::GetRandom(std::vector<int>{}), rt::ArgumentOutOfRangeException);

  EXPECT_EQ(Expansion::ListToString(&numbers, ','), "3,8,8");
  EXPECT_EQ(Expansion::ListToString<int>(nullptr, ','), "");
  std::string word = "x";
  const std::vector<std::string*> withNull{&word, nullptr};
  EXPECT_THROW(Expansion::ListToString(&withNull, ','), rt::NullReferenceException);

  EXPECT_EQ(Expansion::StringToList<int>("1,2,3", ','), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(Expansion::StringToList<int>("", ',').empty());
  EXPECT_THROW(Expansion::StringToList<int>("1,2,,3", ','), rt::ArgumentException);
  EXPECT_THROW(Expansion::StringToArray<int>("1,x", ','), rt::ArgumentException);
  EXPECT_EQ(Expansion::StringToArray<std::string>("a,,b", ','),
            (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Expansion::StringToList<Suit>("Hearts|Clubs", '|'),
            (std::vector<Suit>{Suit::Hearts, Suit::Clubs}));
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  EXPECT_EQ(Expansion::StringToList<double>("1,5;2", ';'), (std::vector<double>{1.5, 2.0}));
  rt::Culture::SetCurrent(nullptr);
  EXPECT_EQ(Expansion::ToEnumList(Suit::Clubs),
            (std::vector<Suit>{Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs}));
  std::vector<int> growing{1};
  auto lazy = Expansion::ToIEnumerable(growing);
  growing.reserve(8);
  lazy = Expansion::ToIEnumerable(growing);
  growing.push_back(2);
  int sum = 0;
  for (int n : lazy) sum += n;
  EXPECT_EQ(sum, 3) << "walked when iterated";
}

TEST(ExpansionListTest, SyncListReusesHidesAndAdds) {
  struct Case {
    std::vector<int> views;  // 0 marks an empty slot
    int items;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {{1, 1, 1}, 1, {"replace 0", "hide 1", "hide 2"}},
      {{1}, 3, {"replace 0", "add 1", "add 2"}},
      {{1, 0}, 2, {"replace 0", "add 1"}},
      {{}, 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> storage = c.views;
    std::vector<int*> views;
    for (int& v : storage) views.push_back(v ? &v : nullptr);
    const std::vector<int> items(static_cast<size_t>(c.items), 7);
    std::vector<std::string> calls;
    Expansion::SyncList(
        &views, &items, [&](int i) { calls.push_back("replace " + std::to_string(i)); },
        [&](int i) { calls.push_back("add " + std::to_string(i)); },
        [&](int i) { calls.push_back("hide " + std::to_string(i)); });
    EXPECT_EQ(calls, c.calls) << c.views.size() << " views, " << c.items << " items";
  }
  const std::vector<int*> none;
  Expansion::SyncList<int*, int>(&none, nullptr, nullptr, nullptr, nullptr);  // unset callbacks
  std::vector<int> storage{1, 1};
  const std::vector<int*> two{&storage[0], &storage[1]};
  const std::vector<int> one{1};
  Expansion::SyncList(&two, &one, nullptr, nullptr, nullptr);
}

}  // namespace
