// JSON forms of the engine values that settings assets hold, for the .cpp files that define
// their records' JSON entry points: a colour is {"r": 1, "g": 0.5, "b": 0, "a": 1} and a 3D
// vector {"x": 1, "y": 0, "z": 0}; channels and components left out keep their value. A curve
// is its list of keys [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1}, ...], and a
// 2D vector {"x": 1, "y": 0}.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/runtime/json.h"
#include "engine/runtime/json_record.h"
#include "engine/tween/ease.h"

namespace rt {

namespace settings_json_detail {

// An object of named float members, as the settings assets write colours and vectors.
inline Json FloatMembers(std::initializer_list<std::pair<const char*, float>> members) {
  Json out = Json::NewObject();
  for (const auto& [name, value] : members) out.AsObject().Set(name, Json(value));
  return out;
}

// Each named member present as a number lands in its float; the others keep their value.
inline void ReadFloatMembers(const Json& json,
                             std::initializer_list<std::pair<const char*, float*>> members) {
  if (!json.IsObject()) return;
  for (const auto& [name, target] : members) {
    if (const Json* found = json.Find(name); found && found->IsNumber())
      *target = static_cast<float>(found->AsDouble());
  }
}

}  // namespace settings_json_detail

template <>
struct JsonTraits<eng::Color> {
  static Json Write(const eng::Color& value, const JsonWriteOptions&) {
    return settings_json_detail::FloatMembers(
        {{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
  }
  static void Read(const Json& json, eng::Color& value, JsonReadContext&) {
    settings_json_detail::ReadFloatMembers(
        json, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
  }
};

template <>
struct JsonTraits<eng::Vector3> {
  static Json Write(const eng::Vector3& value, const JsonWriteOptions&) {
    return settings_json_detail::FloatMembers({{"x", value.x}, {"y", value.y}, {"z", value.z}});
  }
  static void Read(const Json& json, eng::Vector3& value, JsonReadContext&) {
    settings_json_detail::ReadFloatMembers(json,
                                           {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
  }
};

template <>
struct JsonTraits<eng::Vector2> {
  static Json Write(const eng::Vector2& value, const JsonWriteOptions&) {
    return settings_json_detail::FloatMembers({{"x", value.x}, {"y", value.y}});
  }
  static void Read(const Json& json, eng::Vector2& value, JsonReadContext&) {
    settings_json_detail::ReadFloatMembers(json, {{"x", &value.x}, {"y", &value.y}});
  }
};

template <>
struct JsonTraits<eng::AnimationCurve> {
  static Json Write(const eng::AnimationCurve& value, const JsonWriteOptions&) {
    Json out = Json::NewArray();
    for (const eng::Keyframe& key : value.Keys()) {
      Json item = Json::NewObject();
      item.AsObject().Set("time", Json(key.time));
      item.AsObject().Set("value", Json(key.value));
      item.AsObject().Set("inTangent", Json(key.inTangent));
      item.AsObject().Set("outTangent", Json(key.outTangent));
      out.Add(std::move(item));
    }
    return out;
  }
  // A list replaces the keys; anything else leaves the curve as it was.
  static void Read(const Json& json, eng::AnimationCurve& value, JsonReadContext&) {
    if (!json.IsArray()) return;
    std::vector<eng::Keyframe> keys;
    for (const Json& item : json.AsArray()) {
      if (!item.IsObject()) continue;
      eng::Keyframe key;
      auto field = [&item](const char* name, float& target) {
        if (const Json* found = item.Find(name); found && found->IsNumber())
          target = static_cast<float>(found->AsDouble());
      };
      field("time", key.time);
      field("value", key.value);
      field("inTangent", key.inTangent);
      field("outTangent", key.outTangent);
      keys.push_back(key);
    }
    value = eng::AnimationCurve(std::move(keys));
  }
};

}  // namespace rt
