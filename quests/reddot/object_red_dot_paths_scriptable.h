// The badge paths the scene editor offers when it places a red-dot view. Nothing at run time
// reads the list: views are bound by their own path or by the screen that owns them.
#pragma once

#include <string>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"

namespace Corvel::RedDot {

struct RedDotPath {
  std::string path = "RedDotRoot";

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.RedDot.RedDotPath"));
    v.Member(rt::Field("path", &RedDotPath::path));
  }
};

struct Object_Red_Dot_Paths_Scriptable
    : Corvel::Object_Singleton_Scriptable<Object_Red_Dot_Paths_Scriptable> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  std::vector<RedDotPath> _paths;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.RedDot.Object_Red_Dot_Paths_Scriptable"));
    v.Member(rt::Field("_paths", &Object_Red_Dot_Paths_Scriptable::_paths));
  }
};
RT_JSON_DECLARE(Object_Red_Dot_Paths_Scriptable)

}  // namespace Corvel::RedDot
