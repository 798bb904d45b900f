// The clipboard, the picked avatar picture and the share sheet as the phone's stand-ins see them.
#include "services/device_utilities.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/gallery_sdk.h"
#include "testing/temp_data_folder.h"

namespace device_utilities_test {

namespace P = Corvel::Plugins;
using GalleryService = eng::sdk::GallerySdk;
using ShareService = eng::sdk::ShareSdk;

class DeviceUtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::StaticReset::ResetAll(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }
  // A PNG whose colour tells where a pixel came from: red grows with x, green with y.
  std::string Picture(int width, int height) {
    eng::Texture2D texture(width, height);
    std::vector<eng::Color32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Dividing by the size less one puts 0 on the first pixel and exactly 255 on the last, so
        // both sides must be at least 2.
        pixels[static_cast<std::size_t>(y) * width + x] =
            eng::Color32(static_cast<uint8_t>(x * 255 / (width - 1)),
                         static_cast<uint8_t>(y * 255 / (height - 1)), 0, 255);
      }
    }
    texture.SetPixels32(pixels);
    const auto png = texture.EncodeToPNG();
    const auto path = (folder_.Path() / "picked.png").string();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before its path is returned. A second call overwrites the same picked.png.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return path;
  }
  testing_support::TempDataFolder folder_;
};

TEST_F(DeviceUtilitiesTest, TheClipboardHoldsWhatWasCopied) {
  P::Clipboard::SetText("ROOM-42");
  EXPECT_EQ(P::Clipboard::Text(), "ROOM-42");
}

TEST_F(DeviceUtilitiesTest, ALargePickIsLoadedAtTheBoundAndCroppedToItsCentredSquare) {
  const std::string path = Picture(3000, 2000);
  // Loads the picture separately with the same bound, as the reference that the cropped avatar is
  // compared with.
  const auto loaded = GalleryService::LoadImageAtPath(path, P::Gallery::_size);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Width(), 1024);
  EXPECT_LE(loaded->Height(), 1024);

  std::shared_ptr<eng::Texture2D> avatar;
  bool answered = false;
  P::Gallery().LoadCroppedTexture(256, 256, [&](std::shared_ptr<eng::Texture2D> picture) {
    answered = true;
    avatar = std::move(picture);
  });
  EXPECT_EQ(GalleryService::PickerMimeTypes(), std::vector<std::string>{"image/*"});
  ASSERT_TRUE(GalleryService::DeliverPick(path));
  ASSERT_TRUE(answered);
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->Width(), 256);
  EXPECT_EQ(avatar->Height(), 256);
  // The centre samples the loaded picture's centre; the corners the square's corners.
  const int m = std::min(loaded->Width(), loaded->Height());
  EXPECT_EQ(avatar->GetPixel32(128, 128).r,
            loaded->GetPixel32(loaded->Width() / 2, loaded->Height() / 2).r);
  // Red depends only on the column and green only on the row, so each channel is compared along
  // its own axis and the other coordinate can be 0.
  EXPECT_EQ(avatar->GetPixel32(0, 0).r, loaded->GetPixel32(loaded->Width() / 2 - m / 2, 0).r);
  EXPECT_EQ(avatar->GetPixel32(0, 0).g, loaded->GetPixel32(0, loaded->Height() / 2 - m / 2).g);
}

TEST_F(DeviceUtilitiesTest, ACancelledPickGivesNullAndADeniedPermissionIsOnlyReported) {
  // The optional separates a callback that never ran from one that ran with a null picture.
  std::optional<std::shared_ptr<eng::Texture2D>> answer;
  P::Gallery().LoadCroppedTexture(
      256, 256, [&](std::shared_ptr<eng::Texture2D> picture) { answer = picture; });
  // An empty path stands for a cancelled pick; it still counts as delivered and still answers the
  // callback.
  ASSERT_TRUE(GalleryService::DeliverPick(""));
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, nullptr);

  GalleryService::SetPermission(GalleryService::Permission::Denied);
  eng::LogCapture log;
  EXPECT_TRUE(P::Gallery().IsPermissionDenied());
  EXPECT_FALSE(P::Gallery().ShouldAskPermission());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[Gallery] IsPermissionDenied : Denied"));
  // Both permission queries only read the state: neither asked the player nor opened the settings.
  EXPECT_EQ(GalleryService::PermissionRequests(), 0);
  EXPECT_EQ(GalleryService::SettingsOpened(), 0);
  EXPECT_EQ(P::Gallery::CropTexture(nullptr, 256, 256), nullptr);
}

TEST_F(DeviceUtilitiesTest, AShareCarriesTheMessageAndTheLinkAndOnlyASharedResultIsTrue) {
  struct Case {
    const char* name;
    const char* url;
    ShareService::Result result;
    bool expected;
  };
  const Case cases[] = {{"shared", "https://x.test/i", ShareService::Result::Shared, true},
                        {"empty url", "", ShareService::Result::Shared, true},
                        {"not shared", "https://x.test/i", ShareService::Result::NotShared, false},
                        {"unknown", "https://x.test/i", ShareService::Result::Unknown, false}};
  for (const Case& c : cases) {
    std::optional<bool> done;
    P::ShareInfo info{"Title", "Subject", "Join me", c.url, std::vector<std::string>{"com.app.one"},
                      ""};
    P::ShareDialog::ShareChooser(info, [&](bool shared) { done = shared; });
    // The newline is added even when the link is empty, so that row shares "Join me" followed by a
    // line break.
    EXPECT_EQ(ShareService::Requests().back().text, std::string("Join me\n") + c.url) << c.name;
    EXPECT_EQ(ShareService::Requests().back().targets, std::vector<std::string>{"com.app.one"});
    EXPECT_FALSE(ShareService::Requests().back().customDialog);
    ASSERT_TRUE(ShareService::AnswerShare(c.result));
    EXPECT_EQ(done, c.expected) << c.name;
  }
  // With no package list and an empty callback, the answer must still be accepted without calling
  // anything.
  P::ShareDialog::ShareChooser({"t", "s", "m", "u", std::nullopt, ""}, nullptr);
  EXPECT_TRUE(ShareService::AnswerShare(ShareService::Result::Shared))
      << "no callback, nothing told";
}

TEST_F(DeviceUtilitiesTest, SharingToChosenAppsNeedsOneOfThemInstalled) {
  ShareService::SetInstalledPackages({"com.app.one"});
  P::ShareInfo info{"t", "s", "m", "u", std::vector<std::string>{"com.app.missing"}, ""};
  EXPECT_FALSE(P::ShareDialog::CanShareTo(info));
  // The missing package stays in the list, so one installed entry is enough. Without a list, as
  // checked next, the answer is false and not "any app".
  info.Packages->push_back("com.app.one");
  EXPECT_TRUE(P::ShareDialog::CanShareTo(info));
  info.Packages.reset();
  EXPECT_FALSE(P::ShareDialog::CanShareTo(info));
  EXPECT_EQ(info.ToString(),
            "ShareInfo\nTitle : t\nSubject : s\nMessage : m\nUrl : u\nPackages : \nShareUrl : ");
}

// A pick answered after its asker went, and an answer that drops the asker.
TEST_F(DeviceUtilitiesTest, APickAnsweredAfterOrWhileItsAskerGoesTouchesNothingOfIt) {
  const std::string path = Picture(40, 20);
  {
    P::Gallery gallery;
    // The gallery is destroyed at the end of this block with its pick still pending, so the
    // delivery below must not reach back into it.
    gallery.LoadCroppedTexture(8, 8, [](std::shared_ptr<eng::Texture2D>) {});
  }
  EXPECT_TRUE(GalleryService::DeliverPick(path));
  auto owner = std::make_unique<P::Gallery>();
  // The callback destroys the very gallery whose pick is being answered. It captures the pointer
  // by reference, which works because the variable outlives the delivery.
  owner->LoadCroppedTexture(8, 8, [&owner](std::shared_ptr<eng::Texture2D> picture) {
    EXPECT_NE(picture, nullptr);
    owner.reset();
  });
  EXPECT_TRUE(GalleryService::DeliverPick(path));
  EXPECT_EQ(owner, nullptr);
}

}  // namespace device_utilities_test
