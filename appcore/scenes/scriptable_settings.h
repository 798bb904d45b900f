// The settings assets of the start-up and out-of-game layer are settings-asset singletons:
// each loads from its folder in the bundles, else from the packed resources. This makes one
// type readable from both: from "Settings" bundle entries, and from the built-in store at its
// packed resource path (the resources folder without "Assets/Resources/", lower case, as the
// packed resource map names it), with the optional JSON override of settings assets.
#pragma once

#include <string>

#include "engine/assets/settings_asset.h"
#include "engine/runtime/utf16.h"

namespace Corvel::App {

// "common/scriptableobject/settings_misc" for a common Settings_Misc.
template <class T>
std::string PackedResourcePath() {
  const std::string path = rt::u16::ToLowerInvariant(T::GetResourcesRoot() + "/" + T::AssetName());
  constexpr std::string_view prefix = "assets/resources/";
  return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
}

template <class T>
void RegisterScriptableSettings() {
  eng::RegisterSettingsAsset<T>(PackedResourcePath<T>());
}

}  // namespace Corvel::App
