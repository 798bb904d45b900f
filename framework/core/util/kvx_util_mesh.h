// The framework utility class's quad meshes, for sprites drawn without the UI system: a
// quad of QUAD_VERTICES scaled to a size, its texture coordinates from a rectangle, one
// colour for every vertex, and renderer settings that switch the lighting extras off.
#pragma once

#include <memory>

#include "engine/graphics/mesh.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
// The quad constants (QUAD_VERTICES, QUAD_TRIANGLES, QUAD_NORMALS, DEFAULT_UV_RECT).
#include "framework/core/util/kvx_util_screen.h"

namespace eng {
class MeshRenderer;
}

namespace KVX::KVXUtil {

// A new 1 × 1 quad showing the whole texture.
std::shared_ptr<eng::Mesh> CreateSimpleQuadMesh();
std::shared_ptr<eng::Mesh> CreateSimpleQuadMesh(float width, float height);
std::shared_ptr<eng::Mesh> CreateSimpleQuadMesh(float width, float height, const eng::Rect& uvRect);
// Makes mesh the quad: its size centred on the origin, uvRect on the first texture
// channel, QUAD_TRIANGLES and QUAD_NORMALS. A mesh that is not a quad already is emptied
// first, so none of its old triangles or channels outlive the change. Returns mesh.
eng::Mesh& CreateSimpleQuadMesh(eng::Mesh& mesh, float width, float height,
                                const eng::Rect& uvRect);

// Vertex i = (QUAD_VERTICES[i].x × width + offsetX, QUAD_VERTICES[i].y × height + offsetY, 0).
void SetQuadMeshSize(eng::Mesh& mesh, float width, float height, float offsetX, float offsetY);
// The rectangle's corners in vertex order: (x, y), (x, y + height), (x + width, y),
// (x + width, y + height), taken from its position and size as they stand, so a rectangle of
// negative size mirrors the texture. uvIndex 0 fills the first texture channel and 2, 3, 4
// the second to fourth; any other index (1 too) changes nothing and logs an error.
void SetQuadMeshUVs(eng::Mesh& mesh, const eng::Rect& uvRect, int uvIndex);
// Every vertex the colour.
void SetVertexColor(eng::Mesh& mesh, const eng::Color& colour);
// No reflection or light probes, no shadows cast or received, no motion vectors.
void SetSimpleMeshRendererSettings(eng::MeshRenderer& renderer);

}  // namespace KVX::KVXUtil
