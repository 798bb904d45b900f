// Names of the 32 object layers: the engine's built-in ones ("Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4, "UI" 5) and the project's, set at start-up.
//
//   eng::Layers::SetLayerName(8, "Popup3D");
//   object->SetLayer(eng::Layers::NameToLayer("Popup3D"));
#pragma once

#include <string>
#include <string_view>

namespace eng {

class Layers {
 public:
  static constexpr int kCount = 32;
  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer or one out of range.
  static std::string LayerToName(int layer);
  // Names a project layer (an empty name unnames it); a built-in layer or one out of range
  // is not changed and false is returned.
  static bool SetLayerName(int layer, std::string name);
};

}  // namespace eng
