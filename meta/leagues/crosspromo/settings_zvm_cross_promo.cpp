/*
 * Carries the shipped promotion settings into the manager and starts it. Load fetches the asset,
 * ApplyTo overwrites the manager's matching fields, and FeedCrossPromo applies the settings before
 * the two start calls, so both run with the endpoint and tags in place.
 */
#include "meta/leagues/crosspromo/settings_zvm_cross_promo.h"

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/core/object.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"

namespace ZVM::CrossPromo {

RT_JSON_DEFINE(Settings_ZVM_Cross_Promo)

std::shared_ptr<Settings_ZVM_Cross_Promo> Settings_ZVM_Cross_Promo::Load() {
  const std::string key(SETTINGS_PATH);
  // Registered under the same key that the load below looks up, so the two must stay in step.
  eng::RegisterSettingsAsset<Settings_ZVM_Cross_Promo>(key);
  return eng::AssetRegistry::LoadBuiltIn<Settings_ZVM_Cross_Promo>(key);
}

void Settings_ZVM_Cross_Promo::ApplyTo(Manager_ZVM_Cross_Promo& manager) const {
  manager.crossPromoAdTags = crossPromoAdTags;
  manager.resultsScreenTrayEnabled = resultsScreenTrayEnabled;
  manager.pulseAnimationOnResultsScreenPromo = pulseAnimationOnResultsScreenPromo;
  // Burst image sizes and the DPI scaling flags have no counterpart here and keep the manager's
  // values.
  manager.phoneTrayImageSize = eng::Vector2(phoneTrayImageWidth, phoneTrayImageHeight);
  manager.phoneResultsImageSize = eng::Vector2(phoneResultsImageWidth, phoneResultsImageHeight);
  manager.tabletTrayImageSize = eng::Vector2(tabletTrayImageWidth, tabletTrayImageHeight);
  manager.tabletResultsImageSize = eng::Vector2(tabletResultsImageWidth, tabletResultsImageHeight);
  // Both targets are persisted fields, so the asset's values replace whatever they held, even with
  // an empty endpoint.
  manager._cachedEndpointUrl = endpointUrl;
  manager._cachedUseCPXForTray = useCpxForTray;
}

void FeedCrossPromo(Manager_ZVM_Cross_Promo& manager, const Settings_ZVM_Cross_Promo& settings,
                    const std::string& analyticsUserId) {
  // Taken while the manager still exists; after Initialize the reference may dangle, so go through
  // this handle.
  const eng::ObjPtr<Manager_ZVM_Cross_Promo> alive(&manager);
  settings.ApplyTo(manager);
  manager.Initialize(analyticsUserId);
  // Initialize may answer at once (an advertising id already known) and its fetch's answer
  // may end the manager's life.
  if (Manager_ZVM_Cross_Promo* still = alive.Get()) still->HandleAdParamsReady();
}

}  // namespace ZVM::CrossPromo
