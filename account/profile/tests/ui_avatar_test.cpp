// The avatar view: item or photo mode with its radio roots, photos by texture or by address
// (loaded over http or https only), the photo texture's ownership, single-item changes, and
// taps reaching the listener, which may destroy the view.
#include "account/profile/ui_avatar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/items/ui_item_slot.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"

namespace ui_avatar_test {

using Corvel::Account::UIAvatar;
using Corvel::Item::ProfileData;
using Corvel::Item::UI::UIItemSlot;
using Corvel::Shared::INVENTORY;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

// Encodes an untouched texture of the given size and returns the PNG bytes in a string, the form
// the server's reply body takes. The size is what identifies the picture later: the tests serve 4
// by 4 and hand over 8 by 8 or 2 by 2 textures directly, so a width of 4 can only be the download.
std::string PngOf(int width, int height) {
  eng::Texture2D picture(width, height);
  const std::vector<uint8_t> png = picture.EncodeToPNG();
  return std::string(png.begin(), png.end());
}

// Builds a view by hand with one slot for each of three item kinds, one absent slot, both roots
// and the photo image. Members are destroyed in reverse order, so the log capture and the server
// go before the frame driver.
class UIAvatarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Handle("GET", "/p.png", [png = PngOf(4, 4)](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.content_type = "image/png";
      reply.body = png;
      // The delay keeps a download pending long enough for a test to destroy the view or change
      // its photo before the picture arrives.
      reply.delay_ms = 50;
      return reply;
    });
    eng::SceneObject* root = eng::SceneObject::Create("Avatar");
    avatar_ = root->AddComponent<UIAvatar>();
    for (INVENTORY kind : {INVENTORY::AVATAR, INVENTORY::BORDER, INVENTORY::BACKGROUND}) {
      auto* slot = eng::SceneObject::Create("Slot", root)->AddComponent<UIItemSlot>();
      // The view finds a slot by its kind, so each slot needs its own before items are set.
      slot->inventory = kind;
      avatar_->Equipments.push_back(slot);
    }
    avatar_->Equipments.push_back(nullptr);  // an absent entry is skipped
    avatar_->AvatarItemRoot = eng::SceneObject::Create("AvatarItemRoot", root);
    avatar_->CustomImageRoot =
        eng::SceneObject::Create("CustomImageRoot", root)->AddComponent<eng::Image>();
    avatar_->CustomImage =
        eng::SceneObject::Create("CustomImage", root)->AddComponent<eng::Image>();
  }
  // Which root shows.
  std::string Shown() const {
    const bool items = avatar_->AvatarItemRoot->ActiveSelf();
    const bool photo = avatar_->CustomImageRoot->GetSceneObject()->ActiveSelf();
    // The roots are a radio pair, so equal flags mean the pair is broken. The text returned then
    // matches no expected name, and the failed comparison prints it.
    if (items == photo) return "both or none";
    return items ? "AvatarItemRoot" : "CustomImageRoot";
  }
  // Counts all requests recorded since the test began, so a test that runs several cases has to
  // compare differences.
  std::size_t Downloads() const { return server_.Requests().size(); }

  testing_support::FrameDriver driver_;
  testing_support::LoopbackHttpServer server_;
  UIAvatar* avatar_ = nullptr;
  eng::LogCapture log_;
};

// Runs the four outcomes of Set on one view, so each case also has to undo what the case before it
// left behind. Avatar 7 wins over both photo sources; with avatar 0 the texture comes first, then
// the address, then the empty item root.
TEST_F(UIAvatarTest, TheDataDecidesBetweenItemsAndPhoto) {
  auto texture = std::make_shared<eng::Texture2D>(8, 8);
  const std::string url = server_.BaseUrl() + "/p.png";
  struct Case {
    const char* name;
    ProfileData profile;
    std::string shown;
    int32_t avatarSlot;
    bool photoTexture;
    std::size_t downloads;
  };
  const Case cases[] = {
      {"an avatar item beats a texture", ProfileData::Create(7, 2, 1, 0, 0, texture, url),
       "AvatarItemRoot", 7, false, 0},
      {"a texture", ProfileData::Create(0, 2, 1, 0, 0, texture, ""), "CustomImageRoot", 0, true, 0},
      {"an address", ProfileData::Create(0, 2, 1, 0, 0, nullptr, url), "CustomImageRoot", 0, false,
       1},
      {"nothing", ProfileData::Create(0, 2, 1, 0, 0, nullptr, ""), "AvatarItemRoot", 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = Downloads();
    avatar_->Set(c.profile);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(avatar_->AvatarId(), c.avatarSlot);
    // The border stays 2 in all four cases, because going to a photo removes the AVATAR item
    // alone.
    EXPECT_EQ(avatar_->CurrentData().GetBorder(), 2);
    // Compares identity, not content. In the address case the expected answer is false, since a
    // downloaded photo gets a texture of its own.
    EXPECT_EQ(avatar_->CustomPhotoImage() == texture, c.photoTexture);
    if (c.downloads) {
      // The outcome of the wait is not checked here; the assertion on the picture below fails if
      // nothing came within the limit.
      driver_.TickUntilWithin([&] { return avatar_->CustomPhotoImage() != nullptr; }, 5);
    } else {
      // A few frames give an unwanted download the chance to reach the server before the count is
      // compared.
      driver_.Tick(3);
    }
    EXPECT_EQ(Downloads() - before, c.downloads);
    if (c.downloads) {
      ASSERT_NE(avatar_->CustomPhotoImage(), nullptr);  // the loaded picture
      EXPECT_EQ(avatar_->CustomPhotoImage()->Width(), 4);
    }
  }
  // The view keeps its own copy of the items.
  ProfileData shown = ProfileData::Create(9, 1, 2, 0, 0, nullptr, "");
  avatar_->Set(shown);
  (*shown.ItemContainer)[INVENTORY::AVATAR] = 4;
  EXPECT_EQ(avatar_->CurrentData().GetAvatar(), 9);
}

// The address goes through Set into the address overload of Change, which refuses it before any
// load starts. The server count stays at zero, the photo stays empty and the item root shows.
TEST_F(UIAvatarTest, AnAddressOfAnotherSchemeShowsTheEmptySlotAndLogsOnlyTheScheme) {
  for (const std::string url :
       {"file:///data/user/0/secret.png", "content://media/me.jpg", "ftp://host/p.png"}) {
    SCOPED_TRACE(url);
    log_.Clear();
    avatar_->Set(ProfileData::Create(0, 0, 0, 0, 0, nullptr, url));
    driver_.Tick(3);
    EXPECT_EQ(Shown(), "AvatarItemRoot");
    EXPECT_EQ(avatar_->AvatarId(), 0);
    EXPECT_EQ(avatar_->CustomPhotoImage(), nullptr);
    EXPECT_EQ(Downloads(), 0u);
    const std::string scheme = url.substr(0, url.find(':'));
    EXPECT_TRUE(log_.Contains(eng::LogLevel::Warning, "scheme \"" + scheme + "\""));
    // Everything from the colon on, such as "://host/p.png" for the ftp address, must be absent
    // from entries of every level, not just from the warning.
    for (const auto& entry : log_.Entries())
      EXPECT_EQ(entry.message.find(url.substr(url.find(':'))), std::string::npos);
  }
}

// Weak pointers show who still holds each texture once the test has given up its own reference.
TEST_F(UIAvatarTest, ClearingKeepsThePlayersOwnPhotoAliveAndLetsAnotherGo) {
  auto own = std::make_shared<eng::Texture2D>(8, 8);
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(
      "Me", ProfileData::Create(0, 0, 0, 0, 0, own, ""));
  std::weak_ptr<eng::Texture2D> ownWatch = own;
  own.reset();
  avatar_->SetUser();
  EXPECT_EQ(Shown(), "CustomImageRoot");
  avatar_->ClearCustomPhoto();
  EXPECT_EQ(avatar_->CustomPhotoImage(), nullptr);
  // The view has let go, but the stored profile still holds the texture.
  EXPECT_FALSE(ownWatch.expired());

  auto other = std::make_shared<eng::Texture2D>(8, 8);
  std::weak_ptr<eng::Texture2D> otherWatch = other;
  // With both sources given the texture wins, so no download is started for the address.
  avatar_->Set(ProfileData::Create(0, 0, 0, 0, 0, other, "https://cdn.example/p.png"));
  other.reset();
  EXPECT_FALSE(otherWatch.expired());
  avatar_->ClearCustomPhoto();
  // No stored profile holds this texture, so the view's references were the last ones.
  EXPECT_TRUE(otherWatch.expired());
  EXPECT_EQ(avatar_->CurrentData().ImageUrl(), "https://cdn.example/p.png");  // the address stays
}

TEST_F(UIAvatarTest, ClearingTheAvatarItemShowsTheItemRootWithoutIt) {
  avatar_->Change(std::make_shared<eng::Texture2D>(2, 2));
  EXPECT_EQ(Shown(), "CustomImageRoot");
  // Id 0 stands for no item, yet the AVATAR kind still ends photo mode and drops the texture.
  avatar_->Change(INVENTORY::AVATAR, 0);
  EXPECT_EQ(Shown(), "AvatarItemRoot");
  EXPECT_FALSE(avatar_->CurrentData().HasItem(INVENTORY::AVATAR));
  EXPECT_EQ(avatar_->CustomPhotoImage(), nullptr);
}

// Passes when the late picture finds no view and nothing breaks, so there is no expectation after
// the last wait. Seeing the request on the server first proves that a download was really under
// way.
TEST_F(UIAvatarTest, AViewDestroyedWhileItsPhotoLoadsIsLeftAlone) {
  avatar_->Set(ProfileData::Create(0, 0, 0, 0, 0, nullptr, server_.BaseUrl() + "/p.png"));
  eng::DestroyImmediate(avatar_->GetSceneObject());
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Downloads() == 1; }, 5));
  driver_.TickFor(0.5);
}

// The address takes photo request 1 and the texture moves the count to 2, so the picture that
// arrives for request 1 is discarded. The half second is far longer than the reply's 50 ms delay.
TEST_F(UIAvatarTest, AnOlderPhotoArrivingLateDoesNotReplaceANewerOne) {
  avatar_->Set(ProfileData::Create(0, 0, 0, 0, 0, nullptr, server_.BaseUrl() + "/p.png"));
  auto texture = std::make_shared<eng::Texture2D>(8, 8);
  avatar_->Change(texture);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Downloads() == 1; }, 5));
  driver_.TickFor(0.5);
  EXPECT_EQ(avatar_->CustomPhotoImage(), texture);
}

TEST_F(UIAvatarTest, TapsReachTheListenerUntilItIsClearedAndMayDestroyTheView) {
  std::vector<UIAvatar*> taps;
  avatar_->SetListener([&](UIAvatar* tapped) { taps.push_back(tapped); });
  avatar_->OnClick();
  EXPECT_EQ(taps, std::vector<UIAvatar*>{avatar_});
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "[UIAvatar] OnClicked_Avatar"));
  // An empty function is a valid listener; the next tap must leave the count at one.
  avatar_->SetListener({});
  avatar_->OnClick();
  EXPECT_EQ(taps.size(), 1u);

  eng::ObjPtr<eng::SceneObject> object(avatar_->GetSceneObject());
  // The listener destroys its own view in the middle of the call, which works because OnClick
  // calls a copy of the function and not the member.
  avatar_->SetListener([&](UIAvatar*) { eng::DestroyImmediate(object); });
  avatar_->OnClick();
  EXPECT_FALSE(object.IsAlive());
}

}  // namespace ui_avatar_test
