// The localization service's data in the built-in store: the key catalogue
// ("Localization/LocKeys", a text asset) and one translation table per language under its
// code ("EN", "DE", ...), each read from the content folder (Application::
// streamingAssetsPath()) when first loaded: "Localization/LocKeys.txt" and
// "Localization/<code>.json" (FORMAT.md). A missing or unreadable file loads as nothing (a
// table file that does not read is logged as an error). Call at start-up, and again after
// rt::StaticReset.
#pragma once

namespace KVX::Localization {

void RegisterLocalizationAssets();

}  // namespace KVX::Localization
