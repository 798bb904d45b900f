// Condition texts against the signed-in user's VIP tier, as the rakeback offer checks them
// before it lets the user buy.
#include "data/items/client_condition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Client::Condition {
namespace {

using Shared::VIP_TIER;

class ClientConditionTest : public ::testing::Test {
 protected:
  // The tier is written to a shared manager instance, so static state is reset after each test.
  void TearDown() override { rt::StaticReset::ResetAll(); }
  static void SetTier(VIP_TIER tier) {
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Vip().Tier = tier;
  }
};

// Checks run in text order and stop at the first failure, whose key is reported as the text wrote
// it; a pass reports an empty key.
TEST_F(ClientConditionTest, TextsPassOrNameTheFirstFailedKey) {
  struct Case {
    VIP_TIER tier;
    std::string text;
    bool passes;
    std::string faildType;
  };
  // Both bounds are inclusive: GOLD and DIAMOND pass the first text, SILVER fails its lower bound
  // and RAINBOW its upper one. Tier names match in any letter case, but keys do not, so VIP_OVER
  // fails as an unknown key. A text that yields no pair passes. In the row with unknown_key,
  // vip_under:BRONZE would fail too at GOLD, but the earlier key is the one named.
  const std::vector<Case> cases = {
      {VIP_TIER::GOLD, "[vip_over:GOLD][vip_under:DIAMOND]", true, ""},
      {VIP_TIER::DIAMOND, "[vip_over:GOLD][vip_under:DIAMOND]", true, ""},
      {VIP_TIER::RAINBOW, "[vip_over:GOLD][vip_under:DIAMOND]", false, "vip_under"},
      {VIP_TIER::SILVER, "[vip_over:GOLD][vip_under:DIAMOND]", false, "vip_over"},
      {VIP_TIER::GOLD, "vip:gold", true, ""},
      {VIP_TIER::PLATINUM, "[vip:gold]", false, "vip"},
      {VIP_TIER::GOLD, "[VIP_OVER:GOLD]", false, "VIP_OVER"},
      {VIP_TIER::GOLD, "", true, ""},
      {VIP_TIER::GOLD, "  [ ] [] ", true, ""},
      {VIP_TIER::GOLD, "[no colon][:GOLD]", true, ""},
      {VIP_TIER::MAX, "[vip_over:EMERALD]", false, "vip_over"},
      {VIP_TIER::GOLD, "[vip_over:3]", true, ""},
      {VIP_TIER::LOCK, "[vip_under:NONE]", true, ""},
      {VIP_TIER::NONE, "[vip_over:LOCK]", true, ""},
      {VIP_TIER::GOLD, "[vip_over:GOLD][unknown_key:1][vip_under:BRONZE]", false, "unknown_key"},
      {VIP_TIER::GOLD, "vip_over:GOLD]vip_under:GOLD", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " at tier " + std::to_string(static_cast<int>(c.tier)));
    SetTier(c.tier);
    // Starts with a leftover value, so a passing check has to clear it to match the empty key
    // expected.
    std::string faildType = "stale";
    EXPECT_EQ(Checker_Client_Condition::Instance().CheckConsitions(c.text, faildType), c.passes);
    EXPECT_EQ(faildType, c.faildType);
  }
}

TEST_F(ClientConditionTest, ParserKeepsPairsAsWrittenInTextOrder) {
  struct Case {
    std::string text;
    std::vector<std::pair<std::string, std::string>> pairs;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"   ", {}},
      {"[a:1][b:2]", {{"a", "1"}, {"b", "2"}}},
      {"[url:http://x:80]", {{"url", "http://x:80"}}},
      {"[ Key : Value ]", {{" Key ", " Value "}}},
      {"[a:][:b][c]", {{"a", ""}}},
      {"x:1[y:2]z:3", {{"x", "1"}, {"y", "2"}, {"z", "3"}}},
      {"  [vip_over:GOLD]  ", {{"vip_over", "GOLD"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = Checker_Client_Condition::ConditionParser(c.text);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& pair : parsed) got.emplace_back(pair.key.Value(), pair.value.Value());
    EXPECT_EQ(got, c.pairs);
  }
}

// Proceed tells whether a checker was found and success whether its condition held, so a caller
// needs both.
TEST_F(ClientConditionTest, TryCheckReportsWhetherAKeyHasAChecker) {
  SetTier(VIP_TIER::GOLD);
  // Set to true first, so that the false expected below must come from the call. GOLD lies above
  // SILVER, so the checker is found and fails.
  bool success = true;
  auto report = Checker_Client_Condition::Instance().TryCheck(
      Shared::Conditions("vip_under", "SILVER"), success);
  EXPECT_TRUE(report.Proceed);
  EXPECT_FALSE(success);
  EXPECT_EQ(report.CheckType, "vip_under");

  // With no checker for the key as written, success is still set to false.
  success = true;
  report =
      Checker_Client_Condition::Instance().TryCheck(Shared::Conditions("Vip", "GOLD"), success);
  EXPECT_FALSE(report.Proceed);
  EXPECT_FALSE(success);
  EXPECT_EQ(report.CheckType, "Vip");
}

// A checker of a name already taken is refused; a new name is checked from then on.
class Always : public IChecker_Condition {
 public:
  explicit Always(std::string name, bool answer) : name_(std::move(name)), answer_(answer) {}
  std::string_view TypeName() const override { return name_; }
  bool CheckCondition(const std::string&) override { return answer_; }

 private:
  std::string name_;
  bool answer_;
};

// Names are lowered when registered, but keys in a text are looked up as written. Level_Over is
// therefore reached by level_over and not by its own spelling.
TEST_F(ClientConditionTest, RegisteredCheckersAreKeyedByTheirNameInSmallLetters) {
  SetTier(VIP_TIER::GOLD);
  auto& checker = Checker_Client_Condition::Instance();
  EXPECT_FALSE(checker.Regist(std::make_shared<Always>("VIP", false)));
  std::string faildType;
  // The refused checker answers false, so this passes only if the existing vip checker kept its
  // place.
  EXPECT_TRUE(checker.CheckConsitions("[vip:GOLD]", faildType));

  EXPECT_TRUE(checker.Regist(std::make_shared<Always>("Level_Over", true)));
  EXPECT_TRUE(checker.CheckConsitions("[level_over:10]", faildType));
  EXPECT_FALSE(checker.CheckConsitions("[Level_Over:10]", faildType));
  EXPECT_EQ(faildType, "Level_Over");
}

}  // namespace
}  // namespace Corvel::Client::Condition
