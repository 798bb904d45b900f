#include "engine/runtime/nullable.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/runtime/box.h"
#include "engine/runtime/ref.h"

namespace {

TEST(NullableTest, NStrKeepsNullApartFromEmpty) {
  const rt::NStr null;
  const rt::NStr empty("");
  const rt::NStr text = std::string("abc");
  EXPECT_TRUE(null.IsNull());
  EXPECT_FALSE(empty.IsNull());
  EXPECT_EQ(null.Value(), "");  // reads as empty
  EXPECT_TRUE(null.IsNullOrEmpty());
  EXPECT_TRUE(empty.IsNullOrEmpty());
  struct Case {
    const char* what;
    bool actual, expected;
  };
  const Case cases[] = {
      {"null == null", null == rt::NStr(nullptr), true},
      {"null == empty", null == empty, false},
      {"null == \"\"", null == "", false},
      {"empty == \"\"", empty == "", true},
      {"null == nullptr", null == nullptr, true},
      {"text == \"abc\"", text == "abc", true},
      {"text == std::string", text == std::string("abc"), true},
      {"null < empty", null < empty, true},
      {"empty < null", empty < null, false},
      {"const char* null makes null", rt::NStr(static_cast<const char*>(nullptr)).IsNull(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.actual, c.expected);
  }
  rt::NStr changed;
  changed.Mutable() += "x";
  EXPECT_EQ(changed, "x");
  changed.SetNull();
  EXPECT_TRUE(changed.IsNull());
  std::unordered_set<rt::NStr> set{null, empty};
  EXPECT_EQ(set.size(), 2u);
  const std::string& as_string = text;
  EXPECT_EQ(as_string, "abc");
}

TEST(NullableTest, NListReadsAsEmptyAndRefusesWritesWhileNull) {
  rt::NList<int> list;
  EXPECT_TRUE(list.IsNull());
  EXPECT_EQ(list.Count(), 0);
  int sum = 0;
  for (int v : list) sum += v;
  EXPECT_EQ(sum, 0);
  EXPECT_THROW(list.Add(1), rt::NullReferenceException);
  EXPECT_NE(list, rt::NList<int>::Empty());  // null is not an empty list
  list.Mutable().push_back(4);
  EXPECT_FALSE(list.IsNull());
  list.Add(5);
  EXPECT_EQ(list.Items(), (std::vector<int>{4, 5}));
  EXPECT_EQ(list[1], 5);
  EXPECT_THROW(list[2], rt::ArgumentOutOfRangeException);
  list.SetNull();
  EXPECT_EQ(list, rt::NList<int>());
}

struct Animal {
  virtual ~Animal() = default;
};
struct Dog : Animal {};
struct Puppy : Dog {};

TEST(RefTest, ManagedCastsAndNullAccess) {
  rt::Ref<Animal> animal = rt::New<Puppy>();
  EXPECT_TRUE(rt::Is<Dog>(animal));
  EXPECT_TRUE(rt::Is<Animal>(animal));
  EXPECT_FALSE(rt::IsExactly<Dog>(animal));
  EXPECT_TRUE(rt::IsExactly<Puppy>(animal));
  EXPECT_NE(rt::As<Dog>(animal), nullptr);
  rt::Ref<Animal> plain = rt::New<Animal>();
  EXPECT_EQ(rt::As<Dog>(plain), nullptr);
  rt::Ref<Animal> none;
  EXPECT_FALSE(rt::Is<Animal>(none));
  EXPECT_THROW(rt::Deref(none), rt::NullReferenceException);
}

TEST(BoxTest, ExactTypeTestsAndUnboxing) {
  const rt::Box number = 5;
  const rt::Box text = "five";
  const rt::Box none;
  EXPECT_TRUE(number.Is<int>());
  EXPECT_FALSE(number.Is<long>());  // an int boxed is not a long
  EXPECT_EQ(number.Get<int>(), 5);
  EXPECT_TRUE(text.Is<std::string>());
  EXPECT_EQ(text.Get<std::string>(), "five");
  EXPECT_EQ(number.TypeName(), "System.Int32");
  EXPECT_EQ(number.TryGet<std::string>(), nullptr);
  try {
    number.Get<std::string>();
    FAIL();
  } catch (const rt::InvalidCastException& e) {
    EXPECT_EQ(e.Message(), "Unable to cast object of type 'System.Int32' to type 'System.String'.");
    EXPECT_EQ(e.TypeName(), "System.InvalidCastException");
  }
  EXPECT_TRUE(none.IsNull());
  EXPECT_FALSE(none.Is<int>());
  EXPECT_THROW(none.Get<int>(), rt::NullReferenceException);
  EXPECT_EQ(number, rt::Box(5));
  EXPECT_NE(number, rt::Box(5L));
  EXPECT_NE(number, none);
  EXPECT_EQ(none, rt::Box(nullptr));
  // Types without == compare by identity, as reference types do.
  const rt::Box dog = Dog{};
  const rt::Box copy = dog;
  EXPECT_EQ(dog, copy);
  EXPECT_NE(dog, rt::Box(Dog{}));
}

}  // namespace
