// A mesh as the CPU sees it: vertex positions, one triangle list of vertex indices, and
// optional per-vertex channels (normals, colours, up to eight texture-coordinate channels).
// Nothing draws meshes headless; they hold their data for the code that builds and reads
// them.
//
// A channel is either empty (absent) or exactly as long as the vertex list. Setting a channel
// of any other length, triangles that are not whole or name a missing vertex, or vertices
// fewer than the triangles name, logs an error and changes nothing, as the engine does.
// Setting vertices of a new count resizes every present channel to match (new entries zero)
// and recalculates the bounds.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {

class Mesh {
 public:
  static constexpr int kUVChannelCount = 8;

  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  void SetVertices(std::span<const Vector3> vertices);

  // Three indices per triangle.
  const std::vector<int>& Triangles() const { return triangles_; }
  void SetTriangles(std::span<const int> triangles);

  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::span<const Vector3> normals);

  // Channel 0 is the first texture-coordinate set; an empty list for a channel never set
  // (and for a channel outside 0..7).
  const std::vector<Vector2>& UVs(int channel) const;
  // A channel outside 0..7 logs an error and changes nothing.
  void SetUVs(int channel, std::span<const Vector2> uvs);

  const std::vector<Color>& Colors() const { return colors_; }
  // The same colours as bytes (clamped and rounded).
  std::vector<Color32> Colors32() const;
  void SetColors(std::span<const Color> colors);
  void SetColors32(std::span<const Color32> colors);

  const eng::Bounds& Bounds() const { return bounds_; }
  void SetBounds(const eng::Bounds& bounds) { bounds_ = bounds; }
  // The smallest box around the vertices (empty at the origin without vertices).
  void RecalculateBounds();

  // A hint that the mesh will be rewritten often; it changes nothing here.
  void MarkDynamic() { dynamic_ = true; }
  bool IsDynamic() const { return dynamic_; }

  // Drops every vertex, triangle and channel.
  void Clear();

 private:
  // Logs and returns false when a channel of count entries cannot go with the vertices.
  bool ChannelFits(std::size_t count, const char* channel) const;

  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Vector3> normals_;
  std::vector<Color> colors_;
  std::vector<Vector2> uvs_[kUVChannelCount];
  eng::Bounds bounds_;
  bool dynamic_ = false;
};

}  // namespace eng
