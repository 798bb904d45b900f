#include "engine/graphics/mesh.h"

#include <string>

#include "engine/core/log.h"

namespace eng {

namespace mesh_detail {

const std::vector<Vector2>& NoUVs() {
  static const std::vector<Vector2> empty;
  return empty;
}

int HighestIndex(const std::vector<int>& triangles) {
  int highest = -1;
  for (int index : triangles) highest = index > highest ? index : highest;
  return highest;
}

}  // namespace mesh_detail

bool Mesh::ChannelFits(std::size_t count, const char* channel) const {
  if (count == 0 || count == vertices_.size()) return true;
  Log::Error("Mesh '" + name_ + "': " + channel + " has " + std::to_string(count) +
             " entries but the mesh has " + std::to_string(vertices_.size()) + " vertices.");
  return false;
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
  const int highest = mesh_detail::HighestIndex(triangles_);
  if (highest >= static_cast<int>(vertices.size())) {
    Log::Error("Mesh '" + name_ + "': " + std::to_string(vertices.size()) +
               " vertices are fewer than the triangles use (index " + std::to_string(highest) +
               ").");
    return;
  }
  vertices_.assign(vertices.begin(), vertices.end());
  const std::size_t count = vertices_.size();
  // Present channels follow the vertex count so that every vertex keeps one entry each.
  if (!normals_.empty()) normals_.resize(count);
  if (!colors_.empty()) colors_.resize(count);
  for (std::vector<Vector2>& channel : uvs_) {
    if (!channel.empty()) channel.resize(count);
  }
  RecalculateBounds();
}

void Mesh::SetTriangles(std::span<const int> triangles) {
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh '" + name_ + "': " + std::to_string(triangles.size()) +
               " triangle indices do not make whole triangles.");
    return;
  }
  for (int index : triangles) {
    if (index < 0 || index >= VertexCount()) {
      Log::Error("Mesh '" + name_ + "': triangle index " + std::to_string(index) +
                 " names no vertex (the mesh has " + std::to_string(VertexCount()) + ").");
      return;
    }
  }
  triangles_.assign(triangles.begin(), triangles.end());
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
  if (!ChannelFits(normals.size(), "normals")) return;
  normals_.assign(normals.begin(), normals.end());
}

const std::vector<Vector2>& Mesh::UVs(int channel) const {
  if (channel < 0 || channel >= kUVChannelCount) return mesh_detail::NoUVs();
  return uvs_[channel];
}

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
  if (channel < 0 || channel >= kUVChannelCount) {
    Log::Error("Mesh '" + name_ + "': texture-coordinate channel " + std::to_string(channel) +
               " is outside 0.." + std::to_string(kUVChannelCount - 1) + ".");
    return;
  }
  if (!ChannelFits(uvs.size(), "texture coordinates")) return;
  uvs_[channel].assign(uvs.begin(), uvs.end());
}

std::vector<Color32> Mesh::Colors32() const {
  return {colors_.begin(), colors_.end()};
}

void Mesh::SetColors(std::span<const Color> colors) {
  if (!ChannelFits(colors.size(), "colours")) return;
  colors_.assign(colors.begin(), colors.end());
}

void Mesh::SetColors32(std::span<const Color32> colors) {
  if (!ChannelFits(colors.size(), "colours")) return;
  colors_.assign(colors.begin(), colors.end());
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  Vector3 lo = vertices_.front(), hi = vertices_.front();
  for (const Vector3& v : vertices_) {
    for (int axis = 0; axis < 3; ++axis) {
      if (v[axis] < lo[axis]) lo[axis] = v[axis];
      if (v[axis] > hi[axis]) hi[axis] = v[axis];
    }
  }
  bounds_ = eng::Bounds::MinMax(lo, hi);
}

void Mesh::Clear() {
  vertices_.clear();
  triangles_.clear();
  normals_.clear();
  colors_.clear();
  for (std::vector<Vector2>& channel : uvs_) channel.clear();
  bounds_ = {};
}

}  // namespace eng
