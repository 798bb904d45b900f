// Sprites by name: an image with a Meta_Corvel_Image beside it takes the sprite its table
// lists under a name, loaded by GUID through the resources loader; currency icons are named
// "<prefix>_<Cash|Level|Gem>".
//
// Pictures from URLs: the bytes of an image downloaded over http or https (also on
// redirects), within the time-out and size limits of ImageDownloadSettings, and a texture
// filled with the decoded picture.
//
//   co_await Ext::SetImageFromUrl(avatarTexture, profile.imageUrl, 128, 128);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Image;
class Texture2D;
}  // namespace eng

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

// Nothing for an empty name, a missing image or one without a Meta_Corvel_Image. Else the
// sprite becomes the loader's load of the table's GUID for name (null when it does not
// load); a name without a GUID leaves it. An unset table throws rt::NullReferenceException.
void SetSprite(eng::Image* image, std::string_view name);
void SetSprite(std::span<eng::Image* const> images, std::string_view name);
// The currency icon "<prefix>_<suffix>" (prefix "Common_Icon" when empty): Cash for cash and
// real cash, Level for experience, Gem for gems; other types leave the sprite. An image whose
// Meta_Corvel_Image has no table first gets the shared currency-icon table.
void SetSprite(eng::Image* image, Corvel::Shared::REWARD_TYPE itemType,
               std::string_view imagePrefix);

// Nothing at once for an empty URL; else the body of a GET of imgUrl. A failed transfer (no
// connection, an error status, a refused scheme, the time-out or the size limit) ends the
// task with rt::IOException carrying the client's error.
eng::task::Task<std::optional<std::vector<uint8_t>>> DownloadImageData(std::string imgUrl);
// Replaces the texture by the downloaded PNG or JPEG (its own size; width and height are not
// used). The texture is left unchanged when no bytes came, the bytes are no image, or it
// was released meanwhile; an image declaring more than maxPixels ends the task with
// rt::InvalidOperationException. A null texture ends the task with rt::NullReferenceException.
eng::task::Task<void> SetImageFromUrl(std::weak_ptr<eng::Texture2D> texture, std::string imgUrl,
                                      int width, int height);

}  // namespace Corvel::Util::Extension
