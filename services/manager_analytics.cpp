/*
 * Passes game events and user properties to the analytics SDK, some events to the attribution SDK,
 * and reports events to an optional sink, or to the log when none is set. Calls made before the
 * SDK has started wait in bounded queues; OnDependencies drains them on success and clears them on
 * failure. Identifying data waits further until the player consents, and ApplyConsent, run at the
 * start of each event, property or user id call, releases it. All run state sits in one State
 * struct reached through S(), while counters and once-only flags live in the preference store and
 * so outlast the run.
 */
#include "services/manager_analytics.h"

#include <cmath>
#include <deque>
#include <exception>
#include <sstream>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/league_info.h"
#include "data/info_user_account.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/time_span.h"
#include "engine/sdk/analytics_sdk.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "net/protocol/game_room_records.h"
#include "services/analytics_defines.h"

namespace Corvel::Plugins {

namespace manager_analytics {

using Sdk = eng::sdk::AnalyticsSdk;
// Sent in place of a value that has no text form, so the key still arrives with its event.
constexpr const char* kFormatError = "格式错误";
constexpr std::string_view kDeviceActivate = AnalyticsDefines::DEVICE_ACTIVIATE;

// One event as the caller gave it, used for both the start-up queue and the consent queue. The
// common parameters are not in it: they are added when the event is sent, with the values of that
// moment.
struct PendingEventData {
  std::string eventName;
  AnalyticsParameters argParams;
};

// Keeps the once flag with the properties, because the stored "already set" marks are checked and
// written on sending, not on queueing.
struct PendingPropData {
  bool once = false;
  UserProperties argParams;
};

// Everything that must vanish on a reset belongs in here, since the reset simply assigns a fresh
// State.
struct State {
  // Moves from None to Processing to either Success or Failed. Nothing leaves Failed except a
  // reset.
  Manager_Analytics::InitState initState = Manager_Analytics::InitState::None;
  // The latest user id still waiting for the start or for consent; empty means none waits.
  std::string pendingUserId;
  std::deque<PendingEventData> pendingEventQueue;
  std::deque<PendingPropData> pendingPropsQueue;
  // One flag for all the queues, so a full queue warns once per run and not once per dropped
  // entry.
  bool warnedFull = false;
  // What the analytics service was last told of the consent; none before the start.
  std::optional<bool> appliedConsent;
  // Identifying data held until consent.
  std::deque<PendingEventData> heldEvents;
  // Holds at most one entry per name, as UserSet_Firebase removes the older one first. That keeps
  // it small without the queue limit.
  UserProperties heldProperties;
  // May be empty; login then counts as not complete and account_id is left out of events.
  std::function<bool()> loginComplete;
  std::shared_ptr<IAnalyticsSink> sink;
  // Unscaled time of the last OnQuit, in seconds. Negative means there was none in this run.
  float lastLogoutTime = -1.0f;
  // Told apart from a later run's state by the start-up answer.
  uint64_t generation = 0;
};

// The state is created on first use, and the same call registers its reset. Always go through S()
// and don't keep a reference to an element across a call out, as a reset replaces the contents.
State& S() {
  static State state;
  static uint64_t generations = 0;
  static const bool registered = rt::StaticReset::Register([] {
    // The fresh State has generation 0, so the number must be set after this assignment. The
    // counter lives outside State and goes on rising: the first run has 0, the run after one reset
    // has 1.
    state = State{};
    state.generation = ++generations;
  });
  (void)registered;
  return state;
}

// The keys whose values appear in the log only as a length. A new property that identifies the
// player or the device needs adding here to be kept out of the log text.
bool IsIdentifier(const std::string& key) {
  return key == "device_activate_time" || key == "account_id" || key == "device_id" ||
         key == "user_name";
}

// Escapes quotes and backslashes only, which is enough for the log lines it is used in: a"b
// becomes "a\"b".
std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A 26-byte account_id is logged as "(26 chars)"; other keys show their value. The size is counted
// in bytes, not in visible characters.
std::string LoggedValue(const std::string& key, const std::string& text) {
  return IsIdentifier(key) ? "(" + std::to_string(text.size()) + " chars)" : text;
}

// Text for the log, not what the SDK receives. Every value is quoted, numbers included, and a
// value without text appears as "null".
std::string Json(const AnalyticsParameters& parameters) {
  std::string out = "{";
  for (const auto& [key, value] : parameters) {
    // Size 1 is the opening brace alone, so the first entry gets no comma.
    if (out.size() > 1) out += ",";
    out += Quote(key) + ":" + Quote(LoggedValue(key, value.Text().value_or("null")));
  }
  return out + "}";
}

std::string Json(const UserProperties& properties) {
  std::string out = "{";
  for (const auto& [key, value] : properties) {
    if (out.size() > 1) out += ",";
    out += Quote(key) + ":" + Quote(LoggedValue(key, value));
  }
  return out + "}";
}

// Default stream format, six significant digits: 0.0123456789 becomes "0.0123457".
std::string FloatText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// UTC and the invariant culture, so the text has the same form whatever the device's time zone and
// language.
std::string NowText() {
  return rt::DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss", rt::Culture::Invariant());
}

std::string PlatformName() {
  return eng::ToString(eng::Application::platform());
}

// The preference store, whose failures (no data folder yet, a failed save) are logged and
// never reach the caller: a read answers the default, a write is lost.
class SafeStore {
 public:
  int32_t GetInt(const std::string& key, int32_t fallback) {
    return Guard([&] { return eng::StoredSettings::Shared().GetInt(key, fallback); }, fallback);
  }
  float GetFloat(const std::string& key, float fallback) {
    return Guard([&] { return eng::StoredSettings::Shared().GetFloat(key, fallback); }, fallback);
  }
  std::string GetString(const std::string& key, const std::string& fallback) {
    return Guard([&] { return eng::StoredSettings::Shared().GetString(key, fallback); }, fallback);
  }
  // The comma expression gives the void store call a value, so that the writes can share Guard
  // with the reads.
  void SetInt(const std::string& key, int32_t value) {
    Guard([&] { return (eng::StoredSettings::Shared().SetInt(key, value), 0); }, 0);
  }
  void SetFloat(const std::string& key, float value) {
    Guard([&] { return (eng::StoredSettings::Shared().SetFloat(key, value), 0); }, 0);
  }
  void SetString(const std::string& key, const std::string& value) {
    Guard([&] { return (eng::StoredSettings::Shared().SetString(key, value), 0); }, 0);
  }
  void Save() {
    Guard([&] { return (eng::StoredSettings::Shared().Save(), 0); }, 0);
  }

 private:
  // Runs the store call and turns a std::exception into a warning and the fallback. The return
  // type comes from the fallback, so that argument must have the type the caller wants back.
  template <class Call, class T>
  static T Guard(Call call, T fallback) {
    try {
      return call();
    } catch (const std::exception& failure) {
      eng::Log::Warning(std::string("[Firebase] settings unavailable: ") + failure.what());
      return fallback;
    }
  }
};

SafeStore& Store() {
  static SafeStore store;
  return store;
}

// Tells the sink what the client logged, or writes it to the log without one.
void Observe(const std::string& name, const AnalyticsParameters& parameters, bool attribution) {
  // Held across the call: the sink may replace itself.
  const std::shared_ptr<IAnalyticsSink> sink = S().sink;
  // The sink gets full values, identifiers included, and replaces the log line. Without a sink the
  // line below goes through LoggedValue, which shortens identifiers.
  if (sink) {
    AnalyticsEvent event{name, {}, attribution};
    for (const auto& [key, value] : parameters)
      event.parameters.emplace_back(key, value.Text().value_or(""));
    sink->Send(event);
    return;
  }
  std::string line = std::string(attribution ? "[Attribution] " : "[Analytics] ") + name;
  for (const auto& [key, value] : parameters)
    line += " " + key + "=" + LoggedValue(key, value.Text().value_or(""));
  eng::Log::Info(line);
}

// Without readable consent flags the player has not consented.
bool Consented() {
  try {
    return KVX::UserDataRights::KVXUserDataRightsFlagHandler::instance().HasUserConsented();
  } catch (const std::exception&) {
    return false;
  }
}
bool Started() {
  return S().initState == Manager_Analytics::InitState::Success;
}

// A full queue refuses the new entry and keeps the older ones, so what is sent later is the
// unbroken beginning of the sequence.
template <class Queue, class Entry>
void Enqueue(Queue& queue, Entry entry) {
  if (queue.size() >= Manager_Analytics::kQueueLimit) {
    if (!S().warnedFull)
      eng::Log::Warning("[Firebase] queue full: later entries are dropped until the start");
    S().warnedFull = true;
    return;
  }
  queue.push_back(std::move(entry));
}

// Whole days from the registration to now; none (with the error) when negative, or without a
// profile.
std::optional<int32_t> Lifetime() {
  auto& client = Data::Manager_Client_Info::Instance();
  const auto& profile = client.Info_User_Profile().Get();
  // No profile is an ordinary case before the data arrives, so it is not logged as an error.
  if (!profile) return std::nullopt;
  const double days = (rt::DateTime::UtcNow() - profile->accountRegDate).TotalDays();
  // Happens when the device clock stands before the registration time. Callers then leave the
  // property out.
  if (days < 0) {
    eng::Log::Error("[Firebase] lifetime abort. DateTime is invalid. " +
                    profile->accountRegDate.ToString());
    return std::nullopt;
  }
  // A registration 36 hours ago is 1.5 days and gives 1; the first 24 hours give 0.
  return static_cast<int32_t>(std::floor(days));
}

// Works on its own copy and returns it with the common parameters merged in. Without client data
// only the version and debug entries are added.
AnalyticsParameters ApplySuperParameters(AnalyticsParameters parameters) {
  AnalyticsParameters super;
  if (Data::Manager_Client_Info::IsValidInstance()) {
    auto& client = Data::Manager_Client_Info::Instance();
    const auto& account = client.Info_User_Account();
    const bool loginComplete = S().loginComplete && S().loginComplete();
    // The account id joins an event only when the login is complete and the player has consented;
    // otherwise the event goes out without it.
    if (account && !account->accountUlid.empty() && loginComplete && Consented()) {
      super.emplace_back("account_id", account->accountUlid);
    }
    if (client.Info_User_Profile().Get()) {
      if (std::optional<int32_t> days = Lifetime()) super.emplace_back("current_lifetime", *days);
    }
    if (client.Info_User_Level().Get())
      super.emplace_back("Role_level", std::to_string(client.Info_User_Level().GetLevel()));
    const auto& currency = client.CurrencyRecord();
    if (currency && currency->Get()) {
      super.emplace_back("current_diamond", std::to_string(currency->Gem()));
      super.emplace_back("current_cash", currency->Cash().ToString());
      super.emplace_back("current_gold", std::to_string(currency->Ticket()));
    }
  }
  super.emplace_back("APP_VERSION", eng::Application::version());
  super.emplace_back("IS_DEBUG", false);
  // On a name clash the common value overwrites the caller's and an error is logged, so event code
  // must not use these keys for its own data. Keys that don't clash go after the caller's
  // parameters.
  for (auto& [key, value] : super) {
    bool found = false;
    for (auto& [own, ownValue] : parameters) {
      if (own != key) continue;
      eng::Log::Error("[Firebase] have same key in event parameters: " + key);
      ownValue = value;
      found = true;
      break;
    }
    if (!found) parameters.emplace_back(key, value);
  }
  return parameters;
}

// The last step for an event, whether logged directly, taken from the start-up queue or released
// by consent. Exceptions end here: a failure costs this one event and does not reach game code.
void LogEvent_Firebase(const std::string& eventName, const AnalyticsParameters& parameters) {
  // This event carries the device identifier as a parameter, so the whole event waits for consent.
  // Other events pass without consent, minus account_id.
  if (eventName == kDeviceActivate && !Consented()) {
    Enqueue(S().heldEvents, PendingEventData{eventName, parameters});
    return;
  }
  try {
    const AnalyticsParameters merged = ApplySuperParameters(parameters);
    eng::Log::Info("[Firebase] 事件: " + eventName + ", 参数: " + Json(merged));
    // Callers already check the state; this second check keeps an event from reaching an SDK that
    // has not started.
    if (!Started()) {
      eng::Log::Error("[Firebase] Firebase 未初始化。不应进入打点逻辑");
      return;
    }
    std::vector<Sdk::Parameter> sent;
    for (const auto& [key, value] : merged) {
      // Only int64_t and double values reach the SDK as numbers. The other types go as text, so an
      // int32_t 12 is sent as "12"; pass a double or int64_t where the service must calculate with
      // the value.
      if (const auto* big = std::get_if<int64_t>(&value.Value())) {
        sent.push_back({key, *big});
      } else if (const auto* number = std::get_if<double>(&value.Value())) {
        sent.push_back({key, *number});
      } else if (std::optional<std::string> text = value.Text()) {
        sent.push_back({key, *text});
      } else {
        eng::Log::Error("[Firebase] event format error: " + eventName + " - " + key);
        sent.push_back({key, std::string(kFormatError)});
      }
    }
    Sdk::LogEvent(eventName, std::move(sent));
  } catch (const std::exception& failure) {
    eng::Log::Error(std::string("[Firebase] error: ") + failure.what());
  }
}

// Sends each property separately. Without consent, device_id and user_name are first moved to
// heldProperties and the rest carry on.
void UserSet_Firebase(UserProperties parameters, bool once) {
  if (!Consented()) {
    // Identifying properties wait for consent; the latest value of each is kept.
    std::erase_if(parameters, [](const std::pair<std::string, std::string>& entry) {
      if (entry.first != "device_id" && entry.first != "user_name") return false;
      // Drops an older held value of the same name, so consent later releases just the newest.
      std::erase_if(S().heldProperties,
                    [&](const auto& held) { return held.first == entry.first; });
      S().heldProperties.push_back(entry);
      return true;
    });
  }
  eng::Log::Info("[Firebase] 属性: " + Json(parameters));
  bool flagged = false;
  try {
    for (const auto& [name, value] : parameters) {
      // A once property is sent only if its stored mark is below 1. The mark is kept per property
      // name and survives restarts, so "firebase_user_set_x" blocks every later once call for x.
      if (once) {
        const std::string key = "firebase_user_set_" + name;
        if (Store().GetInt(key, 0) >= 1) continue;
        Store().SetInt(key, 1);
        flagged = true;
      }
      Sdk::SetUserProperty(name, value);
    }
  } catch (const std::exception& failure) {
    eng::Log::Error(std::string("[Firebase] SetUserProperty Error: ") + failure.what());
  }
  // One save for the whole batch. It stands after the try block, so marks written before a failure
  // are saved too.
  if (flagged) Store().Save();
}

// Gives the id to both analytics and crash reports, so the two can be matched. Call it only when
// started and with consent; it checks neither.
void SetUserIdNow(const std::string& userId) {
  Sdk::SetUserId(userId);
  eng::sdk::CrashReportSdk::SetUserId(userId);
  // Must stay last: ApplyConsent passes pendingUserId itself by reference, and clearing it sooner
  // would empty userId before it is used.
  S().pendingUserId.clear();
}

// Tells the service of a changed consent and, with consent, sends what was held for it.
void ApplyConsent() {
  // Before the start nothing may reach the SDK. OnDependencies calls this again once the state is
  // Success.
  if (!Started()) return;
  const bool consented = Consented();
  // appliedConsent is empty at first and so differs from both true and false; the first call after
  // the start therefore always reports the consent. Later calls report only a change.
  if (S().appliedConsent != consented) {
    using T = Sdk::ConsentType;
    const Sdk::ConsentStatus status =
        consented ? Sdk::ConsentStatus::Granted : Sdk::ConsentStatus::Denied;
    Sdk::SetConsent({{T::AnalyticsStorage, status},
                     {T::AdStorage, status},
                     {T::AdPersonalization, status},
                     {T::AdUserData, status}});
    Sdk::SetAnalyticsCollectionEnabled(consented);
    S().appliedConsent = consented;
  }
  if (!consented) return;
  // From here on consent is given. The user id goes first, then the held properties, then the held
  // events.
  if (!S().pendingUserId.empty()) SetUserIdNow(S().pendingUserId);
  // The exchange empties the held list before the call, because UserSet_Firebase can itself add to
  // that list.
  if (!S().heldProperties.empty()) UserSet_Firebase(std::exchange(S().heldProperties, {}), false);
  while (!S().heldEvents.empty()) {
    PendingEventData event = std::move(S().heldEvents.front());
    S().heldEvents.pop_front();
    LogEvent_Firebase(event.eventName, event.argParams);
  }
}

// Sends the waiting events first, then the property sets, each in the order they were queued.
// Started() is tested on every round, so a reset caused by a send stops the loop.
void ProcessPendingEvents() {
  while (Started() && !S().pendingEventQueue.empty()) {
    PendingEventData event = std::move(S().pendingEventQueue.front());
    S().pendingEventQueue.pop_front();
    LogEvent_Firebase(event.eventName, event.argParams);
  }
  while (Started() && !S().pendingPropsQueue.empty()) {
    PendingPropData set = std::move(S().pendingPropsQueue.front());
    S().pendingPropsQueue.pop_front();
    UserSet_Firebase(std::move(set.argParams), set.once);
  }
}

void OnDependencies(uint64_t generation, const std::string& status) {
  // A reset meanwhile started another run: this answer is not its own.
  if (S().generation != generation || S().initState != Manager_Analytics::InitState::Processing)
    return;
  // After a failed start nothing will drain the queues, so they are emptied, and later events and
  // properties are dropped on arrival.
  if (status != Sdk::kAvailable) {
    S().initState = Manager_Analytics::InitState::Failed;
    eng::Log::Error("[Firebase] Failed: " + status);
    S().pendingEventQueue.clear();
    S().pendingPropsQueue.clear();
    S().pendingUserId.clear();
    return;
  }
  // The common properties queue behind everything waiting.
  Manager_Analytics::SetCommonParameters();
  // The order matters. SetCommonParameters above must run while still Processing, so that its set
  // is queued, and ApplyConsent below does nothing until the state is Success.
  S().initState = Manager_Analytics::InitState::Success;
  ApplyConsent();
  // With consent, ApplyConsent has already sent the id and cleared it. An id still here lacks
  // consent, and SetUserId keeps it waiting.
  if (!S().pendingUserId.empty()) Manager_Analytics::SetUserId(S().pendingUserId);
  ProcessPendingEvents();
  eng::Log::Info("[Firebase] Initialized");
}

}  // namespace manager_analytics

using namespace manager_analytics;

// The text form of each value type; an empty value gives none, and each caller picks its own
// substitute.
std::optional<std::string> AnalyticsValue::Text() const {
  struct Visitor {
    std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
    std::optional<std::string> operator()(const std::string& text) const { return text; }
    std::optional<std::string> operator()(int32_t number) const { return std::to_string(number); }
    std::optional<std::string> operator()(int64_t number) const { return std::to_string(number); }
    std::optional<std::string> operator()(double number) const {
      std::ostringstream out;
      // Fifteen digits keep a double such as 1234567.891 whole, where the default six would give
      // 1.23457e+06.
      out.precision(15);
      out << number;
      return out.str();
    }
    std::optional<std::string> operator()(float number) const { return FloatText(number); }
    // Capitalised to match the "False" that SetCommonParameters writes by hand.
    std::optional<std::string> operator()(bool flag) const {
      return std::string(flag ? "True" : "False");
    }
    std::optional<std::string> operator()(const rt::Decimal& number) const {
      return number.ToString();
    }
  };
  return std::visit(Visitor{}, value_);
}

// Goes through UserSet, so it is queued before the start and its device_id waits for consent like
// any other.
void Manager_Analytics::SetCommonParameters() {
  UserSet({{"device_id", eng::DeviceInfo::deviceUniqueIdentifier()},
           {"APP_VERSION", eng::Application::version()},
           {"system", PlatformName()},
           {"IS_DEBUG", "False"}},
          false);
}

void Manager_Analytics::SetSink(std::shared_ptr<IAnalyticsSink> sink) {
  S().sink = std::move(sink);
}
// The source is asked each time an event's common parameters are built, so it should be cheap and
// must stay callable for the whole run.
void Manager_Analytics::SetLoginCompleteSource(std::function<bool()> source) {
  S().loginComplete = std::move(source);
}

// Only the first call of a run does anything; further calls return at once, even after a failure.
void Manager_Analytics::Initialize() {
  if (S().initState != InitState::None) return;
  // Set before the sink and the SDK are called: a nested Initialize then returns, and
  // OnDependencies, which accepts an answer only while Processing, also takes one given
  // immediately.
  S().initState = InitState::Processing;
  eng::Log::Info("[Firebase] Start Initialize");
  // Held across the call: the sink may replace itself.
  if (const std::shared_ptr<IAnalyticsSink> sink = S().sink) sink->Initialize();
  // Captured by value, so an answer that arrives after a reset carries the old number and is
  // ignored.
  const uint64_t generation = S().generation;
  Sdk::CheckAndFixDependencies(
      [generation](const std::string& status) { OnDependencies(generation, status); });
}

// True from the moment Initialize is called, also while it is running and after it failed. Use
// IsFirebaseInitialized to learn whether events can be sent.
bool Manager_Analytics::IsInitialized() {
  return S().initState != InitState::None;
}
bool Manager_Analytics::IsFirebaseInitialized() {
  return Started();
}
Manager_Analytics::InitState Manager_Analytics::State() {
  return S().initState;
}

// Call it when the consent flags change, to apply them at once and not at the next logged event.
// It has no effect before the start.
void Manager_Analytics::RefreshConsent() {
  ApplyConsent();
}

// Sends the id now or keeps it as the one pending id, replacing an older one. ApplyConsent runs
// first and may send that older id, which the new one then supersedes.
void Manager_Analytics::SetUserId(const std::string& userId) {
  ApplyConsent();
  if (Started() && Consented()) {
    SetUserIdNow(userId);
    return;
  }
  // After a failed start no one would send the id, so it is dropped.
  if (S().initState != InitState::Failed) S().pendingUserId = userId;
}

void Manager_Analytics::LogEvent(std::string name, AnalyticsParameters parameters) {
  // Comes before the state is looked at, so the sink also sees events that are queued or dropped.
  Observe(name, parameters, false);
  ApplyConsent();
  switch (S().initState) {
    case InitState::Success:
      LogEvent_Firebase(name, parameters);
      break;
    case InitState::Failed:
      break;
    // None and Processing: the event waits for OnDependencies.
    default:
      Enqueue(S().pendingEventQueue, PendingEventData{std::move(name), std::move(parameters)});
  }
}

// Logs the event the first time and returns true; later calls, also in later runs, return false
// and log nothing. Callers use the result to run their own one-time steps.
bool Manager_Analytics::LogEventOnce(const std::string& name, AnalyticsParameters parameters) {
  const std::string key = "firebase_event_once_" + name;
  if (Store().GetInt(key, 0) != 0) return false;
  LogEvent(name, std::move(parameters));
  Store().SetInt(key, 1);
  Store().Save();
  return true;
}

// Follows the same states as LogEvent, but the sink is not told of properties.
void Manager_Analytics::UserSet(UserProperties properties, bool once) {
  ApplyConsent();
  switch (S().initState) {
    case InitState::Success:
      UserSet_Firebase(std::move(properties), once);
      break;
    case InitState::Failed:
      break;
    default:
      Enqueue(S().pendingPropsQueue, PendingPropData{once, std::move(properties)});
  }
}

// The running total from the store; 0 for a property never added to.
float Manager_Analytics::GetUserAddValue(const std::string& propName) {
  return Store().GetFloat("firebase_user_add_" + propName, 0.0f);
}

// Adds on the device and sends the new total, not the increase: a stored 2.5 plus 1 sends "3.5".
// The store is therefore the source of the sum.
void Manager_Analytics::UserAdd(const std::string& propName, float value) {
  const float total = GetUserAddValue(propName) + value;
  Store().SetFloat("firebase_user_add_" + propName, total);
  Store().Save();
  UserSet({{propName, FloatText(total)}}, false);
}

// Goes straight to the attribution SDK without waiting for the analytics start. No attributes at
// all sends the name alone, which is a different call from an empty list.
void Manager_Analytics::LogAppEvent_Singular(
    const std::string& name,
    std::optional<std::vector<std::pair<std::string, AnalyticsValue>>> attributes) {
  Observe(name, attributes.value_or(AnalyticsParameters{}), true);
  if (!attributes) {
    eng::Log::Info("[打点] Singular, " + name + ", null");
    eng::sdk::ConversionSdk::SendEvent(name);
    return;
  }
  eng::Log::Info("[打点] Singular, " + name + ", " + Json(*attributes));
  std::vector<std::pair<std::string, eng::sdk::ConversionSdk::Value>> sent;
  for (const auto& [key, value] : *attributes) {
    // int32_t, double and float stay numbers, the float widened to double. Other types go as text,
    // and an empty value as the format error text.
    if (const auto* number = std::get_if<int32_t>(&value.Value())) {
      sent.emplace_back(key, *number);
    } else if (const auto* real = std::get_if<double>(&value.Value())) {
      sent.emplace_back(key, *real);
    } else if (const auto* small = std::get_if<float>(&value.Value())) {
      sent.emplace_back(key, static_cast<double>(*small));
    } else {
      sent.emplace_back(key, value.Text().value_or(kFormatError));
    }
  }
  eng::sdk::ConversionSdk::SendEvent(name, std::move(sent));
}

// Reaches the sink, when there is one, and the log; no SDK is called from here.
void Manager_Analytics::LogAttributionEvent(std::string name) {
  Observe(name, {}, true);
  eng::Log::Info("# AF EVENT " + name);
}

void Manager_Analytics::LogAttributionEvent(std::string name, AnalyticsParameters parameters) {
  Observe(name, parameters, true);
  eng::Log::Info("# AF event: " + name + " (" + Json(parameters) + ")");
}

// Records the player's last known balances, level and profile, then the play time. Data not loaded
// yet is simply left out.
void Manager_Analytics::OnQuit() {
  UserProperties properties;
  if (Data::Manager_Client_Info::IsValidInstance()) {
    auto& client = Data::Manager_Client_Info::Instance();
    const auto& currency = client.CurrencyRecord();
    if (currency && currency->Get()) {
      properties.emplace_back("current_diamond", std::to_string(currency->Gem()));
      properties.emplace_back("current_cash", currency->Cash().ToString());
      properties.emplace_back("current_gold", std::to_string(currency->Ticket()));
    }
    if (client.Info_User_Level().Get())
      properties.emplace_back("role_level", std::to_string(client.Info_User_Level().GetLevel()));
    if (const auto& profile = client.Info_User_Profile().Get()) {
      properties.emplace_back("user_name", std::string(profile->nickname));
      if (std::optional<int32_t> days = Lifetime())
        properties.emplace_back("lifetime", std::to_string(*days));
    }
  }
  UserSet(std::move(properties), false);
  const auto now = static_cast<float>(eng::Time::UnscaledTime());
  // Adds only the time since the previous quit: quits at 120 s and 200 s add 120 and then 80, 200
  // in total. Without lastLogoutTime the first 120 s would count twice.
  const float elapsed = S().lastLogoutTime < 0 ? now : now - S().lastLogoutTime;
  UserAdd("total_play_time", elapsed);
  S().lastLogoutTime = now;
}

void Manager_Analytics::LogEvent_SignUp() {
  // Leaves on every later call, so the first registration time is not overwritten.
  if (!LogEventOnce(std::string(AnalyticsDefines::REGISTER))) return;
  std::string region = rt::Culture::Current().Name();
  // Takes what follows the last dash: "en-US" gives "US" and "zh-Hans-CN" gives "CN". A name
  // without a dash is used whole.
  if (const auto dash = region.rfind('-'); dash != std::string::npos)
    region = region.substr(dash + 1);
  UserSet({{"region", region},
           {"reg_appversion", eng::Application::version()},
           {"register_time", NowText()}},
          false);
  // Stored as UTC ticks in text form; ProcessAdsWatchCount parses it to find the first 24 hours.
  Store().SetString(Key_Register_Time, std::to_string(rt::DateTime::UtcNow().Ticks()));
  Store().Save();
}

void Manager_Analytics::LogEvent_Login(bool first) {
  // The test of first comes before LogEventOnce, so a login that is not the first leaves the
  // stored once mark untouched.
  if (first && LogEventOnce(std::string(AnalyticsDefines::FIRST_LAUNCH))) {
    UserSet({{"first_login_time", NowText()}}, false);
    LogAppEvent_Singular(std::string(AnalyticsDefines::SINGULAR_REGISTER));
  }
  LogAppEvent_Singular(std::string(AnalyticsDefines::SINGULAR_LAUNCH_APP));
  LogAppEvent_Singular(std::string(AnalyticsDefines::SINGULAR_LOGIN));
  LogEvent(std::string(AnalyticsDefines::LOGIN), {{"first_login", first}});
  std::string accountId;
  if (Data::Manager_Client_Info::IsValidInstance()) {
    if (const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account())
      accountId = account->accountUlid;
  }
  // The login events above have gone out already; without an account id only the user id step is
  // skipped.
  if (accountId.empty()) {
    eng::Log::Error("[Firebase] profileInfo is null!");
  } else {
    SetUserId(accountId);
  }
  UserSet({{"last_login_time", NowText()}}, false);
  UserAdd("total_login", 1);
}

// Logged once per preference store. The identifier it carries is why LogEvent_Firebase holds this
// event until consent.
void Manager_Analytics::LogEvent_DeviceActiviate() {
  LogEventOnce(std::string(kDeviceActivate),
               {{"device_activate_time", eng::DeviceInfo::deviceUniqueIdentifier()},
                {"first_check_id", NowText()}});
}

// Classifies a league by its entry fee first and its prizes second. A gem amount counts from 1, a
// cash amount from anything above zero.
std::string Manager_Analytics::GetGameType(const std::shared_ptr<Data::LeagueInfo>& leagueInfo) {
  if (!leagueInfo) return "Undefinded";
  const bool entryCash = leagueInfo->EntryFeeCash() > rt::Decimal();
  const bool entryGem = leagueInfo->EntryFeeGem() >= 1;
  const bool prizeGem = leagueInfo->PrizeGem() >= 1;
  const bool prizeCash = leagueInfo->PrizeCash() > rt::Decimal();
  // With a cash fee the prizes don't matter; a fee in both currencies has no type of its own.
  if (entryCash) return entryGem ? "Undefinded" : "Cash";
  // Gem fee only: a prize in gems alone gives "Gem", in cash alone "GemCash". Both or neither has
  // no type.
  if (entryGem) {
    if (prizeGem && !prizeCash) return "Gem";
    if (!prizeGem && prizeCash) return "GemCash";
    return "Undefinded";
  }
  // Free entry: a gem prize decides even when there is a cash prize as well.
  if (prizeGem) return "Gem";
  return prizeCash ? "Cash" : "Undefinded";
}

void Manager_Analytics::LogEvent_GameStart(const std::shared_ptr<Data::LeagueInfo>& leagueInfo) {
  const std::string key = AnalyticsDefines::keyGamePlayTimes();
  // Counted before logging, so the first game reports 1. LogEvent_GameEnd reads the same counter
  // without raising it.
  const int32_t times = Store().GetInt(key, 0) + 1;
  Store().SetInt(key, times);
  Store().Save();
  LogEvent(std::string(AnalyticsDefines::LEVEL_START),
           {{"level_type", GetGameType(leagueInfo)},
            {"level_id", leagueInfo ? AnalyticsValue(leagueInfo->Id()) : AnalyticsValue()},
            {"game_times", times}});
}

void Manager_Analytics::LogEvent_GameStart(Shared::LEAGUE_CATEGORY, int32_t leagueId) {
  // The other overload raises the counter itself, so this path must return right after it or the
  // game would count twice.
  if (auto league = Data::Helper_League_Info::GetLeagueInfo(leagueId)) {
    LogEvent_GameStart(league);
    return;
  }
  // A league no longer listed: its id is still known.
  const std::string key = AnalyticsDefines::keyGamePlayTimes();
  const int32_t times = Store().GetInt(key, 0) + 1;
  Store().SetInt(key, times);
  Store().Save();
  LogEvent(std::string(AnalyticsDefines::LEVEL_START),
           {{"level_type", GetGameType(nullptr)}, {"level_id", leagueId}, {"game_times", times}});
}

void Manager_Analytics::LogEvent_GameEnd(const Shared::GameEnd& response) {
  const int32_t times = Store().GetInt(AnalyticsDefines::keyGamePlayTimes(), 0);
  LogEvent(std::string(AnalyticsDefines::LEVEL_COMPLETED),
           {{"game_times", times},
            {"level_type", GetGameType(Data::Helper_League_Info::GetLeagueInfo(response.leagueId))},
            {"level_id", response.leagueId}});
  // Compares the number of games started so far exactly, so a game that ends at 4 logs no
  // milestone and one that ends at 5 does.
  switch (times) {
    case 3:
      LogEvent(std::string(AnalyticsDefines::LEVEL_COMPLETED_3));
      break;
    case 5:
      LogEvent(std::string(AnalyticsDefines::LEVEL_COMPLETED_5));
      break;
    case 7:
      LogEvent(std::string(AnalyticsDefines::LEVEL_COMPLETED_7));
      break;
    case 10:
      LogEvent(std::string(AnalyticsDefines::LEVEL_COMPLETED_10));
      break;
    default:
      break;
  }
}

void Manager_Analytics::LogEvent_CompleteTutorial(const std::string& step) {
  LogEvent(std::string(AnalyticsDefines::COMPLETE_GUIDE), {{"guide_step", step}});
  // Finishing and skipping both count as completing the tutorial for attribution. The step texts
  // must match what the callers pass, letter case included.
  if (step == "first_tutorialgame_End" || step == "first_tutorialgame_skip")
    LogAppEvent_Singular(std::string(AnalyticsDefines::SINGULAR_COMPLETE_TUTORIAL));
}

void Manager_Analytics::LogEvent_ClaimReward() {
  LogEvent(std::string(AnalyticsDefines::CLAIM_REWARD));
}
void Manager_Analytics::LogEvent_ClaimDivedadaCashoutReward() {
  LogEvent(std::string(AnalyticsDefines::CLAIM_DIVEDADACASHOUTREWARD));
}
void Manager_Analytics::LogEvent_ClaimLevelUpFirstReward() {
  LogEvent(std::string(AnalyticsDefines::CLAIM_LEVELUPEWARDFIRST));
}
void Manager_Analytics::LogEvent_ClaimLevelUpSecondReward() {
  LogEvent(std::string(AnalyticsDefines::CLAIM_LEVELUPEWARDSECOND));
}
void Manager_Analytics::LogEvent_ClaimLevelUpThirdReward() {
  LogEvent(std::string(AnalyticsDefines::CLAIM_LEVELUPEWARDTHIRD));
}

void Manager_Analytics::LogEvent_LevelUp(int32_t level) {
  LogEvent(std::string(AnalyticsDefines::LEVEL_UP), {{"current_player_level", level}});
  // Attribution hears of level 2 only; every level goes to analytics.
  if (level == 2) LogAppEvent_Singular(std::string(AnalyticsDefines::SINGULAR_ACHIEVE_LEVEL));
}

void Manager_Analytics::LogEvent_Cashout_Begin(int32_t cashLevel, int32_t phase) {
  LogEvent(std::string(AnalyticsDefines::CASHOUT_BEGIN),
           {{"cashout_price", cashLevel}, {"cashout_stage", phase}});
}

void Manager_Analytics::LogEvent_Cashout_Complete(int32_t cashLevel, int32_t phase) {
  LogEvent(std::string(AnalyticsDefines::CASHOUT_COMPLETE),
           {{"cashout_price", cashLevel}, {"cashout_stage", phase}});
}

void Manager_Analytics::LogEvent_Vibration_Failed(const std::string& source,
                                                  const std::string& msg) {
  LogEvent("vibration_failed", {{"source", source}, {"error_msg", msg}});
}

void Manager_Analytics::LogEvent_ShowAd(const std::string& placement, ShowAdsType adsType) {
  LogEvent(std::string(AnalyticsDefines::ADVERTISEMENT),
           {{"ads_position", placement}, {"ads_type", rt::ToString(adsType)}});
}

namespace manager_analytics {

// Counts completed ads in the first 24 hours after registration and reports the third and the
// fifth to attribution. Without a stored registration time nothing is counted.
void ProcessAdsWatchCount() {
  const std::string registered = Store().GetString(Manager_Analytics::Key_Register_Time, "");
  if (registered.empty()) return;
  int64_t ticks = 0;
  try {
    // Throws on text that is not a number and on one too large for the type; either way the view
    // is not counted.
    ticks = std::stoll(registered);
  } catch (const std::exception&) {
    return;
  }
  // Checked before a DateTime is built from the stored number, which may be anything.
  if (ticks < rt::DateTime::MinTicks || ticks > rt::DateTime::MaxTicks) return;
  // Exactly 24 hours still counts; only more than that ends the counting.
  if (rt::DateTime::UtcNow() - rt::DateTime(ticks, rt::DateTimeKind::Utc) >
      rt::TimeSpan::FromHours(24))
    return;
  const int32_t count = Store().GetInt(Manager_Analytics::Key_Analytics_Ad_Watch_Count, 0);
  Store().SetInt(Manager_Analytics::Key_Analytics_Ad_Watch_Count, count + 1);
  Store().Save();
  // count is the number before this view, so 2 means the third ad and 4 the fifth.
  if (count != 2 && count != 4) return;
  const int32_t value = count == 2 ? 3 : 5;
  const AnalyticsParameters attributes = {{"kwai_key_event_action_type", int32_t{1}},
                                          {"kwai_key_event_action_value", value}};
  using D = AnalyticsDefines;
  // Each milestone sends two attribution events with the same attributes, for example value 3 at
  // the third ad.
  Manager_Analytics::LogAppEvent_Singular(
      std::string(count == 2 ? D::SINGULAR_WATCHED_3_TIME : D::SINGULAR_WATCHED_5_TIME),
      attributes);
  Manager_Analytics::LogAppEvent_Singular(
      std::string(count == 2 ? D::SINGULAR_EVENT_KEY_INAPP_EVENT
                             : D::SINGULAR_EVENT_KEY_INAPP_EVENT_1),
      attributes);
}

// Keeps its own counter with no time window. The cases test the number before this view: 4 is the
// fifth, 6 the seventh, 9 the tenth and 14 the fifteenth.
void ProcessRewardAdWatchCount() {
  const int32_t count = Store().GetInt(Manager_Analytics::Key_Analytics_Reward_Ad_Watch_Count, 0);
  Store().SetInt(Manager_Analytics::Key_Analytics_Reward_Ad_Watch_Count, count + 1);
  Store().Save();
  switch (count) {
    case 4:
      Manager_Analytics::LogEvent(std::string(AnalyticsDefines::Watch_Rewarded_Ad_Count_5));
      break;
    case 6:
      Manager_Analytics::LogEvent(std::string(AnalyticsDefines::Watch_Rewarded_Ad_Count_7));
      break;
    case 9:
      Manager_Analytics::LogEvent(std::string(AnalyticsDefines::Watch_Rewarded_Ad_Count_10));
      break;
    case 14:
      Manager_Analytics::LogEvent(std::string(AnalyticsDefines::Watch_Rewarded_Ad_Count_15));
      break;
    default:
      break;
  }
}

}  // namespace manager_analytics

void Manager_Analytics::LogEvent_ShowAdCompleted(const std::string& placement, float watchTime,
                                                 ShowAdsType adsType) {
  LogEvent(std::string(AnalyticsDefines::COMPLETE_AD),
           {{"ads_position", placement}, {"ads_type", rt::ToString(adsType)}});
  UserAdd("total_ad_num", 1);
  // Any type other than reward is added to the interstitial total.
  UserAdd(adsType == ShowAdsType::reward ? "reward_ad_num" : "inter_ad_num", 1);
  UserAdd("total_ad_time", watchTime);
  ProcessAdsWatchCount();
  ProcessRewardAdWatchCount();
}

void Manager_Analytics::LogEvent_AdValue(const AdRevenueInfo& adInfo) {
  LogEvent(std::string(AnalyticsDefines::AD_IMPRESSION_REVENUE),
           {{"value", adInfo.Revenue},
            {"currency", "USD"},
            {"precisionType", adInfo.RevenuePrecision},
            {"adNetwork", adInfo.NetworkName}});
}

void Manager_Analytics::LogEvent_tROAS(const AdRevenueInfo& adInfo) {
  float total = static_cast<float>(adInfo.Revenue) + Store().GetFloat("TaichiTroasCache", 0.0f);
  if (total >= 0.01f) {
    // Cast to double because LogEvent_Firebase would send a float as text.
    LogEvent(std::string(AnalyticsDefines::TOTAL_ADS_REVENUE_001),
             {{"value", static_cast<double>(total)}, {"currency", "USD"}});
    // The whole sum was reported, not just 0.01 of it, so no remainder is carried over.
    total = 0;
  }
  Store().SetFloat("TaichiTroasCache", total);
  LogAppEvent_Singular_tROAS(adInfo);
  // A plain running sum that is not reset here, unlike the two caches.
  Store().SetFloat("AdCashEarnings",
                   Store().GetFloat("AdCashEarnings", 0.0f) + static_cast<float>(adInfo.Revenue));
}

// The same gathering for the attribution service, with its own store key so that each sum is
// reported and reset independently. LogEvent_tROAS already calls it; a further call for the same
// ad would add its revenue again.
void Manager_Analytics::LogAppEvent_Singular_tROAS(const AdRevenueInfo& adInfo) {
  float singular =
      static_cast<float>(adInfo.Revenue) + Store().GetFloat("SingularRevenueCache", 0.0f);
  eng::Log::Info("[Singular] tROAS: " + FloatText(singular));
  if (singular >= 0.01f) {
    LogAppEvent_Singular(std::string(AnalyticsDefines::SINGULAR_PURCHASE),
                         AnalyticsParameters{{"revenue", singular}});
    singular = 0;
  }
  Store().SetFloat("SingularRevenueCache", singular);
}

// Logged for each impression with its own revenue, however small, unlike the gathered sums of
// LogEvent_tROAS.
void Manager_Analytics::LogEvent_Ad_Impression(const AdRevenueInfo& adInfo) {
  LogEvent("ad_impression", {{"ad_platform", "applovin"},
                             {"ad_source", adInfo.NetworkName},
                             {"ad_format", adInfo.AdFormat},
                             {"ad_unit_name", adInfo.AdUnitIdentifier},
                             {"value", adInfo.Revenue},
                             {"currency", "USD"},
                             {"precisionType", adInfo.RevenuePrecision},
                             {"adNetwork", adInfo.NetworkName}});
}

// Hands each ad's revenue directly to the attribution SDK, with no threshold and without telling
// the sink.
void Manager_Analytics::LogEvent_Singular_AdRevenue(const AdRevenueInfo& adInfo) {
  eng::Log::Info("[Singular] AdRevenue: " + FloatText(static_cast<float>(adInfo.Revenue)));
  eng::sdk::ConversionSdk::SendAdRevenue({"Applovin", "USD", adInfo.Revenue});
}

// The single entry for a paid impression, which feeds all four reports. Call it once per
// impression, since LogEvent_tROAS adds the revenue to stored sums and a repeat would count it
// twice.
void Manager_Analytics::LogAdRevenue(const AdRevenueInfo& adInfo) {
  LogEvent_AdValue(adInfo);
  LogEvent_tROAS(adInfo);
  LogEvent_Ad_Impression(adInfo);
  LogEvent_Singular_AdRevenue(adInfo);
}

}  // namespace Corvel::Plugins
