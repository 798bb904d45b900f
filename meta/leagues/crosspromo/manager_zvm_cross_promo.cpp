/*
 * Fetches a promotion configuration from a server, keeps it on disk and turns it into promotions
 * for tray spots, result-screen spots and burst message boxes. OnCreate has to come first, then
 * LoadMyData, then Initialize, because the loaded endpoint and checksum decide whether the stored
 * file is used. A download starts once the advertising id and the ad parameters have both arrived;
 * a new configuration is written to disk and read back from there. When the images are cached, ad
 * tags are given a promotion and a texture, held in two maps that the spot and click calls look up
 * by tag.
 */
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/graphics/default_textures.h"
#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/runtime/format.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/base/kvx_user_device_info.h"
#include "framework/core/collections/dictionary_extensions.h"
#include "framework/core/collections/list_extensions.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/core/util/kvx_util_files.h"
#include "framework/core/util/kvx_util_screen.h"
#include "framework/services/kvx_networking_manager.h"
#include "framework/services/kvx_web_image_cache.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace ZVM::CrossPromo {

namespace fs = std::filesystem;
using KVX::Networking::KVXRESTResponse;

namespace cross_promo_manager_detail {

constexpr int32_t REQUEST_TIME_OUT_SECONDS = 60;

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again: "a" to "aa" in "ba" gives "baa" and ends. The pattern must not be empty, as an
// empty one is found at every position and the loop would not end.
void ReplaceInPlace(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rounds to whole pixels before formatting, so the URL gets no decimals. By default nearbyint
// takes halves to the even neighbour: 100.5 by 99.6 becomes 100x100.
std::string SizeText(eng::Vector2 size) {
  return rt::Format("{0}x{1}", static_cast<int64_t>(std::nearbyint(size.x)),
                    static_cast<int64_t>(std::nearbyint(size.y)));
}

// One null result covers a missing section, a section that is no object, and promotions that are
// missing or no array. The pointer leads into the section's own JSON, so it is valid only while
// that configuration lives unchanged.
const rt::JsonArray* PromotionsOf(const rt::Json* section) {
  if (section == nullptr || !section->IsObject()) return nullptr;
  const rt::Json* promotions = section->AsObject().Find("promotions");
  return promotions != nullptr && promotions->IsArray() ? &promotions->AsArray() : nullptr;
}

std::string TextOf(const rt::Json* section, std::string_view key) {
  if (section == nullptr || !section->IsObject()) return {};
  const rt::Json* value = section->AsObject().Find(key);
  return value != nullptr && value->IsString() ? value->AsString() : std::string();
}

}  // namespace cross_promo_manager_detail

using namespace cross_promo_manager_detail;

const rt::JsonArray* Object_Cross_Promo_Json_Config::GetX() const {
  const rt::Json* getx = json.AsObject().Find("getx");
  return getx != nullptr && getx->IsArray() ? &getx->AsArray() : nullptr;
}

const rt::Json* Object_Cross_Promo_Json_Config::Tray() const {
  const rt::Json* tray = json.AsObject().Find("tray");
  return tray != nullptr && tray->IsObject() ? tray : nullptr;
}

const rt::Json* Object_Cross_Promo_Json_Config::ResultScreen() const {
  const rt::Json* results = json.AsObject().Find("resultscreen");
  return results != nullptr && results->IsObject() ? results : nullptr;
}

// The accessors above call AsObject without a test and rely on this check of the root. A missing
// validationId is accepted and stays empty; the id goes back to the server with the next request.
std::optional<Object_Cross_Promo_Json_Config> Object_Cross_Promo_Json_Config::Parse(
    const std::string& text) {
  std::optional<rt::Json> parsed = rt::Json::TryParse(text);
  if (!parsed || !parsed->IsObject()) return std::nullopt;
  Object_Cross_Promo_Json_Config config;
  config.json = std::move(*parsed);
  config.validationId = TextOf(&config.json, "validationId");
  return config;
}

Manager_ZVM_Cross_Promo::Manager_ZVM_Cross_Promo() = default;
// Copies the settings only. Promotions, assignments, sync times and saved ids keep their initial
// values, and the copy needs its own OnCreate for an image cache and a file path. A new setting
// has to be added to this list, or clones lose it.
Manager_ZVM_Cross_Promo::Manager_ZVM_Cross_Promo(const Manager_ZVM_Cross_Promo& other)
    : KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Cross_Promo>(other),
      scaleTabletSizeWithDeviceDpi(other.scaleTabletSizeWithDeviceDpi),
      tabletTrayImageSize(other.tabletTrayImageSize),
      tabletResultsImageSize(other.tabletResultsImageSize),
      tabletBurstImageSize(other.tabletBurstImageSize),
      scalePhoneSizeWithDeviceDpi(other.scalePhoneSizeWithDeviceDpi),
      phoneTrayImageSize(other.phoneTrayImageSize),
      phoneResultsImageSize(other.phoneResultsImageSize),
      phoneBurstImageSize(other.phoneBurstImageSize),
      crossPromoAdTags(other.crossPromoAdTags),
      resultsScreenTrayEnabled(other.resultsScreenTrayEnabled),
      resultsScreenTrayMinAspectRatioPhone(other.resultsScreenTrayMinAspectRatioPhone),
      useAlternateResultScreenUIForCrossPromoTray(
          other.useAlternateResultScreenUIForCrossPromoTray),
      pulseAnimationOnResultsScreenPromo(other.pulseAnimationOnResultsScreenPromo),
      editorCrossPromoEndpointURL(other.editorCrossPromoEndpointURL),
      editorUseLocalConfig(other.editorUseLocalConfig),
      editorOverrideUseCpxForTray(other.editorOverrideUseCpxForTray),
      editorShowDetailedLogs(other.editorShowDetailedLogs) {}
Manager_ZVM_Cross_Promo::~Manager_ZVM_Cross_Promo() = default;

void Manager_ZVM_Cross_Promo::OnCreate() {
  KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Cross_Promo>::OnCreate();
  try {
    const fs::path directory =
        fs::path(KVX::KVXUtil::GetPersistentDataPath()) / CROSS_PROMO_DIRECTORY;
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    crossPromoImageCache = std::make_unique<KVX::KVXWebImageCache>(
        (directory / CROSS_PROMO_IMAGES_DIRECTORY).string());
    cpxConfigFilepath = (directory / CROSS_PROMO_CONFIG_FILE).string();
  } catch (const std::exception&) {
  }
}

bool Manager_ZVM_Cross_Promo::cachedUsedCpxForTray() const {
  return _cachedUseCPXForTray || (eng::Application::isEditor() && editorOverrideUseCpxForTray);
}

std::string Manager_ZVM_Cross_Promo::cachedEndpointUrl() const {
  if (eng::Application::isEditor() && !editorCrossPromoEndpointURL.empty())
    return editorCrossPromoEndpointURL;
  return _cachedEndpointUrl;
}

bool Manager_ZVM_Cross_Promo::IsInternetConnected() {
  return eng::Application::internetReachability() != eng::NetworkReachability::NotReachable;
}

bool Manager_ZVM_Cross_Promo::ShouldReplaceKarrowWithLumeran() const {
  return karrowUseLumeran && KVX::KVXUtil::IsCountryJapan(true, false);
}

void Manager_ZVM_Cross_Promo::Initialize(const std::string& argTreasureDataUdid) {
  treasureDataUdid = argTreasureDataUdid;
  try {
    const bool local = eng::Application::isEditor() && editorUseLocalConfig;
    // Burst and TrayResults are bits and can be asked for together. Normally only the bursts load
    // here, and tray and results follow in HandleConfigResponse. With the editor's local
    // configuration no download takes place, so everything has to load now.
    LoadLocalCpxConfig(local ? (Burst | TrayResults) : Burst);
  } catch (const std::exception&) {
    return;
  }
  const eng::ObjPtr<Manager_ZVM_Cross_Promo> self(this);
  // HandleAdvertisingIDReady does not use the id itself; its arrival just opens one of the two
  // gates for the download. The answer may come after the manager is gone, hence the handle.
  KVX::KVXUserDeviceInfo::GetAdvertisingIdAsync(
      rt::Delegate<void(std::string)>([self](std::string id) {
        if (self) self->HandleAdvertisingIDReady(id);
      }));
}

void Manager_ZVM_Cross_Promo::HandleAdvertisingIDReady(const std::string&) {
  initAdvertisingId = true;
  DownloadCacheNextCpxConfig();
}

// The two ready signals may come in either order: the first finds the other flag still false, the
// second starts the download. A repeated signal with both flags set starts another one.
void Manager_ZVM_Cross_Promo::HandleAdParamsReady() {
  initAdParamsReady = true;
  DownloadCacheNextCpxConfig();
}

// Forgets the bursts and their seen history along with the stored file and images. With
// cpxBurstConfigured false, GetValidGetXPromoForDate finds nothing and MarkGetXSeen records
// nothing until InitializeBurst has run again.
void Manager_ZVM_Cross_Promo::WipeCachedConfig() {
  activeGetX.clear();
  cpxBurstConfigured = false;
  seenGetXOrdered.clear();
  std::error_code ignored;
  if (!cpxConfigFilepath.empty()) fs::remove(cpxConfigFilepath, ignored);
  if (crossPromoImageCache) crossPromoImageCache->DeleteAll();
}

void Manager_ZVM_Cross_Promo::LoadLocalCpxConfig(int32_t argLoadConfigTypes) {
  try {
    // An empty endpoint is taken as the feature being off, so what an earlier configuration left
    // behind is removed too. LoadMyData must have restored the endpoint before this runs, or a
    // usable cache would be deleted.
    if (cachedEndpointUrl().empty()) {
      WipeCachedConfig();
      return;
    }
    std::error_code missing;
    if (cpxConfigFilepath.empty() || !fs::exists(cpxConfigFilepath, missing)) return;
    // The file counts only if its checksum equals the saved one, which HandleConfigResponse sets
    // after writing the file. For the editor's local configuration the saved value is compared
    // with itself, so a file edited by hand passes.
    const std::string md5 = eng::Application::isEditor() && editorUseLocalConfig
                                ? vqCrossPromoConfigMD5
                                : KVX::KVXUtil::CalcMD5FromFile(cpxConfigFilepath);
    if (md5 != vqCrossPromoConfigMD5) return;
    const std::string text = ReadFile(cpxConfigFilepath);
    if (text.empty()) return;
    std::optional<Object_Cross_Promo_Json_Config> config =
        Object_Cross_Promo_Json_Config::Parse(text);
    if (!config) return;
    // Replaced only after a successful parse, so a bad file leaves the earlier configuration and
    // its validationId in place. The bits then pick the sections: TrayResults alone leaves
    // activeGetX untouched.
    loadedConfigData = std::move(config);
    const eng::ObjPtr<Manager_ZVM_Cross_Promo> self(this);
    if ((argLoadConfigTypes & Burst) != 0) InitializeBurst(*loadedConfigData);
    if (self && (argLoadConfigTypes & TrayResults) != 0)
      InitializeTrayAndResults(*loadedConfigData);
  } catch (const std::exception& failure) {
    KVX::KVXLogger::LogError(
        rt::Format("Manager_ZVM_Cross_Promo.ValidateVQCrossPromoConfig - Validation of dynamic "
                   "config failed. Reason: {0}",
                   std::string(failure.what())));
  }
}

void Manager_ZVM_Cross_Promo::InitializeBurst(const Object_Cross_Promo_Json_Config& config) {
  try {
    activeGetX.clear();
    if (const rt::JsonArray* entries = config.GetX()) {
      for (const rt::Json& entry : *entries) {
        if (entry.IsNull()) continue;
        auto record =
            std::make_shared<Data_ZVM_Cross_Promo_Get_X>(&entry, crossPromoImageCache.get());
        if (record->isValid()) activeGetX.push_back(std::move(record));
      }
    }
    // Says that the list has been read, not that it holds anything: a configuration without bursts
    // sets it too.
    cpxBurstConfigured = true;
  } catch (const std::exception&) {
  }
}

void Manager_ZVM_Cross_Promo::InitializeTrayAndResults(
    const Object_Cross_Promo_Json_Config& config) {
  if (!cachedUsedCpxForTray()) return;
  try {
    ParseTrayPromos(config);
    ParseResultPromos(config);
    const eng::ObjPtr<Manager_ZVM_Cross_Promo> self(this);
    if (crossPromoImageCache) {
      // Assignment has to wait for the downloads, because Assignable turns down a promotion whose
      // image is not cached.
      crossPromoImageCache->WaitForAllDownloadsToComplete([self] {
        if (self) self->HandleAllImagesCacheCompleted();
      });
    }
  } catch (const std::exception&) {
  }
}

void Manager_ZVM_Cross_Promo::ParseTrayPromos(const Object_Cross_Promo_Json_Config& config) {
  trayPromos.clear();
  const rt::Json* tray = config.Tray();
  const rt::JsonArray* entries = PromotionsOf(tray);
  if (entries == nullptr) return;
  currentTrayBadgeId = TextOf(tray, "badgeId");
  vqxCrossPromoTrayOpenTracker = TextOf(tray, "vqxTrayOpenTracker");
  std::vector<std::shared_ptr<Data_ZVM_Cross_Promo_Spot>> back;
  for (const rt::Json& entry : *entries) {
    auto record = std::make_shared<Data_ZVM_Cross_Promo_Spot>(&entry, crossPromoImageCache.get());
    if (!record->isValid()) continue;
    // Promotions for installed apps go to the back if they ask for it and keep their order there.
    // With B installed, A, B, C becomes A, C, B and numHighPriorityPromos is 2.
    if (record->sortToBackWhenInstalled && record->appIsAlreadyInstalledOnClient) {
      back.push_back(std::move(record));
    } else {
      trayPromos.push_back(std::move(record));
    }
  }
  numHighPriorityPromos = static_cast<int32_t>(trayPromos.size());
  trayPromos.insert(trayPromos.end(), back.begin(), back.end());
}

void Manager_ZVM_Cross_Promo::ParseResultPromos(const Object_Cross_Promo_Json_Config& config) {
  resultPromos.clear();
  unusedResultPromos.clear();
  const rt::Json* results = config.ResultScreen();
  const rt::JsonArray* entries = PromotionsOf(results);
  if (entries == nullptr) return;
  const std::string resetIndexId = TextOf(results, "resetIndexId");
  // The rotation index survives restarts through the save data; a changed resetIndexId in the
  // configuration starts it again at the first promotion.
  if (resetIndexId != lastResultsId) {
    currentResultPromoIndex = 0;
    lastResultsId = resetIndexId;
  }
  std::vector<std::shared_ptr<Data_ZVM_Cross_Promo_Spot>> main;
  std::vector<std::shared_ptr<Data_ZVM_Cross_Promo_Spot>> back;
  for (const rt::Json& entry : *entries) {
    auto record = std::make_shared<Data_ZVM_Cross_Promo_Spot>(&entry, crossPromoImageCache.get());
    if (!record->isValid()) continue;
    (record->sortToBackWhenInstalled && record->appIsAlreadyInstalledOnClient ? back : main)
        .push_back(record);
  }
  // If only installed apps are left, they are shown rather than nothing. Otherwise, from A, B
  // installed and C, the list is A, C with B set aside in unusedResultPromos; with
  // resultsScreenTrayEnabled it is A, C, B.
  if (main.empty()) {
    resultPromos = back;
  } else {
    resultPromos = main;
    unusedResultPromos = back;
    if (resultsScreenTrayEnabled) resultPromos.insert(resultPromos.end(), back.begin(), back.end());
  }
}

void Manager_ZVM_Cross_Promo::HandleAllImagesCacheCompleted() {
  const eng::ObjPtr<Manager_ZVM_Cross_Promo> self(this);
  // The tags are copied because AssignVqxAdForTag triggers an event whose handlers could change
  // the list or destroy the manager. The copy keeps the loop valid, and the handle test ends it.
  const std::vector<std::string> tags = crossPromoAdTags;
  for (const std::string& tag : tags) {
    AssignVqxAdForTag(tag);
    if (!self) return;
  }
  CrossPromoImagesCachedEvent.Trigger();
}

bool Manager_ZVM_Cross_Promo::IsResultsTag(const std::string& tag) {
  return tag.find(RESULT_CROSS_PROMO_SPOT_TAG_CONTAINS) != std::string::npos;
}

// With skipAssigned, a promotion held by another tag is passed over, but one held by this tag is
// not. Records are compared by pointer, so those from a fresh parse do not match older ones. The
// texture is written in the last step and may be null when the result is false.
bool Manager_ZVM_Cross_Promo::Assignable(const std::shared_ptr<Data_ZVM_Cross_Promo_Spot>& promo,
                                         const std::string& tag, bool skipAssigned,
                                         std::shared_ptr<eng::Texture2D>& texture) {
  if (!promo || !promo->isValid()) return false;
  if (skipAssigned) {
    for (const auto& [otherTag, assigned] : vqxAssignedPromos) {
      if (otherTag != tag && assigned == promo) return false;
    }
  }
  if (!crossPromoImageCache || !crossPromoImageCache->IsImageCached(promo->imageUrl)) return false;
  texture = promo->LoadImageTexture();
  return texture != nullptr;
}

void Manager_ZVM_Cross_Promo::AssignVqxAdForTag(const std::string& tag) {
  // The old promotion is released before a new one is sought. If nothing fits, the tag is left
  // with neither promotion nor image and IsCrossPromoAdReady answers false.
  if (auto assigned = vqxAssignedPromos.find(tag); assigned != vqxAssignedPromos.end()) {
    assigned->second->UnloadResources();
    vqxAssignedPromos.erase(assigned);
  }
  crossPromoImages.erase(tag);
  std::shared_ptr<Data_ZVM_Cross_Promo_Spot> chosen;
  std::shared_ptr<eng::Texture2D> texture;
  if (IsResultsTag(tag) && resultsScreenTrayEnabled) {
    // With the results tray there is no rotation: the list is tried from the top and promotions on
    // other tags are skipped, so the tags get different ones.
    currentResultPromoIndex = 0;
    for (const auto& promo : resultPromos) {
      if (Assignable(promo, tag, true, texture)) {
        chosen = promo;
        break;
      }
    }
  } else if (IsResultsTag(tag)) {
    const int32_t count = static_cast<int32_t>(resultPromos.size());
    // A saved index, or one moved on by an impression, may lie past the end: with 3 promotions, 3
    // goes back to 0. For an empty list the loop does not run, so nothing is divided by a count of
    // 0.
    if (currentResultPromoIndex < 0 || currentResultPromoIndex >= count)
      currentResultPromoIndex = 0;
    for (int32_t i = 0; i < count; ++i) {
      // Starts at the current index and wraps round: with 3 promotions and index 2 the order is 2,
      // 0, 1. The index settles on the one that fits, and CrossPromoSpotImpression moves it on, so
      // the next assignment tries the following promotion first.
      const int32_t index = (i + currentResultPromoIndex) % count;
      if (Assignable(resultPromos[static_cast<size_t>(index)], tag, false, texture)) {
        chosen = resultPromos[static_cast<size_t>(index)];
        currentResultPromoIndex = index;
        break;
      }
    }
  } else {
    for (const auto& promo : trayPromos) {
      if (Assignable(promo, tag, true, texture)) {
        chosen = promo;
        break;
      }
    }
  }
  if (!chosen) return;
  // Both maps are filled before the event, so a handler that asks for the tag's text or image gets
  // the new promotion.
  vqxAssignedPromos[tag] = chosen;
  crossPromoImages[tag] = texture;
  CrossPromoAdReady.Trigger(tag);
}

bool Manager_ZVM_Cross_Promo::IsCrossPromoAdReady(const std::string& tag) const {
  const auto image = crossPromoImages.find(tag);
  return vqxAssignedPromos.count(tag) != 0 && image != crossPromoImages.end() &&
         image->second != nullptr;
}

std::string Manager_ZVM_Cross_Promo::GetCrossPromoButtonText(const std::string& tag) const {
  const auto assigned = vqxAssignedPromos.find(tag);
  return assigned != vqxAssignedPromos.end() ? assigned->second->titleText : std::string();
}

std::shared_ptr<eng::Texture2D> Manager_ZVM_Cross_Promo::GetCrossPromoSpotImage(
    const std::string& tag) const {
  const auto image = crossPromoImages.find(tag);
  return image != crossPromoImages.end() && image->second ? image->second : eng::WhiteTexture();
}

void Manager_ZVM_Cross_Promo::ReloadCrossPromoAd(const std::string& tag) {
  // A tag without a promotion is left alone here and gets its chance in
  // HandleAllImagesCacheCompleted.
  if (IsCrossPromoAdReady(tag)) AssignVqxAdForTag(tag);
}

void Manager_ZVM_Cross_Promo::SendTracker(const std::string& url) const {
  if (url.empty()) return;
  // A tracker is sent without a callback and a standard exception is dropped, so a failed report
  // does not hold up the click or impression behind it.
  try {
    KVX::KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
        KVX::Networking::KVXRESTMethod::GET, url, "", nullptr, {}, REQUEST_TIME_OUT_SECONDS);
  } catch (const std::exception&) {
  }
}

void Manager_ZVM_Cross_Promo::CrossPromoSpotImpression(const std::string& tag) {
  const auto assigned = vqxAssignedPromos.find(tag);
  if (assigned == vqxAssignedPromos.end()) return;
  if (KVX::KVXUtil::IsInternetAvailable()) SendTracker(assigned->second->vqxImpressionUrl);
  // Moves on even when the device is offline and no tracker was sent. The index may now equal the
  // list size; AssignVqxAdForTag brings it back into range.
  if (IsResultsTag(tag)) ++currentResultPromoIndex;
}

void Manager_ZVM_Cross_Promo::TrayOpenImpression() {
  SendTracker(vqxCrossPromoTrayOpenTracker);
  trayImpression.Trigger(GetCrossPromoTrayAnalyticParameters(false));
}

void Manager_ZVM_Cross_Promo::ResultsTrayOpenImpression() {
  resultsTrayImpressions.Trigger(GetCrossPromoTrayAnalyticParameters(true));
}

Manager_ZVM_Cross_Promo::TagMap Manager_ZVM_Cross_Promo::GetCrossPromoTrayAnalyticParameters(
    bool useResultsTags) const {
  TagMap parameters;
  if (!cachedUsedCpxForTray() || vqxAssignedPromos.empty()) return parameters;
  for (const auto& [tag, promo] : vqxAssignedPromos) {
    if (IsResultsTag(tag) != useResultsTags) continue;
    KVX::DictionaryExtensions::SafeAdd(parameters, tag,
                                       promo->analyticsAppName.empty()
                                           ? std::string(UKNOWN_APP_ANALYTIC_DESCRIPTION)
                                           : promo->analyticsAppName);
  }
  // Added whenever results are asked for and some tag has a promotion, even if that is only a tray
  // tag. The name comes from the hook if one is set, else it is None.
  if (useResultsTags && parameters.count("cp_animation") == 0) {
    KVX::DictionaryExtensions::SafeAdd(
        parameters, std::string("cp_animation"),
        resultsTrayOpenAnimationName ? resultsTrayOpenAnimationName() : std::string("None"));
  }
  return parameters;
}

void Manager_ZVM_Cross_Promo::LockClicks() {
  clickActionLock = true;
  KVX::KVXTimerManager* timers = KVX::KVXTimerManager::instance().Get();
  if (timers == nullptr) return;
  const eng::ObjPtr<Manager_ZVM_Cross_Promo> self(this);
  timers->StartCountdownTimer(
      CLICK_ACTION_COOLDOWN_TIMER,
      KVX::KVXTimerBase::OnTimerCompleteCallback([self](KVX::KVXTimerBase*) {
        if (self) self->clickActionLock = false;
      }));
}

void Manager_ZVM_Cross_Promo::CrossPromoAdClick(const std::string& tag) {
  if (clickActionLock) return;
  const eng::ObjPtr<Manager_ZVM_Cross_Promo> self(this);
  LockClicks();
  const auto assigned = vqxAssignedPromos.find(tag);
  if (assigned == vqxAssignedPromos.end()) return;
  // An own reference is needed because handlers of promoSpotClicked may reassign the tag, which
  // drops the map's reference while the promotion is still used below.
  const std::shared_ptr<Data_ZVM_Cross_Promo_Spot> promo = assigned->second;
  SendTracker(promo->vqxClickUrl);
  promoSpotClicked.Trigger(tag, promo.get(), IsResultsTag(tag));
  if (!self) return;
  if (!promo->OpenAppOrNavigateToStorePage()) {
    if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
      ui->ShowInternetConnectionRequired(nullptr);
  }
}

bool Manager_ZVM_Cross_Promo::ShouldBadgeCrossPromoTray() const {
  // A badge id is used once: after ClearCrossPromoTrayBadge has stored "b1", the badge stays off
  // until the configuration brings another id. It also waits for 72 hours after a fresh install,
  // so at 71 hours the answer is false.
  if (currentTrayBadgeId.empty() || currentTrayBadgeId == lastUsedTrayBadgeId) return false;
  return (KVX::KVXDateTime::Now() - KVX::KVXAppSessionInfo::freshInstallDateTime).TotalHours() >=
         72.0;
}

void Manager_ZVM_Cross_Promo::ClearCrossPromoTrayBadge() {
  if (!currentTrayBadgeId.empty()) lastUsedTrayBadgeId = currentTrayBadgeId;
}

eng::Vector2 Manager_ZVM_Cross_Promo::GetDeviceImageSize(eng::Vector2 phoneSize,
                                                         eng::Vector2 tabletSize) const {
  // Without a screen manager the device counts as a phone. With scaling on, a screen of twice
  // STANDARD_TRAY_IMAGE_DPI turns 100 by 50 into 200 by 100.
  KVX::KVXAppScreenManager* screens = KVX::KVXAppScreenManager::instance().Get();
  const bool tablet = screens != nullptr && screens->isTablet();
  const eng::Vector2 size = tablet ? tabletSize : phoneSize;
  const bool scale = tablet ? scaleTabletSizeWithDeviceDpi : scalePhoneSizeWithDeviceDpi;
  if (!scale || (size.x == 0.0f && size.y == 0.0f)) return size;
  const float factor = KVX::KVXUtil::GetScreenDPI() / STANDARD_TRAY_IMAGE_DPI;
  return {size.x * factor, size.y * factor};
}

std::string Manager_ZVM_Cross_Promo::BuildEndpointUrl(const std::string& validationId) const {
  std::string url = cachedEndpointUrl();
  // The device id goes out only with the player's consent.
  if (!KVX::UserDataRights::KVXUserDataRightsFlagHandler::instance().HasUserConsented())
    ReplaceInPlace(url, "[deviceId]", "");
  // Has to follow the blanking above: with the [deviceId] placeholder gone, this call finds no
  // place for an id. The validation id is URL-encoded because it is free text from the
  // configuration; the sizes are digits and an x and need no encoding.
  KVX::KVXUtil::ReplaceStringBuilderDataParameters(url);
  ReplaceInPlace(url, "[configValidationId]", KVX::KVXNetworkingManager::UrlEncode(validationId));
  ReplaceInPlace(url, "[latEnabled]",
                 KVX::KVXNetworkingManager::UrlEncode(
                     KVX::KVXUserDeviceInfo::deviceLatEnabled() ? "True" : "False"));
  ReplaceInPlace(url, "[burstImageSize]",
                 SizeText(GetDeviceImageSize(phoneBurstImageSize, tabletBurstImageSize)));
  ReplaceInPlace(url, "[trayImageSize]",
                 SizeText(GetDeviceImageSize(phoneTrayImageSize, tabletTrayImageSize)));
  ReplaceInPlace(url, "[resultsImageSize]",
                 SizeText(GetDeviceImageSize(phoneResultsImageSize, tabletResultsImageSize)));
  return url;
}

void Manager_ZVM_Cross_Promo::DownloadCacheNextCpxConfig() {
  if (!initAdvertisingId || !initAdParamsReady || cachedEndpointUrl().empty()) return;
  if (eng::Application::isEditor() && editorUseLocalConfig) return;
  // Set before the request goes out, so a failed attempt also counts for the wait in
  // OnApplicationPause.
  lastAttemptedSync = KVX::KVXDateTime::Now();
  try {
    const std::string url =
        BuildEndpointUrl(loadedConfigData ? loadedConfigData->validationId : std::string());
    const eng::ObjPtr<Manager_ZVM_Cross_Promo> self(this);
    KVX::KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
        KVX::Networking::KVXRESTMethod::GET, url, "",
        [self](const KVXRESTResponse& response) {
          if (self) self->HandleConfigResponse(response);
        },
        {}, REQUEST_TIME_OUT_SECONDS);
  } catch (const std::exception&) {
  }
}

void Manager_ZVM_Cross_Promo::HandleConfigResponse(const KVXRESTResponse& response) {
  const eng::ObjPtr<Manager_ZVM_Cross_Promo> self(this);
  if (response.responseStatus == KVX::Networking::KVXResponseStatus::Completed) {
    if (response.statusCode == KVX::Networking::KVXHttpStatusCode::NoContent) {
      lastSuccessfulSync = KVX::KVXDateTime::Now();
    } else {
      try {
        if (response.content.empty()) return;
        std::optional<Object_Cross_Promo_Json_Config> config =
            Object_Cross_Promo_Json_Config::Parse(response.content);
        if (config) {
          // The checksum is taken from the file just written, the same way LoadLocalCpxConfig
          // checks it, so it has to follow the write. Only text that parsed gets here, so an
          // unreadable answer does not replace a usable file.
          eng::WriteFileAtomically(cpxConfigFilepath, response.content);
          vqCrossPromoConfigMD5 = KVX::KVXUtil::CalcMD5FromFile(cpxConfigFilepath);
          // Burst images are requested ahead: new bursts join activeGetX when Initialize next
          // loads the file, and ShouldDisplayGetX then wants their images cached.
          if (const rt::JsonArray* entries = config->GetX()) {
            for (const rt::Json& entry : *entries) {
              const std::string imageUrl = TextOf(&entry, "imageUrl");
              if (!imageUrl.empty() && crossPromoImageCache)
                crossPromoImageCache->CacheImage(imageUrl);
            }
          }
          FilterBurstsWithConfig(*config);
          lastSuccessfulSync = KVX::KVXDateTime::Now();
        }
      } catch (const std::exception&) {
      }
    }
  }
  if (!self) return;
  // Also reached after NoContent or a request that did not complete; tray and results then come
  // from the file stored earlier. Bursts are not reloaded, so the active ones stay as
  // FilterBurstsWithConfig left them.
  if (cachedUsedCpxForTray()) LoadLocalCpxConfig(TrayResults);
  if (!self) return;
  if (crossPromoImageCache) crossPromoImageCache->DeleteUnusedImages();
}

// Removes active bursts but adds none: with a, b and c active and an answer that lists a
// unchanged, b changed and d, only a remains. The records built for the comparison get no image
// cache, as they are thrown away afterwards.
void Manager_ZVM_Cross_Promo::FilterBurstsWithConfig(const Object_Cross_Promo_Json_Config& config) {
  if (!cpxBurstConfigured || activeGetX.empty()) return;
  std::vector<Data_ZVM_Cross_Promo_Get_X> next;
  if (const rt::JsonArray* entries = config.GetX()) {
    for (const rt::Json& entry : *entries) {
      if (entry.IsNull()) continue;
      Data_ZVM_Cross_Promo_Get_X record(&entry, nullptr);
      if (record.isValid()) next.push_back(std::move(record));
    }
  }
  // A burst the configuration no longer lists, or lists changed in a way that counts, leaves.
  std::vector<std::shared_ptr<Data_ZVM_Cross_Promo_Get_X>> dropped;
  for (const std::shared_ptr<Data_ZVM_Cross_Promo_Get_X>& active : activeGetX) {
    const auto match =
        std::find_if(next.begin(), next.end(), [&](const auto& n) { return n.id == active->id; });
    if (match == next.end() || active->HasSignificantDifference(&*match)) dropped.push_back(active);
  }
  KVX::ListExtensions::RemoveAll(activeGetX, dropped);
}

void Manager_ZVM_Cross_Promo::OnApplicationPause(bool paused) {
  clickActionLock = false;
  if (paused || cachedEndpointUrl().empty() || !KVX::KVXUtil::IsInternetAvailable()) return;
  const rt::DateTime now = KVX::KVXDateTime::Now();
  const rt::DateTime never;
  // The sync times are not saved, so a run starts with both at the default value that stands for
  // never. After a success the hours since then decide; before one, the minutes since the last
  // attempt. Without an attempt nothing starts here: the first download belongs to the two ready
  // signals.
  if (lastSuccessfulSync != never) {
    if ((now - lastSuccessfulSync).TotalHours() > NUM_HOURS_BETWEEN_SUCCESS)
      DownloadCacheNextCpxConfig();
  } else if (lastAttemptedSync != never &&
             (now - lastAttemptedSync).TotalMinutes() > NUM_MINS_BETWEEN_ATTEMPTS) {
    DownloadCacheNextCpxConfig();
  }
}

bool Manager_ZVM_Cross_Promo::ShouldDisplayGetX(const Data_ZVM_Cross_Promo_Get_X& promo,
                                                const rt::DateTime& date) const {
  // Both ends of the date range are included. A promotion without an id is refused; the seen
  // history could not keep it, since SaveMyData skips empty ids.
  if (promo.id.empty() || date < promo.dateStart || date > promo.dateEnd) return false;
  if (!crossPromoImageCache || !crossPromoImageCache->IsImageCached(promo.imageUrl)) return false;
  if (promo.GetIsGetXPromoInstalled()) return false;
  return std::find(seenGetXOrdered.begin(), seenGetXOrdered.end(), promo.id) ==
         seenGetXOrdered.end();
}

std::shared_ptr<Data_ZVM_Cross_Promo_Get_X> Manager_ZVM_Cross_Promo::GetValidGetXPromoForDate(
    const rt::DateTime& date) {
  if (!cpxBurstConfigured) return nullptr;
  for (const auto& promo : activeGetX) {
    if (promo && ShouldDisplayGetX(*promo, date)) return promo;
  }
  return nullptr;
}

void Manager_ZVM_Cross_Promo::MarkGetXSeen(const std::string& id) {
  if (!cpxBurstConfigured) return;
  // New ids go to the end, so the front is the oldest. Beyond the limit the oldest is forgotten,
  // and its burst could show again if still active.
  seenGetXOrdered.push_back(id);
  if (static_cast<int32_t>(seenGetXOrdered.size()) > MAX_SEEN_X_HISTORY)
    seenGetXOrdered.erase(seenGetXOrdered.begin());
}

bool Manager_ZVM_Cross_Promo::DisplayBurstPromotionForDate(const rt::DateTime& date) {
  if (!IsInternetConnected()) return false;
  const std::shared_ptr<Data_ZVM_Cross_Promo_Get_X> promo = GetValidGetXPromoForDate(date);
  if (!promo) return false;
  const std::shared_ptr<eng::Texture2D> texture = promo->LoadImageTexture();
  if (!texture) {
    // The cache pointer cannot be null here, as ShouldDisplayGetX has tested it. The image counted
    // as cached but gave no texture, so it is requested again; MarkGetXSeen is not reached, and
    // the burst can be offered later.
    crossPromoImageCache->CacheImage(promo->imageUrl);
    return false;
  }
  std::string appTitle;
  if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get()) appTitle = app->GetAppTitle();
  const auto named = [&appTitle](std::string text) {
    ReplaceInPlace(text, "<!GameName!>", appTitle);
    return text;
  };
  const eng::ObjPtr<Manager_ZVM_Cross_Promo> self(this);
  KVX::KVXMessageBoxConfig box;
  box.headerText = named(promo->titleText);
  box.bodyText = named(promo->descriptionText);
  box.iconTexture = texture;
  box.button1Text = named(promo->cancelButtonLabel.empty()
                              ? KVX::Localization::LocStringExtentions::Get(
                                    KVX::Localization::LocKeyFromName("ZVM_NO_THANKS"))
                              : promo->cancelButtonLabel);
  box.button1Color = eng::Color(0.5f, 0.5f, 0.5f, 1.0f);
  // A button is pressed after this method has returned. The action therefore owns the promotion,
  // which activeGetX may have dropped by then, and reaches the manager through the handle.
  box.button1Action = [self, promo] {
    if (!self) return;
    self->SendTracker(promo->vqxDismissUrl);
    self->burstDeclined.Trigger(promo.get());
  };
  box.button2Text =
      named(promo->getButtonLabel.empty() ? KVX::Localization::LocStringExtentions::Get(
                                                KVX::Localization::LocKeyFromName("ZVM_PLAY_NOW"))
                                          : promo->getButtonLabel);
  box.button2Color = eng::Color(0.0f, 0.0f, 1.0f, 1.0f);
  box.button2Action = [self, promo] {
    if (!self) return;
    self->SendTracker(promo->vqxClickUrl);
    self->burstAccepted.Trigger(promo.get());
    promo->NavigateToStorePage();
  };
  // The box shows the promotion's image, so its resources are released only when the dismissal is
  // complete. No manager is needed for that, so it works even if the manager is gone.
  box.dismissCompleteAction = [promo] { promo->UnloadResources(); };
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) ui->ShowMessageBox(box);
  if (!self) return true;
  burstImpression.Trigger(promo.get());
  if (!self) return true;
  SendTracker(promo->vqxImpressionUrl);
  MarkGetXSeen(promo->id);
  return true;
}

void Manager_ZVM_Cross_Promo::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetString("LastUsedBadgeID", lastUsedTrayBadgeId);
  argWriter->SetString("VQCrossPromoConfigMD5", vqCrossPromoConfigMD5);
  // The ids become one string, each followed by the separator. LoadMyData splits at that
  // character, so an id must not contain it. The order is kept, because MarkGetXSeen takes the
  // front as the oldest.
  std::string seen;
  for (const std::string& id : seenGetXOrdered) {
    if (id.empty()) continue;
    seen += id;
    seen += SEEN_GET_X_SEPARATOR;
  }
  argWriter->SetString("SeenGetXPromos", seen);
  argWriter->SetString("LastUsedResultsID", lastResultsId);
  argWriter->SetInt("ResultPromoIndex", currentResultPromoIndex);
  argWriter->SetString("CrossPromoCachedEndpoint", _cachedEndpointUrl);
  argWriter->SetBool("UseCPXTray", _cachedUseCPXForTray);
  argWriter->SetBool("PrefsKarrowUseLumeran", karrowUseLumeran);
  if (crossPromoImageCache)
    argWriter->SaveMyDataWithPrefix(crossPromoImageCache.get(), "CROSS_PROMO_IMAGE_CACHE");
  argWriter->SetBool("ConvertEndPointToStageEnvironment", _convertEndPointUrlToStageEnvironment);
}

void Manager_ZVM_Cross_Promo::LoadMyData(KVX::KVXIStorageReader* argReader) {
  lastUsedTrayBadgeId = argReader->GetString("LastUsedBadgeID", "").Value();
  vqCrossPromoConfigMD5 = argReader->GetString("VQCrossPromoConfigMD5", "").Value();
  seenGetXOrdered.clear();
  std::stringstream seen(argReader->GetString("SeenGetXPromos", "").Value());
  for (std::string id; std::getline(seen, id, SEEN_GET_X_SEPARATOR);) {
    if (!id.empty()) seenGetXOrdered.push_back(id);
  }
  lastResultsId = argReader->GetString("LastUsedResultsID", "").Value();
  currentResultPromoIndex = argReader->GetInt("ResultPromoIndex", 0);
  _cachedEndpointUrl = argReader->GetString("CrossPromoCachedEndpoint", "").Value();
  _cachedUseCPXForTray = argReader->GetBool("UseCPXTray", false);
  // The default is the current value, so a missing key leaves this flag as it was set; the same
  // goes for the stage flag below. The other values fall back to empty, 0 or false.
  karrowUseLumeran = argReader->GetBool("PrefsKarrowUseLumeran", karrowUseLumeran);
  // The cache exists only after OnCreate; loading before that would skip its saved records.
  if (crossPromoImageCache)
    argReader->LoadMyDataWithPrefix(crossPromoImageCache.get(), "CROSS_PROMO_IMAGE_CACHE");
  _convertEndPointUrlToStageEnvironment = argReader->GetBool("ConvertEndPointToStageEnvironment",
                                                             _convertEndPointUrlToStageEnvironment);
}

}  // namespace ZVM::CrossPromo
