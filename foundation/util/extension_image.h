// Pictures from URLs: the bytes of an image downloaded over http or https (also on
// redirects), within the time-out and size limits of ImageDownloadSettings, and a texture
// filled with the decoded picture.
//
//   co_await Ext::SetImageFromUrl(avatarTexture, profile.imageUrl, 128, 128);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace eng {
class Texture2D;
}

namespace Corvel::Util::Extension {

struct ImageDownloadSettings {
  // Seconds for the whole transfer.
  double timeoutSeconds = 30.0;
  // Most body bytes.
  uint64_t maxBodyBytes = 8u * 1024u * 1024u;
  // Most pixels (width × height) an image may declare; larger ones are not decoded.
  uint64_t maxPixels = 4096u * 4096u;

  // The settings every download uses; back to the defaults on rt::StaticReset.
  static ImageDownloadSettings& Current();
};

// Nothing at once for an empty URL; else the body of a GET of imgUrl. A failed transfer (no
// connection, an error status, a refused scheme, the time-out or the size limit) ends the
// task with rt::IOException carrying the client's error.
eng::task::Task<std::optional<std::vector<uint8_t>>> DownloadImageData(std::string imgUrl);
// Replaces the texture by the downloaded PNG or JPEG (its own size; width and height are not
// used). The texture is left unchanged when no bytes came, the bytes are no image, or it
// was released meanwhile; an image declaring more than maxPixels ends the task with
// rt::InvalidOperationException. A null texture ends the task with rt::NullReferenceException.
eng::task::Task<void> SetImageFromUrl(std::weak_ptr<eng::Texture2D> texture, std::string imgUrl, int width,
                                      int height);

}  // namespace Corvel::Util::Extension
