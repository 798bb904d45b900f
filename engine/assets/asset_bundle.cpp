/*
 * Opens asset bundles, finds entries by loosely written names, and decodes them into objects that
 * are shared through slots. Both loading paths end in Decode, which stores the new slot in the
 * bundle's cache; the asynchronous one first reads the bytes, and runs a staged decoder's first
 * half, on a worker. Decoders and suspended loads can outlast the bundle, so the state they need
 * sits in a shared Impl and is checked through Live after each point where other code may have
 * run. A list of loaded bundles keeps them alive and answers name and dependency checks.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/asset_types.h"
#include "engine/assets/detail/bundle_file.h"
#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/worker_pool.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <unordered_map>

namespace eng {
namespace asset_bundle_detail {

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, so the char goes through unsigned char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The path without the file name's extension.
std::string PathWithoutExtension(std::string_view path) {
  // Looks for the first dot after the last slash, so dots in folder names don't count and a double
  // extension goes as a whole: "v1.2/Icon.png.bytes" becomes "v1.2/icon". Without a dot the whole
  // path is kept.
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find('.', slash == std::string_view::npos ? 0 : slash + 1);
  return Lower(path.substr(0, dot));
}

// The file name alone, without folders or extension, in lower case: "UI/Icon.png" gives "icon".
std::string FileStem(std::string_view path) {
  std::string_view name = path.substr(
      path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1);
  return Lower(name.substr(0, name.find('.')));
}

// Loaded bundles by name, in load order.
std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
  static std::vector<std::shared_ptr<AssetBundle>> loaded;
  // Registered once, on the first call, so that a static reset empties the list.
  static const bool registered = rt::StaticReset::Register([] { loaded.clear(); });
  (void)registered;
  return loaded;
}

// Returns null so that callers can log, fill in the optional `error` and leave in one statement.
std::shared_ptr<AssetBundle> Fail(const std::string& file_path, const std::string& reason,
                                  std::string* error) {
  std::string message = "Failed to load asset bundle '" + file_path + "': " + reason;
  Log::Error(message);
  if (error) *error = message;
  return nullptr;
}

// What a worker read for one asset load.
struct ReadEntry {
  std::vector<uint8_t> bytes;
  bool read = false;
  // A staged decoder's data (null when it could not decode), and why it threw, if it did.
  std::shared_ptr<void> data;
  // Empty when nothing was thrown. Null `data` with an empty text isn't treated as a failure here:
  // it goes on to the decoder's second half.
  std::string failure;
};

ReadEntry Read(const bundle_file::BundleFile& file, uint64_t offset, BundleEntry entry,
               const std::optional<StagedDecoder>& staged, task::WorkerProgress& progress) {
  ReadEntry out;
  out.bytes.resize(static_cast<std::size_t>(entry.size));
  // The last tenth is the decoding.
  out.read = file.Read(offset, out.bytes, &progress, 0.9f);
  if (!out.read || !staged) return out;
  try {
    // The source names no bundle, unlike the one in Decode, because this runs on a worker. An
    // exception is turned into text here and logged later by the load that waits for it.
    out.data = staged->read(AssetSource{entry.path, entry.type, out.bytes, nullptr});
  } catch (const std::exception& failure) {
    out.failure = failure.what();
  }
  return out;
}

// The reads of the asynchronous forms, on a worker (plain functions: the work's closure must
// not live in a coroutine frame).
task::Task<bundle_file::OpenedBundle> OpenOnWorker(
    std::string file_path, std::shared_ptr<task::IProgress<float>> progress) {
  return task::WorkerPool::Run(
      [file_path](task::WorkerProgress& reporter) {
        return bundle_file::OpenBundle(file_path, &reporter);
      },
      {}, std::move(progress));
}

// The shared pointer keeps the file open until the read is over, even when the bundle is unloaded
// meanwhile and lets go of its own. Entry and decoder are copied for the same reason.
task::Task<ReadEntry> ReadOnWorker(std::shared_ptr<bundle_file::BundleFile> file, uint64_t offset,
                                   BundleEntry entry, std::optional<StagedDecoder> staged,
                                   std::shared_ptr<task::IProgress<float>> progress) {
  return task::WorkerPool::Run(
      [file, offset, entry, staged](task::WorkerProgress& reporter) {
        return Read(*file, offset, entry, staged, reporter);
      },
      {}, std::move(progress));
}

}  // namespace asset_bundle_detail

// State that may outlive its AssetBundle: loads under way and running decoders hold it by shared
// pointer and learn from it whether the bundle still exists.
struct AssetBundle::Impl {
  // The bundle while it exists; its destructor clears it.
  AssetBundle* owner = nullptr;
  // Shared with reads under way; null once the bundle is unloaded.
  std::shared_ptr<bundle_file::BundleFile> file;
  // Four ways from a name to an index into the header's entries, from the strictest spelling to
  // the loosest.
  std::unordered_map<std::string, std::size_t> by_path;
  std::unordered_map<std::string, std::size_t> by_lower_path;
  std::unordered_map<std::string, std::size_t> by_path_without_extension;
  std::unordered_map<std::string, std::size_t> by_stem;
  // The key includes the requested type, so one entry loaded as two types has two objects.
  std::map<std::pair<std::size_t, std::type_index>, std::shared_ptr<asset_ref_detail::Slot>>
      objects;
};

AssetBundle::AssetBundle(std::string file_path, BundleHeader header, std::shared_ptr<Impl> impl)
    : file_path_(std::move(file_path)), header_(std::move(header)), impl_(std::move(impl)) {
  impl_->owner = this;
  // emplace doesn't overwrite, so when two entries share a key, the earlier one keeps it. With
  // "UI/Icon.png" before "Art/icon.png", the bare name "icon" finds the first.
  for (std::size_t i = 0; i < header_.entries.size(); ++i) {
    const std::string& path = header_.entries[i].path;
    impl_->by_path.emplace(path, i);
    impl_->by_lower_path.emplace(asset_bundle_detail::Lower(path), i);  // first one wins
    impl_->by_path_without_extension.emplace(asset_bundle_detail::PathWithoutExtension(path), i);
    impl_->by_stem.emplace(asset_bundle_detail::FileStem(path), i);
  }
}

AssetBundle::~AssetBundle() {
  impl_->owner = nullptr;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& file_path,
                                               bundle_file::OpenedBundle&& opened,
                                               std::string* error) {
  // The checks come before anything is created, and the bundle joins the list last, so a refused
  // bundle leaves no trace there. Dependencies must already be loaded; a bundle that lists itself
  // is let through.
  if (!opened.error.empty()) return asset_bundle_detail::Fail(file_path, opened.error, error);
  const BundleHeader& header = opened.header;
  if (GetLoaded(header.name)) {
    return asset_bundle_detail::Fail(
        file_path, "another bundle named '" + header.name + "' is already loaded", error);
  }
  for (const std::string& dependency : header.dependencies) {
    if (dependency != header.name && !GetLoaded(dependency)) {
      return asset_bundle_detail::Fail(
          file_path, "it depends on bundle '" + dependency + "', which is not loaded", error);
    }
  }
  auto impl = std::make_shared<Impl>();
  impl->file = std::move(opened.file);
  // `header` refers to `opened.header`, so it must not be read after this move.
  std::shared_ptr<AssetBundle> bundle(
      new AssetBundle(file_path, std::move(opened.header), std::move(impl)));
  asset_bundle_detail::Loaded().push_back(bundle);
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& file_path,
                                                       std::string* error) {
  return Open(file_path, bundle_file::OpenBundle(file_path), error);
}

task::Task<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFileAsync(
    std::string file_path, std::shared_ptr<task::IProgress<float>> progress) {
  // The worker just opens the file. The name and dependency checks run after the wait, against the
  // list as it is then, so a dependency loaded in the meantime counts.
  bundle_file::OpenedBundle opened =
      co_await asset_bundle_detail::OpenOnWorker(file_path, std::move(progress));
  co_return Open(file_path, std::move(opened), nullptr);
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
  // Works on a copy because Unload erases from the list itself. The order is reversed because
  // dependencies are loaded first: a bundle goes before the ones it depends on.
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

// Tries the four indexes in turn. For an entry "UI/Icon.png", the names "ui/icon.PNG", "UI/Icon"
// and "ICON" find it by the second, third and fourth. "icon.png" finds nothing, since the name
// asked for isn't stripped. The pointer leads into the header's entries, and callers subtract
// their start to get an index.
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
  // Unload drops the file, so `loaded_` has to be tested before it is used. An unknown name, an
  // unloaded bundle and a failed read give the same empty result.
  if (!entry || !loaded_) return {};
  std::vector<uint8_t> bytes(static_cast<std::size_t>(entry->size));
  // Entry offsets count from the end of the header.
  if (!impl_->file->Read(header_.header_size + entry->offset, bytes)) {
    // The file changed under us since it was opened.
    Log::Error("Asset bundle '" + Name() + "': cannot read '" + entry->path + "'");
    return {};
  }
  return bytes;
}

// Null when the bundle was destroyed or unloaded. Since it needs nothing but `impl`, it can be
// asked when `this` may be gone.
AssetBundle* AssetBundle::Live(const Impl& impl) {
  return impl.owner && impl.owner->loaded_ ? impl.owner : nullptr;
}

// A slot whose object has been released counts as not cached, so the asset is decoded again.
std::shared_ptr<asset_ref_detail::Slot> AssetBundle::Cached(std::size_t index,
                                                            std::type_index type) const {
  auto found = impl_->objects.find(std::make_pair(index, type));
  return found != impl_->objects.end() && found->second->object ? found->second : nullptr;
}

// `bytes` is a view, so the caller has to keep the data until this returns. The slot enters the
// cache only after the decoder succeeded and the bundle proved to be still loaded.
std::shared_ptr<asset_ref_detail::Slot> AssetBundle::Decode(
    std::size_t index, std::type_index type, std::span<const uint8_t> bytes,
    const std::function<std::shared_ptr<void>(const AssetSource&)>& decode) {
  // Copied: the decoder may unload or destroy this bundle; only `impl` is read after it.
  std::shared_ptr<Impl> impl = impl_;
  const std::string path = header_.entries[index].path;
  const std::string entry_type = header_.entries[index].type;
  const std::string name = Name();
  std::shared_ptr<void> object;
  // If the decoder throws, the exception is logged here and `object` stays null, which leads to
  // the message below. The unload check comes first, so an object made for a bundle that has gone
  // is dropped.
  CatchAndLog([&] { object = decode(AssetSource{path, entry_type, bytes, this}); });
  if (!Live(*impl)) {
    Log::Error("Asset bundle '" + name + "' was unloaded while '" + path + "' was decoding");
    return nullptr;
  }
  if (!object) {
    Log::Error("Asset bundle '" + name + "': '" + path + "' (" + entry_type +
               ") could not be decoded");
    return nullptr;
  }
  auto slot = std::make_shared<asset_ref_detail::Slot>();
  slot->object = std::move(object);
  impl->objects[std::make_pair(index, type)] = slot;
  return slot;
}

std::shared_ptr<asset_ref_detail::Slot> AssetBundle::DecodeRead(std::size_t index,
                                                                std::type_index type,
                                                                std::vector<uint8_t> bytes,
                                                                std::optional<StagedDecoder> staged,
                                                                std::shared_ptr<void> data) {
  if (staged) {
    // Runs the second half of a staged decoder on what the worker prepared. It moves `data` out,
    // which is fine because Decode calls it once.
    return Decode(index, type, bytes, [&](const AssetSource& source) {
      return staged->build(source, std::move(data));
    });
  }
  const AssetTypes::ErasedDecoder* decoder = AssetTypes::Find(header_.entries[index].type, type);
  if (!decoder) return nullptr;
  // The decoder is copied, so the call doesn't depend on the registered one staying in place while
  // it runs.
  return Decode(index, type, bytes, AssetTypes::ErasedDecoder(*decoder));
}

std::shared_ptr<asset_ref_detail::Slot> AssetBundle::LoadErased(std::string_view name,
                                                                std::type_index type) {
  if (!loaded_) return nullptr;
  const BundleEntry* entry = FindEntry(name);
  if (!entry) return nullptr;
  const std::size_t index = static_cast<std::size_t>(entry - header_.entries.data());
  // Asked before the decoder and the file, so a repeated load returns the same slot without
  // reading.
  if (auto cached = Cached(index, type)) return cached;
  const AssetTypes::ErasedDecoder* decoder = AssetTypes::Find(entry->type, type);
  if (!decoder) return nullptr;
  std::vector<uint8_t> bytes = ReadBytes(name);
  return Decode(index, type, bytes, AssetTypes::ErasedDecoder(*decoder));
}

// Works from `impl` and not from `this`, because the bundle may be destroyed while the coroutine
// is suspended. The parameters are values for the same reason: they live in the coroutine's frame.
task::Task<std::shared_ptr<asset_ref_detail::Slot>> AssetBundle::LoadErasedAsync(
    std::shared_ptr<Impl> impl, std::string name, std::type_index type,
    std::shared_ptr<task::IProgress<float>> progress) {
  AssetBundle* bundle = Live(*impl);
  const BundleEntry* entry = bundle ? bundle->FindEntry(name) : nullptr;
  const std::size_t index =
      entry ? static_cast<std::size_t>(entry - bundle->header_.entries.data()) : 0;
  // Index 0 stands in when no entry was found, and `!entry` is tested first so that it is never
  // used.
  if (!entry || !AssetTypes::Find(entry->type, type) || bundle->Cached(index, type)) {
    // Nothing to read: the answer LoadAsset gives then, in the next frame.
    co_await task::NextFrame();
    // The wait gave other code a chance to unload the bundle, so the earlier pointer can't be used
    // again.
    bundle = Live(*impl);
    co_return bundle ? bundle->LoadErased(name, type) : nullptr;
  }
  // What the messages and the read need is copied before the wait; the name is still required when
  // the bundle has gone.
  const std::string bundle_name = bundle->Name();
  const uint64_t offset = bundle->header_.header_size + entry->offset;
  std::optional<StagedDecoder> staged;
  if (const StagedDecoder* found = AssetTypes::FindStaged(entry->type, type)) staged = *found;
  asset_bundle_detail::ReadEntry read = co_await asset_bundle_detail::ReadOnWorker(
      impl->file, offset, *entry, staged, std::move(progress));
  // Only what `impl` says is alive is touched from here on.
  bundle = Live(*impl);
  if (!bundle) {
    Log::Error("Asset bundle '" + bundle_name + "' was unloaded while '" + name + "' was loading");
    co_return nullptr;
  }
  // Loaded meanwhile by another load: one object per asset.
  if (auto cached = bundle->Cached(index, type)) co_return cached;
  const BundleEntry& loaded = bundle->header_.entries[index];
  if (!read.read) {
    Log::Error("Asset bundle '" + bundle_name + "': cannot read '" + loaded.path + "'");
    co_return nullptr;
  }
  if (!read.failure.empty()) {
    Log::Error("Asset bundle '" + bundle_name + "': '" + loaded.path + "' (" + loaded.type +
               ") could not be decoded: " + read.failure);
    co_return nullptr;
  }
  co_return bundle->DecodeRead(index, type, std::move(read.bytes), std::move(staged),
                               std::move(read.data));
}

std::vector<std::shared_ptr<asset_ref_detail::Slot>> AssetBundle::LoadAllErased(
    std::type_index type) {
  std::vector<std::shared_ptr<asset_ref_detail::Slot>> out;
  // A decoder may unload or destroy this bundle: stop when it did.
  std::shared_ptr<Impl> impl = impl_;
  // Live comes first in the condition because `header_` belongs to the bundle and can't be read
  // once that is destroyed.
  for (std::size_t i = 0; Live(*impl) && i < header_.entries.size(); ++i) {
    const BundleEntry& entry = header_.entries[i];
    if (!AssetTypes::Find(entry.type, type)) continue;
    // Copied because LoadErased may destroy the header that holds it. Entries that fail to load
    // are left out of the result.
    const std::string path = entry.path;
    if (auto slot = LoadErased(path, type)) out.push_back(std::move(slot));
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
  // Set before objects are released, so code that runs during their destruction already finds the
  // bundle unloaded.
  loaded_ = false;
  // Reads under way hold their own pointer, so the file stays open until they end.
  impl_->file.reset();
  if (unload_all_loaded_objects) {
    // Empties the slots themselves, so others who share them lose the object too. Without this,
    // the slots just leave the cache and their other holders keep the objects.
    for (auto& [key, slot] : impl_->objects) slot->object.reset();
  }
  impl_->objects.clear();
  auto& loaded = asset_bundle_detail::Loaded();
  auto found =
      std::find_if(loaded.begin(), loaded.end(),
                   [this](const std::shared_ptr<AssetBundle>& b) { return b.get() == this; });
  // The bundle may be missing from the list, for instance after a static reset has cleared it.
  if (found == loaded.end()) return;
  // The list may hold the last owner: keep this object alive until the call returns.
  std::shared_ptr<AssetBundle> keep = std::move(*found);
  loaded.erase(found);
}

bool AssetBundle::UnloadLoadedObject(const void* object) {
  for (auto it = impl_->objects.begin(); it != impl_->objects.end(); ++it) {
    if (it->second->object.get() == object) {
      // Resetting the slot takes the object from whoever shares it, and erasing the entry makes
      // the next load decode afresh. `it` is invalid after the erase, so the function returns at
      // once.
      it->second->object.reset();
      impl_->objects.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace eng
