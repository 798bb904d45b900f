#include "foundation/core/manager_game_object_pool.h"

#include "foundation/resources/resources_loader.h"

namespace Util::ObjectPool {

std::shared_ptr<eng::ObjectTemplate> Manager_Game_Object_Pool::LoadTemplate(
    const std::string& guid) {
  return ResourcesLoader::Instance()->Load<eng::ObjectTemplate>(guid);
}

void Manager_Game_Object_Pool::Clear() {
  auto pools = std::move(_pools);
  _pools.clear();
  spawnGameObject.clear();
  for (auto& [guid, entry] : pools) entry->Clear();
}

void Manager_Game_Object_Pool::OnDestroy() {
  SceneSingletonMono::OnDestroy();
  Clear();
}

}  // namespace Util::ObjectPool
