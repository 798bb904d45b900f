#include "foundation/util/extension_checks.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/util/foundation_ports.h"

namespace Corvel::Tests {

namespace ex = Corvel::Util::Extension;
using Corvel::Shared::Base_Response;
using Corvel::Shared::ErrorCode;
using Corvel::Shared::ItemTypeValue;
using Corvel::Shared::REWARD_TYPE;

TEST(ResponseChecksTest, ThreeOutcomesPartitionEveryCall) {
  const Base_Response* none = nullptr;
  Base_Response ok;
  Base_Response failed;
  failed.errorCode = static_cast<ErrorCode>(1);
  struct Case {
    const Base_Response* response;
    bool success, handled, unhandled;
  };
  const Case cases[] = {
      {none, false, true, false}, {&ok, true, false, false}, {&failed, false, false, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(ex::IsSuccess(c.response), c.success);
    EXPECT_EQ(ex::IsHandled(c.response), c.handled);
    EXPECT_EQ(ex::HasUnhandledError(c.response), c.unhandled);
    EXPECT_EQ(c.success + c.handled + c.unhandled, 1);
  }
  EXPECT_TRUE(ex::IsSuccess(ErrorCode::SUCCESS));
  EXPECT_FALSE(ex::IsSuccess(static_cast<ErrorCode>(1)));
  std::shared_ptr<Base_Response> shared;
  EXPECT_TRUE(ex::IsHandled(shared));
  shared = std::make_shared<Base_Response>();
  EXPECT_TRUE(ex::IsSuccess(shared));
}

TEST(RewardChecksTest, CashMeansBonusOrRealCash) {
  EXPECT_TRUE(ex::IsCash(REWARD_TYPE::CASH));
  EXPECT_TRUE(ex::IsCash(REWARD_TYPE::REAL_CASH));
  EXPECT_FALSE(ex::IsCash(REWARD_TYPE::EVENTPOINT_CASH));
  EXPECT_FALSE(ex::IsCash(REWARD_TYPE::GEM));
  const std::vector<ItemTypeValue>* missing = nullptr;
  EXPECT_FALSE(ex::ExistsCashReward(missing));
  const std::vector<ItemTypeValue> empty;
  EXPECT_FALSE(ex::ExistsCashReward(&empty));
  const std::vector<ItemTypeValue> gems{{REWARD_TYPE::GEM, 5}, {REWARD_TYPE::TICKET, 1}};
  EXPECT_FALSE(ex::ExistsCashReward(&gems));
  const std::vector<ItemTypeValue> mixed{{REWARD_TYPE::GEM, 5}, {REWARD_TYPE::REAL_CASH, 1}};
  EXPECT_TRUE(ex::ExistsCashReward(&mixed));
  EXPECT_FALSE(ex::ExistsCashReward(rt::NList<ItemTypeValue>()));
}

class FakeGameSettings : public Corvel::Util::IGameSettings {
 public:
  std::string Code() override { return "pentroll"; }
};

class FakeEmail : public Corvel::Util::IEmailValidation {
 public:
  bool IsValidEmail(std::string_view email) override {
    asked = std::string(email);
    return email.find('@') != std::string_view::npos;
  }
  std::string asked;
};

TEST(InputChecksTest, GameCodeComparesWithoutCase) {
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<FakeGameSettings>());
  EXPECT_TRUE(ex::IsGameCode("PENTROLL"));
  EXPECT_TRUE(ex::IsGameCode("pentroll"));
  EXPECT_FALSE(ex::IsGameCode("rozed"));
}

TEST(InputChecksTest, EmailGoesToTheAccountCheck) {
  EXPECT_THROW(ex::IsValidEmail("a@b.c"), rt::InvalidOperationException);
  auto email = std::make_shared<FakeEmail>();
  Corvel::Util::FoundationPorts::SetEmailValidation(email);
  EXPECT_TRUE(ex::IsValidEmail("a@b.c"));
  EXPECT_EQ(email->asked, "a@b.c");
  EXPECT_FALSE(ex::IsValidEmail("nobody"));
}

struct TestCountry {
  std::string Dial;
};

TEST(PhoneNumberTest, NormalisesOrRefuses) {
  struct Case {
    const char* typed;
    const char* national;
  };
  const Case cases[] = {
      // A space after the third digit used to cut the number short.
      {"010 1234 5678", "1012345678"},
      {"01012345678", "1012345678"},
      {"+82-10-1234-5678", "821012345678"},
      {"(020) 7946.0958", "2079460958"},
      {"5", ""},
      {"0005", ""},
      {"05", ""},
      {"00", ""},
      {"", ""},
      {"12ab34", ""},
      {"42", "42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(ex::GetPhoneNumberFirstZeroRemoved(c.typed), c.national);
  }
}

TEST(PhoneNumberTest, FullNumberCarriesTheDialCodeOrIsRefused) {
  const TestCountry korea{"82"};
  const TestCountry* none = nullptr;
  EXPECT_EQ(ex::GetFullPhoneNumber(&korea, "010 1234 5678"), "+821012345678");
  EXPECT_EQ(ex::GetFullPhoneNumber(&korea, "01012345678"), "+821012345678");
  EXPECT_EQ(ex::GetFullPhoneNumber(&korea, "5"), "");
  EXPECT_EQ(ex::GetFullPhoneNumber(none, "010 1234"), "010 1234");
}

RT_ENUM(TestBanner, int32_t,
        (None, 0)(Shop, 3,
                  {"Attr_Lobby_Event_Banner_Type",
                   "true"})(Teaser, 4, {"Attr_Lobby_Event_Banner_Type", "false"}))

TEST(BannerChecksTest, ProductKindsCarryTheSetFlag) {
  EXPECT_TRUE(ex::IsProductBannerType(TestBanner::Shop));
  EXPECT_FALSE(ex::IsProductBannerType(TestBanner::Teaser));
  EXPECT_FALSE(ex::IsProductBannerType(TestBanner::None));
}

}  // namespace Corvel::Tests
