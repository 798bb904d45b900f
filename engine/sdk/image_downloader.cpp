/*
 * Load checks the address, then either fills the image from the cache before it returns or starts
 * the Download coroutine without awaiting it. Download stores the decoded texture in the same
 * cache, so later loads take the short path. The cache and the optional client override share one
 * static object, which a static reset replaces with an empty one.
 */
#include "engine/sdk/image_downloader.h"

#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/net/http_client.h"
#include "engine/net/http_task.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/ui/image.h"

namespace eng::sdk {

namespace image_downloader_detail {

struct Statics {
  std::shared_ptr<IHttpClient> client;
  std::map<std::string, std::shared_ptr<Texture2D>> cache;
};

Statics& Get() {
  static Statics statics;
  // The initializer of a local static runs once, so the reset is registered on first use and not
  // on each call.
  static const bool registered = rt::StaticReset::Register([] { statics = Statics{}; });
  (void)registered;
  return statics;
}

std::shared_ptr<IHttpClient> Client() {
  return ClientOrFrameLoopCurl(Get().client);
}

void Fill(Image* image, const std::shared_ptr<Texture2D>& texture) {
  image->SetSprite(Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->Width()),
                                                static_cast<float>(texture->Height()))));
}

// Parameters are taken by value because the coroutine outlives the Load call, whose url reference
// may be gone by the time the response arrives.
task::Task<void> Download(std::string url, ObjPtr<Image> image, ImageDownloader::Loaded onLoaded) {
  // Holding the pointer here keeps the client alive during the request even if SetHttpClient swaps
  // it meanwhile.
  const std::shared_ptr<IHttpClient> client = Client();
  HttpRequest request;
  // Copied, not moved: url is needed again for the log lines and as the cache key.
  request.url = url;
  // Image addresses come from remote data: https only, plain http to loopback alone.
  request.allowed_schemes = FetchSchemesFor(url);
  request.max_body_bytes = ImageDownloader::MaxBytes;
  const std::shared_ptr<HttpOperation> operation = co_await SendAsync(*client, std::move(request));
  if (operation->Result() != HttpResult::Success) {
    Log::Warning("[ImageDownloader] " + LinkSchemeAndHost(url) + " : " + operation->Error());
    co_return;
  }
  const auto* buffer = dynamic_cast<const DownloadHandlerBuffer*>(&operation->Handler());
  auto texture = std::make_shared<Texture2D>(2, 2);
  std::string error = "not a picture";
  // Without a buffer handler LoadImage is not reached, so the log shows the initial "not a
  // picture".
  if (!buffer || !texture->LoadImage(buffer->Data(), false, &error)) {
    Log::Warning("[ImageDownloader] " + LinkSchemeAndHost(url) + " : " + error);
    co_return;
  }
  // Stored before the image is tested, so a picture whose image was destroyed during the wait
  // still serves later loads.
  Get().cache[url] = texture;
  if (!image) co_return;
  Fill(image.Get(), texture);
  if (onLoaded) onLoaded(texture);
}

}  // namespace image_downloader_detail

void ImageDownloader::SetHttpClient(std::shared_ptr<IHttpClient> client) {
  image_downloader_detail::Get().client = std::move(client);
}

bool ImageDownloader::IsAllowedUrl(const std::string& url) {
  return IsSecureOrLoopbackHttp(url);
}

void ImageDownloader::Load(const std::string& url, Image* image, Loaded onLoaded) {
  if (!IsAllowedUrl(url)) {
    Log::Warning("[ImageDownloader] Refused address : " + LinkSchemeAndHost(url));
    return;
  }
  if (auto cached = Cached(url)) {
    if (image) image_downloader_detail::Fill(image, cached);
    if (onLoaded) onLoaded(cached);
    return;
  }
  task::Forget(image_downloader_detail::Download(url, ObjPtr<Image>(image), std::move(onLoaded)));
}

std::shared_ptr<Texture2D> ImageDownloader::Cached(const std::string& url) {
  auto& cache = image_downloader_detail::Get().cache;
  const auto found = cache.find(url);
  return found == cache.end() ? nullptr : found->second;
}

void ImageDownloader::ClearCache() {
  // Drops the cache's references alone; a texture still shared elsewhere lives on, and a download
  // under way adds its entry when it finishes.
  image_downloader_detail::Get().cache.clear();
}

}  // namespace eng::sdk
