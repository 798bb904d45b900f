// Pictures downloaded from a real loopback server into UI images: the first request fetches
// and decodes, later ones come from the cache; refused addresses, failed downloads and images
// destroyed meanwhile.
#include "engine/sdk/image_downloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "testing/declared_png.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"

namespace image_downloader_test {

using eng::sdk::ImageDownloader;

// Serves three addresses: a good picture, one that declares a huge size, and one that is no
// picture at all. Downloads finish only while frames are ticked, so the tests drive frames and
// wait on a condition rather than a fixed time.
class ImageDownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Width and height differ, so a test that reads 7 or 5 also shows that the sides were not
    // swapped.
    eng::Texture2D picture(7, 5);
    picture.SetPixel(3, 2, eng::Color32(10, 20, 30, 255));
    png_ = picture.EncodeToPNG();
    // The handler copies the bytes out of the member when a request comes, so the member has to be
    // filled before a test loads anything.
    server_.Handle("GET", "/notice/banner.png", [this](const testing_support::HttpServerRequest&) {
      testing_support::HttpServerReply reply;
      reply.content_type = "image/png";
      reply.body.assign(png_.begin(), png_.end());
      return reply;
    });
    huge_ = testing_support::PngDeclaring(30000, 30000);
    server_.Handle("GET", "/notice/huge.png", [this](const testing_support::HttpServerRequest&) {
      testing_support::HttpServerReply reply;
      reply.content_type = "image/png";
      reply.body.assign(huge_.begin(), huge_.end());
      return reply;
    });
    server_.Handle("GET", "/notice/broken.png", [](const testing_support::HttpServerRequest&) {
      // Answers as a normal reply, so the download itself works and it is the decoding that fails.
      testing_support::HttpServerReply reply;
      reply.body = "not a picture";
      return reply;
    });
  }
  // Ticks frames until the condition holds, and gives up with false after 30 seconds so that a
  // lost download fails the test instead of hanging it. The condition is looked at before the
  // first tick, so one that is already true costs no frame.
  bool TickUntil(const std::function<bool()>& condition) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      driver_.Tick();
      // A short pause lets the server and download threads get on between frames.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Each image gets a scene object of its own, so destroying one cannot touch another.
  eng::Image* NewImage() { return eng::SceneObject::Create("Image")->AddComponent<eng::Image>(); }

  testing_support::FrameDriver driver_;
  // The served bytes outlive the server, whose threads may still be answering as it stops.
  std::vector<uint8_t> png_;
  std::vector<uint8_t> huge_;
  testing_support::LoopbackHttpServer server_;
  eng::LogCapture log_;
};

TEST_F(ImageDownloaderTest, APictureIsFetchedOnceAndThenServedFromTheCache) {
  const std::string url = server_.BaseUrl() + "/notice/banner.png";
  eng::Image* image = NewImage();
  std::vector<int> sizes;
  ImageDownloader::Load(
      url, image, [&](const std::shared_ptr<eng::Texture2D>& t) { sizes.push_back(t->Width()); });
  EXPECT_TRUE(sizes.empty()) << "not before the download";
  // The callback runs inside a tick on this thread, so the vector needs no lock.
  ASSERT_TRUE(TickUntil([&] { return !sizes.empty(); }));
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetSprite()->Texture()->Height(), 5);

  eng::Image* second = NewImage();
  ImageDownloader::Load(
      url, second, [&](const std::shared_ptr<eng::Texture2D>& t) { sizes.push_back(t->Width()); });
  // No tick lies between the second load and this check: a cached picture must call back before
  // Load returns.
  EXPECT_EQ(sizes, (std::vector<int>{7, 7})) << "the cached copy at once";
  // Both sprites share one texture; the cache hands out the same object, not a copy.
  EXPECT_EQ(second->GetSprite()->Texture(), image->GetSprite()->Texture());
  EXPECT_EQ(server_.RequestCount(), 1u);
}

// Runs each way a load can end without its callback. The first three addresses are refused before
// any request is made, the next two are fetched but give no picture, and the last gives a good
// picture whose image is already gone.
TEST_F(ImageDownloaderTest, RefusedAddressesFailedPicturesAndGoneImagesCallNothing) {
  struct Case {
    std::string url;
    bool destroyFirst;
    bool fetched;
  };
  const std::vector<Case> cases = {
      {"http://images.example.com/a.png", false, false},
      {"file:///etc/passwd", false, false},
      {"javascript:alert(1)", false, false},
      {server_.BaseUrl() + "/notice/missing.png", false, true},
      {server_.BaseUrl() + "/notice/broken.png", false, true},
      {server_.BaseUrl() + "/notice/banner.png", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const std::size_t before = server_.RequestCount();
    eng::Image* image = NewImage();
    int calls = 0;
    ImageDownloader::Load(c.url, image, [&](const std::shared_ptr<eng::Texture2D>&) { ++calls; });
    // Destroyed straight after the load and before any frame, so the picture can only arrive once
    // the image no longer exists.
    if (c.destroyFirst) eng::DestroyImmediate(image->GetSceneObject());
    if (c.fetched) {
      // Waits for the request to reach the server; the frames ticked below then give the reply
      // time to be handled.
      ASSERT_TRUE(TickUntil([&] { return server_.RequestCount() > before; }));
    }
    // A picture that arrives for a destroyed image still fills the cache: wait for it there.
    if (c.destroyFirst) {
      ASSERT_TRUE(TickUntil([&] { return ImageDownloader::Cached(c.url) != nullptr; }));
    }
    // Extra frames give a wrong late callback or request the chance to show up before the checks.
    driver_.Tick(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server_.RequestCount() > before, c.fetched);
    // The pointer to a destroyed image must not be used, so only the living ones are asked for a
    // sprite.
    if (!c.destroyFirst) {
      EXPECT_EQ(image->GetSprite(), nullptr);
    }
  }
  EXPECT_NE(ImageDownloader::Cached(server_.BaseUrl() + "/notice/banner.png"), nullptr)
      << "cached although its image was gone";
  // Logged by scheme and host only: the rest of an address may carry ids.
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Warning, "[ImageDownloader] Refused address : file:"));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Warning,
                            "[ImageDownloader] Refused address : http://images.example.com"));
  // The refused file address has no host, so nothing after its scheme may appear in the log.
  EXPECT_FALSE(log_.Contains(eng::LogLevel::Warning, "/etc/passwd"));
}

// A small file declaring a picture far past the decoder's limit is refused from its header: no
// texture, nothing cached, no callback, and the warning names the size and the limit.
TEST_F(ImageDownloaderTest, APictureDeclaringAHugeSizeIsRefusedAndNotCached) {
  const std::string url = server_.BaseUrl() + "/notice/huge.png";
  eng::Image* image = NewImage();
  int calls = 0;
  ImageDownloader::Load(url, image, [&](const std::shared_ptr<eng::Texture2D>&) { ++calls; });
  // The warning is the sign that the reply was handled; waiting for it keeps the checks below from
  // passing merely because nothing had arrived yet. The picture breaks both limits: 30000 x 30000
  // is 900000000 pixels, and 30000 is more than 8192 a side.
  ASSERT_TRUE(TickUntil([&] {
    return log_.Contains(eng::LogLevel::Warning,
                         "[ImageDownloader] http://127.0.0.1 : image of 30000 x 30000 pixels "
                         "exceeds the limit of 16777216 pixels, 8192 a side");
  }));
  driver_.Tick(5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(image->GetSprite(), nullptr);
  EXPECT_EQ(ImageDownloader::Cached(url), nullptr);
}

TEST_F(ImageDownloaderTest, TheCallbackMayDestroyTheImagesObject) {
  const std::string url = server_.BaseUrl() + "/notice/banner.png";
  // The first pass downloads the picture and gets its callback during a tick; the second finds it
  // in the cache and gets its callback inside Load. The order matters, as the first pass fills the
  // cache for the second.
  for (const bool cached : {false, true}) {
    eng::Image* image = NewImage();
    int calls = 0;
    ImageDownloader::Load(url, image, [&, image](const std::shared_ptr<eng::Texture2D>&) {
      ++calls;
      // The image goes away while the downloader is still in the middle of answering for it, so
      // the downloader cannot use it once the callback has returned.
      eng::DestroyImmediate(image->GetSceneObject());
    });
    // Waiting here also keeps the counter, which the callback holds by reference, alive until the
    // callback has run.
    ASSERT_TRUE(TickUntil([&] { return calls == 1; })) << cached;
  }
}

}  // namespace image_downloader_test
