#include "framework/core/util/kvx_util_mesh.h"

#include <string>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX::KVXUtil {

std::shared_ptr<eng::Mesh> CreateSimpleQuadMesh() {
  return CreateSimpleQuadMesh(1.0f, 1.0f);
}

std::shared_ptr<eng::Mesh> CreateSimpleQuadMesh(float width, float height) {
  return CreateSimpleQuadMesh(width, height, DEFAULT_UV_RECT);
}

std::shared_ptr<eng::Mesh> CreateSimpleQuadMesh(float width, float height,
                                                const eng::Rect& uvRect) {
  auto mesh = std::make_shared<eng::Mesh>();
  CreateSimpleQuadMesh(*mesh, width, height, uvRect);
  return mesh;
}

eng::Mesh& CreateSimpleQuadMesh(eng::Mesh& mesh, float width, float height,
                                const eng::Rect& uvRect) {
  // Four new vertices cannot replace more while old triangles still name them, and the
  // mesh would be left half rewritten.
  if (mesh.VertexCount() != 4) mesh.Clear();
  SetQuadMeshSize(mesh, width, height, 0.0f, 0.0f);
  SetQuadMeshUVs(mesh, uvRect, 0);
  mesh.SetTriangles(QUAD_TRIANGLES);
  mesh.SetNormals(QUAD_NORMALS);
  return mesh;
}

void SetQuadMeshSize(eng::Mesh& mesh, float width, float height, float offsetX, float offsetY) {
  eng::Vector3 vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i] = {QUAD_VERTICES[i].x * width + offsetX, QUAD_VERTICES[i].y * height + offsetY,
                   0.0f};
  }
  mesh.SetVertices(vertices);
}

void SetQuadMeshUVs(eng::Mesh& mesh, const eng::Rect& uvRect, int uvIndex) {
  // Index 1 is not the second channel: callers number the channels 0, 2, 3, 4.
  int channel = -1;
  switch (uvIndex) {
    case 0:
      channel = 0;
      break;
    case 2:
      channel = 1;
      break;
    case 3:
      channel = 2;
      break;
    case 4:
      channel = 3;
      break;
    default:
      break;
  }
  if (channel < 0) {
    KVXLogger::LogError("Unsupported uvIndex supplied to SetQuadMeshUVs(): " +
                        std::to_string(uvIndex));
    return;
  }
  const eng::Vector2 uvs[4] = {{uvRect.x, uvRect.y},
                               {uvRect.x, uvRect.y + uvRect.height},
                               {uvRect.x + uvRect.width, uvRect.y},
                               {uvRect.x + uvRect.width, uvRect.y + uvRect.height}};
  mesh.SetUVs(channel, uvs);
}

void SetVertexColor(eng::Mesh& mesh, const eng::Color& colour) {
  const std::vector<eng::Color> colours(static_cast<std::size_t>(mesh.VertexCount()), colour);
  mesh.SetColors(colours);
}

void SetSimpleMeshRendererSettings(eng::MeshRenderer& renderer) {
  renderer.SetReflectionProbes(eng::ReflectionProbeUsage::Off);
  renderer.SetShadowCasting(eng::ShadowCastingMode::Off);
  renderer.SetReceiveShadows(false);
  renderer.SetLightProbes(eng::LightProbeUsage::Off);
  renderer.SetMotionVectors(eng::MotionVectorGenerationMode::ForceNoMotion);
}

}  // namespace KVX::KVXUtil
