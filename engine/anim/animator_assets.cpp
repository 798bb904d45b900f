/*
 * Builds an animator controller from a parsed JSON tree and registers the two loading steps for
 * it: bytes to JSON, then JSON to controller. The walk goes down from the controller to its
 * states, to the clip inside a state, and to that clip's curves and events. Reading is lenient: a
 * member that is missing or of the wrong type becomes an empty text, zero or false, or its entry
 * is left out, and the rest still loads.
 */
#include "engine/anim/animator_assets.h"

#include <string>
#include <vector>

#include "engine/assets/asset_types.h"

namespace eng {

namespace {

// A missing key and a value of another type both give an empty text, so callers can't tell either
// from a text written as empty.
std::string Text(const rt::Json& json, std::string_view key) {
  const rt::Json* value = json.Find(key);
  return value && value->IsString() ? value->AsString() : std::string();
}

float Number(const rt::Json& json, std::string_view key) {
  const rt::Json* value = json.Find(key);
  return value && value->IsNumber() ? static_cast<float>(value->AsDouble()) : 0.0f;
}

// Names must match exactly, case included. The empty result makes ClipFromJson leave the curve
// out, so a new property needs a row here before files can use it.
std::optional<AnimatedProperty> Property(const std::string& name) {
  static const std::pair<const char*, AnimatedProperty> kNames[] = {
      {"LocalPositionX", AnimatedProperty::LocalPositionX},
      {"LocalPositionY", AnimatedProperty::LocalPositionY},
      {"LocalPositionZ", AnimatedProperty::LocalPositionZ},
      {"LocalScaleX", AnimatedProperty::LocalScaleX},
      {"LocalScaleY", AnimatedProperty::LocalScaleY},
      {"LocalScaleZ", AnimatedProperty::LocalScaleZ}};
  for (const auto& [text, property] : kNames) {
    if (name == text) return property;
  }
  return std::nullopt;
}

// Keys joined by straight lines: each key's tangents are the slopes to its neighbours.
AnimationCurve LinearCurve(const rt::JsonArray& pairs) {
  std::vector<Keyframe> keys;
  for (const rt::Json& pair : pairs) {
    // A malformed pair is dropped and its neighbours are then joined directly across the gap.
    if (!pair.IsArray() || pair.AsArray().size() != 2 || !pair.AsArray()[0].IsNumber() ||
        !pair.AsArray()[1].IsNumber()) {
      continue;
    }
    keys.push_back({static_cast<float>(pair.AsArray()[0].AsDouble()),
                    static_cast<float>(pair.AsArray()[1].AsDouble())});
  }
  // Written as i + 1 < size because size() - 1 would wrap around for an empty list. The keys [0,
  // 1] and [0.25, 1.1] give the slope 0.1 / 0.25 = 0.4 on both facing tangents.
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const float dt = keys[i + 1].time - keys[i].time;
    // Two keys at the same time, or out of order, get a flat slope, which avoids a division by
    // zero.
    const float slope = dt > 0.0f ? (keys[i + 1].value - keys[i].value) / dt : 0.0f;
    keys[i].outTangent = slope;
    keys[i + 1].inTangent = slope;
  }
  return AnimationCurve(std::move(keys));
}

std::shared_ptr<AnimationClip> ClipFromJson(const rt::Json& json) {
  auto clip = std::make_shared<AnimationClip>(Text(json, "name"));
  if (const rt::Json* curves = json.Find("curves"); curves && curves->IsArray()) {
    for (const rt::Json& curve : curves->AsArray()) {
      if (!curve.IsObject()) continue;
      const std::optional<AnimatedProperty> property = Property(Text(curve, "property"));
      const rt::Json* keys = curve.Find("keys");
      if (!property || !keys || !keys->IsArray()) continue;
      clip->SetCurve(Text(curve, "path"), *property, LinearCurve(keys->AsArray()));
    }
  }
  if (const rt::Json* events = json.Find("events"); events && events->IsArray()) {
    for (const rt::Json& event : events->AsArray()) {
      if (event.IsObject())
        clip->AddEvent({Number(event, "time"), Text(event, "function"), Text(event, "text")});
    }
  }
  return clip;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorControllerFromJson(const rt::Json& json) {
  if (!json.IsObject()) return nullptr;
  auto controller = std::make_shared<AnimatorController>(Text(json, "name"));
  const rt::Json* states = json.Find("states");
  // A controller without a state list still loads, with its name and no states.
  if (!states || !states->IsArray()) return controller;
  for (const rt::Json& state : states->AsArray()) {
    if (!state.IsObject()) continue;
    const rt::Json* clip = state.Find("clip");
    // Only a JSON true makes the state loop; a number or a text counts as false.
    const rt::Json* loop = state.Find("loop");
    controller->AddState(Text(state, "name"),
                         clip && clip->IsObject() ? ClipFromJson(*clip) : nullptr,
                         loop && loop->IsBool() && loop->AsBool());
  }
  return controller;
}

void RegisterAnimatorAssets() {
  AssetTypes::RegisterStaged<AnimatorController, rt::Json>(
      "AnimatorController",
      [](const AssetSource& source) {
        // The view carries the length of the bytes, so they need no terminating zero.
        return rt::Json::TryParse(std::string_view(
            reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
      },
      [](const AssetSource&, rt::Json& json) { return AnimatorControllerFromJson(json); });
  AssetTypes::SetMainType("AnimatorController", typeid(AnimatorController));
}

}  // namespace eng
