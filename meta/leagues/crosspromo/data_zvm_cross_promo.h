// The records of the promotion configuration: a burst entry (one full-screen offer shown on
// set dates) and a spot entry (one button of the more-games tray or of the results tray).
// A record validates its entry, keeps the store fields of the platform the app is built for,
// asks the image cache to download its artwork, loads and releases the artwork's texture,
// tells whether the promoted app is installed, opens the app or its store page and carries
// the store's attribution parameters as JSON. Built once; only its texture changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/texture2d.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/json.h"
#include "framework/core/assets/kvx_asset.h"

namespace KVX {
class KVXWebImageCache;
}

namespace ZVM::CrossPromo {

// The eight store attribution (ad network) values of an entry.
struct Cross_Promo_SK_Ad_Network_Params {
  std::string skVersion;
  std::string skAdNetworkIdentifier;
  std::string skAdNetworkCampaignId;
  std::string skiTunesItemIdentifier;
  std::string skAdNetworkNonce;
  std::string skAdNetworkSourceAppIdentifier;
  std::string skAdNetworkTimestamp;
  std::string skAdNetworkAttributionSignature;

  void ReadFrom(const rt::Json& entry);
  // Every value set.
  bool ValidSKAdNetworkParams() const;
  // The eight values as a JSON object of strings, in their fixed order; "" unless all are set.
  std::string GetSKAdNetworkParamsJson() const;
};

using TextureAsset = std::shared_ptr<KVX::AssetManagement::KVXAsset<eng::Texture2D>>;

class Data_ZVM_Cross_Promo_Get_X {
 public:
  // entry: one object of "getx" (none builds an invalid record); imageCache: none for records
  // built only to compare.
  Data_ZVM_Cross_Promo_Get_X(const rt::Json* entry, KVX::KVXWebImageCache* imageCache);

  bool isValid() const { return !id.empty(); }
  // Releases the texture held, loads the cached artwork and answers it (none when it fails).
  std::shared_ptr<eng::Texture2D> LoadImageTexture();
  void UnloadResources();
  bool GetIsGetXPromoInstalled() const;
  void NavigateToStorePage() const;
  // Whether other (none counts) differs in anything but the volatile attribution values.
  bool HasSignificantDifference(const Data_ZVM_Cross_Promo_Get_X* other) const;
  std::string ToString() const;

  std::string id;
  std::string analyticsAppName;
  std::string titleText;
  std::string descriptionText;
  rt::DateTime dateStart;
  rt::DateTime dateEnd;
  std::string imageUrl;
  std::string getButtonLabel;
  std::string cancelButtonLabel;
  std::string androidBundleId;
  std::string vqxImpressionUrl;
  std::string vqxDismissUrl;
  std::string vqxClickUrl;
  std::string kochavaAttribution;
  int64_t iOsStoreId = 0;
  std::string iOsAppUrl;
  std::string androidStoreUrl;
  std::string specialTags;
  std::string imageCacheFilepath;
  TextureAsset imageTextureAsset;
  Cross_Promo_SK_Ad_Network_Params skAdNetwork;
  std::string skAdNetworkParamsJson;

 private:
  void Build(const rt::Json& entry, KVX::KVXWebImageCache* imageCache);
};

class Data_ZVM_Cross_Promo_Spot {
 public:
  // entry: one object of a "promotions" array; none builds an invalid record.
  Data_ZVM_Cross_Promo_Spot(const rt::Json* entry, KVX::KVXWebImageCache* imageCache);

  bool isValid() const { return isValid_; }
  std::shared_ptr<eng::Texture2D> LoadImageTexture();
  void UnloadResources();
  bool IsPromoAppInstalled() const;
  // Opens the installed app, else the store page; false only when the store was needed and
  // there is no internet.
  bool OpenAppOrNavigateToStorePage() const;
  std::string ToString() const;

  std::string titleText;
  std::string imageUrl;
  std::string vqxImpressionUrl;
  std::string vqxClickUrl;
  std::string kochavaAttribution;
  int64_t iOsStoreId = 0;
  std::string iOsAppUrl;
  std::string androidBundleId;
  std::string androidStoreUrl;
  std::string androidAppUrl;
  std::string analyticsAppName;
  bool sortToBackWhenInstalled = false;
  std::string imageCacheFilepath;
  TextureAsset imageTextureAsset;
  Cross_Promo_SK_Ad_Network_Params skAdNetwork;
  std::string skAdNetworkParamsJson;
  // Found when the record was built.
  bool appIsAlreadyInstalledOnClient = false;

 private:
  void Build(const rt::Json& entry, KVX::KVXWebImageCache* imageCache);
  bool isValid_ = false;
};

}  // namespace ZVM::CrossPromo
