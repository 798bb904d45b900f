// The current time by the time service's clock: fetched once, then extrapolated with the
// engine's real-time clock, so that time-limited features do not trust a device clock the
// player can change. The service answers with the Unix time in seconds between "<string>"
// and "</string>".
//
// An application whose own server already tells it the time installs that clock as the known
// server time (SetKnownServerTime): a manager that starts while it knows a time takes it
// instead of asking the time service; later stamps reach it through SetServerTime.
// rt::StaticReset empties the slot.
//
// Callbacks may destroy the manager: nothing of it is touched after they run. Main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/runtime/date_time.h"
#include "framework/core/base/kvx_platform_scheme_strings.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/services/kvx_i_time_provider.h"

namespace KVX::Networking {
class KVXRESTRequest;
struct KVXRESTResponse;
}  // namespace KVX::Networking

namespace KVX {

class KVXServerTimeManager : public KVXSingletonManagerBehaviour<KVXServerTimeManager>,
                             public KVXITimeProvider {
 public:
  using TimeRequestCompleted = std::function<void(rt::DateTime serverTime, bool requestSucceeded)>;

  KVXPlatformSchemeStrings baseURL;
  KVXPlatformSchemeStrings getTimeURL;
  // Local time of the last successful fetch; the zero date-time until the first one.
  rt::DateTime serverTime;
  // The real-time clock when serverTime arrived.
  float lastServerRequestTime = 0.0f;

  // The application's server time when it knows one (nullopt until it does).
  using KnownServerTime = std::function<std::optional<rt::DateTime>()>;
  static void SetKnownServerTime(KnownServerTime source);

  void Start() override;
  void DoUpdate(KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  // The device's local time before any successful fetch; after one, the fetched instant plus
  // the real time elapsed since.
  rt::DateTime currentTime() const override;
  // Takes a server time known now (the app core's, from its last server response, or a
  // test's): currentTime runs on from it with the real-time clock.
  void SetServerTime(const rt::DateTime& argServerTime);
  bool hasEverReceivedServerTime() const { return serverTime != rt::DateTime(); }
  bool lastRequestSucceeded() const { return lastRequestSucceeded_; }

  void FetchLatestTimeIfNeeded();
  void FetchLatestTime(TimeRequestCompleted callback = nullptr);
  std::shared_ptr<Networking::KVXRESTRequest> GetCurrentTimeAsynch(
      std::function<void(const Networking::KVXRESTResponse&)> argCB);
  // At once with (serverTime, true) after a successful fetch; otherwise after a fetch, with
  // (serverTime, true) or (the zero date-time, false).
  void PerformTimeDependentAction(TimeRequestCompleted actionToPerform);

 private:
  void HandleTimeResponse(const Networking::KVXRESTResponse& response);

  bool lastRequestSucceeded_ = false;
};

}  // namespace KVX
