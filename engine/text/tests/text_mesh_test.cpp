#include "engine/text/text_mesh.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "testing/frame_driver.h"

namespace text_mesh_test {

TEST(TextMeshTest, KeepsItsValuesAndCopiesThemWithItsObject) {
  testing_support::FrameDriver driver;
  auto* object = eng::SceneObject::Create("Score");
  auto* mesh = object->AddComponent<eng::TextMesh>();
  EXPECT_EQ(mesh->Text(), "");
  EXPECT_EQ(mesh->CharacterSize(), 1.0f);
  mesh->SetText("1,250");
  mesh->SetFont("Digits");
  mesh->SetCharacterSize(-2.0f);
  EXPECT_EQ(mesh->CharacterSize(), 0.0f) << "no negative size";
  mesh->SetCharacterSize(0.25f);
  mesh->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
  eng::SceneObject* copy = eng::Instantiate(object);
  auto* copied = copy->GetComponent<eng::TextMesh>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Text(), "1,250");
  EXPECT_EQ(copied->Font(), "Digits");
  EXPECT_EQ(copied->CharacterSize(), 0.25f);
  EXPECT_EQ(copied->GetColor().g, 0.0f);
  copied->SetText("0");
  EXPECT_EQ(mesh->Text(), "1,250");
}

}  // namespace text_mesh_test
