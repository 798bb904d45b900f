// One consent check against a consent-management service, bounded by a time-out, with the
// service's callbacks brought onto the main thread.
//
// CheckConsentManagement calls its completion exactly once: at once when there is no
// configuration or no internet; else at the first per-frame callback after the service
// reports consent given, or on the first frame whose counted time has reached 5 s. The
// service may call back from any thread: its callbacks only clear the time-out flag and
// queue the completion on the shared main-thread queue, which every handler's per-frame
// callback drains.
//
// The queue is drained one action at a time: each is taken off under the lock and run outside
// it, until the queue is empty, so an action that queues another runs it in the same pass. A
// completion that destroys its handler ends that handler's frame step.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/delegate.h"
#include "engine/runtime/nullable.h"
#include "framework/core/base/kvx_platform_scheme_strings.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/ui/widgets/kvx_loading_screen_ports.h"

namespace Libraries::ConsentManagement {

class ConsentManagementConfig {
 public:
  virtual ~ConsentManagementConfig() = default;
  // None for a missing, empty or blank text; otherwise the text without surrounding blanks.
  static std::optional<std::string> SanitizeInputString(const std::optional<std::string>& text);
};

class ConsentManagementHandler : public KVX::KVXIConsentManagement {
 public:
  static constexpr float CONSENT_CHECK_TIMEOUT = 5.0f;
  using Action = rt::Delegate<void()>;

  void CheckConsentManagement(Action argOnComplete) override;
  // Queues the action for the next per-frame callback of any handler (any thread).
  static void ExecuteOnMainThread(Action action);
  void OnConsentCheckComplete();

  float timeSinceConsentCheckStarted() const { return timeSinceConsentCheckStarted_; }
  bool timedOut() const { return timedOut_; }

 protected:
  void Update() override;

  virtual void Initialize(std::shared_ptr<const ConsentManagementConfig> config,
                          Action onInitialized, Action onConsentGiven) = 0;
  virtual std::shared_ptr<const ConsentManagementConfig> GetConfig() = 0;
  virtual void Log(const std::string& format, const std::vector<std::string>& args) = 0;
  virtual void HandleAdParamsReady() = 0;

 private:
  // Runs the queued actions; false when one of them destroyed this handler.
  bool DrainMainThreadQueue();

  float timeSinceConsentCheckStarted_ = 0.0f;
  Action onConsentCheckComplete_;
  // Written by the service's callbacks, possibly on another thread.
  std::shared_ptr<std::atomic<bool>> checkForTimeout_ = std::make_shared<std::atomic<bool>>(false);
  bool timedOut_ = false;
};

}  // namespace Libraries::ConsentManagement

namespace KVX::ConsentManagement {

// The framework's handler: no outside service; it reports the service initialised and consent
// given at once, so a check completes at the first per-frame callback after it starts. Its
// settings and the analytics schemes are references to built-in assets, loaded on first use.
class KVXConsentManagementHandler
    : public eng::Cloneable<KVXConsentManagementHandler,
                            Libraries::ConsentManagement::ConsentManagementHandler> {
 public:
  // The consent service's settings asset (a DidomiConfig) and the analytics database and
  // table names (KVXPlatformSchemeStrings assets), set in the scene.
  KVXStringBackedAsset consentConfigReference;
  KVXStringBackedAsset treasureDataDatabaseSchemes;
  KVXStringBackedAsset treasureDataTableSchemes;
  // The settings once loaded (none: every check completes at once; a missing asset is tried
  // again at the next call).
  std::shared_ptr<const Libraries::ConsentManagement::ConsentManagementConfig> consentConfig;
  std::shared_ptr<const KVXPlatformSchemeStrings> treasureDataDatabaseConfig;
  std::shared_ptr<const KVXPlatformSchemeStrings> treasureDataTableConfig;

  // The running platform's value of each scheme asset, loaded once; none without the asset.
  rt::NStr GetTreasureDataDatabaseString();
  rt::NStr GetTreasureDataTableString();

 protected:
  void Initialize(
      std::shared_ptr<const Libraries::ConsentManagement::ConsentManagementConfig> config,
      Action onInitialized, Action onConsentGiven) override;
  std::shared_ptr<const Libraries::ConsentManagement::ConsentManagementConfig> GetConfig() override;
  void Log(const std::string&, const std::vector<std::string>&) override {}
  void HandleAdParamsReady() override {}
};

// The notice experiment: every player is in the bucket that is shown the notice.
class KVXConsentNoticeABTest {
 public:
  static constexpr const char* BUCKET_A_ID = "DidomiOff";
  static constexpr const char* BUCKET_B_ID = "DidomiOn";
  static std::string GetBucket() { return BUCKET_B_ID; }
  static bool IsUserInShowNoticeBucket() { return GetBucket() == BUCKET_B_ID; }
};

// The notice's analytics: nothing is sent and nothing is kept.
class KVXConsentNoticeAnalytics {
 public:
  static void LogEvent(const std::string& /*databaseName*/, const std::string& /*tableName*/,
                       const std::string& /*eventName*/,
                       const std::map<std::string, std::string>& /*parameters*/) {}
  static void PurgeSavedData() {}
};

}  // namespace KVX::ConsentManagement
