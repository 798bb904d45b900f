/*
 * Turns JSON entries of the promotion feed into two kinds of record, and opens the promoted app or
 * its store page from them. Each constructor first checks its required keys, then lets Build read
 * the fields for the current platform, hand the image URL to the cache and derive the ad network
 * parameters; an exception from Build ends as an invalid record and does not reach the caller.
 * Textures are loaded later from the cached file path and belong to the record until
 * UnloadResources. The title substitution and the installed check depend on the platform
 * identifiers, so Build has to read those first.
 */
#include "meta/leagues/crosspromo/data_zvm_cross_promo.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/application.h"
#include "engine/runtime/format.h"
#include "engine/runtime/number_parse.h"
#include "framework/core/assets/kvx_file_asset_loader.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/services/kvx_web_image_cache.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"

namespace ZVM::CrossPromo {

namespace cross_promo_records_detail {

// Gives an empty string for a missing key, for an entry that is not an object and for a value of
// another type. A store id written as the number 123 therefore reads as empty, while "123" in
// quotes is accepted.
std::string Text(const rt::Json& entry, std::string_view key) {
  if (!entry.IsObject()) return {};
  const rt::Json* value = entry.AsObject().Find(key);
  return value != nullptr && value->IsString() ? value->AsString() : std::string();
}

// Only a JSON boolean true counts; the string "true" or the number 1 gives false.
bool Flag(const rt::Json& entry, std::string_view key) {
  if (!entry.IsObject()) return false;
  const rt::Json* value = entry.AsObject().Find(key);
  return value != nullptr && value->IsBool() && value->AsBool();
}

bool IsIosBuild() {
  return KVX::KVXUtil::GetCompiledPlatform() == eng::RuntimePlatform::IPhonePlayer;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a-a" with "a" turned into "aa" gives "aa-aa" and ends. The searched text
// must not be empty, since an empty one matches at every position and the loop would not finish.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Whether the maker's puzzle app is to carry its alternative title.
bool SubstitutesTitle(const std::string& androidBundleId, const std::string& iOsAppUrl) {
  // One match is enough, because Build fills the Android package on one platform and the iOS URL
  // on the other.
  if (androidBundleId != Manager_ZVM_Cross_Promo::KARROW_ANDROID_PACKAGE_NAME &&
      iOsAppUrl != Manager_ZVM_Cross_Promo::KARROW_IOS_APP_URL) {
    return false;
  }
  Manager_ZVM_Cross_Promo* manager = Manager_ZVM_Cross_Promo::instance().Get();
  return manager != nullptr && manager->ShouldReplaceKarrowWithLumeran();
}

std::shared_ptr<eng::Texture2D> LoadTexture(TextureAsset& asset, const std::string& path) {
  // The old texture is released before the path is looked at, so a call with an empty path still
  // unloads it and returns null.
  KVX::AssetManagement::UnloadSafely(asset);
  asset.reset();
  if (path.empty()) return nullptr;
  asset = KVX::AssetManagement::KVXFileAssetLoader::LoadTexture<eng::Texture2D>(
      path, eng::TextureFormat::ARGB32, eng::TextureWrapMode::Clamp, false);
  return asset ? asset->asset() : nullptr;
}

bool AppInstalled(const std::string& androidBundleId, const std::string& iOsAppUrl) {
  // On iOS the app's URL serves as the identifier, on other platforms its package name. An empty
  // one means not installed, without asking the platform.
  const std::string& identifier = IsIosBuild() ? iOsAppUrl : androidBundleId;
  return !identifier.empty() && KVX::KVXUtil::ApplicationInstalled(identifier);
}

}  // namespace cross_promo_records_detail

using namespace cross_promo_records_detail;

void Cross_Promo_SK_Ad_Network_Params::ReadFrom(const rt::Json& entry) {
  skVersion = Text(entry, "skVersion");
  skAdNetworkIdentifier = Text(entry, "skAdNetworkIdentifier");
  skAdNetworkCampaignId = Text(entry, "skAdNetworkCampaignId");
  skiTunesItemIdentifier = Text(entry, "skiTunesItemIdentifier");
  skAdNetworkNonce = Text(entry, "skAdNetworkNonce");
  skAdNetworkSourceAppIdentifier = Text(entry, "skAdNetworkSourceAppIdentifier");
  skAdNetworkTimestamp = Text(entry, "skAdNetworkTimestamp");
  skAdNetworkAttributionSignature = Text(entry, "skAdNetworkAttributionSignature");
}

// All eight values are needed; a single empty one makes the whole set invalid.
bool Cross_Promo_SK_Ad_Network_Params::ValidSKAdNetworkParams() const {
  for (const std::string* value :
       {&skVersion, &skAdNetworkIdentifier, &skAdNetworkCampaignId, &skiTunesItemIdentifier,
        &skAdNetworkNonce, &skAdNetworkSourceAppIdentifier, &skAdNetworkTimestamp,
        &skAdNetworkAttributionSignature}) {
    if (value->empty()) return false;
  }
  return true;
}

// Gives either the complete set or an empty string, so a partial set is never handed to the store
// page.
std::string Cross_Promo_SK_Ad_Network_Params::GetSKAdNetworkParamsJson() const {
  if (!ValidSKAdNetworkParams()) return {};
  rt::Json json = rt::Json::NewObject();
  json.AsObject().Set("skVersion", skVersion);
  json.AsObject().Set("skAdNetworkIdentifier", skAdNetworkIdentifier);
  json.AsObject().Set("skAdNetworkCampaignId", skAdNetworkCampaignId);
  json.AsObject().Set("skiTunesItemIdentifier", skiTunesItemIdentifier);
  json.AsObject().Set("skAdNetworkNonce", skAdNetworkNonce);
  json.AsObject().Set("skAdNetworkSourceAppIdentifier", skAdNetworkSourceAppIdentifier);
  json.AsObject().Set("skAdNetworkTimestamp", skAdNetworkTimestamp);
  json.AsObject().Set("skAdNetworkAttributionSignature", skAdNetworkAttributionSignature);
  return json.ToString();
}

// A record that lacks one of the eight keys is left unbuilt, with its id unset. The store fields
// are not among these keys; Build checks the one its platform needs.
Data_ZVM_Cross_Promo_Get_X::Data_ZVM_Cross_Promo_Get_X(const rt::Json* entry,
                                                       KVX::KVXWebImageCache* imageCache) {
  if (entry == nullptr) return;
  for (const char* key : {"getXId", "titleText", "descriptionText", "startDate", "endDate",
                          "imageUrl", "kochavaAttribution", "analyticsAppName"}) {
    if (Text(*entry, key).empty()) return;
  }
  try {
    Build(*entry, imageCache);
  } catch (const std::exception&) {
    // Build sets the id first, so it has to be cleared after a failure to look like a rejected
    // record. Other fields may keep what was read before the exception, so test the id before
    // using them.
    id.clear();
  }
}

void Data_ZVM_Cross_Promo_Get_X::Build(const rt::Json& entry, KVX::KVXWebImageCache* imageCache) {
  id = Text(entry, "getXId");
  analyticsAppName = Text(entry, "analyticsAppName");
  titleText = Text(entry, "titleText");
  descriptionText = Text(entry, "descriptionText");
  dateStart = rt::DateTime::Parse(Text(entry, "startDate"));
  dateEnd = rt::DateTime::Parse(Text(entry, "endDate"));
  imageUrl = Text(entry, "imageUrl");
  kochavaAttribution = Text(entry, "kochavaAttribution");
  if (IsIosBuild()) {
    iOsAppUrl = Text(entry, "iOsAppUrl");
    // Starts at zero and zero is refused below, so a missing id and the text "0" both make the
    // record invalid.
    int64_t storeId = 0;
    rt::TryParse(Text(entry, "iOsStoreId"), storeId);
    iOsStoreId = storeId;
    if (iOsStoreId == 0)
      throw std::runtime_error(
          "Data_ZVM_Cross_Promo_Get_X - iOS Required field iOsStoreId is empty!");
  } else {
    // This record's key is bundleId, while the spot record reads androidBundleId.
    androidBundleId = Text(entry, "bundleId");
    androidStoreUrl = Text(entry, "androidStoreUrl");
    if (androidStoreUrl.empty()) {
      throw std::runtime_error(
          "Data_ZVM_Cross_Promo_Get_X - Android Required field androidStoreUrl is empty!");
    }
  }
  vqxDismissUrl = Text(entry, "vqxDismissTracker");
  vqxImpressionUrl = Text(entry, "vqxImpressionTracker");
  vqxClickUrl = Text(entry, "vqxClickTracker");
  getButtonLabel = Text(entry, "getButtonLabel");
  cancelButtonLabel = Text(entry, "cancelButtonLabel");
  specialTags = Text(entry, "specialTags");
  // Without a cache the file path stays empty, and LoadImageTexture then returns null.
  if (imageCache != nullptr) {
    imageCache->CacheImage(imageUrl);
    imageCacheFilepath = imageCache->GetFilepathForUrl(imageUrl);
  }
  skAdNetwork.ReadFrom(entry);
  skAdNetworkParamsJson = skAdNetwork.GetSKAdNetworkParamsJson();
  // Comes after the platform branch because it compares the identifiers read there. The new title
  // is set first, as it is also the text put into the description; the match there is
  // case-sensitive.
  if (SubstitutesTitle(androidBundleId, iOsAppUrl)) {
    titleText = Manager_ZVM_Cross_Promo::KARROW_LUMERAN;
    if (!descriptionText.empty())
      descriptionText = ReplaceAll(descriptionText, "Karrow", titleText);
  }
}

std::shared_ptr<eng::Texture2D> Data_ZVM_Cross_Promo_Get_X::LoadImageTexture() {
  return LoadTexture(imageTextureAsset, imageCacheFilepath);
}

void Data_ZVM_Cross_Promo_Get_X::UnloadResources() {
  KVX::AssetManagement::UnloadSafely(imageTextureAsset);
  // The file path is kept, so LoadImageTexture can load the image again later.
  imageTextureAsset.reset();
}

bool Data_ZVM_Cross_Promo_Get_X::GetIsGetXPromoInstalled() const {
  return AppInstalled(androidBundleId, iOsAppUrl);
}

void Data_ZVM_Cross_Promo_Get_X::NavigateToStorePage() const {
  // Goes to the store even when the app is installed; callers that care ask
  // GetIsGetXPromoInstalled first. The parameters may be an empty string here.
  if (IsIosBuild()) {
    KVX::KVXUtil::OpenStoreProductPage(iOsStoreId, skAdNetworkParamsJson);
  } else {
    eng::Application::OpenURL(androidStoreUrl);
  }
}

// A missing record counts as different. The campaign id, nonce, timestamp and signature of the ad
// network are left out, as are the cached path and the derived JSON: two entries that differ only
// in their nonce and signature are the same promotion here. A new field that matters to the user
// has to be added to this list.
bool Data_ZVM_Cross_Promo_Get_X::HasSignificantDifference(
    const Data_ZVM_Cross_Promo_Get_X* other) const {
  if (other == nullptr) return true;
  const Data_ZVM_Cross_Promo_Get_X& o = *other;
  return id != o.id || analyticsAppName != o.analyticsAppName || titleText != o.titleText ||
         descriptionText != o.descriptionText || dateStart != o.dateStart || dateEnd != o.dateEnd ||
         imageUrl != o.imageUrl || getButtonLabel != o.getButtonLabel ||
         cancelButtonLabel != o.cancelButtonLabel || androidBundleId != o.androidBundleId ||
         vqxImpressionUrl != o.vqxImpressionUrl || vqxDismissUrl != o.vqxDismissUrl ||
         vqxClickUrl != o.vqxClickUrl || kochavaAttribution != o.kochavaAttribution ||
         iOsStoreId != o.iOsStoreId || iOsAppUrl != o.iOsAppUrl ||
         androidStoreUrl != o.androidStoreUrl || specialTags != o.specialTags ||
         skAdNetwork.skVersion != o.skAdNetwork.skVersion ||
         skAdNetwork.skAdNetworkIdentifier != o.skAdNetwork.skAdNetworkIdentifier ||
         skAdNetwork.skiTunesItemIdentifier != o.skAdNetwork.skiTunesItemIdentifier ||
         skAdNetwork.skAdNetworkSourceAppIdentifier != o.skAdNetwork.skAdNetworkSourceAppIdentifier;
}

std::string Data_ZVM_Cross_Promo_Get_X::ToString() const {
  return rt::Format(
      "GetXData - id: {0}, imageUrl: {1}, title: {2}, description: {3}, dateRange: {4} - {5}", id,
      imageUrl, titleText, descriptionText, dateStart, dateEnd);
}

Data_ZVM_Cross_Promo_Spot::Data_ZVM_Cross_Promo_Spot(const rt::Json* entry,
                                                     KVX::KVXWebImageCache* imageCache) {
  if (entry == nullptr) return;
  // Both store fields are required on either platform, unlike in the other record: an entry
  // without iOsStoreId is refused on Android too.
  for (const char* key :
       {"titleText", "imageUrl", "androidStoreUrl", "iOsStoreId", "kochavaAttribution"}) {
    if (Text(*entry, key).empty()) return;
  }
  try {
    Build(*entry, imageCache);
    // Reached only when Build has run to its end, so a valid record has all its fields read.
    isValid_ = true;
  } catch (const std::exception&) {
    isValid_ = false;
  }
}

void Data_ZVM_Cross_Promo_Spot::Build(const rt::Json& entry, KVX::KVXWebImageCache* imageCache) {
  titleText = Text(entry, "titleText");
  imageUrl = Text(entry, "imageUrl");
  kochavaAttribution = Text(entry, "kochavaAttribution");
  if (IsIosBuild()) {
    iOsAppUrl = Text(entry, "iOsAppUrl");
    int64_t storeId = 0;
    rt::TryParse(Text(entry, "iOsStoreId"), storeId);
    iOsStoreId = storeId;
    // The constructor has already refused an empty id, but the text "0" gets past that check and
    // is stopped here.
    if (iOsStoreId == 0)
      throw std::runtime_error(
          "Data_ZVM_Cross_Promo_Spot - iOS Required field iOsStoreId is empty!");
  } else {
    androidBundleId = Text(entry, "androidBundleId");
    androidAppUrl = Text(entry, "androidAppUrl");
    androidStoreUrl = Text(entry, "androidStoreUrl");
    if (androidStoreUrl.empty()) {
      throw std::runtime_error(
          "Data_ZVM_Cross_Promo_Spot - Android Required field androidStoreUrl is empty!");
    }
  }
  vqxImpressionUrl = Text(entry, "vqxImpressionTracker");
  vqxClickUrl = Text(entry, "vqxClickTracker");
  analyticsAppName = Text(entry, "analyticsAppName");
  // A missing key means false, so the spot keeps its place unless the feed asks otherwise.
  sortToBackWhenInstalled = Flag(entry, "clientSortWhenInstalled");
  if (imageCache != nullptr) {
    imageCache->CacheImage(imageUrl);
    imageCacheFilepath = imageCache->GetFilepathForUrl(imageUrl);
  }
  skAdNetwork.ReadFrom(entry);
  skAdNetworkParamsJson = skAdNetwork.GetSKAdNetworkParamsJson();
  if (SubstitutesTitle(androidBundleId, iOsAppUrl))
    titleText = Manager_ZVM_Cross_Promo::KARROW_LUMERAN;
  // A snapshot taken while building, after the identifiers it needs. It does not follow later
  // installs; IsPromoAppInstalled asks the platform again.
  appIsAlreadyInstalledOnClient = IsPromoAppInstalled();
}

std::shared_ptr<eng::Texture2D> Data_ZVM_Cross_Promo_Spot::LoadImageTexture() {
  return LoadTexture(imageTextureAsset, imageCacheFilepath);
}

void Data_ZVM_Cross_Promo_Spot::UnloadResources() {
  KVX::AssetManagement::UnloadSafely(imageTextureAsset);
  imageTextureAsset.reset();
}

bool Data_ZVM_Cross_Promo_Spot::IsPromoAppInstalled() const {
  return AppInstalled(androidBundleId, iOsAppUrl);
}

// Tries the installed app first and the store second, and returns false when neither could be
// opened. The internet check stands between the two, so an installed app can still be opened
// offline.
bool Data_ZVM_Cross_Promo_Spot::OpenAppOrNavigateToStorePage() const {
  if (IsIosBuild()) {
    // An installed app whose URL is refused falls through to the store page.
    if (!iOsAppUrl.empty() && KVX::KVXUtil::ApplicationInstalled(iOsAppUrl) &&
        eng::Application::OpenURL(iOsAppUrl)) {
      return true;
    }
    if (!KVX::KVXUtil::IsInternetAvailable()) return false;
    KVX::KVXUtil::OpenStoreProductPage(iOsStoreId, skAdNetworkParamsJson);
    // The store call gives no result to pass on, so true means that the page was requested.
    return true;
  }
  if (!androidBundleId.empty() && KVX::KVXUtil::ApplicationInstalled(androidBundleId)) {
    // A link the opener refuses (a custom scheme) falls back to the launch by package id.
    if (!androidAppUrl.empty() && eng::Application::OpenURL(androidAppUrl)) return true;
    // Also the way in for an installed app without a link. If the launch fails as well, the store
    // URL is tried.
    if (KVX::KVXUtil::LaunchAndroidAppFromBundleId(androidBundleId)) return true;
  }
  if (!KVX::KVXUtil::IsInternetAvailable()) return false;
  return eng::Application::OpenURL(androidStoreUrl);
}

// Prints the install state stored by Build, which may be older than what the device would answer
// now.
std::string Data_ZVM_Cross_Promo_Spot::ToString() const {
  return rt::Format("CrossPromoSpotData - text: {0}, imageUrl: {1} isInstalled: {2}", titleText,
                    imageUrl, appIsAlreadyInstalledOnClient);
}

}  // namespace ZVM::CrossPromo
