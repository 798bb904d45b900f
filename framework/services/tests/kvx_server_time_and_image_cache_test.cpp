/*
 * Runs the server-time manager, the networking manager and the web image cache against an HTTP
 * server in the same process, with real transfers. A test sets what the server answers, starts a
 * request, then lets frames run until a callback or a state shows the end, and checks results,
 * request counts and files afterwards. Three clocks are in play: the device clock, pinned with
 * SetFixedNow; the driver's clock, moved with Advance; and the steady clock, which limits the
 * waiting. Callbacks capture test locals by reference, so a test has to wait for them before those
 * locals go out of scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/net/http_client.h"
#include "engine/platform/atomic_file.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/core/util/kvx_util_date_time.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/kvx_networking_manager.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/kvx_web_image_cache.h"
#include "testing/file_contents.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"

namespace kvx_server_time_and_image_cache_test {

namespace fs = std::filesystem;
using KVX::KVXServerTimeManager;
using KVX::KVXWebImageCache;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

// The handlers read the reply fields when a request arrives, so a test changes the server's answer
// by assigning timeBody, imageDelayMs or imageStatus before it starts the request.
class WebServicesTest : public ::testing::Test {
 protected:
  WebServicesTest() {
    server.Handle("GET", "/time/now", [this](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.body = timeBody;
      return reply;
    });
    // The three paths share one reply, and its body repeats the target. A file holding "image at
    // /img/a.png" therefore shows which request filled it, not just that something was written.
    for (const char* image : {"/img/a.png", "/img/b.png", "/img/"}) {
      server.Handle("GET", image, [this](const HttpServerRequest& request) {
        HttpServerReply reply;
        reply.delay_ms = imageDelayMs;
        reply.status = imageStatus;
        reply.body = "image at " + request.target;
        return reply;
      });
    }
  }
  // The transfers still running end first, then the client's kept-alive connections go
  // before the server, which would wait for them.
  ~WebServicesTest() override {
    // The driver, the server and the folder are members, so they are still alive while this body
    // runs frames. They are destroyed after it, in reverse order of declaration.
    auto curl =
        std::dynamic_pointer_cast<eng::CurlHttpClient>(KVX::KVXNetworkingManager::HttpClient());
    RunUntil([&curl] { return curl->ActiveTransfers() == 0; });
    driver.Tick();
    KVX::KVXNetworkingManager::SetHttpClient(nullptr);
  }

  // The condition is tested before the first frame, so one that already holds returns true without
  // a tick. The ten seconds are counted on the steady clock, which neither a pinned device time
  // nor an advanced driver clock can shorten. False means the time ran out, and callers assert on
  // it before they read results.
  bool RunUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      driver.Tick();
      // Transfers need real time, not just frames; the short sleep gives them that without
      // spinning the processor.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The addresses are filled in before any frame runs, because the manager sends a request of its
  // own when it starts. Base "/time" and "now" are joined to "/time/now", the path that the
  // fixture answers and that the tests count.
  eng::ObjPtr<KVXServerTimeManager> MakeTimeManager() {
    auto manager = eng::SceneObject::Create("Time")->AddComponent<KVXServerTimeManager>();
    manager->baseURL.platformSchemeStrings[0].value = server.BaseUrl() + "/time";
    manager->getTimeURL.platformSchemeStrings[0].value = "now";
    return manager;
  }

  // Counts exact matches over everything the server has received so far. Tests use it to show that
  // a second request was not sent, which the client's results alone would not reveal.
  std::size_t RequestsFor(const std::string& path) const {
    std::size_t count = 0;
    for (const HttpServerRequest& request : server.Requests())
      count += request.path == path ? 1 : 0;
    return count;
  }

  std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
  // The cache's file name for the image at path on the server.
  std::string Name(const std::string& path) const {
    return KVXWebImageCache::GetFileNameForUrl(Url(path));
  }

  testing_support::FrameDriver driver;
  testing_support::LoopbackHttpServer server;
  testing_support::TempDataFolder folder;
  // Unix seconds inside a string element. Tests compare against the same 1700000000, which is
  // 2023-11-14 22:13:20 UTC.
  std::string timeBody = "<?xml version=\"1.0\"?><string>1700000000</string>";
  // A delay above zero keeps downloads in flight while the test makes its next calls; with no
  // delay they could finish first.
  int imageDelayMs = 0;
  int imageStatus = 200;
};

TEST_F(WebServicesTest, ServerTimeRunsOnTheRealTimeClockWhateverTheDeviceSays) {
  auto manager = MakeTimeManager();
  const rt::DateTime device = rt::DateTime::Now();
  // The two clock readings are taken one after the other, so the check allows a few seconds
  // between them.
  EXPECT_LT((manager->currentTime() - device).TotalSeconds(),
            5.0);  // none fetched yet: the device's time
  // The device is put in 2001, over twenty years before the server's time. If the device clock
  // leaked into the result, the difference would be far beyond the tolerances below.
  rt::DateTime::SetFixedNow(rt::DateTime(2001, 2, 3, 4, 5, 6, rt::DateTimeKind::Utc));
  std::optional<bool> answer;
  manager->FetchLatestTime([&answer](rt::DateTime, bool succeeded) { answer = succeeded; });
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(*answer);
  EXPECT_TRUE(manager->lastRequestSucceeded());
  EXPECT_TRUE(manager->hasEverReceivedServerTime());
  const rt::DateTime fetched = KVX::KVXUtil::DateFromUnixTimestamp(1700000000.0);
  EXPECT_EQ(manager->serverTime, fetched);
  EXPECT_EQ(manager->serverTime.Kind(), rt::DateTimeKind::Local);
  const rt::DateTime before = manager->currentTime();
  // Just the driver's clock moves here; the device time stays pinned. The 90 seconds gained must
  // therefore come from the real-time clock.
  driver.Clock().Advance(90.0);
  EXPECT_NEAR((manager->currentTime() - before).TotalSeconds(), 90.0, 0.01);
  // The tolerance is wider than on the line before, since some time may have passed between
  // receiving the answer and reading the time.
  EXPECT_NEAR((manager->currentTime() - fetched).TotalSeconds(), 90.0, 1.0);
}

TEST_F(WebServicesTest, AnUnreadableTimeAnswerIsAFailure) {
  // In order: a number without its element, a word, a number in exponent form, the closing tag
  // ahead of the opening one, and an empty element. A lenient parser could take the first, or the
  // leading 17 of the third, for a time.
  const std::string bodies[] = {"1700000000", "<string>soon</string>", "<string>17e8</string>",
                                "</string>1<string>", "<string></string>"};
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    auto manager = MakeTimeManager();
    // Assigned before the fetch, so the request is answered with this round's body.
    timeBody = body;
    std::optional<bool> answer;
    manager->FetchLatestTime([&answer](rt::DateTime, bool succeeded) { answer = succeeded; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(manager->lastRequestSucceeded());
    EXPECT_FALSE(manager->hasEverReceivedServerTime());
    // Destroyed before the next round, so managers of two rounds do not exist side by side and
    // each body meets a manager that has received nothing.
    eng::DestroyImmediate(manager->GetSceneObject());
  }
}

// The first action has to fetch. The second finds a time already received and is answered from it,
// inside the call, with no request.
TEST_F(WebServicesTest, ATimeDependentActionAfterASuccessSendsNothing) {
  auto manager = MakeTimeManager();
  std::vector<std::pair<rt::DateTime, bool>> calls;
  manager->PerformTimeDependentAction(
      [&calls](rt::DateTime time, bool ok) { calls.emplace_back(time, ok); });
  ASSERT_TRUE(RunUntil([&] { return calls.size() == 1; }));
  // Waiting for both requests settles the count at two. Otherwise the start's request could arrive
  // later and look like one sent by the second action.
  ASSERT_TRUE(RunUntil([&] { return server.RequestCount() == 2; }));  // and the one the start sent
  driver.Tick(3);
  // Moves the running time 30 seconds past the fetched one, so the check on calls[1] can tell
  // which of the two the action is given.
  driver.Clock().Advance(30.0);
  manager->PerformTimeDependentAction(
      [&calls](rt::DateTime time, bool ok) { calls.emplace_back(time, ok); });
  // No frame runs between the call and this check: the callback must have run before
  // PerformTimeDependentAction returned.
  ASSERT_EQ(calls.size(), 2u);
  driver.Tick(3);
  EXPECT_EQ(RequestsFor("/time/now"), 2u);
  const rt::DateTime fetched = KVX::KVXUtil::DateFromUnixTimestamp(1700000000.0);
  EXPECT_EQ(calls[0], std::make_pair(fetched, true));
  EXPECT_EQ(calls[1], std::make_pair(fetched, true));  // the fetched time, as it was received
  // Failing, the action hears the zero time.
  auto failing = MakeTimeManager();  // replaces the first as the instance
  // The new manager has no time yet, so its action must fetch, and it gets a body without the
  // element.
  timeBody = "no time";
  failing->PerformTimeDependentAction(
      [&calls](rt::DateTime time, bool ok) { calls.emplace_back(time, ok); });
  ASSERT_TRUE(RunUntil([&] { return calls.size() == 3; }));
  EXPECT_EQ(calls[2], std::make_pair(rt::DateTime(), false));
}

TEST_F(WebServicesTest, TheTimeCallbackMayDestroyTheManager) {
  auto manager = MakeTimeManager();
  std::optional<bool> answer;
  // The callback destroys the object that is calling it. The manager must not touch its own
  // members after the callback returns, and the pointer held by the test must read as empty from
  // then on.
  manager->FetchLatestTime([&](rt::DateTime, bool succeeded) {
    answer = succeeded;
    eng::DestroyImmediate(manager->GetSceneObject());
  });
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(*answer);
  EXPECT_FALSE(manager);
  // A manager gone before the answer: the callback hears a failure.
  auto second = MakeTimeManager();
  std::optional<bool> late;
  second->FetchLatestTime([&late](rt::DateTime, bool succeeded) { late = succeeded; });
  // No frame has run since the fetch, so the answer cannot have been delivered yet. The callback
  // must still be called, with false, or a caller waiting for it would wait forever.
  eng::DestroyImmediate(second->GetSceneObject());
  ASSERT_TRUE(RunUntil([&] { return late.has_value(); }));
  EXPECT_FALSE(*late);
}

TEST_F(WebServicesTest, StartingTheManagerFetchesTheTime) {
  auto manager = MakeTimeManager();
  // The test asks for nothing itself; the request comes from the manager's own start, which the
  // frames trigger.
  ASSERT_TRUE(RunUntil([&] { return manager->lastRequestSucceeded(); }));
  driver.Tick(3);
  EXPECT_EQ(RequestsFor("/time/now"), 1u);
  // A time has been received, so this must send nothing: the count is still 1 after three more
  // frames.
  manager->FetchLatestTimeIfNeeded();
  driver.Tick(3);
  EXPECT_EQ(RequestsFor("/time/now"), 1u);
}

TEST_F(WebServicesTest, TheAppTokenIsJudgedByServerTime) {
  auto time = MakeTimeManager();
  // The server's time has to be in place before the first API call. Until then the manager reports
  // the device's time, and the token would be judged by that.
  ASSERT_TRUE(RunUntil([&] { return time->lastRequestSucceeded(); }));
  // Every token reply carries the same expiry, so a newly fetched token is no fresher than the old
  // one. What shows renewal is the number of requests to this path.
  server.Handle("GET", "/identity/token", [](const HttpServerRequest&) {
    HttpServerReply reply;
    // A minute and a half after the server's time, whatever the device clock says.
    reply.body =
        "{\"token\":\"t\",\"expiresAt\":\"" +
        KVX::KVXUtil::DateFromUnixTimestamp(1700000090.0).ToString("yyyy-MM-dd'T'HH:mm:ss") + "\"}";
    return reply;
  });
  server.Handle("GET", "/api", [](const HttpServerRequest&) { return HttpServerReply{}; });
  auto networking =
      eng::SceneObject::Create("Networking")->AddComponent<KVX::KVXNetworkingManager>();
  networking->corvelgamesNetworkAppToken = std::make_shared<KVX::Networking::KVXNetworkAppToken>();
  networking->corvelgamesNetworkAppToken->appIdentityBaseUrl.platformSchemeStrings[0].value =
      Url("/identity");
  networking->corvelgamesNetworkAppToken->appIdentityAppTokenRequest.platformSchemeStrings[0]
      .value = "token";
  // By a device clock set to 2040 the token would have expired years ago and the second call would
  // fetch another. By server time it has about 90 seconds left, so it is reused.
  rt::DateTime::SetFixedNow(rt::DateTime(2040, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc));
  int answers = 0;
  const auto call = [&] {
    KVX::KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
        KVX::Networking::KVXRESTMethod::GET, server.BaseUrl(), "api",
        [&answers](const KVX::Networking::KVXRESTResponse&) { ++answers; });
  };
  call();
  ASSERT_TRUE(RunUntil([&] { return answers == 1; }));
  call();
  ASSERT_TRUE(RunUntil([&] { return answers == 2; }));
  EXPECT_EQ(RequestsFor("/identity/token"), 1u);
  // 90 seconds less 31 leaves 59, under the minute at which a token is renewed, although it has
  // not expired yet. The calls before had up to 30 seconds to spare.
  driver.Clock().Advance(31.0);  // past a minute before the expiry
  call();
  ASSERT_TRUE(RunUntil([&] { return answers == 3; }));
  EXPECT_EQ(RequestsFor("/identity/token"), 2u);
}

TEST_F(WebServicesTest, OneDownloadPerImageAndItsStateAsItGoes) {
  KVXWebImageCache cache((folder.Path() / "images").string());
  EXPECT_TRUE(fs::is_directory(folder.Path() / "images"));
  // Keeps the first download running while the same image is asked for again, so the second call
  // has to join it instead of sending its own request.
  imageDelayMs = 100;
  cache.CacheImage(Url("/img/a.png"));
  cache.CacheImage(Url("/img/a.png"));
  // An image in flight does not count as cached; that comes with the finished file.
  EXPECT_FALSE(cache.IsImageCached(Url("/img/a.png")));
  bool all = false;
  cache.WaitForAllDownloadsToComplete([&all] { all = true; });
  ASSERT_TRUE(RunUntil([&] { return all; }));
  EXPECT_EQ(RequestsFor("/img/a.png"), 1u);
  EXPECT_TRUE(cache.IsImageCached(Url("/img/a.png")));
  EXPECT_EQ(cache.GetFilepathForUrl(Url("/img/a.png")),
            (folder.Path() / "images" / Name("/img/a.png")).string());
  EXPECT_EQ(testing_support::ReadFileText(folder.Path() / "images" / Name("/img/a.png")),
            "image at /img/a.png");
  // Cached: asked again, nothing is sent.
  cache.CacheImage(Url("/img/a.png"));
  driver.Tick(3);
  EXPECT_EQ(RequestsFor("/img/a.png"), 1u);
  // A listed file deleted from disk is not cached.
  fs::remove(folder.Path() / "images" / Name("/img/a.png"));
  EXPECT_FALSE(cache.IsImageCached(Url("/img/a.png")));
}

TEST_F(WebServicesTest, AFileNotListedIsDownloadedAgain) {
  const fs::path images = folder.Path() / "images";
  fs::create_directories(images);
  // Stands for a file whose download was never recorded as complete. Its presence on disk must not
  // be enough: the image is fetched once and the four bytes are replaced.
  testing_support::WriteFileText(images / Name("/img/a.png"), "half");
  KVXWebImageCache cache(images.string());
  bool all = false;
  cache.CacheImage(Url("/img/a.png"));
  cache.WaitForAllDownloadsToComplete([&all] { all = true; });
  ASSERT_TRUE(RunUntil([&] { return all; }));
  EXPECT_EQ(RequestsFor("/img/a.png"), 1u);
  EXPECT_EQ(testing_support::ReadFileText(images / Name("/img/a.png")), "image at /img/a.png");
}

TEST_F(WebServicesTest, AFailedDownloadLeavesNoFile) {
  KVXWebImageCache cache((folder.Path() / "images").string());
  imageStatus = 500;
  bool all = false;
  cache.CacheImage(Url("/img/a.png"));
  cache.WaitForAllDownloadsToComplete([&all] { all = true; });
  // A failed download also counts as finished. If it did not, the listener would never run and the
  // wait would time out.
  ASSERT_TRUE(RunUntil([&] { return all; }));
  EXPECT_FALSE(cache.IsImageCached(Url("/img/a.png")));
  // An empty folder rules out both the image under its final name and a temporary file left from
  // writing it.
  EXPECT_TRUE(fs::is_empty(folder.Path() / "images"));
}

TEST_F(WebServicesTest, AnImagePastTheLimitIsNeitherCachedNorMadeATexture) {
  server.Handle("GET", "/img/huge.png", [](const HttpServerRequest&) {
    HttpServerReply reply;
    // 4u << 20 is 4,194,304 bytes, 64 times the limit of 65,536 set below.
    reply.stream_length = 4u << 20;
    reply.stream_fill = [](uint64_t, std::span<uint8_t> out) {
      std::fill(out.begin(), out.end(), static_cast<uint8_t>(0x89));
    };
    return reply;
  });
  // The limit belongs to the networking manager as a whole, so it governs the cache's downloads
  // and the direct texture download alike.
  KVX::KVXNetworkingManager::SetMaxImageBytes(64 * 1024);
  KVXWebImageCache cache((folder.Path() / "images").string());
  bool all = false;
  cache.CacheImage(Url("/img/huge.png"));
  cache.CacheImage(Url("/img/a.png"));
  cache.WaitForAllDownloadsToComplete([&all] { all = true; });
  ASSERT_TRUE(RunUntil([&] { return all; }));
  EXPECT_FALSE(cache.IsImageCached(Url("/img/huge.png")));
  EXPECT_FALSE(fs::exists(folder.Path() / "images" / Name("/img/huge.png")));
  EXPECT_TRUE(cache.IsImageCached(Url("/img/a.png"))) << "a picture within the limit is kept";

  bool done = false;
  // Starts out as a real texture, so the null found below must have been handed over by the
  // callback and cannot be a leftover initial value.
  std::shared_ptr<eng::Texture2D> got = std::make_shared<eng::Texture2D>(1, 1);
  KVX::KVXNetworkingManager::DownloadImageUrlToTexture(
      Url("/img/huge.png"), false, [&](std::shared_ptr<eng::Texture2D> texture) {
        done = true;
        got = std::move(texture);
      });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(got, nullptr);
  // The limit is static and outlives this test; left at 64 KiB it would also apply to tests that
  // run later in the same process.
  KVX::KVXNetworkingManager::SetMaxImageBytes(0);
}

TEST_F(WebServicesTest, WaitingWithNothingInFlightCallsBackAtOnceAndListenersRunOnce) {
  KVXWebImageCache cache((folder.Path() / "images").string());
  int calls = 0;
  cache.WaitForAllDownloadsToComplete([&calls] { ++calls; });
  // With nothing in flight the listener runs inside the call, before any frame.
  EXPECT_EQ(calls, 1);
  imageDelayMs = 50;
  cache.CacheImage(Url("/img/a.png"));
  cache.CacheImage(Url("/img/b.png"));
  cache.WaitForAllDownloadsToComplete([&calls] { ++calls; });
  cache.WaitForAllDownloadsToComplete([&calls] { ++calls; });
  // Waits on the cache's own set instead of the counter, so a listener that ran twice would show
  // as a count above 3: one immediate call plus one for each of the two listeners.
  ASSERT_TRUE(RunUntil([&] { return cache.imagesDownloading().empty(); }));
  EXPECT_EQ(calls, 3);
  // Already cached, so no download starts, and the listeners of the finished batch must not run
  // again.
  cache.CacheImage(Url("/img/a.png"));
  driver.Tick(3);
  EXPECT_EQ(calls, 3);
}

TEST_F(WebServicesTest, ACacheDestroyedByItsListenerOrWithDownloadsInFlightIsLeftAlone) {
  enum class When { InListener, InFlight };
  for (When when : {When::InListener, When::InFlight}) {
    SCOPED_TRACE(static_cast<int>(when));
    // A folder for each round, images0 and images1, so the second round cannot find the first
    // round's files.
    const fs::path images = folder.Path() / ("images" + std::to_string(static_cast<int>(when)));
    auto cache = std::make_unique<KVXWebImageCache>(images.string());
    imageDelayMs = 50;
    cache->CacheImage(Url("/img/a.png"));
    cache->CacheImage(Url("/img/b.png"));
    int calls = 0;
    // In the first round this destroys the cache from inside its own notification, so the cache
    // must not use its members once the listener returns. In the second round the cache is gone
    // earlier and the listener must not run at all.
    cache->WaitForAllDownloadsToComplete([&] {
      ++calls;
      cache.reset();
    });
    if (when == When::InFlight) {
      // One frame lets the transfers get under way; the 50 ms delay keeps them from being answered
      // straight away.
      driver.Tick();
      cache.reset();
      // The transfers the cache started end (cut or done) before the verdict.
      auto curl =
          std::dynamic_pointer_cast<eng::CurlHttpClient>(KVX::KVXNetworkingManager::HttpClient());
      ASSERT_NE(curl, nullptr);
      EXPECT_TRUE(RunUntil([&curl] { return curl->ActiveTransfers() == 0; }));
      // Further frames give late completions a chance to arrive. One that still reached the
      // destroyed cache's listener would raise calls above 0.
      driver.Tick(5);
    } else {
      EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
    }
    EXPECT_EQ(calls, when == When::InListener ? 1 : 0);
    EXPECT_FALSE(cache);
    if (when == When::InFlight) {
      // Cancelled: no partial file is left behind.
      for (const auto& entry : fs::directory_iterator(images)) {
        EXPECT_FALSE(eng::IsAtomicTemporaryName(entry.path().filename().string())) << entry.path();
      }
    }
  }
}

// An image is keyed by its whole address: two hosts' "a.png" (or one address with another
// query) are two images, each shown as its own host sent it; every name is the address's
// hash with a plain extension at most, so none can leave the folder.
TEST_F(WebServicesTest, AnImageIsKeyedByItsWholeAddress) {
  const std::string port = std::to_string(server.Port());
  // Both hosts lead to the same server and differ just in how they are written, so only the
  // address text can tell the images apart.
  const std::string here = "http://127.0.0.1:" + port + "/img/a.png";
  const std::string there = "http://localhost:" + port + "/img/a.png";
  struct Case {
    std::string url;
    std::string extension;
  };
  // The query and the fragment are left out of the extension but stay in the hashed text. An
  // extension is dropped when the dot is not in the last path segment, as in "x.p/ng", when
  // nothing follows it, or when it is too long.
  for (const Case& c :
       {Case{here, ".png"}, Case{there, ".png"}, Case{here + "?v=2", ".png"},
        Case{Url("/img/"), ""}, Case{Url("/img/.."), ""}, Case{Url("/img/."), ""},
        Case{Url("/img/..\\..\\x.png"), ".png"}, Case{Url("/img/x.p/ng"), ""},
        Case{Url("/img/x.toolongextension"), ""}, Case{Url("/img/x.png#top"), ".png"}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(KVXWebImageCache::GetFileNameForUrl(c.url),
              KVX::KVXUtil::CalcMD5(c.url) + c.extension);
  }
  EXPECT_NE(KVXWebImageCache::GetFileNameForUrl(here), KVXWebImageCache::GetFileNameForUrl(there));

  server.Handle("GET", "/img/host.png", [](const HttpServerRequest& request) {
    HttpServerReply reply;
    // Echoes the host the client asked for, so the two files differ in content and a mix-up
    // between them would show.
    reply.body = "picture of " + request.Header("Host");
    return reply;
  });
  // Two new levels, so that "cache" holds nothing but what the cache puts there; the listing
  // further down relies on it.
  const fs::path images = folder.Path() / "cache" / "images";
  KVXWebImageCache cache(images.string());
  const std::string first = "http://127.0.0.1:" + port + "/img/host.png";
  const std::string second = "http://localhost:" + port + "/img/host.png";
  bool all = false;
  cache.CacheImage(first);
  cache.CacheImage(second);
  cache.CacheImage(Url("/img/"));
  cache.WaitForAllDownloadsToComplete([&all] { all = true; });
  ASSERT_TRUE(RunUntil([&] { return all; }));
  // The path is the same for both hosts, so two requests mean that neither image was taken for the
  // other.
  EXPECT_EQ(RequestsFor("/img/host.png"), 2u);
  ASSERT_TRUE(cache.IsImageCached(first));
  ASSERT_TRUE(cache.IsImageCached(second));
  EXPECT_EQ(testing_support::ReadFileText(cache.GetFilepathForUrl(first)),
            "picture of 127.0.0.1:" + port);
  EXPECT_EQ(testing_support::ReadFileText(cache.GetFilepathForUrl(second)),
            "picture of localhost:" + port);
  // Downloaded, every file stays inside the folder.
  EXPECT_TRUE(cache.IsImageCached(Url("/img/")));
  EXPECT_EQ(testing_support::ReadFileText(images / KVX::KVXUtil::CalcMD5(Url("/img/"))),
            "image at /img/");
  // Lists the parent folder: a file that had escaped from "images" by one level would appear next
  // to it.
  EXPECT_EQ(std::vector<std::string>{"images"}, [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path() / "cache"))
      names.push_back(entry.path().filename());
    return names;
  }());
  EXPECT_EQ(cache.GetAllLocalImageFilepaths().size(), 3u);
}

TEST_F(WebServicesTest, TheCompletedListPersistsWithSeparators) {
  KVXWebImageCache cache((folder.Path() / "images").string());
  bool all = false;
  cache.CacheImage(Url("/img/a.png"));
  cache.CacheImage(Url("/img/b.png"));
  cache.WaitForAllDownloadsToComplete([&all] { all = true; });
  ASSERT_TRUE(RunUntil([&] { return all; }));
  KVX::KVXDictionaryStorage storage;
  cache.SaveMyData(&storage);
  // In the names' order.
  const std::set<std::string> names{Name("/img/a.png"), Name("/img/b.png")};
  // A separator follows every name, the last one included. The set sorts the two names, so the
  // test need not know which hash comes first.
  EXPECT_EQ(storage.GetString("WEB_IMAGE_COMPLETED_DOWNLOADS").Value(),
            *names.begin() + "\x02" + *names.rbegin() + "\x02");

  KVX::KVXDictionaryStorage loaded;
  // The doubled separator encloses an empty entry, which loading must drop. Neither file exists in
  // the new folder, yet both names are listed: loading does not check the disk.
  loaded.SetString("WEB_IMAGE_COMPLETED_DOWNLOADS", "x.png\x02\x02y.png\x02");
  KVXWebImageCache other((folder.Path() / "other").string());
  other.LoadMyData(&loaded);
  EXPECT_EQ(other.completedDownloads(), (std::set<std::string>{"x.png", "y.png"}));
}

TEST_F(WebServicesTest, UnusedImagesAreThoseNotAskedForThisRun) {
  const fs::path images = folder.Path() / "images";
  {
    KVXWebImageCache first(images.string());
    bool all = false;
    first.CacheImage(Url("/img/a.png"));
    first.CacheImage(Url("/img/b.png"));
    first.WaitForAllDownloadsToComplete([&all] { all = true; });
    ASSERT_TRUE(RunUntil([&] { return all; }));
  }
  // A second cache on the same folder plays the next run: the files are there, but it knows of
  // them only through the list it loads.
  KVXWebImageCache cache(images.string());
  KVX::KVXDictionaryStorage storage;
  storage.SetString("WEB_IMAGE_COMPLETED_DOWNLOADS",
                    Name("/img/a.png") + "\x02" + Name("/img/b.png") + "\x02");
  cache.LoadMyData(&storage);
  cache.CacheImage(Url("/img/b.png"));  // listed and on disk: nothing to send
  EXPECT_TRUE(cache.IsImageCached(Url("/img/b.png")));
  // Only b was asked for since this cache was made, so a goes, from the disk and from the list,
  // although it was listed as complete.
  cache.DeleteUnusedImages();
  EXPECT_FALSE(fs::exists(images / Name("/img/a.png")));
  EXPECT_TRUE(fs::exists(images / Name("/img/b.png")));
  EXPECT_EQ(cache.completedDownloads(), (std::set<std::string>{Name("/img/b.png")}));
  EXPECT_EQ(cache.GetAllLocalImageFilepaths(),
            std::vector<std::string>{(images / Name("/img/b.png")).string()});
  cache.DeleteAll();
  EXPECT_TRUE(cache.GetAllLocalImageFilepaths().empty());
  EXPECT_TRUE(cache.completedDownloads().empty());
}

TEST_F(WebServicesTest, AnImageDownloadsIntoATextureOrNothing) {
  // Unequal sides, so swapped width and height would be noticed.
  eng::Texture2D original(3, 2);
  original.SetPixel(1, 1, eng::Color(1, 0, 0, 1));
  original.Apply();
  const std::vector<uint8_t> png = original.EncodeToPNG();
  // The bytes are captured by copy, so the handler does not depend on the test's local vector.
  server.Handle("GET", "/tex/ok.png", [png](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body.assign(png.begin(), png.end());
    return reply;
  });
  server.Handle("GET", "/tex/text", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = "not an image";
    return reply;
  });
  struct Case {
    std::string path;
    bool readWrite;
    bool texture;
  };
  // Two ways to get no texture: a reply that is not an image, and a path no handler was set for.
  // In both the callback must still run, with null, or the wait below would time out.
  for (const Case& c : {Case{"/tex/ok.png", true, true}, Case{"/tex/ok.png", false, true},
                        Case{"/tex/text", true, false}, Case{"/tex/missing", true, false}}) {
    SCOPED_TRACE(c.path);
    bool done = false;
    std::shared_ptr<eng::Texture2D> got;
    KVX::KVXNetworkingManager::DownloadImageUrlToTexture(
        Url(c.path), c.readWrite, [&](std::shared_ptr<eng::Texture2D> texture) {
          done = true;
          got = std::move(texture);
        });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_EQ(got != nullptr, c.texture);
    if (got) {
      // The picture must decode the same either way; the flag passed in decides only whether its
      // pixels stay readable.
      EXPECT_EQ(got->Width(), 3);
      EXPECT_EQ(got->Height(), 2);
      EXPECT_EQ(got->IsReadable(), c.readWrite);
    }
  }
}

}  // namespace kvx_server_time_and_image_cache_test
