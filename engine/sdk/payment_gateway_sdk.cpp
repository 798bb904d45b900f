/*
 * Answers checkouts from a table with one scripted answer per payment method. The Script methods
 * overwrite a method's entry, and Checkout records the request, copies the entry, waits a frame
 * and turns the copy into a result. Answers are not used up, so one script serves repeated
 * checkouts. The table and the call record live in one static state that a static reset restores
 * to its defaults.
 */
#include "engine/sdk/payment_gateway_sdk.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/json.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"

namespace eng::sdk {

namespace payment_gateway {

// The Script methods fill this by position, so the order of the fields matters: swapping two
// strings would still compile and mix up their values.
struct Answer {
  PaymentGatewaySdk::Outcome outcome = PaymentGatewaySdk::Outcome::NotSupported;
  std::string nonce;
  std::string deviceData;
  std::string error;
};

struct State {
  // Indexed by the numeric value of Method, 0 to 3; another method needs a larger array. Each
  // entry starts out as NotSupported.
  std::array<Answer, 4> answers;
  std::vector<PaymentGatewaySdk::CheckoutCall> calls;
};

State& Current() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

Answer& AnswerOf(PaymentGatewaySdk::Method method) {
  return Current().answers[static_cast<size_t>(method)];
}

}  // namespace payment_gateway

void PaymentGatewaySdk::ScriptNonce(Method method, std::string nonce, std::string deviceData) {
  // The whole entry is replaced, so an error left by an earlier ScriptFailure does not linger.
  payment_gateway::AnswerOf(method) = {Outcome::Nonce, std::move(nonce), std::move(deviceData), {}};
}

void PaymentGatewaySdk::ScriptCancel(Method method) {
  payment_gateway::AnswerOf(method) = {Outcome::Cancel, {}, {}, {}};
}

void PaymentGatewaySdk::ScriptFailure(Method method, std::string error) {
  payment_gateway::AnswerOf(method) = {Outcome::Failure, {}, {}, std::move(error)};
}

void PaymentGatewaySdk::ScriptNotSupported(Method method) {
  payment_gateway::AnswerOf(method) = {Outcome::NotSupported, {}, {}, {}};
}

task::Task<PaymentGatewaySdk::CheckoutResult> PaymentGatewaySdk::Checkout(Method method,
                                                                          CheckoutRequest request) {
  // Recorded before the wait, so the call shows up in Calls while its answer is still pending.
  payment_gateway::Current().calls.push_back({method, request.amount, request.currencyCode});
  // The answer as scripted when the checkout started; the sheet answers a frame later.
  const payment_gateway::Answer answer = payment_gateway::AnswerOf(method);
  co_await task::NextFrame();
  CheckoutResult result;
  result.outcome = answer.outcome;
  // Cancel and NotSupported match neither branch and return with json and error both empty.
  if (answer.outcome == Outcome::Nonce) {
    rt::Json paymentMethod = rt::Json::NewObject();
    paymentMethod.Set("nonce", rt::Json(answer.nonce));
    paymentMethod.Set("deviceData", rt::Json(answer.deviceData));
    // ScriptNonce(Method::PayPal, "nonce-1") with the default device data yields an object whose
    // nonce is "nonce-1" and whose deviceData is "device-data".
    result.json = paymentMethod.ToString();
  } else if (answer.outcome == Outcome::Failure) {
    result.error = answer.error;
  }
  Log::Info(std::string("[PaymentGateway] ") + MethodName(method) +
            " checkout: " + OutcomeName(answer.outcome));
  co_return result;
}

const std::vector<PaymentGatewaySdk::CheckoutCall>& PaymentGatewaySdk::Calls() {
  // A reference to the live list: later checkouts append to it and a static reset empties it, so
  // copy it to keep a snapshot.
  return payment_gateway::Current().calls;
}

const char* PaymentGatewaySdk::MethodName(Method method) {
  switch (method) {
    case Method::PayPal:
      return "PayPal";
    case Method::Venmo:
      return "Venmo";
    case Method::GooglePay:
      return "GooglePay";
    case Method::ApplePay:
      return "ApplePay";
  }
  // Reached just for a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

const char* PaymentGatewaySdk::OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Nonce:
      return "nonce";
    case Outcome::Cancel:
      return "cancel";
    case Outcome::Failure:
      return "failure";
    case Outcome::NotSupported:
      return "not supported";
  }
  return "unknown";
}

}  // namespace eng::sdk
