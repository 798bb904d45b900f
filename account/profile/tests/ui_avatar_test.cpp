// The avatar view shows a profile's avatar item or its custom picture, forgets a picture shown
// before, and tells its listener of taps until the listener is cleared.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/profile/ui_avatar.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::Account::UIAvatar;
using Corvel::Item::ProfileData;

TEST(UIAvatarTest, AProfileShowsItsAvatarOrItsCustomPicture) {
  testing_support::FrameDriver driver;
  auto* avatar = eng::SceneObject::Create("Avatar")->AddComponent<UIAvatar>();
  auto texture = std::make_shared<eng::Texture2D>(8, 8);
  struct Case {
    const char* name;
    ProfileData profile;
    int32_t avatarId;
    std::string photo;
    bool picture;
  };
  const std::vector<Case> cases = {
      {"item", ProfileData::Create(7, 1, 2, 0, 0, nullptr, ""), 7, "", false},
      {"address", ProfileData::Create(0, 1, 2, 0, 0, nullptr, "https://cdn.example/p.jpg"), 0,
       "https://cdn.example/p.jpg", false},
      {"texture", ProfileData::Create(0, 1, 2, 0, 0, texture, ""), 0, "", true},
      {"item wins over a picture", ProfileData::Create(3, 1, 2, 0, 0, texture, "https://cdn.example/p.jpg"), 3, "",
       false},
      {"empty", ProfileData(), 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    avatar->SetCustomPhoto("left over");
    avatar->Set(c.profile);
    EXPECT_EQ(avatar->AvatarId(), c.avatarId);
    EXPECT_EQ(avatar->CustomPhoto(), c.photo);
    EXPECT_EQ(avatar->CustomTexture() != nullptr, c.picture);
  }
  // The view keeps its own copy of the profile.
  ProfileData shown = ProfileData::Create(9, 1, 2, 0, 0, nullptr, "");
  avatar->Set(shown);
  (*shown.ItemContainer)[Corvel::Shared::INVENTORY::AVATAR] = 4;
  EXPECT_EQ(avatar->AvatarId(), 9);

  avatar->Set(ProfileData::Create(0, 1, 2, 0, 0, texture, ""));
  avatar->ClearCustomPhoto();
  EXPECT_EQ(avatar->CustomTexture(), nullptr);
  EXPECT_EQ(avatar->AvatarId(), 0);
}

TEST(UIAvatarTest, TapsReachTheListenerUntilItIsClearedAndMayDestroyTheView) {
  testing_support::FrameDriver driver;
  auto* avatar = eng::SceneObject::Create("Avatar")->AddComponent<UIAvatar>();
  std::vector<UIAvatar*> taps;
  avatar->SetListener([&](UIAvatar* tapped) { taps.push_back(tapped); });
  avatar->OnClick();
  EXPECT_EQ(taps, std::vector<UIAvatar*>{avatar});
  avatar->SetListener({});
  avatar->OnClick();
  EXPECT_EQ(taps.size(), 1u);

  eng::ObjPtr<eng::SceneObject> object(avatar->GetSceneObject());
  avatar->SetListener([&](UIAvatar*) { eng::DestroyImmediate(object); });
  avatar->OnClick();
  EXPECT_FALSE(object.IsAlive());
}

}  // namespace
