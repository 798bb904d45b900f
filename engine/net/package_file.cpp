#include "engine/net/package_file.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "engine/net/http_task.h"
#include "engine/runtime/static_reset.h"

namespace eng {

namespace package_file_detail {

std::shared_ptr<IHttpClient>& Client() {
  static std::shared_ptr<IHttpClient> client;
  static const bool registered = rt::StaticReset::Register([] { client.reset(); });
  (void)registered;
  return client;
}

PackageFileRead ReadFromDisk(const std::string& path) {
  PackageFileRead read;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    read.error = "Cannot open file " + path;
    return read;
  }
  read.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    read.data.clear();
    read.error = "Cannot read file " + path;
    return read;
  }
  read.ok = true;
  return read;
}

}  // namespace package_file_detail

void PackageFiles::SetHttpClient(std::shared_ptr<IHttpClient> client) {
  package_file_detail::Client() = std::move(client);
}

std::shared_ptr<IHttpClient> PackageFiles::HttpClient() {
  auto& client = package_file_detail::Client();
  if (!client) {
    auto curl = std::make_shared<CurlHttpClient>();
    curl->AttachToFrameLoop();
    client = std::move(curl);
  }
  return client;
}

task::Task<PackageFileRead> PackageFiles::ReadAsync(std::string source) {
  if (source.find("://") == std::string::npos) co_return package_file_detail::ReadFromDisk(source);
  // The client stays alive for the transfer, even if it is replaced meanwhile.
  const std::shared_ptr<IHttpClient> client = HttpClient();
  HttpRequest request;
  // A package path may hold blanks, which an address cannot carry as they are.
  for (char c : source) {
    if (c == ' ') {
      request.url += "%20";
    } else {
      request.url += c;
    }
  }
  const std::shared_ptr<HttpOperation> operation = co_await SendAsync(*client, std::move(request));
  PackageFileRead read;
  if (operation->Result() != HttpResult::Success) {
    read.error = operation->Error();
    co_return read;
  }
  if (auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(&operation->Handler()))
    read.data = buffer->Data();
  read.ok = true;
  co_return read;
}

}  // namespace eng
