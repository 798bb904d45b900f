#include "engine/assets/asset_registry.h"

#include "engine/assets/object_template.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/worker_pool.h"

#include <map>
#include <set>
#include <utility>

namespace eng {
namespace asset_registry_detail {

using Key = std::pair<std::string, std::type_index>;

struct Entry {
  std::shared_ptr<void> asset;
  AssetRegistry::ErasedFactory factory;  // empty for assets registered as objects
  // Set for two-stage factories (whose `factory` runs both stages).
  std::shared_ptr<const AssetRegistry::ErasedStages> stages;
  uint64_t order = 0;  // registration order, for untyped loads
};

struct State {
  std::map<Key, Entry> store;
  std::map<std::string, std::string, std::less<>> guid_to_path;
  std::map<std::string, std::string, std::less<>> path_to_guid;
  uint64_t registrations = 0;
};

State& Get() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

}  // namespace asset_registry_detail

void AssetRegistry::RegisterErased(std::string path, std::type_index type,
                                   std::shared_ptr<void> asset) {
  auto& state = asset_registry_detail::Get();
  state.store[{std::move(path), type}] = {std::move(asset), {}, nullptr, ++state.registrations};
}

void AssetRegistry::RegisterFactoryErased(std::string path, std::type_index type,
                                          ErasedFactory factory) {
  auto& state = asset_registry_detail::Get();
  state.store[{std::move(path), type}] = {nullptr, std::move(factory), nullptr,
                                          ++state.registrations};
}

void AssetRegistry::RegisterStagedFactoryErased(std::string path, std::type_index type,
                                                ErasedStages stages) {
  auto shared = std::make_shared<const ErasedStages>(std::move(stages));
  ErasedFactory factory = [shared] { return shared->build(shared->plan()()); };
  auto& state = asset_registry_detail::Get();
  state.store[{std::move(path), type}] = {nullptr, std::move(factory), std::move(shared),
                                          ++state.registrations};
}

task::Task<std::shared_ptr<void>> AssetRegistry::LoadErasedAsync(std::string path,
                                                                 std::type_index type) {
  auto& store = asset_registry_detail::Get().store;
  auto found = store.find(asset_registry_detail::Key{path, type});
  if (found == store.end() || found->second.asset || !found->second.stages) {
    co_await task::NextFrame();
    co_return LoadErased(path, type);
  }
  std::shared_ptr<const ErasedStages> stages = found->second.stages;
  std::shared_ptr<void> data = co_await task::WorkerPool::Run(stages->plan());
  // The store may have changed meanwhile: made by another load, replaced or removed.
  auto again = store.find(asset_registry_detail::Key{path, type});
  if (again == store.end() || again->second.stages != stages || again->second.asset)
    co_return LoadErased(path, type);
  std::shared_ptr<void> made = stages->build(std::move(data));
  // Looked up again: the build may register further assets.
  again = store.find(asset_registry_detail::Key{path, type});
  if (again != store.end() && again->second.stages == stages) again->second.asset = made;
  co_return made;
}

std::shared_ptr<void> AssetRegistry::LoadErased(std::string_view path, std::type_index type) {
  auto& store = asset_registry_detail::Get().store;
  auto found = store.find(asset_registry_detail::Key{std::string(path), type});
  if (found == store.end()) return nullptr;
  asset_registry_detail::Entry& entry = found->second;
  if (!entry.asset && entry.factory) {
    // Copied first: a factory may register further assets, which must not move this one.
    ErasedFactory factory = entry.factory;
    std::shared_ptr<void> made = factory();
    auto again = store.find(asset_registry_detail::Key{std::string(path), type});
    if (again != store.end() && again->second.factory) again->second.asset = made;
    return made;
  }
  return entry.asset;
}

bool AssetRegistry::ContainsErased(std::string_view path, std::type_index type) {
  const auto& store = asset_registry_detail::Get().store;
  return store.count(asset_registry_detail::Key{std::string(path), type}) != 0;
}

std::optional<std::type_index> AssetRegistry::FirstTypeAt(std::string_view path) {
  std::optional<std::type_index> first;
  uint64_t order = 0;
  for (const auto& [key, entry] : asset_registry_detail::Get().store) {
    if (key.first == path && (!first || entry.order < order)) {
      first = key.second;
      order = entry.order;
    }
  }
  return first;
}

bool AssetRegistry::DropFactoryMade(const void* object) {
  for (auto& [key, entry] : asset_registry_detail::Get().store) {
    if (entry.factory && entry.asset && entry.asset.get() == object) {
      entry.asset.reset();
      return true;
    }
  }
  return false;
}

bool AssetRegistry::Contains(std::string_view path) {
  for (const auto& [key, entry] : asset_registry_detail::Get().store) {
    if (key.first == path) return true;
  }
  return false;
}

int AssetRegistry::Unregister(std::string_view path) {
  auto& store = asset_registry_detail::Get().store;
  int removed = 0;
  for (auto it = store.begin(); it != store.end();) {
    if (it->first.first == path) {
      it = store.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  return removed;
}

void AssetRegistry::Clear() {
  asset_registry_detail::Get().store.clear();
}

int AssetRegistry::UnloadUnusedAssets() {
  // Destroyed after the walk: an asset's destructor may register or unregister assets.
  std::vector<std::shared_ptr<void>> dropped;
  for (auto& [key, entry] : asset_registry_detail::Get().store) {
    if (entry.factory && entry.asset && entry.asset.use_count() == 1)
      dropped.push_back(std::move(entry.asset));
  }
  const int count = static_cast<int>(dropped.size());
  dropped.clear();
  return count;
}

void AssetRegistry::RegisterGuid(std::string guid, std::string path) {
  auto& state = asset_registry_detail::Get();
  // One to one: drop whatever either side was tied to before.
  if (auto old = state.guid_to_path.find(guid); old != state.guid_to_path.end()) {
    state.path_to_guid.erase(old->second);
  }
  if (auto old = state.path_to_guid.find(path); old != state.path_to_guid.end()) {
    state.guid_to_path.erase(old->second);
  }
  state.guid_to_path[guid] = path;
  state.path_to_guid[std::move(path)] = std::move(guid);
}

std::string AssetRegistry::GuidToPath(std::string_view guid) {
  const auto& map = asset_registry_detail::Get().guid_to_path;
  auto found = map.find(guid);
  return found == map.end() ? std::string() : found->second;
}

std::string AssetRegistry::PathToGuid(std::string_view path) {
  const auto& map = asset_registry_detail::Get().path_to_guid;
  auto found = map.find(path);
  return found == map.end() ? std::string() : found->second;
}

void AssetRegistry::RegisterTemplate(std::string path, std::function<SceneObject*()> builder,
                                     std::string guid) {
  if (!guid.empty()) RegisterGuid(guid, path);
  RegisterBuiltIn(path, std::make_shared<ObjectTemplate>(path, path));
  TemplateRegistry::Register(std::move(path), std::move(builder), std::move(guid));
}

std::vector<std::string> AssetRegistry::Paths() {
  std::set<std::string> paths;
  for (const auto& [key, entry] : asset_registry_detail::Get().store) paths.insert(key.first);
  return {paths.begin(), paths.end()};
}

}  // namespace eng
