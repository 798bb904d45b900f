// The quest screens' way of making a view from its template GUID: none for an empty GUID,
// without a resource loader, or when the template cannot be made (the caller leaves the view
// out).
#pragma once

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::Quest {

template <class T>
T* InstantiateQuestPrefab(const std::string& guid, eng::SceneObject* parent) {
  if (guid.empty() || !ResourcesLoader::IsValidInstance()) return nullptr;
  try {
    return ResourcesLoader::Instance()->Instantiate<T>(guid, parent);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    return nullptr;
  }
}

}  // namespace Corvel::Quest
