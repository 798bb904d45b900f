// A text drawn as a mesh in the world (not on a canvas): the string, the font, the size of
// one character in world units and the colour. It has no layout rectangle
// and takes no pointer hits; a renderer reads these values when it builds the mesh.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace eng {

class TextMesh : public Cloneable<TextMesh> {
 public:
  TextMesh() = default;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  // World units per character height; values below 0 are taken as 0.
  float CharacterSize() const { return character_size_; }
  void SetCharacterSize(float size) { character_size_ = size < 0.0f ? 0.0f : size; }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& value) { color_ = value; }

 private:
  std::string text_;
  std::string font_;
  float character_size_ = 1.0f;
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace eng
