#include "framework/core/util/kvx_util_mesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/mesh_renderer.h"

namespace {

struct XY {
  float x;
  float y;
};

void ExpectVertices(const eng::Mesh& mesh, const std::vector<XY>& expected) {
  ASSERT_EQ(mesh.Vertices().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(mesh.Vertices()[i].x, expected[i].x);
    EXPECT_FLOAT_EQ(mesh.Vertices()[i].y, expected[i].y);
    EXPECT_EQ(mesh.Vertices()[i].z, 0.0f);
  }
}

void ExpectUVs(const std::vector<eng::Vector2>& uvs, const std::vector<XY>& expected) {
  ASSERT_EQ(uvs.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(uvs[i].x, expected[i].x);
    EXPECT_FLOAT_EQ(uvs[i].y, expected[i].y);
  }
}

TEST(KVXUtilMeshTest, TheDefaultQuadIsOneUnitWithTheWholeTextureFacingTheCamera) {
  eng::LogCapture log;
  const std::shared_ptr<eng::Mesh> mesh = KVX::KVXUtil::CreateSimpleQuadMesh();
  ASSERT_NE(mesh, nullptr);
  ExpectVertices(*mesh, {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}});
  ExpectUVs(mesh->UVs(0), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2, 3, 2, 1}));
  ASSERT_EQ(mesh->Normals().size(), 4u);
  for (const eng::Vector3& normal : mesh->Normals()) {
    EXPECT_EQ(normal.x, 0.0f);
    EXPECT_EQ(normal.y, 0.0f);
    EXPECT_EQ(normal.z, -1.0f);
  }
  EXPECT_TRUE(mesh->UVs(1).empty());
  EXPECT_TRUE(mesh->Colors().empty());
  EXPECT_FLOAT_EQ(mesh->Bounds().Size().x, 1.0f);
  EXPECT_FLOAT_EQ(mesh->Bounds().Size().y, 1.0f);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
}

TEST(KVXUtilMeshTest, SizeAndTextureRectangleShapeTheQuad) {
  struct Case {
    const char* name;
    float width, height;
    eng::Rect uvRect;
    std::vector<XY> vertices;
    std::vector<XY> uvs;
  };
  const Case cases[] = {
      {"wide, quarter of the texture",
       4,
       2,
       {0.25f, 0.5f, 0.5f, 0.25f},
       {{-2, -1}, {-2, 1}, {2, -1}, {2, 1}},
       {{0.25f, 0.5f}, {0.25f, 0.75f}, {0.75f, 0.5f}, {0.75f, 0.75f}}},
      {"tall, tiled twice",
       0.5f,
       3,
       {0, 0, 2, 2},
       {{-0.25f, -1.5f}, {-0.25f, 1.5f}, {0.25f, -1.5f}, {0.25f, 1.5f}},
       {{0, 0}, {0, 2}, {2, 0}, {2, 2}}},
      // A negative width mirrors the texture: the rectangle's position is its first corner.
      {"mirrored",
       1,
       1,
       {1, 0, -1, 1},
       {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}},
       {{1, 0}, {1, 1}, {0, 0}, {0, 1}}},
      {"negative size flips the corners",
       -2,
       2,
       {0, 0, 1, 1},
       {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}},
       {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<eng::Mesh> mesh =
        KVX::KVXUtil::CreateSimpleQuadMesh(c.width, c.height, c.uvRect);
    ExpectVertices(*mesh, c.vertices);
    ExpectUVs(mesh->UVs(0), c.uvs);
  }
  // The two-argument form shows the whole texture.
  ExpectUVs(KVX::KVXUtil::CreateSimpleQuadMesh(3, 3)->UVs(0), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  ExpectVertices(*KVX::KVXUtil::CreateSimpleQuadMesh(3, 3),
                 {{-1.5f, -1.5f}, {-1.5f, 1.5f}, {1.5f, -1.5f}, {1.5f, 1.5f}});
}

TEST(KVXUtilMeshTest, SizeWithOffsetMovesTheQuadOffTheOrigin) {
  auto mesh = KVX::KVXUtil::CreateSimpleQuadMesh();
  KVX::KVXUtil::SetQuadMeshSize(*mesh, 2, 3, 1, -1);
  ExpectVertices(*mesh, {{0, -2.5f}, {0, 0.5f}, {2, -2.5f}, {2, 0.5f}});
  EXPECT_FLOAT_EQ(mesh->Bounds().center.x, 1.0f);
  EXPECT_FLOAT_EQ(mesh->Bounds().center.y, -1.0f);
  // The rest of the quad stays.
  EXPECT_EQ(mesh->Triangles().size(), 6u);
  EXPECT_EQ(mesh->UVs(0).size(), 4u);
}

TEST(KVXUtilMeshTest, UVIndicesZeroAndTwoToFourFillTheFirstFourChannels) {
  struct Case {
    int uvIndex;
    int channel;
  };
  const Case cases[] = {{0, 0}, {2, 1}, {3, 2}, {4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uvIndex);
    auto mesh = KVX::KVXUtil::CreateSimpleQuadMesh();
    eng::LogCapture log;
    KVX::KVXUtil::SetQuadMeshUVs(*mesh, {0.5f, 0.25f, 0.125f, 0.5f}, c.uvIndex);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
    ExpectUVs(mesh->UVs(c.channel),
              {{0.5f, 0.25f}, {0.5f, 0.75f}, {0.625f, 0.25f}, {0.625f, 0.75f}});
    for (int other = 1; other < eng::Mesh::kUVChannelCount; ++other) {
      if (other != c.channel) {
        EXPECT_TRUE(mesh->UVs(other).empty()) << "channel " << other;
      }
    }
  }
}

TEST(KVXUtilMeshTest, OtherUVIndicesLogAndChangeNothing) {
  for (int uvIndex : {1, 5, -1}) {
    SCOPED_TRACE(uvIndex);
    auto mesh = KVX::KVXUtil::CreateSimpleQuadMesh();
    eng::LogCapture log;
    KVX::KVXUtil::SetQuadMeshUVs(*mesh, {0.5f, 0.5f, 0.5f, 0.5f}, uvIndex);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(
        eng::LogLevel::Error,
        "Unsupported uvIndex supplied to SetQuadMeshUVs(): " + std::to_string(uvIndex)));
    ExpectUVs(mesh->UVs(0), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    for (int channel = 1; channel < eng::Mesh::kUVChannelCount; ++channel) {
      EXPECT_TRUE(mesh->UVs(channel).empty()) << "channel " << channel;
    }
  }
}

TEST(KVXUtilMeshTest, FillingAMeshThatWasNoQuadLeavesACleanQuad) {
  eng::Mesh mesh("Strip");
  mesh.MarkDynamic();
  const std::vector<eng::Vector3> six(6, {9, 9, 9});
  mesh.SetVertices(six);
  const int triangles[] = {0, 1, 2, 3, 4, 5};
  mesh.SetTriangles(triangles);
  mesh.SetColors(std::vector<eng::Color>(6, eng::Color::Red()));
  mesh.SetUVs(2, std::vector<eng::Vector2>(6, {0.5f, 0.5f}));

  eng::LogCapture log;
  eng::Mesh& filled = KVX::KVXUtil::CreateSimpleQuadMesh(mesh, 2, 2, KVX::KVXUtil::DEFAULT_UV_RECT);
  EXPECT_EQ(&filled, &mesh);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
  ExpectVertices(mesh, {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}});
  EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 3, 2, 1}));
  EXPECT_EQ(mesh.Normals().size(), 4u);
  EXPECT_TRUE(mesh.Colors().empty());
  EXPECT_TRUE(mesh.UVs(2).empty());
  EXPECT_EQ(mesh.Name(), "Strip");
  EXPECT_TRUE(mesh.IsDynamic());
}

TEST(KVXUtilMeshTest, RefillingAQuadKeepsItsOtherChannels) {
  auto mesh = KVX::KVXUtil::CreateSimpleQuadMesh();
  KVX::KVXUtil::SetVertexColor(*mesh, eng::Color::Green());
  KVX::KVXUtil::SetQuadMeshUVs(*mesh, {0, 0, 0.5f, 0.5f}, 2);
  KVX::KVXUtil::CreateSimpleQuadMesh(*mesh, 4, 4, {0.5f, 0.5f, 0.5f, 0.5f});
  ExpectVertices(*mesh, {{-2, -2}, {-2, 2}, {2, -2}, {2, 2}});
  ExpectUVs(mesh->UVs(0), {{0.5f, 0.5f}, {0.5f, 1}, {1, 0.5f}, {1, 1}});
  ExpectUVs(mesh->UVs(1), {{0, 0}, {0, 0.5f}, {0.5f, 0}, {0.5f, 0.5f}});
  ASSERT_EQ(mesh->Colors().size(), 4u);
  EXPECT_EQ(mesh->Colors()[0], eng::Color::Green());
}

TEST(KVXUtilMeshTest, VertexColourReachesEveryVertex) {
  const eng::Color colour(0.25f, 0.5f, 0.75f, 0.5f);
  auto quad = KVX::KVXUtil::CreateSimpleQuadMesh();
  KVX::KVXUtil::SetVertexColor(*quad, colour);
  ASSERT_EQ(quad->Colors().size(), 4u);
  for (const eng::Color& c : quad->Colors()) {
    EXPECT_FLOAT_EQ(c.r, 0.25f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.75f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
  }
  // Follows the mesh's own vertex count, not the quad's.
  eng::Mesh strip;
  strip.SetVertices(std::vector<eng::Vector3>(7));
  KVX::KVXUtil::SetVertexColor(strip, eng::Color::Red());
  EXPECT_EQ(strip.Colors().size(), 7u);

  eng::Mesh empty;
  eng::LogCapture log;
  KVX::KVXUtil::SetVertexColor(empty, eng::Color::Red());
  EXPECT_TRUE(empty.Colors().empty());
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
}

TEST(KVXUtilMeshTest, SimpleRendererSettingsSwitchOffTheLightingExtrasOnly) {
  auto* renderer = eng::SceneObject::Create("Quad")->AddComponent<eng::MeshRenderer>();
  renderer->SetShadowCasting(eng::ShadowCastingMode::TwoSided);
  renderer->SetMotionVectors(eng::MotionVectorGenerationMode::Camera);
  renderer->SetSortingLayerName("Front");
  renderer->SetSortingOrder(3);
  KVX::KVXUtil::SetSimpleMeshRendererSettings(*renderer);
  EXPECT_EQ(renderer->ReflectionProbes(), eng::ReflectionProbeUsage::Off);
  EXPECT_EQ(renderer->ShadowCasting(), eng::ShadowCastingMode::Off);
  EXPECT_FALSE(renderer->ReceiveShadows());
  EXPECT_EQ(renderer->LightProbes(), eng::LightProbeUsage::Off);
  EXPECT_EQ(renderer->MotionVectors(), eng::MotionVectorGenerationMode::ForceNoMotion);
  EXPECT_EQ(renderer->SortingLayerName(), "Front");
  EXPECT_EQ(renderer->SortingOrder(), 3);
}

}  // namespace
