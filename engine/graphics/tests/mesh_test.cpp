#include "engine/graphics/mesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture2d.h"

namespace {

void ExpectVector(const eng::Vector3& actual, float x, float y, float z) {
  EXPECT_FLOAT_EQ(actual.x, x);
  EXPECT_FLOAT_EQ(actual.y, y);
  EXPECT_FLOAT_EQ(actual.z, z);
}

// A mesh of four vertices with two triangles and every kind of channel filled.
class MeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mesh_.SetName("Quad");
    const eng::Vector3 vertices[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    mesh_.SetVertices(vertices);
    const int triangles[] = {0, 1, 2, 3, 2, 1};
    mesh_.SetTriangles(triangles);
    const std::vector<eng::Vector3> normals(4, {0, 0, -1});
    mesh_.SetNormals(normals);
    const std::vector<eng::Color> colors(4, eng::Color::Red());
    mesh_.SetColors(colors);
    const std::vector<eng::Vector2> uvs(4, {0.5f, 0.25f});
    mesh_.SetUVs(0, uvs);
    mesh_.SetUVs(3, uvs);
  }

  eng::Mesh mesh_;
};

TEST_F(MeshTest, ChannelsOfAnotherLengthAreRefusedWithAnErrorAndChangeNothing) {
  const std::vector<eng::Vector3> threeNormals(3, {0, 1, 0});
  const std::vector<eng::Color> fiveColors(5, eng::Color::Blue());
  const std::vector<eng::Vector2> threeUVs(3, {1, 1});
  struct Case {
    const char* name;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"normals", [&] { mesh_.SetNormals(threeNormals); }},
      {"colours", [&] { mesh_.SetColors(fiveColors); }},
      {"colour bytes", [&] { mesh_.SetColors32(std::vector<eng::Color32>(3)); }},
      {"uv", [&] { mesh_.SetUVs(0, threeUVs); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    c.apply();
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Quad"));
  }
  ASSERT_EQ(mesh_.Normals().size(), 4u);
  ExpectVector(mesh_.Normals()[0], 0, 0, -1);
  ASSERT_EQ(mesh_.Colors().size(), 4u);
  EXPECT_EQ(mesh_.Colors()[3], eng::Color::Red());
  ASSERT_EQ(mesh_.UVs(0).size(), 4u);
  EXPECT_FLOAT_EQ(mesh_.UVs(0)[1].y, 0.25f);
}

TEST_F(MeshTest, AnEmptyChannelRemovesIt) {
  mesh_.SetColors(std::vector<eng::Color>{});
  mesh_.SetUVs(3, std::vector<eng::Vector2>{});
  EXPECT_TRUE(mesh_.Colors().empty());
  EXPECT_TRUE(mesh_.UVs(3).empty());
  EXPECT_EQ(mesh_.UVs(0).size(), 4u);
}

TEST_F(MeshTest, UVChannelsOutsideTheRangeAreRefused) {
  const std::vector<eng::Vector2> uvs(4, {1, 1});
  for (int channel : {-1, eng::Mesh::kUVChannelCount}) {
    SCOPED_TRACE(channel);
    eng::LogCapture log;
    mesh_.SetUVs(channel, uvs);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
    EXPECT_TRUE(mesh_.UVs(channel).empty());
  }
  EXPECT_TRUE(mesh_.UVs(7).empty());
  mesh_.SetUVs(7, uvs);
  EXPECT_EQ(mesh_.UVs(7).size(), 4u);
}

TEST_F(MeshTest, TrianglesMustBeWholeAndNameExistingVertices) {
  struct Case {
    const char* name;
    std::vector<int> triangles;
  };
  const Case cases[] = {
      {"not whole", {0, 1, 2, 3}},
      {"past the last vertex", {0, 1, 4}},
      {"negative", {0, -1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    mesh_.SetTriangles(c.triangles);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
    EXPECT_EQ(mesh_.Triangles(), (std::vector<int>{0, 1, 2, 3, 2, 1}));
  }
  const int one[] = {3, 1, 0};
  mesh_.SetTriangles(one);
  EXPECT_EQ(mesh_.Triangles(), (std::vector<int>{3, 1, 0}));
}

TEST_F(MeshTest, FewerVerticesThanTheTrianglesUseAreRefused) {
  eng::LogCapture log;
  const eng::Vector3 three[] = {{5, 5, 5}, {6, 6, 6}, {7, 7, 7}};
  mesh_.SetVertices(three);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
  ASSERT_EQ(mesh_.VertexCount(), 4);
  ExpectVector(mesh_.Vertices()[0], 0, 0, 0);
  EXPECT_EQ(mesh_.Colors().size(), 4u);
}

TEST_F(MeshTest, ANewVertexCountResizesThePresentChannelsOnly) {
  const eng::Vector3 six[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}};
  mesh_.SetVertices(six);
  EXPECT_EQ(mesh_.VertexCount(), 6);
  ASSERT_EQ(mesh_.Colors().size(), 6u);
  EXPECT_EQ(mesh_.Colors()[3], eng::Color::Red());    // kept
  EXPECT_EQ(mesh_.Colors()[5], eng::Color::Clear());  // new entries are zero
  EXPECT_EQ(mesh_.Normals().size(), 6u);
  EXPECT_EQ(mesh_.UVs(0).size(), 6u);
  EXPECT_EQ(mesh_.UVs(3).size(), 6u);
  EXPECT_TRUE(mesh_.UVs(1).empty());  // absent channels stay absent
  // Channels now have to match the new count.
  eng::LogCapture log;
  mesh_.SetColors(std::vector<eng::Color>(4, eng::Color::Blue()));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
}

TEST_F(MeshTest, BoundsFollowTheVertices) {
  ExpectVector(mesh_.Bounds().center, 0.5f, 0.5f, 0);
  ExpectVector(mesh_.Bounds().extents, 0.5f, 0.5f, 0);
  const eng::Vector3 moved[] = {{-1, 2, 0}, {3, -2, 1}, {0, 0, 0}, {1, 1, 0.5f}};
  mesh_.SetVertices(moved);
  ExpectVector(mesh_.Bounds().center, 1, 0, 0.5f);
  ExpectVector(mesh_.Bounds().Size(), 4, 4, 1);
  ExpectVector(mesh_.Bounds().Min(), -1, -2, 0);
  // Set by hand, they stay until recalculated.
  mesh_.SetBounds(eng::Bounds({9, 9, 9}, {2, 2, 2}));
  ExpectVector(mesh_.Bounds().center, 9, 9, 9);
  mesh_.RecalculateBounds();
  ExpectVector(mesh_.Bounds().Max(), 3, 2, 1);
  mesh_.Clear();
  ExpectVector(mesh_.Bounds().center, 0, 0, 0);
  ExpectVector(mesh_.Bounds().extents, 0, 0, 0);
}

TEST_F(MeshTest, ClearDropsEverythingButTheName) {
  mesh_.MarkDynamic();
  mesh_.Clear();
  EXPECT_EQ(mesh_.VertexCount(), 0);
  EXPECT_TRUE(mesh_.Triangles().empty());
  EXPECT_TRUE(mesh_.Normals().empty());
  EXPECT_TRUE(mesh_.Colors().empty());
  EXPECT_TRUE(mesh_.UVs(0).empty());
  EXPECT_TRUE(mesh_.UVs(3).empty());
  EXPECT_EQ(mesh_.Name(), "Quad");
  EXPECT_TRUE(mesh_.IsDynamic());
  // Any vertex count is accepted again.
  const eng::Vector3 one[] = {{1, 1, 1}};
  mesh_.SetVertices(one);
  EXPECT_EQ(mesh_.VertexCount(), 1);
}

TEST_F(MeshTest, ColoursReadBackAsBytesAndBytesAsColours) {
  const eng::Color colors[] = {{1, 0.5f, 0, 1}, {2, -1, 0.2f, 0}, {0, 0, 0, 1}, {1, 1, 1, 1}};
  mesh_.SetColors(colors);
  const std::vector<eng::Color32> bytes = mesh_.Colors32();
  ASSERT_EQ(bytes.size(), 4u);
  EXPECT_EQ(bytes[0], eng::Color32(255, 128, 0, 255));  // 127.5 rounds to even
  EXPECT_EQ(bytes[1], eng::Color32(255, 0, 51, 0));     // clamped
  const eng::Color32 set[] = {{255, 0, 51, 102}, {0, 0, 0, 0}, {1, 2, 3, 4}, {9, 9, 9, 9}};
  mesh_.SetColors32(set);
  EXPECT_FLOAT_EQ(mesh_.Colors()[0].b, 0.2f);
  EXPECT_FLOAT_EQ(mesh_.Colors()[0].a, 0.4f);
  EXPECT_EQ(mesh_.Colors32()[2], eng::Color32(1, 2, 3, 4));
}

TEST(BoundsTest, EncapsulateGrowsOnlyWhereThePointLiesOutside) {
  eng::Bounds box = eng::Bounds::MinMax({0, 0, 0}, {1, 1, 1});
  box.Encapsulate({0.5f, 0.5f, 0.5f});
  ExpectVector(box.Min(), 0, 0, 0);
  ExpectVector(box.Max(), 1, 1, 1);
  box.Encapsulate({-1, 3, 0.5f});
  ExpectVector(box.Min(), -1, 0, 0);
  ExpectVector(box.Max(), 1, 3, 1);
  EXPECT_TRUE(box.Contains({1, 3, 1}));
  EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
}

class MeshFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shared_ = std::make_shared<eng::Mesh>("Quad");
    const eng::Vector3 vertices[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    shared_->SetVertices(vertices);
    first_ = eng::SceneObject::Create("First")->AddComponent<eng::MeshFilter>();
    second_ = eng::SceneObject::Create("Second")->AddComponent<eng::MeshFilter>();
    first_->SetSharedMesh(shared_);
    second_->SetSharedMesh(shared_);
  }

  std::shared_ptr<eng::Mesh> shared_;
  eng::MeshFilter* first_ = nullptr;
  eng::MeshFilter* second_ = nullptr;
};

TEST_F(MeshFilterTest, OwnMeshIsACopyMadeOnceSoOtherUsersKeepTheShared) {
  const std::shared_ptr<eng::Mesh> own = first_->Mesh();
  ASSERT_NE(own, shared_);
  EXPECT_EQ(own->Name(), "Quad Instance");
  EXPECT_EQ(own->VertexCount(), 3);
  EXPECT_EQ(first_->SharedMesh(), own);
  EXPECT_EQ(first_->Mesh(), own);  // no second copy

  own->SetVertices(std::vector<eng::Vector3>(5));
  EXPECT_EQ(shared_->VertexCount(), 3);
  EXPECT_EQ(second_->SharedMesh(), shared_);
}

TEST_F(MeshFilterTest, SettingMeshesChoosesWhetherTheFilterOwnsIt) {
  auto given = std::make_shared<eng::Mesh>("Given");
  first_->SetMesh(given);
  EXPECT_EQ(first_->Mesh(), given);  // taken as the filter's own, not copied
  first_->SetSharedMesh(shared_);
  EXPECT_NE(first_->Mesh(), shared_);  // shared again: copied on use

  first_->SetSharedMesh(nullptr);
  ASSERT_NE(first_->Mesh(), nullptr);
  EXPECT_EQ(first_->Mesh()->VertexCount(), 0);
}

TEST_F(MeshFilterTest, AnInstantiatedCopySharesTheMeshUntilItAsksForItsOwn) {
  first_->Mesh();  // the original owns its mesh
  eng::MeshFilter* copy = eng::InstantiateComponent(first_);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->SharedMesh(), first_->SharedMesh());
  EXPECT_NE(copy->Mesh(), first_->Mesh());
}

TEST(MeshRendererTest, DefaultsLightAndShadowAndCopiesKeepTheSettings) {
  auto* renderer = eng::SceneObject::Create("Renderer")->AddComponent<eng::MeshRenderer>();
  EXPECT_EQ(renderer->ShadowCasting(), eng::ShadowCastingMode::On);
  EXPECT_TRUE(renderer->ReceiveShadows());
  EXPECT_EQ(renderer->LightProbes(), eng::LightProbeUsage::BlendProbes);
  EXPECT_EQ(renderer->ReflectionProbes(), eng::ReflectionProbeUsage::BlendProbes);
  EXPECT_EQ(renderer->MotionVectors(), eng::MotionVectorGenerationMode::Object);
  EXPECT_EQ(renderer->SortingLayerName(), "Default");
  EXPECT_EQ(renderer->SharedMaterial(), nullptr);

  auto first = std::make_shared<eng::Material>("First");
  auto second = std::make_shared<eng::Material>("Second");
  renderer->SetSharedMaterial(first);
  ASSERT_EQ(renderer->SharedMaterials().size(), 1u);
  renderer->SetSharedMaterials({first, second});
  renderer->SetSharedMaterial(second);
  EXPECT_EQ(renderer->SharedMaterials(),
            (std::vector<std::shared_ptr<eng::Material>>{second, second}));

  renderer->SetShadowCasting(eng::ShadowCastingMode::ShadowsOnly);
  renderer->SetSortingLayerName("Front");
  renderer->SetSortingOrder(7);
  eng::MeshRenderer* copy = eng::InstantiateComponent(renderer);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ShadowCasting(), eng::ShadowCastingMode::ShadowsOnly);
  EXPECT_EQ(copy->SortingLayerName(), "Front");
  EXPECT_EQ(copy->SortingOrder(), 7);
  EXPECT_EQ(copy->SharedMaterial(), second);
}

TEST(MeshRendererTest, MaterialsAreThisRenderersOwnInstancesOfTheSharedOnes) {
  auto shared = std::make_shared<eng::Material>("Board");
  auto wood = std::make_shared<eng::Texture2D>(2, 2);
  auto stone = std::make_shared<eng::Texture2D>(2, 2);
  shared->SetMainTexture(wood);
  auto* first = eng::SceneObject::Create("First")->AddComponent<eng::MeshRenderer>();
  auto* second = eng::SceneObject::Create("Second")->AddComponent<eng::MeshRenderer>();
  // The same material twice in one renderer, and once in another.
  first->SetSharedMaterials({shared, nullptr, shared});
  second->SetSharedMaterial(shared);

  const std::vector<std::shared_ptr<eng::Material>> own = first->Materials();
  ASSERT_EQ(own.size(), 3u);
  EXPECT_EQ(own[1], nullptr);  // an empty slot stays empty
  EXPECT_NE(own[0], shared);
  EXPECT_NE(own[2], shared);
  EXPECT_NE(own[0], own[2]);  // each slot its own instance, aliases included
  EXPECT_EQ(own[0]->Name(), "Board (Instance)");
  EXPECT_EQ(own[0]->MainTexture(), wood);
  EXPECT_TRUE(first->IsInstance(0));
  EXPECT_FALSE(first->IsInstance(1));
  EXPECT_FALSE(second->IsInstance(0));

  own[0]->SetMainTexture(stone);
  EXPECT_EQ(shared->MainTexture(), wood);
  EXPECT_EQ(second->SharedMaterial()->MainTexture(), wood);
  EXPECT_EQ(own[2]->MainTexture(), wood);
  // Asked again: the same instances, and the shared list now holds them.
  EXPECT_EQ(first->Materials(), own);
  EXPECT_EQ(first->SharedMaterials(), own);
  EXPECT_EQ(first->GetMaterial(), own[0]);

  // A copy of the renderer renders with the same materials until it asks for its own.
  eng::MeshRenderer* copy = eng::InstantiateComponent(first);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->SharedMaterial(), own[0]);
  EXPECT_FALSE(copy->IsInstance(0));
  std::shared_ptr<eng::Material> copyOwn = copy->GetMaterial();
  EXPECT_NE(copyOwn, own[0]);
  EXPECT_EQ(copyOwn->MainTexture(), stone);

  // New shared materials are shared again until asked for.
  second->SetSharedMaterials({shared});
  first->SetSharedMaterials({shared});
  EXPECT_FALSE(first->IsInstance(0));
  EXPECT_NE(first->GetMaterial(), shared);

  auto* bare = eng::SceneObject::Create("Bare")->AddComponent<eng::MeshRenderer>();
  EXPECT_EQ(bare->GetMaterial(), nullptr);
  EXPECT_TRUE(bare->Materials().empty());
}

}  // namespace
