// The mesh hook of UI graphics.
#include <gtest/gtest.h>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace ui_mesh_test {

// A graphic drawing a triangle instead of its quad.
class Triangle : public eng::Cloneable<Triangle, eng::Image> {
 protected:
  void OnPopulateMesh(eng::UIMesh& mesh) const override {
    // Clearing first drops anything the mesh already holds, so the new vertices get the indices 0,
    // 1 and 2 that AddTriangle names.
    mesh.Clear();
    mesh.AddVert({0, 0, 0}, GetColor(), {0, 0});
    mesh.AddVert({0, 1, 0}, GetColor(), {0, 1});
    mesh.AddVert({1, 0, 0}, GetColor(), {1, 0});
    mesh.AddTriangle(0, 1, 2);
  }
};

TEST(UiMeshTest, AGraphicDrawsAQuadOverItsRectangleUnlessItReplacesTheMesh) {
  testing_support::FrameDriver frames;
  eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
  eng::LayoutRect* rect =
      ui_test_tree::Centered(canvas->GetSceneObject(), "Image", {0, 0}, {100, 40});
  auto* image = rect->GetSceneObject()->AddComponent<eng::Image>();
  image->SetColor(eng::Color(1, 0, 0, 1));
  const eng::UIMesh quad = image->BuildMesh();
  ASSERT_EQ(quad.VertexCount(), 4);
  // The rect is 100 × 40 around its centre, so vertex 0 is the lower-left corner and vertex 2 the
  // upper-right one. The two triangles share the diagonal between them.
  EXPECT_EQ(quad.Vertices()[0].position, eng::Vector3(-50, -20, 0));
  EXPECT_EQ(quad.Vertices()[2].position, eng::Vector3(50, 20, 0));
  EXPECT_EQ(quad.Vertices()[1].color, eng::Color(1, 0, 0, 1));
  EXPECT_EQ(quad.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));

  auto* triangle = ui_test_tree::Centered(canvas->GetSceneObject(), "Tri", {0, 0}, {10, 10})
                       ->GetSceneObject()
                       ->AddComponent<Triangle>();
  // BuildMesh has to go through the override: the plain image's quad would give 4 vertices.
  EXPECT_EQ(triangle->BuildMesh().VertexCount(), 3);
}

TEST(UiMeshTest, TheOuterTextureCoordinatesAreTheSpritesRectangleInItsTexture) {
  auto texture = std::make_shared<eng::Texture2D>(200, 100);
  auto sprite = eng::Sprite::Create(texture, eng::Rect(50, 25, 100, 50), {0.5f, 0.5f});
  // The result holds the lower corner, then the upper one, as shares of the texture: 50 / 200 and
  // 25 / 100, then 150 / 200 and 75 / 100.
  EXPECT_EQ(eng::OuterUV(sprite.get()), eng::Vector4(0.25f, 0.25f, 0.75f, 0.75f));
  // A null sprite is allowed and gives a default vector.
  EXPECT_EQ(eng::OuterUV(nullptr), eng::Vector4());
}

}  // namespace ui_mesh_test
