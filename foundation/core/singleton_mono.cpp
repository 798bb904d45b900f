#include "foundation/core/singleton_mono.h"

#include "engine/core/log.h"

namespace Util::Runtime::singleton_mono_detail {

void WarnDestroyed(const std::string& type_name) {
  std::string message = "[Singleton] Instance '";
  message += type_name;
  message += "' already destroyed. Returning null.";
  eng::Log::Warning(message);
}

void NameObject(eng::SceneObject* object, const std::string& type_name, bool scene_singleton) {
  std::string name = type_name;
  name += scene_singleton ? " (SceneSingleton)" : " (Singleton)";
  object->SetName(std::move(name));
}

}  // namespace Util::Runtime::singleton_mono_detail
