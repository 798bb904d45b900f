#include "engine/net/download_handler_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/platform/atomic_file.h"
#include "testing/file_contents.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"

namespace download_handler_file_test {

namespace fs = std::filesystem;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

uint8_t PatternByte(uint64_t offset) {
  return static_cast<uint8_t>((offset * 13 + 5) % 251);
}

class DownloadHandlerFileTest : public ::testing::Test {
 protected:
  DownloadHandlerFileTest() {
    server.Handle("GET", "/big", [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.stream_length = 3 * 1024 * 1024 + 17;
      reply.stream_fill = [](uint64_t offset, std::span<uint8_t> out) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = PatternByte(offset + i);
      };
      return reply;
    });
    server.Handle("GET", "/empty", [](const HttpServerRequest&) { return HttpServerReply{}; });
    server.Handle("GET", "/missing", [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = 404;
      reply.body = "not here";
      return reply;
    });
  }

  eng::HttpOperation& Download(const std::string& route, const fs::path& path) {
    eng::HttpRequest request;
    request.url = server.BaseUrl() + route;
    request.download_handler = std::make_shared<eng::DownloadHandlerFile>(path.string());
    bool done = false;
    op = client.Send(std::move(request), [&done](eng::HttpOperation&) { done = true; });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < give_up) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(done);
    return *op;
  }

  static const eng::DownloadHandlerFile& FileHandler(eng::HttpOperation& operation) {
    return static_cast<const eng::DownloadHandlerFile&>(operation.Handler());
  }

  testing_support::LoopbackHttpServer server;
  eng::CurlHttpClient client;
  std::shared_ptr<eng::HttpOperation> op;
  testing_support::TempDataFolder folder;
};

TEST_F(DownloadHandlerFileTest, ALargeBodyStreamsIntoTheFile) {
  const fs::path path = folder.Path() / "big.bin";
  eng::HttpOperation& done = Download("/big", path);
  EXPECT_EQ(done.Result(), eng::HttpResult::Success) << done.Error();
  EXPECT_TRUE(FileHandler(done).Completed());
  const std::string contents = testing_support::ReadFileText(path);
  ASSERT_EQ(contents.size(), 3u * 1024 * 1024 + 17);
  for (std::size_t i = 0; i < contents.size(); i += 4099) {
    ASSERT_EQ(static_cast<uint8_t>(contents[i]), PatternByte(i)) << i;
  }
  EXPECT_FALSE(fs::exists(eng::AtomicTemporaryPath(path.string())));
}

TEST_F(DownloadHandlerFileTest, AnEmptyBodyGivesAnEmptyFile) {
  const fs::path path = folder.Path() / "empty.bin";
  eng::HttpOperation& done = Download("/empty", path);
  EXPECT_TRUE(FileHandler(done).Completed());
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(DownloadHandlerFileTest, AFailedTransferLeavesTheOldFileAndNoPartialOne) {
  const fs::path path = folder.Path() / "kept.bin";
  testing_support::WriteFileText(path, "old image");
  eng::HttpOperation& done = Download("/missing", path);
  EXPECT_EQ(done.Result(), eng::HttpResult::ProtocolError);
  EXPECT_FALSE(FileHandler(done).Completed());
  op.reset();  // the handler goes with the operation
  EXPECT_EQ(testing_support::ReadFileText(path), "old image");
  EXPECT_FALSE(fs::exists(eng::AtomicTemporaryPath(path.string())));
}

TEST_F(DownloadHandlerFileTest, AFolderThatDoesNotExistAbortsTheTransfer) {
  const fs::path path = folder.Path() / "absent" / "big.bin";
  eng::HttpOperation& done = Download("/big", path);
  EXPECT_EQ(done.Result(), eng::HttpResult::DataProcessingError);
  EXPECT_FALSE(FileHandler(done).Completed());
  EXPECT_NE(FileHandler(done).Error(), "");
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace download_handler_file_test
