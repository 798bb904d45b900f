// Stand-ins for the analytics services' SDKs: the product-analytics service (its start-up
// dependency check, consent, collection switch, typed event parameters, user properties and
// user id), the crash-report service's user id, and the conversion service (named events with
// or without attributes, ad-revenue records). Nothing leaves the device: each records what it
// was asked, in order, for the headless client and tests to read, and a test plays the
// service's side (the dependency status, a held check, a failing property set).
// rt::StaticReset forgets everything. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng::sdk {

class AnalyticsSdk {
 public:
  enum class ConsentType { AnalyticsStorage, AdStorage, AdPersonalization, AdUserData };
  enum class ConsentStatus { Granted, Denied };
  // A parameter is sent as a 64-bit integer, a floating-point number or a text.
  using Value = std::variant<int64_t, double, std::string>;
  struct Parameter {
    std::string name;
    Value value;
    friend bool operator==(const Parameter&, const Parameter&) = default;
  };
  struct Event {
    std::string name;
    std::vector<Parameter> parameters;
    // The text form of a named parameter; none when absent. Integers and numbers as decimals.
    std::optional<std::string> Text(const std::string& parameter) const;
  };
  struct UserProperty {
    std::string name;
    std::string value;
    friend bool operator==(const UserProperty&, const UserProperty&) = default;
  };

  // The status the dependency check answers ("Available" until set).
  static constexpr const char* kAvailable = "Available";
  static void SetDependencyStatus(std::string status);
  // A held check answers only at ReleaseDependencyCheck.
  static void SetHoldDependencyCheck(bool hold);
  // Checks the service's dependencies and answers done with the status, now or, when held,
  // at release. The answer may destroy whoever asked.
  static void CheckAndFixDependencies(std::function<void(const std::string&)> done);
  // Answers the held check; false when none is held.
  static bool ReleaseDependencyCheck();

  // Sets the named kinds; kinds not named keep their value. All denied until set.
  static void SetConsent(const std::map<ConsentType, ConsentStatus>& consent);
  static ConsentStatus Consent(ConsentType type);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool AnalyticsCollectionEnabled();

  static void LogEvent(const std::string& name, std::vector<Parameter> parameters);
  // Throws rt::Exception with the scripted message for a property named in FailUserProperty.
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void FailUserProperty(std::string name, std::string message);
  static void SetUserId(const std::string& id);

  // What was asked, oldest first.
  static const std::vector<Event>& Events();
  static std::vector<std::string> EventNames();
  static const std::vector<UserProperty>& UserProperties();
  // The last value set for a property; none when it was never set.
  static std::optional<std::string> UserPropertyValue(const std::string& name);
  // Every user id set, oldest first.
  static const std::vector<std::string>& UserIds();
};

class CrashReportSdk {
 public:
  static void SetUserId(const std::string& id);
  static const std::vector<std::string>& UserIds();
};

class ConversionSdk {
 public:
  // An attribute is sent as a 32-bit integer, a number or a text.
  using Value = std::variant<int32_t, double, std::string>;
  struct Event {
    std::string name;
    // None for an event sent without attributes.
    std::optional<std::vector<std::pair<std::string, Value>>> attributes;
  };
  struct AdRevenue {
    std::string network;
    std::string currency;
    double amount = 0;
  };
  static void SendEvent(const std::string& name);
  static void SendEvent(const std::string& name,
                        std::vector<std::pair<std::string, Value>> attributes);
  static void SendAdRevenue(const AdRevenue& revenue);
  static const std::vector<Event>& Events();
  static std::vector<std::string> EventNames();
  static const std::vector<AdRevenue>& AdRevenues();
};

}  // namespace eng::sdk
