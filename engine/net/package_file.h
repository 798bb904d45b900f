// Reads one file of the application's package (the streaming-assets folder,
// Application::streamingAssetsPath()). Where that folder is a local directory the file is read
// from disk; where the package is reached through an address (a source containing "://", as
// inside an Android archive or on the web) it is fetched with a web request through the HTTP
// client set here (by default a libcurl client on the frame loop, made at first use).
//
//   eng::PackageFileRead read = co_await eng::PackageFiles::ReadAsync(source);
//   if (!read.ok) Log::Error(read.error);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/tasks/task.h"

namespace eng {

struct PackageFileRead {
  bool ok = false;
  std::vector<uint8_t> data;
  // Why the read failed ("" when it succeeded): the request's error, or the file system's.
  std::string error;
};

class PackageFiles {
 public:
  PackageFiles() = delete;

  // The client "://" sources are fetched through; null returns to the default.
  static void SetHttpClient(std::shared_ptr<IHttpClient> client);
  static std::shared_ptr<IHttpClient> HttpClient();

  // The file's bytes. A source with "://" is fetched, its blanks sent as "%20" (any answer
  // but a success fails, with the request's error text); any other source is a path read from disk
  // (a missing or unreadable file fails). Never raises for a failed read.
  static task::Task<PackageFileRead> ReadAsync(std::string source);
};

}  // namespace eng
