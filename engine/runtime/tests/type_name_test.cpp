#include "engine/runtime/type_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"

namespace Corvel::Outgame {

class EventManager {};
struct Named {
  static constexpr std::string_view kTypeName = "Corvel.Elsewhere.Named";
};

}  // namespace Corvel::Outgame

namespace {

TEST(TypeNameTest, ManagedNames) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {rt::TypeName<int32_t>(), "System.Int32"},
      {rt::TypeName<const bool>(), "System.Boolean"},
      {rt::TypeName<std::string>(), "System.String"},
      {rt::TypeName<rt::NStr>(), "System.String"},
      {rt::TypeName<double>(), "System.Double"},
      {rt::TypeName<std::vector<int64_t>>(), "System.Collections.Generic.List`1[System.Int64]"},
      {rt::TypeName<rt::NList<std::string>>(), "System.Collections.Generic.List`1[System.String]"},
      {rt::TypeName<std::optional<float>>(), "System.Nullable`1[System.Single]"},
      {rt::TypeName<Corvel::Outgame::EventManager>(), "Corvel.Outgame.EventManager"},
      {rt::TypeName<rt::Ref<Corvel::Outgame::EventManager>>(), "Corvel.Outgame.EventManager"},
      {rt::TypeName<Corvel::Outgame::Named>(), "Corvel.Elsewhere.Named"},
      {rt::ShortTypeName<Corvel::Outgame::EventManager>(), "EventManager"},
      {rt::ShortTypeName<std::vector<int>>(), "List`1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.actual, c.expected);
  }
}

}  // namespace
