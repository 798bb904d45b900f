/*
 * Records in memory what the application sends to the analytics, crash-report and conversion
 * services, so that tests can read it back. The three classes share one State, and a static reset
 * replaces it as a whole. The calls append to lists or set values, and the accessors return them
 * unfiltered. Only the dependency check calls back: at once, or, while checks are held, when
 * ReleaseDependencyCheck lets the oldest one go.
 */
#include "engine/sdk/analytics_sdk.h"

#include <sstream>
#include <utility>

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace eng::sdk {
namespace analytics_sdk_detail {

struct State {
  std::string dependencyStatus = AnalyticsSdk::kAvailable;
  bool holdCheck = false;
  std::vector<std::function<void(const std::string&)>> heldChecks;
  std::map<AnalyticsSdk::ConsentType, AnalyticsSdk::ConsentStatus> consent;
  bool collection = false;
  std::vector<AnalyticsSdk::Event> events;
  std::vector<AnalyticsSdk::UserProperty> properties;
  // Property name to the message SetUserProperty throws for it.
  std::map<std::string, std::string> failingProperties;
  std::vector<std::string> userIds;
  std::vector<std::string> crashUserIds;
  std::vector<ConversionSdk::Event> conversionEvents;
  std::vector<ConversionSdk::AdRevenue> adRevenues;
};

State& AnalyticsState() {
  static State state;
  // The reset assigns a fresh State to the same object, so a reference obtained from Events() or
  // its siblings stays valid but finds its list empty.
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

std::string TextOf(const AnalyticsSdk::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
  // What remains is a double, written with the stream's six significant digits: 2.0 becomes "2"
  // and 1234567.0 becomes "1.23457e+06".
  std::ostringstream out;
  out << std::get<double>(value);
  return out.str();
}

}  // namespace analytics_sdk_detail

using AnalyticsStateRecord = analytics_sdk_detail::State;

std::optional<std::string> AnalyticsSdk::Event::Text(const std::string& parameter) const {
  // The first parameter of that name wins. A missing one gives nullopt, which differs from a
  // parameter whose text is empty.
  for (const Parameter& entry : parameters) {
    if (entry.name == parameter) return analytics_sdk_detail::TextOf(entry.value);
  }
  return std::nullopt;
}

void AnalyticsSdk::SetDependencyStatus(std::string status) {
  analytics_sdk_detail::AnalyticsState().dependencyStatus = std::move(status);
}
void AnalyticsSdk::SetHoldDependencyCheck(bool hold) {
  analytics_sdk_detail::AnalyticsState().holdCheck = hold;
}

void AnalyticsSdk::CheckAndFixDependencies(std::function<void(const std::string&)> done) {
  if (analytics_sdk_detail::AnalyticsState().holdCheck) {
    analytics_sdk_detail::AnalyticsState().heldChecks.push_back(std::move(done));
    return;
  }
  // The callback gets a local copy, since it may itself change the status or reset the state while
  // still reading its argument.
  const std::string status = analytics_sdk_detail::AnalyticsState().dependencyStatus;
  done(status);
}

bool AnalyticsSdk::ReleaseDependencyCheck() {
  AnalyticsStateRecord& state = analytics_sdk_detail::AnalyticsState();
  if (state.heldChecks.empty()) return false;
  // The check leaves the queue before it is called, so its callback can ask or release again
  // without disturbing the list. The hold stays on: a check asked from inside the callback is
  // queued in turn.
  std::function<void(const std::string&)> done = std::move(state.heldChecks.front());
  state.heldChecks.erase(state.heldChecks.begin());
  // The status is read at release, so a change made while the check was held is what the callback
  // hears.
  const std::string status = state.dependencyStatus;
  done(status);
  return true;
}

void AnalyticsSdk::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
  // Merges into what is known: types absent from the argument keep their earlier status.
  for (const auto& [type, status] : consent)
    analytics_sdk_detail::AnalyticsState().consent[type] = status;
}

AnalyticsSdk::ConsentStatus AnalyticsSdk::Consent(ConsentType type) {
  const auto found = analytics_sdk_detail::AnalyticsState().consent.find(type);
  // A type that was never set counts as denied.
  return found == analytics_sdk_detail::AnalyticsState().consent.end() ? ConsentStatus::Denied
                                                                       : found->second;
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  // Only remembered for the accessor: LogEvent records events whether collection is on or off.
  analytics_sdk_detail::AnalyticsState().collection = enabled;
}
bool AnalyticsSdk::AnalyticsCollectionEnabled() {
  return analytics_sdk_detail::AnalyticsState().collection;
}

void AnalyticsSdk::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
  analytics_sdk_detail::AnalyticsState().events.push_back({name, std::move(parameters)});
}

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  const auto failing = analytics_sdk_detail::AnalyticsState().failingProperties.find(name);
  // A property set to fail throws before anything is stored, so the attempt leaves no trace in
  // UserProperties.
  if (failing != analytics_sdk_detail::AnalyticsState().failingProperties.end())
    throw rt::Exception(failing->second);
  analytics_sdk_detail::AnalyticsState().properties.push_back({name, value});
}

void AnalyticsSdk::FailUserProperty(std::string name, std::string message) {
  // Naming the same property again replaces its message. The failure lasts until a reset.
  analytics_sdk_detail::AnalyticsState().failingProperties[std::move(name)] = std::move(message);
}

void AnalyticsSdk::SetUserId(const std::string& id) {
  analytics_sdk_detail::AnalyticsState().userIds.push_back(id);
}

const std::vector<AnalyticsSdk::Event>& AnalyticsSdk::Events() {
  return analytics_sdk_detail::AnalyticsState().events;
}

std::vector<std::string> AnalyticsSdk::EventNames() {
  std::vector<std::string> names;
  for (const Event& event : analytics_sdk_detail::AnalyticsState().events)
    names.push_back(event.name);
  return names;
}

const std::vector<AnalyticsSdk::UserProperty>& AnalyticsSdk::UserProperties() {
  return analytics_sdk_detail::AnalyticsState().properties;
}

std::optional<std::string> AnalyticsSdk::UserPropertyValue(const std::string& name) {
  std::optional<std::string> value;
  for (const UserProperty& property : analytics_sdk_detail::AnalyticsState().properties) {
    // Each set is kept as its own entry, so the scan runs to the end and the last value wins: "1"
    // followed by "2" gives "2".
    if (property.name == name) value = property.value;
  }
  return value;
}

const std::vector<std::string>& AnalyticsSdk::UserIds() {
  return analytics_sdk_detail::AnalyticsState().userIds;
}

void CrashReportSdk::SetUserId(const std::string& id) {
  // Kept apart from the analytics ids, so a test can check that each service was told.
  analytics_sdk_detail::AnalyticsState().crashUserIds.push_back(id);
}
const std::vector<std::string>& CrashReportSdk::UserIds() {
  return analytics_sdk_detail::AnalyticsState().crashUserIds;
}

void ConversionSdk::SendEvent(const std::string& name) {
  // No attributes at all is stored as nullopt, which stays distinct from the overload below being
  // given an empty list.
  analytics_sdk_detail::AnalyticsState().conversionEvents.push_back({name, std::nullopt});
}

void ConversionSdk::SendEvent(const std::string& name,
                              std::vector<std::pair<std::string, Value>> attributes) {
  analytics_sdk_detail::AnalyticsState().conversionEvents.push_back({name, std::move(attributes)});
}

void ConversionSdk::SendAdRevenue(const AdRevenue& revenue) {
  analytics_sdk_detail::AnalyticsState().adRevenues.push_back(revenue);
}
const std::vector<ConversionSdk::Event>& ConversionSdk::Events() {
  return analytics_sdk_detail::AnalyticsState().conversionEvents;
}

std::vector<std::string> ConversionSdk::EventNames() {
  // A fresh list in sending order with repeats kept, unlike Events(), which refers to the live
  // record.
  std::vector<std::string> names;
  for (const Event& event : analytics_sdk_detail::AnalyticsState().conversionEvents)
    names.push_back(event.name);
  return names;
}

const std::vector<ConversionSdk::AdRevenue>& ConversionSdk::AdRevenues() {
  return analytics_sdk_detail::AnalyticsState().adRevenues;
}

}  // namespace eng::sdk
