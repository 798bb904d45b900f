/*
 * Gives image elements their sprites and fills textures with downloaded pictures. A sprite name is
 * turned into a GUID by the table of the component beside the image, and the GUID into a sprite by
 * the resources loader; the reward-type overload only builds such a name and passes it on.
 * Pictures go through two tasks: one fetches the bytes under the shared limits, the other checks
 * their declared size and decodes them.
 */
#include "foundation/util/extension_image.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/net/http_client.h"
#include "engine/net/http_task.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/static_reset.h"
#include "engine/ui/image.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/component_ports.h"

namespace Corvel::Util::Extension {

// The second static registers the reset once, on the first call. A reset assigns defaults to the
// same object, so references handed out earlier stay valid and see the new values.
ImageDownloadSettings& ImageDownloadSettings::Current() {
  static ImageDownloadSettings settings;
  static const bool registered =
      rt::StaticReset::Register([] { settings = ImageDownloadSettings{}; });
  (void)registered;
  return settings;
}

namespace {

bool Missing(const eng::Object* object) {
  return object == nullptr || !object->IsAlive();
}

}  // namespace

void SetSprite(eng::Image* image, std::string_view name) {
  if (name.empty() || Missing(image)) return;
  auto* meta = image->GetSceneObject()->GetComponent<IMeta_Corvel_Image>();
  if (meta == nullptr) return;
  // Reached only when the component exists but holds no table; the reward-type overload fills the
  // table in before it comes here.
  if (!meta->scriptableObject) {
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  }
  const std::string guid = meta->scriptableObject->GetGUID(name);
  if (guid.empty()) return;
  image->SetSprite(::ResourcesLoader::Instance()->Load<eng::Sprite>(guid));
}

// An exception for one image ends the loop, so the images after it keep their sprites.
void SetSprite(std::span<eng::Image* const> images, std::string_view name) {
  for (eng::Image* image : images) SetSprite(image, name);
}

void SetSprite(eng::Image* image, Corvel::Shared::REWARD_TYPE itemType,
               std::string_view imagePrefix) {
  using Corvel::Shared::REWARD_TYPE;
  if (Missing(image)) return;
  const std::string prefix =
      imagePrefix.empty() ? std::string("Common_Icon") : std::string(imagePrefix);
  auto* meta = image->GetSceneObject()->GetComponent<IMeta_Corvel_Image>();
  // The table is stored in the component, so later calls by plain name on this image find it too.
  // This happens before the type is looked at, even for a type that has no icon.
  if (meta != nullptr && !meta->scriptableObject)
    meta->scriptableObject = FoundationPorts::LoadCommonIconTable();
  const char* suffix = nullptr;
  switch (itemType) {
    case REWARD_TYPE::CASH:
    case REWARD_TYPE::REAL_CASH:
      suffix = "Cash";
      break;
    case REWARD_TYPE::EXP:
    case REWARD_TYPE::EXP_PER:
      suffix = "Level";
      break;
    case REWARD_TYPE::GEM:
      suffix = "Gem";
      break;
    default:
      return;
  }
  // Gems with an empty prefix give "Common_Icon_Gem".
  SetSprite(image, rt::Format("{0}_{1}", prefix, std::string(suffix)));
}

eng::task::Task<std::optional<std::vector<uint8_t>>> DownloadImageData(std::string imgUrl) {
  if (imgUrl.empty()) co_return std::nullopt;
  const ImageDownloadSettings settings = ImageDownloadSettings::Current();
  eng::HttpRequest request;
  // Image addresses come from remote data: https only, plain http to loopback alone.
  request.allowed_schemes = eng::FetchSchemesFor(imgUrl);
  // The move empties imgUrl, so the schemes have to be worked out from it first.
  request.url = std::move(imgUrl);
  request.timeout_seconds = settings.timeoutSeconds;
  request.max_body_bytes = settings.maxBodyBytes;
  // Shared, because the request is moved into the send while the body is still read from here at
  // the end.
  auto buffer = std::make_shared<eng::DownloadHandlerBuffer>();
  request.download_handler = buffer;
  // A client of its own, released when the download ends whatever its outcome.
  auto client = std::make_unique<eng::CurlHttpClient>();
  client->AttachToFrameLoop();
  const std::shared_ptr<eng::HttpOperation> op =
      co_await eng::SendAsync(*client, std::move(request));
  client.reset();
  if (op->Result() != eng::HttpResult::Success) throw rt::IOException(op->Error());
  co_return buffer->Data();
}

eng::task::Task<void> SetImageFromUrl(std::weak_ptr<eng::Texture2D> texture, std::string imgUrl,
                                      int /*width*/, int /*height*/) {
  if (texture.expired())
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  const std::optional<std::vector<uint8_t>> bytes = co_await DownloadImageData(std::move(imgUrl));
  if (!bytes) co_return;
  const auto size = eng::Texture2D::ReadImageSize(*bytes);
  if (!size) co_return;
  // Widened before multiplying: 65,536 x 65,536 would wrap to 0 in 32 bits. With the default limit
  // 4096 x 4096 still passes and 4097 x 4096 is refused.
  const uint64_t pixels = static_cast<uint64_t>(size->first) * static_cast<uint64_t>(size->second);
  if (pixels > ImageDownloadSettings::Current().maxPixels) {
    throw rt::InvalidOperationException("The image is " + std::to_string(size->first) + " x " +
                                        std::to_string(size->second) +
                                        " pixels, more than allowed.");
  }
  // Only a weak reference is held during the download, so the wait does not keep the texture
  // alive; from here the lock holds it until decoding ends.
  const std::shared_ptr<eng::Texture2D> target = texture.lock();
  if (!target) co_return;  // released while the download ran
  target->LoadImage(*bytes);
}

}  // namespace Corvel::Util::Extension
