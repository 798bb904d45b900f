// The payment gateway's stand-in for the wallet methods (PayPal, Venmo, Google Pay, Apple
// Pay): a checkout for a method and an amount answers, on a later frame, with the payment
// method's JSON text (its one-time nonce and the device data), a cancel by the player, a
// failure with a message, or "not supported" (the default: no gateway is reachable here).
// Tests script the next answer per method; every checkout is recorded with its method, amount
// and currency. The nonce is handed only to the caller: the stand-in's log line names the
// method and the outcome, never the nonce or the device data. rt::StaticReset forgets
// everything. Main thread only.
//
//   PaymentGatewaySdk::ScriptNonce(PaymentGatewaySdk::Method::PayPal, "nonce-1");
//   auto result = co_await PaymentGatewaySdk::Checkout(PaymentGatewaySdk::Method::PayPal, {"10.00",
//   "USD"});
//   // result.outcome == Outcome::Nonce, result.json == {"nonce":"nonce-1","deviceData":"..."}
#pragma once

#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace eng::sdk {

class PaymentGatewaySdk {
 public:
  enum class Method { PayPal = 0, Venmo = 1, GooglePay = 2, ApplePay = 3 };
  enum class Outcome { Nonce = 0, Cancel = 1, Failure = 2, NotSupported = 3 };

  struct CheckoutRequest {
    std::string amount;        // the price as text ("10.00")
    std::string currencyCode;  // "USD"
  };
  struct CheckoutResult {
    Outcome outcome = Outcome::NotSupported;
    // With a nonce: {"nonce": ..., "deviceData": ...}; "" otherwise.
    std::string json;
    // With a failure: the gateway's message; "" otherwise.
    std::string error;
  };
  // What a checkout was asked for (never its answer).
  struct CheckoutCall {
    Method method = Method::PayPal;
    std::string amount;
    std::string currencyCode;
  };

  PaymentGatewaySdk() = delete;

  // The next checkouts of the method answer so until scripted again.
  static void ScriptNonce(Method method, std::string nonce, std::string deviceData = "device-data");
  static void ScriptCancel(Method method);
  static void ScriptFailure(Method method, std::string error);
  static void ScriptNotSupported(Method method);

  static task::Task<CheckoutResult> Checkout(Method method, CheckoutRequest request);

  static const std::vector<CheckoutCall>& Calls();
  static const char* MethodName(Method method);
  static const char* OutcomeName(Outcome outcome);
};

}  // namespace eng::sdk
