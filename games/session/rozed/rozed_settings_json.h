// JSON forms of the engine values the Rozed settings assets hold, for the .cpp files that
// define their records' JSON entry points: a 3D vector is {"x": 1, "y": 0, "z": 0}, components
// left out keep their value.
#pragma once

#include "engine/math/vector3.h"
#include "engine/runtime/json.h"
#include "engine/runtime/json_record.h"

namespace rt {

template <>
struct JsonTraits<eng::Vector3> {
  static Json Write(const eng::Vector3& value, const JsonWriteOptions&) {
    Json out = Json::NewObject();
    out.AsObject().Set("x", Json(value.x));
    out.AsObject().Set("y", Json(value.y));
    out.AsObject().Set("z", Json(value.z));
    return out;
  }
  static void Read(const Json& json, eng::Vector3& value, JsonReadContext&) {
    if (!json.IsObject()) return;
    auto component = [&json](const char* name, float& target) {
      if (const Json* found = json.Find(name); found && found->IsNumber()) target = static_cast<float>(found->AsDouble());
    };
    component("x", value.x);
    component("y", value.y);
    component("z", value.z);
  }
};

}  // namespace rt
