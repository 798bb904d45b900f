// The promotion of the maker's other apps: one remote JSON configuration, fetched from the
// maker's promotion service behind its app token and cached on disk ("xpromo" under the data
// folder, with its MD5 stored), gives the burst promotions (a full-screen message box shown
// on set dates, each at most once), the buttons of the more-games tray and those of the
// results tray. The manager assigns promotions to placement tags (one per button) once their
// images are cached, reports impressions and clicks to the configuration's trackers and as
// events, opens the promoted app or its store page, and badges the more-games button for a
// new badge id. Trackers and store links are the maker's and are used as given; no id,
// tracker or token is logged. Every request and callback holds the manager only weakly: a
// manager destroyed meanwhile is left alone.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/vector2.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/json.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "meta/leagues/crosspromo/data_zvm_cross_promo.h"

namespace KVX {
class KVXWebImageCache;
class KVXTimerBase;
namespace Networking {
struct KVXRESTResponse;
}
}  // namespace KVX

namespace ZVM::CrossPromo {

// The configuration as read from its JSON text; absent parts stay absent.
struct Object_Cross_Promo_Json_Config {
  std::string validationId;
  rt::Json json;
  const rt::JsonArray* GetX() const;
  const rt::Json* Tray() const;
  const rt::Json* ResultScreen() const;
  // Nothing for a text that is no JSON object.
  static std::optional<Object_Cross_Promo_Json_Config> Parse(const std::string& text);
};

class Manager_ZVM_Cross_Promo : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Cross_Promo> {
 public:
  static constexpr const char* CROSS_PROMO_DIRECTORY = "xpromo";
  static constexpr const char* CROSS_PROMO_IMAGES_DIRECTORY = "images";
  static constexpr const char* CROSS_PROMO_CONFIG_FILE = "xpromoconfig.json";
  static constexpr float STANDARD_TRAY_IMAGE_DPI = 160.0f;
  static constexpr char SEEN_GET_X_SEPARATOR = '\x02';
  static constexpr int32_t MAX_SEEN_X_HISTORY = 30;
  static constexpr float CLICK_ACTION_COOLDOWN_TIMER = 3.0f;
  static constexpr int32_t NUM_MINS_BETWEEN_ATTEMPTS = 10;
  static constexpr int32_t NUM_HOURS_BETWEEN_SUCCESS = 12;
  static constexpr const char* RESULT_CROSS_PROMO_SPOT_TAG_CONTAINS = "result";
  static constexpr const char* UKNOWN_APP_ANALYTIC_DESCRIPTION = "Unknown";
  static constexpr const char* ADPARAM_ENDPOINT_URL = "CpxEndpointUrl";
  static constexpr const char* ADPARAM_USE_CPX_FOR_TRAY = "CpxTrayResults";
  static constexpr const char* ADPARAM_KARROW_USE_LUMERAN = "KarrowUseLumeran";
  static constexpr const char* KARROW_LUMERAN = "Lumeran";
  // The promoted puzzle app's package id and URL scheme (deployment settings).
  static inline std::string KARROW_ANDROID_PACKAGE_NAME = "com.corvelgames.karrow";
  static inline std::string KARROW_IOS_APP_URL = "karrow://";

  enum LoadConfigTypes : int32_t { Burst = 1, TrayResults = 2 };

  using TagMap = std::map<std::string, std::string>;

  // Scene settings.
  bool scaleTabletSizeWithDeviceDpi = false;
  eng::Vector2 tabletTrayImageSize;
  eng::Vector2 tabletResultsImageSize;
  eng::Vector2 tabletBurstImageSize;
  bool scalePhoneSizeWithDeviceDpi = false;
  eng::Vector2 phoneTrayImageSize;
  eng::Vector2 phoneResultsImageSize;
  eng::Vector2 phoneBurstImageSize;
  std::vector<std::string> crossPromoAdTags;
  bool resultsScreenTrayEnabled = false;
  float resultsScreenTrayMinAspectRatioPhone = 1.75f;
  bool useAlternateResultScreenUIForCrossPromoTray = false;
  bool pulseAnimationOnResultsScreenPromo = false;
  std::string editorCrossPromoEndpointURL;
  bool editorUseLocalConfig = false;
  bool editorOverrideUseCpxForTray = false;
  bool editorShowDetailedLogs = true;

  // Analytics events; CrossPromoAdReady is what the buttons listen to.
  KVX::KVXEvent<std::string> CrossPromoAdReady;
  KVX::KVXEvent<> CrossPromoImagesCachedEvent;
  KVX::KVXEvent<TagMap> trayImpression;
  KVX::KVXEvent<TagMap> resultsTrayImpressions;
  KVX::KVXEvent<std::string, const Data_ZVM_Cross_Promo_Spot*, bool> promoSpotClicked;
  KVX::KVXEvent<const Data_ZVM_Cross_Promo_Get_X*> burstImpression;
  KVX::KVXEvent<const Data_ZVM_Cross_Promo_Get_X*> burstAccepted;
  KVX::KVXEvent<const Data_ZVM_Cross_Promo_Get_X*> burstDeclined;
  KVX::KVXEvent<> trayScrolled;
  KVX::KVXEvent<> trayClickedDuringAnimation;

  Manager_ZVM_Cross_Promo();
  Manager_ZVM_Cross_Promo(const Manager_ZVM_Cross_Promo& other);
  ~Manager_ZVM_Cross_Promo() override;

  // Keeps the analytics user id, loads the cached configuration's bursts and asks for the
  // advertising id; the first fetch waits for that answer and for HandleAdParamsReady.
  void Initialize(const std::string& argTreasureDataUdid);
  void HandleAdvertisingIDReady(const std::string& argAdvertisingId);
  void HandleAdParamsReady();

  // Shows the first burst promotion valid on the date; false without network, without one,
  // or when its image does not load (its download then starts again).
  virtual bool DisplayBurstPromotionForDate(const rt::DateTime& date);
  bool IsCpxBurstEnabled() const { return cpxBurstConfigured; }
  std::shared_ptr<Data_ZVM_Cross_Promo_Get_X> GetValidGetXPromoForDate(const rt::DateTime& date);

  bool IsCrossPromoAdReady(const std::string& tag) const;
  // The assigned promotion's title, else "".
  std::string GetCrossPromoButtonText(const std::string& tag) const;
  // The assigned texture, else the engine's plain white one.
  std::shared_ptr<eng::Texture2D> GetCrossPromoSpotImage(const std::string& tag) const;
  void ReloadCrossPromoAd(const std::string& tag);
  void CrossPromoSpotImpression(const std::string& tag);
  void CrossPromoAdClick(const std::string& tag);
  void TrayOpenImpression();
  void ResultsTrayOpenImpression();
  TagMap GetCrossPromoTrayAnalyticParameters(bool useResultsTags) const;
  // A new badge id, at least 3 days after the fresh install.
  bool ShouldBadgeCrossPromoTray() const;
  void ClearCrossPromoTrayBadge();
  int32_t GetNumberOfHighPriorityPromos() const { return numHighPriorityPromos; }
  bool ShouldShowPromoButton(const std::string&) const { return true; }
  static bool IsInternetConnected();
  bool ShouldReplaceKarrowWithLumeran() const;

  bool cachedUsedCpxForTray() const;
  std::string cachedEndpointUrl() const;
  bool convertEndPointUrlToStageEnvironment() const {
    return _convertEndPointUrlToStageEnvironment;
  }
  void setConvertEndPointUrlToStageEnvironment(bool value) {
    _convertEndPointUrlToStageEnvironment = value;
  }
  bool showDetailedLogs() const { return true; }

  // The expanded endpoint for the validation id (the device id only with the player's
  // consent).
  std::string BuildEndpointUrl(const std::string& validationId) const;
  // The device's image size for a configured one, each side rounded half to even.
  eng::Vector2 GetDeviceImageSize(eng::Vector2 phoneSize, eng::Vector2 tabletSize) const;

  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  // Persisted.
  std::string lastUsedTrayBadgeId;
  std::string vqCrossPromoConfigMD5;
  std::vector<std::string> seenGetXOrdered;
  std::string lastResultsId;
  int32_t currentResultPromoIndex = 0;
  std::string _cachedEndpointUrl;
  bool _cachedUseCPXForTray = false;
  bool karrowUseLumeran = true;
  bool _convertEndPointUrlToStageEnvironment = true;

  // Run-time state.
  bool cpxBurstConfigured = false;
  std::vector<std::shared_ptr<Data_ZVM_Cross_Promo_Get_X>> activeGetX;
  std::optional<Object_Cross_Promo_Json_Config> loadedConfigData;
  std::string cpxConfigFilepath;
  std::unique_ptr<KVX::KVXWebImageCache> crossPromoImageCache;
  std::map<std::string, std::shared_ptr<Data_ZVM_Cross_Promo_Spot>> vqxAssignedPromos;
  std::map<std::string, std::shared_ptr<eng::Texture2D>> crossPromoImages;
  std::vector<std::shared_ptr<Data_ZVM_Cross_Promo_Spot>> trayPromos;
  int32_t numHighPriorityPromos = 0;
  std::vector<std::shared_ptr<Data_ZVM_Cross_Promo_Spot>> resultPromos;
  std::vector<std::shared_ptr<Data_ZVM_Cross_Promo_Spot>> unusedResultPromos;
  std::string currentTrayBadgeId;
  std::string vqxCrossPromoTrayOpenTracker;
  bool clickActionLock = false;
  std::string treasureDataUdid;
  bool initAdvertisingId = false;
  bool initAdParamsReady = false;
  rt::DateTime lastAttemptedSync;
  rt::DateTime lastSuccessfulSync;
  // How the results tray opens, for the results impression's "cp_animation"; none: "None".
  std::function<std::string()> resultsTrayOpenAnimationName;

  void LoadLocalCpxConfig(int32_t argLoadConfigTypes);
  void DownloadCacheNextCpxConfig();

 protected:
  void OnCreate() override;
  void OnApplicationPause(bool paused) override;

 private:
  void InitializeBurst(const Object_Cross_Promo_Json_Config& config);
  void InitializeTrayAndResults(const Object_Cross_Promo_Json_Config& config);
  void ParseTrayPromos(const Object_Cross_Promo_Json_Config& config);
  void ParseResultPromos(const Object_Cross_Promo_Json_Config& config);
  void HandleAllImagesCacheCompleted();
  void AssignVqxAdForTag(const std::string& tag);
  bool Assignable(const std::shared_ptr<Data_ZVM_Cross_Promo_Spot>& promo, const std::string& tag,
                  bool skipAssigned, std::shared_ptr<eng::Texture2D>& texture);
  void HandleConfigResponse(const KVX::Networking::KVXRESTResponse& response);
  void FilterBurstsWithConfig(const Object_Cross_Promo_Json_Config& config);
  bool ShouldDisplayGetX(const Data_ZVM_Cross_Promo_Get_X& promo, const rt::DateTime& date) const;
  void MarkGetXSeen(const std::string& id);
  void SendTracker(const std::string& url) const;
  void LockClicks();
  static bool IsResultsTag(const std::string& tag);
  void WipeCachedConfig();
};

// How the results screen's tray opens.
enum class ResultsTrayOpenAnimType : int32_t { None = 0, Scroll = 1, Bounce = 2 };

}  // namespace ZVM::CrossPromo
