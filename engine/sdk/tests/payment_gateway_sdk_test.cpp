// The payment gateway stand-in: each wallet method answers its scripted outcome a frame later
// (not supported until scripted), every checkout is recorded, and the nonce reaches only the
// caller, never the log.
#include "engine/sdk/payment_gateway_sdk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/json.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "testing/frame_driver.h"

namespace {

using Gateway = eng::sdk::PaymentGatewaySdk;

// Scripts and recorded calls are static, so each test starts and ends with a reset; the count of
// six checkouts below relies on it.
class PaymentGatewaySdkTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::StaticReset::ResetAll(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // Starts a checkout and ticks frames until its result is in. The lambda is a coroutine that
  // captures nothing: the task and the result pointer are parameters, which live in the
  // coroutine's frame, whereas captures would die with the temporary lambda at the end of the
  // statement.
  Gateway::CheckoutResult Run(Gateway::Method method, Gateway::CheckoutRequest request) {
    std::optional<Gateway::CheckoutResult> result;
    eng::task::Forget([](eng::task::Task<Gateway::CheckoutResult> inner,
                         std::optional<Gateway::CheckoutResult>* out) -> eng::task::Task<void> {
      *out = co_await std::move(inner);
    }(Gateway::Checkout(method, std::move(request)), &result));
    // Checked before the first tick, since an answer inside Checkout would break the rule that it
    // comes on a later frame.
    EXPECT_FALSE(result.has_value()) << "answered at once";
    EXPECT_TRUE(driver_.TickUntil([&] { return result.has_value(); }, 10));
    // If the ticks ran out, the failure is already reported and a default result is returned in
    // place of reading an empty optional.
    return result.value_or(Gateway::CheckoutResult{});
  }
  testing_support::FrameDriver driver_;
};

TEST_F(PaymentGatewaySdkTest, EachMethodAnswersItsScriptedOutcomeAndIsNotSupportedUntilScripted) {
  using M = Gateway::Method;
  using O = Gateway::Outcome;
  Gateway::ScriptNonce(M::PayPal, "nonce-pp", "dev-1");
  Gateway::ScriptCancel(M::Venmo);
  Gateway::ScriptFailure(M::GooglePay, "declined");
  struct Case {
    M method;
    O outcome;
    std::string error;
  };
  const std::vector<Case> cases = {{M::PayPal, O::Nonce, ""},
                                   {M::Venmo, O::Cancel, ""},
                                   {M::GooglePay, O::Failure, "declined"},
                                   {M::ApplePay, O::NotSupported, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Gateway::MethodName(c.method));
    const auto result = Run(c.method, {"10.00", "USD"});
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.error, c.error);
    // Only a nonce fills json, with the nonce and the device data; the other outcomes leave it
    // empty.
    if (c.outcome == O::Nonce) {
      const rt::Json method = rt::Json::Parse(result.json);
      EXPECT_EQ(*method["nonce"].TryGetString(), "nonce-pp");
      EXPECT_EQ(*method["deviceData"].TryGetString(), "dev-1");
    } else {
      EXPECT_EQ(result.json, "");
    }
  }
  // A scripted answer stays for later checkouts until scripted again.
  EXPECT_EQ(Run(M::Venmo, {"1", "USD"}).outcome, O::Cancel);
  // Puts Venmo back to the answer that an unscripted method gives.
  Gateway::ScriptNotSupported(M::Venmo);
  EXPECT_EQ(Run(M::Venmo, {"1", "USD"}).outcome, O::NotSupported);
  // Four checkouts from the table and two more for Venmo make six, so index 5 is the last; the
  // assertion also guards the indexing below.
  ASSERT_EQ(Gateway::Calls().size(), 6u);
  EXPECT_EQ(Gateway::Calls()[0].method, M::PayPal);
  EXPECT_EQ(Gateway::Calls()[0].amount, "10.00");
  EXPECT_EQ(Gateway::Calls()[0].currencyCode, "USD");
  EXPECT_EQ(Gateway::Calls()[5].method, M::Venmo);
}

TEST_F(PaymentGatewaySdkTest, TheNonceAndDeviceDataNeverReachTheLog) {
  eng::LogCapture log;
  Gateway::ScriptNonce(Gateway::Method::Venmo, "n0nce-SECRET", "dev-SECRET");
  const auto result = Run(Gateway::Method::Venmo, {"5", "USD"});
  // Shows first that the nonce was really handed to the caller; otherwise its absence from the log
  // would prove nothing.
  ASSERT_NE(result.json.find("n0nce-SECRET"), std::string::npos);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[PaymentGateway] Venmo checkout: nonce"));
  // The nonce and the device data both contain SECRET, so one search covers the two.
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("SECRET"), std::string::npos) << entry.message;
  }
}

}  // namespace
