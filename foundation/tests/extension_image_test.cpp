/*
 * Runs the image download helpers against a local HTTP server and checks whether the texture is
 * filled or left as it was, and which error the task carries. The fixture registers one route per
 * situation; a test starts a task, runs frames through Finish until it ends, then reads the
 * result. Size, pixel and time limits come from ImageDownloadSettings::Current(), which tests
 * change before they start a download.
 */
#include "foundation/util/extension_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/runtime/exception.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"

namespace {

namespace Ext = Corvel::Util::Extension;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;
using testing_support::LoopbackHttpServer;

// The string is built from a range, so zero bytes inside the PNG do not cut it short.
std::string PngOf(int width, int height) {
  eng::Texture2D picture(width, height);
  const std::vector<uint8_t> png = picture.EncodeToPNG();
  return std::string(png.begin(), png.end());
}

class ExtensionImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The picture is encoded once, when the route is registered, and copied into each reply.
    server_.Handle("GET", "/avatar.png", [png = PngOf(6, 3)](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.content_type = "image/png";
      reply.body = png;
      return reply;
    });
    server_.Handle("GET", "/huge.png", [png = PngOf(64, 64)](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.body = png;
      return reply;
    });
    server_.Handle("GET", "/slow.png", [png = PngOf(6, 3)](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.body = png;
      // Three times the 0.5 seconds that the timeout case allows.
      reply.delay_ms = 1500;
      return reply;
    });
    server_.Handle("GET", "/to-file", [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = 302;
      // Leads from HTTP to a local file, a target the download has to refuse.
      reply.headers = {{"Location", "file:///etc/hostname"}};
      return reply;
    });
    server_.Handle("GET", "/to-avatar", [this](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = 302;
      reply.headers = {{"Location", server_.BaseUrl() + "/avatar.png"}};
      return reply;
    });
    server_.Handle("GET", "/text", [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.body = "no picture here";
      return reply;
    });
  }
  // Runs frames until the task ends.
  template <class T>
  void Finish(const eng::task::Task<T>& task) {
    // Gives the task ten seconds at most. A failed ASSERT returns from this helper only, not from
    // the test that called it.
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return task.IsCompleted(); }, 10.0));
  }
  // The 2×2 size matches none of the served pictures, so a width of 2 later proves that nothing
  // was loaded.
  static std::shared_ptr<eng::Texture2D> Blank() {
    auto texture = std::make_shared<eng::Texture2D>(2, 2);
    return texture;
  }

  LoopbackHttpServer server_;
  testing_support::FrameDriver driver_;
};

TEST_F(ExtensionImageTest, AServedImageFillsTheTexture) {
  for (const char* path : {"/avatar.png", "/to-avatar"}) {
    SCOPED_TRACE(path);
    auto texture = Blank();
    // The 999 arguments do not decide the size, and the redirect must end in the same picture.
    auto task = Ext::SetImageFromUrl(texture, server_.BaseUrl() + path, 999, 999);
    Finish(task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(texture->Width(), 6);  // the image's own size
    EXPECT_EQ(texture->Height(), 3);
  }
}

TEST_F(ExtensionImageTest, RefusedDownloadsFailAndLeaveTheTextureUnchanged) {
  Ext::ImageDownloadSettings::Current().maxBodyBytes = 4096;
  Ext::ImageDownloadSettings::Current().timeoutSeconds = 0.5;
  struct Case {
    std::string url;
    std::string error;
  };
  const std::string port = std::to_string(server_.Port());
  // The protocol is checked on the address given and again on a redirect's target: "/to-file"
  // starts as HTTP and still fails like the direct file address.
  const Case cases[] = {
      {server_.BaseUrl() + "/missing.png", "HTTP/1.1 404 Not Found"},
      {server_.BaseUrl() + "/to-file", "Unsupported protocol"},
      {"ftp://127.0.0.1:" + port + "/avatar.png", "Unsupported protocol"},
      {"file:///etc/hostname", "Unsupported protocol"},
      {server_.BaseUrl() + "/slow.png", "Request timeout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto texture = Blank();
    auto task = Ext::SetImageFromUrl(texture, c.url, 0, 0);
    Finish(task);
    ASSERT_TRUE(task.IsFaulted());
    // Caught by hand because the message is compared as well as the type.
    try {
      task.GetResult();
      ADD_FAILURE() << "no failure";
    } catch (const rt::IOException& e) {
      EXPECT_EQ(e.Message(), c.error);
    }
    EXPECT_EQ(texture->Width(), 2);
  }
}

TEST_F(ExtensionImageTest, BodiesAndPicturesBeyondTheLimitsAreRefused) {
  // Even without pixel data a PNG needs 45 bytes: 8 for the signature, 25 for the header chunk and
  // 12 for the end chunk. A limit of 40 therefore refuses any picture.
  Ext::ImageDownloadSettings::Current().maxBodyBytes = 40;
  auto tooLong = Ext::DownloadImageData(server_.BaseUrl() + "/avatar.png");
  Finish(tooLong);
  ASSERT_TRUE(tooLong.IsFaulted());
  EXPECT_THROW(tooLong.GetResult(), rt::IOException);

  // Back to the defaults first, or the 40-byte limit would stop the download before the pixel
  // count matters.
  Ext::ImageDownloadSettings::Current() = {};
  // 4032 pixels, just below the 4096 of the 64×64 picture. This refusal is an
  // InvalidOperationException, unlike the IOException for a long body.
  Ext::ImageDownloadSettings::Current().maxPixels = 64 * 63;
  auto texture = Blank();
  auto tooMany = Ext::SetImageFromUrl(texture, server_.BaseUrl() + "/huge.png", 0, 0);
  Finish(tooMany);
  ASSERT_TRUE(tooMany.IsFaulted());
  EXPECT_THROW(tooMany.GetResult(), rt::InvalidOperationException);
  EXPECT_EQ(texture->Width(), 2);
  // The limit itself is allowed: 4096 pixels against 4096.
  Ext::ImageDownloadSettings::Current().maxPixels = 64 * 64;
  auto exactly = Ext::SetImageFromUrl(texture, server_.BaseUrl() + "/huge.png", 0, 0);
  Finish(exactly);
  EXPECT_TRUE(exactly.IsCompletedSuccessfully());
  EXPECT_EQ(texture->Width(), 64);
}

TEST_F(ExtensionImageTest, NothingToFetchOrNoPictureLeavesTheTextureAlone) {
  // With no address the task is complete on return, without a value, a frame or a request.
  auto none = Ext::DownloadImageData("");
  ASSERT_TRUE(none.IsCompletedSuccessfully());
  EXPECT_FALSE(none.GetResult().has_value());
  EXPECT_EQ(server_.RequestCount(), 0u);
  auto texture = Blank();
  // A body that is no picture counts as success, but the texture keeps its size.
  auto text = Ext::SetImageFromUrl(texture, server_.BaseUrl() + "/text", 0, 0);
  Finish(text);
  EXPECT_TRUE(text.IsCompletedSuccessfully());
  EXPECT_EQ(texture->Width(), 2);
  auto empty = Ext::SetImageFromUrl(texture, "", 0, 0);
  EXPECT_TRUE(empty.IsCompletedSuccessfully());
  // The call returns a task that has already failed; the exception appears only when the result is
  // read.
  auto nothing = Ext::SetImageFromUrl(std::shared_ptr<eng::Texture2D>(),
                                      server_.BaseUrl() + "/avatar.png", 0, 0);
  ASSERT_TRUE(nothing.IsFaulted());
  EXPECT_THROW(nothing.GetResult(), rt::NullReferenceException);
}

// The texture goes while its download runs: the completion must not touch it.
TEST_F(ExtensionImageTest, ADownloadEndingAfterItsTextureIsGoneTouchesNothing) {
  auto texture = Blank();
  auto task = Ext::SetImageFromUrl(texture, server_.BaseUrl() + "/avatar.png", 0, 0);
  // Gives up the test's only reference before any frame has run; the task must still end in
  // success.
  texture.reset();
  Finish(task);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
