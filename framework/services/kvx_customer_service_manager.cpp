/*
 * Collects support metadata as key and getter pairs, relays support counts and session events, and
 * builds the support e-mail. Registration stores the getters without running them; GetCurrMetaData
 * and ComposeCustomerServiceEmail run them and skip a pair whose getter throws. Count and
 * session-end listeners wait in lists that are emptied when raised, whereas the event handler
 * stays set from one event to the next.
 */
#include "framework/services/kvx_customer_service_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/engine_version.h"
#include "engine/platform/platform_types.h"
#include "engine/platform/screen.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "engine/runtime/number_parse.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/base/kvx_user_device_info.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/core/util/kvx_util_screen.h"
#include "framework/services/kvx_networking_manager.h"

namespace KVX {

namespace kvx_customer_service_manager_detail {

// A field of an Android build class; "" where there is no Android side.
std::string BuildField(std::string_view className, std::string_view field) {
  try {
    // The field's type is known only at run time: BRAND is text, while SDK_INT is an integer, so
    // 34 becomes "34". A value of another type gives an empty text.
    const eng::JavaValue value = eng::AndroidJavaClass(className).GetStatic<eng::JavaValue>(field);
    if (const auto* text = std::get_if<std::string>(&value.storage())) return *text;
    if (const auto* number = std::get_if<int32_t>(&value.storage())) return std::to_string(*number);
    return std::string();
  } catch (const std::exception&) {
    return std::string();
  }
}

// The getter's text; "" where the Android side it asks is missing.
std::string OrEmpty(const std::function<std::string()>& getter) {
  try {
    return getter();
  } catch (const std::exception&) {
    return std::string();
  }
}

std::string N2(double value) {
  return rt::Format(rt::Culture::Current(), "{0:N2}", value);
}

std::string DateText(rt::DateTime value) {
  return value.ToString();
}

}  // namespace kvx_customer_service_manager_detail

void KVXCustomerServiceManager::OnCreate() {
  KVXSingletonManagerBehaviour<KVXCustomerServiceManager>::OnCreate();
  RegisterDefaultMetaData();
}

// Call it once per manager: RegisterMetaData does not look for existing keys, so a second call
// would put every default line in the e-mail twice.
void KVXCustomerServiceManager::RegisterDefaultMetaData() {
  namespace d = kvx_customer_service_manager_detail;
  // The getters below capture nothing from the manager, so a pair taken from metaData() does not
  // depend on the manager staying alive.
  const auto pair = [](std::string key, std::function<std::string()> getter) {
    return std::make_shared<MetaDataPair>(std::move(key), std::move(getter));
  };
  // Density is relative to Android's 160 dpi baseline: a 480 dpi screen gives 480 / 160.0 = 3,
  // written with two decimals in the current culture's number format.
  RegisterMetaData({
      pair("Device Orientation", [] { return eng::ToString(eng::Screen::orientation()); }),
      pair("Screen Resolution",
           [] {
             return std::to_string(eng::Screen::width()) + " x " +
                    std::to_string(eng::Screen::height());
           }),
      pair("CPU Architecture", [] { return KVXUtil::GetCPUArchitecture(); }),
      pair("Screen DPI", [] { return d::N2(KVXUtil::GetScreenDPI()); }),
      pair("Density", [] { return d::N2(KVXUtil::GetScreenDPI() / 160.0); }),
      pair("Screen Size (Inches)", [] { return d::N2(KVXUtil::GetScreenDiagonal()); }),
  });
  RegisterMetaData({
      pair("System Language", [] { return eng::ToString(eng::Application::systemLanguage()); }),
      pair("System Time", [] { return d::DateText(KVXDateTime::Now()); }),
      pair("Country Code",
           [] {
             // Catching here keeps the key with an empty value; an exception that left the getter
             // would make the readers drop the whole pair.
             try {
               return KVXUtil::GetCountryCode(false).Value();
             } catch (const std::exception&) {
               return std::string();  // no Android side to ask
             }
           }),
      pair("Device Model", [] { return d::OrEmpty([] { return KVXUtil::GetDeviceModel(); }); }),
      pair("Brand", [] { return d::BuildField("android.os.Build", "BRAND"); }),
      pair("Device", [] { return d::BuildField("android.os.Build", "DEVICE"); }),
      pair("Android Version", [] { return eng::DeviceInfo::operatingSystem(); }),
      pair("Android SDK", [] { return d::BuildField("android.os.Build$VERSION", "SDK_INT"); }),
      pair("Don't Keep Activities",
           [] {
             return d::OrEmpty(
                 [] { return std::string(KVXUtil::IsDontKeepActivitiesEnabled() ? "Yes" : "No"); });
           }),
      // Only while the player lets the advertising id be used.
      pair("GAID",
           [] {
             // Tested at each read rather than at registration, so the value follows the state at
             // that moment. The key stays listed with an empty value while the id is withheld.
             if (!KVXUserDeviceInfo::adInfoReady() || KVXUserDeviceInfo::deviceLatEnabled())
               return std::string();
             return KVXUserDeviceInfo::deviceAdvertisingId().Value();
           }),
      pair("GID",
           [] {
             try {
               return KVXUserDeviceInfo::GetAndroidID();
             } catch (const std::exception&) {
               return std::string();  // no Android side to ask
             }
           }),
      pair("Manufacturer", [] { return d::BuildField("android.os.Build", "MANUFACTURER"); }),
  });
  RegisterMetaData({
      pair("App Version Full", [] { return KVXUtil::versionFull(); }),
      pair("App Identifier", [] { return eng::Application::identifier(); }),
      pair(std::string(eng::kEngineName) + " Version",
           [] { return std::string(eng::kEngineVersion); }),
      pair("Install Date", [] { return d::DateText(KVXAppSessionInfo::freshInstallDateTime); }),
      pair("Game Last Ran Date",
           [] { return d::DateText(KVXAppSessionInfo::gameLastRanDateTime); }),
      pair("Store", [] { return std::string("Google"); }),
  });
}

void KVXCustomerServiceManager::RegisterMetaData(const MetaDataList& argMetaDataToAdd) {
  // Null pairs are dropped here and in UpdateMetaData because the code that reads or sorts
  // metaData_ dereferences its entries unchecked.
  for (const auto& pair : argMetaDataToAdd)
    if (pair) metaData_.push_back(pair);
}

void KVXCustomerServiceManager::UpdateMetaData(const MetaDataList& argMetaDataToAdd) {
  for (const auto& pair : argMetaDataToAdd) UpdateMetaData(pair);
}

void KVXCustomerServiceManager::UpdateMetaData(
    const std::shared_ptr<MetaDataPair>& argMetaDataToUpdate) {
  if (!argMetaDataToUpdate) return;
  // Values are texts computed afresh on each read, so a pair with the same key always counts as
  // holding another value: the first such pair is replaced and the new one goes to the end.
  for (auto it = metaData_.begin(); it != metaData_.end(); ++it) {
    // Only the first match goes: with keys A, B, A, updating A leaves B, the second A and the new
    // A. GetCurrMetaData then reports the new one, as the last duplicate wins.
    if ((*it)->Key() != argMetaDataToUpdate->Key()) continue;
    metaData_.erase(it);
    break;
  }
  metaData_.push_back(argMetaDataToUpdate);
}

std::map<std::string, std::string> KVXCustomerServiceManager::GetCurrMetaData() const {
  std::map<std::string, std::string> values;
  for (const auto& pair : metaData_) {
    try {
      // The right side of the assignment is evaluated first, so a getter that throws adds no empty
      // entry, and a value stored by an earlier duplicate stays.
      values[pair->Key()] = pair->Value();
    } catch (const std::exception& ex) {
      KVXLogger::LogException(ex);
    }
  }
  return values;
}

std::vector<std::string> KVXCustomerServiceManager::TagInformation() const {
  std::vector<std::string> tags = {"android"};
  // The limit is elapsed time, inclusive: an install at 10:00 on the 1st keeps the tag through
  // 10:00 on the 8th. An install date later than the clock gives a negative span and is tagged
  // too.
  if (freshInstallDateTime.Ticks() != 0 &&
      (KVXDateTime::Now() - freshInstallDateTime).TotalDays() <= 7.0)
    tags.push_back("new user");
  return tags;
}

bool KVXCustomerServiceManager::RaiseNotificationCountFetched(int32_t argCount) {
  // Turns false once the manager is destroyed, which lets the loop notice without touching a
  // member.
  eng::ObjPtr<KVXCustomerServiceManager> self(this);
  // Moving the list out makes the listeners one-shot and keeps the loop valid: a listener that
  // registers another one appends to the member, not to the vector being walked, and the new one
  // waits for the next raise.
  auto listeners = std::move(onNotificationCountFetched_);
  // A moved-from vector has an unspecified content, so it is emptied explicitly.
  onNotificationCountFetched_.clear();
  for (auto& listener : listeners) {
    listener(argCount);
    if (!self) return false;
  }
  return true;
}

// The listener is queued before the count is raised, so it runs before this call returns, together
// with any others still waiting. The event handler is told as well.
void KVXCustomerServiceManager::GetUnreadMessagesCount(std::function<void(int32_t)> argOnFetched) {
  if (argOnFetched) onNotificationCountFetched_.push_back(std::move(argOnFetched));
  didReceiveUnreadMessagesCount("0");
}

void KVXCustomerServiceManager::didReceiveUnreadMessagesCount(const std::string& argCount) {
  int32_t count = 0;
  // Text that does not parse counts as 0, so waiting listeners still get an answer.
  if (!rt::TryParse(argCount, rt::NumberStyles::Integer, rt::Culture::Invariant(), count))
    count = 0;
  // Stops when a listener destroyed the manager, since the next line reads a member.
  if (!RaiseNotificationCountFetched(count)) return;
  if (customerServiceEventHandler)
    customerServiceEventHandler->HandleOnUnreadMessageCountFetched(count);
}

// Reaches the one-shot listeners only; the text form above also informs the event handler.
void KVXCustomerServiceManager::DidReceiveUnreadMessagesCount(int32_t argCount) {
  RaiseNotificationCountFetched(argCount);
}

void KVXCustomerServiceManager::didReceiveInAppNotificationCount(const std::string& count) {
  // Parsed before the handler is checked, so malformed text throws even when no handler is set,
  // and the handler is not called.
  int32_t parsed = rt::Parse<int32_t>(count, rt::Culture::Invariant());
  if (customerServiceEventHandler)
    customerServiceEventHandler->HandleOnCustomerServiceResponseReceived(parsed);
}

void KVXCustomerServiceManager::DidReceiveInAppNotificationCount(int32_t argCount) {
  if (customerServiceEventHandler)
    customerServiceEventHandler->HandleOnCustomerServiceResponseReceived(argCount);
}

void KVXCustomerServiceManager::helpshiftSessionBegan() {
  // The handler is a plain pointer that the manager does not own: it must outlive its use here or
  // be cleared with SetEventHandler(nullptr).
  if (customerServiceEventHandler) customerServiceEventHandler->HandleCustomerServiceSessionBegan();
}

void KVXCustomerServiceManager::AddHelpshiftSessionEndedListener(
    std::function<void()> argOnSessionEnded) {
  if (argOnSessionEnded) onHelpshiftSessionEnded_.push_back(std::move(argOnSessionEnded));
}

void KVXCustomerServiceManager::HelpshiftSessionEndedCB() {
  eng::ObjPtr<KVXCustomerServiceManager> self(this);
  // Taken out of the member as in RaiseNotificationCountFetched, so a listener added during the
  // raise waits for the next session end.
  auto listeners = std::move(onHelpshiftSessionEnded_);
  onHelpshiftSessionEnded_.clear();
  for (auto& listener : listeners) {
    listener();
    if (!self) return;
  }
}

void KVXCustomerServiceManager::ComposeCustomerServiceEmail() {
  std::string subject = KVXNetworkingManager::UrlEncode(productName + " Support");
  // Sorts the stored list itself, so metaData() has the new order afterwards. Stability matters:
  // duplicates keep their registration order, and the last one still wins in GetCurrMetaData. Keys
  // compare by character code, which puts "GID" before "Game Last Ran Date".
  std::stable_sort(metaData_.begin(), metaData_.end(),
                   [](const auto& a, const auto& b) { return a->Key() < b->Key(); });
  std::string body;
  for (const auto& pair : metaData_) {
    std::string value;
    try {
      value = pair->Value();
    } catch (const std::exception& ex) {
      KVXLogger::LogException(ex);
      // Drops the whole line, key included, and goes on with the remaining pairs.
      continue;
    }
    body += pair->Key() + " : " + value + "\n";
  }
  // Each part is encoded by itself, so an "&" or a line break inside a value stays in the body and
  // does not end it, while the separators of the link remain literal.
  eng::Application::OpenURL("mailto:" + KVXNetworkingManager::UrlEncode(supportEmailAddress) +
                            "?subject=" + subject +
                            "&body=" + KVXNetworkingManager::UrlEncode(body));
}

}  // namespace KVX
