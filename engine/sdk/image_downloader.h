// Pictures from the web in UI images: the picture at an address is downloaded once, decoded
// into a texture and kept in a cache by address; every later request for that address is
// answered from the cache at once. Only https addresses are fetched (plain http only from
// the loopback host, for local servers), and a picture larger than MaxBytes is refused: the
// addresses come from the game server's records.
//
//   eng::sdk::ImageDownloader::Load(notice.img_url, image,
//       [rect](const std::shared_ptr<eng::Texture2D>& texture) { ... texture->Width() ... });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {
class IHttpClient;
class Image;
class Texture2D;
}  // namespace eng

namespace eng::sdk {

class ImageDownloader {
 public:
  using Loaded = std::function<void(const std::shared_ptr<Texture2D>&)>;
  static constexpr uint64_t MaxBytes = 16ull * 1024 * 1024;

  ImageDownloader() = delete;

  // The client downloads go through; null returns to the default (a libcurl client on the
  // frame loop, made at first use).
  static void SetHttpClient(std::shared_ptr<IHttpClient> client);

  // Puts the picture of the address into the image (a sprite over the whole texture), then
  // calls onLoaded with its texture: at once from the cache, else on the frame loop once the
  // download has been decoded. A refused address, a failed download or a picture that does
  // not decode leaves the image as it is and calls nothing (logged). An image destroyed
  // meanwhile is left alone and nothing is called; the texture is cached all the same.
  static void Load(const std::string& url, Image* image, Loaded onLoaded = {});
  // The cached texture of the address, or null.
  static std::shared_ptr<Texture2D> Cached(const std::string& url);
  static void ClearCache();
  // Whether the address may be fetched: https, or http to the loopback host.
  static bool IsAllowedUrl(const std::string& url);
};

}  // namespace eng::sdk
