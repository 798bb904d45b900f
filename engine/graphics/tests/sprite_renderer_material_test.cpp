/*
 * Checks that a sprite renderer starts without a material, returns the very one it was given, and
 * passes that same pointer on to the renderer of an instantiated copy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "testing/frame_driver.h"

namespace sprite_renderer_material_test {

TEST(SpriteRendererMaterialTest, TheMaterialIsKeptAndSharedByCopies) {
  testing_support::FrameDriver driver;
  auto* object = eng::SceneObject::Create("Face");
  auto* renderer = object->AddComponent<eng::SpriteRenderer>();
  EXPECT_EQ(renderer->SharedMaterial(), nullptr);
  auto material = std::make_shared<eng::Material>();
  renderer->SetSharedMaterial(material);
  EXPECT_EQ(renderer->SharedMaterial(), material);
  eng::SceneObject* copy = eng::Instantiate(object);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<eng::SpriteRenderer>()->SharedMaterial(), material);
  // Clearing the original's material must not reach the copy, since each renderer holds its own
  // reference to the shared material.
  renderer->SetSharedMaterial(nullptr);
  EXPECT_EQ(copy->GetComponent<eng::SpriteRenderer>()->SharedMaterial(), material);
}

}  // namespace sprite_renderer_material_test
