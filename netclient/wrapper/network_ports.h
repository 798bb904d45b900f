// What the network wrapper asks of the layers above it (client data, application start-up,
// the UI kit, the platform services), as small ports those layers fill at start-up and tests
// fill with fakes. The wrapper never includes their headers. An empty slot behaves as a
// client with no data, no popups shown (they complete at once) and no plug-ins.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/account_records.h"
#include "net/protocol/base_response.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Client::Network {

// The client data model's client information.
class IClientDataPort {
 public:
  virtual ~IClientDataPort() = default;
  // "" before sign-in.
  virtual std::string GetSessionKey() = 0;
  virtual void Reset() = 0;
  virtual Shared::GameType GetGameType() = 0;
  virtual std::string GetDeviceId() = 0;
  virtual void ApplyAlarms(const std::vector<Shared::Alarm_Ingame>& alarms) = 0;
  virtual void ApplyRedDots(const std::vector<Shared::RedDotInfo>& redDots) = 0;
  // The league reset time becomes now plus this many seconds.
  virtual void ApplyResetTime(int32_t nextMidnightRemainSec) = 0;
  virtual void ApplyServerSetting(const rt::Ref<Shared::Values_Server_Setting>& values) = 0;
  // A new device-information record for the sign-in calls, built when asked.
  virtual rt::Ref<Shared::DeviceInfo> GetDeviceInfo() { return rt::New<Shared::DeviceInfo>(); }
};

// Application start-up: its state machine's requests and its clock.
class IAppStatePort {
 public:
  virtual ~IAppStatePort() = default;
  virtual void Relogin() = 0;
  virtual void Restart() = 0;
  virtual void ApplicationQuit() = 0;
  virtual std::string ActiveSceneName() = 0;
  virtual void SetMidnightRemainSec(int32_t seconds) = 0;
  virtual void SetTimeStamp(const rt::DateTime& utc, const rt::DateTime& pst) = 0;
  // The miscellaneous settings' colour of outgoing-request log lines.
  virtual eng::Color SendColor() = 0;
};

enum class IndicatorOption : int32_t { Default = 1, Clean = 2, Dim = 3 };

struct MessageBox {
  MessageBox(std::string title, std::string text, std::string button = {})
      : titleKey(std::move(title)), message(std::move(text)), buttonKey(std::move(button)) {}

  std::string titleKey;
  // The text shown (already localised).
  std::string message;
  // For the error box of a server error code: the code, whose message the UI kit shows.
  int32_t errorCode = 0;
  // Key of the one button; "" for the box's own.
  std::string buttonKey;
  bool closeButton = true;
  // The OK button opens the application's store page.
  bool forceUpdateTip = false;
};

// The UI kit: message boxes (awaited until answered) and the touch-blocking indicator.
class IUiKitPort {
 public:
  virtual ~IUiKitPort() = default;
  virtual eng::task::Task<void> ShowMessageBox(MessageBox box) = 0;
  // An indicator entry's id; Remove takes exactly that entry away.
  virtual int AddIndicator(IndicatorOption option, std::string caller) = 0;
  virtual void RemoveIndicator(int id) = 0;
};

// The platform services' crash-report plug-in.
class IPluginsPort {
 public:
  virtual ~IPluginsPort() = default;
  virtual void SetCustomKey(std::string key, std::string value) = 0;
  virtual void LogException(const std::exception& failure) = 0;
  virtual void SetUserId(std::string id) = 0;
  // The attribution plug-in's device identifier; "" without the plug-in.
  virtual std::string GetDeviceID() = 0;
  // Asks the platform for the advertising identifier; answered later on the main thread.
  virtual void RequestAdvertisingId(std::function<void(std::string)> answer) = 0;
  // The sign-in calls' pre-step: asks the notification plug-in for a push token when it holds
  // none; completes at once otherwise (and without plug-ins).
  virtual eng::task::Task<void> CreatePushToken() { return eng::task::CompletedTask(); }
  // The notification plug-in's push token; "" without one.
  virtual std::string GetPushToken() { return {}; }
  // The attribution text of the last app open; "" without the attribution plug-in.
  virtual std::string GetLastAppOpenAttribution() { return {}; }
};

class NetworkPorts {
 public:
  NetworkPorts() = delete;
  static void SetClientData(std::shared_ptr<IClientDataPort> port);
  static void SetAppState(std::shared_ptr<IAppStatePort> port);
  static void SetUiKit(std::shared_ptr<IUiKitPort> port);
  static void SetPlugins(std::shared_ptr<IPluginsPort> port);
  // Empty pointers when not set.
  static std::shared_ptr<IClientDataPort> ClientData();
  static std::shared_ptr<IAppStatePort> AppState();
  static std::shared_ptr<IUiKitPort> UiKit();
  static std::shared_ptr<IPluginsPort> Plugins();

  // Conveniences over the slots with their empty-slot meanings.
  static std::string SessionKey();
  static Shared::GameType GameType();
  static eng::task::Task<void> ShowMessageBox(MessageBox box);
  static void SetCustomKey(std::string key, std::string value);
};

// One indicator entry held while it lives (none for an empty slot).
class IndicatorEntry {
 public:
  IndicatorEntry(IndicatorOption option, std::string caller);
  ~IndicatorEntry();
  IndicatorEntry(const IndicatorEntry&) = delete;
  IndicatorEntry& operator=(const IndicatorEntry&) = delete;

 private:
  std::shared_ptr<IUiKitPort> ui_;
  int id_ = 0;
};

}  // namespace Corvel::Client::Network
