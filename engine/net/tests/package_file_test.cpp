// Reading files of the application's package: from disk, and through a real loopback HTTP
// server for sources with "://", with the failures of each.
#include "engine/net/package_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/tasks/forget.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"

namespace package_file_test {

using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

// The result is stored only when the read has finished, so an empty optional means it is still
// pending. The source is taken by value because a coroutine keeps its by-value parameters in its
// own frame, where they last across the suspension.
eng::task::Task<void> Read(std::string source, std::optional<eng::PackageFileRead>* out) {
  *out = co_await eng::PackageFiles::ReadAsync(std::move(source));
}

class PackageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock count in the name makes it unlikely that a run meets a folder left behind by
    // another one.
    folder_ = std::filesystem::temp_directory_path() /
              ("package_file_test_" +
               std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder_ / "help");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Makes the asynchronous read look blocking: the read is started, then frames are ticked by hand
  // until the result arrives. The 30 second limit turns a read that never finishes into a failed
  // expectation instead of a hung test.
  eng::PackageFileRead ReadNow(const std::string& source) {
    std::optional<eng::PackageFileRead> out;
    eng::task::Forget(Read(source, &out));
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!out && std::chrono::steady_clock::now() < give_up) {
      driver_.Tick();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns one.
    EXPECT_TRUE(out.has_value()) << source;
    return out.value_or(eng::PackageFileRead{});
  }

  testing_support::FrameDriver driver_;
  std::filesystem::path folder_;
};

TEST_F(PackageFileTest, APathIsReadFromDiskAndAMissingFileFails) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the read starts. The explicit length of 9 keeps the embedded NUL; without it the string
  // would end after the three characters of "<p>".
  std::ofstream((folder_ / "help/index.html").string(), std::ios::binary)
      << std::string("<p>\0x</p>", 9);
  const auto read = ReadNow((folder_ / "help/index.html").string());
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(std::string(read.data.begin(), read.data.end()), std::string("<p>\0x</p>", 9));
  EXPECT_EQ(read.error, "");

  const auto missing = ReadNow((folder_ / "help/index.js").string());
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.data.empty());
  EXPECT_NE(missing.error.find("help/index.js"), std::string::npos) << missing.error;
}

TEST_F(PackageFileTest, AnAddressIsFetchedThroughTheHttpClientAndAFailedAnswerGivesItsError) {
  testing_support::LoopbackHttpServer server;
  server.Handle("GET", "/assets/help/index.html", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = "<html>help</html>";
    return reply;
  });
  const auto read = ReadNow(server.BaseUrl() + "/assets/help/index.html");
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(std::string(read.data.begin(), read.data.end()), "<html>help</html>");

  // No handler is registered for this path, so the server's answer is an error whose status must
  // show up in the text.
  const auto failed = ReadNow(server.BaseUrl() + "/assets/help/index.jpg");
  EXPECT_FALSE(failed.ok);
  EXPECT_TRUE(failed.data.empty());
  EXPECT_NE(failed.error.find("404"), std::string::npos) << failed.error;
  // One request for each read, the failed one included, so a failure is not retried.
  EXPECT_EQ(server.RequestCount(), 2u);
}

}  // namespace package_file_test
