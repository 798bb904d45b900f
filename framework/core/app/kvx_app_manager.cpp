#include "framework/core/app/kvx_app_manager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "engine/assets/asset_registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/app/kvx_android_platform.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/extensions/delegate_extensions.h"
#include "framework/core/kvx_input_manager.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_player_prefs.h"
#include "framework/core/storage/kvx_save_load_chain.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/core/util/kvx_util_files.h"

namespace KVX {

namespace kvx_app_manager_detail {

struct Settings {
  bool debug = false;
  KVXEnvType env = KVXEnvType::Local;
  std::string makerWebDomain{KVXAppManager::DEFAULT_MAKER_WEB_DOMAIN};
  std::string makerWebsiteUrl{KVXAppManager::DEFAULT_MAKER_WEBSITE_URL};
  std::string makerFacebookUrl{KVXAppManager::DEFAULT_MAKER_FACEBOOK_URL};
};

Settings& Get() {
  static Settings settings;
  static const bool registered = rt::StaticReset::Register([] { settings = Settings(); });
  (void)registered;
  return settings;
}

bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool IsSchemeChar(char c) {
  return IsAsciiAlnum(c) || c == '+' || c == '.' || c == '-';
}
bool IsHostChar(char c) {
  return IsAsciiAlnum(c) || c == '.' || c == '-';
}

// A scheme (a letter or digit, then scheme characters) running straight into "://" + what.
// Only the start is tested, so "myapp://launch?x=1" passes; a link that merely carries
// "://launch" later on (an https link with it in its query) does not.
bool SchemeRunsInto(std::string_view url, std::string_view what) {
  if (url.empty() || !IsAsciiAlnum(url[0])) return false;
  std::size_t i = 1;
  while (i < url.size() && IsSchemeChar(url[i])) ++i;
  return url.substr(i).starts_with(std::string("://") + std::string(what));
}

// An https link, with a path, to the domain or one of its subdomains, as the browser and the
// HTTP stack both read its host (eng::ReadLink: no user-info, backslash or encoded host).
bool IsMakerHttpsUrl(std::string_view url, std::string_view domain) {
  constexpr std::string_view kPrefix = "https://";
  if (domain.empty() || !url.starts_with(kPrefix)) return false;
  if (url.substr(kPrefix.size()).find('/') == std::string_view::npos) return false;
  const std::optional<eng::LinkAddress> address = eng::ReadLink(url);
  if (!address || address->scheme != "https") return false;
  const std::string_view host = address->host;
  if (!std::all_of(host.begin(), host.end(), IsHostChar)) return false;
  if (host == domain) return true;
  return host.size() > domain.size() + 1 && host.ends_with(domain) &&
         host[host.size() - domain.size() - 1] == '.';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Web form decoding: "+" is a space and %XX a byte; a malformed escape stays as written.
std::string FormDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Calls step on each framework manager, in slot order. A manager's step may destroy the app
// manager (a log-out, a scene change): the chain then ends with it, and false is returned.
template <class Step>
bool StepManagers(const eng::Object* appManager, const Step& step) {
  const eng::ObjPtr<const eng::Object> self(appManager);
  for (int slot = 0; slot < KVXFrameworkManagerSlots::SLOT_COUNT; ++slot) {
    if (KVXIUpdatable* manager = KVXFrameworkManagerSlots::Get(static_cast<KVXManagerSlot>(slot))) {
      step(*manager);
      if (!self.IsAlive()) return false;
    }
  }
  return true;
}

}  // namespace kvx_app_manager_detail

const std::string& KVXAppManager::makerWebDomain() {
  return kvx_app_manager_detail::Get().makerWebDomain;
}
void KVXAppManager::SetMakerWebDomain(std::string value) {
  kvx_app_manager_detail::Get().makerWebDomain = std::move(value);
}
const std::string& KVXAppManager::makerWebsiteUrl() {
  return kvx_app_manager_detail::Get().makerWebsiteUrl;
}
void KVXAppManager::SetMakerWebsiteUrl(std::string value) {
  kvx_app_manager_detail::Get().makerWebsiteUrl = std::move(value);
}
const std::string& KVXAppManager::makerFacebookUrl() {
  return kvx_app_manager_detail::Get().makerFacebookUrl;
}
void KVXAppManager::SetMakerFacebookUrl(std::string value) {
  kvx_app_manager_detail::Get().makerFacebookUrl = std::move(value);
}
bool KVXAppManager::DEBUG() {
  return kvx_app_manager_detail::Get().debug;
}
void KVXAppManager::SetDEBUG(bool value) {
  kvx_app_manager_detail::Get().debug = value;
}
KVXEnvType KVXAppManager::ENV() {
  return kvx_app_manager_detail::Get().env;
}
void KVXAppManager::SetENV(KVXEnvType value) {
  kvx_app_manager_detail::Get().env = value;
}

const char* KVXAppManager::EnvName(KVXEnvType value) {
  switch (value) {
    case KVXEnvType::Local:
      return "Local";
    case KVXEnvType::Dev:
      return "Dev";
    case KVXEnvType::Test:
      return "Test";
    case KVXEnvType::Stage:
      return "Stage";
    case KVXEnvType::Prod:
      return "Prod";
  }
  return "";
}

KVXAppManager::KVXAppManager() = default;

void KVXAppManager::SetDebugTimeScale(float value) {
  _debugTimeScale = value;
  eng::Time::SetTimeScale(value);
}

void KVXAppManager::OnCreate() {
  KVXSingletonBehaviour::OnCreate();
  _frameRateLimiter = std::make_unique<KVXFrameRateLimiter>(nullptr);
  cachedDateTimeForFrame_ = KVXDateTime::Now();
}

void KVXAppManager::Start() {
  const std::string& launchUrl = eng::Application::absoluteURL();
  if (!launchUrl.empty()) OnDeepLinkActivated(launchUrl);
  eng::Application::deepLinkActivated() += rt::Bind(this, &KVXAppManager::OnDeepLinkActivated);
  deepLinkSubscribed = true;
  if (KVXTimerManager* timers = KVXTimerManager::instance().Get()) {
    // Bound to this object, so that the timer is cancelled when it is destroyed first.
    timers->StartFrameTimer(2, rt::Bind(this, &KVXAppManager::OnLaunchFramesPassed));
  }
}

void KVXAppManager::OnLaunchFramesPassed(KVXTimerBase*) {
  if (IsCreated()) HandleLaunchFromNotification();
}

void KVXAppManager::OnDestroy() {
  if (deepLinkSubscribed) {
    eng::Application::deepLinkActivated() -= rt::Bind(this, &KVXAppManager::OnDeepLinkActivated);
    deepLinkSubscribed = false;
  }
}

void KVXAppManager::Update() {
  if (!eng::Application::isPlaying()) return;
  float realStep = eng::Time::UnscaledDeltaTime();
  float gameStep = std::min(realStep, MAX_GAME_STEP_SECONDS);
  if (DEBUG()) {
    eng::Time::SetTimeScale(_debugTimeScale);
    realStep *= _debugTimeScale;
    gameStep *= _debugTimeScale;
  }
  if (!haveSystemChecksBeenCompleted) {
    if (doSystemsNeedToBeChecked) {
      try {
        DoSystemChecks();
        doSystemsNeedToBeChecked = false;
      } catch (const std::exception& failure) {
        KVXLogger::LogExceptionWithDetails(
            "DoSystemChecksFailed", "There was an exception in DoSystemChecks", failure, true);
      }
    }
    return;
  }
  // The steps below call out to managers and listeners, which may destroy this app manager.
  const eng::ObjPtr<const eng::Object> self(this);
  if (!hasDoFirstUpdateBeenCalled) {
    try {
      DoFirstUpdate();
    } catch (const std::exception& failure) {
      KVXLogger::LogExceptionWithDetails("DoFirstUpdateFailed",
                                         "There was an exception in DoFirstUpdate", failure, true);
      return;
    }
    if (!self.IsAlive()) return;
    hasDoFirstUpdateBeenCalled = true;
    OnFirstUpdateFinished();
  } else {
    DoUpdate(KVXTimeVals(gameStep, realStep));
  }
  if (!self.IsAlive()) return;
  if (numFramesBeforeMemoryCleanup >= 1) {
    numFramesBeforeMemoryCleanup -= 1;
    if (numFramesBeforeMemoryCleanup == 0) PerformResourcesCleanup();
  }
  if (!unitySplashScreenDismissed && eng::Application::splashScreenFinished()) {
    unitySplashScreenDismissed = true;
    OnUnitySplashScreenDismissed();
  }
  if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) {
    OnAndroidBackButtonPressed();
  } else if (eng::Input::GetKeyUp(eng::KeyCode::Escape)) {
    OnAndroidBackButtonReleased();
  }
}

void KVXAppManager::DoSystemChecks() {
  haveSystemChecksBeenCompleted = true;
}

bool KVXAppManager::RunManagerFirstUpdates() {
  return kvx_app_manager_detail::StepManagers(
      this, [](KVXIUpdatable& manager) { manager.DoFirstUpdate(); });
}

void KVXAppManager::DoFirstUpdate() {
  LoadApplicationState();
  InitializeABTestManager();
  cachedDateTimeForFrame_ = KVXDateTime::Now();
  if (!RunManagerFirstUpdates()) return;
  if (_frameRateLimiter) {
    RegisterFrameRateLimiterBlockers();
    if (KVXInputManager* input = KVXInputManager::instance().Get()) {
      input->onTouchStarted += rt::Bind(this, &KVXAppManager::ResetFrameRateLimiterTimerAt);
      input->onTouchEnded += rt::Bind(this, &KVXAppManager::ResetFrameRateLimiterTimerAt);
      input->onTouchHappening += rt::Bind(this, &KVXAppManager::ResetFrameRateLimiterTimerAt);
      input->onTouchBecameDrag += rt::Bind(this, &KVXAppManager::ResetFrameRateLimiterTimer);
    }
    _frameRateLimiter->AddFrameRateLimiterBlocker(
        rt::Bind(this, &KVXAppManager::TweenBlocksFrameRate));
  }
  frameRateTracker.DoFirstUpdate();
}

void KVXAppManager::ResetFrameRateLimiterTimer() {
  if (_frameRateLimiter) _frameRateLimiter->ResetTimer(1.0f);
}

bool KVXAppManager::TweenBlocksFrameRate() {
  KVXTweenManagerPort* tweens = KVXFrameworkManagerSlots::Tween();
  return tweens != nullptr && tweens->AreBlockFrameRateTweenersActive();
}

void KVXAppManager::OnFirstUpdateFinished() {
  const eng::ObjPtr<const eng::Object> self(this);
  onFirstUpdateFinished.Trigger();
  if (self.IsAlive()) AttemptPendingRestore();
}

void KVXAppManager::RegisterFrameRateLimiterBlockers() {
  _frameRateLimiter->AddFrameRateLimiterBlocker(
      rt::Bind(this, &KVXAppManager::TweenBlocksFrameRate));
}

void KVXAppManager::DoUpdate(KVXTimeVals argTimeVals) {
  cachedDateTimeForFrame_ = KVXDateTime::Now();
  if (!kvx_app_manager_detail::StepManagers(
          this, [&](KVXIUpdatable& manager) { manager.DoUpdate(argTimeVals); })) {
    return;
  }
  if (_frameRateLimiter) _frameRateLimiter->DoUpdate(argTimeVals);
  frameRateTracker.DoUpdate(argTimeVals);
}

void KVXAppManager::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus == isPaused_) return;
  isPaused_ = pauseStatus;
  if (pauseStatus) {
    OnPause();
    SaveApplicationState(false, false, false);
  } else {
    OnResume();
  }
}

void KVXAppManager::OnApplicationFocus(bool haveFocus) {
  int level = 0;
  if (!haveFocus && kvx_android_platform::TryGetSdkLevel(level) && level > 30) {
    SaveApplicationState(false, false, false);
  }
  DelegateExtensions::InvokeNullCheck(OnApplicationFocusChangedEvt, haveFocus);
}

void KVXAppManager::OnApplicationQuit() {
  if (!isPaused_) SaveApplicationState(false, false, false);
}

void KVXAppManager::SubscribeToSaveFailures(bool subscribe) {
  auto handler = rt::Bind(this, &KVXAppManager::HandleSaveFailure_Load);
  if (subscribe) {
    KVXPlayerPrefs::onSaveFailure_Load() += handler;
  } else {
    KVXPlayerPrefs::onSaveFailure_Load() -= handler;
  }
}

void KVXAppManager::SaveApplicationState(bool ignoreMinTimeBetweenSavesRule,
                                         bool ignoreInitializedRule, bool /*saveCloudData*/) {
  if ((!ignoreInitializedRule && !hasDoFirstUpdateBeenCalled) || !savingIsAllowed) return;
  const double now = eng::Time::RealtimeSinceStartup();
  if (!ignoreMinTimeBetweenSavesRule && now - timeOfLastSave < MIN_SECONDS_BETWEEN_SAVES) {
    return;
  }
  KVXStorageManager* storage = KVXStorageManager::instance().Get();
  if (storage == nullptr) {
    KVXLogger::LogError(
        "KVXAppManager - No storage manager exists; the application state was not saved.");
    return;
  }
  timeOfLastSave = now;
  const std::string path = KVXUtil::GetPersistentDataPath();
  SubscribeToSaveFailures(true);
  struct Unsubscribe {
    KVXAppManager* self;
    ~Unsubscribe() { self->SubscribeToSaveFailures(false); }
  } unsubscribe{this};
  KVXIStorageWriter* writer = storage->GetAndResetStorageWriter(path);
  SaveMyData(writer);
  storage->WriteStorageValues(path);
}

void KVXAppManager::LoadApplicationState() {
  KVXStorageManager* storage = KVXStorageManager::instance().Get();
  if (storage == nullptr) {
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  }
  SubscribeToSaveFailures(true);
  struct Unsubscribe {
    KVXAppManager* self;
    ~Unsubscribe() { self->SubscribeToSaveFailures(false); }
  } unsubscribe{this};
  LoadMyData(storage->GetAndReloadStorageReader(KVXUtil::GetPersistentDataPath()));
}

void KVXAppManager::SaveMyData(KVXIStorageWriter* argWriter) {
  KVXAppSessionInfo::instance().SaveMyData(argWriter);
}

void KVXAppManager::LoadMyData(KVXIStorageReader* argReader) {
  KVXAppSessionInfo::instance().LoadMyData(
      argReader, [this] { OnFreshInstall(); }, [this] { OnNewVersion(); });
}

void KVXAppManager::HandleSaveFailure_Load(std::string, std::string) {}

void KVXAppManager::OnDeepLinkActivated(const std::string& link) {
  const std::string decoded = kvx_app_manager_detail::FormDecode(link);
  if (IsValidLaunchUrl(rt::NStr(decoded))) LaunchUrl(decoded);
}

bool KVXAppManager::IsValidLaunchUrl(const rt::NStr& argUrl) {
  if (argUrl.IsNullOrEmpty()) return false;
  const std::string_view url = argUrl.Value();
  return kvx_app_manager_detail::SchemeRunsInto(url, "launch") ||
         kvx_app_manager_detail::SchemeRunsInto(url, "parameters") ||
         kvx_app_manager_detail::IsMakerHttpsUrl(url, makerWebDomain());
}

void KVXAppManager::LaunchUrl(const std::string& launchUrl) {
  if (!IsValidLaunchUrl(rt::NStr(launchUrl))) return;
  // Recorded first: a listener may destroy the app manager.
  lastLaunchUrl = rt::NStr(launchUrl);
  OnLaunchedWithUrl.Trigger(launchUrl);
}

void KVXAppManager::OnAndroidBackButtonPressed() {
  KVXUIManagerPort* ui = KVXFrameworkManagerSlots::UI();
  if (ui != nullptr && (ui->IsViewAnimating() || ui->OnAndroidBackButtonPressed())) return;
  if (kvx_android_platform::IsAndroid()) KVXUtil::AndroidMoveTaskToBack();
}

void KVXAppManager::PerformResourcesCleanup() {
  eng::AssetRegistry::UnloadUnusedAssets();
}

std::string KVXAppManager::GetVersionDescriptionLabel() const {
  std::string v = KVXUtil::versionFull();
  if (ENV() != KVXEnvType::Prod) {
    v += std::string(" ") + EnvName(ENV()) + (DEBUG() ? " Debug" : "") + " " + "Google";
  }
  return "Version " + v;
}

void KVXAppManager::NavigateToCorvelgamesWebsite() {
  eng::Application::OpenURL(makerWebsiteUrl());
}
void KVXAppManager::NavigateToFacebookLikePage() {
  eng::Application::OpenURL(makerFacebookUrl());
}
void KVXAppManager::NavigateToCorvelgamesStorePage() {
  eng::Application::OpenURL(STORE_PUBLISHER_URL);
}

void KVXAppManager::DeleteLocalData(bool argAllowSavingAfter) {
  savingIsAllowed = argAllowSavingAfter;
  KVXFileSaveLoad::DeleteAllFilesOnDiskInKnownDirectories();
  KVXPlayerPrefsSaveLoad::DeleteKnownPlayerDataFromPlayerPrefs();
  if (KVXNotificationManagerPort* notifications = KVXFrameworkManagerSlots::Notification()) {
    notifications->ClearAllLocalNotifications();
  }
  if (kvx_android_platform::IsAndroid()) KVXUtil::ClearAndroidDefaultSharedPreferences();
}

}  // namespace KVX
