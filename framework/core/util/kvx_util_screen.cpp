#include "framework/core/util/kvx_util_screen.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/core/camera.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_texture.h"
#include "engine/platform/device_info.h"
#include "engine/platform/screen.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_debug_draw.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX::KVXUtil {

namespace kvx_util_screen_detail {

std::optional<float>& DpiOverride() {
  static std::optional<float> value;
  static const bool registered = rt::StaticReset::Register([] { value.reset(); });
  (void)registered;
  return value;
}

std::string WithExtension(const std::string& path, std::string_view extension) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? path.substr(0, dot) : path) + std::string(extension);
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw rt::IOException("Could not open '" + path + "' for writing.");
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw rt::IOException("Could not write '" + path + "'.");
}

void CollectActive(eng::SceneObject* object, std::vector<eng::SceneObject*>& out) {
  if (!object->ActiveInHierarchy()) return;
  out.push_back(object);
  for (eng::SceneObject* child : object->Children()) CollectActive(child, out);
}

void CollectAll(eng::SceneObject* object, std::vector<eng::SceneObject*>& out) {
  out.push_back(object);
  for (eng::SceneObject* child : object->Children()) CollectAll(child, out);
}

pugi::xml_node Walk(const pugi::xml_document& document, std::string_view path) {
  pugi::xml_node node = document.document_element();
  while (node && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    node = node.child(name.c_str());
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

// The namespace an element's name lies in: the nearest declaration of its prefix ("xmlns" for
// an unprefixed name) on the element or its ancestors; "" when none is declared.
std::string_view NamespaceOf(const pugi::xml_node& element) {
  const std::string_view name = element.name();
  const std::size_t colon = name.find(':');
  const std::string declaration = colon == std::string_view::npos
                                      ? std::string("xmlns")
                                      : "xmlns:" + std::string(name.substr(0, colon));
  for (pugi::xml_node node = element; node; node = node.parent()) {
    if (const pugi::xml_attribute attribute = node.attribute(declaration.c_str()))
      return attribute.value();
  }
  return {};
}

bool IsNamed(const pugi::xml_node& element, std::string_view namespaceUri,
             std::string_view localName) {
  if (element.type() != pugi::node_element) return false;
  const std::string_view name = element.name();
  const std::size_t colon = name.find(':');
  const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
  return local == localName && NamespaceOf(element) == namespaceUri;
}

}  // namespace kvx_util_screen_detail

float GetOverrideScreenDPI() {
  auto& value = kvx_util_screen_detail::DpiOverride();
  if (!value) {
    const std::string& model = eng::DeviceInfo::deviceModel();
    if (model == "iPhone12,1") {
      value = 326.0f;
    } else if (model == "iPhone12,3" || model == "iPhone12,5") {
      value = 458.0f;
    } else {
      value = -1.0f;
    }
  }
  return *value;
}

float GetScreenDPI() {
  const float overrideDpi = GetOverrideScreenDPI();
  if (overrideDpi > 0.0f) return overrideDpi;
  const float dpi = eng::Screen::dpi();
  return dpi > 0.0f ? dpi : 240.0f;
}

float GetScreenVectorLengthInches(float screenX, float screenY) {
  return std::sqrt(screenX * screenX + screenY * screenY) / GetScreenDPI();
}

float GetScreenDiagonal() {
  return GetScreenVectorLengthInches(static_cast<float>(eng::Screen::width()),
                                     static_cast<float>(eng::Screen::height()));
}

float GetScreenAspectRatio() {
  const int width = eng::Screen::width();
  const int height = eng::Screen::height();
  return static_cast<float>(std::max(width, height)) / static_cast<float>(std::min(width, height));
}

float TranslateRange(float value, float fromMin, float fromMax, float toMin, float toMax) {
  const float fromRange = fromMax - fromMin;
  if (fromRange == 0.0f) return toMin;
  return (value - fromMin) * (toMax - toMin) / fromRange + toMin;
}

float DistPointRect(eng::Vector2 point, const eng::Rect& rect) {
  const float cx = std::clamp(point.x, rect.XMin(), rect.XMin() + rect.width);
  const float cy = std::clamp(point.y, rect.YMin(), rect.YMin() + rect.height);
  const float dx = point.x - cx;
  const float dy = point.y - cy;
  return std::sqrt(dx * dx + dy * dy);
}

void ExpandRectToContainRect(eng::Rect& rectA, const eng::Rect& rectB) {
  const float xMin = std::min(rectA.XMin(), rectB.XMin());
  const float yMin = std::min(rectA.YMin(), rectB.YMin());
  const float xMax = std::max(rectA.XMax(), rectB.XMax());
  const float yMax = std::max(rectA.YMax(), rectB.YMax());
  rectA = eng::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

eng::Rect CreateRectWithSizeAndCenter(eng::Vector2 size, eng::Vector2 center) {
  return eng::Rect(center.x - size.x / 2.0f, center.y - size.y / 2.0f, size.x, size.y);
}

float CalculateCameraVerticalFieldOfView(float distance, float planeHeight) {
  return 2.0f * std::atan(planeHeight / (2.0f * distance)) * 57.29578f;
}

float CalculateCameraDistance(float vFov, float planeHeight) {
  return planeHeight / (2.0f * std::tan(vFov / 2.0f * 0.017453292f));
}

eng::Color GetRandomColor(float min, float max) {
  const float r = eng::Random::Range(min, max);
  const float g = eng::Random::Range(min, max);
  const float b = eng::Random::Range(min, max);
  return eng::Color(r, g, b, 1.0f);
}

std::vector<eng::SceneObject*> GetAllRootGameObjectsInScene() {
  std::vector<eng::SceneObject*> objects;
  for (int i = 0; i < eng::SceneManager::SceneCount(); ++i) {
    const eng::Scene scene = eng::SceneManager::GetSceneAt(i);
    if (!scene.IsLoaded()) continue;
    for (eng::SceneObject* root : scene.GetRootObjects()) {
      kvx_util_screen_detail::CollectActive(root, objects);
    }
  }
  return objects;
}

std::vector<eng::SceneObject*> GetAllGameObjectsInScene() {
  std::vector<eng::SceneObject*> objects;
  for (eng::SceneObject* object : GetAllRootGameObjectsInScene()) {
    kvx_util_screen_detail::CollectAll(object, objects);
  }
  return objects;
}

std::string GetFullPath(const eng::SceneObject* object) {
  std::string builder;
  return GetFullPath(object, builder);
}

std::string& GetFullPath(const eng::SceneObject* object, std::string& builder) {
  std::string path;
  for (const eng::SceneObject* at = object; at != nullptr; at = at->Parent()) {
    path = path.empty() ? at->Name() : at->Name() + "/" + path;
  }
  builder.insert(0, path);
  return builder;
}

eng::SceneObject* GetRootTransform(eng::SceneObject* object) {
  if (object == nullptr) return nullptr;
  while (object->Parent() != nullptr) object = object->Parent();
  return object;
}

void SetObjectsActive(const std::vector<eng::SceneObject*>& objects, bool isActive) {
  for (eng::SceneObject* object : objects) {
    if (object != nullptr) object->SetActive(isActive);
  }
}

void SetActiveAndInactiveObjects(const std::vector<eng::SceneObject*>& toActivate,
                                 const std::vector<eng::SceneObject*>& toDeactivate,
                                 bool isActive) {
  SetObjectsActive(toActivate, isActive);
  SetObjectsActive(toDeactivate, !isActive);
}

eng::Vector2 GetDisplayedSize(const eng::Image& image) {
  const eng::LayoutRect* rect = image.GetLayoutRect();
  const eng::Rect area = rect != nullptr ? rect->GetRect() : eng::Rect();
  const float w = area.width;
  const float h = area.height;
  const auto& sprite = image.GetSprite();
  if (!image.PreserveAspect() || !sprite) return {w, h};
  const eng::Rect& pixels = sprite->TextureRect();
  if (w > h) return {pixels.width * h / pixels.height, h};
  return {w, pixels.height * w / pixels.width};
}

bool TakeScreenshot(const std::string& fileName, int superSize) {
  try {
    std::shared_ptr<eng::Texture2D> screen = eng::ScreenCapture::CaptureScreenshotAsTexture();
    const int factor = std::max(1, superSize);
    if (factor > 1) screen->Resize(screen->Width() * factor, screen->Height() * factor);
    kvx_util_screen_detail::WriteBytes(fileName, screen->EncodeToPNG());
    return true;
  } catch (const std::exception& failure) {
    KVXLogger::LogError(KVXLogger::FullTypeName(failure) + ": " + KVXLogger::MessageOf(failure));
    return false;
  }
}

void DebugDrawRect(const eng::Rect& rect, const eng::Color& colour, float duration, float zCoord) {
  KVXDebugDraw::DrawRect(rect, zCoord, colour, duration);
}

bool TakeScreenshot(eng::Camera& camera, const std::string& fileName) {
  try {
    const eng::Rect pixels = camera.PixelRect();
    const int width = std::max(1, static_cast<int>(pixels.width));
    const int height = std::max(1, static_cast<int>(pixels.height));
    auto target = std::make_shared<eng::RenderTexture>(width, height, 24);
    const auto previousTarget = eng::Graphics::TargetTexture(&camera);
    eng::Graphics::SetTargetTexture(&camera, target);
    eng::Graphics::Render(camera);
    const auto previousActive = eng::RenderTexture::Active();
    eng::RenderTexture::SetActive(target);
    eng::Texture2D picture(width, height, eng::TextureFormat::RGB24, false);
    eng::RenderTexture::ReadPixels(
        picture, eng::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    eng::RenderTexture::SetActive(previousActive);
    eng::Graphics::SetTargetTexture(&camera, previousTarget);
    kvx_util_screen_detail::WriteBytes(fileName, picture.EncodeToPNG());
    return true;
  } catch (const std::exception& failure) {
    KVXLogger::LogError(KVXLogger::FullTypeName(failure) + ": " + KVXLogger::MessageOf(failure));
    return false;
  }
}

std::shared_ptr<eng::Texture2D> CreateScaledTexture(const eng::Texture2D& source, int newWidth,
                                                    int newHeight) {
  auto result = std::make_shared<eng::Texture2D>(newWidth, newHeight, source.Format(), false);
  for (int y = 0; y < newHeight; ++y) {
    for (int x = 0; x < newWidth; ++x) {
      result->SetPixel(
          x, y,
          source.GetPixelBilinear(static_cast<float>(x) / static_cast<float>(newWidth),
                                  static_cast<float>(y) / static_cast<float>(newHeight)));
    }
  }
  result->Apply();
  return result;
}

bool SaveOutImage(const std::string& path, KVXImageFormats format, const eng::Texture2D& texture,
                  const std::function<void(bool)>& callback) {
  bool success = false;
  try {
    std::string target;
    std::vector<uint8_t> bytes;
    if (format == KVXImageFormats::EXR) {
      target = kvx_util_screen_detail::WithExtension(path, ".exr");
      bytes = texture.EncodeToEXR();
    } else if (format == KVXImageFormats::PNG) {
      target = kvx_util_screen_detail::WithExtension(path, ".png");
      bytes = texture.EncodeToPNG();
    } else {
      target = kvx_util_screen_detail::WithExtension(path, ".jpg");
      bytes = texture.EncodeToJPG(100);
    }
    kvx_util_screen_detail::WriteBytes(target, bytes);
    success = true;
  } catch (const std::exception& failure) {
    KVXLogger::LogError(KVXLogger::FullTypeName(failure) + ": " + KVXLogger::MessageOf(failure));
  }
  if (callback) callback(success);
  return success;
}

struct KVXXmlDocument::Impl {
  pugi::xml_document document;
};

KVXXmlDocument::KVXXmlDocument() : impl_(std::make_unique<Impl>()) {}
KVXXmlDocument::~KVXXmlDocument() = default;
KVXXmlDocument::KVXXmlDocument(KVXXmlDocument&&) noexcept = default;
KVXXmlDocument& KVXXmlDocument::operator=(KVXXmlDocument&&) noexcept = default;

std::string KVXXmlDocument::DocumentElementName() const {
  return impl_->document.document_element().name();
}

std::optional<std::string> KVXXmlDocument::ElementText(std::string_view path) const {
  const pugi::xml_node node = kvx_util_screen_detail::Walk(impl_->document, path);
  if (!node) return std::nullopt;
  return std::string(node.text().get());
}

std::optional<std::string> KVXXmlDocument::Attribute(std::string_view path,
                                                     std::string_view name) const {
  const pugi::xml_node node = kvx_util_screen_detail::Walk(impl_->document, path);
  if (!node) return std::nullopt;
  const pugi::xml_attribute attribute = node.attribute(std::string(name).c_str());
  if (!attribute) return std::nullopt;
  return std::string(attribute.value());
}

std::optional<std::string> KVXXmlDocument::AttributeInNamespace(std::string_view namespaceUri,
                                                                std::string_view path,
                                                                std::string_view name) const {
  pugi::xml_node node;
  bool first = true;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    pugi::xml_node found;
    if (first) {
      const pugi::xml_node root = impl_->document.document_element();
      if (kvx_util_screen_detail::IsNamed(root, namespaceUri, step)) found = root;
    } else {
      for (pugi::xml_node child = node.first_child(); child && !found;
           child = child.next_sibling()) {
        if (kvx_util_screen_detail::IsNamed(child, namespaceUri, step)) found = child;
      }
    }
    if (!found) return std::nullopt;
    node = found;
    first = false;
  }
  if (!node) return std::nullopt;
  const pugi::xml_attribute attribute = node.attribute(std::string(name).c_str());
  if (!attribute) return std::nullopt;
  return std::string(attribute.value());
}

KVXXmlDocument LoadDocumentFromXmlString(const std::string& xmlText) {
  KVXXmlDocument result;
  // parse_doctype stays off: a document type declaration is skipped whole, so its entity
  // declarations are never expanded and no external subset is fetched.
  const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
  const pugi::xml_parse_result parsed = result.impl_->document.load_buffer(
      xmlText.data(), xmlText.size(), options, pugi::encoding_utf8);
  if (!parsed) {
    throw rt::FormatException(std::string(parsed.description()) + " at offset " +
                              std::to_string(parsed.offset));
  }
  return result;
}

}  // namespace KVX::KVXUtil
