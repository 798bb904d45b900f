#include "engine/core/layers.h"

#include <array>

#include "engine/runtime/static_reset.h"

namespace eng {

namespace {

using Names = std::array<std::string, Layers::kCount>;

Names BuiltIn() {
  Names names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

Names& Current() {
  static Names names = BuiltIn();
  static const bool registered = rt::StaticReset::Register([] { names = BuiltIn(); });
  (void)registered;
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const Names& names = Current();
  for (int i = 0; i < kCount; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Current()[static_cast<size_t>(layer)];
}

bool Layers::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount || !BuiltIn()[static_cast<size_t>(layer)].empty()) return false;
  Current()[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

}  // namespace eng
