/*
 * Builds the bundle and resources folders in which a settings asset is looked up, from either the
 * common folder or the current game code.
 */
#include "appcore/core/object_singleton_scriptable.h"

#include "engine/runtime/format.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::object_singleton_scriptable_detail {

namespace {
constexpr std::string_view kCommon = "Common";
}  // namespace

std::string BundleDataRoot(bool isCommon) {
  const std::string folder = isCommon ? std::string(kCommon) : Util::FoundationPorts::GameCode();
  return rt::Format(kBundleDataRoot, folder);
}

std::string ResourcesRoot(bool isCommon) {
  // Only here does a game's folder sit under "Games/": code "X" gives
  // "Assets/Resources/Games/X/ScriptableObject", but "Assets/Bundles/X/ScriptableObject_bundle"
  // for bundles.
  const std::string folder =
      isCommon ? std::string(kCommon) : "Games/" + Util::FoundationPorts::GameCode();
  return rt::Format(kResourcesDataRoot, folder);
}

}  // namespace Corvel::object_singleton_scriptable_detail
