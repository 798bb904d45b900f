// The avatar view showing the signed-in player: a copy of the stored profile, refreshed on
// every call.
#include <gtest/gtest.h>

#include <memory>

#include "account/profile/ui_avatar.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "testing/frame_driver.h"

namespace ui_avatar_user_test {

using Corvel::Account::UIAvatar;
using Corvel::Item::ProfileData;

Corvel::Data::Info_User_Profile& Stored() {
  return Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile();
}

TEST(UIAvatarUserTest, TheSignedInPlayersStoredProfileIsShownAsACopy) {
  testing_support::FrameDriver driver;
  eng::SceneObject* object = eng::SceneObject::Create("Avatar");
  auto* avatar = object->AddComponent<UIAvatar>();
  Stored().Apply("me", ProfileData::Create(7, 1, 2, 0, 0, nullptr, ""));
  avatar->SetCustomPhoto("left over");
  avatar->SetUser();
  EXPECT_EQ(avatar->AvatarId(), 7);
  EXPECT_TRUE(avatar->CustomPhoto().empty());
  // A later change of the stored profile shows only when asked again.
  Stored().Apply("me", ProfileData::Create(0, 1, 2, 0, 0, nullptr, "https://cdn.example/me.jpg"));
  EXPECT_EQ(avatar->AvatarId(), 7);
  avatar->SetUser();
  EXPECT_EQ(avatar->AvatarId(), 0);
  EXPECT_EQ(avatar->CustomPhoto(), "https://cdn.example/me.jpg");
  eng::DestroyImmediate(object);
}

}  // namespace ui_avatar_user_test
