// Asset bundles: files in the container format of FORMAT.md, opened from disk, tracked by
// name while loaded, handing out their assets by name and type.
//
// Opening reads and checks the header only; an asset's bytes are read when it is first
// loaded, and the object is kept by the bundle, so later loads of the same name and type
// return the same object. A bundle's dependencies (by name) must be loaded before it.
// Unload(false) closes the bundle and leaves the loaded objects to their holders;
// Unload(true) also unloads them: every AssetRef to them reads as null.
//
// Asset names: the entry's path, exactly, else ignoring case, else the path without its
// extension ignoring case, else the file name without extension ignoring case (so
// "Assets/UI/Icon.png" is also found as "assets/ui/icon" and "icon"); the first entry in
// file order wins a tie.
//
// Asynchronous forms read the file on a worker thread (engine/tasks/worker_pool.h) and
// complete on the frame thread in a later frame; the bundles and assets themselves are made
// there. A load under way holds no reference to its bundle: a bundle unloaded or destroyed
// before the load completes ends it with null (and an error log).
//
// Failures are values: a null bundle or asset with an error log (and the error text for
// whoever asks for it). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/bundle_format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/progress.h"
#include "engine/tasks/task.h"

namespace eng {

namespace bundle_file {
struct OpenedBundle;
}

class AssetBundle {
 public:
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The opened bundle, or null with an error log; `error` (when given) receives the reason:
  // a missing file, a foreign or damaged file, a truncated one, a missing dependency, or a
  // bundle of that name already loaded.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& file_path,
                                                   std::string* error = nullptr);
  // The same, with the header read on a worker thread. `progress` hears on the frame
  // thread how much of the header was read, then 1 just before a success.
  static task::Task<std::shared_ptr<AssetBundle>> LoadFromFileAsync(
      std::string file_path, std::shared_ptr<task::IProgress<float>> progress = nullptr);

  static std::shared_ptr<AssetBundle> GetLoaded(std::string_view name);
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
  // Unloads every loaded bundle (dependants first).
  static void UnloadAllAssetBundles(bool unload_all_objects);

  const std::string& Name() const { return header_.name; }
  const std::string& FilePath() const { return file_path_; }
  const std::vector<std::string>& Dependencies() const { return header_.dependencies; }
  bool IsLoaded() const { return loaded_; }
  bool Contains(std::string_view name) const { return FindEntry(name) != nullptr; }
  // Entry paths in file order.
  std::vector<std::string> GetAllAssetNames() const;
  // Paths of the entries of type "Scene".
  std::vector<std::string> GetAllScenePaths() const;
  bool IsStreamedSceneAssetBundle() const { return !GetAllScenePaths().empty(); }
  const BundleEntry* FindEntry(std::string_view name) const;
  // The entry's stored bytes (empty for an unknown name or a closed bundle).
  std::vector<uint8_t> ReadBytes(std::string_view name) const;

  // Null when the name is unknown, its type has no decoder for T, the bytes do not decode,
  // or the bundle is unloaded.
  template <class T>
  AssetRef<T> LoadAsset(std::string_view name) {
    return AssetRef<T>(LoadErased(name, typeid(T)));
  }
  // As LoadAsset, completing in a later frame: the bytes are read (and a staged decoder's
  // read stage runs, see asset_types.h) on a worker thread, the object is made on the frame
  // thread. `progress` hears the fraction read, then 1 just before the result.
  template <class T>
  task::Task<AssetRef<T>> LoadAssetAsync(
      std::string name, std::shared_ptr<task::IProgress<float>> progress = nullptr) {
    return AsRef<T>(LoadErasedAsync(impl_, std::move(name), typeid(T), std::move(progress)));
  }
  // Every entry that decodes into T, in file order.
  template <class T>
  std::vector<AssetRef<T>> LoadAllAssets() {
    std::vector<AssetRef<T>> out;
    for (auto& slot : LoadAllErased(typeid(T))) out.emplace_back(std::move(slot));
    return out;
  }
  // Objects loaded so far (of every type) that are still alive.
  int LoadedObjectCount() const;

  void Unload(bool unload_all_loaded_objects);
  // Unloads one object loaded from this bundle: AssetRefs to it read null and a later load
  // decodes it anew. False when the bundle did not load it.
  bool UnloadLoadedObject(const void* object);

  std::shared_ptr<asset_ref_detail::Slot> LoadErased(std::string_view name, std::type_index type);
  std::vector<std::shared_ptr<asset_ref_detail::Slot>> LoadAllErased(std::type_index type);

 private:
  // Shared with the loads under way, which reach the bundle only through it (see Live).
  struct Impl;
  AssetBundle(std::string file_path, BundleHeader header, std::shared_ptr<Impl> impl);
  // The frame thread's half of opening: the checks against the loaded bundles, then the bundle.
  static std::shared_ptr<AssetBundle> Open(const std::string& file_path,
                                           bundle_file::OpenedBundle&& opened, std::string* error);

  // Static: the loads resume on a bundle they find alive, never on a stored this.
  static task::Task<std::shared_ptr<asset_ref_detail::Slot>> LoadErasedAsync(
      std::shared_ptr<Impl> impl, std::string name, std::type_index type,
      std::shared_ptr<task::IProgress<float>> progress);
  template <class T>
  static task::Task<AssetRef<T>> AsRef(task::Task<std::shared_ptr<asset_ref_detail::Slot>> load) {
    co_return AssetRef<T>(co_await std::move(load));
  }
  // The bundle of `impl` while it exists and is loaded, else null.
  static AssetBundle* Live(const Impl& impl);
  std::shared_ptr<asset_ref_detail::Slot> Cached(std::size_t index, std::type_index type) const;
  // Decodes the entry's bytes with `decode` and keeps the object.
  std::shared_ptr<asset_ref_detail::Slot> Decode(
      std::size_t index, std::type_index type, std::span<const uint8_t> bytes,
      const std::function<std::shared_ptr<void>(const AssetSource&)>& decode);
  // Decodes what a worker read: with the build stage of `staged` and its data, else with the
  // one-stage decoder.
  std::shared_ptr<asset_ref_detail::Slot> DecodeRead(std::size_t index, std::type_index type,
                                                     std::vector<uint8_t> bytes,
                                                     std::optional<StagedDecoder> staged,
                                                     std::shared_ptr<void> data);

  std::string file_path_;
  BundleHeader header_;
  bool loaded_ = true;
  std::shared_ptr<Impl> impl_;
};

}  // namespace eng
