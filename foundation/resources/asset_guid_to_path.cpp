/*
 * Answers lookups between asset GUIDs, project paths and sprite-atlas tags for both map forms.
 * AssetGUIDToPathMP searches indexes that OnAfterDeserialize builds from GUIDToPaths, so that must
 * run after the map is filled and before a path or tag is looked up. AssetGUIDToPath scans its
 * entries on each search instead. Path comparisons ignore case by lower-casing both sides.
 */
#include "foundation/resources/asset_guid_to_path.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/utf16.h"

namespace asset_guid_to_path_detail {

std::string Lower(std::string_view text) {
  return rt::u16::ToLowerInvariant(text);
}

}  // namespace asset_guid_to_path_detail

void AssetGUIDToPathMP::OnAfterDeserialize() {
  // TryAdd keeps what is already there, so without this clearing GUIDs from an earlier run would
  // win over the new ones.
  _PathsToGuid.Clear();
  _spriteAtlasMasterGuids.Clear();
  _spriteAtlasVariantGuids.Clear();
  for (const auto& [guid, entry] : GUIDToPaths) {
    if (entry.path.IsNull()) {
      throw rt::NullReferenceException("The asset " + guid + " has no path.");
    }
    // The first GUID for a path or tag wins.
    _PathsToGuid.TryAdd(asset_guid_to_path_detail::Lower(entry.path.Value()), guid);
    // Tags keep their case, unlike paths, and an entry without a tag goes into neither atlas
    // index.
    if (!entry.spriteAtlasTag.IsNullOrEmpty()) {
      auto& index = entry.IsSpriteAtlasVariant ? _spriteAtlasVariantGuids : _spriteAtlasMasterGuids;
      index.TryAdd(entry.spriteAtlasTag.Value(), guid);
    }
  }
}

std::string AssetGUIDToPathMP::GUIDToPath(const std::string& guid) const {
  const AssetDataMP* entry = GetGuidToData(guid);
  return entry == nullptr ? std::string() : entry->path.Value();
}

// Without a dot the whole path is kept. "UI\Icon.v2.png" becomes "UI/Icon", and a dot in a folder
// name cuts there too. Stored paths are not cut this way, so PathToGUID finds only those that
// already have no extension and use "/".
std::string AssetGUIDToPathMP::GetWithOutExtensionPath(std::string_view path) {
  std::string cut(path.substr(0, path.find('.')));
  for (char& c : cut) {
    if (c == '\\') c = '/';
  }
  return cut;
}

std::string AssetGUIDToPathMP::PathToGUID(std::string_view path) const {
  const std::string* guid =
      _PathsToGuid.Find(asset_guid_to_path_detail::Lower(GetWithOutExtensionPath(path)));
  return guid == nullptr ? std::string() : *guid;
}

const AssetDataMP* AssetGUIDToPathMP::GetPathToData(std::string_view path) const {
  return GetGuidToData(PathToGUID(path));
}

std::string AssetGUIDToPathMP::GetSpriteAtlasTagToGUID(const std::string& spriteAtlasTag,
                                                       bool isVariant) const {
  // A tag with no variant falls through to its master atlas.
  if (isVariant) {
    if (const std::string* guid = _spriteAtlasVariantGuids.Find(spriteAtlasTag)) return *guid;
  }
  const std::string* guid = _spriteAtlasMasterGuids.Find(spriteAtlasTag);
  return guid == nullptr ? std::string() : *guid;
}

// Returns GUIDs, not paths. The master tags drive the walk, so a tag that exists only as a variant
// is left out.
std::vector<std::string> AssetGUIDToPathMP::GetSpriteAtlasPaths(bool isVariant) const {
  std::vector<std::string> guids;
  for (const auto& [tag, master] : _spriteAtlasMasterGuids) {
    std::string guid = GetSpriteAtlasTagToGUID(tag, isVariant);
    if (!guid.empty()) guids.push_back(std::move(guid));
  }
  return guids;
}

std::string AssetGUIDToPath::GUIDToPath(const std::string& guid) const {
  const AssetData* entry = GetGuidToData(guid);
  return entry == nullptr ? std::string() : entry->path;
}

std::string AssetGUIDToPath::PathToGUID(std::string_view path) const {
  const std::string query = asset_guid_to_path_detail::Lower(GetWithOutExtensionPath(path));
  for (const auto& [guid, entry] : _GUIDToPath) {
    if (asset_guid_to_path_detail::Lower(entry.path) == query) return guid;
  }
  return {};
}

const AssetData* AssetGUIDToPath::PathToAssetData(std::string_view path) const {
  const std::string query = asset_guid_to_path_detail::Lower(GetWithOutExtensionPath(path));
  for (const auto& [guid, entry] : _GUIDToPath) {
    // Points into the map itself, so the result must not be kept after its entry is removed.
    if (asset_guid_to_path_detail::Lower(entry.path) == query) return &entry;
  }
  return nullptr;
}

const AssetData* AssetGUIDToPath::GetPathToData(std::string_view path) const {
  const std::string query = asset_guid_to_path_detail::Lower(path);
  for (const auto& [guid, entry] : _GUIDToPath) {
    if (asset_guid_to_path_detail::Lower(entry.path) == query) return &entry;
  }
  return nullptr;
}

std::string AssetGUIDToPath::SpriteAtlasTagToGUID(std::string_view tag) const {
  for (const auto& [guid, entry] : _GUIDToPath) {
    if (entry.spriteAtlasTag == tag) return guid;
  }
  return {};
}
