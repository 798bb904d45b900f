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
// Failures are values: a null bundle or asset with an error log (and the error text for
// whoever asks for it). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/assets/bundle_format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"

namespace eng {

class AssetBundle {
 public:
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The opened bundle, or null with an error log; `error` (when given) receives the reason:
  // a missing file, a foreign or damaged file, a truncated one, a missing dependency, or a
  // bundle of that name already loaded.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& file_path, std::string* error = nullptr);
  // The same, completing in a later frame.
  static task::Task<std::shared_ptr<AssetBundle>> LoadFromFileAsync(std::string file_path);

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
  template <class T>
  task::Task<AssetRef<T>> LoadAssetAsync(std::string name) {
    co_await task::NextFrame();
    co_return LoadAsset<T>(name);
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
  struct Impl;
  AssetBundle(std::string file_path, BundleHeader header, std::unique_ptr<Impl> impl);

  std::string file_path_;
  BundleHeader header_;
  bool loaded_ = true;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
