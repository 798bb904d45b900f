/*
 * Plays the player's part in picking a picture and granting permission. A picker takes the next
 * scripted pick and answers inside the call, or, with none left, waits until DeliverPick supplies
 * a path. DeliverPick returns false when no picker is waiting, which the tests use to show that an
 * answered request leaves nothing behind. The static state is reset around each test.
 */
#include "engine/sdk/gallery_sdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/static_reset.h"

namespace {

using eng::sdk::GallerySdk;

class GallerySdkTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::StaticReset::ResetAll(); }
  void TearDown() override { rt::StaticReset::ResetAll(); }
};

TEST_F(GallerySdkTest, ScriptedPicksAnswerThePickersInOrderThenThePlayerDoes) {
  GallerySdk::ScriptPick("/photos/a.png");
  // A pick that chose nothing still answers; its callback receives an empty path.
  GallerySdk::ScriptPick(GallerySdk::NoPicture);
  std::vector<std::string> picks;
  auto ask = [&] {
    GallerySdk::GetImageFromGallery([&](const std::string& path) { picks.push_back(path); }, "",
                                    "image/*");
  };
  ask();
  ask();
  EXPECT_EQ(picks, (std::vector<std::string>{"/photos/a.png", ""}));
  // Nothing was left waiting by the scripted answers.
  EXPECT_FALSE(GallerySdk::DeliverPick("/late.png"));
  // Nothing scripted any more: the picker waits for the player.
  ask();
  // The third request has not answered yet, so the count is still that of the two scripted picks.
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_TRUE(GallerySdk::DeliverPick("/photos/b.png"));
  EXPECT_EQ(picks.back(), "/photos/b.png");
  // The type is recorded for scripted and waiting requests alike.
  EXPECT_EQ(GallerySdk::PickerMimeTypes(),
            (std::vector<std::string>{"image/*", "image/*", "image/*"}));
}

TEST_F(GallerySdkTest, APickThatDestroysItsAskerEndsCleanly) {
  struct Asker {
    int picks = 0;
  };
  for (const bool scripted : {true, false}) {
    SCOPED_TRACE(scripted ? "scripted" : "delivered");
    // The callback shares ownership of the holder, not of the asker, so it can destroy the asker
    // and still have a valid pointer to look at afterwards.
    auto holder = std::make_shared<std::unique_ptr<Asker>>(std::make_unique<Asker>());
    if (scripted) GallerySdk::ScriptPick("/photos/a.png");
    GallerySdk::GetImageFromGallery(
        [holder](const std::string&) {
          ++(*holder)->picks;
          holder->reset();  // the asker goes away inside its own answer
        },
        "", "image/*");
    if (!scripted) {
      EXPECT_TRUE(GallerySdk::DeliverPick("/photos/a.png"));
    }
    EXPECT_EQ(*holder, nullptr);
    // The request was used up by its one answer, so a second pick must not run the callback, which
    // would reach through the emptied holder.
    EXPECT_FALSE(GallerySdk::DeliverPick("/photos/a.png"));
  }
}

TEST_F(GallerySdkTest, APermissionRequestEndsInTheAnswerSetForIt) {
  EXPECT_EQ(GallerySdk::CheckPermission(), GallerySdk::Permission::ShouldAsk);
  GallerySdk::SetPermissionAfterRequest(GallerySdk::Permission::Denied);
  EXPECT_EQ(GallerySdk::RequestPermission(), GallerySdk::Permission::Denied);
  // The answer to the request becomes the standing permission, replacing ShouldAsk.
  EXPECT_EQ(GallerySdk::CheckPermission(), GallerySdk::Permission::Denied);
  EXPECT_EQ(GallerySdk::PermissionRequests(), 1);
  GallerySdk::SetCanOpenSettings(false);
  EXPECT_FALSE(GallerySdk::CanOpenSettings());
  GallerySdk::OpenSettings();
  // The opening is counted even though the settings were said not to be available.
  EXPECT_EQ(GallerySdk::SettingsOpened(), 1);
}

}  // namespace
