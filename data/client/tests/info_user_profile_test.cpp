// The signed-in user's profile: what the lobby record and profile editing leave in it, the
// worn item set rebuilt on every change, and who is told.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/items/item_helper.h"
#include "data/items/tests/item_fixture.h"
#include "engine/graphics/texture2d.h"

namespace Corvel::Data {
namespace {

using namespace Corvel::Item::testing_items;
using Corvel::Item::ProfileData;
using ProfileRef = rt::Ref<Shared::Profile_User>;

class ProfileListener : public IObserverGeneric<ProfileRef> {
 public:
  std::vector<ProfileRef> heard;
  std::function<void()> onHeard;
  void OnChanged(const ProfileRef& profile) override {
    heard.push_back(profile);
    if (onHeard) onHeard();
  }
};

Shared::UserInfo LobbyUser() {
  Shared::UserInfo user;
  user.accountUlid = "01A";
  user.nickname = "Rose";
  user.photoIndex = kVipGold;
  user.imgUrl = "";
  user.profileBackground = 0;
  user.profileBorder = kPlainBorder;
  user.ceremoneyIdx = 0;
  user.ceremoneySpecial = 9999;
  user.level = 12;
  user.userVersion = 3;
  user.accountRegDate = rt::DateTime(2025, 5, 1, 0, 0, 0);
  user.userInterstitialAdditional = 2;
  user.vipTier = Shared::VIP_TIER::GOLD;
  return user;
}

class InfoUserProfileTest : public ItemTest {};

TEST_F(InfoUserProfileTest, TheLobbyRecordFillsTheProfileAndItsWornSet) {
  Info_User_Profile profile;
  auto listener = std::make_shared<ProfileListener>();
  profile.AddObserver(listener);
  profile.Apply(LobbyUser());
  const ProfileRef held = profile.Get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->accountUlid, "01A");
  EXPECT_EQ(held->nickname, "Rose");
  EXPECT_EQ(held->level, 12);
  EXPECT_EQ(held->userVersion, 3);
  EXPECT_EQ(held->accountRegDate, rt::DateTime(2025, 5, 1, 0, 0, 0));
  EXPECT_EQ(held->userInterstitialAdditional, 2);
  EXPECT_EQ(held->vipTier, Shared::VIP_TIER::NONE);  // the tier is not the lobby record's
  EXPECT_EQ(held->profileBorder, kPlainBorder);
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0], held);
  // The worn set: known items stay, empty and unknown slots take the defaults.
  const ProfileData& worn = profile.ProfileData();
  EXPECT_EQ(worn.GetAvatar(), kVipGold);
  EXPECT_EQ(worn.GetBorder(), kPlainBorder);
  EXPECT_EQ(worn.GetBackground(), kBackground);
  EXPECT_EQ(worn.GetCeremonySpecial(), kCeremonySpecial);
  EXPECT_TRUE(profile.HasItem(kBackground));
  EXPECT_FALSE(profile.HasItem(kAvatar));

  // A second lobby record goes into the same profile, which is told again.
  Shared::UserInfo next = LobbyUser();
  next.photoIndex = 0;
  profile.Apply(next);
  EXPECT_EQ(profile.Get(), held);
  EXPECT_EQ(listener->heard.size(), 2u);
  EXPECT_EQ(profile.ProfileData().GetAvatar(), kAvatar);  // the signed-in user always wears one
}

TEST_F(InfoUserProfileTest, EditingKeepsTheCustomPictureAndCeremoniesNeedAProfile) {
  Info_User_Profile profile;
  profile.Apply(12, 13);  // no profile held: nothing
  EXPECT_EQ(profile.Get(), nullptr);

  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  ProfileData edited =
      ProfileData::Create(0, kPlainBorder, kBackground, kCeremony, kCeremonySpecial, texture, "");
  profile.Apply("Lily", edited);
  ASSERT_NE(profile.Get(), nullptr);
  EXPECT_EQ(profile.Get()->nickname, "Lily");
  EXPECT_EQ(profile.Get()->photoIndex, 0);
  EXPECT_EQ(profile.Get()->profileBorder, kPlainBorder);
  EXPECT_EQ(profile.ProfileData().CustomTexture(), texture);
  EXPECT_TRUE(profile.ProfileData().HasCustomAvatar());
  EXPECT_EQ(profile.ProfileData().GetAvatar(), 0);

  // A later change rebuilds the set and keeps the picture.
  profile.Apply(kCeremony, 9999);
  EXPECT_EQ(profile.Get()->ceremoneySpecial, 9999);
  EXPECT_EQ(profile.ProfileData().GetCeremonySpecial(), kCeremonySpecial);
  EXPECT_EQ(profile.ProfileData().CustomTexture(), texture);
  // The edited value given was not changed by the rebuild.
  EXPECT_EQ(edited.GetCeremonySpecial(), kCeremonySpecial);
}

// A profile observer that resets the client info while the lobby's user record is applied:
// the rest of the record goes to the records held when it came, and nothing is touched after
// they are let go.
TEST_F(InfoUserProfileTest, AnObserverResettingTheManagerDuringTheProfileAnnouncement) {
  for (bool destroyCellOnly : {false, true}) {
    SCOPED_TRACE(destroyCellOnly ? "the profile cell alone" : "through the manager");
    auto& manager = Manager_Client_Info::Instance();
    manager.Reset();
    if (destroyCellOnly) {
      auto holder = std::make_unique<Info_User_Profile>();
      auto listener = std::make_shared<ProfileListener>();
      listener->onHeard = [&] { holder.reset(); };
      holder->AddObserver(listener);
      holder->Apply(LobbyUser());
      EXPECT_EQ(holder, nullptr);
      EXPECT_EQ(listener->heard.size(), 1u);
      continue;
    }
    const std::weak_ptr<Info_User_Profile> oldProfile = manager.ProfileRecord();
    const std::weak_ptr<Info_User_Level> oldLevel = manager.LevelRecord();
    auto listener = std::make_shared<ProfileListener>();
    listener->onHeard = [&] { manager.Reset(); };
    manager.Info_User_Profile().AddObserver(listener);
    manager.Apply(LobbyUser());
    EXPECT_EQ(listener->heard.size(), 1u);
    EXPECT_TRUE(oldProfile.expired());
    EXPECT_TRUE(oldLevel.expired());
    EXPECT_EQ(manager.Info_User_Profile().Get(), nullptr);
    EXPECT_EQ(manager.GetUserLevel(), 0);
  }
}

}  // namespace
}  // namespace Corvel::Data
