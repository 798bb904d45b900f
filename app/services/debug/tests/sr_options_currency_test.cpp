// The currency test actions play the collect effect a tester sees: the currency's counter
// takes CurrencyValue, truncated, as both the change and the result.
#include <gtest/gtest.h>

#include <string>

#include "app/services/debug/sr_options.h"
#include "engine/sdk/debug_console.h"
#include "ui/kit/tests/currency_collect_fixture.h"

namespace Corvel::App {
namespace {

using Build = ::Util::Runtime::Util::eBuildType;
using Corvel::UIKit::CurrencyEffectType;

class CurrencyOptionsTest : public currency_collect_fixture::CurrencyCollectTest {
 protected:
  void SetUp() override {
    CurrencyCollectTest::SetUp();
    Start();
    SROptions::OnStartup(Build::Development);
  }

  eng::sdk::DebugConsoleDriver console_;
};

TEST_F(CurrencyOptionsTest, EachAddActionFliesTheTruncatedValueIntoItsCounter) {
  struct Case {
    const char* option;
    CurrencyEffectType type;
    const char* counter;
  };
  Counter(CurrencyEffectType::Gem, "gem");
  Counter(CurrencyEffectType::Cash, "cash");
  ASSERT_TRUE(console_.Set("CurrencyValue", "12.7"));
  for (const Case& c : {Case{"AddGem", CurrencyEffectType::Gem, "gem"},
                        Case{"AddCash", CurrencyEffectType::Cash, "cash"}}) {
    SCOPED_TRACE(c.option);
    ASSERT_TRUE(console_.Press(c.option));
    driver_.TickFor(6.0);
    EXPECT_TRUE(journal_.Has(std::string(c.counter) + " result 12"));
    EXPECT_FALSE(journal_.Has(std::string(c.counter) + " result 13"));
  }
}

}  // namespace
}  // namespace Corvel::App
