// The mesh a UI graphic draws: vertices (local position, colour, texture coordinate) and
// triangles as index triples. A graphic fills it in OnPopulateMesh; one that draws a custom
// shape overrides that hook and replaces the default quad.
//
//   void OnPopulateMesh(eng::UIMesh& mesh) const override {
//     mesh.Clear();
//     mesh.AddVert({x0, y0, 0}, color, {0, 0});  ...
//     mesh.AddTriangle(0, 1, 2);
//   }
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace eng {

class Sprite;

struct UIVertex {
  Vector3 position;
  Color color = Color::White();
  Vector2 uv0;
};

class UIMesh {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  void AddVert(const Vector3& position, const Color& color, const Vector2& uv) {
    vertices_.push_back({position, color, uv});
  }
  void AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }
  int VertexCount() const { return static_cast<int>(vertices_.size()); }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

// The sprite's outer texture coordinates (uMin, vMin, uMax, vMax); zero without a sprite or
// texture.
Vector4 OuterUV(const Sprite* sprite);

}  // namespace eng
