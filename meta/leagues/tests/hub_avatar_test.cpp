/*
 * Takes one avatar view through its sprite states: set while there is no image, set again through
 * a loaded path once there is one, and cleared with null. The path is registered with the same
 * sprite the test holds, so loading can be checked by identity, while an empty or unregistered
 * path gives null.
 */
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "testing/frame_driver.h"

namespace hub_avatar_test {

TEST(HubAvatarTest, TheSpriteGoesOnTheImageAndRegisteredPathsLoad) {
  testing_support::FrameDriver driver;
  auto sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(8, 8), eng::Rect(0, 0, 8, 8));
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("Avatars/Bot_3", sprite);
  auto* object = eng::SceneObject::Create("Avatar");
  auto* view = object->AddComponent<ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar>();
  view->SetAvatarSprite(sprite);  // without an image the sprite is only kept
  EXPECT_EQ(view->avatarSprite(), sprite);
  view->avatarIcon = eng::SceneObject::Create("Picture", object)->AddComponent<eng::Image>();
  view->SetAvatarSprite(
      ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite("Avatars/Bot_3"));
  EXPECT_EQ(view->avatarIcon->GetSprite(), sprite);
  EXPECT_EQ(ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite(""), nullptr);
  EXPECT_EQ(ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite("Avatars/Missing"),
            nullptr);
  view->SetAvatarSprite(nullptr);
  EXPECT_EQ(view->avatarIcon->GetSprite(), nullptr);
  // Registration is made through static calls, so the entry is removed here to keep it out of
  // other tests.
  eng::AssetRegistry::Unregister("Avatars/Bot_3");
}

}  // namespace hub_avatar_test
