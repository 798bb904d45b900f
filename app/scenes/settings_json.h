// JSON forms of the engine values that settings assets hold, for the .cpp files that define
// their records' JSON entry points: a colour is {"r": 1, "g": 0.5, "b": 0, "a": 1} and a 3D
// vector {"x": 1, "y": 0, "z": 0}; channels and components left out keep their value.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/runtime/json.h"
#include "engine/runtime/json_record.h"

namespace rt {

template <>
struct JsonTraits<eng::Color> {
  static Json Write(const eng::Color& value, const JsonWriteOptions&) {
    Json out = Json::NewObject();
    out.AsObject().Set("r", Json(value.r));
    out.AsObject().Set("g", Json(value.g));
    out.AsObject().Set("b", Json(value.b));
    out.AsObject().Set("a", Json(value.a));
    return out;
  }
  static void Read(const Json& json, eng::Color& value, JsonReadContext&) {
    if (!json.IsObject()) return;
    auto channel = [&json](const char* name, float& target) {
      if (const Json* found = json.Find(name); found && found->IsNumber()) target = static_cast<float>(found->AsDouble());
    };
    channel("r", value.r);
    channel("g", value.g);
    channel("b", value.b);
    channel("a", value.a);
  }
};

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
