#include "engine/assets/asset_bundle.h"

#include "engine/assets/asset_types.h"
#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>

namespace eng {
namespace asset_bundle_detail {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The path without the file name's extension.
std::string PathWithoutExtension(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find('.', slash == std::string_view::npos ? 0 : slash + 1);
  return Lower(path.substr(0, dot));
}

std::string FileStem(std::string_view path) {
  std::string_view name = path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1);
  return Lower(name.substr(0, name.find('.')));
}

// Loaded bundles by name, in load order.
std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
  static std::vector<std::shared_ptr<AssetBundle>> loaded;
  static const bool registered = rt::StaticReset::Register([] { loaded.clear(); });
  (void)registered;
  return loaded;
}

std::shared_ptr<AssetBundle> Fail(const std::string& file_path, const std::string& reason, std::string* error) {
  std::string message = "Failed to load asset bundle '" + file_path + "': " + reason;
  Log::Error(message);
  if (error) *error = message;
  return nullptr;
}

}  // namespace asset_bundle_detail

struct AssetBundle::Impl {
  std::ifstream file;
  std::unordered_map<std::string, std::size_t> by_path;
  std::unordered_map<std::string, std::size_t> by_lower_path;
  std::unordered_map<std::string, std::size_t> by_path_without_extension;
  std::unordered_map<std::string, std::size_t> by_stem;
  std::map<std::pair<std::size_t, std::type_index>, std::shared_ptr<asset_ref_detail::Slot>> objects;
};

AssetBundle::AssetBundle(std::string file_path, BundleHeader header, std::unique_ptr<Impl> impl)
    : file_path_(std::move(file_path)), header_(std::move(header)), impl_(std::move(impl)) {
  for (std::size_t i = 0; i < header_.entries.size(); ++i) {
    const std::string& path = header_.entries[i].path;
    impl_->by_path.emplace(path, i);
    impl_->by_lower_path.emplace(asset_bundle_detail::Lower(path), i);  // first one wins
    impl_->by_path_without_extension.emplace(asset_bundle_detail::PathWithoutExtension(path), i);
    impl_->by_stem.emplace(asset_bundle_detail::FileStem(path), i);
  }
}

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& file_path, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_regular_file(file_path, ec)) {
    return asset_bundle_detail::Fail(file_path, "no such file", error);
  }
  const uint64_t file_size = fs::file_size(file_path, ec);
  auto impl = std::make_unique<Impl>();
  impl->file.open(file_path, std::ios::binary);
  if (ec || !impl->file) return asset_bundle_detail::Fail(file_path, "the file cannot be read", error);

  std::vector<uint8_t> bytes(static_cast<std::size_t>(std::min<uint64_t>(file_size, BundleHeader::kPrefixSize)));
  impl->file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::string reason;
  std::optional<uint32_t> header_size = BundleFormat::ReadHeaderSize(bytes, file_size, reason);
  if (!header_size) return asset_bundle_detail::Fail(file_path, reason, error);
  bytes.resize(*header_size);
  impl->file.read(reinterpret_cast<char*>(bytes.data()) + BundleHeader::kPrefixSize,
                  static_cast<std::streamsize>(*header_size - BundleHeader::kPrefixSize));
  if (!impl->file) return asset_bundle_detail::Fail(file_path, "the file cannot be read", error);
  std::optional<BundleHeader> header = BundleFormat::ReadHeader(bytes, file_size, reason);
  if (!header) return asset_bundle_detail::Fail(file_path, reason, error);

  if (GetLoaded(header->name)) {
    return asset_bundle_detail::Fail(
        file_path, "another bundle named '" + header->name + "' is already loaded", error);
  }
  for (const std::string& dependency : header->dependencies) {
    if (dependency != header->name && !GetLoaded(dependency)) {
      return asset_bundle_detail::Fail(file_path,
                                       "it depends on bundle '" + dependency + "', which is not loaded", error);
    }
  }
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(file_path, std::move(*header), std::move(impl)));
  asset_bundle_detail::Loaded().push_back(bundle);
  return bundle;
}

task::Task<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFileAsync(std::string file_path) {
  co_await task::NextFrame();
  co_return LoadFromFile(file_path);
}

std::shared_ptr<AssetBundle> AssetBundle::GetLoaded(std::string_view name) {
  for (const auto& bundle : asset_bundle_detail::Loaded()) {
    if (bundle->Name() == name) return bundle;
  }
  return nullptr;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
  return asset_bundle_detail::Loaded();
}

void AssetBundle::UnloadAllAssetBundles(bool unload_all_objects) {
  std::vector<std::shared_ptr<AssetBundle>> loaded = asset_bundle_detail::Loaded();
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) (*it)->Unload(unload_all_objects);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const BundleEntry& entry : header_.entries) names.push_back(entry.path);
  return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> names;
  for (const BundleEntry& entry : header_.entries) {
    if (entry.type == "Scene") names.push_back(entry.path);
  }
  return names;
}

const BundleEntry* AssetBundle::FindEntry(std::string_view name) const {
  if (auto found = impl_->by_path.find(std::string(name)); found != impl_->by_path.end()) {
    return &header_.entries[found->second];
  }
  const std::string lower = asset_bundle_detail::Lower(name);
  if (auto found = impl_->by_lower_path.find(lower); found != impl_->by_lower_path.end()) {
    return &header_.entries[found->second];
  }
  if (auto found = impl_->by_path_without_extension.find(lower);
      found != impl_->by_path_without_extension.end()) {
    return &header_.entries[found->second];
  }
  if (auto found = impl_->by_stem.find(lower); found != impl_->by_stem.end()) {
    return &header_.entries[found->second];
  }
  return nullptr;
}

std::vector<uint8_t> AssetBundle::ReadBytes(std::string_view name) const {
  const BundleEntry* entry = FindEntry(name);
  if (!entry || !loaded_) return {};
  std::vector<uint8_t> bytes(static_cast<std::size_t>(entry->size));
  impl_->file.clear();
  impl_->file.seekg(static_cast<std::streamoff>(header_.header_size + entry->offset));
  impl_->file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!impl_->file) {
    // The file changed under us since it was opened.
    Log::Error("Asset bundle '" + Name() + "': cannot read '" + entry->path + "'");
    return {};
  }
  return bytes;
}

std::shared_ptr<asset_ref_detail::Slot> AssetBundle::LoadErased(std::string_view name, std::type_index type) {
  if (!loaded_) return nullptr;
  const BundleEntry* entry = FindEntry(name);
  if (!entry) return nullptr;
  const std::size_t index = static_cast<std::size_t>(entry - header_.entries.data());
  auto key = std::make_pair(index, type);
  if (auto found = impl_->objects.find(key); found != impl_->objects.end() && found->second->object) {
    return found->second;
  }
  const AssetTypes::ErasedDecoder* decoder = AssetTypes::Find(entry->type, type);
  if (!decoder) return nullptr;
  std::vector<uint8_t> bytes = ReadBytes(name);
  std::shared_ptr<void> object;
  CatchAndLog([&] { object = (*decoder)(AssetSource{entry->path, entry->type, bytes, this}); });
  if (!object) {
    Log::Error("Asset bundle '" + Name() + "': '" + entry->path + "' (" + entry->type + ") could not be decoded");
    return nullptr;
  }
  auto slot = std::make_shared<asset_ref_detail::Slot>();
  slot->object = std::move(object);
  impl_->objects[key] = slot;
  return slot;
}

std::vector<std::shared_ptr<asset_ref_detail::Slot>> AssetBundle::LoadAllErased(std::type_index type) {
  std::vector<std::shared_ptr<asset_ref_detail::Slot>> out;
  for (const BundleEntry& entry : header_.entries) {
    if (!AssetTypes::Find(entry.type, type)) continue;
    if (auto slot = LoadErased(entry.path, type)) out.push_back(std::move(slot));
  }
  return out;
}

int AssetBundle::LoadedObjectCount() const {
  int count = 0;
  for (const auto& [key, slot] : impl_->objects) count += slot->object ? 1 : 0;
  return count;
}

void AssetBundle::Unload(bool unload_all_loaded_objects) {
  if (!loaded_) return;
  loaded_ = false;
  impl_->file.close();
  if (unload_all_loaded_objects) {
    for (auto& [key, slot] : impl_->objects) slot->object.reset();
  }
  impl_->objects.clear();
  auto& loaded = asset_bundle_detail::Loaded();
  auto found = std::find_if(loaded.begin(), loaded.end(),
                            [this](const std::shared_ptr<AssetBundle>& b) { return b.get() == this; });
  if (found == loaded.end()) return;
  // The list may hold the last owner: keep this object alive until the call returns.
  std::shared_ptr<AssetBundle> keep = std::move(*found);
  loaded.erase(found);
}

bool AssetBundle::UnloadLoadedObject(const void* object) {
  for (auto it = impl_->objects.begin(); it != impl_->objects.end(); ++it) {
    if (it->second->object.get() == object) {
      it->second->object.reset();
      impl_->objects.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace eng
