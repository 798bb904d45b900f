// A material as a renderer refers to it. Nothing is shaded headless, so it carries its name
// and its colour properties: the main colour (the property "_Color", white by default) and
// any other colour by name. Renderers keep the reference so code that swaps or compares
// materials has one; the material is shared by everything that renders with it.
//
//   material->SetColor(Color::Red());             // the main colour
//   material->SetColor("_ColorAdd", flashColour);  // a named colour property
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace eng {

class Material {
 public:
  // The name of the main colour property.
  static constexpr std::string_view kMainColorName = "_Color";

  Material() { colors_.emplace(std::string(kMainColorName), Color::White()); }
  explicit Material(std::string name) : Material() { name_ = std::move(name); }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Color GetColor() const { return GetColor(kMainColorName); }
  void SetColor(const Color& color) { SetColor(kMainColorName, color); }
  // A colour property by name; one never set reads as clear black (0, 0, 0, 0). Setting one
  // the material did not have adds it.
  Color GetColor(std::string_view name) const {
    auto found = colors_.find(name);
    return found == colors_.end() ? Color::Clear() : found->second;
  }
  void SetColor(std::string_view name, const Color& color) {
    auto found = colors_.find(name);
    if (found == colors_.end()) {
      colors_.emplace(std::string(name), color);
    } else {
      found->second = color;
    }
  }
  bool HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }

 private:
  std::string name_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace eng
