/*
 * Keeps one process-wide settings object and the app identifier in a shared cache, and picks the
 * running app's entry out of those settings. Instance goes to Load while the cache is empty; Load
 * asks the asset registry and falls back to a default object. SetResource changes the registry and
 * empties the cache, so the next Instance loads again.
 */
#include "services/plugins/plugin_settings.h"

#include <cstdio>
#include <exception>

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/platform/application.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/static_reset.h"

namespace Plugins {

namespace plugin_settings {

constexpr const char* kResourceName = "PluginSettings";

struct Cache {
  std::shared_ptr<PluginSettings> instance;
  std::string bundleIdentifier;
};

// Built on first use, which also registers the reset once. The reset assigns an empty Cache to the
// same object, so references returned here stay valid.
Cache& Shared() {
  static Cache cache;
  static const bool registered = rt::StaticReset::Register([] { cache = Cache{}; });
  (void)registered;
  return cache;
}

}  // namespace plugin_settings

std::shared_ptr<PluginSettings> PluginSettings::Instance() {
  auto& cache = plugin_settings::Shared();
  if (!cache.instance) return Load();
  return cache.instance;
}

RT_JSON_DEFINE(PluginSettings)

void RegisterPluginSettingsAsset() {
  eng::RegisterSettingsAsset<PluginSettings>(plugin_settings::kResourceName);
}

std::shared_ptr<PluginSettings> PluginSettings::Load() {
  auto& cache = plugin_settings::Shared();
  cache.instance = eng::AssetRegistry::LoadBuiltIn<PluginSettings>(plugin_settings::kResourceName);
  // The fallback is cached like a loaded object: a resource registered afterwards is not seen by
  // Instance until Load runs again or the cache is emptied.
  if (!cache.instance) cache.instance = std::make_shared<PluginSettings>();
  return cache.instance;
}

void PluginSettings::SetResource(std::shared_ptr<PluginSettings> resource) {
  auto& cache = plugin_settings::Shared();
  // Done before the null test, so a null resource leaves the name unregistered and the next Load
  // falls back to defaults.
  eng::AssetRegistry::Unregister(plugin_settings::kResourceName);
  if (resource)
    eng::AssetRegistry::RegisterBuiltIn(plugin_settings::kResourceName, std::move(resource));
  cache.instance.reset();
}

std::string PluginSettings::BundleIdentifier() {
  auto& cache = plugin_settings::Shared();
  // Empty means "not known yet": after a failed or empty read the platform is asked again on the
  // next call.
  if (cache.bundleIdentifier.empty()) {
    try {
      cache.bundleIdentifier = eng::Application::identifier();
    } catch (const std::exception&) {
      cache.bundleIdentifier.clear();
    }
  }
  std::printf("PluginSettings.InitializeOnLoad : %s\n", cache.bundleIdentifier.c_str());
  std::fflush(stdout);
  return cache.bundleIdentifier;
}

PluginSetting& PluginSettings::Setting() {
  // An earlier choice wins over a new search. It is kept as an index because growing Settings can
  // move the entries, which would break a stored pointer.
  if (chosen_) return Settings[*chosen_];
  if (created_) return *created_;
  for (std::size_t i = 0; i < Settings.size(); ++i) {
    // Reads the identifier once per entry compared, and each read prints its line: three entries
    // without a match print three, and filling the new entry below prints a fourth.
    if (Settings[i].AppIdentifier == BundleIdentifier()) {
      chosen_ = i;
      return Settings[i];
    }
  }
  // Kept apart from Settings, so the list keeps the content it was loaded with.
  created_ = std::make_shared<PluginSetting>();
  created_->AppIdentifier = BundleIdentifier();
  return *created_;
}

}  // namespace Plugins
