// The framework's front to the customer-support service: the support metadata, kept as named
// values computed whenever they are read; the unread-message count and the support-session
// events, raised to one-shot listeners and to the app's event handler; and the support e-mail
// that lists the metadata. The support SDK itself is not connected in this build: FAQs and
// contact do nothing and the unread count is always 0; a connected SDK calls the did... and
// session operations from its callbacks.
//
// The metadata holds the advertising id ("GAID", only while limit ad tracking is off) and the
// Android id ("GID"): they leave the device only in the support e-mail the player sends, and
// are never logged.
//
// Listeners and the event handler may destroy the manager; the raise then stops.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/version.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/collections/kvx_dynamic_key_value_pair.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/services/kvx_helpshift_config.h"

namespace KVX {

class KVXICustomerServiceEventHandler {
 public:
  virtual ~KVXICustomerServiceEventHandler() = default;
  virtual void HandleOnCustomerServiceResponseReceived(int32_t argCountResponsesReceived) = 0;
  virtual void HandleOnUnreadMessageCountFetched(int32_t argUnreadResponses) = 0;
  virtual void HandleCustomerServiceSessionBegan() = 0;
};

class KVXCustomerServiceManager : public KVXSingletonManagerBehaviour<KVXCustomerServiceManager> {
 public:
  // The metadata values are the texts the support service shows.
  using MetaDataPair = KVXDynamicKeyValuePair<std::string, std::string>;
  using MetaDataList = std::vector<std::shared_ptr<MetaDataPair>>;

  static constexpr const char* HELPSHIFT_ENABLE_CONTACT_US = "enableContactUs";
  static constexpr const char* HELPSHIFT_CONTACT_US_ALWAYS = "ALWAYS";
  static constexpr const char* HELPSHIFT_CONTACT_US_AFTER_FAQ = "AFTER_VIEWING_FAQS";
  static constexpr const char* HELPSHIFT_CONTACT_US_AFTER_MARK_ANSWER_UNHELPFUL =
      "AFTER_MARKING_ANSWER_UNHELPFUL";
  static constexpr const char* HELPSHIFT_CONTACT_US_NEVER = "NEVER";
  static constexpr const char* HELPSHIFT_HSCUSTOMMETADATAKEY = "customMetadata";
  static constexpr const char* HELPSHIFT_TAGS_KEY = "tags";
  // The oldest systems the support service runs on.
  static constexpr int32_t HELPSHIFT_MIN_ANDROID_SDK_VERSION = 24;
  static inline const rt::Version HELPSHIFT_MIN_IOS_VERSION{13, 0};

  // Registers the device's and the app's metadata as the manager is created, before the app's
  // subclass adds its own.
  void OnCreate() override;
  // Appends the device's and the app's metadata (hardware, then OS, then app), read whenever
  // the metadata is read.
  void RegisterDefaultMetaData();

  void DoUpdate(KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  void RegisterMetaData(const MetaDataList& argMetaDataToAdd);
  void UpdateMetaData(const MetaDataList& argMetaDataToAdd);
  void UpdateMetaData(const std::shared_ptr<MetaDataPair>& argMetaDataToUpdate);
  // Key to value read now, later duplicates winning; a getter that throws is logged and left out.
  std::map<std::string, std::string> GetCurrMetaData() const;
  const MetaDataList& metaData() const { return metaData_; }

  void SetEventHandler(KVXICustomerServiceEventHandler* argEventHandler) {
    customerServiceEventHandler = argEventHandler;
  }
  KVXICustomerServiceEventHandler* customerServiceEventHandler = nullptr;

  virtual std::vector<std::string> TagInformation() const;
  virtual std::string GetSupportURL() const { return supportURL; }
  virtual std::map<std::string, std::string> GetHelpshiftCustomMetaData() const {
    return GetHelpshiftConfigurationValues();
  }
  std::map<std::string, std::string> GetHelpshiftConfigurationValues() const {
    return {{HELPSHIFT_ENABLE_CONTACT_US, HELPSHIFT_CONTACT_US_ALWAYS}};
  }
  static bool DeviceMeetsOSRequirements() { return true; }

  void InitializeHelpshift() {}
  void ShowFaqs() {}
  void ShowFaqSection(const std::string&) {}
  void ShowFaqPage(const std::string&) {}
  void ContactUs() {}
  // Answers at once: no reply waits while the support service is not connected.
  virtual void IsCustomerServiceResponseWaiting(const std::function<void(bool)>& callback) {
    if (callback) callback(false);
  }

  void GetUnreadMessagesCount(std::function<void(int32_t)> argOnFetched);
  // The service's answers.
  void didReceiveUnreadMessagesCount(const std::string& argCount);
  void DidReceiveUnreadMessagesCount(int32_t argCount);
  // Throws rt::FormatException for text that is not a number.
  void didReceiveInAppNotificationCount(const std::string& count);
  void DidReceiveInAppNotificationCount(int32_t argCount);
  void helpshiftSessionBegan();
  void AddHelpshiftSessionEndedListener(std::function<void()> argOnSessionEnded);
  void HelpshiftSessionEndedCB();

  // Opens "mailto:" the (percent-encoded) support address with the subject "{0} Support" and one
  // line
  // "{0} : {1}" per metadata pair, sorted by key.
  void ComposeCustomerServiceEmail();

  // Deployment configuration.
  CustomerService::KVXHelpshiftConfig config;
  std::string productName;
  std::string supportEmailAddress;
  std::string supportURL;
  // The first-install date the "new user" tag is measured from (zero: not known).
  rt::DateTime freshInstallDateTime;

 private:
  // Raises the unread count to the one-shot listeners; false when a listener destroyed this.
  bool RaiseNotificationCountFetched(int32_t argCount);

  MetaDataList metaData_;
  std::vector<std::function<void(int32_t)>> onNotificationCountFetched_;
  std::vector<std::function<void()>> onHelpshiftSessionEnded_;
};

}  // namespace KVX
